/*
 * Tests the docolr screen, which fills a person's old and new posts from the database and saves
 * them as an approval sheet. Most tests drive the window and then check its fields or read the
 * saved workbook back; one builds the sheet without a window to compare it with golden text. The
 * fixture gives person 41 a post, three pay tracks and a birth record, and puts the signers in the
 * shared state. That state outlives a window, so an official picked in one letter carries over to
 * the next.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>

#include "letters/docolr.h"
#include "letters/screens.h"
#include "platform/sheet/reader.h"
#include "platform/ui/prompt.h"
#include "tests/support/golden.h"
#include "tests/support/letter_screens.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

class Docolr : public LetterScreens {
 protected:
  void SetUp() override {
    LetterScreens::SetUp();
    add_title(200, "Profesör", "AKD");
    add_title(201, "Şube Müdürü", "GİH");
    add_unit(3, 0, 0, "Tıp Fakültesi");
    add_unit(3, 1, 0, "Temel Tıp Bilimleri");
    add_unit(3, 1, 2, "Anatomi");
    add_code(79, 3, "TIP FAKÜLTESİ DEKANLIĞINA");
    add_code(32, 56, "2914 Sayılı Kanunun 4. maddesi");
    add_code(2, 8, "Lisans");
    add_code(2, 17, "Doçent");
    add_code(25, 1, "Rektör Yardımcısı", "Ayşe Kara");
    add_code(25, 2, "Genel Sekreter", "Veli Ak");
    for (int k = 1; k <= 7; ++k) {
      // For rows 11 to 17 the title is in group 25 and the name in group 26, under the same row
      // number. Rows 1 and 2 above carry the name as the second text of group 25 instead.
      add_code(25, 10 + k, QStringLiteral("Unvan %1").arg(k));
      add_code(26, 10 + k, QStringLiteral("Ad %1").arg(k));
    }
    add_code(105, 0, "Profil");  // a profile of seven rows
    // A profile row holds the number of an official's row: row 1 holds "11", which leads to "Unvan
    // 1" and "Ad 1". The seventh row is one more than the six initials tested.
    for (int k = 1; k <= 7; ++k) add_code(105, k, QString::number(10 + k));
    add_person(41, "41414141410", "Deniz", "Kaya");
    add_cadre(41, 3, 3, 200);
    ASSERT_EQ(t->exec("UPDATE pnk SET DOG_TAR = :d, DOG_YER = 'Ankara' WHERE SIC_NUM = 41",
                      {{":d", t->to_engine(QDate(1975, 3, 5))}}),
              0)
        << t->driver_text().toStdString();
    // This updates the cadre row, so it has to come after add_cadre.
    set_tracks(41);
    // The three signers land in different places on the sheet: POL at row 37, PGEN at row 31 and
    // PON at row 53. Distinct names make a mix-up visible.
    state.POL_ADI = "Onay Veren";
    state.POL_UNV = "Rektör";
    state.PGEN_ADI = "Gen Sek";
    state.PGEN_UNV = "Genel Sekreter";
    state.PON_ADI = "İmza Atan";
    state.PON_UNV = "Rektör Yardımcısı";
    state.PAD[1] = "Paraf Bir";
    state.PUN[1] = "Şube Müdürü";
    load_lists();
  }
  // Gives the three tracks different steps and dates (1/4 from 2020, 1/3 from 2019, 1/2 from
  // 2018), so a value read from the wrong track cannot pass.
  void set_tracks(qint64 sic) {
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_ALT = 1, KAD_ABD = 2, GOR_ALT = 1, KAD_DER = 1, ODE_DER = 1, ODE_KAD = 4, "
                      "ODE_TAR = :o, KAZ_DER = 1, KAZ_KAD = 3, KAZ_TAR = :k, EME_DER = 1, EME_KAD = 2, EME_TAR = :e, "
                      "KHA_GOS = 3600, EME_GOS = 3600 WHERE SIC_NUM = :s",
                      {{":o", t->to_engine(QDate(2020, 1, 1))},
                       {":k", t->to_engine(QDate(2019, 6, 1))},
                       {":e", t->to_engine(QDate(2018, 2, 1))},
                       {":s", sic}}),
              0)
        << t->driver_text().toStdString();
  }
  // Fixes the screen name for this file. The qualified call reaches the two-argument version that
  // this one hides.
  void run(const std::function<void(QDialog*)>& steps) { LetterScreens::run("docolr", steps); }
  // The sheet the button saved, read back.
  sheet::Grid saved(const QString& name = "docolr-41.xlsx") {
    // The file name ends in the person's number, hence docolr-41.xlsx by default and docolr-0.xlsx
    // for a window where nobody was picked.
    const sheet::ReadResult r = sheet::read_first_sheet(output_folder() + name);
    EXPECT_TRUE(r.ok()) << r.message.toStdString();
    return r.grid;
  }
  // The person picked as the window does it, and the sheet built from what it holds.
  BuiltSheet picked_sheet(qint64 sic) {
    frame::Lookups lookups(t.db(), state.code_lists.get());
    letters::Docolr d = letters::open_docolr(state, lookups);
    letters::pick_docolr_person(t.db(), lookups, d, sic, [](const QString&) {});
    // Set after the pick, which fills the decision date with today; fixed values keep the sheet
    // the same from day to day.
    d.form.SCR.KAR_TAR = QDate(2024, 5, 6);
    d.form.SCR.KAR_NUM = "77";
    d.letter.TARIH = ".../.../2024";
    return written_and_read(
        decrees::write_decree_sheet(decrees::approval_sheet_layout(), letters::docolr_sheet_input(d, state)));
  }
};

TEST_F(Docolr, TheAssociateProfessorRowDatesTheNewPost) {
  struct Case {
    const char* what;
    // Dates of the level 17 education rows, in the order they are inserted.
    std::vector<QDate> level17;
    QString new_date;  // of all three tracks
  } cases[] = {
      {"no such row", {}, ""},
      {"one row", {QDate(2023, 4, 10)}, "10/04/2023"},
      {"two rows: the later", {QDate(2023, 4, 10), QDate(2021, 1, 2)}, "10/04/2023"},
  };
  for (const Case& c : cases) {
    // Education rows pile up on person 41 from one case to the next, so they are removed first.
    ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Fegi::def())), 0);
    // A level 8 row is present in each case; its 1999 date must never be taken for the new post.
    add_education(41, "Hacettepe", "Tıp", "Tıp", QDate(1999, 6, 30), 8);
    // In the third case the later date goes in first, so taking the last inserted row would give
    // 02/01/2021 and fail.
    for (const QDate& d : c.level17) add_education(41, "ÜAK", "", "", d, 17);
    run([&](QDialog* w) {
      enter(w, "SIC_NUM", "41");
      const QStringList old_dates = {"01/01/2020", "01/06/2019", "01/02/2018"};
      const char* fresh[] = {"YGA_TAR", "YKH_TAR", "YEM_TAR"};
      const char* old[] = {"EGA_TAR", "EKH_TAR", "EEM_TAR"};
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text_of(w, old[i]), old_dates[i]) << c.what;
        // Without a level 17 row each track keeps its own old date as the new one; with one, all
        // three tracks take the same date.
        EXPECT_EQ(text_of(w, fresh[i]), c.new_date.isEmpty() ? old_dates[i] : c.new_date) << c.what;
      }
    });
  }
}

TEST_F(Docolr, ThePickFillsBothPostsAndTheStartTexts) {
  // Row 3 of group 55 supplies the opening subject and is the decree kind picked further down. It
  // must be loaded before the window opens.
  add_code(55, 3, "Ek Gösterge Değişikliği");
  load_lists();
  // A stale value left in the state, to show that opening the window overwrites it.
  state.P_RA = "eski";
  ui::ScriptedPrompts prompts;
  run([&](QDialog* w) {
    EXPECT_EQ(state.P_RA, "Rektör a.") << "set at every opening";
    enter(w, "SIC_NUM", "41");
    // Both posts come from the one cadre row, so the old and new titles agree, while the indicator
    // rises from the stored 3600 to 4800. The birth date is written without leading zeros, unlike
    // the decision date.
    const std::pair<const char*, QString> fields[] = {
        {"AD", "Deniz"},
        {"SOY_AD", "Kaya"},
        {"DOG_YY", "5/3/1975 - Ankara"},
        {"TC_NUM", "41414141410"},
        {"KAR_TAR", QDate::currentDate().toString("dd/MM/yyyy")},
        {"YKAD", "Profesör"},
        {"EKAD", "Profesör"},
        {"YGOR1", "Velmora Üniversitesi Tıp Fakültesi"},
        {"EGOR2", "Temel Tıp Bilimleri Anatomi Profesör"},
        {"EGA", "1/4"},
        {"YKH", "1/3"},
        {"EEM", "1/2"},
        {"YKD", "1"},
        {"KHAGOS_E", "3600"},
        {"KHAGOS_Y", "4800"},
        {"EMEGOS_Y", "4800"},
        {"GOR_ANA", "3"},
        {"KIM_AC", "Kendi Kadrosu"},
        {"AC1", "Doçent Unvanı Alış Tarihi"},
        {"AC2", "Terfi Tarihi"},
        {"KAN_MAD", "2914 Sayılı Kanunun 4. maddesi"},
        {"SUR_ATA", "Doçent unvanı alması nedeniyle \"Ek Gösterge\" değişikliği"},
        {"NER1", "TIP FAKÜLTESİ DEKANLIĞINA"},
        {"EKONU", "Konu  : Ek Gösterge Değişikliği"},
    };
    for (const auto& [name, value] : fields) EXPECT_EQ(text_of(w, name), value) << name;
    // A decree kind replaces the subject with the appointment manner, whatever was typed.
    type(w, "SUR_ATA", "Başka suretle  ");
    // Picking a kind builds the subject from SUR_ATA with its trailing spaces dropped, so neither
    // this text nor the kind's own name remains.
    type(w, "EKONU", "elle");
    pick_row(w, "KAR_TUR_ADI", 3);
    EXPECT_EQ(text_of(w, "EKONU"), "Konu  : Başka suretle");
    EXPECT_EQ(text_of(w, "KAR_TUR"), "3");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

// Title 200 also has a class, AKD, but is shown bare; 201 is the first to get its class in
// brackets. The space before the closing bracket is part of the text.
TEST_F(Docolr, TitlesAboveTwoHundredCarryTheirClass) {
  struct Case {
    int title;
    QString text;
  } cases[] = {{200, "Profesör"}, {201, "Şube Müdürü (GİH )"}};
  for (const Case& c : cases) {
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_UNV = :u WHERE SIC_NUM = 41", {{":u", c.title}}), 0);
    run([&](QDialog* w) {
      enter(w, "SIC_NUM", "41");
      EXPECT_EQ(text_of(w, "YKAD"), c.text) << c.title;
      EXPECT_EQ(text_of(w, "EKAD"), c.text) << c.title;
    });
  }
}

TEST_F(Docolr, SixEducationRowsTheOldestFourInTheLinesAllOffered) {
  for (int y = 0; y < 5; ++y) add_education(41, QStringLiteral("Okul%1").arg(y), "Fak", "Böl", QDate(2000 + y, 6, 1), 8);
  // A null date sorts ahead of the dated rows and is left out of the line together with its dash.
  add_education(41, "Tarihsiz", "Fak", "Böl", QDate(), 8);
  ui::ScriptedPrompts prompts;
  run([&](QDialog* w) {
    // Limits the database statements a pick may send, so that reading six education rows does not
    // turn into a query for each.
    EXPECT_TRUE(sends_at_most(t.db(), 4, 8, [&] { enter(w, "SIC_NUM", "41"); }));
    // Rows without a date come first, as the graduation order gives them.
    EXPECT_EQ(text_of(w, "EGI_D1"), "Tarihsiz Fak Böl Lisans");
    EXPECT_EQ(text_of(w, "EGI_D2"), "Okul0 Fak Böl - 1/6/2000 Lisans");
    EXPECT_EQ(text_of(w, "EGI_D4"), "Okul2 Fak Böl - 1/6/2002 Lisans");
    auto* line = child<QComboBox>(w, "EGI_D3");
    // Each line shows one row but offers all six, so Okul3 and Okul4 can still be chosen though
    // they are on none of the four lines.
    ASSERT_EQ(line->count(), 6);
    EXPECT_EQ(line->itemText(5), "Okul4 Fak Böl - 1/6/2004 Lisans");
    // The sheet is made from what the window already holds; the button may not go back to the
    // database.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BKARARNAME"); }));
  });
  // The cell takes the fourth line as shown, not the latest graduation.
  EXPECT_EQ(saved().text(8, 3), "Okul2 Fak Böl - 1/6/2002 Lisans");
}

TEST_F(Docolr, APickWithoutRecordsLeavesNothingOfTheLastPerson) {
  add_person(42, "42424242420", "Kadrosuz", "Kişi");
  ui::ScriptedPrompts prompts;
  run([&](QDialog* w) {
    enter(w, "SIC_NUM", "41");
    // Picked straight after 41 in the same window, so a field that is not reset would still show
    // 41's post.
    enter(w, "SIC_NUM", "42");
    for (const char* f : {"YKAD", "EGOR1", "EGA", "EKH_TAR", "KHAGOS_E", "NER1"}) EXPECT_EQ(text_of(w, f), "") << f;
    EXPECT_EQ(text_of(w, "AD"), "Kadrosuz");
    enter(w, "SIC_NUM", "43");  // no identity record either
    for (const char* f : {"AD", "SOY_AD", "TC_NUM", "DOG_YY"}) EXPECT_EQ(text_of(w, f), "") << f;
    EXPECT_EQ(text_of(w, "KIM_AC"), "Kendi Kadrosu") << "the filling goes on";
  });
  // One message for each of the two failed picks, even though 43 lacks the identity record as well
  // as the post.
  EXPECT_EQ(prompts.texts(), (QStringList{"Bu kişi kayıtlı değildir...", "Bu kişi kayıtlı değildir..."}));
}

TEST_F(Docolr, TheProfileFillsSixInitialsAndTheBlankOneEmptiesThem) {
  run([&](QDialog* w) {
    auto* profile = child<QComboBox>(w, "KULAD");
    const int i = profile->findText("Profil");
    ASSERT_GE(i, 0);
    profile->setCurrentIndex(i);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it to start the filling.
    emit profile->activated(i);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(text_of(w, QStringLiteral("AD%1").arg(k)), QStringLiteral("Ad %1").arg(k));
      EXPECT_EQ(text_of(w, QStringLiteral("UN%1").arg(k)), QStringLiteral("Unvan %1").arg(k));
    }
    // The profile's code is its group number, 105, not its position in the combo box.
    EXPECT_EQ(text_of(w, "KUL_KOD"), "105");
    // The blank entry is looked up by its data, 0, so its place in the list does not matter.
    const int blank = profile->findData(0);
    ASSERT_GE(blank, 0);
    profile->setCurrentIndex(blank);
    emit profile->activated(blank);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(text_of(w, QStringLiteral("AD%1").arg(k)), "") << k;
  });
}

TEST_F(Docolr, TheApproverLinesFollowTheRectorBox) {
  for (bool ra : {false, true}) {
    ui::ScriptedPrompts prompts;
    if (ra) prompts.answer_next(ui::Answer::Yes);  // the second sheet replaces the first
    run([&](QDialog* w) {
      enter(w, "SIC_NUM", "41");
      if (ra) child<QCheckBox>(w, "RA")->click();
      press(w, "BKARARNAME");
    });
    const sheet::Grid g = saved();
    // The name stays on row 37 either way. Ticking the box puts "Rektör a." on row 38 and pushes
    // the approver's own title down to row 39.
    EXPECT_EQ(g.text(37, 4), "Onay Veren");
    EXPECT_EQ(g.text(38, 4), ra ? "Rektör a." : "Rektör") << ra;
    EXPECT_EQ(g.text(39, 4), ra ? "Rektör" : "") << ra;
  }
  // A refused replacement keeps the sheet there is.
  ui::ScriptedPrompts prompts;
  prompts.answer_next(ui::Answer::No);
  run([&](QDialog* w) { press(w, "BKARARNAME"); });
  EXPECT_EQ(saved().text(38, 4), "Rektör a.");
}

TEST_F(Docolr, TheSheetBeforeAnyPickHoldsOnlyTheFixedParts) {
  ui::ScriptedPrompts prompts;
  run([&](QDialog* w) {
    // Text that is not a number must leave the decision number off the sheet, not print as typed.
    type(w, "KAR_NUM", "abc");
    press(w, "BKARARNAME");
  });
  const QString year = QString::number(QDate::currentDate().year());
  const sheet::Grid g = saved("docolr-0.xlsx");
  EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(g.text(3, 1), "Sicil Numarası ..: 0");
  EXPECT_EQ(g.text(3, 3), "Adı ve Soyadı ..:  ");
  EXPECT_EQ(g.text(3, 6).trimmed(), "Karar Tarih ve No ..:") << "no date and no number";
  EXPECT_EQ(g.text(12, 4), "Görev Aylığı ");
  // Labels are written even when there is no value to follow them; cells that hold only a value
  // stay empty.
  EXPECT_EQ(g.text(4, 6), "TC Kimlik No ..: ") << "a label alone";
  // The person's, the posts' and the basis' cells stay empty.
  const std::pair<int, int> person_cells[] = {{5, 3},  {9, 4},  {10, 4}, {11, 4}, {13, 2}, {13, 4}, {13, 6},
                                              {14, 4}, {15, 4}, {16, 4}, {20, 4}, {21, 4}, {22, 4}, {25, 4},
                                              {26, 2}, {29, 1}, {46, 1}};
  for (auto [r, c] : person_cells) EXPECT_EQ(g.text(r, c), "") << r << "/" << c;
  // The signers come from the state and not from a pick, so they are on the sheet already.
  EXPECT_EQ(g.text(31, 7), "Gen Sek");
  EXPECT_EQ(g.text(37, 4), "Onay Veren");
  EXPECT_EQ(g.text(43, 1), "Sayı  : B.30.2.VLM.0.70.71.00/");
  EXPECT_EQ(g.text(48, 2), "Yukarıda adı, soyadı yazılı personele ilişkin karar örneği gösterilmiştir.");
  EXPECT_EQ(g.text(53, 7), "İmza Atan");
  // Day and month are left as dots to be filled in by hand, and the initialling official's title
  // shares the cell; the name follows in column 3 after a colon.
  EXPECT_EQ(g.text(56, 1), ".../.../" + year + " Şube Müdürü");
  EXPECT_EQ(g.text(56, 3), ": Paraf Bir");
}

TEST_F(Docolr, ADecisionNumberThatIsNoNumberLeavesF3Blank) {
  struct Case {
    const char* typed;
    bool shown;
  } cases[] = {{"0", false}, {"abc", false}, {"123", true}};
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    // From the second case on docolr-41.xlsx already exists, and Yes lets the new sheet replace
    // it.
    prompts.answer_next(ui::Answer::Yes);
    run([&](QDialog* w) {
      enter(w, "SIC_NUM", "41");
      type(w, "KAR_NUM", c.typed);
      press(w, "BKARARNAME");
    });
    // Rows and columns count from 1, so row 3, column 6 is cell F3.
    const QString f3 = saved().text(3, 6);
    const QString head = "Karar Tarih ve No ..: " + QDate::currentDate().toString("dd/MM/yyyy");
    // The date is printed in all three cases; only a number other than zero is added, after four
    // spaces. Trimming ignores what padding is left without it.
    EXPECT_EQ(f3.trimmed(), c.shown ? head + "    123" : head) << c.typed;
  }
}

TEST_F(Docolr, AnOfficialPickedHereSignsTheNextLetter) {
  run([&](QDialog* w) {
    auto* approver = child<QComboBox>(w, "POL_ADI");
    const int i = approver->findText("Ayşe Kara");
    ASSERT_GE(i, 0);
    approver->setCurrentIndex(i);
    emit approver->activated(i);
    // The title follows the chosen name: both come from the same row of group 25.
    EXPECT_EQ(text_of(w, "POL_UNV"), "Rektör Yardımcısı");
  });
  // The choice is written to the shared state, where the next letter looks for its signer.
  EXPECT_EQ(state.POL_ADI, "Ayşe Kara");
  auto ctx = context();
  // The steps are registered before open_screen, because they have to run while that dialog is
  // open.
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(text_of(d, "OAD"), "Ayşe Kara");  // the resignation approval is signed by the approver
    EXPECT_EQ(text_of(d, "OUNVAN"), "Rektör Yardımcısı");
    d->reject();
  });
  ASSERT_TRUE(frame::open_screen("istifa", ctx));
}

TEST_F(Docolr, TheSheetOfAFixturePersonMatchesItsGolden) {
  add_education(41, "Hacettepe", "Tıp", "Tıp", QDate(1999, 6, 30), 8);
  // The level 17 row makes 10/04/2023 the new date of the three tracks in the golden sheet.
  add_education(41, "ÜAK", "", "", QDate(2023, 4, 10), 17);
  const BuiltSheet b = picked_sheet(41);
  // Today's date is replaced by a fixed word before the comparison, so the golden text holds on
  // any day. Row heights, wrapping and text format are compared along with the cell texts.
  EXPECT_EQ(sheet_dump(b, {.rows = 68, .columns = 8, .heights = true, .wrap = true, .text_format = true}).replace(QDate::currentDate().toString("dd/MM/yyyy"), "TODAY"),
            golden_text("tests/fixtures/letters/docolr.txt"));
  EXPECT_EQ(b.book.caption(), "İDARİ PERSONEL DERECE TERFİSİ DÖKÜMÜ");
  EXPECT_FALSE(b.book.sheet().gridlines());
}

}  // namespace
