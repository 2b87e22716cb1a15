/*
 * Tests the register of assignments kept in schema::Fgor, from the search and the entry form to
 * the letter, the printed page and the exported sheets. The fixture seeds persons, cadres,
 * education and code lists, then eight assignments whose first and record days are counted from
 * today. A letter is built in a fixed order: opening_letter makes it from the state,
 * fill_assignment_letter puts a chosen row into it, and the Word, page and sheet writers take the
 * result. Screen tests register the steps for a dialog before pressing the button that opens it,
 * and committed rows are read after the screen has closed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>

#include "assignments/qgorev.h"
#include "person/registry_number.h"
#include "platform/ui/list_box.h"
#include "platform/db/status.h"
#include "platform/report/page_print.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/drop_lists.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Qgorev : public PersonRecords {
 protected:
  // Set anew for each test, and handed to the input objects and letters so that they count from
  // the same day as the seeds.
  QDate today = QDate::currentDate();

  void SetUp() override {
    PersonRecords::SetUp();
    add_title(101, "Profesör", "GİH", "Prof. Dr.");
    add_title(103, "Doçent", "GİH", "Doç. Dr.");
    add_title(104, "Yardımcı Doçent", "GİH", "Yrd.Doç.");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 1, 0, "Dahiliye");
    add_unit(7, 0, 0, "Rektörlük");
    add_code(16, 1, "Yurtiçi");
    add_code(16, 3, "Kongre");
    add_code(17, 3, "Yolluklu");
    add_code(17, 4, "Yolluksuz");
    // Code lists are filled by list number, code and text. Later results lead back to them: list
    // 16 names the kinds, 17 the travel codes, 14 the authorities, and the texts of list 95 end
    // the letter's number as in B.30.2.VLM-320.
    add_code(14, 1, "Rektör");
    add_code(14, 2, "Dekan");
    add_code(46, 2, "Gündelikli");
    add_code(95, 32, "320", "Görevlendirme");
    add_code(95, 34, "340");
    // These four texts return as the footer of the Word letter and as the two bottom lines of the
    // printed page.
    for (int k = 1; k <= 4; ++k) add_code(70, k, "Alt" + QString::number(k));
    add_person(11, "11111111110", "Ayşe", "Çelik");
    add_cadre(11, 5, 5, 104);
    // Education 13 adds Dr. to the title of person 11, who has title 104, but not to that of 12,
    // who has title 101. Person 123456 gets 17 and title 103, the pair for which the letter test
    // expects a warning.
    education(11, 13);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 5, 5, 101);
    education(12, 13);
    add_person(13, "33333333330", "Cem", "Arslan");
    add_cadre(13, 7, 7, 101, false);  // has left
    add_person(123456, "44444444440", "Ece", "Kaya");
    add_cadre(123456, 7, 7, 103);
    education(123456, 17);
    // Gives person 11 the duty sub-unit 1, so the unit reads "Tıp Fakültesi Dahiliye" while person
    // 12 shows the faculty alone.
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fpkad::def()) + " SET GOR_ALT = 1 WHERE SIC_NUM = 11"), 0);
    // Five of these rows pass the opening filters. The last three fail them: one was recorded 60
    // days ago, one belongs to a person who has left, and one was recorded 40 days ago.
    store(11, 1, today.addDays(-20), 4, "Ankara", "TÜRKİYE", -3, 1);
    store(11, 3, today.addDays(-10), 0, "Antalya", "TÜRKİYE", -2, 2);
    store(11, 1, today.addDays(-5), 1, "İzmir", "TÜRKİYE", -1, 1);
    store(12, 1, today.addDays(-8), 2, "ankara", "TÜRKİYE", -5, 2);
    store(12, 3, today.addDays(-3), 0, "", "Fransa", 0, 1);
    store(12, 1, today.addDays(-90), 0, "Bursa", "TÜRKİYE", -60, 1);      // recorded long ago
    store(13, 1, today.addDays(-4), 0, "Konya", "TÜRKİYE", -4, 1);        // a leaver's
    store(123456, 1, today.addDays(-50), 0, "Sivas", "TÜRKİYE", -40, 1);  // recorded 40 days ago
    load_lists();
  }
  // Stores one education row; the end date is the same for everyone, so only the code tells the
  // persons apart.
  void education(qint64 sic, int code) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.EGI_KOD = code;
    e.BIT_TAR = QDate(2005, 6, 1);
    ASSERT_EQ(t->add(e), 0);
  }
  // `days` from first to last day; `recorded` days from today; `authority` the code of list 14.
  void store(qint64 sic, int kind, QDate from, int days, const QString& city, const QString& country, int recorded,
             int authority) {
    // days is a difference, so 0 means an assignment that ends on its first day. The subject is
    // made from the first day, as in "Toplantı 05.03", and lets a test recognise the row in a
    // letter sheet. YIL stays unset.
    schema::Fgor g;
    g.SIC_NUM = sic;
    g.GOR_KOD = kind;
    g.BAS_TAR = from;
    g.BIT_TAR = from.addDays(days);
    g.YOL_KOD = 3;
    g.ODE_SEK = 2;
    g.MAKAM = authority;
    g.IL = city;
    g.ULKE = country;
    g.KONU = "Toplantı " + from.toString("dd.MM");
    g.KAY_TAR = today.addDays(recorded);
    g.ILGI = "Dekanlık yazısı";
    ASSERT_EQ(t->add(g), 0) << t->driver_text().toStdString();
  }
  void run(const std::function<void(person::PersonRegisterScreen*)>& steps) {
    with_screen([](frame::ScreenContext& c) { assignments::qgorev(c, 0); },
                [&](QDialog* d) { steps(static_cast<person::PersonRegisterScreen*>(d)); });
  }
  // Gives the text on show, row by row, in the current sort order. Columns count from 0 here,
  // while the test messages count from 1, so index 15 is their column 16.
  static std::vector<QString> column(person::PersonRegisterScreen* s, int c) {
    std::vector<QString> out;
    const ui::ListModel* m = s->list()->list();
    for (int r = 0; r < m->size(); ++r) out.push_back(m->display_text(r, c));
    return out;
  }
  // Both default filters are switched off, since the row of 123456 was recorded 40 days ago and 13
  // has left. The first match in search order wins: for person 11 and kind 1 that is the row from
  // day -20, not the one from day -5. A missing row is recorded as a failure and an empty entry
  // returned.
  assignments::OldAssignment row_of(qint64 sic, int kind) {
    auto in = std::make_shared<assignments::QgorevInput>(t.db(), state, today);
    in->filter.recorded = false;
    in->filter.no_leavers = false;
    for (const db::Record& r : in->search())
      if (r.value("SIC_NUM").toLongLong() == sic && r.value("GOR_KOD").toInt() == kind) return in->entry(r);
    ADD_FAILURE() << "no row " << sic;
    return {};
  }
};

TEST_F(Qgorev, SearchesAsTheFiltersSay) {
  struct Case {
    const char* what;
    std::function<void(person::PersonRegisterScreen*)> set;
    std::vector<QString> numbers;
    QString persons;
  };
  // The numbers are listed per row and the last value counts persons: the opening search finds
  // five rows of two persons. The province filter respects case, so "Ank" finds a row of 11 and
  // "ank" one of 12.
  const Case cases[] = {
      {"opening: recorded in the last 30 days, active staff", [](auto*) {}, {"11", "11", "11", "12", "12"}, "2"},
      {"nothing found", [](auto* s) { type(s, "ILX", "Zzz"); }, {}, "0"},
      {"three letters of a province", [](auto* s) { type(s, "ILX", "Ank"); }, {"11"}, "1"},
      {"the same letters in lower case", [](auto* s) { type(s, "ILX", "ank"); }, {"12"}, "1"},
      {"a leaver without the box, past the unit range",
       [](auto* s) {
         // With the box off, person 13 is listed although the unit range runs from 5 to 5 and this
         // person's unit is 7: the range does not shut out someone who has left.
         child<QCheckBox>(s, "AYR")->setChecked(false);
         child<QCheckBox>(s, "BRM")->setChecked(true);
         auto* low = child<QComboBox>(s, "FAK_ADI1");
         low->setCurrentIndex(low->findData(5));
         auto* high = child<QComboBox>(s, "FAK_ADI2");
         high->setCurrentIndex(high->findData(5));
       },
       {"11", "11", "11", "12", "12", "13"}, "3"},
      {"a title range leaves out a person without active row",
       [](auto* s) {
         // Person 13 has no active cadre row and so no title to compare. The title range leaves
         // this person out even though the box for leavers is off.
         child<QCheckBox>(s, "AYR")->setChecked(false);
         child<QCheckBox>(s, "UNV")->setChecked(true);
       },
       {"11", "11", "11", "12", "12"}, "2"},
      {"a number of six digits, any record date",
       [](auto* s) {
         // The record date box has to go off as well, because this person's row was recorded 40
         // days ago and the opening limit is 30.
         enter(s, "SIC_NUM", "123456");
         child<QCheckBox>(s, "KTR")->setChecked(false);
       },
       {"123456"}, "1"},
      {"the first-day range",
       [this](auto* s) {
         // From day -9 on there are three starts: day -5 of person 11 and days -8 and -3 of person
         // 12. The start at day -10 just misses.
         child<QCheckBox>(s, "TRH")->setChecked(true);
         type(s, "TRH1", today.addDays(-9).toString("dd.MM.yyyy"));
       },
       {"11", "12", "12"}, "2"},
  };
  for (const Case& c : cases) {
    // New for each case, so the last text checked below comes from this search.
    ui::ScriptedPrompts prompts;
    run([&](person::PersonRegisterScreen* s) {
      EXPECT_FALSE(child<QPushButton>(s, "BCIFT")->isEnabled());
      EXPECT_TRUE(child<QCheckBox>(s, "KTR")->isChecked());
      EXPECT_EQ(text_of(s, "KTR1"), today.addDays(-30).toString("dd.MM.yyyy"));
      c.set(s);
      press(s, "BBUL");
      EXPECT_EQ(column(s, 0), c.numbers) << c.what;
      // KISI counts rows and KIS_SAY counts persons. An empty result still gives the same closing
      // message and enables BTEK.
      EXPECT_EQ(child<QLabel>(s, "KISI")->text(), QString::number(c.numbers.size())) << c.what;
      EXPECT_EQ(child<QLabel>(s, "KIS_SAY")->text(), c.persons) << c.what;
      EXPECT_EQ(prompts.last_text(), assignments::qgorev_found) << c.what;
      EXPECT_TRUE(child<QPushButton>(s, "BTEK")->isEnabled()) << c.what;
    });
  }
}

TEST_F(Qgorev, TheListsTitlesUnitsAndSorts) {
  ui::ScriptedPrompts prompts;
  run([&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "VERİLEN  GÖREVLER  (qgorev)");
    // Adds the row of the person who has left to the five of the opening search, which makes six.
    child<QCheckBox>(s, "AYR")->setChecked(false);
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 6);
    EXPECT_EQ(s->list()->list()->columns().size(), 21u);
    EXPECT_EQ(column(s, 2), (std::vector<QString>{"Yrd.Doç. Dr.", "Yrd.Doç. Dr.", "Yrd.Doç. Dr.", "Prof. Dr.",
                                                  "Prof. Dr.", ""}))
        << "a doctor of title 104 gets Dr., one of 101 never; a leaver has none";
    EXPECT_EQ(column(s, 5)[0], "Tıp Fakültesi Dahiliye");
    EXPECT_EQ(column(s, 5)[3], "Tıp Fakültesi");
    EXPECT_EQ(column(s, 5)[5], "Rektörlük") << "the leaver's unit";
    const std::vector<QString> authority = column(s, 15);
    click_header(s->list()->header(), 15);
    // Compared with the texts read before the click, so a sort on this column would show as a
    // changed order.
    EXPECT_EQ(column(s, 15), authority) << "column 16 does not sort";
    click_header(s->list()->header(), 9);
    std::vector<QString> recorded;
    // The shown dd/MM/yyyy text does not sort by time, so it is turned into ISO dates, whose text
    // order is the date order.
    for (int r = 0; r < 6; ++r) recorded.push_back(QDate::fromString(column(s, 9)[size_t(r)], "dd/MM/yyyy").toString(Qt::ISODate));
    EXPECT_TRUE(std::is_sorted(recorded.begin(), recorded.end())) << "column 10 sorts by record date";
    // The click must really have moved rows. By record day they run -5, -4, -3, -2, -1, 0, which
    // are persons 12, 13, 11, 11, 11 and 12.
    EXPECT_NE(column(s, 0), (std::vector<QString>{"11", "11", "11", "12", "12", "13"}));
    expect_fits_screen(s);
    screenshot(s, "qgorev.png");
    auto* tabs = child<QTabWidget>(s, "TABS");
    click_row(s->list(), 0);
    tabs->setCurrentIndex(1);
    expect_fits_screen(s);
    screenshot(s, "qgorev_yazi.png");
    press(s, "BDOSYA");
    tabs->setCurrentIndex(2);
    screenshot(s, "qgorev_dokum.png");
  });
}

TEST_F(Qgorev, TheFormChecksInOrderAndTheKeyRefusesASecondOfAKindOnADay) {
  ui::ScriptedPrompts prompts;
  run([&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    on_next_dialog([&](QDialog* f) {
      EXPECT_EQ(f->windowTitle(), "             VERİLEN  GÖREVLER");
      struct Step {
        const char* field;
        const char* text;
        QString refusal;
      };
      // A step fills one field and expects the refusal of the next check. Number 99 is accepted at
      // first and refused only when province and country are filled, so the look-up of the person
      // comes last.
      const Step steps[] = {{nullptr, nullptr, "Sicil numarasını giriniz.."},
                            {"SIC_NUM", "99", "İl Adını Giriniz.."},
                            {"IL", "Ankara", "Ülke Adını Giriniz.."},
                            {"ULKE", "TÜRKİYE", "99 sicil nolu personel kayıtlı değil.."}};
      for (const Step& st : steps) {
        if (st.field) type(f, st.field, st.text);
        press(f, "BKABUL");
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(prompts.last_text(), st.refusal);
      }
      type(f, "SIC_NUM", "11");
      auto* kind = child<QComboBox>(f, "GOR_KOD");
      kind->setCurrentIndex(kind->findData(1));
      // Person 11 already has kind 1 on day -20, and the seeds show that neither kind nor day
      // alone is the limit: kind 1 also stands at day -5 and kind 3 at day -10.
      type(f, "BAS_TAR", today.addDays(-20).toString("dd.MM.yyyy"));
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible()) << "the key refuses it";
      EXPECT_EQ(prompts.last_text(), db::error_message(db::status::duplicate_key));
      // One day later the key is free, and with nothing else altered the same form is accepted and
      // closes.
      type(f, "BAS_TAR", today.addDays(-19).toString("dd.MM.yyyy"));
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    press(s, "BEKLE");
    // The list grows from five rows to six at once, while the counter keeps the five of the last
    // search.
    EXPECT_EQ(s->list()->list()->size(), 6);
    EXPECT_EQ(child<QLabel>(s, "KISI")->text(), "5") << "the counters are the search's";
  });
  const auto rows = committed<schema::Fgor>("WHERE SIC_NUM = 11 AND BAS_TAR = '" +
                                            today.addDays(-19).toString(Qt::ISODate) + "'");
  ASSERT_EQ(rows.size(), 1u);
  // The form leaves the year at 0 and sets the record date to the day of entry.
  EXPECT_EQ(rows[0].YIL, 0);
  EXPECT_EQ(rows[0].KAY_TAR, today);
}

TEST_F(Qgorev, TheFormsDropListsShowTheirHeadingsAndColumns) {
  add_code(60, 6, "Ankara");
  // The lists were loaded in SetUp, before this province code existed, so they are loaded again.
  load_lists();
  run([&](person::PersonRegisterScreen* s) {
    on_next_dialog([&](QDialog* f) {
      // Each entry gives the field, its headings, the text that picks a row and the cells that row
      // must show. GOR_KOD and ODE_SEK show the code in a second column; the other three have a
      // single one.
      expect_drops_show(f, {{"GOR_KOD", {"GOREV TURU", ""}, "Kongre", {"Kongre", "3"}},
                            {"YOL_KOD", {"YOLLUK DURUMU"}, "Yolluksuz", {"Yolluksuz"}},
                            {"MAKAM", {"MAKAM"}, "Dekan", {"Dekan"}},
                            {"ODE_SEK", {"ÖDEME ŞEKLİ", "KOD"}, "Gündelikli", {"Gündelikli", "2"}},
                            {"IL", {"İL ADI"}, "Ankara", {"Ankara"}}});
      // A pick still gives the code beside the list.
      auto* pay = child<QComboBox>(f, "ODE_SEK");
      // Picked by its text, while the code 2 comes from the data behind the row.
      pay->setCurrentIndex(pay->findText("Gündelikli"));
      EXPECT_EQ(pay->currentData().toInt(), 2);
      f->reject();
    });
    press(s, "BEKLE");
  });
}

TEST_F(Qgorev, TheRegistryNumberFilterListsNumberMarkAndName) {
  run([&](person::PersonRegisterScreen* s) {
    QComboBox* staff = s->registry_number();
    EXPECT_EQ(drop_headings(staff), (QStringList{"SİCİL", "", "AD SOYAD"}));
    // Finds a row by its first cell and hides the fixture's method of the same name. value(0)
    // gives an empty text for a row without cells, and an unknown number gives an empty list,
    // which fails the comparison.
    auto row_of = [&](const QString& sic) {
      for (int r = 0; r < staff->count(); ++r)
        if (drop_row(staff, r).value(0) == sic) return drop_row(staff, r);
      return QStringList();
    };
    EXPECT_EQ(row_of("12"), (QStringList{"12", "", "Dilek Demir"}));
    EXPECT_EQ(row_of("13"), (QStringList{"13", "X", "Cem Arslan"})) << "a leaver carries the mark";
  });
}

TEST_F(Qgorev, AfterANewSearchChangeAndDeleteWaitForAChosenRow) {
  ui::ScriptedPrompts prompts;
  run([&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    click_row(s->list(), 0);
    EXPECT_EQ(text_of(s, "AD_SOY"), "Yrd.Doç. Dr. Ayşe Çelik");
    // The second search replaces the rows and drops the selection, so change, delete and letter
    // must not act on the row clicked above.
    press(s, "BBUL");
    EXPECT_EQ(s->list()->current_row(), -1);
    EXPECT_EQ(s->selected(), nullptr);
    EXPECT_FALSE(opens_a_dialog([&] { press(s, "BDUZELT"); })) << "no row chosen in the new list";
    // Clears the message of the search, so the empty list below proves that BSIL asked nothing.
    prompts.clear();
    press(s, "BSIL");
    EXPECT_TRUE(prompts.shown().empty());
    press(s, "BWORD");
    EXPECT_EQ(prompts.last_text(), assignments::qgorev_choose_row);
    // The last of the five rows, person 12 from day -3; the double click below must open the form
    // with that first day.
    click_row(s->list(), 4);
    EXPECT_EQ(text_of(s, "AD_SOY"), "Prof. Dr. Dilek Demir");
    QString form;
    // The handler reads the first day and then rejects the form, so the double click changes
    // nothing before the delete.
    on_next_dialog([&](QDialog* f) {
      form = text_of(f, "BAS_TAR");
      f->reject();
    });
    double_click_row(s->list(), 4);
    EXPECT_EQ(form, today.addDays(-3).toString("dd.MM.yyyy")) << "a double click is Düzelt";
    prompts.answer_next(ui::Answer::Yes);
    press(s, "BSIL");
    EXPECT_EQ(prompts.shown().back().text, "Silinecek Eminmisin ..!");
    EXPECT_EQ(s->list()->list()->size(), 4);
  });
  // This person was seeded with three rows, one of them outside the opening search because it was
  // recorded 60 days ago.
  EXPECT_EQ(committed<schema::Fgor>("WHERE SIC_NUM = 12").size(), 2u) << "one of three went";
}

// ---- the letter

TEST_F(Qgorev, TheLetterFieldsOfAChosenRow) {
  frame::Lookups lookups(t.db(), state.code_lists.get());
  // The prefix has to be set before opening_letter reads the state. The number is the prefix, a
  // dash and the text of list 95, here 320 from code 32, whose second text becomes the subject.
  state.user_number_prefix = "B.30.2.VLM";
  assignments::OldAssignmentLetter l = assignments::opening_letter(state, lookups, today);
  EXPECT_EQ(l.ESAYI, "B.30.2.VLM-320");
  EXPECT_EQ(l.EKONU, "Görevlendirme");
  EXPECT_EQ(l.TARIH, "..../..../" + QString::number(today.year()));
  EXPECT_EQ(l.TEXT1Y, 150);
  EXPECT_TRUE(l.TEXT1.startsWith("       Biriminizde görev yapan"));

  struct Case {
    qint64 sic;
    int kind;
    QString subject, number, place, message;
  };
  // Kind 1 takes 340 and its own name as subject; kind 3 takes 320 and puts its name in brackets.
  // The place ends with a staff group that differs between titles 104 and 103, and the person who
  // has left gets the unit alone.
  const Case cases[] = {
      {11, 1, "Yurtiçi", "B.30.2.VLM-340", "Tıp Fakültesi Dahiliye - Öğretim Elemanı", ""},
      {11, 3, "Görevlendirme(Kongre)", "B.30.2.VLM-320", "Tıp Fakültesi Dahiliye - Öğretim Elemanı", ""},
      {123456, 1, "Yurtiçi", "B.30.2.VLM-340", "Rektörlük - Öğretim Üyesi", assignments::qgorev_docent_warning},
      {13, 1, "Yurtiçi", "B.30.2.VLM-340", "Rektörlük", ""},
  };
  for (const Case& c : cases) {
    // The same letter is filled again and again on purpose, so a value left over from the person
    // before would show up in the next case.
    assignments::fill_assignment_letter(l, row_of(c.sic, c.kind), lookups, "B.30.2.VLM");
    EXPECT_EQ(l.EKONU, c.subject) << c.sic << "/" << c.kind;
    EXPECT_EQ(l.ESAYI, c.number) << c.sic << "/" << c.kind;
    EXPECT_EQ(l.GOR_YER, c.place) << c.sic;
    EXPECT_EQ(l.MESAJ, c.message) << c.sic << ": set, then cleared by the next person";
    EXPECT_EQ(l.GOR_DAY, " 2547 Sayılı Yasanın 39.Maddesi");
  }
  // The letter still holds the last case, person 13, whose one-day assignment names day -4 at both
  // ends.
  EXPECT_EQ(l.GOR_TAR, today.addDays(-4).toString("dd/MM/yyyy") + " - " + today.addDays(-4).toString("dd/MM/yyyy"));
  EXPECT_EQ(l.GOR_ULK, "Konya / TÜRKİYE");
  EXPECT_EQ(l.ILGI1, "Dekanlık yazısı");
  EXPECT_EQ(l.TC_NUM, "33333333330");
}

QString field(const std::vector<std::pair<QString, QString>>& fields, const QString& name) {
  for (const auto& [n, v] : fields)
    if (n == name) return v;
  // A value no expectation uses, so a missing field cannot pass for one that is present and blank.
  return "<none>";
}

TEST_F(Qgorev, TheWordLetterReadBackFieldByField) {
  ui::ScriptedPrompts prompts;
  frame::Lookups lookups(t.db(), state.code_lists.get());
  add_code(25, 7, "Şube Müdürü", "Ali Veli");
  add_code(25, 8, "Daire Başkanı", "Veli Can");
  add_code(110, 1, "7");
  add_code(110, 2, "8");
  add_code(110, 3, "7");
  add_code(110, 10, "B.30.2.PROFİL-1");
  struct Case {
    const char* what;
    std::function<void(assignments::OldAssignmentLetter&)> set;
    std::vector<std::pair<QString, QString>> expected;
  };
  // The paragraph's line end comes back as the document's line break.
  const QString biriminizde = "       Biriminizde görev yapan aşağıda adı, soyadı geçen personelin belirtildiği şekilde "
                              "görevlendirilmesi Rektörlüğümüzce uygun görülmüştür.\n       Bilgilerinizi ve gereğini rica ederim.";
  const Case cases[] = {
      {"travel code 4, one addressee, nothing optional",
       [](auto& l) {
         // Code 4 gives the paragraph that speaks to the addressee's own unit. With one addressee
         // the name goes to ner1 and the distribution fields stay blank.
         l.travel = 4;
         assignments::pick_addressee(l, 1, "TIP FAKÜLTESİ DEKANLIĞINA");
       },
       {{"ner1", "TIP FAKÜLTESİ DEKANLIĞINA"}, {"dag1", ""}, {"dagitim", ""}, {"textbox1", biriminizde},
        {"ilgi1", ""}, {"acik1", ""}, {"ra", "Daire Başkanı"}, {"ounvan", ""}}},
      {"a second addressee, travel code 0, on behalf of the Rector",
       [](auto& l) {
         // Code 0 gives the other paragraph, with the approval enclosed. The second addressee
         // moves both names into the distribution list under its label.
         l.travel = 0;
         // On behalf of the Rector, "Rektör a." takes the field ra and the signer's title moves
         // down to ounvan; in the case above the title stood in ra.
         l.RA = true;
         assignments::pick_addressee(l, 1, "TIP FAKÜLTESİ DEKANLIĞINA");
         assignments::pick_addressee(l, 2, "REKTÖRLÜK");
         l.ILGI1 = "Dekanlık yazısı";
         l.ILGI2 = "İkinci";
         l.ACC2 = "Not";
       },
       {{"dagitim", "DAĞITIM :"}, {"dag1", "TIP FAKÜLTESİ DEKANLIĞINA"}, {"dag2", "REKTÖRLÜK"},
        {"textbox1", "       Üniversitemizde görev yapan aşağıda adı, soyadı ve görevlendirme bilgileri yazılı personelin "
                     "2547 sayılı Yasanın 39.maddesi uyarınca görevlendirilmesi ile ilgili Rektörlük Oluru ekte "
                     "gönderilmiştir.\n       Bilgilerinizi ve gereğini rica ederim."},
        {"ilgi1", "İlgi  :Dekanlık yazısı"}, {"ilgi2", "       İkinci"}, {"acik1", "Açıklama"}, {"acik2", ": Not"},
        {"ra", "Rektör a."}, {"ounvan", "Daire Başkanı"}}},
      {"a blank profile clears every initials line",
       [this, &lookups](auto& l) { assignments::pick_profile(l, t.db(), lookups, 0, ""); },
       {{"un1", ""}, {"ad1", ""}, {"un6", ""}}},
      {"a three-row profile fills lines 1 to 3 and leaves 4 to 6; its row 10 the number",
       [this, &lookups](auto& l) {
         assignments::pick_profile(l, t.db(), lookups, 110, "Profil");
       },
       {{"un1", "..../..../2025 Şube Müdürü"}, {"ad1", ": Ali Veli"}, {"un2", "..../..../2025 Daire Başkanı"},
        {"un3", "..../..../2025 Şube Müdürü"}, {"un4", "..../..../2025 Dördüncü"}, {"ad4", ": Paraf Dört"},
        {"esayi", "B.30.2.PROFİL-1"}}},
  };
  for (const Case& c : cases) {
    // Set before opening_letter, because that is the call which is given the state; the filling
    // and writing below work from the letter and the look-ups.
    state.PUN[4] = "Dördüncü";
    state.PAD[4] = "Paraf Dört";
    state.PON_ADI = "Onay Veren";
    state.PON_UNV = "Daire Başkanı";
    assignments::OldAssignmentLetter l = assignments::opening_letter(state, lookups, today);
    // A fixed year, so that the dates expected in front of the initials do not depend on the day
    // of the run.
    l.TARIH = "..../..../2025";
    assignments::fill_assignment_letter(l, row_of(11, 3), lookups, "B.30.2.VLM");
    // The chosen row brings its own reference text. Clearing it and the note before the case is
    // applied lets a case expect those fields blank.
    l.ILGI1.clear();
    l.ACC2.clear();
    c.set(l);
    // Writes a real document; the checks below read its fields back from the file and not from the
    // letter object.
    const letter::Result r = letter::make_letter({}, assignments::qgorev_fill(l, lookups), "qgorev-test.doc");
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    QString error;
    const auto fields = letter::filled_fields(r.path, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (const auto& [name, value] : c.expected)
      EXPECT_EQ(field(fields, name).toStdString(), value.toStdString()) << c.what << ": " << name.toStdString();
    EXPECT_EQ(field(fields, "ad_soy"), ": Yrd.Doç. Dr. Ayşe Çelik") << c.what;
    EXPECT_EQ(letter::filled_footer(r.path).text, "Alt1 Alt2 Alt3 Alt4");
    EXPECT_EQ(letter::filled_footer(r.path).size, 10);
  }
  // A check of the form itself apart from the cases: nothing may be reported as wrong or as
  // unused.
  const letter::Check check = letter::check_form(assignments::qgorev_form(), {});
  EXPECT_TRUE(check.ok()) << letter::check_report({check}).toStdString();
  EXPECT_TRUE(check.unused.isEmpty()) << check.unused.join(",").toStdString();
}

TEST_F(Qgorev, TheWordButtonSavesUnderTheRowsNumberAndDate) {
  ui::ScriptedPrompts prompts;
  run([&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    click_row(s->list(), 0);
    press(s, "BWORD");
  });
  // The name is built from the number and first day of the clicked row, here person 11 and day
  // -20, the first row of the search.
  const QString file = output_folder() + "qgorev-11-" + today.addDays(-20).toString("dd.MM.yyyy") + ".docx";
  EXPECT_TRUE(QFile::exists(file)) << prompts.texts().join("|").toStdString();
}

// ---- the printed page

TEST_F(Qgorev, ThePrintedPageReadBackAndPrinted) {
  frame::Lookups lookups(t.db(), state.code_lists.get());
  assignments::OldAssignmentLetter l = assignments::opening_letter(state, lookups, today);
  assignments::fill_assignment_letter(l, row_of(11, 1), lookups, "B.30.2.VLM");
  l.ILGI1 = "Birinci";
  // The second reference is left blank between two filled ones to show that the lines close up:
  // the first stands at 3740 and the third directly below at 3906.
  l.ILGI2.clear();
  l.ILGI3 = "Üçüncü";
  l.NER1 = "TIP";
  // NER2 is not filled, so the third addressee moves up to the line after the first.
  l.NER3 = "REKTÖRLÜK";
  const report::Band b = assignments::assignment_letter_band(l, lookups, {}, {});
  // Finds an item by its exact text. An unknown text gives a null rectangle whose top is 0, which
  // fails the position checks below.
  auto at = [&b](const QString& text) -> QRect {
    for (const report::Item& i : b.items)
      if (i.text == text) return i.rect;
    return {};
  };
  EXPECT_EQ(at("İlgi : ").top(), 3740) << "two references: the label on the second line";
  EXPECT_EQ(at("Birinci").top(), 3740);
  EXPECT_EQ(at("Üçüncü").top(), 3906);
  EXPECT_EQ(at("REKTÖRLÜK").top(), 2927) << "the addressees close up";
  EXPECT_EQ(at(": 11111111110").top(), 2323);
  EXPECT_EQ(at(": Tıp Fakültesi Dahiliye - Öğretim Elemanı"), QRect(1771, 6344, 5500, 177));
  // The first three texts of list 70 share one line, and the fourth follows 156 units lower behind
  // its label.
  EXPECT_EQ(at("Alt1      Alt2      Alt3").top(), 10813);
  EXPECT_EQ(at("Email : Alt4").top(), 10969);
  EXPECT_EQ(at("DAĞITIM :").top(), 8854);
  EXPECT_TRUE(std::none_of(b.items.begin(), b.items.end(), [](const report::Item& i) { return i.kind == report::ItemKind::picture; }))
      << "no logo file, no picture";

  // The folder has to exist before the printer writes its file there.
  ASSERT_TRUE(QDir().mkpath(output_folder()));
  const QString pdf = output_folder() + "qgorev.pdf";
  // A reference to the printer that ui::current_printer hands out, so the settings made here reach
  // the print window. They are put back after the run for whoever uses it next.
  QPrinter& printer = ui::current_printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  ui::ScriptedPrompts prompts;
  // Starts at -1, so a print window that never opened cannot pass for one printed page.
  int printed = -1;
  run([&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    click_row(s->list(), 0);
    press(s, "BDOSYA");
    EXPECT_FALSE(child<QLabel>(s, "SAYFA")->pixmap().isNull());
    on_next_dialog([&](QDialog* w) {
      press(w, "BKABUL");
      // Read inside the handler, while the window is sure to exist, and after the press that
      // prints.
      printed = static_cast<report::PagePrintWindow*>(w)->printed();
    });
    press(s, "BYAZDIR");
  });
  printer.setOutputFileName(QString());
  printer.setOutputFormat(QPrinter::NativeFormat);
  EXPECT_EQ(printed, 1);
  EXPECT_TRUE(QFile::exists(pdf));
}

// ---- sheets

TEST_F(Qgorev, TheLetterSheetsTextBoxesFollowTheOptionalLines) {
  frame::Lookups lookups(t.db(), state.code_lists.get());
  // Turns a height on the page into a sheet row. The two values are the opening places of the body
  // and the subject, and the first case expects the same rows 13 and 31.
  EXPECT_EQ(assignments::sheet_row_at(150), 13);
  EXPECT_EQ(assignments::sheet_row_at(385), 31);
  struct Case {
    const char* what;
    std::function<void(assignments::OldAssignmentLetter&)> set;
    int body_row, subject_row;
  };
  // The rows follow from the heights at 12.5 points a row: a shift of 12.5 moves 13 to 14, and one
  // of 50 moves 13 to 17 and 31 to 35. A letter signed on behalf of the Rector with a note pushes
  // the subject two rows down and leaves the body where it was.
  const Case cases[] = {
      {"no optional line", [](auto&) {}, 13, 31},
      {"base moved by 12.5 points", [](auto& l) { l.TEXT1Y += 12.5, l.TEXT2Y += 12.5; }, 14, 32},
      {"five addressees and references move both by 50 points",
       [](auto& l) { l.NER1 = "A", l.NER2 = "B", l.ILGI1 = "C", l.ILGI2 = "D", l.ILGI3 = "E"; }, 17, 35},
      {"on behalf of the Rector and a note move the subject only",
       [](auto& l) { l.RA = true, l.ACC2 = "Not"; }, 13, 33},
  };
  for (const Case& c : cases) {
    assignments::OldAssignmentLetter l = assignments::opening_letter(state, lookups, today);
    assignments::fill_assignment_letter(l, row_of(11, 1), lookups, "B.30.2.VLM");
    // The row's own reference would count as an optional line and move the boxes, so it and the
    // note are cleared before the case sets its own.
    l.ILGI1.clear();
    l.ACC2.clear();
    c.set(l);
    const sheet::Workbook wb = assignments::write_assignment_letter_sheet(l, lookups, {}, {});
    const sheet::Worksheet& s = wb.sheet();
    // Either wording will do, since the travel code chooses it; this test is about the row it
    // lands in.
    EXPECT_TRUE(s.value(c.body_row, 1).text().startsWith("       Biriminizde") ||
                s.value(c.body_row, 1).text().startsWith("       Üniversitemizde"))
        << c.what;
    EXPECT_EQ(s.value(c.subject_row, 3).text(), ": Toplantı " + today.addDays(-20).toString("dd.MM")) << c.what;
    const auto& m = s.merges();
    // The body must be merged from column 1 to column 7 in its first row, so the box has to move
    // together with the text.
    EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const sheet::Range& r) {
      return r.first_row() == c.body_row && r.first_column() == 1 && r.last_column() == 7;
    })) << c.what;
  }
  // Without DAG1 no distribution, whatever DAG2 holds.
  assignments::OldAssignmentLetter l = assignments::opening_letter(state, lookups, today);
  l.DAG2 = "REKTÖRLÜK";
  const sheet::Workbook wb = assignments::write_assignment_letter_sheet(l, lookups, {}, {});
  for (int r = 1; r <= wb.sheet().row_count(); ++r) {
    EXPECT_NE(wb.sheet().value(r, 1).text(), "DAĞITIM :") << r;
    EXPECT_NE(wb.sheet().value(r, 1).text(), "REKTÖRLÜK") << r;
  }
  EXPECT_EQ(wb.sheet().value(7, 2).text(), ": B.30.2.VLM.0.70.71.00/");
  EXPECT_EQ(wb.caption(), "PERSONEL GÖREVLENDİRME");
}

TEST_F(Qgorev, TheListSheetsCellByCell) {
  std::vector<assignments::OldAssignment> rows = {row_of(11, 1), row_of(12, 3)};
  // Sets the span that the day count of 4 below relies on, without leaning on the seed.
  rows[0].row.BIT_TAR = rows[0].row.BAS_TAR.addDays(4);
  // An entry takes two rows here under headings in rows 4 and 5: the first fills rows 6 and 7, the
  // second rows 8 and 9. The day count, last day minus first day, stands in the lower row, so a
  // one-day assignment shows 0 and not a blank.
  const sheet::Workbook two = assignments::export_assignment_list_two_rows(rows, today);
  const sheet::Worksheet& s = two.sheet();
  EXPECT_EQ(s.value(4, 1).text(), "SİCİL");
  EXPECT_EQ(s.value(5, 7).text(), "ÖDEME ŞEKLİ");
  EXPECT_EQ(s.value(6, 1).number(), 11);
  EXPECT_EQ(s.value(6, 6).text(), "Ankara");
  EXPECT_EQ(s.value(7, 6).text(), "TÜRKİYE");
  EXPECT_EQ(s.value(7, 3).text(), "Çelik");
  EXPECT_EQ(s.value(7, 9).number(), 4) << "four days";
  EXPECT_EQ(s.value(9, 9).number(), 0) << "a one-day assignment";
  EXPECT_TRUE(s.value(6, 9).is_empty());

  // Here an entry takes one row under a single heading row, so the same two entries stand in rows
  // 5 and 6.
  const sheet::Workbook one = assignments::export_assignment_list_one_row(rows, today);
  const sheet::Worksheet& o = one.sheet();
  const char* heads[] = {"SİCİL", "ÜNVAN", "AD-SOYAD", "BİRİMİ", "KISA SÜRELİ", "", "UZUN SÜRELİ", "GÖREV YERİ", "YOLLUK", "KONU"};
  // Sheet columns count from 1 and the array from 0. The sixth heading is expected blank.
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(o.value(4, c).text(), QString::fromUtf8(heads[c - 1])) << c;
  EXPECT_EQ(o.value(5, 3).text(), "Ayşe Çelik");
  EXPECT_EQ(o.value(5, 8).text(), "Ankara - TÜRKİYE");
  EXPECT_EQ(o.value(6, 8).text(), "Fransa") << "no province: the country alone";
  // Neither entry, one of 4 days and one of 0, puts anything in the column for long assignments.
  for (int r = 5; r <= 6; ++r) EXPECT_TRUE(o.value(r, 7).is_empty()) << r;
  EXPECT_EQ(o.value(6, 5).text(), today.addDays(-3).toString("dd/MM/yyyy"));
  EXPECT_DOUBLE_EQ(o.width_of(10), 60);
}

TEST_F(Qgorev, TheSearchIsOneStatementHoweverManyRows) {
  auto count = [&] {
    auto in = std::make_shared<assignments::QgorevInput>(t.db(), state, today);
    // Both default filters go off so that the rows added below are counted whatever their record
    // date and also for the person who has left.
    in->filter.recorded = false;
    in->filter.no_leavers = false;
    return statements_of(t.db(), [&] {
      // entry is called inside the measured block, so a query made for a single row would make the
      // count grow with the rows.
      for (const db::Record& r : in->search()) in->entry(r);
    });
  };
  count();  // the connection prepares the statement once
  const qint64 few = count();
  // The rows are spread over persons 11, 12 and 13, and the first days run from day -200 back to
  // day -399. No day repeats, so the key refuses none of them.
  for (int i = 0; i < 200; ++i) store(11 + i % 3, 1, today.addDays(-200 - i), 0, "Ankara", "TÜRKİYE", 0, 1);
  EXPECT_EQ(count(), few);
}

}  // namespace
