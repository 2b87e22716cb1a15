#pragma once
// The printer the user chose for this session ("Yazıcı Seçimi"), shared by every report.
#include <QString>

class QPrinter;
class QWidget;

namespace ui {

QPrinter& current_printer();
// Shows the printer choice; returns false when the user gives up.
bool choose_printer(QWidget* parent);

inline const char* printer_choice_caption = "Yazıcı Seçimi ( Kabul tuşundan önce yapılmalıdır..)";

}  // namespace ui
