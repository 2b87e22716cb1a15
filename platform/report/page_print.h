#pragma once
// The page-printing window `yzd`: shows the paper the report wants, lets the
// user turn the sheet and choose all pages or a range, and prints them.
#include <QDialog>
#include <memory>
#include <vector>

#include "platform/report/pages.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPrinter;
class QSpinBox;

namespace report {

// `?PPR` for paper types 0 to 4; empty for any other value.
QString paper_type_text(int paper_type);

// Pages to print out of `page_count`: every one, or `first` to `last` as far
// as those pages exist.
std::vector<int> pages_to_print(int page_count, bool all_pages, int first, int last);

// Why `printer` cannot take pages now (no printer or file chosen, a folder that
// is missing, a printer that is gone); empty when nothing stands in the way.
QString printer_problem(const QPrinter& printer);
// "Yazıcıya gönderilemedi: " with the printer or file and the reason.
QString print_failure_text(const QPrinter& printer);
// Prints every page on `printer` as it is set, or says why not ("Yazıcıya gönderilemedi: ..."),
// before any page is drawn when it can: the pages printed, -1 when none went out.
int print_or_report(const Pages& pages, QPrinter& printer);
int print_or_report(const Pages& pages, QPrinter& printer, const std::vector<int>& page_numbers);
// The same on the session's printer (ui::current_printer).
int print_or_report(const Pages& pages);
// The pages numbered in `page_numbers` (1 up) alone; every page when it is empty.
int print_or_report(const Pages& pages, const std::vector<int>& page_numbers);

class PagePrintWindow : public QDialog {
  Q_OBJECT

 public:
  // A non-zero orientation starts with the sheet in landscape.
  PagePrintWindow(const Pages& pages, int paper_type, int orientation, QWidget* parent = nullptr);
  ~PagePrintWindow() override;

  // The printer "Kabul" prints on; the session's printer (ui::current_printer) when unset.
  void set_printer(QPrinter* printer) { printer_ = printer; }
  int printed() const { return printed_; }

  void choose_printer();  // Ctrl+Y

 private:
  QPrinter& printer();
  void range_chosen(bool range);
  void print();

  Pages pages_;
  QPrinter* printer_ = nullptr;
  bool printer_chosen_ = false;
  int printed_ = 0;
  QLineEdit* paper_ = nullptr;
  QCheckBox* landscape_ = nullptr;
  QButtonGroup* choice_ = nullptr;
  QSpinBox* first_ = nullptr;
  QSpinBox* last_ = nullptr;
};

// Prints pages of `pages` as the user chooses; gives the number of pages
// printed (0 after "İptal"). `printer` is the session's printer when null.
int yzd(const Pages& pages, int paper_type, int orientation, QWidget* parent = nullptr, QPrinter* printer = nullptr);
// The same over `print_page_queue`.
int yzd(int paper_type, int orientation, QWidget* parent = nullptr);

}  // namespace report
