/*
 * Shows one page of a set at a time in a scroll area, with buttons for paging and zooming. The
 * current page is numbered from 1, and 0 stands for no pages. Changes of page, zoom or set end in
 * show_page, which redraws the image, sets the arrow buttons and emits page_shown. The counter
 * fields made here listen to that signal, so they need no other update.
 */
#include "platform/report/page_view.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/report/preview.h"
#include "platform/report/window_icons.h"
#include "platform/ui/controls.h"
#include "platform/ui/printer.h"

namespace report {

PageView::PageView(QSize image_size, QWidget* parent) : PageView(image_size, Names{}, parent) {}

namespace {
// A tenth a step, as the preview window.
constexpr double zoom_step = 1.1;
}  // namespace

PageView::PageView(QSize image_size, const Names& names, QWidget* parent) : QWidget(parent) {
  area_ = new QScrollArea(this);
  area_->setFixedSize(image_size);
  area_->setFrameShape(QFrame::Box);
  area_->setAlignment(Qt::AlignCenter);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Wheel events reach the viewport, so the filter sits there to catch Ctrl with the wheel before
  // the area scrolls.
  area_->viewport()->installEventFilter(this);
  image_ = new QLabel;
  image_->setObjectName(names.image);
  image_->setAlignment(Qt::AlignCenter);
  // The area takes ownership of the label. It does not resize it, which is why show_page sets the
  // label's size itself.
  area_->setWidget(image_);
  auto* reduce = new QPushButton(this);
  reduce->setObjectName(names.reduce);
  reduce->setIcon(zoom_icon(false));
  reduce->setToolTip(QStringLiteral("Küçült (Ctrl ve fare tekerleği)"));
  reduce->setAutoDefault(false);
  auto* enlarge = new QPushButton(this);
  enlarge->setObjectName(names.enlarge);
  enlarge->setIcon(zoom_icon(true));
  enlarge->setToolTip(QStringLiteral("Büyüt (Ctrl ve fare tekerleği)"));
  enlarge->setAutoDefault(false);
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
  buttons->addSpacing(12);
  buttons->addWidget(reduce);
  buttons->addWidget(enlarge);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area_);
  layout->addLayout(buttons);
  connect(previous_, &QPushButton::clicked, this, &PageView::previous_page);
  connect(next_, &QPushButton::clicked, this, &PageView::next_page);
  connect(reduce, &QPushButton::clicked, this, &PageView::reduce);
  connect(enlarge, &QPushButton::clicked, this, &PageView::enlarge);
  show_page();
}

// A new set starts at its first page and at zoom 1, whatever was shown before.
void PageView::set_pages(Pages pages) {
  pages_ = std::move(pages);
  page_ = pages_.empty() ? 0 : 1;
  zoom_ = 1;
  show_page();
}

void PageView::enlarge() { zoom_by(zoom_step); }

void PageView::reduce() { zoom_by(1 / zoom_step); }

void PageView::zoom_by(double factor) {
  const double z = zoom_ * factor;
  if (z < smallest_zoom || z > largest_zoom) return;
  zoom_ = z;
  show_page();
}

bool PageView::eventFilter(QObject* watched, QEvent* event) {
  // As in the preview window; the wheel alone scrolls the page.
  if (watched == area_->viewport()) {
    if (const int z = ctrl_wheel_zoom(event)) {
      if (z > 0) enlarge();
      else reduce();
      // Stops the event here, so the page does not scroll while it is zoomed.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PageView::clear() { set_pages({}); }

// A number outside the set is ignored. This also covers paging with no pages, where the callers
// below pass 1 or 0.
void PageView::go_to(int page) {
  if (pages_.empty() || page < 1 || page > pages_.count()) return;
  page_ = page;
  show_page();
}

// Paging wraps around: after page 5 of 5 comes page 1, and previous_page goes from 1 to 5.
void PageView::next_page() { go_to(page_ >= pages_.count() ? 1 : page_ + 1); }

void PageView::previous_page() { go_to(page_ <= 1 ? pages_.count() : page_ - 1); }

void PageView::show_page() {
  if (page_ >= 1) {
    // As wide as the view at zoom 1, less the bar a page taller than the view needs.
    const QSize paper = pages_.setup.size();
    const int room = area_->width() - 2 * area_->frameWidth();
    const int tall_room = room - area_->verticalScrollBar()->sizeHint().width();
    // Keeps the paper's proportions. For paper of 210 by 297 and a room of 400, the height is 565;
    // in a view 500 high that needs a scroll bar, so the width gives up the bar's share.
    const auto height_at = [&](int w) { return int(double(w) * paper.height() / qMax(1, paper.width())); };
    int width = room;
    if (height_at(width) > area_->height() - 2 * area_->frameWidth()) width = tall_room;
    // Zoom is applied after the fit, so an enlarged page may be wider than the view and scroll
    // sideways. The lower bound of 1 avoids an empty image.
    width = qMax(1, int(width * zoom_));
    const QSize size(width, qMax(1, height_at(width)));
    // Pages are counted from 0 here. The device pixel ratio is passed for the image, while the
    // label is sized in logical pixels.
    image_->setPixmap(page_pixmap(pages_, page_ - 1, size, devicePixelRatioF()));
    image_->resize(size);
  } else {
    image_->clear();
    image_->resize(area_->viewport()->size());
  }
  previous_->setEnabled(pages_.count() > 1);
  next_->setEnabled(pages_.count() > 1);
  emit page_shown(page_);
}

QLineEdit* PageView::make_counter_text(QWidget* parent, const QString& name, Unpaged unpaged) {
  QLineEdit* e = ui::count_display(parent, name, 9);
  const QString none = unpaged == Unpaged::zero ? QStringLiteral("0 - 0") : QString();
  // The field is the connection's context, so the link ends when either the field or the view is
  // destroyed.
  auto show = [this, e, none](int page) { e->setText(count() ? page_counter_text(count(), page, true) : none); };
  connect(this, &PageView::page_shown, e, show);
  // page_shown was emitted before the field existed, so it is filled once by hand.
  show(page_);
  return e;
}

QLineEdit* PageView::make_page_number(QWidget* parent, const QString& name, Unpaged unpaged) {
  QLineEdit* e = ui::count_display(parent, name, 6);
  auto show = [this, e, unpaged](int page) {
    // Without pages the page number is 0, so this shows either "0" or nothing.
    e->setText(count() || unpaged == Unpaged::zero ? QString::number(page) : QString());
  };
  connect(this, &PageView::page_shown, e, show);
  show(page_);
  return e;
}

QLineEdit* PageView::make_page_count(QWidget* parent, const QString& name, Unpaged unpaged) {
  QLineEdit* e = ui::count_display(parent, name, 6);
  // The page argument is not needed; the signal also follows set_pages, which is when the count
  // changes.
  auto show = [this, e, unpaged](int) { e->setText(count() || unpaged == Unpaged::zero ? QString::number(count()) : QString()); };
  connect(this, &PageView::page_shown, e, show);
  show(page_);
  return e;
}

// Prints the whole set, not just the page shown, and puts up no message itself: the caller gets
// the result of print_pages, or 0 when there are no pages.
int PageView::print(QPrinter* printer) const {
  if (pages_.empty()) return 0;
  QPrinter& p = printer ? *printer : ui::current_printer();
  prepare_printer(p, pages_.setup);
  return print_pages(pages_, p);
}

}  // namespace report
