#pragma once
// `p13bakt`: loads a group of 13/b-4 assignments from a workbook, one person
// per sheet row (A registry number, B identity number, D first name, E
// surname), all with the same period, approval and duty unit, into pgor13b.
// The rows read are shown first; the write takes all of them or none.
#include <QDate>
#include <QString>

#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/sheet/reader.h"
#include "reference/unvan.h"

namespace assignments {

inline constexpr int import13b_rights_group = 49;
inline const QString zero_row_refusal = QStringLiteral("Başlangıç ve bitiş satır nosu sıfır olamaz..");
inline const QString row_order_refusal = QStringLiteral("Başlangıç sayısı >= bitiş sayısı olamaz..");

// The values every row of one import shares.
struct Import13bBatch {
  QDate start{2015, 1, 1}, end{2018, 12, 31}, approval{2017, 9, 5};
  QString approval_number = QStringLiteral("109737");
  int duty_unit = 86;
};

// The refusal of a row range, empty when it may be read. A range of one row is refused too.
QString import13b_range_refusal(int first, int last);
// The first worksheet of the chosen workbook, columns A to E; a message when it cannot be used.
sheet::ReadResult open_13b_import_sheet(const QString& path);
// Rows `first` to `last` of the sheet, each with the person's name as held and
// cadre unit (active record, else the leaver's, else 0), read for all rows at once.
reference::SheetImport read_13b_import_rows(db::Database& db, const sheet::Grid& sheet, int first, int last,
                                            const Import13bBatch& batch);
// Refuses the lines whose person already has an assignment starting that day
// (or twice in the preview), then writes all of them in one unit of work.
reference::ImportOutcome store_13b_import_rows(db::Database& db, const frame::LoginState& state,
                                               reference::SheetImport& preview);

void p13bakt(frame::ScreenContext& context, qint64 sic_num = 0);

}  // namespace assignments
