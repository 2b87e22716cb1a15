#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "frame/anamenu.h"
#include "frame/giris.h"
#include "frame/startup.h"
#include "platform/sys/machine.h"
#include "platform/ui/translations.h"
#include "assignments/screens.h"

namespace {

constexpr int failure_exit_code = 70;
bool failed = false;  // an exception reached the event loop

QString failure_text(const char* what) {
  return QStringLiteral("Beklenmeyen bir hata oluştu, program kapanacak:\n%1")
      .arg(what ? QString::fromLocal8Bit(what) : QStringLiteral("bilinmeyen hata"));
}

void show_failure(const char* what) {
  std::fprintf(stderr, "personel: %s\n", what ? what : "unknown failure");
  if (QApplication::instance()) QMessageBox::critical(nullptr, QStringLiteral("Personel"), failure_text(what));
}

// An exception must not cross Qt's event loop (that ends the process without a
// word): it is shown where it is caught and every loop, the modal screens' too,
// is left, so the stack unwinds and open units roll back.
class Application : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      fail(e.what());
    } catch (...) {
      fail(nullptr);
    }
    return false;
  }

 private:
  void fail(const char* what) {
    if (failed) return;  // the message box's own events while it is shown
    failed = true;
    show_failure(what);
    QCoreApplication::exit(failure_exit_code);
  }
};

}  // namespace

int main(int argc, char** argv) {
  sys::keep_freed_memory();
  Application app(argc, argv);
  try {
    QApplication::setApplicationName(QStringLiteral("personel"));
    // Qt's own buttons and dialogs speak the program's language; without the
    // files they stay in English and the program goes on.
    ui::install_qt_translations();
    assignments::register_every_screen();
    const int code = frame::run_startup([](std::unique_ptr<db::Database> db, const QString& connection_text) {
      frame::LoginState state;
      state.connection_text = connection_text;
      return frame::giris(*db, state, [](frame::ScreenContext& c) { frame::anamenu(c); });
    });
    return failed ? failure_exit_code : code;
  } catch (const std::exception& e) {
    show_failure(e.what());
  } catch (...) {
    show_failure(nullptr);
  }
  return failure_exit_code;
}
