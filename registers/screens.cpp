/*
 * Connects screen names with the functions that open them and declares the letter forms.
 * register_every_screen is the entry for the whole program: it calls the registration of each
 * module, register_screens of this namespace among them. register_screens in turn calls
 * declare_letters, so one call sets up both the screens and the forms.
 */
#include "registers/screens.h"

#include "frame/admin_screens.h"
#include "frame/outbox_screens.h"
#include "frame/screen_registry.h"
#include "person/screens.h"
#include "promotions/screens.h"
#include "reference/pay_screens.h"
#include "reference/screens.h"
#include "service/screens.h"
#include "registers/fist.h"
#include "registers/izin.h"
#include "registers/ayri.h"
#include "registers/mustafi.h"
#include "registers/psak.h"
#include "registers/psevk.h"
#include "registers/discipline.h"
#include "registers/folsic.h"
#include "registers/qfsic.h"
#include "registers/dernek.h"
#include "registers/dil.h"
#include "registers/eimz.h"
#include "registers/fpbd.h"
#include "registers/kurs.h"
#include "platform/letter/letter.h"
#include "registers/fiht.h"
#include "registers/fiht_letters.h"
#include "registers/report_forms.h"
#include "registers/fsen.h"
#include "registers/fsenaid.h"

namespace registers {

void register_every_screen() {
  frame::register_admin_screens();
  frame::register_outbox_screens();
  reference::register_pay_screens();
  reference::register_screens();
  person::register_screens();
  service::register_screens();
  // Unqualified, so this is the function of this namespace below and not one of its namesakes in
  // the other modules.
  register_screens();
  promotions::register_screens();
}

// The oesr form declared here is the one whose fill the oesr screen hands to make_letter.
void declare_letters() {
  letter::declare(ihtisas_form());
  letter::declare(tis_form());
  letter::declare(oesr_form());
}

// Each opener is called with the context and a number. Some lambdas pass the number on, others
// drop it because their screen takes only the context, and functions that already have the two
// parameters are given directly. A new screen needs its name here to be opened by it.
void register_screens() {
  frame::register_screen(QStringLiteral("izin"), [](frame::ScreenContext& c, qint64 n) { izin(c, n); });
  frame::register_screen(QStringLiteral("fist"), [](frame::ScreenContext& c, qint64 n) { fist(c, n); });
  frame::register_screen(QStringLiteral("ayri"), [](frame::ScreenContext& c, qint64 n) { ayri(c, n); });
  // The number is left unnamed and ignored: psak has no parameter for it.
  frame::register_screen(QStringLiteral("psak"), [](frame::ScreenContext& c, qint64) { psak(c); });
  frame::register_screen(QStringLiteral("mustafi"), [](frame::ScreenContext& c, qint64) { mustafi(c); });
  frame::register_screen(QStringLiteral("sakinca"), [](frame::ScreenContext& c, qint64) { sakinca(c); });
  frame::register_screen(QStringLiteral("psevk"), [](frame::ScreenContext& c, qint64) { psevk(c); });
  frame::register_screen(QStringLiteral("fcez"), [](frame::ScreenContext& c, qint64) { fcez(c); });
  frame::register_screen(QStringLiteral("cezdis"), [](frame::ScreenContext& c, qint64) { cezdis(c); });
  frame::register_screen(QStringLiteral("qfsic"), [](frame::ScreenContext& c, qint64) { qfsic(c); });
  frame::register_screen(QStringLiteral("folsic"), [](frame::ScreenContext& c, qint64) { folsic(c); });
  // Passed without a lambda, since the function itself can be called with the context and the
  // number.
  frame::register_screen(QStringLiteral("dil"), dil);
  frame::register_screen(QStringLiteral("eimz"), eimz);
  frame::register_screen(QStringLiteral("kurs"), kurs);
  frame::register_screen(QStringLiteral("fpbd"), fpbd);
  frame::register_screen(QStringLiteral("dernek"), dernek);
  // Called from here so that whoever registers these screens gets the letter forms as well,
  // without a second call.
  declare_letters();
  frame::register_screen(QStringLiteral("fiht"), [](frame::ScreenContext& c, qint64 n) { fiht(c, n); });
  frame::register_screen(QStringLiteral("dmsr"), [](frame::ScreenContext& c, qint64) { dmsr(c); });
  frame::register_screen(QStringLiteral("fsen"), fsen);
  frame::register_screen(QStringLiteral("fsenaid"), fsenaid);
  // The number is dropped here, so the window opens with an empty number field and the clerk types
  // it.
  frame::register_screen(QStringLiteral("oesr"), [](frame::ScreenContext& c, qint64) { oesr(c); });
}

}  // namespace registers
