#pragma once
// The report frame: a report screen is a declaration. The frame lays out the
// choices the declaration shows (unit scope `PIPI`, duty or cadre title
// `PEPE`, university `UNI`, the article-35 box `MD35`, the main-unit list
// `ANA`, the title lists), the status line `DURUM`, the bar `PB`, "Kabul"
// and "İptal", and the outputs of its variant: A the pages inside the window
// with paging and `YAZDIR`, B a spreadsheet written at the end of every run,
// C both, the sheet from `BEXCEL` after a run. "Kabul" calls the declaration's
// run, which reads with bound, grouped statements and gives back the pages
// and the sheet, or the status of the read that failed: then its text is shown
// and no page is left. `YAZDIR` closes the window and the pages go to the
// printer chosen with Ctrl+Y; "İptal" discards them.
#include <functional>

#include "frame/screen_registry.h"
#include "platform/report/pages.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/progress.h"

namespace cadre {

// What the user set on the window when "Kabul" was pressed.
struct ReportChoices {
  int scope = 1;        // `PIPI`: 1 main units, 2 one main unit's units, 3 every unit
  int main_unit = 0;    // `ANA`
  int title_kind = 1;   // `PEPE`: 1 " Görev" (duty title), 2 " Kadro" (cadre title)
  int uni = 1;          // `UNI`: 1 " Velmora Üniv.", 2 " Dervin v.s."
  bool article35 = false;  // `MD35` ticked
  int paper = 1;        // `EXC`: the sheet's paper, 1 A4, 2 A3
  int title = 0;        // `UNV_ADI`: the chosen title code, 0 none
  QString title_name;   // its name
};

// What a run gives back: the pages (variants A and C) and how to build the
// sheet of its result (B, C); a status other than 0 is the failed read's.
struct ReportRun {
  int code = 0;
  report::Pages pages;
  std::function<sheet::Workbook()> workbook;
};

// A step of a run: the status line's text; the bar moves on with each call.
using ReportStep = std::function<void(const QString& status)>;

struct ReportDecl {
  QString procedure;  // the module's name; the spreadsheet's file name
  QString title;      // the window's
  enum Variant { A, B, C } variant = A;

  bool scope = true;          // `PIPI`
  bool title_kind = false;    // `PEPE`
  QStringList title_kind_labels{QStringLiteral(" Görev"), QStringLiteral(" Kadro")};
  bool university = false;    // `UNI`
  QString campus_note;        // `STRING3U` beside `UNI`
  QString article35;          // `MD35`'s text; no box when empty
  bool paper = false;         // `EXC`: " A4 ( %52 )", " A3 ( % 76 )"
  // `UNV_ADI` over `UNVQ`; without a title chosen the run is refused with this text.
  QString title_missing;
  enum MainUnits { no_main_units, ANAQ, HANAKODQUE, FAKQ } main_units = HANAKODQUE;  // `ANA` over that list
  QString main_unit_name = QStringLiteral("ANA");
  // `UNV1`/`UNV2` over `UNVQUE` with their note; shown disabled, since no run reads them.
  QString title_lists_note;
  QString note;  // a line of text under the choices

  QString accept_text = QStringLiteral("Kabul");
  QString leave_text = QStringLiteral("İptal");
  // `DERSAY` and `UNVSAY` in place of `DURUM`: a step's status is the degree
  // in hand, a tab, then the title in hand.
  bool degree_and_title = false;
  bool paging = true;          // page buttons; the preview shows page 1 only when false
  // The sheet `BEXCEL` builds before the first run; `BEXCEL` waits for a run when unset.
  std::function<sheet::Workbook(db::Database&)> sheet_before_run;
  // `YAZDIR` closes the window and prints; when false it marks the pages,
  // printed as the next run starts or the window is left.
  bool print_leaves = true;
  bool page_numbers = true;  // `SAYFA`/`TOPSAY`; `TOSA` when false
  // Both styles start every run on fresh pages; keep-open windows differ only
  // in the original's report handling, which the pages here need not copy.
  bool reopen = true;
  ui::WrapForm progress_form = ui::WrapForm::add_then_wrap;
  int wrap = 60;

  std::function<ReportRun(db::Database&, const ReportChoices&, const ReportStep&)> run;
};

// Opens the window of `decl` and runs it until it is left.
void open_report(frame::ScreenContext& context, const ReportDecl& decl);

}  // namespace cadre
