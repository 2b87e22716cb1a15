#pragma once
// The list statement most registers share: one person's rows, or everybody's.
#include "person/person_register.h"

namespace person {

// The rows of `table` of the person `sic_num` (all rows when 0), each with its
// person, in registry-number and start-date order (`BAS_TAR`), in one statement.
std::vector<PersonRow> rows_by_person(db::Database& db, const db::TableDef& table, qint64 sic_num,
                                      int* code = nullptr);

}  // namespace person
