// The counts by cadre title and degree (udbb, usekdb), the persons behind the
// largest count row, and the ages of the staff (yasbul, yasmem) over the
// synthetic university, each beside the bare fetch of the same rows with the
// same conditions.
#include <QSqlQuery>
#include <algorithm>

#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "frame/periods.h"
#include "person/person_list_frame.h"
#include "reports/headcount/ages.h"
#include "reports/headcount/title_degree_counts.h"

namespace {

const frame::CodeLists* lists_of(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

// The marked main units as the count binds them.
QString marked_units(db::Database& db, db::Binds& binds) {
  // Appends one bind per marked unit and returns the matching placeholders. Numbers follow the
  // names already collected, not the list row: with rows 0 and 2 marked the text is ":m0, :m1".
  // The text and the binds must go into the same statement.
  const frame::CodeList& l = lists_of(db)->main_unit_flag_queue;
  QStringList names;
  for (int r = 0; r < l.size(); ++r) {
    if (l.number(r, QStringLiteral("FLG")) == 0) continue;
    names << QStringLiteral(":m%1").arg(names.size());
    binds.emplace_back(names.last(), int(l.number(r, QStringLiteral("ANA_H"))));
  }
  return names.join(QStringLiteral(", "));
}

// Everything but the book flag keeps the choice's defaults; the conditions written out in
// degree_bare have to select the same rows.
headcount::DegreeCountChoice status_one(bool book) {
  headcount::DegreeCountChoice c;
  c.cadre_book = book;
  return c;
}

// The count rows of the grouped read: the total rows are the program's own.
qint64 counted_rows(db::Database& db, bool book) {
  const auto rows = headcount::degree_counts(db, lists_of(db), status_one(book)).rows;
  // Total rows have no counterpart among the groups of the bare statement, so counting them would
  // make the two sides differ.
  return qint64(std::count_if(rows.begin(), rows.end(), [](const headcount::DegreeCountRow& r) { return !r.total(); }));
}
qint64 udbb_status_one(db::Database& db) { return counted_rows(db, false); }
qint64 usekdb_status_one(db::Database& db) { return counted_rows(db, true); }

// Runs the reads behind one count and returns only the number of title and degree groups. The rows
// of the other statements are fetched for their cost and not added.
qint64 degree_bare(db::Database& db, bool book) {
  db::Binds binds{{QStringLiteral(":cal"), 1}, {QStringLiteral(":uni"), 1}};
  // Building this text also appends the unit binds, so it must be complete before binds is handed
  // to a statement. Both person queries share the text and the binds.
  const QString where = QStringLiteral(
                            " WHERE p.kad_unv >= 1 AND p.kad_unv <= 299 AND p.kad_der >= 1 AND p.kad_der <= 15 "
                            "AND p.cal_kod = :cal AND p.uni = :uni AND p.kad_ana IN (%1) "
                            // The count walks the title table: a title it lacks has no row.
                            "AND p.kad_unv IN (SELECT unv_kod FROM funv)")
                            .arg(marked_units(db, binds));
  // The left join keeps staff without an identity row: they enter COUNT(*) but neither sum. A
  // group of 10 with 6 of code 1, 3 of code 2 and one person without a row reads 10, 6, 3.
  const qint64 groups = bench::bare(
      db,
      QStringLiteral("SELECT p.kad_unv, p.kad_der, COUNT(*), SUM(CASE WHEN n.cin_kod = 1 THEN 1 ELSE 0 END), "
                     "SUM(CASE WHEN n.cin_kod = 2 THEN 1 ELSE 0 END) FROM fpkad p LEFT JOIN pnk n ON n.sic_num = p.sic_num") +
          where + QStringLiteral(" GROUP BY p.kad_unv, p.kad_der"),
      binds);
  // Fetches the persons that neither sum covers, the tenth one in the example above. NULL needs
  // its own test, since NOT IN is never true for it.
  bench::bare(db,
              QStringLiteral("SELECT p.sic_num FROM fpkad p LEFT JOIN pnk n ON n.sic_num = p.sic_num") + where +
                  QStringLiteral(" AND (n.cin_kod IS NULL OR n.cin_kod NOT IN (1, 2)) ORDER BY p.sic_num"),
              binds);
  // Only the cadre book variant reads the posts, over the same title range 1 to 299 and summed by
  // title and degree.
  if (book)
    bench::bare(db,
                QStringLiteral("SELECT unv_kod, kad_der, SUM(ser_say), SUM(kul_say), SUM(bos_say) FROM fkad WHERE uni = 1 "
                               "AND unv_kod >= :t1 AND unv_kod <= :t2 GROUP BY unv_kod, kad_der"),
                {{QStringLiteral(":t1"), 1}, {QStringLiteral(":t2"), 299}});
  return groups;
}
qint64 udbb_bare(db::Database& db) { return degree_bare(db, false); }
qint64 usekdb_bare(db::Database& db) { return degree_bare(db, true); }

// The count row with the most persons, found once.
const headcount::DegreeCountRow& largest_row(db::Database& db) {
  // Runs a whole count on the first call and keeps the row for the rest of the process, whatever
  // database is passed later. The comparison is strict, so among rows of 7, 12 and 12 persons the
  // first 12 stays. With no count rows the default row is returned.
  static const headcount::DegreeCountRow row = [&] {
    headcount::DegreeCountRow best;
    for (const auto& r : headcount::degree_counts(db, lists_of(db), status_one(false)).rows)
      if (!r.total() && r.TOP() > best.TOP()) best = r;
    return best;
  }();
  return row;
}

qint64 udbb_largest_row_persons(db::Database& db) {
  return qint64(headcount::degree_count_persons(db, lists_of(db), status_one(false), largest_row(db)).size());
}
qint64 udbb_largest_row_bare(db::Database& db) {
  const headcount::DegreeCountRow& r = largest_row(db);
  // Title and degree come from the same cached row that the program's side uses, so both list the
  // persons of one count row.
  return bench::bare(db,
                     person::listed_persons_statement(
                         db, QStringLiteral("p.CAL_KOD = :cal AND p.KAD_UNV = :t AND p.KAD_DER = :d AND p.UNI = :uni"),
                         QStringLiteral("p.SIC_NUM"), {QStringLiteral("n.CIN_KOD")}, person::ListedFrom::cadre_rows),
                     {{QStringLiteral(":cal"), 1}, {QStringLiteral(":t"), r.KAD_UNV}, {QStringLiteral(":d"), r.KAD_DER},
                      {QStringLiteral(":uni"), 1}});
}

// The bounds 0 to 99999 for units and titles, and the ages 15 to 99, are repeated as binds in
// yasbul_bare; change them in both places.
qint64 yasbul_every_unit(db::Database& db) {
  headcount::AgeListChoice c;
  c.first_unit = 0;
  c.last_unit = 99999;
  c.first_title = 0;
  c.last_title = 99999;
  c.from_age = 15;
  c.to_age = 99;
  c.order = 1;
  return qint64(headcount::yasbul_rows(db, lists_of(db), c, QDate::currentDate()).rows.size());
}
qint64 yasbul_bare(db::Database& db) {
  const QDate today = QDate::currentDate();
  // Ages become birth dates: born no later than the day that gives 15, and after the day that
  // gives 100, which keeps 99 in. If today is 15 January 2025 and those days are 15 January 2010
  // and 1925, someone born on 16 January 1925 is still 99 and listed, while one born a day earlier
  // is not. Staff without an identity row stay in; an identity row with no birth date fails both
  // comparisons and drops out.
  return bench::bare(
      db,
      QStringLiteral("SELECT p.sic_num, p.cal_kod, p.kad_unv, p.kad_ana, p.gor_ana, p.unv_tar, n.sic_num, n.per_adi, n.soy_adi, "
                     "n.dog_tar FROM fpkad p LEFT JOIN pnk n ON n.sic_num = p.sic_num WHERE p.cal_kod = :cal AND p.uni = :uni "
                     "AND p.kad_ana >= :a1 AND p.kad_ana <= :a2 AND p.kad_unv >= :t1 AND p.kad_unv <= :t2 "
                     "AND (n.sic_num IS NULL OR (n.dog_tar <= :late AND n.dog_tar > :early)) "
                     "ORDER BY p.kad_ana, p.kad_alt, p.kad_abd, p.kad_unv, p.sic_num"),
      {{QStringLiteral(":cal"), 1},
       {QStringLiteral(":uni"), 1},
       {QStringLiteral(":a1"), 0},
       {QStringLiteral(":a2"), 99999},
       {QStringLiteral(":t1"), 0},
       {QStringLiteral(":t2"), 99999},
       {QStringLiteral(":late"), frame::latest_birth_for_age(today, 15)},
       {QStringLiteral(":early"), frame::latest_birth_for_age(today, 100)}});
}

// The grouped rows of a count statement, their last column summed.
qint64 persons_of(db::Database& db, const QString& sql, const db::Binds& binds) {
  // Forward only has to be set before the query runs; the rows are read once, in order, and need
  // no cache.
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.prepare(sql);
  for (const auto& [name, value] : binds) q.bindValue(name, db.to_engine(value));
  q.exec();
  // Column 2 counts from zero, so it is the third one, and a statement passed here must have its
  // count there. Groups of 4 and 6 persons give 10. A query that fails yields no rows and the sum
  // stays 0.
  qint64 sum = 0;
  while (q.next()) sum += q.value(2).toLongLong();
  return sum;
}

qint64 yasmem_every_unit(db::Database& db) {
  headcount::AgeCountChoice c;
  c.first_unit = 0;
  c.last_unit = 99999;
  c.first_title = 0;
  c.last_title = 99999;
  c.status = 1;
  // Returns the persons counted, not a number of rows, which is why the bare side sums its groups.
  return headcount::yasmem_counts(db, c, QDate::currentDate()).persons;
}
// The same grouped rows; their counts summed, so both sides name the persons counted.
qint64 yasmem_bare(db::Database& db) {
  // The inner join leaves out staff without an identity row, unlike the age list, which keeps
  // them. The IS NULL test on md35 is needed because NULL <> 1 is not true and would drop every
  // row where it is empty.
  return persons_of(db,
                     QStringLiteral("SELECT n.dog_tar, n.cin_kod, COUNT(*) FROM fpkad p JOIN pnk n ON n.sic_num = p.sic_num "
                                    "WHERE p.kad_unv >= :t1 AND p.kad_unv <= :t2 AND p.cal_kod = :cal AND p.uni = :uni "
                                    "AND (p.md35 IS NULL OR p.md35 <> 1) AND p.kad_ana >= :a1 AND p.kad_ana <= :a2 "
                                    "AND n.dog_tar IS NOT NULL GROUP BY n.dog_tar, n.cin_kod"),
                     {{QStringLiteral(":t1"), 0},
                      {QStringLiteral(":t2"), 99999},
                      {QStringLiteral(":cal"), 1},
                      {QStringLiteral(":uni"), 1},
                      {QStringLiteral(":a1"), 0},
                      {QStringLiteral(":a2"), 99999}});
}

// The pairs are registered while the program's static objects are initialised. The && chain stops
// at the first call that returns false, and the pairs after it are then not registered.
const bool registered = bench::pair("udbb_status_one", udbb_status_one, udbb_bare) &&
                        bench::pair("usekdb_status_one", usekdb_status_one, usekdb_bare) &&
                        bench::pair("udbb_largest_row_persons", udbb_largest_row_persons, udbb_largest_row_bare) &&
                        bench::pair("yasbul_15_to_99_every_unit", yasbul_every_unit, yasbul_bare) &&
                        bench::pair("yasmem_every_unit", yasmem_every_unit, yasmem_bare);

}  // namespace
