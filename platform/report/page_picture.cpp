/*
 * Keeps a set of pages, shows the first one scaled to the label's fixed size, and makes buttons
 * that hand the whole set to the print window.
 */
#include "platform/report/page_picture.h"

#include <QPixmap>
#include <QPushButton>

#include "platform/report/page_print.h"

namespace report {

PagePicture::PagePicture(const QString& name, QSize size, QWidget* parent) : QLabel(parent) {
  setObjectName(name);
  setFixedSize(size);
  setFrameShape(QFrame::Box);
  setAlignment(Qt::AlignCenter);
}

void PagePicture::show_pages(Pages pages) {
  pages_ = std::move(pages);
  if (pages_.empty()) clear();
  else setPixmap(QPixmap::fromImage(page_image(pages_, 0, size())));
}

QPushButton* PagePicture::make_print_button(const QString& use_label, const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(use_label);
  b->setAutoDefault(false);
  // The pages are read at the click, so the button prints whatever show_pages stored last.
  QObject::connect(b, &QPushButton::clicked, this, [this, parent] {
    if (!pages_.empty()) yzd(pages_, 0, 0, parent);
  });
  return b;
}

}  // namespace report
