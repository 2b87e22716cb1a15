/*
 * Builds the filter and order for rows_with_persons, which runs the query; within a person, rows
 * without a start date come first.
 */
#include "person/rows_by_person.h"

namespace person {

std::vector<PersonRow> rows_by_person(db::Database& db, const db::TableDef& table, qint64 sic_num, int* code) {
  const QString order = QStringLiteral("ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST");
  if (sic_num == 0) return rows_with_persons(db, table, order, {}, code);
  return rows_with_persons(db, table, QStringLiteral("WHERE r.SIC_NUM = :sic ") + order,
                           {{QStringLiteral(":sic"), sic_num}}, code);
}

}  // namespace person
