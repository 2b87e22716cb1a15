/*
 * Provides the common frame of the count-matrix report windows: page view, print and copy buttons,
 * status line, progress bar and the run itself. A derived screen adds its choices to a column,
 * finishes with lay_out_beside_pages and supplies compute and workbook. During compute it reports
 * through step and hands over its result with show_pages, or calls clear_pages on failure.
 * Printing is normally deferred: the button sets a mark, and the pages go out when the window
 * closes or, if the parts ask for it, when the next run starts.
 */
#include "reports/cadre/distribution_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "frame/code_controls.h"
#include "person/person_register.h"
#include "platform/report/page_print.h"
#include "platform/report/page_view.h"
#include "platform/report/window_icons.h"
#include "platform/ui/controls.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"

namespace cadre {

namespace {

WindowParts default_parts(const QString& procedure) {
  WindowParts p;
  p.procedure = procedure;
  p.counters_open_blank = true;
  return p;
}

}  // namespace

DistributionWindow::DistributionWindow(const QString& title, const QString& procedure, QWidget* parent)
    : DistributionWindow(title, default_parts(procedure), parent) {}

DistributionWindow::DistributionWindow(const QString& title, const WindowParts& parts, QWidget* parent)
    : ui::Screen(title, parent), parts_(parts) {
  outputs_ = new QWidget(this);
  report::PageView::Names names;
  names.next = parts.next_page;
  names.previous = parts.previous_page;
  view_ = new report::PageView(QSize(560, 396), names, outputs_);
  print_ = make_button(parts.print_name, parts.print_text);
  if (!parts.print_tip.isEmpty()) print_->setToolTip(parts.print_tip);
  copy_ = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
  // The program's own pictures; the old window read them from a fixed folder.
  copy_->setIcon(report::sheet_icon(false));
  // Moved into the output panel so that they are hidden with it when a screen shows no pages.
  for (QPushButton* b : {print_, copy_}) {
    b->setParent(outputs_);
    b->setEnabled(false);
  }
  copy_->setVisible(parts.sheet_button);
  // Must follow the loop above, which disables both buttons; this lets a screen offer the copy
  // before any run.
  copy_->setEnabled(parts.sheet_at_once);
  auto* row = new QHBoxLayout;
  const auto unpaged = parts.counters_open_blank ? report::PageView::Unpaged::blank : report::PageView::Unpaged::zero;
  // A counter with its caption before it, when it has one.
  auto counter = [&](const QString& caption, QLineEdit* e) {
    if (!caption.isEmpty()) {
      auto* label = new QLabel(caption, outputs_);
      label->setBuddy(e);
      row->addWidget(label);
    }
    row->addWidget(e);
  };
  // The row is filled from left to right, so the order of calls is the order on screen. With a
  // count caption the page total comes first; without one the page number does, and number_caption
  // is not used. Without paging no counter is made.
  if (!parts.paging) {
    view_->next_button()->hide();
    view_->previous_button()->hide();
  } else if (parts.page_numbers && !parts.count_caption.isEmpty()) {
    counter(parts.count_caption, view_->make_page_count(outputs_, QStringLiteral("TOPSAY"), unpaged));
    counter(parts.number_caption, view_->make_page_number(outputs_, QStringLiteral("SAYFA"), unpaged));
  } else if (parts.page_numbers) {
    counter({}, view_->make_page_number(outputs_, QStringLiteral("SAYFA"), unpaged));
    counter({}, view_->make_page_count(outputs_, QStringLiteral("TOPSAY"), unpaged));
  } else {
    counter(parts.page_text_caption, view_->make_counter_text(outputs_, QStringLiteral("TOSA"), unpaged));
  }
  row->addStretch(1);
  row->addWidget(print_);
  if (parts.sheet_button) row->addWidget(copy_);
  auto* panel = new QVBoxLayout(outputs_);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addWidget(view_);
  panel->addLayout(row);

  status_ = new QLineEdit(this);
  status_->setObjectName(parts.status_name);
  status_->setReadOnly(true);
  status_->setFocusPolicy(Qt::NoFocus);
  status_->setMaxLength(parts.status_chars);
  bar_ = new QProgressBar(this);
  bar_->setObjectName(parts.progress_name);
  // A wrap of 0 means a bar that never wraps, which still needs an upper end, here 100.
  bar_->setRange(0, parts.wrap > 0 ? parts.wrap : 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  accept_ = make_button(QStringLiteral("BKABUL"), parts.accept_text);
  leave_ = make_button(QStringLiteral("BIPTAL"), parts.leave_text);
  accept_->setDefault(true);

  connect(accept_, &QPushButton::clicked, this, &DistributionWindow::run);
  // reject ends in done, so leaving with this button also prints marked pages.
  connect(leave_, &QPushButton::clicked, this, &QDialog::reject);
  connect(print_, &QPushButton::clicked, this, [this] { print_pressed(); });
  // The workbook is built at the moment of the click, from what the matrix then holds.
  connect(copy_, &QPushButton::clicked, this, [this] {
    const sheet::SaveResult r = sheet::save_and_open(workbook(), parts_.procedure);
    if (!r.ok()) ui::message(r.error);
  });
}

// Marked pages must go out before compute replaces them. The buttons are enabled before compute,
// not after it, so that a clear_pages call inside a failed run can disable them again.
void DistributionWindow::run() {
  if (!may_run()) return;
  if (parts_.print_at_next_run) print_marked();
  print_->setEnabled(true);
  copy_->setEnabled(true);
  if (!parts_.keep_progress) value_ = 0;
  ui::restart_range(bar_, parts_.wrap > 0 ? parts_.wrap : 100);
  // value_ may exceed the range when the bar does not wrap: after 250 steps it is 250 and the bar
  // stands at 100.
  bar_->setValue(std::min(value_, bar_->maximum()));
  shown_.start();
  compute();
  ui::restart_range(bar_, parts_.wrap > 0 ? parts_.wrap : 100);
  bar_->setValue(std::min(value_, bar_->maximum()));
  ui::show_run_finished(bar_);
}

void DistributionWindow::add_scope(QVBoxLayout* left, std::function<void(int)> chosen) {
  left->addWidget(ui::option_group(
      this, QStringLiteral("PIPI"),
      {QStringLiteral(" Fakülteler Bazında"), QStringLiteral(" Bir Fakültenin ABD leri"), QStringLiteral(" Tüm Fakülte ve ABD ler")}, 1,
      std::move(chosen)));
}

// The drop-down is returned so that the screen can read the chosen code later.
QComboBox* DistributionWindow::add_main_unit(QVBoxLayout* left, const frame::CodeList& list, const QString& name) {
  QComboBox* drop = frame::code_filter(this, name, list);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Kod .. :"), this));
  row->addWidget(drop, 1);
  left->addLayout(row);
  return drop;
}

// Call it once, after all choices have been added: it puts the stretch and the buttons below them
// and installs the window's own layout. Without pages the output panel is hidden but still exists,
// so the other methods keep working.
void DistributionWindow::lay_out_beside_pages(QVBoxLayout* left, bool pages) {
  left->addStretch(1);
  left->addWidget(status_);
  left->addWidget(bar_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(accept_);
  buttons->addStretch(1);
  buttons->addWidget(leave_);
  left->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  if (pages)
    layout->addWidget(outputs_, 1);
  else
    outputs_->hide();
}

void DistributionWindow::show_pages(report::Pages pages) { view_->set_pages(std::move(pages)); }

// Disables the copy as well, even where it was usable from the start, until the next run.
void DistributionWindow::clear_pages() {
  view_->clear();
  print_->setEnabled(false);
  copy_->setEnabled(false);
}

// Every call counts, but few draw. With steps 40, 90 and 130 ms after the start, the first two
// only raise value_ and the third shows 3. The repaint calls draw at once, as the event loop does
// not run during a computation.
void DistributionWindow::step(const QString& status) {
  if (parts_.bar_moves) value_ = parts_.wrap > 0 ? ui::progress_step(value_, parts_.wrap, parts_.form) : value_ + 1;
  if (shown_.isValid() && shown_.elapsed() < 100) return;
  shown_.start();
  bar_->setValue(std::min(value_, bar_->maximum()));
  status_->setText(status.left(parts_.status_chars));
  status_->repaint();
  bar_->repaint();
}

// Not subject to the tenth-of-a-second limit, so it suits a text that must not be skipped, such as
// a final one.
void DistributionWindow::set_status(const QString& status) {
  status_->setText(status.left(parts_.status_chars));
  status_->repaint();
}

void DistributionWindow::done(int r) {
  // The pages shown as the window is left are the ones printed, whatever
  // computation or choice rebuilt them after the mark.
  print_marked();
  ui::Screen::done(r);
}

// The mark is removed before printing, so a failure shows one message and is not repeated on
// closing; the user has to press print again.
void DistributionWindow::print_marked() {
  if (!marked_) return;
  marked_ = false;
  if (view_->print() < 0) ui::message(report::print_failure_text(ui::current_printer()));
}

}  // namespace cadre
