// The SGK dumps on both engines: the class and education tables, the seven
// lists over a small fixture (a six-digit number, a person without identity,
// a woman, no military row, titles of no class, three currencies, education
// codes of no column), their files against golden files, the statement budget
// of a build, and the window's real buttons.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "exchange/sgk.h"
#include "platform/sys/settings.h"
#include "platform/textfile/export_file.h"
#include "platform/textfile/code_page.h"
#include "platform/ui/prompt.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace exchange;

namespace {

TEST(SgkTables, ServiceClassesEducationLevelsAndDurations) {
  // The pairs sit on the borders of the classes: 242 is still class 1 and 243 already class 3,
  // while 264, 272 and 280 lie in gaps and give 0.
  const std::pair<int, int> classes[] = {{201, 1}, {242, 1}, {243, 3}, {263, 3}, {264, 0}, {265, 4}, {271, 4},
                                         {272, 0}, {277, 6}, {279, 8}, {280, 0}, {281, 9}, {291, 9}, {101, 11},
                                         {109, 11}, {110, 0}, {0, 0}};
  for (const auto& [title, hiz] : classes) EXPECT_EQ(service_class(title), hiz) << title;
  // The levels do not follow the order of the codes: 18 comes between 3 and 4, and 10, 11 and 13
  // to 16 share level 12. Codes 0 and 17 have no level.
  const std::pair<int, int> levels[] = {{1, 2},   {2, 3},   {3, 4},   {18, 5},  {4, 6},   {5, 7},  {6, 8},
                                        {7, 8},   {8, 9},   {9, 10},  {12, 11}, {10, 12}, {11, 12}, {13, 12},
                                        {14, 12}, {15, 12}, {16, 12}, {17, 0},  {0, 0}};
  for (const auto& [code, level] : levels) EXPECT_EQ(sgk_education_level(code), level) << code;
  // The arguments are years, months and days, each written with two digits: 3, 1 and 26 become 03,
  // 01 and 26.
  EXPECT_EQ(yymmdd(3, 1, 26), "030126");
  EXPECT_EQ(yymmdd(0, 0, 0), "000000");
  const char* names[] = {"nhb", "hbb", "ab", "boh", "sgk", "egi", "eks"};
  for (int list = 1; list <= 7; ++list) EXPECT_EQ(sgk_default_name(list), names[list - 1]);
  struct Range {
    SgkChoice choice;
    bool usable;
  };
  // The first number is the kind of choice. Kind 1 ignores the bounds, kind 2 needs both to be
  // above 0 and in order, with equal bounds allowed, and kind 3 needs only the first.
  const Range ranges[] = {{{1, 0, 0}, true},   {{2, 10, 20}, true}, {{2, 20, 20}, true}, {{2, 0, 20}, false},
                          {{2, 10, 0}, false}, {{2, 20, 10}, false}, {{3, 5, 0}, true}};
  for (const Range& r : ranges) EXPECT_EQ(sgk_range_usable(r.choice), r.usable) << r.choice.sic1 << "-" << r.choice.sic2;
}

class SgkLists : public PersonRecords {
 protected:
  // A fixed day, because service still running is measured up to it; with the real date the
  // durations and the golden files would change daily.
  const QDate today{2024, 1, 15};

  void SetUp() override {
    PersonRecords::SetUp();
    ASSERT_TRUE(sys::set_setting(sys::key::export_a, output_folder() + "../a/"));
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, c_folder()));
    add_title(101, "Profesör");
    // Only title 101 gets a general code, so the other three show what list 1 writes without one.
    ASSERT_EQ(t->exec("UPDATE funv SET GEN_KOD = 1001 WHERE UNV_KOD = 101"), 0);
    // These three numbers are the gaps of the class table, so persons 123456, 40 and 41 have a
    // title but no service class.
    add_title(264, "Şoför");
    add_title(272, "Teknisyen");
    add_title(280, "Hemşire");

    // 12: everything filled, a long village name, three currencies, no insured service.
    identity(12, "12345678901", "63123", "Şükrü", "Işıkçı", 1, QDate(1963, 5, 4));
    ASSERT_EQ(t->exec("UPDATE pnk SET VER_NUM = 'A123456789', SOY_AD1 = 'Öztürk', BAB_ADI = 'Ali', "
                      "ANA_ADI = 'Ayşe', DOG_YER = 'İzmir', MAH_KOY = 'Çamlıbel Yukarı Mahallesi', CILT_NO = 12, "
                      "AIL_NUM = '34', SIR_NUM = '56', NUF_IL = 'İzmir', NUF_ILC = 'Karşıyaka', "
                      "SSK_NUM = '1234567890123', BAG_NUM = '' WHERE SIC_NUM = 12"),
              0);
    cadre(12, 101, QDate(1990, 9, 1), 1);
    // Code 3 ends in 1981 and code 14 in 1985. List 1 reports the later one as level 12, while
    // list 6 gives code 3 a column of its own.
    education(12, 3, QDate(1981, 6, 30));
    education(12, 14, QDate(1985, 6, 30));
    schema::Fborc b;
    b.SIC_NUM = 12;
    b.BOR_KOD = 1;
    b.BAS_TAR = QDate(1986, 1, 1);
    b.BIT_TAR = QDate(1987, 3, 3);
    b.YIL = 1;
    b.AY = 2;
    b.GUN = 3;
    // All three currencies are filled so that the choice between them shows: list 4 writes the
    // dollar amount, 1,234.50, and leaves the other two.
    b.TL = 1500000;
    b.YTL = 1.5;
    b.DOLAR = 1234.5;
    b.KANUN = "3201";
    ASSERT_EQ(t->add(b), 0);
    military(12, 2, QDate(1986, 1, 1), QDate(1987, 3, 3));
    service_record(12, QDate(1990, 9, 1), QDate(1995, 8, 31), 10, "Velmora Üniversitesi");

    // 123456: a six-digit number; a woman with a military row; a title of no class;
    // public and Bağ-Kur insured service; a pension number that does not match the birth year.
    identity(123456, "98765432109", "63999", "Ayşe Gül", "Öz", 2, QDate(1962, 1, 15));
    // Five characters instead of ten, so list 1 leaves the tax number empty.
    ASSERT_EQ(t->exec("UPDATE pnk SET VER_NUM = 'SHORT' WHERE SIC_NUM = 123456"), 0);
    cadre(123456, 264, QDate(2000, 2, 1), 5);
    // Code 1 makes military() set a commission date, 1 February 1988, which list 1 puts in place
    // of the entry date of 2000.
    military(123456, 1, QDate(), QDate());
    // One row holds only a total of days and the next only years, months and days, so both ways of
    // stating a duration are covered.
    insured(123456, 1, QDate(1995, 1, 1), 400, 0, 0, 0);
    insured(123456, 3, QDate(1997, 1, 1), 0, 2, 3, 4);
    education(123456, 4, QDate(1984, 6, 30));
    service_record(123456, QDate(2000, 2, 1), QDate(), 5, "Hastane");

    // 40: no identity record, no education.
    cadre(40, 272, QDate(2005, 3, 1), 7);
    // 41: a man without a military row, education of a code no column takes, two service rows.
    identity(41, "41414141410", "", "Can", "Er", 1, QDate(1975, 10, 10));
    cadre(41, 280, QDate(2001, 1, 1), 8);
    // Code 16 has a level in list 1 but no column in list 6, so this person gets a row there with
    // the education columns empty.
    education(41, 16, QDate(1999, 6, 30));
    // The later row is stored first, so list 2 can show the right order only by sorting on the
    // start date.
    service_record(41, QDate(2003, 1, 1), QDate(), 8, "İkinci");
    service_record(41, QDate(2001, 1, 1), QDate(2002, 12, 31), 9, "Birinci");
    load_lists();
  }
  QString c_folder() const { return output_folder() + "../c/"; }
  void identity(qint64 sic, const QString& tc, const QString& pension, const QString& first, const QString& surname,
                int sex, const QDate& born) {
    add_person(sic, tc, first, surname);
    // add_person takes no pension number, sex or birth date, so they are set afterwards. SSK_NUM
    // is emptied here, and person 12 gets one in a later update.
    ASSERT_EQ(t->exec("UPDATE pnk SET EME_NUM = :e, CIN_KOD = :c, DOG_TAR = :d, SSK_NUM = '' WHERE SIC_NUM = :s",
                      {{":e", pension}, {":c", sex}, {":d", born}, {":s", sic}}),
              0);
  }
  void cadre(qint64 sic, int title, const QDate& entry, int degree) {
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_UNV = title;
    c.GOR_UNV = title;
    c.KAD_DER = degree;
    c.MEM_TAR = entry;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  void education(qint64 sic, int code, const QDate& end) { add_education(sic, "Okul", "Fakülte", "Bölüm", end, code); }
  void military(qint64 sic, int code, const QDate& from, const QDate& to) {
    schema::Fask f;
    f.SIC_NUM = sic;
    f.ASK_KOD = code;
    f.BAS_TAR = from;
    f.BIT_TAR = to;
    f.KAT_TAR = from;
    f.SEV_TAR = to;
    // Only code 1 has a commission date; other codes leave it empty, and list 1 then falls back on
    // the entry date.
    f.MEZ_TAR = code == 1 ? QDate(1988, 2, 1) : QDate();
    f.SAY_GUN = 12;
    f.GOR_YER = "Ankara";
    f.SICIL = "1986/123";
    f.MUAF = "";
    ASSERT_EQ(t->add(f), 0);
  }
  void insured(qint64 sic, int kind, const QDate& from, int days, int years, int months, int d) {
    schema::Fsb s;
    s.SIC_NUM = sic;
    s.KUR_KOD = kind;
    s.BAS_TAR = from;
    // The end follows from the day total, so a row given in years, months and days ends on the day
    // it starts.
    s.BIT_TAR = from.addDays(days);
    s.GUN_TOP = days;
    s.YIL = years;
    s.AY = months;
    s.GUN = d;
    s.KT_FLG = 1;
    ASSERT_EQ(t->add(s), 0);
  }
  void service_record(qint64 sic, const QDate& from, const QDate& to, int degree, const QString& place) {
    schema::Sicoz s;
    s.SIC_NUM = sic;
    s.BAS_TAR = from;
    s.BIT_TAR = to;
    s.KAD_DER = degree;
    s.GOR_DER = degree;
    s.GOR_KAD = 1;
    s.KHA_GOS = 1100;
    s.EME_GOS = 800;
    s.KAZ_DER = degree;
    s.KAZ_KAD = 2;
    s.ONC_YER = place;
    s.SEBEP = "Atama";
    // Builds a row number from the person and the last digit of the start year: person 41 gets 413
    // for 2003 and 411 for 2001. Two rows of one person whose years share a last digit would get
    // the same number.
    s.SATNUM = int(sic % 1000) * 10 + from.year() % 10;
    ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
  }
  SgkBuild build(int list, SgkChoice c = {}) { return sgk_rows(t.db(), list, c, today); }
  static std::vector<qint64> numbers(const SgkBuild& b) {
    std::vector<qint64> out;
    for (const auto& r : b.rows) out.push_back(r.sic_num);
    return out;
  }
  // The lines as the text file holds them: code page 1254, CR LF.
  static QByteArray file_of(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) out += textfile::encode_1254(l) + "\r\n";
    return out;
  }
};

TEST_F(SgkLists, RowsOfEachList) {
  struct Case {
    int list;
    std::vector<qint64> rows, without_identity, without_education;
  };
  // Lists 2 and 5 give a row per record and not per person, hence 41 and 123456 twice. Person 40
  // stays in list 1 without an identity, is reported by lists 3 and 7 for the missing identity and
  // by list 6 for the missing education, and simply does not appear in the others.
  const Case cases[] = {
      {1, {12, 40, 41, 123456}, {}, {}},
      {2, {12, 41, 41, 123456}, {}, {}},
      {3, {12}, {40}, {}},  // 41 has no fask row, 123456 is a woman
      {4, {12}, {}, {}},
      {5, {123456, 123456}, {}, {}},
      {6, {12, 41, 123456}, {}, {40}},
      {7, {12, 41, 123456}, {40}, {}},
  };
  for (const Case& c : cases) {
    const SgkBuild b = build(c.list);
    EXPECT_EQ(b.code, 0);
    EXPECT_EQ(numbers(b), c.rows) << c.list;
    EXPECT_EQ(b.without_identity, c.without_identity) << c.list;
    EXPECT_EQ(b.without_education, c.without_education) << c.list;
  }
  // A range and one person.
  EXPECT_EQ(numbers(build(1, {2, 12, 41})), (std::vector<qint64>{12, 40, 41}));
  EXPECT_EQ(numbers(build(1, {3, 123456, 0})), (std::vector<qint64>{123456}));
  // A reversed range is no error at this level, it just matches nobody. The window refuses it
  // before building.
  EXPECT_TRUE(build(1, {2, 41, 12}).rows.empty());

  const SgkBuild one = build(1);
  // Rows 0 to 3 are persons 12, 40, 41 and 123456, and fields count from 0.
  auto v = [&](int row, int field) { return one.rows[size_t(row)].values[field].toString(); };
  EXPECT_EQ(one.rows[0].values.size(), 30);
  EXPECT_EQ(v(0, 2), "A123456789");
  EXPECT_EQ(v(3, 2), "") << "a tax number of other than ten characters";
  EXPECT_EQ(v(3, 3), "123456") << "the registry number whole";
  // The text is cut after twenty characters, in the middle of the last word.
  EXPECT_EQ(v(0, 11), QString("Çamlıbel Yukarı Mahallesi").left(20));
  EXPECT_EQ(v(0, 18), "11");
  EXPECT_EQ(v(0, 19), "1001");
  EXPECT_EQ(v(0, 20), "12") << "the latest education, code 14";
  EXPECT_EQ(v(3, 18), "0") << "title 264";
  EXPECT_EQ(v(1, 18), "0") << "title 272";
  EXPECT_EQ(v(2, 18), "0") << "title 280";
  EXPECT_EQ(v(3, 19), "0") << "a title without a general code";
  // Without an identity record, some fields hold "0" and others are empty, and the row keeps its
  // place.
  EXPECT_EQ(v(1, 0), "0");
  EXPECT_EQ(v(1, 1), "0");
  EXPECT_EQ(v(1, 2), "0");
  EXPECT_EQ(v(1, 4), "");
  EXPECT_EQ(v(1, 24), "") << "no identity: no service columns";
  EXPECT_EQ(v(0, 23), "01/09/1990");
  EXPECT_EQ(v(3, 23), "01/02/1988") << "the reserve officer's commission before the entry";
  EXPECT_EQ(v(0, 25), "") << "no public insured service";
  // A year counts as 360 days and a month as 30: 400 is 360 + 30 + 10, so one year, one month and
  // ten days.
  EXPECT_EQ(v(3, 25), "010110") << "400 days";
  EXPECT_EQ(v(3, 27), "020304");
  EXPECT_EQ(v(0, 29), "010203");
  // From the 1st to the 15th is 14 days, so the last day is not counted in: 23 years, 0 months, 14
  // days.
  EXPECT_EQ(v(2, 24), "230014") << "1 Jan 2001 to 15 Jan 2024";

  const SgkBuild two = build(2);
  EXPECT_EQ(two.rows[0].values[8].toString(), "11");
  // List 1 writes "0" for a title of no class, but list 2 leaves the field empty.
  EXPECT_EQ(two.rows[1].values[8].toString(), "") << "title 280: no class in list 2";
  EXPECT_EQ(two.rows[1].values[2].toString(), " 1/01/2001") << "the earlier row first, its day unfilled";
  EXPECT_EQ(two.rows[3].values[8].toString(), "") << "title 264";

  const SgkBuild four = build(4);
  EXPECT_EQ(four.rows[0].values[5].toString(), "      1,234.50");
  EXPECT_EQ(four.rows[0].values[6].toString(), "Dolar");
  EXPECT_EQ(four.rows[0].values[8].toString(), "01");

  const SgkBuild six = build(6);
  // Two fields come before the education columns, so this is the third column, where code 3 goes.
  EXPECT_EQ(six.rows[0].values[2 + 2].toString(), "30/06/1981") << "LBT";
  EXPECT_EQ(six.rows[1].values.mid(2), QVariantList(12, QString())) << "code 16 fills no column";

  const SgkBuild seven = build(7);
  // The first two digits of the pension number are compared with the birth year. X marks a
  // mismatch or a missing number, and a match leaves the field empty.
  EXPECT_EQ(seven.rows[0].values[2].toString(), "") << "63 and 1963";
  EXPECT_EQ(seven.rows[2].values[2].toString(), "X") << "63 and 1962";
  EXPECT_EQ(seven.rows[1].values[2].toString(), "X") << "no pension number";
}

// An empty date is day 0 on both engines: an unfinished education is never the
// latest beside a dated one, and a service row without a start comes first.
TEST_F(SgkLists, EmptyDatesSortAsDayZero) {
  // Code 4 would give level 6 and code 14 gives 12, so the field shows at once which of the two
  // was taken as the latest.
  education(12, 4, QDate());
  service_record(41, QDate(), QDate(2000, 12, 31), 9, "Sıfırıncı");
  const SgkBuild one = build(1);
  ASSERT_EQ(numbers(one), (std::vector<qint64>{12, 40, 41, 123456}));
  EXPECT_EQ(one.rows[0].values[20].toString(), "12") << "the dated code 14, not the undated 4";
  const SgkBuild two = build(2);
  ASSERT_EQ(numbers(two), (std::vector<qint64>{12, 41, 41, 41, 123456}));
  EXPECT_EQ(two.rows[2].values[2].toString(), " 1/01/2001") << "after the row without a start";
  EXPECT_EQ(two.rows[3].values[2].toString(), " 1/01/2003");
}

TEST_F(SgkLists, FilesOfTheListsAgainstGoldenFiles) {
  struct File {
    int list;
    const char* name;
    int width;  // of every line, 0: varies
  };
  // Lists 3 and 7 are checked separately below. List 1 has no fixed width because its fields are
  // trimmed.
  const File files[] = {{1, "nhb", 0}, {2, "hbb", 183}, {4, "boh", 84}, {5, "sgk", 45}, {6, "egi", 144}};
  for (const File& f : files) {
    const QStringList lines = sgk_text_lines(f.list, build(f.list).rows);
    for (const QString& l : lines) {
      EXPECT_TRUE(l.endsWith(';')) << f.name;
      if (f.width) EXPECT_EQ(l.size(), f.width) << f.name;
    }
    expect_golden_bytes(QStringLiteral("tests/fixtures/exchange/") + f.name, file_of(lines));
  }
  const QStringList three = sgk_text_lines(3, build(3).rows);
  ASSERT_EQ(three.size(), 1);
  EXPECT_EQ(three[0].size(), 161);
  // List 7 has rows for the screen but no text lines, so no file layout is expected of it.
  EXPECT_TRUE(sgk_text_lines(7, build(7).rows).isEmpty());
  const QStringList nhb = sgk_text_lines(1, build(1).rows);
  EXPECT_EQ(nhb[0].count(';'), 30);
  EXPECT_TRUE(nhb[0].endsWith(";;;;010203;")) << "empty durations trimmed to nothing: " << nhb[0].toStdString();

  // The second layout is made from the same list 1 rows but is built differently: 31 separators,
  // none at the end of the line, and empty durations kept as blanks.
  const QStringList sgk = sgk_format_lines(build(1).rows);
  for (const QString& l : sgk) {
    EXPECT_EQ(l.count(';'), 31);
    EXPECT_FALSE(l.endsWith(';'));
  }
  EXPECT_TRUE(sgk[0].contains(";      ;")) << "the empty public service: six blanks between separators";
  expect_golden_bytes("tests/fixtures/exchange/nufhiz.doc", file_of(sgk));
}

TEST_F(SgkLists, ABuyBackAmountIsWrittenWholeOrTheFileIsRefused) {
  struct Case {
    double tl;
    const char* miktar;  // the field as written; nullptr: refused
  };
  // The field has 17 characters, with the amount right-aligned in the first 14. 999,999.99 fits
  // with its separators; 1,234,567,890.00 would need 16, so they are dropped; 99999999999.99 fills
  // the 14 exactly; 1e12 needs 16 even without them and is refused. The refused amount has to stay
  // last, since the window part below builds from what the loop leaves in the table.
  const Case cases[] = {{999999.99, "    999,999.99   "},
                        {1234567890.0, " 1234567890.00   "},
                        {99999999999.99, "99999999999.99   "},
                        {1e12, nullptr}};
  for (const Case& k : cases) {
    // The other two currencies are set to 0, because the dollar amount from SetUp would otherwise
    // be written instead of this one.
    ASSERT_EQ(t->exec("UPDATE fborc SET TL = :tl, YTL = 0, DOLAR = 0 WHERE SIC_NUM = 12", {{":tl", k.tl}}), 0);
    QString refusal;
    const QStringList lines = sgk_text_lines(4, build(4).rows, &refusal);
    if (k.miktar) {
      ASSERT_EQ(lines.size(), 1) << k.tl;
      EXPECT_EQ(lines[0].split(u';').value(4), k.miktar) << k.tl;
      EXPECT_EQ(lines[0].size(), 84);
      EXPECT_TRUE(refusal.isEmpty());
    } else {
      EXPECT_TRUE(lines.isEmpty());
      EXPECT_EQ(refusal, "12 nolu kişinin MIKTAR alanına 1,000,000,000,000.00 değeri sığmıyor (17 karakter). "
                         "Dosya yazılmadı.");
    }
  }
  // Through the window: the message and no file, not even an old one replaced.
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { sgk(c); }, [&](QDialog* d) {
    press(d, "SEC_4");
    press(d, "BBUL");
    // Drops whatever the build said, so that only the message of the file button is compared.
    prompts.clear();
    press(d, "BDISKET");
    EXPECT_EQ(prompts.texts(), QStringList{"12 nolu kişinin MIKTAR alanına 1,000,000,000,000.00 değeri sığmıyor (17 "
                                           "karakter). Dosya yazılmadı."});
    EXPECT_FALSE(QFile::exists(c_folder() + "boh"));
  });
}

TEST_F(SgkLists, BuildSendsAtMostEightStatements) {
  // Thirty more persons make a statement sent per person go far over the limit of eight; the
  // number of statements must not grow with the rows.
  for (qint64 sic = 500; sic < 530; ++sic) {
    identity(sic, QString::number(50000000000 + sic), "1", "Ad", "Soyad", 1, QDate(1980, 1, 1));
    cadre(sic, 101, QDate(2000, 1, 1), 1);
    education(sic, 3, QDate(1998, 6, 1));
    insured(sic, 1, QDate(1995, 1, 1), 100, 0, 0, 0);
  }
  for (int list = 1; list <= 7; ++list)
    for (SgkChoice c : {SgkChoice{1, 0, 0}, SgkChoice{2, 500, 520}, SgkChoice{3, 510, 0}})
      EXPECT_TRUE(sends_at_most(t.db(), 8, 16, [&] { build(list, c); })) << list << " " << c.scc;
}

TEST_F(SgkLists, WindowBuildsSwitchesListsAndWrites) {
  std::vector<qint64> viewed;
  frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { viewed.push_back(sic); });
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { sgk(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "SGK ( 123 - sgk )");
    EXPECT_EQ(text_of(d, "DOS_ADI"), "nhb");
    EXPECT_TRUE(child<QRadioButton>(d, "SSS1")->isChecked());
    EXPECT_EQ(child<QRadioButton>(d, "SSS1")->text(), "C:/");
    auto* list = child<ui::ListBox>(d, "LIST");
    EXPECT_TRUE(sends_at_most(t.db(), 8, 16, [&] { press(d, "BBUL"); }));
    ASSERT_EQ(list->list()->size(), 4);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "4");
    EXPECT_EQ(list->list()->columns().size(), 30u);
    expect_fits_screen(d);
    screenshot(d, "sgk_list1.png");
    double_click_row(list, 3);
    EXPECT_EQ(viewed, (std::vector<qint64>{123456}));

    // A range with a bound 0, or reversed, keeps the rows.
    press(d, "SCC_2");
    // Both ranges are refused before anything is built, which is why the four rows of the last
    // build are still there.
    for (auto [from, to] : {std::pair{"0", "41"}, std::pair{"41", "12"}}) {
      type(d, "SIC1", from);
      type(d, "SIC2", to);
      prompts.clear();
      press(d, "BBUL");
      EXPECT_EQ(prompts.texts(), QStringList{"Sicil aralığını kontrol ediniz.."});
      EXPECT_EQ(list->list()->size(), 4);
    }

    // List 4, then one person added twice to list 7 with the persons left out told once.
    press(d, "SCC_1");
    press(d, "SEC_4");
    EXPECT_EQ(text_of(d, "DOS_ADI"), "boh");
    // Each list keeps its own rows, and list 4 has not been built yet.
    EXPECT_EQ(list->list()->size(), 0);
    press(d, "BBUL");
    EXPECT_EQ(list->list()->size(), 1);
    press(d, "SEC_7");
    prompts.clear();
    press(d, "BBUL");
    EXPECT_EQ(prompts.texts(), QStringList{"40 nolu kişinin kimlik bilgisi bulunamadı.."});
    press(d, "SCC_3");
    // The build for everyone gave three rows. One person is then added to them and not checked for
    // duplicates, so 12 appears twice and the list has 4, while KISI shows the 1 person of the
    // last build.
    type(d, "SIC1", "12");
    press(d, "BBUL");
    EXPECT_EQ(list->list()->size(), 4) << "the person added to the rows there";
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "1");
    screenshot(d, "sgk_list7.png");

    // BRPT with list 4 on show still writes list 1's rows.
    press(d, "SEC_4");
    prompts.clear();
    // No statement may be sent: the rows come from the first build of list 1, kept while other
    // lists were shown.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BRPT"); }));
    EXPECT_EQ(prompts.texts(), QStringList{"Report İşlemi Tamamlandı"});
    // The window builds with the real date, so the expected rows need it too and cannot use the
    // fixture's fixed day.
    EXPECT_EQ(file_bytes(c_folder() + "nufhiz.doc"), file_of(sgk_format_lines(sgk_rows(t.db(), 1, {}, QDate::currentDate()).rows)));

    // The text file of list 4 under its default name; list 1's under its own after it.
    prompts.clear();
    press(d, "BDISKET");
    EXPECT_EQ(prompts.texts(), QStringList{"İşlem Tamamlandı"});
    EXPECT_EQ(file_bytes(c_folder() + "boh"), file_of(sgk_text_lines(4, build(4).rows)));
    press(d, "SEC_1");
    EXPECT_EQ(list->list()->size(), 4) << "list 1 as it was built";
    press(d, "BDISKET");
    EXPECT_TRUE(QFile::exists(c_folder() + "nhb"));
    EXPECT_TRUE(QFile::exists(c_folder() + "boh"));

    // Names refused, and a target that cannot be written.
    type(d, "DOS_ADI", "");
    prompts.clear();
    press(d, "BDISKET");
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_NE(prompts.last_text(), "İşlem Tamamlandı");
    // A name that leads out of the export folder is refused with one message, and no file appears
    // there.
    type(d, "DOS_ADI", "../x");
    prompts.clear();
    press(d, "BDISKET");
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_FALSE(QFile::exists(c_folder() + "../x"));
    // A plain file stands where the export folder should be, so nothing can be created beneath it
    // and both file buttons must report the failure.
    QFile blocker(output_folder() + "../blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Changed while the window is open, so this also needs the folder to be looked up when a
    // button is pressed.
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, output_folder() + "../blocked/"));
    type(d, "DOS_ADI", "nhb");
    prompts.clear();
    press(d, "BDISKET");
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.last_text().contains("**")) << prompts.last_text().toStdString();
    prompts.clear();
    press(d, "BRPT");
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.last_text().contains("**")) << prompts.last_text().toStdString();
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, c_folder()));
  });
  // The registered screen outlives this test, but viewed does not. It is replaced by one that does
  // nothing, so that no later call writes through a dangling reference.
  frame::register_screen("kimgos", [](frame::ScreenContext&, qint64) {});
}

}  // namespace
