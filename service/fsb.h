#pragma once
// `fsb`: the periods a member of staff spent insured outside the civil
// service (SSK public and private sector, Bağ-Kur, other work), with the
// figures the seniority computations read, and their change messages (15,
// 16, 17).
#include <memory>

#include "frame/outbox.h"
#include "person/person_register.h"

namespace service {

inline constexpr int fsb_rights_group = 34;
inline constexpr int fsb_program_right = 196;

// A period with what its message carries besides the row.
struct InsuranceMessage {
  schema::Fsb row;
  QString tc_11;
  QString ssk_number;    // the first 11 characters of the identity record's
  QDate old_start, old_end;  // the row's dates as read for a change
};
const frame::outbox::Layout<InsuranceMessage>& insurance_layout();         // 15 and 16
const frame::outbox::Layout<InsuranceMessage>& insurance_delete_layout();  // 17

struct FsbFilter {
  qint64 sic_num = 0;
  int kind = 0;  // KUR_KOD; 0: every kind
  bool working_only = true;
  bool under_18 = false;  // only periods with days before the 18th birthday
};
std::vector<person::PersonRow> fsb_rows(db::Database& db, const frame::LoginState& state, const FsbFilter& f,
                                        int* code = nullptr);

// The refusal of the form's checks, empty when the row may be written.
QString fsb_check(const schema::Fsb& row);

// "Süre Bul": the span from the start to the end into GUN, AY and YIL, and
// the days between them into GUN_TOP when the start lies before the end.
void find_period_length(schema::Fsb& row);

struct FsbInput : person::PersonListState {
  using PersonListState::PersonListState;
  FsbFilter filter;
  bool adding = false;
};
frame::RegisterDecl fsb_decl(std::shared_ptr<FsbInput> input);

sheet::ListExport fsb_sheet(FsbInput& input, const std::vector<db::Record>& rows, const QDate& today);

void fsb(frame::ScreenContext& context, qint64 sic_num);

}  // namespace service
