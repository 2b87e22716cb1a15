#include "registers/screens.h"

#include "frame/screen_registry.h"
#include "platform/letter/letter.h"
#include "registers/fiht.h"
#include "registers/fiht_letters.h"
#include "registers/report_forms.h"

namespace registers {

void declare_letters() {
  letter::declare(ihtisas_form());
  letter::declare(tis_form());
  letter::declare(oesr_form());
}

void register_screens() {
  declare_letters();
  frame::register_screen(QStringLiteral("fiht"), [](frame::ScreenContext& c, qint64 n) { fiht(c, n); });
  frame::register_screen(QStringLiteral("dmsr"), [](frame::ScreenContext& c, qint64) { dmsr(c); });
  frame::register_screen(QStringLiteral("oesr"), [](frame::ScreenContext& c, qint64) { oesr(c); });
}

}  // namespace registers
