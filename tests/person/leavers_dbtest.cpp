/*
 * Checks the way back for a person who has left: a row moves from fterk to fpkad, and the post
 * counts in fkad change when the return takes a post. The fixture sets the counts, stores a
 * leaver's row and calls the person functions directly; a snapshot of the three tables shows that
 * a refused or failed write left nothing behind. Saving a leaver's row, the rights flags and the
 * choice of the latest leaving event are covered too. The last test drives the return through the
 * screen, with the code lists loaded into state beforehand.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "frame/code_lists.h"
#include "person/cadre_rows.h"
#include "person/qterk.h"
#include "person/registry_number.h"
#include "platform/ui/prompt.h"
#include "tests/person/cadre_fixture.h"
#include "tests/support/rights.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Leavers : public CadreFixture {
 protected:
  const reference::CadreKey back_to{5, 1, 2, 102, 6};

  // Replaces the fkad row behind back_to, whose last key part is KAD_DER 6. The delete comes first
  // so that a test can call this again for each case without the add meeting an old row.
  void set_counts(qint64 ser, qint64 kul, qint64 bos) {
    ASSERT_EQ(t->exec("DELETE FROM fkad WHERE KAD_DER = 6"), 0);
    schema::Fkad f = reference::fkad_with_key(back_to);
    f.SER_SAY = ser, f.KUL_SAY = kul, f.BOS_SAY = bos, f.UNI = 1;
    ASSERT_EQ(t->add(f), 0);
  }
  // Builds the fterk row from an fpkad row that is edited but not stored, so the person is absent
  // from the active table. The edit has to run before leaver_row, which carries its values over.
  schema::Fterk leaver(qint64 sic, const std::function<void(schema::Fpkad&)>& edit = {}) {
    identity(sic);
    schema::Fpkad p = working(sic, back_to);
    if (edit) edit(p);
    schema::Fterk l = person::leaver_row(p);
    l.ESK_UNV = "102";
    EXPECT_EQ(t->add(l), 0) << t->driver_text().toStdString();
    return l;
  }
  // Each table is read in a fixed order; without ORDER BY the same rows could come back in another
  // order and look like a change.
  struct Tables {
    std::vector<schema::Fpkad> fpkad;
    std::vector<schema::Fterk> fterk;
    std::vector<schema::Fkad> fkad;
    bool operator==(const Tables&) const = default;
  };
  Tables tables() {
    return {t->rows<schema::Fpkad>("ORDER BY SIC_NUM"), t->rows<schema::Fterk>("ORDER BY SIC_NUM"),
            t->rows<schema::Fkad>("ORDER BY KAD_DER, ANA_K")};
  }
};

TEST_F(Leavers, AReturnTakesAPostOnlyWhereThereIsRoom) {
  // before and after hold SER_SAY, KUL_SAY and BOS_SAY in that order. Taking a post raises the
  // used count and works the empty count out anew: 10/7/1 becomes 10/8 with 10 - 8 = 2 empty, not
  // 1 - 1 = 0. Room still needs an empty count above zero beforehand, so 10/7/0 is refused
  // although 10 - 7 is 3.
  struct Case {
    const char* label;
    std::array<qint64, 3> before;
    std::function<void(schema::Fpkad&)> edit;
    bool returns;
    std::array<qint64, 3> after;
    const char* message;
  };
  const Case cases[] = {
      {"room", {10, 7, 3}, {}, true, {10, 8, 2}, ""},
      {"empty count out of step is set right", {10, 7, 1}, {}, true, {10, 8, 2}, ""},
      {"every post used", {10, 10, 0}, {}, false, {10, 10, 0}, "Kadroda yer yok veya Kadro hatası var..!!"},
      {"no empty post counted", {10, 7, 0}, {}, false, {10, 7, 0}, "Kadroda yer yok veya Kadro hatası var..!!"},
      {"status 2 takes no post", {10, 10, 0}, [](schema::Fpkad& p) { p.CAL_KOD = 2; }, true, {10, 10, 0}, ""},
      {"article-35 holder takes no post", {10, 10, 0}, [](schema::Fpkad& p) { p.MD35 = 1; }, true, {10, 10, 0}, ""},
  };
  for (const Case& c : cases) {
    set_counts(c.before[0], c.before[1], c.before[2]);
    ASSERT_EQ(t->exec("DELETE FROM fpkad"), 0);
    ASSERT_EQ(t->exec("DELETE FROM fterk"), 0);
    const schema::Fterk l = leaver(4711, c.edit);
    const Tables before = tables();
    ui::ScriptedPrompts prompts;
    person::ReturnResult r;
    EXPECT_TRUE(sends_at_most(t.db(), 20, 40, [&] { r = person::return_to_active(t.db(), state, l); })) << c.label;
    EXPECT_EQ(r.status == 0, c.returns) << c.label << prompts.texts().join("|").toStdString();
    const schema::Fkad k = counts(back_to);
    EXPECT_EQ((std::array<qint64, 3>{k.SER_SAY, k.KUL_SAY, k.BOS_SAY}), c.after) << c.label;
    if (*c.message) EXPECT_EQ(prompts.last_text(), QString::fromUtf8(c.message)) << c.label;
    else EXPECT_TRUE(prompts.texts().isEmpty()) << c.label << prompts.texts().join("|").toStdString();
    // A refusal must leave all three tables as they were, and the checks on the moved row below do
    // not apply to it.
    if (!c.returns) {
      EXPECT_EQ(tables(), before) << c.label;
      EXPECT_TRUE(r.closes) << c.label;
      continue;
    }
    const auto active = t->rows<schema::Fpkad>();
    ASSERT_EQ(active.size(), 1u) << c.label;
    EXPECT_EQ(active[0].KAD_DER, 6) << c.label;
    EXPECT_EQ(active[0].USRNAME, "memur") << c.label;
    EXPECT_TRUE(t->rows<schema::Fterk>().empty()) << c.label;
    // A working civil servant's screen closes; a short return stays open.
    EXPECT_EQ(r.closes, l.CAL_KOD == 1) << c.label;
  }
}

TEST_F(Leavers, AReturnOfAPersonStillActiveStopsAtTheAdd) {
  set_counts(10, 7, 3);
  const schema::Fterk l = leaver(4711);
  // The person is put back into fpkad by hand while the leaver's row stays. With 10/7/3 there is
  // room, so the return gets past the count check and stops at the duplicate fpkad row; the
  // unchanged snapshot shows that no count change was kept.
  ASSERT_EQ(t->add(person::active_row(l)), 0);
  const Tables before = tables();
  ui::ScriptedPrompts prompts;
  const person::ReturnResult r = person::return_to_active(t.db(), state, l);
  EXPECT_NE(r.status, 0);
  EXPECT_TRUE(r.closes);
  EXPECT_TRUE(prompts.last_text().endsWith(" ADD(fpkad)")) << prompts.last_text().toStdString();
  EXPECT_EQ(tables(), before);
  // The failed return must also end its transaction, or later statements on this connection would
  // run inside it.
  EXPECT_FALSE(t->in_transaction());
}

TEST_F(Leavers, RightsOfTheGroupGuardEachWrite) {
  set_counts(10, 7, 3);
  const schema::Fterk l = leaver(4711);
  const Tables before = tables();
  // Counting from the left, the second flag allows adding, the third changing and the fourth both
  // deleting and returning. Each case clears one flag and expects -1 with a single prompt.
  struct Case {
    const char* flags;
    std::function<int()> write;
    const char* message;
  } cases[] = {
      {"1101", [&] { return person::save_leaver_record(t.db(), state, person::form_mode::change, l, l).status; },
       "Kayıt düzeltme yetkiniz yok.."},
      {"1011", [&] { return person::save_leaver_record(t.db(), state, person::form_mode::add, {}, l).status; },
       "Kayıt ekleme yetkiniz yok.."},
      {"1110", [&] { return person::delete_leaver_record(t.db(), state, l).status; }, "Kayıt silme yetkiniz yok.."},
      {"1110", [&] { return person::return_to_active(t.db(), state, l).status; }, "Kayıt aktarma yetkiniz yok.."},
  };
  for (const Case& c : cases) {
    state.rights = rights_with(person::qterk_rights_group, c.flags);
    ui::ScriptedPrompts prompts;
    EXPECT_EQ(c.write(), -1) << c.flags << c.message;
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.message)}) << c.flags;
    EXPECT_EQ(tables(), before) << c.message;
  }
  // A change of a stored row stamps the user and day; an add of the same number fails on the key.
  state.rights = rights_with(person::qterk_rights_group, "1111");
  schema::Fterk edited = l;
  edited.NOT1 = "Emekli";
  ui::ScriptedPrompts prompts;
  const QDate day(2024, 3, 9);
  ASSERT_EQ(person::save_leaver_record(t.db(), state, person::form_mode::change, l, edited, day).status, 0);
  schema::Fterk read;
  read.SIC_NUM = 4711;
  ASSERT_EQ(t->get(read), 0);
  EXPECT_EQ(read.NOT1, "Emekli");
  EXPECT_EQ(read.KAY_TAR, day);
  const person::LeaverWrite twice = person::save_leaver_record(t.db(), state, person::form_mode::add, {}, edited);
  EXPECT_TRUE(twice.closes);
  EXPECT_EQ(prompts.last_text(), "ADD(fterk) Terke kayıt yapılamadı");
}

TEST_F(Leavers, TheLatestLeavingEventIsTheOneOfTheLastDate) {
  EXPECT_FALSE(person::latest_leaving(t.db(), 4711));
  // The newest date is stored second, so neither the first nor the last row inserted gives the
  // right answer.
  for (auto [day, text] : {std::pair{QDate(2021, 6, 1), "Naklen"}, std::pair{QDate(2023, 2, 1), "Emeklilik"},
                           std::pair{QDate(2019, 1, 1), "İstifa"}}) {
    schema::Fayri f;
    f.SIC_NUM = 4711;
    f.AYR_TAR = day;
    f.ACIK = QString::fromUtf8(text);
    ASSERT_EQ(t->add(f), 0);
  }
  const auto latest = person::latest_leaving(t.db(), 4711);
  ASSERT_TRUE(latest);
  EXPECT_EQ(latest->ACIK, "Emeklilik");
}

class LeaversScreen : public Leavers {
 protected:
  void SetUp() override {
    Leavers::SetUp();
    lists = std::make_shared<frame::CodeLists>();
    for (const frame::LoaderStep& step : frame::code_list_loaders(*lists, t.db(), state)) step.run();
    state.code_lists = lists;
  }
  std::shared_ptr<frame::CodeLists> lists;
};

TEST_F(LeaversScreen, FpkadAktarReturnsTheLoadedLeaver) {
  set_counts(10, 7, 3);
  leaver(4711);
  schema::Fayri f;
  f.SIC_NUM = 4711;
  f.AYR_TAR = QDate(2023, 2, 1);
  f.ACIK = "Emeklilik";
  f.ADRES = "Ankara";
  ASSERT_EQ(t->add(f), 0);
  frame::ScreenContext ctx{t.db(), state, nullptr};
  {
    person::QterkScreen s(ctx);
    s.show();
    EXPECT_EQ(s.windowTitle(), "   TERK  KADRO  BİLGİSİ ( 218 - qterk ) IEDS:1111");
    EXPECT_FALSE(s.return_button()->isEnabled());
    ui::ScriptedPrompts prompts({ui::Answer::No});
    enter(&s, "SIC_NUM", "4712");  // no leaver's row: No leaves the form empty
    EXPECT_EQ(prompts.texts(), QStringList{"Kayit Yok Eklensinmi ..!"});
    EXPECT_EQ(s.mode(), person::form_mode::none);
    EXPECT_EQ(text_of(&s, "SIC_NUM"), "");

    enter(&s, "SIC_NUM", "4711");
    EXPECT_EQ(s.mode(), person::form_mode::change);
    EXPECT_TRUE(s.return_button()->isEnabled());
    // The date and reason shown are those of the fayri event added above, which leaver() does not
    // write.
    EXPECT_EQ(child<QLabel>(&s, "AYR_TAR")->text(), "01.02.2023");
    EXPECT_EQ(child<QLabel>(&s, "ACIK")->text(), "Emeklilik");
    EXPECT_EQ(child<QLabel>(&s, "KAD_ADI")->text(), "Fen Fakültesi Fizik Bölümü Katıhal");
    EXPECT_EQ(child<QComboBox>(&s, "KAD_UNV_ADI")->currentText(), "Doçent");
    EXPECT_FALSE(child<QPushButton>(&s, "BAYRI")->isEnabled());
    screenshot(&s, "qterk_form.png");
    prompts.answer_next(ui::Answer::Yes);
    // Clearing the earlier texts makes value(0) the first prompt of the return; on an empty list
    // value gives an empty string rather than failing.
    prompts.clear();
    press(&s, "BFPKAD");
    EXPECT_EQ(prompts.texts().value(0), "fpkad \" a Aktarma Yapılsınmı ..!");
    EXPECT_FALSE(s.isVisible());
  }
  EXPECT_EQ(t->rows<schema::Fpkad>().size(), 1u);
  EXPECT_TRUE(t->rows<schema::Fterk>().empty());
  EXPECT_EQ(counts(back_to).KUL_SAY, 8);

  // Without add and change flags there is no Kabul.
  state.rights = rights_with(person::qterk_rights_group, "1001");
  // ctx was made before the flags changed, so this screen sees the new ones only because ctx
  // refers to state and does not hold a copy.
  person::QterkScreen s(ctx);
  s.show();
  EXPECT_FALSE(child<QPushButton>(&s, "BKABUL")->isVisible());
  // The fourth flag is still set, so deleting stays on offer.
  EXPECT_TRUE(child<QPushButton>(&s, "BSIL")->isVisible());
}

}  // namespace
