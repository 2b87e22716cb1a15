#include "platform/report/page_view.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace report {

PageView::PageView(QSize image_size, QWidget* parent) : QWidget(parent) {
  image_ = new QLabel(this);
  image_->setObjectName(QStringLiteral("IMAGE"));
  image_->setFixedSize(image_size);
  image_->setFrameShape(QFrame::Box);
  image_->setAlignment(Qt::AlignCenter);
  previous_ = new QPushButton(QStringLiteral("<<"), this);
  previous_->setObjectName(QStringLiteral("BGERI"));
  previous_->setToolTip(QStringLiteral("Önceki sayfa"));
  previous_->setAutoDefault(false);
  next_ = new QPushButton(QStringLiteral(">>"), this);
  next_->setObjectName(QStringLiteral("BILERI"));
  next_->setToolTip(QStringLiteral("Sonraki sayfa"));
  next_->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(previous_);
  buttons->addWidget(next_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(image_);
  layout->addLayout(buttons);
  connect(previous_, &QPushButton::clicked, this, &PageView::previous_page);
  connect(next_, &QPushButton::clicked, this, &PageView::next_page);
  show_page();
}

void PageView::set_pages(Pages pages) {
  pages_ = std::move(pages);
  page_ = pages_.empty() ? 0 : 1;
  show_page();
}

void PageView::clear() { set_pages({}); }

void PageView::go_to(int page) {
  if (pages_.empty() || page < 1 || page > pages_.count()) return;
  page_ = page;
  show_page();
}

void PageView::next_page() { go_to(page_ >= pages_.count() ? 1 : page_ + 1); }

void PageView::previous_page() { go_to(page_ <= 1 ? pages_.count() : page_ - 1); }

void PageView::show_page() {
  if (page_ >= 1) {
    image_->setPixmap(page_pixmap(pages_, page_ - 1, image_->size(), devicePixelRatioF()));
  } else {
    image_->clear();
  }
  previous_->setEnabled(pages_.count() > 1);
  next_->setEnabled(pages_.count() > 1);
  emit page_shown(page_);
}

}  // namespace report
