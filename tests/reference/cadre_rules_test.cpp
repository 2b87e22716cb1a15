// The cadre books' rules that need no database: the degree rule of the academic
// titles, the ledger's filters, the free-cadre export line, and the ledger
// printout read back from the .xlsx it writes.
#include <gtest/gtest.h>
#include <zip.h>

#include <QFile>
#include <QTemporaryDir>
#include <pugixml.hpp>
#include <string>

#include "platform/sheet/reader.h"
#include "reference/cadre_counts.h"
#include "reference/fser.h"
#include "reference/pdef.h"
#include "reference/pdef_listings.h"

namespace {

using namespace reference;

// ---------------------------------------------------------------- degree rule

struct DegreeCase {
  // The degree 0 in the row {105, 0, false, false} is refused under both rules, so a position
  // without a degree does not pass for that title.
  qint64 title, degree;
  bool counts_form, ledger;  // kadro's form; katelist's form and the ledger
};

// Most academic titles are tried on both sides of a limit: 101 takes degree 1 and refuses 2, 106
// refuses 3 and takes 4. Title 103 is where the two rules part: degrees 1 and 2 pass under
// cadre_ledger but not under cadre_counts, while 3 and 5 pass under both.
const DegreeCase degree_cases[] = {
    {101, 1, true, true},  {101, 2, false, false}, {102, 3, true, true},  {102, 4, false, false},
    {103, 1, false, true}, {103, 2, false, true},  {103, 3, true, true},  {103, 5, true, true},
    {103, 6, false, false}, {104, 7, true, true},  {104, 8, false, false}, {105, 0, false, false},
    {106, 3, false, false}, {106, 4, true, true},  {106, 7, true, true},  {107, 6, true, true},
    {107, 7, false, false}, {110, 15, true, true}, {200, 1, true, true},  {200, 12, true, true},
};

// title_degree_valid is held to the same column as the cadre_ledger rule, so a change to one of
// them has to be made in the other as well.
TEST(CadreDegreeRule, AcademicTitlesKeepTheirDegreesAndOthersTakeAny) {
  for (const auto& c : degree_cases) {
    EXPECT_EQ(degree_allowed(c.title, c.degree, DegreeRule::cadre_counts), c.counts_form) << c.title << "/" << c.degree;
    EXPECT_EQ(degree_allowed(c.title, c.degree, DegreeRule::cadre_ledger), c.ledger) << c.title << "/" << c.degree;
    EXPECT_EQ(title_degree_valid(c.title, c.degree), c.ledger) << c.title << "/" << c.degree;
  }
  // The title code comes before the degree in the text, and the whole string is compared, down to
  // its two closing dots.
  EXPECT_EQ(degree_refusal(101, 2), QString::fromUtf8("101 ünvan kodunda 2 derecesi hatalıdır.."));
}

// One move is reused and changed a field at a time, so each text depends on the outcome and the
// kind together.
TEST(CadreMoveMessages, NameTheCountsAsThePersonScreensShowThem) {
  CadreMove m;
  m.counts.SER_SAY = 3;
  m.counts.KUL_SAY = 3;
  m.outcome = MoveOutcome::no_room;
  m.kind = CadreMoveKind::into;
  EXPECT_EQ(m.message(), QString::fromUtf8("Kadro Uygun Değil.Serbest.:3 Kullanılan.:3"));
  m.kind = CadreMoveKind::between;
  // This text differs from the one for into in its dots around the numbers and in the plain i of
  // Kullanilan. A format string shared by both kinds would break one of them.
  EXPECT_EQ(m.message(), QString::fromUtf8("Yeni Kadroda Yer Yok...Serbest.:.3 Kullanilan.:.3"));
  m.kind = CadreMoveKind::back;
  EXPECT_EQ(m.message(), QString::fromUtf8("Kadroda yer yok veya Kadro hatası var..!!"));
  // The kind is still back, which gave a text a moment ago; once the outcome is moved, the message
  // is empty.
  m.outcome = MoveOutcome::moved;
  EXPECT_TRUE(m.message().isEmpty());
}

// ---------------------------------------------------------------- ledger filters

struct FilterCase {
  const char* what;
  // Lambdas without captures convert to these plain function pointers, so each table row has to
  // carry its values as literals.
  void (*select)(LedgerSelection&);
  void (*position)(schema::Pdef&);
  bool kept;
};

// Each row states only what differs from the base position set in the test. Ticking both boxes of
// a pair does not widen the choice: with DEG and DEG2 set, the sent row and the plain row are both
// dropped. A REZ of blanks counts as not reserved, and a position with a SIC_NUM but no AD_SOY
// counts as vacant. A lower title bound of 101 without an upper one still keeps title 250.
const FilterCase filter_cases[] = {
    {"no filter", [](LedgerSelection&) {}, [](schema::Pdef&) {}, true},
    {"other degree", [](LedgerSelection& s) { s.degree = 3; }, [](schema::Pdef& p) { p.KAD_DER = 4; }, false},
    {"same degree", [](LedgerSelection& s) { s.degree = 4; }, [](schema::Pdef& p) { p.KAD_DER = 4; }, true},
    {"title in range", [](LedgerSelection& s) { s.title_low = 101; s.title_high = 103; }, [](schema::Pdef& p) { p.UNV_KOD = 103; }, true},
    {"title above range", [](LedgerSelection& s) { s.title_low = 101; s.title_high = 103; }, [](schema::Pdef& p) { p.UNV_KOD = 104; }, false},
    {"one bound only", [](LedgerSelection& s) { s.title_low = 101; }, [](schema::Pdef& p) { p.UNV_KOD = 250; }, true},
    {"only sent, not sent", [](LedgerSelection& s) { s.DEG = true; }, [](schema::Pdef&) {}, false},
    {"only sent, sent", [](LedgerSelection& s) { s.DEG = true; }, [](schema::Pdef& p) { p.DEG = 1; }, true},
    {"sent and not sent ticked", [](LedgerSelection& s) { s.DEG = s.DEG2 = true; }, [](schema::Pdef& p) { p.DEG = 1; }, false},
    {"sent and not sent ticked, plain", [](LedgerSelection& s) { s.DEG = s.DEG2 = true; }, [](schema::Pdef&) {}, false},
    {"only reserved, blanks only", [](LedgerSelection& s) { s.RZV = true; }, [](schema::Pdef& p) { p.REZ = "   "; }, false},
    {"both reservation boxes", [](LedgerSelection& s) { s.RZV = s.RKG = true; }, [](schema::Pdef& p) { p.REZ = "İlan"; }, false},
    {"reserved left out", [](LedgerSelection& s) { s.RKG = true; }, [](schema::Pdef& p) { p.REZ = "İlan"; }, false},
    {"excluded main unit", [](LedgerSelection& s) { s.excluded_main = 5; }, [](schema::Pdef& p) { p.ANA_K = 5; }, false},
    {"other main unit", [](LedgerSelection& s) { s.excluded_main = 5; }, [](schema::Pdef& p) { p.ANA_K = 6; }, true},
    {"only on leave", [](LedgerSelection& s) { s.IZI = true; }, [](schema::Pdef& p) { p.IZI = 1; }, true},
    {"only vacant, named holder", [](LedgerSelection& s) { s.BOS = true; }, [](schema::Pdef& p) { p.AD_SOY = "Ali Veli"; }, false},
    {"only vacant, number without name", [](LedgerSelection& s) { s.BOS = true; }, [](schema::Pdef& p) { p.SIC_NUM = 7; }, true},
};

TEST(LedgerFilters, KeepARowOnlyWhenEveryTickedTestPasses) {
  for (const auto& c : filter_cases) {
    LedgerSelection s;
    schema::Pdef p;
    // The base values go in before the lambdas run, so a case can override them: "title above
    // range" replaces 102 by 104, while "no filter" is judged on unit 1, title 102, degree 2.
    p.ANA_K = 1;
    p.UNV_KOD = 102;
    p.KAD_DER = 2;
    c.select(s);
    c.position(p);
    // A row stays only if both functions keep it; the case text tells which filter failed, not
    // which function dropped the row.
    EXPECT_EQ(ledger_rank_kept(s, p) && ledger_flags_kept(s, p), c.kept) << c.what;
  }
}

TEST(LedgerFilters, UnitChoiceGivesTheMode) {
  auto mode = [](qint64 a, qint64 b, qint64 c) {
    LedgerSelection s;
    s.ana = a;
    s.alt = b;
    s.abd = c;
    return ledger_mode(s);
  };
  // Zero means that a level is not chosen. The mode follows the deepest level chosen, provided the
  // levels above it are chosen too.
  EXPECT_EQ(mode(0, 0, 0), LedgerMode::all);
  EXPECT_EQ(mode(5, 0, 0), LedgerMode::main_unit);
  EXPECT_EQ(mode(5, 2, 0), LedgerMode::sub_unit);
  EXPECT_EQ(mode(5, 2, 3), LedgerMode::department);
  // A department without its sub-unit, as in 5, 0, 3, is not a valid choice and does not fall back
  // to the main unit.
  EXPECT_EQ(mode(5, 0, 3), LedgerMode::none);
}

// ---------------------------------------------------------------- free cadres

TEST(FreeCadreExport, LinesFollowTheColumnLayout) {
  schema::Fser f;
  f.UNV_KOD = 101;
  f.UNV_ADI = QString::fromUtf8("PROFESÖR");
  f.KAD_DER = 1;  // not written
  f.SER_SAY = 2;
  f.TARIH = QDate(2024, 1, 15);
  // The title code is right-aligned in five places, then come two spaces, the name padded to 42
  // characters, the count and the date as day/month/year.
  EXPECT_EQ(free_cadre_line(f), QStringLiteral("  101  ") + QString::fromUtf8("PROFESÖR").leftJustified(42) +
                                    QStringLiteral("  2  15/01/2024"));
  // With its thousands separator, 1,250 fills the same five places that 101 reached with two
  // leading spaces, so the name still starts in the same column.
  f.UNV_KOD = 1250;
  // A count of zero is printed as 0, not left blank.
  f.SER_SAY = 0;
  EXPECT_TRUE(free_cadre_line(f).startsWith(QStringLiteral("1,250  PROFES")));
  EXPECT_TRUE(free_cadre_line(f).endsWith(QStringLiteral("  0  15/01/2024")));
}

TEST(FreeCadreExport, DatedListTakesDatesFrom1980To2050) {
  // Both ends are inclusive and neither is a whole year: the first valid day is 25 July 1980 and
  // the last is 1 January 2050. A null date is refused.
  EXPECT_TRUE(dated_list_date_valid(QDate(2050, 1, 1)));
  EXPECT_TRUE(dated_list_date_valid(QDate(1980, 7, 25)));
  EXPECT_FALSE(dated_list_date_valid(QDate(2050, 1, 2)));
  EXPECT_FALSE(dated_list_date_valid(QDate(1980, 7, 24)));
  EXPECT_FALSE(dated_list_date_valid(QDate()));
}

// ---------------------------------------------------------------- the printout

LedgerEntry position(qint64 n) {
  LedgerEntry e;
  e.row.ANA_K = 3;
  e.row.UNV_KOD = 102;
  e.row.KAD_DER = 1;
  e.row.SIN_ADI = "GİH";
  e.row.SIR_NUM = n;
  // The number n also shows up as 1000 + n in the second printed column, so a cell such as 1021
  // tells which entry landed on a row, apart from the running number beside it.
  e.row.SIC_NUM = 1000 + n;
  e.row.AD_SOY = QStringLiteral("Kişi %1").arg(n);
  e.row.DAYANAK = "2914 S.K.";
  e.UNV_ADI = "DOÇENT";
  e.HIZ_ADI = "TIP FAKÜLTESİ";
  e.EME = "1/3";
  e.EME_TAR = "01/02/2020";
  return e;
}

// A separator carries no data of its own, yet it starts a new page and takes up one numbered line
// there.
LedgerEntry separator() {
  LedgerEntry e;
  e.separator = true;
  return e;
}

class LedgerPrintout : public ::testing::Test {
 protected:
  // Saves the book and reads back its first sheet and its manual page breaks.
  void print(const std::vector<LedgerEntry>& entries, const LedgerPrintOptions& o = {}) {
    sheet::Workbook wb = ledger_print(entries, o);
    sheet::SaveResult saved = wb.save(QStringLiteral("kadro_defteri"), dir.path());
    // A failed ASSERT leaves only this helper; the calling test goes on and checks whatever grid
    // and breaks hold by then.
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    sheet::ReadResult back = sheet::read_first_sheet(saved.path);
    ASSERT_TRUE(back.ok()) << back.message.toStdString();
    grid = back.grid;
    breaks.clear();
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(saved.path).constData(), ZIP_RDONLY, &err);
    ASSERT_TRUE(z);
    zip_stat_t st;
    ASSERT_EQ(zip_stat(z, "xl/worksheets/sheet1.xml", 0, &st), 0);
    // zip_stat gives the uncompressed size, so the buffer holds the whole sheet in one read.
    std::string xml(st.size, '\0');
    zip_file_t* f = zip_fopen(z, "xl/worksheets/sheet1.xml", 0);
    zip_fread(f, xml.data(), st.size);
    zip_fclose(f);
    // The archive was only read, so it is closed without writing anything back.
    zip_discard(z);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    // The id of a break is the row above it, so id 24 means that the next page starts on row 25. A
    // sheet without rowBreaks gives an empty loop and no breaks.
    for (auto brk : doc.child("worksheet").child("rowBreaks").children("brk")) breaks.push_back(brk.attribute("id").as_int() + 1);
  }
  QString at(int row, int column) const { return grid.text(row, column); }

  QTemporaryDir dir;
  sheet::Grid grid;
  std::vector<int> breaks;  // first sheet row of each page after the first
};

// A page is 4 header rows and 20 entry rows, 24 in all. An exactly full page is still followed by
// another one, so the book ends on row 48.
TEST_F(LedgerPrintout, TwentyEntriesFillOnePageAndTheNextIsNumberedEmpty) {
  std::vector<LedgerEntry> entries;
  for (int n = 1; n <= 20; ++n) entries.push_back(position(n));
  // Indexes count from 0: entries[1] is printed on row 6 and gets its X in column 9, entries[2] on
  // row 7 in column 10.
  entries[1].row.REZ = "İlan";
  entries[2].row.DEG = 1;
  print(entries);

  EXPECT_EQ(at(1, 7), QString::fromUtf8("T.C. VELMORA ÜNİVERSİTESİ"));
  EXPECT_EQ(at(2, 7), QString::fromUtf8("KADRO DEFTERİ"));
  EXPECT_EQ(at(3, 16), QStringLiteral("Sayfa : 1"));
  EXPECT_EQ(at(4, 2), QString::fromUtf8("SİCİL"));
  EXPECT_EQ(at(4, 17), QStringLiteral("ODE"));
  // First entry on row 5 with its columns.
  EXPECT_EQ(at(5, 1), "1");
  EXPECT_EQ(at(5, 2), "1001");
  EXPECT_EQ(at(5, 3), "1");
  EXPECT_EQ(at(5, 4), QString::fromUtf8("GİH"));
  EXPECT_EQ(at(5, 5), QString::fromUtf8("DOÇENT"));
  EXPECT_EQ(at(5, 6), "2914 S.K.");
  EXPECT_EQ(at(5, 8), QString::fromUtf8("Kişi 1"));
  EXPECT_EQ(at(5, 11), QString::fromUtf8("TIP FAKÜLTESİ"));
  EXPECT_EQ(at(5, 12), "1/3");
  EXPECT_EQ(at(5, 13), "01/02/2020");
  EXPECT_EQ(at(5, 14), "");  // no acquired-right track, no date
  EXPECT_EQ(at(6, 9), "X");
  EXPECT_EQ(at(7, 10), "X");
  EXPECT_EQ(at(24, 1), "20");
  // Page two: header, then 20 empty rows numbered 21 to 40.
  EXPECT_EQ(breaks, std::vector<int>{25});
  EXPECT_EQ(at(25, 7), QString::fromUtf8("T.C. VELMORA ÜNİVERSİTESİ"));
  EXPECT_EQ(at(27, 16), QStringLiteral("Sayfa : 2"));
  EXPECT_EQ(at(29, 1), "21");
  EXPECT_EQ(at(29, 2), "");
  EXPECT_EQ(at(48, 1), "40");
  EXPECT_EQ(grid.row_count(), 48);
}

// Page two starts on row 25, so its first entry row is 29. The filler rows after the last entry go
// on with the running number, 22 to 40, and stay empty otherwise.
TEST_F(LedgerPrintout, TwentyOneEntriesPutTheLastOnPageTwo) {
  std::vector<LedgerEntry> entries;
  for (int n = 1; n <= 21; ++n) entries.push_back(position(n));
  print(entries);
  EXPECT_EQ(breaks, std::vector<int>{25});
  EXPECT_EQ(at(29, 1), "21");
  EXPECT_EQ(at(29, 2), "1021");
  EXPECT_EQ(at(30, 1), "22");
  EXPECT_EQ(at(30, 2), "");
  EXPECT_EQ(at(48, 1), "40");
  EXPECT_EQ(grid.row_count(), 48);
}

TEST_F(LedgerPrintout, ASeparatorRightAfterAFullPageLeavesThatPagesHeaderAlone) {
  std::vector<LedgerEntry> entries;
  for (int n = 1; n <= 20; ++n) entries.push_back(position(n));
  entries.push_back(separator());
  entries.push_back(position(22));
  print(entries);
  // Page two has its header on rows 25 to 28 when the separator arrives. The separator still opens
  // a page of its own, on row 29, so page two keeps nothing but its header.
  EXPECT_EQ(breaks, (std::vector<int>{25, 29}));
  EXPECT_EQ(at(27, 16), QStringLiteral("Sayfa : 2"));
  EXPECT_EQ(at(29, 7), QString::fromUtf8("T.C. VELMORA ÜNİVERSİTESİ"));
  EXPECT_EQ(at(31, 16), QStringLiteral("Sayfa : 3"));
  // The separator takes number 21 on the first entry row of page three, 28 + 4 + 1 = 33, and the
  // entry after it follows on row 34.
  EXPECT_EQ(at(33, 1), "21");
  EXPECT_EQ(at(33, 2), "");
  EXPECT_EQ(at(34, 2), "1022");
}

TEST_F(LedgerPrintout, EachFacultyUnitStartsItsOwnPageNamedOnItsTitleRow) {
  std::vector<LedgerEntry> entries;
  for (int n = 1; n <= 3; ++n) entries.push_back(position(n));
  entries.push_back(separator());
  for (int n = 4; n <= 5; ++n) {
    entries.push_back(position(n));
    entries.back().HIZ_ADI = QString::fromUtf8("TIP FAKÜLTESİ İÇ HASTALIKLARI");
  }
  LedgerPrintOptions o;
  o.unit_chosen = true;
  o.main_name = QString::fromUtf8("TIP FAKÜLTESİ");
  o.faculty_units = true;
  print(entries, o);

  EXPECT_EQ(at(1, 1), QString::fromUtf8("TIP FAKÜLTESİ"));
  EXPECT_EQ(at(4, 1), QString::fromUtf8("Bölüm..TIP FAKÜLTESİ"));
  // Three entries end on row 7. A page cut short by a separator is not filled up, so the next one
  // begins on row 8.
  EXPECT_EQ(at(7, 1), "3");
  // The separator opens page two; its own row follows the column titles.
  EXPECT_EQ(breaks, std::vector<int>{8});
  EXPECT_EQ(at(10, 16), QStringLiteral("Sayfa : 2"));
  EXPECT_EQ(at(12, 1), "4");
  EXPECT_EQ(at(12, 2), "");
  EXPECT_EQ(at(13, 2), "1004");
  // The separator has no HIZ_ADI, so the name on this title row comes from the entries that follow
  // it.
  EXPECT_EQ(at(11, 1), QString::fromUtf8("Bölüm..TIP FAKÜLTESİ İÇ HASTALIKLARI"));
  // The last page is filled up to 20 rows: entries 4 to 6, then 7 to 23.
  EXPECT_EQ(at(31, 1), "23");
  EXPECT_EQ(grid.row_count(), 31);
}

}  // namespace
