/*
 * Exercises the add and change form of the service register against a test database, through its
 * widgets, as a clerk would use it. The fixture stores people, titles and reasons, then a test
 * opens the browse, presses a button on it and works in the form that appears. Handlers for a
 * dialog are registered before the call that opens it, and they nest: the browse handler registers
 * the one for the form. Once the dialogs are closed, the test reads back the committed rows, the
 * message rows and the prompts. Several tests make one write fail on purpose, to show that the
 * service row and its message are stored together or not at all.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/session_values.h"
#include "person/registry_number.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "service/sicoz.h"
#include "service/sicoz2.h"
#include "tests/support/golden.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// The four people differ in what their cadre says: 31 has title 50, 32 has title 300, 33 has title
// 200 and 34 has no cadre record. The reason list and the prefilled values depend on these
// differences, so a change to one person can upset several tests.
class Sicoz2 : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Profesör");
    add_title(200, "Genel");
    add_title(300, "Memur");
    add_person(31, "31313131310", "CAN", "Öz");
    add_cadre(31, 5, 5, 50);
    add_person(32, "32323232320", "ELA", "Su");
    add_cadre(32, 5, 5, 300);
    add_person(33, "33333333330", "ALİ", "Kaya");
    add_cadre(33, 5, 5, 200);
    add_person(34, "34343434340", "EDA", "Ay");  // no cadre record
    reason(101, "Atama", 1, 1, 0, 0);
    reason(102, "Göreve başlama", 1, 0, 1, 0);
    reason(103, "Görevden ayrılma", 0, 1, 1, 1);
    reason(104, "İdari nakil", 0, 1, 0, 0);
    // Comes last so that the lists held in the session include the titles and reasons just stored;
    // the form's drop list is compared with those lists.
    load_lists();
  }
  // Two of the fixture's reasons set AKD and three set IDA, while BAS and BIT settle which TTAR a
  // reason gives. A failed ASSERT leaves only this helper, so the test that called it runs on.
  void reason(int kod, const QString& text, int akd, int ida, int bas, int bit) {
    schema::Hickod h;
    h.KOD = kod;
    h.MANA = text;
    h.AKD = akd;
    h.IDA = ida;
    h.BAS = bas;
    h.BIT = bit;
    ASSERT_EQ(t->add(h), 0) << t->driver_text().toStdString();
  }
  // BIT_TAR stays empty, so the period is open. The approval date is a constant, as a comparison
  // with a golden text needs, and lies far ahead so that it does not grow too old for a message as
  // the years pass.
  schema::Sicoz period(qint64 sic, const QDate& start, qint64 satnum) {
    schema::Sicoz r;
    r.SIC_NUM = sic;
    r.BAS_TAR = start;
    r.TTAR = 1;
    r.SATNUM = satnum;
    r.XSEB_KOD = 101;
    r.XSEBEP = "Atama";
    r.EME_DER = 5;
    r.EME_GOS = 1320;
    r.EME_KAD = 2;
    r.ONC_YER = "Velmora Üniv. Rektörlük";
    r.SIN_ADI = "GİH";
    r.KAD_DER = 5;
    r.KAZ_DER = 4;
    r.KHA_GOS = 900;
    r.KAZ_KAD = 3;
    r.KON_TAR = QDate(2099, 3, 2);
    r.HKAY_NUM = 777;
    r.GOR_DER = 6;
    r.GOR_KAD = 1;
    r.UNV_KOD = 12345;
    return r;
  }
  // Writes straight to the table, past the form, so a stored row brings no message row with it and
  // the message counts in the tests start from zero.
  void store(const schema::Sicoz& r) { ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString(); }
  // The browse for `sic` (listed when not 0); `steps` run on it.
  void run_sicoz(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    // Registered before service::sicoz is called, because that call opens the dialog the handler
    // has to work on.
    on_next_dialog([&](QDialog* d) {
      auto* s = static_cast<person::PersonRegisterScreen*>(d);
      if (sic) press(s, "BBUL");
      steps(s);
      // A failed ASSERT inside the steps returns only from their lambda, so the browse is still
      // closed here and the run can end.
      if (d->isVisible()) d->reject();
    });
    service::sicoz(ctx, sic);
  }
  // Presses a button of the browse; `form` runs on the form it opens, which is closed after.
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      // A change that succeeds closes the form by itself, while an add or a failed write leaves it
      // open; only the open one is rejected.
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  // Setting the index from code does not make a combo box emit activated, which Qt keeps for a
  // user's choice, so the signal is sent by hand. A text that is not listed gives index -1 and
  // stops the helper.
  static void choose_reason(QDialog* f, const QString& text) {
    auto* c = child<QComboBox>(f, "XSEBEP");
    ASSERT_TRUE(c);
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);  // as a choice in the drop list
  }
  // The number goes in first because entering it refills the form from that person's latest listed
  // row, which could replace values typed earlier. An invalid approval date is typed as an empty
  // text.
  static void fill(QDialog* f, const char* sic, const char* code, const char* start, const QDate& approval) {
    enter(f, "SIC_NUM", sic);
    type(f, "XSEB_KOD", code);
    type(f, "BAS_TAR", start);
    type(f, "KON_TAR", approval.isValid() ? approval.toString("dd.MM.yyyy") : QString());
  }
  std::vector<schema::Pog> messages() { return committed<schema::Pog>(); }
};

TEST_F(Sicoz2, TwoAddsInOneOpeningGiveTwoStampedRows) {
  ui::ScriptedPrompts prompts;
  run_sicoz(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(f->windowTitle(), "   DAHA ÖNCE ÇALIŞILAN YERLER  ( sicoz2 )");
      fill(f, "31", "101", "01.02.2001", QDate::currentDate());
      type(f, "BIT_TAR", "01.03.2001");
      press(f, "BKABUL");
      ASSERT_TRUE(f->isVisible()) << "the form stays open for the next row";
      EXPECT_EQ(text_of(f, "SIC_NUM"), "31");
      for (const char* e : {"XSEB_KOD", "BAS_TAR", "BIT_TAR", "KON_TAR", "USRNAME", "TTAR"})
        EXPECT_EQ(text_of(f, e), "") << e;
      // The person's number is still in the form, so the second row needs only a reason and a
      // start date. Its approval date stays empty, which is why two rows end with one message.
      type(f, "XSEB_KOD", "101");
      type(f, "BAS_TAR", "02.03.2001");
      press(f, "BKABUL");
      screenshot(f, "sicoz2_add.png");
      expect_fits_screen(f);
    });
    EXPECT_EQ(person::shown_rows(*s).size(), 2u) << "both rows appended to the list";
  });
  // Ordered by start date so that the rows come back in the order they were added. The numbers
  // themselves are only compared with zero and with each other, as they are drawn when the rows
  // are stored.
  const auto rows = committed<schema::Sicoz>("ORDER BY BAS_TAR");
  ASSERT_EQ(rows.size(), 2u) << prompts.texts().join("|").toStdString();
  EXPECT_NE(rows[0].SATNUM, rows[1].SATNUM);
  for (const auto& r : rows) {
    EXPECT_GT(r.SATNUM, 0);
    EXPECT_EQ((std::tuple{r.PROG, r.USRNAME, r.KAY_TAR, r.UPD}),
              (std::tuple{QString("223-sicoz-ADD"), QString("memur"), QDate::currentDate(), qint64(0)}));
  }
  EXPECT_EQ(messages().size(), 1u) << "the second row has no approval date";
}

// The last listed row serves as a template, but its reason, TTAR and HKAY_NUM are not carried
// over. Switching to person 34, who has no listed row, empties the copied fields, and switching
// back to 31 fills them again.
TEST_F(Sicoz2, ANewRowStartsFromThePersonsLatestRowOnly) {
  store(period(31, QDate(2001, 3, 1), 1001));
  schema::Sicoz later = period(31, QDate(2005, 3, 1), 1002);
  later.ONC_YER = "Son Yer";
  store(later);
  ui::ScriptedPrompts prompts;
  run_sicoz(31, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(text_of(f, "ONC_YER"), "Son Yer") << "the list's last row";
      for (const char* e : {"XSEB_KOD", "TTAR", "HKAY_NUM"}) EXPECT_EQ(text_of(f, e), "") << e;
      enter(f, "SIC_NUM", "34");
      EXPECT_EQ(text_of(f, "ONC_YER"), "") << "never another person's row";
      EXPECT_EQ(text_of(f, "SIC_NUM"), "34");
      enter(f, "SIC_NUM", "31");
      EXPECT_EQ(text_of(f, "ONC_YER"), "Son Yer");
      EXPECT_EQ(text_of(f, "KON_TAR"), "02.03.2099");
      // Reason 104 sets neither BAS nor BIT, so it gives no TTAR of its own and the stored row is
      // expected to hold 0.
      type(f, "XSEB_KOD", "104");
      enter(f, "BAS_TAR", "01.01.2010");
      press(f, "BKABUL");
    });
  });
  // The row is fetched by person, both dates and reason. No end date was typed, so the key repeats
  // the start date as the end date.
  schema::Sicoz r;
  r.SIC_NUM = 31;
  r.BAS_TAR = QDate(2010, 1, 1);
  r.BIT_TAR = QDate(2010, 1, 1);
  r.XSEB_KOD = 104;
  ASSERT_EQ(t->get(r), 0) << prompts.texts().join("|").toStdString();
  EXPECT_EQ((std::tuple{r.HKAY_NUM, r.TTAR, r.ONC_YER, r.KON_TAR, r.UNV_KOD}),
            (std::tuple{qint64(0), qint64(0), QString("Son Yer"), QDate(2099, 3, 2), qint64(12345)}));
}

// Reason 102 sets only BAS and gives 1, 103 sets both flags and gives 2, so BIT wins, and 101 sets
// neither and leaves TTAR empty. Choosing from the drop list also clears a start date typed
// before, while entering the code keeps it.
TEST_F(Sicoz2, TheReasonMarksItsDate) {
  const struct {
    const char* reason;
    bool typed;  // the code typed, else chosen from the drop list
    const char* ttar;
    const char* start_left;  // what remains of a start date typed before
  } cases[] = {
      {"Göreve başlama", false, "1", ""},
      {"Görevden ayrılma", false, "2", ""},
      {"Atama", false, "", ""},
      {"103", true, "2", "01.02.2001"},
      {"102", true, "1", "01.02.2001"},
  };
  for (const auto& c : cases) {
    ui::ScriptedPrompts prompts;
    run_sicoz(0, [&](person::PersonRegisterScreen* s) {
      with_form(s, "BEKLE", [&](QDialog* f) {
        enter(f, "SIC_NUM", "34");
        // Typed before the reason, since the test is about what the reason does to a date already
        // there.
        type(f, "BAS_TAR", "01.02.2001");
        if (c.typed) enter(f, "XSEB_KOD", c.reason);
        else choose_reason(f, QString::fromUtf8(c.reason));
        EXPECT_EQ(text_of(f, "TTAR"), c.ttar) << c.reason;
        EXPECT_EQ(text_of(f, "BAS_TAR"), c.start_left) << c.reason;
      });
    });
  }
}

// A row added through the form without an end date is stored as a one-day period, unlike the rows
// from period(), whose end stays empty.
TEST_F(Sicoz2, OnlyAStartDateStoresAnEqualEndDate) {
  ui::ScriptedPrompts prompts;
  run_sicoz(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      enter(f, "SIC_NUM", "31");
      type(f, "XSEB_KOD", "101");
      enter(f, "BAS_TAR", "01.02.2001");
      press(f, "BKABUL");
    });
  });
  const auto rows = committed<schema::Sicoz>();
  ASSERT_EQ(rows.size(), 1u) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(rows[0].BIT_TAR, QDate(2001, 2, 1));
}

TEST_F(Sicoz2, TheCadreTitleChoosesTheReasonList) {
  const auto& lists = *state.code_lists;
  ui::ScriptedPrompts prompts;
  run_sicoz(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      auto* reasons = child<QComboBox>(f, "XSEBEP");
      EXPECT_EQ(reasons->count(), lists.HICTUMQ.size()) << "all reasons at open";
      // The order matters, as each step starts from the list the previous one left. Person 33 is
      // entered twice: first the full list stays, later the HICAKDQ list stays, which shows that
      // title 200 keeps whatever is there and does not bring back the full list.
      const struct {
        const char* sic;
        int count;
      } steps[] = {
          {"33", lists.HICTUMQ.size()},  // title 200 keeps the list
          {"31", lists.HICAKDQ.size()},
          {"34", lists.HICAKDQ.size()},  // no cadre record keeps it
          {"33", lists.HICAKDQ.size()},
          {"32", lists.HICIDAQ.size()},
      };
      for (const auto& st : steps) {
        enter(f, "SIC_NUM", st.sic);
        EXPECT_EQ(reasons->count(), st.count) << st.sic;
      }
      EXPECT_EQ(child<QLabel>(f, "KADUNV_KOD")->text(), "300");
    });
  });
  // With lists of equal length the counts above could not tell one list from the other.
  EXPECT_NE(lists.HICAKDQ.size(), lists.HICIDAQ.size());
}

TEST_F(Sicoz2, WithoutTheAddFlagTheFormDoesNotOpen) {
  // The second of the four flags is off, and the add button then shows a refusal and opens no
  // form.
  set_rights(service::sicoz_rights_group, "1011");
  ui::ScriptedPrompts prompts;
  run_sicoz(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_FALSE(opens_a_dialog([&] { press(s, "BEKLE"); }));
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Kayıt ekleme hakkınız yok.."});
}

// An approval 85 days old still gives a message and one of 86 days does not; a future date passes
// and an empty one fails like an old one. The service row is stored in all four cases.
TEST_F(Sicoz2, TheApprovalDateGatesTheMessage) {
  const QDate today = QDate::currentDate();
  const struct {
    QDate approval;
    bool written;
  } cases[] = {
      {today.addDays(-85), true},
      {today.addDays(-86), false},
      {today.addDays(30), true},
      {QDate(), false},
  };
  int n = 0;
  for (const auto& c : cases) {
    ui::ScriptedPrompts prompts;
    // Messages pile up over the cases, so each is judged by the difference it makes: the totals
    // run 1, 1, 2, 2.
    const size_t before = messages().size();
    run_sicoz(0, [&](person::PersonRegisterScreen* s) {
      with_form(s, "BEKLE", [&](QDialog* f) {
        // The counter moves the start date on by a day per case, from 02.01.2001 to 05.01.2001, so
        // that no case repeats the key of an earlier row.
        fill(f, "31", "101", QDate(2001, 1, 1).addDays(++n).toString("dd.MM.yyyy").toUtf8().constData(), c.approval);
        press(f, "BKABUL");
      });
    });
    EXPECT_EQ(committed<schema::Sicoz>().size(), size_t(n)) << "the row is stored either way";
    EXPECT_EQ(messages().size(), before + (c.written ? 1 : 0)) << c.approval.toString().toStdString();
    EXPECT_EQ(prompts.texts().contains(service::approval_too_old_on_add), !c.written)
        << prompts.texts().join("|").toStdString();
  }
  for (const auto& m : messages()) EXPECT_EQ((std::tuple{m.PROG, m.ISLEM}), (std::tuple{QString("223-sicoz-ADD"), qint64(12)}));
}

TEST_F(Sicoz2, AChangeThatMovesTheDatesReportsTheOldOnes) {
  store(period(31, QDate(2001, 3, 1), 1001));
  ui::ScriptedPrompts prompts;
  run_sicoz(31, [&](person::PersonRegisterScreen* s) {
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      // A change may move the dates but not the person, so the number is locked here, while the
      // add form lets it be entered.
      EXPECT_FALSE(child<QLineEdit>(f, "SIC_NUM")->isEnabled());
      type(f, "BAS_TAR", "01.04.2001");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible()) << prompts.texts().join("|").toStdString();
    });
    ASSERT_EQ(person::shown_rows(*s).size(), 1u);
    EXPECT_EQ(person::shown_rows(*s)[0].value("BAS_TAR").toDate(), QDate(2001, 4, 1)) << "the list row rewritten";
  });
  const auto rows = committed<schema::Sicoz>();
  ASSERT_EQ(rows.size(), 1u);
  // The change keeps the row's number 1001, raises UPD from 0 to 1 and replaces the program stamp.
  EXPECT_EQ((std::tuple{rows[0].PROG, rows[0].UPD, rows[0].SATNUM}), (std::tuple{QString("223-sicoz-UPD"), qint64(1), qint64(1001)}));
  const auto pog = messages();
  ASSERT_EQ(pog.size(), 1u);
  // The first five characters of the golden text are replaced by the test's own token; the rest
  // must match exactly.
  EXPECT_EQ(pog[0].STR, QString(golden_text("tests/fixtures/service/outbox/sicoz_moved.txt")).replace(0, 5, test_token));
  EXPECT_EQ(pog[0].ISLEM, 13);
}

TEST_F(Sicoz2, AMessageThatCannotBeWrittenStoresNothing) {
  const frame::ServerNumber next = frame::next_data_flow_number(t.db());
  ASSERT_TRUE(next.ok());
  schema::Pog ahead;
  // The call above used up one number, so the form's message will draw the following one. If it
  // returned 7, this row takes 8 and the message collides with it.
  ahead.SATNUM = next.value + 1;
  ASSERT_EQ(t->add(ahead), 0);
  ui::ScriptedPrompts prompts;
  run_sicoz(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      fill(f, "31", "101", "01.02.2001", QDate::currentDate());
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(text_of(f, "BAS_TAR"), "01.02.2001") << "the form keeps what was typed";
      EXPECT_EQ(text_of(f, "XSEB_KOD"), "101");
    });
    // The list gains a row only after the whole write has succeeded.
    EXPECT_TRUE(person::shown_rows(*s).empty());
  });
  EXPECT_TRUE(prompts.last_text().startsWith("Hata..")) << prompts.texts().join("|").toStdString();
  EXPECT_TRUE(committed<schema::Sicoz>().empty());
  EXPECT_EQ(messages().size(), 1u) << "only the row taken ahead";
}

TEST_F(Sicoz2, ASequenceFailureStoresNothing) {
  // Here the number for the service row itself cannot be drawn, whereas the test before lets that
  // succeed and fails on the message.
  drop_sequence("SICSATNUM");
  ui::ScriptedPrompts prompts;
  run_sicoz(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      fill(f, "31", "101", "01.02.2001", QDate::currentDate());
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
    });
  });
  EXPECT_TRUE(committed<schema::Sicoz>().empty()) << prompts.texts().join("|").toStdString();
  EXPECT_TRUE(messages().empty());
}

TEST_F(Sicoz2, AFailedWriteShowsItsTextAndTheCode) {
  schema::Sicoz first = period(31, QDate(2001, 2, 1), 5);
  // The form fills a missing end date with the start date, so the stored row needs the same equal
  // dates for the add below to hit its key.
  first.BIT_TAR = first.BAS_TAR;
  store(first);
  schema::Sicoz second = first;
  second.SATNUM = 6;
  second.XSEB_KOD = 102;
  store(second);
  const QString duplicate = QString::number(db::status::duplicate_key);
  ui::ScriptedPrompts prompts;
  run_sicoz(31, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      fill(f, "31", "101", "01.02.2001", QDate::currentDate());
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
    });
    EXPECT_EQ(prompts.last_text(), "Ekleme hatası ..(sicoz)..." + duplicate);
    const auto rows = person::shown_rows(*s);
    ASSERT_EQ(rows.size(), 2u);
    // Both rows have the same dates, so their order in the list is not relied on; the one with
    // reason 102 is found by its code.
    click_row(s->list(), rows[0].value("XSEB_KOD").toLongLong() == 102 ? 0 : 1);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      type(f, "XSEB_KOD", "101");  // the other row's key
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
    });
    EXPECT_EQ(prompts.last_text(), "Düzeltme hatası ..(sicoz)..." + duplicate);
  });
  EXPECT_EQ(committed<schema::Sicoz>().size(), 2u);
}

}  // namespace
