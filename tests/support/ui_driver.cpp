#include "tests/support/ui_driver.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QDir>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace testing_support {

void on_next_dialog(std::function<void(QDialog*)> step) {
  QPointer<QWidget> before = QApplication::activeModalWidget();
  auto* timer = new QTimer;
  auto waited = std::make_shared<int>(0);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, before, step, waited] {
    QWidget* now = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<QDialog*>(now);
    if (dialog && now != before.data() && dialog->isVisible()) {
      timer->stop();
      timer->deleteLater();
      step(dialog);
      return;
    }
    if (++*waited > 1000) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no dialog opened";
    }
  });
  timer->start();
}

bool opens_a_dialog(const std::function<void()>& f) {
  bool opened = false;
  QTimer t;
  t.setSingleShot(true);
  t.setInterval(0);
  QObject::connect(&t, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      opened = true;
      d->reject();
    }
  });
  t.start();
  f();
  return opened;
}

void press(QWidget* screen, const QString& name) {
  if (auto* b = child<QPushButton>(screen, name)) b->click();
}

void type(QWidget* screen, const QString& name, const QString& text) {
  if (auto* e = child<QLineEdit>(screen, name)) e->setText(text);
}

void enter(QWidget* screen, const QString& name, const QString& text) {
  auto* e = child<QLineEdit>(screen, name);
  if (!e) return;
  e->setText(text);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(e, &press);
}

QString text_of(QWidget* screen, const QString& name) {
  auto* e = child<QLineEdit>(screen, name);
  return e ? e->text() : QString();
}

namespace {
QPoint row_point(QAbstractItemView* view, int row) {
  const QModelIndex i = view->model()->index(row, 0);
  view->scrollTo(i);
  return view->visualRect(i).center();
}
void send_mouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button) {
  QMouseEvent e(type, at, w->mapToGlobal(at), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
}  // namespace

void click_row(QAbstractItemView* view, int row, bool double_click) {
  if (!view) return;
  QWidget* port = view->viewport();
  const QPoint at = row_point(view, row);
  send_mouse(port, QEvent::MouseButtonPress, at, Qt::LeftButton);
  send_mouse(port, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  if (!double_click) return;
  send_mouse(port, QEvent::MouseButtonPress, at, Qt::LeftButton);
  send_mouse(port, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  send_mouse(port, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

void right_click_row(QAbstractItemView* view, int row) {
  if (!view) return;
  const QPoint at = row_point(view, row);
  QContextMenuEvent e(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
  QApplication::sendEvent(view->viewport(), &e);
}

void screenshot(QWidget* w, const QString& file_name) {
  QDir().mkpath(QStringLiteral("screenshots"));
  w->grab().save(QStringLiteral("screenshots/") + file_name);
}

}  // namespace testing_support
