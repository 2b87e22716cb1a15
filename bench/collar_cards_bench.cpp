// The collar cards `kimbas5` over every unit and the titles 201 to 299: the
// find with its card rows, then the preparation of every row's card (two a
// page), each beside the find's statement read bare.
#include "bench/bench_support.h"
#include "cards/identity_cards.h"
#include "frame/login_state.h"

namespace {

cards::CardSearch every_administrative() {
  cards::CardSearch s;
  s.FAK1 = 0;
  s.FAK2 = 9999;
  s.UNV1 = 201;
  s.UNV2 = 299;
  return s;
}

std::vector<cards::CardRow> found_rows(db::Database& db) {
  const cards::CardFound f = cards::find_card_people(db, every_administrative());
  return cards::card_rows(f.people, cards::CardNames(bench::university_clerk(db).code_lists.get()),
                          cards::kimbas5_decl().fill);
}

qint64 kimbas5_find(db::Database& db) { return qint64(found_rows(db).size()); }

// The cards laid out, counted as the rows they show (two cards a page) so both sides count rows.
qint64 kimbas5_prepare(db::Database& db) {
  const std::vector<cards::CardRow> rows = found_rows(db);
  const std::vector<int> chosen = cards::chosen_cards(rows, cards::PrintRange::all, 0, 0);
  const qint64 pages = cards::card_pages(cards::kimbas5_decl().layout, rows, chosen).count();
  return pages == (qint64(chosen.size()) + 1) / 2 ? qint64(chosen.size()) : -1;
}

qint64 kimbas5_bare(db::Database& db) {
  return bench::bare(db, cards::card_range_statement(db, cards::RangeColumns::cadre),
                     cards::card_range_binds(every_administrative()));
}

const bool registered = bench::pair("cards/kimbas5_find", kimbas5_find, kimbas5_bare) &&
                        bench::pair("cards/kimbas5_prepare", kimbas5_prepare, kimbas5_bare);

}  // namespace
