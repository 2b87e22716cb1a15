#pragma once
// Two transfer tools on the cadre tables: `flaktar` moves non-working cadre rows
// (CAL_KOD 0) of fpkad to the leavers (fterk); `kimakt` gives every cadre row
// without a promotion date (KAD_DER_TAR) one typed date.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/screen_registry.h"

namespace exchange {

// A row of flaktar's list: the cadre and duty units fill in for each other when one
// is 0, a blank identity number comes from pnk.
struct NonWorkingRow {
  qint64 sic_num = 0;
  QString tc_num;
  qint64 cal_kod = 0, kad_ana = 0, gor_ana = 0, kad_unv = 0;
  QString name;  // "---" without a pnk row
};

// Every fpkad row of employment status 0, by registry number, with its pnk values, in one statement.
std::vector<NonWorkingRow> non_working_rows(db::Database& db, int* code = nullptr);
QString non_working_statement(db::Database& db);

// The user name the moved rows carry: the transfer_stamp_user setting, else the clerk's own.
QString transfer_stamp_user(const frame::LoginState& state);

enum class MoveEnd { moved, refused, not_read, not_added, not_deleted, not_committed };
struct MoveResult {
  MoveEnd end = MoveEnd::refused;
  int code = 0;
  QString message;  // what the screen shows; empty when moved or refused by the right check
};
// Moves the row to fterk and deletes it from fpkad in one unit: either both or neither.
MoveResult move_to_leavers(db::Database& db, const frame::LoginState& state, const NonWorkingRow& row,
                           const QDate& today = QDate::currentDate());

void flaktar(frame::ScreenContext& context);

// A row of kimakt's list.
struct UndatedRow {
  qint64 sic_num = 0;
  QDate kad_der_tar;
  QString tc_num;
};
std::vector<UndatedRow> undated_rows(db::Database& db, int* code = nullptr);
QString undated_statement(db::Database& db);

struct DatingResult {
  bool done = false;
  int rows = 0;     // rows dated
  int code = 0;
  QString message;  // the refusal or failure shown; empty when done
};
// Sets KAD_DER_TAR of the listed rows to `date` with one statement in one unit.
DatingResult date_rows(db::Database& db, const frame::LoginState& state, const std::vector<qint64>& sic_nums,
                       const QDate& date);

void kimakt(frame::ScreenContext& context);

}  // namespace exchange
