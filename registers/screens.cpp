#include "registers/screens.h"

#include "frame/screen_registry.h"
#include "registers/dernek.h"
#include "registers/dil.h"
#include "registers/eimz.h"
#include "registers/fpbd.h"
#include "registers/kurs.h"

namespace registers {

void register_screens() {
  frame::register_screen(QStringLiteral("dil"), dil);
  frame::register_screen(QStringLiteral("eimz"), eimz);
  frame::register_screen(QStringLiteral("kurs"), kurs);
  frame::register_screen(QStringLiteral("fpbd"), fpbd);
  frame::register_screen(QStringLiteral("dernek"), dernek);
}

}  // namespace registers
