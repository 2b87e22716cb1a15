// The academic identity card run over every unit and the titles 100 to 109:
// the find with its card rows, then the preparation of every row's card, each
// beside the find's statement read bare.
#include "bench/bench_support.h"
#include "cards/identity_cards.h"
#include "frame/login_state.h"

namespace {

cards::CardSearch every_academic() {
  cards::CardSearch s;
  s.FAK1 = 0;
  s.FAK2 = 9999;
  s.UNV1 = 100;
  s.UNV2 = 109;
  s.titles_allowed = cards::academic_titles;
  return s;
}

std::vector<cards::CardRow> found_rows(db::Database& db) {
  const cards::CardFound f = cards::find_card_people(db, every_academic());
  return cards::card_rows(f.people, cards::CardNames(bench::university_clerk(db).code_lists.get()),
                          cards::kimbasaka_decl().fill);
}

qint64 kimbasaka_find(db::Database& db) { return qint64(found_rows(db).size()); }

// "HAZIRLA" with " Tüm Liste": one card page a row (drawn when shown, as in the window).
qint64 kimbasaka_prepare(db::Database& db) {
  const std::vector<cards::CardRow> rows = found_rows(db);
  const report::Pages pages =
      cards::card_pages(cards::kimbasaka_decl().layout, rows, cards::chosen_cards(rows, cards::PrintRange::all, 0, 0));
  return pages.count();
}

qint64 kimbasaka_bare(db::Database& db) {
  return bench::bare(db, cards::card_range_statement(db, cards::RangeColumns::cadre), cards::card_range_binds(every_academic()));
}

const bool registered = bench::pair("cards/kimbasaka_find", kimbasaka_find, kimbasaka_bare) &&
                        bench::pair("cards/kimbasaka_prepare", kimbasaka_prepare, kimbasaka_bare);

}  // namespace
