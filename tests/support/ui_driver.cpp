/*
 * Lets tests work Qt widgets in-process: controls are found by object name, then changed through
 * their setters or sent mouse, key and context menu events, and a missing control or row becomes a
 * test failure. A modal dialog or menu holds up the code that opens it, so the helpers that answer
 * one set a timer and must be called before the action that opens it. Row helpers scroll a row
 * into view and turn it into a viewport point before clicking. Further helpers check a window's
 * layout against a screen size and save pictures.
 */
#include "tests/support/ui_driver.h"

#include <QComboBox>
#include <QFileDialog>
#include <QPlainTextEdit>

#include "tests/support/source_path.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMap>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <memory>

namespace testing_support {

// Looks once, 50 ms later, from the event loop the open menu runs. With no popup open at that
// moment it does nothing and reports nothing.
void choose_in_next_menu(const QString& caption) {
  QTimer::singleShot(50, [caption] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    // The text is compared with its mnemonic mark still in it: an action "&Delete" matches the
    // caption "&Delete", not "Delete".
    for (QAction* a : menu->actions())
      if (a->text().trimmed() == caption && a->isEnabled()) {
        a->trigger();
        break;
      }
    // trigger() runs the action but leaves the popup open, so a menu started with exec() would
    // keep its caller waiting without this.
    menu->close();
  });
}

void on_next_dialog(std::function<void(QDialog*)> step) {
  // A dialog already open must not count as the next one. The guarded pointer turns null if that
  // dialog is destroyed during the wait.
  QPointer<QWidget> before = QApplication::activeModalWidget();
  // The timer outlives this call and has no parent, so both ways out of the handler must stop and
  // delete it.
  auto* timer = new QTimer;
  auto waited = std::make_shared<int>(0);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, before, step, waited] {
    QWidget* now = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<QDialog*>(now);
    if (dialog && now != before.data() && dialog->isVisible()) {
      // Stopped before the step runs: a step may open another dialog with its own event loop,
      // where a live timer would fire again and repeat the step.
      timer->stop();
      timer->deleteLater();
      step(dialog);
      return;
    }
    // At 5 ms a tick, the 1001st tick without a new dialog ends the wait, after about five
    // seconds.
    if (++*waited > 1000) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no dialog opened";
    }
  });
  timer->start();
}

void pick_file(const QString& path) {
  on_next_dialog([path](QDialog* d) {
    auto* dialog = qobject_cast<QFileDialog*>(d);
    // A failed assertion leaves only this lambda: the dialog is then neither filled in nor
    // accepted.
    ASSERT_TRUE(dialog);
    dialog->selectFile(path);
    d->accept();
  });
}

bool opens_a_dialog(const std::function<void()>& f) {
  bool opened = false;
  QWidget* before = QApplication::activeModalWidget();  // a screen the test is already in
  // The timer can fire only if `f` runs an event loop, as a modal dialog does. When `f` returns
  // without one, the timer dies with this scope and the answer stays false.
  QTimer t;
  t.setSingleShot(true);
  t.setInterval(0);
  QObject::connect(&t, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d && d != before) {
      opened = true;
      // Rejecting ends the dialog's loop, which lets `f` return.
      d->reject();
    }
  });
  t.start();
  f();
  return opened;
}

void press(QWidget* screen, const QString& name) {
  // click() does nothing on a disabled button, just as for a user.
  if (auto* b = child<QAbstractButton>(screen, name)) b->click();
}

void type(QWidget* screen, const QString& name, const QString& text) {
  // The first two lookups use findChild because child() would record a failure on each miss. A
  // drop list that isn't editable falls through to the last lookup, which reports it.
  if (auto* c = screen->findChild<QComboBox*>(name); c && c->isEditable()) c->setEditText(text);
  else if (auto* p = screen->findChild<QPlainTextEdit*>(name)) p->setPlainText(text);
  else if (auto* e = child<QLineEdit>(screen, name)) e->setText(text);
}

void enter(QWidget* screen, const QString& name, const QString& text) {
  auto* e = child<QLineEdit>(screen, name);
  if (!e) return;
  e->setText(text);
  // The key goes where a clerk's key goes: the entry of a drop combo hands its focus to the combo.
  QWidget* target = e->focusProxy() ? e->focusProxy() : e;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // sendEvent returns after the handlers have run, so the caller can check their effect at once.
  QApplication::sendEvent(target, &press);
}

void type_into_focus(QWidget* screen, const QString& name, const QString& text, Qt::Key end) {
  QWidget* w = child<QWidget>(screen, name);
  if (!w) return;
  // Qt names a focus widget only within the active window, so activation has to come before the
  // focus is set.
  screen->activateWindow();
  if (!QTest::qWaitForWindowActive(screen)) ADD_FAILURE() << "the window did not become active";
  w->setFocus(Qt::MouseFocusReason);
  // Read back rather than taken to be `w`, since a control may hand its focus to another widget
  // through a proxy.
  QWidget* focus = QApplication::focusWidget();
  if (!focus) {
    ADD_FAILURE() << "no widget holds the focus";
    return;
  }
  QTest::keyClicks(focus, text);
  // Looked up again because the typing itself may have moved the focus.
  QTest::keyClick(QApplication::focusWidget(), end);
}

QString text_of(QWidget* screen, const QString& name) {
  // An editable drop list shows its entry's text; a multi-line text its whole text.
  if (auto* c = screen->findChild<QComboBox*>(name)) return c->currentText();
  if (auto* p = screen->findChild<QPlainTextEdit*>(name)) return p->toPlainText();
  auto* e = child<QLineEdit>(screen, name);
  // A missing control gives an empty string besides the failure recorded by child().
  return e ? e->text() : QString();
}

void pick_row(QWidget* screen, const QString& name, const QVariant& data) {
  auto* drop = child<QComboBox>(screen, name);
  if (!drop) return;
  const int i = drop->findData(data);
  if (i < 0) {
    ADD_FAILURE() << name.toStdString() << " offers no row " << data.toString().toStdString();
    return;
  }
  drop->setCurrentIndex(i);
  // Setting the index from code doesn't emit `activated`, which Qt keeps for a user's choice, so
  // it is emitted by hand, even when the row was already current.
  emit drop->activated(i);
}

void pick_text(QWidget* screen, const QString& name, const QString& text) {
  auto* drop = child<QComboBox>(screen, name);
  if (!drop) return;
  // findText matches the whole text with its case by default, and the first of several equal rows
  // wins.
  const int i = drop->findText(text);
  if (i < 0) {
    ADD_FAILURE() << name.toStdString() << " offers no row " << text.toStdString();
    return;
  }
  drop->setCurrentIndex(i);
  emit drop->activated(i);
}

void pick_index(QWidget* screen, const QString& name, int row) {
  auto* drop = child<QComboBox>(screen, name);
  if (!drop) return;
  // Checked first because an index outside the list would clear the selection instead of failing:
  // with three rows, 0 to 2 are accepted.
  if (row < 0 || row >= drop->count()) {
    ADD_FAILURE() << name.toStdString() << " has no row " << row;
    return;
  }
  drop->setCurrentIndex(row);
  emit drop->activated(row);
}

QString printer_choice_title(QWidget* w) {
  QString title;
  // Set up before the key is sent, since the dialog runs its loop inside key(). Rejecting it lets
  // key() return with the title filled in.
  on_next_dialog([&](QDialog* d) {
    title = d->windowTitle();
    d->reject();
  });
  key(w, Qt::Key_Y, Qt::ControlModifier);
  return title;
}

namespace {
QPoint row_point(QAbstractItemView* view, int row) {
  // A list box may show its rows sorted: its own mapping finds the row's place.
  auto* list = qobject_cast<ui::ListBox*>(view);
  const QModelIndex index = list ? list->list()->index_of_row(row) : view->model()->index(row, 0);
  if (!index.isValid()) ADD_FAILURE() << "no row " << row;
  // visualRect depends on the scroll position, so scrolling must come first or the point could lie
  // outside the viewport.
  view->scrollTo(index);
  const QRect r = view->visualRect(index);
  if (r.isEmpty()) ADD_FAILURE() << "row " << row << " has no place on the screen";
  return r.center();
}
}  // namespace

void click_row(QAbstractItemView* list, int row, Qt::KeyboardModifiers modifiers) {
  // Item views take mouse input on their viewport, and row_point gives its answer in that widget's
  // coordinates.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, row_point(list, row));
}

void double_click_row(QAbstractItemView* list, int row) {
  // The events a mouse gives: a click, then a press that the window system
  // follows with the double click, then the release.
  QWidget* v = list->viewport();
  const QPoint at = row_point(list, row);
  QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, at);
}

void expect_fits_screen(QWidget* window, QSize screen) {
  // A panel and the title bar take about 70 pixels of a screen's height.
  const QSize room(screen.width(), screen.height() - 70);
  const QSize wanted = window->minimumSizeHint();
  EXPECT_LE(wanted.width(), room.width()) << "narrowest width of " << window->objectName().toStdString();
  EXPECT_LE(wanted.height(), room.height()) << "lowest height of " << window->objectName().toStdString();
  if (!window->isVisible()) window->show();
  EXPECT_LE(window->width(), room.width()) << "opening width";
  EXPECT_LE(window->height(), room.height()) << "opening height";
  // Only shrinks: with that room, 1500 x 600 becomes 1366 x 600. The events are then processed so
  // that the layout settles before positions are read.
  window->resize(window->size().boundedTo(room));
  QApplication::processEvents();
  // The title bar shows the title beside the icon and three buttons, in a bold face.
  QFont title_font = QApplication::font();
  title_font.setBold(true);
  // The 120 pixels stand for the icon and buttons: a title 200 pixels wide needs a window of at
  // least 320.
  const int title_needs = QFontMetrics(title_font).horizontalAdvance(window->windowTitle().trimmed()) + 120;
  EXPECT_GE(window->width(), title_needs) << "cut title: " << window->windowTitle().toStdString();
  const QRect inside = window->rect();
  for (auto* b : window->findChildren<QAbstractButton*>()) {
    // Skips buttons on hidden pages, and those of child windows, which findChildren also returns.
    if (!b->isVisibleTo(window) || b->window() != window) continue;
    QRect at(b->mapTo(window, QPoint(0, 0)), b->size());
    // A button of a part that scrolls up and down is reached by scrolling: its
    // part must lie inside the window, and the button within the part's width.
    for (QWidget* p = b->parentWidget(); p && p != window; p = p->parentWidget()) {
      auto* area = qobject_cast<QScrollArea*>(p);
      if (!area) continue;
      const QRect port(area->viewport()->mapTo(window, QPoint(0, 0)), area->viewport()->size());
      EXPECT_TRUE(inside.contains(QRect(area->mapTo(window, QPoint(0, 0)), area->size())));
      // A button 30 high at y 900, in a part whose port starts at y 100 and is 300 high, is judged
      // as if at y 100. Its x and width stay, so one reaching past the window's side still fails.
      at = QRect(QPoint(at.x(), port.y()), QSize(at.width(), qMin(at.height(), port.height())));
      break;
    }
    EXPECT_TRUE(inside.contains(at)) << "button " << b->objectName().toStdString() << " \"" << b->text().toStdString()
                                     << "\" lies outside the window";
    if (!b->text().isEmpty()) {
      EXPECT_GE(b->width(), b->minimumSizeHint().width()) << "cut text: " << b->text().toStdString();
    }
  }
  for (auto* l : window->findChildren<QLabel*>()) {
    // A label that wraps can be narrower than its text, so it is left out.
    if (!l->isVisibleTo(window) || l->window() != window || l->text().isEmpty() || l->wordWrap()) continue;
    EXPECT_GE(l->width(), l->minimumSizeHint().width()) << "cut label: " << l->text().toStdString();
  }
  // Buttons of one window with one text are told apart by their tips.
  QMap<QString, QStringList> tips_by_text;
  for (auto* b : window->findChildren<QPushButton*>()) {
    if (b->window() != window || !b->isVisibleTo(window)) continue;
    // "&Save" and "save " both become "SAVE" and count as the same text.
    const QString text = QString(b->text()).remove(QLatin1Char('&')).simplified().toUpper();
    if (!text.isEmpty()) tips_by_text[text] << b->toolTip().trimmed();
  }
  for (auto it = tips_by_text.cbegin(); it != tips_by_text.cend(); ++it) {
    if (it.value().size() < 2) continue;
    // One of them may go without: the others' tips tell it from them.
    QStringList tips = it.value();
    tips.removeAll(QString());
    const qsizetype with_tip = tips.size();
    tips.removeDuplicates();
    // For three buttons, tips A, B and none pass (2 with a tip, 2 distinct). A, A and none fail as
    // repeated, and A alone fails because two buttons lack a tip.
    EXPECT_TRUE(with_tip >= it.value().size() - 1 && tips.size() == with_tip)
        << it.value().size() << " buttons \"" << it.key().toStdString() << "\" without tips that tell them apart";
  }
}

void kept_screenshot(QWidget* w, const QString& file_name) {
  // Into the source tree only when asked, so an ordinary test run leaves it clean.
  if (qEnvironmentVariable("PERSONEL_KEEP_SCREENSHOTS") != QLatin1String("1")) {
    screenshot(w, file_name);
    return;
  }
  const QString folder = source_path(QStringLiteral("tests/screenshots"));
  // save() doesn't create folders, so the path must exist first.
  QDir().mkpath(folder);
  w->grab().save(folder + QLatin1Char('/') + file_name);
}

void right_click_row(QAbstractItemView* view, int row) {
  if (!view) return;
  const QPoint at = row_point(view, row);
  QContextMenuEvent e(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
  // A handler that runs a menu's own loop holds up this call until the menu closes, so
  // choose_in_next_menu has to be called before it.
  QApplication::sendEvent(view->viewport(), &e);
}

void screenshot(QWidget* w, const QString& file_name) {
  QDir().mkpath(QStringLiteral("screenshots"));
  // The path is relative, so the picture lands under the test's working directory.
  w->grab().save(QStringLiteral("screenshots/") + file_name);
}

namespace {

// A left click (or two) at a point of a view's viewport, press and release as the mouse sends them.
void left_click(QWidget* port, const QPointF& local, bool twice) {
  const QPointF global(port->mapToGlobal(local));
  auto send = [&](QEvent::Type type) {
    // The buttons argument gives what is still held after the event: none once the left button is
    // released.
    QMouseEvent e(type, local, global, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(port, &e);
  };
  send(QEvent::MouseButtonPress);
  send(QEvent::MouseButtonRelease);
  if (twice) {
    // Qt delivers the second press of a double click as this event type, in place of a plain
    // press.
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
  }
}

void mouse(QAbstractItemView* view, const QModelIndex& index, bool twice) {
  view->scrollTo(index);
  // The index is used as given, so child rows of a tree and columns other than the first work too.
  left_click(view->viewport(), QPointF(view->visualRect(index).center()), twice);
}

}  // namespace

void click_index(QAbstractItemView* view, const QModelIndex& index) { mouse(view, index, false); }
void double_click_index(QAbstractItemView* view, const QModelIndex& index) { mouse(view, index, true); }

void type_keys(QWidget* w, const QString& text) {
  if (!w) return;
  for (QChar c : text) {
    // Carries the character as text with key code 0, so handlers that look at the key code won't
    // recognise it. It goes straight to `w`, whatever has the focus.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
  }
}

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers modifiers) {
  if (!w) return;
  QKeyEvent press(QEvent::KeyPress, k, modifiers);
  // If the key opens a modal dialog, this returns only after it closes, and the release follows
  // then.
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, k, modifiers);
  QApplication::sendEvent(w, &release);
}

namespace {

QPointF header_point(QHeaderView* header, int section) {
  // The middle of the section: at position 100 and 80 wide, in a header 24 high, the point is
  // (140, 12). Position is used as x, so this suits horizontal headers.
  return {header->sectionViewportPosition(section) + header->sectionSize(section) / 2.0,
          header->viewport()->height() / 2.0};
}

void press_header(QHeaderView* header, int section, bool twice) {
  if (header) left_click(header->viewport(), header_point(header, section), twice);
}

}  // namespace

void click_header(QHeaderView* header, int section) { press_header(header, section, false); }
void double_click_header(QHeaderView* header, int section) { press_header(header, section, true); }

void right_click_header(QHeaderView* header, int section) {
  if (!header) return;
  const QPoint at = header_point(header, section).toPoint();
  // Handlers get both the point in the viewport and its place on the screen, where a popup menu is
  // usually opened.
  QContextMenuEvent e(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
  QApplication::sendEvent(header->viewport(), &e);
}

}  // namespace testing_support
