#include "forms/screens.h"

#include "forms/askbir.h"
#include "forms/ast.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"

namespace forms {

void register_screens() {
  frame::register_screen(QStringLiteral("askbir"), [](frame::ScreenContext& c, qint64) { askbir(c); });
  frame::register_screen(QStringLiteral("ast"), [](frame::ScreenContext& c, qint64) { ast(c); });
  letter::declare(askbir_form());
}

}  // namespace forms
