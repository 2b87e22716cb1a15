// The identity screens by unit and by title on both engines: the unit list and
// the class filter, the sheet's blocks as cases, its seniority beside the
// period arithmetic's, the statement budgets and the windows with double clicks.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include "frame/periods.h"
#include "platform/ui/list_box.h"
#include "reports/lists/identity_screens.h"
#include "platform/ui/prompt.h"
#include "tests/support/captions.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// Puts four people into one small set of units and checks both identity screens against it, first
// through the list and sheet functions and then through the windows themselves. SetUp() writes the
// units, titles, codes and staff, and the tests only read them. Seniority is never written as a
// literal: seniority() feeds the same cadre dates and debt to the period arithmetic, and the sheet
// has to agree. The data therefore lives in two places, staff() with SetUp() and seniority(),
// which must change together.
class IdentityScreens : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    unit(3, 0, 0, "Tıp Fakültesi", 1, 1, 0);
    unit(3, 1, 0, "Temel Bilimler", 1, 1, 0);
    unit(3, 1, 2, "Anatomi", 1, 0, 1);
    unit(7, 0, 0, "Genel Sekreterlik", 2, 0, 1);
    // Anatomi stays the duty unit of all the staff, so the sheet must still name it in GOR_YER
    // after this.
    ASSERT_EQ(t->exec("UPDATE fhiz SET AKT = 0 WHERE ANA_H = 3 AND ABD_H = 2"), 0);  // inactive, listed still
    add_title(101, "Profesör");
    // 200 lies on the border of the two classes: person 13, who has it as cadre title, is expected
    // in the lists of both class 1 and class 2.
    add_title(200, "Sınırda");
    add_title(250, "Memur");
    add_code(2, 4, "Lise");
    add_code(2, 8, "Lisans");
    add_code(8, 1, "Evli");
    add_code(12, 1, "Yedek Subay");
    staff(11, 101);
    staff(12, 250);
    staff(13, 200);
    staff(123456, 101);
    // Two studies for person 11, the later one second. The sheet has room for one, and the tests
    // expect that of 2001 with code 8, "Lisans", not the "Lise" of 1995.
    add_education(11, "Lisesi", "", "", QDate(1995, 6, 1), 4);
    add_education(11, "Üniversite", "Tıp", "Anatomi", QDate(2001, 6, 1), 8);
    schema::Fask a;
    a.SIC_NUM = 11;
    a.ASK_KOD = 1;
    a.BAS_TAR = QDate(1996, 1, 1);
    // 1 January 1900 plays the empty date here: the sheet is expected to show BIT_TAR as blank,
    // not as 01/01/1900. EME_TAR in staff() works the same way.
    a.BIT_TAR = QDate(1900, 1, 1);
    ASSERT_EQ(t->add(a), 0);
    // Only person 11 gets a debt, 1 year, 2 months and 10 days. seniority() repeats the code and
    // the three numbers, so a change here needs the same change there.
    schema::Fborc b;
    b.SIC_NUM = 11;
    b.BOR_KOD = 2;
    b.GUN = 10;
    b.AY = 2;
    b.YIL = 1;
    ASSERT_EQ(t->add(b), 0);
    // Stays last, so that the code lists the tests pass on can know the units, titles and codes
    // added above.
    load_lists();
  }
  // add_unit() takes no class flags, so they are set by an update on the row just added. A unit
  // with akd 1 is expected in list 1, one with idr 1 in list 2. A failed assertion leaves only
  // this helper, but gtest then skips the test body, since a fatal failure was recorded during
  // SetUp().
  void unit(int a, int b, int c, const QString& name, int order, int akd, int idr) {
    add_unit(a, b, c, name, order, 1);
    ASSERT_EQ(t->exec("UPDATE fhiz SET AKD = :k, IDR = :i WHERE ANA_H = :a AND ALT_H = :b AND ABD_H = :c",
                      {{":k", akd}, {":i", idr}, {":a", a}, {":b", b}, {":c", c}}),
              0);
  }
  // In unit 3/1/0 with cadre title `title`, duty title 250.
  void staff(qint64 sic, int title) {
    // The identity number is padded to eleven digits: 11 becomes 10000000011, and the name becomes
    // "Ad11".
    add_person(sic, QString::number(10000000000 + sic), "Ad" + QString::number(sic), "Soyad");
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = c.GOR_ANA = 3;
    c.KAD_ALT = 1;
    c.GOR_ALT = 1;
    // Duty is one level below the cadre unit, 3/1/2 against 3/1/0, so a sheet that mixed up
    // KAD_YER and GOR_YER would show the wrong name.
    c.GOR_ABD = 2;
    c.KAD_UNV = title;
    c.GOR_UNV = 250;
    c.KAD_DER = 2;
    // This date and the 5 days and 1 month below are repeated in seniority().
    c.MEM_TAR = QDate(2000, 3, 15);
    c.SIG_GUN = 5;
    c.SIG_AY = 1;
    c.EME_DER = 3;
    c.EME_KAD = 2;
    c.EME_TAR = QDate(1900, 1, 1);
    c.KAZ_DER = 1;
    c.KAZ_KAD = 4;
    c.KAZ_TAR = QDate(2019, 2, 3);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  static std::vector<qint64> numbers(const std::vector<IsimRow>& rows) {
    std::vector<qint64> out;
    for (const IsimRow& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
  // What the period arithmetic gives for the fixture's cadre row and its debt.
  static frame::ServiceTotals seniority(qint64 sic, const QDate& today) {
    frame::ServiceTotals t;
    frame::clear_date_difference(t);
    std::vector<frame::DebtPeriod> debts;
    if (sic == 11) debts.push_back({2, 10, 2, 1});
    // The date, the 5 and the 1 are MEM_TAR, SIG_GUN and SIG_AY as staff() writes them for
    // everybody, so only the debt sets one person's totals apart from another's.
    frame::compute_seniority(t, frame::CadreEntry{QDate(2000, 3, 15), 5, 1, 0}, debts, today);
    return t;
  }
};

TEST_F(IdentityScreens, UnitListsAndTheClassOfTheCadreTitle) {
  std::vector<QString> academic, administrative;
  for (const HqqEntry& u : hqque_rows(t.db(), 1)) academic.push_back(u.HIZ_ADI);
  for (const HqqEntry& u : hqque_rows(t.db(), 2)) administrative.push_back(u.HIZ_ADI);
  // The leading blanks belong to the name and show the level: none for 3/0/0, three for 3/1/0,
  // five for 3/1/2.
  EXPECT_EQ(academic, (std::vector<QString>{"Tıp Fakültesi", "   Temel Bilimler"}));
  EXPECT_EQ(administrative, (std::vector<QString>{"     Anatomi", "Genel Sekreterlik"})) << "inactive units too";

  // Class 1 takes the cadre titles 101 and 200, class 2 takes 200 and 250. All four people have
  // duty title 250, so filtering by duty title would give other lists.
  EXPECT_EQ(numbers(unit_people(t.db(), state.code_lists.get(), 3, 1, 0, 1)), (std::vector<qint64>{11, 13, 123456}));
  EXPECT_EQ(numbers(unit_people(t.db(), state.code_lists.get(), 3, 1, 0, 2)), (std::vector<qint64>{12, 13}));
  EXPECT_TRUE(unit_people(t.db(), state.code_lists.get(), 3, 0, 0, 1).empty()) << "the whole triple, not the main unit";
  EXPECT_EQ(numbers(title_people(t.db(), state.code_lists.get(), 101)), (std::vector<qint64>{11, 123456}));
  const std::vector<IsimRow> rows = title_people(t.db(), state.code_lists.get(), 101);
  EXPECT_EQ(rows[0].KAD_UNVAN, "Profesör");
  EXPECT_EQ(rows[0].GOR_UNVAN, "Memur");
  EXPECT_EQ(rows[0].ADSOY, "Ad11 Soyad");
  std::vector<int> titles;
  for (const TitleEntry& e : unvkim_titles(t.db())) titles.push_back(e.UNV_KOD);
  EXPECT_EQ(titles, (std::vector<int>{101, 200, 250}));
}

TEST_F(IdentityScreens, TheSheetsBlocksAndSeniority) {
  // A fixed day keeps the expected totals the same whenever the test runs.
  const QDate today(2024, 5, 6);
  // Only the fields named in a case are compared, so a short case such as 123456 says nothing
  // about the rest of its sheet.
  struct Case {
    qint64 sic;
    std::map<QString, QString> fields;
  };
  const Case cases[] = {
      {11,
       {{"SIC_NUM", "11"}, {"ADSOY", "Ad11 Soyad"}, {"KAD_UNV", "Profesör"}, {"KAD_YER", "Temel Bilimler"},
        {"GOR_UNV", "Memur"}, {"GOR_YER", "Anatomi"}, {"KAD_DER", "2"}, {"MEM_TAR", "15/03/2000"},
        {"EME", "3/2"}, {"EME_TAR", ""}, {"KAZ", "1/4"}, {"KAZ_TAR", "03/02/2019"},
        {"ASK_DUR", "Yedek Subay"}, {"BAS_TAR", "01/01/1996"}, {"BIT_TAR", ""},
        {"EGI_DUR", "Lisans"}, {"OKU_ADI", "Üniversite"}, {"BOL_ADI", "Anatomi"}, {"EGI_TAR2", "01/06/2001"}}},
      {12, {{"SIC_NUM", "12"}, {"ASK_DUR", ""}, {"BAS_TAR", ""}, {"EGI_DUR", ""}, {"OKU_ADI", ""}, {"EGI_TAR2", ""}}},
      {123456, {{"SIC_NUM", "123456"}, {"ADSOY", "Ad123456 Soyad"}}},
      {0, {{"SIC_NUM", ""}, {"ADSOY", ""}, {"KAD_UNV", ""}}},
  };
  for (IdentityVariant variant : {IdentityVariant::by_unit, IdentityVariant::by_title}) {
    // The variants differ here only in the names of the three totals, YIL against NET_YIL and so
    // on. The other fields are looked up under the same name in both.
    const QString prefix = variant == IdentityVariant::by_title ? "NET_" : "";
    for (const Case& c : cases) {
      const IdentitySheet s = identity_sheet(t.db(), state, c.sic, variant, today);
      for (const auto& [name, value] : c.fields) EXPECT_EQ(s.field(name), value) << c.sic << " " << name.toStdString();
      // Number 0 means nobody is chosen: the sheet is blank, totals included, and there is no
      // seniority to compare it with.
      if (c.sic == 0) {
        EXPECT_EQ(s.field(prefix + "YIL"), "");
        continue;
      }
      const frame::ServiceTotals want = seniority(c.sic, today);
      EXPECT_EQ(s.field(prefix + "YIL"), QString::number(want.NET_YIL)) << c.sic;
      EXPECT_EQ(s.field(prefix + "AY"), QString::number(want.NET_AY)) << c.sic;
      EXPECT_EQ(s.field(prefix + "GUN"), QString::number(want.NET_GUN)) << c.sic;
    }
  }
  // 11 and 12 share the same cadre dates, so any difference comes from the debt. Without this
  // check, totals that ignored debts on both sides would pass the comparison above.
  EXPECT_NE(seniority(11, today), seniority(12, today)) << "the bought-back service counts";
  // An uncounted first run, so that preparing the statements does not use up the budget of six.
  identity_sheet(t.db(), state, 11, IdentityVariant::by_title, today);
  EXPECT_TRUE(sends_at_most(t.db(), 6, [&] { identity_sheet(t.db(), state, 11, IdentityVariant::by_title, today); }));
  // PostgreSQL prepares each statement on its first use.
  unit_people(t.db(), state.code_lists.get(), 3, 1, 0, 1);
  title_people(t.db(), state.code_lists.get(), 101);
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { unit_people(t.db(), state.code_lists.get(), 3, 1, 0, 1); }));
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { title_people(t.db(), state.code_lists.get(), 101); }));
}

TEST_F(IdentityScreens, HuviyetWindowByDoubleClicks) {
  with_screen([](frame::ScreenContext& c) { huviyet(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "      PERSONEL  HÜVİYET  EKRANI ( 25 - huviyet )  ");
    auto* units = child<ui::ListBox>(d, "HIZMETLISTE");
    auto* people = child<ui::ListBox>(d, "ISIMLISTE");
    ASSERT_EQ(units->list()->size(), 2);
    EXPECT_EQ(units->list()->display_text(1, 0), "03");
    EXPECT_EQ(units->list()->display_text(1, 1), "01");
    // Row 1 is unit 3/1/0, where the whole staff has its cadre; row 0, the faculty itself, would
    // give an empty person list.
    double_click_row(units, 1);
    ASSERT_EQ(people->list()->size(), 3);
    double_click_row(people, 0);
    EXPECT_EQ(text_of(d, "SIC_NUM"), "11");
    EXPECT_EQ(text_of(d, "EGI_DUR"), "Lisans");
    EXPECT_EQ(text_of(d, "KAD_YER"), "Temel Bilimler");
    EXPECT_FALSE(text_of(d, "YIL").isEmpty());
    expect_fits_screen(d);
    screenshot(d, "huviyet.png");
    double_click_row(people, 1);
    EXPECT_EQ(text_of(d, "SIC_NUM"), "13");
    EXPECT_EQ(text_of(d, "EGI_DUR"), "") << "a person without education right after one with";
    child<QRadioButton>(d, "SINIF_2")->click();
    EXPECT_EQ(people->list()->size(), 0) << "the class change empties the person list";
    EXPECT_EQ(text_of(d, "SIC_NUM"), "") << "and clears the sheet";
    ASSERT_EQ(units->list()->size(), 2);
    // The count is two for either class, so only the name proves that the list was refilled. It is
    // trimmed because of its indent.
    EXPECT_EQ(units->list()->display_text(0, 3).trimmed(), "Anatomi");
  });
}

TEST_F(IdentityScreens, UnvkimWindowFillsFromATitle) {
  with_screen([](frame::ScreenContext& c) { unvkim(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "    ÜNVANDA ÇALIŞAN PERSONELLER   ( 26 - unvkim )");
    auto* titles = child<ui::ListBox>(d, "UNVANLISTE");
    auto* people = child<ui::ListBox>(d, "ISIMLISTE");
    ASSERT_EQ(titles->list()->size(), 3);
    EXPECT_EQ(people->list()->size(), 0);
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { double_click_row(titles, 0); }));
    ASSERT_EQ(people->list()->size(), 2);
    EXPECT_EQ(people->current_row(), 1) << "the last row added stays selected";
    EXPECT_EQ(child<QProgressBar>(d, "PB")->value(), 2);
    double_click_row(people, 1);
    EXPECT_EQ(text_of(d, "SIC_NUM"), "123456");
    // The window is given no date, so the expected years are reckoned to the current day, not to a
    // fixed one.
    EXPECT_EQ(text_of(d, "NET_YIL"), QString::number(seniority(123456, QDate::currentDate()).NET_YIL));
    expect_fits_screen(d);
    screenshot(d, "unvkim.png");
  });
}

// A clerk bound to another unit gets the sheet of the person accepted, and each
// screen keeps its own labels, blanks and dots included.
TEST_F(IdentityScreens, EveryClerkGetsTheSheetUnderTheScreensOwnLabels) {
  // All the staff belong to unit 3, so a screen that kept clerks to their own unit would leave the
  // sheet empty or raise a prompt.
  state.user_main_unit = 5;
  state.user_sub_unit = 1;
  struct Case {
    void (*screen)(frame::ScreenContext&);
    const char* first_list;
    // The row to double-click in the first list, then the row in the person list that this fills.
    // For unvkim, row 0 is title 101, and row 1 of its people {11, 123456} is 123456.
    int first_row, person_row;
    QString sic, sicil_label, sex_label;
  };
  const Case cases[] = {{&huviyet, "HIZMETLISTE", 1, 0, "11", " Sicil No .........", " Cinsiyet ........"},
                        {&unvkim, "UNVANLISTE", 0, 1, "123456", " Sicil No ..........................", " Cinsiyet . :"}};
  for (const Case& c : cases) {
    // Made anew for each case and before the window opens, so that the check after it sees this
    // screen's prompts alone.
    ui::ScriptedPrompts prompts;
    with_screen(c.screen, [&](QDialog* d) {
      double_click_row(child<ui::ListBox>(d, c.first_list), c.first_row);
      double_click_row(child<ui::ListBox>(d, "ISIMLISTE"), c.person_row);
      EXPECT_EQ(text_of(d, "SIC_NUM"), c.sic);
      EXPECT_FALSE(text_of(d, "ADSOY").isEmpty());
      EXPECT_EQ(caption_of(d, "SIC_NUM"), c.sicil_label);
      EXPECT_EQ(caption_of(d, "CIN_DUR"), c.sex_label);
      EXPECT_EQ(caption_of(d, "ADSOY"), " Adı - Soyadı .................");
    });
    EXPECT_TRUE(prompts.texts().isEmpty()) << c.sic.toStdString() << ": " << prompts.texts().join('|').toStdString();
  }
}

}  // namespace
