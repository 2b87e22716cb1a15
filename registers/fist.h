#pragma once
// `fist` (183): the gaps between a resignation and the return to duty (table
// fist), with each gap's length in years, months and days stored with the row
// for the seniority totals.
#include <QPointer>
#include <memory>

#include "person/person_register.h"

namespace registers {

inline constexpr int fist_rights_group = 25;

// One person's gaps, or everybody's, in registry-number and start order, that the user may see.
std::vector<person::PersonRow> fist_rows(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                                         int* code = nullptr);

struct FistInput : person::PersonListState {
  using PersonListState::PersonListState;
  qint64 sic_num = 0;
  QPointer<QWidget> form;  // the form open now
};

frame::RegisterDecl fist_decl(std::shared_ptr<FistInput> input);

void fist(frame::ScreenContext& context, qint64 sic_num);

}  // namespace registers
