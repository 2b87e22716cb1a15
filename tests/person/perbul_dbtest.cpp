/*
 * Tests the finder of staff members on two levels: find_persons as a plain search, and the list
 * screen with its sorting, photo, person buttons, popup and sheet. The setup stores eight persons
 * who differ in status, cadre, units and spelling, so that each search has a known answer. Screen
 * tests pass their steps to run, which opens the screen, carries them out and closes it. Tests
 * that open further screens register them first, and rights or user units are set in the state
 * before run builds its context from it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "person/perbul.h"
#include "person/screens.h"
#include "platform/sheet/reader.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Columns of the list on the screen, counted from 0. The sheet counts from 1, so per_adi, 5 here,
// is column 6 there.
constexpr int num = 0, st = 3, cal = 4, per_adi = 5, soy_adi = 6, anne = 12;

// Numbers, names and mothers' names follow the person's number where they can, so a wrong row is
// easy to tell in a failure.
class Perbul : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(1, 1, "Memur");
    add_code(1, 2, "Sözleşmeli");
    add_title(50, "Memur");
    add_title(120, "Profesör");
    add_unit(3, 0, 0, "Rektörlük");
    add_unit(4, 0, 0, "Tıp Fakültesi");
    add_unit(5, 0, 0, "Hukuk Fakültesi");
    // 1 and 2 work (status 1), 3 has left with status 1, 4 with status 2, 5 and 8
    // have no cadre record, 6 has no first name, 7 works with status 2.
    person(1, "10000000010", "Ahmet", "ŞAHİN", "Anne1");
    // The arguments after the person are status, cadre unit, duty unit, title and whether the
    // person still works. Person 1 thus has cadre unit 5 and duty unit 3, which the unit rule
    // below relies on.
    cadre(1, 1, 5, 3, 50, true);
    person(2, "20000000020", "Mehmet", "şahin", "Anne2");
    cadre(2, 1, 3, 4, 120, true);
    person(3, "30000000030", "Ayşe", "Cem", "Anne3");
    cadre(3, 1, 5, 5, 50, false);
    person(4, "40000000040", "Zeki", "Çelik", "Anne4");
    cadre(4, 2, 4, 4, 50, false);
    person(5, "50000000050", "Ali", "Demir", "Anne5");
    // Works with status 1 like 1 and 2, yet is missing from every expected list because the first
    // name is empty.
    person(6, "60000000060", "", "Boş", "Anne6");
    cadre(6, 1, 5, 5, 50, true);
    person(7, "70000000070", "Can", "O'Neil", "Anne7");
    cadre(7, 2, 4, 3, 50, true);
    person(8, "80000000080", "Ali", "Can", "Anne8");
    load_lists();
  }
  // Shares its name with the namespace. Writing person:: inside the class still reaches the
  // namespace, as the lookup before :: passes over functions.
  void person(qint64 sic, const QString& tc, const QString& first, const QString& surname, const QString& mother) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.TC_NUM = tc;
    p.PER_ADI = first;
    p.SOY_ADI = surname;
    p.ANA_ADI = mother;
    p.EME_NUM = "E" + QString::number(sic);
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  void cadre(qint64 sic, int cal_kod, int kad_ana, int gor_ana, int title, bool active) {
    // Both tables have the same field names but different types, so a generic lambda fills either
    // of them. The ASSERT in it leaves only the lambda.
    auto fill = [&](auto& c) {
      c.SIC_NUM = sic;
      c.CAL_KOD = cal_kod;
      c.KAD_ANA = kad_ana;
      c.GOR_ANA = gor_ana;
      c.GOR_UNV = title;
      c.KAD_UNV = title;
      ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    };
    // The table alone tells staff from leavers: fpkad holds those who work, fterk those who have
    // left.
    if (active) {
      schema::Fpkad c;
      fill(c);
    } else {
      schema::Fterk c;
      fill(c);
    }
  }
  // Sorted because the searches are compared as sets, not by order. A person found twice would
  // still show, as duplicates are kept.
  static std::vector<qint64> numbers(const person::PerbulResult& r) {
    std::vector<qint64> out;
    for (const auto& f : r.rows) out.push_back(f.person.sic_num);
    std::sort(out.begin(), out.end());
    return out;
  }
  // The steps are queued before the finder opens and it is rejected after them, which lets perbul
  // return. Values the steps write to are therefore ready to check after this call.
  void run(const std::function<void(person::PersonListScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonListScreen*>(d));
      d->reject();
    });
    person::perbul(ctx);
  }
  // Keeps the order on the screen, unlike numbers, so it can check the sorting.
  static std::vector<qint64> listed(const person::PersonListScreen* s) {
    std::vector<qint64> out;
    for (const auto& r : s->shown_rows()) out.push_back(r.sic_num);
    return out;
  }
  static QString cell(const person::PersonListScreen* s, int row, int column) {
    return s->list()->list()->display_text(row, column);
  }
  // Searches with the typed fields, status filter and "Sadece çalışanları göster".
  static void search(person::PersonListScreen* s, const QString& first, const QString& surname, int status, bool asx) {
    // Each field is set on every call, so nothing typed for an earlier search narrows this one.
    type(s, "PER_ADI", first);
    type(s, "SOY_ADI", surname);
    type(s, "CAL_KOD", QString::number(status));
    child<QCheckBox>(s, "ASX")->setChecked(asx);
    press(s, "BBUL");
  }
};

// A case names only what it searches for; fields left out search for nothing, and without_cadre
// defaults to nobody.
struct FindCase {
  const char* what;
  const char* first = "";
  const char* surname = "";
  const char* tc = "";
  int status = 0;
  bool active_only = false;
  std::vector<qint64> listed;
  std::vector<qint64> without_cadre = {};
};

TEST_F(Perbul, FindsByTheTypedPartsTheStatusAndTheWorkingSwitch) {
  // Persons 5 and 8 have no cadre record. With a status asked for they drop out of the list and
  // are reported in without_cadre; with status 0 they are listed, or with the working switch on
  // simply left out.
  const FindCase cases[] = {
      {"everybody with a first name", "", "", "", 0, false, {1, 2, 3, 4, 5, 7, 8}},
      {"status 1, working only: a leaver of status 1 is not listed", "", "", "", 1, true, {1, 2}, {5, 8}},
      {"status 2: leavers and staff of status 2", "", "", "", 2, false, {4, 7}, {5, 8}},
      {"any status, working only", "", "", "", 0, true, {1, 2, 7}},
      {"a surname with an apostrophe", "", "O'Neil", "", 0, false, {7}},
      {"lower case finds only lower case", "", "şahin", "", 0, false, {2}},
      {"upper case finds only upper case", "", "ŞAHİN", "", 0, false, {1}},
      {"part of a first name", "Al", "", "", 0, false, {5, 8}},
      {"part of an identity number", "", "", "0000004", 0, false, {4}},
      {"a typed wildcard is a plain character", "", "%", "", 0, false, {}},
      {"trailing blanks are not searched for", "Ali  ", "", "", 0, false, {5, 8}},
  };
  for (const auto& c : cases) {
    person::PerbulSearch s;
    s.first_name = c.first;
    s.surname = c.surname;
    s.tc_number = c.tc;
    s.status = c.status;
    s.active_only = c.active_only;
    const person::PerbulResult r = person::find_persons(t.db(), state.code_lists.get(), s);
    EXPECT_EQ(r.code, 0) << c.what;
    EXPECT_EQ(numbers(r), c.listed) << c.what;
    // A sorted copy, since the result promises no order.
    std::vector<qint64> missing = r.without_cadre;
    std::sort(missing.begin(), missing.end());
    EXPECT_EQ(missing, c.without_cadre) << c.what;
  }
}

TEST_F(Perbul, RowsCarryTheMarkAndTheCadreTextsOrDashes) {
  person::PerbulSearch s;
  s.status = 0;
  s.active_only = false;
  const person::PerbulResult r = person::find_persons(t.db(), state.code_lists.get(), s);
  // The pointers lead into r.rows and hold as long as r does.
  std::map<qint64, const person::PerbulRow*> by;
  for (const auto& f : r.rows) by[f.person.sic_num] = &f;
  // Stops the test on a wrong count, because looking up a missing number in the map would give a
  // null pointer.
  ASSERT_EQ(by.size(), 7u);
  // The mark is empty for a working person, "X" for a leaver and "-" for somebody without a cadre
  // record.
  EXPECT_EQ(by[1]->person.mark(), "");
  EXPECT_EQ(by[1]->CAL, "Memur");
  EXPECT_EQ(by[1]->GUNV_ADI, "Memur");
  // Only the start is compared, 9 characters for "Rektörlük" and 15 for "Hukuk Fakültesi", so
  // whatever follows the unit's name does not matter. Duty unit 3 gives the first, cadre unit 5
  // the second.
  EXPECT_EQ(by[1]->GHIZ_ADI.left(9), "Rektörlük");
  EXPECT_EQ(by[1]->KHIZ_ADI.left(15), "Hukuk Fakültesi");
  EXPECT_EQ(by[4]->person.mark(), "X");
  EXPECT_EQ(by[4]->CAL, "Sözleşmeli");
  EXPECT_EQ(by[4]->person.kad_ana, 4) << "a leaver's units come from fterk";
  EXPECT_EQ(by[5]->person.mark(), "-");
  for (const QString& text : {by[5]->CAL, by[5]->GUNV_ADI, by[5]->KUNV_ADI, by[5]->GHIZ_ADI, by[5]->KHIZ_ADI})
    EXPECT_EQ(text, "-");
  EXPECT_EQ(by[5]->person.mother_name, "Anne5");
}

TEST_F(Perbul, AnEmptySearchIsOneStatement) {
  person::PerbulSearch s;
  s.status = 0;
  s.active_only = false;
  // Seven rows come back with their status, title and unit texts, and these must not cost
  // statements of their own.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { person::find_persons(t.db(), state.code_lists.get(), s); }));
}

TEST_F(Perbul, SearchFillsTheListCountsOnTheButtonAndMarksTheRows) {
  run([&](person::PersonListScreen* s) {
    EXPECT_EQ(s->windowTitle(), "PERSONEL  LİSTESİ ( 209 - perbul )");
    EXPECT_EQ(text_of(s, "CAL_KOD"), "1");
    EXPECT_EQ(child<QComboBox>(s, "CAL_ADI")->currentText().left(5), "Memur");
    EXPECT_TRUE(child<QCheckBox>(s, "ASX")->isChecked());
    EXPECT_EQ(s->size(), 0) << "nothing is read before the search";
    press(s, "BBUL");
    // The screen starts with status 1 and working only, which leaves 1 and 2.
    EXPECT_EQ(listed(s), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(s->find_button()->text(), "(2)");
    search(s, "", "", 0, false);
    ASSERT_EQ(s->size(), 7);
    EXPECT_EQ(s->find_button()->text(), "(7)");
    for (int i = 0; i < s->size(); ++i) {
      const qint64 n = s->row_at(i)->sic_num;
      // Leavers 3 and 4 show "X", 5 and 8 without a cadre show "-", and 1, 2 and 7 show nothing.
      EXPECT_EQ(cell(s, i, st), n == 3 || n == 4 ? "X" : n == 5 || n == 8 ? "-" : "") << n;
      if (n == 5) EXPECT_EQ(cell(s, i, cal), "-");
    }
    EXPECT_EQ(s->list()->current_row(), 6) << "the last row read is selected";
    kept_screenshot(s, "perbul.png");
  });
}

TEST_F(Perbul, HataGosterGivesOneMessagePerPersonWithoutCadreRecord) {
  // In place before the screen opens, so that it collects the messages of the search.
  ui::ScriptedPrompts prompts;
  run([&](person::PersonListScreen* s) {
    // Ticked before the search, which is what gives the messages.
    child<QCheckBox>(s, "HTG")->setChecked(true);
    search(s, "", "", 2, false);
    EXPECT_EQ(listed(s).size(), 2u);
  });
  QStringList texts = prompts.texts();
  texts.sort();
  // The first figure is the status searched for, here 2. The persons are the same 5 and 8 that
  // find_persons reports for this status.
  EXPECT_EQ(texts, (QStringList{"5 nolu personel cal_kod-fpkad-fterk =2-0-0", "8 nolu personel cal_kod-fpkad-fterk =2-0-0"}));
}

TEST_F(Perbul, HeaderClicksSortInTurkishOrderAndByFirstNameThenSurname) {
  run([&](person::PersonListScreen* s) {
    s->show();
    search(s, "", "", 0, false);
    QHeaderView* header = s->list()->header();
    click_header(header, soy_adi);
    QStringList surnames;
    for (int i = 0; i < s->size(); ++i) surnames << cell(s, i, soy_adi);
    // In Turkish "Ç" follows "C" and comes before "D". Sorting by character code would put "Çelik"
    // behind "Demir".
    const qsizetype cem = surnames.indexOf("Cem"), celik = surnames.indexOf("Çelik"), demir = surnames.indexOf("Demir");
    EXPECT_TRUE(cem < celik && celik < demir) << surnames.join(",").toStdString();

    click_header(header, per_adi);
    // The two "Ali": surname "Can" before "Demir".
    EXPECT_EQ(cell(s, 0, per_adi), "Ahmet");
    EXPECT_EQ(s->row_at(1)->sic_num, 8);
    EXPECT_EQ(s->row_at(2)->sic_num, 5);

    // The order after the click on the first name is the yardstick: the next two clicks must leave
    // it untouched.
    const std::vector<qint64> before = listed(s);
    click_header(header, anne);
    EXPECT_EQ(listed(s), before) << "the mother's name does not sort";
    click_header(header, 13);
    EXPECT_EQ(listed(s), before) << "a unit code does not sort";
    click_header(header, num);
    EXPECT_EQ(listed(s), (std::vector<qint64>{1, 2, 3, 4, 5, 7, 8}));
  });
}

TEST_F(Perbul, TheSelectedRowShowsItsPhoto) {
  QImage img(20, 20, QImage::Format_RGB32);
  img.fill(Qt::blue);
  // The folder has to be there first, as saving an image does not create it. Only person 2 gets a
  // photo.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(ui::photo_path(2)).absolutePath()));
  ASSERT_TRUE(img.save(ui::photo_path(2), "JPG"));
  run([&](person::PersonListScreen* s) {
    s->show();
    press(s, "BBUL");  // 1 and 2; 2 is selected last
    EXPECT_TRUE(s->photo()->has_photo());
    click_row(s->list(), 0);
    // Moving from 2 to 1 has to clear the photo that was showing, not merely load none.
    EXPECT_EQ(s->selected_sic_num(), 1);
    EXPECT_FALSE(s->photo()->has_photo()) << "person 1 has no photo";
  });
}

// Records which screen a button opened by the title of the dialog that came up.
QString opened_by(QWidget* s, const QString& button) {
  QString title;
  // The dialog already open, normally the finder itself. Without this comparison a button that
  // opens nothing would get the finder's title reported and the finder closed.
  QWidget* before = QApplication::activeModalWidget();
  // Set before the press, because an opened dialog holds that call until it is closed; the timer
  // then fires inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d != before) {
      title = d->windowTitle();
      d->reject();
    }
  });
  press(s, button);
  QApplication::processEvents();  // the timer has run when nothing opened
  return title;
}

TEST_F(Perbul, ThePersonButtonsFollowTheUnitRule) {
  person::register_screens();
  // The user's unit has to match the person's cadre unit or duty unit. Person 2 has cadre 3 and
  // duty 4, so unit 4 gets in and unit 5 does not. Unit 99 with sub unit 2 opens a person of any
  // unit listed here.
  struct Case {
    qint64 user_unit;
    qint64 sic;
    bool opens;
  } cases[] = {{5, 1, true},    // duty 3, cadre 5
               {5, 2, false},   // duty 4, cadre 3
               {4, 2, true},    // by the duty unit
               {99, 2, true}};
  for (const auto& c : cases) {
    state.user_main_unit = c.user_unit;
    state.user_sub_unit = c.user_unit == 99 ? 2 : 0;
    run([&](person::PersonListScreen* s) {
      press(s, "BBUL");
      for (int i = 0; i < s->size(); ++i)
        if (s->row_at(i)->sic_num == c.sic) s->list()->select_row(i);
      // Makes sure the person was found in the list; otherwise the buttons would act on whichever
      // row was selected before.
      ASSERT_EQ(s->selected_sic_num(), c.sic);
      const QString title = opened_by(s, "BKADRO");
      EXPECT_EQ(title.contains("qpr", Qt::CaseInsensitive), c.opens) << c.user_unit << "/" << c.sic << " " << title.toStdString();
      const QString education = opened_by(s, "BEGITIM");
      EXPECT_EQ(education.contains("egitek"), c.opens) << c.user_unit << "/" << c.sic << " " << education.toStdString();
    });
  }
}

// Every flag "0": the finder opens (it needs no right) and finds, its person buttons open
// nothing and, as every refused open, say nothing.
TEST_F(Perbul, WithoutRightsThePersonButtonsOpenNothing) {
  person::register_screens();
  // Four flags for each group and one for each program, all of them 0.
  QString hak = QString("0000").repeated(frame::Rights::groups), programs(frame::Rights::programs, '0');
  state.rights = frame::Rights::from_strings(&hak, &programs);
  ui::ScriptedPrompts prompts;
  run([&](person::PersonListScreen* s) {
    press(s, "BBUL");
    // Without a selected person the buttons would have nothing to open, and the test would prove
    // nothing about rights.
    ASSERT_GT(s->size(), 0);
    s->list()->select_row(0);
    for (const char* button : {"BKIMLIK", "BEGITIM", "BASKERLIK", "BKADRO"})
      EXPECT_EQ(opened_by(s, button), QString()) << button;
  });
  EXPECT_EQ(prompts.texts(), QStringList{});
}

TEST_F(Perbul, ThePopupOpensBuiltScreensAndDisablesTheOthers) {
  person::register_screens();
  QMap<QString, bool> enabled;
  QString opened;
  run([&](person::PersonListScreen* s) {
    s->show();
    press(s, "BBUL");
    // Queued before the right click, since the open menu keeps that call until it closes.
    QTimer::singleShot(50, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QAction* military = nullptr;
        for (QAction* a : menu->actions()) {
          if (a->isSeparator()) continue;
          enabled[a->text().trimmed()] = a->isEnabled();
          if (a->text().trimmed() == "Askerlik") military = a;
        }
        // Has to wait for the dialog before the entry is triggered, because the screen comes up
        // within trigger.
        on_next_dialog([&](QDialog* d) {
          opened = d->windowTitle();
          d->reject();
        });
        if (military) military->trigger();
        // Closing the menu lets the right click below return.
        menu->close();
      }
    });
    right_click_row(s->list(), 0);
  });
  ASSERT_FALSE(enabled.isEmpty()) << "no menu opened";
  EXPECT_TRUE(enabled.value("Askerlik"));
  EXPECT_TRUE(enabled.value("Kadro"));
  for (const char* unbuilt : {"Sicil Özeti", "Yabanci Dil", "Sendika", "Ihtisas", "Idari Görev", "13b4 Görevlendirme"})
    EXPECT_FALSE(enabled.value(unbuilt)) << unbuilt;
  EXPECT_FALSE(enabled.value("Yaz")) << "the finder prints nothing";
  EXPECT_TRUE(opened.contains("asker")) << opened.toStdString();
}

TEST_F(Perbul, TheProgramRightGatesAPopupEntry) {
  person::register_screens();
  QString programs(frame::Rights::programs, '1');
  // Program numbers start at 1 and the string at 0, so program 219 is the character at 218.
  programs[219 - 1] = '0';
  QString hak(frame::Rights::groups * 4, '1');
  state.rights = frame::Rights::from_strings(&hak, &programs);
  // Starts as true, so the test also fails when no menu opens or the entry is not in it.
  bool military = true;
  run([&](person::PersonListScreen* s) {
    s->show();
    press(s, "BBUL");
    QTimer::singleShot(50, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : menu->actions())
          if (a->text().trimmed() == "Askerlik") military = a->isEnabled();
        menu->close();
      }
    });
    right_click_row(s->list(), 0);
  });
  EXPECT_FALSE(military);
}

TEST_F(Perbul, TheListGoesToASheetAsShown) {
  run([&](person::PersonListScreen* s) {
    search(s, "", "", 0, false);
    // Sorted by number so that the sheet's rows are known. Three heading rows come first, which
    // puts person 1 in row 4, the leaver 3 in row 6 and person 5, without a cadre, in row 8.
    click_header(s->list()->header(), num);
    sheet::SaveResult r = person::sheet_of_list(*s, "PERSONEL LİSTESİ").build().save("perbul", output_folder());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // Reads the saved file back, so the checks cover what was written and not just what was built.
    sheet::ReadResult back = sheet::read_first_sheet(r.path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(back.grid.text(2, 1), "PERSONEL LİSTESİ");
    EXPECT_EQ(back.grid.text(3, 1), "NUM");
    EXPECT_EQ(back.grid.text(3, 6), "PER-ADI");
    EXPECT_EQ(back.grid.text(4, 1), "1");
    EXPECT_EQ(back.grid.text(4, 6), "Ahmet");
    EXPECT_TRUE(back.grid.at(4, 4).text().isEmpty()) << "an active person's mark is an empty cell";
    EXPECT_EQ(back.grid.text(6, 4), "X");
    EXPECT_EQ(back.grid.text(8, 5), "-");
  });
}

}  // namespace
