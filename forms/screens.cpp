#include "forms/screens.h"

#include "forms/askbir.h"
#include "forms/ast.h"
#include "forms/passport.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"

namespace forms {

void register_screens() {
  frame::register_screen(QStringLiteral("askbir"), [](frame::ScreenContext& c, qint64) { askbir(c); });
  frame::register_screen(QStringLiteral("ast"), [](frame::ScreenContext& c, qint64) { ast(c); });
  letter::declare(askbir_form());
  frame::register_screen(QStringLiteral("hpasport"), [](frame::ScreenContext& c, qint64) { hpasport(c); });
  frame::register_screen(QStringLiteral("pasport3"), [](frame::ScreenContext& c, qint64) { pasport3(c); });
}

}  // namespace forms
