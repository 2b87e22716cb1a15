/*
 * Ties screen names to the functions that open them, so the frame can start a screen from its
 * name, a context and a number. Each small lambda fits one opening function to the common
 * signature by passing the number on, dropping it or turning it into text. The two group calls
 * stand among the single registrations and take no arguments. Nothing is opened here; the lambdas
 * run later, when a screen is asked for.
 */
#include "person/screens.h"

#include "frame/screen_registry.h"
#include "person/akrakt.h"
#include "person/asker.h"
#include "person/cuzdan.h"
#include "person/egitek.h"
#include "person/eksik.h"
#include "person/fihrist.h"
#include "person/fisci.h"
#include "person/fiskim.h"
#include "person/hizal.h"
#include "person/kimkim.h"
#include "person/miskad.h"
#include "person/mk.h"
#include "person/pakr.h"
#include "person/perbul.h"
#include "person/person_views.h"
#include "person/pnk.h"
#include "person/pnkkont.h"
#include "person/ptpkad.h"
#include "person/qpr_screen.h"
#include "person/qpt.h"
#include "person/qterk.h"
#include "person/sicnumko.h"
#include "person/sicrez.h"
#include "person/tophiz.h"
#include "person/tzmnt.h"

namespace person {

// Each group of screens adds its own registration call here.
void register_screens() {
  register_identity_screens();
  // The lambda captures nothing, so the entry holds on to no context: it works with the one handed
  // in at opening. The name is the key callers must use, letter for letter.
  frame::register_screen(QStringLiteral("asker"), [](frame::ScreenContext& c, qint64 n) { asker(c, n); });
  frame::register_screen(QStringLiteral("egitek"), [](frame::ScreenContext& c, qint64 n) { egitek(c, n); });
  register_cadre_screens();
  frame::register_screen(QStringLiteral("fihrist"), [](frame::ScreenContext& c, qint64 n) { fihrist(c, n); });
  frame::register_screen(QStringLiteral("hizal"), [](frame::ScreenContext& c, qint64 n) { hizal(c, n); });
  frame::register_screen(QStringLiteral("tzmnt"), [](frame::ScreenContext& c, qint64 n) { tzmnt(c, n); });
  frame::register_screen(QStringLiteral("sicrez"), [](frame::ScreenContext& c, qint64 n) { sicrez(c, n); });
  frame::register_screen(QStringLiteral("eksik"), [](frame::ScreenContext& c, qint64 n) { eksik(c, n); });
  frame::register_screen(QStringLiteral("ptpkad"), [](frame::ScreenContext& c, qint64 n) { ptpkad(c, n); });
  // The number is passed on, but sicnumko leaves its parameter unused, so the screen covers the
  // same range of numbers whoever is current.
  frame::register_screen(QStringLiteral("sicnumko"), [](frame::ScreenContext& c, qint64 n) { sicnumko(c, n); });
  // This function and the three after it take only the context, so the number is dropped and
  // opening them with a person or with 0 makes no difference.
  frame::register_screen(QStringLiteral("cuzdan"), [](frame::ScreenContext& c, qint64) { cuzdan(c); });
  frame::register_screen(QStringLiteral("pnkkont"), [](frame::ScreenContext& c, qint64) { pnkkont(c); });
  frame::register_screen(QStringLiteral("kimkim"), [](frame::ScreenContext& c, qint64) { kimkim(c); });
  frame::register_screen(QStringLiteral("perbul"), [](frame::ScreenContext& c, qint64) { perbul(c); });
  // kimgos expects text, so 1234 is passed as "1234". A number of 0 arrives as "0" and not as an
  // empty string.
  frame::register_screen(QStringLiteral("kimgos"),
                         [](frame::ScreenContext& c, qint64 n) { kimgos(c, QString::number(n)); });
  frame::register_screen(QStringLiteral("terkgos"),
                         [](frame::ScreenContext& c, qint64 n) { terkgos(c, QString::number(n)); });
  frame::register_screen(QStringLiteral("qpt"), [](frame::ScreenContext& c, qint64 n) { qpt(c, n); });
  frame::register_screen(QStringLiteral("qterk"), [](frame::ScreenContext& c, qint64 n) { qterk(c, n); });
  frame::register_screen(QStringLiteral("miskad"), [](frame::ScreenContext& c, qint64 n) { miskad(c, n); });
  // The number is dropped here too, although the neighbouring entries pass it on.
  frame::register_screen(QStringLiteral("mk"), [](frame::ScreenContext& c, qint64) { mk(c); });
  frame::register_screen(QStringLiteral("akrakt"), [](frame::ScreenContext& c, qint64 n) { akrakt(c, n); });
  frame::register_screen(QStringLiteral("pakr"), [](frame::ScreenContext& c, qint64 n) { pakr(c, n); });
  frame::register_screen(QStringLiteral("fisci"), [](frame::ScreenContext& c, qint64 n) { fisci(c, n); });
  frame::register_screen(QStringLiteral("fiskim"), [](frame::ScreenContext& c, qint64 n) { fiskim(c, n); });
  frame::register_screen(QStringLiteral("tophiz"), [](frame::ScreenContext& c, qint64 n) { tophiz(c, n); });
}

}  // namespace person
