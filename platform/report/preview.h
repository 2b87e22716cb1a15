#pragma once
// The preview window `gorme`: the pages of a report one at a time, paged
// with wrap-around, enlarged and reduced, and printed through the
// page-printing window.
#include <QDialog>
#include <QSizeF>

#include "platform/report/pages.h"

class QLabel;
class QLineEdit;
class QPrinter;
class QScrollArea;

namespace report {

// The page counter `?TOSA`: "12 -1" as the window opens on twelve pages,
// "12 - 3" once the user has paged; empty without pages.
QString page_counter_text(int page_count, int page, bool paged);

class PreviewWindow : public QDialog {
  Q_OBJECT

 public:
  explicit PreviewWindow(const Pages& pages, QWidget* parent = nullptr);
  ~PreviewWindow() override;

  const Pages& pages() const { return pages_; }
  int current_page() const { return page_; }  // 1 up; 0 without pages
  int printed() const { return printed_; }    // pages printed from this window
  // The printer the print button starts on; the session's printer when unset.
  void set_printer(QPrinter* printer) { printer_ = printer; }

  void next_page();
  void previous_page();
  void first_page();
  void last_page();
  void enlarge();
  void reduce();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void go_to(int page);
  void zoom(double factor);
  void show_page();
  void print();

  Pages pages_;
  int page_ = 0;
  bool paged_ = false;
  QSizeF first_size_;
  QSizeF size_;  // kept unrounded so repeated zooms compound exactly
  int printed_ = 0;
  QPrinter* printer_ = nullptr;
  QLabel* image_ = nullptr;
  QLineEdit* counter_ = nullptr;
  QScrollArea* scroll_ = nullptr;
};

// Shows `pages` until the user closes the window; gives the number of pages
// printed from it. The pages are left as they are.
int gorme(const Pages& pages, QWidget* parent = nullptr);
// The same over `preview_page_queue`.
int gorme(QWidget* parent = nullptr);

}  // namespace report
