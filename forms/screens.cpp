#include "forms/screens.h"

#include "forms/askbir.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"

namespace forms {

void register_screens() {
  frame::register_screen(QStringLiteral("askbir"), [](frame::ScreenContext& c, qint64) { askbir(c); });
  letter::declare(askbir_form());
}

}  // namespace forms
