/*
 * Ties each procedure name to the code behind it: the roll kinds and the name list go to the
 * report registry as declaration factories, petk and kimkont to the screen registry as direct
 * openers.
 */
#include "cards/labels/screens.h"

#include "cards/labels/check_screen.h"
#include "cards/labels/petk_screen.h"
#include "cards/labels/roll_labels.h"
#include "frame/screen_registry.h"
#include "reports/cadre/report_registry.h"

namespace labels {

void register_screens() {
  // The factory captures only the pointer, so each kind must live as long as its declaration can
  // be requested.
  for (const RollKind* kind : {&akdeti_kind(), &idaeti_kind(), &etiket1_kind()})
    cadre::register_report(kind->procedure, [kind] { return roll_decl(*kind); });
  cadre::register_report(QStringLiteral("islist"), islist_decl);
  frame::register_screen(QStringLiteral("petk"), [](frame::ScreenContext& c, qint64) { open_petk(c); });
  frame::register_screen(QStringLiteral("kimkont"), [](frame::ScreenContext& c, qint64) { open_kimkont(c); });
}

}  // namespace labels
