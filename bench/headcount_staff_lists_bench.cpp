// The staff lists of the headcount reports over every unit and title, and the
// education status list's diskette file, each beside the same statement read bare.
#include <QTemporaryDir>

#include "bench/bench_support.h"
#include "frame/login_state.h"
#include "frame/sonuc_export.h"
#include "reports/headcount/staff_lists.h"

namespace {

// Times four staff lists and one file export against bare reads of the reports' own statements.
// Each bare side takes its statement from the report's code and binds the same wide ranges the
// list gets, so a changed statement is followed on both sides. The egicindu and egihiztr functions
// return the rows read, reported through a pointer, while maho2 and dogyer return the size of the
// list.
const frame::CodeLists* lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

const headcount::EgicinduChoice every_level{0, 9999, 0, 999, 0, 99};

// Both sides count the rows of the statement.
qint64 egicindu_list(db::Database& db) {
  qint64 read = 0;
  headcount::egicindu_rows(db, lists(db), every_level, nullptr, &read);
  return read;
}
qint64 egicindu_bare(db::Database& db) {
  return bench::bare(db, headcount::egicindu_statement(db, every_level), headcount::egicindu_binds(every_level));
}

const db::Binds every_range{{QStringLiteral(":unv1"), 0},
                            {QStringLiteral(":unv2"), 9999},
                            {QStringLiteral(":fak1"), 0},
                            {QStringLiteral(":fak2"), 999}};

qint64 egihiztr_list(db::Database& db) {
  qint64 read = 0;
  headcount::egihiztr_rows(db, lists(db), 0, 9999, 0, 999, nullptr, &read);
  return read;
}
qint64 egihiztr_bare(db::Database& db) { return bench::bare(db, headcount::egihiztr_statement(db), every_range); }

// The list, then "adsoy.dat" written and copied as the diskette button does.
qint64 egihiztr_export(db::Database& db) {
  // Made on the first call and kept until the program ends, when Qt removes it, so later rounds do
  // not pay for a new directory. They do find the files of the round before, hence replace_always
  // in the export.
  static QTemporaryDir dir;
  qint64 read = 0;
  const std::vector<headcount::EgihiztrRow> rows = headcount::egihiztr_rows(db, lists(db), 0, 9999, 0, 999, nullptr, &read);
  frame::export_sonuc(headcount::egihiztr_lines(rows), dir.filePath("out"), dir.filePath("a"), frame::replace_always);
  return read;
}

// The 0 to 999 range goes first here, the reverse of egihiztr_rows. The bare side binds by name,
// so every_range serves both.
qint64 maho2_list(db::Database& db) { return qint64(headcount::maho2_rows(db, lists(db), 0, 999, 0, 9999).size()); }
qint64 maho2_bare(db::Database& db) { return bench::bare(db, headcount::maho2_statement(db), every_range); }

// Every person, leavers too.
headcount::DogyerChoice everybody() {
  headcount::DogyerChoice c;
  c.working_only = false;
  c.fak1 = c.unv1 = 0;
  c.fak2 = 999;
  c.unv2 = 9999;
  return c;
}
qint64 dogyer_list(db::Database& db) { return qint64(headcount::dogyer_rows(db, lists(db), everybody()).size()); }
qint64 dogyer_bare(db::Database& db) {
  // The statement and its binds are made from equal choices; they must agree on which placeholders
  // exist.
  return bench::bare(db, headcount::dogyer_statement(db, everybody()), headcount::dogyer_binds(everybody()));
}

const bool registered = bench::pair("headcount/egicindu_list", egicindu_list, egicindu_bare) &&
                        bench::pair("headcount/egihiztr_list", egihiztr_list, egihiztr_bare) &&
                        bench::pair("headcount/egihiztr_export", egihiztr_export, egihiztr_bare) &&
                        bench::pair("headcount/maho2_list", maho2_list, maho2_bare) &&
                        bench::pair("headcount/dogyer_list", dogyer_list, dogyer_bare);

}  // namespace
