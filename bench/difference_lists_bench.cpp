// The cadre and duty difference lists, the degree list, the service-length
// and academic lists and the supplementary-payment lists, each over its
// widest ranges, beside the same statement read bare. The holders list of
// one title with an education of code 0 has no pair: the synthetic
// university records no education of that code, so it would time nothing.
#include "bench/bench_support.h"
#include "frame/login_state.h"
#include "reports/lists/cadre_duty_lists.h"
#include "reports/lists/payment_lists.h"
#include "reports/lists/service_lists.h"

namespace {

const frame::CodeLists* code_lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

qint64 gen22_list(db::Database& db) { return qint64(lists::gen22_rows(db, code_lists(db), 1, 9999).size()); }
qint64 gen22_bare(db::Database& db) { return bench::bare(db, lists::gen22_statement(db), lists::gen22_binds(1, 9999)); }

const lists::Gen47Choice places{0, 999, 0, 9999, 2};
qint64 gen47_list(db::Database& db) { return qint64(lists::gen47_rows(db, code_lists(db), places).size()); }
qint64 gen47_bare(db::Database& db) {
  return bench::bare(db, lists::gen47_statement(db, places.seco), lists::gen47_binds(places));
}

// Every row of fpkad.
const lists::Gen53Choice every_degree{-1, 9999, -1, 99999, -1, 999, 1, 1, 1};
qint64 gen53_list(db::Database& db) { return qint64(lists::gen53_rows(db, code_lists(db), every_degree).size()); }
qint64 gen53_bare(db::Database& db) {
  return bench::bare(db, lists::gen53_statement(db, every_degree), lists::gen53_binds(every_degree));
}

const lists::AkdgfChoice every_start{QDate(1800, 1, 1), QDate(2200, 1, 1), 0, 9999, 0, 999, 1};
qint64 akdgf_list(db::Database& db) {
  return qint64(lists::akdgf_rows(db, code_lists(db), every_start, QDate::currentDate()).size());
}
qint64 akdgf_bare(db::Database& db) {
  return bench::bare(db, lists::akdgf_statement(db, every_start.basis), lists::akdgf_binds(every_start));
}

qint64 apib_list(db::Database& db) { return qint64(lists::apib_rows(db, code_lists(db), QDate::currentDate()).size()); }
qint64 apib_bare(db::Database& db) {
  return bench::bare(db, lists::apib_statement(db), lists::apib_binds(QDate::currentDate()));
}

const lists::YanodemeChoice every_payment{0, 9999, 0, 999};
qint64 yanodeme_list(db::Database& db) {
  return qint64(lists::yanodeme_rows(db, code_lists(db), every_payment).size());
}
qint64 yanodeme_bare(db::Database& db) {
  return bench::bare(db, lists::yanodeme_statement(db), lists::yanodeme_binds(every_payment));
}

const bool registered = bench::pair("lists/gen22_list", gen22_list, gen22_bare) &&
                        bench::pair("lists/gen47_list", gen47_list, gen47_bare) &&
                        bench::pair("lists/gen53_list", gen53_list, gen53_bare) &&
                        bench::pair("lists/akdgf_list", akdgf_list, akdgf_bare) &&
                        bench::pair("lists/apib_list", apib_list, apib_bare) &&
                        bench::pair("lists/yanodeme_list", yanodeme_list, yanodeme_bare);

}  // namespace
