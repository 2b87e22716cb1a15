/*
 * Counts working staff by cadre title, or by title and degree, split into men and women, and shows
 * the result in two report windows built by one function, the second with the cadre book's posts
 * beside the persons. A run takes the choices from the controls to degree_counts, which joins the
 * grouped counts with the posts in the order of the title list and adds total rows. The window's
 * shared state keeps the rows and choices of the last run; the double click on a row and the
 * workbooks work from that state, so they depend on a run having filled it.
 */
#include "reports/headcount/title_degree_counts.h"

#include <QLabel>
#include <map>
#include <memory>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "platform/text/pictures.h"
#include "platform/ui/prompt.h"
#include "reports/headcount/code_pair.h"
#include "reports/headcount/sheet_page.h"
#include "reports/headcount/staff_counts.h"
#include "schema/catalogue.h"

namespace headcount {

// The header's extern declaration gives this constant external linkage; a namespace constant
// without one would be visible in this source only.
const QString degree_total_label = QStringLiteral("T O P L A M ...");

namespace {

using sheet::Range;

// Splits the totals of a count by degree: title 109 still falls into the first total row, title
// 110 opens the second.
constexpr int last_academic_title = 109;
// The staff query, the read of the posts and the walk over the title list share these bounds, so a
// title such as 300 is left out of all three.
constexpr int first_title = 1, last_title = 299;
// Degree 15 too: its holders are staff like any other.
constexpr int first_degree = 1, last_degree = 15;

// Gives ANA_H of the rows whose FLG is not 0, in the order of the queue; without lists the result
// is empty.
std::vector<int> marked_main_units(const frame::CodeLists* lists) {
  std::vector<int> out;
  if (!lists) return out;
  const frame::CodeList& l = lists->main_unit_flag_queue;
  for (int r = 0; r < l.size(); ++r)
    if (l.number(r, QStringLiteral("FLG")) != 0) out.push_back(int(l.number(r, QStringLiteral("ANA_H"))));
  return out;
}

// The count's conditions; the persons' list adds the row's title and degree.
StaffCountQuery count_query(const frame::CodeLists* lists, const DegreeCountChoice& c) {
  // Both staff_counts and uncounted_persons get this one query, so the uncounted persons are
  // sought under the same conditions as the counts. Status 1 groups by title and degree; otherwise
  // the degree range stays unset.
  StaffCountQuery q;
  q.keys = StaffCountQuery::by_title;
  q.titles = std::pair{first_title, last_title};
  q.status = c.status;
  q.without_article35 = c.article35;
  q.cadre_main_units = marked_main_units(lists);
  const bool by_degree = c.status == 1;
  q.by_degree = by_degree;
  if (by_degree) q.degrees = std::pair{first_degree, last_degree};
  // usekdb counts the first campus only by degree and every campus by title.
  if (!c.cadre_book) q.uni = c.uni;
  else if (by_degree) q.uni = 1;
  // Unit code 0 means that nothing was chosen, so rule 1 then names no unit to leave out.
  if (by_degree && c.kad_ana != 0 && c.unit_rule == 1) q.left_out = c.kad_ana;
  if (by_degree && c.unit_rule == 2) {
    q.main_unit = c.kad_ana;
    if (!c.cadre_book) q.duty_main_unit = c.gor_ana;
  }
  return q;
}

// Allotted, filled and empty posts, summed from SER_SAY, KUL_SAY and BOS_SAY in that order.
struct Posts {
  qint64 ser = 0, kul = 0, bos = 0;
};

// The posts of the first campus by title and degree, every degree under degree 0 as well.
std::map<std::pair<int, int>, Posts> cadre_posts(db::Database& db, int* code) {
  // One row comes back for a title and degree, and the loop reads it by position: 0 the title, 1
  // the degree, 2 to 4 the sums. A change to the select list has to be followed there.
  const QString sql = QStringLiteral(
                          "SELECT UNV_KOD, KAD_DER, SUM(SER_SAY), SUM(KUL_SAY), SUM(BOS_SAY) FROM %1 WHERE UNI = 1 "
                          "AND UNV_KOD >= :t1 AND UNV_KOD <= :t2 GROUP BY UNV_KOD, KAD_DER")
                          .arg(db.table_ref(schema::Fkad::def()));
  std::map<std::pair<int, int>, Posts> out;
  db::Cursor c = db.query(sql, {{QStringLiteral(":t1"), first_title}, {QStringLiteral(":t2"), last_title}});
  int st = 0;
  // The loop stops at the first status other than ok. End of data is the normal end and becomes
  // code 0; another status goes out as the error, with the map filled only as far as the read
  // came.
  while ((st = c.next()) == db::status::ok) {
    const int title = int(c.int_at(0));
    const Posts p{c.int_at(2), c.int_at(3), c.int_at(4)};
    out[{title, int(c.int_at(1))}] = p;
    // Degree 0 gathers the title's other degrees: 10 allotted posts at degree 3 and 4 at degree 5
    // make 14 here. A count by title finds its posts under this key. The reference stays valid
    // because std::map does not move its elements.
    Posts& all = out[{title, 0}];
    if (c.int_at(1) == 0) continue;
    all.ser += p.ser;
    all.kul += p.kul;
    all.bos += p.bos;
  }
  *code = st == db::status::end_of_data ? 0 : st;
  return out;
}

// KAD_UNV stays 0, which makes total() true; the persons' search and the mark of HT() rely on
// that. The posts stay 0 too, so lists and sheets leave them blank.
DegreeCountRow total_row(qint64 male, qint64 female) {
  DegreeCountRow r;
  r.UNV_ADI = degree_total_label;
  r.ERKEK = male;
  r.KADIN = female;
  return r;
}

}  // namespace

// Walks the title list instead of the counts, so the rows take the list's order and names, and
// looks each title and degree up in the maps read beforehand. A status other than 1 or 2, or
// missing lists, gives an empty list with code 0 and without a total row.
DegreeCountList degree_counts(db::Database& db, const frame::CodeLists* lists, const DegreeCountChoice& c, int* code) {
  DegreeCountList out;
  int st = 0;
  if ((c.status == 1 || c.status == 2) && lists) {
    const StaffCountQuery q = count_query(lists, c);
    std::map<std::pair<int, int>, StaffCount> counts;
    for (const StaffCount& n : staff_counts(db, q, &st)) counts[{n.title, n.degree}] = n;
    // Each further read runs only while st is 0. The reads write their own status into st, so
    // without the test a later success would hide an earlier error.
    if (st == 0) out.messages = uncounted_lines(uncounted_persons(db, q, &st));
    std::map<std::pair<int, int>, Posts> posts;
    if (st == 0 && c.cadre_book) posts = cadre_posts(db, &st);
    const bool by_degree = c.status == 1;
    qint64 male = 0, female = 0;
    // A count by title starts with the split marked as done and so gets a single total at the end.
    bool academic_done = !by_degree;
    for (const auto& [title, t] : lists->title_rows()) {
      if (title < first_title || title > last_title || st != 0) continue;
      // The first title above 109 closes the first total and starts the sums again from 0. This
      // needs title_rows() to give the titles in ascending order; a lower title coming later would
      // be summed into the second total.
      if (!academic_done && title > last_academic_title) {
        out.rows.push_back(total_row(male, female));
        male = female = 0;
        academic_done = true;
      }
      // A count by title makes one pass with degree 0, a count by degree fifteen passes, 1 to 15.
      // The degree is half of the key in both maps, so a count by title finds only entries stored
      // under degree 0.
      for (int degree = by_degree ? first_degree : 0; degree <= (by_degree ? last_degree : 0); ++degree) {
        // Every title and degree is named as it is read, counted or not.
        out.last_shown = t.UNV_ADI.trimmed().left(30) + (degree ? QStringLiteral(" - ") + QString::number(degree) : QString());
        const auto n = counts.find({title, degree});
        // A title and degree without men or women gets no row, so posts that nobody holds are not
        // shown by usekdb either.
        if (n == counts.end() || n->second.male + n->second.female == 0) continue;
        DegreeCountRow r;
        r.GEN_KOD = t.GEN_KOD;
        r.UNV_ADI = t.UNV_ADI.trimmed().left(30);
        r.SIN_ADI = t.SIN_ADI.trimmed().left(3);
        r.KAD_UNV = title;
        r.KAD_DER = degree;
        r.ERKEK = n->second.male;
        r.KADIN = n->second.female;
        // The map is empty unless the cadre book is asked for, and a title and degree may lack an
        // entry in it; the three figures then stay 0.
        if (const auto p = posts.find({title, degree}); p != posts.end()) {
          r.SER = p->second.ser;
          r.KUL = p->second.kul;
          r.BOS = p->second.bos;
        }
        male += r.ERKEK;
        female += r.KADIN;
        out.rows.push_back(r);
      }
    }
    // Closes the list even when nobody was counted. By degree it holds the titles above 109 alone,
    // provided one was met; otherwise it holds the whole sum.
    out.rows.push_back(total_row(male, female));
  }
  if (code) *code = st;
  // After an error the rows gathered so far are dropped, so the caller never shows a partial count
  // as a full one.
  return st == 0 ? out : DegreeCountList{};
}

// Builds one condition from the row's status, title and degree and from the choices, then turns
// each person read into a line with both unit paths. The choices must be those the row was counted
// with, not what the controls show now.
std::vector<DegreeCountPerson> degree_count_persons(db::Database& db, const frame::CodeLists* lists,
                                                    const DegreeCountChoice& c, const DegreeCountRow& row, int* code) {
  if (code) *code = 0;
  std::vector<DegreeCountPerson> out;
  if (row.total()) return out;
  QString where = QStringLiteral("p.CAL_KOD = :cal AND p.KAD_UNV = :t");
  db::Binds binds{{QStringLiteral(":cal"), c.status}, {QStringLiteral(":t"), row.KAD_UNV}};
  auto bind = [&](const QString& condition, const QString& name, const QVariant& v) {
    where += QStringLiteral(" AND ") + condition;
    // Text and value are added in one call, which keeps each placeholder of an optional condition
    // paired with its bind.
    binds.emplace_back(name, v);
  };
  // A row of every degree lists every degree, as it counted them.
  if (row.KAD_DER != 0) bind(QStringLiteral("p.KAD_DER = :d"), QStringLiteral(":d"), row.KAD_DER);
  if (!c.cadre_book) bind(QStringLiteral("p.UNI = :uni"), QStringLiteral(":uni"), c.uni);
  if (c.article35) where += QStringLiteral(" AND (p.MD35 IS NULL OR p.MD35 <> 1)");
  if (c.unit_rule == 1 && c.kad_ana != 0) bind(QStringLiteral("p.KAD_ANA <> :out"), QStringLiteral(":out"), c.kad_ana);
  if (c.unit_rule == 2 && c.kad_ana != 0) bind(QStringLiteral("p.KAD_ANA = :ka"), QStringLiteral(":ka"), c.kad_ana);
  if (c.unit_rule == 2 && c.gor_ana != 0) bind(QStringLiteral("p.GOR_ANA = :ga"), QStringLiteral(":ga"), c.gor_ana);
  // The two extra columns come back in p.extra in the order given here, 0 the sex code and 1 the
  // registry number of n; the loop below reads them by these positions.
  const std::vector<person::ListedPerson> persons =
      person::listed_persons(db, where, binds,
                             QStringLiteral("CASE WHEN n.CIN_KOD = 1 THEN 1 WHEN n.CIN_KOD = 2 THEN 2 ELSE 3 END, p.SIC_NUM"),
                             code, {QStringLiteral("n.CIN_KOD"), QStringLiteral("n.SIC_NUM")},
                             person::ListedFrom::cadre_rows);
  frame::Lookups look(db, lists);
  for (const person::ListedPerson& p : persons) {
    const qint64 sex = p.extra.value(0).toLongLong();
    // A null n.SIC_NUM means that the cadre record has no person record beside it. The line is
    // kept with "---" for the name, so the person still appears. A sex code other than 1 or 2
    // shows blank.
    out.push_back({p.sic_num, sex == 1 ? QStringLiteral("E") : sex == 2 ? QStringLiteral("K") : QString(),
                   p.extra.value(1).isNull() ? QStringLiteral("---")
                                             : frame::person_full_name(p.first_name, p.surname).left(40),
                   look.unit_name_path(p.kad_ana, p.kad_alt, p.kad_abd).path.left(80),
                   look.unit_name_path(p.gor_ana, p.gor_alt, p.gor_abd).path.left(80), p.gor_ana, p.kad_ana});
  }
  return out;
}

namespace {

void centre(sheet::Worksheet& ws, const Range& r) { ws.h_align(r, sheet::HAlign::Center); }
void right(sheet::Worksheet& ws, const Range& r) { ws.h_align(r, sheet::HAlign::Right); }
// Leaves the cell empty for 0, which keeps code, degree and posts blank on total rows.
void number_unless_zero(sheet::Worksheet& ws, int row, int column, qint64 n) {
  if (n != 0) ws.set(row, column, double(n));
}

// Rows 1 to 4 of both sheets: the heights, the headings with their edges.
void heading_rows(sheet::Worksheet& ws, int last_column, const QStringList& heads) {
  for (int r = 1; r <= 4; ++r) ws.row_height(r, 17.75);
  // The table's right edge is drawn as the left edge of the column after the last, hence one step
  // more than the headings take. The headings are read up to index last_column - 1, so heads needs
  // at least last_column texts.
  for (int c = 1; c <= last_column + 1; ++c) ws.border(Range(4, c), sheet::Edge::Left);
  for (int c = 1; c <= last_column; ++c) ws.set(4, c, heads[c - 1]);
  ws.border(Range(4, 1, 4, last_column), sheet::Edge::Bottom);
}

// A data row's edges: left of A and of the column after the last, under A to the last.
void row_edges(sheet::Worksheet& ws, int r, int last_column) {
  ws.border(Range(r, 1), sheet::Edge::Left);
  ws.border(Range(r, last_column + 1), sheet::Edge::Left);
  ws.border(Range(r, 1, r, last_column), sheet::Edge::Bottom);
}

}  // namespace

// Headings take rows 1 to 4 and data starts at row 5: three rows fill 5 to 7 and the cursor is
// left on row 8. The font range ends at n + 5, which is that same row.
sheet::Workbook udbb_workbook(const std::vector<DegreeCountRow>& rows, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws =
      sheet_page(book, QStringLiteral(" UNVAN - DERECE BAY-BAYAN SAYILARI"), sheet::Orientation::Portrait, true);
  const int n = int(rows.size());
  ws.font_name(Range(1, 1, n + 5, 7), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, n + 5, 7), 7);
  ws.column_width(Range(1, 1), 5);
  ws.column_width(Range(1, 2), 24);
  ws.column_width(Range(1, 3, 1, 7), 6);
  ws.merge(Range(1, 1, 1, 7));
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  centre(ws, Range(1, 1));
  ws.bold(Range(1, 1, 4, 7));
  ws.merge(Range(2, 1, 2, 7));
  ws.set(2, 1, QStringLiteral("UNVAN - DERECE BAY-BAYAN SAYILARI"));
  centre(ws, Range(2, 1));
  ws.merge(Range(3, 6, 3, 7));
  ws.set(3, 6, text::day_month_year(today));
  centre(ws, Range(3, 6));
  ws.border(Range(3, 1, 3, 7), sheet::Edge::Bottom);
  heading_rows(ws, 7,
               {QStringLiteral("KOD"), QStringLiteral("UNVAN ADI"), QStringLiteral("SINIF"), QStringLiteral("DER."),
                QStringLiteral("BAY"), QStringLiteral("BAYAN"), QStringLiteral("TOP.")});
  right(ws, Range(4, 5, 4, 7));
  int r = 4;
  for (const DegreeCountRow& row : rows) {
    ++r;
    right(ws, Range(r, 5, r, 7));
    row_edges(ws, r, 7);
    number_unless_zero(ws, r, 1, row.GEN_KOD);
    ws.set(r, 2, row.UNV_ADI);
    ws.set(r, 3, row.SIN_ADI);
    number_unless_zero(ws, r, 4, row.KAD_DER);
    number_unless_zero(ws, r, 5, row.ERKEK);
    number_unless_zero(ws, r, 6, row.KADIN);
    number_unless_zero(ws, r, 7, row.TOP());
  }
  ws.select(Range(r + 1, 1));
  return book;
}

// Uses the same row scheme as udbb_workbook with ten columns, the posts between degree and
// persons. The mark of HT() appears only in the window's list, not here.
sheet::Workbook usekdb_workbook(const std::vector<DegreeCountRow>& rows, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws =
      sheet_page(book, QStringLiteral(" VELMORA ÜNİVERSİTESİ TEŞKİLAT KADROLARI"), sheet::Orientation::Portrait, true);
  const int n = int(rows.size());
  ws.font_name(Range(1, 1, n + 5, 13), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, n + 5, 13), 8);
  ws.column_width(Range(1, 1, 1, 2), 5);
  ws.column_width(Range(1, 3), 24);
  ws.column_width(Range(1, 4, 1, 9), 6);
  ws.column_width(Range(1, 10), 7);
  ws.merge(Range(1, 1, 1, 10));
  ws.set(1, 1, QStringLiteral("VELMORA ÜNİVERSİTESİ TEŞKİLAT KADROLARI"));
  centre(ws, Range(1, 1));
  ws.border(Range(1, 1, 1, 10), sheet::Edge::Bottom);
  ws.merge(Range(2, 1, 2, 3));
  ws.set(2, 9, text::day_month_year(today));
  ws.set(2, 1, QStringLiteral("Teşkilat : Merkez"));
  ws.h_align(Range(2, 1), sheet::HAlign::Left);
  ws.merge(Range(3, 1, 3, 3));
  ws.set(3, 1, QStringLiteral("İstihdam Şekli : Memur"));
  ws.h_align(Range(3, 1), sheet::HAlign::Left);
  ws.border(Range(3, 1, 3, 10), sheet::Edge::Bottom);
  heading_rows(ws, 10,
               {QStringLiteral("SINIF"), QStringLiteral("KOD"), QStringLiteral("UNVAN ADI"), QStringLiteral("Drc"),
                QStringLiteral("Ser."), QStringLiteral("Dolu"), QStringLiteral("Boş"), QStringLiteral("BAY"),
                QStringLiteral("BAYAN"), QStringLiteral("TOPLAM")});
  right(ws, Range(4, 2));
  right(ws, Range(4, 4, 4, 10));
  int r = 4;
  for (const DegreeCountRow& row : rows) {
    ++r;
    right(ws, Range(r, 5, r, 7));
    row_edges(ws, r, 10);
    ws.set(r, 1, row.SIN_ADI);
    number_unless_zero(ws, r, 2, row.GEN_KOD);
    ws.set(r, 3, row.UNV_ADI);
    // The order is that of the headings from column 4 to 10, "Drc" to "TOPLAM"; value i goes to
    // column 4 + i.
    const qint64 values[] = {row.KAD_DER, row.SER, row.KUL, row.BOS, row.ERKEK, row.KADIN, row.TOP()};
    for (int i = 0; i < 7; ++i) number_unless_zero(ws, r, 4 + i, values[i]);
  }
  ws.select(Range(r + 1, 1));
  return book;
}

// ---------------------------------------------------------------- the windows

namespace {

using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;

// What a window keeps between its count and a double click.
struct DegreeWindow {
  bool cadre_book = false;
  CodePair status, cadre_unit, duty_unit;
  DegreeCountChoice counted;  // as the last count read them
  // Kept in the order of the window's list, total rows included, because show_persons uses the
  // line number as index.
  std::vector<DegreeCountRow> rows;
};

sheet::Workbook workbook_of(const DegreeWindow& w) {
  return w.cadre_book ? usekdb_workbook(w.rows, QDate::currentDate()) : udbb_workbook(w.rows, QDate::currentDate());
}

// The cells follow list_columns of degree_decl one for one, 8 for udbb and 12 for usekdb. The last
// cell carries KAD_UNV under an empty heading.
QStringList list_row(const DegreeCountRow& r, bool cadre_book) {
  if (!cadre_book)
    return {blank_zero(r.GEN_KOD), r.UNV_ADI, r.SIN_ADI, blank_zero(r.KAD_DER), blank_zero(r.ERKEK),
            blank_zero(r.KADIN), blank_zero(r.TOP()), blank_zero(r.KAD_UNV)};
  return {r.SIN_ADI,         blank_zero(r.GEN_KOD), r.UNV_ADI,           r.HT(),
          blank_zero(r.KAD_DER), blank_zero(r.SER),  blank_zero(r.KUL),   blank_zero(r.BOS),
          blank_zero(r.ERKEK),   blank_zero(r.KADIN), blank_zero(r.TOP()), blank_zero(r.KAD_UNV)};
}

// The persons behind a count row, with photo and the person popup; "Yaz" writes the count's sheet.
void show_persons(frame::ScreenContext& context, const std::shared_ptr<DegreeWindow>& w, int row) {
  // A failed count leaves no rows, so the line number is checked before it is used as index.
  if (row < 0 || row >= int(w->rows.size())) return;
  // A copy, so the search keeps its row even if a new count replaces the window's rows. A total
  // row opens the window too, with an empty list.
  const DegreeCountRow counted = w->rows[size_t(row)];
  PersonListDecl d;
  d.title = counted.UNV_ADI.trimmed() + (counted.KAD_DER ? QStringLiteral(" - ") + QString::number(counted.KAD_DER) : QString());
  d.list_name = QStringLiteral("CLQLST");
  d.columns = {{ui::column(QStringLiteral("SİC-NUM"), 7, Qt::AlignRight)}, {ui::column(QStringLiteral("C"), 2)},
               {ui::column(QStringLiteral("AD-SOYAD"), 30)}, {ui::column(QStringLiteral("KADRO BİRİM"), 40)},
               {ui::column(QStringLiteral("GÖREV BİRİM"), 40)}};
  d.search = [w, counted](PersonListScreen& s, int* code) {
    std::vector<PersonListRow> out;
    for (const DegreeCountPerson& p :
         degree_count_persons(s.context().db, s.context().state.code_lists.get(), w->counted, counted, code))
      out.push_back({p.SIC_NUM, {p.SIC_NUM, p.CINS, p.AD_SOY, p.KAD_ADI, p.GOR_ADI}, p.gor_ana, p.kad_ana});
    return out;
  };
  d.search_on_open = true;
  d.select_last = true;
  d.print = [w](PersonListScreen&) {
    const sheet::SaveResult saved = sheet::save_and_open(workbook_of(*w), w->cadre_book ? "usekdb" : "udbb");
    if (!saved.ok()) ui::message(saved.error);
  };
  d.close_text = QStringLiteral("İptal");
  PersonListScreen screen(d, context, nullptr);
  screen.exec();
}

// Each call makes its own state, which the callbacks hold through the shared pointer. It lives as
// long as one of them does, and two open windows do not mix their rows.
cadre::ReportDecl degree_decl(bool cadre_book) {
  auto w = std::make_shared<DegreeWindow>();
  w->cadre_book = cadre_book;
  cadre::ReportDecl d;
  d.procedure = cadre_book ? QStringLiteral("usekdb") : QStringLiteral("udbb");
  d.title = cadre_book ? QStringLiteral("ÜNVAN-DERECE-DOLUBOŞ-BAY-BAYAN SAYISI ( 252 - usekdb )")
                       : QStringLiteral("ÜNVAN-DERECE BAY-BAYAN SAYISI ( 76 - udbb )");
  d.variant = cadre::ReportDecl::E;
  d.scope = false;
  d.main_units = cadre::ReportDecl::no_main_units;
  d.own_control = [w](frame::ScreenContext& c, QWidget* parent) {
    // Stands in for the code lists when the login has none; being static, it outlives this call.
    static const frame::CodeList none;
    const frame::CodeLists* lists = c.state.code_lists.get();
    auto* box_widget = new QWidget(parent);
    auto* box = new QVBoxLayout(box_widget);
    box->setContentsMargins(0, 0, 0, 0);
    w->status.add(labelled_row(box, box_widget, QStringLiteral("Çalışma Statü ...")), box_widget, QStringLiteral("CAL_ADI"),
                  QStringLiteral("CAL_KOD"), lists ? lists->qq(1) : none, 1, 3, {QStringLiteral("CAL DUR"), QString()});
    const QStringList units = {QStringLiteral("BİRİM"), QStringLiteral("KOD")};
    w->cadre_unit.add(labelled_row(box, box_widget, QStringLiteral("Kadro Birim ..")), box_widget, QStringLiteral("KAD_ADI"),
                      QStringLiteral("KAD_ANA"), lists ? lists->FAKQ : none, 0, 3, units);
    w->duty_unit.add(labelled_row(box, box_widget, QStringLiteral("Görev Birim ..")), box_widget, QStringLiteral("GOR_ADI"),
                     QStringLiteral("GOR_ANA"), lists ? lists->FAKQ : none, 0, 3, units);
    return box_widget;
  };
  d.article35 = QStringLiteral(" 35.maddede çalışanları hariç tut");
  // The order of the three texts matters: the run hands the chosen number on as unit_rule, where 1
  // leaves the unit out, 2 keeps only the chosen units and 3 ignores them.
  d.options = {{QStringLiteral("BRMX"),
                {QStringLiteral(" Seçilen Birimi Hariç tut"), QStringLiteral(" Seçilen Birimdeki Sayıları bul"),
                 QStringLiteral(" Hiçbiri")},
                3,
                QStringLiteral("Birim Seçimi")}};
  // No campus choice for usekdb, since count_query does not take the campus from the choices when
  // the cadre book is used.
  d.university = !cadre_book;
  if (!cadre_book) d.campus_note = QStringLiteral("(13,14,15,28,36,47,50)");
  d.note = (cadre_book ? QStringLiteral("* Serbest-Dolu-Boş değerleri üniversite kadro bilgisinden alınıyor..\n")
                       : QString()) +
           QStringLiteral("* Hesaplamalar çalışan personelin kadro unvanı ve kadro derecesi üzerinden yapılmaktadır.\n"
                          "* Unvan ve derecede çalışan personeli görmek için fare soltuşunu çift tıklayın..");
  d.list_columns = cadre_book ? QStringList{QStringLiteral("SNF"), QStringLiteral("KOD"), QStringLiteral("UNVAN ADI"),
                                            QStringLiteral("H"),   QStringLiteral("DER"), QStringLiteral("SER"),
                                            QStringLiteral("DOL"), QStringLiteral("BOS"), QStringLiteral("BAY"),
                                            QStringLiteral("BYN"), QStringLiteral("TOP"), QString()}
                              : QStringList{QStringLiteral("KOD"), QStringLiteral("UNVAN ADI"), QStringLiteral("SINIF"),
                                            QStringLiteral("DER"), QStringLiteral("BAY"),       QStringLiteral("BYN"),
                                            QStringLiteral("TOP"), QString()};
  // The red goes by position, index 3 being the column "H"; it has to move along if the columns
  // change.
  if (cadre_book) d.list_colours = {QColor(), QColor(), QColor(), QColor(Qt::red)};  // the mark "H"
  d.status_fields = {{QStringLiteral("TXT"), QString(), 50}};
  d.done_status.clear();
  d.list_activated = [w](frame::ScreenContext& c, QWidget*, int row) { show_persons(c, w, row); };
  // Built from the kept rows without a new count; before the first run it has headings only.
  d.sheet_before_run = [w](db::Database&) { return workbook_of(*w); };
  d.run = [w](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep& step) {
    DegreeCountChoice c;
    c.status = w->status.code();
    c.kad_ana = w->cadre_unit.code();
    c.gor_ana = w->duty_unit.code();
    c.unit_rule = choice.options.empty() ? 3 : choice.options[0];
    c.article35 = choice.article35;
    c.uni = choice.uni;
    c.cadre_book = w->cadre_book;
    cadre::ReportRun r;
    DegreeCountList list = degree_counts(db, choice.lists, c, &r.code);
    // Choices and rows are replaced together, so a double click searches by the conditions that
    // gave the rows, even when the controls have changed since.
    w->counted = c;
    w->rows = std::move(list.rows);
    // Total rows go into the list like the others, which keeps its line numbers equal to the
    // indexes of w->rows; only the progress text skips them.
    for (const DegreeCountRow& row : w->rows) {
      r.list_rows.push_back(list_row(row, w->cadre_book));
      if (step && !row.total())
        step(row.UNV_ADI + (row.KAD_DER ? QStringLiteral(" - ") + QString::number(row.KAD_DER) : QString()));
    }
    // Sent after the rows, so the field ends on the last title read, which may have no staff and
    // so no row.
    if (step && !list.last_shown.isEmpty()) step(list.last_shown);
    if (!list.messages.isEmpty()) ui::message(list.messages.join(QLatin1Char('\n')));
    // Builds the workbook only when called, from the rows kept at that moment.
    r.workbook = [w] { return workbook_of(*w); };
    return r;
  };
  return d;
}

}  // namespace

cadre::ReportDecl udbb_decl() { return degree_decl(false); }
cadre::ReportDecl usekdb_decl() { return degree_decl(true); }

void udbb(frame::ScreenContext& context) { cadre::open_report(context, udbb_decl()); }
void usekdb(frame::ScreenContext& context) { cadre::open_report(context, usekdb_decl()); }

}  // namespace headcount
