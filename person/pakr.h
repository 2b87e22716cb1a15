#pragma once
// `pakr`: the relatives of members of staff as the population register gives
// them (table pakr), with the mark of a pair of identity numbers listed twice
// in a row. It writes no change message and no stamps.
#include <memory>

#include "person/person_register.h"

namespace person {

inline constexpr int pakr_rights_group = 46;
inline constexpr int pakr_list_limit = 1000;

enum class PakrSearch { by_registry, by_identity, all };

struct PakrFilter {
  PakrSearch search = PakrSearch::by_registry;
  qint64 sic_num = 0;
  QString tc_num;  // the staff member's identity number as typed
};

// A listed relative is the row with two values after the table's columns: the
// repeat mark (1: the same pair as the entry before) and the staff member's name.
int pakr_flag(const db::Record& r);
QString pakr_staff_name(const db::Record& r);

// The one statement of a list: the row's columns, the staff member's registry
// number, name and cadre main units. `staff_by_identity`: the staff member is
// the one whose identity record holds the row's staff identity number.
QString relatives_statement(db::Database& db, bool staff_by_identity, const QString& tail);

// The search button: by registry number, by the staff identity number, or every row.
std::vector<db::Record> pakr_rows(db::Database& db, const frame::LoginState& state, const PakrFilter& f,
                                  int* code = nullptr);
// Accepting a registry number: the rows whose staff identity number contains
// `tc_num` (all rows when it is empty), each with the staff member whose
// identity record holds that number.
std::vector<db::Record> pakr_rows_by_identity(db::Database& db, const frame::LoginState& state, const QString& tc_num,
                                              int* code = nullptr);

// The registry number a relative added through the form takes: that of the
// identity record holding the staff identity number, else `fallback`.
qint64 pakr_staff_number(db::Database& db, qint64 staff_tc, qint64 fallback);

struct PakrInput : PersonListState {
  using PersonListState::PersonListState;
  PakrFilter filter;
  bool by_identity = false;  // the next fill follows an accepted registry number
  qint64 opened_with = 0;
};
frame::RegisterDecl pakr_decl(std::shared_ptr<PakrInput> input);

void pakr(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
