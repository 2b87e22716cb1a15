/*
 * Checks the HITAP export from database rows to written file and sheet. The fixture fills a test
 * database with a small unit, build_records turns those rows into records for one of seven
 * categories, and the tests compare single fields and then whole files with golden copies. Rows
 * must be added before a build, and settings changed before the build or write meant to see them.
 * Category 1 is personal data, 2 education, 3 postgraduate study, 4 title runs, 5 military
 * service, 6 insurance elsewhere and 7 buyback. The last two tests need no database and hand
 * records straight to hitap_workbook.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "exchange/hitap/builders.h"
#include "exchange/hitap/hitap_sheet.h"
#include "platform/sys/settings.h"
#include "schema/catalogue.h"
#include "tests/support/file_bytes.h"
#include "tests/support/own_settings.h"
#include "tests/support/source_path.h"
#include "tests/support/statement_count.h"
#include "tests/support/test_db.h"

namespace {

using namespace hitap;

// The text must be in yyyy-MM-dd form; anything else gives an invalid QDate, which the rows would
// carry as a missing date.
QDate d(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), u"yyyy-MM-dd"); }

// Unit 12: Ali (101, a man with both insurance numbers), Can (102, sex unknown,
// no identity row beyond his number), Ayşe (103, a woman); a leaver 201.
class HitapHistory : public ::testing::Test {
 protected:
  // Person 102 gets a staff row but no person row, so tests can see what a build does when sex and
  // identity are unknown. The leaver 201 has an Fterk row and an Fayri row instead of an Fpkad
  // row. His leaving date, 2013-01-01, lies after the AYRTAR of 2012-04-14 that unit12 sets.
  void SetUp() override {
    working(101);
    working(102);
    working(103);
    person(101, "11111111111", "Ali", "Kaya", "12345678", 1, "S101", "B101");
    person(103, "33333333333", "Ayşe", "Işık", "", 2, "", "");
    schema::Fterk f;
    f.SIC_NUM = 201, f.KAD_ANA = 12, f.KAD_ALT = 1, f.MEM_TAR = d("1990-01-01");
    ASSERT_EQ(t->add(f), 0);
    schema::Fayri a;
    a.SIC_NUM = 201, a.AYR_TAR = d("2013-01-01"), a.SEB_KOD = 10;
    ASSERT_EQ(t->add(a), 0);
    person(201, "20120000000", "Can", "Öz", "87654321", 1, "S201", "");
  }

  // The ASSERT in this and the other row helpers ends only the helper, not the test that called
  // it. The start date of 2010 lies before AYRTAR, which matters to the runs that filter on entry
  // date.
  void working(qint64 sic) {
    schema::Fpkad p;
    p.SIC_NUM = sic, p.CAL_KOD = 1, p.KAD_ANA = 12, p.KAD_ALT = 1, p.UNI_TAR = d("2010-01-01");
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  // Sex is 1 for a man and 2 for a woman. An empty ssk or bag stands for a person without that
  // insurance number, which the category 6 test relies on.
  void person(qint64 sic, const QString& tc, const QString& first, const QString& surname, const QString& eme,
              int sex, const QString& ssk, const QString& bag) {
    schema::Pnk p;
    p.SIC_NUM = sic, p.TC_NUM = tc, p.PER_ADI = first, p.SOY_ADI = surname, p.EME_NUM = eme, p.CIN_KOD = sex;
    p.SSK_NUM = ssk, p.BAG_NUM = bag;
    ASSERT_EQ(t->add(p), 0);
  }
  // Grade, step and indicator all derive from der, so one argument shows which line a build
  // picked: der 2 stores 2, 3 and 200. An invalid bit leaves the line open-ended. SATNUM comes
  // from a running counter, so no two lines of a test share a number.
  void line(qint64 sic, QDate bas, QDate bit, int title, int der = 0, const QString& yer = {}) {
    schema::Sicoz s;
    s.SIC_NUM = sic, s.BAS_TAR = bas, s.BIT_TAR = bit, s.UNV_KOD = title, s.SIN_ADI = QStringLiteral("GİH");
    s.EME_DER = der, s.EME_KAD = der + 1, s.EME_GOS = 100 * der, s.ONC_YER = yer;
    s.SATNUM = ++lines_;
    ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
  }
  // Duration and dates are separate arguments on purpose: a row can state years, months and days,
  // or leave them at 0 so that the build has to count from the dates. The two amounts are likewise
  // independent.
  void buyback(qint64 sic, int kind, QDate bas, QDate bit, int yil, int ay, int gun, double tl, double ytl) {
    schema::Fborc b;
    b.SIC_NUM = sic, b.BOR_KOD = kind, b.BAS_TAR = bas, b.BIT_TAR = bit, b.YIL = yil, b.AY = ay, b.GUN = gun;
    b.TL = tl, b.YTL = ytl;
    ASSERT_EQ(t->add(b), 0) << t->driver_text().toStdString();
  }
  // The end date is the start plus days, so the stored total and the date span agree. The
  // workplace carries the kind in its name, for example "Yer 2", which lets a test see where that
  // text ends up.
  void insured(qint64 sic, QDate bas, int kind, int days) {
    schema::Fsb f;
    f.SIC_NUM = sic, f.BAS_TAR = bas, f.BIT_TAR = bas.addDays(days), f.KUR_KOD = kind, f.GUN_TOP = days;
    f.HIZ_YER = QStringLiteral("Yer %1").arg(kind);
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  // With no valid start the end is left invalid too, so the day count is the only measure of the
  // service.
  void military(qint64 sic, int kod, QDate bas, int days) {
    schema::Fask f;
    f.SIC_NUM = sic, f.ASK_KOD = kod, f.BAS_TAR = bas, f.BIT_TAR = bas.isValid() ? bas.addDays(days) : QDate();
    f.SAY_GUN = days, f.SIN_NO = QStringLiteral("Yedek Subay"), f.GOR_YER = QStringLiteral("Ankara");
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  // The equivalent school and department are filled in for each degree, even one earned at home. A
  // blank DENK_OKU in a record is therefore the work of the build and not of missing data.
  void degree(qint64 sic, int code, QDate bit, int yurt, int haz, QDate denk = {}) {
    schema::Fegi e;
    e.SIC_NUM = sic, e.EGI_KOD = code, e.BIT_TAR = bit, e.YURT = yurt, e.HAZ = haz, e.DENK_TAR = denk;
    e.OKU_ADI = QStringLiteral("Okul %1").arg(code), e.BOL_ADI = QStringLiteral("Bölüm");
    e.OKU_DENK = QStringLiteral("Denk okul"), e.BOL_DENK = QStringLiteral("Denk bölüm");
    ASSERT_EQ(t->add(e), 0) << t->driver_text().toStdString();
  }

  // MD35 and TERO keep their defaults here; the test of the selection rules sets them itself.
  RunInputs unit12(int category, bool leavers = false) {
    RunInputs in;
    in.FKOD1 = 12, in.SECXX = category, in.AYRX = leavers, in.AYRTAR = d("2012-04-14");
    return in;
  }
  // EXPECT is used because an ASSERT cannot stand in a function that returns a value. A failed
  // build is therefore reported and its result still goes back to the caller, whose size check has
  // to stop the test.
  BuildResult build(int category, bool leavers = false) {
    BuildProgress p;
    BuildResult b = build_records(t.db(), nullptr, unit12(category, leavers), p);
    EXPECT_TRUE(b.ok()) << b.error.toStdString();
    return b;
  }
  // Doubles are printed with no decimals, so 150.0 compares as "150"; a fraction would be rounded
  // away and not noticed. Dates come out in ISO form and an invalid date as an empty string, which
  // is what the expected values use.
  static QString field(int category, const Record& r, const char* name) {
    const Layout& l = category_layout(category);
    const QVariant& v = r[l.index(QString::fromLatin1(name))];
    return v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 0) : v.toString();
  }
  // The file a category's records give, byte for byte against its golden file.
  void matches_golden(int category, const std::vector<Record>& records, const char* name) {
    // The settings object must exist before export_c is set and must outlive the write, since the
    // export folder is taken from it.
    testing_support::OwnSettings settings;
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, settings.folder() + "/"));
    const WriteResult w = write_records(category_layout(category), records, {"C:\\", QString::fromLatin1(name)});
    ASSERT_TRUE(w.ok) << w.message.toStdString();
    EXPECT_EQ(testing_support::file_bytes(w.file),
              testing_support::file_bytes(testing_support::source_path(
                  QStringLiteral("tests/fixtures/exchange/hitap/%1.txt").arg(QString::fromLatin1(name)))))
        << name;
  }

  testing_support::TestDb t;
  // GoogleTest makes a new fixture object for each test, so the numbering starts again from 1
  // every time.
  int lines_ = 0;
};

// Category 7 gives one record for each buyback row, so person 102, who has none, adds nothing. The
// three lines of 101 have different grades, which shows that the line in force at the start of the
// period is the one taken.
TEST_F(HitapHistory, BuybackDaysAmountsAndTheLineBeforeThePeriod) {
  line(101, d("1990-01-01"), d("1995-01-01"), 101, 1, "Birinci");
  line(101, d("1995-01-01"), d("2001-01-01"), 101, 2, "İkinci");
  line(101, d("2001-01-01"), QDate(), 101, 3, "Üçüncü");
  buyback(101, 1, d("1998-03-01"), d("1999-05-04"), 1, 2, 3, 0, 150);
  buyback(101, 2, d("2000-01-01"), d("2000-01-31"), 0, 0, 0, 900, 5);
  buyback(103, 1, d("1980-01-01"), QDate(), 0, 0, 0, 0, 0);  // before her first line, no end date
  line(103, d("1990-01-01"), QDate(), 101, 4, "Sonra");
  const BuildResult b = build(7);
  ASSERT_EQ(b.records.size(), 3u);
  struct Case {
    const char *what, *bor_gun, *top_bor, *der, *kad, *gos, *kurum;
  };
  // The first duration counts a year as 365 days and a month as 30: 365 + 60 + 3 = 428. The dates
  // of that row are 429 days apart, so the value proves that the stated duration goes before the
  // dates. The second row states none and gets the 30 days from 1 to 31 January. Both periods
  // start between 1995 and 2001, hence grade 2, step 3 and indicator 200.
  const Case cases[] = {
      {"1 year 2 months 3 days; TL 0 takes YTL; the 1995 line", "428", "150", "2", "3", "200", "İkinci"},
      {"no duration: the days between; TL wins", "30", "900", "2", "3", "200", "İkinci"},
      {"no duration, no end date; no line before", "0", "0", "0", "0", "0", ""},
  };
  for (size_t i = 0; i < 3; ++i) {
    const Record& r = b.records[i];
    const Case& c = cases[i];
    EXPECT_EQ(field(7, r, "BOR_GUN"), c.bor_gun) << c.what;
    EXPECT_EQ(field(7, r, "TOP_BOR"), c.top_bor) << c.what;
    EXPECT_EQ(field(7, r, "DER"), c.der) << c.what;
    EXPECT_EQ(field(7, r, "KAD"), c.kad) << c.what;
    EXPECT_EQ(field(7, r, "EK_GOS"), c.gos) << c.what;
    EXPECT_EQ(field(7, r, "CAL_KUR"), c.kurum) << c.what;
  }
  EXPECT_EQ(field(7, b.records[0], "EME_NUM"), "12345678");
  EXPECT_EQ(field(7, b.records[1], "TC_NUM"), "11111111111") << "two rows, the same person";
  EXPECT_EQ(field(7, b.records[0], "KANUN"), "5434");
  EXPECT_EQ(field(7, b.records[0], "INT_TAR"), "2012-06-20");
  matches_golden(7, b.records, "brc12");

  // From here on the buyback date is overridden. The earlier build and golden comparison had to
  // come first, as they expect 2012-06-20.
  testing_support::OwnSettings settings;
  ASSERT_TRUE(sys::set_setting(sys::key::hitap_buyback_date, QStringLiteral("2024-02-29")));
  ASSERT_TRUE(sys::set_setting(sys::key::export_c, settings.folder() + "/"));
  // The records are built again so that the new date can reach them; the earlier result still
  // holds the old one.
  const BuildResult later = build(7);
  const WriteResult w = write_records(category_layout(7), later.records, {"C:\\", "brc"});
  ASSERT_TRUE(w.ok);
  // The file ends its lines with CR LF, so splitting on LF leaves a CR at the end of each piece.
  // INT_TAR is the last column, which is why the check looks at the end of the line.
  const QList<QByteArray> written = testing_support::file_bytes(w.file).split('\n');
  ASSERT_EQ(written.size(), 4);  // three lines and the empty rest after the last CR LF
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(written[i].endsWith(";2024-02-29\r")) << written[i].toStdString();
  EXPECT_EQ(record_settings_text(7), "INT_TAR 2024-02-29  KANUN 5434");
}

TEST_F(HitapHistory, OtherInstitutionKindsAndNumbers) {
  insured(101, d("1990-01-01"), 3, 100);
  insured(101, d("1991-01-01"), 4, 200);
  insured(101, d("1992-01-01"), 0, 300);
  insured(101, d("1993-01-01"), 11, 400);
  insured(101, d("1994-01-01"), 1, 500);
  insured(101, d("1995-01-01"), 2, 600);
  insured(103, d("1996-01-01"), 5, 700);  // no SSK number: blank SGK, left out of the file
  const BuildResult b = build(6);
  ASSERT_EQ(b.records.size(), 7u);
  struct Case {
    const char *nek, *sgk, *kam, *oze;
  };
  // Kind 3 is the one that takes the BAG number, B101; the other rows of 101 take S101. Kinds 4
  // and 0 give a blank SGK_NEK, 11 becomes 5 and 5 becomes 4, while 1 and 2 stay as they are. The
  // workplace appears only for kind 1, in SSK_KAM, and for kind 2, in SSK_OZE.
  const Case cases[] = {{"3", "B101", "", ""}, {"", "S101", "", ""},       {"", "S101", "", ""}, {"5", "S101", "", ""},
                        {"1", "S101", "Yer 1", ""}, {"2", "S101", "", "Yer 2"}, {"4", "", "", ""}};
  for (size_t i = 0; i < 7; ++i) {
    const Record& r = b.records[i];
    EXPECT_EQ(field(6, r, "SGK_NEK"), cases[i].nek) << i;
    EXPECT_EQ(field(6, r, "SGK"), cases[i].sgk) << i;
    EXPECT_EQ(field(6, r, "SSK_KAM"), cases[i].kam) << i;
    EXPECT_EQ(field(6, r, "SSK_OZE"), cases[i].oze) << i;
    EXPECT_EQ(field(6, r, "INT_TAR"), "2012-10-12");
  }
  EXPECT_EQ(field(6, b.records[3], "SURE"), "400");
  matches_golden(6, b.records, "dig12");
}

TEST_F(HitapHistory, MilitaryRecordsOfMenOnly) {
  military(101, 6, d("1995-01-01"), 540);
  military(103, 7, d("1995-01-01"), 100);  // a woman: no record
  // Veli is added without a UNI_TAR and is known to be a man through his person row, so his case
  // differs from that of Can, whose sex is unknown.
  schema::Fpkad p;
  p.SIC_NUM = 104, p.CAL_KOD = 1, p.KAD_ANA = 12, p.KAD_ALT = 1;
  ASSERT_EQ(t->add(p), 0);
  person(104, "44444444444", "Veli", "Demir", "", 1, "", "");
  military(104, 7, QDate(), 90);  // counted days without a start
  const BuildResult b = build(5);
  ASSERT_EQ(b.records.size(), 3u) << "Ali, Can (no identity row) and Veli";
  struct Case {
    const char *what, *sic, *ank, *sgs, *bas, *sin, *ibr;
  };
  // Can gets a record although his sex is unknown, because only a known woman is left out. His
  // record has zeros and blanks, and even IBR_TAR stays empty, since that date is filled only
  // where a military row exists. For Veli the 90 stored days are not carried over: without a start
  // date SGS is 0, yet the class and the kind are still taken from the row.
  const Case cases[] = {
      {"status 6: ANK 0, the rest from the row", "101", "0", "540", "1995-01-01", "Yedek Subay", "2012-10-12"},
      {"a man without a row: the empty record", "102", "0", "0", "", "", ""},
      {"counted days without a start date", "104", "1", "0", "", "Yedek Subay", "2012-10-12"},
  };
  for (size_t i = 0; i < 3; ++i) {
    const Record& r = b.records[i];
    const Case& c = cases[i];
    EXPECT_EQ(field(5, r, "SIC_NUM"), c.sic) << c.what;
    EXPECT_EQ(field(5, r, "ANK"), c.ank) << c.what;
    EXPECT_EQ(field(5, r, "SGS"), c.sgs) << c.what;
    EXPECT_EQ(field(5, r, "BAS_TAR"), c.bas) << c.what;
    EXPECT_EQ(field(5, r, "SIN_DON"), c.sin) << c.what;
    EXPECT_EQ(field(5, r, "IBR_TAR"), c.ibr) << c.what;
  }
  // Several status codes share one kind, for example 4 and 5 both give 2. The last three pairs
  // show codes that have no kind and give 0.
  const std::pair<int, int> kinds[] = {{7, 1}, {4, 2}, {5, 2}, {1, 3}, {2, 3}, {11, 4}, {8, 5}, {12, 5},
                                       {3, 6}, {13, 7}, {14, 8}, {15, 9}, {16, 10}, {6, 0}, {0, 0}, {9, 0}};
  for (auto [ask, ank] : kinds) EXPECT_EQ(military_kind_code(ask), ank) << ask;
  matches_golden(5, b.records, "as12");
}

// Lines that follow each other with the same title become one run, from the first start to the
// last end. A title that returns after another one starts a new run.
TEST_F(HitapHistory, TitleRunsAndTheRemovedTitles) {
  line(101, d("2000-01-01"), d("2003-01-01"), 101);
  line(101, d("2003-01-01"), d("2006-01-01"), 101);
  line(101, d("2006-01-01"), d("2008-01-01"), 102);
  line(101, d("2008-01-01"), QDate(), 101);
  line(103, d("2000-01-01"), d("2001-01-01"), 101);
  line(103, d("2001-01-01"), d("2002-01-01"), 22522);
  line(103, d("2002-01-01"), d("2003-01-01"), 0);  // passed over
  line(103, d("2003-01-01"), d("2004-01-01"), 22522);
  line(103, d("2004-01-01"), d("2005-01-01"), 101);
  // The build is called directly because the test needs the progress object afterwards, and
  // build() keeps its own to itself.
  BuildProgress progress;
  const BuildResult b = build_records(t.db(), nullptr, unit12(4), progress);
  ASSERT_TRUE(b.ok());
  std::vector<std::tuple<QString, QString, QString, QString>> got;
  for (const Record& r : b.records)
    got.emplace_back(field(4, r, "SIC_NUM"), field(4, r, "UNV_KOD"), field(4, r, "UNV_TAR"), field(4, r, "AYR_TAR"));
  // The two lines of 101 up to 2006 join into one run, and his last run has no end date. For 103
  // the 22522 lines disappear, but the runs of title 101 on either side stay apart, ending in 2001
  // and starting again in 2004. Joining after the removal would wrongly give one run from 2000 to
  // 2005.
  const std::vector<std::tuple<QString, QString, QString, QString>> want{
      {"101", "101", "2000-01-01", "2006-01-01"},
      {"101", "102", "2006-01-01", "2008-01-01"},
      {"101", "101", "2008-01-01", ""},
      {"103", "101", "2000-01-01", "2001-01-01"},
      {"103", "101", "2004-01-01", "2005-01-01"},
  };
  EXPECT_EQ(got, want);
  EXPECT_EQ(progress.counter, 5) << "the count falls once the 22522 run is removed";
  EXPECT_EQ(field(4, b.records[0], "TEB_TAR"), "2012-05-07");
  EXPECT_EQ(field(4, b.records[0], "ASVEK"), "A");
  EXPECT_EQ(field(4, b.records[0], "HIZ_SIN"), "GİH");
  matches_golden(4, b.records, "un12");
}

TEST_F(HitapHistory, EducationAndPostgraduateLists) {
  // The 1998 degree is added last but expected first, so the order of the result has to come from
  // the graduation date and not from the order of insertion.
  degree(101, 20, d("2001-06-01"), 0, 0);
  degree(101, 15, d("2002-06-01"), 0, 0);
  degree(101, 27, d("2003-06-01"), 0, 0);
  degree(101, 4, d("1998-06-01"), 0, 1);
  degree(103, 4, d("1999-06-01"), 1, 2, d("2000-02-03"));
  degree(103, 10, d("2004-06-01"), 1, 0);  // abroad, not yet recognised
  const BuildResult e = build(2);
  std::vector<std::tuple<QString, QString, QString, QString, QString, QString, QString>> got;
  for (const Record& r : e.records)
    got.emplace_back(field(2, r, "MEZ_TAR"), field(2, r, "ODK"), field(2, r, "OGR_SUR"), field(2, r, "YURT"),
                     field(2, r, "DENK_TAR"), field(2, r, "DENK_OKU"), field(2, r, "HAZ"));
  // YURT is stored as 0 or 1 and written as 1 or 2. A degree without a recognition date gets
  // 0001-01-01 and not a blank. The equivalent school is shown for study abroad even while
  // recognition is pending, as the 2004 row shows, and is blank for study at home.
  const std::vector<std::tuple<QString, QString, QString, QString, QString, QString, QString>> want{
      {"1998-06-01", "5", "4", "1", "0001-01-01", "", "1"},
      {"2001-06-01", "0", "0", "1", "0001-01-01", "", "0"},
      {"1999-06-01", "5", "4", "2", "2000-02-03", "Denk okul", "0"},
      {"2004-06-01", "9", "5", "2", "0001-01-01", "Denk okul", "0"},
  };
  EXPECT_EQ(got, want) << "15 and 27 are not education-list codes; HAZ 2 gives 0";
  matches_golden(2, e.records, "eg12");

  // Code 20 belongs to both lists, so the 2001 degree is in this build as well as in the previous
  // one. It becomes NK 6, and code 15 becomes NK 5.
  const BuildResult p = build(3);
  ASSERT_EQ(p.records.size(), 2u) << "20 and 15; 27 in neither list";
  EXPECT_EQ(field(3, p.records[0], "NK"), "6");
  EXPECT_EQ(field(3, p.records[1], "NK"), "5");
  EXPECT_EQ(field(3, p.records[1], "OGR_SUR"), "0");
  matches_golden(3, p.records, "ku12");
}

// Only the leaver has history rows here, and a build with leavers set must give his single record
// and mark it in CAL.
TEST_F(HitapHistory, LeaversRowsAreMarked) {
  buyback(201, 1, d("1985-01-01"), d("1986-01-01"), 1, 0, 0, 10, 0);
  degree(201, 1, d("1980-06-01"), 0, 0);
  for (int category : {2, 7}) {
    const BuildResult b = build(category, true);
    ASSERT_EQ(b.records.size(), 1u) << category;
    EXPECT_EQ(field(category, b.records[0], "CAL"), "*");
    EXPECT_EQ(field(category, b.records[0], "SIC_NUM"), "201");
  }
}

// Every category reads its persons with its rows in one go: the working-staff rules and a
// leaver's two leavings must hold there as they do for the selection alone.
TEST_F(HitapHistory, EveryCategoryKeepsTheRulesOfTheSelection) {
  // Gives a person one row in each history table, chosen so that each category yields exactly one
  // record. Degree code 20 serves this purpose because it counts for both category 2 and category
  // 3.
  auto rows_for = [&](qint64 sic) {
    line(sic, d("2000-01-01"), d("2001-01-01"), 101);
    buyback(sic, 1, d("1999-01-01"), d("1999-02-01"), 0, 1, 0, 1, 0);
    insured(sic, d("1990-01-01"), 1, 10);
    military(sic, 7, d("1995-01-01"), 10);
    degree(sic, 20, d("1990-06-01"), 0, 0);
  };
  schema::Fpkad article35;
  article35.SIC_NUM = 105, article35.CAL_KOD = 1, article35.KAD_ANA = 12, article35.MD35 = 1;
  article35.UNI_TAR = d("2010-01-01");
  ASSERT_EQ(t->add(article35), 0);
  // The copy keeps the unit and the working status, so 106 differs from 105 only in its number, in
  // not being article-35 staff and in entering in 2013, after AYRTAR.
  schema::Fpkad late = article35;
  late.SIC_NUM = 106, late.MD35 = 0, late.UNI_TAR = d("2013-01-01");
  ASSERT_EQ(t->add(late), 0);
  rows_for(105);
  rows_for(106);
  // Two disability rows: still one personal-data record, the later row deciding.
  for (auto [gir_dur, key] : {std::pair{1, "a"}, std::pair{2, "b"}}) {
    schema::Psak ps;
    ps.SIC_NUM = 105, ps.YAK_DER = 1, ps.GIR_DUR = gir_dur, ps.AD_SOY = QString::fromLatin1(key);
    ASSERT_EQ(t->add(ps), 0);
  }
  rows_for(201);
  schema::Fayri again;
  again.SIC_NUM = 201, again.AYR_TAR = d("2014-01-01"), again.SEB_KOD = 15;
  ASSERT_EQ(t->add(again), 0);

  struct Case {
    const char* what;
    bool md35;
    int tero;
    std::vector<qint64> taken;  // of 105 and 106
  };
  // Each of the two persons fails a different rule: 105 is article-35 staff who entered in 2010,
  // 106 is ordinary staff who entered in 2013. TERO 2 keeps those who entered by AYRTAR, 3 those
  // who entered after it, and 0 does not filter.
  const Case cases[] = {
      {"everybody", true, 0, {105, 106}},
      {"without article-35 staff", false, 0, {106}},
      {"entered by AYRTAR", true, 2, {105}},
      {"entered after AYRTAR, less article-35 staff", false, 3, {106}},
  };
  for (int category = 1; category <= 7; ++category) {
    for (const Case& c : cases) {
      RunInputs in = unit12(category);
      in.MD35 = c.md35, in.TERO = c.tero;
      BuildProgress p;
      const BuildResult b = build_records(t.db(), nullptr, in, p);
      ASSERT_TRUE(b.ok()) << b.error.toStdString();
      std::vector<qint64> got;
      for (const Record& r : b.records) {
        const qint64 sic = field(category, r, "SIC_NUM").toLongLong();
        // Categories 1 and 5 also give records for the fixture's own staff, who have no history
        // rows here. They are skipped so that one expected list fits every category.
        if (sic >= 105) got.push_back(sic);
      }
      EXPECT_EQ(got, c.taken) << category << " " << c.what;
      // Records 0 to 2 are persons 101 to 103, so index 3 is 105, who is present only when
      // article-35 staff are taken. The value 2 comes from the second disability row.
      if (category == 1 && c.md35) EXPECT_EQ(field(1, b.records[3], "MAL_KOD"), "2") << c.what;
    }
    // Each leaving is a record of its own, the rows read again for it, in leaving order.
    const BuildResult l = build(category, true);
    ASSERT_EQ(l.records.size(), 2u) << category;
    for (const Record& r : l.records) EXPECT_EQ(field(category, r, "SIC_NUM"), "201") << category;
    if (category == 1) EXPECT_EQ(field(1, l.records[1], "SEBEP"), "4") << "the later leaving, reason 15";
  }
}

// Forty further persons with rows in every history table make a query per person show up at once,
// because the number of statements would then grow with the staff.
TEST_F(HitapHistory, ABuildSendsAFixedHandfulOfStatements) {
  for (qint64 sic = 300; sic < 340; ++sic) {
    working(sic);
    line(sic, d("2000-01-01"), d("2001-01-01"), 101);
    buyback(sic, 1, d("1999-01-01"), d("1999-02-01"), 0, 1, 0, 1, 0);
    insured(sic, d("1990-01-01"), 1, 10);
    military(sic, 7, d("1995-01-01"), 10);
    degree(sic, 20, d("1990-06-01"), 0, 0);
  }
  for (int category = 2; category <= 7; ++category) {
    BuildResult b;
    // The result is assigned inside the measured call, so the size check below concerns the very
    // build whose statements were counted.
    EXPECT_TRUE(testing_support::sends_at_most(t.db(), 3, 6, [&] { b = build(category); })) << category;
    // This guards against a build that stays within the limit by reading nothing. It is a lower
    // bound because category 5 also gives records to 101 and 102, who have no military row.
    EXPECT_GE(b.records.size(), 40u) << category;
  }
}

// ------------------------------------------------------------ the sheet

Record personal(const char* tc, const char* name) {
  Record r = blank_record(category_layout(1));
  set_field(category_layout(1), r, q1::TC_NUM, QString::fromLatin1(tc));
  set_field(category_layout(1), r, q1::PER_ADI, QString::fromUtf8(name));
  set_field(category_layout(1), r, q1::MAL_KOD, 2);
  return r;
}

TEST(HitapSheet, PersonalDataRowsTitleAndFontRange) {
  // The numbers are deliberately out of order (3, 1, 2), so a sheet that sorted its rows would
  // fail.
  const std::vector<Record> records{personal("3", "Zeki"), personal("1", "Ali"), personal("2", "Can")};
  const sheet::Workbook book = hitap_workbook(1, records, QDate(2026, 3, 5));
  // Sheets, rows and columns count from 1. The title is in row 1, the caption with the date, day
  // first, in row 2, the headings in row 4 and the records from row 5, so three records end at row
  // 7.
  const sheet::Worksheet& ws = book.sheet(1);
  EXPECT_EQ(ws.value(1, 1).text(), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(book.caption(), "ÖZLÜK BİLGİLERİ LİSTESİ");
  EXPECT_EQ(ws.value(2, 1).text(), "ÖZLÜK BİLGİLERİ LİSTESİ (05/03/2026)");
  EXPECT_EQ(ws.value(4, 1).text(), "TC NUM");
  EXPECT_EQ(ws.value(4, 14).text(), "DURUM");
  EXPECT_EQ(ws.value(5, 1).text(), "3") << "the list's present order";
  EXPECT_EQ(ws.value(6, 3).text(), "Ali");
  EXPECT_EQ(ws.value(7, 1).text(), "2");
  EXPECT_TRUE(ws.value(7, 10).is_number());
  EXPECT_TRUE(ws.value(5, 6).is_empty()) << "a blank date stays blank";
  EXPECT_TRUE(ws.value(8, 1).is_empty());
  EXPECT_EQ(ws.font_name_at(7, 14), "Tahoma");
  EXPECT_EQ(ws.font_name_at(8, 1), "") << "the font covers the rows written";
  EXPECT_FALSE(ws.gridlines());
  EXPECT_TRUE(ws.page().center_horizontally);
  EXPECT_EQ(ws.page().top_margin, 0);
  // The array counts from 0 and the columns from 1, hence the c - 1 below.
  const double widths[] = {8, 17, 17, 17, 4, 4, 4, 4, 4, 4, 4, 7, 7, 7};
  for (int c = 1; c <= 14; ++c) EXPECT_EQ(ws.width_of(c), widths[c - 1]) << c;
}

TEST(HitapSheet, OtherCategoriesShowTheTitleOnlyAndAnEmptyEducationListItsHeadings) {
  // One record is passed in, so the empty row 5 shows that this category leaves its records off
  // the sheet and not that there was nothing to list.
  const sheet::Workbook military = hitap_workbook(5, {blank_record(category_layout(5))}, QDate(2026, 3, 5));
  EXPECT_EQ(military.sheet(1).value(1, 1).text(), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_TRUE(military.sheet(1).value(2, 1).is_empty());
  EXPECT_TRUE(military.sheet(1).value(5, 1).is_empty());
  EXPECT_EQ(military.sheet(1).font_name_at(2, 1), "");

  // With no records the headings are still written, and the font reaches as far as row 4, the last
  // row used.
  const sheet::Workbook education = hitap_workbook(2, {}, QDate(2026, 3, 5));
  const sheet::Worksheet& ws = education.sheet(1);
  EXPECT_EQ(education.caption(), "EĞİTİM BİLGİLERİ LİSTESİ");
  EXPECT_EQ(ws.value(2, 1).text(), "EĞİTİM BİLGİLERİ LİSTESİ (05/03/2026)");
  EXPECT_EQ(ws.value(4, 4).text(), "OGR_DUR");
  EXPECT_EQ(ws.value(4, 14).text(), "KİB_TAR");
  EXPECT_TRUE(ws.value(5, 1).is_empty());
  EXPECT_EQ(ws.font_name_at(4, 14), "Tahoma");
}

}  // namespace
