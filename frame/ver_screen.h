#pragma once
// The version register: the rows of VER whose highest number every copy of the
// program compares with its own at start-up. A change that would leave the
// highest number other than this program's own asks first, naming the number.
#include <QString>
#include <vector>

#include "frame/login_state.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace frame {

struct ScreenContext;

// The rights group of the register: its add, change and delete flags guard the
// writes (free group 39 of the screen list).
inline constexpr int version_rights_group = 39;

// Creates VER when it is missing ("VER YARATILDI.."); false when it cannot be had.
bool ensure_version_table(db::Database& db);
std::vector<schema::Ver> load_version_list(db::Database& db, int* code = nullptr);
// The number of a new row: the highest plus 1, 1 for an empty table.
double next_version_number(db::Database& db);
// The highest number once `removed` is gone and `added` is in (either may be null).
double highest_version_after(db::Database& db, const schema::Ver* removed, const schema::Ver* added);
// Asks before a change that leaves the highest number at `highest`, unless it is the
// program's own; true to go on.
bool confirm_version_gate(double highest);
// Adds (`as_read` null) or changes a row; the bare error code on failure. -1 when
// refused (the add or change flag of the group) or not confirmed.
int save_version(db::Database& db, const LoginState& op, const schema::Ver* as_read, const schema::Ver& row);
// Deletes a row after the delete flag, "Silinmesinden Eminmisiniz..!" and the gate question.
int delete_version(db::Database& db, const LoginState& op, const schema::Ver& as_read, bool ask = true);

void ver(ScreenContext& context);

}  // namespace frame
