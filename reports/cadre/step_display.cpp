/*
 * Counts steps and keeps the latest status in memory, drawing them once 100 ms have passed since
 * step() last drew; restart() starts that clock and finish() writes out whatever the time check
 * held back.
 */
#include "reports/cadre/step_display.h"

#include <QLineEdit>
#include <QProgressBar>

namespace cadre {

StepDisplay::StepDisplay(QLineEdit* status, QProgressBar* bar) : status_(status), bar_(bar) {
  bar_->setRange(0, 60);
  bar_->setValue(0);
}

void StepDisplay::restart() {
  value_ = 0;
  last_.clear();
  bar_->setValue(0);
  shown_.start();
}

void StepDisplay::step(const QString& status) {
  // Counted and kept before the time check, so finish() still has them.
  value_ = (value_ + 1) % 60;
  last_ = status;
  if (shown_.isValid() && shown_.elapsed() < 100) return;
  shown_.start();
  bar_->setValue(value_);
  status_->setText(status.left(status_->maxLength()));
  status_->repaint();
  bar_->repaint();
}

void StepDisplay::set_status(const QString& status) {
  last_ = status;
  status_->setText(status.left(status_->maxLength()));
  status_->repaint();
}

void StepDisplay::finish() {
  bar_->setValue(value_);
  status_->setText(last_.left(status_->maxLength()));
}

}  // namespace cadre
