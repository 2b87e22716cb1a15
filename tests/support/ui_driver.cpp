#include "tests/support/ui_driver.h"

#include <QDir>
#include <QHeaderView>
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
  QWidget* before = QApplication::activeModalWidget();  // a screen the test is already in
  QTimer t;
  t.setSingleShot(true);
  t.setInterval(0);
  QObject::connect(&t, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d && d != before) {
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

void type_keys(QWidget* w, const QString& text) {
  if (!w) return;
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
  }
}

void key(QWidget* w, Qt::Key k) {
  if (!w) return;
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

void click_header(QHeaderView* header, int section) {
  if (!header) return;
  QWidget* v = header->viewport();
  const QPointF at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2.0, v->height() / 2.0);
  const QPointF global = v->mapToGlobal(at);
  QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(v, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(v, &up);
}

}  // namespace testing_support
