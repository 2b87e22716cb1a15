/*
 * Ties the names "hitap", "hitmah" and "hitpud" to the functions that run them; hitap_screen takes
 * no number, so its wrapper drops the qint64 it is given.
 */
#include "exchange/hitap/screens.h"

#include "exchange/hitap/hitap_registers.h"
#include "exchange/hitap/hitap_screen.h"
#include "frame/screen_registry.h"

namespace hitap {

void register_screens() {
  frame::register_screen(QStringLiteral("hitap"), [](frame::ScreenContext& c, qint64) { hitap_screen(c); });
  frame::register_screen(QStringLiteral("hitmah"), [](frame::ScreenContext& c, qint64 n) { hitmah(c, n); });
  frame::register_screen(QStringLiteral("hitpud"), [](frame::ScreenContext& c, qint64 n) { hitpud(c, n); });
}

}  // namespace hitap
