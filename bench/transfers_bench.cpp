// The transfer tools over the whole university: tcaktar saving a file of 20,000 new cadre
// rows, flaktar's list of every non-working row and kimakt dating every row without a
// promotion date, each beside the bare insert, fetch or update of the same rows. The writes
// run inside a unit that is taken back, so every run finds the university as it was.
#include <QSqlQuery>

#include "bench/bench_support.h"
#include "exchange/cadre_transfer.h"
#include "exchange/staff_import.h"
#include "platform/db/ddl.h"
#include "schema/catalogue.h"

namespace {

constexpr int file_rows = 20000;
constexpr qint64 first_new_number = 900000;  // past every registry number of the university

const std::vector<exchange::StaffLine>& file_lines() {
  static const std::vector<exchange::StaffLine> lines = [] {
    std::vector<exchange::StaffLine> out;
    for (int i = 0; i < file_rows; ++i) {
      // As the file's lines give them: parsed from their text.
      out.push_back(exchange::parse_staff_line(
          QStringLiteral("%1*.......%2*.......AD*.......SOYAD*.......%3*.......%4*.......%3*.......%4*.......0101*")
              .arg(first_new_number + i)
              .arg(10000000000ll + i * 7)
              .arg(QString::number(1 + i % 40).rightJustified(2, QLatin1Char('0')) + QStringLiteral("01"))
              .arg(100 + i % 300)));
    }
    return out;
  }();
  return lines;
}

qint64 tcaktar_save(db::Database& db) {
  const frame::LoginState& state = bench::university_clerk(db);
  db::Transaction outer(db, 0);
  const exchange::StaffSave s = exchange::save_staff_rows(db, state, file_lines());
  outer.rollback();
  return s.failures.isEmpty() ? s.added : 0;
}

// The same rows with a multi-row INSERT of their values, every other column written as its empty value.
qint64 tcaktar_save_bare(db::Database& db) {
  const db::TableDef& t = schema::Fpkad::def();
  const QStringList given = {"SIC_NUM", "CAL_KOD", "KAD_UNV", "GOR_UNV", "KAD_ANA", "KAD_ALT",
                             "KAD_ABD", "GOR_ANA", "GOR_ALT", "GOR_ABD", "TC_NUM"};
  QStringList names = given, rest;
  for (const db::ColumnDef& c : t.columns) {
    if (given.contains(c.name)) continue;
    names << c.name;
    if (c.type == db::ColType::Date) rest << (db.engine() == db::Engine::Postgres ? QStringLiteral("CAST(NULL AS DATE)") : QStringLiteral("NULL"));
    else rest << (c.type == db::ColType::Text ? QStringLiteral("''") : QStringLiteral("0"));
  }
  const QString tail = rest.join(QStringLiteral(", "));
  constexpr int block = 2500;
  db::Transaction outer(db, 0);
  QSqlQuery q(db.sql());
  qint64 added = 0;
  const auto& lines = file_lines();
  for (int from = 0; from < int(lines.size()); from += block) {
    const int n = std::min(block, int(lines.size()) - from);
    QString values;
    for (int i = 0; i < n; ++i) {
      values += i ? QStringLiteral(", (") : QStringLiteral("(");
      for (int k = 0; k < 11; ++k) values += (k ? QStringLiteral(", ?") : QStringLiteral("?"));
      values += QStringLiteral(", ") + tail + QLatin1Char(')');
    }
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(db.table_ref(t), names.join(QStringLiteral(", ")), values));
    for (int i = 0; i < n; ++i) {
      const exchange::StaffLine& l = lines[size_t(from + i)];
      for (const QVariant& v : {QVariant(l.sic_num), QVariant(l.cal_kod), QVariant(l.kad_unv), QVariant(l.gor_unv),
                                QVariant(l.kad_ana), QVariant(l.kad_alt), QVariant(l.kad_abd), QVariant(l.gor_ana),
                                QVariant(l.gor_alt), QVariant(l.gor_abd), QVariant(exchange::stored_tc_number(l.tc_num))})
        q.addBindValue(v);
    }
    if (q.exec()) added += q.numRowsAffected();
  }
  outer.rollback();
  return added;
}

// Every cadre row is made non-working for the run, in a unit never committed: the
// university has none, and the process ends with the unit taken back.
const bool all_non_working = bench::setup("flaktar/", [](db::Database& db) {
  db.begin(0);
  db.exec(QStringLiteral("UPDATE fpkad SET CAL_KOD = 0"));
});

qint64 flaktar_list(db::Database& db) { return qint64(exchange::non_working_rows(db).size()); }
qint64 flaktar_list_bare(db::Database& db) { return bench::bare(db, exchange::non_working_statement(db)); }

std::vector<qint64> undated(db::Database& db) {
  std::vector<qint64> out;
  for (const exchange::UndatedRow& r : exchange::undated_rows(db)) out.push_back(r.sic_num);
  return out;
}

// "Aktar" over the list the screen holds.
qint64 kimakt_date(db::Database& db) {
  static const std::vector<qint64> listed = undated(db);
  db::Transaction outer(db, 0);
  const exchange::DatingResult r = exchange::date_rows(db, bench::university_clerk(db), listed, QDate(2026, 1, 2));
  outer.rollback();
  return r.rows;
}

qint64 kimakt_date_bare(db::Database& db) {
  db::Transaction outer(db, 0);
  QSqlQuery q(db.sql());
  q.prepare(QStringLiteral("UPDATE %1 SET KAD_DER_TAR = ? WHERE KAD_DER_TAR IS NULL").arg(db.table_ref(schema::Fpkad::def())));
  q.addBindValue(db.to_engine(QDate(2026, 1, 2)));
  q.exec();
  const qint64 n = q.numRowsAffected();
  outer.rollback();
  return n;
}

const bool tcaktar_registered = bench::pair("tcaktar/save_20000", tcaktar_save, tcaktar_save_bare);
const bool flaktar_registered = bench::pair("flaktar/list_all", flaktar_list, flaktar_list_bare);
const bool kimakt_registered = bench::pair("kimakt/date_undated", kimakt_date, kimakt_date_bare);

}  // namespace
