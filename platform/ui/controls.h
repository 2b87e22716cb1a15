#pragma once
// Small controls that many screens build the same way.
#include <QString>
#include <QStringList>
#include <functional>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace ui {

// An entry that takes up to `digits` digits, as wide as they need.
QLineEdit* digits_entry(QWidget* parent, const QString& use_label, int digits);

// A read-only number display (a count, a page number) `digits` wide, right-aligned.
QLineEdit* count_display(QWidget* parent, const QString& use_label, int digits, const QString& text = {});

// A row of option buttons named button_prefix + number (1 based; the prefix is
// use_label + "_" when empty); `chosen` gets the number of the button turned on.
QGroupBox* option_group(QWidget* parent, const QString& use_label, const QStringList& texts, int initial,
                        std::function<void(int)> chosen, const QString& button_prefix = {});

}  // namespace ui
