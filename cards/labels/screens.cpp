#include "cards/labels/screens.h"

#include "cards/labels/check_screen.h"
#include "cards/labels/petk_screen.h"
#include "cards/labels/roll_labels.h"
#include "frame/screen_registry.h"

namespace labels {

void register_screens() {
  for (const RollKind* kind : {&akdeti_kind(), &idaeti_kind(), &etiket1_kind()})
    frame::register_screen(kind->procedure, [kind](frame::ScreenContext& c, qint64) {
      const cadre::ReportDecl d = roll_decl(*kind);
      cadre::open_report(c, d);
    });
  frame::register_screen(QStringLiteral("islist"), [](frame::ScreenContext& c, qint64) {
    const cadre::ReportDecl d = islist_decl();
    cadre::open_report(c, d);
  });
  frame::register_screen(QStringLiteral("petk"), [](frame::ScreenContext& c, qint64) { open_petk(c); });
  frame::register_screen(QStringLiteral("kimkont"), [](frame::ScreenContext& c, qint64) { open_kimkont(c); });
}

}  // namespace labels
