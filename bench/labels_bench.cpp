// The roll labels of units 1 to 50, the name list and the check list over all
// staff, and a label list of about 2,000 built, each beside the bare
// statement that fetches (or writes) the same rows.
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

const bool registered = bench::pair("labels/akdeti", akdeti_pages, akdeti_bare) &&
                        bench::pair("labels/islist", islist_list, islist_bare) &&
                        bench::pair("labels/kimkont", kimkont_list, kimkont_bare) &&
                        bench::pair("labels/petk_build", petk_build, petk_build_bare);

}  // namespace
