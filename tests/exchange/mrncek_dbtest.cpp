/*
 * Checks how a person's stored identity is replaced by a registry's answer: the words turned into
 * codes, the choice of candidates, and a window worked through its own buttons. SetUp stores five
 * persons and two prepared answers, run opens the window and plays a test's steps, and stored
 * reads the committed row back afterwards. The fixture's registry records its questions, so a test
 * can tell how often a button asked.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "exchange/mrncek.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/registry_answers.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Mrncek : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(9, 1, "Bay");
    add_code(9, 2, "Bayan");
    add_code(8, 2, "Evli");
    // Persons 21 and 22 have even last digits and no parents, so they are the candidates. The
    // others each miss by one condition: 23 ends in 1, 24 ends in 4 but gets a father below, and
    // 25 has no number.
    add_person(21, "10000000078", "ZEYNEP", "KARA");
    add_person(22, "12345678950", "Elif", "Su");
    add_person(23, "33333333331", "Odd", "Digit");
    add_person(24, "20000000114", "Has", "Father");
    add_person(25, "", "No", "Number");
    ASSERT_EQ(t->exec("UPDATE pnk SET BAB_ADI = 'Veli' WHERE SIC_NUM = 24"), 0);
    ASSERT_EQ(t->exec("UPDATE pnk SET ADR1 = 'Eski adres', ADR2 = 'Keçiören', EV_IL = 'Ankara' WHERE SIC_NUM = 22"), 0);
    // There is no WHERE here, so person 21 has a card series too, and the save test can show that
    // the answer leaves it alone.
    ASSERT_EQ(t->exec("UPDATE pnk SET NUF_SER = 'A12', NUF_NUM = '345678'"), 0);
    // The two sex words differ in one letter: the plain i is known and gives code 2, the dotless ı
    // is not and gives 0.
    add_registry_answer(t.db(), "10000000078", answer("Kadin"));
    add_registry_answer(t.db(), "12345678950", answer("Kadın", "12345678950"));
    load_lists();
  }
  // The values are chosen to show which field was used. The door number 12/3 comes from fields 43
  // and 44, since 17 and 18 would give 12/34, and upper-case ANKARA in field 36 differs from
  // Ankara in 10 and 21.
  static QString answer(const QString& sex, const QString& tc = "10000000078") {
    return registry_answer({{1, "Zeynep"},       {2, "Kara"},          {3, "05.06.1980"}, {5, "Fatma"},
                            {7, "Ahmet"},        {8, sex},             {9, "Ak"},         {10, "Ankara"},
                            {11, tc},            {14, "Evli"},         {17, "12"},        {18, "34"},
                            {19, "Çankaya"},     {20, "15"},           {21, "Ankara"},    {22, "Çankaya"},
                            {27, "99"},          {29, "Çankaya"},      {31, "Değişiklik"}, {32, "01.02.2015"},
                            {36, "ANKARA"},      {38, "ÇANKAYA"},      {40, "Kızılay Mah."}, {42, "Atatürk Cad."},
                            {43, "12"},          {44, "3"}},
                           51);
  }
  schema::Pnk stored(qint64 sic) {
    const auto rows = committed<schema::Pnk>("WHERE SIC_NUM = " + QString::number(sic));
    // A fatal gtest check cannot stand in a function that returns a value, so a missing row is
    // reported here and an empty record returned instead of reading rows[0].
    EXPECT_EQ(rows.size(), 1u);
    return rows.empty() ? schema::Pnk{} : rows[0];
  }
  void run(const std::function<void(QDialog*)>& steps) {
    auto ctx = context();
    // The steps have to be registered before the call that opens the window. The reject after them
    // ends the window even when the steps left it open.
    on_next_dialog([&](QDialog* d) {
      steps(d);
      d->reject();
    });
    exchange::mrncek_with(ctx, registry);
  }
  // Constructed with the fixture, before SetUp runs. gtest makes a new fixture for each test, so
  // no questions carry over.
  CountedRegistry registry{t.db()};
};

TEST(RegistryWords, SexAndMaritalStatus) {
  struct Case {
    const char* text;
    int code;
    const char* shown;
  };
  // Trailing blanks are ignored, but case and the exact letters count: "erkek" and the dotless
  // "Kadın" give code 0 and an empty text.
  const Case sexes[] = {{"Erkek", 1, "Bay"}, {"Kadin  ", 2, "Bayan"}, {"Kadın", 0, ""}, {"erkek", 0, ""}, {"", 0, ""}};
  for (const Case& c : sexes) {
    EXPECT_EQ(exchange::sex_of(c.text).code, c.code) << c.text;
    EXPECT_EQ(exchange::sex_of(c.text).text, c.shown) << c.text;
  }
  // The registry's words come without Turkish letters and are matched that way; the properly
  // spelled "Boşanmış" is what is shown, and as input it gives 0.
  const Case statuses[] = {{"Bekar", 1, "Bekar"},       {"Evli", 2, "Evli"},
                           {"Dul", 3, "Dul"},           {"Bosanmis", 4, "Boşanmış"},
                           {"EvliliginFeshi", 5, "Evliliğin Feshi"}, {"EvliliginIptali", 6, "Evliliğin İptali"},
                           {"Bilinmeyen", 0, ""},       {"Boşanmış", 0, ""}};
  for (const Case& c : statuses) {
    EXPECT_EQ(exchange::marital_status_of(c.text).code, c.code) << c.text;
    EXPECT_EQ(exchange::marital_status_of(c.text).text, c.shown) << c.text;
  }
}

TEST_F(Mrncek, TheCandidatesLackBothParentsAndEndInAnEvenDigit) {
  // Starts at -1 so that the 0 checked below must have been written by candidates.
  int code = -1;
  std::vector<qint64> found;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    for (const auto& c : exchange::candidates(t.db(), &code)) found.push_back(c.sic_num);
  }));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(found, (std::vector<qint64>{21, 22}));
  // These raise the number of matching persons from 2 to 122, so the equality can hold only while
  // candidate_limit is 122 or less.
  for (int i = 0; i < 120; ++i) add_person(1000 + i, "10000000078", "A", "B");
  EXPECT_EQ(exchange::candidates(t.db()).size(), size_t(exchange::candidate_limit));
}

TEST_F(Mrncek, MernisThenAktarSavesTheIdentityChangeWithItsMessage) {
  ui::ScriptedPrompts prompts;
  run([&](QDialog* s) {
    press(s, "BLST");
    auto* list = child<ui::ListBox>(s, "NUFUSLISTE");
    // A failed ASSERT leaves only this lambda; run still rejects the window afterwards.
    ASSERT_EQ(list->list()->size(), 2);
    click_row(list, 0);
    EXPECT_EQ(text_of(s, "PER_ADI"), "ZEYNEP");
    press(s, "BMRN");
    EXPECT_EQ(registry.asked, QStringList{"10000000078"}) << "one question";
    EXPECT_EQ(text_of(s, "XMR_AD"), "Zeynep");
    EXPECT_EQ(text_of(s, "XCIN_ACI"), "Bayan");
    EXPECT_EQ(text_of(s, "XMR_KAPI"), "12/3");
    type(s, "XMR_KIZAD", "Akın");  // the clerk completes the maiden name
    press(s, "BAKTAR");
    EXPECT_EQ(text_of(s, "PER_ADI"), "") << "a good save clears the window";
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  const schema::Pnk p = stored(21);
  EXPECT_EQ(p.PER_ADI, "Zeynep");
  EXPECT_EQ(p.BAB_ADI, "Ahmet");
  EXPECT_EQ(p.ANA_ADI, "Fatma");
  EXPECT_EQ(p.SOY_AD1, "Akın");
  // Both codes are 2 but come from different tables: Kadin is 2 among the sexes, Evli is 2 among
  // the marital statuses.
  EXPECT_EQ(p.CIN_KOD, 2);
  EXPECT_EQ(p.MED_KOD, 2);
  EXPECT_EQ(p.DOG_TAR, QDate(1980, 6, 5));
  EXPECT_EQ(p.VER_TAR, QDate(2015, 2, 1));
  EXPECT_EQ(p.CILT_NO, 15);
  EXPECT_EQ(p.ADR1, "Kızılay Mah. Atatürk Cad. 12/3");
  EXPECT_EQ(p.ADR2, "ÇANKAYA");
  EXPECT_EQ(p.EV_IL, "ANKARA");
  EXPECT_EQ(p.NUF_SER, "A12") << "the card series stays";
  EXPECT_EQ(p.NUF_NUM, "345678");
  EXPECT_EQ(p.USRNAME, "memur");
  const auto pog = committed<schema::Pog>();
  ASSERT_EQ(pog.size(), 1u);
  EXPECT_EQ(pog[0].PROG, "211-pnk-UPD");
  EXPECT_EQ(pog[0].SIC_NUM, 21);
}

TEST_F(Mrncek, AStoredAddressStaysAndAnUnknownSexWordGivesNoCode) {
  ui::ScriptedPrompts prompts;
  run([&](QDialog* s) {
    enter(s, "SIC_NUM", "22");
    press(s, "BMRN");
    EXPECT_EQ(text_of(s, "XCIN_ACI"), "");
    press(s, "BAKTAR");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  const schema::Pnk p = stored(22);
  // The whole stored address survives, whereas person 21, who had none, got the registry's. The
  // name below is replaced all the same.
  EXPECT_EQ(p.ADR1, "Eski adres");
  EXPECT_EQ(p.ADR2, "Keçiören");
  EXPECT_EQ(p.EV_IL, "Ankara");
  EXPECT_EQ(p.CIN_KOD, 0);
  EXPECT_EQ(p.PER_ADI, "Zeynep");
}

TEST_F(Mrncek, RefusalsAndFailuresChangeNothing) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::function<void(QDialog*)> steps;
    QStringList told;
  };
  // The first three cases follow the order of the checks on BKABUL: number, father, mother. Each
  // fills in just enough to reach the next message.
  const Case cases[] = {
      {"no person chosen", [] {}, [](QDialog* s) { press(s, "BKABUL"); }, {"Sicil numarası gereklidir.."}},
      {"parents missing",
       [] {},
       [](QDialog* s) {
         enter(s, "SIC_NUM", "21");
         press(s, "BKABUL");
       },
       {"Baba adı gereklidir.."}},
      {"no mother",
       [] {},
       [](QDialog* s) {
         enter(s, "SIC_NUM", "21");
         type(s, "BAB_ADI", "Ahmet");
         press(s, "BKABUL");
       },
       {"Anne adı gereklidir.."}},
      {"Aktar without an answer copies nothing",
       [] {},
       [](QDialog* s) {
         // BMRN is not pressed first, so there is no answer in the window to copy.
         enter(s, "SIC_NUM", "25");
         press(s, "BAKTAR");
       },
       {"TC No kontrol ediniz.."}},
      {"without the change right of the identity screen",
       [this] { set_rights(5, "1101"); },
       [](QDialog* s) {
         enter(s, "SIC_NUM", "21");
         press(s, "BMRN");
         press(s, "BAKTAR");
       },
       {"Kayıt düzeltme yetkiniz yok.."}},
  };
  for (const Case& c : cases) {
    c.prepare();
    ui::ScriptedPrompts prompts;
    run(c.steps);
    EXPECT_EQ(prompts.texts(), c.told) << c.what;
    // Puts the rights back so that a case which took them away does not affect the one after it.
    set_rights(0, {});
  }
  EXPECT_EQ(stored(21).PER_ADI, "ZEYNEP");
  EXPECT_TRUE(committed<schema::Pog>().empty());
}

TEST_F(Mrncek, AnEmptyNumberAsksTheRegistryOnceAtMost) {
  ui::ScriptedPrompts prompts;
  run([&](QDialog* s) {
    enter(s, "SIC_NUM", "25");
    press(s, "BMRN");
  });
  EXPECT_LE(registry.asked.size(), 1);
  // Has to be fatal, because back() below must not be called on an empty list.
  ASSERT_FALSE(prompts.texts().isEmpty());
  EXPECT_LE(prompts.texts().size(), 2) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(prompts.texts().back(), "Bilgiye ulaşılamadı..");
}

}  // namespace
