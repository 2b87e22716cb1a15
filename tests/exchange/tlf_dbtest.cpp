/*
 * Checks the telephone directory: splitting an extension, searching for persons, correcting a
 * phone on the screen and writing the telephone list to tlx.txt. The fixture stores a small staff
 * with units and titles and then loads the code lists, on which the searches and screens work.
 * Functions are called directly where rows or bytes matter, and the screens are opened by name to
 * check what a user sees. The list is written twice within a test to show that the second run
 * replaces the first.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exchange/screens.h"
#include "exchange/tlf.h"
#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/file_bytes.h"
#include "tests/support/person_records.h"
#include "tests/support/source_path.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Person 11 works in department 5/1/2, 12 and 15 work in unit 7, and 13 has left unit 7. Person 15
// has a lower-case first name, on which the case rule and the expected order depend. Changing a
// record here shifts the expected rows of several tests.
class Phones : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    exchange::register_screens();
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, dir_.path() + "/c/"));
    add_title(50, "Memur");
    add_title(120, "Profesör");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 1, 0, "Temel Bilimler");
    add_unit(5, 1, 2, "Anatomi");
    add_unit(7, 0, 0, "Rektörlük");
    add_person(11, "11111111110", "Ayşe", "Çelik");
    add_cadre(11, 5, 5, 120);
    ASSERT_EQ(t->exec("UPDATE fpkad SET GOR_ALT = 1, GOR_ABD = 2 WHERE SIC_NUM = 11"), 0);
    add_person(12, "22222222220", "Ali", "Şahin");
    add_cadre(12, 7, 7, 50);
    add_person(13, "33333333330", "Ayten", "Demir");
    add_cadre(13, 7, 7, 50, false);  // has left
    add_person(15, "55555555550", "ayşe", "Kaya");
    add_cadre(15, 7, 7, 50);
    ASSERT_EQ(t->exec("UPDATE pnk SET IS_TEL = '3122223344', IS_DAH = '1234/5678', INT_ADR = 'ayse@velmora.edu.tr' "
                      "WHERE SIC_NUM = 11"),
              0);
    ASSERT_EQ(t->exec("UPDATE pnk SET IS_TEL = '3122220000', IS_DAH = '7' WHERE SIC_NUM = 12"), 0);
    // Comes last so that the lists hold the titles and units added above.
    load_lists();
  }
  QString target() const { return dir_.path() + "/c/"; }
  static std::vector<qint64> numbers(const std::vector<exchange::PhoneRow>& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r.sic_num);
    return out;
  }
  // The cast is unchecked, so tlf has to open a PersonListScreen.
  void run(const std::function<void(person::PersonListScreen*)>& steps) {
    open("tlf", [&](QDialog* d) { steps(static_cast<person::PersonListScreen*>(d)); });
  }
  // Queues the steps and then opens the screen. A failed ASSERT inside the steps returns from the
  // steps alone, so reject still closes the dialog and the test can end.
  void open(const char* procedure, const std::function<void(QDialog*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(d);
      d->reject();
    });
    ASSERT_TRUE(frame::screen_exists(procedure));
    frame::open_screen(procedure, ctx, 0);
  }
};

TEST(Extension, SplitsAtTheFirstCharacterThatIsNoDigit) {
  struct Case {
    const char* typed;
    const char* first;
    const char* second;
  };
  // The first character that is no digit is dropped as the separator, so "ab" gives an empty first
  // part and "b". Each part holds five characters at most, and the excess is lost instead of
  // moving on: "123456" gives "12345" and an empty second part. Blanks alone give two empty parts.
  const Case cases[] = {
      {"1234/5678", "1234", "5678"}, {"7", "7", ""},        {"", "", ""},         {"   ", "", ""},
      {"123456", "12345", ""},       {"12-3", "12", "3"},   {"ab", "", "b"},      {"12 34", "12", "34"},
      {"1/234567", "1", "23456"},    {"7   ", "7", ""},
  };
  for (const Case& c : cases) {
    const exchange::ExtensionParts p = exchange::split_extension(c.typed);
    EXPECT_EQ(p.first, c.first) << c.typed;
    EXPECT_EQ(p.second, c.second) << c.typed;
  }
}

TEST_F(Phones, SearchByNamesWorkingStaffAndUnits) {
  struct Case {
    const char* what;
    exchange::PhoneSearch s;
    std::vector<qint64> expected;
  };
  // In Turkish order ş comes before t, so Ayşe precedes Ayten. The lower-case ayşe of 15 goes
  // before the Ayşe of 11, although Kaya follows Çelik: the surname decides just between equal
  // first names. Leavers are found unless the last flag is set, which is why 13 appears under unit
  // 7.
  const Case cases[] = {
      {"everybody by first name, surname, in Turkish order", {}, {12, 15, 11, 13}},
      {"both names must match", {0, "Ay", "Çel"}, {11}},
      {"case counts", {0, "ay"}, {15}},
      {"a part of the surname", {0, "", "ahi"}, {12}},
      {"a wildcard typed is a character", {0, "%"}, {}},
      {"working staff only", {0, "Ay", "", 0, 0, 0, true}, {11}},
      {"leavers too", {0, "Ay"}, {11, 13}},
      {"a registry number, names ignored", {13, "Ali"}, {13}},
      {"the duty main unit", {0, "", "", 7}, {12, 15, 13}},
      {"down to the department", {0, "", "", 5, 1, 2}, {11}},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that the 0 checked below must have been written by the call.
    int code = -1;
    EXPECT_EQ(numbers(exchange::phone_rows(t.db(), c.s, &code)), c.expected) << c.what;
    EXPECT_EQ(code, 0) << c.what;
  }
  // The bound keeps a search from sending a statement for each person found.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { (void)exchange::phone_rows(t.db(), {}); }));
}

// Persons of one first name, entered out of order, go by their surnames in Turkish order.
TEST_F(Phones, OneFirstNameGoesBySurname) {
  // With the surnames Çakır, Şahin and Ünal, the three persons named Ali come out as 17, 12, 16.
  // Plain code point order would put Ünal before Şahin, and the order of entry would give 12, 16,
  // 17.
  add_person(16, "66666666660", "Ali", "Ünal");
  add_cadre(16, 5, 5, 120);
  add_person(17, "77777777770", "Ali", "Çakır");
  add_cadre(17, 7, 7, 50, false);
  EXPECT_EQ(numbers(exchange::phone_rows(t.db(), {})), (std::vector<qint64>{17, 12, 16, 15, 11, 13}));
}

TEST_F(Phones, TheDirectoryFindsMarksAndCorrectsPhones) {
  ui::ScriptedPrompts prompts;
  run([&](person::PersonListScreen* s) {
    // Finds 11 and the leaver 13; 15 is missing because "ayşe" does not begin with a capital.
    type(s, "AD", "Ay");
    press(s, "BBUL");
    ASSERT_EQ(s->size(), 2);
    EXPECT_EQ(s->list()->list()->display_text(0, 3), "Ayşe");
    EXPECT_EQ(s->list()->list()->display_text(0, 1), "");
    EXPECT_EQ(s->list()->list()->display_text(1, 1), "X") << "the leaver is marked";
    EXPECT_EQ(s->list()->list()->display_text(0, 8), "Tıp Fakültesi");
    EXPECT_EQ(s->list()->list()->display_text(0, 10), "Anatomi");
    EXPECT_EQ(s->list()->list()->display_text(0, 7), "1234/5678");
    child<QCheckBox>(s, "CAL")->setChecked(true);
    press(s, "BBUL");
    ASSERT_EQ(s->size(), 1);
    // Person 15 is a Kaya, but the first name still asks for "Ay", which "ayşe" does not match.
    type(s, "SOYAD", "Kaya");
    press(s, "BBUL");
    EXPECT_EQ(s->size(), 0) << "both names must match";
    type(s, "SOYAD", "Çelik");
    press(s, "BBUL");
    ASSERT_EQ(s->size(), 1);
    // Queued before the double click, which opens the form. The form closes itself on BKABUL, so
    // no reject is needed.
    on_next_dialog([&](QDialog* f) {
      EXPECT_EQ(f->windowTitle(), "TELEFON REHBERİ");
      EXPECT_EQ(child<QLabel>(f, "ADSOY")->text(), "Ayşe Çelik");
      EXPECT_EQ(child<QLabel>(f, "UNVAN")->text(), "Profesör");
      EXPECT_EQ(text_of(f, "IS_DAH"), "1234/5678");
      type(f, "IS_TEL", "3125550000");
      type(f, "IS_DAH", "42");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    double_click_row(s->list(), 0);
    EXPECT_EQ(s->list()->list()->display_text(0, 7), "42") << "the row shows what was written";
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  // Read back from the database, as the row on the screen alone would not prove the write.
  const auto p = committed<schema::Pnk>("WHERE SIC_NUM = 11");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].IS_TEL, "3125550000");
  EXPECT_EQ(p[0].IS_DAH, "42");
  EXPECT_TRUE(committed<schema::Pog>().empty()) << "a phone change sends no message";
}

TEST_F(Phones, ChoosingAMainUnitRefillsAndClearsTheLowerLists) {
  run([&](person::PersonListScreen* s) {
    auto* main = child<QComboBox>(s, "FAK_ADI");
    auto* sub = child<QComboBox>(s, "BOL_ADI");
    auto* dep = child<QComboBox>(s, "ABD_ADI");
    // Units are chosen by number through findData, so their place in the list does not matter.
    main->setCurrentIndex(main->findData(5));
    // The two entries are the one for no choice, whose data is 0, and Temel Bilimler.
    ASSERT_EQ(sub->count(), 2);
    sub->setCurrentIndex(1);
    ASSERT_EQ(dep->count(), 2);
    dep->setCurrentIndex(1);
    EXPECT_EQ(dep->currentText(), "Anatomi");
    main->setCurrentIndex(main->findData(7));
    EXPECT_EQ(sub->count(), 1) << "unit 7 has no sub-units";
    EXPECT_EQ(sub->currentData().toInt(), 0);
    // Anatomi was chosen before, so a stale department would show here as 2.
    EXPECT_EQ(dep->currentData().toInt(), 0);
  });
}

// The four persons are 11, 12, 15 and the added 16, who is listed without an identity row; the
// leaver 13 is not.
TEST_F(Phones, TheTelephoneListFile) {
  add_cadre(16, 5, 5, 50);  // a member of staff without an identity row
  ASSERT_EQ(t->exec("UPDATE pnk SET PER_ADI = 'Gülşen' WHERE SIC_NUM = 15"), 0);
  const exchange::TlxResult r = exchange::write_tlx(t.db(), state.code_lists.get(), target());
  ASSERT_TRUE(r.outcome.ok()) << r.outcome.message().toStdString();
  EXPECT_EQ(r.persons, 4);
  EXPECT_FALSE(r.replaced);
  // The database's own order of fpkad differs between the engines: the lines are compared sorted.
  QByteArray written = file_bytes(target() + "tlx.txt");
  ASSERT_TRUE(written.endsWith("\r\n"));
  QList<QByteArray> lines = written.left(written.size() - 2).split('\n');
  // The header is taken out before the sort so that it stays the first line.
  const QByteArray head = lines.takeFirst();
  std::sort(lines.begin(), lines.end());
  QByteArray sorted = head;
  for (const QByteArray& l : lines) sorted += '\n' + l;
  sorted += "\r\n";
  const QString golden = source_path("tests/fixtures/exchange/tlx.txt");
  // With this variable set to 1 the golden file is rewritten from the present output, so the
  // comparison below passes by construction and the changed fixture has to be read by eye. The end
  // of the block closes f before the file is read.
  if (qEnvironmentVariable("PERSONEL_WRITE_GOLDEN") == "1") {
    QFile f(golden);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(sorted);
  }
  EXPECT_EQ(sorted, file_bytes(golden));
  EXPECT_TRUE(written.startsWith(exchange::tlx_header.toLatin1() + "\r\n"));
  // The literal is split because the "a" of "ahin" is a hex digit and would be taken into the
  // escape.
  EXPECT_TRUE(written.contains("; \xDE" "ahin; ")) << "Turkish letters in code page 1254";

  const exchange::TlxResult again = exchange::write_tlx(t.db(), state.code_lists.get(), target());
  ASSERT_TRUE(again.outcome.ok());
  EXPECT_TRUE(again.replaced);
  EXPECT_EQ(file_bytes(target() + "tlx.txt").count("SIC_NUM; UNV_KOD"), 1) << "one header after a second run";
  // No temporary or backup file may stay beside the list.
  EXPECT_EQ(QDir(target()).entryList(QDir::Files), QStringList{"tlx.txt"});
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { (void)exchange::tlx_lines(t.db(), state.code_lists.get()); }));
}

// The first press writes the list for the three working persons without a message. The second
// finds the file in place, so the single message about replacing it comes from that press.
TEST_F(Phones, TheListScreenCountsAndStopsAtAFailedTarget) {
  ui::ScriptedPrompts prompts;
  open("tlflst", [&](QDialog* s) {
    press(s, "BKABUL");
    EXPECT_EQ(child<QLabel>(s, "KISI")->text(), "3");
    press(s, "BKABUL");
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Var ve yok edildi"});

  // A target that cannot take the file (a plain file stands where its folder should be):
  // one message, nothing written.
  const QString blocked = dir_.path() + "/blocked";
  QFile plain(blocked);
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  ASSERT_TRUE(sys::set_setting(sys::key::export_c, blocked + "/"));
  // Emptied so that the count below covers the failed run alone.
  prompts.clear();
  open("tlflst", [&](QDialog* s) {
    press(s, "BKABUL");
    EXPECT_EQ(child<QLabel>(s, "KISI")->text(), "0");
  });
  ASSERT_EQ(prompts.texts().size(), 1) << prompts.texts().join("|").toStdString();
  EXPECT_TRUE(prompts.texts()[0].contains("tlx.txt**")) << prompts.texts()[0].toStdString();
}

}  // namespace
