/*
 * Lists the cadre rows that have empty cadres in a range of main units and writes them into the
 * EK-1 form. A search collects the bounds and the staff kind in choice_, runs empty_cadres and
 * keeps the result in found_; the Excel button passes those same rows to ek1_workbook without
 * querying again. The form therefore shows the last search, even if the filters were changed
 * since, and has headings but no data rows before the first one. Unit names come from the code
 * lists in memory, title texts from the joined title table.
 */
#include "reports/cadre/bkf.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "frame/code_controls.h"
#include "person/person_register.h"
#include "platform/sys/settings.h"
#include "platform/text/pictures.h"
#include "platform/text/text_utils.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"

namespace cadre {

namespace {

// Under this main unit the sub-unit's name is needed to tell the rows apart, so unit_text appends
// it.
constexpr int main_unit_with_sub_names = 99;
// The one boundary between the two staff kinds: 199 is still academic, 200 already administrative.
constexpr int first_administrative_title = 200;

// Gives an empty text when there are no lists or the unit is not in them, so a row with an unknown
// unit is still listed.
QString unit_name(const frame::CodeLists* lists, int main, int sub) {
  const schema::Fhiz* u = lists ? lists->unit_row(main, sub, 0) : nullptr;
  return u ? text::clip_white(u->HIZ_ADI) : QString();
}

// For main unit 99 and sub-unit 5 the result is the name of (99, 0), a hyphen and the name of (99,
// 5). For other main units the sub-unit plays no part. The cut to 60 comes last, so it applies to
// the joined text.
QString unit_text(const frame::CodeLists* lists, int main, int sub) {
  QString name = unit_name(lists, main, 0);
  if (main == main_unit_with_sub_names) name += QLatin1Char('-') + unit_name(lists, main, sub);
  return name.left(60);
}

}  // namespace

int service_class_code(const QString& class_name) {
  static const std::pair<const char*, int> codes[] = {{"GIH", 1}, {"SHS", 3}, {"THS", 4}, {"AHS", 6}, {"YHS", 9}};
  // The classes are stored with a Turkish İ ("GİH") as often as without.
  const QString c = text::ascii_transliterate(class_name.trimmed());
  for (const auto& [name, code] : codes)
    if (c == QLatin1String(name)) return code;
  return 0;
}

// Builds one statement from the choice and reads it once, composing each title and unit text on
// first use. Both bounds are included, so a lower bound above the upper one finds nothing. The
// returned sum covers the rows in the list.
EmptyCadreList empty_cadres(db::Database& db, const frame::CodeLists* lists, const EmptyCadreChoice& choice,
                            const QString& province_code, int* code) {
  // The LEFT JOIN is what keeps a cadre row whose title is missing; its title columns then come
  // back as null. BOS_SAY <> 0 leaves out rows with nothing empty.
  QString sql = QStringLiteral(
                    "SELECT k.ANA_K, k.ALT_K, k.UNV_KOD, k.KAD_DER, k.BOS_SAY, t.UNV_KOD, t.GEN_KOD, t.UNV_ADI, t.SIN_ADI "
                    "FROM %1 k LEFT JOIN %2 t ON t.UNV_KOD = k.UNV_KOD "
                    "WHERE k.BOS_SAY <> 0 AND k.ANA_K >= :lower AND k.ANA_K <= :upper")
                    .arg(db.table_ref(schema::Fkad::def()), db.table_ref(schema::Funv::def()));
  db::Binds binds{{QStringLiteral(":lower"), choice.lower}, {QStringLiteral(":upper"), choice.upper}};
  // For all kinds no title condition is added and :title is not bound, so the binds match the
  // placeholders in the text.
  if (choice.kind != StaffKind::all) {
    sql += choice.kind == StaffKind::administrative ? QStringLiteral(" AND k.UNV_KOD >= :title")
                                                    : QStringLiteral(" AND k.UNV_KOD < :title");
    binds.emplace_back(QStringLiteral(":title"), first_administrative_title);
  }
  // ABD_K takes part in the order though it is not selected, so rows of one sub-unit may repeat a
  // title once per ABD_K value.
  sql += QStringLiteral(" ORDER BY k.ANA_K, k.ALT_K, k.ABD_K, k.UNV_KOD, k.KAD_DER");
  EmptyCadreList out;
  // These texts are the same in each row, so they are made once before the loop.
  const QString centre = QStringLiteral("Merkez"), province_name = QStringLiteral("Norvest"),
                province = province_code.left(2);
  // A few hundred units and titles for thousands of rows: each composed once.
  std::map<std::pair<int, int>, QString> units;
  std::map<int, EmptyCadreRow> titles;
  db::Cursor c = db.query(sql, binds);
  int st = 0;
  while ((st = c.next()) == db::status::ok) {
    EmptyCadreRow r;
    r.KAD_DER = c.int_at(3);
    // The empty cadres stay on a row whose title is missing, so the list adds up to its sum.
    r.ADET = c.int_at(4);
    out.sum += r.ADET;
    // Column 5 is the title table's own key and is null just when the join found no title. Such a
    // row keeps its degree and its empty cadres, while the codes stay 0 and the texts empty.
    if (!c.value(5).isNull()) {
      // Looked up by the cadre row's title code. Example: if title 205 occurs in 300 rows, its
      // name is trimmed and its class coded at the first one, and the other 299 copy the stored
      // texts.
      auto t = titles.find(int(c.int_at(2)));
      if (t == titles.end()) {
        EmptyCadreRow title;
        title.GEN_KOD = c.int_at(6);
        title.UNV_ADI = text::clip_white(c.text_at(7, 79)).left(30);
        title.SIN_ADI = text::clip_white(c.text_at(8, 3));
        // Derived from the class name just stored, so the order of these two lines matters.
        title.SIN_KOD = service_class_code(title.SIN_ADI);
        t = titles.emplace(int(c.int_at(2)), std::move(title)).first;
      }
      r.GEN_KOD = t->second.GEN_KOD;
      r.UNV_ADI = t->second.UNV_ADI;
      r.SIN_ADI = t->second.SIN_ADI;
      r.SIN_KOD = t->second.SIN_KOD;
      r.TES_KOD = 1;
      r.TES_ADI = centre;
      r.IL_KOD = province;
      r.IL_ADI = province_name;
      const std::pair<int, int> unit{int(c.int_at(0)), int(c.int_at(1))};
      auto it = units.find(unit);
      // The key holds main unit and sub-unit although most names need the main unit alone, because
      // unit 99 has a different text for each sub-unit.
      if (it == units.end()) it = units.emplace(unit, unit_text(lists, unit.first, unit.second)).first;
      r.HIZ_ADI = it->second;
    }
    out.rows.push_back(std::move(r));
  }
  // A failed read still returns the rows and the sum gathered up to then; the status in code is
  // the one sign that the list is incomplete.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Formats the whole block first and fills it afterwards, which works because the number of rows is
// known from the start.
sheet::Workbook ek1_workbook(const std::vector<EmptyCadreRow>& rows, const QString& institution_code, const QDate& today) {
  using sheet::Edge;
  using sheet::HAlign;
  using sheet::Range;
  sheet::Workbook wb;
  sheet::Worksheet& ws = wb.sheet();
  // Six heading rows come before the data: 2 rows give a last row of 8, and an empty list gives 6,
  // so the ranges below still cover the headings.
  const int last = int(rows.size()) + 6;
  const QString k_last = QString::number(last);
  ws.font_name(Range(1, 1, last, 11), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, last, 11), 7);
  ws.page().orientation = sheet::Orientation::Portrait;
  wb.set_caption(QStringLiteral("BOŞ KADRO FORMU"));
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  static const double widths[] = {4, 17, 3, 3, 3, 3, 3, 6, 3, 10, 32};
  // Sheet columns count from 1 and the array from 0, hence c - 1; the array needs one width for
  // each of the 11 columns.
  for (int c = 1; c <= 11; ++c) ws.column_width(Range(1, c), widths[c - 1]);

  ws.border(Range(4, 1, 4, 11), Edge::Bottom);
  ws.border(Range(6, 1, 6, 11), Edge::Bottom);
  // The left edge of each column from A to L; that of L closes K on the right.
  for (int c = 1; c <= 12; ++c) ws.border(Range(5, c, last, c), Edge::Left);
  ws.border(Range(last, 1, last, 11), Edge::Bottom);
  ws.border(Range(5, 11, 6, 11), Edge::Right);

  // Merges before writing, so that the text and its alignment belong to the whole merged range.
  auto heading = [&](const Range& r, const QString& text, HAlign align) {
    ws.merge(r);
    ws.set(r, text);
    ws.h_align(r, align);
  };
  heading(Range(1, 1, 1, 11), QStringLiteral("EK-1"), HAlign::Center);
  heading(Range(2, 1, 2, 11), QStringLiteral("BOŞ KADRO FORMU"), HAlign::Center);
  heading(Range(3, 1, 3, 11), QStringLiteral("KURUM KODU : ") + institution_code, HAlign::Left);
  // Ends at column 10, unlike the headings above, because column 11 of this row holds the date.
  heading(Range(4, 1, 4, 10), QStringLiteral("KURUM ADI : VELMORA ÜNİVERSİTESİ"), HAlign::Left);
  ws.set(4, 11, text::report_date(today));
  ws.h_align(Range(4, 11), HAlign::Right);

  // Each pair is the text for row 5 and for row 6. An empty second text leaves the cell in row 6
  // unset.
  static const char* const heads[11][2] = {{"Unvan", "Kodu"}, {"Unvan Adı", ""}, {"Sınıf", "Kodu"}, {"Sınıfı", ""},
                                           {"Der.", ""},      {"Adedi", ""},     {"Teş.", "Kodu"},  {"Teşkilatı", ""},
                                           {"İl", "Kodu"},    {"İl Adı", ""},    {"Birimi", ""}};
  for (int c = 1; c <= 11; ++c) {
    ws.set(5, c, QString::fromUtf8(heads[c - 1][0]));
    if (*heads[c - 1][1]) ws.set(6, c, QString::fromUtf8(heads[c - 1][1]));
  }

  // Starts at the last heading row and is raised before each write, so the first data row is 7 and
  // s ends equal to last.
  int s = 6;
  for (const EmptyCadreRow& r : rows) {
    ++s;
    ws.set(s, 1, double(r.GEN_KOD));
    ws.set(s, 2, r.UNV_ADI);
    ws.set(s, 3, double(r.SIN_KOD));
    ws.set(s, 4, r.SIN_ADI);
    ws.set(s, 5, double(r.KAD_DER));
    ws.set(s, 6, double(r.ADET));
    ws.set(s, 7, double(r.TES_KOD));
    ws.set(s, 8, r.TES_ADI);
    ws.set(s, 9, r.IL_KOD);
    ws.set(s, 10, r.IL_ADI);
    ws.set(s, 11, r.HIZ_ADI);
  }
  // Without rows s stays 6 and the ranges below would run backwards from row 7 to row 6.
  if (s > 6) {
    // Each data row centred from C to I and ruled below: over the whole block at once,
    // the rule under the last row being the form's closing one.
    ws.h_align(Range(7, 3, s, 9), HAlign::Center);
    ws.border(Range(7, 1, s, 11), Edge::InsideHorizontal);
    ws.select(Range(s, 1));
  }
  return wb;
}

namespace {

// Holds the filters, the list and the last result. The context is kept by reference and must
// outlive the window, which bkf() ensures by running it modally.
class BkfScreen : public ui::Screen {
 public:
  explicit BkfScreen(frame::ScreenContext& context)
      : Screen(QStringLiteral("  BOŞ KADRO FORMU ( 95 - bkf )"), context.parent), context_(context) {
    // Stands in when no code lists are loaded. It is static because units is a reference and needs
    // an object that stays alive.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    const frame::CodeList& units = lists ? lists->ANAQ : none;
    lower_ = frame::code_filter(this, QStringLiteral("ANA_ADI1"), units, frame::list_code(units, 1, QStringLiteral("ANA_H")));
    upper_ = frame::code_filter(this, QStringLiteral("ANA_ADI2"), units, frame::list_code(units, -1, QStringLiteral("ANA_H")));
    // The last entry, not the first of the same code.
    if (upper_->count() > 1) upper_->setCurrentIndex(upper_->count() - 1);
    // The button number is cast straight to StaffKind, so the captions must stay in the order of
    // its values: 1 administrative, 2 academic, 3 both. A search reads the choice later; changing
    // it does not start one.
    QGroupBox* kind = ui::option_group(this, QStringLiteral("SCC"),
                                       {QStringLiteral(" İdari"), QStringLiteral(" Akademik"), QStringLiteral(" Tümü")}, 1,
                                       [this](int n) { choice_.kind = StaffKind(n); });
    count_ = ui::count_display(this, QStringLiteral("TTT"), 5);
    sum_ = ui::count_display(this, QStringLiteral("ATT"), 5);
    auto* find = make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
    auto* copy = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    auto* leave = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("BKFLST"));
    // The columns must keep the order of the values that search() passes to append_row, from the
    // title code to the unit.
    list_->list()->set_columns({
        ui::column(QStringLiteral("GEN_KOD"), 7, Qt::AlignRight, QStringLiteral("n6b")),
        ui::column(QStringLiteral("UNVAN"), 24),
        ui::column(QStringLiteral("SİN_KOD"), 6, Qt::AlignRight, QStringLiteral("n2b")),
        ui::column(QStringLiteral("SINIF"), 5),
        ui::column(QStringLiteral("DER."), 4, Qt::AlignRight),
        ui::column(QStringLiteral("ADET"), 5, Qt::AlignRight),
        ui::column(QStringLiteral("TEŞ."), 4, Qt::AlignRight),
        ui::column(QString(), 7),
        ui::column(QStringLiteral("İL"), 3),
        ui::column(QStringLiteral("İL ADI"), 9),
        ui::column(QStringLiteral("BİRİMİ"), 30),
    });

    auto* top = new QGridLayout;
    auto* prompt = new QLabel(QStringLiteral("Birim ............"), this);
    prompt->setObjectName(QStringLiteral("STRING3"));
    top->addWidget(prompt, 0, 0);
    top->addWidget(lower_, 0, 1);
    top->addWidget(upper_, 0, 2);
    top->addWidget(kind, 1, 0, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("Boş Unvan Adedi ..."), this), 0, 3);
    top->addWidget(count_, 0, 4);
    top->addWidget(new QLabel(QStringLiteral("Boş Toplamı ..............."), this), 1, 3);
    top->addWidget(sum_, 1, 4);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(find);
    buttons->addWidget(copy);
    buttons->addStretch(1);
    buttons->addWidget(leave);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(1000, 600);

    connect(find, &QPushButton::clicked, this, [this] { search(); });
    connect(copy, &QPushButton::clicked, this, [this] {
      // The institution code and the date are read at the press of the button, not at the time of
      // the search.
      sheet::save_and_open(ek1_workbook(found_.rows, sys::setting(sys::key::institution_code), QDate::currentDate()),
                           QStringLiteral("bkf"));
    });
    connect(leave, &QPushButton::clicked, this, [this] { reject(); });
  }

 private:
  // Empties the display before the query, so old rows do not stand beside new filters. The query
  // then finishes completely before the first row is shown.
  void search() {
    list_->list()->clear();
    count_->setText(QStringLiteral("0"));
    sum_->setText(QStringLiteral("0"));
    choice_.lower = ui::chosen_code(lower_);
    choice_.upper = ui::chosen_code(upper_);
    found_ = empty_cadres(context_.db, context_.state.code_lists.get(), choice_, sys::setting(sys::key::province_code));
    // The list fills visibly, redrawn every tenth of a second rather than per row.
    QElapsedTimer shown;
    shown.start();
    // A running sum for the display, which counts up with the rows; after the last row it equals
    // found_.sum.
    qint64 sum = 0;
    for (size_t i = 0; i < found_.rows.size(); ++i) {
      const EmptyCadreRow& r = found_.rows[i];
      list_->list()->append_row({r.GEN_KOD, r.UNV_ADI, r.SIN_KOD, r.SIN_ADI, r.KAD_DER, r.ADET, r.TES_KOD, r.TES_ADI,
                                 r.IL_KOD, r.IL_ADI, r.HIZ_ADI});
      sum += r.ADET;
      // The second condition makes sure the final counts are shown even when less than 100 ms have
      // passed since the last redraw. An empty result skips the loop and leaves both displays at
      // the 0 set above.
      if (shown.elapsed() >= 100 || i + 1 == found_.rows.size()) {
        list_->select_row(int(i));
        count_->setText(QString::number(i + 1));
        sum_->setText(QString::number(sum));
        repaint();
        shown.restart();
      }
    }
  }

  frame::ScreenContext& context_;
  EmptyCadreChoice choice_;
  EmptyCadreList found_;
  QComboBox *lower_, *upper_;
  QLineEdit *count_, *sum_;
  ui::ListBox* list_;
};

}  // namespace

void bkf(frame::ScreenContext& context) {
  BkfScreen screen(context);
  screen.exec();
}

}  // namespace cadre
