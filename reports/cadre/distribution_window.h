#pragma once
// The window of the count-matrix reports: "Kabul" computes, the pages are
// shown one at a time inside the window (`RESIM`, `BSS`, `BOS`, `TOSA`),
// `BYAZ` prints them on the printer chosen with Ctrl+Y, `BEXCEL` copies the
// matrix to a spreadsheet saved under the procedure's name and opened.
// `DURUM` and `PB` follow the computation. The outputs stay disabled until the
// first computation. A screen derives from it, lays out its own choices with
// the parts below and says what a computation and a copy are.
#include <QElapsedTimer>
#include <functional>

#include "platform/report/pages.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/progress.h"
#include "platform/ui/screen.h"

class QComboBox;
class QLineEdit;
class QVBoxLayout;
class QProgressBar;
class QPushButton;

namespace frame {
class CodeList;
}
namespace report {
class PageView;
}

namespace cadre {

// What a window has of the parts below, and their names.
struct WindowParts {
  QString procedure;           // the spreadsheet's file name
  bool page_numbers = false;   // `SAYFA` and `TOPSAY` instead of the one `TOSA`
  // With page numbers: a caption before `TOPSAY`, which then comes first, and one before `SAYFA`.
  QString count_caption, number_caption;
  QString page_text_caption;  // before `TOSA`, none when empty
  bool counters_open_blank = false;  // the counters show nothing until a run gives pages, not 0
  QString next_page = QStringLiteral("BSS"), previous_page = QStringLiteral("BOS");
  QString print_name = QStringLiteral("BYAZ"), print_text = QStringLiteral("Yaz");
  QString print_tip;
  bool sheet_button = true;    // `BEXCEL`
  QString accept_text = QStringLiteral("Kabul");
  QString status_name = QStringLiteral("DURUM");
  QString progress_name = QStringLiteral("PB");
  QString leave_text = QStringLiteral("İptal");
  bool paging = true;            // the page buttons and the counter; page 1 only when false
  bool sheet_at_once = false;    // `BEXCEL` usable before the first computation
  bool print_at_next_run = false;  // marked pages go out when the next computation starts
  int wrap = 60;  // 0: the bar never wraps
  ui::WrapForm form = ui::WrapForm::add_then_wrap;
  bool keep_progress = false;     // the bar goes on from where the last run left it
  int status_chars = 50;          // `DURUM`
  bool bar_moves = true;          // false: a step shows its status and leaves the bar at 0
};

class DistributionWindow : public ui::Screen {
 public:
  // The academic distributions' own window: the parts' defaults, `TOSA` empty until a run.
  DistributionWindow(const QString& title, const QString& procedure, QWidget* parent);
  DistributionWindow(const QString& title, const WindowParts& parts, QWidget* parent);

 protected:
  // Fills the matrix and shows its pages (show_pages); called on "Kabul".
  virtual void compute() = 0;
  // The spreadsheet copy of what the matrix holds now.
  virtual sheet::Workbook workbook() const = 0;
  // Asked as "Kabul" is pressed: false leaves the window as it stands, nothing run.
  virtual bool may_run() { return true; }
  // `BYAZ`: marks the pages for printing when the window is left; a screen
  // that leaves at once overrides it.
  virtual void print_pressed() { mark_for_printing(); }
  void mark_for_printing() { marked_ = true; }
  // Prints the marked pages now and takes the mark away.
  void print_marked();

  void show_pages(report::Pages pages);
  void clear_pages();  // a failed run leaves no page to print
  // A step of the computation: the bar moves on (wrapping as the parts say) and the
  // status line shows `status`; both are redrawn at most every tenth of a second.
  void step(const QString& status);
  void set_status(const QString& status);  // shown at once

  // The unit scope `PIPI` (faculties, one faculty's units, every unit), added to `left`.
  void add_scope(QVBoxLayout* left, std::function<void(int)> chosen);
  // `ANA` over `list` with its prompt "Kod .. :", added to `left`.
  QComboBox* add_main_unit(QVBoxLayout* left, const frame::CodeList& list, const QString& name = QStringLiteral("ANA"));
  // Under the choices of `left`: the status line, the bar, "Kabul" and "İptal";
  // the pages beside them, or none.
  void lay_out_beside_pages(QVBoxLayout* left, bool pages = true);

  // The parts, for the screen's own layout.
  report::PageView* view() const { return view_; }
  QWidget* output_panel() const { return outputs_; }  // page, counter, paging, print, copy
  QLineEdit* status_line() const { return status_; }
  QProgressBar* progress() const { return bar_; }
  QPushButton* accept_button() const { return accept_; }
  QPushButton* leave_button() const { return leave_; }
  QPushButton* copy_button() const { return copy_; }  // `BEXCEL`

  void done(int r) override;  // prints marked pages as the window closes

 private:
  void run();
  WindowParts parts_;
  report::PageView* view_;
  QWidget* outputs_;
  QLineEdit* status_;
  QProgressBar* bar_;
  QPushButton *accept_, *leave_, *print_, *copy_;
  QElapsedTimer shown_;
  int value_ = 0;
  bool marked_ = false;
};

}  // namespace cadre
