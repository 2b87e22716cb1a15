#pragma once
// `egisin`: for the marked main units, the staff whose education rows carry a
// chosen service class, and after each unit a blank row and its current
// holders of administrative duties with education in the health class.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace headcount {

// One row of `EGSQ`; a separator row has SIC_NUM 0 and every field blank.
struct EgisinRow {
  qint64 SIC_NUM = 0;
  QString TC_NUM, UNV_ADI;
  int IDRK = 0;
  QString IDR_UNV, PER_ADI, SOY_ADI;
  int KAD_DER = 0;
  QString HIZ_ANA, HIZ_ALT, HIZ_ABD;
  int EGI_KOD = 0;
  QDate BIT_TAR;
  QString OKU_ADI, FAK_ADI, BOL_ADI;
  QDate MEM_TAR, UNI_TAR;
  QString SNF, KTGR, BRNS, AKD, IDA, DRM;
  int gor_ana = 0, kad_ana = 0;
};

struct EgisinList {
  int code = 0;
  std::vector<EgisinRow> rows;
  QString statement;  // the duty holders' statement with its values, for `STRF`
  qint64 read = 0;    // the staff and duty-holder rows read
};

// The wording of a class: 1, 2, 3 and 7 their own classes, anything else the health class.
QString class_wording(const QString& cls);

// `marked` the main units in list order; `cls` the chosen class (blank matches an
// empty class). Nothing is read when no unit is marked; three statements otherwise.
EgisinList egisin_rows(db::Database& db, const frame::CodeLists* lists, const std::vector<int>& marked,
                       const QString& cls, const QDate& today);
// The statements egisin_rows sends, for the benchmark's bare fetch.
QString egisin_staff_statement(db::Database& db);
QString egisin_duty_statement(db::Database& db);
QString egisin_persons_subquery(db::Database& db);
sheet::Workbook egisin_workbook(const std::vector<EgisinRow>& rows);

void egisin(frame::ScreenContext& context);

}  // namespace headcount
