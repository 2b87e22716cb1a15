// The administrative duties (all of them, and those of three titles) and every
// 13/b-4 assignment, as their lists fill them, each beside the bare read of the
// same statement.
#include "assignments/pgor13b.h"
#include "assignments/qidgor.h"
#include "bench/bench_support.h"

namespace {

assignments::DutyFilter three_titles() {
  assignments::DutyFilter f;
  f.by_titles = true;
  f.titles = {303, 307, 309};
  return f;
}

qint64 duty_list(db::Database& db, const assignments::DutyFilter& f) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<assignments::QidgorInput>(db, state);
  in->filter = f;
  return bench::fill_register(assignments::qidgor_spec(in), db, state);
}

qint64 duty_list_bare(db::Database& db, const assignments::DutyFilter& f) {
  db::Binds binds;
  const QString sql = assignments::duty_rows_statement(db, f, QDate::currentDate(), binds);
  return bench::bare(db, sql, binds);
}

assignments::AssignmentFilter every_assignment() {
  assignments::AssignmentFilter f;
  f.title_high = 999999;
  return f;
}

qint64 assignment_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<assignments::Pgor13bInput>(db, state);
  in->filter = every_assignment();
  return bench::fill_register(assignments::pgor13b_spec(in), db, state);
}

qint64 assignment_list_bare(db::Database& db) {
  db::Binds binds;
  const QString tail = assignments::assignment_rows_tail(every_assignment(), binds);
  return bench::bare(db, person::person_rows_statement(db, schema::Pgor13b::def(), tail), binds);
}

const bool duties_registered = bench::pair(
    "qidgor/all_duties", [](db::Database& db) { return duty_list(db, {}); },
    [](db::Database& db) { return duty_list_bare(db, {}); });
const bool titles_registered = bench::pair(
    "qidgor/three_titles", [](db::Database& db) { return duty_list(db, three_titles()); },
    [](db::Database& db) { return duty_list_bare(db, three_titles()); });
const bool assignments_registered = bench::pair("pgor13b/all_rows", assignment_list, assignment_list_bare);

}  // namespace
