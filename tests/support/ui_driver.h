#pragma once
// Driving modal screens from tests: a screen runs its own event loop, so the
// test's steps run from a timer once the next dialog is open.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

class QHeaderView;

namespace testing_support {

// Runs `step` on the next modal dialog that opens after this call.
void on_next_dialog(std::function<void(QDialog*)> step);

template <class T = QWidget>
T* child(QWidget* parent, const QString& name) {
  T* w = parent->findChild<T*>(name);
  if (!w) ADD_FAILURE() << "no control named " << name.toStdString();
  return w;
}

// Runs `f`; true when it opened a dialog (which is then closed).
bool opens_a_dialog(const std::function<void()>& f);

// Presses a button by its use label.
void press(QWidget* screen, const QString& name);
// Types into an entry by its use label (replacing its text).
void type(QWidget* screen, const QString& name, const QString& text);
QString text_of(QWidget* screen, const QString& name);
// Types into an entry and presses Enter in it, as a user accepts a field.
void enter(QWidget* screen, const QString& name, const QString& text);

// Types text key by key, as a user does, so validators see every character.
void type_keys(QWidget* w, const QString& text);
// Presses a key (Escape, Return ...) on a widget.
void key(QWidget* w, Qt::Key k);
// Clicks a list's column header with the mouse.
void click_header(QHeaderView* header, int section);

// Saves a picture of a window for a person to look at.
void screenshot(QWidget* w, const QString& file_name);

}  // namespace testing_support
