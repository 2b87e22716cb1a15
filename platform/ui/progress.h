#pragma once
// Progress of a long read: one step per row, starting again at 0 past its
// wrap value, and redrawn on a timer rather than per row so 20,000 rows stay fast.
#include <QElapsedTimer>
#include <QProgressBar>

namespace ui {

// The three ways the reports step their bar past the wrap value: add 1 then
// back to 0 on reaching it (the wrap value never shows); 0 when standing on
// it, else add 1; back to 0 when standing on it, then add 1 (0 never shows).
enum class WrapForm { add_then_wrap = 1, wrap_or_add = 2, wrap_then_add = 3 };
int progress_step(int value, int wrap_at, WrapForm form);

// A finished run shows its bar full, whatever value the stepping reached: the bar keeps
// that value (the next run goes on from it) and ends its range there. A bar at 0 stays
// empty. `restart_range` gives the bar its stepping range back before a run moves it.
void show_run_finished(QProgressBar* bar);
void restart_range(QProgressBar* bar, int wrap_at);

class RowProgress {
 public:
  explicit RowProgress(QProgressBar* bar, int wrap_at = 60, WrapForm form = WrapForm::wrap_or_add);
  void step();
  void reset();
  // The bar at the value the steps reached, shown full.
  void finish();
  int value() const { return value_; }

 private:
  QProgressBar* bar_;
  int wrap_;
  WrapForm form_;
  int value_ = 0;
  QElapsedTimer shown_;
};

}  // namespace ui
