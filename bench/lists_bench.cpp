// The date-range list (every date on or before a day, over every unit and
// title) and the academic cadre blockage list (titles 100 to 110, any degree),
// each beside the same statement read bare; the date-range list also with its
// text file written.
#include <QTemporaryDir>

#include "bench/bench_support.h"
#include "frame/login_state.h"
#include "frame/sonuc_export.h"
#include "reports/headcount/riko.h"
#include "reports/lists/gen55.h"

namespace {

const frame::CodeLists* code_lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

lists::Gen55Choice every_date() {
  lists::Gen55Choice c;
  c.fak1 = c.unv1 = 0;
  c.fak2 = 999;
  c.unv2 = 9999;
  c.date_test = 3;
  c.trsur = QDate(2100, 1, 1);
  return c;
}

qint64 gen55_list(db::Database& db) { return qint64(lists::gen55_rows(db, code_lists(db), every_date()).size()); }
qint64 gen55_bare(db::Database& db) {
  return bench::bare(db, lists::gen55_statement(db, every_date()), lists::gen55_binds(every_date()));
}
// The list, then "tap55" written as the diskette button writes it.
qint64 gen55_export(db::Database& db) {
  static QTemporaryDir dir;
  const std::vector<lists::TsqRow> rows = lists::gen55_rows(db, code_lists(db), every_date());
  frame::export_sonuc_as(lists::tap55_lines(rows), dir.path(), QStringLiteral("tap55"), frame::replace_always, true);
  return qint64(rows.size());
}

const headcount::RikoChoice academic{0, 999, 100, 110, 0, 0, 0};
qint64 riko_list(db::Database& db) { return qint64(headcount::riko_rows(db, code_lists(db), academic).size()); }
qint64 riko_bare(db::Database& db) {
  return bench::bare(db, headcount::riko_statement(db, academic), headcount::riko_binds(academic));
}

const bool registered = bench::pair("lists/gen55_list", gen55_list, gen55_bare) &&
                        bench::pair("lists/gen55_export", gen55_export, gen55_bare) &&
                        bench::pair("lists/riko_list", riko_list, riko_bare);

}  // namespace
