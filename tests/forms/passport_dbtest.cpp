/*
 * Checks the service and special passport screens from the database row to the saved page. The
 * fixture fills the code, title, unit and person tables, then run() opens a screen and drives it
 * through queued steps, while find() loads a person within a limit of statements. Registry answers
 * go through a counting registry, so a test can tell how often it was asked. The contact line and
 * the page builders are also tested alone, without a screen, and the built pages are compared with
 * golden files.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QRadioButton>

#include "forms/form_window.h"
#include "forms/passport.h"
#include "forms/screens.h"
#include "platform/sheet/reader.h"
#include "platform/text/pictures.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "tests/support/golden.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/photos.h"
#include "tests/support/registry_answers.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using forms::PassportKind;

namespace {

QString d6(const QDate& d) { return text::format_picture(d, "d6"); }

// Persons differ by title, degree and photo so that each test finds its case here: 31 is filled
// completely, 32 has the work telephone as the contact detail set here, 33 has a cadre added with
// false, and 41 to 44 cover the wording of the degree. Rows are written before load_lists(), which
// has to see them.
class Passport : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // The registry's database side is installed before the counting registry is made on the same
    // connection.
    ASSERT_EQ(frame::install_identity_registry(t.db()), 0) << t->driver_text().toStdString();
    registry = std::make_unique<CountedRegistry>(t.db());
    // This row supplies both the 903.56 that ends the document number and the subject text of the
    // letter.
    add_code(95, 56, "903.56", "Pasaport talebi");
    add_code(94, 1, "B.30.2.VLM.0.70.71.00/PASAPORT");
    add_code(8, 1, "Evli");
    // Degrees 1, 3 and 5 get a wording and 7 gets none, which later shows as empty brackets.
    add_code(65, 1, "Bir");
    add_code(65, 3, "Üç");
    add_code(65, 5, "Beş");
    add_code(2, 5, "Lisans");
    add_code(2, 6, "Yüksek Lisans");
    add_code(25, 1, "Genel Sekreter", "Ahmet Yıldız");
    add_title(50, "Memur");
    add_title(105, "Profesör");
    add_title(250, "Şef");
    add_title(310, "İşçi");
    add_unit(5, 0, 0, "Fakülte");
    staff(31, "Can", "Öz", 50, 3);
    schema::Pnk p;
    p.SIC_NUM = 31;
    ASSERT_EQ(t->get(p), 0);
    // The row as read stays in p and the changes go into a copy, because put() takes both the old
    // and the new row.
    schema::Pnk c = p;
    c.MED_KOD = 1;
    c.EV_TEL = "2223344";
    c.IS_TEL = "3124445566";
    c.IS_DAH = "123";
    c.INT_ADR = "can@velmora.edu.tr";
    c.CILT_NO = 12;
    ASSERT_EQ(t->put(p, c), 0);
    staff(32, "Ece", "Ak", 50, 3);
    ASSERT_EQ(t->exec("UPDATE pnk SET IS_TEL = '3120000000' WHERE SIC_NUM = 32"), 0);
    staff(41, "Ali", "Hoca", 105, 1);
    add_education(41, "Velmora Üni.", "Fen Fak.", "Fizik", QDate(1995, 6, 30), 5);
    // The empty date marks a study without a graduation date.
    add_education(41, "Velmora Üni.", "Fen Bil. Enst.", "Fizik", {}, 6);
    staff(42, "Şule", "Şef", 250, 5);
    staff(43, "İsa", "Usta", 310, 2);
    staff(44, "Oya", "Genç", 105, 7);
    add_person(33, "33333333330", "Ayrılan", "Kişi");
    add_cadre(33, 5, 5, 50, false);
    ASSERT_TRUE(save_photo(31));
    ASSERT_TRUE(save_photo(33));
    state.user_number_prefix = "B.30.2.VLM";
    forms::register_screens();
    load_lists();
  }
  void staff(qint64 sic, const QString& first, const QString& surname, int title, int degree) {
    // The identity number is derived from the staff number: 31 gives 31000000010, eleven digits,
    // which the find test expects back.
    add_person(sic, QString::number(sic * 1000000000LL + 10), first, surname);
    add_cadre(sic, 5, 5, title);
    // The degree is written by a separate update, so the cadre row has to be added first.
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_DER = :d WHERE SIC_NUM = :s", {{":d", degree}, {":s", sic}}), 0);
  }
  void run(PassportKind kind, const std::function<void(forms::FormWindow*)>& steps) {
    auto ctx = context();
    // The steps are queued before the screen is opened, since passport_screen() returns after the
    // dialog has been closed. The screen asks the fixture's registry, so its count covers button
    // presses too.
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<forms::FormWindow*>(d));
      d->reject();
    });
    forms::passport_screen(ctx, kind, *registry);
  }
  void find(QWidget* w, qint64 sic) {
    // The number is typed outside the counted block, so the limit covers the press of the find
    // button alone.
    type(w, "SIC_NUM", QString::number(sic));
    // PostgreSQL may add the round trip that prepares a statement.
    EXPECT_TRUE(sends_at_most(t.db(), 4, 5, [&] { press(w, "BBUL"); })) << sic;
  }
  bool has_photo(QWidget* w) { return child<ui::PhotoControl>(w, "RESIM")->has_photo(); }
  // A page the screen saved, read back.
  sheet::Grid saved(const QString& name) {
    // The name is joined straight to the folder, so output_folder() has to end with a separator. A
    // page that cannot be read fails the test with its name and the reader's message.
    const sheet::ReadResult r = sheet::read_first_sheet(output_folder() + name + ".xlsx");
    EXPECT_TRUE(r.ok()) << name.toStdString() << " " << r.message.toStdString();
    return r.grid;
  }
  // Made anew in SetUp(), so its list of questions starts empty for each test.
  std::unique_ptr<CountedRegistry> registry;
};

TEST_F(Passport, BothScreensOpenWithTheirDefaults) {
  // Taken once, so the expected texts of both screens rest on the same day.
  const QDate today = QDate::currentDate();
  struct Case {
    PassportKind kind;
    const char* title;
    const char* procedure;
  } cases[] = {{PassportKind::service, "   HİZMET PASAPORTU ( 77 - hpasport )", "hpasport"},
               {PassportKind::special, "   YENİ PASAPORT ( 77 - ypasport )", "pasport3"}};
  for (const Case& c : cases)
    run(c.kind, [&](forms::FormWindow* w) {
      EXPECT_EQ(w->windowTitle(), c.title);
      EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.56");
      EXPECT_EQ(text_of(w, "EKONU"), "Pasaport talebi");
      EXPECT_EQ(text_of(w, "TARIH"), d6(today));
      if (c.kind == PassportKind::service) {
        EXPECT_EQ(text_of(w, "BAS_TAR"), d6(today));
        // The service screen presets a period of 30 days from today, for example 18/12 to 17/1.
        EXPECT_EQ(text_of(w, "BIT_TAR"), d6(today.addDays(30)));
        EXPECT_TRUE(child<QRadioButton>(w, "KAMPER_1")->isChecked());
      } else {
        // The special screen has no separate field for the degree's wording and none for the
        // country; its degree field carries the wording itself.
        EXPECT_EQ(w->findChild<QWidget*>("KAD_DER_ACI"), nullptr);
        EXPECT_EQ(w->findChild<QWidget*>("ULK_ADI"), nullptr);
      }
      expect_fits_screen(w);
      screenshot(w, QString(c.procedure) + ".png");
    });
  EXPECT_TRUE(frame::screen_exists("hpasport") && frame::screen_exists("pasport3"));
}

TEST_F(Passport, TheFindAndALeaverWhoKeepsTheCadreFields) {
  ui::ScriptedPrompts prompts;
  run(PassportKind::service, [&](forms::FormWindow* w) {
    find(w, 31);
    EXPECT_EQ(text_of(w, "TC_NUM"), "31000000010");
    EXPECT_EQ(text_of(w, "PER_ADI"), "Can");
    EXPECT_EQ(text_of(w, "MED_ACI"), "Evli");
    EXPECT_EQ(text_of(w, "CILT_NO"), "12");
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Memur");
    EXPECT_EQ(text_of(w, "KAD_DER"), "3");
    EXPECT_EQ(text_of(w, "KAD_DER_ACI"), "Üç");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.56[31]-");
    EXPECT_TRUE(has_photo(w));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();

    // The same window now goes from 31 to 33. Fields of the person row are replaced or emptied,
    // but title, degree and the bracketed number stay those of 31, because no cadre was found to
    // replace them.
    find(w, 33);
    EXPECT_EQ(prompts.texts(), QStringList{"Kadro Kaydı Bulunamadı.."});
    EXPECT_EQ(text_of(w, "TC_NUM"), "33333333330");
    EXPECT_EQ(text_of(w, "PER_ADI"), "Ayrılan");
    // Emptied because 33 has no marital code; the "Evli" of the person before must not remain.
    EXPECT_EQ(text_of(w, "MED_ACI"), "");
    EXPECT_TRUE(has_photo(w));
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Memur");
    EXPECT_EQ(text_of(w, "KAD_DER"), "3");
    EXPECT_EQ(text_of(w, "KAD_DER_ACI"), "Üç");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.56[31]-");

    // An unknown number empties the person's fields too, and again leaves the cadre fields as they
    // were.
    find(w, 999);
    EXPECT_EQ(prompts.texts().last(), "Kayıt Bulunamadı..");
    EXPECT_EQ(text_of(w, "TC_NUM"), "");
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Memur");
  });
}

TEST_F(Passport, SpecialDegreeStatementsAndEducationLines) {
  ui::ScriptedPrompts prompts;
  // The title chooses the wording: 105 gives the text with 2547, 250 the one with 657, and 310 the
  // bare degree. Degree 7 has no code row, so its brackets stay empty.
  struct Case {
    qint64 sic;
    const char* degree;
    const char* education;
    int lines;
  } cases[] = {
      // In graduation order: the unfinished master's ended on day 0, before the bachelor's.
      {41, "2547 sayılı Yasa, Kadro Derecesi : 1 (Bir)", "Velmora Üni. Fen Bil. Enst. Fizik Yüksek Lisans", 2},
      {42, "657 sayılı D.M.K. , Kadro Derecesi : 5 (Beş)", "", 0},
      {43, "2", "", 0},
      {44, "2547 sayılı Yasa, Kadro Derecesi : 7 ()", "", 0},
  };
  // The four persons are found in one window, so the list of 41 with its two lines must be gone
  // when 42 shows none.
  run(PassportKind::special, [&](forms::FormWindow* w) {
    for (const Case& c : cases) {
      find(w, c.sic);
      EXPECT_EQ(text_of(w, "KAD_DER"), c.degree) << c.sic;
      EXPECT_EQ(text_of(w, "EGI_D1"), c.education) << c.sic;
      // The field shows the first line of the list, the study without a date; that line carries no
      // date part, while the second shows 30/06/1995.
      auto* list = child<QComboBox>(w, "EGI_D1");
      ASSERT_EQ(list->count(), c.lines) << c.sic;
      if (c.lines == 2) EXPECT_EQ(list->itemText(1), "Velmora Üni. Fen Fak. Fizik - 30/06/1995 Lisans");
    }
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

TEST_F(Passport, TheNumberWithoutAPersonEndsWithTheFilePlanCode) {
  run(PassportKind::service, [&](forms::FormWindow* w) {
    pick_index(w, "ESAYI", 1);  // row 0 is the list's blank one
    // The picked text is kept up to the P after the slash, and the file plan code is joined with a
    // dash. Finding a person then adds the staff number in square brackets and a closing dash.
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/P-903.56");
    find(w, 31);
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/P-903.56[31]-");
  });
}

TEST_F(Passport, ASigningOfficialPickedHoldsForTheNextScreen) {
  // The pick is made in a window that closes again. Name and title live on in the shared login
  // state, from which the special screen fills its fields.
  run(PassportKind::service, [&](forms::FormWindow* w) { pick_index(w, "PON_ADI", 1); });
  EXPECT_EQ(state.PON_ADI, "Ahmet Yıldız");
  EXPECT_EQ(state.PON_UNV, "Genel Sekreter");
  run(PassportKind::special, [&](forms::FormWindow* w) {
    EXPECT_EQ(text_of(w, "PON_ADI"), "Ahmet Yıldız");
    EXPECT_EQ(text_of(w, "PON_UNV"), "Genel Sekreter");
  });
}

TEST_F(Passport, FamilyMembersFromTheRegistry) {
  // Longer than the first-name field takes, so the row that uses it expects a shorter name.
  const QString name30 = QString(30, QChar(u'Ş'));
  // Builds a complete answer as a map from position to text. Entries in "more" replace the
  // defaults, so a row states just what differs from a complete person: {7, ""} takes away the
  // father's name.
  auto full = [](const char* marital, std::map<int, QString> more = {}) {
    std::map<int, QString> at = {{1, "AYŞE"}, {2, "ÖZ"},      {3, "01.02.1980"}, {5, "FATMA"}, {7, "ALİ"},
                                 {10, "SİVAS"}, {14, marital}, {17, "12"},         {18, "34"},  {19, "MERKEZ"},
                                 {20, "7"},    {21, "SİVAS"},  {22, "ZARA"},       {26, "A12B34567"},
                                 {29, "ZARA"}, {32, "05.06.2010"}};
    for (const auto& [k, v] : more) at[k] = v;
    return registry_answer(at);
  };
  const struct Answer {
    const char* tc;
    QString text;
  } answers[] = {
      {"10000000001", full("Bosanmis")},        {"10000000002", full("EvliliginFeshi")},
      {"10000000003", full("EvliliginIptali")}, {"10000000004", full("Bilinmeyen")},
      {"10000000005", full("BEKAR", {{1, name30}})},
      {"10000000006", full("Bekar", {{7, ""}})},  // no father's name
      {"10000000007", full("Evli")},
  };
  for (const Answer& a : answers) add_registry_answer(t.db(), a.tc, a.text);

  // Each row gives one answer and its effect on a slot that held old values. Known marital words
  // are respelled, as "Bosanmis" to "Boşanmış"; an unknown word empties the field; "BEKAR" in
  // capitals leaves the old "eski" standing.
  struct Case {
    const char* what;
    PassportKind kind;
    const char* tc;
    bool spouse;
    const char* marital;  // the slot's marital text after the fetch
    const char* first_name;
    const char* serial;  // SER_NUM (special) or NUF_SER (service)
    // A spouse whose answer lacks the father's name is asked for again, up to 20 times in all. A
    // complete answer ends this after one, an unknown number is not repeated, and an empty number
    // is never sent.
    int asked;
    int messages;
  } cases[] = {
      {"Bosanmis", PassportKind::service, "10000000001", false, "Boşanmış", "AYŞE", "", 1, 0},
      {"EvliliginFeshi", PassportKind::service, "10000000002", false, "Evliliğin Feshi", "AYŞE", "", 1, 0},
      {"EvliliginIptali whole", PassportKind::special, "10000000003", false, "Evliliğin İptali", "AYŞE", "A12B34567", 1, 0},
      {"Bilinmeyen empties", PassportKind::special, "10000000004", false, "", "AYŞE", "A12B34567", 1, 0},
      {"capitals match nothing, name cut", PassportKind::service, "10000000005", false, "eski", "ŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞ", "", 1, 0},
      {"spouse without father asked 20 times", PassportKind::special, "10000000006", true, "Bekar", "AYŞE", "A12B34567", 20, 0},
      {"complete spouse asked once", PassportKind::service, "10000000007", true, "Evli", "AYŞE", "", 1, 0},
      {"unknown number, no retry", PassportKind::special, "19999999999", true, "eski", "", "", 1, 1},
      {"empty number, one message", PassportKind::service, "", true, "eski", "", "", 0, 1},
  };
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    // The registry is shared by the rows, so its list is cleared to count each row alone.
    registry->asked.clear();
    forms::FamilySlot slot;
    slot.TC_NUM = c.tc;
    // The old values make the outcomes distinguishable: a field that still holds "eski" was left
    // alone, and an empty one was emptied by the fetch.
    slot.MED_ACI = "eski";
    slot.PER_ADI = "Önceki";
    slot.NUF_SER = "A01";
    slot.NUF_NUM = "123456";
    slot.SER_NUM = "ESKİ";
    const int asked = forms::fetch_family_member(t.db(), *registry, state, slot, c.kind, c.spouse);
    EXPECT_EQ(asked, c.asked) << c.what;
    // The returned count is compared with the questions the registry really received.
    EXPECT_EQ(registry->asked.size(), c.asked) << c.what;
    EXPECT_EQ(prompts.texts().size(), c.messages) << c.what << " " << prompts.texts().join("|").toStdString();
    EXPECT_EQ(slot.MED_ACI, c.marital) << c.what;
    EXPECT_EQ(slot.PER_ADI, c.first_name) << c.what;
    EXPECT_EQ(slot.TC_NUM, c.tc) << c.what << ": the number stays";
    // The special passport takes the serial from the answer into SER_NUM. The service passport
    // uses series and number instead, and the fetch empties both.
    EXPECT_EQ(c.kind == PassportKind::special ? slot.SER_NUM : slot.NUF_SER, c.serial) << c.what;
    if (c.kind == PassportKind::service) EXPECT_EQ(slot.NUF_NUM, "") << c.what;
    // An empty expected name marks the rows where no person came back.
    if (*c.first_name) {
      EXPECT_EQ(slot.DOG_TAR, "01.02.1980") << c.what << ": registry dates kept as text";
      EXPECT_EQ(slot.MAH_KOY, "MERKEZ") << c.what;
      EXPECT_EQ(slot.VER_TAR, "05.06.2010") << c.what;
      EXPECT_EQ(slot.NUF_ILC, "ZARA") << c.what;
      EXPECT_EQ(slot.CILT_NO, "7") << c.what;
    } else {
      // The joined text is empty only if all three fields are.
      EXPECT_EQ(slot.DOG_TAR + slot.SOY_ADI + slot.NUF_IL, "") << c.what << ": copied fields emptied";
    }
  }
}

TEST_F(Passport, TheRegistryButtonsFillTheirSlot) {
  add_registry_answer(t.db(), "10000000009", registry_answer({{1, "KIZ"}, {2, "ÖZ"}, {5, "ANA"}, {7, "BABA"}}));
  ui::ScriptedPrompts prompts;
  run(PassportKind::service, [&](forms::FormWindow* w) {
    // With neither a staff number nor an identity number the button gives a message. The single
    // question counted at the end shows that this press did not reach the registry.
    press(w, "BMRNS2");
    EXPECT_EQ(prompts.texts(), QStringList{"Sicil No veya TC NO gerekli.."});
    type(w, "TC_NUM5", "10000000009");
    type(w, "NUF_SER5", "A01");
    // The fetch is held to one statement, or two when it has to be prepared first.
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(w, "BMRNS5"); }));
    EXPECT_EQ(text_of(w, "PER_ADI5"), "KIZ");
    EXPECT_EQ(text_of(w, "BAB_ADI5"), "BABA");
    // The typed series is emptied by the service kind's fetch, as in the slot test.
    EXPECT_EQ(text_of(w, "NUF_SER5"), "");
    EXPECT_EQ(text_of(w, "PER_ADI4"), "") << "other slots untouched";
  });
  EXPECT_EQ(registry->asked.size(), 1);
}

// Each part brings its own leading text and is left out when its field is blank. Trailing spaces
// are trimmed, so "123 " gives "/123", and a field of two spaces counts as blank. The extension is
// written even without a work telephone.
TEST(PassportContactLine, BuiltFromWhatIsThere) {
  struct Case {
    const char* ev, *is, *dah, *mail;
    const char* line;
  } cases[] = {
      {"2223344", "", "", "", "Ev tlf: 2223344"},
      {"", "3124445566", "", "", "  İs tlf: 3124445566"},
      {"", "", "123", "", "/123"},
      {"2223344", "", "123 ", "", "Ev tlf: 2223344/123"},
      {"", "", "", "a@b.tr", "    E-posta : a@b.tr"},
      {"2223344", "3124445566 ", "123", "a@b.tr", "Ev tlf: 2223344  İs tlf: 3124445566/123    E-posta : a@b.tr"},
      {"  ", "", "", "", ""},
  };
  for (const Case& c : cases) {
    schema::Pnk p;
    p.EV_TEL = c.ev;
    p.IS_TEL = c.is;
    p.IS_DAH = c.dah;
    p.INT_ADR = c.mail;
    EXPECT_EQ(forms::contact_line(p), c.line) << c.line;
  }
}

// A person with four family members, as a filled screen holds them.
forms::PassportFields filled_form() {
  forms::PassportFields f;
  // A reference into f, so the assignments below fill the person part of the returned form.
  schema::Pnk& s = f.SCR;
  s.SIC_NUM = 31;
  s.TC_NUM = "31000000010";
  s.SOY_ADI = "ÖZ";
  s.PER_ADI = "CAN";
  s.BAB_ADI = "ALİ";
  s.ANA_ADI = "FATMA";
  s.DOG_YER = "SİVAS";
  s.DOG_TAR = QDate(1970, 3, 4);
  s.NUF_IL = "SİVAS";
  s.NUF_ILC = "ZARA";
  s.MAH_KOY = "MERKEZ";
  s.CILT_NO = 12;
  s.AIL_NUM = "34";
  s.SIR_NUM = "56";
  s.VER_YER = "ZARA";
  s.VER_TAR = QDate(2001, 11, 12);
  s.NUF_SER = "A01";
  s.NUF_NUM = "123456";
  s.SER_NUM = "A12B34567";
  s.EV_TEL = "2223";
  s.IS_TEL = "3124445566";
  s.IS_DAH = "123";
  s.CEP_TLF = "5321234567";
  s.INT_ADR = "can@velmora.edu.tr";
  s.ADR1 = "Gül Sok. 5";
  s.ADR2 = "Kızılay";
  s.EV_IL = "NORVEST";
  // The form holds the staff number apart from the person row, so it is set in both.
  f.SIC_NUM = 31;
  f.MED_ACI = "Evli";
  f.TARIH = "18/12/2026";
  f.UNV_ADI = "Memur";
  f.KAD_DER = "3";
  f.KAD_DER_ACI = "Üç";
  f.ULK_ADI = "ALMANYA";
  f.OGR_ADR1 = "Yurt 1";
  f.OGR_ADR2 = "Ankara";
  f.EGI_D1 = "Velmora Üni. Fen Fak. Fizik - 30/6/1995 Lisans";
  f.BAS_TAR = QDate(2026, 12, 18);
  f.BIT_TAR = QDate(2027, 1, 17);
  f.POL_ADI = "Ahmet Yıldız";
  f.POL_UNV = "Genel Sekreter";
  f.PON_ADI = "Ayşe Kara";
  f.PON_UNV = "Daire Başkanı";
  const char* names[] = {"EŞ", "BİR", "İKİ", "ÜÇ"};
  // Slot 0 is the spouse, with parents of her own; slots 1 to 3 are children who name the
  // applicant and the spouse as parents. Numbers and dates follow k, so a value printed in the
  // wrong slot shows in the golden file: k = 2 gives 40000000002, 03.01.2000 and 62.
  for (int k = 0; k < 4; ++k) {
    forms::FamilySlot& m = f.members[size_t(k)];
    m.TC_NUM = QString("4000000000%1").arg(k);
    m.SOY_ADI = "ÖZ";
    m.PER_ADI = names[k];
    m.BAB_ADI = k == 0 ? "VELİ" : "CAN";
    m.ANA_ADI = k == 0 ? "ZEYNEP" : "EŞ";
    m.DOG_YER = "ANKARA";
    m.DOG_TAR = QString("0%1.01.2000").arg(k + 1);
    m.MED_ACI = k == 0 ? "Evli" : "Bekar";
    m.NUF_IL = "SİVAS";
    m.NUF_ILC = "ZARA";
    m.MAH_KOY = "MERKEZ";
    m.CILT_NO = "12";
    m.AIL_NUM = "34";
    m.SIR_NUM = QString::number(60 + k);
    m.VER_YER = "ZARA";
    m.VER_TAR = "10.10.2010";
    // The last child has no series or number, which puts the empty card cell into the golden
    // pages.
    m.NUF_SER = k == 3 ? "" : "B02";
    m.NUF_NUM = k == 3 ? "" : QString("65432%1").arg(k);
    m.SER_NUM = QString("S%1").arg(k);
  }
  return f;
}

TEST(PassportPages, GoldenPagesOfBothKinds) {
  const forms::PassportFields filled = filled_form();
  // All but the date stays at its default, to show how a page prints without a person.
  forms::PassportFields empty;
  empty.TARIH = "18/12/2026";
  QTemporaryDir dir;
  struct Case {
    const char* file;
    const forms::PassportFields* fields;
    PassportKind kind;
    bool front;
  } cases[] = {
      {"service_front", &filled, PassportKind::service, true},  {"service_back", &filled, PassportKind::service, false},
      {"special_front", &filled, PassportKind::special, true},  {"special_back", &filled, PassportKind::special, false},
      {"service_front_empty", &empty, PassportKind::service, true},
  };
  for (const Case& c : cases) {
    sheet::Workbook book =
        c.front ? forms::build_passport_front_page(*c.fields, c.kind) : forms::build_passport_back_page(*c.fields, c.kind);
    EXPECT_EQ(book.error(), "") << c.file;
    const QString path = dir.path() + "/" + c.file + ".xlsx";
    // The file for looking at is written first, because the next line moves the workbook away.
    EXPECT_EQ(book.write_xlsx(path), "");
    const BuiltSheet b = written_and_read(std::move(book));
    expect_golden(QString("tests/fixtures/forms/passport/%1.txt").arg(c.file), sheet_dump(b, {.rows = 68,
                                            .columns = 7,
                                            .caption = true,
                                            .orientation = true,
                                            .heights = true,
                                            .pictures = true,
                                            .font = true,
                                            .bold = true,
                                            .wrap = true}));
    // The environment variable can name a folder for looking at the pages; without it the
    // temporary folder is used.
    look_at(path, qEnvironmentVariable("PERSONEL_LOOK_AT", dir.path()));
  }
}

// The same sentence stands in row 7 of the service page and row 8 of the special one. Without a
// date it must end at "ederim." with no space left behind.
TEST(PassportPages, TheUndertakingEndsWithTheDateOrWithItsFullStop) {
  forms::PassportFields f;
  for (const char* date : {"", "18/12/2026"}) {
    f.TARIH = date;
    const BuiltSheet service = written_and_read(forms::build_passport_back_page(f, PassportKind::service));
    const BuiltSheet special = written_and_read(forms::build_passport_back_page(f, PassportKind::special));
    const QString end = *date ? QString("ederim. ") + date : QString("ederim.");
    EXPECT_TRUE(service.grid.text(7, 2).endsWith(end)) << service.grid.text(7, 2).toStdString();
    EXPECT_TRUE(special.grid.text(8, 2).endsWith(end)) << special.grid.text(8, 2).toStdString();
    // An empty field still prints the one space that stands before its value.
    EXPECT_EQ(service.grid.text(16, 2), " ");
    EXPECT_EQ(special.grid.text(18, 3), ": " + QString(7, ' ')) << "the home telephone keeps its width";
  }
}

TEST_F(Passport, PagesFromTheScreenForTwoPersons) {
  ui::ScriptedPrompts prompts;
  run(PassportKind::service, [&](forms::FormWindow* w) {
    // Pressed before any person is found: the page is made from the fields as they stand, without
    // a statement, and its file name ends in 0.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BEXCEL1"); }));
    const sheet::Grid blank = saved("hpasport-on-0");
    EXPECT_EQ(blank.text(29, 3), " ");
    EXPECT_EQ(blank.text(42, 3), " 0");
    // Series and number are both empty, so the leading space and the separator between them are
    // what remains.
    EXPECT_EQ(blank.text(47, 4), "  - ");
    EXPECT_EQ(blank.text(53, 4), text::format_picture(QDate::currentDate(), "d06")) << "the preset start, unprefixed";
    find(w, 31);
    press(w, "BEXCEL1");
    EXPECT_EQ(saved("hpasport-on-31").text(56, 4), " Ev tlf: 2223344  İs tlf: 3124445566/123    E-posta : can@velmora.edu.tr");
    // A second person in the same window shows that the contact line is built again: nothing of
    // 31's home telephone, extension or e-mail may stay. The three spaces are the cell's own one
    // and the two that begin the work part.
    find(w, 32);
    press(w, "BEXCEL1");
    EXPECT_EQ(saved("hpasport-on-32").text(56, 4), "   İs tlf: 3120000000");
    // Clearing the date makes the undertaking on the back page end with its full stop.
    type(w, "TARIH", "");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BEXCEL2"); }));
    EXPECT_TRUE(saved("hpasport-arka-32").text(7, 2).endsWith("ederim."));
    EXPECT_EQ(saved("hpasport-arka-32").text(9, 6), "Ece Ak");
  });
  // Headless, each saved page is told where it lies; nothing else is shown.
  EXPECT_EQ(prompts.texts().filter("Dosya kaydedildi: ").size(), 4) << prompts.texts().join("|").toStdString();
  // The total equals the number of saved-file messages, so no other prompt appeared. The four are
  // the front pages of 0, 31 and 32 and the back page of 32.
  EXPECT_EQ(prompts.texts().size(), 4);
}

}  // namespace

namespace {

// The ready-made forms of the service screen: the public-servant choice as the screen
// holds it, the contact line rebuilt for each person.
TEST_F(Passport, TheReadyMadeFormsFromTheServiceScreen) {
  // Searches the whole grid, with rows and columns counted from 1, because these tests care that a
  // value was written and not where the layout puts it. The cell must match exactly, leading
  // spaces included.
  auto cell_of = [](const sheet::Grid& g, const QString& value) {
    for (int r = 1; r <= g.row_count(); ++r)
      for (int c = 1; c <= g.column_count(); ++c)
        if (g.text(r, c) == value) return true;
    return false;
  };
  // The photo share not connected: the layouts are the program's own, so the forms are made.
  state.photo_share_connected = false;
  ui::ScriptedPrompts prompts;
  run(PassportKind::service, [&](forms::FormWindow* w) {
    find(w, 31);
    child<QRadioButton>(w, "KAMPER_2")->click();
    // The form is filled from what the screen holds, so no statement is allowed.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BHPASPORT1"); }));
    const sheet::Grid first = saved("hpasport1-31");
    EXPECT_TRUE(cell_of(first, " Ev tlf: 2223344  İs tlf: 3124445566/123    E-posta : can@velmora.edu.tr"));
    EXPECT_TRUE(cell_of(first, "X"));
    // After the change of person the form must carry the new telephone alone, under a file name
    // with the new number.
    find(w, 32);
    press(w, "BHPASPORT1");
    EXPECT_TRUE(cell_of(saved("hpasport1-32"), "   İs tlf: 3120000000"));
    press(w, "BHPASPORT2");
    EXPECT_TRUE(cell_of(saved("hpasport2-32"), "Ece Ak"));
  });
  // Three saved files: the first form for 31 and for 32, and the second form for 32.
  EXPECT_EQ(prompts.texts().filter("Dosya kaydedildi: ").size(), 3) << prompts.texts().join("|").toStdString();
}

// The button is absent from the special screen, not merely disabled.
TEST_F(Passport, TheSpecialScreenHasNoReadyMadeForms) {
  run(PassportKind::special, [&](forms::FormWindow* w) { EXPECT_EQ(w->findChild<QWidget*>("BHPASPORT1"), nullptr); });
}

}  // namespace
