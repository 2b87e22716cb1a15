// The academic staff forms beside the same statements read bare: the term
// extension proposal for its largest unit and for 200 typed numbers, the form
// on assistant professors over every title date, and the signature list of
// everybody with and without its pages.
#include "bench/bench_support.h"
#include "frame/login_state.h"
#include "reports/headcount/yokydc.h"
#include "reports/lists/gosuzlst.h"
#include "reports/lists/imzlst4.h"

namespace {

// The pointer is borrowed: the clerk's login state keeps ownership of the lists.
const frame::CodeLists* code_lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

// Given to the list and to the bare binds of the unit pair alike, so both sides filter by the same
// range.
const lists::TermRange any_end{};

int largest_unit(db::Database& db) {
  // Looked up on the first call only; later calls return the kept number whatever db they pass.
  // Units with equal counts are ordered by KAD_ANA, so the lowest wins and the choice is
  // repeatable.
  static const int unit = int(bench::first_number(
      db, QStringLiteral("SELECT KAD_ANA FROM fpkad WHERE CAL_KOD = 1 AND UNI = 1 AND KAD_UNV BETWEEN 103 AND 107 "
                         "GROUP BY KAD_ANA ORDER BY COUNT(*) DESC, KAD_ANA LIMIT 1")));
  return unit;
}

qint64 gosuzlst_unit(db::Database& db) {
  return qint64(lists::gosuzlst_by_unit(db, code_lists(db), largest_unit(db), any_end).size());
}
qint64 gosuzlst_unit_bare(db::Database& db) {
  return bench::bare(db, lists::gosuzlst_unit_statement(db, false), lists::gosuzlst_unit_binds(largest_unit(db), any_end));
}

// 200 registry numbers spread over the active staff.
const std::vector<qint64>& typed(db::Database& db) {
  static std::vector<qint64> numbers;
  if (numbers.empty()) {
    const std::vector<qint64>& all = bench::active_staff(db);
    // Whole division: 1050 staff give a step of 5, and the cap of 200 ends the loop at index 995.
    // Below 200 staff the division gives 0; without the minimum of 1 the loop would stay on the
    // first person and take that number 200 times.
    const size_t step = std::max<size_t>(1, all.size() / 200);
    for (size_t i = 0; i < all.size() && numbers.size() < 200; i += step) numbers.push_back(all[i]);
  }
  return numbers;
}
qint64 gosuzlst_numbers(db::Database& db) {
  return qint64(lists::gosuzlst_by_numbers(db, code_lists(db), typed(db), any_end).size());
}
qint64 gosuzlst_numbers_bare(db::Database& db) {
  // The statement is built for a count of numbers, so the count and the binds must come from the
  // same vector.
  return bench::bare(db, lists::gosuzlst_numbers_statement(db, typed(db).size()), lists::gosuzlst_numbers_binds(typed(db)));
}

const headcount::YokydcChoice every_title_date{QDate(1900, 1, 1), QDate(2100, 1, 1), 1};
qint64 yokydc_list(db::Database& db) { return headcount::yokydc_rows(db, code_lists(db), every_title_date).rows_read; }
qint64 yokydc_bare(db::Database& db) {
  const db::Binds b = headcount::yokydc_binds(every_title_date);
  // The form rests on an education and a person statement, so the bare side runs both with the
  // same binds and adds their results.
  return bench::bare(db, headcount::yokydc_education_statement(db, 1), b) +
         bench::bare(db, headcount::yokydc_person_statement(db, 1), b);
}

qint64 imzlst4_list(db::Database& db) { return qint64(lists::imzlst4_rows(db, code_lists(db), {}).size()); }
qint64 imzlst4_bare(db::Database& db) { return bench::bare(db, lists::imzlst4_statement(db), lists::imzlst4_binds()); }
// The list, then its pages laid out for every row.
qint64 imzlst4_pages(db::Database& db) {
  const std::vector<lists::Lst4Row> rows = lists::imzlst4_rows(db, code_lists(db), {});
  const report::Pages pages = lists::imzlst4_pages(rows, 1, int(rows.size()));
  // The row count is reported only when the layout produced a page; otherwise the result is 0.
  return pages.count() > 0 ? qint64(rows.size()) : 0;
}

// Registration happens while this constant is initialised. The && chain stops at the first pair
// that returns false, leaving the later ones unregistered. The last two pairs share one bare read,
// so their difference is the cost of the pages.
const bool registered = bench::pair("lists/gosuzlst_unit", gosuzlst_unit, gosuzlst_unit_bare) &&
                        bench::pair("lists/gosuzlst_numbers", gosuzlst_numbers, gosuzlst_numbers_bare) &&
                        bench::pair("headcount/yokydc", yokydc_list, yokydc_bare) &&
                        bench::pair("lists/imzlst4", imzlst4_list, imzlst4_bare) &&
                        bench::pair("lists/imzlst4_pages", imzlst4_pages, imzlst4_bare);

}  // namespace
