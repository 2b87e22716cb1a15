#pragma once
// Small pieces the register screens share beside the person register frame.
#include <QDate>
#include <QString>

#include "person/person_register.h"
#include "platform/sheet/workbook.h"
#include "service/stored_text.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace registers {

// The code of a list's entry at `row` (negative: from the end), 0 when there is none.
int list_code(const frame::CodeList& list, int row, const QString& field);
// A drop list of a code list (code_filter) that starts on `code`.
QComboBox* bound_drop(QWidget* parent, const QString& use_label, const frame::CodeList& list, int code);
// Two kinds of date entry, as the screens' filters want them:
// - a picker on `d` holds a real date or none (shown blank): nothing to refuse;
QDateEdit* date_picker(QWidget* parent, const QString& use_label, const QDate& d);
QDate picked_date(const QDateEdit* e);  // the blank picker is no date
// - a typed entry keeps the text as typed (starting as `text`), so a filter can
//   refuse a text that is no date by showing it.
QLineEdit* typed_date_entry(QWidget* parent, const QString& use_label, const QString& text);
// The dates of two typed entries (empty text: no date). When `checked` (the range
// is used) and one of them is no date: "Tarih hatalı : " and its text, and false.
bool typed_date_range(const QLineEdit* from, const QLineEdit* to, bool checked, QDate* low, QDate* high);
// Inclusive bounds where an empty date is the earliest of all.
bool date_within(const QDate& d, const QDate& low, const QDate& high);
using service::dmy;  // a date as the sheets and letters write it
// The list's "Excel" button (BEXCEL), after "Sil", running `run`.
QPushButton* add_sheet_button(frame::RegisterScreen& screen, std::function<void()> run);
// The clipped text, cut to `width`.
QString clip(const QString& s, int width = -1);

// The opening of a letter laid out on a sheet: portrait, no margins, centred across,
// no grid, column A `column_a` wide, `fonts` in Times New Roman of `points`, the caption.
sheet::Worksheet& open_letter_sheet(sheet::Workbook& wb, const QString& caption, double points, double column_a = 11,
                                    const char* fonts = "A1:O14");

}  // namespace registers
