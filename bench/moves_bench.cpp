// The person picks of two move letters on the person they cost most: the
// certificate's pick of the staff member with the most education records, and the
// leaving-post notice's pick of the leaver with the most leaving records, each beside
// the bare read of the same rows.
#include <QSqlQuery>

#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "letters/moves.h"
#include "schema/catalogue.h"

namespace {

qint64 most_educated(db::Database& db) {
  static const qint64 n = bench::first_number(db, QStringLiteral("SELECT e.SIC_NUM FROM fegi e JOIN fpkad p ON p.SIC_NUM = e.SIC_NUM "
                                                      "GROUP BY e.SIC_NUM ORDER BY COUNT(*) DESC, e.SIC_NUM LIMIT 1"));
  return n;
}

qint64 most_left(db::Database& db) {
  static const qint64 n = bench::first_number(db, QStringLiteral("SELECT a.SIC_NUM FROM fayri a JOIN fterk t ON t.SIC_NUM = a.SIC_NUM "
                                                      "WHERE a.SIC_NUM NOT IN (SELECT SIC_NUM FROM fpkad) "
                                                      "GROUP BY a.SIC_NUM ORDER BY COUNT(*) DESC, a.SIC_NUM LIMIT 1"));
  return n;
}

frame::Lookups lookups_of(db::Database& db) { return frame::Lookups(db, bench::university_clerk(db).code_lists.get()); }

// The identity, the cadre record with its names and the education lines.
qint64 imame_pick(db::Database& db) {
  frame::Lookups l = lookups_of(db);
  const qint64 n = most_educated(db);
  const frame::PersonIdentity who = l.load_person_identity(n);
  const letters::CertificatePerson p = letters::certificate_person(db, l, false, n);
  l.title_name(int(p.cadre.KAD_UNV));
  l.unit_name_path(int(p.cadre.KAD_ANA), int(p.cadre.KAD_ALT), int(p.cadre.KAD_ABD));
  return (who.found ? 1 : 0) + (p.found ? 1 : 0) + p.education.size();
}

qint64 imame_pick_bare(db::Database& db) {
  const db::Binds b{{QStringLiteral(":s"), most_educated(db)}};
  const QString by = QStringLiteral("WHERE SIC_NUM = :s");
  return bench::bare(db, bench::select_all(db, schema::Pnk::def(), by), b) +
         bench::bare(db, bench::select_all(db, schema::Fpkad::def(), by), b) +
         bench::bare(db, bench::select_all(db, schema::Fegi::def(), by + QStringLiteral(" ORDER BY BIT_TAR NULLS FIRST")), b);
}

// The identity, the leaver's record with its names and the latest leaving.
qint64 gayr_pick(db::Database& db) {
  frame::Lookups l = lookups_of(db);
  const qint64 n = most_left(db);
  const frame::PersonIdentity who = l.load_person_identity(n);
  const letters::CadreAndLeaving p = letters::cadre_and_leaving(db, l, n);
  l.title_name(int(p.cadre.cadre.KAD_UNV));
  l.unit_name_path(int(p.cadre.cadre.KAD_ANA), int(p.cadre.cadre.KAD_ALT), int(p.cadre.cadre.KAD_ABD));
  return (who.found ? 1 : 0) + (p.cadre.found ? 1 : 0) + (p.leaving ? 1 : 0);
}

qint64 gayr_pick_bare(db::Database& db) {
  const db::Binds b{{QStringLiteral(":s"), most_left(db)}};
  const QString by = QStringLiteral("WHERE SIC_NUM = :s");
  return bench::bare(db, bench::select_all(db, schema::Pnk::def(), by), b) +
         bench::bare(db, bench::select_all(db, schema::Fterk::def(), by), b) +
         bench::bare(db, bench::select_all(db, schema::Fayri::def(), by + QStringLiteral(" ORDER BY AYR_TAR DESC NULLS LAST LIMIT 1")), b);
}

const bool imame_registered = bench::pair("imame/pick_most_education", imame_pick, imame_pick_bare);
const bool gayr_registered = bench::pair("gayr/pick_most_leavings", gayr_pick, gayr_pick_bare);

}  // namespace
