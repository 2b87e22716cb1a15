// The rules of the first-degree check list and the period of the promotion-date
// control list, their printed pages and their text files byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "promotions/date_control.h"
#include "promotions/first_degree.h"
#include "frame/periods.h"
#include "tests/support/page_texts.h"
#include "tests/support/source_path.h"

using namespace promotions;

namespace {

// The reference date. Entry on this very day still counts as early; the day after does not.
const QDate mtar(1991, 10, 15);

// GA and KHA 3/8 dated 2020, entry into the service after the reference date, every box off.
struct Given {
  // The values are positional: duty title, GA degree and step, KHA degree and step, then the GA,
  // KHA and entry dates. Cases that replace the whole cadre depend on this order.
  DtdCadre c{50, 3, 8, 3, 8, QDate(2020, 1, 1), QDate(2020, 1, 1), QDate(2000, 1, 1)};
  // The four bounds stay 0 and people are still kept, so the rule functions do not select by unit
  // or title; that is left to the build.
  DtdParams p{0, 0, 0, 0, mtar, {false, false, false, false, false, false, false, false}};
};

// One change to a fresh Given and the expected answer of dtd_keeps; the text names the case when
// it fails.
struct RuleCase {
  const char* what;
  std::function<void(Given&)> set;
  bool listed;
};

TEST(FirstDegreeRules, LeaveOutInTheirOrder) {
  // Most cases come in pairs that differ in one switch or one value, to pin the limit. With ERH7
  // on, GA step 8 against KHA step 4 is four apart and stays, while step 5 is three apart and
  // goes. An empty KHA date or one of 1 January 1900 removes the person even with every box off,
  // but an empty GA date does so only with ERH5.
  const RuleCase cases[] = {
      {"nothing applies", [](Given&) {}, true},
      {"3/8 and 3/8, duty 103, ERH4 on", [](Given& g) { g.c.GOR_UNV = 103; g.p.switches.ERH4 = true; }, false},
      {"3/8 and 3/8, duty 103, ERH4 off", [](Given& g) { g.c.GOR_UNV = 103; }, true},
      {"3/8 and 3/8, duty 104, ERH4 on", [](Given& g) { g.c.GOR_UNV = 104; g.p.switches.ERH4 = true; }, true},
      {"empty GA date, ERH5 off", [](Given& g) { g.c.ODE_TAR = {}; }, true},
      {"empty GA date, ERH5 on", [](Given& g) { g.c.ODE_TAR = {}; g.p.switches.ERH5 = true; }, false},
      {"empty KHA date, ERH5 off", [](Given& g) { g.c.KAZ_TAR = {}; }, false},
      {"GA dated 1900-01-01", [](Given& g) { g.c.ODE_TAR = QDate(1900, 1, 1); }, false},
      {"KHA dated 1900-01-01", [](Given& g) { g.c.KAZ_TAR = QDate(1900, 1, 1); }, false},
      {"1/4 and 1/4, ERH1 on", [](Given& g) { g.c = {50, 1, 4, 1, 4, g.c.ODE_TAR, g.c.KAZ_TAR, g.c.MEM_TAR}; g.p.switches.ERH1 = true; }, false},
      {"1/4 and 1/4, ERH1 off", [](Given& g) { g.c = {50, 1, 4, 1, 4, g.c.ODE_TAR, g.c.KAZ_TAR, g.c.MEM_TAR}; }, true},
      {"KHA a degree below, same step, entry on the reference date, ERH2 on",
       [](Given& g) { g.c.KAZ_DER = 4; g.c.MEM_TAR = mtar; g.p.switches.ERH2 = true; }, false},
      {"the same, entry a day later", [](Given& g) { g.c.KAZ_DER = 4; g.c.MEM_TAR = mtar.addDays(1); g.p.switches.ERH2 = true; }, true},
      {"GA three steps above KHA in one degree, early entry, ERH3 on",
       [](Given& g) { g.c.KAZ_KAD = 5; g.c.MEM_TAR = mtar; g.p.switches.ERH3 = true; }, false},
      {"ERH7 on, GA four steps above", [](Given& g) { g.c.KAZ_KAD = 4; g.p.switches.ERH7 = true; }, true},
      {"ERH7 on, GA three steps above", [](Given& g) { g.c.KAZ_KAD = 5; g.p.switches.ERH7 = true; }, false},
      {"ERH8 on, degrees apart, GA four steps above",
       [](Given& g) { g.c.ODE_DER = 2; g.c.KAZ_KAD = 4; g.p.switches.ERH8 = true; }, true},
      {"ERH8 on, same steps", [](Given& g) { g.p.switches.ERH8 = true; }, false},
  };
  for (const RuleCase& k : cases) {
    // A new Given for each case, so that no change leaks into the next one.
    Given g;
    k.set(g);
    EXPECT_EQ(dtd_keeps(g.c, g.p), k.listed) << k.what;
  }
}

// The service-row finding is passed in as a plain flag, which lets condition 9 be tested without a
// database.
struct ConditionCase {
  const char* what;
  std::function<void(Given&)> set;
  bool left_by_79_80;
  const char* text;
};

TEST(FirstDegreeRules, ConditionTextMarksEachCondition) {
  // The latest entry that still counts as early, which conditions 1 to 4 need.
  auto early = [](Given& g) { g.c.MEM_TAR = mtar; };
  // The expected text is a dot, then a digit from 1 to 4 if one of those applies, then 7 or 0,
  // then 8 or 0, and a closing 9 when it applies. So GA 3/8 with KHA 3/2 and early entry gives
  // .278, and KHA degree 2 or 3 with GA four steps up in another degree shows how 7 can stand
  // without 8.
  const ConditionCase cases[] = {
      {"late entry, nothing", [](Given&) {}, false, ".00"},
      {"1: KHA two degrees below", [&](Given& g) { early(g); g.c.KAZ_DER = 5; }, false, ".100"},
      {"1 needs the early entry", [](Given& g) { g.c.KAZ_DER = 5; }, false, ".00"},
      {"2: same degree, steps six apart, with 7 and 8", [&](Given& g) { early(g); g.c.KAZ_KAD = 2; }, false, ".278"},
      {"3: KHA a degree below, GA three steps above", [&](Given& g) { early(g); g.c.KAZ_DER = 4; g.c.KAZ_KAD = 5; }, false, ".300"},
      {"4: GA 1/4, KHA degree 2", [&](Given& g) { early(g); g.c = {50, 1, 4, 2, 4, {}, {}, mtar}; }, false, ".400"},
      {"7 without 8: degrees apart", [](Given& g) { g.c.ODE_DER = 2; g.c.KAZ_KAD = 4; }, false, ".70"},
      {"9 with ERH9 on", [](Given& g) { g.p.switches.ERH9 = true; }, true, ".009"},
      {"no 9 with ERH9 off", [](Given&) {}, true, ".00"},
      {"no 9 without the service row", [](Given& g) { g.p.switches.ERH9 = true; }, false, ".00"},
  };
  for (const ConditionCase& k : cases) {
    Given g;
    k.set(g);
    EXPECT_EQ(dtd_condition(g.c, g.p, k.left_by_79_80), k.text) << k.what;
  }
  EXPECT_EQ(dtd_k1(mtar, mtar), "");
  EXPECT_EQ(dtd_k1(mtar.addDays(1), mtar), "X");
  // An empty entry date is not taken as late and gets no mark.
  EXPECT_EQ(dtd_k1({}, mtar), "");
}

TEST(PromotionDatePeriod, TakesWholeMonthsBetweenItsEnds) {
  struct Case {
    MonthYear start, end;
    QDate date;
    bool in;
  };
  // From October 2020 to March 2021 the start month is a larger number than the end month, so
  // comparing months without their years would fail these cases. An empty date is outside even a
  // period of eleven years.
  const Case cases[] = {
      {{10, 2020}, {3, 2021}, QDate(2020, 11, 30), true}, {{10, 2020}, {3, 2021}, QDate(2021, 2, 1), true},
      {{10, 2020}, {3, 2021}, QDate(2020, 10, 1), true},  {{10, 2020}, {3, 2021}, QDate(2021, 3, 31), true},
      {{10, 2020}, {3, 2021}, QDate(2020, 9, 30), false}, {{10, 2020}, {3, 2021}, QDate(2021, 4, 1), false},
      {{5, 2022}, {5, 2022}, QDate(2022, 5, 31), true},   {{5, 2022}, {5, 2022}, QDate(2022, 4, 30), false},
      {{5, 2022}, {5, 2022}, QDate(2022, 6, 1), false},   {{1, 2020}, {12, 2030}, QDate(), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(in_period(c.date, c.start, c.end), c.in) << c.date.toString(Qt::ISODate).toStdString();
  // The years are compared first. Only within one year do the months decide, so 5 to 3 of 2020 is
  // refused with the month numbers.
  EXPECT_EQ(tekoli_period_problem({1, 2020}, {12, 2019}), "2019 < 2020  olamaz");
  EXPECT_EQ(tekoli_period_problem({5, 2020}, {3, 2020}), "3 < 5  olamaz");
  EXPECT_EQ(tekoli_period_problem({5, 2020}, {5, 2020}), "");
  // Month 12 to month 1 is accepted because the year goes up.
  EXPECT_EQ(tekoli_period_problem({12, 2019}, {1, 2020}), "");
}

// Rows with only a number and a name, counted from 1, so that "Kişi 47" on a page identifies the
// 47th line.
std::vector<DtdRow> dtd_rows(int n) {
  std::vector<DtdRow> rows;
  rows.resize(size_t(n));
  for (int i = 0; i < n; ++i) {
    rows[size_t(i)].SIC_NUM = 1000 + i;
    rows[size_t(i)].AD_SOY = QStringLiteral("Kişi %1").arg(i + 1);
  }
  return rows;
}

TEST(FirstDegreeReport, EndsAPageAfterEvery46Lines) {
  using testing_support::find_text;
  using testing_support::page_texts;
  const QDate day(2024, 4, 3);
  // Exactly 46 lines must not open an empty second page; the 47th is the first to need one.
  EXPECT_EQ(dtd_report(dtd_rows(46), day).count(), 1);
  const report::Pages pages = dtd_report(dtd_rows(47), day);
  ASSERT_EQ(pages.count(), 2);
  const auto first = page_texts(pages, 0), second = page_texts(pages, 1);
  for (const char* t : {"T. C.  VELMORA  ÜNİVERSİTESİ", "PERSONEL  DAİRE  BAŞKANLIĞI", "PERSONEL  KADEME  TERFİ  LİSTESİ",
                        "V.Ü.BİLGİ İŞLEM MERKEZİ", "03/04/2024", "SİCİL NO", "ÖDE", "Kişi 46"})
    EXPECT_TRUE(find_text(first, QString::fromUtf8(t))) << t;
  EXPECT_FALSE(find_text(first, "Kişi 47"));
  EXPECT_TRUE(find_text(second, "Kişi 47"));
  EXPECT_FALSE(find_text(second, "SİCİL NO")) << "the title band is printed once";
}

TEST(PromotionDateReport, RepeatsTheTitleAfterEvery48Lines) {
  using testing_support::find_text;
  using testing_support::page_texts;
  auto lines = [](int n) {
    std::vector<ServiceLine> out;
    out.resize(size_t(n));
    for (int i = 0; i < n; ++i) out[size_t(i)].AD_SOY = QStringLiteral("Kişi %1").arg(i + 1);
    return out;
  };
  // The limit here is 48 lines, and a full page again brings no empty one after it.
  EXPECT_EQ(tekoli_report(lines(48), QDate(2024, 4, 3)).count(), 1);
  const report::Pages pages = tekoli_report(lines(49), QDate(2024, 4, 3));
  ASSERT_EQ(pages.count(), 2);
  const auto second = page_texts(pages, 1);
  // Unlike the first-degree report, the second page repeats the title, the column heads and the
  // date.
  for (const char* t : {"T.C. ", " VELMORA  ÜNİVERSİTESİ", "ADI - SOYADI", "ÜNVANI", "TARİH", "ÇALIŞTIĞI BİRİM",
                        "HİZMET SÜRESİ", "03/04/2024", "Kişi 49"})
    EXPECT_TRUE(find_text(second, QString::fromUtf8(t))) << t;
  EXPECT_FALSE(find_text(second, "Kişi 48"));
}

// Opened without text mode, so CR and LF reach the comparison unchanged. A file that cannot be
// opened gives an empty array.
QByteArray bytes_of(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// These rows must match the fixture dtd.txt byte for byte, so a change here needs the same change
// there. They cover Turkish letters, numbers of two, five and six digits, and an empty entry date.
std::vector<DtdRow> golden_dtd_rows() {
  DtdRow a{".100", "", 42, "Öğretim Görevlisi", "Şükrü Işıkçı", "Güzel Sanatlar Fakültesi", QDate(1990, 9, 1), 3, "3/2", "5/2", "3/2", {}, {}, {}};
  DtdRow b{".0789", "X", 12345, "Doçent", "Ayşe Gül Öztürk", "Mühendislik Fakültesi", QDate(2002, 2, 2), 2, "2/9", "2/4", "2/5", {}, {}, {}};
  DtdRow c{".00", "X", 100110, "Profesör", "İlkay Çağlar", "Tıp Fakültesi", {}, 1, "1/4", "1/4", "1/4", {}, {}, {}};
  return {a, b, c};
}

TEST(FirstDegreeExport, WritesTheLayoutAndReplacesOnlyWhenTold) {
  QTemporaryDir dir;
  const QString golden = testing_support::source_path("tests/fixtures/promotions/dtd.txt");
  int asked = 0;
  // Builds a confirmation that gives a fixed answer and counts how often it is asked.
  auto answer = [&asked](bool yes) {
    return [&asked, yes](const QString&) {
      ++asked;
      return yes;
    };
  };
  ASSERT_TRUE(export_dtd(golden_dtd_rows(), dir.path(), "kontrol", answer(false)).ok());
  // A new file is written without a question, even though the answer would have been no.
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(bytes_of(dir.filePath("kontrol")), bytes_of(golden));
  const std::vector<DtdRow> one(1, golden_dtd_rows()[0]);
  EXPECT_EQ(export_dtd(one, dir.path(), "kontrol", answer(false)).status, textfile::Outcome::Status::kept_existing);
  // After a refusal the old three records must still be there untouched.
  EXPECT_EQ(bytes_of(dir.filePath("kontrol")), bytes_of(golden));
  ASSERT_TRUE(export_dtd(one, dir.path(), "kontrol", answer(true)).ok());
  EXPECT_EQ(asked, 2);
  // The blank line is CR and LF, 2 bytes; a record is 250 characters and its line end, 252 bytes.
  // That makes 254, with each letter, Turkish ones included, taking one byte.
  EXPECT_EQ(bytes_of(dir.filePath("kontrol")), bytes_of(golden).left(2 + 252)) << "the blank line and the one record";
  // An empty name, a path leading out of the folder, a colon and a reserved Windows device name
  // are all refused, even when the clerk would agree to overwrite.
  for (const char* bad : {"", "../x", "a:b", "NUL"})
    EXPECT_EQ(export_dtd(one, dir.path(), bad, answer(true)).status, textfile::Outcome::Status::bad_name) << bad;
}

TEST(PromotionDateExport, WritesAdsoyInTheWorkFolderAndCopiesIt) {
  QTemporaryDir dir;
  // Neither folder exists yet, so the export has to create both.
  const QString work = dir.filePath("out"), target = dir.filePath("a");
  const std::vector<ServiceLine> lines = {
      {"Şükrü Işıkçı", "Öğretim Görevlisi", QDate(2020, 11, 11), " 2 Ay 10 Gün", "Resim Bölümü"},
      {"Ayşe Gül Öztürk", "Doçent", QDate(2021, 2, 1), "21 Yıl 5 Ay", "Çağdaş Sanatlar Bölümü"}};
  const QByteArray golden = bytes_of(testing_support::source_path("tests/fixtures/promotions/adsoy.dat"));
  // The empty confirmation is enough for a first write. On the next call, when the files exist,
  // the same empty function counts as a no.
  ASSERT_TRUE(export_adsoy(lines, work, target, {}).ok());
  EXPECT_EQ(bytes_of(work + "/adsoy.dat"), golden);
  EXPECT_EQ(bytes_of(target + "/adsoy.dat"), golden);
  // A second export keeps both files unless the clerk says yes.
  EXPECT_EQ(export_adsoy({}, work, target, {}).status, textfile::Outcome::Status::kept_existing);
  EXPECT_EQ(bytes_of(target + "/adsoy.dat"), golden);
  ASSERT_TRUE(export_adsoy({lines[1]}, work, target, [](const QString&) { return true; }).ok());
  // The file has no heading line, so writing the second record alone equals the fixture after its
  // first line break.
  EXPECT_EQ(bytes_of(target + "/adsoy.dat"), golden.mid(golden.indexOf('\n') + 1));
  // A copy that cannot land says so with the file's name.
  QFile blocker(dir.filePath("blocked"));
  // Puts an ordinary file where the target folder would have to be, so the copy cannot succeed
  // while the work folder can still be written.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const textfile::Outcome failed = export_adsoy(lines, work, dir.filePath("blocked"), [](const QString&) { return true; });
  EXPECT_FALSE(failed.ok());
  EXPECT_TRUE(failed.message().contains("**")) << failed.message().toStdString();
}

TEST(PromotionDateLines, TakeTheFirstDateOfTheChoiceAndTheServiceLength) {
  TekoliRow r;
  r.AD_SOY = "Ali";
  r.KAD_UNV = "Memur";
  r.KAD_BIR = "Muhasebe";
  r.MEM_TAR = QDate(2000, 1, 1);
  r.EME_TAR = QDate(2019, 5, 1);
  r.KAZ_TAR = QDate(2020, 3, 1);
  r.ODE_TAR = QDate(2020, 2, 1);
  TekoliParams p;
  p.start = {1, 2020};
  p.end = {12, 2020};
  // With all tracks the order EM, KHA, GA decides, not the calendar: EM of 2019 is outside the
  // period, so KHA of 1 March wins over the earlier GA of 1 February. With retirement only EM is
  // looked at and nothing fits.
  const std::pair<TrackDates, QDate> cases[] = {{TrackDates::all, QDate(2020, 3, 1)},
                                                {TrackDates::payment, QDate(2020, 2, 1)},
                                                {TrackDates::retirement, QDate()}};
  for (const auto& [choice, date] : cases) {
    p.dates = choice;
    // A row without a fitting date still gives a line, with an empty date.
    const ServiceLine l = service_lines({r}, p).at(0);
    EXPECT_EQ(l.TARIH, date) << int(choice);
    // The length of service runs from the entry date to the date chosen for the line, not to
    // today.
    EXPECT_EQ(l.HIZ_SUR, frame::duration_text(r.MEM_TAR, date));
    EXPECT_EQ(l.UNV_ADI, "Memur");
    EXPECT_EQ(l.HIZ_ADI, "Muhasebe");
  }
}

}  // namespace
