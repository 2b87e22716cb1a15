/*
 * Checks the text files written from category records: the exact bytes, which records are skipped,
 * the row range, number formatting and the folder they land in. Records are built from a blank one
 * by setting fields by position, then passed to write_records() or turned into a single line by
 * record_line(). Each file test works below its own settings folder, which stands in for drive C.
 * The golden files under tests/fixtures belong to the sample records here, so the two have to be
 * changed together.
 */
#include "exchange/hitap/records.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/sys/settings.h"
#include "tests/support/file_bytes.h"
#include "tests/support/own_settings.h"
#include "tests/support/source_path.h"

namespace {

using namespace hitap;
using testing_support::file_bytes;

struct Value {
  int field;
  QVariant value;
};

// Fields not listed keep what the blank record holds, and this reaches the file: an unset date
// comes out as 0001-01-01 in the lines tested below. `category` picks the layout, and the field
// numbers are positions within it.
Record record(int category, std::initializer_list<Value> values) {
  const Layout& l = category_layout(category);
  Record r = blank_record(l);
  for (const Value& v : values) set_field(l, r, v.field, v.value);
  return r;
}

// The first person leaves the birth date and second surname unset and the second fills them, so
// the golden file covers both forms. The Turkish letters put the file's encoding under test as
// well.
std::vector<Record> personal_data() {
  using namespace q1;
  return {record(1, {{SIC_NUMX, 1234}, {TC_NUM, "12345678901"}, {EME_NUM, "123456780"}, {PER_ADI, "Ali"},
                     {SOY_ADI, "Çiğdemoğlu"}, {CINS, "E"}, {MEM_TAR, "1999-09-01"}, {SIC_NUM, 1234}, {YET_SEV, 3},
                     {SEBEP, 2}, {DURUM, "0"}}),
          record(1, {{SIC_NUMX, 77}, {TC_NUM, "98765432109"}, {EME_NUM, "        0"}, {PER_ADI, "Şükrü"},
                     {SOY_ADI, "Işık"}, {SOY_AD1, "Öztürk"}, {DOG_TAR, "1970-01-31"}, {CINS, "K"},
                     {MEM_TAR, "2001-02-03"}, {SIC_NUM, 77}, {MAL_KOD, 1}, {YET_SEV, 3}, {DURUM, "1"}})};
}

std::vector<Record> service_documents() {
  using namespace q8;
  // One grade and step are spread over the KAD, ODE, KHA and EME fields, while `gos` goes to
  // EME_GOS alone; the other two GOS fields stay at 1320.
  auto line = [](int stnm, const QString& bas, const QString& bit, int ttar, int der, int kad, double gos, int xseb,
                 const QString& kur, const QString& place) {
    return record(8, {{STNM, stnm}, {SIC_NUM, 1234}, {TC_NUM, "12345678901"}, {PER_ADI, "Ali"},
                      {SOY_ADI, "Çiğdemoğlu"}, {BAS_TAR, bas}, {BIT_TAR, bit}, {GOR_BIR, place}, {UNV_KOD, 101},
                      {HIZ_SIN, "GİH"}, {KAD_DER, der}, {ODE_DER, der}, {ODE_KAD, kad}, {ODE_GOS, 1320},
                      {KHA_DER, der}, {KHA_KAD, kad}, {KHA_GOS, 1320}, {EME_DER, der}, {EME_KAD, kad},
                      {EME_GOS, gos}, {XSEB_KOD, xseb}, {KUR_TAR, kur}, {TTAR, ttar}});
  };
  std::vector<Record> out{
      line(1, "1999-09-01", "2003-08-31", 1, 9, 1, 12.5, 1, "2012-05-07", "Velmora Lisesi; Müdürlük"),
      line(2, "1999-09-01", "2003-08-31", 2, 8, 2, 1320, 45, "", "Velmora Lisesi"),
      line(3, "1999-09-01", "2003-08-31", 0, 8, 2, 1320, 77, "2004-01-02", "Velmora Lisesi"),
      line(4, "2004-01-01", "", 1, 8, 2, 1320, 0, "", "Velmora Lisesi"),  // no reason code: no line
  };
  // Long names, a long workplace and six-digit numbers show what the line does with oversized
  // values, next to the ordinary records above.
  out.push_back(record(8, {{STNM, 5}, {SIC_NUM, 5}, {TC_NUM, "55555555555"}, {PER_ADI, "Abdurrahman Şerafettin Gökalp"},
                           {SOY_ADI, "Karamanoğlu Mehmetbey Ünlüsoy"}, {BAS_TAR, "2005-01-01"}, {BIT_TAR, "2006-01-01"},
                           {GOR_BIR, "Velmora Üniversitesi Rektörlüğü İdari Mali İşler Daire Başkanlığı"},
                           {UNV_KOD, 22511}, {YEV, QString(20, u'Y')}, {UCR, QString(20, u'U')}, {HIZ_SIN, "AÇ"},
                           {KAD_DER, 111111}, {ODE_DER, 222222}, {ODE_KAD, 333333}, {ODE_GOS, 444444},
                           {KHA_DER, 555555}, {KHA_KAD, 666666}, {KHA_GOS, 777777}, {EME_DER, 888888},
                           {EME_KAD, 999999}, {EME_GOS, 123456}, {XSEB_KOD, 1}, {KUR_TAR, "2012-12-31"}, {TTAR, 1}}));
  return out;
}

class HitapFiles : public ::testing::Test {
 protected:
  // Points the export setting at the test's own folder, so "C:\AAA\" ends up as c/AAA below it.
  void SetUp() override {
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, settings.folder() + "/c/"));
  }
  QString c(const QString& relative) const { return settings.folder() + "/c/" + relative; }
  testing_support::OwnSettings settings;
};

// The name is given with trailing blanks, yet the file is plain oz12.txt: the blanks are dropped
// and the extension is added.
TEST_F(HitapFiles, PersonalDataFileMatchesItsGoldenBytes) {
  const WriteResult r = write_records(category_layout(1), personal_data(), {"C:\\AAA\\", "oz12    "});
  EXPECT_TRUE(r.ok) << r.message.toStdString();
  EXPECT_EQ(r.message, "İşlemi Tamamlandı...");
  EXPECT_EQ(file_bytes(c("AAA/oz12.txt")), file_bytes(testing_support::source_path("tests/fixtures/exchange/hitap/oz12.txt")));
  EXPECT_FALSE(QFileInfo::exists(c("oz12.txt"))) << "only the service documents are copied";
}

TEST_F(HitapFiles, ServiceDocumentFileMatchesItsGoldenBytesAndIsCopiedToC) {
  int steps = 0;
  const WriteResult r =
      write_records(category_layout(8), service_documents(), {"C:\\AAA\\", "si3"}, [&](int) { ++steps; });
  EXPECT_TRUE(r.ok) << r.message.toStdString();
  EXPECT_EQ(r.message, "Kopyalama İşlemi Tamamlandı...");
  // Five records but four steps, because the one without a reason code produces no line and no
  // callback.
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(r.last_row, 4);
  const QByteArray golden = file_bytes(testing_support::source_path("tests/fixtures/exchange/hitap/si3.txt"));
  // An empty golden file would match an empty output, so it is ruled out first.
  ASSERT_FALSE(golden.isEmpty());
  EXPECT_EQ(file_bytes(c("AAA/si3.txt")), golden);
  EXPECT_EQ(file_bytes(c("si3.txt")), golden);
}

// Writing appends: after two runs with the same name the file holds the golden bytes twice.
// Anything that expects a fresh file therefore needs a new name or folder.
TEST_F(HitapFiles, ASecondWriteAddsItsLinesAfterTheFirst) {
  const std::vector<Record> records = personal_data();
  ASSERT_TRUE(write_records(category_layout(1), records, {"C:\\", "oz12"}).ok);
  ASSERT_TRUE(write_records(category_layout(1), records, {"C:\\", "oz12"}).ok);
  const QByteArray once = file_bytes(testing_support::source_path("tests/fixtures/exchange/hitap/oz12.txt"));
  EXPECT_EQ(file_bytes(c("oz12.txt")), once + once);
}

// The range counts records from 1 and includes both ends, and it counts the ones that give no
// line: 3 to 5 covers three records but writes only 3 and 5. A zero bound or a reversed range is
// refused before a file is opened. With the range switched off the bounds are not looked at, so 5
// to 3 does no harm there.
TEST_F(HitapFiles, RowRangeOfTheServiceDocuments) {
  std::vector<Record> ten;
  for (int i = 1; i <= 10; ++i)
    ten.push_back(record(8, {{q8::STNM, i}, {q8::SIC_NUM, i}, {q8::XSEB_KOD, i == 4 ? 0 : 1}, {q8::TTAR, 1}}));
  struct Case {
    bool on;
    int first, last;
    QString message;
    std::vector<int> written;  // the STNM of the lines
  };
  const Case cases[] = {
      {true, 3, 5, "Kopyalama İşlemi Tamamlandı...", {3, 5}},  // record 4 has no reason code
      {true, 0, 5, "satır sıfır olamaz..", {}},
      {true, 3, 0, "satır sıfır olamaz..", {}},
      {true, 5, 3, "satır aralığını kontrol ediniz..", {}},
      {false, 5, 3, "Kopyalama İşlemi Tamamlandı...", {1, 2, 3, 5, 6, 7, 8, 9, 10}},
  };
  int n = 0;
  for (const Case& k : cases) {
    // Each case gets its own file, so the existence check cannot be met by an earlier one.
    const QString name = QStringLiteral("r%1").arg(++n);
    std::vector<int> written;
    // The callback passes a row index counted from 0; adding 1 gives the STNM the record was built
    // with.
    const WriteResult r = write_records(category_layout(8), ten, {"C:\\", name, {k.on, k.first, k.last}},
                                        [&](int row) { written.push_back(row + 1); });
    EXPECT_EQ(r.message, k.message) << n;
    EXPECT_EQ(written, k.written) << n;
    EXPECT_EQ(r.opened, !k.written.empty()) << n;
    EXPECT_EQ(QFileInfo::exists(c(name + ".txt")), !k.written.empty()) << "a refused range opens nothing: " << n;
  }
}

TEST_F(HitapFiles, LinesOfTheOtherCategoriesStopAt255AndSkipTheirEmptyRecords) {
  const Layout& six = category_layout(6);
  // Three texts of 100 characters cannot fit into 255 together with the fields before them, so the
  // line has to be cut.
  const Record workplaces = record(6, {{2, "11111111111"}, {3, "Ayşe"}, {4, "Yılmaz"}, {5, "1"}, {6, "22222222222"},
                                      {12, QString(100, u'K')}, {13, QString(100, u'Ö')}, {14, QString(100, u'B')}});
  const QString line = record_line(six, workplaces);
  EXPECT_EQ(line.size(), 255);
  EXPECT_TRUE(line.startsWith("11111111111;Ayşe;Yılmaz;1;22222222222;0001-01-01;0001-01-01;0;KKK"));
  EXPECT_TRUE(skipped(six, record(6, {{2, "1"}, {6, "   "}}))) << "blank SGK";
  EXPECT_TRUE(skipped(category_layout(5), record(5, {{2, "1"}})) ) << "ANK 0";
  EXPECT_FALSE(skipped(category_layout(5), record(5, {{5, 3}})));
  // The buy-back line ends with its transfer date, blank or not, and no ";" after it.
  EXPECT_TRUE(record_line(category_layout(7), record(7, {{2, "1"}})).endsWith(";0;0;;;;0001-01-01;0001-01-01;0001-01-01"));
}

TEST_F(HitapFiles, AFolderThatCannotBeWrittenIsReportedWithoutCompletion) {
  // A file where the folder should be: refused whoever runs the test.
  QFile blocker(c("RO"));
  // The folder has to be created here, since the blocking file goes into it before anything has
  // been written.
  ASSERT_TRUE(QDir().mkpath(c("")) && blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const WriteResult r = write_records(category_layout(1), personal_data(), {"C:\\RO\\", "oz12"});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.message.contains("oz12.txt**")) << r.message.toStdString();
  EXPECT_FALSE(r.message.contains("Tamamlandı"));
}

// Numbers must appear as digits, never in exponent form, while 12.5 keeps its fraction. The
// 18-digit value is beyond what a double holds exactly, so a detour through one would change its
// last digits.
TEST_F(HitapFiles, LargeWholeNumbersAreWrittenAsTheirDigits) {
  const Layout& one = category_layout(1);
  struct Case {
    QVariant value;
    const char* written;
  };
  const Case cases[] = {{qint64(111111111111111111), "111111111111111111"}, {QString("111111111111111111"), "111111111111111111"},
                        {1e15, "1000000000000000"}, {1e17, "100000000000000000"}, {12.5, "12.5"}};
  for (const Case& k : cases) {
    const QString line = record_line(one, record(1, {{q1::SIC_NUM, k.value}}));
    // Splitting at ";" compares whole fields, so a longer number that merely contains the digits
    // does not pass.
    EXPECT_TRUE(line.split(u';').contains(QString::fromLatin1(k.written))) << k.written << " in " << line.toStdString();
    EXPECT_FALSE(line.contains("e+")) << line.toStdString();
  }
}

// A name of blanks counts as no name. Both are refused before anything is opened, otherwise a file
// called just ".txt" would appear.
TEST_F(HitapFiles, AnEmptyFileNameWritesNothing) {
  for (const char* name : {"", "   "}) {
    const WriteResult r = write_records(category_layout(1), personal_data(), {"C:\\", QString::fromLatin1(name)});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(r.message, "Birim seçiniz...");
  }
  EXPECT_FALSE(QFileInfo::exists(c(".txt")));
}

// Whatever drive is typed, the result lies below the export folder; even "D:\X\Y" does. Any ".."
// and the Windows device name NUL are refused, which hitap_folder() reports by returning an empty
// string.
TEST_F(HitapFiles, ThePathNeverLeavesTheExportFolder) {
  const QString root = QDir(c("")).absolutePath();
  struct Case {
    QString typed;
    bool refused;
  };
  const Case cases[] = {{"C:\\AAA\\", false}, {"C:\\", false}, {"", false}, {"D:\\X\\Y", false},
                        {"C:\\..\\", true},   {"..", true},     {"C:\\A\\..\\..\\B", true}, {"C:\\NUL\\", true}};
  for (const Case& k : cases) {
    QString problem;
    const QString folder = hitap_folder(k.typed, &problem);
    EXPECT_EQ(folder.isEmpty(), k.refused) << k.typed.toStdString();
    if (!k.refused) EXPECT_TRUE(QDir(folder).absolutePath().startsWith(root)) << k.typed.toStdString();
  }
}

// Records are filled by position, so a field added to a layout without its constant would send
// later values into the wrong columns. Comparing names with positions catches such a shift.
TEST(HitapLayouts, FieldPositionsOfTheBuildersMatchTheLayouts) {
  EXPECT_EQ(category_layout(1).index("SIC_NUM"), q1::SIC_NUM);
  EXPECT_EQ(category_layout(1).index("DURUM"), q1::DURUM);
  EXPECT_EQ(category_layout(8).index("TTAR"), q8::TTAR);
  EXPECT_EQ(category_layout(8).index("KUR_TAR"), q8::KUR_TAR);
  for (int k = 1; k <= category_count; ++k) {
    const Layout& l = category_layout(k);
    EXPECT_EQ(l.headings.size(), qsizetype(l.fields.size())) << k;
    EXPECT_EQ(l.fields[size_t(l.cal_field)].name, "CAL") << k;
  }
}

}  // namespace
