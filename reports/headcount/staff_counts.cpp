/*
 * Turns one StaffCountQuery into SQL over the staff rows and reads the result. staff_conditions
 * builds the WHERE text and fills the binds in the same pass; staff_counts puts a grouped SELECT
 * in front of it, and uncounted_persons a plain one that keeps only rows with neither sex code.
 * Because both share that text, the persons listed belong to the same rows that were counted.
 * place_of and title_of choose the cadre or duty columns, so the grouping and the conditions agree
 * on them.
 */
#include "reports/headcount/staff_counts.h"

#include "schema/catalogue.h"

namespace headcount {

namespace {

QString place_of(const StaffCountQuery& q) {
  return q.place == cadre::Place::cadre ? QStringLiteral("p.KAD") : QStringLiteral("p.GOR");
}
QString title_of(const StaffCountQuery& q) { return q.duty_title ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV"); }

// Running out of rows is how a good read ends, so it is reported as ok; another status passes
// through and tells the caller that the rows may be incomplete.
int end_code(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

}  // namespace

QString staff_conditions(const StaffCountQuery& q, db::Binds& binds) {
  const QString p = place_of(q);
  const QString title = title_of(q);
  // The constant first condition lets each later one start with AND, whichever of them are set.
  // Callers may also append their own AND, as uncounted_persons does.
  QString sql = QStringLiteral(" WHERE 1 = 1");
  auto bind = [&](const QString& condition, const QString& name, const QVariant& v) {
    sql += QStringLiteral(" AND ") + condition;
    binds.emplace_back(name, v);
  };
  if (q.titles) {
    bind(title + QStringLiteral(" >= :t1"), QStringLiteral(":t1"), q.titles->first);
    bind(title + QStringLiteral(" <= :t2"), QStringLiteral(":t2"), q.titles->second);
  }
  if (q.degrees) {
    bind(QStringLiteral("p.KAD_DER >= :g1"), QStringLiteral(":g1"), q.degrees->first);
    bind(QStringLiteral("p.KAD_DER <= :g2"), QStringLiteral(":g2"), q.degrees->second);
  }
  if (q.status) bind(QStringLiteral("p.CAL_KOD = :cal"), QStringLiteral(":cal"), *q.status);
  if (q.uni) bind(QStringLiteral("p.UNI = :uni"), QStringLiteral(":uni"), *q.uni);
  // In SQL a NULL compared with 1 is not true, so without the IS NULL test the rows with no MD35
  // value would be lost as well.
  if (q.without_article35) sql += QStringLiteral(" AND (p.MD35 IS NULL OR p.MD35 <> 1)");
  if (q.main_unit != 0) bind(p + QStringLiteral("_ANA = :ana"), QStringLiteral(":ana"), q.main_unit);
  if (q.duty_main_unit != 0) bind(QStringLiteral("p.GOR_ANA = :gana"), QStringLiteral(":gana"), q.duty_main_unit);
  if (q.main_units) {
    bind(p + QStringLiteral("_ANA >= :a1"), QStringLiteral(":a1"), q.main_units->first);
    bind(p + QStringLiteral("_ANA <= :a2"), QStringLiteral(":a2"), q.main_units->second);
  }
  if (q.left_out != 0) bind(p + QStringLiteral("_ANA <> :out"), QStringLiteral(":out"), q.left_out);
  if (q.cadre_main_units) {
    // IN () with nothing inside is not valid SQL, so an empty list becomes a condition that no row
    // meets.
    if (q.cadre_main_units->empty()) {
      sql += QStringLiteral(" AND 1 = 0");
    } else {
      // One placeholder a unit: the names are counted, the codes bound.
      sql += QStringLiteral(" AND p.KAD_ANA IN (");
      // Three units give IN (:m0, :m1, :m2) and three binds in the same order.
      for (size_t i = 0; i < q.cadre_main_units->size(); ++i) {
        const QString name = QStringLiteral(":m%1").arg(i);
        sql += (i ? QStringLiteral(", ") : QString()) + name;
        binds.emplace_back(name, (*q.cadre_main_units)[i]);
      }
      sql += QLatin1Char(')');
    }
  }
  if (q.date != StaffCountQuery::no_date) {
    // Indexed by the DateColumn value, with an unused entry for no_date: KAD_TAR is 2 and picks
    // the third name. Change the enum and this table together.
    static const char* const columns[] = {"", "UNV_TAR", "KAD_TAR", "SON_TAR", "ASA_TAR", "UNI_TAR", "MEM_TAR"};
    const QString column = QStringLiteral("p.") + QLatin1String(columns[int(q.date)]);
    bind(column + QStringLiteral(" >= :d1"), QStringLiteral(":d1"), q.from);
    if (q.to.isValid()) bind(column + QStringLiteral(" <= :d2"), QStringLiteral(":d2"), q.to);
  }
  return sql;
}

std::vector<StaffCount> staff_counts(db::Database& db, const StaffCountQuery& q, int* code) {
  const QString p = place_of(q);
  QString keys;
  if (q.keys == StaffCountQuery::by_main_unit) keys = p + QStringLiteral("_ANA, ");
  if (q.keys == StaffCountQuery::by_unit) keys = QStringLiteral("%1_ANA, %1_ALT, %1_ABD, ").arg(p);
  // The same text serves SELECT and GROUP BY, so the selected key columns are exactly the grouped
  // ones.
  const QString group = keys + title_of(q) + (q.by_degree ? QStringLiteral(", p.KAD_DER") : QString());
  // Both forms yield three count columns, so the reading loop is the same for either.
  const QString counts = q.by_sex ? QStringLiteral(
                                       "COUNT(*), SUM(CASE WHEN n.CIN_KOD = 1 THEN 1 ELSE 0 END), "
                                       "SUM(CASE WHEN n.CIN_KOD = 2 THEN 1 ELSE 0 END)")
                                 : QStringLiteral("COUNT(*), 0, 0");
  QString sql = QStringLiteral("SELECT %1, %2 FROM %3 p").arg(group, counts, db.table_ref(schema::Fpkad::def()));
  if (q.by_sex) sql += QStringLiteral(" LEFT JOIN %1 n ON n.SIC_NUM = p.SIC_NUM").arg(db.table_ref(schema::Pnk::def()));
  db::Binds binds;
  sql += staff_conditions(q, binds);
  sql += QStringLiteral(" GROUP BY ") + group;

  const int key_count = q.keys == StaffCountQuery::by_title ? 0 : q.keys == StaffCountQuery::by_main_unit ? 1 : 3;
  // The counts start after the unit keys, the title and the optional degree. By unit with degree,
  // the title is column 3, the degree 4, and read, male and female are 5, 6 and 7.
  const int at = key_count + 1 + (q.by_degree ? 1 : 0);
  std::vector<StaffCount> out;
  db::Cursor c = db.query(sql, binds);
  int st = 0;
  while ((st = c.next()) == db::status::ok) {
    StaffCount r;
    if (key_count > 0) r.unit.ana = int(c.int_at(0));
    if (key_count > 1) r.unit = {int(c.int_at(0)), int(c.int_at(1)), int(c.int_at(2))};
    r.title = int(c.int_at(key_count));
    if (q.by_degree) r.degree = int(c.int_at(key_count + 1));
    r.read = c.int_at(at);
    r.male = c.int_at(at + 1);
    r.female = c.int_at(at + 2);
    out.push_back(r);
  }
  if (code) *code = end_code(st);
  return out;
}

std::vector<UncountedPerson> uncounted_persons(db::Database& db, const StaffCountQuery& q, int* code) {
  QString sql = QStringLiteral("SELECT p.SIC_NUM, CASE WHEN n.SIC_NUM IS NULL THEN 0 ELSE 1 END FROM %1 p LEFT JOIN %2 n "
                               "ON n.SIC_NUM = p.SIC_NUM")
                    .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
  db::Binds binds;
  sql += staff_conditions(q, binds);
  // A missing pnk row also gives a NULL CIN_KOD, so the first test covers it. NOT IN alone would
  // drop NULLs.
  sql += QStringLiteral(" AND (n.CIN_KOD IS NULL OR n.CIN_KOD NOT IN (1, 2)) ORDER BY p.SIC_NUM");
  std::vector<UncountedPerson> out;
  db::Cursor c = db.query(sql, binds);
  int st = 0;
  while ((st = c.next()) == db::status::ok) out.push_back({c.int_at(0), c.int_at(1) != 0});
  if (code) *code = end_code(st);
  return out;
}

QStringList uncounted_lines(const std::vector<UncountedPerson>& persons) {
  QStringList out;
  for (const UncountedPerson& p : persons)
    out << QString::number(p.sic_num) + (p.identity ? QStringLiteral(" nolu personelin cinsiyetini kontrol ediniz..")
                                                    : QStringLiteral(" nolu personelin nüfus kaydı bulunamadı.."));
  return out;
}

QString blank_zero(qint64 n) { return n == 0 ? QString() : QString::number(n); }

}  // namespace headcount
