#include "person/screens.h"

#include "frame/screen_registry.h"
#include "person/asker.h"
#include "person/egitek.h"
#include "person/eksik.h"
#include "person/pnk.h"
#include "person/ptpkad.h"
#include "person/qpr_screen.h"
#include "person/sicnumko.h"
#include "person/sicrez.h"
#include "person/tzmnt.h"

namespace person {

// Each group of screens adds its own registration call here.
void register_screens() {
  register_identity_screens();
  frame::register_screen(QStringLiteral("asker"), [](frame::ScreenContext& c, qint64 n) { asker(c, n); });
  frame::register_screen(QStringLiteral("egitek"), [](frame::ScreenContext& c, qint64 n) { egitek(c, n); });
  register_cadre_screens();
  frame::register_screen(QStringLiteral("tzmnt"), [](frame::ScreenContext& c, qint64 n) { tzmnt(c, n); });
  frame::register_screen(QStringLiteral("sicrez"), [](frame::ScreenContext& c, qint64 n) { sicrez(c, n); });
  frame::register_screen(QStringLiteral("eksik"), [](frame::ScreenContext& c, qint64 n) { eksik(c, n); });
  frame::register_screen(QStringLiteral("ptpkad"), [](frame::ScreenContext& c, qint64 n) { ptpkad(c, n); });
  frame::register_screen(QStringLiteral("sicnumko"), [](frame::ScreenContext& c, qint64 n) { sicnumko(c, n); });
}

}  // namespace person
