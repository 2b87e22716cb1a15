/*
 * Lists staff by a test on one of nine dates: a range, a month or a latest day. A search gathers
 * the fields into a Gen55Choice, gen55_statement and gen55_binds turn it into matching text and
 * values, and gen55_rows fills built_, from which the list's rows are made. Paper and the
 * fixed-width text file both start from shown(), so they follow the list as it stands, and the
 * sheet takes its cells from the list. The statement and its binds choose by the same date_test
 * and must be changed together.
 */
#include "reports/lists/gen55.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "frame/lookups.h"
#include "frame/sonuc_export.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/text/pictures.h"
#include "platform/textfile/record_layout.h"
#include "platform/ui/controls.h"
#include "promotions/list_fields.h"
#include "reports/headcount/list_screen.h"
#include "schema/catalogue.h"

namespace lists {

namespace {

// Ties one date choice to its button text, its column and the subtitle on paper. The column
// carries the alias p, under which the statement reads the cadre table.
struct DateKind {
  const char* radio;
  const char* column;
  const char* subtitle;
};
// The place in the table is the number of the choice less one, so kind 4 is entry 3, p.UNI_TAR.
// These numbers are this list's own; gen41 numbers its kinds differently, and a number cannot be
// carried from one to the other.
const DateKind date_kinds[gen55_date_kinds] = {
    {" Ünvan Alış", "p.UNV_TAR", "( ÜNVAN ALIŞ TARİHİNE GÖRE )"},
    {" Asalet Alış", "p.ASA_TAR", "( ASALET ALIŞ TARİHİNE GÖRE )"},
    {" Kadro Alış", "p.KAD_TAR", "( KADRO ALIŞ TARİHİNE GÖRE )"},
    {" Üniv. Giriş", "p.UNI_TAR", "( ÜNİVERSİTEYE GİRİŞ TARİHİNE GÖRE )"},
    {" Gör. Sür. Son.", "p.SON_TAR", "( GÖREV SÜRESİ SON TARİHİNE GÖRE )"},
    {" Memur. Giriş", "p.MEM_TAR", "( MEMURİYETE GİRİŞ TARİHİNE GÖRE )"},
    {" Eme Tar", "p.EME_TAR", "( EMEKLİLİĞE ESAS TARİHİNE GÖRE )"},
    {"KAZ-TAR", "p.KAZ_TAR", "( KAZANILMIŞ HAK TARİHİNE GÖRE )"},
    {" Öde Tar", "p.ODE_TAR", "( ÖDEMEYE ESAS TARİHİNE GÖRE )"},
};

// A number out of range is brought to the nearest kind, 0 to 1 and 12 to 9, so the index stays
// within the table. Column, button text and subtitle all come through here and cannot disagree.
const DateKind& kind_of(int kind) { return date_kinds[std::clamp(kind, 1, gen55_date_kinds) - 1]; }

}  // namespace

QString gen55_date_kind_text(int kind) { return QString::fromUtf8(kind_of(kind).radio); }
QString gen55_subtitle(int kind) { return QString::fromUtf8(kind_of(kind).subtitle); }

QString gen55_statement(db::Database& db, const Gen55Choice& choice) {
  // Column names are the program's own, chosen by number, never input.
  const bool duty_title = choice.title_basis == 2, duty_unit = choice.unit_basis == 2;
  // The chosen title and unit columns are used both in the ranges and in the select list, so the
  // names shown belong to the same basis, cadre or duty, that was searched.
  const QString title = duty_title ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  const QString unit = duty_unit ? QStringLiteral("p.GOR_ANA") : QStringLiteral("p.KAD_ANA");
  const QString date = QLatin1String(kind_of(choice.date_kind).column);
  QString test;
  // Case 2 compares the month alone, so 3 finds March of any year. Case 3 counts an empty date as
  // met, while the range in the default case drops it, because BETWEEN is not true for null.
  // Another number is treated as the range, here and in gen55_binds.
  switch (choice.date_test) {
    case 2: test = db.month_of(date) + QStringLiteral(" = :month"); break;
    case 3: test = QStringLiteral("(%1 IS NULL OR %1 <= :trsur)").arg(date); break;
    default: test = QStringLiteral("%1 BETWEEN :tr1 AND :tr2").arg(date); break;
  }
  // gen55_rows reads these columns by position: 0 is the registry number, 1 to 3 come from the
  // name table, 4 and 5 are title and unit, 6 the degree, 7 the chosen date and 8 to 10 the three
  // fixed dates. The chosen date may be one of those three and then appears twice.
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, %1, %2, p.KAD_DER, %3, p.EME_TAR, p.KAZ_TAR, "
             "p.ODE_TAR FROM %4 p LEFT JOIN %5 n ON n.SIC_NUM = p.SIC_NUM "
             "WHERE %1 BETWEEN :unv1 AND :unv2 AND %2 BETWEEN :fak1 AND :fak2 AND %6 ORDER BY p.SIC_NUM")
      .arg(title, unit, date, db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), test);
}

db::Binds gen55_binds(const Gen55Choice& choice) {
  db::Binds b{{QStringLiteral(":unv1"), choice.unv1},
              {QStringLiteral(":unv2"), choice.unv2},
              {QStringLiteral(":fak1"), choice.fak1},
              {QStringLiteral(":fak2"), choice.fak2}};
  // Adds just the values that the chosen test names: with date_test 3 the list is the four bounds
  // and :trsur, with no :tr1, :tr2 or :month. A new case in the statement needs its twin here.
  switch (choice.date_test) {
    case 2: b.push_back({QStringLiteral(":month"), choice.month}); break;
    case 3: b.push_back({QStringLiteral(":trsur"), choice.trsur}); break;
    default:
      b.push_back({QStringLiteral(":tr1"), choice.tr1});
      b.push_back({QStringLiteral(":tr2"), choice.tr2});
      break;
  }
  return b;
}

// Turns each record into a row ready for list, paper and file: codes become names, and title and
// unit are cut to 30 characters, the width of their fields in the text record.
std::vector<TsqRow> gen55_rows(db::Database& db, const frame::CodeLists* lists, const Gen55Choice& choice,
                               int* code) {
  person::DisplayNames names(db, lists);
  std::vector<TsqRow> out;
  db::Cursor c = db.stream(gen55_statement(db, choice), gen55_binds(choice));
  int st;
  while ((st = c.next()) == db::status::ok) {
    TsqRow r;
    r.SIC_NUM = c.int_at(0);
    // Null in column 1 means that the left join found no name record. The person is kept under
    // three dashes instead of dropping out of the list.
    r.AD_SOY = c.is_null(1) ? QStringLiteral("---")
                            : person::clip(frame::person_full_name(c.value(2).toString(), c.value(3).toString()));
    r.UNV_ADI = names.title_name(int(c.int_at(4))).left(30);
    r.HIZ_ADI = names.main_unit_name(int(c.int_at(5))).left(30);
    r.KAD_DER = QString::number(c.int_at(6));
    r.TARIH = c.date_at(7);
    r.EME_TAR = c.date_at(8);
    r.KAZ_TAR = c.date_at(9);
    r.ODE_TAR = c.date_at(10);
    out.push_back(std::move(r));
  }
  // The normal end of the records is reported as ok; another status passes through unchanged,
  // together with the rows read up to then.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

person::ListPrintLayout gen55_print_layout(int date_kind) {
  person::ListPrintLayout l;
  l.title = QStringLiteral("BELİRLİ BİR TARİHTEN İTİBAREN PERSONEL LİSTESİ");
  l.subtitle = gen55_subtitle(date_kind);
  l.rows_per_page = gen55_rows_per_page;
  // The keys are those filled by gen55_print_rows and must match them. The numbers are a start and
  // a width, with 20 left between columns: AD runs from 540 for 1650 to 2190, and UNV starts at
  // 2210.
  l.columns = {{QStringLiteral("SIC"), 0, 520, QStringLiteral("SİCİL")},
               {QStringLiteral("AD"), 540, 1650, QStringLiteral("ADI-SOYADI")},
               {QStringLiteral("UNV"), 2210, 1650, QStringLiteral("ÜNVAN")},
               {QStringLiteral("TARIH"), 3880, 700, QStringLiteral("TARİH")},
               {QStringLiteral("BIRIM"), 4600, 1650, QStringLiteral("BİRİM")},
               {QStringLiteral("DER"), 6270, 300, QStringLiteral("DER"), Qt::AlignRight | Qt::AlignVCenter}};
  return l;
}

// Makes the cuts that paper needs, 30 characters for the texts and 2 for the degree, on copies;
// the rows themselves are not changed.
std::vector<report::Values> gen55_print_rows(const std::vector<TsqRow>& rows) {
  std::vector<report::Values> out;
  out.reserve(rows.size());
  for (const TsqRow& r : rows)
    // The registry number whole: five places would cut a six-digit one.
    out.push_back({{QStringLiteral("SIC"), QString::number(r.SIC_NUM)},
                   {QStringLiteral("AD"), r.AD_SOY.left(30)},
                   {QStringLiteral("UNV"), r.UNV_ADI.left(30)},
                   {QStringLiteral("TARIH"), text::day_month_year(r.TARIH)},
                   {QStringLiteral("BIRIM"), r.HIZ_ADI.left(30)},
                   {QStringLiteral("DER"), r.KAD_DER.left(2)}});
  return out;
}

namespace {

// A text left in its field: cut to the width or followed by blanks.
QChar* put_left(QChar* p, QStringView v, int width) {
  // With width 2, "3" becomes "3" and one blank, and "ABC" becomes "AB"; an empty text gives
  // blanks alone. The result points just past the field, so calls can be chained, and the caller
  // must have room for the full width.
  const qsizetype n = std::min<qsizetype>(v.size(), width);
  std::copy_n(v.data(), n, p);
  std::fill_n(p + n, width - n, QChar(u' '));
  return p + width;
}

}  // namespace

// Writes one record of fixed width with no separators, so a reader finds a field by its place
// alone: title at 7, name at 39, degree at 72, unit at 76 and date at 108, counted from 0. A long
// text is cut rather than allowed to push the later fields along.
QString tap55_line(const TsqRow& r) {
  // The record's fields: number 7, title 30, 2, name 31, 2, degree 2, 2, unit 30, 2, date 10.
  constexpr int width = 7 + 30 + 2 + 31 + 2 + 2 + 2 + 30 + 2 + 10;
  // A 64-bit number has at most 20 characters with its sign, and zeros are added only below five,
  // so 24 places are enough.
  char16_t number[24];
  qsizetype digits = 0;
  {
    const QString n = QString::number(r.SIC_NUM);
    // Short numbers are filled with zeros to five places and longer ones stay whole: 123 becomes
    // "00123" and two blanks, 123456 keeps its six digits and gets one blank in the field of 7.
    for (qsizetype k = n.size(); k < 5; ++k) number[digits++] = u'0';
    for (QChar c : n) number[digits++] = c.unicode();
  }
  // The characters start out unset to save filling them twice. That holds because the ten put_left
  // calls below cover the line from its first character to its last, blanks included.
  QString line(width, Qt::Uninitialized);
  QChar* p = line.data();
  p = put_left(p, QStringView(number, digits), 7);
  p = put_left(p, r.UNV_ADI, 30);
  p = put_left(p, {}, 2);
  p = put_left(p, r.AD_SOY, 31);
  p = put_left(p, {}, 2);
  p = put_left(p, r.KAD_DER, 2);
  p = put_left(p, {}, 2);
  p = put_left(p, r.HIZ_ADI, 30);
  p = put_left(p, {}, 2);
  put_left(p, text::day_month_year(r.TARIH), 10);
  return line;
}

QStringList tap55_lines(const std::vector<TsqRow>& rows) {
  QStringList out;
  out.reserve(qsizetype(rows.size()));
  for (const TsqRow& r : rows) out << tap55_line(r);
  return out;
}

// ---------------------------------------------------------------- the window

namespace {

using headcount::Held;
using headcount::Ranges;
using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;

const QString sheet_title = QStringLiteral("TARİH ARALIKLARINDAKİ PERSONELLER");

// Held stands first among the bases so that the declaration exists when the PersonListScreen
// constructor is given it; C++ builds bases in the order written here, whatever the order of the
// initialisers.
class Gen55 : private Held, public PersonListScreen {
 public:
  explicit Gen55(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        ranges_(this, context.state.code_lists ? &context.state.code_lists->ANAQ : nullptr, QStringLiteral("MANA"),
                QStringLiteral("ANA_H"), context.state.code_lists ? &context.state.code_lists->UNVQ : nullptr,
                QStringLiteral("AD"), QStringLiteral("KOD"),
                {.fak1 = "ANA_ADI1", .fak2 = "ANA_ADI2", .unv1 = "UNV_ADI1", .unv2 = "UNV_ADI2"}),
        print_(gen55_print_layout(1), [this] { return gen55_print_rows(shown()); }, person::ListPrint::Mode::at_once) {
    filter_area()->addLayout(headcount::range_grid(this, {{QStringLiteral("Birim ....."), {&ranges_.fak1, &ranges_.fak2}},
                                                          {QStringLiteral("Ünvan ....."), {&ranges_.unv1, &ranges_.unv2}}}));
    ranges_.first_to_last();

    auto* options = new QHBoxLayout;
    const QStringList places = {QStringLiteral(" Kadro"), QStringLiteral(" Görev")};
    // Here XS1 is the title and XS2 the unit, the reverse of gen41, so code that finds these
    // groups by name must not treat the two windows alike.
    QGroupBox* xs1 = ui::option_group(this, QStringLiteral("XS1"), places, 1, [this](int v) { choice_.title_basis = v; });
    xs1->setTitle(QStringLiteral("Ünvan"));
    QGroupBox* xs2 = ui::option_group(this, QStringLiteral("XS2"), places, 1, [this](int v) { choice_.unit_basis = v; });
    xs2->setTitle(QStringLiteral("Birim"));
    QStringList kinds;
    for (int k = 1; k <= gen55_date_kinds; ++k) kinds << gen55_date_kind_text(k);
    // Nine kinds in three rows, as the window has room for.
    auto* xs3 = new QGroupBox(QStringLiteral("Tarihler"), this);
    xs3->setObjectName(QStringLiteral("XS3"));
    auto* kind_grid = new QGridLayout(xs3);
    auto* kind_buttons = new QButtonGroup(xs3);
    // Ids run from 1 like date_kind, while the grid counts from 0: kind 5 goes to row 1, column 1,
    // and kind 9 to row 2, column 2. The first button is checked to agree with print_, which is
    // built with layout 1.
    for (int k = 1; k <= gen55_date_kinds; ++k) {
      auto* r = new QRadioButton(kinds[k - 1], xs3);
      r->setObjectName(QStringLiteral("XS3_%1").arg(k));
      r->setChecked(k == 1);
      kind_buttons->addButton(r, k);
      kind_grid->addWidget(r, (k - 1) / 3, (k - 1) % 3);
    }
    connect(kind_buttons, &QButtonGroup::idClicked, this, [this](int k) {
      choice_.date_kind = k;
      print_.set_layout(gen55_print_layout(k));  // the printed list's subtitle names the kind
    });
    for (QGroupBox* g : {xs1, xs2, xs3}) options->addWidget(g);
    filter_area()->addLayout(options);

    auto* dates = new QHBoxLayout;
    QGroupBox* trx = ui::option_group(
        this, QStringLiteral("TRX"),
        {QStringLiteral(" Tarih Aralığı"), QStringLiteral(" Ay .........."), QStringLiteral(" Süresi Küçük Olanlar")}, 1,
        [this](int v) { choice_.date_test = v; });
    trx->setTitle(QStringLiteral("Tariih"));
    dates->addWidget(trx);
    const QDate today = QDate::currentDate();
    // The four fields start with the past 365 days, the current month and a day 30 days ahead.
    // They are all read at a search, and the TRX choice decides which of them reach the statement.
    tr1_ = promotions::date_field(this, "TR1", today.addDays(-365));
    tr2_ = promotions::date_field(this, "TR2", today);
    tray_ = promotions::spin_field(this, "TRAY", 1, 12, today.month());
    trsur_ = promotions::date_field(this, "TRSUR", today.addDays(30));
    for (QWidget* w : std::initializer_list<QWidget*>{tr1_, tr2_, tray_, trsur_}) dates->addWidget(w);
    disket_ = new frame::SonucChoice(this, QStringLiteral("tap55"), 2,
                                     {.name_label = QStringLiteral("Dosya Adı ....."),
                                      .a = QStringLiteral("1 - A:/"),
                                      .c = QStringLiteral("2 - C:/")});
    dates->addWidget(disket_);
    dates->addStretch(1);
    filter_area()->addLayout(dates);

    add_button(QStringLiteral("BSIL"), QStringLiteral("Sil"), [this] { remove_selected(); });
    print_.add_buttons(*this, true, QStringLiteral("BYAZ"), QStringLiteral("Yaz"));
    add_button(QStringLiteral("BDISKET"), QStringLiteral("Disket"), [this] { export_text(); });
    add_person_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kimlik"), QStringLiteral("kimgos"));
  }

  // Needs built_ as the last search left it, because the list's rows were made from that vector.
  // Reordering or clearing built_ between searches would break the link.
  std::vector<TsqRow> shown() const { return headcount::shown_of(*this, built_); }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("TARİH ARALIKLARINDAKİ PERSONELLER ( 57 - gen55 )");
    d.list_name = QStringLiteral("LST");
    const QString dmy = QStringLiteral("d06");
    d.columns = {{column("SICIL", 7, Qt::AlignRight)}, {column("UNVAN", 24)},         {column("ADI-SOYADI", 24)},
                 {column("DER", 3, Qt::AlignRight)},   {column("BIRIM", 26)},         {column("TARİH", 10, Qt::AlignLeft, dmy)},
                 {column("EME-TAR", 10, Qt::AlignLeft, dmy)}, {column("KAZ-TAR", 10, Qt::AlignLeft, dmy)},
                 {column("ODETAR", 10, Qt::AlignLeft, dmy)}};
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Gen55&>(s).run(code); };
    d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
    d.progress_wrap = 60;
    d.photo_on_click = true;
    d.activated = [](PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("kimgos")); };
    // Printing goes through the BYAZ button itself, so both ways in run the same code. The name
    // must match the one given to print_.add_buttons; if no such button is found, nothing happens.
    d.print = [](PersonListScreen& s) {
      if (auto* b = s.findChild<QPushButton*>(QStringLiteral("BYAZ"))) b->click();
    };
    d.sheet = [](PersonListScreen& s) { return static_cast<Gen55&>(s).list_sheet().build(); };
    d.sheet_file = QStringLiteral("gen55");
    d.size = QSize(1300, 650);
    return d;
  }

  std::vector<PersonListRow> run(int* code) {
    frame::LoginState& state = context().state;
    ranges_.keep(state);
    // The unit and title bounds are put into choice_ here and the dates just below, so the choice
    // is complete before gen55_rows builds a statement from it.
    ranges_.into(choice_);
    choice_.tr1 = tr1_->date();
    choice_.tr2 = tr2_->date();
    choice_.month = tray_->value();
    choice_.trsur = trsur_->date();
    int st = db::status::ok;
    // The rows are stored in the member before the list's rows are made from them, since shown()
    // goes back to built_ later for paper and file.
    built_ = gen55_rows(context().db, state.code_lists.get(), choice_, &st);
    if (code) *code = st;
    // The rows read stay listed; the failure is told rather than taken for the end.
    headcount::report_read_failure(st);
    // The values must keep the order of the columns in declaration(), and list_sheet() refers to
    // the same places by number.
    return headcount::indexed_rows(built_, [](const TsqRow& r) {
      return QVariantList{r.SIC_NUM, r.UNV_ADI, r.AD_SOY, r.KAD_DER, r.HIZ_ADI,
                          r.TARIH,   r.EME_TAR, r.KAZ_TAR, r.ODE_TAR};
    });
  }

  // The sheet's columns take the list's columns as shown.
  sheet::ListExport list_sheet() const {
    using sheet::HAlign;
    using sheet::ListColumn;
    const HAlign right = HAlign::Right;
    // The number after each sheet column is the place of its list column, 0 to 8, so a column
    // moved in declaration() must be moved here too. Headings and widths are the sheet's own and
    // may differ from the list.
    sheet::ListExport list = person::sheet_of_list(
        *this, QStringLiteral("gen55"), sheet_title,
        {{ListColumn(QStringLiteral("SİCİL"), 5, right), 0, true}, {ListColumn(QStringLiteral("UNVANI"), 14), 1},
         {ListColumn(QStringLiteral("AD-SOYAD"), 17), 2}, {ListColumn(QStringLiteral("KD"), 3), 3},
         {ListColumn(QStringLiteral("BİRİM"), 17), 4}, {ListColumn(QStringLiteral("TARİH"), 8), 5},
         {ListColumn(QStringLiteral("EME"), 8, right), 6}, {ListColumn(QStringLiteral("KAZ"), 8, right), 7},
         {ListColumn(QStringLiteral("ODE"), 8, right), 8}});
    list.data_outer_sides = true;
    list.font_rows_margin = 3;
    return list;
  }

  void export_text() {
    // The bar may be absent, hence the test; it is set back to 0 before the file is written.
    if (progress()) progress()->setValue(0);
    // The lines are built from the rows now shown, so a person removed with Sil is missing from
    // the file too. Name and place of the file come from disket_.
    frame::sonuc_to_chosen(tap55_lines(shown()), *disket_, QStringLiteral("Kopyalama Tamamlandı"), true, {}, true);
  }

  Ranges ranges_;
  QDateEdit *tr1_ = nullptr, *tr2_ = nullptr, *trsur_ = nullptr;
  QSpinBox* tray_ = nullptr;
  frame::SonucChoice* disket_ = nullptr;
  Gen55Choice choice_;
  std::vector<TsqRow> built_;
  person::ListPrint print_;
};

}  // namespace

void gen55(frame::ScreenContext& context) {
  // The window exists only while exec() runs; built_ and the choice end with it, and the next call
  // starts from the defaults.
  Gen55 s(context);
  s.exec();
}

}  // namespace lists
