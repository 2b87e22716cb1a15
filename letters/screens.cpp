#include "letters/screens.h"

#include "frame/screen_registry.h"
#include "letters/bosyaz.h"
#include "letters/books/books.h"
#include "letters/gby.h"
#include "letters/istifa.h"
#include "letters/moves.h"
#include "letters/senato.h"
#include "letters/sicilbil.h"
#include "letters/tebrik.h"
#include "letters/yazsab.h"
#include "platform/letter/letter.h"

namespace letters {

void declare_letters() {
  letter::declare(letter_form(gby_spec()));
  letter::declare(letter_form(gbyh_spec()));
  letter::declare(letter_form(istifa_spec()));
  letter::declare(letter_form(istolur_spec()));
  letter::declare(bosyaz_form());
  letter::declare(tebrik_form(true));
  letter::declare(tebrik_form(false));
  for (const LetterSpec& decl : move_letters()) letter::declare(letter_form(decl));
}

void register_screens() {
  frame::register_screen(QStringLiteral("gby"), [](frame::ScreenContext& c, qint64) { run_letter(gby_spec(), c); });
  frame::register_screen(QStringLiteral("gbyh"), [](frame::ScreenContext& c, qint64) { run_letter(gbyh_spec(), c); });
  frame::register_screen(QStringLiteral("istifa"), [](frame::ScreenContext& c, qint64) { run_letter(istifa_spec(), c); });
  frame::register_screen(QStringLiteral("istolur"), [](frame::ScreenContext& c, qint64) { run_letter(istolur_spec(), c); });
  for (const LetterSpec& decl : move_letters())
    frame::register_screen(decl.procedure, [decl](frame::ScreenContext& c, qint64) { run_letter(decl, c); });
  frame::register_screen(QStringLiteral("bosyaz"), [](frame::ScreenContext& c, qint64) { bosyaz(c); });
  frame::register_screen(QStringLiteral("tebrik"), [](frame::ScreenContext& c, qint64) { tebrik(c); });
  frame::register_screen(QStringLiteral("sicilbil"), [](frame::ScreenContext& c, qint64) { sicilbil(c); });
  frame::register_screen(QStringLiteral("yazsab"), [](frame::ScreenContext& c, qint64) { yazsab(c); });
  frame::register_screen(QStringLiteral("senato"), [](frame::ScreenContext& c, qint64) { senato(c.parent); });
  books::register_screens();
  declare_letters();
}

}  // namespace letters
