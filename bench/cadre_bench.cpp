// The cadre books on the synthetic university, each beside the cheapest fetch of
// the same rows: the whole ledger into the list with one header sort, its
// "Dikey Döküm" workbook, a delete with renumbering in a cadre of 100 positions
// and the cadre-count check.
#include <xlsxwriter.h>

#include <QFile>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "bench/bench_support.h"
#include "frame/login_state.h"
#include "platform/ui/list_box.h"
#include "reference/cadre_checks.h"
#include "reference/pdef.h"
#include "reference/pdef_listings.h"

namespace {

const QString ledger_order = QStringLiteral("ORDER BY p.ANA_K, p.ALT_K, p.ABD_K, p.UNV_KOD, p.KAD_DER, p.SIR_NUM");
constexpr int ledger_columns = 26;
constexpr int name_column = 12;  // AD_SOY, the header a clerk clicks most

qint64 ledger_bare(db::Database& db) { return bench::bare(db, reference::ledger_statement(db, ledger_order)); }

// "Bul" without a unit: every position of both campuses with its names and pay
// tracks, into the list's model, then sorted by the holders' names.
qint64 ledger_find_and_sort(db::Database& db) {
  const auto entries = reference::ledger_load(db, reference::LedgerSelection{});
  std::vector<QVariantList> rows;
  rows.reserve(entries->size());
  for (const auto& e : *entries) rows.push_back(reference::ledger_row_values(e));
  ui::ListModel model;
  model.set_columns(std::vector<ui::ListColumn>(ledger_columns, ui::column(QString(), 10)));
  model.set_rows(std::move(rows));
  model.sort(name_column);
  return model.size();
}

// The process's resident memory now and its peak since the last reset, in MB (Linux; 0 elsewhere).
double status_mb(const char* field) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray key = QByteArray(field) + ':';
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}
// The peak since now: the kernel's high-water mark is set back to what is resident.
void reset_peak() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// "Dikey Döküm" of the whole ledger, pages of 20 rows, written to a file.
qint64 ledger_printout(db::Database& db) {
  // Measured on the first printout of the process only: the program keeps the memory it
  // frees (sys::keep_freed_memory), so a later printout runs in what an earlier one left.
  static bool measured = false;
  const bool measure = !measured;
  measured = true;
  if (measure) reset_peak();
  const double before = status_mb("VmRSS");
  qint64 written = 0;
  {
    const auto entries = reference::ledger_load(db, reference::LedgerSelection{});
    QTemporaryDir dir;
    const sheet::SaveResult saved =
        reference::ledger_print(*entries, reference::LedgerPrintOptions{}).save(QStringLiteral("kadro_defteri"), dir.path());
    if (saved.ok()) written = qint64(entries->size());
  }
  if (measure) {
    char text[96];
    const double peak = status_mb("VmHWM");
    std::snprintf(text, sizeof text, "peak memory %.0f MB above the %.0f MB the process held before", peak - before,
                  before);
    bench::note("cadre_ledger/dikey_dokum", text);
  }
  return written;
}

// The same rows fetched bare and written by libxlsxwriter as they come, one cell per value.
qint64 ledger_printout_bare(db::Database& db) {
  QTemporaryDir dir;
  const QByteArray path = (dir.path() + QStringLiteral("/kadro_defteri.xlsx")).toUtf8();
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* wb = workbook_new_opt(path.constData(), &options);
  lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
  lxw_format* cell = workbook_add_format(wb);
  format_set_border(cell, LXW_BORDER_THIN);
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.exec(reference::ledger_statement(db, ledger_order));
  const int n = q.record().count();
  qint64 rows = 0;
  while (q.next()) {
    for (int i = 0; i < n; ++i) {
      const QVariant v = q.value(i);
      if (v.metaType().id() == QMetaType::QString)
        worksheet_write_string(ws, lxw_row_t(rows), lxw_col_t(i), v.toString().toUtf8().constData(), cell);
      else
        worksheet_write_number(ws, lxw_row_t(rows), lxw_col_t(i), v.toDouble(), cell);
    }
    ++rows;
  }
  return workbook_close(wb) == LXW_NO_ERROR ? rows : 0;
}

// ---------------------------------------------------------------- delete with renumbering
// A cadre of 100 positions of its own; each run deletes its first position and adds it
// back as the last, so the cadre keeps 100 positions and every run renumbers 99.

const reference::CadreKey hundred{97, 0, 0, 9001, 1};

const QString hundred_where =
    QStringLiteral("WHERE ANA_K = :a AND ALT_K = :b AND ABD_K = :c AND UNV_KOD = :u AND KAD_DER = :d");
db::Binds hundred_binds() {
  return {{QStringLiteral(":a"), hundred.ana}, {QStringLiteral(":b"), hundred.alt}, {QStringLiteral(":c"), hundred.abd},
          {QStringLiteral(":u"), hundred.unv}, {QStringLiteral(":d"), hundred.der}};
}

schema::Pdef first_of_hundred(db::Database& db) {
  static bool made = false;
  if (!made) {
    made = true;
    if (db.rows<schema::Pdef>(hundred_where, hundred_binds()).size() != 100) {
      db.exec(QStringLiteral("DELETE FROM pdef ") + hundred_where, hundred_binds());
      for (int n = 1; n <= 100; ++n) {
        schema::Pdef p;
        p.ANA_K = hundred.ana;
        p.UNV_KOD = hundred.unv;
        p.KAD_DER = hundred.der;
        p.SIR_NUM = n;
        p.KTS = 900000000 + n;
        p.UNI = 1;
        db.add(p);
      }
    }
  }
  auto rows = db.rows<schema::Pdef>(hundred_where + QStringLiteral(" AND SIR_NUM = 1"), hundred_binds());
  return rows.empty() ? schema::Pdef{} : rows.front();
}

void add_back_last(db::Database& db, schema::Pdef p) {
  p.SIR_NUM = 100;
  db.add(p);
}

frame::LoginState clerk_with_rights() {
  frame::LoginState s;
  const QString all(frame::Rights::groups * 4, QLatin1Char('1'));
  s.rights = frame::Rights::from_strings(&all, nullptr);
  return s;
}

qint64 ledger_delete_typed(db::Database& db) {
  static const frame::LoginState state = clerk_with_rights();
  const schema::Pdef first = first_of_hundred(db);
  const reference::LedgerDelete d = reference::ledger_delete(db, state, first, false);
  add_back_last(db, first);
  return d.ok() ? qint64(d.renumbered.size()) : 0;
}

// The least a hand-written delete does: the row, the others moved down one through
// negative numbers (a unique key is checked row by row), the cadre read back for the list.
qint64 ledger_delete_bare(db::Database& db) {
  const schema::Pdef first = first_of_hundred(db);
  const bool pg = db.engine() == db::Engine::Postgres;
  QSqlQuery q(db.sql());
  q.exec(pg ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
  auto run = [&](const QString& sql, qint64 extra = 0) {
    q.prepare(sql);
    for (const auto& [name, value] : hundred_binds()) q.bindValue(name, value);
    if (sql.contains(QLatin1String(":k"))) q.bindValue(QStringLiteral(":k"), extra);
    q.exec();
  };
  run(QStringLiteral("DELETE FROM pdef ") + hundred_where + QStringLiteral(" AND SIR_NUM = 1 AND KTS = :k"), first.KTS);
  run(QStringLiteral("UPDATE pdef SET SIR_NUM = 1 - SIR_NUM ") + hundred_where);
  run(QStringLiteral("UPDATE pdef SET SIR_NUM = -SIR_NUM ") + hundred_where + QStringLiteral(" AND SIR_NUM < 0"));
  const qint64 rows = bench::bare(db, bench::select_all(db, schema::Pdef::def(), hundred_where + QStringLiteral(" ORDER BY SIR_NUM")),
                                  hundred_binds());
  q.exec(QStringLiteral("COMMIT"));
  add_back_last(db, first);
  return rows;
}

// kadhata's "Kabul": every cadre read, each with its holders counted. The generated
// university keeps its counts straight; every 40th cadre is given a wrong used count
// once, so the check has errors to list.
void make_count_errors(db::Database& db) {
  static bool made = false;
  if (made) return;
  made = true;
  if (reference::check_cadre_counts(db).HATSAY > 0) return;
  db.exec(QStringLiteral("UPDATE fkad SET KUL_SAY = KUL_SAY + 1 WHERE (UNV_KOD + KAD_DER + ANA_K) % 40 = 0"));
}

qint64 cadre_check(db::Database& db) {
  const reference::CadreCountCheck c = reference::check_cadre_counts(db);
  bench::note("cadre_checks/kadhata", std::to_string(c.HATSAY) + " errors among " + std::to_string(c.PROSAY) + " cadres");
  return c.PROSAY;
}
qint64 cadre_check_bare(db::Database& db) {
  make_count_errors(db);
  return bench::bare(db, reference::cadre_count_statement());
}

const bool ledger = bench::pair("cadre_ledger/bul_and_sort", ledger_find_and_sort, ledger_bare);
const bool printout = bench::pair("cadre_ledger/dikey_dokum", ledger_printout, ledger_printout_bare);
const bool deletion = bench::pair("cadre_ledger/delete_in_100", ledger_delete_typed, ledger_delete_bare);
const bool checks = bench::pair("cadre_checks/kadhata", cadre_check, cadre_check_bare);
const bool errors = bench::setup("cadre_checks/", make_count_errors);

}  // namespace
