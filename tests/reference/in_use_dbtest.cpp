#include <gtest/gtest.h>

#include "platform/ui/prompt.h"
#include "reference/hickod.h"
#include "reference/in_use.h"
#include "reference/kodlar.h"
#include "reference/unvan.h"
#include "schema/catalogue.h"
#include "tests/support/rights.h"
#include "tests/support/test_db.h"

using namespace testing_support;

namespace {

TEST(InUseMarks, NameColumnsOfTheirTablesAndKnownTargets) {
  for (const db::TableDef* t : schema::all_tables()) {
    if (!t->refs.empty()) {
      EXPECT_FALSE(t->noun.isEmpty()) << t->name.toStdString() << " has marked columns but no noun";
    }
    for (const db::ColumnRef& r : t->refs) {
      EXPECT_NE(t->column(r.column), nullptr) << t->name.toStdString() << "." << r.column.toStdString();
      const db::TableDef* target = schema::find_table(r.table);
      ASSERT_NE(target, nullptr) << r.table.toStdString();
      EXPECT_EQ(r.table == QLatin1String("kodlar"), r.code_group > 0) << t->name.toStdString() << "." << r.column.toStdString();
    }
  }
}

class InUseDeletes : public ::testing::Test {
 protected:
  void SetUp() override {
    state.UAD = "tester";
    state.user_main_unit = 99;
    state.user_sub_unit = 2;
    state.user_level = 90;
    state.rights = all_rights();

    for (qint64 code : {101, 102, 300}) {
      schema::Funv f;
      f.UNV_KOD = code;
      f.UNV_ADI = QStringLiteral("Ünvan %1").arg(code);
      ASSERT_EQ(t->add(f), 0);
    }
    for (qint64 code : {10, 20}) {
      schema::Hickod h;
      h.KOD = code;
      h.MANA = QStringLiteral("Sebep %1").arg(code);
      ASSERT_EQ(t->add(h), 0);
    }
    for (auto [kod1, kod2] : {std::pair{9, 0}, {9, 1}, {9, 2}, {2, 1}, {2, 5}, {21, 1}}) {
      schema::Kodlar k;
      k.PKOD = 1, k.KOD1 = kod1, k.KOD2 = kod2, k.MANA = QStringLiteral("Kod %1/%2").arg(kod1).arg(kod2);
      ASSERT_EQ(t->add(k), 0);
    }
    // Title 101: the cadre title of two staff, the duty title of a third, one cadre and two ledger positions.
    for (auto [sic, kad, gor] : {std::tuple{1, 101, 101}, {2, 101, 300}, {3, 300, 101}, {4, 300, 300}}) {
      schema::Fpkad p;
      p.SIC_NUM = sic, p.KAD_UNV = kad, p.GOR_UNV = gor, p.CAL_KOD = 1;
      ASSERT_EQ(t->add(p), 0);
      schema::Pnk n;
      n.SIC_NUM = sic, n.CIN_KOD = sic == 4 ? 2 : 1;  // three men, one woman
      ASSERT_EQ(t->add(n), 0);
    }
    schema::Fkad cadre;
    cadre.ANA_K = 1, cadre.UNV_KOD = 101, cadre.KAD_DER = 1;
    ASSERT_EQ(t->add(cadre), 0);
    for (int n : {1, 2}) {
      schema::Pdef position;
      position.ANA_K = 1, position.UNV_KOD = 101, position.KAD_DER = 1, position.SIR_NUM = n, position.KTS = n;
      ASSERT_EQ(t->add(position), 0);
    }
    // Reason 10 in three lines of the service record; 20 unused.
    for (int n : {1, 2, 3}) {
      schema::Sicoz s;
      s.SIC_NUM = 1, s.BAS_TAR = QDate(2000 + n, 1, 1), s.XSEB_KOD = 10, s.SATNUM = n;
      ASSERT_EQ(t->add(s), 0);
    }
    // Education level 1 twice; language exam kind / salary status 1 in an internet account.
    for (int n : {1, 2}) {
      schema::Fegi e;
      e.SIC_NUM = n, e.EGI_KOD = 1;
      ASSERT_EQ(t->add(e), 0);
    }
    schema::Eusr account;
    account.SIC_NUM = 1, account.AD = "ayilmaz", account.STATU = 1;
    ASSERT_EQ(t->add(account), 0);
  }

  // Deletes the row through the screen's register, answering Yes; returns what was said after the question.
  QStringList remove(const frame::RegisterDecl& decl, const db::Record& row) {
    frame::Register reg(decl, t.db(), state);
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    reg.remove(row);
    QStringList said = prompts.texts();
    if (!said.isEmpty()) said.removeFirst();  // the delete question
    return said;
  }
  template <class Row>
  bool stored(Row row) {
    return t->get(row) == 0;
  }

  TestDb t;
  frame::LoginState state;
};

TEST_F(InUseDeletes, ATitleHeldByStaffCadresOrTheLedgerStays) {
  const frame::RegisterDecl decl = reference::unvan_decl(std::make_shared<reference::TitleOption>());
  struct Case {
    qint64 code;
    const char* refusal;  // empty: the title goes
  } cases[] = {
      // In the order of the catalogue: the cadre book's tables, then the staff.
      {101, "Ünvan kullanılıyor, silinemez: 1 kadro, 2 kadro pozisyonu, 3 personel.."},
      {300, "Ünvan kullanılıyor, silinemez: 3 personel.."},
      {102, ""},
  };
  for (const auto& c : cases) {
    schema::Funv f;
    f.UNV_KOD = c.code;
    ASSERT_TRUE(stored(f));
    ASSERT_EQ(t->get(f), 0);
    EXPECT_EQ(remove(decl, f.record()), *c.refusal ? QStringList{QString::fromUtf8(c.refusal)} : QStringList{})
        << c.code;
    EXPECT_EQ(stored(f), bool(*c.refusal)) << c.code;
  }
}

TEST_F(InUseDeletes, AReasonCodeOfTheServiceRecordStays) {
  const frame::RegisterDecl decl = reference::hickod_decl(std::make_shared<reference::ReasonOption>());
  schema::Hickod used, free;
  used.KOD = 10, free.KOD = 20;
  ASSERT_EQ(t->get(used), 0);
  ASSERT_EQ(t->get(free), 0);
  EXPECT_EQ(remove(decl, used.record()), QStringList{"Sebep kodu kullanılıyor, silinemez: 3 hizmet cetveli satırı.."});
  EXPECT_TRUE(stored(used));
  EXPECT_EQ(remove(decl, free.record()), QStringList{});
  EXPECT_FALSE(stored(free));
}

TEST_F(InUseDeletes, ACodeThatPersonTablesStoreStaysAndKeepsItsKey) {
  const frame::RegisterDecl decl = reference::kodlar_decl();
  auto code = [&](qint64 kod1, qint64 kod2) {
    schema::Kodlar k;
    k.PKOD = 1, k.KOD1 = kod1, k.KOD2 = kod2;
    EXPECT_EQ(t->get(k), 0) << kod1 << "/" << kod2;
    return k;
  };
  struct Case {
    qint64 kod1, kod2;
    const char* refusal;
  } cases[] = {
      {9, 1, "Kod kullanılıyor, silinemez: 3 kimlik kaydı.."},  // gender 1
      {2, 1, "Kod kullanılıyor, silinemez: 2 eğitim kaydı.."},  // education level 1
      // Group 21 is both the language exam kind and the salary status of internet accounts.
      {21, 1, "Kod kullanılıyor, silinemez: 1 internet hesabı.."},
      {2, 5, ""},
      {9, 0, ""},  // the group's header row is no code
  };
  for (const auto& c : cases) {
    schema::Kodlar k = code(c.kod1, c.kod2);
    EXPECT_EQ(remove(decl, k.record()), *c.refusal ? QStringList{QString::fromUtf8(c.refusal)} : QStringList{})
        << c.kod1 << "/" << c.kod2;
    EXPECT_EQ(stored(k), bool(*c.refusal)) << c.kod1 << "/" << c.kod2;
  }

  // Moving gender 2 (one woman) to another code would leave her record pointing nowhere; its text may change.
  frame::Register reg(decl, t.db(), state);
  schema::Kodlar woman = code(9, 2), moved = woman, renamed = woman;
  moved.KOD2 = 3;
  renamed.MANA = QStringLiteral("Kadın");
  ui::ScriptedPrompts prompts;
  db::Record move = moved.record();
  EXPECT_NE(reg.change(woman.record(), move), 0);
  EXPECT_EQ(prompts.texts(), QStringList{"Kod kullanılıyor, kodu değiştirilemez: 1 kimlik kaydı.."});
  EXPECT_TRUE(stored(woman));
  db::Record r = renamed.record();
  EXPECT_EQ(reg.change(woman.record(), r), 0);
  EXPECT_EQ(code(9, 2).MANA, QStringLiteral("Kadın"));
}

}  // namespace
