/*
 * Checks the screen that sums up one person's service: what its fields show for a typed number,
 * which parts stay blank, whose data may be seen and which screens the row buttons open. The
 * fixture's persons differ in the records they have, and look_up opens the screen for one of them
 * and runs the checks before closing it. Most totals are compared with a direct call of
 * frame::service_totals, while literal values tie selected fields to the fixture's records.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "frame/service_totals.h"
#include "person/tophiz.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// 30 works (leave of kind 6 and military service), 31 has left (an insured
// period), 32 works without any period, 33 has a cadre record and an insured
// period but no identity row.
class Tophiz : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 2, 0, "Dahiliye");
    add_person(30, "30000000000", "Ayşe", "Çelik");
    add_cadre(30, 5, 5, 50);
    add_person(31, "31000000000", "Bora", "Demir");
    add_person(32, "32000000000", "Cem", "Eren");
    add_cadre(32, 5, 5, 50);
    schema::Fpkad c;
    // The key is set and the rest read back, because add_cadre has already stored this person's
    // record and only a few of its fields are to change.
    c.SIC_NUM = 30;
    ASSERT_EQ(t->get(c), 0);
    // put takes the record as read together with the new one, so c is kept unchanged and the edits
    // go into a copy.
    schema::Fpkad changed = c;
    // Moves only the cadre to sub unit 2 and leaves the unit worked in alone, so that KAD_YER and
    // GOR_YER must show different names, "Dahiliye" and "Tıp Fakültesi".
    changed.KAD_ALT = 2;
    changed.KHA_GOS = 1500;
    changed.EME_DER = 3;
    changed.EME_KAD = 2;
    ASSERT_EQ(t->put(c, changed), 0);
    // 31 gets a record in fterk and none in fpkad, which is what makes the screen report a leaver.
    schema::Fterk f;
    f.SIC_NUM = 31;
    f.KAD_ANA = 5;
    f.GOR_ANA = 5;
    f.KAD_UNV = 50;
    f.KHA_GOS = 2200;
    f.MEM_TAR = QDate(1990, 1, 1);
    ASSERT_EQ(t->add(f), 0);
    schema::Fpkad d;
    d.SIC_NUM = 33;
    d.CAL_KOD = 1;
    d.KAD_ANA = 5;
    d.GOR_ANA = 5;
    d.MEM_TAR = QDate(2010, 3, 1);
    ASSERT_EQ(t->add(d), 0);

    schema::Fizin i;
    i.SIC_NUM = 30;
    i.BAS_TAR = QDate(2005, 3, 1);
    i.BIT_TAR = QDate(2005, 7, 15);
    i.IZI_KOD = 6;
    ASSERT_EQ(t->add(i), 0);
    schema::Fask a;
    a.SIC_NUM = 30;
    a.ASK_KOD = 2;
    a.BAS_TAR = QDate(1996, 1, 1);
    a.BIT_TAR = QDate(1997, 6, 1);
    ASSERT_EQ(t->add(a), 0);
    // The same 400 insured days for a leaver and for a number without identity: both must show 400
    // in SSK_KAM_GTOP.
    for (qint64 sic : {31, 33}) {
      schema::Fsb s;
      s.SIC_NUM = sic;
      s.BAS_TAR = QDate(1985, 1, 1);
      s.KUR_KOD = 1;
      s.GUN_TOP = 400;
      ASSERT_EQ(t->add(s), 0);
    }
    load_lists();
  }

  // Runs the screen, types the number and presses the find button; `check` looks at it.
  void look_up(qint64 sic, const std::function<void(QWidget*)>& check) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      // With 0 nothing is typed, so the check sees the screen as it is before any lookup.
      if (sic) {
        enter(d, "SIC_NUM", QString::number(sic));
      }
      check(d);
      d->reject();
    });
    person::tophiz(ctx, 0);
  }
  static QString shown(QWidget* w, const char* name) { return text_of(w, name); }
  static void row_button(QWidget* w, const char* name) {
    if (auto* b = child<QToolButton>(w, name)) b->click();
  }
};

// What a service row must show: the procedure's value, blank when 0.
QString v(double x) { return person::service_number_text(x); }

TEST_F(Tophiz, EachRowShowsWhatItsProcedureLeft) {
  const QDate today = QDate::currentDate();
  // sic is the number typed and sic_shown what the field holds afterwards. They differ when there
  // is no identity row: 33 turns into 0.
  struct Case {
    qint64 sic;
    const char* mesaj;
    const char* sic_shown;
    const char* name;
    const char* ek_gos;
  };
  const Case cases[] = {
      {30, "", "30", "Ayşe Çelik", "1500"},
      {31, "AYRILDI...", "31", "Bora Demir", "2200"},
      {32, "", "32", "Cem Eren", ""},
      {33, "", "0", "", ""},  // no identity row: the number shows 0, the rest is computed for 33
      {34, "KAYIT BULUNAMADI...", "0", "", ""},
  };
  for (const Case& c : cases) {
    // Computed for the number typed, not the one shown, so the rows of 33 are still compared with
    // its own totals.
    const frame::ServiceTotals want = frame::service_totals(t.db(), c.sic, today);
    look_up(c.sic, [&](QWidget* s) {
      EXPECT_EQ(shown(s, "MESAJ"), QString::fromUtf8(c.mesaj)) << c.sic;
      EXPECT_EQ(shown(s, "SIC_NUM"), c.sic_shown) << c.sic;
      EXPECT_EQ(shown(s, "ADSOY"), QString::fromUtf8(c.name)) << c.sic;
      EXPECT_EQ(shown(s, "EK_GOS"), c.ek_gos) << c.sic;
      // Pairs the name of a field with the total it must show. The names mostly agree, but the
      // TOP_ fields take the QSIG_ totals. Whole-number totals are converted to double to fit the
      // pair.
      const std::pair<const char*, double> rows[] = {
          {"IST_GUN", want.IST_GUN},         {"SSK_KAM_GUN", want.SSK_KAM_GUN}, {"SSK_KAM_AY", want.SSK_KAM_AY},
          {"SSK_KAM_YIL", want.SSK_KAM_YIL}, {"SSK_KAM_GTOP", want.SSK_KAM_GTOP}, {"ASK_GUN", want.ASK_GUN},
          {"ASK_AY", want.ASK_AY},           {"ASK_YIL", want.ASK_YIL},         {"UCR_GUN", want.UCR_GUN},
          {"UCR_AY", want.UCR_AY},           {"NET_GUN", double(want.NET_GUN)}, {"NET_YIL", double(want.NET_YIL)},
          {"BORC_AY", double(want.BORC_AY)}, {"BAG_GTOP", want.BAG_GTOP},       {"TOP_YIL", want.QSIG_YIL},
          {"TOP_AY", want.QSIG_AY},          {"TOP_GUN", want.QSIG_GUN},
      };
      for (const auto& [field, value] : rows) EXPECT_EQ(shown(s, field), v(value)) << c.sic << " " << field;
    });
  }
}

TEST_F(Tophiz, ThePartsOfEachKindOfPerson) {
  const QDate today = QDate::currentDate();
  look_up(30, [&](QWidget* s) {
    // Gross service from the civil-service start, the same span in both blocks.
    const frame::Span gross = frame::date_difference(QDate(1999, 9, 1), today);
    EXPECT_EQ(shown(s, "BRUT_YIL"), QString::number(gross.years));
    EXPECT_EQ(shown(s, "MBR_YIL"), QString::number(gross.years));
    // Months and days are only compared between the two blocks; the years are also checked against
    // the span computed here.
    EXPECT_EQ(shown(s, "BRUT_AY"), shown(s, "MBR_AY"));
    EXPECT_EQ(shown(s, "BRUT_GUN"), shown(s, "MBR_GUN"));
    // The leave and the military rows show their own spans.
    EXPECT_EQ(shown(s, "UCR_AY"), "4");
    // 1 January 1996 to 1 June 1997 is one year and five months. The leave above, 1 March to 15
    // July 2005, holds four full months.
    EXPECT_EQ(shown(s, "ASK_YIL"), "1");
    EXPECT_EQ(shown(s, "ASK_AY"), "5");
    EXPECT_FALSE(shown(s, "NET_YIL").isEmpty());
    EXPECT_EQ(shown(s, "KAD_UNV"), "Memur");
    EXPECT_EQ(shown(s, "KAD_YER"), "Dahiliye") << "the unit itself, not its path";
    EXPECT_EQ(shown(s, "GOR_YER"), "Tıp Fakültesi");
    // The fixture does not set this date for 30; it comes with the record from add_cadre and is
    // the day the gross span above starts from.
    EXPECT_EQ(shown(s, "MEM_TAR"), "01/09/1999");
    // EME_DER and EME_KAD, set to 3 and 2 in the fixture, share one field.
    EXPECT_EQ(shown(s, "EME"), "3/2");
    EXPECT_EQ(shown(s, "TC_NUM"), "30000000000");
    screenshot(s, "tophiz.png");
    expect_fits_screen(s);
  });
  // For a leaver the gross and net service stay blank, while the insured period and the cadre data
  // are still shown.
  look_up(31, [&](QWidget* s) {
    for (const char* f : {"BRUT_YIL", "BRUT_AY", "BRUT_GUN", "MBR_YIL", "NET_YIL", "NET_AY", "NET_GUN"})
      EXPECT_EQ(shown(s, f), "") << "a leaver: " << f;
    EXPECT_EQ(shown(s, "MEM_TAR"), "01/01/1990") << "the cadre part from fterk";
    EXPECT_EQ(shown(s, "SSK_KAM_GTOP"), "400");
  });
  look_up(32, [&](QWidget* s) {
    EXPECT_FALSE(shown(s, "BRUT_YIL").isEmpty());
    // A total of zero must appear as an empty field, not as "0".
    for (const char* f : {"IST_GUN", "SSK_KAM_GTOP", "SSK_OZE_GTOP", "BAG_GTOP", "DIG_GTOP", "BORC_GUN", "ASK_YIL",
                          "UCR_AY", "ASK_AY", "ASK_GUN"})
      EXPECT_EQ(shown(s, f), "") << "no periods: " << f;
  });
  look_up(33, [&](QWidget* s) {
    EXPECT_EQ(shown(s, "TC_NUM"), "");
    EXPECT_EQ(shown(s, "MEM_TAR"), "01/03/2010") << "the cadre part of the number typed";
    EXPECT_EQ(shown(s, "SSK_KAM_GTOP"), "400");
  });
}

TEST_F(Tophiz, TheBuyBackOfAPersonWithoutCivilServiceStartIsShown) {
  add_person(35, "35000000000", "Deniz", "Uz");
  // MEM_TAR is left unset, which is the case under test: the buy-back of 1 year, 11 months and 20
  // days has to show even without a start date to count service from.
  schema::Fpkad c;
  c.SIC_NUM = 35;
  c.CAL_KOD = 1;
  c.KAD_ANA = 5;
  c.GOR_ANA = 5;
  ASSERT_EQ(t->add(c), 0);
  schema::Fborc b;
  b.SIC_NUM = 35;
  b.BOR_KOD = 2;
  b.BAS_TAR = QDate(1993, 1, 1);
  b.GUN = 20;
  b.AY = 11;
  b.YIL = 1;
  ASSERT_EQ(t->add(b), 0);
  look_up(35, [&](QWidget* s) {
    EXPECT_EQ(shown(s, "BORC_GUN"), v(20));
    EXPECT_EQ(shown(s, "BORC_AY"), v(11));
    EXPECT_EQ(shown(s, "BORC_YIL"), v(1));
  });
}

TEST_F(Tophiz, OnlyPersonsOfTheUsersUnitAreShown) {
  state.user_main_unit = 7;
  state.user_sub_unit = 1;
  // Has to exist before the lookup, which answers with a refusal: person 30 belongs to unit 5 and
  // the user to unit 7. Name, cadre and leave fields must all stay blank.
  ui::ScriptedPrompts prompts;
  look_up(30, [&](QWidget* s) {
    EXPECT_EQ(shown(s, "ADSOY"), "");
    EXPECT_EQ(shown(s, "MEM_TAR"), "");
    EXPECT_EQ(shown(s, "UCR_AY"), "");
  });
  EXPECT_EQ(prompts.texts(), QStringList{"30 sicil nolu personelin bilgilerine erişim hakkınız yoktur.."});
}

TEST_F(Tophiz, RowButtonsOpenBuiltScreensByTheirOpenFlag) {
  std::vector<std::pair<QString, qint64>> opened;
  for (const char* p : {"fsb", "borc", "fist"})
    frame::register_screen(QString::fromLatin1(p), [&opened, p](frame::ScreenContext&, qint64 n) {
      opened.emplace_back(QString::fromLatin1(p), n);
    });
  // izin is not registered by this test, so the button is compared with whether that screen exists
  // instead of with a fixed answer.
  const bool izin_built = frame::screen_exists("izin");
  look_up(0, [&](QWidget* s) {
    row_button(s, "BFSB3");  // before any lookup: number 0
    enter(s, "SIC_NUM", "30");
    press(s, "BBUL");
    row_button(s, "BBORC");
    row_button(s, "BFIST");
    EXPECT_EQ(child<QToolButton>(s, "BIZIN")->isEnabled(), izin_built) << "a screen not built is disabled";
  });
  EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"fsb", 0}, {"borc", 30}, {"fist", 30}}));
  opened.clear();
  // The first digit is the open flag; the other three rights stay granted, so it alone must stop
  // the button.
  set_rights(13, "0111");
  look_up(30, [&](QWidget* s) {
    row_button(s, "BBORC");
    EXPECT_TRUE(opens_a_dialog([&] { row_button(s, "BASKER"); })) << "asker is opened directly";
  });
  EXPECT_TRUE(opened.empty()) << "open flag 0: the button does nothing";
}

TEST_F(Tophiz, ALookupCostsAFixedNumberOfStatements) {
  // Built outside the measured call, so that its own statements are not counted.
  frame::ScreenContext ctx = context();
  // 30 has a cadre record, a leave and a military period, so the limit is tested on a person whose
  // lookup has several kinds of record to read.
  EXPECT_TRUE(sends_at_most(t.db(), 14, 30, [&] { person::service_summary(ctx, 30, QDate::currentDate()); }));
}

}  // namespace
