#pragma once
// The status line and progress bar of a long computation: each step moves the
// bar on (back to 0 at 60) and shows its status text, both redrawn at most
// every tenth of a second so thousands of steps cost no drawing.
#include <QElapsedTimer>
#include <QString>

class QLineEdit;
class QProgressBar;

namespace cadre {

class StepDisplay {
 public:
  StepDisplay() = default;
  StepDisplay(QLineEdit* status, QProgressBar* bar);
  void restart();                      // the bar back to 0
  void step(const QString& status);
  void set_status(const QString& status);  // shown at once
  void finish();  // the bar where the steps left it, the last status shown

 private:
  QLineEdit* status_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QElapsedTimer shown_;
  int value_ = 0;
  QString last_;
};

}  // namespace cadre
