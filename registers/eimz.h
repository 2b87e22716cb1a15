#pragma once
// `eimz` (246): the e-signature certificates of the staff (table eimz), with
// their validity, duration, reason, card-reader type and certificate type.
#include <memory>

#include "person/person_register.h"

namespace registers {

struct EimzFilter {
  qint64 sic_num = 0;
  person::Ranges ranges;  // a pair with a bound of 0 is not applied
  bool working_only = true;
};
std::vector<person::PersonRow> eimz_rows(db::Database& db, const frame::LoginState& state, const EimzFilter& f,
                                         int* code = nullptr);

struct EimzInput : person::PersonListState {
  using PersonListState::PersonListState;
  EimzFilter filter;
  bool keep_for_next = true;  // "Ekleme bilgileri sonraki kayda taşı"
};

frame::RegisterDecl eimz_decl(std::shared_ptr<EimzInput> input);
// What the form holds after an add: with `keep` the reason and both types stay.
void eimz_next_entry(db::Record& row, bool keep, const frame::LoginState& state);
sheet::ListExport eimz_sheet(EimzInput& input, const std::vector<db::Record>& rows, const QDate& today);

void eimz(frame::ScreenContext& context, qint64 sic_num);

}  // namespace registers
