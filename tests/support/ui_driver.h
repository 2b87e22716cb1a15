#pragma once
// Driving modal screens from tests: a screen runs its own event loop, so the
// test's steps run from a timer once the next dialog is open.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractItemView>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/list_box.h"
class QHeaderView;

namespace testing_support {

// Runs `step` on the next modal dialog that opens after this call.
void on_next_dialog(std::function<void(QDialog*)> step);

// Chooses the entry with this caption (blanks trimmed) in the next popup menu that
// opens, as a user would: a disabled entry cannot be chosen. The menu closes either way.
void choose_in_next_menu(const QString& caption);

template <class T = QWidget>
T* child(QWidget* parent, const QString& name) {
  T* w = parent->findChild<T*>(name);
  if (!w) ADD_FAILURE() << "no control named " << name.toStdString();
  return w;
}

// Picks `path` in the next file dialog.
void pick_file(const QString& path);

// Runs `f`; true when it opened a dialog (which is then closed).
bool opens_a_dialog(const std::function<void()>& f);

// Presses a button, option or check box by its use label.
void press(QWidget* screen, const QString& name);
// Types into an entry by its use label (replacing its text).
void type(QWidget* screen, const QString& name, const QString& text);
QString text_of(QWidget* screen, const QString& name);
// Types into an entry and presses Enter in it, as a user accepts a field (the
// key goes to the widget that takes a real key: a drop combo for its entry).
void enter(QWidget* screen, const QString& name, const QString& text);
// Gives the control `name` the focus as a click would, types `text` key by key
// into the focused widget and ends with `end` (Enter, Tab ...), all as real key
// presses go, through the application to whatever holds the focus.
void type_into_focus(QWidget* screen, const QString& name, const QString& text, Qt::Key end);

// Clicks row `row` of a list with the mouse, in the middle of its first
// column, as a user picks a row (the list must be shown for the row to have a place);
// with Ctrl held, say, as a user marks one.
void click_row(QAbstractItemView* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Double-clicks it.
void double_click_row(QAbstractItemView* list, int row);

// Lays `window` out on a screen of `screen` pixels as a window manager would (at
// most the screen less its title bar and panel) and checks that every visible
// button lies inside it, that no button, check box or label is narrower
// than its text needs and that the title bar has room for the whole title.
void expect_fits_screen(QWidget* window, QSize screen = QSize(1366, 768));
// Right-clicks a row: the list's popup menu.
void right_click_row(QAbstractItemView* view, int row);
// Clicks (or double-clicks) a row of a list or tree with the mouse, as a user does.
void click_index(QAbstractItemView* view, const QModelIndex& index);
void double_click_index(QAbstractItemView* view, const QModelIndex& index);
// Types text key by key, as a user does, so validators see every character.
void type_keys(QWidget* w, const QString& text);
// Presses a key (Escape, Return ...) on a widget.
void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Chooses the row of a drop list whose data is `data`, as a user picks it (the
// list's `activated` follows).
void pick_row(QWidget* screen, const QString& name, const QVariant& data);
// The same for the row showing `text`.
void pick_text(QWidget* screen, const QString& name, const QString& text);
// Picks the drop list's row at this position, as a click on it does.
void pick_index(QWidget* screen, const QString& name, int row);
// Presses Ctrl+Y on a control and gives the title of the dialog it opened (empty for none).
QString printer_choice_title(QWidget* w);
// Clicks, double-clicks or right-clicks a list's column header with the mouse.
void click_header(QHeaderView* header, int section);
void double_click_header(QHeaderView* header, int section);
void right_click_header(QHeaderView* header, int section);

// Saves a picture of a window for a person to look at.
void screenshot(QWidget* w, const QString& file_name);
// Saves it into tests/screenshots of the source tree, where pictures that are
// kept with the project live, when PERSONEL_KEEP_SCREENSHOTS=1; beside the
// other screenshots otherwise.
void kept_screenshot(QWidget* w, const QString& file_name);

}  // namespace testing_support
