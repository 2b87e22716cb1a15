#pragma once
// The report frame: a report screen is a declaration. The frame lays out the
// choices the declaration shows (unit scope `PIPI`, duty or cadre title
// `PEPE`, university `UNI`, the article-35 box `MD35`, the main-unit list
// `ANA`, the title lists), the status line `DURUM`, the bar `PB`, "Kabul"
// and "İptal", and the outputs of its variant: A the pages inside the window
// with paging and `YAZDIR`, B a spreadsheet written at the end of every run,
// C both, the sheet from `BEXCEL` after a run, E the window `P1$EKRAN` whose
// run fills the list `LST` in one go, `BEXCEL` copying the rows shown. "Kabul" calls the declaration's
// run, which reads with bound, grouped statements and gives back the pages
// and the sheet, or the status of the read that failed: then its text is shown
// and no page is left. `YAZDIR` closes the window and the pages go to the
// printer chosen with Ctrl+Y; "İptal" discards them.
#include <QColor>
#include <QStringList>
#include <functional>
#include <vector>

#include "frame/code_lists.h"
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
  int title = 0;        // the title list's choice (`UNV_ADI`, `UNV_KOD`), 0 none
  QString title_name;   // its name
  std::vector<int> options;  // the declaration's own option groups, in order (0 none chosen)
  frame::CodeLists* lists = nullptr;  // the session's lists (marks made on the window)
  QString main_unit_name;             // the chosen main unit's name as its list gives it
  QString official_name, official_title;  // `AD` and `UN`
};

// What a run gives back: the pages (variants A and C) and how to build the
// sheet of its result (B, C); a status other than 0 is the failed read's.
struct ReportRun {
  int code = 0;
  report::Pages pages;
  std::function<sheet::Workbook()> workbook;
  std::vector<QStringList> list_rows;  // the rows of `LST`, when the declaration has it
  QString accept_text;  // the accept button's text from this run on, when not empty
  qint64 count = 0;     // the rows or persons the run printed (`KISI`)
};

// A step of a run: the status line's text; the bar moves on with each call.
using ReportStep = std::function<void(const QString& status)>;

struct ReportDecl {
  QString procedure;  // the module's name; the spreadsheet's file name
  QString title;      // the window's
  enum Variant { A, B, C, E } variant = A;

  bool scope = true;          // `PIPI`
  QStringList scope_labels{QStringLiteral(" Fakülteler Bazında"), QStringLiteral(" Bir Fakültenin ABD leri"),
                           QStringLiteral(" Tüm Fakülte ve ABD ler")};
  bool title_kind = false;    // `PEPE`
  QStringList title_kind_labels{QStringLiteral(" Görev"), QStringLiteral(" Kadro")};
  QString title_kind_caption;  // `PEPE`'s group title, none when empty
  bool university = false;    // `UNI`
  QString campus_note;        // `STRING3U` beside `UNI`
  QString article35;          // `MD35`'s text; no box when empty
  bool article35_ticked = false;  // `MD35` ticked at opening
  bool paper = false;         // `EXC`: " A4 ( %52 )", " A3 ( % 76 )"
  enum MainUnits { no_main_units, ANAQ, HANAKODQUE, FAKQ } main_units = HANAKODQUE;  // `ANA` over that list
  QString main_unit_name = QStringLiteral("ANA");  // `ANA`'s use label
  QString main_unit_prompt = QStringLiteral("Kod .. :");
  // With `shares_main_unit` the list starts on the report state's
  // `chosen_main_unit` and every pick stores it there at once.
  bool shares_main_unit = false;
  // `UNV1`/`UNV2` over `UNVQUE` with their note; shown disabled, since no run reads them.
  QString title_lists_note;
  QString note;  // a line of text under the choices
  int university_default = 1;  // `UNI` at opening; 0 leaves it unchosen
  // A title chosen in a list of this name (`UNV_ADI`, `UNV_KOD`) over `UNVQUE`
  // or `UNVQ`, with this label, when not empty; with `title_missing` set, a run
  // without a title chosen is refused with that text.
  QString title_choice;
  enum TitleList { UNVQUE, UNVQ } title_list = UNVQUE;
  QString title_choice_label = QStringLiteral(" Ünvan .............");
  QString title_missing;
  bool title_first_entry = false;  // the title list opens on its first real title, not the blank
  // Option groups of the screen's own, under the frame's choices.
  struct Option {
    QString name;
    QStringList texts;
    int initial = 1;
    QString caption;  // the group's title, none when empty
  };
  std::vector<Option> options;
  // A control of the screen's own (a list such as the marked main units `FCQLST`), placed above the choices.
  std::function<QWidget*(frame::ScreenContext&, QWidget* parent)> own_control;
  // Called as the window opens, before its controls are made; `on_close` as it is left.
  std::function<void(frame::ScreenContext&)> on_open;
  std::function<void()> on_close;
  bool official = false;      // `STRING1` "Onay ....", `AD` over `officials_queue`, `UN` its title
  QStringList list_columns;   // `LST`: the run's rows shown on the window
  std::vector<QColor> list_colours;  // the text colour of `LST`'s columns by index; an invalid one keeps the default
  // A double click or Enter on a row of `LST` (its index among the run's rows).
  std::function<void(frame::ScreenContext&, QWidget* window, int row)> list_activated;
  QStringList list_labels;    // a row of texts `STRING1`... over `LST`'s columns
  // Text fields standing for the status line: a step's status is split at tabs
  // into them, in order (name, label, characters).
  struct StatusField {
    QString name, label;
    int chars = 30;
  };
  std::vector<StatusField> status_fields;
  bool arrow_keys = true;     // Up and Down move the focus
  QString done_status = QStringLiteral("SUTUN TOPLAMI");  // shown after a run; empty keeps the run's last
  // Said when a run counts no one, so an empty page is not taken for a failed one; empty says nothing.
  QString nothing_found;
  int status_chars = 50;
  QString status_name = QStringLiteral("DURUM");  // the status line's use label
  QString status_label;  // a label before the status line, when not empty
  QString progress_name = QStringLiteral("PB");   // the bar's
  // Asked as the accept button is pressed: a text refuses the run with that
  // message, and the window stays as it was.
  std::function<QString(frame::ScreenContext&)> refusal;
  bool status_line = true;     // `DURUM`; the bar alone follows the run without it
  bool keep_progress = false;  // the bar is not set back by a run
  bool bar_moves = true;       // false: the run's steps show their status only, the bar stays at 0

  QString accept_name = QStringLiteral("BKABUL");
  QString leave_text = QStringLiteral("İptal");
  QString print_text = QStringLiteral("Yazdır");
  QString print_tip;  // `YAZDIR`'s tip, none when empty
  // `YAZDIR` hands the pages to this and the window stays open; unset, the
  // pages go to the printer as the window closes.
  std::function<void(const report::Pages&, QWidget* window)> print;
  // Variant B: the sheet from `BEXCEL` instead of at every run; the button
  // works after a run, and before the first one too with `sheet_before_run`.
  bool sheet_button = false;

  QString accept_text = QStringLiteral("Kabul");
  // `DERSAY` and `UNVSAY` in place of `DURUM`: a step's status is the degree
  // in hand, a tab, then the title in hand.
  bool degree_and_title = false;
  bool paging = true;          // page buttons; the preview shows page 1 only when false
  // The sheet `BEXCEL` builds before the first run (variant C, or B with
  // `sheet_button`); `BEXCEL` waits for a run when unset.
  std::function<sheet::Workbook(db::Database&)> sheet_before_run;
  // `YAZDIR` closes the window and prints; when false it marks the pages,
  // printed as the next run starts or the window is left.
  bool print_leaves = true;
  bool page_numbers = true;  // `SAYFA`/`TOPSAY`; `TOSA` when false
  // With page numbers: a caption before `TOPSAY`, which then comes first, and one before `SAYFA`.
  QString page_count_caption, page_number_caption;
  QString page_text_caption;  // before `TOSA`, none when empty
  // The page counters show nothing until a run gives pages (where the window clears
  // them at opening, or their picture leaves 0 blank); 0 otherwise.
  bool counters_open_blank = false;
  // Both styles start every run on fresh pages; keep-open windows differ only
  // in the original's report handling, which the pages here need not copy.
  bool reopen = true;
  ui::WrapForm progress_form = ui::WrapForm::add_then_wrap;
  int wrap = 60;
  // `KISI` under the choices with this label, showing the run's count.
  QString count_label;
  // The accept button shows each step's status while a run goes; with
  // `accept_picture` it starts as a picture without text.
  bool count_on_accept = false;
  bool accept_picture = false;
  bool printer_key = true;  // Ctrl+Y

  // The choices given are the window's own and follow its controls while it is
  // open: a sheet built later from a run reads them as they stand at its press.
  std::function<ReportRun(db::Database&, const ReportChoices&, const ReportStep&)> run;
};

// Opens the window of `decl` and runs it until it is left.
void open_report(frame::ScreenContext& context, const ReportDecl& decl);

}  // namespace cadre
