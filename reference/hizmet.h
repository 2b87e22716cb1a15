#pragma once
// The unit list `hizmet` (units of three levels in fhiz) and the science-branch
// list `bd` (fbd), with their forms, printed lists and the unit list's sheet.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/register_frame.h"
#include "platform/report/pages.h"
#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

namespace reference {

// ---------------------------------------------------------------- units

// "030200": the three codes, two digits each, run together.
QString unit_code_text(qint64 main, qint64 sub, qint64 department);
// "03 02 00": the code text of the printed lists.
QString unit_print_code(qint64 main, qint64 sub, qint64 department);
// -1 main unit, -2 sub-unit (both nodes of the list's tree), 3 department.
int unit_tree_level(qint64 sub, qint64 department);

// Every unit, passive ones too, in display order.
std::vector<db::Record> load_unit_list(db::Database& db, const frame::LoginState& state, int* code);

// What still refers to a unit or to anything below it.
struct UnitUse {
  qint64 persons = 0;    // staff whose cadre or duty unit it is
  qint64 cadres = 0;     // cadre counts
  qint64 positions = 0;  // numbered positions of the cadre ledger
  qint64 sub_units = 0;  // sub-units and departments below it
  qint64 branches = 0;   // science branches below it
  int code = 0;          // status of the read
  bool any() const { return persons || cadres || positions || sub_units || branches; }
};
UnitUse unit_use(db::Database& db, qint64 main, qint64 sub, qint64 department);
// The refusal of a delete naming what uses the unit; empty when nothing does.
QString unit_delete_refusal(db::Database& db, const db::Record& unit);
// Codes out of the two-digit range, a missing main unit or name; empty when the row is good.
QString unit_form_refusal(const db::Record& row, bool branch);

// Which levels the sheet takes ("Ana Birim", "Alt Birim", "Ana Bim Dalı").
struct UnitLevels {
  bool main_units = true;
  bool sub_units = false;
  bool departments = false;
};
sheet::Workbook export_unit_list(const std::vector<schema::Fhiz>& entries, UnitLevels levels, const QDate& today);

// One line of the printed unit and science-branch lists.
struct PrintLine {
  QString code;
  QString name;
};
// List positions `from` to `to` (1 up) as the two range fields give them:
// an empty start is the first entry, an empty end the last.
std::pair<int, int> print_range(const QString& from, const QString& to, int count);
report::Pages print_unit_list(const std::vector<PrintLine>& lines, const QDate& login_date);
// The lines of list positions SAT1 to SAT2 of a unit or branch screen, in list
// order; a branch prints the codes of its department.
std::vector<PrintLine> unit_print_lines(frame::RegisterScreen& screen);

frame::RegisterDecl hizmet_decl();
void hizmet(db::Database& db, const frame::LoginState& state, QWidget* parent = nullptr);

// ---------------------------------------------------------------- science branches

// "03020104": the four codes, two digits each.
QString branch_code_text(qint64 main, qint64 sub, qint64 department, qint64 branch);
// -1 main unit, -2 sub-unit, -3 department, 4 science branch.
int branch_tree_level(qint64 sub, qint64 department, qint64 branch);
std::vector<db::Record> load_science_branch_list(db::Database& db, const frame::LoginState& state, int* code);

frame::RegisterDecl bd_decl();
void bd(db::Database& db, const frame::LoginState& state, QWidget* parent = nullptr);

}  // namespace reference
