#include "reports/headcount/staff_counts.h"

#include "schema/catalogue.h"

namespace headcount {

std::vector<StaffCount> staff_counts(db::Database& db, const StaffCountQuery& q, int* code) {
  const QString p = q.place == cadre::Place::cadre ? QStringLiteral("p.KAD") : QStringLiteral("p.GOR");
  const QString title = q.duty_title ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  QString keys;
  if (q.keys == StaffCountQuery::by_main_unit) keys = p + QStringLiteral("_ANA, ");
  if (q.keys == StaffCountQuery::by_unit) keys = QStringLiteral("%1_ANA, %1_ALT, %1_ABD, ").arg(p);
  const QString group = keys + title;
  const QString counts = q.by_sex ? QStringLiteral(
                                       "COUNT(*), SUM(CASE WHEN n.CIN_KOD = 1 THEN 1 ELSE 0 END), "
                                       "SUM(CASE WHEN n.CIN_KOD = 2 THEN 1 ELSE 0 END)")
                                 : QStringLiteral("COUNT(*), 0, 0");
  QString sql = QStringLiteral("SELECT %1, %2 FROM %3 p").arg(group, counts, db.table_ref(schema::Fpkad::def()));
  if (q.by_sex) sql += QStringLiteral(" LEFT JOIN %1 n ON n.SIC_NUM = p.SIC_NUM").arg(db.table_ref(schema::Pnk::def()));
  sql += QStringLiteral(" WHERE 1 = 1");
  db::Binds binds;
  auto bind = [&](const QString& condition, const QString& name, const QVariant& v) {
    sql += QStringLiteral(" AND ") + condition;
    binds.emplace_back(name, v);
  };
  if (q.titles) {
    bind(title + QStringLiteral(" >= :t1"), QStringLiteral(":t1"), q.titles->first);
    bind(title + QStringLiteral(" <= :t2"), QStringLiteral(":t2"), q.titles->second);
  }
  if (q.status) bind(QStringLiteral("p.CAL_KOD = :cal"), QStringLiteral(":cal"), *q.status);
  if (q.without_article35) sql += QStringLiteral(" AND (p.MD35 IS NULL OR p.MD35 <> 1)");
  if (q.main_unit != 0) bind(p + QStringLiteral("_ANA = :ana"), QStringLiteral(":ana"), q.main_unit);
  if (q.main_units) {
    bind(p + QStringLiteral("_ANA >= :a1"), QStringLiteral(":a1"), q.main_units->first);
    bind(p + QStringLiteral("_ANA <= :a2"), QStringLiteral(":a2"), q.main_units->second);
  }
  if (q.left_out != 0) bind(p + QStringLiteral("_ANA <> :out"), QStringLiteral(":out"), q.left_out);
  if (q.date != StaffCountQuery::no_date) {
    static const char* const columns[] = {"", "UNV_TAR", "KAD_TAR", "SON_TAR", "ASA_TAR", "UNI_TAR", "MEM_TAR"};
    const QString column = QStringLiteral("p.") + QLatin1String(columns[int(q.date)]);
    bind(column + QStringLiteral(" >= :d1"), QStringLiteral(":d1"), q.from);
    bind(column + QStringLiteral(" <= :d2"), QStringLiteral(":d2"), q.to);
  }
  sql += QStringLiteral(" GROUP BY ") + group;

  const int key_count = q.keys == StaffCountQuery::by_title ? 0 : q.keys == StaffCountQuery::by_main_unit ? 1 : 3;
  std::vector<StaffCount> out;
  db::Cursor c = db.query(sql, binds);
  int st = 0;
  while ((st = c.next()) == db::status::ok) {
    StaffCount r;
    if (key_count > 0) r.unit.ana = int(c.int_at(0));
    if (key_count > 1) r.unit = {int(c.int_at(0)), int(c.int_at(1)), int(c.int_at(2))};
    r.title = int(c.int_at(key_count));
    r.read = c.int_at(key_count + 1);
    r.male = c.int_at(key_count + 2);
    r.female = c.int_at(key_count + 3);
    out.push_back(r);
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

QString blank_zero(qint64 n) { return n == 0 ? QString() : QString::number(n); }

}  // namespace headcount
