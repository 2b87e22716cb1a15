#pragma once
// The lists of codes, titles and units were read at login; a screen that writes
// what they hold reads them again, so this station sees a rename at once.
#include "frame/login_state.h"
#include "platform/db/database.h"

namespace reference {

void reload_login_lists(db::Database& db, const frame::LoginState& state);

}  // namespace reference
