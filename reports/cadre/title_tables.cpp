/*
 * Reads post figures from the database and lays them out as spreadsheet reports. A window's
 * declaration carries a run function, which takes the marked or chosen main units, reads the
 * titles of a code range and their summed figures, and turns them into rows in memory. The run
 * also hands back a workbook function that draws those rows later without querying the figures
 * again. The degree tables keep figures in pairs, degree d at indexes 2d-2 and 2d-1, and the
 * table, chart and sheet code all rely on that layout. Status codes come back through an int
 * pointer, 0 for success.
 */
#include "reports/cadre/title_tables.h"

#include "platform/text/text_utils.h"
#include "frame/lookups.h"
#include "platform/report/pages.h"
#include "platform/sys/settings.h"
#include "platform/text/pictures.h"
#include "platform/text/turkish.h"
#include "reports/cadre/house_sheet.h"
#include "reports/cadre/unit_marks.h"
#include "schema/catalogue.h"

namespace cadre {

namespace {

// Running out of rows is how a read loop ends normally, so that status becomes ok; a real error
// passes through to the caller.
int end_code(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

// Rows and columns count from 1: cell(9, 30) gives "AD9".
QString cell(int row, int column) { return text::excel_columns(column) + QString::number(row); }
QString span(int r1, int c1, int r2, int c2) { return cell(r1, c1) + QLatin1Char(':') + cell(r2, c2); }
// A code that h_align_from_code() does not map leaves the alignment as it was.
void align(sheet::Worksheet& ws, const QString& r, int code) {
  if (auto a = sheet::h_align_from_code(code)) ws.h_align(r, *a);
}
void align_both(sheet::Worksheet& ws, const QString& r, int code) {
  align(ws, r, code);
  if (auto a = sheet::v_align_from_code(code)) ws.v_align(r, *a);
}
QString institution_code() { return sys::setting(sys::key::institution_code); }

const QString grand_total = QStringLiteral("GENEL TOPLAM  ");
const QString chart_total = QStringLiteral("TOPLAM ................ : ");

}  // namespace

// Both bounds are exclusive, and a `below` of 0 drops the upper one. The order matters to later
// code: class_table() and class_summary() close a class when the next title has another, so titles
// of one class must come together to get one total. On a read error the titles read so far are
// returned, with the status in `code`.
std::vector<TitleLine> titles_in_group(db::Database& db, int above, int below, int* code) {
  QString sql = QStringLiteral("SELECT UNV_KOD, GEN_KOD, UNV_ADI, SIN_ADI FROM %1 WHERE XYZ_KOD > :above")
                    .arg(db.table_ref(schema::Funv::def()));
  db::Binds binds{{QStringLiteral(":above"), above}};
  if (below != 0) {
    sql += QStringLiteral(" AND XYZ_KOD < :below");
    binds.emplace_back(QStringLiteral(":below"), below);
  }
  sql += QStringLiteral(" ORDER BY XYZ_KOD, UNV_KOD");
  std::vector<TitleLine> out;
  db::Cursor c = db.query(sql, binds);
  int st = 0;
  while ((st = c.next()) == db::status::ok)
    out.push_back({int(c.int_at(0)), c.int_at(1), c.text_at(2, 79).left(30), c.text_at(3, 3)});
  if (code) *code = end_code(st);
  return out;
}

// Sums two figures by title and degree over the given main units. A title and degree without rows
// has no entry, which pair_of() reads as zero. The bounds work as in titles_in_group() and must be
// the same ones, or titles would lack their sums.
DegreeSums degree_sums(db::Database& db, int above, int below, Figures figures, const std::vector<int>& main_units,
                       int uni, int* code) {
  if (code) *code = 0;
  DegreeSums out;
  // Without units the IN list below would be empty, which standard SQL does not accept; the result
  // is then no sums and status 0.
  if (main_units.empty()) return out;
  // This fixes what first and second mean from here on: KUL_SAY and BOS_SAY, or SER_SAY and
  // KUL_SAY. Column heads must follow the same order.
  const QString sums = figures == Figures::filled_empty ? QStringLiteral("SUM(f.KUL_SAY), SUM(f.BOS_SAY)")
                                                        : QStringLiteral("SUM(f.SER_SAY), SUM(f.KUL_SAY)");
  QString sql = QStringLiteral(
                    "SELECT f.UNV_KOD, f.KAD_DER, %1 FROM %2 f WHERE f.KAD_DER >= 1 AND f.KAD_DER <= 13 AND f.UNV_KOD IN "
                    "(SELECT UNV_KOD FROM %3 WHERE XYZ_KOD > :above")
                    .arg(sums, db.table_ref(schema::Fkad::def()), db.table_ref(schema::Funv::def()));
  db::Binds binds{{QStringLiteral(":above"), above}};
  if (below != 0) {
    sql += QStringLiteral(" AND XYZ_KOD < :below");
    binds.emplace_back(QStringLiteral(":below"), below);
  }
  sql += QStringLiteral(") AND f.ANA_K IN (");
  // Two units give "IN (:u0, :u1)". The names go in the text and the codes in the binds, so both
  // must grow together.
  for (size_t i = 0; i < main_units.size(); ++i) {
    const QString name = QStringLiteral(":u%1").arg(i);
    sql += (i ? QStringLiteral(", ") : QString()) + name;
    binds.emplace_back(name, main_units[i]);
  }
  sql += QLatin1Char(')');
  // A `uni` of 0 sums over every UNI value.
  if (uni != 0) {
    sql += QStringLiteral(" AND f.UNI = :uni");
    binds.emplace_back(QStringLiteral(":uni"), uni);
  }
  sql += QStringLiteral(" GROUP BY f.UNV_KOD, f.KAD_DER");
  db::Cursor c = db.query(sql, binds);
  int st = 0;
  while ((st = c.next()) == db::status::ok) out[{int(c.int_at(0)), int(c.int_at(1))}] = {c.int_at(2), c.int_at(3)};
  if (code) *code = end_code(st);
  return out;
}

// Takes the units whose FLG is not 0, in queue order; title_placed() names the last of them. Null
// lists count as nothing marked.
std::vector<MarkedUnit> marked_main_units(const frame::CodeLists* lists) {
  std::vector<MarkedUnit> out;
  if (!lists) return out;
  const frame::CodeList& q = lists->main_unit_flag_queue;
  for (int r = 0; r < q.size(); ++r)
    if (q.value(r, QStringLiteral("FLG")).toInt() != 0)
      out.push_back({int(q.number(r, QStringLiteral("ANA_H"))), q.text(r, QStringLiteral("HIZ_ADI"))});
  return out;
}

// The pair 3 and 1 ends as "...dolu.:3...boş.:1", or as "...ser.:3...dolu.:1" for free_filled. The
// text is cut at 100 characters, the same number marked_units_decl() sets as status_chars.
QString title_status(const TitleLine& t, int degree, const MarkedUnit& unit, qint64 first, qint64 second, Figures figures) {
  const bool free = figures == Figures::free_filled;
  return (QString::number(t.UNV_KOD) + QStringLiteral(" - ") + t.UNV_ADI + QStringLiteral("...Der.:") +
          QString::number(degree) + QStringLiteral("...") + QString::number(unit.ANA_H) + QStringLiteral(" - ") +
          text::clip_blanks(unit.HIZ_ADI) + (free ? QStringLiteral("...ser.:") : QStringLiteral("...dolu.:")) +
          QString::number(first) + (free ? QStringLiteral("...dolu.:") : QStringLiteral("...boş.:")) +
          QString::number(second))
      .left(100);
}

namespace {

// The status of a title once its degrees are placed; none without marked units.
void title_placed(const ReportStep& step, const TitleLine& t, const DegreeSums& sums,
                  const std::vector<MarkedUnit>& units, Figures figures) {
  if (!step) return;
  if (units.empty()) {
    // An empty status is still sent, so whoever follows the run gets one call for each title.
    step(QString());
    return;
  }
  // Degree 13 is the last one placed; a title without it reports zeros.
  const auto at = sums.find({t.UNV_KOD, 13});
  const std::array<qint64, 2> last = at == sums.end() ? std::array<qint64, 2>{} : at->second;
  step(title_status(t, 13, units.back(), last[0], last[1], figures));
}

std::vector<int> unit_codes(const std::vector<MarkedUnit>& units) {
  std::vector<int> out;
  for (const MarkedUnit& u : units) out.push_back(u.ANA_H);
  return out;
}

// A missing title or degree reads as {0, 0}, so callers can walk degrees 1 to 13 without checking.
std::array<qint64, 2> pair_of(const DegreeSums& sums, int title, int degree) {
  const auto at = sums.find({title, degree});
  return at == sums.end() ? std::array<qint64, 2>{} : at->second;
}

}  // namespace

// ---------------------------------------------------------------- (I) table

std::vector<ServantLine> gen30_list(db::Database& db, int main_unit, int uni, const ReportStep& step, int* code) {
  int st = 0;
  // With 0 as the upper bound this takes in every title above 2000, unlike the charts, which stop
  // below 3000.
  const std::vector<TitleLine> titles = titles_in_group(db, 2000, 0, &st);
  std::vector<ServantLine> out;
  if (st == 0) {
    const QString sql = QStringLiteral(
                            "SELECT UNV_KOD, SUM(KUL_SAY), SUM(BOS_SAY) FROM %1 WHERE ANA_K = :ana AND UNI = :uni "
                            "GROUP BY UNV_KOD")
                            .arg(db.table_ref(schema::Fkad::def()));
    // The sums come in one query and are keyed by title, so the loop below can keep the order of
    // `titles`.
    std::map<int, std::array<qint64, 2>> sums;
    db::Cursor c = db.query(sql, {{QStringLiteral(":ana"), main_unit}, {QStringLiteral(":uni"), uni}});
    while ((st = c.next()) == db::status::ok) sums[int(c.int_at(0))] = {c.int_at(1), c.int_at(2)};
    st = end_code(st);
    // Added after the loop as the last line. It is still added, with zeros, when reading the sums
    // fails; only a failure to read the titles leaves the list empty.
    ServantLine total{QStringLiteral("TOPLAM ......"), 0, QString(), 0, 0};
    if (st == 0)
      for (const TitleLine& t : titles) {
        // Reported before the skips, so titles that get no line still move the progress on.
        if (step) step(t.UNV_ADI);
        const auto at = sums.find(t.UNV_KOD);
        if (at == sums.end()) continue;
        total.DOL += at->second[0];
        total.BOS += at->second[1];
        // A title whose two sums are both 0 gets no line; adding it to the total changed nothing.
        if (at->second[0] != 0 || at->second[1] != 0)
          out.push_back({t.UNV_ADI, t.GEN_KOD, t.SIN_ADI, at->second[0], at->second[1]});
      }
    out.push_back(total);
  }
  if (code) *code = st;
  return out;
}

// Heads fill rows 1 to 7 and line i goes in row 7 + i. With no lines it gives the blank form that
// gen30_decl() uses before a run.
sheet::Workbook gen30_workbook(const std::vector<ServantLine>& lines, const QString& unit_name,
                               const QString& institution) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  const int n = int(lines.size());
  ws.font_name(span(1, 1, n + 10, 12), QStringLiteral("Tahoma"));
  ws.font_size(span(1, 1, n + 10, 12), 7);
  ws.page().orientation = sheet::Orientation::Portrait;
  book.set_caption(QStringLiteral("MEMUR KADROLARINA İLİŞKİN (I) SAYILI CETVEL"));
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = ws.page().center_vertically = false;
  ws.column_width(QStringLiteral("A1"), 25);
  ws.column_width(QStringLiteral("B1"), 7);
  ws.column_width(QStringLiteral("C1:F1"), 6);
  // Must follow the font size of the whole range above, which would otherwise set the heads back
  // to 7.
  ws.font_size(QStringLiteral("A1:F7"), 8);
  ws.bold(QStringLiteral("A1:F7"));
  for (int r : {1, 2, 3, 7}) ws.row_height(r, 14);
  ws.merge(QStringLiteral("A1:F1"));
  ws.merge(QStringLiteral("A2:F2"));
  align(ws, QStringLiteral("A1"), -4108);
  align(ws, QStringLiteral("A2"), -4108);
  ws.set(1, 1, QStringLiteral("657 SAYILI DEVLET MEMURLARI KANUNA TABİ"));
  ws.set(2, 1, QStringLiteral("MEMUR KADROLARINA İLİŞKİN (I) SAYILI CETVEL"));
  ws.set(3, 1, QStringLiteral("ÜNİVERSİTE ADI ............"));
  ws.set(3, 2, QStringLiteral(": T.C.  VELMORA  ÜNİVERSİTESİ"));
  ws.set(4, 1, QStringLiteral("TEŞKİLATI ................."));
  ws.set(4, 2, QStringLiteral(":  MERKEZ"));
  ws.set(5, 1, QStringLiteral("ÜNİVERSİTE KODU ..........."));
  ws.set(5, 2, QStringLiteral(":  ") + institution);
  ws.set(6, 1, QStringLiteral("BİRİMİ ...................."));
  ws.set(6, 2, QStringLiteral(":  ") + unit_name.left(30));
  ws.border(QStringLiteral("A6:F6"), sheet::Edge::Bottom);
  const char* const heads[] = {"UNVAN ADI", "KOD", "SINIF", "DOLU", "BOŞ", "TOP"};
  for (int c = 0; c < 6; ++c) ws.set(7, c + 1, QString::fromUtf8(heads[c]));
  ws.border(QStringLiteral("A7:F7"), sheet::Edge::Bottom);
  // The seventh column holds no data: its left edge closes the right side of column F.
  for (int c = 1; c <= 7; ++c) ws.border(span(7, c, 7 + n, c), sheet::Edge::Left);
  ws.border(QStringLiteral("A7:F7"), sheet::Edge::Bottom);
  // Zeros stay blank. A line with DOL 3 and BOS 0 writes 3 in column D and leaves E empty, and the
  // total line, whose code is 0, has nothing under KOD.
  auto figure = [&](int r, int c, qint64 v) {
    if (v != 0) ws.set(r, c, QString::number(v));
  };
  for (int i = 1; i <= n; ++i) {
    const int r = 7 + i;
    const ServantLine& l = lines[size_t(i - 1)];
    // "@" is the text format, in keeping with figure(), which writes strings.
    ws.number_format(span(r, 4, r, 6), QStringLiteral("@"));
    align(ws, span(r, 4, r, 6), -4152);
    ws.border(span(r, 1, r, 6), sheet::Edge::Bottom);
    ws.set(r, 1, l.UNV_ADI);
    figure(r, 2, l.UNV_KOD);
    ws.set(r, 3, l.SINIF);
    figure(r, 4, l.DOL);
    figure(r, 5, l.BOS);
    figure(r, 6, l.TOP());
  }
  ws.border(span(7 + n, 1, 7 + n, 6), sheet::Edge::Bottom);
  return book;
}

// The run fills the list at once and hands back a function that builds the sheet when asked for.
ReportDecl gen30_decl() {
  ReportDecl d;
  d.procedure = QStringLiteral("gen30");
  d.title = QStringLiteral("ANA BİRİMDE MEMUR KODLARINA GÖRE DOLU-BOŞ DAĞILIMI ( 63 - gen30 )");
  d.variant = ReportDecl::B;
  d.scope = false;
  d.main_units = ReportDecl::FAKQ;
  d.main_unit_name = QStringLiteral("FAK_ADI1");
  d.main_unit_prompt = QStringLiteral("Fakülte Kod  .... :");
  d.shares_main_unit = true;
  d.university = true;
  d.accept_text = QStringLiteral(" Kabul");
  // The six columns match the six cells pushed for each line below, in order; the second, the
  // code, has an empty name.
  d.list_columns = {QStringLiteral("UNV_ADI"), QString(), QStringLiteral("SIN"), QStringLiteral("DOL"),
                    QStringLiteral("BOS"), QStringLiteral("TOP")};
  d.sheet_button = true;
  d.sheet_before_run = [](db::Database&) { return gen30_workbook({}, QString(), institution_code()); };
  d.wrap = 45;
  // The list and the bar follow the run; the window has no status line.
  d.status_line = false;
  d.done_status.clear();
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    ReportRun r;
    // After a failed read the list still shows what gen30_list() returned: nothing, or a lone
    // total without figures.
    const std::vector<ServantLine> lines = gen30_list(db, choice.main_unit, choice.uni, step, &r.code);
    // Zeros are blank here as on the sheet. The list cuts names to 20 characters, while the sheet
    // gets the uncut lines.
    auto shown = [](qint64 v) { return v == 0 ? QString() : QString::number(v); };
    for (const ServantLine& l : lines)
      r.list_rows.push_back({l.UNV_ADI.left(20), shown(l.UNV_KOD), l.SINIF, shown(l.DOL), shown(l.BOS), shown(l.TOP())});
    // The sheet names the unit its list was made for.
    r.workbook = [lines, name = choice.main_unit_name] { return gen30_workbook(lines, name, institution_code()); };
    return r;
  };
  return d;
}

// ---------------------------------------------------------------- TABLO 2

std::vector<ClassRow> class_table(const std::vector<TitleLine>& titles, const DegreeSums& sums, bool subtotal_rows) {
  // One row for each title and the grand total as the last row; with `subtotal_rows` also a
  // sub-total after each class. `counter` is the row in hand, from 1. Two titles of one class and
  // one of the next give: rows 1 and 2 the titles, 3 empty, 4 the sub-total, 5 the third title, 6
  // its sub-total, 7 empty, 8 the grand total. No titles still gives a grand total of zeros, so
  // the result is never empty.
  std::vector<ClassRow> rows;
  // Grows the table as needed, which may move the rows: a reference from here is good until the
  // next call that grows it.
  auto row = [&rows](int number) -> ClassRow& {
    if (int(rows.size()) < number) rows.resize(size_t(number));
    return rows[size_t(number - 1)];
  };
  int counter = 0;
  QString current;
  std::array<qint64, 26> class_sums{};
  // The row counter has moved on to the title in hand when this runs, which
  // leaves an empty row before each sub-total but the last.
  auto subtotal = [&](const QString& next) {
    ClassRow& s = row(++counter);
    // Padded or cut to exactly 3 characters, so "AB" becomes "AB  TOPLAMI".
    s.name = current.leftJustified(3, QLatin1Char(' '), true) + QStringLiteral(" TOPLAMI");
    std::copy(class_sums.begin(), class_sums.end(), s.n.begin());
    current = next;
    class_sums = {};
    // Steps past the sub-total to the row of the title that caused it.
    ++counter;
  };
  for (const TitleLine& t : titles) {
    ++counter;
    if (subtotal_rows) {
      // The first title opens a class; comparing it with the still empty `current` could write a
      // sub-total of nothing.
      if (counter == 1)
        current = t.SIN_ADI;
      else if (text::clip_blanks(t.SIN_ADI) != text::clip_blanks(current))
        subtotal(t.SIN_ADI);
    }
    // Taken after subtotal(), which moves `counter` and may resize `rows`.
    ClassRow& r = row(counter);
    r = {QString::number(t.UNV_KOD), QString::number(t.GEN_KOD), t.UNV_ADI, t.SIN_ADI, {}};
    for (int d = 1; d <= 13; ++d) {
      const auto p = pair_of(sums, t.UNV_KOD, d);
      // Degree 3 goes to 4 and 5; degree 13 ends at 25, leaving 26 to 28 for the totals.
      r.n[size_t(2 * d - 2)] = p[0];
      r.n[size_t(2 * d - 1)] = p[1];
      class_sums[size_t(2 * d - 2)] += p[0];
      class_sums[size_t(2 * d - 1)] += p[1];
    }
  }
  // No later title closes the last class, so it is closed here.
  if (subtotal_rows) subtotal(current);
  const int r_count = counter;
  // Makes the grand total row before references into `rows` are taken.
  row(r_count + 1);
  for (int k = 0; k < r_count; ++k) {
    ClassRow& r = rows[size_t(k)];
    // 26 gathers the first figures and 27 the second. Sub-total rows go through this too, as
    // subtotal() fills just their 26 degree figures.
    r.n[26] = r.n[27] = 0;
    for (int d = 0; d < 13; ++d) {
      r.n[26] += r.n[size_t(2 * d)];
      r.n[27] += r.n[size_t(2 * d + 1)];
    }
  }
  ClassRow& g = rows[size_t(r_count)];
  // Covers 26 and 27 too. Titles of 3 and 4 in one class put 3, 4 and the sub-total 7 in the
  // column: 14 halved is 7. Another kind of row with figures would break the halving.
  for (int p = 0; p < 28; ++p) {
    qint64 sum = 0;
    for (int k = 0; k < r_count; ++k) sum += rows[size_t(k)].n[size_t(p)];
    // Every title is in its own row and in its class's sub-total.
    g.n[size_t(p)] = subtotal_rows ? sum / 2 : sum;
  }
  // Runs last, as it needs 26 and 27 of the grand total as well.
  for (ClassRow& r : rows) r.n[28] = r.n[26] + r.n[27];
  g.name = grand_total;
  return rows;
}

// Expects a table made without sub-total rows, since every row before the last is added to a
// class. It needs at least the grand total row; with that alone it gives one zero line with a
// blank class, then the grand total.
std::vector<SummaryLine> class_summary(const std::vector<ClassRow>& rows) {
  std::vector<SummaryLine> out;
  SummaryLine run;
  QString current;
  auto finish = [&] {
    run.text = current.leftJustified(3, QLatin1Char(' '), true) + QStringLiteral(" TOPLAMI");
    out.push_back(run);
    run = {};
  };
  // Stops before the last row, the grand total, which is copied from its own figures at the end.
  for (size_t k = 0; k + 1 < rows.size(); ++k) {
    const ClassRow& r = rows[k];
    // `current` still holds the class of the row before, so finish() names the class that has just
    // ended.
    if (k > 0 && text::clip_blanks(r.cls) != text::clip_blanks(current)) finish();
    run.first += r.n[26];
    run.second += r.n[27];
    run.total += r.n[28];
    current = r.cls;
  }
  finish();
  const ClassRow& g = rows.back();
  out.push_back({QStringLiteral("GENEL TOPLAM ..... "), g.n[26], g.n[27], g.n[28]});
  return out;
}

// Rows 1 to 10 are heads and table row k goes in row k + 10, so the grand total is in row g + 10.
// Below it stand, side by side, the summary from row g + 12 on the left and the approval from row
// g + 13 in columns U to Z.
sheet::Workbook tablo2_workbook(const std::vector<ClassRow>& rows, const Tablo2Decl& decl, const QString& official_name,
                                const QString& official_title, const QString& institution, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  const int g = int(rows.size());
  ws.font_name(span(1, 1, g + 20, 32), QStringLiteral("Tahoma"));
  ws.font_size(span(1, 1, g + 20, 32), 8);
  ws.page().orientation = sheet::Orientation::Landscape;
  // The table, its approval and its summary are one official sheet.
  ws.page().fit_pages_wide = ws.page().fit_pages_tall = 1;
  book.set_caption(decl.title);
  ws.column_width(QStringLiteral("A1"), 5);
  ws.column_width(QStringLiteral("B1"), 18);
  ws.column_width(QStringLiteral("C1"), 4);
  // D to AC are the 26 degree figures, AD to AF the two totals and their sum.
  ws.column_width(QStringLiteral("D1:AC1"), 4);
  ws.column_width(QStringLiteral("AD1:AF1"), 5);
  ws.row_height(QStringLiteral("1:100"), 10);
  ws.merge(QStringLiteral("A1:AD1"));
  ws.set(1, 1, QStringLiteral("TABLO 2"));
  align(ws, QStringLiteral("A1"), 3);
  ws.merge(QStringLiteral("A2:AD2"));
  ws.set(2, 1, text::clip_blanks(decl.title));
  align(ws, QStringLiteral("A2"), 3);
  ws.merge(QStringLiteral("A3:AF3"));
  ws.set(3, 1, text::report_date(today) + QStringLiteral(" tarihi itibariyledir"));
  align(ws, QStringLiteral("A3"), 3);
  const char* const labels[] = {"KURUM KODU", "KURUM ADI", "TEŞKİLATI", "BÜTÇE TÜRÜ"};
  const QString values[] = {QStringLiteral(": ") + institution, QStringLiteral(": VELMORA ÜNİVERSİTESİ"),
                            QStringLiteral(": MERKEZ"), QStringLiteral(": ÖZEL")};
  // Rows 4 to 7: the label spans A and B, the value starts in C.
  for (int i = 0; i < 4; ++i) {
    ws.merge(span(4 + i, 1, 4 + i, 2));
    ws.set(4 + i, 1, QString::fromUtf8(labels[i]));
    ws.set(4 + i, 3, values[i]);
  }
  ws.merge(QStringLiteral("D8:AF8"));
  ws.set(8, 4, QStringLiteral("DERECELER"));
  align(ws, QStringLiteral("D8"), 3);
  ws.borders(QStringLiteral("D8:AF8"));
  ws.set(9, 1, QStringLiteral("ÜNVAN"));
  ws.set(10, 1, QStringLiteral("KODU"));
  align_both(ws, QStringLiteral("A8"), 3);
  ws.borders(QStringLiteral("A8:A10"));
  for (auto [column, head] : {std::pair{2, "UNVANI"}, std::pair{3, "SINIF"}}) {
    ws.merge(span(8, column, 10, column));
    ws.set(8, column, QString::fromUtf8(head));
    align_both(ws, cell(8, column), 3);
    ws.borders(span(8, column, 10, column));
  }
  // The head over columns c and c + 1 is the degree: 4 / 2 - 1 = 1 at D, 28 / 2 - 1 = 13 at AB.
  for (int c = 4; c <= 28; c += 2) {
    ws.merge(span(9, c, 9, c + 1));
    ws.set(9, c, qint64(c / 2 - 1));
    align(ws, cell(9, c), 3);
    ws.borders(span(9, c, 9, c + 1));
  }
  ws.merge(QStringLiteral("AD9:AF9"));
  ws.set(9, 30, QStringLiteral("GENEL TOPLAM"));
  ws.borders(QStringLiteral("AD9:AF9"));
  align(ws, QStringLiteral("AD9"), 3);
  // Even columns hold first figures and odd ones second. Running on to 31 also heads the two
  // totals in AD and AE.
  for (int c = 4; c <= 31; ++c) {
    ws.set(10, c, c % 2 == 0 ? decl.first_head : decl.second_head);
    align(ws, cell(10, c), 3);
    ws.borders(cell(10, c));
  }
  ws.set(10, 32, QStringLiteral("TOP."));
  ws.borders(QStringLiteral("AF10"));
  align(ws, QStringLiteral("AF10"), 3);
  ws.borders(span(10, 1, g + 10, 32));
  for (int k = 1; k <= g; ++k) {
    const ClassRow& r = rows[size_t(k - 1)];
    ws.set(k + 10, 1, text::clip_blanks(r.gen_kod));
    ws.set(k + 10, 2, text::clip_blanks(r.name));
    ws.set(k + 10, 3, text::clip_blanks(r.cls));
    // n[0] lands in D and n[28] in AF. A figure that picture_text() turns into an empty text is
    // not written.
    for (int j = 1; j <= 29; ++j) {
      const QString shown = picture_text(r.n[size_t(j - 1)], QStringLiteral("n5b"));
      if (!shown.isEmpty()) ws.set(k + 10, j + 3, shown);
    }
  }
  if (decl.summary) {
    ws.set(g + 12, 4, QStringLiteral("DOLU"));
    ws.set(g + 12, 5, QStringLiteral("BOŞ"));
    ws.set(g + 12, 6, QStringLiteral("TOPLAM"));
    ws.merge(span(g + 12, 6, g + 12, 7));
    const std::vector<SummaryLine> lines = class_summary(rows);
    // Starts on the head row, so the first line lands in row g + 13.
    int at = g + 12;
    for (const SummaryLine& l : lines) {
      ++at;
      ws.set(at, 2, l.text);
      ws.set(at, 4, l.first);
      ws.set(at, 5, l.second);
      ws.set(at, 6, l.total);
    }
  }
  const QString approval[] = {QStringLiteral("Kayıtlarımıza uygundur"), QStringLiteral("KURUM YETKİLİSİNİN"),
                              QStringLiteral("ADI-SOYADI : ") + text::clip_blanks(official_name),
                              QStringLiteral("UNVANI : ") + text::clip_blanks(official_title)};
  for (int i = 0; i < 4; ++i) {
    ws.merge(span(g + 13 + i, 21, g + 13 + i, 26));
    ws.set(g + 13 + i, 21, approval[i]);
  }
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = ws.page().center_vertically = true;
  if (decl.zoom) ws.page().zoom = 85;
  return book;
}

// Both bounds are exclusive, as titles_in_group() takes them. Group 1 falls to the default. Group
// 3 spans the other two and also takes in code 2000 itself, which neither of them does.
std::pair<int, int> title_group_bounds(int group) {
  switch (group) {
    case 2: return {1000, 2000};
    case 3: return {1000, 3000};
    default: return {2000, 3000};
  }
}

std::vector<ClassRow> tablo2_rows(db::Database& db, int group, Figures figures, const std::vector<MarkedUnit>& units,
                                  int uni, bool subtotal_rows, const ReportStep& step, int* code) {
  // Titles and sums are read with the same bounds, so they cover the same titles.
  const auto [above, below] = title_group_bounds(group);
  int st = 0;
  const std::vector<TitleLine> titles = titles_in_group(db, above, below, &st);
  DegreeSums sums;
  if (st == 0) sums = degree_sums(db, above, below, figures, unit_codes(units), uni, &st);
  if (code) *code = st;
  // A failed read gives no rows at all, not even a grand total.
  if (st != 0) return {};
  // Statuses are sent after both reads have succeeded, not while rows arrive.
  for (const TitleLine& t : titles) title_placed(step, t, sums, units, figures);
  return class_table(titles, sums, subtotal_rows);
}

// Common ground of the TABLO 2 and chart windows: their main units come from the marks in the
// window's own control, so the usual main unit choice is off. The caller still has to set `run`.
ReportDecl marked_units_decl(const QString& procedure, const QString& title) {
  ReportDecl d;
  d.procedure = procedure;
  d.title = title;
  d.variant = ReportDecl::B;
  d.scope = false;
  d.main_units = ReportDecl::no_main_units;
  // `FCQLST`: the marks of `main_unit_flag_queue`, shared by every window showing it.
  d.own_control = main_unit_marks;
  d.accept_text = QStringLiteral("BUL");
  d.sheet_button = true;
  d.wrap = 0;
  d.keep_progress = true;
  d.status_chars = 100;
  d.done_status.clear();
  return d;
}

namespace {

const QString tablo2_title = QStringLiteral("UNVAN, SINIF VE DERECELER İTİBARİYLE KADROLARIN DOLU-BOŞ DURUMUNA İLİŞKİN TABLO");

// The three TABLO 2 windows differ in their group choice, campus, figures and totals.
ReportDecl tablo2_decl(const QString& procedure, const QString& title, bool groups, bool campus, const Tablo2Decl& sheet) {
  ReportDecl d = marked_units_decl(procedure, title);
  d.official = true;
  if (groups)
    d.options = {{QStringLiteral("TMT"), {QStringLiteral(" İdari"), QStringLiteral(" Akademik"), QStringLiteral(" Tüm Personel")}, 1}};
  d.university = campus;
  d.on_close = [] { report::print_page_queue().clear(); };
  // Must agree with the heads in `sheet`: SER and DOL for free_filled, DOLU and BOŞ for
  // filled_empty.
  const Figures figures = campus ? Figures::free_filled : Figures::filled_empty;
  d.run = [groups, campus, figures, sheet](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    ReportRun r;
    // Windows without the group choice use group 1, the codes between 2000 and 3000.
    const int group = groups ? choice.options.at(0) : 1;
    // A table has either sub-total rows or the summary, never both, because class_summary() would
    // add the sub-totals as if they were titles.
    const std::vector<ClassRow> rows = tablo2_rows(db, group, figures, marked_main_units(choice.lists),
                                                   campus ? choice.uni : 0, !sheet.summary, step, &r.code);
    // The official as the window shows it when the sheet is built.
    r.workbook = [rows, sheet, &choice] {
      // `choice` is held by reference, so it must live until the sheet has been built; the rows
      // and the sheet declaration are copies.
      return tablo2_workbook(rows, sheet, choice.official_name, choice.official_title, institution_code(),
                             QDate::currentDate());
    };
    return r;
  };
  return d;
}

}  // namespace

// Offers the three title groups and sums over every campus.
ReportDecl unsider2_decl() {
  return tablo2_decl(QStringLiteral("unsider2"), QStringLiteral("İDARİ ÜNVAN-DERECE DOLU-BOŞ ÇİZELGESİ ( 68 - unsider2 )"),
                     true, false, {tablo2_title, QStringLiteral("DOLU"), QStringLiteral("BOŞ"), true, false});
}

// The one window of the three that filters by campus, which also switches its figures to SER_SAY
// and KUL_SAY.
ReportDecl unsider3_decl() {
  return tablo2_decl(QStringLiteral("unsider3"), QStringLiteral("İDARİ ÜNVAN-DERECE SER-DOLU ÇİZELGESİ ( 64 - unsider3 )"),
                     true, true,
                     {QStringLiteral("UNVAN, SINIF VE DERECELER İTİBARİYLE KADROLARIN SER-DOL DURUMUNA İLİŞKİN TABLO"),
                      QStringLiteral("SER"), QStringLiteral("DOL"), true, false});
}

// Has no group choice, so it stays with group 1.
ReportDecl unsider_decl() {
  return tablo2_decl(QStringLiteral("unsider"), QStringLiteral("İDARİ ÜNVAN-DERECE DOLU-BOŞ ÇİZELGESİ ( 67 - unsider )"),
                     false, false, {tablo2_title, QStringLiteral("DOLU"), QStringLiteral("BOŞ"), false, true});
}

// ---------------------------------------------------------------- charts

Chart title_chart(db::Database& db, int figure, const std::vector<MarkedUnit>& units, const ReportStep& step, int* code) {
  // `figure` 0 keeps both figures of a degree, 1 the filled and 2 the empty ones. A row holds 16
  // pairs: 13 degrees, two empty ones and the total. The last row sums the titles.
  Chart chart;
  chart.title = figure == 0   ? QStringLiteral("İDARİ PERSONEL UNVAN-DERECE DOLU-BOŞ DAĞILIMI")
                : figure == 1 ? QStringLiteral("UNVAN DERECE DOLU DAĞILIMI")
                              : QStringLiteral("UNVAN DERECE BOŞ DAĞILIMI");
  for (int k = 0; k < 13; ++k) chart.heads[size_t(k)] = QString::number(k + 1);
  chart.heads[13] = QStringLiteral("(1-13)");
  chart.heads[14] = QStringLiteral("(3-12)");
  chart.heads[15] = QStringLiteral("TOPLAM");
  // The two-figure sheet writes D and B itself, so these heads are left unset for it.
  if (figure != 0) chart.second_heads.fill(figure == 1 ? QStringLiteral("Dolu") : QStringLiteral("Boş"));
  int st = 0;
  const std::vector<TitleLine> titles = titles_in_group(db, 2000, 3000, &st);
  DegreeSums sums;
  if (st == 0) sums = degree_sums(db, 2000, 3000, Figures::filled_empty, unit_codes(units), 0, &st);
  if (code) *code = st;
  // After a failed read the chart has its title and heads but no rows, not even the total.
  if (st != 0) return chart;
  ChartRow total{chart_total, QString(), {}};
  for (const TitleLine& t : titles) {
    ChartRow r{t.UNV_ADI, t.SIN_ADI, {}};
    for (int d = 1; d <= 13; ++d) {
      const auto p = pair_of(sums, t.UNV_KOD, d);
      // A single figure goes in the first slot of its pair, where chart_workbook() looks for it.
      // The pair {5, 2} is kept as {5, 0} for figure 1 and becomes {2, 0} for figure 2.
      r.n[size_t(2 * d - 2)] = figure == 0 ? p[0] : figure == 1 ? p[0] : p[1];
      r.n[size_t(2 * d - 1)] = figure == 0 ? p[1] : 0;
    }
    // Pairs 14 and 15 stay empty: what they are to hold is not known.
    for (int d = 0; d < 15; ++d) {
      // The loop takes in pairs 14 and 15, so any figures put there would be added to the total as
      // well.
      r.n[30] += r.n[size_t(2 * d)];
      r.n[31] += r.n[size_t(2 * d + 1)];
    }
    // Also sums 30 and 31, so the total line needs no pass of its own.
    for (int p = 0; p < 32; ++p) total.n[size_t(p)] += r.n[size_t(p)];
    chart.rows.push_back(r);
    title_placed(step, t, sums, units, Figures::filled_empty);
  }
  chart.rows.push_back(total);
  return chart;
}

namespace {

// The two charts' common frame: title rows, heads in rows 3 and 4, one row per
// chart row from row 5; `pairs` writes both figures of a degree, else the first.
sheet::Workbook chart_workbook(const Chart& chart, bool pairs, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  const int rows = int(chart.rows.size());
  const int last = pairs ? 34 : 18;  // AH or R
  // 34 - 4 = 30 and 18 - 4 + 2 = 16, which leaves AE to AH or Q to R for the date.
  const int title_end = last - 4 + (pairs ? 0 : 2);  // AD or P
  ws.page().orientation = sheet::Orientation::Landscape;
  book.set_caption(chart.title);
  ws.merge(span(1, 1, 1, title_end));
  ws.merge(span(2, 1, 2, title_end));
  ws.merge(span(2, title_end + 1, 2, last));
  if (pairs) {
    ws.column_width(QStringLiteral("A1"), 17);
    ws.column_width(QStringLiteral("B1"), 3);
    ws.column_width(QStringLiteral("C1:AF1"), 3);
    ws.column_width(QStringLiteral("AG1:AH1"), 4);
  } else {
    ws.column_width(QStringLiteral("A1"), 18);
    ws.column_width(QStringLiteral("B1"), 4);
    ws.column_width(QStringLiteral("C1:R1"), 4);
  }
  align(ws, span(1, 1, 2, last), 3);
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.set(2, 1, chart.title);
  ws.set(2, title_end + 1, text::report_date(today));
  ws.set(3, 1, QStringLiteral("DERECELER"));
  ws.set(4, 1, QStringLiteral("KADRO UNVANI"));
  ws.set(4, 2, pairs ? QStringLiteral("SNF") : QStringLiteral("SINIFI"));
  align(ws, span(3, 1, 4, last), 3);
  // With no rows these ranges would run from row 5 back to row 4, into the heads. The sheet shown
  // before a run comes this way.
  if (rows > 0) {
    align(ws, span(5, 2, rows + 4, 2), 3);
    if (!pairs) align(ws, span(5, 3, rows + 4, last), 1);
  }
  ws.font_name(span(1, 1, rows + 4, last), QStringLiteral("Tahoma"));
  ws.font_size(span(1, 1, rows + 4, last), pairs ? 7 : 6);
  ws.borders(span(3, 1, rows + 4, last));
  // Pair k sits in columns 2k + 1 and 2k + 2, so pair 16 ends in AH; with one figure it sits in
  // column k + 2, ending in R.
  for (int k = 1; k <= 16; ++k) {
    if (pairs) {
      ws.merge(span(3, 2 * k + 1, 3, 2 * k + 2));
      ws.set(3, 2 * k + 1, chart.heads[size_t(k - 1)]);
      ws.set(4, 2 * k + 1, QStringLiteral("D"));
      ws.set(4, 2 * k + 2, QStringLiteral("B"));
    } else {
      ws.set(3, k + 2, chart.heads[size_t(k - 1)]);
      ws.set(4, k + 2, chart.second_heads[size_t(k - 1)]);
    }
  }
  for (int i = 1; i <= rows; ++i) {
    const ChartRow& r = chart.rows[size_t(i - 1)];
    ws.set(i + 4, 1, r.name);
    ws.set(i + 4, 2, r.cls);
    for (int j = 1; j <= (pairs ? 32 : 16); ++j) {
      // With one figure the index skips the second slots: j = 3 reads n[4], the first slot of
      // degree 3.
      const QString shown = picture_text(r.n[size_t(pairs ? j - 1 : 2 * j - 2)], QStringLiteral("n5b"));
      if (!shown.isEmpty()) ws.set(i + 4, j + 2, shown);
    }
  }
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = ws.page().center_vertically = true;
  // 20 rows give "5:24".
  if (rows > 0) ws.row_height(QStringLiteral("%1:%2").arg(5).arg(rows + 4), pairs ? 10 : 11);
  return book;
}

// `choose_figure` tells the two windows apart: with it the user picks one figure and the sheet
// gets a footer, without it the sheet shows both figures.
ReportDecl chart_decl(const QString& procedure, const QString& title, bool choose_figure) {
  ReportDecl d = marked_units_decl(procedure, title);
  if (choose_figure) d.options = {{QStringLiteral("PEPE"), {QStringLiteral(" Dolu"), QStringLiteral(" Boş")}, 1}};
  // The page queue is emptied on opening here, but on closing in the TABLO 2 windows.
  d.on_open = [](frame::ScreenContext&) { report::print_page_queue().clear(); };
  // The footer is looked up when the sheet is built, not when the run ends.
  auto workbook = [choose_figure](const Chart& chart, frame::CodeLists* lists, db::Database& db) {
    if (!choose_figure) return undedb_workbook(chart, QDate::currentDate());
    frame::Lookups lookups(db, lists);
    return unvder_workbook(chart, letter_footer(lookups), QDate::currentDate());
  };
  d.run = [choose_figure, workbook](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    ReportRun r;
    // The option number is passed on as the figure, so the options must stay in the order Dolu,
    // Boş; 0 asks for both.
    const Chart chart = title_chart(db, choose_figure ? choice.options.at(0) : 0, marked_main_units(choice.lists), step, &r.code);
    // The chart is a copy, but `lists` is a pointer and `db` a reference, so both must still be
    // there when the sheet is built.
    r.workbook = [chart, workbook, lists = choice.lists, &db] { return workbook(chart, lists, db); };
    return r;
  };
  // An empty chart gives the bare frame, and the footer is still empty.
  d.sheet_before_run = [choose_figure](db::Database&) {
    return choose_figure ? unvder_workbook({}, QString(), QDate::currentDate()) : undedb_workbook({}, QDate::currentDate());
  };
  return d;
}

}  // namespace

sheet::Workbook undedb_workbook(const Chart& chart, const QDate& today) { return chart_workbook(chart, true, today); }

// Shows the first slot of each pair, where title_chart() has put the chosen figure. The footer is
// added to the finished book, as the shared frame has none.
sheet::Workbook unvder_workbook(const Chart& chart, const QString& footer, const QDate& today) {
  sheet::Workbook book = chart_workbook(chart, false, today);
  book.sheet(1).page().left_footer = footer;
  return book;
}

ReportDecl undedb_decl() {
  return chart_decl(QStringLiteral("undedb"), QStringLiteral("İDARİ ÜNVAN-DERECE DOLU-BOŞ ÇİZELGESİ ( 66 - undedb )"), false);
}

ReportDecl unvder_decl() {
  return chart_decl(QStringLiteral("unvder"), QStringLiteral("İDARİ ÜNVAN-DERECE DOLU VEYA BOŞ ÇİZELGESİ ( 65 - unvder )"),
                    true);
}

}  // namespace cadre
