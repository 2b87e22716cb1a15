// The name, military and e-mail lists for diskette on both engines: the title
// and unit choices, the placeholders of a person without an identity record,
// the e-mail choice, the line forms of each writer (a golden file), the
// statement budget, and the window's buttons with the names they refuse.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

#include "exchange/diskette_lists.h"
#include "platform/sys/settings.h"
#include "platform/textfile/code_page.h"
#include "platform/ui/prompt.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace exchange;

namespace {

// Three people cover the cases: 31 has everything, 32 has a blank e-mail and no fask row, and
// 123456 has a cadre row only. Cadre and duty differ for 31 and 32, so a filter or column that
// reads the wrong side gives a visibly different list.
class DisketteLists : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // Drives A and C are pointed at folders beside the output folder, so the writers' files land
    // where the test can read them.
    ASSERT_TRUE(sys::set_setting(sys::key::export_a, a_folder()));
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, c_folder()));
    // The three numbers are main unit, department and sub-unit, with 0 for a level that is not
    // used: 3/0/0 is the faculty, 3/1/0 a department in it and 3/1/2 a sub-unit of that
    // department.
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 0, "Temel Tıp Bilimleri", 1, 1);
    add_unit(3, 1, 2, "Anatomi Anabilim Dalı", 1, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
    add_title(101, "Profesör");
    add_title(102, "Doçent");
    add_title(250, "Memur");
    add_code(12, 1, "Yaptı");
    add_code(12, 2, "Muaf");
    // 31: cadre Tıp/Anatomi as professor, on duty in Hukuk as a clerk.
    person(31, "Şükrü", "Işıkçı", "63123", "ali@velmora.edu.tr", 1, QDate(1963, 5, 4));
    cadre(31, {3, 1, 2}, {5, 0, 0}, 101, 250, 10);
    // 32: cadre Hukuk as clerk, on duty in Tıp as associate professor; a woman without fask.
    person(32, "Ayşe Gül", "Öztürk", "", "   ", 2, QDate(1970, 11, 20));
    cadre(32, {5, 0, 0}, {3, 0, 0}, 250, 102, 5);
    // 123456: no identity record, cadre Tıp as associate professor.
    cadre(123456, {3, 0, 0}, {3, 0, 0}, 102, 102, 3);
    // Only 31 gets a fask row, so the other two have to show the placeholder in the military list.
    schema::Fask f;
    f.SIC_NUM = 31;
    f.ASK_KOD = 1;
    ASSERT_EQ(t->add(f), 0);
    // Loaded last, because the listing takes names from state.code_lists and needs the units,
    // titles and codes added above.
    load_lists();
  }
  QString a_folder() const { return output_folder() + "../a/"; }
  QString c_folder() const { return output_folder() + "../c/"; }
  // Adds the identity record, then sets the remaining columns with an UPDATE. The identity number
  // is 10000000000 plus the person's number, so 31 gets 10000000031, which the line tests look
  // for.
  void person(qint64 sic, const QString& first, const QString& surname, const QString& pension, const QString& mail,
              int sex, const QDate& born) {
    add_person(sic, QString::number(10000000000 + sic), first, surname);
    ASSERT_EQ(t->exec("UPDATE pnk SET EME_NUM = :e, INT_ADR = :m, CIN_KOD = :c, DOG_TAR = :d, ADR1 = :a "
                      "WHERE SIC_NUM = :s",
                      {{":e", pension}, {":m", mail}, {":c", sex}, {":d", born}, {":a", "Atatürk Cad. No " + QString::number(sic)},
                       {":s", sic}}),
              0);
  }
  struct Unit {
    int ana, alt, abd;
  };
  // Takes cadre and duty values separately so that a test can make them differ. CAL_KOD 1 marks
  // the person as working.
  void cadre(qint64 sic, Unit kad, Unit gor, int kad_unv, int gor_unv, int degree) {
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = kad.ana;
    c.KAD_ALT = kad.alt;
    c.KAD_ABD = kad.abd;
    c.GOR_ANA = gor.ana;
    c.GOR_ALT = gor.alt;
    c.GOR_ABD = gor.abd;
    c.KAD_UNV = kad_unv;
    c.GOR_UNV = gor_unv;
    c.KAD_DER = degree;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  std::vector<person::PersonListRow> rows(DisketteKind kind, DisketteChoice c) {
    return diskette_rows(t.db(), state.code_lists.get(), kind, c);
  }
  // Keeps only the person numbers, in list order, so one comparison checks both who is listed and
  // in which order.
  static std::vector<qint64> numbers(const std::vector<person::PersonListRow>& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r.sic_num);
    return out;
  }
};

// The fields are first and last title, first and last main unit, then the title side, the unit
// side and the e-mail choice. For both sides 1 means cadre and 2 means duty. The last title is 300
// because the clerk's code, 250, would fall outside a range ending at 109.
DisketteChoice every(int xs1 = 1, int xs2 = 1, int scx = 1) { return {101, 300, 1, 99, xs1, xs2, scx}; }

TEST_F(DisketteLists, TitleAndUnitChoicesRangesAndEmailChoices) {
  struct Case {
    const char* what;
    DisketteKind kind;
    DisketteChoice choice;
    std::vector<qint64> listed;
  };
  // In the second case 31 drops out because the duty title is 250, and 32 because the cadre unit
  // is 5, which leaves 123456. The third case looks at duty units instead, so 32, on duty in unit
  // 3, comes in. A range whose first unit is above its last lists nobody and is not swapped.
  const Case cases[] = {
      {"cadre titles and units, in title order", DisketteKind::yok1, every(), {31, 123456, 32}},
      {"duty titles, cadre units 3 only", DisketteKind::yok1, {101, 109, 3, 3, 2, 1}, {123456}},
      {"duty titles and duty units 3", DisketteKind::yok1, {101, 109, 3, 3, 2, 2}, {32, 123456}},
      {"titles 101-109 at open", DisketteKind::yok1, {101, 109, 1, 99}, {31, 123456}},
      {"a first unit above the last", DisketteKind::yok1, {101, 300, 5, 3}, {}},
      {"every e-mail row", DisketteKind::email, every(), {31, 123456, 32}},
      {"e-mail present", DisketteKind::email, every(1, 1, 2), {31}},
      {"e-mail missing (blanks or no identity)", DisketteKind::email, every(1, 1, 3), {123456, 32}},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers(rows(c.kind, c.choice)), c.listed) << c.what;

  // XS1 2 and XS2 1: the duty title's name beside the cadre unit's names.
  const auto duty = rows(DisketteKind::yok1, {101, 300, 1, 99, 2, 1});
  ASSERT_EQ(duty.size(), 3u);
  // Duty titles give the order here: 32 and 123456 share 102, and 31 comes last with 250, although
  // 31 is first by cadre title.
  EXPECT_EQ(duty[0].sic_num, 32);
  EXPECT_EQ(duty[0].values[3].toString(), "Doçent");
  EXPECT_EQ(duty[0].values[0].toString(), "Hukuk Fakültesi");
  EXPECT_EQ(duty[2].values[3].toString(), "Memur");
  EXPECT_EQ(duty[2].values[0].toString(), "Tıp Fakültesi");
  // This person's cadre is 3/1/2, so the second column names the sub-unit and not the department.
  EXPECT_EQ(duty[2].values[1].toString(), "Anatomi Anabilim Dalı");

  const auto yok = rows(DisketteKind::yok1, every());
  EXPECT_EQ(yok[1].values[4].toString(), "--") << "no identity: the name placeholders";
  EXPECT_EQ(yok[1].values[5].toString(), "--");
  EXPECT_EQ(yok[1].values[7].toString(), "0");
  EXPECT_EQ(yok[1].values[8].toString(), "");
  EXPECT_EQ(yok[1].values[1].toString(), "Tıp Fakültesi") << "department 0 and sub-unit 0: the main unit's name";

  const auto ask = rows(DisketteKind::asklst, every());
  ASSERT_EQ(ask.size(), 3u);
  EXPECT_EQ(ask[0].values[2].toString(), "Şükrü Işıkçı");
  // Sex code 1 is written as ERKEK and 2 as KADIN; a person without an identity record gets the
  // placeholder instead of either.
  EXPECT_EQ(ask[0].values[5].toString(), "ERKEK");
  EXPECT_EQ(ask[0].values[6].toString(), "Yaptı");
  EXPECT_EQ(ask[2].values[5].toString(), "KADIN");
  EXPECT_EQ(ask[2].values[6].toString(), "--") << "no fask row";
  EXPECT_EQ(ask[1].values[2].toString(), "--");
  EXPECT_EQ(ask[1].values[5].toString(), "--");
  EXPECT_EQ(ask[1].values[7].toString(), "--");
  // A missing birth date stays an invalid date in the row, not a placeholder text; the writer
  // turns it into blanks.
  EXPECT_FALSE(ask[1].values[4].toDate().isValid());
}

TEST_F(DisketteLists, LinesOfEachWriter) {
  const auto yok = rows(DisketteKind::yok1, every());
  const QStringList direct = diskette_lines(DisketteKind::yok1, DisketteButton::bdisket, yok);
  ASSERT_EQ(direct.size(), 3);
  // Degree 10 takes two places, 3 one: what follows moves by one.
  EXPECT_EQ(direct[0].indexOf("Profesör"), 35 + 2 + 35 + 2 + 2 + 2);
  EXPECT_EQ(direct[1].indexOf("Doçent"), 35 + 2 + 35 + 2 + 1 + 2);
  // The direct writer pads the person number to five digits and the pension number to eight: 31
  // becomes 00031 and 63123 becomes 00063123. Without an identity record the pension number is all
  // zeros and the identity number is blank.
  EXPECT_TRUE(direct[0].endsWith("  00031  00063123  10000000031")) << direct[0].toStdString();
  EXPECT_TRUE(direct[1].endsWith("  123456  00000000             ")) << "the six-digit number whole";
  const QStringList copying = diskette_lines(DisketteKind::yok1, DisketteButton::byaz, yok);
  EXPECT_EQ(copying[0].left(37), QString("Anatomi Anabilim Dalı").leftJustified(35) + "  ");
  // The copying writer adds no leading zeros and puts the degree after the pension number, so the
  // two writers' lines cannot be exchanged for each other.
  EXPECT_TRUE(copying[0].endsWith("  31  63123         10  10000000031")) << copying[0].toStdString();

  const auto ask = rows(DisketteKind::asklst, every());
  const QStringList a1 = diskette_lines(DisketteKind::asklst, DisketteButton::bdisket, ask);
  const QStringList a2 = diskette_lines(DisketteKind::asklst, DisketteButton::byaz, ask);
  EXPECT_TRUE(a1[0].startsWith("00031  Profesör")) << a1[0].toStdString();
  EXPECT_TRUE(a2[0].startsWith("31  Profesör")) << a2[0].toStdString();
  // The date starts at 105: seven for the number and its gap, 30 for the title, two columns of 31,
  // and three gaps of two. The day is padded with a blank and not a zero, which keeps the date ten
  // characters wide.
  EXPECT_EQ(a1[0].mid(7 + 30 + 2 + 31 + 2 + 31 + 2, 10), " 4/05/1963");
  EXPECT_EQ(a1[1].mid(7 + 30 + 2 + 31 + 2 + 31 + 2, 10), QString(10, ' ')) << "no identity: no date";

  const auto mail = rows(DisketteKind::email, every());
  const QStringList m = diskette_lines(DisketteKind::email, DisketteButton::bdisket, mail);
  // For the e-mail list both buttons must produce the same lines, unlike the other two lists.
  EXPECT_EQ(m, diskette_lines(DisketteKind::email, DisketteButton::byaz, mail));
  // The gap after the surname is three blanks where the others are two, so the unit begins one
  // place later than an even spacing would give.
  EXPECT_EQ(m[0], QString("Profesör").leftJustified(30) + "  " + QString("Şükrü").leftJustified(20) + "  " +
                      QString("Işıkçı").leftJustified(20) + "   " + QString("Tıp Fakültesi").leftJustified(30) + "  " +
                      QString("ali@velmora.edu.tr").leftJustified(50));
}

TEST_F(DisketteLists, BuildIsOneStatement) {
  // Forty more people make 43 rows with the three from SetUp, so a lookup sent per row would go
  // far over the limit of one statement.
  for (qint64 sic = 200; sic < 240; ++sic) {
    person(sic, "Ad", "Soyad", "1", "a@b", 1, QDate(1980, 1, 1));
    cadre(sic, {3, 1, 2}, {3, 0, 0}, 101, 101, 1);
  }
  load_lists();
  for (DisketteKind kind : {DisketteKind::yok1, DisketteKind::asklst, DisketteKind::email}) {
    // Run once outside the count, so that anything sent only on first use does not count against
    // the limit.
    rows(kind, every());
    EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { EXPECT_EQ(rows(kind, every()).size(), 43u); }));
  }
}

TEST_F(DisketteLists, WindowBuildsSortsAndWrites) {
  std::vector<qint64> viewed;
  // Replaces the person screen with a stub that notes the number it is opened with, so the double
  // click can be checked without a second window.
  frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { viewed.push_back(sic); });
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { yok1(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "YOK1 ( 119 - yok1 )");
    EXPECT_EQ(text_of(d, "UNV1"), "101");
    EXPECT_EQ(text_of(d, "UNV2"), "109");
    EXPECT_EQ(text_of(d, "FAK1"), QString::number(state.code_lists->main_unit_code_first));
    EXPECT_EQ(text_of(d, "FAK2"), QString::number(state.code_lists->main_unit_code_last));
    EXPECT_EQ(text_of(d, "DOS_ADI"), "");
    EXPECT_TRUE(child<QRadioButton>(d, "SSS1")->isChecked());
    // The window opens with 109 as the last title, which would leave out the clerk with 250; 300
    // brings in all three people.
    type(d, "UNV2", "300");
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
    auto* list = child<ui::ListBox>(d, "LIST");
    ASSERT_EQ(list->list()->size(), 3);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "3");
    expect_fits_screen(d);
    screenshot(d, "yok1.png");
    press(d, "BSOY_ADI");
    // Sorted by surname, the placeholder comes before the real names and Öztürk comes last, so row
    // 2 is person 32, the number the double click must pass on.
    EXPECT_EQ(list->list()->display_text(0, 5).trimmed(), "--");
    EXPECT_EQ(list->list()->display_text(2, 5).trimmed(), "Öztürk");
    double_click_row(list, 2);
    EXPECT_EQ(viewed, (std::vector<qint64>{32}));
    press(d, "BSIC_NUM");

    // A blank name for the copying writer; a name that leaves the folder, for either.
    prompts.clear();
    press(d, "BYAZ");
    EXPECT_EQ(prompts.texts(), QStringList{"Dosya ismini verin..."});
    for (const char* button : {"BYAZ", "BDISKET"}) {
      type(d, "DOS_ADI", "../x");
      prompts.clear();
      press(d, button);
      // Exactly one prompt, and not the completion text: the name is refused before the diskette
      // is asked for.
      ASSERT_EQ(prompts.texts().size(), 1) << button;
      EXPECT_NE(prompts.last_text(), "Transfer Completed");
    }
    EXPECT_TRUE(QDir(a_folder()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(output_folder()).entryList(QDir::Files).isEmpty());

    type(d, "DOS_ADI", "yok1");
    prompts.clear();
    // Writing uses the rows already built by the search, so it may not send a statement.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BYAZ"); }));
    EXPECT_EQ(prompts.texts(), (QStringList{"Lütfen.. Disketi yerleştirin..", "Transfer Completed"}));
    const QByteArray written = file_bytes(a_folder() + "yok1.dat");
    // This button adds .dat to the name, writes into the output folder and leaves an identical
    // copy in A. The direct button below uses the name as typed.
    EXPECT_EQ(written, file_bytes(output_folder() + "yok1.dat"));
    expect_golden_bytes("tests/fixtures/exchange/yok1.dat", written);

    // The direct writer into A: asks before it replaces.
    prompts.clear();
    press(d, "BDISKET");
    EXPECT_EQ(prompts.texts(), (QStringList{"Lütfen.. Disketi yerleştirin..", "İşlem Tamamlandı"}));
    // One CR LF for each of the three rows, the last one included.
    EXPECT_EQ(file_bytes(a_folder() + "yok1").count("\r\n"), 3);
    // The press above left a file named yok1 in A, so the same press now has something to replace,
    // and No must stop it.
    prompts.answer_next(ui::Answer::No);
    prompts.clear();
    press(d, "BDISKET");
    EXPECT_EQ(prompts.texts().size(), 2) << "the diskette, then the question; no completion";

    // A target that cannot be written (a file where its folder should be): its name, "**" and
    // the reason, and no completion.
    QFile blocker(output_folder() + "../blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Changed while the window is open, so the press that follows has to work with the new folder
    // and not one remembered from opening.
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, output_folder() + "../blocked/"));
    press(d, "SSS2");
    prompts.clear();
    press(d, "BDISKET");
    // With C chosen there is no request for a diskette, so the failure message is the only prompt.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.last_text().contains("**")) << prompts.last_text().toStdString();
    // Put back because the asklst window further down writes into the C folder.
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, c_folder()));
  });
  with_screen([](frame::ScreenContext& c) { email(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "EMAİL LİSTESİ ( 122 - email )");
    type(d, "UNV2", "300");
    // Limits the list to people with an e-mail. Only 31 has one, since the address of 32 is just
    // blanks.
    press(d, "SCX_2");
    press(d, "BBUL");
    EXPECT_EQ(child<ui::ListBox>(d, "LIST")->list()->size(), 1);
    expect_fits_screen(d);
  });
  with_screen([](frame::ScreenContext& c) { asklst(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "asklst ( 120 - asklst )");
    EXPECT_EQ(text_of(d, "UNV2"), "109") << "the ranges start again at each opening";
    // First unit 5 above last unit 3 selects nobody, which sets up the writing of an empty list.
    type(d, "FAK1", "5");
    type(d, "FAK2", "3");
    press(d, "BBUL");
    EXPECT_EQ(child<ui::ListBox>(d, "LIST")->list()->size(), 0);
    type(d, "DOS_ADI", "bos");
    press(d, "SSS2");
    prompts.clear();
    press(d, "BYAZ");
    EXPECT_EQ(prompts.last_text(), "İşlem Tamamlandı");
    // With C chosen the same button writes straight to the folder: no .dat is added and the
    // completion text is the direct writer's.
    EXPECT_TRUE(QFile::exists(c_folder() + "bos"));
    EXPECT_EQ(file_bytes(c_folder() + "bos"), QByteArray()) << "nothing selected: an empty file";
    expect_fits_screen(d);
  });
  // The stub registered above holds a reference to the local viewed, and the registration outlives
  // this test. A harmless one takes its place, so a later opening cannot reach a destroyed vector.
  frame::register_screen("kimgos", [](frame::ScreenContext&, qint64) {});
}

}  // namespace
