#include "platform/ui/progress.h"

#include <QCoreApplication>

namespace ui {

RowProgress::RowProgress(QProgressBar* bar, int wrap_at) : bar_(bar), wrap_(wrap_at) {
  if (bar_) bar_->setRange(0, wrap_);
  shown_.start();
}

void RowProgress::reset() {
  value_ = 0;
  if (bar_) bar_->setValue(0);
}

void RowProgress::step() {
  if (++value_ > wrap_) value_ = 0;
  if (bar_ && shown_.elapsed() >= 50) {
    bar_->setValue(value_);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    shown_.restart();
  }
}

}  // namespace ui
