#include "platform/ui/printer.h"

#include <QPrintDialog>
#include <QPrinter>

namespace ui {

QPrinter& current_printer() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

bool choose_printer(QWidget* parent) {
  QPrintDialog dialog(&current_printer(), parent);
  dialog.setWindowTitle(QString::fromUtf8(printer_choice_caption));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace ui
