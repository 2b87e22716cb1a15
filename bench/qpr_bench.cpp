// Loading persons on the cadre record screen: the record and every panel
// (service totals, service-record lines, duties, specialisation, second
// branch, position opener) for 200 staff, beside the same statements read bare.
#include "bench/bench_support.h"
#include "frame/lookups.h"
#include "person/qpr_panels.h"
#include "schema/catalogue.h"

namespace {

// Loads the cadre record and its panels for up to 200 active staff and compares that with the same
// reads as prepared statements. Both sides walk the list from chosen and pass over a person
// without a cadre record. Only the record, service lines, duties and specialisation periods enter
// the count; the other reads are there for their cost.
constexpr size_t persons = 200;

std::vector<qint64> chosen(db::Database& db) {
  const auto& all = bench::active_staff(db);
  return {all.begin(), all.begin() + qMin(all.size(), persons)};
}

// Fixed, so panels worked out up to this day do not change from one run to the next.
const QDate today(2025, 1, 15);

// The rows both sides count: the record, its service-record lines, duties and specialisation periods.
qint64 load_persons(db::Database& db) {
  frame::Lookups lookups(db);
  qint64 rows = 0;
  for (qint64 sic : chosen(db)) {
    schema::Fpkad r;
    r.SIC_NUM = sic;
    // The bare side skips the same person when its first next() finds nothing, which keeps the
    // counts equal.
    if (db.get(r) != 0) continue;
    const person::CadrePanels p = person::load_cadre_panels(db, lookups, r, today);
    // A record with 12 service lines, two duties and no specialisation adds 1 + 12 + 2 + 0 = 15.
    rows += 1 + qint64(p.lines.size() + p.duties.size() + p.specialisation.size());
  }
  return rows;
}

qint64 load_persons_bare(db::Database& db) {
  QSqlQuery record(db.sql()), opener(db.sql()), periods(db.sql()), branch(db.sql()), lines(db.sql()),
      duties(db.sql()), military_codes(db.sql());
  // One prepared statement per register table. Fpkad is among them, so the cadre record is read a
  // second time for each person.
  std::vector<QSqlQuery> registers;
  for (const db::TableDef* t : {&schema::Fpkad::def(), &schema::Fsb::def(), &schema::Fborc::def(),
                                &schema::Fizin::def(), &schema::Fist::def(), &schema::Fask::def()}) {
    registers.emplace_back(db.sql());
    registers.back().setForwardOnly(true);
    registers.back().prepare(bench::select_all(db, *t, QStringLiteral("WHERE SIC_NUM = ?")));
  }
  // Has to come before the prepare calls, as Qt applies forward-only mode only to statements
  // prepared or executed afterwards.
  for (QSqlQuery* q : {&record, &opener, &periods, &branch, &lines, &duties, &military_codes}) q->setForwardOnly(true);
  record.prepare(bench::select_all(db, schema::Fpkad::def(), QStringLiteral("WHERE SIC_NUM = ?")));
  opener.prepare(QStringLiteral("SELECT AD_KIM FROM pdef WHERE ANA_K = ? AND ALT_K = ? AND ABD_K = ? AND UNV_KOD = ? "
                                "AND KAD_DER = ? AND SIC_NUM = ?"));
  periods.prepare(bench::select_all(db, schema::Fiht::def(), QStringLiteral("WHERE SIC_NUM = ? ORDER BY BAS_TAR NULLS FIRST")));
  branch.prepare(QStringLiteral("SELECT b.HIZ_ADI, f.BAS_TAR, f.BIT_TAR FROM fpbd f LEFT JOIN fbd b ON b.ANA_H = f.ANA_H "
                                "AND b.ALT_H = f.ALT_H AND b.ABD_H = f.ABD_H AND b.BD_H = f.BD_H WHERE f.SIC_NUM = ?"));
  lines.prepare(bench::select_all(db, schema::Sicoz::def(), QStringLiteral("WHERE SIC_NUM = ? ORDER BY BAS_TAR NULLS FIRST")));
  duties.prepare(bench::select_all(db, schema::Fidgor::def(), QStringLiteral("WHERE SIC_NUM = ? ORDER BY BAS_TAR NULLS FIRST")));
  military_codes.prepare(QStringLiteral("SELECT MANA2 FROM kodlar WHERE PKOD = 1 AND KOD1 = 96 AND KOD2 = 7"));
  qint64 rows = 0;
  for (qint64 sic : chosen(db)) {
    record.bindValue(0, sic);
    record.exec();
    if (!record.next()) continue;
    QVariantList key;
    // The order follows the first five placeholders of the opener statement, ANA_K to KAD_DER. The
    // values must be copied now, because draining the record below moves off the row.
    for (const char* c : {"KAD_ANA", "KAD_ALT", "KAD_ABD", "KAD_UNV", "KAD_DER"})
      key << record.value(schema::Fpkad::def().column_index(QString::fromLatin1(c)));
    // The 1 stands for the row next() has already consumed; drain adds only what is left.
    rows += 1 + bench::drain(record);
    for (int i = 0; i < 5; ++i) opener.bindValue(i, key[i]);
    // The sixth placeholder, after the key parts in positions 0 to 4.
    opener.bindValue(5, sic);
    opener.exec();
    // Fetched to the end but left out of the sum, like the branch, register and military code
    // rows, since load_persons does not count them either.
    bench::drain(opener);
    for (QSqlQuery* q : {&periods, &lines, &duties}) {
      q->bindValue(0, sic);
      q->exec();
      rows += bench::drain(*q);
    }
    branch.bindValue(0, sic);
    branch.exec();
    bench::drain(branch);
    for (QSqlQuery& q : registers) {
      q.bindValue(0, sic);
      q.exec();
      bench::drain(q);
    }
    // Has no placeholder and returns the same codes each time, yet runs once per person and so
    // weighs 200 times in a full run.
    military_codes.exec();
    bench::drain(military_codes);
  }
  return rows;
}

const bool registered = bench::pair("qpr/load_200_persons_with_panels", load_persons, load_persons_bare);

}  // namespace
