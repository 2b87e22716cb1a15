// The general listing's search over a whole university: the default search
// (working staff, then the leavers) and one narrowed by e-signature and
// birthplace (one letter, which its statement tests whole), beside the same
// reads of both sides bare. The education conditions test each person's latest
// row, which among rows of one graduation date is the one read last: no bare
// statement names that row, so they have no pair of their own.
#include "bench/bench_support.h"
#include "exchange/general_listing.h"
#include "frame/login_state.h"

namespace {

exchange::ListingConditions every_unit_and_title() {
  exchange::ListingConditions c = exchange::default_listing_conditions(QDate::currentDate());
  c.unv1 = 0;
  c.unv2 = 9999;
  c.fak1 = 0;
  c.fak2 = 9999;
  return c;
}

exchange::ListingConditions narrowed() {
  exchange::ListingConditions c = every_unit_and_title();
  c.se14 = 3;
  c.dog_yer = QStringLiteral("A");
  return c;
}

const exchange::ListingUser clerk{QStringLiteral("memur"), 99, false};

qint64 searched(db::Database& db, const exchange::ListingConditions& c) {
  std::vector<exchange::ListingRow> rows;
  exchange::search_listing(db, bench::university_clerk(db).code_lists.get(), c, clerk, QDate::currentDate(), rows);
  return qint64(rows.size());
}

qint64 bare(db::Database& db, const exchange::ListingConditions& c) {
  qint64 n = 0;
  for (bool leavers : {false, true}) {
    const exchange::ListingReads r = exchange::listing_reads(db, c, clerk, QDate::currentDate(), leavers);
    n += bench::bare(db, r.candidates, r.binds);
    bench::bare(db, r.education, r.binds);
    bench::bare(db, r.dated, r.dated_binds);
  }
  return n;
}

const bool registered =
    bench::pair("ayedek/default_search", [](db::Database& db) { return searched(db, every_unit_and_title()); },
                [](db::Database& db) { return bare(db, every_unit_and_title()); }) &&
    bench::pair("ayedek/signature_birthplace", [](db::Database& db) { return searched(db, narrowed()); },
                [](db::Database& db) { return bare(db, narrowed()); });

}  // namespace
