#include "tests/support/ui_driver.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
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

void screenshot(QWidget* w, const QString& file_name) {
  QDir().mkpath(QStringLiteral("screenshots"));
  w->grab().save(QStringLiteral("screenshots/") + file_name);
}

namespace {

void mouse(QAbstractItemView* view, const QModelIndex& index, bool twice) {
  view->scrollTo(index);
  const QPoint at = view->visualRect(index).center();
  QWidget* port = view->viewport();
  const QPointF local(at), global(port->mapToGlobal(at));
  auto send = [&](QEvent::Type type) {
    QMouseEvent e(type, local, global, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(port, &e);
  };
  send(QEvent::MouseButtonPress);
  send(QEvent::MouseButtonRelease);
  if (twice) {
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
  }
}

}  // namespace

void click_index(QAbstractItemView* view, const QModelIndex& index) { mouse(view, index, false); }
void double_click_index(QAbstractItemView* view, const QModelIndex& index) { mouse(view, index, true); }

}  // namespace testing_support
