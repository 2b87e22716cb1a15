// The faculty identity cards over a whole university: `zakd` over every unit
// and the titles 100 to 109, `zida` over 200 to 299, the entry card `girbas`
// over 200 to 299 of the duty titles, each find with its "Dr." test and its
// card rows beside the same statement read bare.
#include "bench/bench_support.h"
#include "cards/faculty_cards.h"
#include "frame/login_state.h"

namespace {

cards::CardSearch every(int unv1, int unv2, cards::RangeColumns columns, bool (*allowed)(int, int)) {
  cards::CardSearch s;
  s.FAK1 = 0;
  s.FAK2 = 9999;
  s.UNV1 = unv1;
  s.UNV2 = unv2;
  s.columns = columns;
  s.titles_allowed = allowed;
  s.doctor = true;
  return s;
}

const cards::CardSearch academic = every(100, 109, cards::RangeColumns::cadre, cards::academic_titles);
const cards::CardSearch administrative =
    every(200, 299, cards::RangeColumns::duty, cards::faculty_administrative_titles);
const cards::CardSearch entry = every(200, 299, cards::RangeColumns::duty_titles, cards::faculty_administrative_titles);

qint64 found(db::Database& db, const cards::CardSearch& s, const cards::CardRunDecl& decl) {
  const cards::CardFound f = cards::find_card_people(db, s);
  return qint64(cards::card_rows(f.people, cards::CardNames(bench::university_clerk(db).code_lists.get()), decl.fill).size());
}

qint64 bare(db::Database& db, const cards::CardSearch& s) {
  return bench::bare(db, cards::card_range_statement(db, s.columns, true), cards::card_range_binds(s));
}

const bool registered =
    bench::pair("cards/zakd_find", [](db::Database& db) { return found(db, academic, cards::zakd_decl()); },
                [](db::Database& db) { return bare(db, academic); }) &&
    bench::pair("cards/zida_find", [](db::Database& db) { return found(db, administrative, cards::zida_decl()); },
                [](db::Database& db) { return bare(db, administrative); }) &&
    bench::pair("cards/girbas_find", [](db::Database& db) { return found(db, entry, cards::girbas_decl()); },
                [](db::Database& db) { return bare(db, entry); });

}  // namespace
