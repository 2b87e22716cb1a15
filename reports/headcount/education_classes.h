#pragma once
// The civil servants (cadre titles 201 to 299) counted by their last education
// level and sex: `egicin`, the level table with the persons behind it and the
// incomplete ones, and `memeg`, the service classes against five education
// bands. Each run reads the persons in one statement and their education rows
// in one more; names come from the login's lists.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/report/pages.h"
#include "platform/sheet/workbook.h"
#include "reports/cadre/count_matrix.h"
#include "reports/cadre/report_frame.h"

namespace headcount {

// `civil_servant_title_range`: above 200 and below 300.
bool civil_servant_title(int kad_unv);

// ------------------------------------------------------------ egicin

struct EgicinLevel {
  int KOD = 0;  // 0 on the total row
  QString MANA;
  qint64 BAY = 0, BAYAN = 0, TOP = 0;
};
struct EgicinPerson {
  qint64 SIC_NUM = 0;
  QString AD_SOY, UNV_ADI, HIZ_ADI;
  int ANA_H = 0, UNV_KOD = 0, EGI_KOD = 0;
};
struct EgicinMissing {
  qint64 SIC_NUM = 0;
  QString AD_SOY, CINS, EGI;  // "X" where the datum is missing
};
struct EgicinCount {
  int code = 0;
  std::vector<EgicinLevel> levels;  // the levels of code list 1/2, then " TOPLAM"
  std::vector<EgicinPerson> counted;
  std::vector<EgicinMissing> missing;
};

// Working civil servants (`cal_kod` 1). A level is found by its code, so a
// code the list does not hold is counted nowhere: its person is listed as
// incomplete with "X" under "EĞİ.". A sex code other than 1 and 2 is listed
// under its level and counted in neither column.
EgicinCount egicin_count(db::Database& db, const frame::CodeLists* lists);
// The counted persons of one level, in the order counted.
std::vector<EgicinPerson> egicin_level_persons(const EgicinCount& count, int level_code);
sheet::Workbook egicin_workbook(const std::vector<EgicinLevel>& levels, const QDate& today);

void egicin(frame::ScreenContext& context);

// ------------------------------------------------------------ memeg

// The service class row of a cadre title: 1 "GIH" 201-242 .. 7 "YH" 281-299; 0 none.
int memeg_class(int kad_unv);
// `education_band`: 1 to 5 for levels 1, 2, 3, 4-9 and 10-16; 0 for the others.
int education_band(int level);

struct MemegCount {
  int code = 0;
  qint64 persons = 0;  // `KISI`
  qint64 read = 0;     // the civil servants read
  // Seven class rows and the totals; five bands and the totals group, each K, E, T.
  cadre::CountMatrix table;
};
// Every status; a person is counted with sex 1 or 2 and a band only.
MemegCount memeg_count(db::Database& db);
report::Pages memeg_pages(const cadre::CountMatrix& table, const QDate& day);

cadre::ReportDecl memeg_decl();
void memeg(frame::ScreenContext& context);

}  // namespace headcount
