#pragma once
// `dernek` (187): the associations members of staff belong to (table fder).
#include <memory>

#include "person/person_register.h"

namespace registers {

inline constexpr int dernek_rights_group = 21;

// One person's memberships, or everybody's for 0, that the user may see, in one statement.
std::vector<person::PersonRow> dernek_rows(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                                           int* code = nullptr);

struct DernekInput : person::PersonListState {
  using PersonListState::PersonListState;
  qint64 sic_num = 0;
};

frame::RegisterDecl dernek_decl(std::shared_ptr<DernekInput> input);

void dernek(frame::ScreenContext& context, qint64 sic_num);

}  // namespace registers
