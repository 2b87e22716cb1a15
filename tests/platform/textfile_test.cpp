#include "tests/support/source_path.h"
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <ostream>

#include "platform/textfile/code_page.h"
#include "platform/textfile/export_file.h"
#include "platform/textfile/record_layout.h"
#include "platform/textfile/text_reader.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace textfile;

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

QByteArray read_bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void put_bytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

QString fixture(const char* name) {
  return testing_support::source_path(QStringLiteral("tests/fixtures/textfile/") + name);
}

TEST(TextFileCodePage, PlacesTheTurkishAndWindowsCharacters) {
  struct Case {
    const char* text;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"ĞğİıŞş", "\xD0\xF0\xDD\xFD\xDE\xFE"},
      {"ÇçÖöÜü", "\xC7\xE7\xD6\xF6\xDC\xFC"},
      {"€‚‘’“”–—™Ÿ", "\x80\x82\x91\x92\x93\x94\x96\x97\x99\x9F"},
      {"İ", "\xDD"},                     // I and a combining dot above, composed
      {"ÐÝÞðýþ", "??????"},             // the Latin-1 letters the Turkish ones replace
      {"a\xF0\x9F\x98\x80z", "a?z"},     // one character outside the basic plane, one mark
  };
  for (const auto& c : cases) EXPECT_EQ(encode_1254(q(c.text)), c.bytes) << c.text;

  qsizetype unmapped = -1;
  encode_1254(q("ÐxŸ\xE4\xB8\x80"), &unmapped);
  EXPECT_EQ(unmapped, 2);
}

TEST(TextFileCodePage, EveryByteReadsAndWritesBackUnchanged) {
  QByteArray all(256, '\0');
  for (int b = 0; b < 256; ++b) all[b] = char(b);
  const QString text = decode_1254(all);
  EXPECT_EQ(encode_1254(text), all);

  // An independent table, where this Qt has one, must agree on every byte.
  QStringDecoder icu("windows-1254");
  if (!icu.isValid()) GTEST_SKIP() << "no windows-1254 converter in this Qt to compare with";
  const QString reference = icu(all);
  ASSERT_EQ(reference.size(), 256);
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(text.at(b).unicode(), reference.at(b).unicode()) << "byte " << std::hex << b;
}

TEST(TextFileLayout, FitsFieldsToTheirWidths) {
  struct Case {
    Field field;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {Field::text(6), "Şeker", "Şeker "},
      {Field::text(3), "Şeker", "Şek"},
      {Field::text(0), "x", ""},
      {Field::number(5), "101", "  101"},
      {Field::number(5, u'0'), "42", "00042"},
      {Field::number(5, u'0'), "-42", "-0042"},
      {Field::number(5), "1,250", "1,250"},
      {Field::number(5), "123,456", "123,456"},
      {Field::whole(4), "12", "12  "},
      {Field::whole(4), "12345", "12345"},
      {Field::trimmed(), "  Ali   ", "  Ali"},
      {Field::as_is(), "  Ali   ", "  Ali   "},
  };
  for (const auto& c : cases) EXPECT_EQ(Layout{{c.field}}.format({q(c.value)}), q(c.expected)) << c.value;
}

TEST(TextFileLayout, AValueWiderThanItsNumberFieldIsReportedNeverReplaced) {
  const Layout layout{{Field::text(2), Field::number(5), Field::whole(3), Field::whole(3)}, QStringLiteral(";")};
  Overflow overflow;
  EXPECT_EQ(layout.format({q("Ayşe"), q("12"), q("7")}, &overflow), q("Ay;   12;7  ;   "));
  EXPECT_FALSE(overflow) << "a text is cut to its width, a number that fits is not reported";
  EXPECT_EQ(layout.format({q(""), q("123,456"), q("1234"), q("99999")}, &overflow), q("  ;123,456;1234;99999"));
  ASSERT_TRUE(overflow);
  EXPECT_EQ(overflow.field, 1) << "the first that did not fit";
  EXPECT_EQ(overflow.value, q("123,456"));
  EXPECT_EQ(overflow.person_message(100001, q("MIKTAR")),
            q("100001 nolu kişinin MIKTAR alanına 123,456 değeri sığmıyor (5 karakter). Dosya yazılmadı."));
}

TEST(TextFileLayout, JoinsFieldsWithSeparatorAndTerminator) {
  const Layout separated{{Field::trimmed(), Field::as_is(), Field::trimmed()}, QStringLiteral(";")};
  EXPECT_EQ(separated.format({q("Ayşe   "), q("1234"), q("")}), q("Ayşe;1234;"));
  EXPECT_EQ(separated.format({q("Ayşe")}), q("Ayşe;;")) << "missing values are empty";

  const Layout terminated{{Field::text(4), Field::as_is()}, {}, QStringLiteral("*")};
  EXPECT_EQ(terminated.format({q("ab"), q("7"), q("ignored")}), q("ab  *7*"));
}

TEST(TextFileLayout, WritesNumbersAndDatesAsTheExportsDo) {
  const std::pair<qint64, const char*> grouped[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1250, "-1,250"}};
  for (const auto& [n, text] : grouped) EXPECT_EQ(whole_number(n, true), q(text)) << n;
  EXPECT_EQ(whole_number(1234567), q("1234567"));

  const std::pair<double, const char*> plain[] = {{2, "2"},
                                                  {0, "0"},
                                                  {-7, "-7"},
                                                  {12.5, "12.5"},
                                                  {1234.25, "1234.25"},
                                                  {0.001, "0.001"},
                                                  {1e15, "1000000000000000"},
                                                  {-1e15, "-1000000000000000"},
                                                  {1.5e17, "150000000000000000"},
                                                  {1e20, "100000000000000000000"},
                                                  {123456789012.5, "123456789012.5"}};
  for (const auto& [n, text] : plain) EXPECT_EQ(plain_number(n), q(text)) << n;

  const std::pair<QDate, const char*> dates[] = {{QDate(2024, 1, 5), "05/01/2024"}, {QDate(1999, 12, 31), "31/12/1999"},
                                                 {QDate(1000, 10, 20), "20/10/1000"}, {QDate(9999, 9, 9), "09/09/9999"},
                                                 {QDate(2008, 2, 29), "29/02/2008"}, {QDate(), ""}};
  for (const auto& [date, text] : dates) EXPECT_EQ(date_dmy(date), q(text)) << date.toString(Qt::ISODate).toStdString();
  // Years of other widths as the date's own text gives them.
  for (const QDate& far : {QDate(999, 1, 2), QDate(12345, 6, 7), QDate(-44, 3, 15)})
    EXPECT_EQ(date_dmy(far), far.toString(u"dd/MM/yyyy"));
}

// Free-cadre lines: code in 5 with thousands, the 42-character name, the
// count and the date, two blanks between.
TEST(TextFileExport, FreeCadreFileMatchesTheGoldenBytes) {
  QTemporaryDir dir;
  const Layout layout{{Field::number(5), Field::text(42), Field::as_is(), Field::as_is()}, QStringLiteral("  ")};
  struct Entry {
    qint64 code;
    const char* name;
    int count;
    QDate date;
  };
  const Entry entries[] = {
      {101, "PROFESÖR", 2, QDate(2024, 1, 15)},
      {1250, "ÖĞRETİM GÖREVLİSİ (ŞUBE MÜDÜRÜ)", 12, QDate(2023, 9, 1)},
      {5, "araştırma görevlisi ığüşöç İĞÜŞÖÇ", 0, QDate(2049, 12, 31)},
      {123456, "UZMAN DOKTOR VE ÇOK UZUN BİR ÜNVAN ADI ŞÖYLE Kİ", 7, QDate()},  // no room: not written
  };
  ExportFile file(dir.path(), QStringLiteral("serbest.txt  "), {.line_width = 250});
  ASSERT_TRUE(file.open({}).ok());
  for (const auto& e : entries) {
    Overflow overflow;
    const QString line =
        layout.format({whole_number(e.code, true), q(e.name), plain_number(e.count), date_dmy(e.date)}, &overflow);
    EXPECT_EQ(bool(overflow), e.code == 123456) << e.code;
    if (!overflow) file.write_line(line);
  }
  const Outcome done = file.commit();
  ASSERT_TRUE(done.ok()) << done.error.toStdString();
  EXPECT_EQ(done.path, QDir::toNativeSeparators(dir.filePath("serbest.txt")));
  EXPECT_EQ(read_bytes(dir.filePath("serbest.txt")), read_bytes(fixture("free_cadres.txt")));
}

TEST(TextFileExport, KeepsEachLineOneRecordOfItsWidth) {
  QTemporaryDir dir;
  const Outcome r = write_export(dir.path(), QStringLiteral("a.txt"),
                                 {q("adres:\r\nAnkara\nÇankaya"), QString(300, u'x') + q("ş")}, {},
                                 {.line_width = 250});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(read_bytes(dir.filePath("a.txt")), "adres: Ankara \xC7" "ankaya\r\n" + QByteArray(250, 'x') + "\r\n");
}

TEST(TextFileExport, WritesEveryLineOfAFileLargerThanOneWrite) {
  // Several hundred kilobytes, a line to compose and one with a character the code page lacks
  // among them: each line's bytes follow the last line's, whatever was written before.
  QStringList lines;
  QByteArray expected;
  for (int i = 0; i < 6000; ++i) {
    const QByteArray n = QByteArray::number(i);
    if (i % 1000 == 500) {
      lines << QString::fromUtf8("I\u0307") + QString::fromLatin1(n) + QStringLiteral("   ");
      expected += "\xDD" + n + "\r\n";
    } else if (i % 1000 == 700) {
      lines << QString::fromLatin1(n) + QString::fromUtf8("\u4E2D");
      expected += n + "?\r\n";
    } else {
      lines << QString(100, u'x') + QString::fromLatin1(n) + q("ş ");
      expected += QByteArray(100, 'x') + n + "\xFE\r\n";
    }
  }
  QTemporaryDir dir;
  ASSERT_TRUE(write_export(dir.path(), QStringLiteral("b.txt"), lines, {}, {.line_width = 250}).ok());
  EXPECT_EQ(read_bytes(dir.filePath("b.txt")), expected);
  ASSERT_GT(expected.size(), 4 * 64 * 1024);
}

TEST(TextFileExport, RefusesNamesThatLeaveTheFolder) {
  QTemporaryDir root;
  const QString folder = root.filePath("A");
  const char* refused[] = {"../kacak.txt", "..", ".", "alt/dosya.txt", "alt\\dosya.txt", "C:dosya.txt",
                           "", "     ", "a\tb", "nul.txt", "COM1", "dos?ya", "x|y"};
  for (const char* name : refused) {
    QString problem;
    EXPECT_TRUE(checked_file_name(q(name), &problem).isEmpty()) << name;
    EXPECT_FALSE(problem.isEmpty()) << name;
    bool asked = false;
    const Outcome r = write_export(folder, q(name), {q("satır")}, [&](const QString&) { return asked = true; });
    EXPECT_EQ(r.status, Outcome::Status::bad_name) << name;
    EXPECT_FALSE(asked) << name;
  }
  EXPECT_TRUE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

  const std::pair<const char*, const char*> accepted[] = {
      {"adsoy.dat", "adsoy.dat"}, {"ÖZLÜK.txt   ", "ÖZLÜK.txt"}, {"ay 517.dat", "ay 517.dat"}, {"console.txt", "console.txt"}};
  for (const auto& [typed, name] : accepted) EXPECT_EQ(checked_file_name(q(typed)), q(name)) << typed;
}

TEST(TextFileExport, ReplacesOrAppendsToAnExistingFileOnlyAsTold) {
  struct Case {
    const char* label;
    WhenExists when;
    bool answer;
    QByteArray old_bytes;
    Outcome::Status status;
    bool asked;
    QByteArray result;
  };
  const Case cases[] = {
      {"replace refused", WhenExists::ask, false, "eski\r\n", Outcome::Status::kept_existing, true, "eski\r\n"},
      {"replace allowed", WhenExists::ask, true, "eski\r\n", Outcome::Status::ok, true, "yeni\r\n"},
      {"append", WhenExists::append, false, "eski\r\n", Outcome::Status::ok, false, "eski\r\nyeni\r\n"},
      {"append after unended line", WhenExists::append, false, "eski", Outcome::Status::ok, false, "eski\r\nyeni\r\n"},
  };
  for (const auto& c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kayit.txt");
    put_bytes(path, c.old_bytes);
    QString asked_about;
    const Outcome r = write_export(dir.path(), QStringLiteral("kayit.txt"), {q("yeni")},
                                   [&](const QString& p) {
                                     asked_about = p;
                                     return c.answer;
                                   },
                                   {.when_exists = c.when});
    EXPECT_EQ(r.status, c.status) << c.label;
    EXPECT_EQ(!asked_about.isEmpty(), c.asked) << c.label;
    if (c.asked) {
      EXPECT_EQ(asked_about, QDir::toNativeSeparators(path)) << c.label;
    }
    EXPECT_EQ(read_bytes(path), c.result) << c.label;
  }

  QTemporaryDir dir;
  bool asked = false;
  ASSERT_TRUE(write_export(dir.path(), QStringLiteral("yeni.txt"), {q("a")}, [&](const QString&) { return asked = true; }).ok());
  EXPECT_FALSE(asked) << "a new file needs no question";
}

TEST(TextFileExport, ReportsAFolderThatCannotBeWritten) {
  QTemporaryDir dir;
  // A folder below a plain file can be neither made nor written, even by root.
  put_bytes(dir.filePath("disket"), "x");
  const QString folder = dir.filePath("disket/A");

  const Outcome written = write_export(folder, QStringLiteral("adsoy.dat"), {q("satır")}, {});
  EXPECT_EQ(written.status, Outcome::Status::failed);
  EXPECT_FALSE(written.error.isEmpty());
  EXPECT_EQ(written.message(), written.path + "**" + written.error);

  // The diskette taken out between writing and closing.
  ExportFile vanishing(dir.filePath("B"), QStringLiteral("adsoy.dat"));
  ASSERT_TRUE(vanishing.open({}).ok());
  vanishing.write_line(q("satır"));
  ASSERT_TRUE(QDir(dir.filePath("B")).removeRecursively());
  const Outcome lost = vanishing.commit();
  EXPECT_EQ(lost.status, Outcome::Status::failed);
  EXPECT_FALSE(lost.error.isEmpty());

  ASSERT_TRUE(write_export(dir.path(), QStringLiteral("adsoy.dat"), {q("satır")}, {}).ok());
  const Outcome copied = copy_to_folder(dir.filePath("adsoy.dat"), folder, {});
  EXPECT_EQ(copied.status, Outcome::Status::failed);
  EXPECT_FALSE(copied.error.isEmpty());

  const Outcome unreadable = copy_to_folder(dir.filePath("yok.dat"), dir.filePath("C"), {});
  EXPECT_EQ(unreadable.status, Outcome::Status::failed);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("C/yok.dat")));
}

TEST(TextFileExport, CopiesTheFileAndAsksBeforeReplacingThere) {
  QTemporaryDir dir;
  ASSERT_TRUE(write_export(dir.path(), QStringLiteral("adsoy.dat"), {q("Işık"), q("Gül")}, {}).ok());
  const QString target = dir.filePath("A");

  ASSERT_TRUE(copy_to_folder(dir.filePath("adsoy.dat"), target, {}).ok());
  EXPECT_EQ(read_bytes(dir.filePath("A/adsoy.dat")), "I\xFE\xFDk\r\nG\xFCl\r\n");

  ASSERT_TRUE(write_export(dir.path(), QStringLiteral("adsoy.dat"), {q("yeni")}, [](const QString&) { return true; }).ok());
  EXPECT_EQ(copy_to_folder(dir.filePath("adsoy.dat"), target, [](const QString&) { return false; }).status,
            Outcome::Status::kept_existing);
  EXPECT_EQ(read_bytes(dir.filePath("A/adsoy.dat")), "I\xFE\xFDk\r\nG\xFCl\r\n");
  ASSERT_TRUE(copy_to_folder(dir.filePath("adsoy.dat"), target, [](const QString&) { return true; }).ok());
  EXPECT_EQ(read_bytes(dir.filePath("A/adsoy.dat")), "yeni\r\n");
}

TEST(TextFileReader, ReadsLinesOfEveryEnding) {
  QTemporaryDir dir;
  const QString path = dir.filePath("TCC.TXT");
  put_bytes(path, "1234*\xDD\xFE\xE7i*\r\nLF\n\nCR\r" + QByteArray(8, 'x') + "\r\nson\x1Asonras\xFD");
  TextReader reader(path, 6);
  ASSERT_TRUE(reader.open()) << reader.error().toStdString();
  QStringList lines;
  while (auto line = reader.next_line()) lines << *line;
  EXPECT_EQ(lines, (QStringList{q("1234*İ"), q("LF"), q(""), q("CR"), q("xxxxxx"), q("son")}));

  TextReader missing(dir.filePath("yok.txt"));
  EXPECT_FALSE(missing.open());
  EXPECT_FALSE(missing.error().isEmpty());
  EXPECT_FALSE(missing.next_line().has_value());
}

// What is not a regular file, or is larger than the cap, is refused before it is read.
TEST(TextFileReader, RefusesWhatIsNotARegularFileAndWhatIsTooLarge) {
  QTemporaryDir dir;
  const QString big = dir.filePath("BUYUK.TXT");
  put_bytes(big, QByteArray(101, 'x'));
  const QString fits = dir.filePath("SIGAR.TXT");
  put_bytes(fits, QByteArray(100, 'x'));
  const QString fifo = dir.filePath("boru");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  struct Case {
    QString path;
    qint64 limit;
    bool opens;
    const char* reason;  // part of error()
  } cases[] = {
      {fits, 100, true, ""},
      {big, 100, false, "çok büyük"},
      {dir.path(), 100, false, "dosya değil"},
      {fifo, 100, false, "dosya değil"},  // opening it would wait for a writer
      {"/dev/zero", 100, false, "dosya değil"},
  };
  for (const auto& c : cases) {
    TextReader r(c.path, 0, c.limit);
    EXPECT_EQ(r.open(), c.opens) << c.path.toStdString();
    EXPECT_TRUE(r.error().contains(QString::fromUtf8(c.reason))) << r.error().toStdString();
  }
}

}  // namespace
