/*
 * Ties screen names to the functions that open them and declares the fields that the forms'
 * letters fill. One call to register_screens does both, as it ends by calling declare_letters.
 */
#include "forms/screens.h"

#include "forms/askbir.h"
#include "forms/ast.h"
#include "forms/emek.h"
#include "forms/ek4form.h"
#include "forms/senuye.h"
#include "forms/social_security.h"
#include "forms/passport.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"

namespace forms {

// The callbacks capture nothing and drop their number argument, so a screen started from here gets
// only the context. The string is the key a screen is registered under, so changing it also
// changes what a caller must ask for.
void register_screens() {
  frame::register_screen(QStringLiteral("askbir"), [](frame::ScreenContext& c, qint64) { askbir(c); });
  frame::register_screen(QStringLiteral("ast"), [](frame::ScreenContext& c, qint64) { ast(c); });
  frame::register_screen(QStringLiteral("emek"), [](frame::ScreenContext& c, qint64) { emek(c); });
  frame::register_screen(QStringLiteral("senuye"), [](frame::ScreenContext& c, qint64) { senuye(c); });
  frame::register_screen(QStringLiteral("ek4form"), [](frame::ScreenContext& c, qint64) { ek4form(c); });
  frame::register_screen(QStringLiteral("hizcethk"), [](frame::ScreenContext& c, qint64) { hizcethk(c); });
  frame::register_screen(QStringLiteral("sskhizhk"), [](frame::ScreenContext& c, qint64) { sskhizhk(c); });
  frame::register_screen(QStringLiteral("sighiz"), [](frame::ScreenContext& c, qint64) { sighiz(c); });
  frame::register_screen(QStringLiteral("ssktah"), [](frame::ScreenContext& c, qint64) { ssktah(c); });
  frame::register_screen(QStringLiteral("hpasport"), [](frame::ScreenContext& c, qint64) { hpasport(c); });
  frame::register_screen(QStringLiteral("pasport3"), [](frame::ScreenContext& c, qint64) { pasport3(c); });
  declare_letters();
}

void declare_letters() {
  // A new letter has to be added to this list to be declared. The passport screens have no entry
  // here.
  for (const letter::Form& f : {askbir_form(), emek_form(), senuye_form(), ek4form_form(), hizcethk_form(), sskhizhk_form(),
                                sighiz_form(), ssktah_form()})
    letter::declare(f);
  // The deferment proposal's table is laid into the empty document, which has no field.
  letter::declare({QStringLiteral("ast-tablo"), QStringLiteral("bos"), {}});
}

}  // namespace forms
