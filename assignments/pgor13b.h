#pragma once
// `pgor13b` (202): the 13/b-4 assignments (table pgor13b): a person sent from
// the cadre unit to work in another unit for a period, with the list's
// filters, the assignment form, the sheet and the change messages.
#include <QDate>
#include <memory>
#include <vector>

#include "person/person_register.h"
#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

namespace assignments {

struct AssignmentFilter {
  qint64 sic_num = 0;  // 0: the unit, else every row
  int ana = 0, alt = 0, abd = 0;  // duty unit; ana 0 is none
  int title_low = 0, title_high = 0;  // the person's cadre title, ends included
  bool full_time = false, keeps_duties = false, some_days = false;
  bool dates = false;  // start and end both inside the range
  QDate from, to;
};

// One shown assignment: the stored row and what the list derives from it.
struct AssignmentEntry {
  schema::Pgor13b row;
  QString ST, TZ, AGU, HBG, UNV_ADI, AD_SOY, GOR_HIZ, KAD_HIZ;
  int style = 1;  // of the number, title, name and date columns
};

struct Pgor13bInput : person::PersonListState {
  Pgor13bInput(db::Database& db, frame::LoginState& state, QDate today = QDate::currentDate())
      : PersonListState(db, state), today(today) {}
  QDate today;
  AssignmentFilter filter;
  // The one row builder, for filled and stored rows alike.
  AssignmentEntry entry(const db::Record& row);
};

// WHERE and ORDER BY of the list's statement over the table's alias r.
QString assignment_rows_tail(const AssignmentFilter& f, db::Binds& binds);
// The assignments the filter admits, each with its person, in one statement.
std::vector<person::PersonRow> assignment_rows(Pgor13bInput& in, int* code = nullptr);
// 3 ended, 2 in its last ten days, else 1.
int assignment_style(const QDate& end, const QDate& today);

frame::RegisterDecl pgor13b_decl(std::shared_ptr<Pgor13bInput> in);
sheet::Workbook assignment13b_sheet(const std::vector<AssignmentEntry>& rows, const QDate& today);

void pgor13b(frame::ScreenContext& context, qint64 sic_num);

}  // namespace assignments
