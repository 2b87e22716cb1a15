/*
 * Runs each login list loader again in turn, or nothing when no lists are held.
 */
#include "reference/list_reload.h"

#include "frame/code_lists.h"

namespace reference {

void reload_login_lists(db::Database& db, const frame::LoginState& state) {
  if (!state.code_lists) return;
  for (auto& step : frame::code_list_loaders(*state.code_lists, db, state)) step.run();
}

}  // namespace reference
