/*
 * Ties the letters to the two registries the program looks them up in: screens by name and letter
 * forms for their templates. Letters described by a LetterDecl go through both registries from the
 * one list window_letters builds, while the others are named one by one. register_screens also
 * declares the forms, so a single call sets up both.
 */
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

// Builds a fresh list on each call, so callers own their copy. A declaration added here gets its
// form and its screen without further changes.
std::vector<LetterDecl> window_letters() {
  std::vector<LetterDecl> all{gby_decl(),      gbyh_decl(),    istifa_decl(),  istolur_decl(), ucizol_decl(),
                              yiy_decl(),      grv13ba_decl(), grv13bi_decl(), ilkesol_decl(), vekgorol_decl(),
                              evlilik_decl(),  soydeg_decl(),  biled_decl(),   teblig_decl(),  degcet_decl(),
                              docbel_decl(),   uzegi_decl()};
  for (LetterDecl& decl : move_letters()) all.push_back(std::move(decl));
  return all;
}

void declare_letters() {
  for (const LetterDecl& decl : window_letters()) letter::declare(letter_form(decl));
  letter::declare(bosyaz_form());
  // The two variants of this letter are separate forms, though one screen serves both.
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
  // The lambda captures the declaration by value because the list is a temporary that is gone
  // after the loop, while the screen may be opened much later.
  for (const LetterDecl& decl : window_letters())
    frame::register_screen(decl.procedure, [decl](frame::ScreenContext& c, qint64) { run_letter(decl, c); });
  books::register_screens();
  declare_letters();
}

}  // namespace letters
