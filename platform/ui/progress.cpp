/*
 * Counts rows in a wrapping value and copies it to a progress bar at intervals. Stepping works on
 * the counter alone, so the bar may lag until the run is finished. A null bar is accepted
 * throughout.
 */
#include "platform/ui/progress.h"

#include <QCoreApplication>

namespace ui {

// With wrap_at 60, 59 becomes 0 in the first form and 60 in the others; 60 then becomes 0 or 1.
int progress_step(int value, int wrap_at, WrapForm form) {
  switch (form) {
    case WrapForm::add_then_wrap:
      ++value;
      return value >= wrap_at ? 0 : value;
    case WrapForm::wrap_or_add:
      return value >= wrap_at ? 0 : value + 1;
    case WrapForm::wrap_then_add:
      return (value >= wrap_at ? 0 : value) + 1;
  }
  return 0;
}

void show_run_finished(QProgressBar* bar) {
  if (bar && bar->value() > bar->minimum()) bar->setMaximum(bar->value());
}

void restart_range(QProgressBar* bar, int wrap_at) {
  if (!bar) return;
  // Read before setRange, which resets a value outside the new range.
  const int value = bar->value();
  bar->setRange(0, wrap_at);
  bar->setValue(qMin(value, wrap_at));
}

RowProgress::RowProgress(QProgressBar* bar, int wrap_at, WrapForm form) : bar_(bar), wrap_(wrap_at), form_(form) {
  if (bar_) bar_->setRange(0, wrap_);
  shown_.start();
}

void RowProgress::finish() {
  if (!bar_) return;
  bar_->setValue(value_);
  show_run_finished(bar_);
}

void RowProgress::reset() {
  value_ = 0;
  if (bar_) bar_->setValue(0);
}

void RowProgress::step() {
  value_ = progress_step(value_, wrap_, form_);
  if (bar_ && shown_.elapsed() >= 50) {
    bar_->setValue(value_);
    // Repaints during the run while holding back clicks and keys.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    shown_.restart();
  }
}

}  // namespace ui
