#include "platform/report/page_view.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>

#include "platform/report/preview.h"
#include "platform/report/window_icons.h"
#include "platform/ui/controls.h"
#include "platform/ui/printer.h"

namespace report {

PageView::PageView(QSize image_size, QWidget* parent) : PageView(image_size, Names{}, parent) {}

PageView::PageView(QSize image_size, const Names& names, QWidget* parent) : QWidget(parent) {
  image_ = new QLabel(this);
  image_->setObjectName(names.image);
  image_->setFixedSize(image_size);
  image_->setFrameShape(QFrame::Box);
  image_->setAlignment(Qt::AlignCenter);
  previous_ = new QPushButton(QStringLiteral("<<"), this);
  previous_->setObjectName(names.previous);
  previous_->setIcon(page_arrow_icon(false));
  previous_->setToolTip(QStringLiteral("Önceki sayfa"));
  previous_->setAutoDefault(false);
  next_ = new QPushButton(QStringLiteral(">>"), this);
  next_->setObjectName(names.next);
  next_->setIcon(page_arrow_icon(true));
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

QLineEdit* PageView::make_counter_text(QWidget* parent, const QString& name) {
  QLineEdit* e = ui::count_display(parent, name, 9);
  // Before any page the counter reads "0 - 0", as the numbers read 0.
  auto show = [this, e](int page) { e->setText(count() ? page_counter_text(count(), page, true) : QStringLiteral("0 - 0")); };
  connect(this, &PageView::page_shown, e, show);
  show(page_);
  return e;
}

QLineEdit* PageView::make_page_number(QWidget* parent, const QString& name) {
  QLineEdit* e = ui::count_display(parent, name, 6);
  auto show = [e](int page) { e->setText(QString::number(page)); };
  connect(this, &PageView::page_shown, e, show);
  show(page_);
  return e;
}

QLineEdit* PageView::make_page_count(QWidget* parent, const QString& name) {
  QLineEdit* e = ui::count_display(parent, name, 6);
  auto show = [this, e](int) { e->setText(QString::number(count())); };
  connect(this, &PageView::page_shown, e, show);
  show(page_);
  return e;
}

int PageView::print(QPrinter* printer) const {
  if (pages_.empty()) return 0;
  QPrinter& p = printer ? *printer : ui::current_printer();
  prepare_printer(p, pages_.setup);
  return print_pages(pages_, p);
}

}  // namespace report
