/*
 * Ties the text names of the service screens to the functions that open them. The frame keeps a
 * callback under each name, and running it passes on the screen context together with a number.
 * Registering opens no screen and reads no data, so a name can be found only after
 * register_screens has run.
 */
#include "service/screens.h"

#include "frame/screen_registry.h"
#include "service/borc.h"
#include "service/ekgoshes.h"
#include "service/faksicoz.h"
#include "service/fsb.h"
#include "service/istirak.h"
#include "service/kidsrhs.h"
#include "service/sicdok.h"
#include "service/qonce.h"
#include "service/sicopr.h"
#include "service/sicoz.h"
#include "service/sicoz_repair.h"

namespace service {

void register_screens() {
  frame::register_screen(QStringLiteral("fsb"), [](frame::ScreenContext& c, qint64 n) { fsb(c, n); });
  frame::register_screen(QStringLiteral("faksicoz"), [](frame::ScreenContext& c, qint64 n) { faksicoz(c, n); });
  frame::register_screen(QStringLiteral("istirak"), [](frame::ScreenContext& c, qint64 n) { istirak(c, n); });
  frame::register_screen(QStringLiteral("sicoz"), [](frame::ScreenContext& c, qint64 n) { sicoz(c, n); });
  frame::register_screen(QStringLiteral("sicdok"), [](frame::ScreenContext& c, qint64 n) { sicdok(c, n); });
  frame::register_screen(QStringLiteral("borc"), [](frame::ScreenContext& c, qint64 n) { borc(c, n); });
  frame::register_screen(QStringLiteral("kidsrhs"), [](frame::ScreenContext& c, qint64 n) { kidsrhs(c, n); });
  // ekgoshes, fsbsic and asksic take the context alone. The callback type still has the number, so
  // these lambdas leave it unnamed and drop it.
  frame::register_screen(QStringLiteral("ekgoshes"), [](frame::ScreenContext& c, qint64) { ekgoshes(c); });
  frame::register_screen(QStringLiteral("fsbsic"), [](frame::ScreenContext& c, qint64) { fsbsic(c); });
  frame::register_screen(QStringLiteral("asksic"), [](frame::ScreenContext& c, qint64) { asksic(c); });
  frame::register_screen(QStringLiteral("qonce"), [](frame::ScreenContext& c, qint64 n) { qonce(c, n); });
  frame::register_screen(QStringLiteral("sicopr"), [](frame::ScreenContext& c, qint64 n) { sicopr(c, n); });
}

}  // namespace service
