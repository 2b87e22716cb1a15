/*
 * Shows a report's pages in a modal dialog, one at a time, with paging, zooming and printing.
 * Buttons, shortcut keys and Ctrl with the wheel lead to the same few methods: paging goes through
 * go_to and zooming through zoom, and both end in show_page, which draws from the page number and
 * size they have set. The page is drawn afresh at each size rather than stretched. Printing is
 * handed to yzd, and gorme gives back the total once the dialog has closed.
 */
#include "platform/report/preview.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "platform/report/page_print.h"
#include "platform/report/window_icons.h"

namespace report {

QString page_counter_text(int page_count, int page, bool paged) {
  if (page_count <= 0) return {};
  return paged ? QStringLiteral("%1 - %2").arg(page_count).arg(page) : QStringLiteral("%1 -%2").arg(page_count).arg(page);
}

namespace {

QToolButton* tool_button(QWidget* parent, const char* name, const QIcon& icon, const QString& tip) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QLatin1String(name));
  b->setIcon(icon);
  b->setIconSize(QSize(22, 22));
  b->setToolTip(tip);
  b->setAutoRaise(true);
  // Tab can reach the button, while a click leaves the keyboard focus where it was.
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

}  // namespace

// The copy shares the page source, so the pages stay alive while the window is open even if the
// caller clears its own, and a page already drawn is not drawn again.
PreviewWindow::PreviewWindow(const Pages& pages, QWidget* parent) : QDialog(parent), pages_(pages) {
  setWindowTitle(QStringLiteral("          DÖKÜM GÖRÜNTÜSÜ"));
  setObjectName(QStringLiteral("gorme"));

  auto* bar = new QHBoxLayout;
  bar->setSpacing(4);
  auto* first = tool_button(this, "ILKSAYFA", style()->standardIcon(QStyle::SP_MediaSkipBackward),
                            QStringLiteral("İlk sayfa (Home)"));
  auto* previous = tool_button(this, "ONCESAYFA", page_arrow_icon(false), QStringLiteral("Önceki sayfa (Page Up)"));
  auto* caption = new QLabel(QStringLiteral("Sayfa ..."), this);
  counter_ = new QLineEdit(this);
  counter_->setObjectName(QStringLiteral("TOSA"));
  counter_->setReadOnly(true);
  // Without focus the counter takes no keys, which leaves Home and End to the paging shortcuts.
  counter_->setFocusPolicy(Qt::NoFocus);
  counter_->setAlignment(Qt::AlignCenter);
  counter_->setFixedWidth(counter_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10 + 16);
  auto* next = tool_button(this, "SONRASAYFA", page_arrow_icon(true), QStringLiteral("Sonraki sayfa (Page Down)"));
  auto* last = tool_button(this, "SONSAYFA", style()->standardIcon(QStyle::SP_MediaSkipForward),
                           QStringLiteral("Son sayfa (End)"));
  auto* enlarge_button = tool_button(this, "BZOOM", zoom_icon(true), QStringLiteral("Büyüt (Ctrl++)"));
  auto* reduce_button = tool_button(this, "KZOOM", zoom_icon(false), QStringLiteral("Küçült (Ctrl+-)"));
  auto* print_button = new QPushButton(QStringLiteral("Yazdır"), this);
  print_button->setObjectName(QStringLiteral("YAZDIR"));
  print_button->setEnabled(!pages_.empty());
  auto* exit_button = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral(" Çıkış"), this);
  exit_button->setObjectName(QStringLiteral("BCIKIS"));
  // Push buttons in a QDialog are auto-default unless told otherwise; with this off for both,
  // Enter neither prints nor closes the window by way of them.
  exit_button->setAutoDefault(false);
  print_button->setAutoDefault(false);

  bar->addWidget(first);
  bar->addWidget(previous);
  bar->addSpacing(6);
  bar->addWidget(caption);
  bar->addWidget(counter_);
  bar->addSpacing(6);
  bar->addWidget(next);
  bar->addWidget(last);
  bar->addSpacing(18);
  bar->addWidget(reduce_button);
  bar->addWidget(enlarge_button);
  bar->addStretch(1);
  bar->addWidget(print_button);
  bar->addWidget(exit_button);

  image_ = new QLabel;
  image_->setObjectName(QStringLiteral("RESIM"));
  image_->setAlignment(Qt::AlignCenter);
  image_->setAutoFillBackground(true);
  auto* shadow = new QGraphicsDropShadowEffect(image_);
  shadow->setBlurRadius(14);
  shadow->setOffset(3, 3);
  shadow->setColor(QColor(0, 0, 0, 110));
  image_->setGraphicsEffect(shadow);

  auto* sheet = new QWidget;
  auto* sheet_layout = new QVBoxLayout(sheet);
  // The shadow reaches up to 14 + 3 = 17 pixels beyond the page, so a margin of 20 shows it uncut.
  sheet_layout->setContentsMargins(20, 20, 20, 20);
  sheet_layout->addWidget(image_, 0, Qt::AlignCenter);
  sheet->setAutoFillBackground(false);

  scroll_ = new QScrollArea(this);
  scroll_->setBackgroundRole(QPalette::Dark);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setWidget(sheet);
  // The sheet keeps its own size instead of filling the view, which is what makes a large page
  // scroll; show_page must therefore resize it.
  scroll_->setWidgetResizable(false);
  // Wheel events over the page pass through the viewport, and the filter sees them there before
  // the area scrolls.
  scroll_->viewport()->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(bar);
  layout->addWidget(scroll_, 1);

  connect(next, &QToolButton::clicked, this, &PreviewWindow::next_page);
  connect(previous, &QToolButton::clicked, this, &PreviewWindow::previous_page);
  connect(first, &QToolButton::clicked, this, &PreviewWindow::first_page);
  connect(last, &QToolButton::clicked, this, &PreviewWindow::last_page);
  connect(enlarge_button, &QToolButton::clicked, this, &PreviewWindow::enlarge);
  connect(reduce_button, &QToolButton::clicked, this, &PreviewWindow::reduce);
  connect(print_button, &QPushButton::clicked, this, &PreviewWindow::print);
  connect(exit_button, &QPushButton::clicked, this, &PreviewWindow::reject);
  auto shortcut = [this](QKeySequence keys, void (PreviewWindow::*slot)()) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
  };
  shortcut(QKeySequence(Qt::Key_PageDown), &PreviewWindow::next_page);
  shortcut(QKeySequence(Qt::Key_PageUp), &PreviewWindow::previous_page);
  shortcut(QKeySequence(Qt::Key_Home), &PreviewWindow::first_page);
  shortcut(QKeySequence(Qt::Key_End), &PreviewWindow::last_page);
  shortcut(QKeySequence::ZoomIn, &PreviewWindow::enlarge);
  // On keyboards where plus is Shift with the equals key, this enlarges without Shift.
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &PreviewWindow::enlarge);
  shortcut(QKeySequence::ZoomOut, &PreviewWindow::reduce);

  // The whole first page fits on the screen as the window opens.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // What the screen leaves for the page, with a floor for small screens. On 1920 by 1040 the room
  // is 1780 by 880, and an A4 portrait page comes out about 622 by 880.
  const QSizeF room(std::max(400, available.width() - 140), std::max(300, available.height() - 160));
  first_size_ = QSizeF(pages_.setup.size()).scaled(room, Qt::KeepAspectRatio);
  size_ = first_size_;

  // Set here and not through go_to, which would also set `paged_` and give the counter its later
  // form at once. Without pages it stays 0.
  if (!pages_.empty()) page_ = 1;
  show_page();
  // The page with room for margins and buttons: 622 by 880 asks for a window of 712 by 1000, cut
  // to the screen where that is smaller.
  const QSize wanted(std::max(640, int(size_.width()) + 90), int(size_.height()) + 120);
  resize(wanted.boundedTo(available.size()));
}

PreviewWindow::~PreviewWindow() = default;

// Takes the page unchecked: callers pass 1 to count(). The early return covers the empty case,
// where last_page would pass 0.
void PreviewWindow::go_to(int page) {
  if (pages_.empty()) return;
  page_ = page;
  paged_ = true;
  show_page();
}

// On twelve pages, 12 leads to 1. With a single page it stays on 1, but the counter still changes
// to its paged form.
void PreviewWindow::next_page() { go_to(page_ >= pages_.count() ? 1 : page_ + 1); }

void PreviewWindow::previous_page() { go_to(page_ <= 1 ? pages_.count() : page_ - 1); }

void PreviewWindow::first_page() { go_to(1); }

void PreviewWindow::last_page() { go_to(pages_.count()); }

void PreviewWindow::enlarge() { zoom(1.1); }

// The steps are not inverses: one up and one down gives 1.1 * 0.9 = 0.99 of the size before.
void PreviewWindow::reduce() { zoom(0.9); }

void PreviewWindow::zoom(double factor) {
  // Measured against the opening size, not the paper, so 1 is the page as the window first showed
  // it. A step that would pass a limit is refused whole and the size stays as it was.
  const double ratio = size_.width() * factor / first_size_.width();
  if (ratio < smallest_zoom || ratio > largest_zoom) return;
  size_ *= factor;
  show_page();
}

void PreviewWindow::show_page() {
  counter_->setText(page_counter_text(pages_.count(), page_, paged_));
  // Rounded only for drawing; `size_` keeps its fraction, so rounding errors do not build up over
  // many steps.
  const QSize size(qRound(size_.width()), qRound(size_.height()));
  image_->setFixedSize(size);
  if (page_ >= 1) {
    image_->setPixmap(page_pixmap(pages_, page_ - 1, size, devicePixelRatioF()));
  } else {
    image_->clear();
  }
  // Comes last, as the sheet takes its size from the label's new one. Without it the scroll range
  // would stay at the former page size.
  scroll_->widget()->adjustSize();
}

void PreviewWindow::print() {
  if (pages_.empty()) return;
  const int orientation = pages_.setup.orientation == QPageLayout::Landscape ? 1 : 0;
  const int done = yzd(pages_, 0, orientation, this, printer_);
  // The window stays open after printing, so several runs add up.
  printed_ += done;
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_->viewport()) {
    // Zero means the event is no zoom and goes on to the dialog's own handling; otherwise the sign
    // gives the direction.
    if (const int z = ctrl_wheel_zoom(event)) {
      if (z > 0) enlarge();
      else reduce();
      // Swallows the event, so the page does not scroll as well as zoom.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

int gorme(const Pages& pages, QWidget* parent) {
  // exec() returns only when the dialog closes, and the window still exists then for its total to
  // be read.
  PreviewWindow window(pages, parent);
  window.exec();
  return window.printed();
}

int gorme(QWidget* parent) { return gorme(preview_page_queue(), parent); }

}  // namespace report
