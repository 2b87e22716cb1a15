// The roll labels of units 1 to 50, the name list and the check list over all
// staff, and a label list of about 2,000 built, each beside the bare
// statement that fetches the same rows; the list saved beside a bare multi-row insert.
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

#include "bench/bench_support.h"
#include "cards/labels/check_sheet.h"
#include "cards/labels/label_lists.h"
#include "cards/labels/roll_labels.h"
#include "frame/login_state.h"

namespace {

const frame::CodeLists* code_lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

const labels::RollRange academic{1, 50, 101, 109};
qint64 akdeti_pages(db::Database& db) {
  const auto rows = labels::roll_labels(db, code_lists(db), labels::akdeti_kind(), academic, nullptr);
  return labels::roll_pages(labels::akdeti_kind(), rows).count() > 0 || rows.empty() ? qint64(rows.size()) : -1;
}
qint64 akdeti_bare(db::Database& db) { return bench::bare(db, labels::roll_statement(db), labels::roll_binds(academic)); }

qint64 islist_list(db::Database& db) { return qint64(labels::islist_entries(db, nullptr).size()); }
qint64 islist_bare(db::Database& db) { return bench::bare(db, labels::islist_statement(db)); }

qint64 kimkont_list(db::Database& db) { return qint64(labels::check_rows(db, code_lists(db), false, 0, 0, nullptr).size()); }
qint64 kimkont_bare(db::Database& db) { return bench::bare(db, labels::check_statement(db), labels::check_binds(false, 0, 0)); }

// About 2,000 working staff: the title range that holds them in the synthetic university.
labels::LabelChoice two_thousand() {
  labels::LabelChoice c;
  c.fak1 = 0;
  c.fak2 = 999;
  c.unv1 = 101;
  c.unv2 = 120;
  return c;
}
qint64 petk_build(db::Database& db) { return qint64(labels::build_label_list(db, code_lists(db), two_thousand(), nullptr).size()); }
qint64 petk_build_bare(db::Database& db) {
  return bench::bare(db, labels::label_statement(db, two_thousand()), labels::label_binds(two_thousand()));
}

// The same list saved under a name of its own: each side first empties the name, so
// both write 2,000 new rows. The bare side writes them in one multi-row insert with
// positional values, in one transaction.
const QString bench_list = QStringLiteral("BENCHLIST");
const std::vector<labels::Label>& built(db::Database& db) {
  static const std::vector<labels::Label> rows = labels::build_label_list(db, code_lists(db), two_thousand(), nullptr);
  return rows;
}
QString empty_list(db::Database& db) {
  return QStringLiteral("DELETE FROM %1 WHERE EAD = :ead").arg(db.table_ref(schema::Petk::def()));
}
qint64 petk_save(db::Database& db) {
  if (db.exec(empty_list(db), {{QStringLiteral(":ead"), bench_list}}) != 0) return -1;
  const labels::SaveOutcome out = labels::save_label_list(db, bench_list, built(db));
  return out.code == 0 ? out.saved : -1;
}
// The same rows as plain multi-row inserts in one unit, 100 rows a statement:
// one statement of all 28,000 values costs the driver's binding far more than
// the server's writing (50 s on SQLite), which is no honest baseline.
qint64 petk_save_bare(db::Database& db) {
  const auto& rows = built(db);
  if (db.exec(empty_list(db), {{QStringLiteral(":ead"), bench_list}}) != 0) return -1;
  constexpr size_t chunk = 100;
  if (!db.sql().transaction()) return -1;
  qint64 written = 0;
  for (size_t first = 0; first < rows.size(); first += chunk) {
    const size_t last = std::min(rows.size(), first + chunk);
    QStringList marks;
    for (size_t i = first; i < last; ++i) marks << QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    QSqlQuery q(db.sql());
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (SIC_NUM, EAD, ANA, ALT, ABD, SN, UNV_ADI, PER_ADI, SOY_ADI, FAK_ADI, "
                                  "ABD_ADI, AD, ADRES, ST) VALUES ")
                       .arg(db.table_ref(schema::Petk::def())) +
                   marks.join(u','))) {
      db.sql().rollback();
      return -1;
    }
    for (size_t i = first; i < last; ++i) {
      const labels::Label& r = rows[i];
      q.addBindValue(r.SIC_NUM);
      q.addBindValue(bench_list);
      q.addBindValue(r.ANA);
      q.addBindValue(r.ALT);
      q.addBindValue(r.ABD);
      q.addBindValue(r.SN.left(5));
      q.addBindValue(r.UNV_ADI.left(30));
      q.addBindValue(r.PER_ADI.left(20));
      q.addBindValue(r.SOY_ADI.left(20));
      q.addBindValue(r.FAK_ADI.left(30));
      q.addBindValue(r.ABD_ADI.left(30));
      q.addBindValue(r.AD.left(30));
      q.addBindValue(r.ADRES.left(30));
      q.addBindValue(r.ST.left(1));
    }
    if (!q.exec()) {
      db.sql().rollback();
      return -1;
    }
    written += q.numRowsAffected();
  }
  if (!db.sql().commit()) return -1;
  return written;
}

const bool labels_registered = bench::pair("labels/akdeti", akdeti_pages, akdeti_bare) &&
                        bench::pair("labels/islist", islist_list, islist_bare) &&
                        bench::pair("labels/kimkont", kimkont_list, kimkont_bare) &&
                        bench::pair("labels/petk_build", petk_build, petk_build_bare) &&
                        bench::pair("labels/petk_save", petk_save, petk_save_bare);

}  // namespace
