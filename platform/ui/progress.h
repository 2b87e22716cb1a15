#pragma once
// Progress of a long read: one step per row, starting again at 0 past its
// wrap value, and redrawn on a timer rather than per row so 20,000 rows stay fast.
#include <QElapsedTimer>
#include <QProgressBar>

namespace ui {

class RowProgress {
 public:
  explicit RowProgress(QProgressBar* bar, int wrap_at = 60);
  void step();
  void reset();
  int value() const { return value_; }

 private:
  QProgressBar* bar_;
  int wrap_;
  int value_ = 0;
  QElapsedTimer shown_;
};

}  // namespace ui
