#pragma once
// Small controls that many screens build the same way.
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QDate;
class QDateEdit;
class QGroupBox;
class QIcon;
class QLineEdit;
class QWidget;

namespace ui {

// The text of the control with this use label below `root`: an entry, a drop
// list's entry or a multi-line text (empty when there is none), and setting it.
QString control_text(const QWidget* root, const QString& use_label);
void set_control_text(QWidget* root, const QString& use_label, const QString& value);

// An entry that takes up to `digits` digits, as wide as they need.
QLineEdit* digits_entry(QWidget* parent, const QString& use_label, int digits);

// An entry for a date as a clerk types it ("20.03.2028", "20032028" ...), wide enough to
// show the whole of "00.00.0000"; `initial` shown as "dd.MM.yyyy".
QLineEdit* date_entry(QWidget* parent, const QString& use_label, const QDate& initial);
// Makes an entry wide enough for a whole date.
void fit_date(QLineEdit* e);
// The date such an entry holds (none when blank); false, with "Tarih hatalı : " + `caption`
// said and the entry given the focus, when what it holds is no date.
bool read_date_entry(QLineEdit* e, const QString& caption, QDate* date);

// The person finder's picture: a head and shoulders.
QIcon person_icon();

// A read-only number display (a count, a page number) `digits` wide, right-aligned.
QLineEdit* count_display(QWidget* parent, const QString& use_label, int digits, const QString& text = {});

// A row of option buttons named button_prefix + number (1 based; the prefix is
// use_label + "_" when empty); `chosen` gets the number of the button turned on.
QGroupBox* option_group(QWidget* parent, const QString& use_label, const QStringList& texts, int initial,
                        std::function<void(int)> chosen, const QString& button_prefix = {});

// Two kinds of date entry, as the screens' filters want them:
// - a picker on `d` holds a real date or none (shown blank): nothing to refuse;
QDateEdit* date_picker(QWidget* parent, const QString& use_label, const QDate& d);
QDate picked_date(const QDateEdit* e);  // the blank picker is no date
// - a typed entry keeps the text as typed (starting as `text`), so a filter can
//   refuse a text that is no date by showing it.
QLineEdit* typed_date_entry(QWidget* parent, const QString& use_label, const QString& text);

// The code a drop list's chosen entry carries, 0 when nothing is chosen.
int chosen_code(const QComboBox* drop);

}  // namespace ui
