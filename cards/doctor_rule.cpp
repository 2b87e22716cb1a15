/*
 * Builds the SQL test for a doctor's level and the values it binds. Both functions walk the same
 * level list and take placeholder names from one helper, so text and binds stay matched.
 */
#include "cards/doctor_rule.h"

#include "frame/education_levels.h"
#include "schema/catalogue.h"

namespace cards {

namespace {
// Names count from one: index 0 gives :dr1.
QString level_bind(size_t i) { return QStringLiteral(":dr%1").arg(i + 1); }
}  // namespace

QString doctor_column(db::Database& db, const QString& sic_column) {
  QStringList levels;
  for (size_t i = 0; i < frame::education::doctor_levels.size(); ++i) levels << level_bind(i);
  return QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM %1 e WHERE e.SIC_NUM = %2 AND e.EGI_KOD IN (%3)) THEN 1 ELSE 0 END")
      .arg(db.table_ref(schema::Fegi::def()), sic_column, levels.join(QStringLiteral(", ")));
}

void add_doctor_binds(db::Binds& binds) {
  for (size_t i = 0; i < frame::education::doctor_levels.size(); ++i)
    binds.emplace_back(level_bind(i), frame::education::doctor_levels[i]);
}

}  // namespace cards
