#pragma once
// Pictures the program draws itself for its buttons and list rows, so no
// picture file has to stand anywhere on the workstation.
#include <QIcon>

namespace ui {

QIcon spreadsheet_icon();    // a sheet of green cells: spreadsheet output
QIcon diskette_icon();       // a diskette: text-file output
QIcon find_icon();           // a magnifying glass: search
QIcon working_staff_icon();  // a green figure: a row of working staff
QIcon leaver_icon();         // a grey figure with a red stroke: a row of a leaver

}  // namespace ui
