#pragma once
// The two annual report forms: `dmsr` (180), the blank report page of a civil
// servant of the user's unit, and `oesr` (179), the report form of academic
// staff with its reporting superiors, printed as a page or filled into the
// template "oesr".
#include <QDate>
#include <QString>
#include <vector>

#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"
#include "platform/report/report.h"

namespace registers {

// ---------------------------------------------------------------- dmsr

struct ReportStaffEntry {
  qint64 SIC_NUM = 0;
  QString STT;  // blank active, "X" leaver, "?" active without an identity row
  QString TC_NUM, PER_ADI, SOY_ADI, UNV_ADI;
  QDate DOG_TAR;
  qint64 GOR_ANA = 0;
};

// The active staff and the leavers whose duty main unit is the user's, by first name and surname.
std::vector<ReportStaffEntry> load_unit_staff_for_report(db::Database& db, const frame::LoginState& state,
                                                         int* code = nullptr);

// The value fields of the page, each ":  " + value; `probation` gives ":  ASALET" for the year.
report::Values dmsr_page_values(const ReportStaffEntry& e, bool probation, int year);
// The page layout: the texts, the labels, the value fields and the photo "FOTO".
report::Report dmsr_report();

// ---------------------------------------------------------------- oesr

struct OesrFields {
  QString SIC_NUM;  // as typed, up to eight characters
  QString ADSOY, KURUM, BAB_ADI, DOG_YER_YIL, BAS_TAR, SIC_YIL;
  QString AD_SOY1, UNV_ADI1, AD_SOY2, UNV_ADI2 = QStringLiteral("Rektör"), AD_SOY3, UNV_ADI3;
};

struct DutyEntry {
  qint64 SIC_NUM = 0;
  QString AD_SOY;
  int STY1 = 1;  // 1 white, 2 light yellow, 3 light red
  QString GORUNV, UNV_ADI, HIZ_ADI;
  QDate BAS_TAR, BIT_TAR;
  int UNV_KOD = 0, ANA = 0, ALT = 0, ABD = 0;
};

struct Candidate {
  QString name, title;
};

struct OesrFind {
  bool cadre = false;     // "Kadrosu bulunamadı.." when false
  bool identity = false;
  int main_unit = 0;      // the cadre main unit, for the candidates
  std::vector<DutyEntry> duties;
  std::vector<Candidate> candidates;
};

// The style of a current duty by the days to its end.
int duty_style(const QDate& end, const QDate& today);
// The person's title as the duty list shows it: 102 for 103 with a level-15
// education; codes up to 103 get " Dr."; "????" without an active cadre row.
QString duty_person_title(frame::Lookups& lookups, int duty_title, bool level15, bool active);

// Finds the person: the fields, the current duties and the first-superior candidates
// (current holders of duties 403, 433, 445 in the cadre main unit).
OesrFind find_oesr_person(db::Database& db, frame::Lookups& lookups, qint64 sic_num, const QDate& today,
                          OesrFields& fields);

report::Report oesr_report();
report::Values oesr_page_values(const OesrFields& f);

letter::Form oesr_form();
letter::Fill oesr_fill(const OesrFields& f);
QString oesr_file_name(const OesrFields& f);

void dmsr(frame::ScreenContext& context);
void oesr(frame::ScreenContext& context);

}  // namespace registers
