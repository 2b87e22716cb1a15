/*
 * Drives the leave register through its real screen and edit form against a test database, then
 * checks the stored rows, the messages and the saved sheets. The fixture sets up three people
 * whose units differ in the ways the filters care about. A test stores leaves, opens the screen
 * with run, opens the form from it with with_form, and reads the table again after the dialogs
 * have closed. Steps are handed over before the call that opens a dialog. The filter and sheet
 * tests also call the register's functions directly, without the screen.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "frame/popup_menu.h"
#include "person/registry_number.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/izin.h"
#include "registers/screens.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Types into an entry and leaves it, as a user tabs out of a field (Enter would also press "Kabül").
void accept_field(QWidget* form, const QString& name, const QString& text) {
  // The signal is sent by hand so that whatever the form does on leaving a field, such as looking
  // up the person or working out the last day, has happened before the next step. For a name that
  // isn't a line edit nothing is sent.
  type(form, name, text);
  if (auto* e = child<QLineEdit>(form, name)) emit e->editingFinished();
}

// Read once at start-up, so that stored rows and expected rows are built from the same year even
// when a run passes midnight on New Year's Eve.
const int this_year = QDate::currentDate().year();

// Shared ground for the leave tests: code group 13 holds the kinds of leave, the login belongs to
// unit 99, and each of the three people reaches unit 5 in a different way. Changing a unit or a
// kind here shifts the expected lists of several tests below.
class Izin : public PersonRecords {
 protected:
  void SetUp() override {
    // The override replaces the base version, so the base has to be called explicitly, and first,
    // before records are added.
    PersonRecords::SetUp();
    add_code(13, 1, "Yıllık izin");
    add_code(13, 2, "Mazeret izni");
    add_code(13, 6, "Aylıksız izin");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    add_unit(99, 0, 0, "Personel Daire Başkanlığı");
    add_title(50, "Memur");
    // 11 works in unit 7 with a cadre of unit 5, 12 works in unit 5, 13 has left unit 5.
    add_person(11, "11111111110", "AYŞE", "Çelik");
    add_cadre(11, 5, 7, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    // Person 12 belongs to unit 5 by duty alone, the cadre being in unit 3, whereas person 11 has
    // the cadre in 5 and the duty in 7. The unit filter needs both arrangements.
    add_cadre(12, 3, 5, 50);
    add_person(13, "33333333330", "Çağla", "Arslan");
    add_cadre(13, 5, 5, 50, false);
    load_lists();
  }
  // Stores a leave of five days, both ends counted, so the last day is the first plus 4: 6 May to
  // 10 May. gor_ana is the duty unit kept with the row and fak the unit that entered it. A failed
  // assertion here leaves only this helper; the test itself goes on.
  void leave(qint64 sic, const QDate& first, int kind, int gor_ana, int fak = 99) {
    schema::Fizin z;
    z.SIC_NUM = sic;
    z.BAS_TAR = first;
    z.BIT_TAR = first.addDays(4);
    z.IZI_KOD = kind;
    z.KUL_IZI = 5;
    z.GOR_ANA = gor_ana;
    z.FAK = fak;
    ASSERT_EQ(t->add(z), 0) << t->driver_text().toStdString();
  }
  // The steps are registered before registers::izin is called, because they have to run while that
  // call has its dialog open. An ASSERT inside steps returns from steps alone, so reject still
  // closes the screen and lets the call return. The cast relies on the register screen being the
  // next dialog to open.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    registers::izin(ctx, sic);
  }
  // The same arrangement one level down, for the form a button opens. A form that accepted its
  // input has closed itself already; one that refused is still visible and has to be rejected, or
  // the press would not come back.
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  // Picks by the code stored with the item, not by its text. A code the box doesn't hold gives
  // index -1, which clears the choice.
  static void choose(QWidget* w, const QString& name, int code) {
    auto* c = child<QComboBox>(w, name);
    if (c) c->setCurrentIndex(c->findData(code));
  }
  // Keeps the order shown on the screen, which is what the sorting test compares.
  static std::vector<qint64> listed(person::PersonRegisterScreen* s) {
    std::vector<qint64> out;
    for (const auto& r : person::shown_rows(*s)) out.push_back(r.value("SIC_NUM").toLongLong());
    return out;
  }
  std::vector<std::pair<qint64, QDate>> rows(const registers::IzinFilter& f) {
    std::vector<std::pair<qint64, QDate>> out;
    // Starts at -1 so that the check for 0 also fails if izin_rows doesn't set the code.
    int code = -1;
    for (const auto& r : registers::izin_rows(t.db(), state, f, &code))
      out.emplace_back(r.row.value("SIC_NUM").toLongLong(), r.row.value("BAS_TAR").toDate());
    EXPECT_EQ(code, 0);
    return out;
  }
};

// Both limits are allowed, 1 January 1975 and 1 January 2050, and the day outside either is
// refused. A refusal for a date, a kind or an empty number gives no message; only an unknown
// person number does. A leaver is accepted.
TEST_F(Izin, AddRefusesQuietlyOutsideTheLimitsAndCopiesTheDutyUnit) {
  struct Case {
    const char* sic;
    int kind;
    const char* first;
    bool stored;
    const char* message;
  };
  const Case cases[] = {
      {"11", 1, "01.01.1975", true, ""},
      {"11", 1, "01.01.2050", true, ""},
      {"11", 1, "31.12.1974", false, ""},
      {"11", 1, "02.01.2050", false, ""},
      {"11", 1, "", false, ""},
      {"11", 0, "01.06.2020", false, ""},
      {"", 1, "01.06.2020", false, ""},
      {"77", 1, "01.06.2020", false, "77 nolu kişi personel sistemine kayıtlı değil.."},
      {"13", 2, "01.06.2020", true, ""},
  };
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    const auto before = t->rows<schema::Fizin>().size();
    // Number 0 opens the screen with an empty list, so after an add the list holds exactly the new
    // row, and after a refusal none.
    run(0, [&](person::PersonRegisterScreen* s) {
      with_form(s, "BEKLE", [&](QDialog* f) {
        accept_field(f, "SIC_NUM", c.sic);
        choose(f, "IZI_KOD", c.kind);
        accept_field(f, "BAS_TAR", c.first);
        press(f, "BKABUL");
        // The form closes only when the row was stored; after a refusal it stays open.
        EXPECT_EQ(f->isVisible(), !c.stored) << c.first << " " << c.sic;
      });
      EXPECT_EQ(s->list()->list()->size(), c.stored ? 1 : 0) << c.first;
    });
    // Joining the texts checks their number along with their wording: no message gives an empty
    // string, and a second one would show up behind a bar.
    EXPECT_EQ(prompts.texts().join("|"), QString::fromUtf8(c.message)) << c.first << " " << c.sic;
    EXPECT_EQ(t->rows<schema::Fizin>().size(), before + (c.stored ? 1 : 0)) << c.first << " " << c.sic;
  }
  const auto stored = committed<schema::Fizin>("ORDER BY SIC_NUM, BAS_TAR");
  // Stops the test before the indexing below if a row is missing. The order is person 11 in 1975,
  // person 11 in 2050, then person 13.
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].BAS_TAR, QDate(1975, 1, 1));
  EXPECT_EQ(stored[0].GOR_ANA, 7) << "the duty unit of the active record";
  EXPECT_EQ(stored[0].FAK, 99);
  EXPECT_EQ(stored[0].USRNAME, "memur");
  EXPECT_EQ(stored[0].KAY_TAR, QDate::currentDate());
  EXPECT_EQ(stored[2].SIC_NUM, 13);
  EXPECT_EQ(stored[2].GOR_ANA, 5) << "a leaver's duty unit from the leavers' table";
}

// Person, kind and first day together make the key. The loop tries kind 1, which is on file for
// that day, and then kind 2, so one duplicate message and two rows are expected at the end.
TEST_F(Izin, TheSameKindTwiceOnOneDayIsRefusedTwoKindsAreNot) {
  leave(11, QDate(2024, 5, 6), 1, 7);
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    for (int kind : {1, 2}) {
      with_form(s, "BEKLE", [&](QDialog* f) {
        accept_field(f, "SIC_NUM", "11");
        choose(f, "IZI_KOD", kind);
        accept_field(f, "BAS_TAR", "06.05.2024");
        press(f, "BKABUL");
        EXPECT_EQ(f->isVisible(), kind == 1) << "the form keeps what was typed";
      });
    }
  });
  EXPECT_EQ(prompts.texts(), QStringList{db::error_message(db::status::duplicate_key)});
  EXPECT_EQ(committed<schema::Fizin>().size(), 2u);
}

// The right to change a row follows FAK, the unit that entered it, and not the person's own unit.
// The login is unit 99, so the row entered by unit 5 is refused and the one entered by 99 is
// saved, although both people are listed.
TEST_F(Izin, ChangeIsForTheUnitThatEnteredTheRowAndKeepsItsKey) {
  leave(11, QDate(2024, 5, 6), 1, 7, 5);
  leave(12, QDate(2024, 7, 1), 1, 5, 99);
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_FALSE(opens_a_dialog([&] { press(s, "BDUZELT"); })) << "no row chosen";
    // The screen opened empty, so the rows have to be fetched before one can be clicked.
    press(s, "BBUL");
    ASSERT_EQ(listed(s), (std::vector<qint64>{11, 12}));
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      EXPECT_TRUE(f->windowTitle().startsWith("  ALINAN  İZİNLER ( 182 - izin ) - IEDS:"));
      for (const char* key : {"SIC_NUM", "IZI_KOD", "BAS_TAR"}) EXPECT_FALSE(child<QWidget>(f, key)->isEnabled()) << key;
      type(f, "TEL", "5551234");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
    });
    // The message names the row's unit first and the login's unit last. It is the only text so
    // far, so the press without a chosen row was silent.
    EXPECT_EQ(prompts.texts(), QStringList{"5 birimine ait kaydı düzeltme yetkiniz yok..Biriminiz : 99"});
    click_row(s->list(), 1);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      type(f, "TEL", "5551234");
      type(f, "BIT_TAR", "12.07.2024");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
  });
  const auto stored = committed<schema::Fizin>("ORDER BY SIC_NUM");
  // The refused change must not have reached the table, even though the number was typed into the
  // form.
  EXPECT_EQ(stored[0].TEL, "");
  EXPECT_EQ(stored[1].TEL, "5551234");
  EXPECT_EQ(stored[1].BIT_TAR, QDate(2024, 7, 12));
  EXPECT_EQ(stored[1].GOR_ANA, 5) << "the duty unit stored with the add stays";
}

// Each filter is tried alone or in pairs against the same six rows. The expected rows come by
// person and then by first day, which is the order izin_rows returns them in, so the comparison
// covers the order as well.
TEST_F(Izin, FiltersByYearDatesKindWorkingStaffAndUnit) {
  leave(11, QDate(this_year, 1, 1), 1, 7);
  leave(11, QDate(this_year, 12, 31), 2, 7);
  leave(11, QDate(this_year - 1, 12, 31), 1, 7);
  leave(12, QDate(this_year, 6, 1), 1, 5);
  leave(13, QDate(this_year, 6, 2), 6, 5);
  // This row separates the unit stored with the leave from the unit the person works in now. It is
  // the only one of person 11 that unit 5 sees, and the only one that unit 7 doesn't.
  leave(11, QDate(this_year, 3, 3), 1, 5);  // stored with unit 5 while the person worked there
  using P = std::vector<std::pair<qint64, QDate>>;
  const QDate jan1(this_year, 1, 1), dec31(this_year, 12, 31);
  struct Case {
    const char* what;
    int main;
    registers::IzinFilter f;
    P expected;
  };
  registers::IzinFilter year, range, kind, working, person, reversed;
  year.year_on = true;
  year.year = this_year - 1;
  range.range_on = true;
  range.from = jan1;
  range.to = dec31;
  kind.kind = 6;
  working.working_only = true;
  person.sic_num = 11;
  person.year_on = true;
  person.year = this_year;
  // The dates are not swapped when the first is the later one; the range then matches nothing.
  reversed.range_on = true;
  reversed.from = dec31;
  reversed.to = jan1;
  // Both ends of a date range count, so leaves on 1 January and 31 December are in. For a unit
  // other than 99 two conditions must hold together: person 11 has a cadre in unit 5, yet the
  // three leaves stored with unit 7 stay out of its list.
  const Case cases[] = {
      {"all", 99, {}, {{11, QDate(this_year - 1, 12, 31)}, {11, jan1}, {11, QDate(this_year, 3, 3)}, {11, dec31},
                       {12, QDate(this_year, 6, 1)}, {13, QDate(this_year, 6, 2)}}},
      {"one year", 99, year, {{11, QDate(this_year - 1, 12, 31)}}},
      {"this year's dates, both ends", 99, range, {{11, jan1}, {11, QDate(this_year, 3, 3)}, {11, dec31},
                                                   {12, QDate(this_year, 6, 1)}, {13, QDate(this_year, 6, 2)}}},
      {"dates out of order", 99, reversed, {}},
      {"a kind", 99, kind, {{13, QDate(this_year, 6, 2)}}},
      {"working staff", 99, working, {{11, QDate(this_year - 1, 12, 31)}, {11, jan1}, {11, QDate(this_year, 3, 3)},
                                      {11, dec31}, {12, QDate(this_year, 6, 1)}}},
      {"a person in a year", 99, person, {{11, jan1}, {11, QDate(this_year, 3, 3)}, {11, dec31}}},
      // Stored with unit 5 and of a person whose cadre or duty unit (active or as a leaver) is 5.
      {"unit 5", 5, {}, {{11, QDate(this_year, 3, 3)}, {12, QDate(this_year, 6, 1)}, {13, QDate(this_year, 6, 2)}}},
      {"unit 7", 7, {}, {{11, QDate(this_year - 1, 12, 31)}, {11, jan1}, {11, dec31}}},
  };
  for (const Case& c : cases) {
    // izin_rows takes the login's unit from state, so it is set anew for each case. Main unit 99
    // sees the rows of every unit.
    state.user_main_unit = c.main;
    state.user_sub_unit = c.main == 99 ? 2 : 1;
    EXPECT_EQ(rows(c.f), c.expected) << c.what;
  }
}

// Goes through the controls in one sitting, so each step starts from the settings the previous one
// left. The list changes only when "BBUL" is pressed, hence a press after each change.
TEST_F(Izin, TheScreenListsWithItsControls) {
  leave(11, QDate(this_year, 1, 1), 1, 7);
  leave(12, QDate(this_year - 1, 6, 1), 1, 5);
  leave(13, QDate(this_year, 6, 2), 6, 5);
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "   ALINAN  İZİNLER ( 182 -izin )");
    EXPECT_EQ(s->list()->list()->size(), 0) << "number 0 opens empty";
    auto* number = s->registry_number();
    number->set_value(12);
    key(number, Qt::Key_Return);
    EXPECT_EQ(s->list()->list()->size(), 0) << "choosing a person does not fill";
    // Back to 0, which lifts the restriction to person 12; otherwise the search would list that
    // person alone.
    number->set_value(0);
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (std::vector<qint64>{11, 12, 13}));
    // After a search the button carries the number of rows found in place of its caption.
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "3");
    const ui::ListModel* m = s->list()->list();
    // Column 1 has a star for person 13, who has left, and is blank for person 11, who is still
    // working.
    EXPECT_EQ(m->display_text(2, 1), "*");
    EXPECT_EQ(m->display_text(0, 1), "");
    EXPECT_EQ(m->display_text(0, 2), "Ayşe Çelik");
    EXPECT_EQ(m->display_text(0, 4), "Yıllık izi") << "the kind's text in 10 characters";
    EXPECT_EQ(m->display_text(0, 13), "Rektörlük");
    EXPECT_EQ(m->display_text(2, 4), "Aylıksız i");
    child<QCheckBox>(s, "YIL_SEC")->setChecked(true);
    child<QSpinBox>(s, "YIL")->setValue(this_year - 1);
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (std::vector<qint64>{12}));
    // The year filter is taken off before the dates are switched on, or the two would be combined
    // and find nothing, since the chosen year lies before the range.
    child<QCheckBox>(s, "YIL_SEC")->setChecked(false);
    child<QCheckBox>(s, "TARIHLER")->setChecked(true);
    // The two date fields hold the first and last day of the current year without anything having
    // been typed into them.
    EXPECT_EQ(text_of(s, "TARIH1"), QStringLiteral("01/01/%1").arg(this_year));
    EXPECT_EQ(text_of(s, "TARIH2"), QStringLiteral("31/12/%1").arg(this_year));
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (std::vector<qint64>{11, 13}));
    // The date range is still on, so this leaves only person 11: 13 is a leaver and the leave of
    // 12 lies in the year before.
    child<QCheckBox>(s, "CALISAN")->setChecked(true);
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (std::vector<qint64>{11}));
    expect_fits_screen(s);
    EXPECT_EQ(child<QLabel>(s, "SIC_NUM_BASLIK")->text(), "Biriminizdeki  personel  listesi");
    kept_screenshot(s, "izin.png");
    ui::ScriptedPrompts prompts;
    press(s, "BEXCEL");
    EXPECT_EQ(prompts.texts().size(), 1) << "where the sheet went";
  });
  // The sheet holds what the list last showed: four heading rows and the single row of person 11
  // make five.
  const sheet::ReadResult sheet = sheet::read_first_sheet(output_folder() + "izin.xlsx");
  ASSERT_TRUE(sheet.ok()) << sheet.message.toStdString();
  EXPECT_EQ(sheet.grid.row_count(), 5) << "the one row listed last";
}

// The three leaves are dated and typed so that sorting by number, date, name and kind gives
// different orders. Each click starts from the order the last one left, so a column that doesn't
// sort has to keep that order.
TEST_F(Izin, HeaderClicksSortTheFirstThirteenColumnsButTheMark) {
  leave(12, QDate(2024, 1, 1), 1, 5);
  leave(11, QDate(2023, 1, 1), 6, 7);
  leave(13, QDate(2022, 1, 1), 2, 5);
  run(0, [&](person::PersonRegisterScreen* s) {
    s->show();
    press(s, "BBUL");
    ASSERT_EQ(listed(s), (std::vector<qint64>{11, 12, 13}));
    QHeaderView* header = s->list()->header();
    click_header(header, 5);  // BAS-TAR
    EXPECT_EQ(listed(s), (std::vector<qint64>{13, 11, 12}));
    click_header(header, 2);  // the names in Turkish order: Ayşe, Çağla, Dilek
    EXPECT_EQ(listed(s), (std::vector<qint64>{11, 13, 12}));
    // Person 13 is the only one with a mark and stands in the middle here. Sorting by this column
    // would move that row to one end.
    click_header(header, 1);  // the mark
    EXPECT_EQ(listed(s), (std::vector<qint64>{11, 13, 12}));
    // Columns count from 0, so the thirteen that sort are 0 to 12 and this one lies just past
    // them.
    click_header(header, 13);  // the duty unit
    EXPECT_EQ(listed(s), (std::vector<qint64>{11, 13, 12}));
    // The order follows the code, 1, 2, 6. By the texts it would be the other way round, with
    // "Aylıksız" ahead of "Mazeret" and "Yıllık".
    click_header(header, 3);  // the kind
    EXPECT_EQ(listed(s), (std::vector<qint64>{12, 13, 11}));
  });
}

// Service counts in whole years from MEM_TAR. Eleven years and three days show as 11 and give 30
// days of leave; ten years and eleven months show as 10 and still give 20.
TEST_F(Izin, TheFormShowsServiceEntitlementAndLastDay) {
  const QDate today = QDate::currentDate();
  schema::Fpkad c;
  c.SIC_NUM = 11;
  // The record is read first because put takes it as it was read together with the changed copy.
  ASSERT_EQ(t->get(c), 0);
  schema::Fpkad long_service = c;
  long_service.MEM_TAR = today.addYears(-11).addDays(-3);
  long_service.GOR_ABD = 0;
  ASSERT_EQ(t->put(c, long_service), 0);
  schema::Fpkad c12;
  c12.SIC_NUM = 12;
  ASSERT_EQ(t->get(c12), 0);
  schema::Fpkad shorter = c12;
  shorter.MEM_TAR = today.addYears(-10).addMonths(-11);
  ASSERT_EQ(t->put(c12, shorter), 0);
  // These texts must be stored before the form opens, as it shows them at once. The first two are
  // joined by a space into one paragraph and the third begins a new, indented one.
  add_code(74, 1, "İlgi dilekçenizde");
  add_code(74, 2, "belirtilen izin uygundur.");
  add_code(74, 3, "Bilgilerinizi rica ederim.");
  run(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(child<QLabel>(f, "FAK_ADI")->text(), "Personel Daire Başkanlığı");
      EXPECT_EQ(text_of(f, "ILGI1"), "İlgi :");
      EXPECT_EQ(child<QPlainTextEdit>(f, "YAZI")->toPlainText(),
                "       İlgi dilekçenizde belirtilen izin uygundur.\n       Bilgilerinizi rica ederim.");
      accept_field(f, "SIC_NUM", "11");
      EXPECT_EQ(child<QLabel>(f, "ADSOY")->text(), "Ayşe Çelik");
      EXPECT_TRUE(child<QLabel>(f, "HIZMET_SURESI")->text().startsWith("11  YIL")) << child<QLabel>(f, "HIZMET_SURESI")->text().toStdString();
      EXPECT_TRUE(child<QLabel>(f, "IZIN_HAKKI")->text().endsWith("izin süresi 30 gündür"));
      EXPECT_EQ(child<QLabel>(f, "UNVAN_ADSOY")->text(), "Memur Ayşe Çelik");
      EXPECT_EQ(child<QLabel>(f, "GOREV_YERI")->text().trimmed(), "Rektörlük");
      accept_field(f, "SIC_NUM", "12");
      EXPECT_TRUE(child<QLabel>(f, "HIZMET_SURESI")->text().startsWith("10  YIL")) << child<QLabel>(f, "HIZMET_SURESI")->text().toStdString();
      EXPECT_TRUE(child<QLabel>(f, "IZIN_HAKKI")->text().endsWith("izin süresi 20 gündür"));
      // Coming straight after person 12, this also shows that the labels of the person before are
      // cleared and don't linger for somebody who isn't in active staff.
      accept_field(f, "SIC_NUM", "13");
      EXPECT_EQ(child<QLabel>(f, "UNVAN_ADSOY")->text(), "") << "not in active staff";
      EXPECT_EQ(child<QLabel>(f, "HIZMET_SURESI")->text(), "");
      // The last day is the first plus the days used, less one: ten days from 1 March end on 10
      // March. With 0 days it falls on the day before the start, here 29 February, as 2024 is a
      // leap year.
      for (const auto& [used, last] : {std::pair{"0", "29.02.2024"}, {"1", "01.03.2024"}, {"10", "10.03.2024"}}) {
        type(f, "KUL_IZI", used);
        accept_field(f, "BAS_TAR", "01.03.2024");
        EXPECT_EQ(text_of(f, "BIT_TAR"), last) << used;
      }
      expect_fits_screen(f);
      kept_screenshot(f, "edit_leave.png");
    });
  });
}

// The button works on a form in which no person has been entered, which is why both the file name
// and the subject line carry 0. The reference line begins with the text stored under code 45, 4.
TEST_F(Izin, TheLetterButtonSavesTheLetter) {
  add_code(45, 4, "B.30.2.VLM.0.70.00.00/");
  add_code(70, 1, "Adres : Kampüs");
  add_code(70, 2, "Tel : 1234");
  add_code(70, 3, "Faks : 5678");
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) { press(f, "BYAZI"); });
  });
  EXPECT_EQ(prompts.texts().size(), 1) << "where the letter went";
  const QString path = output_folder() + "izin_yazisi-0.xlsx";
  const sheet::ReadResult back = sheet::read_first_sheet(path);
  ASSERT_TRUE(back.ok()) << back.message.toStdString();
  EXPECT_EQ(back.grid.text(9, 1), "Sayı : B.30.2.VLM.0.70.00.00/");
  EXPECT_EQ(back.grid.text(10, 1), "Konu : VLM-0") << "before a number is entered";
  EXPECT_EQ(back.grid.text(15, 1), "İlgi :");
  auto in = std::make_shared<registers::IzinInput>(t.db(), state);
  registers::LeaveLetter l;
  // In a spreadsheet footer an ampersand starts a format code, here the font name and then the
  // size 8. The text is passed in ready-made and checked on the sheet in memory, so this covers
  // the formatting and not how the three address lines are put together.
  EXPECT_EQ(registers::leave_letter(l, "", "Adres : Kampüs   Tel : 1234   Faks : 5678", {}).sheet().page().left_footer,
            "&\"Times New Roman\"&8Adres : Kampüs   Tel : 1234   Faks : 5678");
}

// Saves the sheet and reads it back, once without rows and once with both. Rows and columns count
// from 1; four heading rows are there in either case, so the first person stands in row 5.
TEST_F(Izin, ListSheetReadsBackCellByCell) {
  leave(11, QDate(2024, 5, 6), 1, 7);
  leave(13, QDate(2024, 6, 3), 6, 5);
  auto in = std::make_shared<registers::IzinInput>(t.db(), state);
  // The rows go through take on the same IzinInput that izin_sheet gets afterwards, because the
  // sheet draws its names from that fill.
  std::vector<db::Record> shown = in->take(registers::izin_rows(t.db(), state, {}));
  const QDate day(2024, 3, 9);
  for (size_t n : {size_t(0), shown.size()}) {
    std::vector<db::Record> part(shown.begin(), shown.begin() + long(n));
    const sheet::SaveResult r = registers::izin_sheet(*in, part, day).save("izin", output_folder());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const sheet::ReadResult back = sheet::read_first_sheet(r.path);
    ASSERT_TRUE(back.ok()) << back.message.toStdString();
    const sheet::Grid& g = back.grid;
    EXPECT_EQ(g.row_count(), int(n) + 4);
    EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(g.text(2, 1), "İZİN LİSTESİ");
    EXPECT_EQ(g.text(2, 11), "09/03/2024");
    // Each heading is split over two rows, so the two arrays have to be read together: "BAŞLAMA"
    // above "TARİHİ" is one column.
    const char* row3[] = {"", "", "", "İZİN", "BAŞLAMA", "BİTİŞ", "GEÇEN", "", "BU", "", "KULLANDIĞI", "KALAN"};
    const char* row4[] = {"SİCİL", "AD-SOYAD", "BİRİM", "TÜRÜ", "TARİHİ", "TARİHİ", "YIL", "KUL.", "YIL", "KUL.", "İZİN", "İZİN"};
    for (int c = 0; c < 12; ++c) {
      EXPECT_EQ(g.text(3, c + 1), QString::fromUtf8(row3[c])) << c;
      EXPECT_EQ(g.text(4, c + 1), QString::fromUtf8(row4[c])) << c;
    }
    if (n == 0) continue;
    EXPECT_EQ(g.number(5, 1), 11);
    EXPECT_EQ(g.text(5, 2), "Ayşe Çelik");
    EXPECT_EQ(g.text(5, 3), "Rektörlük");
    EXPECT_EQ(g.text(5, 4), "Yıllık izi");
    EXPECT_EQ(g.text(5, 5), "06/05/2024");
    EXPECT_EQ(g.text(5, 6), "10/05/2024");
    EXPECT_EQ(g.number(5, 11), 5);
    EXPECT_EQ(g.text(6, 4), "Aylıksız i");
    // The conversion needs an office program on the machine; without one this part is passed over
    // and the cell checks above still count.
    if (office_available()) {
      QString error;
      EXPECT_FALSE(convert_to_pdf(r.path, output_folder(), &error).isEmpty()) << error.toStdString();
    }
  }
}

// Loading has to stay at a fixed number of statements however many rows there are; twenty rows
// would expose a query made per row. The second half makes the database refuse a delete and checks
// that neither the table nor the list loses the row.
TEST_F(Izin, TheListLoadsInOneStatementAndDeletesInATransaction) {
  // The remainder spreads the days over the three people: six leaves for 11 and seven each for 12
  // and 13.
  for (int d = 1; d <= 20; ++d) leave(11 + d % 3, QDate(2024, 1, d), 1, 5);
  auto in = std::make_shared<registers::IzinInput>(t.db(), state);
  const frame::RegisterDecl decl = registers::izin_decl(in);
  frame::Register reg(decl, t.db(), state);
  int code = -1, cells = 0;
  // The cells are read inside the counted block on purpose. A column that fetched its value from
  // the database only when asked would otherwise go unnoticed.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(&code);
    ASSERT_EQ(rows.size(), 20u);
    for (const auto& r : rows)
      for (const auto& c : decl.columns) cells += (c.value ? c.value(r) : r.value(c.column)).isValid() ? 1 : 0;
  }));
  EXPECT_GT(cells, 0);
  // The sheet takes its names from the fill and the login's lists.
  const std::vector<db::Record> listed_rows = in->take(registers::izin_rows(t.db(), state, {}));
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] {
    // Four heading rows and twenty leaves make row 24 the last one, which belongs to person 13.
    EXPECT_EQ(registers::izin_sheet(*in, listed_rows, QDate(2024, 3, 9)).sheet().value(24, 1).number(), 13);
  }));

  // A delete that fails leaves the row and the list.
  ASSERT_EQ(t.postgres() ? t->exec("CREATE FUNCTION personel.refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                   "$$ BEGIN RAISE EXCEPTION 'refused'; END $$")
                         : 0,
            0);
  // PostgreSQL triggers call a function, so one was created just before; SQLite takes the refusal
  // in the trigger body itself.
  ASSERT_EQ(t->exec(t.postgres() ? "CREATE TRIGGER refuse BEFORE DELETE ON personel.fizin FOR EACH ROW "
                                   "EXECUTE FUNCTION personel.refuse()"
                                 : "CREATE TRIGGER refuse BEFORE DELETE ON fizin BEGIN SELECT RAISE(ABORT, 'refused'); END"),
            0)
      << t->driver_text().toStdString();
  // One answer is enough for two prompts: the question whether to delete uses it, and the failure
  // message that follows needs none.
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  // A person's number in place of 0 opens the screen already filled, so no search is needed before
  // the click.
  run(12, [&](person::PersonRegisterScreen* s) {
    const int n = s->list()->list()->size();
    ASSERT_GT(n, 0);
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), n);
  });
  ASSERT_EQ(prompts.texts().size(), 2);
  EXPECT_EQ(prompts.texts()[0], "Silinecek Eminmisin ..!");
  EXPECT_EQ(committed<schema::Fizin>().size(), 20u);
}

// The list fetches only some of the columns, so the address is empty in its record although it is
// stored. The form must therefore show the row as it is in the table, and a delete must work from
// a list record that isn't complete.
TEST_F(Izin, TheListLeavesTheAddressOnTheServerAndOpensAndDeletesRowsWhole) {
  for (int d : {1, 2}) {
    schema::Fizin z;
    z.SIC_NUM = 12;
    z.BAS_TAR = QDate(2024, 1, d);
    z.IZI_KOD = 1;
    z.KUL_IZI = 5;
    z.FAK = 99;
    z.ADRES = QStringLiteral("Çankaya Sok. %1").arg(d);
    z.TEL = QStringLiteral("312 555 00 0%1").arg(d);
    ASSERT_EQ(t->add(z), 0);
  }
  // One Yes for each of the two deletes, the one that fails and the one that succeeds.
  ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::Yes});
  run(12, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(s->list()->list()->size(), 2);
    EXPECT_EQ(s->record_at(0)->value(QStringLiteral("ADRES")).toString(), "");
    EXPECT_EQ(s->record_at(0)->value(QStringLiteral("KUL_IZI")).toLongLong(), 5);
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      EXPECT_EQ(text_of(f, "ADRES"), "Çankaya Sok. 1");
      EXPECT_EQ(text_of(f, "TEL"), "312 555 00 01");
    });
    // Another station changes a listed column of the second row: its delete fails.
    ASSERT_EQ(t->exec("UPDATE fizin SET KUL_IZI = 6 WHERE BAS_TAR = :d", {{":d", QDate(2024, 1, 2)}}), 0);
    // The list still holds 5 days used while the table now has 6. The delete notices the
    // difference and gives up, so the other station's change isn't lost; the two prompts are the
    // question and the failure.
    click_row(s->list(), 1);
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 2);
    EXPECT_EQ(prompts.texts().size(), 2);
    // The first row goes whole, its unlisted columns with it.
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 1);
  });
  const auto left = committed<schema::Fizin>();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].BAS_TAR, QDate(2024, 1, 2));
  // The row that was left is the one changed meanwhile, with its new value intact.
  EXPECT_EQ(left[0].KUL_IZI, 6);
}

// Runs the menu entries the way the popup does, from its text and an index, with person 12 as the
// selected row. The screens are registered first so that the entries have something to open.
TEST_F(Izin, TheRecordsMenuOpensTheLeaveAndGapScreens) {
  registers::register_screens();
  leave(12, QDate(2024, 1, 1), 1, 5);
  const QString text = frame::popup_menu_records_text();
  const auto entries = frame::parse_popup_text(text);
  frame::PopupHost host;
  host.selected_sic_num = [] { return std::optional<qint64>(12); };
  auto ctx = context();
  for (const char* caption : {"Izin", "Istifa"}) {
    // 0 means that no entry has this caption, so the assertion below stops the test before an
    // index that was not found is run.
    int index = 0;
    for (const auto& e : entries)
      if (e.caption.trimmed() == caption) index = e.index;
    ASSERT_GT(index, 0) << caption;
    QString title;
    // Stays at -1 if no dialog opens, which keeps that case apart from a screen that opened with
    // an empty list.
    int rows = -1;
    on_next_dialog([&](QDialog* d) {
      title = d->windowTitle();
      rows = static_cast<frame::RegisterScreen*>(d)->list()->list()->size();
      d->reject();
    });
    EXPECT_TRUE(frame::run_popup_entry(text, index, host, state, &ctx)) << caption;
    EXPECT_TRUE(title.contains(QString::fromUtf8(caption) == "Izin" ? "182 -izin" : "183 - fist")) << title.toStdString();
    if (QString::fromUtf8(caption) == "Izin") {
      // Person 12 has a single leave, so one row shows that the selected number reached the
      // screen; with 0 it would have opened empty.
      EXPECT_EQ(rows, 1) << "opened for the row's person";
    }
  }
}

}  // namespace
