// The missing-data report over the whole university (a photo for every second
// person in a folder of its own) and the registry-number check of the numbers
// 1 to 10000, each beside the bare read of the rows they fetch.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "person/eksik.h"
#include "person/sicnumko.h"
#include "platform/sys/settings.h"
#include "platform/ui/photo.h"
#include "schema/catalogue.h"

namespace {

// Rows the report's section 1 reads before it ends (it stops after its 101st listed row).
qint64 active_rows_read = 0;

person::EksikChoice whole_university(db::Database& db) {
  const frame::CodeLists& l = *bench::university_clerk(db).code_lists;
  return {l.main_unit_code_first, l.main_unit_code_last, true};
}

const bool photos_ready = bench::setup("eksik/", [](db::Database& db) {
  static QTemporaryDir dir;
  qputenv("PERSONEL_SETTINGS", (dir.path() + QStringLiteral("/settings.ini")).toUtf8());
  sys::set_setting(sys::key::photo_folder, dir.path() + QStringLiteral("/vesika/"));
  QDir().mkpath(dir.path() + QStringLiteral("/vesika"));
  db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM FROM pnk ORDER BY SIC_NUM"));
  for (int i = 0; c.next() == db::status::ok; ++i)
    if (i % 2 == 0) QFile(ui::photo_path(c.value(0).toLongLong())).open(QIODevice::WriteOnly);
  person::DisplayNames names(db, bench::university_clerk(db).code_lists.get());
  person::EksikCounts n;
  person::eksik_rows(db, names, whole_university(db), person::PhotoFolder::read(), &n);
  active_rows_read = n.examined1;
});

qint64 eksik_report(db::Database& db) {
  person::DisplayNames names(db, bench::university_clerk(db).code_lists.get());
  person::EksikCounts n;
  const auto rows = person::eksik_rows(db, names, whole_university(db), person::PhotoFolder::read(), &n);
  return rows.empty() ? 0 : n.examined1 + n.examined2;
}

qint64 eksik_report_bare(db::Database& db) {
  const person::EksikChoice c = whole_university(db);
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.prepare(person::eksik_active_statement(db, true));
  q.bindValue(QStringLiteral(":a"), c.fak1);
  q.bindValue(QStringLiteral(":b"), c.fak2);
  q.exec();
  qint64 read = 0;
  const int columns = 8;
  while (read < active_rows_read && q.next()) {
    for (int i = 0; i < columns; ++i) (void)q.value(i);
    ++read;
  }
  q.finish();
  return read + bench::bare(db, person::eksik_identity_statement(db));
}

qint64 sicnumko_check(db::Database& db) {
  qint64 read = 0;
  const auto rows = person::sicnumko_rows(db, person::sicnumko_last, nullptr, &read);
  return rows.size() == size_t(person::sicnumko_last) ? read : 0;
}

qint64 sicnumko_check_bare(db::Database& db) {
  const qint64 last = person::sicnumko_last;
  return bench::bare(db, person::sicnumko_statement(db),
                     {{QStringLiteral(":a"), last}, {QStringLiteral(":b"), last}, {QStringLiteral(":c"), last}});
}

const bool eksik_registered = bench::pair("eksik/both_sections", eksik_report, eksik_report_bare);
const bool sicnumko_registered = bench::pair("sicnumko/numbers", sicnumko_check, sicnumko_check_bare);

}  // namespace
