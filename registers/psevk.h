#pragma once
// `psevk` (197): the book of patients referred by the health service to
// outside institutions, numbered from 1 within each year.
#include <memory>

#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "frame/session_values.h"

namespace registers {

// Its flags stand in the place of group 28 of the rights text.
inline constexpr int psevk_rights_group = 28;

struct ReferralSearch {
  qint64 number = 0;  // KAY_NUM; 0: any
  QString staff_name, patient_name, institution;  // prefixes
  int relation = 0;   // YAK_DER; 0: any
  int year = 0;       // YIL; always compared
};

// The rows of the search, by record number and date.
std::vector<db::Record> search_referrals(db::Database& db, const ReferralSearch& s, int* code = nullptr);

// The highest record number of the year + 1, or 1 for a year without referrals.
frame::ServerNumber next_referral_number(db::Database& db, int year);

struct PsevkInput {
  explicit PsevkInput(db::Database& db) : db(db) {}
  db::Database& db;
  ReferralSearch search;
};
frame::RegisterDecl psevk_decl(std::shared_ptr<PsevkInput> input, const frame::LoginState& state);

void psevk(frame::ScreenContext& context);

}  // namespace registers
