// The associate-professor approval's person pick for the person with the most
// education rows, beside the bare reads of the same identity, cadre and education rows.
#include "bench/bench_support.h"
#include "letters/docolr.h"
#include "schema/catalogue.h"

namespace {

// Repeats one person's pick many times against three bare reads repeated as often. Both sides take
// their registry number from most_educated and count identity, cadre and education rows, which
// keeps their totals comparable.
constexpr int picks = 200;

qint64 most_educated(db::Database& db) {
  // -1 means not looked up yet. With no education rows 0 is stored, so the query is not repeated;
  // equal counts go to the lowest registry number.
  static qint64 sic = -1;
  if (sic < 0) {
    db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM, COUNT(*) FROM %1 GROUP BY SIC_NUM ORDER BY COUNT(*) DESC, SIC_NUM")
                                .arg(db.table_ref(schema::Fegi::def())));
    sic = c.next() == db::status::ok ? c.int_at(0) : 0;
  }
  return sic;
}

qint64 docolr_pick(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  frame::Lookups lookups(db, state.code_lists.get());
  const qint64 sic = most_educated(db);
  qint64 rows = 0;
  for (int i = 0; i < picks; ++i) {
    // Opened anew each round so that no pick starts from the previous one's state.
    letters::Docolr d = letters::open_docolr(state, lookups);
    letters::pick_docolr_person(db, lookups, d, sic, [](const QString&) {});
    // A person with a cadre and 4 education entries adds 6 a round, 1200 over 200 rounds.
    rows += (d.form.person ? 1 : 0) + (d.form.cadre ? 1 : 0) + qint64(d.education.size());
  }
  return rows;
}

qint64 docolr_pick_bare(db::Database& db) {
  const QString identity = bench::select_all(db, schema::Pnk::def(), QStringLiteral("WHERE SIC_NUM = :s"));
  const QString cadre = bench::select_all(db, schema::Fpkad::def(), QStringLiteral("WHERE SIC_NUM = :s"));
  const QString education =
      QStringLiteral("SELECT e.OKU_ADI, e.FAK_ADI, e.BOL_ADI, e.BIT_TAR, e.EGI_KOD FROM %1 e WHERE e.SIC_NUM = :s")
          .arg(db.table_ref(schema::Fegi::def()));
  const qint64 sic = most_educated(db);
  qint64 rows = 0;
  for (int i = 0; i < picks; ++i)
    for (const QString* sql : {&identity, &cadre, &education}) rows += bench::bare(db, *sql, {{QStringLiteral(":s"), sic}});
  return rows;
}

const bool docolr_registered = bench::pair("docolr/pick", docolr_pick, docolr_pick_bare);

}  // namespace
