/*
 * Tests the monthly union dues: the list screen, the entry form, the creation of the next month
 * from the present one, and two workbooks. The fixture stores staff, unions and month names, and
 * each test adds the dues rows it needs. Creation is tested both through the screen's button and
 * by a direct call, and in each case the month must be written whole or not at all, with exactly
 * one message. Later tests limit the number of statements sent and cover a lost connection and two
 * stations that create the same month at once.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QSpinBox>
#include <future>
#include <thread>

#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/fsenaid.h"
#include "registers/screens.h"
#include "tests/registers/union_staff.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Compared whole after a successful creation; after a failed one its absence is checked.
const QString done = "Yeni dönem sendika kayıt işlemi tamamlandı..";

// People 11 to 13 come from UnionStaff: 11 and 13 are women, 12 is a man, and 13 has left. Person
// 14 is added here with a cadre but no identity row, for the cases where sex and name are unknown.
class Fsenaid : public UnionStaff {
 protected:
  void SetUp() override {
    UnionStaff::SetUp();
    add_code(39, 0, "Sendikalar");
    add_union(1, "Eğitim-Bir-Sen", "Eğitim-Bir-Sen Genel Merkezi ANKARA");
    // This union has no address and code 3 is left out on purpose of the expected tables: the
    // sheets must cope with an empty address and with a gap in the codes.
    add_union(2, "Sağlık-Sen", "");
    add_union(4, "Büro Memur-Sen", "Kızılay ANKARA");
    for (int m = 1; m <= 12; ++m) add_code(93, m, QDate(2000, m, 1).toString("MMMM"));
    add_union_staff();
    add_cadre(14, 7, 7, 50);  // no identity row
    // An UPDATE reaches only rows that are already stored, so it has to come after the staff and
    // cadre rows.
    ASSERT_EQ(t->exec("UPDATE fhiz SET AKD = 1"), 0);  // academic units, for the form's tree
    load_lists();
    today = QDate::currentDate();
  }
  // Stores a union of group 39 with its address in MANA2, which the union list prints in its
  // heading.
  void add_union(int code, const QString& name, const QString& address) {
    schema::Kodlar k;
    k.PKOD = 1;
    k.KOD1 = 39;
    k.KOD2 = code;
    k.MANA = name;
    k.MANA2 = address;
    ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString();
  }
  // Stores one person's dues for one month. Member number 0 means "derive it", so 11 gets 5011,
  // and BIR_NUM becomes 111. The user "eski" and the date in 2018 differ from the login and from
  // today, so a copied row can be told from its source by its stamps.
  void dues(qint64 sic, int year, int month, int union_code, int unit = 7, int member = 0) {
    schema::Fsenaid a;
    a.SIC_NUM = sic;
    a.YIL = year;
    a.AY = month;
    a.SEN_KOD = union_code;
    a.KAD_ANA = unit;
    a.BIR_NUM = 100 + sic;
    a.UYE_NO = member ? member : 5000 + sic;
    a.USRNAME = "eski";
    a.KAY_TAR = QDate(2018, 12, 1);
    ASSERT_EQ(t->add(a), 0) << t->driver_text().toStdString();
  }
  // The month of December 2018: two women, a man.
  void december() {
    dues(11, 2018, 12, 1);
    dues(12, 2018, 12, 2, 9);
    dues(13, 2018, 12, 1, 5);
  }
  // Reads committed rows in person order, so two months can be compared index by index.
  std::vector<schema::Fsenaid> month(int y, int m) {
    return committed<schema::Fsenaid>(QString("WHERE YIL = %1 AND AY = %2 ORDER BY SIC_NUM").arg(y).arg(m));
  }
  // Opens the dues screen, for everyone when sic is 0. As the call returns only when the dialog
  // closes, the handler is armed first and rejects the dialog after the steps.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    registers::fsenaid(ctx, sic);
  }
  // Selects by the stored code, not by the text. A code the box does not hold gives index -1,
  // which leaves nothing selected.
  static void choose(QWidget* s, const char* name, int code) {
    auto* c = child<QComboBox>(s, name);
    c->setCurrentIndex(c->findData(code));
  }
  // Sets the numbers and their tick boxes together, since a year or month narrows the search only
  // while its box is ticked.
  static void period(QWidget* s, int year, int month, bool ticked = true) {
    child<QSpinBox>(s, "YIL")->setValue(year);
    child<QSpinBox>(s, "AY")->setValue(month);
    child<QCheckBox>(s, "YIL_SEC")->setChecked(ticked);
    child<QCheckBox>(s, "AY_SEC")->setChecked(ticked);
  }
  static std::vector<qint64> listed(person::PersonRegisterScreen* s) {
    std::vector<qint64> out;
    for (const auto& r : person::shown_rows(*s)) out.push_back(r.value("SIC_NUM").toLongLong());
    return out;
  }
  // Makes the database itself reject one person's row in one year, so a creation fails part of the
  // way. The year matters: with 2019 the source rows of 2018 can still be inserted and only the
  // copy is refused. PostgreSQL needs a trigger function and a trigger, while the embedded engine
  // takes the condition and the abort in one statement.
  void refuse_person_in(qint64 sic, int year) {
    if (t.postgres()) {
      ASSERT_EQ(t->exec(QString("CREATE FUNCTION personel.refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                "$$ BEGIN IF NEW.SIC_NUM = %1 AND NEW.YIL = %2 THEN RAISE EXCEPTION 'refused'; END IF; "
                                "RETURN NEW; END $$")
                            .arg(sic)
                            .arg(year)),
                0)
          << t->driver_text().toStdString();
      ASSERT_EQ(t->exec("CREATE TRIGGER refuse BEFORE INSERT ON personel.fsenaid FOR EACH ROW "
                        "EXECUTE FUNCTION personel.refuse()"),
                0)
          << t->driver_text().toStdString();
    } else {
      ASSERT_EQ(t->exec(QString("CREATE TRIGGER refuse BEFORE INSERT ON fsenaid WHEN NEW.SIC_NUM = %1 AND NEW.YIL = %2 "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                            .arg(sic)
                            .arg(year)),
                0)
          << t->driver_text().toStdString();
    }
  }
  void drop_refusal() {
    // PostgreSQL names a trigger together with its table; the embedded engine takes the trigger's
    // name alone.
    ASSERT_EQ(t->exec(t.postgres() ? "DROP TRIGGER refuse ON personel.fsenaid" : "DROP TRIGGER refuse"), 0);
  }
  QDate today;
};

TEST_F(Fsenaid, NextPeriod) {
  // December is the one month that changes the year: 2018/12 leads to 2019/1, while 2019/11 stays
  // in 2019.
  EXPECT_EQ(registers::next_period(2018, 12), (std::pair{2019, 1}));
  EXPECT_EQ(registers::next_period(2019, 1), (std::pair{2019, 2}));
  EXPECT_EQ(registers::next_period(2019, 11), (std::pair{2019, 12}));
}

TEST_F(Fsenaid, CreationCases) {
  december();
  dues(11, 2020, 3, 1);
  dues(11, 2020, 4, 1);  // the month after March has rows
  // The cases share one database and depend on their order. The first written case fills 2019/1,
  // which is why the same call right after it is told that the month exists. 2020/3 is refused
  // because 2020/4 was stored above. 2017/5 has no rows, yet it ends as written with nothing
  // copied.
  struct Case {
    const char* flags;
    int year, month;
    const char* message;
    registers::Creation outcome;
  } cases[] = {
      {"1011", 2018, 12, "Oluşturma yetkiniz yok..", registers::Creation::refused},
      {"1111", 0, 12, "Yıl ve ay sıfırdan farklı değer olacak..", registers::Creation::refused},
      {"1111", 2018, 0, "Yıl ve ay sıfırdan farklı değer olacak..", registers::Creation::refused},
      // Only "1" lets the month be made: a blank, any other character or a string too short to reach it refuse.
      {"1 11", 2018, 12, "Oluşturma yetkiniz yok..", registers::Creation::refused},
      {"1X11", 2018, 12, "Oluşturma yetkiniz yok..", registers::Creation::refused},
      {"1", 2018, 12, "Oluşturma yetkiniz yok..", registers::Creation::refused},
      {"1111", 2018, 12, "Yeni dönem sendika kayıt işlemi tamamlandı..", registers::Creation::written},
      {"1111", 2018, 12, "2019-1 dönemine ait kayıt mevcut, yeni liste kaydedilemez..", registers::Creation::exists},
      {"1111", 2020, 3, "2020-4 dönemine ait kayıt mevcut, yeni liste kaydedilemez..", registers::Creation::exists},
      {"1111", 2017, 5, "Yeni dönem sendika kayıt işlemi tamamlandı..", registers::Creation::written},
  };
  for (const Case& c : cases) {
    set_rights(registers::fsenaid_rights_group, c.flags);
    // A new recorder for each case, so the comparison also proves that no second message appeared.
    ui::ScriptedPrompts prompts;
    EXPECT_EQ(registers::create_next_period(t.db(), state, c.year, c.month, today), c.outcome) << c.year << "/" << c.month;
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.message)}) << c.flags << " " << c.year << "/" << c.month;
  }
  const auto written = month(2019, 1);
  ASSERT_EQ(written.size(), 3u) << "the first creation wrote the month once";
  const auto source = month(2018, 12);
  // Person, union, member number and units come over unchanged, while user and date must be those
  // of the creation and not the "eski" stamps of the source.
  for (size_t i = 0; i < written.size(); ++i) {
    EXPECT_EQ(written[i].SIC_NUM, source[i].SIC_NUM);
    EXPECT_EQ(written[i].SEN_KOD, source[i].SEN_KOD);
    EXPECT_EQ(written[i].UYE_NO, source[i].UYE_NO);
    EXPECT_EQ(written[i].BIR_NUM, source[i].BIR_NUM);
    EXPECT_EQ(written[i].KAD_ANA, source[i].KAD_ANA);
    EXPECT_EQ(written[i].USRNAME.trimmed(), "memur");
    EXPECT_EQ(written[i].KAY_TAR, today);
  }
  // Creating from an empty month reported success above but must not have invented any rows.
  EXPECT_TRUE(month(2017, 6).empty());
}

TEST_F(Fsenaid, WithASexChosenTheWholeMonthIsCopied) {
  december();
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    period(s, 2018, 12);
    // The chosen sex may narrow what the list shows after the creation, but not what is copied.
    choose(s, "CINSIYET", 2);
    press(s, "BYENI");
    EXPECT_EQ(prompts.texts(), QStringList{done});
    EXPECT_EQ(listed(s), (std::vector<qint64>{11, 13})) << "the list shows the month's women";
    EXPECT_EQ(s->list()->list()->display_text(0, 17), "memur") << "the stamps the copy carries";
    EXPECT_EQ(s->list()->list()->display_text(0, 9), "7") << "the unit stored in the row";
    screenshot(s, "fsenaid.png");
  });
  EXPECT_EQ(month(2019, 1).size(), 3u) << "every row of the month, men too";
}

TEST_F(Fsenaid, AFailedRowLeavesTheMonthEmptyAndASecondCreationWorks) {
  december();
  // 12 is the middle one of the three people, so a copy made row by row would already have stored
  // 11 when the refusal comes.
  refuse_person_in(12, 2019);
  ui::ScriptedPrompts prompts;
  EXPECT_EQ(registers::create_next_period(t.db(), state, 2018, 12, today), registers::Creation::failed);
  ASSERT_EQ(prompts.texts().size(), 1);
  EXPECT_TRUE(prompts.texts()[0].startsWith("2019-1 dönemi, 12 sicil noda kayıt hatası..")) << prompts.texts()[0].toStdString();
  EXPECT_FALSE(prompts.texts().contains(done));
  EXPECT_TRUE(month(2019, 1).empty()) << "all rows or none";
  // A transaction left open here would carry over into the next creation on this connection.
  EXPECT_FALSE(t->in_transaction());
  // With the trigger gone the same call must succeed, which shows that the failure left nothing
  // behind that counts as an existing month.
  drop_refusal();
  prompts.clear();
  EXPECT_EQ(registers::create_next_period(t.db(), state, 2018, 12, today), registers::Creation::written);
  EXPECT_EQ(prompts.texts(), QStringList{done});
  EXPECT_EQ(month(2019, 1).size(), 3u);
}

TEST_F(Fsenaid, TheSearchShowsThePresentUnitTheLoadTheStoredOne) {
  december();
  // A row outside the searched month; it must not turn up in the December list.
  dues(11, 2019, 1, 1);
  dues(14, 2018, 12, 0, 7);  // no identity row, no union
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    period(s, 2018, 12);
    press(s, "BBUL");
    ASSERT_EQ(listed(s), (std::vector<qint64>{11, 12, 13, 14}));
    ui::ListModel* m = s->list()->list();
    // The row stores unit 7, so 5 can only come from the person's present cadre. A search shows
    // where people work now.
    EXPECT_EQ(m->display_text(0, 9), "5") << "the present cadre unit";
    EXPECT_EQ(m->display_text(0, 10), "3");
    EXPECT_EQ(m->display_text(0, 12), "Tıp Fakültesi Dahiliye");
    EXPECT_EQ(m->display_text(0, 4), "Memur");
    EXPECT_EQ(m->display_text(0, 5), "K");
    EXPECT_EQ(m->display_text(2, 3), "X") << "a leaver";
    EXPECT_EQ(m->display_text(2, 12), "") << "a leaver has no unit";
    EXPECT_EQ(m->display_text(3, 6), "?");
    EXPECT_EQ(m->display_text(3, 5), "");
    EXPECT_EQ(m->display_text(1, 15), "Sağlık-Sen");
    // Both counts come from person 14, who has neither a known sex nor a union, and the prompt
    // names the same person.
    EXPECT_EQ(text_of(s, "CINSIYETSIZ"), "1");
    EXPECT_EQ(text_of(s, "SENDIKASIZ"), "1");
    EXPECT_EQ(prompts.texts(), QStringList{"14 sicil nolu personelin cinsiyeti ? "});

    // Creation from November: the list shows November's rows as stored.
    prompts.clear();
    dues(11, 2018, 11, 1, 9);
    period(s, 2018, 11);
    press(s, "BYENI");
    EXPECT_EQ(prompts.texts(), QStringList{"2018-12 dönemine ait kayıt mevcut, yeni liste kaydedilemez.."});
    // A refused creation must not leave the previous search on display, as it could be taken for
    // the new month.
    EXPECT_EQ(m->size(), 0) << "the list is emptied";
    dues(11, 2017, 10, 1, 9);
    period(s, 2017, 10);
    press(s, "BYENI");
    ASSERT_EQ(listed(s), std::vector<qint64>{11});
    // The same column as in the search above, now with the stored unit: after a creation the list
    // shows 9, although the person's present unit is 5.
    EXPECT_EQ(m->display_text(0, 9), "9") << "the unit stored in the row";
    EXPECT_EQ(m->display_text(0, 12), "Hukuk Fakültesi");
    EXPECT_EQ(m->display_text(0, 3), "");
    EXPECT_EQ(m->display_text(0, 4), "Memur") << "the title of the copied month's member";
  });
}

TEST_F(Fsenaid, AUnionSearchListsEveryPersonEvenWithANumberChosen) {
  december();
  // Gives 11 a second month under another union, so that union and year can be told apart as
  // filters.
  dues(11, 2019, 1, 2);
  // Without a union the search stays with 11 and lists both months. Union 1 finds 11 and 13 from
  // December. Union 2 finds 11 through January 2019 and 12 through December, and ticking the year
  // 2018 then removes 11.
  struct Case {
    int union_code;
    bool year_on;
    std::vector<qint64> expected;
  } cases[] = {{0, false, {11, 11}}, {1, false, {11, 13}}, {2, false, {11, 12}}, {2, true, {12}}};
  run(11, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(listed(s), (std::vector<qint64>{11, 11})) << "every month of the person";
    for (const Case& c : cases) {
      choose(s, "SEN_ADI", c.union_code);
      child<QSpinBox>(s, "YIL")->setValue(2018);
      child<QCheckBox>(s, "YIL_SEC")->setChecked(c.year_on);
      press(s, "BBUL");
      EXPECT_EQ(listed(s), c.expected) << c.union_code << " " << c.year_on;
    }
  });
}

TEST_F(Fsenaid, TheFormWritesTheChosenUnitAndUnion) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    // Armed before the add button is pressed below, since that press opens the form and waits for
    // it.
    on_next_dialog([&](QDialog* f) {
      EXPECT_EQ(text_of(f, "YIL"), QString::number(today.year()));
      type(f, "SIC_NUM", "12");
      type(f, "YIL", "2019");
      type(f, "AY", "2");
      type(f, "BIR_NUM", "44");
      auto* unit = child<QComboBox>(f, "BIRIM");
      // The box holds a unit as one number: the main unit times 100000000 plus the sub-unit times
      // 10000. Here that is 500030000, which the form must split again into KAD_ANA 5, KAD_ALT 3
      // and KAD_ABD 0. The multiplication is done in qint64 because a main unit of 22 or more
      // would not fit into 32 bits.
      const int at = unit->findData(qint64(5) * 100000000 + 3 * 10000);
      ASSERT_GE(at, 0);
      unit->setCurrentIndex(at);
      EXPECT_EQ(unit->itemData(at, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 185)) << "a sub-unit";
      choose(f, "SEN_KOD", 4);
      type(f, "UYE_NO", "321");
      screenshot(f, "fsenaid_form.png");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      // The form stays open after a successful add, ready for the next entry, so the test closes
      // it.
      f->reject();
    });
    press(s, "BEKLE");
    ASSERT_EQ(listed(s), std::vector<qint64>{12});
  });
  const auto rows = month(2019, 2);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].KAD_ANA, 5);
  EXPECT_EQ(rows[0].KAD_ALT, 3);
  EXPECT_EQ(rows[0].KAD_ABD, 0);
  EXPECT_EQ(rows[0].SEN_KOD, 4);
  EXPECT_EQ(rows[0].UYE_NO, 321);
  EXPECT_EQ(rows[0].BIR_NUM, 44);
}

TEST_F(Fsenaid, AChangeKeepsAUnitAndAUnionTheListsDoNotHold) {
  dues(11, 2018, 12, 6, 8);  // neither union 6 nor unit 8 is in the login's lists
  ui::ScriptedPrompts prompts;
  run(11, [&](person::PersonRegisterScreen* s) {
    s->show();
    click_row(s->list(), 0);
    on_next_dialog([&](QDialog* f) {
      // Only the member number is touched. Neither box can offer the stored unit or union, and
      // saving must write both back as they were instead of as empty or zero.
      type(f, "UYE_NO", "999");
      press(f, "BKABUL");
    });
    press(s, "BDUZELT");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
  const auto rows = month(2018, 12);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].UYE_NO, 999);
  EXPECT_EQ(rows[0].KAD_ANA, 8);
  EXPECT_EQ(rows[0].SEN_KOD, 6);
}

TEST_F(Fsenaid, NoToTheDeleteQuestionKeepsTheScreen) {
  december();
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  run(11, [&](person::PersonRegisterScreen* s) {
    s->show();
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(listed(s).size(), 1u);
    // The row is still chosen after the No, so the second press asks again without another click.
    press(s, "BSIL");
    EXPECT_TRUE(listed(s).empty());
  });
  // The other two people's dues for the month must survive the delete.
  EXPECT_EQ(month(2018, 12).size(), 2u);
}

TEST_F(Fsenaid, TheWorkbooksAreRefusedInOrder) {
  using W = registers::DuesSheetInput;
  // Fixes which refusal wins when several apply. The summary checks the period first, then that no
  // union is chosen, then that there are rows, so a chosen union with an empty list gets the union
  // message. The list needs both ticks and at least one row; it accepts a chosen union and even
  // month 0, which the summary refuses.
  struct Case {
    W w;
    size_t rows;
    const char* summary;
    const char* list;
  } cases[] = {
      {{false, true, 2018, 12, 0, {}}, 3, "Yıl ve ay seçili hale getirip sorgulayın..", "Yıl ve ay seçili hale getirip sorgulayın.."},
      {{true, false, 2018, 12, 1, {}}, 3, "Yıl ve ay seçili hale getirip sorgulayın..", "Yıl ve ay seçili hale getirip sorgulayın.."},
      {{true, true, 2018, 0, 0, {}}, 3, "Yıl ve ay seçili hale getirip sorgulayın..", ""},
      {{true, true, 2018, 12, 1, {}}, 0, "Sendika seçmeden sorgulama yapınız..", "Lİste boş durumda , sorgulama yapınız.."},
      {{true, true, 2018, 12, 0, {}}, 0, "Lİste boş durumda , sorgulama yapınız..", "Lİste boş durumda , sorgulama yapınız.."},
      {{true, true, 2018, 12, 1, {}}, 2, "Sendika seçmeden sorgulama yapınız..", ""},
      {{true, true, 2018, 12, 0, {}}, 2, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(registers::dues_summary_refusal(c.w, c.rows), QString::fromUtf8(c.summary));
    EXPECT_EQ(registers::dues_list_refusal(c.w, c.rows), QString::fromUtf8(c.list));
  }
  // The buttons say so.
  ui::ScriptedPrompts prompts;
  // A screen just opened has no ticked period, so each button must stop at the first refusal.
  run(0, [&](person::PersonRegisterScreen* s) {
    press(s, "BICMAL");
    press(s, "BSENLIST");
  });
  EXPECT_EQ(prompts.texts(), (QStringList{"Yıl ve ay seçili hale getirip sorgulayın..", "Yıl ve ay seçili hale getirip sorgulayın.."}));
}

TEST_F(Fsenaid, TheSummaryCountsEveryUnionBySex) {
  december();
  // Its union is 1, so a count that took an unknown sex for a woman would show 3 there instead of
  // 2.
  dues(14, 2018, 12, 1);  // sex 0: counted nowhere
  dues(12, 2018, 11, 9);  // not a union of the group, in another month
  auto in = std::make_shared<registers::FsenaidInput>(t.db(), state);
  std::vector<db::Record> rows = in->take(registers::fsenaid_search(t.db(), {}, &in->sexes, nullptr));
  ASSERT_EQ(rows.size(), 5u);
  // The period set here only goes into the title. The rows were searched without a filter and are
  // handed over as they are.
  registers::DuesSheetInput w{true, true, 2018, 12, 0, {}};
  const sheet::SaveResult r = registers::dues_summary_sheet(*in, rows, w).save("icmal", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  const sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok()) << back.message.toStdString();
  const sheet::Grid& g = back.grid;
  EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  // The month name comes from the same call that filled the month codes in SetUp, so the
  // comparison does not depend on the language of the name.
  EXPECT_EQ(g.text(2, 1), "MEMUR SENDİKA AİDATI İCMAL LİSTESİ ( 2018 / 12 - " + QDate(2000, 12, 1).toString("MMMM") + " )");
  const char* heads[] = {"SEN.NO", "SENDİKA ADI", "ERKEK", "KADIN"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(g.text(3, c + 1), QString::fromUtf8(heads[c]));
  struct Line {
    int code;
    const char* name;
    int men, women;
  } lines[] = {{1, "Eğitim-Bir-Sen", 0, 2}, {2, "Sağlık-Sen", 1, 0}, {4, "Büro Memur-Sen", 0, 0}};
  int row = 4;
  for (const Line& l : lines) {
    EXPECT_EQ(g.number(row, 1), l.code) << row;
    EXPECT_EQ(g.text(row, 2), QString::fromUtf8(l.name)) << row;
    EXPECT_EQ(g.number(row, 3), l.men) << row;
    EXPECT_EQ(g.number(row, 4), l.women) << row;
    ++row;
  }
  // The total follows the last union directly, in row 7, and adds up the lines above it: one man
  // and two women.
  EXPECT_EQ(g.text(row, 2), "TOPLAM");
  EXPECT_EQ(g.number(row, 3), 1);
  EXPECT_EQ(g.number(row, 4), 2);
}

TEST_F(Fsenaid, TheUnionListNumbersTheRowsUnderTheUnionsAddress) {
  december();
  // A second row for 12, from November and with a member number of its own, so the order of one
  // person's rows can be checked.
  dues(12, 2018, 11, 4, 9, 77);
  auto in = std::make_shared<registers::FsenaidInput>(t.db(), state);
  std::vector<db::Record> rows = in->take(registers::fsenaid_search(t.db(), {}, &in->sexes, nullptr));
  ASSERT_EQ(rows.size(), 4u);
  struct Case {
    int code;
    const char* name;
    const char* address;
  } cases[] = {{1, "Eğitim-Bir-Sen", ": Eğitim-Bir-Sen Genel Merkezi ANKARA"}, {2, "Sağlık-Sen", ": "}, {0, "", ": "}};
  for (const Case& c : cases) {
    registers::DuesSheetInput w{true, true, 2018, 12, c.code, QString::fromUtf8(c.name)};
    const sheet::SaveResult r = registers::dues_list_sheet(*in, rows, w, QDate(2024, 3, 9)).save("aidat", output_folder());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const sheet::ReadResult back = sheet::read_first_sheet(r.path);
    ASSERT_TRUE(back.ok()) << back.message.toStdString();
    const sheet::Grid& g = back.grid;
    EXPECT_EQ(g.text(2, 1), "MEMUR SENDİKA AİDAT LİSTESİ ( 09/03/2024 )");
    EXPECT_EQ(g.text(3, 1), " Yıl / Ay       ");
    EXPECT_EQ(g.text(3, 3), ": 2018 / 12 ( " + QDate(2000, 12, 1).toString("MMMM") + " )");
    EXPECT_EQ(g.text(4, 3), QString(": ") + QString::fromUtf8(c.name));
    EXPECT_EQ(g.text(5, 3), QString::fromUtf8(c.address));
    const char* heads[] = {"SIRA", "SİCİL NO", "ÜYE NO", "ADI", "SOYADI", "BİRİMİ"};
    for (int col = 0; col < 6; ++col) EXPECT_EQ(g.text(6, col + 1), QString::fromUtf8(heads[col]));
    // Six rows of title and headers come first, so the row numbered k stands in sheet row 6 + k.
    // Person 12 appears twice, with November's 77 before December's 5012.
    const qint64 sics[] = {11, 12, 12, 13};
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(g.number(6 + k, 1), k);
      EXPECT_EQ(g.number(6 + k, 2), sics[k - 1]);
      EXPECT_TRUE(g.at(6 + k, 3).is_text()) << "member numbers as text";
    }
    EXPECT_EQ(g.text(7, 3), "5011");
    EXPECT_EQ(g.text(8, 3), "77");
    EXPECT_EQ(g.text(9, 3), "5012");
    EXPECT_EQ(g.text(7, 4), "AYŞE");
    EXPECT_EQ(g.text(7, 5), "Çelik");
    EXPECT_EQ(g.text(7, 6), "Tıp Fakültesi Dahiliye");
    EXPECT_EQ(g.text(10, 6), "") << "a leaver's unit is not shown after a search";
  }
}

TEST_F(Fsenaid, ThePopupOpensTheMembershipsUnderTheirProgramRight) {
  registers::register_screens();
  december();
  for (QChar flag : {QChar('1'), QChar('0')}) {
    // Four flags for each rights group, all granted, and one flag for each program. Only program
    // 192 varies, so any difference between the two rounds comes from that flag.
    QString hak(frame::Rights::groups * 4, '1'), programs(frame::Rights::programs, '1');
    programs[192] = flag;
    state.rights = frame::Rights::from_strings(&hak, &programs);
    bool found = false, enabled = false, opened = false;
    run(11, [&](person::PersonRegisterScreen* s) {
      s->show();
      click_row(s->list(), 0);
      // Scheduled before the right click, because the open menu may hold control until it is
      // closed. The timer then finds the popup, tries the entry and closes the menu itself. If no
      // menu comes up, found stays false and the test says so.
      QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
          for (QAction* a : menu->actions())
            if (a->text().trimmed().endsWith("Sendika")) {
              found = true;
              enabled = a->isEnabled();
              // A disabled entry is not triggered at all, so opened stays false in the round
              // without the right.
              if (enabled) opened = opens_a_dialog([&] { a->trigger(); });
            }
          menu->close();
        }
      });
      right_click_row(s->list(), 0);
    });
    EXPECT_TRUE(found) << "no menu";
    EXPECT_EQ(enabled, flag == '1');
    EXPECT_EQ(opened, flag == '1') << "the memberships of the row's person";
  }
}

TEST_F(Fsenaid, StatementBudgets) {
  // Four people over five months give the twenty rows the checks below count. The union is 1 for
  // even person numbers and 2 for odd ones.
  for (qint64 sic = 11; sic <= 14; ++sic)
    for (int m = 1; m <= 5; ++m) dues(sic, 2018, m, 1 + sic % 2);
  auto in = std::make_shared<registers::FsenaidInput>(t.db(), state);
  const frame::RegisterDecl decl = registers::fsenaid_decl(in);
  frame::Register reg(decl, t.db(), state);
  in->filter.year_on = true;
  in->filter.year = 2018;
  int cells = 0;
  // Evaluating every cell inside the counted block makes a lookup for each row or cell show up as
  // extra statements.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(nullptr);
    ASSERT_EQ(rows.size(), 20u);
    for (const auto& r : rows)
      for (const auto& c : decl.columns) cells += (c.value ? c.value(r) : r.value(c.column)).isValid() ? 1 : 0;
  }));
  EXPECT_GT(cells, 0);
  // The workbooks take their rows from the list: the union table and the texts, never a row each.
  const std::vector<db::Record> listed = in->take(registers::fsenaid_search(t.db(), in->filter, &in->sexes, nullptr));
  const registers::DuesSheetInput w{true, true, 2018, 3, 1, "Eğitim-Bir-Sen"};
  EXPECT_TRUE(sends_at_most(t.db(), 4, 5, [&] {
    EXPECT_EQ(registers::dues_summary_sheet(*in, listed, w).sheet().value(4, 1).number(), 1);
    // The six heading rows put the twentieth entry in row 26, so the whole list was written within
    // the limit.
    EXPECT_EQ(registers::dues_list_sheet(*in, listed, w, today).sheet().value(26, 1).number(), 20);
  }));
  ui::ScriptedPrompts prompts;
  // A refused month and a written one: the count and one INSERT ... SELECT each, however many rows.
  EXPECT_TRUE(sends_at_most(t.db(), 7, 9, [&] {
    EXPECT_EQ(registers::create_next_period(t.db(), state, 2018, 4, today), registers::Creation::exists);
    EXPECT_EQ(registers::create_next_period(t.db(), state, 2018, 5, today), registers::Creation::written);
  }));
  // May held one row for each of the four people, and June must hold as many.
  EXPECT_EQ(month(2018, 6).size(), 4u);
}

TEST_F(Fsenaid, ACreationTheConnectionLossEndsSendsNothingMoreAndTheNextOneWorks) {
  if (!t.postgres()) GTEST_SKIP() << "a lost PostgreSQL connection";
  // Twelve rows, so a fallback to one statement for each row would go far beyond the limit of two.
  for (qint64 sic = 11; sic <= 22; ++sic) dues(sic, 2018, 12, 1);
  std::unique_ptr<db::Database> other = t.connect_again();
  ASSERT_TRUE(other);
  // The process number has to be read over the connection that is to be lost; the second
  // connection then ends that process from outside.
  const qint64 backend = t->value("SELECT pg_backend_pid()").toLongLong();
  ASSERT_TRUE(other->value("SELECT pg_terminate_backend(:p)", {{":p", backend}}).toBool());
  ui::ScriptedPrompts prompts;
  // Beginning the unit meets the loss: nothing is sent after it, least of all a statement a row.
  EXPECT_TRUE(sends_at_most(t.db(), 2, 2, [&] {
    EXPECT_EQ(registers::create_next_period(t.db(), state, 2018, 12, today), registers::Creation::failed);
  }));
  EXPECT_EQ(prompts.texts(), QStringList{"2019-1 dönemi, kayıt hatası..90"});
  prompts.clear();
  // No step in between reopens anything: the next creation has to work on the same database object
  // after the loss.
  EXPECT_EQ(registers::create_next_period(t.db(), state, 2018, 12, today), registers::Creation::written);
  EXPECT_EQ(prompts.texts(), QStringList{done});
  EXPECT_EQ(month(2019, 1).size(), 12u);
}

TEST_F(Fsenaid, TheFailingRowIsFoundWithoutAStatementARow) {
  // Sixty-four rows are narrowed to one by six halvings. A replay of the rows one at a time could
  // need up to 64 statements, more than either limit allows.
  for (qint64 sic = 11; sic <= 74; ++sic) dues(sic, 2018, 12, 1);
  refuse_person_in(37, 2019);
  ui::ScriptedPrompts prompts;
  // The copy, then a halving search of the 64 rows: a few statements a halving, where a replay sends one a row.
  EXPECT_TRUE(sends_at_most(t.db(), 36, 40, [&] {
    EXPECT_EQ(registers::create_next_period(t.db(), state, 2018, 12, today), registers::Creation::failed);
  }));
  ASSERT_EQ(prompts.texts().size(), 1);
  // The search has to name the very person the trigger refuses, not merely the half in which the
  // failure lies.
  EXPECT_TRUE(prompts.texts()[0].startsWith("2019-1 dönemi, 37 sicil noda kayıt hatası..")) << prompts.texts()[0].toStdString();
  EXPECT_TRUE(month(2019, 1).empty());
}

// Another station creates the month while this one does: the month stands once, whole.
// Committed while this station waits (on the server's rows, or on the embedded engine's
// one writer), the month is said to exist; still held past the lock time-out, the wait
// is told as such, never as a row of the month that failed.
TEST_F(Fsenaid, AMonthAnotherStationCreatesAtTheSameTimeIsSaidToExist) {
  december();
  struct Case {
    int hold_ms;
    const char* text;
    registers::Creation result;
  };
  const Case cases[] = {
      {200, "2019-1 dönemine ait kayıt mevcut, yeni liste kaydedilemez..", registers::Creation::exists},
      {2500, "2019-1 dönemi, kayıt hatası..43", registers::Creation::failed},
  };
  for (const Case& c : cases) {
    // Removes the row the other station committed in the case before, so each case starts with an
    // empty January.
    for (const schema::Fsenaid& r : month(2019, 1)) ASSERT_EQ(t->del(r), 0);
    // Holds this station back until the other one has inserted its row without committing it.
    // Without this signal the creation could run first, and there would be nothing to wait for.
    std::promise<void> holding;
    std::thread other([&, text = t.connection_text()] {
      int code = 0;
      QString error;
      auto station = db::Database::open(text, db::OpenMode::Existing, &code, &error);
      // The signal is given even when the connection fails, or the wait below would never end.
      if (!station) return holding.set_value();
      db::Transaction unit(*station, 5);
      schema::Fsenaid first;
      first.SIC_NUM = 11;
      first.YIL = 2019;
      first.AY = 1;
      station->add(first);
      holding.set_value();
      // The row stays uncommitted for this long. A hold of 200 ms ends while the creation still
      // waits, so the creation then sees the month; 2500 ms outlasts its lock time-out.
      std::this_thread::sleep_for(std::chrono::milliseconds(c.hold_ms));
      unit.commit();
    });
    holding.get_future().wait();
    ui::ScriptedPrompts prompts;
    // EXPECT and not ASSERT: returning early here would destroy a thread that has not been joined,
    // and that ends the whole program.
    EXPECT_EQ(registers::create_next_period(t.db(), state, 2018, 12, today), c.result) << c.hold_ms;
    // In the long case the other station commits only after the creation has given up, so the
    // month may be counted only once the thread is done.
    other.join();
    EXPECT_EQ(prompts.texts(), QStringList{c.text}) << c.hold_ms;
    ASSERT_EQ(month(2019, 1).size(), 1u) << "only the other station's row";
    EXPECT_EQ(month(2019, 1)[0].SIC_NUM, 11);
  }
}

}  // namespace
