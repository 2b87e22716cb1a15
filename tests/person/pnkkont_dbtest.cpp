/*
 * Checks the screen that compares personal records with the identity registry and writes the
 * registry's answer back. A fake registry answers at once and notes each number asked, so the
 * tests can tell what was asked from what was written. The tests press the buttons of the real
 * dialog: fill the list, ask, write, or run the batch, and then read the stored rows. The hook in
 * the fake lets another connection change a row between the question and the write.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "person/pnk.h"
#include "person/pnkkont.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/registry_answers.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Knows every identity number of the fixture; `meanwhile` runs while a question is answered.
class FakeRegistry : public frame::IdentityRegistry {
 public:
  // Gives the same person for each number and echoes the number itself in field 11. The names
  // differ from the stored "Eski" and "Ad", so a written record can be told from an untouched one.
  frame::RegistryAnswer fetch(const QString& tc, const QString&, const QString&, const QString&, const QString&) override {
    asked << tc;
    // Runs before the answer is returned, so a change made here lands after the screen has read
    // its rows and before it writes.
    if (meanwhile) meanwhile(tc);
    frame::RegistryAnswer a;
    a.code = db::status::ok;
    a.text = registry_answer({{1, "AYŞE"}, {2, "DEMİR"}, {5, "FATMA"}, {7, "ALİ"}, {8, "Kadin"}, {10, "SİVAS"},
                     {11, tc}, {19, "MERKEZ"}, {20, "12"}, {21, "SİVAS"}, {22, "ZARA"}, {32, "05.06.2010"}});
    return a;
  }
  QStringList asked;
  std::function<void(const QString&)> meanwhile;
};

class Pnkkont : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(9, 2, "Kadın");
    add_title(50, "Memur");
  }
  // The identity number is 20000000000 plus the registry number, so person 11 is asked for as
  // 20000000011. A volume of 0 leaves the record as one the batch still has to fill.
  void add(qint64 sic, qint64 volume = 0, bool active = true) {
    add_person(sic, QString::number(20000000000LL + sic), "Eski", "Ad");
    if (volume != 0) {
      schema::Pnk p;
      p.SIC_NUM = sic;
      ASSERT_EQ(t->get(p), 0);
      // The update takes the row as read and the row as wanted, so the original is kept and a copy
      // is changed.
      schema::Pnk c = p;
      c.CILT_NO = volume;
      ASSERT_EQ(t->put(p, c), 0);
    }
    if (active) add_cadre(sic, 5, 5, 50);
  }
  schema::Pnk row(qint64 sic) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    EXPECT_EQ(t->get(p), 0);
    return p;
  }
  // Opens the screen, runs the steps and then leaves it. An ASSERT that fails inside the steps
  // returns from them alone, so BCIKIS is still pressed and the dialog does not stay open.
  void run(const std::function<void(QDialog*, ui::ListBox*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(d, child<ui::ListBox>(d, "NUFUSLISTE"));
      press(d, "BCIKIS");
    });
    person::pnkkont(ctx, registry);
  }
  // Finds the row by the number in the first column, so tests don't depend on the list's order; -1
  // means the person is not listed.
  static int row_of(ui::ListBox* list, qint64 sic) {
    for (int i = 0; i < list->list()->size(); ++i)
      if (list->list()->row(i).value(0).toLongLong() == sic) return i;
    return -1;
  }
  FakeRegistry registry;
};

TEST_F(Pnkkont, ListsEveryNumberAndWritesTheAnswerOfTheChosenPerson) {
  add(7);
  add(1500, 0, false);  // above 1000, without an active cadre record
  std::vector<person::IdentityControlEntry> entries;
  // Measured with two persons of different kinds, so that the list is read as a whole and not
  // person by person.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { entries = person::identity_control_list(t.db()); }));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].SIC_NUM, 1500);
  // The X marks the person without an active cadre record; the other entry holds a blank, not an
  // empty text.
  EXPECT_EQ(entries[1].DUR, "X");
  EXPECT_EQ(entries[0].DUR, " ");

  ui::ScriptedPrompts prompts;
  run([&](QDialog* d, ui::ListBox* list) {
    press(d, "BBUL");
    ASSERT_EQ(list->list()->size(), 2);
    list->select_row(row_of(list, 1500));
    EXPECT_EQ(text_of(d, "PER_ADI"), "Eski");
    press(d, "BPNKAKTAR");  // before any question: nothing to write
    EXPECT_EQ(prompts.texts(), QStringList{"XXXXXXX"});
    press(d, "BMERNISBUL");
    EXPECT_EQ(text_of(d, "MR_AD"), "AYŞE");
    EXPECT_EQ(text_of(d, "CIN_ACI2"), "2 Bayan");
    EXPECT_EQ(text_of(d, "VER_TAR2"), "05.06.2010");
    press(d, "BPNKAKTAR");
    kept_screenshot(d, "pnkkont.png");
    EXPECT_EQ(list->list()->display_text(row_of(list, 1500), 3), "12") << "the entry shows the written volume";
  });
  // One question for two listed persons: choosing a row and writing must not ask the registry
  // again.
  EXPECT_EQ(registry.asked, QStringList{"20000001500"});
  const schema::Pnk p = row(1500);
  EXPECT_EQ(p.PER_ADI, "AYŞE");
  EXPECT_EQ(p.SOY_ADI, "DEMİR");
  EXPECT_EQ(p.CIN_KOD, 2);
  EXPECT_EQ(p.CILT_NO, 12);
  EXPECT_EQ(p.NUF_ILC, "ZARA");
  EXPECT_EQ(p.VER_TAR, QDate(2010, 6, 5));
  EXPECT_EQ(p.TC_NUM, "20000001500") << "the identity number is not written";
  // Person 7 was listed but not chosen, so the write must leave that row alone.
  EXPECT_EQ(row(7).PER_ADI, "Eski");
}

TEST_F(Pnkkont, WritingNeedsTheIdentityChangeFlagAndTheRegistryRight) {
  add(7);
  struct Case {
    int group;
    const char* flags;
    int program_off;
  } cases[] = {{person::pnk_rights_group, "1101", 0}, {0, "", person::registry_pull_right}};
  // The first case has every program right but lacks a flag in the identity group; the second has
  // all flags but lacks the right to ask the registry. Either gap alone must stop both the single
  // write and the batch.
  for (const auto& c : cases) {
    set_rights(c.group, c.flags);
    if (c.program_off) {
      QString hak(frame::Rights::groups * 4, '1'), programs(frame::Rights::programs, '1');
      // Program rights are numbered from 1 and the string from 0, hence the minus one.
      programs[c.program_off - 1] = '0';
      state.rights = frame::Rights::from_strings(&hak, &programs);
    }
    ui::ScriptedPrompts prompts;
    registry.asked.clear();
    run([&](QDialog* d, ui::ListBox* list) {
      press(d, "BBUL");
      list->select_row(0);
      EXPECT_EQ(child<QPushButton>(d, "BMERNISTEXT")->isEnabled(), c.program_off == 0);
      press(d, "BMERNISBUL");
      press(d, "BPNKAKTAR");
      press(d, "BTOPLU");
    });
    EXPECT_EQ(row(7).PER_ADI, "Eski") << c.flags;
    // Each refusal has to be told to the user, not just leave the record unchanged.
    EXPECT_FALSE(prompts.shown().empty()) << c.flags;
    if (c.program_off) EXPECT_TRUE(registry.asked.isEmpty());
  }
}

TEST_F(Pnkkont, TheBatchTakesElevenWithoutVolumeAndGoesOnAfterAFailure) {
  add(3, 44);  // has a volume: passed over
  for (qint64 sic = 10; sic < 23; ++sic) add(sic);  // thirteen without one
  // Another station changes person 11 while the registry answers: that write fails.
  bool changed = false;
  registry.meanwhile = [&](const QString& tc) {
    // Changes the row at the first question only. Without the flag the second press would meet a
    // new change and fail again.
    if (tc != "20000000011" || changed) return;
    changed = true;
    auto other = t.connect_again();
    schema::Pnk p;
    p.SIC_NUM = 11;
    ASSERT_EQ(other->get(p), 0);
    schema::Pnk c = p;
    // Touches a field the registry does not supply; a changed row is enough to make the write
    // fail.
    c.EV_TEL = "1234567";
    ASSERT_EQ(other->put(p, c), 0);
  };
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d, ui::ListBox*) {
    press(d, "BBUL");
    press(d, "BTOPLU");
    // Thirteen persons lack a volume and one press takes eleven, counting the one whose write
    // fails. The second press has three left: person 11 and the two not reached.
    EXPECT_EQ(registry.asked.size(), 11);
    press(d, "BTOPLU");  // the failed one and the two left
  });
  ASSERT_FALSE(prompts.shown().empty());
  EXPECT_TRUE(prompts.texts().front().startsWith("11 noda hata var..")) << prompts.texts().join("|").toStdString();
  EXPECT_FALSE(registry.asked.contains("20000000003"));
  EXPECT_EQ(registry.asked.count("20000000011"), 2) << "asked again at the next press";
  EXPECT_EQ(registry.asked.count("20000000022"), 1) << "the twelfth and thirteenth at the second press";
  // After both presses all thirteen hold volume 12, the failed one included, so a failure neither
  // stops the batch nor drops the person from it.
  for (qint64 sic = 10; sic < 23; ++sic) EXPECT_EQ(row(sic).CILT_NO, 12) << sic;
  EXPECT_EQ(row(3).CILT_NO, 44);
}

}  // namespace
