#pragma once
// The two-up address labels on the label roll (`akdeti`, `idaeti`, `etiket1`)
// and the name list for card printing (`islist`): the staff read in one
// statement, the pages laid out from the layouts below, and their windows on
// the report frame.
#include <QDate>
#include <QString>
#include <vector>

#include "platform/db/database.h"
#include "platform/report/report.h"
#include "reports/cadre/report_frame.h"

namespace frame {
class CodeLists;
}

namespace labels {

// The three screens differ only in what this table holds.
struct RollKind {
  QString procedure, title;
  int title_first = 101, title_last = 109;
  bool login_units = false;    // the unit range opens on the login's first and last main unit, not 1 to 50
  bool title_line = true;      // the duty title on the label's second line
  bool name_padded = true;     // first name padded to 14, surname at once; else one blank between
  bool department_rule = true; // department, else sub-unit, else blank; main unit blank for an unknown unit
  bool step_per_row = false;   // the bar steps once per row of two
  bool page_range = false;     // `SS1`/`SS2`, printing armed by "Yaz" and done as the window closes
  bool scale = false;          // `BUY`, the scale of the pages in per cent
  QString accept_text = QStringLiteral(" Kabül"), print_text = QStringLiteral("Yaz");
};
const RollKind& akdeti_kind();
const RollKind& idaeti_kind();
const RollKind& etiket1_kind();

struct RollRange {
  int fak1 = 1, fak2 = 50, unv1 = 101, unv2 = 109;
};

struct RollLabel {
  QString title, name, department, main_unit;
};

// The one statement of a preparation, and its values.
QString roll_statement(db::Database& db);
db::Binds roll_binds(const RollRange& range);

// The labels of the staff whose cadre main unit and cadre title lie in the
// ranges, bounds included, whatever their employment, in cadre unit order.
std::vector<RollLabel> roll_labels(db::Database& db, const frame::CodeLists* lists, const RollKind& kind,
                                   const RollRange& range, int* code);

// One roll page per two labels, the lonely last one beside the filler;
// `scale_percent` 0 leaves the layout as drawn.
report::Pages roll_pages(const RollKind& kind, const std::vector<RollLabel>& labels, int scale_percent = 0);

cadre::ReportDecl roll_decl(const RollKind& kind);

// `islist`: the entries of every cadre row by registry number: the number in
// five digits, two blanks, the full name, cut to 40.
QString islist_statement(db::Database& db);
std::vector<QString> islist_entries(db::Database& db, int* code);
report::Pages islist_pages(const std::vector<QString>& entries, const QDate& day);
cadre::ReportDecl islist_decl();

// A layout drawn at `percent` of its size (fonts too); 0 and 100 leave it.
report::Report scaled(report::Report r, int percent);

}  // namespace labels
