#pragma once
// `borc`: the periods a member of staff has bought back (borçlanma), with
// the debt, the payment and the law the debt arose under. No change messages.
#include <memory>

#include "person/person_register.h"

namespace service {

inline constexpr int borc_rights_group = 13;
inline constexpr int borc_program_right = 186;

struct BorcFilter {
  qint64 sic_num = 0;
  int kind = 0;  // BOR_KOD; 0: every kind
};
std::vector<person::PersonRow> borc_rows(db::Database& db, const frame::LoginState& state, const BorcFilter& f,
                                         int* code = nullptr);

struct BorcInput : person::PersonListState {
  using PersonListState::PersonListState;
  BorcFilter filter;
};
frame::RegisterDecl borc_decl(std::shared_ptr<BorcInput> input);

void borc(frame::ScreenContext& context, qint64 sic_num);

}  // namespace service
