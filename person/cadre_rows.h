#pragma once
// A cadre record moving between the active staff (fpkad) and the leavers
// (fterk): the columns are copied by name, never by position, because fterk
// has ESK_UNV in the middle and both keep the previous unit as main unit,
// department, sub-unit.
#include "schema/catalogue.h"

namespace person {

// The leaver's row of an active record: ESK_UNV empty.
schema::Fterk leaver_row(const schema::Fpkad& active);
// The active row of a leaver's record: ESK_UNV is dropped.
schema::Fpkad active_row(const schema::Fterk& leaver);

}  // namespace person
