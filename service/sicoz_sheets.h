#pragma once
// The service record's spreadsheets: the list sheet "SİCİL ÖZETİ LİSTESİ",
// written from the rows a list holds (the service record and its older twin
// share it, each naming its own columns), and the one-person service document
// "PERSONEL HİZMET BELGESİ".
#include <QDate>
#include <QString>
#include <vector>

#include "platform/db/table_def.h"
#include "platform/sheet/workbook.h"
#include "service/faksicoz.h"

namespace service {

// What differs between the tables that give the list sheet.
struct ServiceListSheet {
  const db::TableDef* table = nullptr;
  QString heading;    // row 2 and the window caption
  QString file_name;  // the name it is saved under in the output folder
  // Sheet columns C, G, H and M; the other columns have the same names in both tables.
  const char* title = "UNV_ADI";
  const char* retirement_degree = "EME_DER";
  const char* retirement_step = "EME_KAD";
  const char* reason = "XSEBEP";
  bool name_column = true;   // column O: the person's name
  bool aligned = false;      // N2 right, rows 1 and 2 centred, the numbers and dates right
};

// The service record's list (sicoz) and the old record's (fonc).
const ServiceListSheet& sicoz_list_sheet();
const ServiceListSheet& fonc_list_sheet();

// A list row: the table's row, the leaver mark ("*") and the person's name.
struct ServiceSheetRow {
  const db::Record* row = nullptr;
  QString mark;
  QString name;
};

// The list sheet of the rows in list order; written also for no rows.
sheet::Workbook service_list_workbook(const ServiceListSheet& decl, const std::vector<ServiceSheetRow>& rows,
                                      const QDate& today);

// The person part of the service document: identity, cadre title, the
// education on either side of the civil-service entry and military service.
using ServiceDocumentData = SummaryHeader;
ServiceDocumentData load_service_document_data(db::Database& db, const frame::LoginState& state, qint64 sic_num);

// The service document of one person from the sicoz rows of a list, in list
// order (rows of other persons are left out); `logo` and `photo` are picture
// files or empty.
sheet::Workbook service_document_workbook(qint64 sic_num, const ServiceDocumentData& data,
                                          const std::vector<const db::Record*>& rows, const QDate& today,
                                          const QString& logo, const QString& photo);
// "hizmet_belgesi-" and the registry number.
QString service_document_file_name(qint64 sic_num);

}  // namespace service
