#pragma once
// The window of the count-matrix reports: "Kabul" computes, the pages are
// shown one at a time inside the window (`RESIM`, `BSS`, `BOS`, `TOSA`),
// `BYAZ` prints them on the printer chosen with Ctrl+Y, `BEXCEL` copies the
// matrix to a spreadsheet saved under the procedure's name and opened.
// `DURUM` and `PB` follow the computation. The outputs stay disabled until the
// first computation. A screen derives from it, lays out its own choices with
// the parts below and says what a computation and a copy are.
#include <functional>

#include "platform/report/pages.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/screen.h"
#include "reports/cadre/step_display.h"

class QComboBox;
class QLineEdit;
class QVBoxLayout;
class QProgressBar;
class QPushButton;

namespace frame {
class CodeLists;
}
namespace report {
class PageView;
}

namespace cadre {

class DistributionWindow : public ui::Screen {
 public:
  DistributionWindow(const QString& title, const QString& procedure, QWidget* parent);

 protected:
  // Fills the matrix and shows its pages (show_pages); called on "Kabul".
  virtual void compute() = 0;
  // The spreadsheet copy of what the matrix holds now.
  virtual sheet::Workbook workbook() const = 0;
  // `BYAZ` marks the pages for printing when the window is left; with this,
  // it also leaves at once.
  void leave_on_print() { leaves_on_print_ = true; }

  // The unit levels (`PIPI`: faculties, one faculty's departments, every unit)
  // and the faculty of level 2 (`ANA` over the main-unit list, "Kod .. :"),
  // added to `left`; `chosen` gets the level.
  QComboBox* add_unit_levels(QVBoxLayout* left, const frame::CodeLists* lists, std::function<void(int)> chosen);
  // The status line, the bar and the buttons under the choices of `left`, the pages beside them.
  void lay_out_beside_pages(QVBoxLayout* left);

  void show_pages(report::Pages pages);
  // A step of the computation: the bar moves on (back to 0 at 60) and the
  // status line shows `status`; both are redrawn at most every tenth of a second.
  void step(const QString& status);
  void set_status(const QString& status);  // shown at once

  // The parts, for the screen's own layout.
  report::PageView* view() const { return view_; }
  QWidget* output_panel() const { return outputs_; }  // page, counter, paging, print, copy
  QLineEdit* status_line() const { return status_; }
  QProgressBar* progress() const { return bar_; }
  QPushButton* accept_button() const { return accept_; }
  QPushButton* leave_button() const { return leave_; }

  void done(int r) override;  // prints marked pages as the window closes

 private:
  void run();
  QString procedure_;
  report::PageView* view_;
  QWidget* outputs_;
  QLineEdit* status_;
  QProgressBar* bar_;
  QPushButton *accept_, *leave_, *print_, *copy_;
  StepDisplay steps_;
  bool marked_ = false;
  bool leaves_on_print_ = false;
  bool printed_ = false;
};

}  // namespace cadre
