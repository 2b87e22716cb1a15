// The union register over every membership, the union-dues list of one month as the screen's search fills it, and the
// creation of the next month's list, each beside the bare SQL of the same rows.
#include "bench/bench_support.h"
#include "platform/ui/prompt.h"
#include "registers/fsen.h"
#include "registers/fsenaid.h"
#include "schema/catalogue.h"

namespace {

// The last month the university holds.
std::pair<int, int> last_month(db::Database& db) {
  static std::pair<int, int> m{0, 0};
  if (m.first == 0) {
    db::Cursor c = db.query(QStringLiteral("SELECT YIL, AY FROM %1 ORDER BY YIL DESC, AY DESC")
                                .arg(db.table_ref(schema::Fsenaid::def())));
    if (c.next() == db::status::ok) m = {c.value(0).toInt(), c.value(1).toInt()};
  }
  return m;
}

const QString month_tail = QStringLiteral("WHERE r.YIL = :yil AND r.AY = :ay ORDER BY r.SIC_NUM, r.YIL, r.AY");

// The dues screen's state with the last month chosen.
std::shared_ptr<registers::FsenaidInput> last_month_input(db::Database& db) {
  auto in = std::make_shared<registers::FsenaidInput>(db, bench::university_clerk(db));
  const auto [y, m] = last_month(db);
  in->filter.year_on = in->filter.month_on = true;
  in->filter.year = y;
  in->filter.month = m;
  return in;
}

qint64 search_month(db::Database& db) {
  auto in = last_month_input(db);
  return bench::fill_register(registers::fsenaid_decl(in), db, bench::university_clerk(db));
}

qint64 search_month_bare(db::Database& db) {
  const auto [y, m] = last_month(db);
  return bench::bare(db, registers::fsenaid_statement(db, month_tail),
                     {{QStringLiteral(":yil"), y}, {QStringLiteral(":ay"), m}});
}

ui::ScriptedPrompts& quiet() {
  static ui::ScriptedPrompts p;
  p.clear();
  return p;
}

// Both sides write the month after the last one inside a unit that is taken back,
// so every run finds the university as it was.
qint64 create_month(db::Database& db) {
  quiet();
  const auto [y, m] = last_month(db);
  db::Transaction outer(db, 0);
  int written = 0;
  registers::create_next_period(db, bench::university_clerk(db), y, m, QDate::currentDate(), &written);
  outer.rollback();
  return written;
}

qint64 create_month_bare(db::Database& db) {
  const auto [y, m] = last_month(db);
  const auto [ty, tm] = registers::next_period(y, m);
  db::Transaction outer(db, 0);
  QSqlQuery q(db.sql());
  q.prepare(QStringLiteral("INSERT INTO %1 (SIC_NUM, YIL, AY, BIR_NUM, KAD_ANA, SEN_KOD, UYE_NO, USRNAME, KAY_TAR, KAD_ALT, KAD_ABD) "
                           "SELECT SIC_NUM, :ty, :tm, BIR_NUM, KAD_ANA, SEN_KOD, UYE_NO, :usr, :tar, KAD_ALT, KAD_ABD "
                           "FROM %1 WHERE YIL = :y AND AY = :m")
                .arg(db.table_ref(schema::Fsenaid::def())));
  q.bindValue(QStringLiteral(":ty"), ty);
  q.bindValue(QStringLiteral(":tm"), tm);
  q.bindValue(QStringLiteral(":usr"), QStringLiteral("bench"));
  q.bindValue(QStringLiteral(":tar"), db.to_engine(QDate::currentDate()));
  q.bindValue(QStringLiteral(":y"), y);
  q.bindValue(QStringLiteral(":m"), m);
  q.exec();
  const qint64 n = q.numRowsAffected();
  outer.rollback();
  return n;
}

// Every membership of the university, as the union register lists them.
qint64 fsen_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<registers::FsenInput>(db, state);
  return bench::fill_register(registers::fsen_decl(in), db, state);
}

qint64 fsen_list_bare(db::Database& db) {
  return bench::bare(db, registers::person_rows_with_sex_statement(db, schema::Fsen::def(),
                                                                   QStringLiteral("ORDER BY r.SIC_NUM, r.UYE_TAR NULLS FIRST")));
}

// The sheets of the lists: the rows as the screen holds them, then the workbook model.
qint64 fsen_sheet(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<registers::FsenInput>(db, state);
  const std::vector<db::Record> rows = in->take(registers::fsen_rows(db, state, {}, QDate::currentDate(), &in->sexes));
  const sheet::Workbook wb = registers::fsen_sheet(*in, rows, QDate::currentDate());
  return wb.sheet().value(int(rows.size()) + 4, 1).is_number() ? qint64(rows.size()) : 0;
}

qint64 dues_sheets(db::Database& db) {
  auto in = last_month_input(db);
  const int y = in->filter.year, m = in->filter.month;
  const std::vector<db::Record> rows = in->take(registers::fsenaid_search(db, in->filter, &in->sexes, nullptr));
  const registers::DuesSheetInput w{true, true, y, m, 0, {}};
  const sheet::Workbook summary = registers::dues_summary_sheet(*in, rows, w);
  const sheet::Workbook list = registers::dues_list_sheet(*in, rows, w, QDate::currentDate());
  return list.sheet().value(int(rows.size()) + 6, 1).number() == double(rows.size()) &&
                 summary.sheet().value(1, 1).is_text()
             ? qint64(rows.size())
             : 0;
}

const bool fsen_registered = bench::pair("fsen/full_list", fsen_list, fsen_list_bare);
const bool fsen_sheet_registered = bench::pair("fsen/sheet", fsen_sheet, fsen_list_bare);
const bool dues_sheets_registered = bench::pair("fsenaid/two_sheets", dues_sheets, search_month_bare);
const bool search_registered = bench::pair("fsenaid/search_month", search_month, search_month_bare);
const bool create_registered = bench::pair("fsenaid/create_month", create_month, create_month_bare);

}  // namespace
