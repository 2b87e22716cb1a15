/*
 * Works out how long ago a chosen date lies for staff within unit and title ranges, and lets the
 * result be corrected by hand before output. A search copies the window's fields into a
 * Gen41Choice, from which the statement and its binds are built; gen41_rows streams the result,
 * computes the spans and then fills in the names. The list holds plain value rows, so
 * gen41_list_row and gen41_row_of convert in both directions, and Col fixes the order they share.
 * Printing and the sheet start from the list's present rows rather than from the database, which
 * is how hand corrections reach them.
 */
#include "reports/lists/gen41.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/lookups.h"
#include "frame/periods.h"
#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "promotions/list_fields.h"
#include "reports/headcount/list_screen.h"
#include "reports/lists/leaving_events.h"
#include "schema/catalogue.h"

namespace lists {

namespace {

// Ties one date choice to its button text, its column and its printed heading. The column carries
// the alias p because it is pasted into the statement, where p stands for the cadre table;
// renaming the alias there means renaming it here too.
struct DateKind {
  const char* radio;
  const char* column;
  const char* title;
};
// The position is the choice's number less one, so the order here is part of the meaning of
// date_kind: kind 5 is entry 4, p.KAD_TAR. A new kind needs gen41_date_kinds raised as well as a
// place in the window's button order.
const DateKind date_kinds[gen41_date_kinds] = {
    {" Memuriyete giriş", "p.MEM_TAR", "GEÇEN ZAMAN (MEMURİYETE GİRİŞ TARİHİ)"},
    {" Üniversiteye Giriş", "p.UNI_TAR", "GEÇEN ZAMAN (ÜNİVERSİTEYE GİRİŞ TARİHİ)"},
    {" Görev Süresi Son", "p.SON_TAR", "GEÇEN ZAMAN (SON ÜNVAN ALIŞ TARİHİ)"},
    {" Asalet Alış", "p.ASA_TAR", "GEÇEN ZAMAN (ASALET ALIŞ TARİHİ)"},
    {" Kadro Alış", "p.KAD_TAR", "GEÇEN ZAMAN (KADRO ALIŞ TARİHİ)"},
    {" Ünvan Alış", "p.UNV_TAR", "GEÇEN ZAMAN (ÜNVAN ALIŞ TARİHİ)"},
};
// Clamping keeps the index inside the table whatever number comes in: 0 gives kind 1 and entry 0,
// 9 gives kind 6 and entry 5. The statement and both texts go through here, so they agree on the
// kind even for a number out of range.
const DateKind& kind_of(int kind) { return date_kinds[std::clamp(kind, 1, gen41_date_kinds) - 1]; }

// List columns, from 0.
enum Col { c_sic, c_unvan, c_ad, c_birim, c_kha, c_ui, c_tar, c_gun, c_ay, c_yil };

}  // namespace

// The table holds UTF-8 bytes, and the Turkish letters need fromUtf8; a Latin-1 conversion would
// turn each of them into two wrong characters. The column names are plain ASCII, which is why the
// statement can use QLatin1String for them.
QString gen41_date_kind_text(int kind) { return QString::fromUtf8(kind_of(kind).radio); }
QString gen41_print_title(int kind) { return QString::fromUtf8(kind_of(kind).title); }

// Builds the text from the choice alone and leaves the values as named binds. The two bases work
// independently, so a range of cadre units can be combined with a range of duty titles; a basis
// other than 2 falls back to the cadre column.
QString gen41_statement(db::Database& db, const Gen41Choice& choice) {
  // Column names are the program's own, chosen by number, never input.
  const QString unit = choice.unit_basis == 2 ? QStringLiteral("p.GOR_ANA") : QStringLiteral("p.KAD_ANA");
  const QString title = choice.title_basis == 2 ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  const QString order_unit = choice.unit_basis == 2 ? QStringLiteral("p.GOR_ANA, p.GOR_ALT, p.GOR_ABD")
                                                    : QStringLiteral("p.KAD_ANA, p.KAD_ALT, p.KAD_ABD");
  const QString date = QLatin1String(kind_of(choice.date_kind).column);
  // Unpaid leave (kind 6) overlapping the range, for every person in the same
  // read; an empty start is before any day, an empty end before the range.
  const QString leave = QStringLiteral(
                            "CASE WHEN EXISTS (SELECT 1 FROM %1 i WHERE i.SIC_NUM = p.SIC_NUM AND i.IZI_KOD = 6 "
                            "AND (i.BAS_TAR IS NULL OR i.BAS_TAR <= :tar2) AND i.BIT_TAR >= :tar1) THEN 1 ELSE 0 END")
                            .arg(db.table_ref(schema::Fizin::def()));
  // gen41_rows reads these columns by position, from 0 for p.SIC_NUM to 10 for the leave mark, so
  // a column added or moved here must be followed there. The title and unit codes selected are the
  // cadre ones even when a duty basis steers the range and the order. The left join keeps a person
  // who has no name record. The final p.SIC_NUM gives people with the same unit and title a steady
  // order.
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_UNV, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, "
             "p.KHA_GOS, %1, %2 FROM %3 p LEFT JOIN %4 n ON n.SIC_NUM = p.SIC_NUM "
             "WHERE %5 BETWEEN :fak1 AND :fak2 AND %6 BETWEEN :unv1 AND :unv2 AND p.UNI = 1%7 "
             "ORDER BY %8, %6, p.SIC_NUM")
      .arg(date, leave, db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), unit, title,
           choice.in_range_only ? QStringLiteral(" AND %1 BETWEEN :tar1 AND :tar2").arg(date) : QString(),
           order_unit);
}

db::Binds gen41_binds(const Gen41Choice& choice) {
  // Both dates are bound even when in_range_only is off, because the leave test in the select list
  // uses them in either case. The names must match the placeholders in gen41_statement.
  return {{QStringLiteral(":tar1"), choice.tar1}, {QStringLiteral(":tar2"), choice.tar2},
          {QStringLiteral(":fak1"), choice.fak1}, {QStringLiteral(":fak2"), choice.fak2},
          {QStringLiteral(":unv1"), choice.unv1}, {QStringLiteral(":unv2"), choice.unv2}};
}

// Works in two passes: the first reads the records and computes the spans, the second turns codes
// into names. `today` is passed in rather than taken from the clock, so one fill measures all its
// rows against the same day.
std::vector<Gen41Row> gen41_rows(db::Database& db, const frame::CodeLists* lists, const Gen41Choice& choice,
                                 const QDate& today, int* code) {
  // Holds the codes of one record until the names can be looked up. The vector of these runs
  // parallel to `out`: both get one entry per record in the same turn of the loop, so index i
  // means the same person in both.
  struct Codes {
    int title, ana, alt, abd;
  };
  std::vector<Gen41Row> out;
  std::vector<Codes> codes;
  int st;
  {
    // The braces around this cursor matter: it is destroyed at the closing one, before the name
    // lookups start. Moving the second loop inside the block would bring the lookups back into the
    // open read.
    db::Cursor c = db.stream(gen41_statement(db, choice), gen41_binds(choice));
    while ((st = c.next()) == db::status::ok) {
      Gen41Row r;
      r.SIC_NUM = c.int_at(0);
      codes.push_back({int(c.int_at(1)), int(c.int_at(5)), int(c.int_at(6)), int(c.int_at(7))});
      // Column 2 is the registry number from the joined name table, so null there means that the
      // join found no record, not that a name is blank. Such a person stays in the list under
      // three dashes.
      r.AD_SOY = c.is_null(2) ? QStringLiteral("---")
                              : person::clip(frame::person_full_name(c.value(3).toString(), c.value(4).toString()));
      r.KHA_GOS = c.real_at(8);
      r.TAR = c.date_at(9);
      r.UI = c.int_at(10) ? QStringLiteral("X") : QString();
      const frame::Span span = frame::date_difference(r.TAR, today);
      r.YIL = span.years;
      r.AY = span.months;
      r.GUN = span.days;
      out.push_back(std::move(r));
    }
  }
  // Named once the read is over: a code the login's lists lack is asked of the
  // database, which must not cut into a read still streaming.
  PlaceNames names(db, lists);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i].UNVAN = names.title(codes[i].title);
    const frame::UnitNames& unit = names.simple(codes[i].ana, codes[i].alt, codes[i].abd);
    out[i].BIRIM = person::clip(unit.main) + QStringLiteral(" - ") + person::clip(unit.department);
  }
  // Running out of records is the normal end of the loop, so it is handed on as ok; another status
  // goes to the caller as it came. The rows read before a failure have been named by then and are
  // returned too.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

person::PersonListRow gen41_list_row(const Gen41Row& r) {
  // The registry number goes in twice, once as the row's own key and once as the first cell. The
  // cells must follow Col and the columns in declaration(), since gen41_row_of picks them out by
  // index.
  return {r.SIC_NUM, QVariantList{r.SIC_NUM, r.UNVAN, r.AD_SOY, r.BIRIM, r.KHA_GOS, r.UI, r.TAR, r.GUN, r.AY, r.YIL}};
}

Gen41Row gen41_row_of(const person::PersonListRow& row) {
  const QVariantList& v = row.values;
  Gen41Row r;
  // c_yil is the last column, index 9, so a row needs ten values to be read. A shorter one gives
  // the default row with number 0 instead of reading past the end of the list.
  if (v.size() <= c_yil) return r;
  r.SIC_NUM = v[c_sic].toLongLong();
  r.UNVAN = v[c_unvan].toString();
  r.AD_SOY = v[c_ad].toString();
  r.BIRIM = v[c_birim].toString();
  r.KHA_GOS = v[c_kha].toDouble();
  r.UI = v[c_ui].toString();
  r.TAR = v[c_tar].toDate();
  r.GUN = v[c_gun].toInt();
  r.AY = v[c_ay].toInt();
  r.YIL = v[c_yil].toInt();
  return r;
}

// Pads to at least two digits and cuts nothing: 5 days, 11 months and 23 years give "05 / 11 /
// 23", while a three-digit number would keep all its digits.
QString gen41_elapsed_text(const Gen41Row& r) {
  auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  return two(r.GUN) + QStringLiteral(" / ") + two(r.AY) + QStringLiteral(" / ") + two(r.YIL);
}

person::ListPrintLayout gen41_print_layout(int date_kind) {
  person::ListPrintLayout l;
  l.title = gen41_print_title(date_kind);
  l.rows_per_page = gen41_rows_per_page;
  // The names in the first place are the keys that gen41_print_rows fills, so the two must change
  // together. The numbers are a start and a width, with a gap of 20 between columns: UNV runs from
  // 540 for 1500 to 2040, and AD starts at 2060.
  l.columns = {{QStringLiteral("SIC"), 0, 520, QStringLiteral("SİCİL")},
               {QStringLiteral("UNV"), 540, 1500, QStringLiteral("ÜNVANI")},
               {QStringLiteral("AD"), 2060, 1500, QStringLiteral("AD - SOYAD")},
               {QStringLiteral("BIRIM"), 3580, 1500, QStringLiteral("BİRİM")},
               {QStringLiteral("TARIH"), 5100, 700, QStringLiteral("TARİH")},
               {QStringLiteral("SURE"), 5820, 900, QStringLiteral("GÜN / AY / YIL")}};
  return l;
}

// Cuts title, name and unit to 30 characters for the printed columns. The cut is made on the
// copies for paper, so the list and the sheet keep the longer texts.
std::vector<report::Values> gen41_print_rows(const std::vector<Gen41Row>& rows) {
  std::vector<report::Values> out;
  out.reserve(rows.size());
  for (const Gen41Row& r : rows)
    // The registry number whole: five places would cut a six-digit one.
    out.push_back({{QStringLiteral("SIC"), QString::number(r.SIC_NUM)},
                   {QStringLiteral("UNV"), r.UNVAN.left(30)},
                   {QStringLiteral("AD"), r.AD_SOY.left(30)},
                   {QStringLiteral("BIRIM"), r.BIRIM.left(30)},
                   {QStringLiteral("TARIH"), text::day_month_year(r.TAR)},
                   {QStringLiteral("SURE"), gen41_elapsed_text(r)}});
  return out;
}

// Lays out three heading rows and then one row per person, so person i stands in row i + 4 and the
// last one in row n + 3. With no rows, n + 3 is the column heading itself, and the borders that
// end there still fall on an existing row.
sheet::Workbook gen41_workbook(const std::vector<Gen41Row>& rows, const QDate& today) {
  using sheet::Edge;
  using sheet::Range;
  sheet::Workbook book;
  book.set_caption(QStringLiteral("GEÇEN ZAMAN"));
  sheet::Worksheet& ws = book.sheet();
  const int n = int(rows.size());
  // Size 7 is set over the whole block first and the two title rows are raised to 8 afterwards; in
  // the other order the block setting would overwrite the titles. The range reaches column 9
  // although the data ends at 8.
  ws.font_name(Range(1, 1, n + 3, 9), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, n + 3, 9), 7);
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  const double widths[] = {4, 15, 17, 22, 8, 4, 4, 4};
  for (int c = 1; c <= 8; ++c) ws.column_width(Range(1, c), widths[c - 1]);
  ws.font_size("A1:I2", 8);
  ws.bold("A1:I2");
  for (int r = 1; r <= 3; ++r) ws.row_height(r, 14);
  ws.merge("A1:E1");
  ws.h_align("A1:E1", sheet::HAlign::Center);
  ws.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  ws.merge("A2:E2");
  ws.h_align("A2:E2", sheet::HAlign::Center);
  ws.set(2, 1, "GEÇEN ZAMAN");
  ws.merge("F2:H2");
  ws.h_align("F2:H2", sheet::HAlign::Right);
  ws.set(2, 6, text::day_month_year(today));
  ws.border("A2:H2", Edge::Bottom);
  const char* heads[] = {"SİCİL", "UNVAN", "AD-SOYAD", "BİRİM", "TARİH", "GUN", "AY", "YIL"};
  for (int c = 1; c <= 8; ++c) ws.set(3, c, heads[c - 1]);
  // Lines between all columns and after H, on the heading and every row.
  ws.border(Range(3, 1, n + 3, 9), Edge::Left);
  // The ranges run to column 9 so that the line between columns 8 and 9 is drawn, which closes the
  // table on the right of H.
  ws.border(Range(3, 1, n + 3, 9), Edge::InsideVertical);
  ws.border("A3:H3", Edge::Bottom);
  // For an empty list n + 3 is 3, which would put the end of the range above its start at row 4;
  // max keeps it at row 4.
  ws.h_align(Range(4, 7, std::max(n + 3, 4), 7), sheet::HAlign::Right);
  // A zero is written as an empty cell, so a span of exactly 2 years shows a 2 under YIL and
  // blanks under GUN and AY.
  auto count = [](int v) { return v == 0 ? sheet::CellValue() : sheet::CellValue(v); };
  for (int i = 0; i < n; ++i) {
    const Gen41Row& r = rows[size_t(i)];
    const int at = i + 4;
    ws.set(at, 1, r.SIC_NUM);
    ws.set(at, 2, r.UNVAN);
    ws.set(at, 3, r.AD_SOY);
    ws.set(at, 4, r.BIRIM);
    // A person without the chosen date gets an empty cell here instead of the text of an invalid
    // date.
    if (r.TAR.isValid()) ws.set(at, 5, text::day_month_year(r.TAR));
    ws.set(at, 6, count(r.GUN));
    ws.set(at, 7, count(r.AY));
    ws.set(at, 8, count(r.YIL));
  }
  ws.border(Range(n + 3, 1, n + 3, 8), Edge::Bottom);
  ws.select(Range(n + 4, 1));
  return book;
}

// ---------------------------------------------------------------- the window

namespace {

using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;

// The row form: a row of the list changed or a new one typed, nothing recomputed.
class RowForm : public ui::Screen {
 public:
  // Fills the fields from a copy of the row and leaves the list alone; the caller takes typed()
  // after an accepted close. The days, months and years are entries of their own, so changing the
  // date does not change them.
  RowForm(QWidget* parent, const Gen41Row& row) : ui::Screen(QStringLiteral("GEN41"), parent), row_(row) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto text = [this, form](const char* name, const char* prompt, const QString& value, int width) {
      // A stored text longer than the field (a unit path) is kept whole, so that a row
      // accepted unchanged stays as it was.
      auto* e = new QLineEdit(value, this);
      e->setObjectName(QLatin1String(name));
      // The limit grows with the stored text: a unit of 45 characters in this field of 30 gets a
      // limit of 45. With a fixed 30, QLineEdit would cut the text at once, and accepting the form
      // would store the shortened one.
      e->setMaxLength(std::max<int>(width, value.size()));
      form->addRow(QString::fromUtf8(prompt), e);
      return e;
    };
    // The registry number whole: five characters would cut a six-digit one.
    sic_ = text("SIC_NUM", "Sicil Numarası .......... :", row.SIC_NUM ? QString::number(row.SIC_NUM) : QString(), 7);
    sic_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), sic_));
    unvan_ = text("UNVAN", "Ünvan ..................... :", row.UNVAN, 30);
    ad_ = text("AD_SOY", "Adı - Soyadı ............. :", row.AD_SOY, 31);
    birim_ = text("BIRIM", "Birimi ........................ :", row.BIRIM, 30);
    tarih_ = ui::date_entry(this, QStringLiteral("TARIH"), row.TAR);
    tarih_->set_caption(QStringLiteral("Tarih"));
    form->addRow(QStringLiteral("Tarih ........................ :"), tarih_);
    auto* span = new QHBoxLayout;
    gun_ = promotions::spin_field(this, "GUN", 0, 99, row.GUN);
    ay_ = promotions::spin_field(this, "AY", 0, 99, row.AY);
    yil_ = promotions::spin_field(this, "YIL", 0, 99, row.YIL);
    for (QSpinBox* s : {gun_, ay_, yil_}) span->addWidget(s);
    form->addRow(QStringLiteral("Gün Ay Yıl ............... :"), span);
    layout->addLayout(form);
    QPushButton* ok = add_accept_row(layout, QStringLiteral(" Kabul"), QStringLiteral("İptal"));
    // The form closes as accepted only when the date field can be read; otherwise it stays open
    // for correction. The value read into d is not kept, since typed() asks the field again.
    connect(ok, &QPushButton::clicked, this, [this] {
      QDate d;
      if (tarih_->read(&d)) accept();
    });
    sic_->setFocus();
  }

  // The row as typed; the columns the form lacks keep the row's own.
  Gen41Row typed() const {
    // Starts from the original row so that KHA_GOS and UI, which have no field here, survive a
    // change. For an added row they are the defaults, 0 and empty. An empty number field gives
    // registry number 0.
    Gen41Row r = row_;
    r.SIC_NUM = sic_->text().toLongLong();
    r.UNVAN = unvan_->text();
    r.AD_SOY = ad_->text();
    r.BIRIM = birim_->text();
    r.TAR = tarih_->date();
    r.GUN = gun_->value();
    r.AY = ay_->value();
    r.YIL = yil_->value();
    return r;
  }

 private:
  Gen41Row row_;
  QLineEdit *sic_, *unvan_, *ad_, *birim_;
  ui::DateField* tarih_;
  QSpinBox *gun_, *ay_, *yil_;
};

// Held comes first among the bases because C++ builds bases in that order: it holds the
// declaration that PersonListScreen is given, so it must exist before the screen's constructor
// runs. Swapping the two would pass on an object not yet built.
class Gen41 : private headcount::Held, public PersonListScreen {
 public:
  explicit Gen41(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        ranges_(this, context.state.code_lists ? &context.state.code_lists->HANAKODQUE : nullptr,
                QStringLiteral("MANA"), QStringLiteral("KOD"),
                context.state.code_lists ? &context.state.code_lists->UNVQUE : nullptr, QStringLiteral("UNV_ADI"),
                QStringLiteral("UNV_KOD")),
        print_(gen41_print_layout(1), [this] { return gen41_print_rows(shown()); }, person::ListPrint::Mode::at_once) {
    filter_area()->addLayout(headcount::range_grid(this, {{QStringLiteral("Birim ....."), {&ranges_.fak1, &ranges_.fak2}},
                                                          {QStringLiteral("Ünvan ....."), {&ranges_.unv1, &ranges_.unv2}}}));
    // The unit bounds come from the login's code lists and are left as they are when there are
    // none; the title bounds below do not depend on the lists.
    if (const frame::CodeLists* l = context.state.code_lists.get()) {
      headcount::set_bound(ranges_.fak1, l->main_unit_code_first);
      headcount::set_bound(ranges_.fak2, l->main_unit_code_last);
    }
    headcount::set_bound(ranges_.unv1, 101);
    headcount::set_bound(ranges_.unv2, 300);

    auto* options = new QHBoxLayout;
    const QStringList places = {QStringLiteral(" Kadro"), QStringLiteral(" Görev")};
    // The starting buttons, 2 for the title and 1 for the unit, repeat the defaults of
    // Gen41Choice. They must stay equal, because the callbacks are there to store a change.
    QGroupBox* xs2 = ui::option_group(this, QStringLiteral("XS2"), places, 2, [this](int v) { choice_.title_basis = v; });
    xs2->setTitle(QStringLiteral("Ünvan"));
    QGroupBox* xs1 = ui::option_group(this, QStringLiteral("XS1"), places, 1, [this](int v) { choice_.unit_basis = v; });
    xs1->setTitle(QStringLiteral("Hizmet"));
    auto* kinds = new QGroupBox(QStringLiteral("TARİH SEÇİMİ"), this);
    kinds->setObjectName(QStringLiteral("SECIM1"));
    auto* kind_grid = new QGridLayout(kinds);
    auto* kind_buttons = new QButtonGroup(kinds);
    // The grid fills row by row, two to a row, so this order puts kinds 1, 2, 3 down the left and
    // 4, 5, 6 down the right. Button ids are the kind numbers, not the places, so the order can
    // change without touching the choice.
    const int window_order[] = {1, 4, 2, 5, 3, 6};
    for (int i = 0; i < gen41_date_kinds; ++i) {
      const int k = window_order[i];
      auto* r = new QRadioButton(gen41_date_kind_text(k), kinds);
      r->setObjectName(QStringLiteral("SECIM1_%1").arg(k));
      r->setChecked(k == 1);
      kind_buttons->addButton(r, k);
      kind_grid->addWidget(r, i / 2, i % 2);
    }
    // idClicked comes from a user's click and not from setChecked, so the first button is matched
    // by date_kind starting at 1 and by print_ being built with layout 1. The layout is swapped
    // because it carries the title of the kind.
    connect(kind_buttons, &QButtonGroup::idClicked, this, [this](int k) {
      choice_.date_kind = k;
      print_.set_layout(gen41_print_layout(k));
    });
    for (QGroupBox* g : {xs2, xs1, kinds}) options->addWidget(g);
    auto* dates = new QVBoxLayout;
    const QDate today = QDate::currentDate();
    tar1_ = ui::date_entry(this, QStringLiteral("TAR1"), today.addDays(-3650));
    tar2_ = ui::date_entry(this, QStringLiteral("TAR2"), today);
    auto* range = new QHBoxLayout;
    range->addWidget(tar1_);
    range->addWidget(tar2_);
    dates->addLayout(range);
    aa_ = new QCheckBox(QStringLiteral("Tarih Aralığını Dikkate Al"), this);
    aa_->setObjectName(QStringLiteral("AA"));
    dates->addWidget(aa_);
    options->addLayout(dates);
    options->addStretch(1);
    filter_area()->addLayout(options);

    add_button(QStringLiteral("BUP"), QStringLiteral("Yukarı"), [this] { move_selected(-1); });
    add_button(QStringLiteral("BDOWN"), QStringLiteral("Aşağı"), [this] { move_selected(+1); });
    add_button(QStringLiteral("BSIL"), QStringLiteral("Sil"), [this] { remove_selected(); });
    add_button(QStringLiteral("BDUZELT"), QStringLiteral("Düzelt"), [this] { change_selected(); });
    add_button(QStringLiteral("BEKLE"), QStringLiteral("Ekle"), [this] { add_row(); });
    print_.add_buttons(*this, true, QStringLiteral("BYAZ"), QStringLiteral("Yaz"));
  }

  std::vector<Gen41Row> shown() const {
    std::vector<Gen41Row> out;
    // Rebuilds the rows from the cells of the list, so moved, removed, changed and added rows are
    // given out as they stand on the screen.
    for (const PersonListRow& r : shown_rows()) out.push_back(gen41_row_of(r));
    return out;
  }

 private:
  // Static because it runs while the bases are still being built, before there is a Gen41 to call
  // it on. The callbacks therefore get the screen as an argument and cast it back, which holds as
  // long as this declaration is used for Gen41 alone.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("PERSONEL TARİH SÜRELERİNİN HESAPLANMASI ( 86 - gen41 )");
    d.list_name = QStringLiteral("KLST");
    // By the time passed, shortest first.
    const ui::ListColumn gun = ui::sorted_by(column("GUN", 3, Qt::AlignRight, "n2"), {c_yil, c_ay, c_gun});
    // The order must stay that of Col. The GUN heading compares years, then months, then days, so
    // 30 days 11 months 1 year comes before 5 days 0 months 2 years; AY and YIL do not sort, as
    // either alone would split the span.
    d.columns = {{column("SICIL", 7, Qt::AlignRight, "n7b")},
                 {column("ÜNVAN", 30)},
                 {column("AD - SOYAD", 30)},
                 {column("BİRİMİ", 70)},
                 {column("KHA_GOS", 7, Qt::AlignRight, "n7b")},
                 {column("Uİ", 2)},
                 {column("TARİH", 10, Qt::AlignLeft, "d06")},
                 {gun},
                 {ui::unsorted(column("AY", 3, Qt::AlignRight, "n2"))},
                 {ui::unsorted(column("YIL", 3, Qt::AlignRight, "n2"))}};
    d.legend = {QStringLiteral("Uİ : X  (Tarih aralığında ücretsiz izni varsa..)")};
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Gen41&>(s).run(code); };
    d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
    d.progress_wrap = 40;
    d.popup_ignored = {QStringLiteral("Kadro defteri")};
    d.sheet = [](PersonListScreen& s) {
      return gen41_workbook(static_cast<Gen41&>(s).shown(), QDate::currentDate());
    };
    d.sheet_file = QStringLiteral("gen41");
    d.ask_before_leaving_edits = true;
    d.close_text = QStringLiteral("Iptal");
    d.size = QSize(1300, 650);
    return d;
  }

  std::vector<PersonListRow> run(int* code) {
    choice_.fak1 = ranges_.fak1.value();
    choice_.fak2 = ranges_.fak2.value();
    choice_.unv1 = ranges_.unv1.value();
    choice_.unv2 = ranges_.unv2.value();
    // The period is needed even when the range box is off, since the leave mark depends on it. If
    // it cannot be read, the search ends here with no rows and the database is not asked.
    if (!ui::read_period(tar1_, tar2_, &choice_.tar1, &choice_.tar2)) return {};
    choice_.in_range_only = aa_->isChecked();
    int st = db::status::ok;
    const std::vector<Gen41Row> rows =
        gen41_rows(context().db, context().state.code_lists.get(), choice_, QDate::currentDate(), &st);
    if (code) *code = st;
    std::vector<PersonListRow> out;
    out.reserve(rows.size());
    for (const Gen41Row& r : rows) out.push_back(gen41_list_row(r));
    return out;
  }

  void change_selected() {
    // Nothing selected means nothing to change. The row is converted to a copy for the form before
    // it opens, and the list is touched only after an accepted close.
    const PersonListRow* at = selected();
    if (!at) return;
    RowForm form(this, gen41_row_of(*at));
    if (form.exec() == QDialog::Accepted) replace_selected(gen41_list_row(form.typed()));
  }

  void add_row() {
    RowForm form(this, Gen41Row{});
    if (form.exec() == QDialog::Accepted) append_row(gen41_list_row(form.typed()));
  }

  headcount::Ranges ranges_;
  ui::DateField *tar1_ = nullptr, *tar2_ = nullptr;
  QCheckBox* aa_ = nullptr;
  Gen41Choice choice_;
  person::ListPrint print_;
};

}  // namespace

void gen41(frame::ScreenContext& context) {
  // The window lives on the stack for the length of exec(), so its choice and its corrected rows
  // are gone once it closes.
  Gen41 s(context);
  s.exec();
}

}  // namespace lists
