#include <QApplication>

#include "frame/admin_screens.h"
#include "frame/anamenu.h"
#include "frame/giris.h"
#include "frame/outbox_screens.h"
#include "reference/pay_screens.h"
#include "frame/startup.h"
#include "reference/screens.h"
#include "person/screens.h"
#include "platform/ui/translations.h"
#include "service/screens.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("personel"));
  // Qt's own buttons and dialogs speak the program's language; without the
  // files they stay in English and the program goes on.
  ui::install_qt_translations();
  frame::register_admin_screens();
  frame::register_outbox_screens();
  reference::register_pay_screens();
  reference::register_screens();
  person::register_screens();
  service::register_screens();
  return frame::run_startup([](std::unique_ptr<db::Database> db, const QString& connection_text) {
    frame::LoginState state;
    state.connection_text = connection_text;
    return frame::giris(*db, state, [](frame::ScreenContext& c) { frame::anamenu(c); });
  });
}
