// The administrative duties (all of them, and those of three titles) and every
// 13/b-4 assignment, as their lists fill them, each beside the bare read of the
// same statement.
#include "assignments/gordok.h"
#include "assignments/grv.h"
#include "assignments/grvkis.h"
#include "assignments/pgor13b.h"
#include "assignments/prv.h"
#include "assignments/qgorev.h"
#include "assignments/qidgor.h"
#include "bench/bench_support.h"
#include "bench/generator.h"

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
  return bench::fill_register(assignments::qidgor_decl(in), db, state);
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
  return bench::fill_register(assignments::pgor13b_decl(in), db, state);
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

// Assignment definitions: every assignment, the person view of this year and the
// acting-rector register, as their lists fill them, beside the bare statements.
namespace {

qint64 grv_list(db::Database& db, const assignments::GrvFilter& f) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<assignments::GrvInput>(db, state, QDate::currentDate());
  in->filter = f;
  return bench::fill_register(assignments::grv_decl(in), db, state);
}

assignments::GrvFilter person_view_of_this_year() {
  assignments::GrvFilter f;
  f.year = demo::GeneratorOptions{}.today.year();  // the generated university's last year
  f.units = true;
  f.unit_low = 0;
  f.unit_high = 999;
  return f;
}

qint64 grv_assignments_bare(db::Database& db) {
  db::Binds binds;
  const QString tail = assignments::assignment_lines_tail(db, {}, binds);
  return bench::bare(db, QStringLiteral("SELECT * FROM %1 ").arg(db.table_ref(schema::Grv::def())) + tail, binds);
}

qint64 grv_persons_bare(db::Database& db) {
  db::Binds binds;
  const QString sql = assignments::assignment_persons_statement(db, bench::university_clerk(db), person_view_of_this_year(), binds);
  return bench::bare(db, sql, binds);
}

qint64 prv_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  return bench::fill_register(assignments::prv_decl(std::make_shared<assignments::PrvInput>(), state), db, state);
}

qint64 prv_bare(db::Database& db) {
  return bench::bare(db, QStringLiteral("SELECT * FROM %1 ORDER BY SIC_NUM, BAS_TAR NULLS FIRST").arg(db.table_ref(schema::Prv::def())));
}

const bool grv_registered = bench::pair(
    "grv/all_assignments", [](db::Database& db) { return grv_list(db, {}); }, grv_assignments_bare);
const bool grv_persons_registered = bench::pair(
    "grv/person_view_of_the_year", [](db::Database& db) { return grv_list(db, person_view_of_this_year()); },
    grv_persons_bare);
const bool prv_registered = bench::pair("prv/all_rows", prv_list, prv_bare);

}  // namespace

// The printed list of the old assignment records: every record with its person,
// as the report's lines and as its pages with the first one drawn, beside the bare statement.
namespace {

qint64 gordok_bare(db::Database& db) {
  db::Binds binds;
  const QString sql = assignments::gordok_statement(db, {}, binds);
  return bench::bare(db, sql, binds);
}

qint64 gordok_lines_of_all(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  return qint64(assignments::gordok_lines(db, state.code_lists.get(), {}).size());
}

qint64 gordok_report_of_all(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  const auto lines = assignments::gordok_lines(db, state.code_lists.get(), {});
  const report::Pages pages = assignments::gordok_pages(lines, QDate::currentDate());
  // The window shows page 1 at once; the others are drawn when paged to or printed.
  return pages.empty() || pages.picture(0).isNull() ? 0 : qint64(lines.size());
}

const bool gordok_lines_registered = bench::pair("gordok/all_rows", gordok_lines_of_all, gordok_bare);
const bool gordok_report_registered = bench::pair("gordok/report_pages", gordok_report_of_all, gordok_bare);

}  // namespace

// The persons of one large assignment (every 40th active member of staff, 500 at
// most) as the persons screen loads them, beside the bare statement.
namespace {

constexpr int big_year = 1999, big_number = 1;

const bool big_assignment = bench::setup("grvkis/", [](db::Database& db) {
  schema::Grv g;
  g.YIL = big_year;
  g.GRV_NUM = big_number;
  g.BAS_TAR = QDate(1999, 5, 3);
  g.GOR_KOD = 1;
  if (db.add(g) != 0) return;
  std::vector<schema::Grvkis> rows;
  const std::vector<qint64>& staff = bench::active_staff(db);
  for (size_t i = 0; i < staff.size() && rows.size() < 500; i += 40) {
    schema::Grvkis k;
    k.YIL = big_year;
    k.GRV_NUM = big_number;
    k.SIC_NUM = staff[i];
    rows.push_back(k);
  }
  assignments::attach_persons(db, rows);
});

qint64 grvkis_load(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  frame::Lookups lookups(db, state.code_lists.get());
  assignments::AssignmentHeader h;
  assignments::load_assignment_header(db, lookups, big_year, big_number, h);
  return qint64(assignments::load_assignment_persons(db, lookups, h).size());
}

qint64 grvkis_bare(db::Database& db) {
  db::Binds binds;
  const QString sql = assignments::assignment_persons_load_statement(db, binds, big_year, big_number);
  return bench::bare(db, sql, binds);
}

const bool grvkis_registered = bench::pair("grvkis/persons_of_a_large_assignment", grvkis_load, grvkis_bare);

}  // namespace

// The older per-person assignments: every row with its persons, and those recorded in
// the last 30 days as the window opens, each beside the bare read of the same statement.
namespace {

assignments::QgorevFilter every_old_assignment() {
  assignments::QgorevFilter f;
  f.recorded = false;
  f.no_leavers = false;
  return f;
}

assignments::QgorevFilter recorded_last_30_days() {
  assignments::QgorevFilter f;
  f.recorded = true;
  f.no_leavers = true;
  const QDate today = demo::GeneratorOptions{}.today;
  f.recorded_from = today.addDays(-30);
  f.recorded_to = today;
  return f;
}

qint64 qgorev_list(db::Database& db, const assignments::QgorevFilter& f) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<assignments::QgorevInput>(db, state, QDate::currentDate());
  in->filter = f;
  return bench::fill_register(assignments::qgorev_decl(in), db, state);
}

qint64 qgorev_bare(db::Database& db, const assignments::QgorevFilter& f) {
  db::Binds binds;
  const QString sql = assignments::old_assignments_statement(db, f, binds);
  return bench::bare(db, sql, binds);
}

const bool qgorev_all_registered = bench::pair(
    "qgorev/all_rows", [](db::Database& db) { return qgorev_list(db, every_old_assignment()); },
    [](db::Database& db) { return qgorev_bare(db, every_old_assignment()); });
const bool qgorev_recent_registered = bench::pair(
    "qgorev/last_30_days", [](db::Database& db) { return qgorev_list(db, recorded_last_30_days()); },
    [](db::Database& db) { return qgorev_bare(db, recorded_last_30_days()); });

}  // namespace
