/*
 * Builds three staff promotion check lists, shows each on a screen and writes each to a workbook
 * sheet. A screen's `build` turns its input fields into a filter and a choice, and a `*_rows`
 * function reads the cadre records, lets the promotion rules pick and mark them, and fills list
 * rows with values and style numbers. The column enums tie the parts together: row builders,
 * screen declarations and sheet writers rely on the same positions. The control list can also work
 * out the next degrees in the rows on screen. `register_check_lists` makes the screens known to
 * the frame by name.
 */
#include "promotions/check_lists.h"
#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <unordered_map>

#include "frame/lookups.h"
#include "platform/text/pictures.h"
#include "promotions/list_names.h"

namespace promotions {

namespace {

using person::PersonListRow;

// Names by code, each asked of the lookups once per build.
QString full_name(const CheckCadre& c) {
  // A cadre without an identity record still gets a row, with "---" for its name. Real names are
  // cut to 31 characters.
  return c.has_identity ? frame::person_full_name(c.first_name, c.surname).left(31) : QStringLiteral("---");
}
// The cast drops any fraction, and only an exact zero gives a blank: 1234.9 becomes "1234", while
// 0.5 becomes "0".
QString digits_or_blank(double v) { return v == 0 ? QString() : QString::number(qint64(v)); }

// The name cells alternate between two styles from person to person; a person's
// further rows keep the person's.
class Alternation {
 public:
  Alternation(int first, int second) : first_(first), second_(second) {}
  int of(qint64 sic_num) {
    // Only the previous call is remembered, so a person's rows must come one after another to
    // share a style. With styles 1 and 2, the persons 100, 100, 200, 300 get 1, 1, 2, 1.
    // `started_` makes the first call take `first_` even when the first number equals the initial
    // `last_`, which is 0.
    if (!started_ || sic_num != last_) current_ = !started_ ? first_ : current_ == first_ ? second_ : first_;
    started_ = true;
    last_ = sic_num;
    return current_;
  }

 private:
  int first_, second_, current_ = 0;
  qint64 last_ = 0;
  bool started_ = false;
};

// The second name style of the range and yearly lists: blue on yellow for the
// academic titles, red on pale yellow for the others; each row by its own title.
constexpr int academic_name_style = 2, other_name_style = 6;
// Alternation 1 is the plain style whatever the title. With alternation 2, title 150 gives 2 and
// title 200 gives 6. The second number is 6 and not 3 because the range list uses 3, 4 and 5 for
// its marks.
int name_style(int alternation, int title) {
  return alternation == 1 ? 1 : title < 200 ? academic_name_style : other_name_style;
}
// Reads the style of whichever column is asked for, not just the name's. A row with fewer styles
// than that answers 0, which none of the sheet's colour tests match.
int plain_name_style(const PersonListRow& r, int column) {
  return column < int(r.styles.size()) ? r.styles[size_t(column)] : 0;
}

// The order is a contract with `d.columns` in `itd_declaration`: a value shows under the heading
// at the same position. A column added or moved here has to be added or moved there too; the sheet
// picks its values by enumerator and has its own order.
enum ItdColumn { I_SIC, I_UNV, I_NAME, I_KAD, I_GOR, I_EGI, I_DER, I_EGOS, I_EME, I_EME_TAR, I_KGOS, I_KAZ, I_KAZ_TAR,
                 I_ODE, I_ODE_TAR, I_SON, I_I123, I_EGA, I_KGA, I_OGA, I_COUNT };
// Runs parallel to the columns in `itdyil_declaration`. `Y_FILL` matches the untitled last column
// and gets no value.
enum YilColumn { Y_AY, Y_SIC, Y_UNV, Y_NAME, Y_BIRIM, Y_DER, Y_EME, Y_EME_TAR, Y_KAZ, Y_KAZ_TAR, Y_ODE, Y_ODE_TAR,
                 Y_FILL, Y_COUNT };
// Positions 0 to 21 run parallel to the columns in `yenter_declaration`. Text and date of the
// three tracks sit in adjacent pairs, in the order EME, KAZ, ODE, both for the current and for the
// "2" columns, and the hidden degree and step pairs follow the same order. The loops below count
// on this: `N_EME + 2 * i` is 9, 11 and 13 for the three tracks. Inserting a column inside these
// blocks would break that arithmetic.
enum YenColumn { N_SIC, N_UNV, N_NAME, N_KAD, N_GOR, N_EGOS, N_KGOS, N_EGI, N_DER, N_EME, N_EME_TAR, N_KAZ, N_KAZ_TAR,
                 N_ODE, N_ODE_TAR, N_EME2, N_EME_TAR2, N_KAZ2, N_KAZ_TAR2, N_ODE2, N_ODE_TAR2, N_FILL, N_COUNT,
                 // hidden: the current degrees and steps the run starts from
                 N_EM_D = N_COUNT, N_EM_K, N_KHA_D, N_KHA_K, N_GA_D, N_GA_K };

// The cadre records of a build, counted for `read`.
std::vector<CheckCadre> cadres_of(db::Database& db, CadreFilter f, bool active_only, int* code, qint64* read) {
  // The argument overrides whatever the filter carried. The range list passes true, the yearly and
  // the control list pass false.
  f.active_only = active_only;
  std::vector<CheckCadre> cadres = check_cadres(db, f, code);
  // Counted before the promotion rules are applied, so it can differ from the number of list rows:
  // a record may give no row or several. Callers that don't need the count pass null.
  if (read) *read = qint64(cadres.size());
  return cadres;
}

// A list row of the person with room for `values` values.
PersonListRow row_of(const CheckCadre& c, int values) {
  // The values start out as null variants, so a column that a builder doesn't fill, such as
  // `N_FILL`, stays empty.
  PersonListRow r;
  r.sic_num = c.t.sic_num;
  r.gor_ana = c.gor_ana;
  r.kad_ana = c.kad_ana;
  r.values = QVariantList(values);
  return r;
}

}  // namespace

std::vector<PersonListRow> itd_rows(db::Database& db, const frame::CodeLists* lists, const CadreFilter& filter,
                                    const CheckChoice& choice, int* code, qint64* read) {
  const std::vector<CheckCadre> cadres = cadres_of(db, filter, true, code, read);
  ListNames names(db, lists);
  Alternation names_style(1, 2);
  std::vector<PersonListRow> out;
  for (const CheckCadre& c : cadres) {
    CheckMarks m;
    // The rules answer how many times the person belongs in the list and which cells to mark. A
    // count of 0 drops the record, and a count of 2 puts two identical rows one below the other.
    const int n = check_rows(c.t, choice, &m);
    if (n == 0) continue;
    PersonListRow r = row_of(c, I_COUNT);
    r.values[I_SIC] = c.t.sic_num;
    r.values[I_UNV] = names.title(c.title);
    r.values[I_NAME] = full_name(c);
    r.values[I_KAD] = names.unit_of_lists(c.kad_ana, c.kad_alt);
    r.values[I_GOR] = names.unit_of_lists(c.gor_ana, c.gor_alt);
    r.values[I_EGI] = names.education(c.education);
    r.values[I_DER] = QString::number(c.t.post_degree);
    r.values[I_EGOS] = digits_or_blank(c.eme_gos);
    r.values[I_EME] = degree_step_text(c.t.em.degree, c.t.em.step);
    r.values[I_EME_TAR] = c.t.em.date;
    r.values[I_KGOS] = digits_or_blank(c.kha_gos);
    r.values[I_KAZ] = degree_step_text(c.t.kha.degree, c.t.kha.step);
    r.values[I_KAZ_TAR] = c.t.kha.date;
    r.values[I_ODE] = degree_step_text(c.t.ga.degree, c.t.ga.step);
    r.values[I_ODE_TAR] = c.t.ga.date;
    r.values[I_SON] = c.t.son_tar;
    r.values[I_I123] = m.in_range;
    r.values[I_EGA] = day_month(c.t.em.date);
    r.values[I_KGA] = day_month(c.t.kha.date);
    r.values[I_OGA] = day_month(c.t.ga.date);
    // Style 0 means unmarked: none of the three declarations defines a style with that number. The
    // marks from `check_rows` then go to their own columns.
    r.styles = std::vector<int>(I_COUNT, 0);
    r.styles[I_SIC] = m.sic;
    r.styles[I_UNV] = m.title;
    // Asked only once the record is known to be listed. Were dropped persons counted too, two
    // neighbours on the list could end up with the same style.
    r.styles[I_NAME] = name_style(names_style.of(c.t.sic_num), c.title);
    r.styles[I_DER] = m.degree;
    r.styles[I_EME_TAR] = m.em_date;
    r.styles[I_KAZ_TAR] = m.kha_date;
    r.styles[I_ODE_TAR] = m.ga_date;
    for (int i = 0; i < n; ++i) out.push_back(r);
  }
  return out;
}

std::vector<PersonListRow> itdyil_rows(db::Database& db, const frame::CodeLists* lists, int fak1, int unv1, int unv2,
                                       int g1, int g2, bool only_degree_due, int* code,
                                       qint64* read) {
  // The one unit serves as both the lower and the upper bound, so the list covers a single main
  // unit.
  const std::vector<CheckCadre> cadres = cadres_of(db, {unv1, unv2, fak1, fak1, false}, false, code, read);
  ListNames names(db, lists);
  // The months of every person at once; the list then runs month by month.
  struct Entry {
    int month;
    size_t cadre;
  };
  // One entry per person and due month, pointing to the cadre by index, so a person due in several
  // months is listed under each of them.
  std::vector<Entry> entries;
  for (size_t i = 0; i < cadres.size(); ++i)
    for (int m : yearly_months(cadres[i].t, g1, g2, only_degree_due)) entries.push_back({m, i});
  // The stable sort keeps the cadre order within a month. If cadre 0 is due in months 3 and 9 and
  // cadre 1 in month 3, the entries (3,0), (9,0), (3,1) become (3,0), (3,1), (9,0).
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.month < b.month; });
  // After the sort a person's rows are no longer adjacent, so `Alternation` alone would recolour
  // them from month to month. If A, B and C open the list with 1, 2 and 1, a later row of A right
  // after C would turn to 2. The map keeps it at 1, at the price that two neighbours in a later
  // month may look alike.
  std::unordered_map<qint64, int> person_style;
  Alternation alternation(1, 2);
  std::vector<PersonListRow> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) {
    const CheckCadre& c = cadres[e.cadre];
    PersonListRow r = row_of(c, Y_COUNT);
    r.values[Y_AY] = e.month;
    r.values[Y_SIC] = QString::number(c.t.sic_num);
    r.values[Y_UNV] = names.title(c.title);
    r.values[Y_NAME] = full_name(c);
    r.values[Y_BIRIM] = names.unit_of_lists(c.kad_ana, c.kad_alt);
    r.values[Y_DER] = QString::number(c.t.post_degree);
    r.values[Y_EME] = degree_step_text(c.t.em.degree, c.t.em.step);
    r.values[Y_EME_TAR] = c.t.em.date;
    r.values[Y_KAZ] = degree_step_text(c.t.kha.degree, c.t.kha.step);
    r.values[Y_KAZ_TAR] = c.t.kha.date;
    r.values[Y_ODE] = degree_step_text(c.t.ga.degree, c.t.ga.step);
    r.values[Y_ODE_TAR] = c.t.ga.date;
    // A person keeps the style first given, also in later months.
    auto it = person_style.find(c.t.sic_num);
    if (it == person_style.end()) it = person_style.emplace(c.t.sic_num, alternation.of(c.t.sic_num)).first;
    r.styles = std::vector<int>(Y_COUNT, 0);
    // The remembered value is the alternation, not the finished style. The colour is still chosen
    // by this row's title.
    r.styles[Y_NAME] = name_style(it->second, c.title);
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<PersonListRow> yenter_rows(db::Database& db, const frame::CodeLists* lists, const CadreFilter& filter,
                                       const ControlChoice& choice, int* code, qint64* read) {
  const std::vector<CheckCadre> cadres = cadres_of(db, filter, false, code, read);
  ListNames names(db, lists);
  // Style 7 is the second name colour here. Unlike in the other two lists the title has no say in
  // it, so the number goes into the row without `name_style`.
  Alternation alternation(1, 7);
  std::vector<PersonListRow> out;
  for (const CheckCadre& c : cadres) {
    ControlMarks m;
    if (!control_row(c.t, c.education, choice, &m)) continue;
    // Room for 28 values: the 22 columns and the six hidden degrees and steps. The styles below
    // cover only the 22 visible columns.
    PersonListRow r = row_of(c, N_GA_K + 1);
    r.values[N_SIC] = c.t.sic_num;
    r.values[N_UNV] = names.title(c.title);
    r.values[N_NAME] = full_name(c);
    r.values[N_KAD] = names.unit_of_lists(c.kad_ana, c.kad_alt);
    r.values[N_GOR] = names.unit_of_lists(c.gor_ana, c.gor_alt);
    r.values[N_EGOS] = c.eme_gos;
    r.values[N_KGOS] = c.kha_gos;
    r.values[N_EGI] = names.education(c.education);
    r.values[N_DER] = c.t.post_degree;
    const Track* tracks[] = {&c.t.em, &c.t.kha, &c.t.ga};
    // Fills the three tracks in step with the column pairs. Until a run, the "2" columns repeat
    // the current degree and step and have no date. The hidden numbers are kept beside the text so
    // that `run_promotions` needn't take the text apart again.
    for (int i = 0; i < 3; ++i) {
      const QString text = degree_step_text(tracks[i]->degree, tracks[i]->step);
      r.values[N_EME + 2 * i] = text;
      r.values[N_EME_TAR + 2 * i] = tracks[i]->date;
      r.values[N_EME2 + 2 * i] = text;
      r.values[N_EME_TAR2 + 2 * i] = QDate();
      r.values[N_EM_D + 2 * i] = tracks[i]->degree;
      r.values[N_EM_K + 2 * i] = tracks[i]->step;
    }
    r.styles = std::vector<int>(N_COUNT, 0);
    r.styles[N_NAME] = alternation.of(c.t.sic_num);
    r.styles[N_EGI] = m.education;
    r.styles[N_DER] = m.degree;
    const int track_styles[] = {m.em, m.kha, m.ga};
    // Degree text and date of a track share one mark, so the pair is coloured as a unit.
    for (int i = 0; i < 3; ++i) r.styles[size_t(N_EME + 2 * i)] = r.styles[size_t(N_EME_TAR + 2 * i)] = track_styles[i];
    out.push_back(std::move(r));
  }
  return out;
}

// Works out the next degree, step and date of all three tracks for the month `ter_ay` and writes
// them into the "2" columns. Its input comes from the hidden numbers, the current dates and
// `N_DER`, none of which it changes. Running it again for the same month therefore gives the same
// result and does not promote a person twice.
void run_promotions(std::vector<PersonListRow>& rows, int ter_ay) {
  for (PersonListRow& r : rows) {
    // Rebuilds track `i` from the row: 0 is EME, 1 is KAZ and 2 is ODE. `run_promotion` needs all
    // three tracks and the post degree together, so they are collected before anything is written
    // back.
    const auto track = [&](int i) {
      return Track{r.values.value(N_EM_D + 2 * i).toInt(), r.values.value(N_EM_K + 2 * i).toInt(),
                   r.values.value(N_EME_TAR + 2 * i).toDate()};
    };
    const RunTracks current{track(0), track(1), track(2), r.values.value(N_DER).toInt()};
    const RunResult next = run_promotion(current, ter_ay);
    const Track* after[] = {&next.em, &next.kha, &next.ga};
    for (int i = 0; i < 3; ++i) {
      r.values[N_EME2 + 2 * i] = degree_step_text(after[i]->degree, after[i]->step);
      r.values[N_EME_TAR2 + 2 * i] = after[i]->date;
    }
  }
}

namespace {

using sheet::HAlign;
using sheet::Range;

// The page of the three sheets: no gridlines, no margins, centred across.
sheet::Workbook sheet_book(const QString& caption, sheet::Orientation orientation) {
  sheet::Workbook book;
  book.set_caption(caption);
  sheet::Worksheet& ws = book.sheet(1);
  ws.page().orientation = orientation;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  return book;
}
// Widths go to the columns from A on in the order given, so the list must be as long as the table
// is wide: 16 for the range sheet, 12 for the yearly one and 15 for the control one.
void set_widths(sheet::Worksheet& ws, std::initializer_list<double> widths) {
  int c = 1;
  for (double w : widths) ws.column_width(Range(1, c++), w);
}
// Headings go to row 3, under the university line and the title row. Columns left out get no text,
// which lets a heading stand once for a degree and the date beside it.
void set_heads(sheet::Worksheet& ws, std::initializer_list<std::pair<int, const char*>> heads) {
  for (const auto& [column, text] : heads) ws.set(3, column, QString::fromUtf8(text));
}
QString dated_title(const char* title, const QDate& today) {
  return QString::fromUtf8(title) + QStringLiteral(" (") + text::day_month_year(today) + QLatin1Char(')');
}
// The university's line over A1..`through`1 and, when given, the dated title over row 2 likewise, centred.
void heading(sheet::Worksheet& ws, int through, const char* title, const QDate& today) {
  ws.merge(Range(1, 1, 1, through));
  ws.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  ws.h_align(Range(1, 1), HAlign::Center);
  // Without a title, row 2 is left to the caller and `today` isn't used. `itd_sheet` does this
  // because it puts a note and its own title side by side in that row.
  if (!title) return;
  ws.merge(Range(2, 1, 2, through));
  ws.set(2, 1, dated_title(title, today));
  ws.h_align(Range(2, 1), HAlign::Center);
}

// A sheet row from list values: which value goes to each cell from column A on, and how.
enum class As { text, number, dotted_date, date, registry };
// `value` is an index into the row's values. With `As::registry` it is ignored and the row's own
// `sic_num` is written as a number, which is why the callers put 0 there.
struct SheetCell {
  int value;
  As as = As::text;
};
void write_row(sheet::Worksheet& ws, int r, const PersonListRow& row, std::initializer_list<SheetCell> cells) {
  int c = 1;
  for (const SheetCell& cell : cells) {
    // `value()` answers an empty variant for an index past the end, so a short row gives empty
    // text or the number 0 instead of reading out of bounds.
    const QVariant& v = row.values.value(cell.value);
    switch (cell.as) {
      case As::text: ws.set(r, c, v.toString()); break;
      case As::number: ws.set(r, c, v.toDouble()); break;
      case As::dotted_date: ws.set(r, c, text::short_dotted_day_month_year(v.toDate())); break;
      case As::date: ws.set(r, c, text::day_month_year(v.toDate())); break;
      case As::registry: ws.set(r, c, row.sic_num); break;
    }
    ++c;
  }
}

}  // namespace

sheet::Workbook itd_sheet(const std::vector<PersonListRow>& rows, const QDate& today) {
  sheet::Workbook book = sheet_book(QStringLiteral("PERSONEL TERFİ LİSTESİ"), sheet::Orientation::Landscape);
  sheet::Worksheet& ws = book.sheet(1);
  // Three heading rows come first, so list row 1 is sheet row 4 and five rows end at row 8. With
  // no rows `last` is 3: the fonts then cover just the headings, and the formats that begin at row
  // 4 are skipped because their range would run backwards.
  const int n = int(rows.size()), last = n + 3;
  heading(ws, 15, nullptr, today);
  ws.set(2, 1, "Sicil numarası zemini gri renk olan derece terfisi yapacak personeldir");
  ws.merge("E2:F2");
  ws.set(2, 5, dated_title("PERSONEL TERFİ LİSTESİ", today));
  for (const Range& r : {Range("E2"), Range("A3:P3")}) ws.h_align(r, HAlign::Center);
  set_heads(ws, {{1, "SİCİL"}, {2, "AD-SOYAD"}, {3, "UNVAN"}, {4, "KADRO BİRİMİ"}, {5, "GÖREV BİRİMİ"}, {6, "EĞİTİM"},
                 {7, "DER"}, {9, "EME"}, {12, "KAZ"}, {14, "ODE"}, {16, "SON-TAR"}});
  ws.border(Range("A3:P3"), sheet::Edge::Left);
  ws.border(Range("A3:P3"), sheet::Edge::Top);
  ws.border(Range("A3:P3"), sheet::Edge::Bottom);
  ws.border(Range("A3:P3"), sheet::Edge::Right);
  ws.border(Range("A3:P3"), sheet::Edge::InsideVertical);
  ws.font_name(Range(1, 1, last, 16), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, last, 16), 7);
  set_widths(ws, {4, 15, 17, 17, 17, 12, 5, 4, 3, 7, 4, 4, 7, 4, 7, 7});
  if (n > 0) {
    ws.h_align(Range(4, 7, last, 16), HAlign::Center);
    // "@" is the spreadsheet's text format. A degree and step written like 1/4 could otherwise be
    // taken for a date.
    for (int c : {9, 10, 12, 14}) ws.number_format(Range(4, c, last, c), QStringLiteral("@"));
    // The lines stand left of columns 8, 11 and 14, where the EME, KAZ and ODE groups begin.
    for (int c : {8, 11, 14}) ws.border(Range(4, c, last, 15), sheet::Edge::Left);
  }
  int r = 4;
  for (const PersonListRow& row : rows) {
    write_row(ws, r, row,
              {{0, As::registry}, {I_NAME}, {I_UNV}, {I_KAD}, {I_GOR}, {I_EGI}, {I_DER}, {I_EGOS}, {I_EME},
               {I_EME_TAR, As::dotted_date}, {I_KGOS}, {I_KAZ}, {I_KAZ_TAR, As::dotted_date}, {I_ODE},
               {I_ODE_TAR, As::dotted_date}});
    const QDate son = row.values.value(I_SON).toDate();
    // Column 16 is written outside `write_row` so that a missing date leaves the cell untouched.
    if (son.isValid()) ws.set(r, 16, text::short_dotted_day_month_year(son));
    // Carries marks of the screen over to the paper: 3 on the registry number, 5 on the title and
    // 4 on the three dates. The pairs below join each date's list column to its sheet column, as
    // the two orders differ. The name colours and the mark on the degree stay on the screen.
    if (plain_name_style(row, I_SIC) == 3) ws.interior_color(Range(r, 1), 15);
    if (plain_name_style(row, I_UNV) == 5) ws.interior_color(Range(r, 3), 35);
    const std::pair<int, int> dates[] = {{I_EME_TAR, 10}, {I_KAZ_TAR, 13}, {I_ODE_TAR, 15}};
    for (const auto& [column, cell] : dates)
      if (plain_name_style(row, column) == 4) ws.interior_color(Range(r, cell), 40);
    // A line under each third list row guides the eye: sheet rows 6, 9, 12 and so on, since (6 -
    // 3) % 3 is 0.
    if ((r - 3) % 3 == 0) ws.border(Range(r, 1, r, 16), sheet::Edge::Bottom);
    ++r;
  }
  // `r` is now one past the last list row, so the selection rests on the first free cell of column
  // A.
  ws.select(Range(r, 1));
  return book;
}

sheet::Workbook itdyil_sheet(const std::vector<PersonListRow>& rows, const QDate& today) {
  sheet::Workbook book = sheet_book(QStringLiteral("PERSONEL YILLIK KADEME TERFİ LİSTESİ"), sheet::Orientation::Portrait);
  sheet::Worksheet& ws = book.sheet(1);
  const int n = int(rows.size()), last = n + 3;
  heading(ws, 11, "PERSONEL YILLIK KADEME TERFİ LİSTESİ", today);
  ws.h_align(Range("A3:L3"), HAlign::Center);
  if (n > 0) {
    ws.h_align(Range(4, 5, last, 11), HAlign::Center);
    // Has to follow the centring above, which also covers columns 8 and 10 and would otherwise
    // override the right alignment of their dates.
    for (int c : {8, 10, 12}) ws.h_align(Range(4, c, last, c), HAlign::Right);
    for (int c : {6, 7, 9, 11}) ws.number_format(Range(4, c, last, c), QStringLiteral("@"));
  }
  set_heads(ws, {{1, "AY"}, {2, "SİCİL"}, {3, "AD-SOYAD"}, {4, "UNVAN"}, {5, "BİRİMİ"}, {6, "DER"}, {8, "EME"},
                 {10, "KAZ"}, {12, "ODE"}});
  ws.border(Range("A2:L2"), sheet::Edge::Bottom);
  ws.border(Range("A3:L3"), sheet::Edge::Bottom);
  // Columns 8, 10 and 12 get no line on their left, so a degree and its date share one heading
  // box.
  for (int c : {1, 2, 3, 4, 5, 6, 7, 9, 11, 13}) ws.border(Range(3, c), sheet::Edge::Left);
  ws.border(Range("L3"), sheet::Edge::Right);
  ws.font_name(Range(1, 1, last, 12), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, last, 12), 6);
  set_widths(ws, {2, 4, 17, 17, 15, 3, 4, 7, 4, 7, 4, 7});
  int r = 4;
  for (const PersonListRow& row : rows) {
    write_row(ws, r, row,
              {{Y_AY, As::number}, {Y_SIC}, {Y_NAME}, {Y_UNV}, {Y_BIRIM}, {Y_DER}, {Y_EME}, {Y_EME_TAR, As::date},
               {Y_KAZ}, {Y_KAZ_TAR, As::date}, {Y_ODE}, {Y_ODE_TAR, As::date}});
    ++r;
  }
  return book;
}

// Writes the current degrees and dates only. The "2" columns that a run fills in are left out, so
// the sheet comes out the same before and after a run. The column order differs from the screen's:
// name before title, and education before the two indicators.
sheet::Workbook yenter_sheet(const std::vector<PersonListRow>& rows, const QDate& today) {
  sheet::Workbook book = sheet_book(QStringLiteral("PERSONEL TERFİ LİSTESİ"), sheet::Orientation::Landscape);
  sheet::Worksheet& ws = book.sheet(1);
  const int n = int(rows.size()), last = n + 3;
  heading(ws, 15, "PERSONEL TERFİ LİSTESİ", today);
  ws.h_align(Range("A3:O3"), HAlign::Center);
  set_heads(ws, {{1, "SİCİL"}, {2, "AD-SOYAD"}, {3, "UNVAN"}, {4, "KADRO BİRİMİ"}, {5, "GÖREV BİRİMİ"}, {6, "EĞİTİM"},
                 {7, "EME GÖS"}, {8, "KHA GÖS"}, {9, "DER"}, {10, "EME"}, {12, "KAZ"}, {14, "ODE"}});
  ws.borders(Range("A3:O3"));
  ws.font_name(Range(1, 1, last, 15), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, last, 15), 6);
  set_widths(ws, {4, 15, 17, 17, 17, 12, 5, 5, 3, 4, 7, 4, 7, 4, 7});
  if (n > 0) {
    ws.h_align(Range(4, 9, last, 15), HAlign::Center);
    for (int c : {9, 10, 12, 14}) ws.number_format(Range(4, c, last, c), QStringLiteral("@"));
  }
  int r = 4;
  for (const PersonListRow& row : rows) {
    write_row(ws, r, row,
              {{0, As::registry}, {N_NAME}, {N_UNV}, {N_KAD}, {N_GOR}, {N_EGI}, {N_EGOS, As::number},
               {N_KGOS, As::number}, {N_DER}, {N_EME}, {N_EME_TAR, As::dotted_date}, {N_KAZ},
               {N_KAZ_TAR, As::dotted_date}, {N_ODE}, {N_ODE_TAR, As::dotted_date}});
    ++r;
  }
  ws.select(Range(r, 1));
  return book;
}

// ---- screens

namespace {

using person::CellStyle;
using person::PersonListColumn;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// The main-unit and title choices the three screens share: a drop list over a
// login list with its code beside it; choosing a name sets the code.
class Choices {
 public:
  // The widgets are created as children of the owner, which deletes them. The helper itself can be
  // a short-lived local, as the connection made in `code` captures the widgets and not the helper.
  explicit Choices(QWidget* owner) : owner_(owner) {}
  QComboBox* drop(const char* name, const frame::CodeList* list) {
    auto* c = new QComboBox(owner_);
    c->setObjectName(QString::fromLatin1(name));
    // The code travels as item data behind the name. Without login lists the drop list stays
    // empty, and `choose` then does nothing.
    if (list)
      for (int i = 0; i < list->size(); ++i)
        c->addItem(list->text(i, QStringLiteral("AD")), qint64(list->number(i, QStringLiteral("KOD"))));
    return c;
  }
  // The link runs one way: a chosen name writes its code, but a typed code doesn't move the drop
  // list. `RangeFields::filter` reads this text, so a typed code is what counts. The validator
  // accepts up to four digits, or none.
  QLineEdit* code(const char* name, QComboBox* drop) {
    auto* e = new QLineEdit(owner_);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(50);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), e));
    QObject::connect(drop, &QComboBox::currentIndexChanged, e,
                     [e, drop](int i) { e->setText(QString::number(drop->itemData(i).toLongLong())); });
    return e;
  }
  // Row `row` of the list, or its last where it holds fewer.
  static void choose(QComboBox* c, int row) {
    // A list of six with row 9 asked for gives row 5. An empty list gives -1 and is left alone.
    row = std::min(row, c->count() - 1);
    if (row < 0) return;
    c->setCurrentIndex(row);
    // `setCurrentIndex` emits nothing when the row is already current. A list with a single entry
    // is at row 0 from the moment it is filled, before the code field is connected, so without
    // this signal the code would stay empty. When the row does change, the code is just written
    // twice with the same text.
    emit c->currentIndexChanged(row);
  }
  QSpinBox* spin(const char* name, int from, int to, int value) {
    auto* s = new QSpinBox(owner_);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(from, to);
    s->setValue(value);
    return s;
  }
  QCheckBox* check(const char* name, const char* caption, bool on) {
    auto* c = new QCheckBox(QString::fromUtf8(caption), owner_);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(on);
    return c;
  }

 private:
  QWidget* owner_;
};

// Null when the login lists are absent, which `drop` accepts.
const frame::CodeList* login_list(PersonListScreen& s, bool units) {
  const frame::CodeLists* lists = s.context().state.code_lists.get();
  return !lists ? nullptr : units ? &lists->FAKQ : &lists->UNVQ;
}

// The unit and title rows of a screen: lower and upper of each, the unit pair optional.
struct RangeFields {
  // The upper unit pair stays null when the screen offers a single unit. Code that uses `fak_adi2`
  // or `fak2` must test for that, as the constructor and `filter` do.
  QComboBox *fak_adi1 = nullptr, *fak_adi2 = nullptr, *unv_adi1 = nullptr, *unv_adi2 = nullptr;
  QLineEdit *fak1 = nullptr, *fak2 = nullptr, *unv1 = nullptr, *unv2 = nullptr;

  RangeFields(PersonListScreen& s, QGridLayout* grid, bool upper_unit) {
    Choices k(&s);
    fak_adi1 = k.drop("FAK_ADI1", login_list(s, true));
    fak1 = k.code("FAK1", fak_adi1);
    grid->addWidget(new QLabel(QStringLiteral("Birim ......."), &s), 0, 0);
    grid->addWidget(fak_adi1, 0, 1);
    grid->addWidget(fak1, 0, 2);
    if (upper_unit) {
      fak_adi2 = k.drop("FAK_ADI2", login_list(s, true));
      fak2 = k.code("FAK2", fak_adi2);
      grid->addWidget(fak_adi2, 0, 3);
      grid->addWidget(fak2, 0, 4);
    }
    unv_adi1 = k.drop("UNV_ADI1", login_list(s, false));
    unv_adi2 = k.drop("UNV_ADI2", login_list(s, false));
    unv1 = k.code("UNV1", unv_adi1);
    unv2 = k.code("UNV2", unv_adi2);
    grid->addWidget(new QLabel(QStringLiteral("Ünvan ...."), &s), 1, 0);
    grid->addWidget(unv_adi1, 1, 1);
    grid->addWidget(unv1, 1, 2);
    grid->addWidget(unv_adi2, 1, 3);
    grid->addWidget(unv2, 1, 4);
    // The starting choices come last because they fill the code fields through the connections
    // made above. The lower unit starts at the second entry and the upper one at the last.
    Choices::choose(fak_adi1, 1);
    if (fak_adi2) Choices::choose(fak_adi2, fak_adi2->count() - 1);
    titles(1, 9);
  }
  // The arguments are positions in the title list, not title codes. Since `choose` stops at the
  // last row, 99 serves as "to the end".
  void titles(int from, int to) {
    Choices::choose(unv_adi1, from);
    Choices::choose(unv_adi2, to);
  }
  // Takes the codes from the text fields. An empty field reads as 0, and without an upper unit the
  // lower one closes the range, so 12 means 12 to 12.
  CadreFilter filter() const {
    CadreFilter f;
    f.fak1 = fak1->text().toInt();
    f.fak2 = fak2 ? fak2->text().toInt() : f.fak1;
    f.unv1 = unv1->text().toInt();
    f.unv2 = unv2->text().toInt();
    return f;
  }
};

QWidget* field(PersonListScreen& s, QGridLayout* grid, int row, const QString& label, QWidget* w, int column = 0) {
  grid->addWidget(new QLabel(label, &s), row, column);
  grid->addWidget(w, row, column + 1);
  return w;
}

// "Kişi Sayısı ..": the rows of the last build.
QLabel* kisi_field(PersonListScreen& s, QGridLayout* grid) {
  auto* kisi = new QLabel(QStringLiteral("0"), &s);
  kisi->setObjectName(QStringLiteral("KISI"));
  field(s, grid, 3, QStringLiteral("Kişi Sayısı .."), kisi, 3);
  return kisi;
}

// Shared defaults, to be set before a declaration's own settings: `itdyil_declaration` and
// `yenter_declaration` call this first and then replace some of them.
void common(PersonListDecl& d, const QString& title, const QString& file) {
  d.title = title;
  d.list_name = QStringLiteral("LST");
  d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
  d.progress_wrap = 60;
  d.sheet_file = file;
  d.size = QSize(1300, 680);
}

// The screen's build and its sheet of the rows as shown.
template <class Screen>
void bind(PersonListDecl& d, sheet::Workbook (*sheet)(const std::vector<PersonListRow>&, const QDate&)) {
  // The cast holds only if the declaration is given to a screen of the same class, as `itd`,
  // `itdyil` and `yenter` do. The sheet is dated with the day it is made, not the day of the
  // search.
  d.search = [](PersonListScreen& s, int* code) { return static_cast<Screen&>(s).build(code); };
  d.sheet = [sheet](PersonListScreen& s) { return sheet(s.shown_rows(), QDate::currentDate()); };
}

// The white first name style and the two second ones of the range and yearly lists.
std::map<int, CellStyle> name_styles() {
  return {{1, {rgb(255, 255, 255), {}}},
          {academic_name_style, {rgb(255, 255, 0), rgb(0, 0, 255)}},
          {other_name_style, {rgb(255, 255, 185), rgb(255, 0, 0)}}};
}

// "Gün Aralığı ...": the first and last day of the month that count.
std::pair<QSpinBox*, QSpinBox*> day_range(PersonListScreen& s, QGridLayout* grid, int row, int column) {
  // The defaults 1 and 31 take in the whole of any month.
  Choices k(&s);
  auto* g1 = k.spin("G1", 1, 31, 1);
  auto* g2 = k.spin("G2", 1, 31, 31);
  grid->addWidget(new QLabel(QStringLiteral("Gün Aralığı ..."), &s), row, column);
  grid->addWidget(g1, row, column + 1);
  grid->addWidget(g2, row, column + 2);
  return {g1, g2};
}

// ---- itd

class Itd : public PersonListScreen {
 public:
  Itd(const PersonListDecl& d, frame::ScreenContext& c) : PersonListScreen(d, c) {
    auto* grid = new QGridLayout;
    range_ = std::make_unique<RangeFields>(*this, grid, true);
    auto* akd = new QRadioButton(QStringLiteral("AKD"), this);
    auto* ida = new QRadioButton(QStringLiteral("İDA"), this);
    akd->setObjectName(QStringLiteral("UNVV_AKD"));
    ida->setObjectName(QStringLiteral("UNVV_IDA"));
    akd->setChecked(true);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(akd, 1);
    kinds->addButton(ida, 2);
    grid->addWidget(akd, 1, 5);
    grid->addWidget(ida, 1, 6);
    // Choosing a kind only presets the title range, positions 1 to 9 or from 10 to the end, and
    // the user can still change it. `idClicked` answers to clicks alone, so checking AKD above
    // doesn't trigger it; `RangeFields` has already chosen 1 to 9.
    connect(kinds, &QButtonGroup::idClicked, this, [this](int id) { id == 1 ? range_->titles(1, 9) : range_->titles(10, 99); });
    const Period p = check_period(QDate::currentDate());
    tr1_ = date_edit("TR1", p.start);
    tr2_ = date_edit("TR2", p.end);
    auto* back = make_button(QStringLiteral("BSOL"), QStringLiteral("<"));
    auto* on = make_button(QStringLiteral("BSAG"), QStringLiteral(">"));
    connect(back, &QPushButton::clicked, this, [this] { shift(-1); });
    connect(on, &QPushButton::clicked, this, [this] { shift(1); });
    grid->addWidget(new QLabel(QStringLiteral("Tarih Aralığı ..."), this), 2, 0);
    grid->addWidget(tr1_, 2, 1);
    grid->addWidget(tr2_, 2, 3);
    grid->addWidget(back, 2, 5);
    grid->addWidget(on, 2, 6);
    Choices k(this);
    oketar_ = k.check("OKETAR", "Öde, kaz, eme tarihleri, tarih aralığında yer alanları göster", true);
    dk14_ = k.check("DK14", "Derece / kademesi ,  1/4 olanları gösterme", true);
    dt_ = k.check("DT", "Sadece derece terfisi olanları göster", false);
    grid->addWidget(oketar_, 3, 0, 1, 3);
    grid->addWidget(dk14_, 3, 3, 1, 2);
    grid->addWidget(dt_, 3, 5, 1, 2);
    filter_area()->addLayout(grid);
  }

  bool dates_read() { return ui::DateField::read_all({tr1_, tr2_}); }
  std::vector<PersonListRow> build(int* code) {
    CadreFilter f = range_->filter();
    const qint64 own = context().state.user_main_unit;
    // Replaces both bounds whatever the fields show: for a user of unit 12, a choice of 1 to 40
    // becomes 12 to 12. The fields themselves stay as they are.
    if (own != 99) f.fak1 = f.fak2 = int(own);  // a unit-bound user sees the own main unit only
    // Filled by position: the period, then three flags of the same type. Swapped flags would still
    // compile, so the order has to follow the members of `CheckChoice`.
    CheckChoice choice{{tr1_->date(), tr2_->date()}, oketar_->isChecked(), dk14_->isChecked(), dt_->isChecked()};
    return itd_rows(context().db, context().state.code_lists.get(), f, choice, code);
  }

 private:
  ui::DateField* date_edit(const char* name, const QDate& d) { return ui::date_entry(this, QString::fromLatin1(name), d); }
  // Moves on from the dates now in the fields, so repeated clicks walk through the periods one
  // after another.
  void shift(int by) {
    const Period p = shifted_period({tr1_->date(), tr2_->date()}, by);
    tr1_->set_date(p.start);
    tr2_->set_date(p.end);
  }
  std::unique_ptr<RangeFields> range_;
  ui::DateField *tr1_, *tr2_;
  QCheckBox *oketar_, *dk14_, *dt_;
};

PersonListDecl itd_declaration() {
  PersonListDecl d;
  common(d, QStringLiteral("PERSONEL KADEME TERFİSİ KONTROL LİSTESİ ( 36 - itd )"), QStringLiteral("itd"));
  const QString dates = QStringLiteral("d06");
  d.columns = {{column("SICIL", 7, Qt::AlignRight)},
               {column("UNVAN", 20)},
               {column("    ADI-SOYADI", 30)},
               {column("KADRO BİRİMİ", 26)},
               {column("GÖREV BİRİMİ", 26)},
               {column("EGİTİM", 16)},
               {column("DER", 3, Qt::AlignRight)},
               {column("EGOS", 5, Qt::AlignRight)},
               {column("EME", 4)},
               {column(QString(), 10, Qt::AlignLeft, dates)},
               {column("KGOS", 5, Qt::AlignRight)},
               {column("KAZ", 4)},
               {column(QString(), 10, Qt::AlignLeft, dates)},
               {column("ODE", 4)},
               {column(QString(), 10, Qt::AlignLeft, dates)},
               {ui::unsorted(column("SONTAR", 10, Qt::AlignLeft, dates))},
               {ui::unsorted(column("I123", 4, Qt::AlignRight))},
               {ui::unsorted(column("EGA", 5, Qt::AlignRight))},
               {ui::unsorted(column("KGA", 5, Qt::AlignRight))},
               {ui::unsorted(column("OGA", 5, Qt::AlignRight))}};
  d.styles = name_styles();
  // Adds the marks to the name styles 1, 2 and 6. The numbers must not overlap, because `insert`
  // leaves an existing key unchanged.
  d.styles.insert({{3, {rgb(213, 213, 213), {}}}, {4, {rgb(255, 172, 172), {}}}, {5, {rgb(218, 255, 181), {}}}});
  d.legend_boxes = {{5, QStringLiteral("Birden fazla terfi tarihine sahip olan personel")},
                    {4, QStringLiteral("Görev süresi son tarihinin gün ve ayı ile terfi tarihinin gün ve ayı birbirine eşit olanlar")}};
  d.legend = {QStringLiteral("Sicil numarası veya kadro derecesi gri renk olan derece terfisi yapacak personeldir.")};
  bind<Itd>(d, itd_sheet);
  // Only the range list has typed dates, so only it sets this condition for a search.
  d.may_search = [](PersonListScreen& s) { return static_cast<Itd&>(s).dates_read(); };
  d.print = [](PersonListScreen& s) { s.export_sheet(); };
  return d;
}

// ---- itdyil

// The yearly and the control list: units and titles, with the month in the
// control list, the day range, "DT" and "Kişi Sayısı ..".
class DayRangeScreen : public PersonListScreen {
 protected:
  // `month` decides two things: whether there is a promotion month and whether there is an upper
  // unit. The control list has both, the yearly list neither. The day range moves to the left edge
  // of its row when no month stands before it.
  DayRangeScreen(const PersonListDecl& d, frame::ScreenContext& c, bool month) : PersonListScreen(d, c) {
    auto* grid = new QGridLayout;
    range_ = std::make_unique<RangeFields>(*this, grid, month);
    Choices k(this);
    if (month) {
      ter_ay_ = k.spin("TER_AY", 1, 12, QDate::currentDate().month());
      field(*this, grid, 2, QStringLiteral("Terfi Ayı  .. :"), ter_ay_);
    }
    std::tie(g1_, g2_) = day_range(*this, grid, 2, month ? 2 : 0);
    dt_ = k.check("DT", "  Sadece Derece terfisi olanları göster", false);
    grid->addWidget(dt_, 3, 0, 1, 3);
    kisi_ = kisi_field(*this, grid);
    filter_area()->addLayout(grid);
  }
  // Both builds pass their result through here, so the shown count follows the last build. It
  // counts list rows, so in the yearly list a person due in two months counts twice.
  std::vector<PersonListRow> counted(std::vector<PersonListRow> rows) {
    kisi_->setText(QString::number(rows.size()));
    return rows;
  }

  std::unique_ptr<RangeFields> range_;
  // `ter_ay_` stays null in the yearly list, so only `Yenter` may read it.
  QSpinBox *ter_ay_ = nullptr, *g1_, *g2_;
  QCheckBox* dt_;
  QLabel* kisi_;
};

class Itdyil : public DayRangeScreen {
 public:
  Itdyil(const PersonListDecl& d, frame::ScreenContext& c) : DayRangeScreen(d, c, false) {}
  std::vector<PersonListRow> build(int* code) {
    const CadreFilter f = range_->filter();
    return counted(itdyil_rows(context().db, context().state.code_lists.get(), f.fak1, f.unv1, f.unv2, g1_->value(),
                               g2_->value(), dt_->isChecked(), code));
  }
};

PersonListDecl itdyil_declaration() {
  PersonListDecl d;
  common(d, QStringLiteral("  PERSONEL KADEME TERFİSİ KONTROL LİSTESİ ( 37 - itdyil )"), QStringLiteral("itdyil"));
  d.list_name = QStringLiteral("ITDLISTE");
  d.find_label = QStringLiteral("BKABUL");
  d.find_text = QStringLiteral("Kabul");
  // The count caption from `common` is taken out here, as the screen has its own "Kişi Sayısı .."
  // field.
  d.count_caption = {};
  const QString dates = QStringLiteral("d06");
  d.columns = {{ui::unsorted(column("AY", 2, Qt::AlignRight, QStringLiteral("n2b")))},
               {column("SICIL", 7, Qt::AlignRight)},
               {column("UNVAN", 20)},
               {column("    ADI-SOYADI", 30)},
               {column("BİRİM", 26)},
               {column("DER", 3, Qt::AlignRight)},
               {column("EME", 4)},
               {column(QString(), 10, Qt::AlignLeft, dates)},
               {column("KAZ", 4)},
               {column(QString(), 10, Qt::AlignLeft, dates)},
               {column("ODE", 4)},
               {column(QString(), 10, Qt::AlignLeft, dates)},
               {ui::unsorted(column(QString(), 10))}};
  d.styles = name_styles();
  bind<Itdyil>(d, itdyil_sheet);
  return d;
}

// ---- yenter

class Yenter : public DayRangeScreen {
 public:
  Yenter(const PersonListDecl& d, frame::ScreenContext& c) : DayRangeScreen(d, c, true) {
    add_button(QStringLiteral("BTERYAP"), QStringLiteral("Terfi Yap"), [this] { run(); });
  }
  std::vector<PersonListRow> build(int* code) {
    // Keeps the month these rows were picked for. If the user builds for month 3 and then turns
    // the field to 5, "Terfi Yap" still works with 3.
    built_month_ = ter_ay_->value();
    return counted(yenter_rows(context().db, context().state.code_lists.get(), range_->filter(),
                               {ter_ay_->value(), g1_->value(), g2_->value(), dt_->isChecked()}, code));
  }
  // The run changes the rows on the screen only; each starts from the current values.
  void run() {
    std::vector<PersonListRow> rows = shown_rows();
    run_promotions(rows, built_month_);
    // The position is taken before the rows are replaced and set again afterwards, so the user
    // stays on the same person. The test covers a list with no current row.
    const int at = list()->current_row();
    set_rows(std::move(rows));
    if (at >= 0 && at < size()) list()->select_row(at);
  }

 private:
  int built_month_ = 1;
};

PersonListDecl yenter_declaration() {
  PersonListDecl d;
  common(d, QStringLiteral("PERSONEL TERFİ KONTROL LİSTESİ ( 50 - yenter )"), QStringLiteral("yenter"));
  d.find_label = QStringLiteral("BKABUL");
  d.find_text = QStringLiteral("Kabul");
  d.count_caption = {};
  const QString dates = QStringLiteral("d06");
  // Only the 22 visible columns are declared. The hidden degrees and steps stay in the row's
  // values without a heading.
  d.columns = {{column("SICIL", 7, Qt::AlignRight)},
               {column("UNVAN", 16)},
               {column("    ADI-SOYADI", 26)},
               {column("KADRO BİRİM ADI", 20)},
               {column("GÖREV BİRİM ADI", 20)},
               {column("EGOS", 6, Qt::AlignRight, QStringLiteral("n6b"))},
               {column("KGOS", 6, Qt::AlignRight, QStringLiteral("n6b"))},
               {column("EGİTİM", 14)},
               {column("DR", 2, Qt::AlignRight)},
               {column("EME", 4)},
               {column(QString(), 10, Qt::AlignLeft, dates)},
               {column("KAZ", 4)},
               {column(QString(), 10, Qt::AlignLeft, dates)},
               {column("ODE", 4)},
               {column(QString(), 10, Qt::AlignLeft, dates)},
               {ui::unsorted(column("EME2", 4))},
               {ui::unsorted(column(QString(), 10, Qt::AlignLeft, dates))},
               {ui::unsorted(column("KAZ2", 4))},
               {ui::unsorted(column(QString(), 10, Qt::AlignLeft, dates))},
               {ui::unsorted(column("ODE2", 4))},
               {ui::unsorted(column(QString(), 10, Qt::AlignLeft, dates))},
               {ui::unsorted(column(QString(), 8))}};
  // The names use 1 and 7. The legend explains 3, a degree promotion due, and 2, education not
  // sufficient; the marks themselves come from `control_row`.
  d.styles = {{1, {rgb(255, 255, 255), {}}},  {2, {rgb(255, 255, 185), {}}}, {3, {rgb(193, 193, 255), {}}},
              {4, {rgb(205, 255, 155), {}}},  {5, {rgb(255, 164, 164), {}}}, {6, {rgb(255, 162, 208), {}}},
              {7, {rgb(208, 208, 208), {}}}};
  d.legend_boxes = {{3, QStringLiteral("Derece terfisi yapacaklar")}, {2, QStringLiteral("Eğitim durumu yeterli olmayanlar")}};
  d.legend = {QStringLiteral("EME, KAZ, ODE Bulunduğu derece ve kademeler"),
              QStringLiteral("EME2, KAZ2, ODE2 Yükseleceği derece ve kademeler")};
  bind<Yenter>(d, yenter_sheet);
  return d;
}

}  // namespace

void itd(frame::ScreenContext& context) {
  // The screen receives the declaration by reference. Declared first, it is destroyed after the
  // screen; the other two entry functions keep the same order.
  const PersonListDecl decl = itd_declaration();
  Itd screen(decl, context);
  screen.exec();
}

void itdyil(frame::ScreenContext& context) {
  const PersonListDecl decl = itdyil_declaration();
  Itdyil screen(decl, context);
  screen.exec();
}

void yenter(frame::ScreenContext& context) {
  const PersonListDecl decl = yenter_declaration();
  Yenter screen(decl, context);
  screen.exec();
}

// Has to run before the frame can open these screens by name. The number handed over with the
// context is not used by the three.
void register_check_lists() {
  frame::register_screen(QStringLiteral("itd"), [](frame::ScreenContext& c, qint64) { itd(c); });
  frame::register_screen(QStringLiteral("itdyil"), [](frame::ScreenContext& c, qint64) { itdyil(c); });
  frame::register_screen(QStringLiteral("yenter"), [](frame::ScreenContext& c, qint64) { yenter(c); });
}

}  // namespace promotions
