/*
 * Drives the two identity forms as a user would, by typing into fields and pressing buttons, then
 * checks the screen and the tables. Each test begins with two cadre records, a settings file of
 * its own and the registry installed. Questions and messages go through ScriptedPrompts, which
 * gives the answers and records the texts. A save on the main form writes the person, an outbox
 * row and, for a new person, an account; the guest form writes the person alone. Some tests call
 * the save and check functions directly, without a form.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "frame/identity_registry.h"
#include "person/mispnk.h"
#include "person/person_form.h"
#include "person/pnk.h"
#include "person/pnk_screen.h"
#include "person/identity_checks.h"
#include "person/registry_number.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"
#include "tests/support/smtp_sink.h"
#include "tests/support/source_path.h"
#include "tests/support/rights.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// SetUp stores this as the outbox token, and the golden test puts the same text in place of TOKEN
// in its fixtures.
const QString token = "QUJDRA==@RUZHSA==@SUpLTA==@TU5PUFFSU1RVVg==XYZ";  // 47 characters, made up
// Both numbers have right check digits, so a test that looks for some other refusal is not stopped
// by them.
const QString tc_ayse = "10000000146";
const QString tc_other = "12345678950";

// A registry answer by position; the positions not given are empty.
QString registry_text(std::initializer_list<std::pair<int, QString>> values) {
  // Positions count from 1 and the list from 0. The join sets 43 separators and the last "&"
  // closes position 44.
  QStringList p(44);
  for (const auto& [pos, v] : values) p[pos - 1] = v;
  return p.join('&') + '&';
}

class IdentityScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old value is kept for TearDown. The variable must point into the temporary directory
    // before the first set_setting, so that the test values go there.
    previous_ = qgetenv("PERSONEL_SETTINGS");
    qputenv("PERSONEL_SETTINGS", (settings_dir_.path() + "/settings.ini").toUtf8());
    ASSERT_TRUE(sys::set_setting(sys::key::outbox_token, token));
    ASSERT_TRUE(sys::set_setting(sys::key::institution_id, "1063"));
    testing_support::whole_university_clerk(state);
    // 5000 has cadre unit 7 and duty unit 8; 5001 has 5 for both. 4711 gets no cadre record, and
    // the status label and the access test depend on that.
    add_cadre(5000, 7, 8);
    add_cadre(5001, 5, 5);
    ASSERT_EQ(frame::install_identity_registry(t.db()), 0) << t->driver_text().toStdString();
  }
  void TearDown() override {
    // Forms that are locals of a test are already destroyed by now; this closes top-level windows
    // that are still left.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    // A null value means the variable was not set before, so it is removed and not left behind as
    // an empty text.
    if (previous_.isNull()) qunsetenv("PERSONEL_SETTINGS");
    else qputenv("PERSONEL_SETTINGS", previous_);
  }
  void add_cadre(qint64 sic, qint64 kad_ana, qint64 gor_ana) {
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = kad_ana;
    c.GOR_ANA = gor_ana;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // Both parents' names are filled in because the main form refuses to save a person without them.
  void add_person(qint64 sic, const QString& tc, const QString& first = "Veli", const QString& surname = "Kara") {
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.TC_NUM = tc;
    p.PER_ADI = first;
    p.SOY_ADI = surname;
    p.BAB_ADI = "Ali";
    p.ANA_ADI = "Fatma";
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  void add_answer(const QString& tc, const QString& text) {
    schema::NufusKayit k;
    k.TC_NUM = tc;
    k.CEVAP = text;
    ASSERT_EQ(t->add(k), 0);
  }
  // The identity of a new person as typed on the form.
  void fill_new_person(QWidget* s, const QString& tc) {
    type(s, "TC_NUM", tc);
    type(s, "PER_ADI", "Ayşe");
    type(s, "SOY_ADI", "Yılmaz");
    type(s, "BAB_ADI", "Mehmet");
    type(s, "ANA_ADI", "Zehra");
    type(s, "DOG_TAR", "05.04.1980");
    type(s, "CIN_KOD", "2");
  }
  template <class Row>
  std::vector<Row> all(const QString& tail = {}) {
    return t->template rows<Row>(tail);
  }
  frame::ScreenContext context() { return {t.db(), state, nullptr}; }
  // The form shown and a number no one holds entered, the add question answered as scripted.
  static void open_for_adding(person::PnkScreen& s, ui::ScriptedPrompts& prompts) {
    // The prompts must be new and have Yes as their first answer. The number must not be in the
    // table, or the question would not come and the check below would fail.
    s.show();
    enter(&s, "SIC_NUM", "4711");
    ASSERT_EQ(prompts.texts(), QStringList{"Kayit Yok Eklensinmi ..!"});
  }

  // Members are destroyed in reverse order, so the settings directory outlives the database and
  // the login state.
  QTemporaryDir settings_dir_;
  QByteArray previous_;
  TestDb t;
  frame::LoginState state;
};

QString focused(QWidget* s) {
  QWidget* f = s->focusWidget();
  // The registry number's entry sits inside its combo, under the same name.
  return f ? f->objectName() : QString();
}

// Escape or the close button on a half-filled form asks; "Hayır" keeps the form with its text.
TEST_F(IdentityScreens, LeavingAHalfFilledFormAsksFirst) {
  auto ctx = context();
  person::PnkScreen s(ctx);
  // The one scripted answer is spent on the add question. Escape and the first close find none
  // left, and the form stays open; the Yes queued later lets the last attempt through.
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  open_for_adding(s, prompts);
  // Drops the add question from the record, so the next comparison sees the leave question alone.
  prompts.clear();
  EXPECT_FALSE(s.holds_changes()) << "nothing typed yet: nothing to lose";
  type(&s, "PER_ADI", "Ayşe");
  const QString question = QString::fromUtf8(ui::Screen::leave_question);
  key(&s, Qt::Key_Escape);
  EXPECT_EQ(prompts.texts(), QStringList{question});
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(text_of(&s, "PER_ADI"), "Ayşe");
  prompts.clear();
  s.close();
  EXPECT_EQ(prompts.texts(), QStringList{question}) << "the window's close button";
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(text_of(&s, "PER_ADI"), "Ayşe");
  prompts.answer_next(ui::Answer::Yes);
  s.close();
  EXPECT_FALSE(s.isVisible());
}

TEST_F(IdentityScreens, NewPersonThenChangeThroughTheButtons) {
  auto ctx = context();
  person::PnkScreen s(ctx);
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  open_for_adding(s, prompts);
  EXPECT_EQ(s.mode(), person::form_mode::add);
  EXPECT_EQ(focused(&s), "TC_NUM");
  fill_new_person(&s, tc_ayse);
  press(&s, "BKABUL");
  // The single text is the add question from opening; the save itself showed nothing.
  EXPECT_EQ(prompts.texts().size(), 1) << prompts.texts().join("|").toStdString();

  // Committed: a second connection sees the row, its message and the account.
  auto other = t.connect_again();
  const auto persons = other->rows<schema::Pnk>();
  ASSERT_EQ(persons.size(), 1u);
  EXPECT_EQ(persons[0].PER_ADI, "Ayşe");
  EXPECT_EQ(persons[0].USRNAME, "memur");
  EXPECT_EQ(persons[0].KAY_TAR, QDate::currentDate());
  const auto accounts = other->rows<schema::Eusr>();
  ASSERT_EQ(accounts.size(), 1u);
  // The account name is made of the first three letters of the first name and of the surname:
  // "Ayş" and "Yıl".
  EXPECT_EQ(accounts[0].AD, "AyşYıl");
  EXPECT_EQ(accounts[0].AD_SOY, "Ayşe Yılmaz");
  EXPECT_EQ(accounts[0].TC_NUM, tc_ayse);
  EXPECT_EQ(accounts[0].PAS.size(), 6);
  // The password has six characters, and they must not be a piece of the identity number.
  EXPECT_FALSE(tc_ayse.contains(accounts[0].PAS));
  // A new account empties the form.
  EXPECT_EQ(text_of(&s, "TC_NUM"), "");
  EXPECT_EQ(focused(&s), "SIC_NUM");

  // The same number now finds the saved row, so the form goes into change mode and does not ask.
  enter(&s, "SIC_NUM", "4711");
  EXPECT_EQ(s.mode(), person::form_mode::change);
  EXPECT_EQ(text_of(&s, "PER_ADI"), "Ayşe");
  EXPECT_EQ(child<QLabel>(&s, "DURUM")->text(), "AYRILDI");  // no cadre record
  type(&s, "EV_TEL", "2345678");
  press(&s, "BKABUL");
  const auto changed = all<schema::Pnk>();
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].EV_TEL, "2345678");
  EXPECT_EQ(all<schema::Eusr>().size(), 1u);  // a change touches no account

  // Each of the two saves left one row: ISLEM 1 for the add, 2 for the change.
  const auto outbox = all<schema::Pog>("ORDER BY SATNUM");
  ASSERT_EQ(outbox.size(), 2u);
  EXPECT_EQ(outbox[0].ISLEM, 1);
  EXPECT_EQ(outbox[0].PROG, "211-pnk-ADD");
  EXPECT_EQ(outbox[1].ISLEM, 2);
  EXPECT_EQ(outbox[1].PROG, "211-pnk-UPD");
  EXPECT_EQ(outbox[1].DRM, 0);
  EXPECT_EQ(outbox[1].TC_NUM, tc_ayse);
  // The query already sorts by SATNUM; this adds that the two numbers differ, with the add holding
  // the lower one.
  EXPECT_LT(outbox[0].SATNUM, outbox[1].SATNUM);
  // The request ends with the institution number from SetUp, the day of the save and, after the
  // last "$", a 2.
  EXPECT_TRUE(outbox[1].STR.endsWith("@1063@" + QDate::currentDate().toString("dd/MM/yyyy") + "$2"));
  screenshot(&s, "pnk_form.png");
}

// The two request texts byte for byte, from a fixed day.
TEST_F(IdentityScreens, GoldenRequestTextsOfAnAddAndAChange) {
  // Day and institution are passed in, so the texts stay the same whenever the test runs.
  const frame::outbox::PayloadContext day{QDate(2024, 3, 9), "1063"};
  schema::Pnk p;
  p.SIC_NUM = 4711;
  p.TC_NUM = tc_ayse;
  p.PER_ADI = "Ayşe  ";
  p.SOY_ADI = "Yılmaz";
  p.BAB_ADI = "Mehmet";
  p.ANA_ADI = "Zehra";
  p.DOG_YER = "Çankırı";
  p.DOG_TAR = QDate(1980, 4, 5);
  p.CIN_KOD = 2;
  p.MED_KOD = 1;
  ui::ScriptedPrompts prompts;
  ASSERT_EQ(person::save_identity(t.db(), state, person::form_mode::add, {}, p, day).status, 0);
  // The row is read back as the database holds it and serves as the state before the change. The
  // copy differs from it only in SOY_AD1 and KAN_KOD.
  schema::Pnk stored = all<schema::Pnk>().at(0);
  schema::Pnk changed = stored;
  changed.SOY_AD1 = "Demir";
  changed.KAN_KOD = 3;
  ASSERT_EQ(person::save_identity(t.db(), state, person::form_mode::change, stored, changed, day).status, 0);
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();

  const auto outbox = all<schema::Pog>("ORDER BY SATNUM");
  ASSERT_EQ(outbox.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    QFile f(source_path(QStringLiteral("tests/fixtures/person/outbox/pnk_%1.txt").arg(i == 0 ? "add" : "change")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    // The fixture holds the word TOKEN, which is replaced by the token that SetUp stored. Trimming
    // takes off a line end at the close of the file.
    const QString golden = QString::fromUtf8(f.readAll()).replace("TOKEN", token).trimmed();
    EXPECT_EQ(outbox[size_t(i)].STR, golden) << i;
    // Looks only at the part between the first and the second "$": 19 separators make 20 fields,
    // empty ones included.
    EXPECT_EQ(outbox[size_t(i)].STR.split('$').at(1).count('@'), 19);  // 20 fields
  }
}

// The main form warns about an identity number that another person holds but still saves, hence
// two persons at the end. The guest form refuses in the same situation.
TEST_F(IdentityScreens, ATakenIdentityNumberWarnsAndSaves) {
  add_person(5000, tc_ayse);
  auto ctx = context();
  person::PnkScreen s(ctx);
  s.show();
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  enter(&s, "SIC_NUM", "4711");
  fill_new_person(&s, tc_ayse);
  press(&s, "BKABUL");
  EXPECT_TRUE(prompts.texts().contains("5000 sicil nolu personelde " + tc_ayse + " tc nosu mevcut, inceleyin !!!"))
      << prompts.texts().join("|").toStdString();
  EXPECT_EQ(all<schema::Pnk>().size(), 2u);
}

TEST_F(IdentityScreens, EachSaveCheckRefusesWithItsTextAndFocus) {
  add_person(4711, tc_ayse);
  // The first number has only ten digits. The last has eleven but ends in 7 where the check digits
  // call for 6.
  struct Case {
    const char* column;
    const char* value;
    const char* message;
    const char* focus;
  } cases[] = {
      {"TC_NUM", "1000000014", "TC No 11 hanedir..", "TC_NUM"},
      {"BAB_ADI", "", "Baba adı gereklidir..", "BAB_ADI"},
      {"ANA_ADI", "", "Anne adı gereklidir..", "ANA_ADI"},
      {"TC_NUM", "10000000147", "TC kimlik no hatalı..", "TC_NUM"},
  };
  auto ctx = context();
  for (const auto& c : cases) {
    // A new form for each case, so the column spoiled in one case is not carried into the next.
    person::PnkScreen s(ctx);
    s.show();
    ui::ScriptedPrompts prompts;
    enter(&s, "SIC_NUM", "4711");
    // This telephone number would reach the table if the save went through; the empty EV_TEL
    // checked below shows that it did not.
    type(&s, "EV_TEL", "9999999");
    type(&s, c.column, c.value);
    press(&s, "BKABUL");
    EXPECT_EQ(prompts.last_text(), QString::fromUtf8(c.message)) << c.column;
    EXPECT_EQ(focused(&s), c.focus) << c.message;
    EXPECT_TRUE(all<schema::Pnk>().at(0).EV_TEL.isEmpty()) << c.message;
  }
  // No registry number at all.
  person::PnkScreen s(ctx);
  s.show();
  ui::ScriptedPrompts prompts;
  press(&s, "BKABUL");
  EXPECT_EQ(prompts.last_text(), "Sicil numarası gereklidir..");
  EXPECT_EQ(focused(&s), "SIC_NUM");
  // "9999999" numbers skip the check digits.
  EXPECT_FALSE(person::check_identity_save([] {
                 schema::Pnk p;
                 p.SIC_NUM = 1;
                 // By the check digits this number would fail: 36 * 7 - 27 = 225 calls for 5 as
                 // digit 10, and it holds 0. The parents' names are given so that their checks do
                 // not refuse first.
                 p.TC_NUM = "99999990001";
                 p.BAB_ADI = "A";
                 p.ANA_ADI = "B";
                 return p;
               }()));
}

TEST_F(IdentityScreens, DeleteAsksAndLeavesAccountAndRelatives) {
  add_person(4711, tc_ayse, "Ayşe", "Yılmaz");
  schema::Eusr e;
  e.SIC_NUM = 4711;
  ASSERT_EQ(t->add(e), 0);
  schema::Pakr r;
  r.SIC_NUM = 4711;
  r.TC_NUM = 10000000146;
  r.TC_NUM1 = 76543210930;
  r.AD = "Can";
  r.YAKINLIK = "Oğlu";
  ASSERT_EQ(t->add(r), 0);

  auto ctx = context();
  person::PnkScreen s(ctx);
  s.show();
  // The answers are used in order: No for the first press of the delete button, which keeps the
  // person, and Yes for the second.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  enter(&s, "SIC_NUM", "4711");
  ASSERT_EQ(s.relatives()->list()->size(), 1);
  // Column 2 shows the name of the person on the form, not that of the relative, "Can".
  EXPECT_EQ(s.relatives()->list()->display_text(0, 2), "Ayşe Yılmaz");
  press(&s, "BSIL");
  EXPECT_EQ(prompts.last_text(), "Silinecek Eminmisin ..!");
  EXPECT_EQ(all<schema::Pnk>().size(), 1u);
  enter(&s, "SIC_NUM", "4711");
  press(&s, "BSIL");
  EXPECT_TRUE(all<schema::Pnk>().empty());
  EXPECT_EQ(all<schema::Eusr>().size(), 1u);
  EXPECT_EQ(all<schema::Pakr>().size(), 1u);
  // A delete leaves no outbox row, unlike an add or a change.
  EXPECT_TRUE(all<schema::Pog>().empty());
}

TEST_F(IdentityScreens, ANumberTypedIntoTheFocusedFieldIsTakenByEnterAndByTab) {
  add_person(5000, tc_ayse, "Ayşe", "Yılmaz");
  auto ctx = context();
  ui::ScriptedPrompts prompts;
  // Each key gets a form of its own, so the second pass cannot pass on data loaded by the first.
  for (Qt::Key end : {Qt::Key_Return, Qt::Key_Tab}) {
    person::PnkScreen s(ctx);
    s.show();
    type_into_focus(&s, "SIC_NUM", "5000", end);
    EXPECT_EQ(text_of(&s, "TC_NUM"), tc_ayse) << end;
    EXPECT_EQ(text_of(&s, "PER_ADI"), "Ayşe") << end;
  }
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
}

TEST_F(IdentityScreens, AUserOfAnotherUnitSeesOnlyTheStaffOfHisOwn) {
  add_person(5000, tc_ayse);
  add_person(5001, tc_other);
  // With main unit 5 this user may open 5001. 5000 is refused, as neither its 7 nor its 8 fits.
  state.user_main_unit = 5;
  state.user_sub_unit = 1;
  auto ctx = context();
  person::PnkScreen s(ctx);
  s.show();
  ui::ScriptedPrompts prompts;
  // The field is read-only for such a user: the lists open the screen with a number.
  s.choose(5000);  // cadre unit 7, duty unit 8
  EXPECT_EQ(prompts.last_text(), "5000 sicil nolu personelin bilgilerine erişim hakkınız yoktur..");
  EXPECT_EQ(text_of(&s, "PER_ADI"), "");
  // Cleared before each further choice, so that a text found afterwards can only come from that
  // choice.
  prompts.clear();
  s.choose(4711);  // no cadre record at all
  EXPECT_EQ(prompts.last_text(), "4711 sicil nolu personelin bilgilerine erişim hakkınız yoktur..");
  prompts.clear();
  s.choose(5001);
  EXPECT_TRUE(prompts.shown().empty());
  EXPECT_EQ(text_of(&s, "TC_NUM"), tc_other);
  // Outside the department the identity columns are read-only and the buttons hidden.
  EXPECT_TRUE(child<QLineEdit>(&s, "TC_NUM")->isReadOnly());
  EXPECT_FALSE(child<QLineEdit>(&s, "EV_TEL")->isReadOnly());
  EXPECT_FALSE(child<QPushButton>(&s, "BKABUL")->isVisible());
  EXPECT_FALSE(child<QPushButton>(&s, "BSIL")->isVisible());
}

TEST_F(IdentityScreens, ThePullFillsThePanelAndAktarTakesOnlyWhatCame) {
  add_person(4711, tc_ayse, "Ayse", "Eski");
  // The answer has no value for the father's name, so the transfer must leave "Ali" alone.
  // Positions 43 and 44 hold the two parts of the door number, shown as "12 3".
  add_answer(tc_ayse, registry_text({{1, "Ayşe"}, {2, "Yılmaz"}, {8, "Kadın"}, {11, tc_ayse}, {14, "Evli"},
                                     {43, "12"}, {44, "3"}}));
  add_answer(tc_other, registry_text({{1, "Elif"}, {2, "Kaya"}, {8, "Kadin"}}));
  auto ctx = context();
  person::PnkScreen s(ctx);
  s.show();
  ui::ScriptedPrompts prompts;
  enter(&s, "SIC_NUM", "4711");
  press(&s, "BMERNIS");
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(text_of(&s, "XMR_AD"), "Ayşe");
  EXPECT_EQ(text_of(&s, "XCIN_ACI"), "Bayan");
  EXPECT_EQ(text_of(&s, "XMR_KAPI"), "12 3");
  press(&s, "BAKTAR");
  EXPECT_EQ(text_of(&s, "PER_ADI"), "Ayşe");
  EXPECT_EQ(text_of(&s, "MED_KOD"), "2");
  EXPECT_EQ(text_of(&s, "BAB_ADI"), "Ali");  // the answer holds no father's name

  // The identity screen does not know the plain-letter word.
  type(&s, "TC_NUM", tc_other);
  press(&s, "BMERNIS");
  EXPECT_EQ(text_of(&s, "XMR_AD"), "Elif");
  EXPECT_EQ(text_of(&s, "XCIN_ACI"), "");

  // Five attempts without an answer, then the message; "Aktar" then changes nothing.
  enter(&s, "SIC_NUM", "4711");
  type(&s, "TC_NUM", "76543210930");
  prompts.clear();
  press(&s, "BMERNIS");
  EXPECT_EQ(prompts.last_text(), "Bilgiye ulaşılamadı..");
  EXPECT_EQ(child<QLabel>(&s, "SYC")->text(), "5");
  press(&s, "BAKTAR");
  EXPECT_EQ(text_of(&s, "PER_ADI"), "Ayse");
  EXPECT_EQ(text_of(&s, "SOY_ADI"), "Eski");

  // Without program right 243 the pull is not offered.
  QString programs(254, '1');
  programs[242] = '0';
  QString hak(frame::Rights::groups * 4, '1');
  state.rights = frame::Rights::from_strings(&hak, &programs);
  person::PnkScreen without(ctx);
  without.show();
  EXPECT_FALSE(child<QPushButton>(&without, "BMERNIS")->isVisible());
}

TEST_F(IdentityScreens, AFailingStepLeavesNothingBehind) {
  add_person(5000, tc_other);
  // The damage is not undone between cases, so their order matters. In the third the sequence is
  // still missing, and the message about the account must nevertheless be the last one shown.
  struct Case {
    const char* label;
    std::function<void()> spoil;
    const char* message;  // the start of the last message
  } cases[] = {
      {"outbox number taken",
       [&] {
         int code = 0;
         schema::Pog r;
         // Asking for a number uses it up, and the save draws the one after it. If this call gives
         // 7, the planted row takes 8 and the save collides with it.
         r.SATNUM = t->next_sequence_value("POGSATNUM", &code) + 1;
         ASSERT_EQ(code, 0);
         r.SIC_NUM = 1;
         ASSERT_EQ(t->add(r), 0);
       },
       "Hata..40"},
      {"sequence missing",
       [&] {
         // On PostgreSQL the sequence is a real one and is dropped; otherwise it is a row of
         // personel_sequences and is deleted.
         ASSERT_EQ(t.postgres() ? t->exec("DROP SEQUENCE personel.pogsatnum")
                                : t->exec("DELETE FROM personel_sequences WHERE name = 'POGSATNUM'"),
                   0);
       },
       "Hata.."},
      {"account add fails",
       [&] {
         // PostgreSQL needs a function for the trigger to call. The other engine has RAISE inside
         // the trigger, so there is nothing to run here and 0 counts as success.
         ASSERT_EQ(t.postgres()
                       ? t->exec("CREATE FUNCTION personel.refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                 "$$ BEGIN RAISE EXCEPTION 'refused'; END $$")
                       : 0,
                   0);
         ASSERT_EQ(t->exec(t.postgres() ? "CREATE TRIGGER refuse BEFORE INSERT ON personel.eusr FOR EACH ROW "
                                          "EXECUTE FUNCTION personel.refuse()"
                                        : "CREATE TRIGGER refuse BEFORE INSERT ON eusr BEGIN SELECT RAISE(ABORT, "
                                          "'refused'); END"),
                   0)
             << t->driver_text().toStdString();
       },
       "eusr kayıt hatası..90..4711"},  // the code, never the driver's English text
  };
  auto ctx = context();
  for (const auto& c : cases) {
    c.spoil();
    // Read after the spoiling, so the planted outbox row is part of the expected state and only a
    // leftover of the save would make a difference.
    const auto pog_before = all<schema::Pog>();
    person::PnkScreen s(ctx);
    s.show();
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    enter(&s, "SIC_NUM", "4711");
    fill_new_person(&s, tc_ayse);
    press(&s, "BKABUL");
    EXPECT_TRUE(prompts.last_text().startsWith(QString::fromUtf8(c.message)))
        << c.label << ": " << prompts.texts().join("|").toStdString();
    // The one person is 5000, added at the start; the new one must be gone although the failure
    // came at a later step.
    EXPECT_EQ(all<schema::Pnk>().size(), 1u) << c.label;
    EXPECT_EQ(all<schema::Pog>(), pog_before) << c.label;
    EXPECT_TRUE(all<schema::Eusr>().empty()) << c.label;
    // The failed save must have ended its transaction, or later work on this connection would
    // still run inside it.
    EXPECT_FALSE(t->in_transaction()) << c.label;
    EXPECT_EQ(text_of(&s, "PER_ADI"), "Ayşe") << c.label;  // the form is kept
  }
}

TEST_F(IdentityScreens, ANewPersonWithAnAddressIsAnnounced) {
  SmtpSink sink;
  ASSERT_TRUE(sink.start()) << "the SMTP sink did not start (python3 with aiosmtpd, see scripts/setup)";
  // Writes one mail setting under codes 1 and 200: row 1 is the server, row 2 the port, row 20 a
  // mail address. The port comes from the sink, so the sink has to be started first.
  auto code = [&](qint64 row, const QString& mana2) {
    schema::Kodlar k;
    k.PKOD = 1;
    k.KOD1 = 200;
    k.KOD2 = row;
    k.MANA2 = mana2;
    ASSERT_EQ(t->add(k), 0);
  };
  code(1, "127.0.0.1");
  code(2, QString::number(sink.port()));
  code(20, "kimlik@velmora.edu.tr");
  state.user_email = "memur@velmora.edu.tr";

  auto ctx = context();
  // The second pass has no mail address and must send nothing. It uses another registry and
  // identity number, because those of the first person are stored by then.
  for (const char* address : {"ayse@velmora.edu.tr", ""}) {
    person::PnkScreen s(ctx);
    s.show();
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    enter(&s, "SIC_NUM", *address ? "4711" : "4712");
    fill_new_person(&s, *address ? tc_ayse : tc_other);
    type(&s, "INT_ADR", address);
    press(&s, "BKABUL");
    const auto got = sink.take();
    if (*address) {
      ASSERT_EQ(got.size(), 1);
      // The subject has the name in plain letters: "Ayşe Yılmaz" is sent as "Ayse Yilmaz".
      EXPECT_TRUE(strings(got[0]["headers"].toObject()["subject"]).value(0).startsWith("Per.Ekle 4711   Ayse Yilmaz"))
          << strings(got[0]["headers"].toObject()["subject"]).join("|").toStdString();
    } else {
      EXPECT_TRUE(got.isEmpty());
    }
  }
  // The account does not depend on the mail address: both persons have one.
  EXPECT_EQ(all<schema::Eusr>().size(), 2u);
}

TEST_F(IdentityScreens, ObjectionablePersonWarnings) {
  auto add = [&](const char* tc, const char* first, const char* surname, const char* father, QDate born) {
    schema::Fsak f;
    f.TC_NUM = tc;
    f.PER_ADI = QString::fromUtf8(first);
    f.SOY_ADI = QString::fromUtf8(surname);
    f.BAB_ADI = QString::fromUtf8(father);
    f.DOG_TAR = born;
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  };
  add("10000000146", "AYŞE", "YILMAZ", "MEHMET", QDate(1980, 1, 1));
  // This row has no identity number and can be found by its names only. The "%" is part of the
  // stored name.
  add("", "Ali%", "Kaya", "Veli", QDate(1970, 1, 1));
  // Warning 1 goes by the identity number, warning 2 by first name, surname and father's name
  // together, each as a piece of the stored one. The texts show the stored names: "YŞ", "ILM" and
  // "MEH" bring back AYŞE YILMAZ MEHMET. "Zeki" is in no stored name, so that case has warning 1
  // alone.
  struct Case {
    const char* tc;
    const char* first;
    const char* surname;
    const char* father;
    QStringList warnings;
  } cases[] = {
      {"10000000146", "AYŞE", "YILMAZ", "MEHMET",
       {"1 - Bu kişi sakıncalı olabilir..TC:  10000000146 AYŞE YILMAZ",
        "2 - Bu kişi sakıncalı olabilir..ad-soyad,baba adi..AYŞE YILMAZ MEHMET"}},
      {"10000000146", "Zeki", "", "", {"1 - Bu kişi sakıncalı olabilir..TC:  10000000146 AYŞE YILMAZ"}},
      {"76543210930", "YŞ", "ILM", "MEH", {"2 - Bu kişi sakıncalı olabilir..ad-soyad,baba adi..AYŞE YILMAZ MEHMET"}},
      {"76543210930", "i%", "Kaya", "Veli", {"2 - Bu kişi sakıncalı olabilir..ad-soyad,baba adi..Ali% Kaya Veli"}},
      {"76543210930", "_", "", "", {}},  // wild cards stand for themselves
      {"76543210930", "AYŞEAYŞEAYŞEAYŞ", "", "", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(person::objectionable_person_warnings(t.db(), c.tc, QString::fromUtf8(c.first),
                                                    QString::fromUtf8(c.surname), QString::fromUtf8(c.father)),
              c.warnings)
        << c.first;
  // Empty names match every row.
  EXPECT_EQ(person::objectionable_person_warnings(t.db(), "76543210930", "", "", "").size(), 1);
}

TEST_F(IdentityScreens, GuestStaffForm) {
  add_person(100001, tc_other);
  auto ctx = context();
  person::MispnkScreen s(ctx);
  s.show();
  EXPECT_EQ(s.windowTitle(), "KİMLİK VE NÜFUS  EKRANI (Misafir,İşçi,Sözleşmeli) ( 216 - mispnk )");
  ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::Yes});
  // 99999 is refused and 100000 accepted, so the limit itself is allowed.
  enter(&s, "SIC_NUM", "99999");
  EXPECT_EQ(prompts.last_text(), "Sicil no > 100.000 olması gerekir..");
  enter(&s, "SIC_NUM", "100000");
  EXPECT_EQ(prompts.last_text(), "Kayit Yok Eklensinmi ..!");
  ASSERT_EQ(s.mode(), person::form_mode::add);

  // The message ends with the length of what was typed, here 9.
  type(&s, "TC_NUM", "123456789");
  press(&s, "BKABUL");
  EXPECT_EQ(prompts.last_text(), "TC No kontrol ediniz..9");

  // Another person's identity number is refused, for the new person and for the other alike.
  type(&s, "TC_NUM", tc_other);
  type(&s, "PER_ADI", "Can");
  press(&s, "BKABUL");
  EXPECT_EQ(prompts.last_text(), "100001 sicil nolu personelde " + tc_other + " tc nosu mevcut..");
  EXPECT_EQ(all<schema::Pnk>().size(), 1u);

  type(&s, "TC_NUM", tc_ayse);
  // Cleared so that the empty list below speaks for this save alone.
  prompts.clear();
  press(&s, "BKABUL");  // no father's name needed, no check digits, no message, no account
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(all<schema::Pnk>().size(), 2u);
  EXPECT_TRUE(all<schema::Pog>().empty());
  EXPECT_TRUE(all<schema::Eusr>().empty());

  enter(&s, "SIC_NUM", "100001");
  ASSERT_EQ(s.mode(), person::form_mode::change);
  // The guest form's word for a person without a cadre record; the main form shows "AYRILDI" for
  // the same state.
  EXPECT_EQ(child<QLabel>(&s, "DURUM")->text(), "** TERK **");
  type(&s, "EV_TEL", "1234567");
  press(&s, "BKABUL");
  EXPECT_EQ(all<schema::Pnk>("WHERE SIC_NUM = 100001").at(0).EV_TEL, "1234567");  // its own number only

  // Puts a second holder of the number straight into the table, past the form's check. A change to
  // 100001 is now refused too, and the telephone number from the earlier save stays.
  add_person(100002, tc_other);
  enter(&s, "SIC_NUM", "100001");
  type(&s, "EV_TEL", "7654321");
  press(&s, "BKABUL");
  EXPECT_TRUE(prompts.last_text().endsWith(" sicil nolu personelde " + tc_other + " tc nosu mevcut.."));
  EXPECT_EQ(all<schema::Pnk>("WHERE SIC_NUM = 100001").at(0).EV_TEL, "1234567");
  screenshot(&s, "mispnk_form.png");
}

TEST_F(IdentityScreens, AFailedGuestAddShowsTheDatabasesOwnCode) {
  add_person(100001, tc_other);
  schema::Pnk scr;
  scr.SIC_NUM = 100001;  // taken: the add fails on the key
  // No stored person has this identity number, so the check for another holder lets the record
  // through and the insert itself is what fails.
  scr.TC_NUM = tc_ayse;
  ui::ScriptedPrompts prompts;
  EXPECT_EQ(person::save_guest_identity(t.db(), state, person::form_mode::add, {}, scr).status,
            db::status::duplicate_key);
  // The message is built from the program's own status, three dots and then the engine's code.
  const QString head = "ADD.." + QString::number(db::status::duplicate_key) + "...";
  ASSERT_TRUE(prompts.last_text().startsWith(head)) << prompts.last_text().toStdString();
  // The engine's code of a unique key broken, not its text.
  const QStringList own = testing_support::test_engine() == "postgresql" ? QStringList{"23505"}
                                                                         : QStringList{"19", "1555", "2067"};
  // 23505 is PostgreSQL's unique violation; 19, 1555 and 2067 are SQLite's codes for a broken
  // constraint, primary key and unique index. The whole rest of the message must equal one of
  // them, so any text after the code would fail.
  EXPECT_TRUE(own.contains(prompts.last_text().mid(head.size()))) << prompts.last_text().toStdString();
}

}  // namespace
