#pragma once
// `hizal`: staff employed through service contracts with outside firms. Their
// identity rows (sfbkimlik) and movements (sfbhareket) are filled by another
// system; the screen only reads them: one list row per person and matching
// movement, all movements of a chosen person, and the list's sheet.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/screen_registry.h"
#include "person/person_register.h"
#include "platform/sheet/list_export.h"

namespace person {

struct HizalFilter {
  QString first_name, surname, tc_number;  // contained anywhere; empty: not applied
  int status = 0;                          // CAL_KOD of the movement; 0: not applied
  int cadre_place = 0, duty_place = 0;     // main units; 0: not applied
  int active = 1;                          // " Çalışıyor" 1, " Ayrıldı" 0
  int sex = 0;                             // " Tümü" 0, " Bay" 1, " Bayan" 2
};

// A row of the person list: the person and one movement that passed.
struct HizalRow {
  QString TC_NUM;
  int CAL_KOD = 0;
  QString CAL_ADI, KAD_HIZ, GOR_HIZ, PER_ADI, SOY_ADI;
  QDate DOG_TAR;
  int CIN_KOD = 0;
  QString CIN_ADI;
  QDate KAY_TAR;
  int AKTIF = 0;
};

// A row of the movement list.
struct HizalMovement {
  schema::Sfbhareket row;
  QString CAL_ADI, KAD_UNV_ADI, KAD_HIZ_ADI, GOR_UNV_ADI, GOR_HIZ_ADI;
};

// "Bay" for 1, "Bayan" for 2, blank otherwise.
QString sex_text(int code);

// Persons and their matching movements in one statement, each person's
// movements in record-date order.
std::vector<HizalRow> hizal_rows(db::Database& db, DisplayNames& names, const HizalFilter& f, int* code = nullptr);
// Every movement of one person, in record-date order.
std::vector<HizalMovement> hizal_movements(db::Database& db, DisplayNames& names, const QString& tc_number,
                                           int* code = nullptr);

// The sheet "HİZMET ALIMI LİSTESİ" of the person list.
sheet::ListExport hizal_sheet(const std::vector<HizalRow>& rows, const QDate& today);

void hizal(frame::ScreenContext& context, qint64 sic_num = 0);

}  // namespace person
