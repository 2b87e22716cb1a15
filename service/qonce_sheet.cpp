// The old record's list sheet, on the service record's list-sheet writer.
#include "platform/ui/prompt.h"
#include "service/qonce.h"
#include "service/sicoz_sheets.h"

namespace service {

// The sheet rows take over the record pointers, so the records must stay alive until this returns.
sheet::Workbook qonce_list_workbook(const std::vector<QonceSheetRow>& rows, const QDate& today) {
  std::vector<ServiceSheetRow> listed;
  listed.reserve(rows.size());
  for (const QonceSheetRow& r : rows) listed.push_back({r.row, r.mark, r.name});
  return service_list_workbook(fonc_list_sheet(), listed, today);
}

// Dated with the current day. A failed save or opening is shown as a message; success says
// nothing.
void save_qonce_list(const std::vector<QonceSheetRow>& rows) {
  const sheet::SaveResult saved =
      sheet::save_and_open(qonce_list_workbook(rows, QDate::currentDate()), fonc_list_sheet().file_name);
  if (!saved.ok()) ui::message(saved.error);
}

}  // namespace service
