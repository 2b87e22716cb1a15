#pragma once
// A framed picture of a report's first page beside the screen that made it,
// and the button that prints its pages through the page-printing window.
#include <QLabel>

#include "platform/report/pages.h"

class QPushButton;

namespace report {

class PagePicture : public QLabel {
 public:
  PagePicture(const QString& name, QSize size, QWidget* parent = nullptr);

  // Keeps the pages and shows the first; no pages leave the frame empty.
  void show_pages(Pages pages);
  const Pages& pages() const { return pages_; }

  // A button that offers the pages shown to the page-printing window (nothing
  // while there are none).
  QPushButton* make_print_button(const QString& use_label, const QString& text, QWidget* parent);

 private:
  Pages pages_;
};

}  // namespace report
