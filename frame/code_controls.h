#pragma once
// Drop lists over the code lists loaded at login.
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

namespace frame {

class CodeList;

// A drop list of a code list (code and text), with the blank entry 0 first,
// starting on `code`; a code the list lacks (a default from another list than
// the one shown) is added as its own entry.
QComboBox* code_filter(QWidget* parent, const QString& use_label, const CodeList& list, int code = 0);
// The same with the open list in two columns under `headings`, the text and the
// code; the field shows the text alone.
QComboBox* code_filter(QWidget* parent, const QString& use_label, const CodeList& list, int code,
                       const QStringList& headings);
// The code of a list's entry at `row` (negative: from the end), 0 when there is none.
int list_code(const CodeList& list, int row, const QString& field);
// An entry beside a code filter that shows the chosen code; a code typed into
// it chooses that code's entry, or the blank one when the list has none.
QLineEdit* code_entry_beside(QComboBox* drop, const QString& use_label);

}  // namespace frame
