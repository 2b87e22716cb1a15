/*
 * Enters the exchange screens in the frame's screen registry, each under the name it is opened by.
 * Every entry is a small lambda of one common signature, screen context and registry number, that
 * calls the function running the window. The registration has to happen before one of these names
 * is asked for.
 */
#include "exchange/screens.h"

#include "exchange/blob_store.h"
#include "exchange/cadre_transfer.h"
#include "exchange/hitap/screens.h"
#include "exchange/mrncek.h"
#include "exchange/tlf.h"
#include "exchange/photo_folder.h"
#include "exchange/staff_import.h"
#include "exchange/diskette_lists.h"
#include "exchange/sgk.h"
#include "frame/screen_registry.h"

namespace exchange {

void register_screens() {
  // The qualifier matters: an unqualified call here would name this very function and recurse
  // without end.
  hitap::register_screens();
  frame::register_screen(QStringLiteral("tlf"), [](frame::ScreenContext& c, qint64 n) { tlf(c, n); });
  frame::register_screen(QStringLiteral("mrncek"), [](frame::ScreenContext& c, qint64 n) { mrncek(c, n); });
  frame::register_screen(QStringLiteral("tlflst"), [](frame::ScreenContext& c, qint64 n) { tlflst(c, n); });
  // From here on the windows take the context alone, so the lambdas leave the registry number
  // unnamed and drop it.
  frame::register_screen(QStringLiteral("tcaktar"), [](frame::ScreenContext& c, qint64) { tcaktar(c); });
  frame::register_screen(QStringLiteral("flaktar"), [](frame::ScreenContext& c, qint64) { flaktar(c); });
  frame::register_screen(QStringLiteral("kimakt"), [](frame::ScreenContext& c, qint64) { kimakt(c); });
  frame::register_screen(QStringLiteral("pfoto"), [](frame::ScreenContext& c, qint64) { pfoto(c); });
  frame::register_screen(QStringLiteral("sfib"), [](frame::ScreenContext& c, qint64) { sfib(c); });
  frame::register_screen(QStringLiteral("yok1"), [](frame::ScreenContext& c, qint64) { yok1(c); });
  frame::register_screen(QStringLiteral("asklst"), [](frame::ScreenContext& c, qint64) { asklst(c); });
  frame::register_screen(QStringLiteral("email"), [](frame::ScreenContext& c, qint64) { email(c); });
  frame::register_screen(QStringLiteral("sgk"), [](frame::ScreenContext& c, qint64) { sgk(c); });
}

}  // namespace exchange
