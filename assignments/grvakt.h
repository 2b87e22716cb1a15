#pragma once
// `grvakt`: moves the old per-person assignment records of one year (fgor)
// into assignment definitions (grv) and their persons (grvkis), step by step
// as the user presses the buttons: find, assignments, persons, person counts.
// Each step is one unit of work in which a row that cannot be stored (a key
// already there) is reported and skipped while the others are kept.
#include <QDate>
#include <QStringList>
#include <vector>

#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace assignments {

inline constexpr int transfer_rights_group = 15;
inline const QString find_done = QStringLiteral("BULMA İŞLEMİ TAMAMLANDI !!!");
inline const QString store_done = QStringLiteral("KAYIT İŞLEMİ TAMAMLANDI !!!");

// One row of the window's list: an old record, or an assignment with the last
// person copied (step 2) or its person count (step 3).
struct TransferRow {
  schema::Fgor row;
  int count = 0;  // KS
};

struct TransferOutcome {
  bool ran = false;          // false: refused or stopped before storing anything
  QString stop;              // why it did not run, or why its unit of work failed
  std::vector<TransferRow> rows;  // the list after the step (step 1: the rows that made an assignment)
  std::vector<int> positions;     // step 1: the list positions of those rows
  QStringList failures;      // rows that could not be stored, in the program's texts
  int stored = 0;
};

// "BUL": the old records of the year by assignment number and registry number.
std::vector<TransferRow> find_old_assignments(db::Database& db, int year, int* code = nullptr);
// "grv aktar ( 1 )": an assignment from the first row of every run of adjacent
// rows of one year and number, in the list's present order.
TransferOutcome transfer_assignments(db::Database& db, const frame::LoginState& state,
                                     const std::vector<TransferRow>& list);
// "grvkis aktar ( 2 )": the persons of every assignment of the year from its old records.
TransferOutcome transfer_persons(db::Database& db, const frame::LoginState& state, int year);
// "kişi sayısı bul ( 3 )": every assignment's person count of the year.
TransferOutcome count_persons(db::Database& db, const frame::LoginState& state, int year);

void grvakt(frame::ScreenContext& context, qint64 sic_num = 0);

}  // namespace assignments
