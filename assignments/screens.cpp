/*
 * Ties screen names to their screen functions in the frame's registry and hands three letter forms
 * to the letter platform. One call to register_screens() does both, because it ends with
 * declare_letters(). That function touches no screen, so the letters can also be declared by
 * themselves.
 */
#include "assignments/screens.h"

#include "assignments/gordok.h"
#include "assignments/grv.h"
#include "assignments/grvakt.h"
#include "assignments/p13bakt.h"
#include "assignments/grvkis.h"
#include "assignments/grvkis_letters.h"
#include "assignments/pgor13b.h"
#include "assignments/prv.h"
#include "assignments/qgorev.h"
#include "assignments/qidgor.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"

namespace assignments {

void register_screens() {
  frame::register_screen(QStringLiteral("qidgor"), qidgor);
  frame::register_screen(QStringLiteral("pgor13b"), pgor13b);
  frame::register_screen(QStringLiteral("grv"), grv);
  frame::register_screen(QStringLiteral("prv"), prv);
  frame::register_screen(QStringLiteral("gordok"), gordok);
  frame::register_screen(QStringLiteral("grvakt"), grvakt);
  frame::register_screen(QStringLiteral("p13bakt"), p13bakt);
  // The one entry whose function name differs from its screen name.
  frame::register_screen(QStringLiteral("grvkis"), grvkis_screen);
  frame::register_screen(QStringLiteral("qgorev"), qgorev);
  declare_letters();
}

void declare_letters() {
  letter::declare(grvkis_form());
  letter::declare(grvkis2_form());
  letter::declare(qgorev_form());
}

}  // namespace assignments
