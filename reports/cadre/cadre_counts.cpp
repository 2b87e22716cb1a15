/*
 * Reads unit rows and grouped counts from the cadre and person tables and brings them together in
 * a CountMatrix. There are two ways to count: the fkad_sums and fpkad_counts functions return
 * counts keyed by unit and title, while fill_matrix reads the units first and lets fill_counts add
 * one grouped statement into the cells. In both, a main-unit grouping sets the lower parts of the
 * unit key to 0, so it matches main-unit rows. Read functions report a normal end of data as ok;
 * after another status their results may be incomplete.
 */
#include "reports/cadre/cadre_counts.h"

#include <QStringList>
#include <map>

#include "schema/catalogue.h"

namespace cadre {

namespace {

// Reading past the last row is how a loop normally ends, so that status must not reach callers as
// an error.
int end_code(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

// Reads (ana[, alt, abd], code, sums...) rows into counts.
int read_grouped(db::Cursor& c, bool by_main_unit, int sums, GroupedCounts& out) {
  // The number of key columns fixes where the rest lies: grouped by main unit the code is column 1
  // and the sums start at 2, otherwise the code is column 3 and the sums start at 4.
  const int keys = by_main_unit ? 1 : 3;
  int st = 0;
  while ((st = c.next()) == db::status::ok) {
    UnitKey k{int(c.int_at(0)), by_main_unit ? 0 : int(c.int_at(1)), by_main_unit ? 0 : int(c.int_at(2))};
    GroupedCounts::Values v{};
    for (int i = 0; i < sums; ++i) v[size_t(i)] = c.int_at(keys + 1 + i);
    out.add(k, int(c.int_at(keys)), v);
  }
  return end_code(st);
}

}  // namespace

std::vector<MatrixRowHead> unit_rows(db::Database& db, const UnitQuery& q, int* code) {
  // WHERE 1 = 1 holds for each row and lets the conditions below all begin with AND, whichever of
  // them apply.
  QString sql = QStringLiteral("SELECT ANA_H, ALT_H, ABD_H, HIZ_ADI FROM %1 WHERE 1 = 1").arg(db.table_ref(schema::Fhiz::def()));
  db::Binds binds;
  switch (q.kind) {
    case UnitQuery::main_units:
      // A main unit is the row whose two lower codes are both 0.
      sql += QStringLiteral(" AND ALT_H = 0 AND ABD_H = 0");
      break;
    case UnitQuery::of_main_unit:
      sql += QStringLiteral(" AND ANA_H = :ana");
      binds.emplace_back(QStringLiteral(":ana"), q.main_unit);
      if (q.without_main_row) sql += QStringLiteral(" AND (ALT_H <> 0 OR ABD_H <> 0)");
      break;
    case UnitQuery::all_units:
      break;
  }
  if (q.active_only) sql += QStringLiteral(" AND AKT = 1");
  if (q.st1_only) sql += QStringLiteral(" AND ST1 <> 0");
  if (q.administrative_only) sql += QStringLiteral(" AND IDR = 1");
  // 0 sets no condition, 2 keeps just the units with ABD_H 99, and other values keep the units
  // without it.
  if (q.revolving_fund != 0) sql += q.revolving_fund == 2 ? QStringLiteral(" AND ABD_H = 99") : QStringLiteral(" AND ABD_H <> 99");
  if (q.uni != 0) {
    sql += QStringLiteral(" AND UNI = :uni");
    binds.emplace_back(QStringLiteral(":uni"), q.uni);
  }
  for (size_t i = 0; i < q.left_out.size(); ++i) {
    // Each excluded unit gets its own placeholder, :out0, :out1 and so on, so the list can have
    // any length and the values stay bound. An empty list adds nothing.
    const QString name = QStringLiteral(":out%1").arg(i);
    sql += QStringLiteral(" AND ANA_H <> ") + name;
    binds.emplace_back(name, q.left_out[i]);
  }
  // Inside one main unit the plain codes give the order unless display order is asked for.
  // Elsewhere ANA_HX leads, and ANA_H at the end settles ties.
  sql += q.kind == UnitQuery::of_main_unit && !q.display_order ? QStringLiteral(" ORDER BY ANA_H, ALT_H, ABD_H")
                                           : QStringLiteral(" ORDER BY ANA_HX, ALT_H, ABD_H, ANA_H");
  std::vector<MatrixRowHead> out;
  // Read through to its end with nothing sent in between: PostgreSQL hands the rows over as
  // they come, with no copy of the whole result kept for going back.
  db::Cursor c = db.stream(sql, binds);
  int st = 0;
  while ((st = c.next()) == db::status::ok) {
    QString name = c.text_at(3, 39);
    // The caption is cut while name still holds its text, since the next line moves name away.
    QString caption = name.left(q.name_chars);
    out.push_back({{int(c.int_at(0)), int(c.int_at(1)), int(c.int_at(2))}, std::move(caption), std::move(name)});
  }
  if (code) *code = end_code(st);
  return out;
}

// Shorthand for the overload below, with the other FkadQuery settings left at their defaults.
GroupedCounts fkad_sums(db::Database& db, bool by_main_unit, const std::vector<FkadSum>& sums, int main_unit, int* code) {
  FkadQuery q;
  q.grouping = by_main_unit ? Grouping::main_unit : Grouping::unit;
  q.main_unit = main_unit;
  return fkad_sums(db, q, sums, code);
}

// Hands each grouped row to the callback as it arrives, without storing it. Rows passed on before
// a failure are not taken back, so the caller must check the returned status before using what it
// gathered.
int each_fkad_sum(db::Database& db, const FkadQuery& q, const std::vector<FkadSum>& sums,
                  const std::function<void(const UnitKey&, int, const GroupedCounts::Values&)>& row) {
  // Indexed by the value of FkadSum, so the order here must follow that enum; fill_counts keeps a
  // second list in the same order.
  static const char* const columns[] = {"SUM(KUL_SAY)", "SUM(BOS_SAY)", "SUM(MD35)", "SUM(SER_SAY)", "SUM(BLO_SAY)", "SUM(SER_SAY + BLO_SAY)"};
  const int keys = q.grouping == Grouping::main_unit ? 1 : q.grouping == Grouping::sub_unit ? 2 : 3;
  const QString unit = QStringList{QStringLiteral("ANA_K"), QStringLiteral("ALT_K"), QStringLiteral("ABD_K")}.mid(0, keys).join(", ");
  // Serves as both the select list and the GROUP BY list, which keeps the two in step.
  const QString group = unit + (q.by_degree ? QStringLiteral(", UNV_KOD, KAD_DER") : QStringLiteral(", UNV_KOD"));
  QString select;
  for (FkadSum s : sums) select += QStringLiteral(", ") + QLatin1String(columns[int(s)]);
  QString sql = QStringLiteral("SELECT %1%2 FROM %3 WHERE UNV_KOD >= :first AND UNV_KOD <= :last")
                    .arg(group, select, db.table_ref(schema::Fkad::def()));
  db::Binds binds{{QStringLiteral(":first"), q.first_title}, {QStringLiteral(":last"), q.last_title}};
  if (q.main_unit != 0) {
    sql += QStringLiteral(" AND ANA_K = :ana");
    binds.emplace_back(QStringLiteral(":ana"), q.main_unit);
  }
  sql += QStringLiteral(" GROUP BY ") + group;
  // Streamed as the units are: `row` sends nothing while the read is open.
  db::Cursor c = db.stream(sql, binds);
  // The code columns between the keys and the sums. Grouped by sub-unit and degree, columns 0 and
  // 1 are the unit, 2 the title, 3 the degree, and the sums start at 2 + 2 = 4.
  const int codes = q.by_degree ? 2 : 1;
  int st = 0;
  while ((st = c.next()) == db::status::ok) {
    UnitKey k{int(c.int_at(0)), keys > 1 ? int(c.int_at(1)) : 0, keys > 2 ? int(c.int_at(2)) : 0};
    // Folding may map several units to one key, so the callback can receive the same key and code
    // more than once.
    if (q.fold) k = q.fold(k);
    const int title = int(c.int_at(keys));
    GroupedCounts::Values v{};
    for (size_t i = 0; i < sums.size(); ++i) v[i] = c.int_at(keys + codes + int(i));
    // With degrees on, title and degree are packed into one code, so readers must look the counts
    // up with degree_code as well.
    row(k, q.by_degree ? degree_code(title, int(c.int_at(keys + 1))) : title, v);
  }
  return end_code(st);
}

// Collects the streamed rows in memory. The status is kept apart from the result, so partial
// counts are returned when the read fails.
GroupedCounts fkad_sums(db::Database& db, const FkadQuery& q, const std::vector<FkadSum>& sums, int* code) {
  GroupedCounts out;
  const int st = each_fkad_sum(db, q, sums, [&out](const UnitKey& k, int c, const GroupedCounts::Values& v) { out.add(k, c, v); });
  if (code) *code = st;
  return out;
}

GroupedCounts fpkad_counts(db::Database& db, Place place, bool by_main_unit, bool working_only, int main_unit, int* code) {
  // The prefix chooses which unit columns are grouped and filtered. The title is taken from
  // KAD_UNV for both places.
  const QString p = place == Place::cadre ? QStringLiteral("KAD") : QStringLiteral("GOR");
  const QString keys = by_main_unit ? QStringLiteral("%1_ANA").arg(p) : QStringLiteral("%1_ANA, %1_ALT, %1_ABD").arg(p);
  QString sql = QStringLiteral("SELECT %1, KAD_UNV, COUNT(*) FROM %2 WHERE KAD_UNV >= :first AND KAD_UNV <= :last")
                    .arg(keys, db.table_ref(schema::Fpkad::def()));
  db::Binds binds{{QStringLiteral(":first"), first_academic_title},
                  {QStringLiteral(":last"), first_academic_title + academic_titles - 1}};
  if (working_only) sql += QStringLiteral(" AND CAL_KOD = 1");
  if (main_unit != 0) {
    sql += QStringLiteral(" AND %1_ANA = :ana").arg(p);
    binds.emplace_back(QStringLiteral(":ana"), main_unit);
  }
  sql += QStringLiteral(" GROUP BY %1, KAD_UNV").arg(keys);
  GroupedCounts out;
  db::Cursor c = db.query(sql, binds);
  const int st = read_grouped(c, by_main_unit, 1, out);
  if (code) *code = st;
  return out;
}

// A title without rows in the range has no entry in the map, so callers must supply the zero
// themselves.
std::map<int, TitleSums> title_sums(db::Database& db, int first, int last, int* code) {
  const QString sql = QStringLiteral(
                          "SELECT UNV_KOD, SUM(KUL_SAY), SUM(BOS_SAY) FROM %1 WHERE UNV_KOD >= :first AND UNV_KOD <= :last "
                          "GROUP BY UNV_KOD")
                          .arg(db.table_ref(schema::Fkad::def()));
  std::map<int, TitleSums> out;
  db::Cursor c = db.query(sql, {{QStringLiteral(":first"), first}, {QStringLiteral(":last"), last}});
  int st = 0;
  while ((st = c.next()) == db::status::ok) out[int(c.int_at(0))] = {c.int_at(1), c.int_at(2)};
  if (code) *code = end_code(st);
  return out;
}

ColumnSet title_columns(int first, int last, int sum) {
  ColumnSet out;
  // Each column spans a single title. The two zeros leave degree and sex open, as fill_counts
  // tests these fields just when they are not 0.
  for (int code = first; code <= last; ++code) out.push_back({code, code, 0, 0, sum});
  return out;
}

UnitQuery scope_query(int scope, int main_unit, int uni, std::vector<int> left_out) {
  UnitQuery q;
  // 1 means the main units, 2 the units of main_unit, and other values all units. main_unit is
  // stored in each case but limits the rows for scope 2 alone.
  q.kind = scope == 1 ? UnitQuery::main_units : scope == 2 ? UnitQuery::of_main_unit : UnitQuery::all_units;
  q.main_unit = main_unit;
  q.uni = uni;
  q.left_out = std::move(left_out);
  return q;
}

int fill_matrix(db::Database& db, const UnitQuery& q, const ColumnSet& columns, const CountSource& source,
                CountMatrix& m, const std::function<void(int, const MatrixColumn&)>& cell) {
  int st = 0;
  std::vector<MatrixRowHead> rows = unit_rows(db, q, &st);
  // The matrix is emptied on failure, so no counts of an earlier fill remain in it.
  if (st != 0) {
    m.reset({});
    return st;
  }
  // unit_rows has read its stream to the end by now, so the next statement can be sent. A main
  // unit of 0 means no limit, which is why it is passed for just one kind of query.
  return fill_counts(db, std::move(rows), q.kind == UnitQuery::main_units,
                     q.kind == UnitQuery::of_main_unit ? q.main_unit : 0, columns, source, m, cell);
}

int fill_counts(db::Database& db, std::vector<MatrixRowHead> rows, bool by_main, int main_unit, const ColumnSet& columns,
                const CountSource& source, CountMatrix& m, const std::function<void(int, const MatrixColumn&)>& cell) {
  int st = 0;
  m.reset(std::move(rows));
  // A multimap, because the same unit may stand in more than one row; each of those rows then gets
  // the full count.
  std::multimap<UnitKey, int> row_of;
  for (int r = 0; r < m.unit_rows(); ++r) row_of.emplace(m.key(r), r);

  // The one grouped statement: unit keys, title, [degree], [sex], the sums.
  const bool book = source.table == CountSource::book;
  const QString unit = book ? QStringLiteral("ANA_K, ALT_K, ABD_K")
                            : QStringLiteral("p.%1_ANA, p.%1_ALT, p.%1_ABD").arg(source.place == Place::cadre ? "KAD" : "GOR");
  // The first of the three unit columns, with its table prefix where there is one. It serves for
  // grouping by main unit and for the main-unit filter.
  const QString ana = unit.section(QLatin1Char(','), 0, 0);
  const QString keys = by_main ? ana : unit;
  const QString title = book ? QStringLiteral("UNV_KOD")
                             : source.title == CountSource::cadre_title ? QStringLiteral("p.KAD_UNV") : QStringLiteral("p.GOR_UNV");
  // The order in which title, degree and sex are appended here is the order in which the read loop
  // takes them.
  QString group = keys + QStringLiteral(", ") + title;
  if (source.by_degree) group += book ? QStringLiteral(", KAD_DER") : QStringLiteral(", p.KAD_DER");
  if (source.by_sex && !book) group += QStringLiteral(", n.CIN_KOD");
  static const char* const sum_columns[] = {"KUL_SAY", "BOS_SAY", "MD35", "SER_SAY", "BLO_SAY", "SER_SAY + BLO_SAY"};
  QString values;
  if (book)
    for (FkadSum s : source.sums) values += QStringLiteral(", SUM(%1)").arg(QLatin1String(sum_columns[int(s)]));
  else
    values = QStringLiteral(", COUNT(*)");
  QString from = book ? db.table_ref(schema::Fkad::def()) : db.table_ref(schema::Fpkad::def()) + QStringLiteral(" p");
  // An inner join: a person row without a partner in the joined table is not counted.
  if (source.by_sex && !book)
    from += QStringLiteral(" JOIN %1 n ON n.SIC_NUM = p.SIC_NUM").arg(db.table_ref(schema::Pnk::def()));
  // Finds the span of titles that covers the columns. The start values form an empty range, so the
  // first column sets low; columns 101 to 105 and 106 to 109 give 101 to 109. Without columns the
  // range 0 to -1 matches nothing.
  int low = 0, high = -1;
  for (const MatrixColumn& c : columns) {
    if (high < low || c.first_title < low) low = c.first_title;
    high = std::max(high, c.last_title);
  }
  QString sql = QStringLiteral("SELECT %1%2 FROM %3 WHERE %4 >= :first AND %4 <= :last").arg(group, values, from, title);
  db::Binds binds{{QStringLiteral(":first"), low}, {QStringLiteral(":last"), high}};
  if (!book && source.working_only) sql += QStringLiteral(" AND p.CAL_KOD = 1");
  if (!book && source.status) {
    sql += QStringLiteral(" AND p.CAL_KOD = :status");
    binds.emplace_back(QStringLiteral(":status"), *source.status);
  }
  // A comparison with null is not true in SQL, so rows with an empty MD35 need their own test to
  // be kept.
  if (!book && source.without_article35) sql += QStringLiteral(" AND (p.MD35 IS NULL OR p.MD35 <> 1)");
  if (book && source.uni != 0) {
    sql += QStringLiteral(" AND UNI = :uni");
    binds.emplace_back(QStringLiteral(":uni"), source.uni);
  }
  if (main_unit != 0) {
    sql += QStringLiteral(" AND %1 = :ana").arg(ana);
    binds.emplace_back(QStringLiteral(":ana"), main_unit);
  }
  sql += QStringLiteral(" GROUP BY ") + group;

  // Summed in memory into every column a row belongs to (bands may overlap).
  const int keys_n = by_main ? 1 : 3;
  const int sums_n = book ? int(source.sums.size()) : 1;
  db::Cursor c = db.query(sql, binds);
  while ((st = c.next()) == db::status::ok) {
    const UnitKey k{int(c.int_at(0)), by_main ? 0 : int(c.int_at(1)), by_main ? 0 : int(c.int_at(2))};
    const auto [first_row, end_row] = row_of.equal_range(k);
    // The statement may return units that are not among the rows; their counts are left out.
    if (first_row == end_row) continue;
    // Walks over the columns in the order of the group list. For persons by unit, degree and sex,
    // 0 to 2 are the unit, 3 the title, 4 the degree, 5 the sex, and the count is column 6.
    int at = keys_n;
    const int code = int(c.int_at(at++));
    const int degree = source.by_degree ? int(c.int_at(at++)) : 0;
    const int sex = source.by_sex && !book ? int(c.int_at(at++)) : 0;
    for (size_t i = 0; i < columns.size(); ++i) {
      const MatrixColumn& col = columns[i];
      if (code < col.first_title || code > col.last_title) continue;
      // Without by_degree the degree is 0 here, so a column that asks for a certain degree stays
      // empty; the same holds for sex.
      if (col.degree != 0 && col.degree != degree) continue;
      if (col.sex != 0 && col.sex != sex) continue;
      // A column whose main or subtracted sum was not selected is skipped. A plus_sum out of range
      // merely drops that addend, and a negative plus_sum or minus_sum means there is none.
      if (col.sum >= sums_n || col.minus_sum >= sums_n) continue;
      qint64 v = c.int_at(at + col.sum);
      if (col.plus_sum >= 0 && col.plus_sum < sums_n) v += c.int_at(at + col.plus_sum);
      if (col.minus_sum >= 0) v -= c.int_at(at + col.minus_sum);
      // Adds to the cell instead of replacing it, since several groups can fall into one column:
      // with a column for titles 101 to 109, a 4 for 101 and a 3 for 102 give 7.
      for (auto row = first_row; row != end_row; ++row) m.set(row->second, int(i), m.at(row->second, int(i)) + v);
    }
  }
  st = end_code(st);
  // On failure the cells hold the counts added so far, and neither the callback nor the totals
  // run.
  if (st != 0) return st;
  // Called once per row and column when the counts are complete, and before total(), so the totals
  // are formed after the callback's work.
  if (cell)
    for (int r = 0; r < m.unit_rows(); ++r)
      for (const MatrixColumn& col : columns) cell(r, col);
  m.total();
  return 0;
}

}  // namespace cadre
