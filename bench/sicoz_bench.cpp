// The service-record list of the rows of one reason code over all staff and of
// one person, with every display column, beside the bare read of the same statement.
#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "person/person_register.h"
#include "schema/catalogue.h"
#include "service/sicoz.h"

namespace {

// The most used reason code and the person with the most rows, found once.
struct Chosen {
  qint64 reason = 0, person = 0;
};
const Chosen& chosen(db::Database& db) {
  static Chosen c;
  static bool found = false;
  if (!found) {
    const QString t = db.table_ref(schema::Sicoz::def());
    db::Cursor r = db.query(QStringLiteral("SELECT XSEB_KOD FROM %1 GROUP BY XSEB_KOD ORDER BY COUNT(*) DESC, XSEB_KOD").arg(t));
    if (r.next() == db::status::ok) c.reason = r.value(0).toLongLong();
    db::Cursor p = db.query(QStringLiteral("SELECT SIC_NUM FROM %1 GROUP BY SIC_NUM ORDER BY COUNT(*) DESC, SIC_NUM").arg(t));
    if (p.next() == db::status::ok) c.person = p.value(0).toLongLong();
    found = true;
  }
  return c;
}

// The screen's list, built once as the screen builds it when it opens; each
// search then fills it anew.
bench::Screen<service::SicozInput>& screen(db::Database& db) { return bench::screen(db, &service::sicoz_decl); }

qint64 one_reason(db::Database& db) {
  auto& s = screen(db);
  return bench::shown(s.decl, s.in->take(service::service_rows_of_reason(db, bench::university_clerk(db), int(chosen(db).reason))));
}

qint64 one_reason_bare(db::Database& db) {
  return bench::bare(db,
                     person::person_rows_statement(db, schema::Sicoz::def(),
                                                   QStringLiteral("WHERE r.XSEB_KOD = :kod ORDER BY r.SIC_NUM")),
                     {{QStringLiteral(":kod"), chosen(db).reason}});
}

qint64 one_person(db::Database& db) {
  auto& s = screen(db);
  s.in->sic_num = chosen(db).person;
  return bench::shown(s.decl, s.reg->load(nullptr));
}

qint64 one_person_bare(db::Database& db) {
  return bench::bare(db,
                     person::person_rows_statement(db, schema::Sicoz::def(),
                                                   QStringLiteral("WHERE r.SIC_NUM = :sic ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST")),
                     {{QStringLiteral(":sic"), chosen(db).person}});
}

// The login's lists, the choice and the screen are made before anything is measured.
const bool prepared = bench::setup([](db::Database& db) {
  chosen(db);
  screen(db);
});
const bool reason_registered = bench::pair("sicoz/one_reason", one_reason, one_reason_bare);
const bool person_registered = bench::pair("sicoz/one_person", one_person, one_person_bare);

}  // namespace
