#pragma once
// `sicrez`: registry numbers reserved for people expected to join before
// their records exist. A register for the clerks only: nothing checks a new
// registry number against it.
#include <memory>

#include "person/person_register.h"

namespace person {

inline constexpr int sicrez_rights_group = 57;
inline constexpr int sicrez_list_limit = 100;

// The highest reserved numbers, at most 100 read; a user outside main unit 99
// keeps those whose person's cadre or duty main unit is the user's (the rows
// passed over count towards the 100).
std::vector<PersonRow> sicrez_rows(db::Database& db, const frame::LoginState& state, int* code = nullptr);

struct SicrezInput : PersonListState {
  using PersonListState::PersonListState;
};

frame::RegisterDecl sicrez_decl(std::shared_ptr<SicrezInput> input);

void sicrez(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
