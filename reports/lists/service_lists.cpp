/*
 * Builds two staff lists, each from one SQL statement whose rows are read in a stream, turned into
 * plain row structs and then shown, printed or written as fixed-width text. For each list the
 * statement, the binds, the row reader, the print layout and the line format are free functions,
 * and a window class near the end joins them. A window keeps its last result in built_, and its
 * print and file buttons work from shown(), which is derived from built_ when they are pressed.
 * Column order is the contract between the parts: the readers fetch by position, and the sort
 * buttons name grid columns by number. The akdgf window adds each fill to the earlier rows, while
 * the apib window replaces them.
 */
#include "reports/lists/service_lists.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "frame/lookups.h"
#include "frame/periods.h"
#include "frame/register_frame.h"
#include "frame/sonuc_export.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/text/pictures.h"
#include "platform/textfile/record_layout.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "reports/headcount/list_screen.h"
#include "reports/lists/list_rows.h"
#include "schema/catalogue.h"

namespace lists {

namespace {

}  // namespace

// ---------------------------------------------------------------- akdgf

QDate akdgf_last_date(const AkdgfChoice& c) {
  // With tar1 at 1 January 2000 and no second date, 15000 days lead to 25 January 2041. When tar1
  // is invalid as well, addDays returns an invalid date, so callers check the first date before
  // they rely on this.
  return c.tar2.isValid() ? c.tar2 : c.tar1.addDays(akdgf_open_span);
}

// Days come first: (5, 3, 12) gives "5 Gün 3 AY 12 Yıl". With two-digit parts, as in "30 Gün 11 AY
// 41 Yıl", the text has 19 characters and fits the 20 places akdgf_line gives it.
QString akdgf_period_text(int days, int months, int years) {
  return QString::number(days) + QStringLiteral(" Gün ") + QString::number(months) + QStringLiteral(" AY ") +
         QString::number(years) + QStringLiteral(" Yıl");
}

// Basis 2 takes the KAD_ columns and any other value the GOR_ columns. Both variants put three
// columns in the same place, so akdgf_rows finds the unit codes at positions 5 to 7 and UNI_TAR at
// 8 whichever is chosen.
QString akdgf_statement(db::Database& db, int basis) {
  // The unit columns are the program's own, chosen by number, never input.
  const QString unit = basis == 2 ? QStringLiteral("p.KAD_ANA, p.KAD_ALT, p.KAD_ABD")
                                  : QStringLiteral("p.GOR_ANA, p.GOR_ALT, p.GOR_ABD");
  // The range filter must use the same kind of unit as the displayed columns; otherwise a person
  // could be selected by one unit and listed under another.
  const QString main = basis == 2 ? QStringLiteral("p.KAD_ANA") : QStringLiteral("p.GOR_ANA");
  // The fragment put in for %2 supplies the FROM part with the aliases p and n. BETWEEN is never
  // true for NULL, so a person without UNI_TAR, title code or main unit code is not listed. The
  // three texts go in through one arg() call, which does not search the inserted text for further
  // place markers.
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_UNV, %1, p.UNI_TAR %2 "
             "WHERE p.KAD_UNV BETWEEN :unv1 AND :unv2 AND %3 BETWEEN :fak1 AND :fak2 "
             "AND p.UNI_TAR BETWEEN :tar1 AND :tar2 ORDER BY p.SIC_NUM")
      .arg(unit, fpkad_with_pnk(db), main);
}

// The names must match the placeholders in akdgf_statement one for one. The upper date goes
// through akdgf_last_date, so an empty second date is never bound as NULL, which would select
// nobody. Both ends of a range are included, and a range whose first value is above its last
// selects nobody.
db::Binds akdgf_binds(const AkdgfChoice& c) {
  return {{QStringLiteral(":unv1"), c.unv1}, {QStringLiteral(":unv2"), c.unv2},
          {QStringLiteral(":fak1"), c.fak1}, {QStringLiteral(":fak2"), c.fak2},
          {QStringLiteral(":tar1"), c.tar1}, {QStringLiteral(":tar2"), akdgf_last_date(c)}};
}

// Makes one AkdgfRow for each record, in the order the statement gives. The day is passed in
// rather than read from the clock, so the rows of one call are measured to the same date.
std::vector<AkdgfRow> akdgf_rows(db::Database& db, const frame::CodeLists* lists, const AkdgfChoice& choice,
                                 const QDate& today, int* code) {
  person::DisplayNames names(db, lists);
  frame::Lookups& units = names.lookups();
  std::vector<AkdgfRow> out;
  db::Cursor c = db.stream(akdgf_statement(db, choice.basis), akdgf_binds(choice));
  // Kept outside the loop because the status that ended it, normal end or failure, is needed
  // afterwards.
  int st;
  while ((st = c.next()) == db::status::ok) {
    AkdgfRow r;
    r.SIC_NUM = c.int_at(0);
    // Column 1 is the identity table's own registry number, selected to tell whether that row
    // exists. NULL there means there is no name to build, and dashes stand in its place.
    r.AD_SOY = c.is_null(1) ? QStringLiteral("---")
                            : person::clip(frame::person_full_name(c.value(2).toString(), c.value(3).toString()));
    // Cut to 30 because akdgf_line gives the title 30 places; the unit name below has the same
    // limit for the same reason.
    r.UNV_ADI = names.title_name(int(c.int_at(4))).left(30);
    r.BIRIM = units.unit_name_path_simple(int(c.int_at(5)), int(c.int_at(6)), int(c.int_at(7))).sub.left(30);
    r.UNI_TAR = c.date_at(8);
    // The length is split into whole years, months and days here, and the three parts are kept as
    // numbers so that the grid can sort by them; HIZ_SUR is their text form.
    const frame::Span served = frame::date_difference(r.UNI_TAR, today);
    r.YIL = served.years;
    r.AY = served.months;
    r.GUN = served.days;
    r.HIZ_SUR = akdgf_period_text(r.GUN, r.AY, r.YIL);
    out.push_back(std::move(r));
  }
  // The caller may pass no code. Rows read before a failure are still returned, so this code is
  // what tells a partial list from a full one.
  if (code) *code = end_code(st);
  return out;
}

// The two numbers of a column are its start and its width: AD starts at 560 and is 1850 wide, so
// it ends at 2410, before UNV at 2450. A column widened past the next start would overlap it. The
// names SIC, AD and so on are the keys akdgf_print_rows fills.
person::ListPrintLayout akdgf_print_layout() {
  person::ListPrintLayout l;
  l.university = {QStringLiteral("T.C. "), QStringLiteral(" VELMORA  ÜNİVERSİTESİ")};
  l.rows_per_page = akdgf_rows_per_page;
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  l.columns = {{QStringLiteral("SIC"), 0, 500, QStringLiteral("SICIL"), right},
               {QStringLiteral("AD"), 560, 1850, QStringLiteral("ADI - SOYADI")},
               {QStringLiteral("UNV"), 2450, 1500, QStringLiteral("ÜNVANI")},
               {QStringLiteral("BIRIM"), 3980, 1800, QStringLiteral("ÇALIŞTIĞI BİRİM")},
               {QStringLiteral("TAR"), 5810, 700},
               {QStringLiteral("GUN"), 6540, 280, QStringLiteral("GÜN"), right},
               {QStringLiteral("AY"), 6850, 280, QStringLiteral("AY"), right},
               {QStringLiteral("YIL"), 7160, 300, QStringLiteral("YIL"), right}};
  return l;
}

// Cuts some texts further than the rows do, because the paper columns are narrower: a title held
// at 30 characters is printed with 25. HIZ_SUR is left out, since its three parts have columns of
// their own.
std::vector<report::Values> akdgf_print_rows(const std::vector<AkdgfRow>& rows) {
  return print_rows_of(rows, [](const AkdgfRow& r) -> report::Values {
    return {{QStringLiteral("SIC"), QString::number(r.SIC_NUM)},
                   {QStringLiteral("AD"), r.AD_SOY.left(31)},
                   {QStringLiteral("UNV"), r.UNV_ADI.left(25)},
                   {QStringLiteral("BIRIM"), r.BIRIM.left(30)},
                   {QStringLiteral("TAR"), text::report_date(r.UNI_TAR)},
                   {QStringLiteral("GUN"), QString::number(r.GUN)},
                   {QStringLiteral("AY"), QString::number(r.AY)},
                   {QStringLiteral("YIL"), QString::number(r.YIL)}};
  });
}

// The widths add up as 30+2+30+2+10+2+20+2+30 = 128.
QString akdgf_line(const AkdgfRow& r) {
  using textfile::Field;
  // Static, so the layout is built at the first line and reused for the rest. The empty values
  // passed below fill the two-place gaps; values and fields pair by position, so a new field needs
  // a value at the same place.
  static const textfile::Layout layout{{Field::text(30), Field::text(2), Field::text(30), Field::text(2),
                                        Field::text(10), Field::text(2), Field::text(20), Field::text(2),
                                        Field::text(30)}};
  return layout.format({r.AD_SOY, {}, r.UNV_ADI, {}, text::report_date(r.UNI_TAR), {}, r.HIZ_SUR, {}, r.BIRIM});
}

QStringList akdgf_lines(const std::vector<AkdgfRow>& rows) { return lines_of(rows, akdgf_line); }

// ---------------------------------------------------------------- apib

QString apib_statement(db::Database& db) {
  // Of the duties current on the day the latest start holds; the key's other
  // columns settle two that start on the same day.
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, n.INT_ADR, p.GOR_UNV, p.GOR_ANA, p.GOR_ALT, "
             "p.GOR_ABD, p.KAD_ANA, p.KAD_UNV, (SELECT d.UNV_ADI FROM %1 d WHERE d.SIC_NUM = p.SIC_NUM "
             "AND d.BAS_TAR < :t1 AND d.BIT_TAR > :t2 ORDER BY d.BAS_TAR DESC NULLS LAST, d.UNV_KOD DESC, d.ANA DESC, "
             "d.ALT DESC, d.ABD DESC LIMIT 1) %2 WHERE p.KAD_UNV < :limit ORDER BY p.SIC_NUM")
      .arg(db.table_ref(schema::Fidgor::def()), fpkad_with_pnk(db));
}

// The same day is bound under two names, one for each side of the duty period. Both comparisons in
// the statement are strict: a duty running from 1 to 31 May is found from 2 to 30 May.
db::Binds apib_binds(const QDate& today) {
  return {{QStringLiteral(":t1"), today}, {QStringLiteral(":t2"), today},
          {QStringLiteral(":limit"), apib_title_limit}};
}

// Follows the same reading pattern as akdgf_rows, but the unit always comes from the GOR_ columns,
// here at positions 6 to 8.
std::vector<ApibRow> apib_rows(db::Database& db, const frame::CodeLists* lists, const QDate& today, int* code) {
  person::DisplayNames names(db, lists);
  frame::Lookups& units = names.lookups();
  std::vector<ApibRow> out;
  db::Cursor c = db.stream(apib_statement(db), apib_binds(today));
  int st;
  while ((st = c.next()) == db::status::ok) {
    ApibRow r;
    r.SIC_NUM = c.int_at(0);
    // Without an identity row the names and the mail address stay empty, where the akdgf list
    // would show dashes.
    if (!c.is_null(1)) {
      r.PER_ADI = person::clip(c.value(2).toString());
      r.SOY_ADI = person::clip(c.value(3).toString());
      r.INT_ADR = person::clip(c.value(4).toString());
    }
    r.UNV_ADI = names.title_name(int(c.int_at(5))).left(30);
    // One lookup yields both names: the main unit goes to BIRIM and the department to ABD.
    const frame::UnitNames u = units.unit_name_path_simple(int(c.int_at(6)), int(c.int_at(7)), int(c.int_at(8)));
    r.BIRIM = u.main.left(30);
    r.ABD = u.department.left(30);
    r.KAD_ANA = int(c.int_at(9));
    r.KAD_UNV = int(c.int_at(10));
    // Column 11 is the subquery. It gives NULL when no duty spans the day, and that becomes an
    // empty text.
    r.IDR_GRV = c.is_null(11) ? QString() : person::clip(c.value(11).toString());
    out.push_back(std::move(r));
  }
  if (code) *code = end_code(st);
  return out;
}

// The last column ends at 10260 + 620 = 10880, against 7460 in the akdgf layout, which is why the
// page is turned to landscape and holds fewer rows.
person::ListPrintLayout apib_print_layout() {
  person::ListPrintLayout l;
  l.university = {};
  l.title = QStringLiteral("AKADEMİK PERSONELE İLİŞKİN BİLGİLER");
  l.subtitle = QStringLiteral("( Öğretim Üyesi, Öğretim Görevlisi, Araştırma Görevlisi, Uzman, Okutman )");
  l.rows_per_page = apib_rows_per_page;
  l.page.orientation = QPageLayout::Landscape;
  l.columns = {{QStringLiteral("AD"), 0, 1000, QStringLiteral("AD")},
               {QStringLiteral("SOYAD"), 1020, 1000, QStringLiteral("SOYAD")},
               {QStringLiteral("EPOSTA"), 2040, 1700, QStringLiteral("EPOSTA")},
               {QStringLiteral("GOREV"), 3760, 1500, QStringLiteral("GÖREV")},
               {QStringLiteral("UNVAN"), 5280, 1300, QStringLiteral("UNVANI")},
               {QStringLiteral("UNI"), 6600, 800, QStringLiteral("UNİV.ADI")},
               {QStringLiteral("BIRIM"), 7420, 1400, QStringLiteral("BİRİM")},
               {QStringLiteral("ABD"), 8840, 1400, QStringLiteral("ABD")},
               {QStringLiteral("SEHIR"), 10260, 620, QStringLiteral("ŞEHİR")}};
  return l;
}

// UNI and SEHIR are the same on every row and come from no column of the query. The keys must
// match those in apib_print_layout.
std::vector<report::Values> apib_print_rows(const std::vector<ApibRow>& rows) {
  return print_rows_of(rows, [](const ApibRow& r) -> report::Values {
    return {{QStringLiteral("AD"), r.PER_ADI},
                   {QStringLiteral("SOYAD"), r.SOY_ADI},
                   {QStringLiteral("EPOSTA"), r.INT_ADR},
                   {QStringLiteral("GOREV"), r.IDR_GRV},
                   {QStringLiteral("UNVAN"), r.UNV_ADI},
                   {QStringLiteral("UNI"), QStringLiteral("Velmora Univ.")},
                   {QStringLiteral("BIRIM"), r.BIRIM},
                   {QStringLiteral("ABD"), r.ABD},
                   {QStringLiteral("SEHIR"), QStringLiteral("NORVEST")}};
  });
}

// The as-is fields take the length of their text. The fixed fields make 222 places, the university
// text 15 and the city 7, together 244; changing either text changes the line length for whoever
// reads the file.
QString apib_line(const ApibRow& r) {
  using textfile::Field;
  static const textfile::Layout layout{{Field::text(20), Field::text(2), Field::text(20), Field::text(2),
                                        Field::text(40), Field::text(2), Field::text(40), Field::text(2),
                                        Field::text(30), Field::as_is(), Field::text(30), Field::text(2),
                                        Field::text(30), Field::text(2), Field::as_is()}};
  return layout.format({r.PER_ADI, {}, r.SOY_ADI, {}, r.INT_ADR, {}, r.IDR_GRV, {}, r.UNV_ADI,
                        QStringLiteral(" Velmora Üniv. "), r.BIRIM, {}, r.ABD, {}, QStringLiteral("NORVEST")});
}

QStringList apib_lines(const std::vector<ApibRow>& rows) { return lines_of(rows, apib_line); }

// ---------------------------------------------------------------- the windows

namespace {

using headcount::Held;
using headcount::Ranges;
using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;

// The field belongs to its Qt parent. Ten characters leave room for a day, a month and a
// four-digit year with separators.
QLineEdit* date_entry(QWidget* parent, const char* name, const QDate& d) {
  auto* e = new QLineEdit(text::day_month_year(d), parent);
  e->setObjectName(QLatin1String(name));
  e->setMaxLength(10);
  e->setMaximumWidth(110);
  return e;
}

// Held is the first base on purpose: bases are built in the order listed, so the declaration it
// stores exists by the time PersonListScreen receives it. Swapping the two would pass on an object
// not yet built.
class Akdgf : private Held, public PersonListScreen {
 public:
  explicit Akdgf(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        ranges_(this, context.state.code_lists.get()),
        print_(akdgf_print_layout(), [this] { return akdgf_print_rows(shown()); }, person::ListPrint::Mode::preview) {
    const QDate today = QDate::currentDate();
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("Göreve Baş. Tar ..."), this));
    // The default start lies 20000 days back, nearly 55 years, so the first fill covers long
    // service without any typing.
    tar1_ = date_entry(this, "TAR1", today.addDays(-akdgf_default_span));
    dates->addWidget(tar1_);
    dates->addWidget(new QLabel(QStringLiteral("<->"), this));
    tar2_ = date_entry(this, "TAR2", today);
    dates->addWidget(tar2_);
    // The button marked at the start is 1, the same as the default of choice_.basis, so both agree
    // even before the user touches the group.
    QGroupBox* basis = ui::option_group(this, QStringLiteral("BRM"), {QStringLiteral("  Görev"), QStringLiteral("  Kadro")},
                                        1, [this](int v) { choice_.basis = v; });
    basis->setTitle(QStringLiteral("Birim"));
    dates->addWidget(basis);
    kisi_ = headcount::count_label(this, dates, QStringLiteral("Kişi ....."));
    dates->addStretch(1);
    filter_area()->addLayout(dates);
    filter_area()->addLayout(headcount::range_grid(this, {{QStringLiteral("Ünvan ........"), {&ranges_.unv1, &ranges_.unv2}},
                                                          {QStringLiteral("Birim ........"), {&ranges_.fak1, &ranges_.fak2}}}));
    // The code lists may be absent; the range fields then keep the values they were built with.
    if (const frame::CodeLists* l = context.state.code_lists.get()) {
      headcount::set_bound(ranges_.unv1, l->title_code_bounds.first);
      headcount::set_bound(ranges_.unv2, l->title_code_bounds.last);
      headcount::set_bound(ranges_.fak1, l->main_unit_code_first);
      headcount::set_bound(ranges_.fak2, l->main_unit_code_last);
    }
    // Qt calls slots in the order of connection, so this reads size() after whatever was connected
    // to the button earlier.
    connect(find_button(), &QPushButton::clicked, this, [this] { kisi_->setText(QString::number(size())); });
    print_.add_buttons(*this, true);
    // The last number of each entry is a column position in declaration(). Moving a column there
    // means renumbering here.
    add_sort_buttons(*this, {{"BYIL", "Yıl-Ay-Gün", 7}, {"BSIC", "Sicil", 0}, {"BAD", "Ad-Soyad", 1}, {"BUNV", "Ünvan", 2}, {"BBIRIM", "Birim", 3}, {"BTAR", "Tarih", 4}});
    add_button(QStringLiteral("BDISKET"), QStringLiteral("Disket"),
               [this] { frame::sonuc_to_diskette(akdgf_lines(shown()), frame::ask_to_replace, {.padded = true}); });
  }

  // Called afresh for each print or file, so the result reflects the window at that moment. It
  // needs built_ to hold the records behind the rows run() last returned.
  std::vector<AkdgfRow> shown() const { return headcount::shown_of(*this, built_); }

 private:
  // Static because it runs while the first base is being built, before any member of the window
  // exists.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("                GÖR_BAŞ_TAR  HİZMET SÜRESİ ( 27 - AKDGF)");
    // The year column sorts by columns 7, 6 and 5, that is year, month, day: 10 years 2 months 20
    // days comes before 10 years 3 months 1 day.
    d.columns = {{column("SICIL", 7, Qt::AlignRight)},
                 {column("AD - SOY", 26)},
                 {column("UNVAN", 22)},
                 {column("BİRİMİ", 24)},
                 {column("GOR.BAS.TAR", 10, Qt::AlignLeft, QStringLiteral("d06"))},
                 {column("GUN", 4, Qt::AlignRight)},
                 {column("AY", 4, Qt::AlignRight)},
                 {ui::sorted_by(column("YIL", 4, Qt::AlignRight), {7, 6, 5})},
                 {column("HİZ - SÜR", 20)}};
    // The base hands itself over as PersonListScreen. The cast holds because only the Akdgf
    // constructor uses this declaration.
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Akdgf&>(s).run(code); };
    d.count_caption = [](const std::vector<PersonListRow>&) { return QStringLiteral(" BUL"); };
    d.progress_wrap = 60;
    d.close_text = QStringLiteral("İptal");
    d.size = QSize(1200, 640);
    return d;
  }

  // Reads the fields, fills from the database and returns the grid rows for everything gathered so
  // far.
  std::vector<PersonListRow> run(int* code) {
    frame::LoginState& state = context().state;
    ranges_.keep(state);
    // The flags and isValid() answer different questions: a text that cannot be read clears the
    // flag, while an empty field leaves it set with an invalid date. The first date needs both;
    // the second may be empty.
    bool ok1 = true, ok2 = true;
    choice_.tar1 = frame::parse_date(tar1_->text(), &ok1);
    choice_.tar2 = frame::parse_date(tar2_->text(), &ok2);
    // An empty second date reaches as far as the fill takes it, and shows so.
    if (ok2 && !choice_.tar2.isValid() && choice_.tar1.isValid()) {
      // The computed date is written into the field, so the next fill finds it there as if typed,
      // and a later change of the first date does not move it.
      choice_.tar2 = akdgf_last_date(choice_);
      tar2_->setText(text::day_month_year(choice_.tar2));
    }
    ranges_.into(choice_);
    // A fill adds its rows under those listed before.
    std::vector<AkdgfRow> rows = std::move(built_);
    if (ok1 && ok2 && choice_.tar1.isValid()) {
      int st = db::status::ok;
      std::vector<AkdgfRow> found = akdgf_rows(context().db, state.code_lists.get(), choice_, QDate::currentDate(), &st);
      if (code) *code = st;
      headcount::report_read_failure(st);
      // Nothing is matched against the earlier rows: two fills with the same choice list each
      // person twice.
      rows.insert(rows.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    } else {
      ui::message(QStringLiteral("Tarih hatalı.."));
    }
    // built_ was emptied by the move above, so it is put back on both paths. After a refused date
    // the earlier rows therefore stay listed.
    built_ = std::move(rows);
    // The values follow the order of d.columns; the sort positions rely on it.
    return headcount::indexed_rows(built_, [](const AkdgfRow& r) {
      return QVariantList{r.SIC_NUM, r.AD_SOY, r.UNV_ADI, r.BIRIM, r.UNI_TAR, r.GUN, r.AY, r.YIL, r.HIZ_SUR};
    });
  }

  Ranges ranges_;
  QLineEdit *tar1_ = nullptr, *tar2_ = nullptr;
  QLabel* kisi_ = nullptr;
  AkdgfChoice choice_;
  std::vector<AkdgfRow> built_;
  person::ListPrint print_;
};

// Uses the same base order as Akdgf, for the same reason. It has no input for the query apart from
// the current day.
class Apib : private Held, public PersonListScreen {
 public:
  explicit Apib(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        print_(apib_print_layout(), [this] { return apib_print_rows(shown()); }, person::ListPrint::Mode::preview) {
    auto* row = new QHBoxLayout;
    kisi_ = headcount::count_label(this, row, QStringLiteral("Toplam Kisi.:"));
    disket_ = new frame::SonucChoice(this, QString(), 0);
    // Limits the typed file name to eight characters.
    disket_->name_field()->setMaxLength(8);
    row->addWidget(disket_);
    row->addStretch(1);
    filter_area()->addLayout(row);
    connect(find_button(), &QPushButton::clicked, this, [this] { kisi_->setText(QString::number(size())); });
    add_button(QStringLiteral("BDISKET"), QStringLiteral("Disket"), [this] {
      frame::sonuc_to_chosen(apib_lines(shown()), *disket_, QStringLiteral("İşlem Tamamlandı"), true,
                             frame::ask_to_replace, true);
    });
    print_.add_buttons(*this, true);
  }

  std::vector<ApibRow> shown() const { return headcount::shown_of(*this, built_); }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("AKADEMİK PERSONELE İLİŞKİN BİLGİLER ( 115 - apib )");
    d.columns = {{column("AD", 14)},          {column("SOYAD", 14)},  {column("EMAİL", 22)},
                 {column("İDR-GRV", 18)},     {column("UNVAN", 18)},  {column("BİRİM", 20)},
                 {column("ABD", 20)},         {column("SİC-NUM", 7, Qt::AlignRight)},
                 {column("", 1)}};
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Apib&>(s).run(code); };
    d.find_label = QStringLiteral("BKABUL");
    d.find_text = QStringLiteral("Kabul");
    d.count_caption = [](const std::vector<PersonListRow>&) { return QStringLiteral("Kabul"); };
    d.progress_wrap = 60;
    d.size = QSize(1250, 640);
    return d;
  }

  std::vector<PersonListRow> run(int* code) {
    int st = db::status::ok;
    // Assigned, not appended: each run starts a new list. If the read fails midway, the rows
    // fetched until then are shown and the failure is reported.
    built_ = apib_rows(context().db, context().state.code_lists.get(), QDate::currentDate(), &st);
    if (code) *code = st;
    headcount::report_read_failure(st);
    return headcount::indexed_rows(built_, [](const ApibRow& r) {
      return QVariantList{r.PER_ADI, r.SOY_ADI, r.INT_ADR, r.IDR_GRV, r.UNV_ADI,
                          r.BIRIM,   r.ABD,     r.SIC_NUM, r.KAD_ANA, r.KAD_UNV};
    });
  }

  QLabel* kisi_ = nullptr;
  frame::SonucChoice* disket_ = nullptr;
  std::vector<ApibRow> built_;
  person::ListPrint print_;
};

}  // namespace

// The window lives on the stack and exec() holds the call, so its rows and widgets are gone once
// this returns.
void akdgf(frame::ScreenContext& context) {
  Akdgf s(context);
  s.exec();
}

void apib(frame::ScreenContext& context) {
  Apib s(context);
  s.exec();
}

}  // namespace lists
