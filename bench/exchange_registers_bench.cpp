// The two HITAP registers listing one row per member of staff, the telephone
// directory over every identity row, its file and the population-registry
// candidate list, each beside the bare read of its statement.
#include <QSqlQuery>

#include "bench/bench_support.h"
#include "exchange/hitap/hitap_registers.h"
#include "exchange/mrncek.h"
#include "exchange/tlf.h"
#include "person/person_register.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace {

// One decision and one title period for every active member of staff, dated within
// the last year, so that the lists of both registers hold some 20,000 rows.
const bool filled = bench::setup("hitap/", [](db::Database& db) {
  if (db.value(QStringLiteral("SELECT COUNT(*) FROM ") + db.table_ref(schema::Hitapunvan::def())).toLongLong() > 0)
    return;
  db::Transaction tx(db, 10);
  const QDate today = QDate::currentDate();
  int k = 0;
  for (qint64 sic : bench::active_staff(db)) {
    const QDate day = today.addDays(-(k++ % 360));
    schema::Hitapmahkeme m;
    m.SIC_NUM = sic;
    m.TC_NUM = QStringLiteral("10000000078");
    m.KAR_TAR = day;
    m.SEBEP = 1 + k % 3;
    m.MAH_ADI = QStringLiteral("Ankara 3. Asliye Hukuk Mahkemesi");
    m.TAS_ADI = QStringLiteral("Ayşe");
    if (db.add(m) != 0) return;
    schema::Hitapunvan u;
    u.SIC_NUM = sic;
    u.TC_NUM = m.TC_NUM;
    u.UNV_KOD = 500 + k % 40;
    u.BAS_TAR = day;
    u.AS_VEK = QStringLiteral("A");
    u.SIN_ADI = QStringLiteral("GİH");
    if (db.add(u) != 0) return;
  }
  tx.commit();
});

// The synthetic university gives every person both parents' names, so nobody would be a
// candidate: every 97th person (about 220, half of them with an even identity number)
// loses them, more than the list's 100.
const bool candidates_made = bench::setup("mrncek/", [](db::Database& db) {
  if (!exchange::candidates(db).empty()) return;
  db.exec(QStringLiteral("UPDATE %1 SET BAB_ADI = '', ANA_ADI = '' WHERE SIC_NUM % 97 = 0")
              .arg(db.table_ref(schema::Pnk::def())));
});

qint64 bare(db::Database& db, const db::TableDef& t, const QString& tail) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.exec(person::person_rows_statement(db, t, tail));
  return bench::drain(q);
}

qint64 hitmah_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<hitap::HitapInput>(db, state);
  return bench::fill_register(hitap::hitmah_decl(in), db, state);
}
qint64 hitmah_bare(db::Database& db) {
  return bare(db, schema::Hitapmahkeme::def(), QStringLiteral("ORDER BY r.SIC_NUM, r.KAR_TAR NULLS FIRST"));
}

qint64 hitpud_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<hitap::HitapInput>(db, state);
  in->filter = {0, false};
  return bench::fill_register(hitap::hitpud_decl(in), db, state);
}
qint64 hitpud_bare(db::Database& db) {
  return bare(db, schema::Hitapunvan::def(), QStringLiteral("ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST"));
}

qint64 tlf_everybody(db::Database& db) { return qint64(exchange::phone_rows(db, {}).size()); }
qint64 tlf_bare(db::Database& db) {
  db::Binds binds;
  return bench::bare(db, exchange::phone_statement(db, {}, binds), binds);
}

qint64 tlx(db::Database& db) {
  return qint64(exchange::tlx_lines(db, bench::university_clerk(db).code_lists.get()).size());
}
qint64 tlx_bare(db::Database& db) { return bench::bare(db, exchange::tlx_statement(db)); }

qint64 candidates(db::Database& db) { return qint64(exchange::candidates(db).size()); }
qint64 candidates_bare(db::Database& db) { return bench::bare(db, exchange::candidates_statement(db)); }

const bool hitmah_registered = bench::pair("hitap/hitmah_list", hitmah_list, hitmah_bare);
const bool hitpud_registered = bench::pair("hitap/hitpud_list", hitpud_list, hitpud_bare);
const bool tlf_registered = bench::pair("tlf/everybody", tlf_everybody, tlf_bare);
const bool tlx_registered = bench::pair("tlflst/file_lines", tlx, tlx_bare);
const bool candidates_registered = bench::pair("mrncek/liste_bul", candidates, candidates_bare);

}  // namespace
