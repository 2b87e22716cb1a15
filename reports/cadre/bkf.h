#pragma once
// The empty-cadre form EK-1: every cadre-book row with empty cadres within a
// range of main units, for administrative titles, academic titles or both,
// listed and copied into the official form.
#include <QDate>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/sheet/workbook.h"

namespace cadre {

struct EmptyCadreRow {
  qint64 GEN_KOD = 0;  // the national title code
  QString UNV_ADI;     // up to 30
  int SIN_KOD = 0;     // the service class as the form codes it
  QString SIN_ADI;
  qint64 KAD_DER = 0;
  qint64 ADET = 0;  // the empty cadres
  int TES_KOD = 0;
  QString TES_ADI;
  QString IL_KOD, IL_ADI;
  QString HIZ_ADI;  // up to 60
};

// Administrative titles are 200 and above, academic ones 199 and below.
enum class StaffKind { administrative = 1, academic = 2, all = 3 };

struct EmptyCadreChoice {
  int lower = 0, upper = 0;  // main-unit codes, both included
  StaffKind kind = StaffKind::administrative;
};

struct EmptyCadreList {
  std::vector<EmptyCadreRow> rows;
  qint64 sum = 0;  // of the empty cadres listed
};

// The service-class code of the form: GIH (or GİH) 1, SHS 3, THS 4, AHS 6, YHS 9, any other 0.
int service_class_code(const QString& class_name);

// One bound statement over fkad joined with funv, in unit, title and degree
// order; unit names from the lists of the login (unit 99 with its sub-unit's
// name after a "-"). A title missing from funv leaves the row's texts blank
// but its empty cadres counted.
EmptyCadreList empty_cadres(db::Database& db, const frame::CodeLists* lists, const EmptyCadreChoice& choice,
                            const QString& province_code, int* code = nullptr);

// The form: headings in rows 1 to 6, one row per list row from row 7.
sheet::Workbook ek1_workbook(const std::vector<EmptyCadreRow>& rows, const QString& institution_code, const QDate& today);

void bkf(frame::ScreenContext& context);

}  // namespace cadre
