#pragma once
// `prv` (199): the register of the periods in which someone acted for the
// rectorate (table prv), its list, form and sheet.
#include <QDate>
#include <memory>
#include <vector>

#include "person/person_register.h"
#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

namespace assignments {

struct PrvFilter {
  qint64 sic_num = 0;  // 0: every person
  bool dates = false;  // the start inside the range
  QDate from, to;
  QString city, country;  // prefixes, case kept
};

inline const QString prv_number_refusal = QStringLiteral("Sicil numarasını giriniz..");
inline const QString prv_city_refusal = QStringLiteral("İl Adını Giriniz..");
inline const QString prv_country_refusal = QStringLiteral("Ülke Adını Giriniz..");
inline const QString prv_found = QStringLiteral("BULMA İŞLEMİ TAMAMLANDI !!!");

// The rows the filter admits: by person and start; one person's by start. One statement.
std::vector<db::Record> acting_rector_rows(db::Database& db, const PrvFilter& f, int* code = nullptr);
// The refusal of a new row, in the order the form checks; empty when it may be stored.
QString acting_rector_refusal(const schema::Prv& row);
// The place of the sheet: province / country, or the one given.
QString acting_rector_place(const QString& city, const QString& country);

struct PrvInput {
  PrvFilter filter;
};
frame::RegisterDecl prv_decl(std::shared_ptr<PrvInput> in, const frame::LoginState& state);
sheet::Workbook acting_rector_sheet(const std::vector<schema::Prv>& rows);

void prv(frame::ScreenContext& context, qint64 unused);

}  // namespace assignments
