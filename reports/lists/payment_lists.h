#pragma once
// The staff with what their supplementary payment depends on: `yanodeme`
// (a title and duty-unit range with the last education, its printed list and
// file) and `yanode` (the holders of one title with an education of code 0,
// pages shown inside the window). Each read in one statement, values bound.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "person/person_list_print.h"
#include "platform/db/database.h"
#include "platform/report/pages.h"
#include "reports/cadre/report_frame.h"

namespace lists {

struct YanodemeChoice {
  int unv1 = 101, unv2 = 300, fak1 = 0, fak2 = 0;
};

struct YanRow {
  qint64 SIC_NUM = 0;
  QString AD_SOY, UNV_ADI;
  QString OGR_DUR;  // the code of the education that ended last, "0" for none
  QString KAD_DER;
  QString KAD_HIZ, GOR_HIZ;
};

// A unit as these lists name it: the main unit where the department code is
// set, else the sub-unit (the main unit's name for sub-unit 0).
QString payment_unit_name(frame::Lookups& names, int ana, int alt, int abd);

QString yanodeme_statement(db::Database& db);
db::Binds yanodeme_binds(const YanodemeChoice& choice);
// In registry-number order.
std::vector<YanRow> yanodeme_rows(db::Database& db, const frame::CodeLists* lists, const YanodemeChoice& choice,
                                  int* code = nullptr);

inline constexpr int yanodeme_rows_per_page = 48;
person::ListPrintLayout yanodeme_print_layout();
std::vector<report::Values> yanodeme_print_rows(const std::vector<YanRow>& rows);
// A line of the file, 141 characters: the registry number in five places with
// leading zeros (a sixth digit takes the blank after them).
QString yanodeme_line(const YanRow& row);
QStringList yanodeme_lines(const std::vector<YanRow>& rows);

void yanodeme(frame::ScreenContext& context);

// ---------------------------------------------------------------- yanode

struct YanodeRow {
  qint64 SIC_NUM = 0;
  QString AD_SOY;
  int EGI_KOD = 0;  // of the education that ended last
  int KAD_DER = 0, KAD_UNV = 0;
  QString ABD;  // the cadre unit's department
};

QString yanode_statement(db::Database& db);
db::Binds yanode_binds(int title);
// The holders of `title` with at least one education row of code 0, by registry number.
std::vector<YanodeRow> yanode_rows(db::Database& db, const frame::CodeLists* lists, int title, int* code = nullptr);

inline constexpr int yanode_rows_per_page = 50;
// On a square paper of 279.4 mm a side.
report::Pages yanode_pages(const std::vector<YanodeRow>& rows);

cadre::ReportDecl yanode_decl();
void yanode(frame::ScreenContext& context);

}  // namespace lists
