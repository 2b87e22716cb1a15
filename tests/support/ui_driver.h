#pragma once
// Driving modal screens from tests: a screen runs its own event loop, so the
// test's steps run from a timer once the next dialog is open.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractItemView>
#include <functional>
#include <gtest/gtest.h>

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

// Clicks (or double-clicks) a row of a list or tree with the mouse, as a user does.
void click_index(QAbstractItemView* view, const QModelIndex& index);
void double_click_index(QAbstractItemView* view, const QModelIndex& index);

// Saves a picture of a window for a person to look at.
void screenshot(QWidget* w, const QString& file_name);

}  // namespace testing_support
