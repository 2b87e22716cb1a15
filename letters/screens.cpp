#include "letters/screens.h"

#include "frame/screen_registry.h"
#include "letters/approvals.h"
#include "letters/biled.h"
#include "letters/bosyaz.h"
#include "letters/docbel.h"
#include "letters/docolr.h"
#include "letters/degcet.h"
#include "letters/evlilik.h"
#include "letters/books/books.h"
#include "letters/gby.h"
#include "letters/istifa.h"
#include "letters/leave_letters.h"
#include "letters/moves.h"
#include "letters/senato.h"
#include "letters/sicilbil.h"
#include "letters/tebrik.h"
#include "letters/yazsab.h"
#include "platform/letter/letter.h"

namespace letters {

std::vector<LetterSpec> window_letters() {
  std::vector<LetterSpec> all{gby_spec(),      gbyh_spec(),    istifa_spec(),  istolur_spec(), ucizol_spec(),
                              yiy_spec(),      grv13ba_spec(), grv13bi_spec(), ilkesol_spec(), vekgorol_spec(),
                              evlilik_spec(),  soydeg_spec(),  biled_spec(),   teblig_spec(),  degcet_spec(),
                              docbel_spec(),   uzegi_spec()};
  for (LetterSpec& decl : move_letters()) all.push_back(std::move(decl));
  return all;
}

void declare_letters() {
  for (const LetterSpec& decl : window_letters()) letter::declare(letter_form(decl));
  letter::declare(bosyaz_form());
  letter::declare(tebrik_form(true));
  letter::declare(tebrik_form(false));
}

void register_screens() {
  frame::register_screen(QStringLiteral("bosyaz"), [](frame::ScreenContext& c, qint64) { bosyaz(c); });
  frame::register_screen(QStringLiteral("tebrik"), [](frame::ScreenContext& c, qint64) { tebrik(c); });
  frame::register_screen(QStringLiteral("sicilbil"), [](frame::ScreenContext& c, qint64) { sicilbil(c); });
  frame::register_screen(QStringLiteral("yazsab"), [](frame::ScreenContext& c, qint64) { yazsab(c); });
  frame::register_screen(QStringLiteral("docolr"), [](frame::ScreenContext& c, qint64) { docolr(c); });
  frame::register_screen(QStringLiteral("senato"), [](frame::ScreenContext& c, qint64) { senato(c.parent); });
  for (const LetterSpec& decl : window_letters())
    frame::register_screen(decl.procedure, [decl](frame::ScreenContext& c, qint64) { run_letter(decl, c); });
  books::register_screens();
  declare_letters();
}

}  // namespace letters
