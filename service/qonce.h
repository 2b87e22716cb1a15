#pragma once
// `qonce`: the old service record (`fonc`), the periods as they were kept
// before the current service record. Browse, form and row search are the
// service record's; no change messages, no stamps.
#include <QString>
#include <memory>
#include <optional>

#include "person/person_register.h"
#include "platform/sheet/workbook.h"

namespace service {

// What the browse searches with.
struct QonceInput : person::PersonListState {
  using PersonListState::PersonListState;
  qint64 sic_num = 0;
  QString workplace;     // the rows whose workplace begins with it
  qint64 reason = 0;     // old reason code of the filter
  QString reason_text;   // the filter's text
  bool working_only = false;
  int option = 1;                          // 1 the row search, 2 to 6 the checks
  std::optional<db::Record> last_listed;  // what a new row starts from
  QString closing;                         // what the last fill ends with ("Arama işlemi bitti..")
  qint64 last_examined = 0;                // the last person a check walked
};

// The search of the option over `fonc`, on the service record's engine. The row
// search: the reason's rows over all staff, else the rows whose workplace begins
// with the text, else the person's; numbers above 99999 are never listed.
std::vector<person::PersonRow> list_old_service_rows(db::Database& db, QonceInput& in, int* code = nullptr);

// The list sheet of the rows in list order, each with its mark ("*") and name.
struct QonceSheetRow {
  const db::Record* row = nullptr;
  QString mark, name;
};
sheet::Workbook qonce_list_workbook(const std::vector<QonceSheetRow>& rows, const QDate& today);
// Saves it into the output folder and opens it; a failure is shown.
void save_qonce_list(const std::vector<QonceSheetRow>& rows);

frame::RegisterDecl qonce_decl(std::shared_ptr<QonceInput> input);

void qonce(frame::ScreenContext& context, qint64 sic_num);

}  // namespace service
