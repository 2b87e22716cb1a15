#include "platform/ui/screen.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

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

void Screen::showEvent(QShowEvent* e) {
  // Entry fields and buttons take the arrow keys for moving between controls;
  // lists and drop lists keep them for their own rows.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractButton*>(w))
      w->installEventFilter(this);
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
