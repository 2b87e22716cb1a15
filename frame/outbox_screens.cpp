/*
 * Ties three screen names to the functions that open them. The registry calls the stored function
 * with the ScreenContext of that moment, so the database, login state and parent are not captured
 * here. Only the mailgnd entry uses the registry number it is given; the other two ignore it.
 */
#include "frame/outbox_screens.h"

#include "frame/mailgnd.h"
#include "frame/pog_screen.h"
#include "frame/screen_registry.h"

namespace frame {

void register_outbox_screens() {
  register_screen(QStringLiteral("pog"), [](ScreenContext& c, qint64) { pog(c.db, c.state, c.parent); });
  register_screen(QStringLiteral("aktar"), [](ScreenContext& c, qint64) { aktar(c.db, c.state, c.parent); });
  // The menu's test entry: mode 1 with sample values, sent to the addresses of 1/200/4.
  register_screen(QStringLiteral("mailgnd"), [](ScreenContext& c, qint64 sic_num) {
    MailArgs a;
    a.sic_num = sic_num;
    a.mode = 1;
    a.person_email = c.state.user_email;
    a.duty_unit = QStringLiteral("Deneme Birimi");
    a.duty_title = QStringLiteral("Deneme Unvanı");
    a.cadre_unit = QStringLiteral("Deneme Birimi");
    a.cadre_title = QStringLiteral("Deneme Unvanı");
    a.name = QStringLiteral("Deneme Personel");
    a.tc_num = QStringLiteral("00000000000");
    mailgnd(c.db, c.state, a, c.parent);
  });
}

}  // namespace frame
