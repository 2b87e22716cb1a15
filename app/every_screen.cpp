/*
 * Runs the registration functions of eleven subsystems, first the six that keep records, then the
 * five that produce output. A new subsystem belongs in one of the two halves, since the full
 * registration only calls those.
 */
#include "app/every_screen.h"

#include "assignments/screens.h"
#include "cards/screens.h"
#include "decrees/fkar.h"
#include "exchange/screens.h"
#include "forms/screens.h"
#include "letters/screens.h"
#include "promotions/screens.h"
#include "registers/screens.h"
#include "reports/cadre/screens.h"
#include "reports/headcount/screens.h"
#include "reports/lists/screens.h"

namespace app {

void register_record_screens() {
  // The qualifier matters: unqualified, the name would mean this namespace's own function, which
  // leads back here.
  registers::register_every_screen();
  assignments::register_screens();
  decrees::register_screens();
  promotions::register_screens();
  letters::register_screens();
  forms::register_screens();
}

void register_output_screens() {
  cadre::register_screens();
  headcount::register_screens();
  lists::register_screens();
  cards::register_screens();
  exchange::register_screens();
}

void register_every_screen() {
  register_record_screens();
  register_output_screens();
}

}  // namespace app
