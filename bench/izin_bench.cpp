// The leave list of all leaves and of one year over all staff, with every
// display column, beside the bare read of the same statement.
#include <map>

#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "person/person_register.h"
#include "registers/izin.h"
#include "schema/catalogue.h"

namespace {

// The year with the most leaves, found once.
int busiest_year(db::Database& db) {
  // 0 stands for not yet found, so the scan is done once and later calls return the kept year. If
  // there are no leaves it stays 0 and the next call looks again.
  static int year = 0;
  if (year == 0) {
    std::map<int, int> counts;
    db::Cursor c = db.query(QStringLiteral("SELECT BAS_TAR FROM %1").arg(db.table_ref(schema::Fizin::def())));
    while (c.next() == db::status::ok) ++counts[db::to_date(c.value(0)).year()];
    int best = 0;
    // The map is walked from the earliest year and only a larger count replaces the best, so a tie
    // goes to the earlier year: 40 leaves in both 2019 and 2021 give 2019.
    for (const auto& [y, n] : counts)
      if (n > best) best = n, year = y;
  }
  return year;
}

bench::Screen<registers::IzinInput>& screen(db::Database& db) { return bench::screen(db, &registers::izin_decl); }

registers::IzinFilter year_filter(db::Database& db) {
  registers::IzinFilter f;
  f.year_on = true;
  f.year = busiest_year(db);
  return f;
}

qint64 fill(db::Database& db, const registers::IzinFilter& f) {
  auto& s = screen(db);
  // Set before every load, so a year filter from one pair cannot linger when the other uses the
  // screen.
  s.in->filter = f;
  return bench::shown(s.decl, s.reg->load(nullptr));
}

qint64 bare(db::Database& db, const registers::IzinFilter& f) {
  db::Binds binds;
  // A step of its own, since izin_tail fills the binds that the read below needs complete.
  const QString tail = registers::izin_tail(bench::university_clerk(db), f, &binds);
  return bench::bare(db, person::person_rows_statement(db, schema::Fizin::def(), registers::izin_list_columns(), tail,
                                                     person::PersonPart::name_and_units),
                     binds);
}

qint64 all_leaves(db::Database& db) { return fill(db, {}); }
qint64 all_leaves_bare(db::Database& db) { return bare(db, {}); }
qint64 one_year(db::Database& db) { return fill(db, year_filter(db)); }
qint64 one_year_bare(db::Database& db) { return bare(db, year_filter(db)); }

const bool prepared = bench::setup("izin/", [](db::Database& db) {
  // Once this has found a year, year_filter takes it from the static and the one_year pair does no
  // scan.
  busiest_year(db);
  screen(db);
});
const bool all_registered = bench::pair("izin/all_leaves", all_leaves, all_leaves_bare);
const bool year_registered = bench::pair("izin/one_year", one_year, one_year_bare);

}  // namespace
