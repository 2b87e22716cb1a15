/*
 * Counts men and women in four reports, two by unit and academic title (fakcin, fbircin) and two
 * by title (cinbir, akdyas), for the screen and for a sheet. Each report's run callback calls its
 * rows function, which first reads the units or titles that make up the lines, then the grouped
 * staff counts, and puts the counts into the matching lines; a count without a line is dropped.
 * The rows functions give back an empty result when a read fails, with the status in `code`. The
 * finished rows move into a callback that builds the workbook later.
 */
#include "reports/headcount/sex_counts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <map>

#include "platform/text/text_utils.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "platform/text/pictures.h"
#include "person/person_register.h"
#include "reports/cadre/title_tables.h"
#include "reports/headcount/code_pair.h"
#include "reports/headcount/staff_counts.h"
#include "platform/ui/controls.h"

namespace headcount {

namespace {

using sheet::Range;

// Position is the title's slot, counted from first_academic_title; sheet_labels below holds the
// same nine titles in the same order, so a title added or moved in one has to follow in the other.
const QStringList title_labels{QStringLiteral("Profesör"),  QStringLiteral("Doçent"),      QStringLiteral("Yrd.Doçent"),
                               QStringLiteral("Öğr.Gör."),  QStringLiteral("Okutman"),     QStringLiteral("Araş.Görev."),
                               QStringLiteral("Uzman"),     QStringLiteral("Çevirici"),    QStringLiteral("Eğ.Öğ.Plan.")};
const QStringList sheet_labels{QStringLiteral("PROF."),   QStringLiteral("DOÇ."),     QStringLiteral("YRD.DOÇ."),
                               QStringLiteral("ÖĞR.GÖR."), QStringLiteral("OKUTMAN"),  QStringLiteral("ARŞ.GÖR."),
                               QStringLiteral("UZMAN"),   QStringLiteral("ÇEVİRMEN"), QStringLiteral("EĞİ.ÖĞR.")};
const QString university = QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ");
const QString sex_title = QStringLiteral("FAKÜLTELERDEKİ BAY-BAYAN SAYILARI");

void align(sheet::Worksheet& ws, const Range& r, int code) {
  if (auto a = sheet::h_align_from_code(code)) ws.h_align(r, *a);
}

// The unit's name as the login's lists hold it (40 characters), else as read.
QString unit_name(const frame::CodeLists* lists, const cadre::MatrixRowHead& head) {
  const schema::Fhiz* row = lists ? lists->unit_row(head.key.ana, head.key.alt, head.key.abd) : nullptr;
  return row ? row->HIZ_ADI.trimmed().left(40) : head.caption;
}

// Slot t of a title holds its men at 2t and its women at 2t + 1: the third title has t = 2 and
// fills n[4] and n[5]. A title outside the academic block changes nothing, the staff count
// included.
void add_counts(SexRow& row, const StaffCount& c) {
  const int t = c.title - cadre::first_academic_title;
  if (t < 0 || t >= cadre::academic_titles) return;
  row.n[size_t(2 * t)] += c.male;
  row.n[size_t(2 * t + 1)] += c.female;
  row.staff += c.read;
}

// Puts the men of all titles in n[18] and the women in n[19]. They are cleared first, so a second
// call gives the same sums. The nine title pairs have to end at n[17] for these two to stay apart
// from them.
void row_totals(std::vector<SexRow>& rows) {
  for (SexRow& r : rows) {
    r.n[18] = r.n[19] = 0;
    for (int t = 0; t < cadre::academic_titles; ++t) {
      r.n[18] += r.n[size_t(2 * t)];
      r.n[19] += r.n[size_t(2 * t + 1)];
    }
  }
}

std::vector<QStringList> sex_list_rows(const std::vector<SexRow>& rows, const cadre::ReportStep& step) {
  std::vector<QStringList> out;
  for (const SexRow& r : rows) {
    QStringList cells{r.HIZ_ADI.left(30)};
    for (qint64 n : r.n) cells << blank_zero(n);
    out.push_back(cells);
    // The bar moves once per staff row taken into account, as a read row by row would.
    for (qint64 k = 0; step && k < r.staff; ++k) step(r.HIZ_ADI);
  }
  return out;
}

// One name column, two for each title and two for the totals, 21 with nine titles, in the order in
// which sex_list_rows writes its cells.
QStringList sex_list_columns() {
  QStringList out{QStringLiteral("BİRİMİ")};
  for (int t = 0; t < cadre::academic_titles; ++t) out << QStringLiteral("BAY") << QStringLiteral("BYN");
  return out << QStringLiteral("TOPE") << QStringLiteral("TOPK");
}

// The windows of this file run from `BBUL` and offer none of the frame's own unit choices.
cadre::ReportDecl count_window(const QString& procedure, const QString& title, cadre::ReportDecl::Variant variant) {
  cadre::ReportDecl d;
  d.procedure = procedure;
  d.title = title;
  d.variant = variant;
  d.scope = false;
  d.main_units = cadre::ReportDecl::no_main_units;
  d.accept_name = QStringLiteral("BBUL");
  d.accept_text = QStringLiteral("Bul");
  return d;
}

cadre::ReportDecl sex_window(const QString& procedure, const QString& title) {
  cadre::ReportDecl d = count_window(procedure, title, cadre::ReportDecl::E);
  d.list_labels = title_labels;
  d.list_columns = sex_list_columns();
  // Gives a sheet with the headings alone while nothing has been read.
  d.sheet_before_run = [](db::Database&) { return sex_rows_workbook({}, QDate::currentDate()); };
  return d;
}

cadre::ReportRun sex_run(std::vector<SexRow> rows, int code, const cadre::ReportStep& step) {
  cadre::ReportRun r;
  r.code = code;
  // The list rows are made before the move below empties `rows`. The workbook callback then owns
  // them, so the sheet can be built after this function has returned; its date is that of the
  // building, not of the read.
  r.list_rows = sex_list_rows(rows, step);
  r.workbook = [rows = std::move(rows)] { return sex_rows_workbook(rows, QDate::currentDate()); };
  return r;
}

const frame::CodeList& list_of(const frame::CodeLists* lists, const frame::CodeList frame::CodeLists::*member) {
  // Static because a reference to it is returned; it serves as the empty list when there are no
  // login lists.
  static const frame::CodeList none;
  return lists ? lists->*member : none;
}

// The choices of akdyas: the main-unit range, the title range (by the titles'
// list group), the status and the unit left out.
class AkdyasChoices {
 public:
  QWidget* make(const frame::CodeLists* lists, QWidget* parent) {
    lists_ = lists;
    const frame::CodeList& units = list_of(lists, &frame::CodeLists::FAKQ);
    const frame::CodeList& titles = list_of(lists, &frame::CodeLists::UNVQ);
    const frame::CodeList& statuses = lists ? lists->qq(1) : units;
    auto* w = new QWidget(parent);
    auto* box = new QVBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* row = labelled_row(box, w, QStringLiteral("Birim ...."), QStringLiteral("STRING1"));
    first_unit_ = frame::code_filter(w, QStringLiteral("FAK_ADI1"), units, frame::list_code(units, 1, QStringLiteral("KOD")));
    last_unit_ = frame::code_filter(w, QStringLiteral("FAK_ADI2"), units, frame::list_code(units, -1, QStringLiteral("KOD")));
    row->addWidget(first_unit_, 1);
    row->addWidget(last_unit_, 1);
    // The 98th title, or the last of a shorter list.
    const int last_title_row = std::min(97, titles.size() - 1);
    row = labelled_row(box, w, QStringLiteral("Unvan ......."), QStringLiteral("STRING2"));
    first_title_ = frame::code_filter(w, QStringLiteral("UNV_ADI1"), titles, frame::list_code(titles, 1, QStringLiteral("KOD")));
    // last_title_row counts from 0: a list of 40 titles gives 39, one of 200 gives 97 and an empty
    // one -1.
    last_title_ =
        frame::code_filter(w, QStringLiteral("UNV_ADI2"), titles, frame::list_code(titles, last_title_row, QStringLiteral("KOD")));
    row->addWidget(first_title_, 1);
    row->addWidget(last_title_, 1);
    row = labelled_row(box, w, QStringLiteral("Statü  ....."), QStringLiteral("STRING1X"));
    status_.add(row, w, QStringLiteral("CAL_ADI"), QStringLiteral("CAL_KOD"), statuses,
                frame::list_code(statuses, 1, QStringLiteral("KOD")), 2);
    row = labelled_row(box, w, QStringLiteral("Seçilen birimi hariç tut ..."), QStringLiteral("STRING4Z"));
    left_out_.add(row, w, QStringLiteral("FAD"), QStringLiteral("FAH"), units, 0, 5);
    return w;
  }
  // Reads the controls that make() has built. The two titles are turned into their groups, so the
  // range covers whole groups, not single titles. The article 35 choice is not set here;
  // akdyas_decl's run adds it.
  AkdyasChoice chosen() const {
    AkdyasChoice c;
    c.first_unit = ui::chosen_code(first_unit_);
    c.last_unit = ui::chosen_code(last_unit_);
    c.first_group = group_of(ui::chosen_code(first_title_));
    c.last_group = group_of(ui::chosen_code(last_title_));
    c.status = status_.code();
    c.left_out = left_out_.code();
    return c;
  }

 private:
  // XYZ_KOD of a title of UNVQ.
  int group_of(int title) const {
    // The first row with the title's code decides; a title not found gives group 0, as does a
    // missing set of lists.
    if (!lists_) return 0;
    const frame::CodeList& l = lists_->UNVQ;
    for (int r = 0; r < l.size(); ++r)
      if (int(l.number(r, QStringLiteral("KOD"))) == title) return int(l.number(r, QStringLiteral("XYZ_KOD")));
    return 0;
  }
  const frame::CodeLists* lists_ = nullptr;
  // A QPointer turns null when its widget is destroyed, which matters because the callbacks of
  // akdyas_decl can keep this object longer than its window.
  QPointer<QComboBox> first_unit_, last_unit_, first_title_, last_title_;
  CodePair status_, left_out_;
};

}  // namespace

// ---------------------------------------------------------------- by unit and academic title

std::vector<SexRow> fakcin_rows(db::Database& db, const frame::CodeLists* lists, const FakcinChoice& c, int* code) {
  cadre::UnitQuery units;
  units.active_only = true;
  units.uni = 1;
  int st = 0;
  const std::vector<cadre::MatrixRowHead> heads = cadre::unit_rows(db, units, &st);
  std::vector<SexRow> rows;
  if (st == 0) {
    StaffCountQuery q;
    // Unit and title are chosen apart: 2 means the cadre's, anything else the duty's. Unit kind 1
    // with title kind 2 counts by duty unit and cadre title.
    q.place = c.unit_kind == 2 ? cadre::Place::cadre : cadre::Place::duty;
    q.duty_title = c.title_kind != 2;
    q.status = c.status;
    q.without_article35 = c.article35;
    const std::vector<StaffCount> counts = staff_counts(db, q, &st);
    // Maps a main unit to the index of its row; an index stays valid while the vector grows.
    // Should a code come twice, emplace keeps the first row and the later one stays at zero.
    std::map<int, size_t> row_of;
    for (const cadre::MatrixRowHead& h : heads) {
      row_of.emplace(h.key.ana, rows.size());
      rows.push_back({unit_name(lists, h), {}});
    }
    for (const StaffCount& n : counts)
      if (auto at = row_of.find(n.unit.ana); at != row_of.end()) add_counts(rows[at->second], n);
    // Must come after all counts are in and before the grand total, which adds up all twenty slots
    // and so takes n[18] and n[19] from the rows.
    row_totals(rows);
    // The total's staff is left at zero, so sex_list_rows does not move the bar for the same
    // people again.
    SexRow total{QStringLiteral("   TOPLAM ....: "), {}};
    for (const SexRow& r : rows)
      for (size_t i = 0; i < total.n.size(); ++i) total.n[i] += r.n[i];
    rows.push_back(total);
  }
  if (code) *code = st;
  return st == 0 ? rows : std::vector<SexRow>{};
}

std::vector<SexRow> fbircin_rows(db::Database& db, const frame::CodeLists* lists, int main_unit, int* code) {
  cadre::UnitQuery units;
  units.kind = cadre::UnitQuery::of_main_unit;
  units.main_unit = main_unit;
  int st = 0;
  const std::vector<cadre::MatrixRowHead> heads = cadre::unit_rows(db, units, &st);
  std::vector<SexRow> rows;
  std::map<cadre::UnitKey, size_t> row_of;
  for (const cadre::MatrixRowHead& h : heads) {
    const QString name = unit_name(lists, h);
    // Depth shows as an indent: none for the main unit, three blanks for a sub-unit, six and the
    // ending ABD for a department. Indent and ending count towards the 40 characters kept.
    const QString shown = h.key.alt == 0 && h.key.abd == 0 ? name
                          : h.key.abd == 0                 ? QStringLiteral("   ") + name
                                                           : QStringLiteral("      ") + name + QStringLiteral(" ABD");
    row_of.emplace(h.key, rows.size());
    rows.push_back({shown.left(40), {}});
  }
  // With no lines to fill, the staff are not read at all.
  if (st == 0 && !rows.empty()) {
    StaffCountQuery q;
    q.keys = StaffCountQuery::by_unit;
    q.main_unit = main_unit;
    const std::vector<StaffCount> counts = staff_counts(db, q, &st);
    // A main unit's row counts its whole tree, a sub-unit's its departments too;
    // a department row without a sub-unit matches no staff, as it never did.
    auto add_to = [&](const cadre::UnitKey& k, const StaffCount& n) {
      if (auto at = row_of.find(k); at != row_of.end()) add_counts(rows[at->second], n);
    };
    // One count can land in three rows: staff of unit {5, 2, 3} go to {5, 0, 0}, {5, 2, 0} and {5,
    // 2, 3}. The rows therefore overlap and must not be added up.
    for (const StaffCount& n : counts) {
      if (n.unit.ana != main_unit) continue;
      add_to({n.unit.ana, 0, 0}, n);
      if (n.unit.alt != 0) add_to({n.unit.ana, n.unit.alt, 0}, n);
      if (n.unit.alt != 0 && n.unit.abd != 0) add_to(n.unit, n);
    }
    row_totals(rows);
  }
  if (code) *code = st;
  return st == 0 ? rows : std::vector<SexRow>{};
}

// Rows 1 to 3 hold the titles and the date, 4 and 5 the column heads, and the data start at row 6,
// so n rows end at n + 5. Column 1 is the name and 2 to 21 the counts. With no rows the headings
// stand alone.
sheet::Workbook sex_rows_workbook(const std::vector<SexRow>& rows, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  const int n = int(rows.size());
  book.set_caption(sex_title);
  ws.page().orientation = sheet::Orientation::Landscape;
  for (int r = 1; r <= 3; ++r) ws.merge(Range(r, 1, r, 21));
  ws.merge(Range(4, 1, 5, 1));
  ws.column_width(Range(1, 1), 30);
  ws.column_width(Range(1, 2, 1, 19), 4);
  ws.column_width(Range(1, 20, 1, 21), 5);
  ws.set(1, 1, university);
  ws.set(2, 1, sex_title);
  ws.set(3, 1, text::report_date(today));
  for (int r = 3; r <= 5; ++r) ws.border(Range(r, 1, r, 21), sheet::Edge::Bottom);
  for (int r = 1; r <= 3; ++r) align(ws, Range(r, 1), -4108);
  // Column 22 holds no data; its left edge closes the right side of column 21.
  for (int c = 1; c <= 22; ++c) ws.border(Range(4, c, n + 5, c), sheet::Edge::Left);
  // Each title spans two columns, men then women: g = 0 takes 2 and 3, g = 9 takes 20 and 21.
  // sheet_labels ends at index 8, so the last pair gets its own text.
  for (int g = 0; g < 10; ++g) {
    const int c = 2 + 2 * g;
    ws.merge(Range(4, c, 4, c + 1));
    ws.set(4, c, g < 9 ? sheet_labels[g] : QStringLiteral("TOPLAM"));
    align(ws, Range(4, c), 3);
  }
  ws.font_name(Range(1, 1, n + 5, 21), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, n + 5, 21), 7);
  for (int c = 2; c <= 21; ++c) {
    ws.set(5, c, c % 2 == 0 ? QStringLiteral("BAY") : QStringLiteral("BYN"));
    align(ws, Range(5, c), 3);
  }
  for (int i = 0; i < n; ++i) {
    const int r = i + 6;
    ws.set(r, 1, rows[size_t(i)].HIZ_ADI);
    // Slot c goes to column c + 2, and a zero leaves its cell empty.
    for (int c = 0; c < 20; ++c)
      if (rows[size_t(i)].n[size_t(c)] != 0) ws.set(r, c + 2, double(rows[size_t(i)].n[size_t(c)]));
    ws.border(Range(r, 1, r, 21), sheet::Edge::Bottom);
  }
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = ws.page().center_vertically = true;
  return book;
}

cadre::ReportDecl fakcin_decl() {
  cadre::ReportDecl d =
      sex_window(QStringLiteral("fakcin"), QStringLiteral("ÜNVANLARA GÖRE FAKÜLTELERDEKİ BAY-BAYAN SAYISI ( 205 - fakcin )"));
  // Shared by two callbacks: own_control fills it with the controls, and run later reads the
  // status from it. Both hold a copy of the pointer, so it lives as long as either of them.
  auto status = std::make_shared<CodePair>();
  d.own_control = [status](frame::ScreenContext& c, QWidget* parent) {
    static const frame::CodeList none;
    auto* w = new QWidget(parent);
    auto* box = new QVBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* row = labelled_row(box, w, QStringLiteral("Çalışma statü ..."), QStringLiteral("STRING10"));
    status->add(row, w, QStringLiteral("CAL_ADI"), QStringLiteral("CAL_KOD"), c.state.code_lists ? c.state.code_lists->qq(1) : none,
                1, 3);
    return w;
  };
  d.title_kind = true;
  d.title_kind_caption = QStringLiteral(" Unvan ");
  d.options = {{QStringLiteral("PIPI"), {QStringLiteral(" Görev"), QStringLiteral(" Kadro")}, 1, QStringLiteral(" Birim ")}};
  d.article35 = QStringLiteral(" 35.maddede çalışanları hariç tut");
  d.run = [status](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep& step) {
    // With no option given the unit kind falls back to 1, which fakcin_rows takes as the duty
    // unit.
    const FakcinChoice c{status->code(), choice.title_kind, choice.options.empty() ? 1 : choice.options[0], choice.article35};
    int st = 0;
    std::vector<SexRow> rows = fakcin_rows(db, choice.lists, c, &st);
    return sex_run(std::move(rows), st, step);
  };
  return d;
}

cadre::ReportDecl fbircin_decl() {
  cadre::ReportDecl d =
      sex_window(QStringLiteral("fbircin"), QStringLiteral("ÜNVANLARA GÖRE FAKÜLTELERDEKİ BAY-BAYAN SAYISI ( 206 - fbircin )"));
  d.main_units = cadre::ReportDecl::FAKQ;
  d.main_unit_name = QStringLiteral("FAK_ADI");
  d.main_unit_prompt = QStringLiteral("Birim .....");
  // Only the main unit is passed on; fbircin_rows leaves the status, the title kind and the
  // article 35 setting at the query's defaults.
  d.run = [](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep& step) {
    int st = 0;
    std::vector<SexRow> rows = fbircin_rows(db, choice.lists, choice.main_unit, &st);
    return sex_run(std::move(rows), st, step);
  };
  return d;
}

// ---------------------------------------------------------------- by title

namespace {

// Adds up several counts of one title into one entry, so 3 men and 2 men of title 101 become 5. A
// new entry starts at zero. The unit is not carried over.
std::map<int, StaffCount> by_title(const std::vector<StaffCount>& counts) {
  std::map<int, StaffCount> out;
  for (const StaffCount& c : counts) {
    StaffCount& t = out[c.title];
    t.title = c.title;
    t.read += c.read;
    t.male += c.male;
    t.female += c.female;
  }
  return out;
}

// A total row has codes 0 and no class; the list and the cinbir sheet show a 0 code as blank.
TitleSexRow total_row(const QString& label, qint64 male, qint64 female) { return {0, 0, QString(), label, male, female}; }

}  // namespace

TitleSexList cinbir_rows(db::Database& db, int main_unit, bool article35, int* code, int group_below) {
  int st = 0;
  const std::vector<cadre::TitleLine> titles = cadre::titles_in_group(db, 0, group_below, &st);
  TitleSexList out;
  if (st == 0) {
    StaffCountQuery q;
    q.keys = StaffCountQuery::by_title;
    // Lifts the query's limit on titles: this list also runs over titles beyond the academic ones.
    q.titles.reset();
    q.main_unit = main_unit;
    q.without_article35 = article35;
    const std::map<int, StaffCount> counts = by_title(staff_counts(db, q, &st));
    bool academic_done = false;
    qint64 male = 0, female = 0;
    for (const cadre::TitleLine& t : titles) {
      const auto at = counts.find(t.UNV_KOD);
      // A title without staff still gets its row, with zeros.
      const StaffCount n = at == counts.end() ? StaffCount{} : at->second;
      out.read += n.read;
      // The titles have to come in code order, since the first code above 109 closes the academic
      // part. Titles 101 with 3 men, 102 with 4 and then 110 put a total of 7 before the row of
      // 110, and the sums start again at 0 for the administrative part.
      if (t.UNV_KOD > 109 && !academic_done) {
        out.rows.push_back(total_row(QStringLiteral("AKADEMİK TOPLAM"), male, female));
        male = female = 0;
        academic_done = true;
      }
      out.rows.push_back({t.UNV_KOD, t.GEN_KOD, t.SIN_ADI, t.UNV_ADI, n.male, n.female});
      male += n.male;
      female += n.female;
    }
    out.rows.push_back(total_row(QStringLiteral("İDARİ TOPLAM"), male, female));
  }
  if (code) *code = st;
  return st == 0 ? out : TitleSexList{};
}

sheet::Workbook cinbir_workbook(const std::vector<TitleSexRow>& rows, const QString& unit_name, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  const int n = int(rows.size());
  const QString caption = text::clip_blanks(unit_name) + QStringLiteral(" CİNSİYET DAĞILIMI");
  ws.font_name(Range(1, 1, n + 8, 7), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, n + 8, 7), 7);
  ws.page().orientation = sheet::Orientation::Portrait;
  book.set_caption(caption);
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = ws.page().center_vertically = true;
  ws.column_width(Range(1, 1, 1, 3), 6);
  ws.column_width(Range(1, 4), 22);
  ws.column_width(Range(1, 5, 1, 7), 6);
  // Comes after the size for the whole range above, which would otherwise set the two title rows
  // back to 7.
  ws.font_size(Range(1, 1, 2, 7), 8);
  ws.bold(Range(1, 1, 2, 7));
  ws.row_height(1, 14);
  ws.merge(Range(1, 1, 1, 7));
  align(ws, Range(1, 1), -4108);
  ws.set(1, 1, university);
  ws.row_height(2, 14);
  align(ws, Range(2, 1), -4108);
  ws.merge(Range(2, 1, 2, 7));
  ws.set(2, 1, caption);
  ws.merge(Range(3, 6, 3, 7));
  align(ws, Range(3, 6, 3, 7), -4152);
  ws.set(3, 7, text::report_date(today));
  ws.border(Range(3, 1, 3, 7), sheet::Edge::Bottom);
  ws.row_height(4, 14);
  const QStringList heads{QStringLiteral("KOD"), QStringLiteral("GEN KOD"), QStringLiteral("SINIF"), QStringLiteral("UNVAN ADI"),
                          QStringLiteral("BAY"), QStringLiteral("BAYAN"),   QStringLiteral("TOPLAM")};
  for (int c = 1; c <= 7; ++c) {
    ws.border(Range(4, c), sheet::Edge::Left);
    ws.set(4, c, heads[c - 1]);
  }
  ws.border(Range(4, 7), sheet::Edge::Right);
  ws.border(Range(4, 1, 4, 7), sheet::Edge::Bottom);
  // r is the last row written. It starts at the heads in row 4, so the first data row is 5, and
  // without rows the closing border falls on row 4 again.
  int r = 4;
  for (const TitleSexRow& row : rows) {
    ++r;
    ws.number_format(Range(r, 7), QStringLiteral("@"));
    for (int c = 1; c <= 7; ++c) ws.border(Range(r, c), sheet::Edge::Left);
    ws.border(Range(r, 7), sheet::Edge::Right);
    if (row.UNV_KOD != 0) ws.set(r, 1, double(row.UNV_KOD));
    if (row.GEN_KOD != 0) ws.set(r, 2, double(row.GEN_KOD));
    ws.set(r, 3, row.SIN_ADI);
    ws.set(r, 4, row.UNV_ADI);
    const qint64 counts[] = {row.ERKEK, row.KADIN, row.TOPLAM()};
    // The total goes in as text, to suit the text format of column 7, while men and women stay
    // numbers. Zeros leave the cell empty.
    for (int c = 0; c < 3; ++c)
      if (counts[c] != 0) ws.set(r, 5 + c, c == 2 ? sheet::CellValue(QString::number(counts[c])) : sheet::CellValue(counts[c]));
  }
  ws.border(Range(r, 1, r, 7), sheet::Edge::Bottom);
  return book;
}

cadre::ReportDecl cinbir_decl() {
  cadre::ReportDecl d = count_window(QStringLiteral("cinbir"),
                                     QStringLiteral("ÜNVANLARA GÖRE BİRİMLERDEKİ BAY-BAYAN SAYISI ( 53 - cinbir )"),
                                     cadre::ReportDecl::E);
  d.main_units = cadre::ReportDecl::FAKQ;
  d.main_unit_name = QStringLiteral("FAK_ADI");
  d.main_unit_prompt = QStringLiteral(" Bölüm .. ");
  d.article35 = QStringLiteral(" 35. maddeye tabi personeli hariç tut");
  d.note = QStringLiteral("Personelin kadro yeri ve kadro unvanı dikkate alınır");
  d.list_columns = {QStringLiteral("KOD"),   QStringLiteral("GKOD"),  QStringLiteral("SINIF"), QStringLiteral("UNVAN ADI"),
                    QStringLiteral("ERKEK"), QStringLiteral("BAYAN"), QStringLiteral("TOPLAM")};
  d.sheet_before_run = [](db::Database&) { return cinbir_workbook({}, QString(), QDate::currentDate()); };
  d.run = [](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep& step) {
    cadre::ReportRun r;
    TitleSexList list = cinbir_rows(db, choice.main_unit, choice.article35, &r.code);
    // The list cuts the title to 30 characters; the rows kept for the sheet stay whole.
    for (const TitleSexRow& t : list.rows) {
      r.list_rows.push_back({blank_zero(t.UNV_KOD), blank_zero(t.GEN_KOD), t.SIN_ADI, t.UNV_ADI.left(30), blank_zero(t.ERKEK),
                             blank_zero(t.KADIN), blank_zero(t.TOPLAM())});
      if (step) step(t.UNV_ADI);
    }
    r.accept_text = QString::number(list.read);
    // The name is looked up now and kept as text, so the workbook callback does not need the
    // lists. Unit code 0, or no lists, gives an empty name.
    const QString unit = choice.main_unit == 0 || !choice.lists
                             ? QString()
                             : choice.lists->FAKQ.text_of(choice.main_unit, QStringLiteral("AD"), QStringLiteral("KOD"));
    r.workbook = [rows = std::move(list.rows), unit] { return cinbir_workbook(rows, unit, QDate::currentDate()); };
    return r;
  };
  return d;
}

TitleSexList akdyas_rows(db::Database& db, const AkdyasChoice& c, const cadre::ReportStep& step, int* code) {
  int st = 0;
  // The chosen groups lie strictly between the two bounds, so 3 to 5 is asked as 2 and 6.
  const std::vector<cadre::TitleLine> titles = cadre::titles_in_group(db, c.first_group - 1, c.last_group + 1, &st);
  TitleSexList out;
  if (st == 0) {
    StaffCountQuery q;
    q.keys = StaffCountQuery::by_title;
    q.titles.reset();
    q.status = c.status;
    q.main_units = std::pair{c.first_unit, c.last_unit};
    q.left_out = c.left_out;
    q.without_article35 = c.article35;
    const std::map<int, StaffCount> counts = by_title(staff_counts(db, q, &st));
    // Grows along with the rows and is added after the last title, so it covers exactly the titles
    // listed.
    TitleSexRow total = total_row(QStringLiteral("TOPLAM"), 0, 0);
    for (const cadre::TitleLine& t : titles) {
      const auto at = counts.find(t.UNV_KOD);
      const StaffCount n = at == counts.end() ? StaffCount{} : at->second;
      out.read += n.read;
      out.rows.push_back({t.UNV_KOD, t.GEN_KOD, text::clip_blanks(t.SIN_ADI).left(10), text::clip_blanks(t.UNV_ADI), n.male, n.female});
      total.ERKEK += n.male;
      total.KADIN += n.female;
      // The persons read so far, which the run button shows as the run goes.
      if (step) step(QString::number(out.read));
    }
    out.rows.push_back(total);
  }
  if (code) *code = st;
  return st == 0 ? out : TitleSexList{};
}

sheet::Workbook akdyas_workbook(const std::vector<TitleSexRow>& rows, const QDate& today) {
  const QString title = QStringLiteral("YAŞLARIN UNVANLARA GÖRE DAĞILIMI");
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  ws.page().orientation = sheet::Orientation::Portrait;
  book.set_caption(title);
  ws.page().set_margins(0);
  ws.page().center_horizontally = ws.page().center_vertically = false;
  ws.show_gridlines(false);
  ws.font_name(Range(1, 1, 400, 8), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, 400, 8), 8);
  ws.merge(Range(1, 1, 1, 5));
  ws.merge(Range(2, 1, 2, 5));
  ws.column_width(Range(1, 1), 4);
  ws.column_width(Range(1, 2), 25);
  ws.column_width(Range(1, 3, 1, 5), 8);
  ws.set(1, 1, university);
  ws.set(2, 1, title);
  ws.set(3, 5, text::report_date(today));
  ws.border(Range(3, 1, 3, 5), sheet::Edge::Bottom);
  ws.border(Range(4, 3, 4, 4), sheet::Edge::Bottom);
  ws.border(Range(5, 1, 5, 5), sheet::Edge::Bottom);
  // Column 4 is left out because columns 3 and 4 share one heading in row 4; column 6 only closes
  // the right side of 5.
  for (int c : {1, 2, 3, 5, 6}) ws.border(Range(4, c, 5, c), sheet::Edge::Left);
  ws.merge(Range(4, 3, 4, 4));
  ws.set(4, 3, QStringLiteral("CİNSİYETİ"));
  const QStringList heads{QStringLiteral("SINIF"), QStringLiteral("UNVAN"), QStringLiteral("BAY"), QStringLiteral("BAYAN"),
                          QStringLiteral("TOPLAM")};
  for (int c = 1; c <= 5; ++c) ws.set(5, c, heads[c - 1]);
  align(ws, Range(1, 1), -4108);
  align(ws, Range(2, 1), -4108);
  align(ws, Range(4, 1, 5, 5), -4108);
  int r = 5;
  for (const TitleSexRow& row : rows) {
    ++r;
    ws.set(r, 1, row.SIN_ADI);
    ws.set(r, 2, row.UNV_ADI);
    const qint64 counts[] = {row.ERKEK, row.KADIN, row.TOPLAM()};
    // Writes a zero as empty text, so each count cell of the row is set, unlike in
    // cinbir_workbook.
    for (int c = 0; c < 3; ++c) ws.set(r, 3 + c, counts[c] == 0 ? sheet::CellValue(QString()) : sheet::CellValue(counts[c]));
    ws.border(Range(r, 1), sheet::Edge::Left);
    ws.border(Range(r, 6), sheet::Edge::Left);
    ws.border(Range(r, 1, r, 5), sheet::Edge::Bottom);
  }
  return book;
}

cadre::ReportDecl akdyas_decl() {
  cadre::ReportDecl d =
      count_window(QStringLiteral("akdyas"), QStringLiteral("ÜNVAN CİNSİYET DAĞILIMI ( 92 - akdyas )"), cadre::ReportDecl::B);
  d.article35 = QStringLiteral("  Dışardan gelen personeli ( 35. madde ) hariç tut");
  d.note = QStringLiteral(" Personel kadro yerleri ve kadro unvanları dikkate alınmaktadır ..");
  d.accept_text = QStringLiteral("EXCEL");
  d.count_on_accept = true;
  d.wrap = 40;
  d.progress_form = ui::WrapForm::wrap_then_add;
  d.status_line = false;
  // Shared between the control and the run, as in fakcin_decl; make() must have built the controls
  // before chosen() can read them.
  auto choice = std::make_shared<AkdyasChoices>();
  d.own_control = [choice](frame::ScreenContext& c, QWidget* parent) { return choice->make(c.state.code_lists.get(), parent); };
  d.run = [choice](db::Database& db, const cadre::ReportChoices& frame_choice, const cadre::ReportStep& step) {
    cadre::ReportRun r;
    AkdyasChoice c = choice->chosen();
    c.article35 = frame_choice.article35;
    TitleSexList list = akdyas_rows(db, c, step, &r.code);
    r.accept_text = QString::number(list.read);
    // list_rows stays empty: the result goes out only as the sheet and as the number of staff
    // read, shown through accept_text.
    r.workbook = [rows = std::move(list.rows)] { return akdyas_workbook(rows, QDate::currentDate()); };
    return r;
  };
  return d;
}

}  // namespace headcount
