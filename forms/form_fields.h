#pragma once
// The controls the forms' own grids are built of, and the document parts that
// several forms fill the same way.
#include <QString>

#include <QRect>
#include <utility>
#include <vector>

#include "letters/letterhead.h"
#include "platform/letter/letter.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace frame {
class CodeList;
}

namespace forms {

class FormWindow;

QLineEdit* form_entry(QWidget* parent, const QString& name, int width);
// An editable drop list over a code list's MANA texts, cut to `width`; the list may be missing.
QComboBox* form_drop(QWidget* parent, const QString& name, const frame::CodeList* list, int width);
QPlainTextEdit* form_text(QWidget* parent, const QString& name, int height);
// A captioned row across the window's own grid, or two side by side.
void own_row(FormWindow& w, const QString& caption, QWidget* field);
void own_pair(FormWindow& w, const QString& caption, QWidget* field, const QString& caption2, QWidget* field2);

// "ekler", "ek1a".."ek3b": the attachments up to the first empty one.
void fill_attachments(letter::Fill& fill, const QString& ek1, const QString& ek2, const QString& ek3);
QStringList attachment_fields();

// The letter's own part of a printed page: a line of text, a wrapped body, and
// captioned rows (": " + the value, blanks clipped, from `value_left`) from `top`
// down, 220 apart, without their values when `with_values` is false.
void page_line(letters::Letterhead& l, QRect r, const QString& text, report::Font f,
               Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter);
void page_body(letters::Letterhead& l, QRect r, const QString& text, report::Font f, Qt::Alignment a);
void page_rows(letters::Letterhead& l, int top, int value_left, const std::vector<std::pair<QString, QString>>& rows,
               report::Font f, bool with_values = true);

}  // namespace forms
