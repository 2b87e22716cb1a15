#include "platform/ui/screen.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/text/text_utils.h"
#include "platform/ui/printer.h"

namespace ui {

Screen::Screen(const QString& title, QWidget* parent) : QDialog(parent) {
  setWindowTitle(title);
  setModal(true);
  setSizeGripEnabled(true);
}

QPushButton* Screen::make_button(const QString& use_label, const QString& text) {
  auto* b = new QPushButton(text, this);
  b->setObjectName(use_label);
  b->setAutoDefault(false);
  return b;
}

QPushButton* Screen::add_accept_row(QBoxLayout* layout, const QString& accept_text, const QString& leave_text,
                                    const QString& leave_label) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto* ok = make_button(QStringLiteral("BKABUL"), accept_text);
  auto* leave = make_button(leave_label, leave_text);
  ok->setDefault(true);
  row->addWidget(ok);
  row->addWidget(leave);
  layout->addLayout(row);
  connect(leave, &QPushButton::clicked, this, &QDialog::reject);
  return ok;
}

namespace {
const char* const kept_storable = "personel_kept_storable";

// A NUL or half a surrogate pair, pasted or typed, leaves an entry at once: PostgreSQL refuses
// the first and SQLite stores the second changed, so neither may reach a statement.
void keep_storable(QLineEdit* e) {
  if (e->property(kept_storable).toBool()) return;
  e->setProperty(kept_storable, true);
  QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString& t) {
    if (!text::has_unstorable_characters(t)) return;
    const int cursor = int(text::storable_text(QStringView(t).left(e->cursorPosition())).size());
    e->setText(text::storable_text(t));
    e->setCursorPosition(cursor);
  });
}

void keep_storable(QPlainTextEdit* e) {
  if (e->property(kept_storable).toBool()) return;
  e->setProperty(kept_storable, true);
  QObject::connect(e, &QPlainTextEdit::textChanged, e, [e] {
    const QString t = e->toPlainText();
    if (text::has_unstorable_characters(t)) e->setPlainText(text::storable_text(t));
  });
}
}  // namespace

void Screen::showEvent(QShowEvent* e) {
  // Entry fields and buttons take the arrow keys for moving between controls;
  // lists and drop lists keep them for their own rows.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractButton*>(w))
      w->installEventFilter(this);
    // Drop lists and spin boxes have entries of their own inside them, found here too.
    if (auto* line = qobject_cast<QLineEdit*>(w)) keep_storable(line);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) keep_storable(memo);
  }
  QDialog::showEvent(e);
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
      focusNextPrevChild(k->key() == Qt::Key_Down);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Screen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Y && e->modifiers() == Qt::ControlModifier) {
    choose_printer(this);
    return;
  }
  QDialog::keyPressEvent(e);
}

QString record_title(const QString& base, const QString& flags) { return base + QStringLiteral("IEDS:") + flags; }

}  // namespace ui
