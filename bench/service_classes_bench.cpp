// The service-class distributions and the degree distribution of the
// administrative units over the synthetic university, each beside the bare
// grouped statements of the same rows. The university's own classes (code list
// 1/98) hold none of its administrative titles but the first, so the setup
// gives the eight classes bands that do; every main unit is marked at login.
#include "bench/bench_support.h"
#include "reports/cadre/service_classes.h"
#include "reports/cadre/unit_degrees.h"
#include "reports/cadre/unit_marks.h"
#include "schema/catalogue.h"

namespace {

// The bands the setup writes, in class order: the administrative titles 200 to 299, the duties above, the academic.
const std::tuple<const char*, int, int> bands[] = {{"GİH", 200, 229}, {"THS", 230, 249}, {"SHS", 250, 269},
                                                   {"AHS", 270, 279}, {"YHS", 280, 289}, {"DHS", 290, 299},
                                                   {"EÖH", 300, 312}, {"AKD", 101, 199}};

// Writes the eight bands into the class rows of code list 1/98, then copies what the table now
// holds into the login's title_class_ranges. Both halves are needed: the bare gen4 read takes the
// classes from the table by SQL, while the gen3 and gen4 calls are handed the login's CodeLists,
// which would otherwise keep the ranges it had before the UPDATE.
void give_bands(db::Database& db) {
  // k counts from 1 because it is bound as KOD2, so the band is bands[k - 1]: k = 3 writes SHS
  // with 250 and 269 to the row with KOD2 = 3. This is an UPDATE only, so a class number without a
  // row gets none.
  for (int k = 1; k <= int(std::size(bands)); ++k) {
    const auto& [code, first, last] = bands[k - 1];
    db.exec(QStringLiteral("UPDATE %1 SET MANA = :mana, DEG1 = :first, DEG2 = :last WHERE PKOD = 1 AND KOD1 = 98 AND KOD2 = :k")
                .arg(db.table_ref(schema::Kodlar::def())),
            {{QStringLiteral(":mana"), QString::fromUtf8(code)},
             {QStringLiteral(":first"), first},
             {QStringLiteral(":last"), last},
             {QStringLiteral(":k"), k}});
  }
  // The login's ranges, as the code table now holds them.
  frame::CodeLists& lists = *bench::university_clerk(db).code_lists;
  // Cleared first, so that a slot beyond the classes read back does not keep a range from before.
  lists.title_class_ranges.fill({});
  const std::vector<cadre::ServiceClass> classes = cadre::read_service_classes(db);
  // Stops at the shorter of the two lists, so a table with more classes than slots writes nothing
  // past the end.
  for (size_t k = 0; k < classes.size() && k < lists.title_class_ranges.size(); ++k)
    lists.title_class_ranges[k] = {double(classes[k].first), double(classes[k].last)};
}
// The same function stands under two names. It writes fixed values and refills the ranges from the
// table, so running it a second time leaves the same rows and ranges.
const bool banded = bench::setup("gen3", give_bands) && bench::setup("gen4", give_bands);

// Returns a reference into the code lists the login owns, the same object give_bands changes, so
// its new ranges are seen here without reloading.
frame::CodeLists& lists(db::Database& db) { return *bench::university_clerk(db).code_lists; }
// The row heads come from the login's unit marks. The gen3 and gen4 tables and their bare reads
// all call this, so both sides of a pair cover the same units.
std::vector<cadre::MatrixRowHead> every_unit(db::Database& db) { return cadre::marked_units(lists(db).main_unit_flag_queue, true); }

// The lowest and highest code of the seven classes gen3 counts.
std::pair<int, int> gen3_span(db::Database& db) {
  // high below low stands for an empty span. The first class then sets low whatever its code, and
  // with no classes the result 0 to -1 matches no title in the SQL ranges.
  int low = 0, high = -1;
  // Classes need not come in code order: 200 to 229 followed by 101 to 199 lowers low to 101 and
  // leaves high at 229.
  for (const cadre::ServiceClass& c : cadre::shared_classes(&lists(db), cadre::gen3_classes)) {
    if (high < low || c.first < low) low = c.first;
    high = std::max(high, c.last);
  }
  return {low, high};
}

// Source 1 counts by book and any other value by cadre place. The status of 1 is the value
// gen3_bare binds as :status, so the two must change together.
qint64 gen3_table(db::Database& db, int source) {
  cadre::ClassSource s;
  s.filled = source == 1 ? cadre::ClassSource::book : cadre::ClassSource::cadre_place;
  s.status = 1;
  cadre::CountMatrix m;
  cadre::gen3_table(db, every_unit(db), cadre::shared_classes(&lists(db), cadre::gen3_classes), s, m);
  return m.unit_rows();
}
qint64 gen3_book(db::Database& db) { return gen3_table(db, 1); }
qint64 gen3_cadre_place(db::Database& db) { return gen3_table(db, 2); }

// Sends the grouped sums over fkad and, for the cadre place variant, the head counts over fpkad as
// well. The rows of both are dropped. What is returned is the number of marked units, the same
// kind of count as the unit rows of gen3_table.
qint64 gen3_bare(db::Database& db, bool head_counts) {
  const auto [low, high] = gen3_span(db);
  const db::Binds span{{QStringLiteral(":first"), low}, {QStringLiteral(":last"), high}};
  bench::bare(db, QStringLiteral("SELECT ana_k, unv_kod, SUM(kul_say), SUM(bos_say) FROM fkad WHERE unv_kod >= :first "
                                 "AND unv_kod <= :last GROUP BY ana_k, unv_kod"),
              span);
  if (head_counts) {
    // The status goes into a copy, because the first statement has no :status placeholder and uses
    // the span alone.
    db::Binds binds = span;
    binds.emplace_back(QStringLiteral(":status"), 1);
    bench::bare(db, QStringLiteral("SELECT kad_ana, kad_unv, COUNT(*) FROM fpkad WHERE kad_unv >= :first AND kad_unv <= :last "
                                   "AND cal_kod = :status GROUP BY kad_ana, kad_unv"),
                binds);
  }
  // The rows are the marked units of the login's list.
  return qint64(every_unit(db).size());
}
qint64 gen3_book_bare(db::Database& db) { return gen3_bare(db, false); }
qint64 gen3_cadre_place_bare(db::Database& db) { return gen3_bare(db, true); }

qint64 gen4_every_unit(db::Database& db) {
  cadre::CountMatrix m;
  cadre::gen4_table(db, &lists(db), every_unit(db), 1, m);
  return m.unit_rows();
}

// Three steps stand beside gen4_table: the class list, the span of the bands, and the sums by
// title and degree for the marked units. The result is the number of class rows, not of units or
// sums.
qint64 gen4_bare(db::Database& db) {
  const qint64 classes = bench::bare(
      db, QStringLiteral("SELECT mana, deg1, deg2 FROM kodlar WHERE pkod = 1 AND kod1 = 98 AND kod2 <> 0 ORDER BY kod2"));
  int low = 0, high = -1;
  // Takes the span from the constant bands, not from the rows just read. The first six bands give
  // 200 to 299, EÖH raises high to 312 and AKD lowers low to 101, so the statement covers 101 to
  // 312.
  for (const auto& [code, first, last] : bands) {
    if (high < low || first < low) low = first;
    high = std::max(high, last);
  }
  db::Binds binds{{QStringLiteral(":first"), low}, {QStringLiteral(":last"), high}};
  QString units;
  const std::vector<cadre::MatrixRowHead> all = every_unit(db);
  // Builds one placeholder for each unit and binds its code under the same name: three units give
  // ":u0, :u1, :u2". The number in the text and in the bind must stay the same i.
  for (size_t i = 0; i < all.size(); ++i) {
    units += (i ? QStringLiteral(", :u") : QStringLiteral(":u")) + QString::number(i);
    binds.emplace_back(QStringLiteral(":u") + QString::number(i), all[i].key.ana);
  }
  bench::bare(db,
              QStringLiteral("SELECT unv_kod, kad_der, SUM(kul_say), SUM(bos_say) FROM fkad WHERE uni = 1 AND kad_der >= 1 "
                             "AND kad_der <= 14 AND unv_kod >= :first AND unv_kod <= :last AND ana_k IN (%1) "
                             "GROUP BY unv_kod, kad_der")
                  .arg(units),
              binds);
  return classes;
}

// The scope arguments 3 and 0 are fixed here; the two callers differ only in whether places are
// counted by book or by duty place.
qint64 gen32_scope3(db::Database& db, cadre::ClassSource::Counted used) {
  cadre::CountMatrix m;
  cadre::gen32_table(db, 3, 0, used, m);
  return m.unit_rows();
}
qint64 gen32_every_unit(db::Database& db) { return gen32_scope3(db, cadre::ClassSource::book); }
qint64 gen32_every_unit_duty(db::Database& db) { return gen32_scope3(db, cadre::ClassSource::duty_place); }

// The number of fhiz rows is the result, as that statement supplies the row heads; the sums and
// head counts are read and dropped. The head counts group by the gor_ columns, the place of duty,
// and are sent only for the duty place variant.
qint64 gen32_bare(db::Database& db, bool head_counts) {
  const qint64 rows = bench::bare(db, QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz ORDER BY ana_hx, alt_h, abd_h, ana_h"));
  // Title 200 lies outside this span, which begins at 201; the sinhizde pair begins at 200.
  const db::Binds span{{QStringLiteral(":first"), 201}, {QStringLiteral(":last"), 299}};
  bench::bare(db, QStringLiteral("SELECT ana_k, alt_k, abd_k, unv_kod, SUM(ser_say), SUM(kul_say) FROM fkad WHERE unv_kod >= :first "
                                 "AND unv_kod <= :last GROUP BY ana_k, alt_k, abd_k, unv_kod"),
              span);
  if (head_counts)
    bench::bare(db, QStringLiteral("SELECT gor_ana, gor_alt, gor_abd, kad_unv, COUNT(*) FROM fpkad WHERE kad_unv >= :first "
                                   "AND kad_unv <= :last GROUP BY gor_ana, gor_alt, gor_abd, kad_unv"),
                span);
  return rows;
}
qint64 gen32_every_unit_bare(db::Database& db) { return gen32_bare(db, false); }
qint64 gen32_every_unit_duty_bare(db::Database& db) { return gen32_bare(db, true); }

// Every administrative title: the codes the title list holds between 2000 and 3000 in its order.
qint64 sinhizde_admin_titles(db::Database& db) {
  cadre::CountMatrix m;
  // 200 and 299 are the title bounds sinhizde_bare binds for its sums; a change to one side needs
  // the same change on the other.
  cadre::sinhizde_table(db, 200, 299, 1, m);
  return m.unit_rows();
}

// Only the first statement is limited to rows with idr = 1 and abd_h other than 99, and its row
// count is the result. The sums cover every place with a title in the span and are dropped.
qint64 sinhizde_bare(db::Database& db) {
  const qint64 rows = bench::bare(
      db, QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz WHERE idr = 1 AND abd_h <> 99 ORDER BY ana_hx, alt_h, "
                         "abd_h, ana_h"));
  bench::bare(db, QStringLiteral("SELECT ana_k, alt_k, abd_k, unv_kod, kad_der, SUM(kul_say), SUM(ser_say) FROM fkad WHERE "
                                 "unv_kod >= :first AND unv_kod <= :last GROUP BY ana_k, alt_k, abd_k, unv_kod, kad_der"),
              {{QStringLiteral(":first"), 200}, {QStringLiteral(":last"), 299}});
  return rows;
}

// The chain registers from left to right and stops at the first pair that returns false, so later
// pairs depend on the earlier ones.
const bool registered = bench::pair("gen3_every_unit", gen3_book, gen3_book_bare) &&
                        bench::pair("gen3_every_unit_cadre_place", gen3_cadre_place, gen3_cadre_place_bare) &&
                        bench::pair("gen4_every_unit", gen4_every_unit, gen4_bare) &&
                        bench::pair("gen32_every_unit", gen32_every_unit, gen32_every_unit_bare) &&
                        bench::pair("gen32_every_unit_duty_place", gen32_every_unit_duty, gen32_every_unit_duty_bare) &&
                        bench::pair("sinhizde_admin_titles", sinhizde_admin_titles, sinhizde_bare);

}  // namespace
