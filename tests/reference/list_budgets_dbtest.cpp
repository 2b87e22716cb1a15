// Statement budgets of the lists, the checks and the exports over a small generated
// university: each sends one statement however many rows it shows (on PostgreSQL one
// round trip once its statement is prepared), so a query per row fails here.
#include <gtest/gtest.h>

#include <functional>

#include "bench/generator.h"
#include "frame/code_lists.h"
#include "frame/code_table_seed.h"
#include "frame/seed_data.h"
#include "frame/login_state.h"
#include "frame/lookups.h"
#include "reference/cadre_checks.h"
#include "reference/hizmet.h"
#include "reference/kodlar.h"
#include "reference/pay_reference.h"
#include "reference/pdef.h"
#include "reference/pdef_listings.h"
#include "tests/support/statement_count.h"
#include "tests/support/test_db.h"

using namespace testing_support;

namespace {

class ListBudgets : public ::testing::Test {
 protected:
  void SetUp() override {
    demo::GeneratorOptions o;
    o.staff_count = 120;
    const demo::GeneratorResult r = demo::generate_university(t.db(), o);
    ASSERT_EQ(r.code, 0) << r.error.toStdString();
    // The generated university has no code table; the shipped rows go in as a new installation gets them.
    ASSERT_TRUE(frame::seed_code_table(t.db(), frame::code_table_seed_text()).ok());
    state.user_main_unit = 99;
    state.user_sub_unit = 2;  // the whole university sees every row
  }
  TestDb t;
  frame::LoginState state;
};

struct Budget {
  const char* what;
  qint64 statements;
  std::function<qint64(db::Database&, const frame::LoginState&)> run;  // rows shown
};

TEST_F(ListBudgets, EachListCheckAndExportSendsItsFixedStatements) {
  int code = 0;
  const qint64 someone = t->value("SELECT MIN(SIC_NUM) FROM fpkad").toLongLong();
  const std::vector<Budget> budgets = {
      {"staff list", 1,
       [](db::Database& db, const frame::LoginState&) {
         frame::CodeLists l;
         frame::load_staff_queue(l, db, 99, 2, true);
         return qint64(l.ADSOYQUE.size());
       }},
      {"units", 1, [&](db::Database& db, const frame::LoginState& s) { return qint64(reference::load_unit_list(db, s, &code).size()); }},
      {"science branches", 1,
       [&](db::Database& db, const frame::LoginState& s) { return qint64(reference::load_science_branch_list(db, s, &code).size()); }},
      {"code table", 1,
       [&](db::Database& db, const frame::LoginState& s) { return qint64(reference::load_code_table_list(db, s, &code).size()); }},
      {"duty-pay degrees", 1, [&](db::Database& db, const frame::LoginState&) { return qint64(reference::load_duty_pay_list(db, &code).size()); }},
      {"salary constants", 1, [&](db::Database& db, const frame::LoginState&) { return qint64(reference::m_sabit_list_load(db, &code).size()); }},
      {"cadre requests", 1,
       [&](db::Database& db, const frame::LoginState& s) { return qint64(reference::load_cadre_request_list(db, s, 0, &code).size()); }},
      {"ledger", 1,
       [](db::Database& db, const frame::LoginState&) { return qint64(reference::ledger_load(db, reference::LedgerSelection{})->size()); }},
      {"kadhata", 1, [](db::Database& db, const frame::LoginState&) { return reference::check_cadre_counts(db).PROSAY; }},
      {"accruals of a person", 1,
       [&](db::Database& db, const frame::LoginState& s) {
         reference::AccrualSelection a;
         a.kind = reference::AccrualKind::sic_num;
         a.sic_num = someone;
         return qint64(reference::accrual_search(db, s, a).size());
       }},
  };
  for (const Budget& b : budgets) {
    qint64 rows = 0;
    // The second run: prepared statements are made once per connection.
    b.run(t.db(), state);
    EXPECT_TRUE(sends_at_most(t.db(), b.statements, [&] { rows = b.run(t.db(), state); })) << b.what;
    EXPECT_GT(rows, 1) << b.what << ": the budget says nothing about an empty list";
  }

  // The exports write from what the lists hold.
  const auto ledger = reference::ledger_load(t.db(), reference::LedgerSelection{});
  EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { reference::ledger_print(*ledger, {}); })) << "Dikey Döküm";
}

}  // namespace
