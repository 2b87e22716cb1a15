#pragma once
// `kurs` (184): the courses and training events the staff attended (table
// fkurs), listed by kind, unit and start date, and entered once for a whole
// list of registry numbers.
#include <memory>

#include "person/person_register.h"

namespace registers {

inline constexpr int kurs_rights_group = 22;

struct KursFilter {
  qint64 sic_num = 0;
  int kind = 0;                      // KUR_KOD; 0: every kind
  int unit_low = 0, unit_high = 0;   // duty main unit; off when either is 0
  bool dates = true;                 // "Tarihler ..."
  QDate from, to;
  bool working_only = true;
};
// The last 365 days, the units from the first to the last.
KursFilter kurs_defaults(const frame::CodeLists* lists, const QDate& today);
// The list in one statement. A person not in active staff (listed with "???")
// has no duty unit to hold against the unit range and is not held back by it.
std::vector<person::PersonRow> kurs_rows(db::Database& db, const frame::LoginState& state, const KursFilter& f,
                                         int* code = nullptr);

struct StaffName {
  qint64 sic_num = 0;
  QString name;
};
// Every active member of staff with the name, in registry-number order, in one statement.
std::vector<StaffName> list_all_staff_names(db::Database& db);

struct KursInput : person::PersonListState {
  using PersonListState::PersonListState;
  KursFilter filter;
  bool bulk = false;               // "Sicil Noları --->"
  std::vector<StaffName> chosen;   // the numbers the bulk entry stores the course for
};

frame::RegisterDecl kurs_decl(std::shared_ptr<KursInput> input);
sheet::ListExport kurs_sheet(KursInput& input, const std::vector<db::Record>& rows, const QDate& today);

void kurs(frame::ScreenContext& context, qint64 sic_num);

}  // namespace registers
