#pragma once
// `tzmnt`: the yearly raises and compensations of each member of staff with
// the scores some of them depend on (table tzmnt, one row per person and year).
#include <memory>

#include "person/person_register.h"

namespace person {

inline constexpr int tzmnt_rights_group = 60;

// One person's rows, or (0) every row, by registry number and year; the unit rule applies.
std::vector<PersonRow> tzmnt_rows(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                                  int* code = nullptr);

struct TzmntInput : PersonListState {
  using PersonListState::PersonListState;
  qint64 sic_num = 0;
  std::function<void()> clear_person_panel;  // the form's person texts, emptied for the next row
};

frame::RegisterDecl tzmnt_decl(std::shared_ptr<TzmntInput> input);

void tzmnt(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
