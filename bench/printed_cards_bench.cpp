// The administrative blank cards with their printed-card list: the `kimidabo`
// find over every unit and the titles 200 to 299 with its card rows, beside
// the same statement read bare.
#include "bench/bench_support.h"
#include "cards/identity_cards.h"
#include "frame/login_state.h"

namespace {

cards::CardSearch administrative() {
  cards::CardSearch s;
  s.FAK1 = 0;
  s.FAK2 = 9999;
  s.UNV1 = 200;
  s.UNV2 = 299;
  s.columns = cards::kimidabo_decl().range_columns;
  s.titles_allowed = cards::kimidabo_decl().titles_allowed;
  return s;
}

const bool registered = bench::pair(
    "cards/kimidabo_find",
    [](db::Database& db) {
      const cards::CardFound f = cards::find_card_people(db, administrative());
      const cards::CardNames names(bench::university_clerk(db).code_lists.get());
      return qint64(cards::card_rows(f.people, names, cards::kimidabo_decl().fill).size());
    },
    [](db::Database& db) {
      const cards::CardSearch s = administrative();
      return bench::bare(db, cards::card_range_statement(db, s.columns), cards::card_range_binds(s));
    });

}  // namespace
