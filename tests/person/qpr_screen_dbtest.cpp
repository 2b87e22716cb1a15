/*
 * Drives the cadre form for one person through its real widgets, from typing a registry number to
 * saving or deleting, and then checks what reached the database, the message table and a local
 * mail server. The number decides the mode: a stored cadre record means change, a missing one may
 * lead to an add, and the user's rights and units can leave the form without either. Prompts are
 * scripted, so answers must be set before the action that asks. Position counts in the cadre table
 * show whether a save moved a person.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/code_lists.h"
#include "person/qpkls.h"
#include "person/qpr_screen.h"
#include "person/registry_number.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/person/cadre_fixture.h"
#include "tests/support/rights.h"
#include "tests/support/smtp_sink.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Builds on the cadre fixture, which supplies the positions and persons, and adds what the form
// itself needs: loaded code lists, reasons for service lines and a mail server.
class QprScreenTest : public CadreFixture {
 protected:
  void SetUp() override {
    CadreFixture::SetUp();
    lists = std::make_shared<frame::CodeLists>();
    // Runs the application's own loaders, so the lists hold what the fixture stored up to here.
    // Rows that a test adds later are not in them.
    for (const frame::LoaderStep& step : frame::code_list_loaders(*lists, t.db(), state)) step.run();
    // Service-record reasons: 12 counts its start date, 13 its end date.
    auto reason = [&](frame::CodeList& l, const char* text, qint64 kod, qint64 bas, qint64 bit, qint64 ttar) {
      l.append({QString::fromUtf8(text), kod, "", "", 0, bas, bit, ttar, 0, 0});
    };
    // Both reason lists get the same two entries, so a test finds them whichever list the form
    // picks for the person.
    for (frame::CodeList* l : {&lists->HICAKDQ, &lists->HICIDAQ}) {
      reason(*l, "Kademe ilerlemesi", 12, 1, 0, 1);
      reason(*l, "Görevden ayrılış", 13, 0, 1, 2);
    }
    state.code_lists = lists;
    // Academic staff are announced by mail: every test has a server to take it.
    ASSERT_TRUE(sink.start()) << "the SMTP sink did not start (python3 with aiosmtpd, see scripts/setup)";
    // Comes after the sink has started, because its port goes into the settings.
    mail_settings(sink.port());
  }
  frame::ScreenContext context() { return {t.db(), state, nullptr}; }
  // Types status, position and duty unit as a user would. It leaves the form unsaved, so a test
  // can still alter fields before BKABUL.
  void fill_cadre(QWidget* s, const reference::CadreKey& k) {
    type(s, "CAL_KOD", "1");
    type(s, "KAD_ANA", QString::number(k.ana));
    type(s, "KAD_ALT", QString::number(k.alt));
    type(s, "KAD_ABD", QString::number(k.abd));
    type(s, "KAD_UNV", QString::number(k.unv));
    type(s, "KAD_DER", QString::number(k.der));
    type(s, "GOR_ANA", "5");
    type(s, "GOR_UNV", "102");
    // The form reads day before month: this is 2 January 1999, as the stored row confirms.
    type(s, "MEM_TAR", "02.01.1999");
  }
  // The form finds its mail server through code rows, so host, port and address are stored as rows
  // 1, 2 and 4 under the same two keys.
  void mail_settings(int port) {
    auto code = [&](qint64 row, const QString& mana2) {
      schema::Kodlar k;
      k.PKOD = 1;
      k.KOD1 = 200;
      k.KOD2 = row;
      k.MANA2 = mana2;
      ASSERT_EQ(t->add(k), 0);
    };
    code(1, "127.0.0.1");
    code(2, QString::number(port));
    code(4, "kadro@velmora.edu.tr");
    state.user_email = "memur@velmora.edu.tr";
  }
  std::shared_ptr<frame::CodeLists> lists;
  SmtpSink sink;
};

TEST_F(QprScreenTest, AddChangeAndDeleteThroughTheButtons) {
  identity(4711);
  auto ctx = context();
  {
    // The block ends the life of this screen before a second one is opened on the same person
    // further down.
    person::QprScreen s(ctx);
    s.show();
    EXPECT_EQ(s.windowTitle(), " 657 TABİ PERSONEL  KADRO  BİLGİLERİ (212-QPR) IEDS:1111");
    // The Yes is meant for the question whether to add, which comes up as soon as the number is
    // entered.
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    enter(&s, "SIC_NUM", "4711");
    ASSERT_EQ(prompts.texts(), QStringList{"Kayit Yok Eklensinmi ..!"});
    EXPECT_EQ(s.mode(), person::form_mode::add);
    EXPECT_EQ(child<QLabel>(&s, "ADSOY")->text(), "Ayşe Yılmaz");
    // These two choices are preset for a new record and never touched by the test; the stored row
    // must show both as 1.
    EXPECT_TRUE(child<QRadioButton>(&s, "TRF_LST1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&s, "UNI1")->isChecked());
    fill_cadre(&s, room);
    press(&s, "BKABUL");
    // A successful save empties the form and drops the mode, so the number has to be entered again
    // before the next change.
    EXPECT_EQ(s.mode(), person::form_mode::none);
    EXPECT_EQ(text_of(&s, "KAD_UNV"), "");
    const auto stored = t->rows<schema::Fpkad>();
    ASSERT_EQ(stored.size(), 1u) << prompts.texts().join("|").toStdString();
    // Nobody typed the identity number: it is taken over from the person's identity record.
    EXPECT_EQ(stored[0].TC_NUM, tc_ayse);
    EXPECT_EQ(stored[0].UNI, 1);
    EXPECT_EQ(stored[0].TRF_LST, 1);
    EXPECT_EQ(stored[0].MEM_TAR, QDate(1999, 1, 2));
    // The add takes one place in the position, from 2 to 3; the delete at the end gives it back.
    EXPECT_EQ(counts(room).KUL_SAY, 3);

    // The stored record: status locked, panels filled, then a change of duty unit.
    enter(&s, "SIC_NUM", "4711");
    EXPECT_EQ(s.mode(), person::form_mode::change);
    // The working status is open for input in an add but not in a change.
    EXPECT_FALSE(child<QLineEdit>(&s, "CAL_KOD")->isEnabled());
    EXPECT_EQ(text_of(&s, "GOREV"), "Doçent");
    EXPECT_EQ(text_of(&s, "ONC_YER"), "Vlm.Ünv.Fen Fak. Fizik Katıhal");
    EXPECT_GT(child<QLabel>(&s, "MBRUT_GTOP")->text().toInt(), 0);
    EXPECT_EQ(child<QLabel>(&s, "MBRUT_GTOP")->toolTip(),
              "Gun toplami = ( brut yil * 360 ) + ( brut ay * 30 ) + brut gun");
    EXPECT_TRUE(s.unit_tree(0)->isVisible());
    EXPECT_EQ(s.unit_tree(0)->selected(), (person::UnitTriple{5, 1, 2}));
    // The branch above the selected unit has to be open, or the selection would be out of sight.
    EXPECT_TRUE(s.unit_tree(0)->isExpanded(s.unit_tree(0)->index_of({5, 1, 0})));
    EXPECT_EQ(child<QComboBox>(&s, "KAD_UNV_ADI")->currentText(), "Doçent");
    screenshot(&s, "qpr_form.png");
    type(&s, "GOR_ANA", "12");
    press(&s, "BKABUL");
    EXPECT_EQ(t->rows<schema::Fpkad>().at(0).GOR_ANA, 12);
    // Only the duty unit moved. The count belongs to the cadre position, so it must stay at 3.
    EXPECT_EQ(counts(room).KUL_SAY, 3);
    const auto outbox = t->rows<schema::Pog>("ORDER BY SATNUM");
    ASSERT_EQ(outbox.size(), 2u);
    EXPECT_EQ(outbox[0].PROG, "212-qpr-ADD");
    EXPECT_EQ(outbox[1].PROG, "212-qpr-UPD");

    // No to the delete question closes the screen and keeps the record.
    enter(&s, "SIC_NUM", "4711");
    // Forgets the earlier prompts, so that the No belongs to the delete question and the last text
    // is the one from this press.
    prompts.clear();
    prompts.answer_next(ui::Answer::No);
    press(&s, "BSIL");
    EXPECT_EQ(prompts.last_text(), "Silinecek Eminmisin ..!");
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(t->rows<schema::Fpkad>().size(), 1u);
  }
  // The No closed the first screen, so the real delete starts with a new one.
  person::QprScreen s(ctx);
  s.show();
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  enter(&s, "SIC_NUM", "4711");
  press(&s, "BSIL");
  // The question and the confirmation, in this order, and nothing else: a stored person is loaded
  // without a prompt.
  EXPECT_EQ(prompts.texts(), (QStringList{"Silinecek Eminmisin ..!", "Personelin Kadro Kaydı Silindi..."}));
  EXPECT_TRUE(t->rows<schema::Fpkad>().empty());
  EXPECT_EQ(counts(room).KUL_SAY, 2);
  EXPECT_EQ(t->rows<schema::Pog>().size(), 2u);  // a delete writes no message
  EXPECT_FALSE(s.isVisible());
}

TEST_F(QprScreenTest, AReasonOfTheStartDateLocksTheEndDate) {
  ASSERT_EQ(t->add(working(4711, room)), 0);
  identity(4711);
  auto ctx = context();
  person::QprScreen s(ctx);
  s.show();
  ui::ScriptedPrompts prompts;
  enter(&s, "SIC_NUM", "4711");
  auto* reasons = child<QComboBox>(&s, "XSEBEP");
  ASSERT_EQ(reasons->count(), 3);  // the academic list: a blank and two reasons
  // Typed before the reason is chosen, so that the clearing of the locked end date can be seen.
  type(&s, "BIT_TAR", "01.01.2020");
  reasons->setCurrentIndex(1);
  // Setting the index from code does not emit activated, which Qt keeps for the user's choice, so
  // the test emits it to start the form's handling.
  emit reasons->activated(1);
  EXPECT_EQ(text_of(&s, "XSEB_KOD"), "12");
  EXPECT_EQ(text_of(&s, "TTAR"), "1");
  EXPECT_TRUE(child<QLineEdit>(&s, "BIT_TAR")->isReadOnly());
  EXPECT_FALSE(child<QLineEdit>(&s, "BAS_TAR")->isReadOnly());
  EXPECT_EQ(text_of(&s, "BIT_TAR"), "");
  // The focus goes to the date that the reason leaves open, ready for typing.
  EXPECT_EQ(s.focusWidget(), child<QLineEdit>(&s, "BAS_TAR"));
  enter(&s, "BAS_TAR", "05.03.2024");
  // With a start-date reason the one typed date also fills the locked end date and KON_TAR.
  EXPECT_EQ(text_of(&s, "BIT_TAR"), "05.03.2024");
  EXPECT_EQ(text_of(&s, "KON_TAR"), "05.03.2024");
  // A reason of the end date locks the start date.
  reasons->setCurrentIndex(2);
  emit reasons->activated(2);
  EXPECT_TRUE(child<QLineEdit>(&s, "BAS_TAR")->isReadOnly());
  EXPECT_EQ(text_of(&s, "TTAR"), "2");
}

TEST_F(QprScreenTest, TheUnitTreeCopiesTheTripleAndTheSaveWarnsOfTheUnion) {
  unit(1, 0, 0, "Sağlık Hizmetleri", "Sağlık");
  // Title 102 and degree 4 are those the stored person already has, so copying just the unit
  // triple from the tree leads to this position.
  schema::Fkad health = reference::fkad_with_key({1, 0, 0, 102, 4});
  // Free places are needed here, since the save moves the person into this position.
  health.SER_SAY = 2, health.BOS_SAY = 2;
  ASSERT_EQ(t->add(health), 0);
  ASSERT_EQ(t->add(working(4711, room)), 0);
  identity(4711);
  schema::Fsen m;
  m.SIC_NUM = 4711;
  m.UYE_TAR = QDate(2015, 1, 1);
  m.AD = "Eğitim-Sen";
  m.UYE_NO = "42";
  m.KOL = 2;
  ASSERT_EQ(t->add(m), 0);

  auto ctx = context();
  person::QprScreen s(ctx);
  s.show();
  ui::ScriptedPrompts prompts;
  enter(&s, "SIC_NUM", "4711");
  // Sends the focus event directly, so which tree appears does not depend on the window system
  // giving the test window the focus.
  auto focus_in = [&](const char* name) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(child<QLineEdit>(&s, name), &e);
  };
  // The duty fields bring up tree 1 and the cadre fields tree 0; one replaces the other, and a
  // double click fills the fields of the tree on show.
  focus_in("GOR_ANA");
  EXPECT_TRUE(s.unit_tree(1)->isVisible());
  EXPECT_FALSE(s.unit_tree(0)->isVisible());
  focus_in("KAD_ANA");
  person::UnitTree* tree = s.unit_tree(0);
  ASSERT_TRUE(tree->isVisible());
  // The unit was added after the lists were loaded in SetUp, so finding it here also shows that
  // the tree knows units stored since.
  const QModelIndex target = tree->index_of({1, 0, 0});
  ASSERT_TRUE(target.isValid());
  double_click_index(tree, target);
  EXPECT_EQ(text_of(&s, "KAD_ANA"), "1");
  EXPECT_EQ(text_of(&s, "KAD_ALT"), "0");
  EXPECT_EQ(text_of(&s, "KAD_ABD"), "0");
  EXPECT_EQ(prompts.last_text(), "Eğitim-Sen  Üye-No  : 42\r\n  Uye-Tar  : 01/01/2015");
  // Drops the membership text shown so far, leaving only the warnings of the save.
  prompts.clear();
  press(&s, "BKABUL");
  QStringList shown = prompts.texts();
  // Taken out before comparing, so the test looks at the union warnings alone, whether or not the
  // approval prompt appears.
  shown.removeAll(person::approval_too_old_text());
  EXPECT_EQ(shown, (QStringList{"Bu kişinin sendika üyeliği  vardır , kontrol ediniz...",
                                "Personel eğitim kolunda sendikaya üyedir.. Kontrol ediniz.."}));
  // The move takes a place here and frees one in the old position, which goes from 2 to 1. The
  // person's row was stored directly, without counting.
  EXPECT_EQ(counts({1, 0, 0, 102, 4}).KUL_SAY, 1);
  EXPECT_EQ(counts(room).KUL_SAY, 1);
}

TEST_F(QprScreenTest, ModesOneAndTwoReachTheMailServerAndADeleteSendsNothing) {
  identity(4711);
  auto ctx = context();
  // Takes the first subject header; a message without one gives an empty text, so the check fails
  // instead of reading past the end.
  auto subject = [](const QJsonObject& m) { return strings(m["headers"].toObject()["subject"]).value(0); };
  {
    person::QprScreen s(ctx);
    s.show();
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    enter(&s, "SIC_NUM", "4711");
    fill_cadre(&s, room);
    press(&s, "BKABUL");
    // Taking the messages also empties the sink, so each later check sees only the mail sent since
    // the last one.
    auto got = sink.take();
    ASSERT_EQ(got.size(), 1) << prompts.texts().join("|").toStdString();
    // The subject carries the name in plain letters, "Ayse Yilmaz" for the stored "Ayşe Yılmaz".
    EXPECT_TRUE(subject(got[0]).startsWith("Per.Ekle 4711   Ayse Yilmaz")) << subject(got[0]).toStdString();

    enter(&s, "SIC_NUM", "4711");
    type(&s, "KAD_DER", "2");  // a degree alone is no change of unit or title
    press(&s, "BKABUL");
    EXPECT_TRUE(sink.take().isEmpty());
    enter(&s, "SIC_NUM", "4711");
    // Unit and degree are typed together, so that the five fields name the position other_unit,
    // whose count is checked after the save.
    type(&s, "KAD_ANA", "6");
    type(&s, "KAD_ALT", "0");
    type(&s, "KAD_ABD", "0");
    type(&s, "KAD_DER", "4");
    press(&s, "BKABUL");
    got = sink.take();
    ASSERT_EQ(got.size(), 1) << prompts.texts().join("|").toStdString();
    EXPECT_TRUE(subject(got[0]).startsWith("Per.Duzeltme 4711")) << subject(got[0]).toStdString();
    EXPECT_EQ(counts(other_unit).KUL_SAY, 1);
  }
  person::QprScreen s(ctx);
  s.show();
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  enter(&s, "SIC_NUM", "4711");
  // Deletes the same person whose add and move were announced, so an empty sink is due to the
  // delete and not to the kind of person.
  press(&s, "BSIL");
  EXPECT_TRUE(t->rows<schema::Fpkad>().empty());
  EXPECT_TRUE(sink.take().isEmpty());
}

TEST_F(QprScreenTest, WithoutAddOrChangeRightsNothingIsOffered) {
  identity(4711);
  // A duty without an end date, which the list must show in its marking colour.
  schema::Fidgor d;
  d.SIC_NUM = 4711;
  d.UNV_KOD = 1;
  d.UNV_ADI = "Bölüm Başkanı";
  d.BAS_TAR = QDate(2020, 1, 1);
  ASSERT_EQ(t->add(d), 0);
  // The group's two middle flags are off. The form may still be opened and the person looked up.
  state.rights = rights_with(person::qpr_rights_group, "1001");
  auto ctx = context();
  person::QprScreen s(ctx);
  s.show();
  ui::ScriptedPrompts prompts;
  enter(&s, "SIC_NUM", "4711");
  // There is no cadre record, which would normally bring the question whether to add; without the
  // right the form must not even ask.
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(s.mode(), person::form_mode::none);
  EXPECT_EQ(child<QLabel>(&s, "ADSOY")->text(), "Ayşe Yılmaz");
  EXPECT_EQ(child<QLabel>(&s, "TC_NUM")->text(), tc_ayse);
  ASSERT_EQ(s.duties()->list()->size(), 1);
  EXPECT_EQ(s.duties()->list()->background(0, 0), QColor(255, 134, 134));  // no end date
  EXPECT_FALSE(child<QPushButton>(&s, "BKABUL")->isVisible());

  // A person without an identity record is refused at once.
  enter(&s, "SIC_NUM", "4712");
  EXPECT_EQ(prompts.last_text(),
            "Personele ait adsoy , tc_num bilgileri bulunamadı lütfen nufüs bilgilerini giriniz..");
  // The refused number is taken back to 0, so the form is not left pointing at person 4712.
  EXPECT_EQ(s.registry_number()->value(), 0);
}

TEST_F(QprScreenTest, ScreensNotBuiltAreDisabledAndTheOccupancyListsTheHolders) {
  ASSERT_EQ(t->add(working(4711, room)), 0);
  // The second holder gets no identity record, yet must still be listed among the holders of the
  // position.
  ASSERT_EQ(t->add(working(4712, room)), 0);
  identity(4711);
  auto ctx = context();
  person::QprScreen s(ctx);
  s.show();
  // The expectation comes from the screen registry itself, so the test stays valid when one of
  // these screens is added or removed.
  for (auto [b, procedure] : {std::pair{"BEGITIM", "egitek"}, {"BSICOZ", "sicoz"}, {"BYABDIL", "dil"},
                              {"BKARAR", "fkar"}, {"B13B4", "pgor13b"}})
    EXPECT_EQ(child<QPushButton>(&s, b)->isEnabled(), frame::screen_exists(procedure)) << b;
  EXPECT_TRUE(child<QPushButton>(&s, "BKADKONT")->isEnabled());
#ifndef Q_OS_WIN
  EXPECT_FALSE(child<QPushButton>(&s, "BHESAP")->isEnabled());  // no calculator set on this system
#endif
  // The article-35 mark of a stored record is for the users the setting names.
  ui::ScriptedPrompts prompts;
  enter(&s, "SIC_NUM", "4711");
  EXPECT_FALSE(child<QCheckBox>(&s, "MD35")->isEnabled());
  ASSERT_TRUE(sys::set_setting(person::md35_users_key, "ali, MEMUR"));
  // The person is entered again because the setting changed after the first load; the entry now
  // names the user in capitals and after a blank.
  enter(&s, "SIC_NUM", "4711");
  EXPECT_TRUE(child<QCheckBox>(&s, "MD35")->isEnabled());

  person::QpklsScreen occupancy(ctx, room);
  occupancy.show();
  EXPECT_EQ(child<QLabel>(&occupancy, "KUL_SAY")->text(), "2");
  ASSERT_EQ(occupancy.holders()->list()->size(), 2);
  // Clicks the second holder, so the current row is shown to follow the click and not to rest on
  // the first one.
  click_index(occupancy.holders(), occupancy.holders()->list()->index_of_row(1));
  EXPECT_EQ(occupancy.holders()->current_row(), 1);
  EXPECT_EQ(occupancy.holders()->list()->display_text(1, 0), "4712");
  EXPECT_EQ(child<QPushButton>(&occupancy, "BGOSTER")->isEnabled(), frame::screen_exists("kimgos"));
}

TEST_F(QprScreenTest, OpeningWithANumberLoadsThePersonAndWithZeroAnEmptyForm) {
  ASSERT_EQ(t->add(working(4711, room)), 0);
  identity(4711);
  auto ctx = context();
  ui::ScriptedPrompts prompts;
  // The same call serves both ways of opening: a number goes straight to change mode, and 0 leaves
  // the form empty without any question.
  for (qint64 n : {4711, 0}) {
    // Without this flag the test would pass if the screen never opened, since the checks sit in
    // the handler.
    bool seen = false;
    on_next_dialog([&](QDialog* d) {
      auto* s = static_cast<person::QprScreen*>(d);
      EXPECT_EQ(s->mode(), n ? person::form_mode::change : person::form_mode::none) << n;
      EXPECT_EQ(text_of(d, "KAD_DER"), n ? "4" : "") << n;
      EXPECT_EQ(s->registry_number()->value(), n);
      seen = true;
      press(d, "BCIKIS");
    });
    person::qpr(ctx, n);
    EXPECT_TRUE(seen) << n;
  }
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
}

TEST_F(QprScreenTest, ANumberTypedIntoTheFocusedFieldIsTakenByEnterAndByTab) {
  ASSERT_EQ(t->add(working(4711, room)), 0);
  identity(4711);
  auto ctx = context();
  ui::ScriptedPrompts prompts;
  // A new screen for each key, so the second pass can't succeed on what the first one loaded.
  for (Qt::Key end : {Qt::Key_Return, Qt::Key_Tab}) {
    person::QprScreen s(ctx);
    s.show();
    type_into_focus(&s, "SIC_NUM", "4711", end);
    EXPECT_EQ(s.mode(), person::form_mode::change) << end;
    EXPECT_EQ(text_of(&s, "KAD_DER"), "4") << end;
  }
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
}

TEST_F(QprScreenTest, AUserSeesThePersonsOfHisMainUnitOnly) {
  // Cadre unit 7 and duty unit 5 for the first person. The second keeps 7 and gets duty unit 8, so
  // the user of unit 5 has a claim on the first only.
  schema::Fpkad p = working(4711, room);
  p.KAD_ANA = 7, p.GOR_ANA = 5;
  ASSERT_EQ(t->add(p), 0);
  p.SIC_NUM = 4712, p.GOR_ANA = 8;
  ASSERT_EQ(t->add(p), 0);
  identity(4711);
  identity(4712);
  struct Case {
    qint64 main, sub, sic;
    bool sees;
  } cases[] = {{5, 1, 4711, true}, {5, 1, 4712, false}, {99, 7, 4712, true}};
  auto ctx = context();
  for (const Case& c : cases) {
    state.user_main_unit = c.main;
    state.user_sub_unit = c.sub;
    person::QprScreen s(ctx);
    s.show();
    EXPECT_TRUE(s.registry_number()->read_only()) << c.main;  // only the personnel department picks persons
    ui::ScriptedPrompts prompts;
    // The number field is read-only for these users, so the person is set by a call and not by
    // typing.
    s.choose(c.sic);
    EXPECT_EQ(s.mode(), c.sees ? person::form_mode::change : person::form_mode::none) << c.main << " " << c.sic;
    // With access there is no prompt at all and the last text is empty; without it the refusal
    // names the number.
    EXPECT_EQ(prompts.last_text(),
              c.sees ? QString() : QString::number(c.sic) + " sicil nolu personelin bilgilerine erişim hakkınız yoktur..")
        << c.main << " " << c.sic;
    EXPECT_EQ(text_of(&s, "KAD_ANA"), c.sees ? "7" : "") << c.main << " " << c.sic;
    EXPECT_FALSE(child<QPushButton>(&s, "BKABUL")->isVisible()) << c.main;  // writing is the department's
  }
}

TEST_F(QprScreenTest, ATickedLineIsWrittenWithTheChange) {
  ASSERT_EQ(t->add(working(4711, room)), 0);
  identity(4711);
  auto ctx = context();
  person::QprScreen s(ctx);
  s.show();
  ui::ScriptedPrompts prompts;
  enter(&s, "SIC_NUM", "4711");
  auto* reasons = child<QComboBox>(&s, "XSEBEP");
  reasons->setCurrentIndex(1);
  emit reasons->activated(1);
  // Counted from today, so the date is equally recent on each run.
  const QDate day = QDate::currentDate().addDays(-3);
  enter(&s, "BAS_TAR", day.toString("dd.MM.yyyy"));
  type(&s, "PUA_MAA", "3600");
  // The tick is what adds a service line to the save; the cadre change itself would go through
  // without it.
  child<QCheckBox>(&s, "SOVV")->setChecked(true);
  press(&s, "BKABUL");
  EXPECT_EQ(prompts.texts(), QStringList{"Bilgiler sicil özetine kayıt edildi.."});
  const auto lines = t->rows<schema::Sicoz>();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].XSEB_KOD, 12);
  EXPECT_EQ(lines[0].XSEBEP, "Kademe ilerlemesi");
  EXPECT_EQ(lines[0].TTAR, 1);
  // Only the start date was typed. All three dates are equal because the chosen reason copies it
  // to the other two.
  EXPECT_EQ(lines[0].BAS_TAR, day);
  EXPECT_EQ(lines[0].BIT_TAR, day);
  EXPECT_EQ(lines[0].KON_TAR, day);
  // Title, class and previous place are not typed in this test: the form fills them in from the
  // stored record.
  EXPECT_EQ(lines[0].UNV_ADI, "Doçent");
  EXPECT_EQ(lines[0].UNV_KOD, 6102);
  EXPECT_EQ(lines[0].SIN_ADI, "AH");
  EXPECT_EQ(lines[0].PUA_MAA, "3600");
  EXPECT_EQ(lines[0].ONC_YER, "Vlm.Ünv.Fen Fak. Fizik Katıhal");
  const auto outbox = t->rows<schema::Pog>("ORDER BY SATNUM");
  // One press leaves two messages, and reading them by SATNUM fixes their order: 4 before 12.
  ASSERT_EQ(outbox.size(), 2u);
  EXPECT_EQ(outbox[0].ISLEM, 4);
  EXPECT_EQ(outbox[1].ISLEM, 12);
  // The next load shows the line, both dates styled by TTAR 1.
  enter(&s, "SIC_NUM", "4711");
  ASSERT_EQ(s.service_lines()->list()->size(), 1);
  // The same line has one date cell in white and its neighbour in grey, so the two dates can be
  // told apart by colour.
  EXPECT_EQ(s.service_lines()->list()->background(0, 4), QColor(255, 255, 255));
  EXPECT_EQ(s.service_lines()->list()->background(0, 5), QColor(164, 164, 164));
}

TEST_F(QprScreenTest, ATypedReasonCodeTakesItsOwnText) {
  ASSERT_EQ(t->add(working(4711, room)), 0);
  identity(4711);
  schema::Hickod h;
  h.KOD = 18;
  h.MANA = QStringLiteral("Aylıksız izin dönüşü");
  // Stored after SetUp has loaded the lists, so the reason box has no entry for 18 and the text
  // has to come from this row.
  ASSERT_EQ(t->add(h), 0);
  auto ctx = context();
  person::QprScreen s(ctx);
  s.show();
  ui::ScriptedPrompts prompts;
  const QDate day = QDate::currentDate().addDays(-3);
  // After "Kademe ilerlemesi" was chosen: a code the chosen list does not hold, then one no row holds.
  const struct {
    const char* code;
    qint64 kod;
    const char* text;
  } cases[] = {{"18", 18, "Aylıksız izin dönüşü"}, {"77", 77, ""}};
  for (const auto& c : cases) {
    enter(&s, "SIC_NUM", "4711");
    auto* reasons = child<QComboBox>(&s, "XSEBEP");
    // A reason is chosen first on purpose: its text must not stay behind when another code is
    // typed over it.
    reasons->setCurrentIndex(1);
    emit reasons->activated(1);
    enter(&s, "XSEB_KOD", c.code);
    // The box falls back to no selection, since neither 18 nor 77 is among its entries.
    EXPECT_EQ(reasons->currentIndex(), -1) << c.code;
    enter(&s, "BAS_TAR", day.toString("dd.MM.yyyy"));
    child<QCheckBox>(&s, "SOVV")->setChecked(true);
    press(&s, "BKABUL");
    const auto lines = t->rows<schema::Sicoz>("ORDER BY SATNUM");
    ASSERT_FALSE(lines.empty()) << prompts.texts().join("|").toStdString();
    // Each pass adds a line and SATNUM sorts them, so the last row belongs to the current case.
    EXPECT_EQ(lines.back().XSEB_KOD, c.kod);
    // For 77 the line is still written, with the code and an empty text rather than the text of
    // the reason chosen before.
    EXPECT_EQ(lines.back().XSEBEP, QString::fromUtf8(c.text)) << c.code;
  }
}

}  // namespace
