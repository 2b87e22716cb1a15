/*
 * Creates named input controls, places them in a FormWindow's own grid, and writes the parts that
 * forms share into a letter or a printed page. The object name given to a control is the key by
 * which the window later reads and sets its text. Each row goes below the last one, so the order
 * of the calls is the order on the screen.
 */
#include "forms/form_fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "platform/text/text_utils.h"
#include "forms/form_window.h"
#include "frame/letter_controls.h"
#include "frame/letter_rules.h"

namespace forms {

// `width` limits the characters typed, and kept between 4 and 16 it sets the least width in
// letters M: 11 gives 11, 100 gives 16, 2 gives 4.
QLineEdit* form_entry(QWidget* parent, const QString& name, int width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(width);
  // Short codes stay narrow; longer texts get room to be read.
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('M')) * std::min(std::max(width, 4), 16));
  return e;
}

QComboBox* form_drop(QWidget* parent, const QString& name, const frame::CodeList* list, int width) {
  QComboBox* c = frame::code_drop(parent, name, list, QStringLiteral("MANA"));
  c->lineEdit()->setMaxLength(width);
  c->lineEdit()->setObjectName(name);
  // Starts blank; a list's first entry would otherwise stand there as if chosen.
  c->setCurrentIndex(-1);
  return c;
}

QPlainTextEdit* form_text(QWidget* parent, const QString& name, int height) {
  auto* t = new QPlainTextEdit(parent);
  t->setObjectName(name);
  t->setMaximumHeight(height);
  // Tab goes to the next control instead of into the text.
  t->setTabChangesFocus(true);
  return t;
}

void own_row(FormWindow& w, const QString& caption, QWidget* field) {
  QGridLayout* g = w.own_grid();
  // An empty QGridLayout already counts one row, so the first caption lands in row 1.
  const int r = g->rowCount();
  g->addWidget(new QLabel(caption, &w), r, 0);
  g->addWidget(field, r, 1, 1, 3);
}

void own_pair(FormWindow& w, const QString& caption, QWidget* field, const QString& caption2, QWidget* field2) {
  QGridLayout* g = w.own_grid();
  const int r = g->rowCount();
  g->addWidget(new QLabel(caption, &w), r, 0);
  g->addWidget(field, r, 1);
  g->addWidget(new QLabel(caption2, &w), r, 2);
  g->addWidget(field2, r, 3);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
}

// With the second attachment blank only ek1a and ek1b are set, even if the third is filled. With
// the first blank the heading is left out too.
void fill_attachments(letter::Fill& fill, const QString& ek1, const QString& ek2, const QString& ek3) {
  const QString ek[] = {ek1, ek2, ek3};
  for (int k = 0; k < 3; ++k) {
    if (text::clip_blanks(ek[k]).isEmpty()) return;
    if (k == 0) fill.set(QStringLiteral("ekler"), QStringLiteral("EKLER :"));
    fill.set(QStringLiteral("ek%1a").arg(k + 1), QStringLiteral("Ek-%1").arg(k + 1));
    fill.set(QStringLiteral("ek%1b").arg(k + 1), QStringLiteral(": ") + ek[k]);
  }
}

QStringList attachment_fields() {
  return {QStringLiteral("ekler"), QStringLiteral("ek1a"), QStringLiteral("ek1b"), QStringLiteral("ek2a"),
          QStringLiteral("ek2b"), QStringLiteral("ek3a"), QStringLiteral("ek3b")};
}

void page_line(letters::Letterhead& l, QRect r, const QString& text, report::Font f, Qt::Alignment a) {
  l.body.push_back(report::text_item(r, text, f, a));
}

void page_body(letters::Letterhead& l, QRect r, const QString& text, report::Font f, Qt::Alignment a) {
  report::Item body = report::text_item(r, text, f, a);
  body.wrap = true;
  l.body.push_back(body);
}

// With value_left 2200 the caption gets 1500 and the value 5000, up to the right edge at 7200.
void page_rows(letters::Letterhead& l, int top, int value_left, const std::vector<std::pair<QString, QString>>& rows,
               report::Font f, bool with_values) {
  for (const auto& [caption, value] : rows) {
    page_line(l, QRect(700, top, value_left - 700, 200), caption, f);
    if (with_values) page_line(l, QRect(value_left, top, 7200 - value_left, 200), QStringLiteral(": ") + text::clip_blanks(value), f);
    top += 220;
  }
}

}  // namespace forms
