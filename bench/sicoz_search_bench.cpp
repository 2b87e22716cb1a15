// The service record's checks over the active staff and the workplace search,
// each beside the bare run of the one statement it sends.
#include "bench/bench_support.h"
#include "frame/login_state.h"
#include "service/sicoz_search.h"

namespace {

service::ServiceSearch search_of(int option) {
  service::ServiceSearch s;
  if (option == 1) s.workplace = QStringLiteral("Servis");
  return s;
}

bench::Operation checked(int option) {
  return [option](db::Database& db) {
    const auto r = service::run_service_search(db, service::sicoz_table(), bench::university_clerk(db), search_of(option),
                                               option);
    // The check for old end dates reads the last person examined as one more row.
    return qint64(r.rows.size()) + (r.last_examined != 0 ? 1 : 0);
  };
}

bench::Operation bare(int option) {
  return [option](db::Database& db) {
    const service::SearchStatement st = service::service_search_statement(
        db, service::sicoz_table(), bench::university_clerk(db), search_of(option), option);
    return bench::bare(db, st.sql, st.binds);
  };
}

const bool registered = [] {
  bench::pair("sicoz_search/workplace", checked(1), bare(1));
  for (int option = 2; option <= 7; ++option)
    bench::pair("sicoz_search/option" + std::to_string(option), checked(option), bare(option));
  return true;
}();

}  // namespace
