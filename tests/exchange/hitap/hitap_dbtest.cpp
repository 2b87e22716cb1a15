/*
 * Checks how hitap records are selected, built, shown and written, starting from a small seeded
 * database and ending at the buttons of the screen. RunInputs carry the category, unit, person and
 * dates; a selection turns them into occurrences, and build_records makes one or more records of
 * each, depending on the category. The tests on HitapRuns call these steps directly, while those
 * on HitapScreenTest add a login, rights and settings and go through the window. Service records
 * are not seeded: a test that needs them adds them before it builds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "exchange/hitap/builders.h"
#include "exchange/hitap/hitap_screen.h"
#include "exchange/hitap/hitap_sheet.h"
#include "frame/code_lists.h"
#include "frame/login_state.h"
#include "platform/sheet/reader.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/file_bytes.h"
#include "tests/support/own_settings.h"
#include "tests/support/statement_count.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

namespace {

using namespace hitap;
using testing_support::press;
using testing_support::text_of;
using testing_support::type;

// Reads a date in ISO form. Text that does not fit gives an invalid QDate, the same as the plain
// QDate() that stands for an empty date in the rows below.
QDate d(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), u"yyyy-MM-dd"); }

// A unit 12 with working staff, leavers and their service records; unit 13 beside it.
class HitapRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    // The three reasons cover the start and end marks in turn: 1 has only BAS, 45 only BIT, 77
    // neither. In the service records reason 1 leads to TTAR 1 and reason 45 to TTAR 2.
    reason(1, 1, 0);
    reason(45, 0, 1);
    reason(77, 0, 0);
    schema::Kodlar k;
    // The text is longer than 30 characters on purpose, because the leavers' service records keep
    // only the first 30 of it.
    k.PKOD = 1, k.KOD1 = 20, k.KOD2 = 10, k.MANA = QStringLiteral("Naklen ayrılış başka kuruma tayin ile gidenler");
    ASSERT_EQ(t->add(k), 0);
    //      sic  cal ana alt md35 uni_tar           bas_ned
    working(101, 1, 12, 1, 0, d("2010-01-01"), "Naklen atama", d("2000-05-01"));
    // Person 102 is the awkward one: under article 35, without an entry date and without an
    // identity record. The selection must still take the row, and the record must fill the gaps
    // with fixed marks such as "?".
    working(102, 1, 12, 2, 1, QDate(), "Kurum içi", d("2001-01-01"));
    working(103, 1, 12, 1, 0, d("2013-01-01"), "", QDate());
    // 104 differs from the unit's other staff by status 2, and 105 by unit 13. Neither may turn up
    // in a search by unit 12; 104 is reached only by its registry number.
    working(104, 2, 12, 1, 0, d("2010-01-01"), "", QDate());
    working(105, 1, 13, 1, 0, d("2010-01-01"), "", QDate());
    person(101, "11111111111", "Ali", "Kaya", "12345678", 1, d("1975-03-04"));
    person(103, "33333333333", "Ayşe", "Işık", "", 2, QDate());
    person(201, "20120000000", "Can", "Öz", "87654321", 1, d("1960-01-01"));
    military(101, 1, d("1998-01-01"));
    // Degree 1 carries 2 in GIR_DUR and degree 2 carries 1. The MAL_KOD expected later is 2, so
    // reading the wrong row would show at once.
    disability(101, 1, 2, "a");
    disability(101, 2, 1, "b");  // another degree: not read
    leaver(201, 12, 1);
    // This leaving falls exactly on the AYRTAR that unit12() sets, and person 202 left one day
    // earlier. Together they fix the bound as inclusive: 14 April counts, 13 April does not.
    leaving(201, d("2012-04-14"), 10);
    leaving(201, d("2015-06-01"), 45);
    leaver(202, 12, 1);
    leaving(202, d("2012-04-13"), 15);
    leaver(203, 13, 1);
    leaving(203, d("2013-01-01"), 20);
    leaving(204, d("2014-01-01"), 10);  // no leaver cadre row
  }

  // Adds one leaving or starting reason. Its BAS and BIT marks decide TTAR in the service records;
  // a reason with no such row gives 0.
  void reason(int kod, int bas, int bit) {
    schema::Hickod h;
    h.KOD = kod, h.BAS = bas, h.BIT = bit, h.MANA = QStringLiteral("neden %1").arg(kod);
    ASSERT_EQ(t->add(h), 0);
  }
  void working(qint64 sic, int cal, int ana, int alt, int md35, QDate uni, const QString& bas_ned, QDate mem) {
    schema::Fpkad p;
    p.SIC_NUM = sic, p.CAL_KOD = cal, p.KAD_ANA = ana, p.KAD_ALT = alt, p.MD35 = md35, p.UNI_TAR = uni;
    p.BAS_NED = bas_ned, p.MEM_TAR = mem;
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  void person(qint64 sic, const QString& tc, const QString& first, const QString& surname, const QString& eme,
              int sex, QDate birth) {
    schema::Pnk p;
    p.SIC_NUM = sic, p.TC_NUM = tc, p.PER_ADI = first, p.SOY_ADI = surname, p.EME_NUM = eme, p.CIN_KOD = sex;
    p.DOG_TAR = birth;
    ASSERT_EQ(t->add(p), 0);
  }
  void military(qint64 sic, int kod, QDate mez) {
    schema::Fask f;
    f.SIC_NUM = sic, f.ASK_KOD = kod, f.MEZ_TAR = mez;
    ASSERT_EQ(t->add(f), 0);
  }
  // The key goes into AD_SOY and must differ between rows of one person, as with "a" and "b" for
  // 101.
  void disability(qint64 sic, int yak_der, int gir_dur, const QString& key) {
    schema::Psak p;
    p.SIC_NUM = sic, p.YAK_DER = yak_der, p.GIR_DUR = gir_dur, p.AD_SOY = key;
    ASSERT_EQ(t->add(p), 0);
  }
  // Writes a leaver's cadre row with the start date fixed at 1 January 1990. The personal data of
  // a leaver shows that date in MEM_TAR, since no earlier military date is seeded for them.
  void leaver(qint64 sic, int ana, int alt) {
    schema::Fterk f;
    f.SIC_NUM = sic, f.KAD_ANA = ana, f.KAD_ALT = alt, f.MEM_TAR = d("1990-01-01");
    ASSERT_EQ(t->add(f), 0);
  }
  void leaving(qint64 sic, QDate when, int reason) {
    schema::Fayri a;
    a.SIC_NUM = sic, a.AYR_TAR = when, a.SEB_KOD = reason;
    ASSERT_EQ(t->add(a), 0);
  }
  // Adds one service period. The values that do not vary are all different where it matters, so a
  // swapped source shows: ODE_DER must come from GOR_DER (4), KHA_DER from KAZ_DER (3) and ODE_GOS
  // from KHA_GOS (1320).
  void service(qint64 sic, QDate bas, QDate bit, int title, int reason, QDate approved = {}, int satnum = 0) {
    schema::Sicoz s;
    s.SIC_NUM = sic, s.BAS_TAR = bas, s.BIT_TAR = bit, s.UNV_KOD = title, s.XSEB_KOD = reason, s.KON_TAR = approved;
    s.ONC_YER = QStringLiteral("Velmora Üniversitesi"), s.SIN_ADI = QStringLiteral("GİH");
    // A satnum of 0 means that the next free number is taken, beginning with 1001. Explicit
    // numbers such as 1 to 5 therefore do not collide with the automatic ones.
    s.SATNUM = satnum != 0 ? satnum : 1000 + ++service_rows_;
    s.KAZ_DER = 3, s.KAZ_KAD = 2, s.KHA_GOS = 1320, s.GOR_DER = 4, s.GOR_KAD = 1;
    ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
  }

  // The common starting point: unit 12, one category, working staff or leavers, and 14 April 2012
  // as the dividing date. Fields not set here keep their defaults, which include staff under
  // article 35, as the three records of the personal data test show.
  RunInputs unit12(int category, bool leavers = false) {
    RunInputs in;
    in.FKOD1 = 12, in.SECXX = category, in.AYRX = leavers, in.AYRTAR = d("2012-04-14");
    return in;
  }
  BuildResult build(const RunInputs& in) {
    BuildProgress p;
    return build_records(t.db(), nullptr, in, p);
  }

  // GoogleTest makes a new fixture object for each test, so the database handle and the row
  // counter start afresh and rows added by one test do not carry over through them.
  testing_support::TestDb t;
  int service_rows_ = 0;
};

std::vector<qint64> people(const Selection& s) {
  std::vector<qint64> out;
  for (const Occurrence& o : s.rows) out.push_back(o.sic_num);
  return out;
}

TEST_F(HitapRuns, WorkingStaffByUnitStatusArticle35AndEntryDate) {
  struct Case {
    const char* what;
    qint64 fk2, sic;
    bool md35;
    int tero;
    std::vector<qint64> taken;
  };
  // TERO 2 and 3 split the unit at AYRTAR, 14 April 2012. 101 entered in 2010 and 102 has no date,
  // which counts as earlier; 103 entered in 2013. A registry number sets aside unit and status, so
  // 104 is found, but not the article 35 test, so 102 is still dropped.
  const Case cases[] = {
      {"the unit's working staff", 0, 0, true, 0, {101, 102, 103}},
      {"a sub-unit", 1, 0, true, 1, {101, 103}},
      {"without article-35 staff", 0, 0, false, 0, {101, 103}},
      {"entered by AYRTAR; an empty entry date counts earlier", 0, 0, true, 2, {101, 102}},
      {"entered after AYRTAR", 0, 0, true, 3, {103}},
      {"one person, whatever unit and status", 0, 104, true, 0, {104}},
      {"one person, still dropped by the article-35 test", 0, 102, false, 0, {}},
  };
  for (const Case& c : cases) {
    RunInputs in = unit12(1);
    in.FK2 = c.fk2, in.SIC_NUM = c.sic, in.MD35 = c.md35, in.TERO = c.tero;
    const Selection s = select_working_staff(t.db(), in);
    EXPECT_TRUE(s.ok()) << c.what;
    EXPECT_EQ(people(s), c.taken) << c.what;
  }
}

TEST_F(HitapRuns, LeaversByReasonDateAndUnit) {
  struct Case {
    const char* what;
    int category;
    qint64 sic;
    std::vector<std::pair<qint64, int>> taken;
  };
  // The results are pairs of person and reason, because one person can be taken more than once:
  // 201 left in 2012 and again in 2015. Person 202 fails on the date, 203 belongs to unit 13, and
  // 204 has no cadre row. In category 8 the number 203 overrides the unit, and so that leaving is
  // found.
  const Case cases[] = {
      {"a leaving on AYRTAR taken, a day earlier not; twice left, twice taken", 1, 0, {{201, 10}, {201, 45}}},
      {"reason 45 only in categories 1 and 8", 2, 0, {{201, 10}}},
      {"categories 1 to 7 ignore the registry number", 1, 203, {{201, 10}, {201, 45}}},
      {"category 8 with a number: that person, whatever unit", 8, 203, {{203, 20}}},
      {"reason 20 leaves category 7 out", 7, 203, {{201, 10}}},
  };
  for (const Case& c : cases) {
    RunInputs in = unit12(c.category, true);
    in.SIC_NUM = c.sic;
    const Selection s = select_leaver_rows(t.db(), in);
    std::vector<std::pair<qint64, int>> got;
    for (const Occurrence& o : s.rows) got.push_back({o.sic_num, o.seb_kod});
    EXPECT_EQ(got, c.taken) << c.what;
  }
}

TEST_F(HitapRuns, PersonalDataRecords) {
  const BuildResult w = build(unit12(1));
  ASSERT_TRUE(w.ok()) << w.error.toStdString();
  ASSERT_EQ(w.records.size(), 3u);
  const Record& ali = w.records[0];
  // The pension number is brought to eight places and followed by "0": "12345678" gives
  // "123456780". With no number, eight blanks stand before the "0", so the field is nine
  // characters long in both cases.
  EXPECT_EQ(ali[q1::EME_NUM].toString(), "123456780");
  EXPECT_EQ(ali[q1::CINS].toString(), "E");
  EXPECT_EQ(ali[q1::DOG_TAR].toString(), "1975-03-04");
  EXPECT_EQ(ali[q1::MEM_TAR].toString(), "1998-01-01") << "the military date lies before the civil-service start";
  EXPECT_EQ(ali[q1::MAL_KOD].toDouble(), 2);
  // The code is taken from words in the free text of BAS_NED: "Naklen atama" gives 2, "Kurum içi"
  // gives 1 and an empty text 0.
  EXPECT_EQ(ali[q1::SEBEP].toDouble(), 2) << "Naklen";
  EXPECT_EQ(ali[q1::DURUM].toString(), "0");
  EXPECT_EQ(ali[q1::CAL].toString(), "");
  const Record& nobody = w.records[1];
  // Person 102 has no identity record. The name becomes "?" and the sex stays empty, while the
  // start date still comes from the cadre row.
  EXPECT_EQ(nobody[q1::PER_ADI].toString(), "?");
  EXPECT_EQ(nobody[q1::EME_NUM].toString(), "        0");
  EXPECT_EQ(nobody[q1::CINS].toString(), "");
  EXPECT_EQ(nobody[q1::MEM_TAR].toString(), "2001-01-01");
  EXPECT_EQ(nobody[q1::SEBEP].toDouble(), 1) << "Kurum";
  EXPECT_EQ(w.records[2][q1::SEBEP].toDouble(), 0);
  // Neither a military date nor a civil-service start exists for 103, so the field stays empty
  // instead of showing some default day.
  EXPECT_EQ(w.records[2][q1::MEM_TAR].toString(), "");

  const BuildResult l = build(unit12(1, true));
  ASSERT_EQ(l.records.size(), 2u);
  // Both records belong to 201. The first stems from the leaving with reason 10 and gets 2; for
  // leavers the code follows the leaving reason, not BAS_NED.
  EXPECT_EQ(l.records[0][q1::SEBEP].toDouble(), 2);
  EXPECT_EQ(l.records[1][q1::SEBEP].toDouble(), 0) << "reason 45";
  EXPECT_EQ(l.records[1][q1::DURUM].toString(), "1");
  EXPECT_EQ(l.records[1][q1::CAL].toString(), "*");
  EXPECT_EQ(l.records[1][q1::MEM_TAR].toString(), "1990-01-01") << "the leaver's cadre start";
}

TEST_F(HitapRuns, ServiceDocumentRecords) {
  // The first four periods differ from the fifth in their titles, and those titles must be passed
  // over. Dates run on without a gap, so a missing record is explained by the title alone.
  service(101, d("1990-01-01"), d("1991-01-01"), 9999, 1);
  service(101, d("1991-01-01"), d("1992-01-01"), 22533, 1);
  service(101, d("1992-01-01"), d("1993-01-01"), 22522, 1);
  service(101, d("1993-01-01"), d("1994-01-01"), 0, 1);
  service(101, d("1994-01-01"), d("1995-01-01"), 101, 45, d("2012-05-07"));
  service(101, QDate(), d("1989-01-01"), 101, 88);  // empty start first; a reason hickod lacks
  // Five periods for the window test further down: three closed ones and two open ones, one
  // starting before 2010 and one after. The explicit row numbers do not follow the start dates, so
  // the two orders can be told apart.
  service(103, d("2005-01-01"), d("2008-01-01"), 101, 1, {}, 1);
  service(103, d("2009-01-01"), d("2011-01-01"), 101, 1, {}, 2);
  service(103, d("2011-01-01"), d("2012-01-01"), 101, 1, {}, 3);
  service(103, d("2005-06-01"), QDate(), 101, 1, {}, 4);
  service(103, d("2012-06-01"), QDate(), 101, 77, {}, 5);

  const BuildResult all = build(unit12(8));
  ASSERT_TRUE(all.ok()) << all.error.toStdString();
  // Of the six periods of 101 two remain, and all five of 103 are kept, which makes seven. Person
  // 102 is selected as well but has no service and adds nothing.
  ASSERT_EQ(all.records.size(), 7u) << "titles 9999, 22533, 22522 and 0 give no record";
  const Record& open_start = all.records[0];
  EXPECT_EQ(open_start[q8::BAS_TAR].toString(), "");
  EXPECT_EQ(open_start[q8::TTAR].toDouble(), 0) << "a reason missing from hickod";
  const Record& kept = all.records[1];
  EXPECT_EQ(kept[q8::UNV_KOD].toDouble(), 101);
  EXPECT_EQ(kept[q8::TTAR].toDouble(), 2);
  // The approval date of the service row, KON_TAR, is the source of KUR_TAR; where it is empty, as
  // in the record checked below, the text is empty too.
  EXPECT_EQ(kept[q8::KUR_TAR].toString(), "2012-05-07");
  EXPECT_EQ(kept[q8::ODE_DER].toDouble(), 4);
  EXPECT_EQ(kept[q8::ODE_GOS].toDouble(), 1320);
  EXPECT_EQ(kept[q8::KHA_DER].toDouble(), 3);
  EXPECT_EQ(kept[q8::SEB_KOD].toDouble(), 0);
  EXPECT_EQ(kept[q8::SEBEP].toString(), "");
  EXPECT_FALSE(kept[q8::AYR_TAR].toDate().isValid());
  EXPECT_EQ(all.records[2][q8::KUR_TAR].toString(), "");
  EXPECT_EQ(all.records[2][q8::TTAR].toDouble(), 1);
  // The running number goes through the whole build and does not start again with the second
  // person, whose first record is number 3.
  for (size_t i = 0; i < all.records.size(); ++i) EXPECT_EQ(all.records[i][q8::STNM].toDouble(), double(i + 1));
  EXPECT_TRUE(all.note.isEmpty());

  RunInputs window = unit12(8);
  window.SIC_NUM = 103, window.HBTA = true, window.HBTA1 = d("2010-01-01"), window.HBTA2 = d("2010-12-31");
  const BuildResult in_2010 = build(window);
  std::vector<QString> starts;
  for (const Record& r : in_2010.records) starts.push_back(r[q8::BAS_TAR].toString());
  // The window is the year 2010. The period 2009 to 2011 overlaps it and stays; 2005 to 2008 ends
  // before it and 2011 to 2012 starts after it. An open period is judged by its start against
  // HBTA1 only: June 2005 lies before and is dropped, June 2012 does not and is kept, although it
  // begins after the window.
  EXPECT_EQ(starts, (std::vector<QString>{"2009-01-01", "2012-06-01"}));
  EXPECT_EQ(in_2010.records[0][q8::STNM].toDouble(), 1) << "a second build numbers from 1 again";
  // With an empty upper end no closed period passes, not even that of 2009 to 2011, and the open
  // one from June 2012 is all that is left.
  window.HBTA2 = QDate();
  starts.clear();
  for (const Record& r : build(window).records) starts.push_back(r[q8::BAS_TAR].toString());
  EXPECT_EQ(starts, (std::vector<QString>{"2012-06-01"})) << "only the open period that does not lie before HBTA1";
}

TEST_F(HitapRuns, LeaversServiceDocumentsCarryTheLeavingAndTheNote) {
  service(201, d("2000-01-01"), d("2001-01-01"), 101, 1);
  const BuildResult b = build(unit12(8, true));
  // One service period and two qualifying leavings give two records: the service part is repeated,
  // and the reason and date of each leaving are added to its own copy.
  ASSERT_EQ(b.records.size(), 2u) << "one record per qualifying leaving row";
  EXPECT_EQ(b.records[0][q8::SEB_KOD].toDouble(), 10);
  EXPECT_EQ(b.records[1][q8::SEB_KOD].toDouble(), 45);
  EXPECT_EQ(b.records[1][q8::AYR_TAR].toDate(), d("2015-06-01"));
  EXPECT_EQ(b.records[1][q8::CAL].toString(), "*");
  EXPECT_EQ(b.records[0][q8::SEBEP].toString(), "Naklen ayrılış başka kuruma ta") << "the first 30 characters";
  // The note is part of what the user sees for leavers, so its wording, line break and blanks are
  // compared exactly. The build for working staff above leaves it empty.
  EXPECT_EQ(b.note,
            "SELECT * FROM fayri WHERE seb_kod = 10 OR seb_kod = 15 OR seb_kod = 20 OR seb_kod = 35 OR seb_kod = 45 "
            "OR seb_kod = 55\r\n   IF fayri:ayr_tar < ayrtar     THEN CYCLE  .  dikkate alınız...");
}

TEST_F(HitapRuns, ABuildSendsAFixedHandfulOfStatementsAndAWriteNone) {
  // Every leaving reason, with and without a text in the code list, so no reason text is looked up alone.
  const int reasons[] = {10, 15, 20, 35, 45, 55};
  for (int kod : {15, 35, 55}) {
    schema::Kodlar k;
    k.PKOD = 1, k.KOD1 = 20, k.KOD2 = kod, k.MANA = QStringLiteral("Ayrılış %1").arg(kod);
    ASSERT_EQ(t->add(k), 0);
  }
  // Adds 40 working people, 300 to 339, and 40 leavers, 400 to 439. The reason is picked by sic %
  // 6, so 300 takes the first and 305 the last, and all six occur many times.
  for (qint64 sic = 300; sic < 340; ++sic) {
    working(sic, 1, 12, 1, 0, d("2010-01-01"), "", QDate());
    service(sic, d("2000-01-01"), d("2001-01-01"), 101, 1);
    leaver(sic + 100, 12, 1);
    leaving(sic + 100, d("2013-01-01"), reasons[sic % 6]);
    service(sic + 100, d("2000-01-01"), d("2001-01-01"), 101, 1);
  }
  // The selection and one read per source table: three for personal data, two for service
  // documents, whatever the reasons; on PostgreSQL at most a prepare beside each.
  for (auto [category, statements] : {std::pair{1, 3}, std::pair{8, 2}})
    for (bool leavers : {false, true}) {
      BuildResult b;
      EXPECT_TRUE(testing_support::sends_at_most(t.db(), statements, 2 * statements,
                                                 [&] { b = build(unit12(category, leavers)); }))
          << category << " " << leavers;
      // Shows that the budget was met while at least 40 records were built, so a statement sent
      // for each person could not have stayed within it.
      EXPECT_GE(b.records.size(), 40u);
      testing_support::OwnSettings settings;
      ASSERT_TRUE(sys::set_setting(sys::key::export_c, settings.folder() + "/"));
      // Writing works from the finished records alone. Any statement here would mean that the
      // output could differ from what the build had read.
      EXPECT_TRUE(testing_support::sends_at_most(t.db(), 0, [&] {
        write_records(category_layout(category), b.records, {"C:\\", "x"});
      }));
    }
}

TEST_F(HitapRuns, AFailedReadEndsTheBuildWithTheRuntimesText) {
  // Without this table the disability read of category 1 must fail after the selection has
  // succeeded. The build has to report the error and hand back no half-filled records.
  ASSERT_EQ(t->exec("DROP TABLE " + t->table_ref(schema::Psak::def())), 0);
  const BuildResult b = build(unit12(1));
  EXPECT_FALSE(b.ok());
  EXPECT_FALSE(b.error.isEmpty());
  EXPECT_TRUE(b.records.empty());
}

// ------------------------------------------------------------ the screen

class HitapScreenTest : public HitapRuns {
 protected:
  void SetUp() override {
    HitapRuns::SetUp();
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, settings.folder() + "/c/"));
    // One character stands for one right: four per group and one per program, all set to '1'. The
    // tests expect every category and the sheet button to be enabled, which depends on this.
    QString hak(frame::Rights::groups * 4, '1'), programs(frame::Rights::programs, '1');
    state.rights = frame::Rights::from_strings(&hak, &programs);
    auto lists = std::make_shared<frame::CodeLists>();
    // Entry 8 is given unit code 12 and the others their own position. The window starts on the
    // eighth unit, so it opens on the seeded unit without a choice being made.
    for (int i = 1; i <= 10; ++i) lists->IDAQUE2.append({QStringLiteral("Birim %1").arg(i), 1, i == 8 ? 12 : i, 0, 0});
    state.code_lists = lists;
    for (const char* p : {"qpr", "qterk", "pnk"})
      frame::register_screen(p, [this, p](frame::ScreenContext&, qint64 sic) { opened.push_back({p, sic}); });
  }
  void TearDown() override {
    // Closes windows still open, so that a test that ended early does not leave one standing for
    // the next.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
  }
  ui::ListBox* list(QWidget* s) { return testing_support::child<ui::ListBox>(s, "QQLST"); }

  testing_support::OwnSettings settings;
  frame::LoginState state;
  ui::ScriptedPrompts prompts;
  std::vector<std::pair<QString, qint64>> opened;
};

TEST_F(HitapScreenTest, FileNamesFollowTheCategoryAndTheFind) {
  frame::ScreenContext c{t.db(), state, nullptr};
  HitapScreen s(c);
  s.show();
  EXPECT_EQ(s.windowTitle(), "SGK bilgileri ( 123 - hitap )");
  EXPECT_EQ(text_of(&s, "FKOD1"), "12") << "the eighth unit";
  EXPECT_EQ(text_of(&s, "AYRTAR"), "14/04/2012");
  for (int k = 1; k <= category_count; ++k)
    EXPECT_TRUE(testing_support::child<QRadioButton>(&s, QStringLiteral("SECXX_%1").arg(k))->isEnabled()) << k;
  EXPECT_TRUE(testing_support::child<QPushButton>(&s, "BEXCEL")->isEnabled());
  press(&s, "SECXX_7");
  EXPECT_EQ(testing_support::child<QLabel>(&s, "HTAR")->text(), "INT_TAR 2012-06-20  KANUN 5434") << "the record dates are shown from the settings";
  testing_support::expect_fits_screen(&s);
  press(&s, "SECXX_1");
  press(&s, "BBUL");
  // The suggested file name depends on the last action. A build sets the short form, "oz12" or
  // "si3"; choosing a category sets the form with an l, "scl3" or "ozl3". The unit number in it is
  // the one set at that moment.
  EXPECT_EQ(text_of(&s, "DOS_ADI"), "oz12");
  EXPECT_EQ(list(&s)->list()->size(), 3);
  EXPECT_EQ(testing_support::child<QPushButton>(&s, "BBUL")->text(), "3") << "the Find caption counts the records";
  EXPECT_EQ(s.findChild<QPlainTextEdit*>("TXX")->toPlainText(), "secxx..1     ayrx...0");
  testing_support::screenshot(&s, "hitap.png");
  // Row index 2 is the third unit, whose code is 3. The records on show were built for unit 12 and
  // are not touched by the new choice.
  testing_support::click_row(testing_support::child<ui::ListBox>(&s, "FAK_ADI1"), 2);
  EXPECT_EQ(text_of(&s, "FKOD1"), "3");
  EXPECT_EQ(text_of(&s, "DOS_ADI"), "oz12") << "a unit choice leaves the name";
  press(&s, "SECXX_8");
  EXPECT_EQ(text_of(&s, "DOS_ADI"), "scl3");
  EXPECT_EQ(list(&s)->list()->size(), 0) << "category 8 has not been built";
  press(&s, "BBUL");
  EXPECT_EQ(text_of(&s, "DOS_ADI"), "si3");
  press(&s, "SECXX_1");
  // Builds are kept separately for each category. Returning to category 1 shows the three records
  // of unit 12 again, even though unit 3 is now chosen.
  EXPECT_EQ(list(&s)->list()->size(), 3) << "switching back shows the earlier build";
  EXPECT_EQ(text_of(&s, "DOS_ADI"), "ozl3");
  testing_support::expect_fits_screen(&s);
}

TEST_F(HitapScreenTest, NoUnitNoBuild) {
  frame::ScreenContext c{t.db(), state, nullptr};
  HitapScreen s(c);
  s.show();
  press(&s, "BBUL");
  ASSERT_EQ(list(&s)->list()->size(), 3);
  // A unit of 0 is refused before anything is cleared, so the list and the records of the earlier
  // build must both survive the message.
  type(&s, "FKOD1", "0");
  prompts.clear();
  press(&s, "BBUL");
  EXPECT_EQ(prompts.texts(), QStringList{"Birim seçiniz..."});
  EXPECT_EQ(list(&s)->list()->size(), 3);
  EXPECT_EQ(s.records(1).size(), 3u);
}

TEST_F(HitapScreenTest, RowRangeAndAReadOnlyFolderThroughTheButtons) {
  // Ten periods, one a year from 2000 to 2009, so record n starts in 1999 + n. Rows 3 to 5 must
  // then be the years 2002, 2003 and 2004.
  for (int i = 0; i < 10; ++i) service(101, QDate(2000 + i, 1, 1), QDate(2000 + i, 12, 31), 101, 1);
  frame::ScreenContext c{t.db(), state, nullptr};
  HitapScreen s(c);
  s.show();
  press(&s, "SECXX_8");
  press(&s, "BBUL");
  ASSERT_EQ(s.records(8).size(), 10u);
  press(&s, "STTT");
  type(&s, "ST1", "3");
  type(&s, "ST2", "5");
  type(&s, "PTH", "C:\\");
  press(&s, "BTXT");
  EXPECT_EQ(prompts.last_text(), "Kopyalama İşlemi Tamamlandı...");
  // The typed path "C:\" stands for the folder held in the export_c setting; the file is therefore
  // looked for there and not on a drive.
  const QByteArray written = testing_support::file_bytes(settings.folder() + "/c/si12.txt");
  EXPECT_EQ(written.count("\r\n"), 3);
  EXPECT_TRUE(written.contains("2002-01-01") && written.contains("2004-01-01") && !written.contains("2005-01-01"));
  // List rows count from 0 and records from 1, so record 5 is row 4. The counter below holds the
  // number written, 5 - 3 + 1 = 3.
  EXPECT_EQ(list(&s)->current_row(), 4) << "the last record written is selected";
  EXPECT_EQ(s.row_counter(), 3);
  type(&s, "ST1", "0");
  press(&s, "BTXT");
  EXPECT_EQ(prompts.last_text(), "satır sıfır olamaz..");
  type(&s, "ST1", "5");
  type(&s, "ST2", "3");
  press(&s, "BTXT");
  EXPECT_EQ(prompts.last_text(), "satır aralığını kontrol ediniz..");
  // Both refused ranges, one starting at 0 and one reversed, must leave the earlier file byte for
  // byte as it was: the check comes before the file is opened.
  EXPECT_EQ(testing_support::file_bytes(settings.folder() + "/c/si12.txt"), written);

  // A file where the folder should be: the system refuses the file whoever runs the test.
  QFile blocker(settings.folder() + "/c/RO");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A second press turns the row range off again. The reversed values 5 and 3 are still in the
  // fields and would otherwise stop the run before it reached the folder.
  press(&s, "STTT");
  type(&s, "PTH", "C:\\RO\\");
  prompts.clear();
  press(&s, "BTXT");
  ASSERT_EQ(prompts.texts().size(), 1);
  EXPECT_TRUE(prompts.last_text().contains("si12.txt**")) << prompts.last_text().toStdString();
}

TEST_F(HitapScreenTest, KadroOpensTheLeaversCadreForALeaverRow) {
  frame::ScreenContext c{t.db(), state, nullptr};
  HitapScreen s(c);
  s.show();
  press(&s, "BBUL");
  testing_support::click_row(list(&s), 0);
  press(&s, "BQPR");
  press(&s, "AYRX");
  press(&s, "BBUL");
  testing_support::click_row(list(&s), 0);
  press(&s, "BQPR");
  press(&s, "BPNK");
  // The same button opens "qpr" for the working person 101 and "qterk" for the leaver 201, while
  // BPNK opens "pnk" with the number of the selected row. The order of the pairs is the order of
  // the presses.
  EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"qpr", 101}, {"qterk", 201}, {"pnk", 201}}));
}

TEST_F(HitapScreenTest, HeaderSortsThePersonalDataOnly) {
  frame::ScreenContext c{t.db(), state, nullptr};
  HitapScreen s(c);
  s.show();
  press(&s, "BBUL");
  auto names = [&] {
    QStringList out;
    for (const Record& r : s.records(1)) out << r[q1::PER_ADI].toString();
    return out;
  };
  ASSERT_EQ(names(), (QStringList{"Ali", "?", "Ayşe"}));
  testing_support::click_header(list(&s)->header(), q1::SOY_AD1);
  EXPECT_EQ(names(), (QStringList{"Ali", "?", "Ayşe"})) << "column 7 does not sort";
  testing_support::click_header(list(&s)->header(), q1::PER_ADI);
  // The sort rearranges the records themselves, not just their display, which is why names() reads
  // them from s.records(1). The "?" of person 102 sorts before the letters.
  EXPECT_EQ(names(), (QStringList{"?", "Ali", "Ayşe"}));
  EXPECT_EQ(list(&s)->list()->row(0)[q1::PER_ADI].toString(), "?");
}

TEST_F(HitapScreenTest, TheSheetFollowsTheListAsShown) {
  // Six service periods make this build longer than the three personal records that follow, so
  // rows left over from it would show up in the later sheet.
  for (int y = 2000; y < 2006; ++y) service(101, QDate(y, 1, 1), QDate(y + 1, 1, 1), 101, 1);
  ASSERT_TRUE(sys::set_setting(sys::key::output_folder, settings.folder() + "/out/"));
  ASSERT_TRUE(QDir().mkpath(settings.folder() + "/out"));
  qputenv("PERSONEL_HEADLESS", "1");
  frame::ScreenContext c{t.db(), state, nullptr};
  HitapScreen s(c);
  s.show();
  // Presses the button and reads the saved file back, so what is checked is the content on disk
  // and not the list in memory.
  auto sheet_read = [&] {
    press(&s, "BEXCEL");
    const sheet::ReadResult r = sheet::read_first_sheet(settings.folder() + "/out/hitap.xlsx");
    EXPECT_TRUE(r.ok());
    return r.grid;
  };
  press(&s, "SECXX_8");
  press(&s, "BBUL");
  ASSERT_EQ(s.row_counter(), 6) << "a longer build first";
  const sheet::Grid only_title = sheet_read();
  EXPECT_EQ(only_title.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(only_title.row_count(), 1) << "category 8 shows the title cell only";

  press(&s, "SECXX_1");
  press(&s, "BBUL");
  testing_support::click_header(list(&s)->header(), q1::PER_ADI);
  const sheet::Grid g = sheet_read();
  EXPECT_EQ(g.text(2, 1).left(25), "ÖZLÜK BİLGİLERİ LİSTESİ (");
  EXPECT_EQ(g.text(4, 3), "AD");
  EXPECT_EQ(g.text(5, 3), "?") << "the sorted order";
  EXPECT_EQ(g.text(6, 3), "Ali");
  EXPECT_EQ(g.text(7, 3), "Ayşe");
  EXPECT_EQ(g.text(6, 1), "11111111111");
  // Headings stand in row 4 and the three people in rows 5 to 7, in the order the header click
  // gave them. A count above 7 would mean rows kept from the longer build.
  EXPECT_EQ(g.row_count(), 7);
  const sheet::Workbook book = hitap_workbook(1, s.records(1), QDate::currentDate());
  EXPECT_EQ(book.sheet(1).font_name_at(7, 14), "Tahoma");
  EXPECT_EQ(book.sheet(1).font_name_at(8, 1), "") << "not the rows of the earlier build";
  qunsetenv("PERSONEL_HEADLESS");
}

}  // namespace
