#include "platform/report/page_view.h"

#include <QPixmap>
#include <QPushButton>

#include "platform/report/page_print.h"

namespace report {

PageView::PageView(const QString& name, QSize size, QWidget* parent) : QLabel(parent) {
  setObjectName(name);
  setFixedSize(size);
  setFrameShape(QFrame::Box);
  setAlignment(Qt::AlignCenter);
}

void PageView::show_pages(Pages pages) {
  pages_ = std::move(pages);
  if (pages_.empty()) clear();
  else setPixmap(QPixmap::fromImage(page_image(pages_, 0, size())));
}

QPushButton* PageView::make_print_button(const QString& use_label, const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(use_label);
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, this, [this, parent] {
    if (!pages_.empty()) yzd(pages_, 0, 0, parent);
  });
  return b;
}

}  // namespace report
