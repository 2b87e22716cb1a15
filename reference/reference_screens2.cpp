/*
 * Puts six screen functions into the frame's registry by name, each behind a small adapter that
 * unpacks the screen context.
 */
#include "reference/reference_screens2.h"

#include "frame/screen_registry.h"
#include "reference/hickod.h"
#include "reference/hizmet.h"
#include "reference/unvan.h"

namespace reference {

void register_unit_title_screens() {
  using Screen = void (*)(db::Database&, const frame::LoginState&, QWidget*);
  const std::pair<const char*, Screen> screens[] = {
      {"hizmet", hizmet}, {"bd", bd}, {"unvan", unvan}, {"unvakt", unvakt}, {"hickod", hickod}, {"hicakt", hicakt},
  };
  // The function pointer is captured by value because the table is local to this call.
  for (const auto& [name, run] : screens)
    frame::register_screen(QString::fromLatin1(name),
                           [run](frame::ScreenContext& c, qint64) { run(c.db, c.state, c.parent); });
}

}  // namespace reference
