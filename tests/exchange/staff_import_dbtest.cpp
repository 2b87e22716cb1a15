/*
 * Checks the import of staff lines from a text file into the fpkad table, first the line parser on
 * its own and then the way through the database. A test writes a file into the output folder,
 * reads it back into rows with left-out and refused lines kept apart, saves the rows and looks at
 * what was committed. Reading, saving and the screen share the fixture's folder, database and
 * state. The last test takes the same path through the buttons of the dialog.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "exchange/staff_import.h"
#include "platform/textfile/code_page.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// The two helpers build input in the shape the reader expects: fields closed by stars and lines
// closed by CR LF.
class StaffImport : public PersonRecords {
 protected:
  // Writes the lines, CR LF, in code page 1254, as TCC.TXT of the output folder.
  QString write_file(const QStringList& lines, const QString& name = "TCC.TXT") {
    // The folder must exist before the open, as QFile creates files but no directories.
    QDir().mkpath(output_folder());
    QFile f(output_folder() + name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : lines) f.write(textfile::encode_1254(l) + "\r\n");
    // The file closes as f leaves scope here, which flushes the text before a test reads the path.
    return f.fileName();
  }
  // Seven filler characters go before the value because the parser skips that many after a star:
  // field("44") gives XXXXXXX44*, which is read as 44.
  static QString field(const QString& value) { return "XXXXXXX" + value + "*"; }
};

TEST(StaffLine, FieldsFollowTheStarRules) {
  struct Case {
    QString line;
    qint64 sic;
    QString tc;
    qint64 kad_ana, kad_alt, gor_ana, gor_alt, cal;
  };
  // A field counts once its closing star is there, and its first seven characters are skipped, so
  // "a" gives an empty value. A unit of four characters splits in two: 0512 gives main unit 5 and
  // sub-unit 12. One or two characters, blanks after them aside, are a main unit alone, as 12
  // gives 12 and 0, and three characters give 0 and 0. The status takes the last two of four, so
  // 0102 gives 2, while 01 gives 1 and 123 gives 0.
  const Case cases[] = {
      {"123*1234567" "12345678901*", 123, "12345678901", 0, 0, 0, 0, 0},  // number and identity only
      {"123 1234567 12345678901", 0, "", 0, 0, 0, 0, 0},                 // no "*": no field at all
      {"77*.......1*", 77, "1", 0, 0, 0, 0, 0},
      {"77*.......1", 77, "", 0, 0, 0, 0, 0},  // the last field lacks its closing "*"
      {"5*a*b*c*.......123*.......9*.......0512*.......8*.......0102*", 5, "", 0, 0, 5, 12, 2},  // a three-character unit
      {"5*a*b*c*.......7   *.......9*.......12*.......8*.......01*", 5, "", 7, 0, 12, 0, 1},
      {"5*a*b*c*.......0304*.......9*.......5*.......8*.......123*", 5, "", 3, 4, 5, 0, 0},  // a status of three
      {"x12*", 0, "", 0, 0, 0, 0, 0},  // no number
  };
  for (const Case& c : cases) {
    const exchange::StaffLine r = exchange::parse_staff_line(c.line);
    EXPECT_EQ(r.sic_num, c.sic) << c.line.toStdString();
    EXPECT_EQ(r.tc_num, c.tc) << c.line.toStdString();
    EXPECT_EQ(r.kad_ana, c.kad_ana) << c.line.toStdString();
    EXPECT_EQ(r.kad_alt, c.kad_alt) << c.line.toStdString();
    // The unit field fills a main unit and a sub-unit at most, so this stays 0 in every case.
    EXPECT_EQ(r.kad_abd, 0) << c.line.toStdString();
    EXPECT_EQ(r.gor_ana, c.gor_ana) << c.line.toStdString();
    EXPECT_EQ(r.gor_alt, c.gor_alt) << c.line.toStdString();
    EXPECT_EQ(r.cal_kod, c.cal) << c.line.toStdString();
  }
  // A full line: the blanks after the first name are trimmed, and the surplus field after the
  // status changes nothing before it.
  const exchange::StaffLine full =
      exchange::parse_staff_line("9*.......98765432109*.......Ayşe  *.......Çelik*.......0501*.......44*.......0502*.......45*.......0101*extra*");
  EXPECT_EQ(full.first_name, "Ayşe");
  EXPECT_EQ(full.surname, "Çelik");
  EXPECT_EQ(full.kad_unv, 44);
  EXPECT_EQ(full.gor_unv, 45);
  EXPECT_EQ(full.cal_kod, 1);
}

// The length is judged after trailing blanks are dropped, so eleven digits and two blanks pass,
// while ten digits or an empty text are stored as "0".
TEST(StaffLine, OnlyAnElevenCharacterIdentityIsStored) {
  EXPECT_EQ(exchange::stored_tc_number("12345678901"), "12345678901");
  EXPECT_EQ(exchange::stored_tc_number("12345678901  "), "12345678901");
  EXPECT_EQ(exchange::stored_tc_number("1234567890"), "0");
  EXPECT_EQ(exchange::stored_tc_number(""), "0");
}

// The blank line and the line without a star make the count of two; the CR LF after the last line
// adds no fifth, empty line. A ten-digit identity is no reason to leave a row out, as it is turned
// into "0" when saved.
TEST_F(StaffImport, ReadingLeavesOutLinesWithoutANumberAndAFailedOpenKeepsNothing) {
  write_file({"12*" + field("12345678901"), "", "no star here", "13*" + field("1234567890")});
  const exchange::StaffRead read = exchange::read_staff_file(exchange::staff_file_path("TCC.TXT"));
  ASSERT_TRUE(read.ok);
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.left_out, 2);
  const exchange::StaffRead missing = exchange::read_staff_file(exchange::staff_file_path("YOK.TXT"));
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.rows.empty());
  EXPECT_TRUE(missing.error.contains("YOK.TXT"));
}

// Refused lines are not left-out lines: a field in them cannot be taken as it stands, so they are
// named with their line number and stay out of the left_out count.
TEST_F(StaffImport, LinesThatSayNoSoundValueAreNamedOnceAndNothingOfThemIsStored) {
  struct Case {
    QByteArray line;
    const char* named;  // nullptr: a sound line
  };
  // Kept as a QByteArray because a NUL inside a string literal would end the text there. In the
  // first case it brings ten digits to eleven characters, so a check of the length alone would not
  // catch it.
  const QByteArray nul(1, '\0');
  const Case cases[] = {
      {"21*XXXXXXX1234567890" + nul + "*", "TC_NUM alanında NUL karakteri var"},
      {"26.5*XXXXXXX12345678901*", "SIC_NUM alanındaki \"26.5\" tam sayı değil"},
      {"-17*XXXXXXX12345678901*", "SIC_NUM alanındaki \"-17\" tam sayı değil"},
      {"2" + nul + "7*XXXXXXX12345678901*", "SIC_NUM alanında NUL karakteri var"},
      {"28*XXXXXXX12345678901*XXXXXXXA*XXXXXXXB*XXXXXXX05*XXXXXXX4.5*", "KAD_UNV alanındaki \"4.5\" tam sayı değil"},
      {"29*XXXXXXX29292929290*", nullptr},
  };
  // The byte-order mark before the first line, which is sound.
  QByteArray bytes = "\xEF\xBB\xBF" "30*XXXXXXX30303030300*XXXXXXX" "\xC5\x9E" "ule*\r\n";
  for (const Case& c : cases) bytes += c.line + "\r\n";
  QDir().mkpath(output_folder());
  QFile f(output_folder() + "TCC.TXT");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  // Closing flushes the bytes, since the read below opens the path anew.
  f.close();

  const exchange::StaffRead read = exchange::read_staff_file(exchange::staff_file_path("TCC.TXT"));
  ASSERT_TRUE(read.ok);
  std::vector<qint64> numbers;
  for (const exchange::StaffLine& l : read.rows) numbers.push_back(l.sic_num);
  EXPECT_EQ(numbers, (std::vector<qint64>{30, 29}));
  EXPECT_EQ(read.rows[0].first_name, "Şule") << "a file with the mark is UTF-8";
  EXPECT_EQ(read.left_out, 0);
  QStringList named;
  int at = 1;
  for (const Case& c : cases) {
    ++at;
    if (c.named) named << QString::number(at) + ". satır: " + QString::fromUtf8(c.named);
  }
  EXPECT_EQ(read.refused, named);
  EXPECT_EQ(read.left_out_text(), "Okunamayan satırlar listeye alınmadı..\n" + named.join('\n'));

  const exchange::StaffSave saved = exchange::save_staff_rows(t.db(), state, read.rows);
  EXPECT_EQ(saved.code, 0);
  std::vector<qint64> stored;
  for (const schema::Fpkad& r : committed<schema::Fpkad>("ORDER BY SIC_NUM")) stored.push_back(r.SIC_NUM);
  EXPECT_EQ(stored, (std::vector<qint64>{29, 30}));
}

// The rows go in as 11, 12, 40, 11, 12, 40. Number 40 is held beforehand and fails both times; 11
// and 12 are added once and then fail as copies, which makes two added and four failures in row
// order. The overall code stays 0, because a row that fails does not stop the others.
TEST_F(StaffImport, SavingTwiceTheSameLinesAddsEachOnceAndReportsTheCopies) {
  add_cadre(40, 1, 1, 50);  // already on the cadre
  const QStringList lines = {"11*" + field("12345678901") + field("A") + field("B") + field("0203") + field("44") +
                                 field("5") + field("45") + field("0101"),
                             "12*" + field("1234567890"), "40*" + field("40404040400")};
  write_file(lines);
  exchange::StaffRead read = exchange::read_staff_file(exchange::staff_file_path("TCC.TXT"));
  const exchange::StaffRead again = exchange::read_staff_file(exchange::staff_file_path("TCC.TXT"));
  read.rows.insert(read.rows.end(), again.rows.begin(), again.rows.end());
  exchange::StaffSave saved;
  EXPECT_TRUE(sends_at_most(t.db(), 6, 12, [&] { saved = exchange::save_staff_rows(t.db(), state, read.rows); }));
  EXPECT_EQ(saved.code, 0);
  EXPECT_EQ(saved.added, 2);
  // The leading 40 is the registry number, while the 40 given to code_shown is the error code for
  // a number already held.
  EXPECT_EQ(saved.failures, (QStringList{"40  de kayıt hatası..." + db::code_shown(40), "11  de kayıt hatası..." + db::code_shown(40),
                                         "12  de kayıt hatası..." + db::code_shown(40), "40  de kayıt hatası..." + db::code_shown(40)}));
  const auto rows = committed<schema::Fpkad>("ORDER BY SIC_NUM");
  ASSERT_EQ(rows.size(), 3u);
  const schema::Fpkad& a = rows[0];
  EXPECT_EQ(a.SIC_NUM, 11);
  EXPECT_EQ(a.TC_NUM, "12345678901");
  EXPECT_EQ(a.KAD_ANA, 2);
  EXPECT_EQ(a.KAD_ALT, 3);
  EXPECT_EQ(a.KAD_UNV, 44);
  EXPECT_EQ(a.GOR_ANA, 5);
  EXPECT_EQ(a.GOR_UNV, 45);
  EXPECT_EQ(a.CAL_KOD, 1);
  EXPECT_FALSE(a.MEM_TAR.isValid());
  EXPECT_EQ(a.BAS_NED, "");
  EXPECT_EQ(rows[1].TC_NUM, "0") << "a ten-digit identity number";
  EXPECT_EQ(rows[1].CAL_KOD, 0);
  EXPECT_EQ(rows[2].TC_NUM, "") << "the row already held is left as it was";
}

TEST_F(StaffImport, ARowAddedByAnotherStationMeanwhileFailsAloneAtTheKey) {
  // The read of the held numbers misses what arrives between it and the add: here a trigger
  // stands for it, refusing one row, and the others are still kept.
  refuse_writes("INSERT", "fpkad", "NEW.SIC_NUM = 12");
  // The rows are built directly with nothing but a number, as the file plays no part here.
  std::vector<exchange::StaffLine> rows(3);
  rows[0].sic_num = 11;
  rows[1].sic_num = 12;
  rows[2].sic_num = 13;
  const exchange::StaffSave saved = exchange::save_staff_rows(t.db(), state, rows);
  EXPECT_EQ(saved.code, 0);
  EXPECT_EQ(saved.added, 2);
  ASSERT_EQ(saved.failures.size(), 1);
  // Just the start is compared, since the code after it comes from the trigger's refusal.
  EXPECT_TRUE(saved.failures[0].startsWith("12  de kayıt hatası..."));
  EXPECT_EQ(committed<schema::Fpkad>().size(), 2u);
}

TEST_F(StaffImport, AUserWithoutTheAddRightWritesNothing) {
  // The second flag is the one turned off. A refusal has its own member in the result, apart from
  // the code and the list of failed rows.
  set_rights(4, "1011");
  std::vector<exchange::StaffLine> rows(1);
  rows[0].sic_num = 11;
  ui::ScriptedPrompts prompts;
  const exchange::StaffSave saved = exchange::save_staff_rows(t.db(), state, rows);
  EXPECT_TRUE(saved.refused);
  EXPECT_EQ(prompts.last_text(), "Kayıt ekleme hakkınız yok..");
  EXPECT_TRUE(committed<schema::Fpkad>().empty());
}

TEST_F(StaffImport, ScreenReadsTwiceAndSaves) {
  write_file({"11*" + field("12345678901") + field("Ali") + field("Kaya"), "", "12*" + field("1234567890")});
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  // The steps are queued before tcaktar is called, since they run while its dialog is open.
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "AKTARMA (tcaktar) (tcc.txt)");
    EXPECT_EQ(text_of(d, "TFN"), "TCC.TXT");
    press(d, "BBUL");
    // A second read appends to the list: two sound lines read twice make four rows, so the save
    // adds the first pair and reports the second pair as copies.
    press(d, "BBUL");
    auto* list = child<ui::ListBox>(d, "KODLST");
    ASSERT_EQ(list->list()->size(), 4);
    EXPECT_EQ(list->list()->display_text(0, 2), "Ali");
    EXPECT_EQ(list->list()->display_text(3, 0), "12");
    // The blank line was met in both reads, but the message counts one read and not their sum.
    EXPECT_EQ(prompts.last_text(), "Sicil numarası olmayan 1 satır listeye alınmadı..");
    screenshot(d, "tcaktar.png");
    expect_fits_screen(d);
    press(d, "BKAYIT");
    EXPECT_EQ(prompts.last_text(), "11  de kayıt hatası..." + db::code_shown(40) + "\n12  de kayıt hatası..." + db::code_shown(40));
    type(d, "TFN", "YOK.TXT");
    press(d, "BBUL");
    EXPECT_EQ(list->list()->size(), 4) << "a file that cannot be read adds nothing";
    press(d, "BCIKIS");
  });
  exchange::tcaktar(ctx);
  EXPECT_EQ(committed<schema::Fpkad>().size(), 2u);
}

}  // namespace
