#pragma once
// The page view of the report screens: one finished page at a time inside the
// screen's own window, with next and previous page buttons that wrap round.
#include <QWidget>

#include "platform/report/pages.h"

class QLabel;
class QPushButton;

namespace report {

class PageView : public QWidget {
  Q_OBJECT

 public:
  // `image_size` is the room the page is scaled into, in pixels.
  explicit PageView(QSize image_size, QWidget* parent = nullptr);

  // Shows page 1 of the new pages (nothing without pages).
  void set_pages(Pages pages);
  void clear();
  const Pages& pages() const { return pages_; }
  int page() const { return page_; }  // 1 up; 0 without pages
  int count() const { return pages_.count(); }

  void next_page();      // from the last page to page 1
  void previous_page();  // from page 1 to the last page
  void go_to(int page);

  QPushButton* next_button() const { return next_; }
  QPushButton* previous_button() const { return previous_; }

 signals:
  void page_shown(int page);

 private:
  void show_page();
  Pages pages_;
  int page_ = 0;
  QLabel* image_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* previous_ = nullptr;
};

}  // namespace report
