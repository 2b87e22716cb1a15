// The general listing on both engines: the column catalogue, the candidates
// of each status, campus and user unit, the conditions in turn, the
// latest-education rule of working staff and leavers, the Turkish upper case
// of the place prefixes, the e-signature choice, the values of a row without
// an identity, education or leaving record, and the statement budget.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

#include "exchange/general_listing.h"
#include "exchange/general_listing_screen.h"
#include "exchange/listing_outputs.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace exchange;

namespace {

// The searches called directly are given this fixed day instead of the clock's, so their results
// do not change from run to run. Person 1's certificate ends on today.addDays(-1), 18 December
// 2026, and so misses by a single day; person 2's runs to 1 January 2027.
const QDate today(2026, 12, 19);

TEST(ListingCatalogue, SeventySixEntriesOrSeventySevenForANamedUser) {
  ASSERT_EQ(listing_columns().size(), 77u);
  // Entry numbers count from 1 and must match the position in the catalogue. The tests below index
  // marks and row fields by the same numbers, so an entry moved or inserted without renumbering
  // would shift both.
  for (int n = 1; n <= 77; ++n) EXPECT_EQ(listing_column(n).number, n);
  const auto plain = build_column_catalogue("memur", "");
  ASSERT_EQ(plain.size(), 76u);
  EXPECT_EQ(plain.front().heading, "Sicil No");
  EXPECT_EQ(plain.back().heading, "Ayrılma Sebebi");
  std::vector<int> text_cells;
  for (const auto& e : plain) {
    EXPECT_FALSE(e.marked);
    if (e.text_cell) text_cells.push_back(e.number);
  }
  // Fields 33 and 36 hold pairs such as "5/3" and "0/0". A spreadsheet may take text like that for
  // a date, so these entries carry the flag for a text cell, and no other entry may gain or lose
  // it unnoticed.
  EXPECT_EQ(text_cells, (std::vector<int>{33, 36, 39}));
  EXPECT_EQ(build_column_catalogue("memur", "ali, veli").size(), 76u);
  // The user name carries a trailing blank and the setting has a blank after the comma, yet the
  // two match: blanks around names must not count. A name absent from the list, like "memur"
  // above, leaves the catalogue at 76 entries.
  const auto listed = build_column_catalogue("veli ", "ali, veli");
  ASSERT_EQ(listed.size(), 77u);
  EXPECT_EQ(listed.back().heading, "IBAN numarası");
  auto marks = listed;
  mark_all(marks, true);
  for (const auto& e : marks) EXPECT_TRUE(e.marked);
  EXPECT_EQ(QString::fromUtf8(listing_column(57).list), "CEP-TLF");
  EXPECT_EQ(listing_column(60).list, nullptr);
}

// Fixture with one small staff shared by the tests. The people are chosen so that a condition
// separates neighbours: 1 to 5 are working rows, 11 to 13 leavers, and several lack a record on
// purpose to show whether a missing record passes or fails a test. Adding a person here changes
// the expected lists in most of the cases below.
class GeneralListing : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 0, "Temel Tıp Bilimleri", 1, 1);
    add_unit(12, 0, 0, "Hukuk Fakültesi", 2, 1);
    add_title(101, "Profesör", "AH");
    add_title(102, "Doçent", "AH");
    add_title(250, "Memur", "GİH");
    add_code(2, 3, "Lisans");
    add_code(2, 5, "Doktora");
    add_code(20, 4, "İstifa");
    // The codes are asked for again as texts: list 2 gives the education level, list 12 the
    // military state and list 20 the leaving reason. Level 3 therefore reads "Lisans" in field 52
    // and reason 4 "İstifa" in field 76.
    add_code(12, 1, "Yaptı");
    // 1: Ankara-born professor of unit 3; an earlier doctorate, a later bachelor's; a certificate ended yesterday.
    person(1, "Ankara");
    working(1, 3, 3, 101);
    // Level and date run in opposite directions: level 5 in 2000, level 3 in 2010. A rule that
    // took the highest level instead of the latest date would pick this row, and the tests would
    // notice.
    add_education(1, "Hacettepe", "Tıp", "Anatomi", QDate(2000, 6, 1), 5);
    add_education(1, "Ankara Ü.", "Hukuk", "Kamu", QDate(2010, 6, 1), 3);
    signature(1, QDate(2024, 1, 1), today.addDays(-1));
    // 2: born in "ıstanbul", associate professor of unit 12, a certificate valid today.
    person(2, "ıstanbul");
    working(2, 12, 12, 102);
    signature(2, QDate(2025, 1, 1), QDate(2027, 1, 1));
    // 3: no identity record, cadre unit 3, on duty in 12.
    working(3, 3, 12, 250);
    // Person 3 gets a military record but no identity record. That shows the two are read
    // independently: fields 49 and 50 are filled for him while the identity fields stay blank.
    schema::Fask f;
    f.SIC_NUM = 3;
    f.ASK_KOD = 1;
    f.BAS_TAR = QDate(1990, 1, 2);
    ASSERT_EQ(t->add(f), 0);
    // 4: status 2 with a title outside the range; 5: the other campus.
    working(4, 3, 3, 500, 2);
    // The last two arguments are status 1 and campus 2. Apart from the campus this row equals
    // person 1's cadre row, so only the campus condition can keep it out of the default list.
    working(5, 3, 3, 101, 1, 2);
    // 11: a leaver born in "istanbul" with 1's educations and two leavings.
    person(11, "istanbul");
    // Cadre degree 5, where the working staff have 4 and leaver 13 has 3. The case with degrees 1
    // to 4 depends on this difference: it drops 11 and keeps 13.
    leaver(11, 3, 101, 5);
    add_education(11, "Hacettepe", "Tıp", "Anatomi", QDate(2000, 6, 1), 5);
    add_education(11, "Ankara Ü.", "Hukuk", "Kamu", QDate(2010, 6, 1), 3);
    // The two leavings differ in both date and reason, so a row that mixed the date of one with
    // the reason of the other would show. The 2021 one, reason 4, must win.
    leaving(11, QDate(2019, 3, 1), 1);
    leaving(11, QDate(2021, 9, 30), 4);
    // 12: a leaver of cadre degree 14; 13: a leaver of unit 12 without education.
    leaver(12, 3, 101, 14);
    person(13, "Bursa");
    leaver(13, 12, 250, 3);
    // These updates each mark very few people, so that a condition on the column has a short,
    // exact answer: article 35 finds one working person and one leaver, 2 and 13; compulsory
    // service finds 3; indicator 3600 finds 1.
    ASSERT_EQ(t->exec("UPDATE fpkad SET MD35 = 1 WHERE SIC_NUM = 2"), 0);
    ASSERT_EQ(t->exec("UPDATE fterk SET MD35 = 1 WHERE SIC_NUM = 13"), 0);
    ASSERT_EQ(t->exec("UPDATE fpkad SET MEC_HIZ = '2 yıl' WHERE SIC_NUM = 3"), 0);
    ASSERT_EQ(t->exec("UPDATE fpkad SET EME_GOS = 3600 WHERE SIC_NUM = 1"), 0);
    load_lists();
  }
  // Writes an identity record and then the columns the listing needs. The series 'A12 ' ends in a
  // blank on purpose: field 13 has to join it as "A12-345", without the blank.
  void person(qint64 sic, const QString& born_in) {
    add_person(sic, QString::number(10000000000 + sic), "Ad" + QString::number(sic), "Soyad");
    ASSERT_EQ(t->exec("UPDATE pnk SET DOG_YER = :y, CILT_NO = 42, NUF_SER = 'A12 ', NUF_NUM = '345' WHERE SIC_NUM = :s",
                      {{":y", born_in}, {":s", sic}}),
              0);
  }
  // Fills a cadre row of either kind. Fpkad for working staff and Fterk for leavers share these
  // field names, so one template keeps both alike and a difference in the results comes from the
  // rules, not from the data. EME_DER 5 and EME_KAD 3 give "5/3" in field 33. The sub-unit is 1
  // only under unit 3, the one unit with a sub-unit in this fixture.
  template <class Row>
  static Row cadre(qint64 sic, int ana, int gor, int title, int status, int campus, int degree) {
    Row c;
    c.SIC_NUM = sic;
    c.CAL_KOD = status;
    c.UNI = campus;
    c.KAD_ANA = ana;
    c.GOR_ANA = gor;
    c.KAD_ALT = ana == 3 ? 1 : 0;
    c.KAD_UNV = title;
    c.GOR_UNV = title;
    c.KAD_DER = degree;
    c.EME_DER = 5;
    c.EME_KAD = 3;
    c.KAD_TAR = QDate(2026, 6, 1);
    return c;
  }
  // The cadre degree is fixed at 4. ASSERT_EQ leaves only the function it stands in, so a refused
  // insert ends this helper while SetUp carries on; the driver's text is printed to tell which
  // insert failed.
  void working(qint64 sic, int ana, int gor, int title, int status = 1, int campus = 1) {
    ASSERT_EQ(t->add(cadre<schema::Fpkad>(sic, ana, gor, title, status, campus, 4)), 0) << t->driver_text().toStdString();
  }
  void leaver(qint64 sic, int ana, int title, int degree) {
    ASSERT_EQ(t->add(cadre<schema::Fterk>(sic, ana, ana, title, 1, 1, degree)), 0) << t->driver_text().toStdString();
  }
  void signature(qint64 sic, const QDate& from, const QDate& to) {
    schema::Eimz e;
    e.SIC_NUM = sic;
    e.BAS_TAR = from;
    e.BIT_TAR = to;
    ASSERT_EQ(t->add(e), 0);
  }
  void leaving(qint64 sic, const QDate& day, int reason) {
    schema::Fayri a;
    a.SIC_NUM = sic;
    a.AYR_TAR = day;
    a.SEB_KOD = reason;
    ASSERT_EQ(t->add(a), 0);
  }
  // Starts from the program's own defaults and sets only the bounds for titles and units. The
  // title range 101 to 300 holds the three titles of the fixture and leaves out title 500 of
  // person 4; units 1 to 99 take in both 3 and 12.
  ListingConditions defaults() const {
    ListingConditions c = default_listing_conditions(today);
    c.unv1 = 101;
    c.unv2 = 300;
    c.fak1 = 1;
    c.fak2 = 99;
    return c;
  }
  // Runs one search as the user "memur". With unit 99 the user sees both units; with 12 the list
  // narrows to that unit. The status code goes to the caller only when asked for, so a test that
  // omits it judges by the rows alone.
  std::vector<ListingRow> search(const ListingConditions& c, qint64 unit = 99, int* code = nullptr) {
    std::vector<ListingRow> rows;
    const int st = search_listing(t.db(), state.code_lists.get(), c, {"memur", unit, false}, today, rows);
    if (code) *code = st;
    return rows;
  }
  // Keeps the order of the rows, so comparing with a list of numbers checks the sorting as well:
  // working staff by registry number, then leavers by registry number.
  static std::vector<qint64> numbers(const std::vector<ListingRow>& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r[1].toLongLong());
    return out;
  }
  // Returns a reference into the rows passed in, so they must outlive its use. A temporary from
  // search() is fine within one full expression. When the person is missing the test is marked
  // failed, and the static empty row keeps the reference valid.
  static const ListingRow& of(const std::vector<ListingRow>& rows, qint64 sic) {
    for (const auto& r : rows)
      if (r[1].toLongLong() == sic) return r;
    static const ListingRow none;
    ADD_FAILURE() << "not listed: " << sic;
    return none;
  }
};

TEST_F(GeneralListing, CandidatesAndConditions) {
  struct Case {
    const char* what;
    std::function<void(ListingConditions&)> set;
    std::vector<qint64> listed;
    qint64 unit = 99;
  };
  // Left out by the defaults are 4, whose status is 2 and title 500, 5 on the other campus, and 12
  // with cadre degree 14.
  const std::vector<qint64> all{1, 2, 3, 11, 13};
  // Each case changes a fresh set of defaults and names the whole expected list. For levels 5 to
  // 5, persons 1 and 11 drop out because their latest row, of 2010, has level 3, while 2, 3 and 13
  // stay because they have no education rows. For birthplaces the stored name is raised to Turkish
  // capitals and the typed text is not: "Ankara" becomes "ANKARA", which begins with "ANK" but not
  // with "Ank".
  const Case cases[] = {
      {"defaults: working staff, then the leavers of degree 0-13", [](auto&) {}, all},
      {"status 0: every working row of campus 1; leavers keep the ranges", [](auto& c) { c.cal_kod = 0; },
       {1, 2, 3, 4, 11, 13}},
      {"a user of unit 12: cadre or duty unit 12, whatever the range", [](auto& c) { c.fak1 = c.fak2 = 3; },
       {2, 3, 13}, 12},
      {"the other campus", [](auto& c) { c.uni = 2; }, {5}},
      {"working staff only", [](auto& c) { c.se12 = true; }, {1, 2, 3}},
      {"duty unit 12", [](auto& c) { c.xs2 = 2; c.fak1 = c.fak2 = 12; }, {2, 3, 13}},
      {"levels 5..5: the latest row counts, for leavers too", [](auto& c) { c.egi_kod1 = c.egi_kod2 = 5; },
       {2, 3, 13}},
      {"levels 3..3", [](auto& c) { c.egi_kod1 = c.egi_kod2 = 3; }, all},
      {"school of the latest row", [](auto& c) { c.oku_adi = "Ankara"; }, all},
      {"school of an earlier row: leavers only", [](auto& c) { c.oku_adi = "Hacet"; }, {2, 3, 11, 13}},
      {"birthplace ANK matches Ankara; no identity passes", [](auto& c) { c.dog_yer = "ANK"; }, {1, 3}},
      {"birthplace Ank matches none", [](auto& c) { c.dog_yer = "Ank"; }, {3}},
      {"İSTANBUL: istanbul, not ıstanbul", [](auto& c) { c.dog_yer = "İSTANBUL"; }, {3, 11}},
      {"IST: ıstanbul, not istanbul", [](auto& c) { c.dog_yer = "IST"; }, {2, 3}},
      {"certificate valid today; leavers untested", [](auto& c) { c.se14 = 2; }, {2, 11, 13}},
      {"no certificate valid today", [](auto& c) { c.se14 = 3; }, {1, 3, 11, 13}},
      {"cadre date range", [](auto& c) { c.kad_tar.on = true; }, all},
      {"cadre date range missed", [](auto& c) { c.kad_tar = {true, QDate(2020, 1, 1), QDate(2020, 12, 31)}; }, {}},
      {"pension degree 6..15", [](auto& c) { c.eme_der1 = 6; }, {}},
      {"pension upper bound 0: working staff untested", [](auto& c) { c.eme_der1 = 6; c.eme_der2 = 0; },
       {1, 2, 3}},
      {"cadre degree 1..4 for working staff", [](auto& c) { c.kad_der1 = 1; c.kad_der2 = 4; }, {1, 2, 3, 13}},
      {"article 35 only", [](auto& c) { c.se13 = true; }, {2, 13}},
      {"compulsory service only", [](auto& c) { c.se11 = true; }, {3}},
      {"sex 2: no identity passes", [](auto& c) { c.cin_kod = 2; }, {3}},
      {"military 1..1: only with a record", [](auto& c) { c.ask_kod1 = c.ask_kod2 = 1; }, {3}},
      {"indicator 3600", [](auto& c) { c.eme_gos = 3600; }, {1}},
  };
  for (const Case& c : cases) {
    ListingConditions cond = defaults();
    c.set(cond);
    int code = -1;
    EXPECT_EQ(numbers(search(cond, c.unit, &code)), c.listed) << c.what;
    EXPECT_EQ(code, 0) << c.what;
  }
}

// Empty numbers and dates are 0 and day 0: a leaver whose degrees and steps are
// NULL lies inside the default bounds, a certificate without a start is valid
// until its end, and an undated leaving is the earliest.
TEST_F(GeneralListing, EmptyNumbersAndDatesAreZero) {
  person(14, "Bursa");
  // Degree 5 is only a start; the update that follows empties it together with the other degrees
  // and steps, as an insert from the struct would store numbers.
  leaver(14, 3, 101, 5);
  ASSERT_EQ(t->exec("UPDATE fterk SET KAD_DER = NULL, EME_DER = NULL, EME_KAD = NULL, KAZ_DER = NULL, "
                    "KAZ_KAD = NULL, ODE_DER = NULL, ODE_KAD = NULL WHERE SIC_NUM = 14"),
            0);
  leaving(14, QDate(2022, 5, 2), 4);
  leaving(14, QDate(), 0);
  person(6, "Bursa");
  working(6, 3, 3, 101);
  // No start date, and an end after today. With the empty start read as day 0 the certificate
  // already runs today, so 6 belongs to the people with a valid one.
  signature(6, QDate(), QDate(2027, 1, 1));
  ListingConditions c = defaults();
  const auto rows = search(c);
  EXPECT_EQ(numbers(rows), (std::vector<qint64>{1, 2, 3, 6, 11, 13, 14}));
  EXPECT_EQ(of(rows, 14).text(33), "0/0");
  EXPECT_EQ(of(rows, 14).text(75), "02/05/2022") << "the undated leaving before the dated one";
  EXPECT_EQ(of(rows, 14).text(76), "İstifa");
  EXPECT_EQ(of(rows, 6).text(71), "01/01/2027");
  c.se14 = 2;
  // Choice 2 asks for a valid certificate and choice 3 for none. Between them they divide the
  // working staff: 2 and 6 here, 1 and 3 below. The leavers 11, 13 and 14 appear in both lists
  // because this condition does not test them.
  EXPECT_EQ(numbers(search(c)), (std::vector<qint64>{2, 6, 11, 13, 14}));
  c.se14 = 3;
  EXPECT_EQ(numbers(search(c)), (std::vector<qint64>{1, 3, 11, 13, 14}));
  c = defaults();
  c.kad_der1 = 1;
  EXPECT_EQ(numbers(search(c)), (std::vector<qint64>{1, 2, 3, 6, 11, 13})) << "0 is below degree 1";
}

TEST_F(GeneralListing, RowValues) {
  ListingConditions c = defaults();
  const auto rows = search(c);
  const ListingRow& one = of(rows, 1);
  // Field 2 tells the two kinds of row apart: 1 for working staff, 2 for a leaver, as the check on
  // person 11 below confirms.
  EXPECT_EQ(one[2].toInt(), 1);
  EXPECT_EQ(one.text(13), "A12-345");
  EXPECT_EQ(one.text(14), "42");
  EXPECT_EQ(one.text(20), "Ankara");
  EXPECT_EQ(one.text(31), "01/06/2026");
  EXPECT_EQ(one.text(33), "5/3");
  EXPECT_EQ(one.text(36), "0/0");
  EXPECT_EQ(one.text(41), "Tıp Fakültesi");
  EXPECT_EQ(one.text(42), "Temel Tıp Bilimleri");
  EXPECT_EQ(one.text(43), "");
  EXPECT_EQ(one.text(44), "Profesör");
  EXPECT_EQ(one.text(52), "Lisans");
  EXPECT_EQ(one.text(53), "Ankara Ü.");
  EXPECT_EQ(one.text(56), "01/06/2010");
  EXPECT_EQ(one.text(60), "AH");
  EXPECT_EQ(one[61].toInt(), 3);
  EXPECT_EQ(one[70].toInt(), 1);
  EXPECT_EQ(one.text(71), "");  // ended yesterday
  EXPECT_EQ(of(rows, 2).text(71), "01/01/2027");
  const ListingRow& three = of(rows, 3);  // no identity record
  // Fields that stay blank when the identity record is missing. The row itself must still be
  // listed, with its cadre and military values filled in, so the join may not drop the person.
  for (int f : {3, 4, 6, 7, 13, 14, 20, 21, 57, 72})
    EXPECT_EQ(three.text(f), "") << f;
  EXPECT_EQ(three.text(49), "Yaptı");
  EXPECT_EQ(three.text(50), "02/01/1990");
  // Person 3 is on duty in unit 12 but holds a cadre in unit 3. Field 45 must follow the duty
  // unit; taking the cadre unit would give "Tıp Fakültesi".
  EXPECT_EQ(three.text(45), "Hukuk Fakültesi");
  const ListingRow& leaver = of(rows, 11);
  EXPECT_EQ(leaver[2].toInt(), 2);
  EXPECT_EQ(leaver[70].toInt(), 0);
  EXPECT_EQ(leaver.text(53), "Ankara Ü.");
  EXPECT_EQ(leaver.text(75), "30/09/2021");
  EXPECT_EQ(leaver.text(76), "İstifa");
  const ListingRow& bare = of(rows, 13);  // a leaver without education or leaving rows
  for (int f : {52, 53, 54, 55, 56, 75, 76}) EXPECT_EQ(bare.text(f), "") << f;
  // A leaver's shown education is the latest row that begins with a given text.
  c.oku_adi = "Hacet";
  c.fak_adi = "Tıp";
  // With all three prefixes set, the row of 2000 (Hacettepe, Tıp, Anatomi) is the one that fits,
  // so the leaver's shown school changes from "Ankara Ü." to "Hacettepe" although the other row is
  // newer.
  c.bol_adi = "Anat";
  EXPECT_EQ(of(search(c), 11).text(53), "Hacettepe");
  EXPECT_EQ(of(rows, 1).text(77), "");
}

TEST_F(GeneralListing, SearchIsAFixedFewStatements) {
  std::vector<ListingRow> rows;
  const ListingConditions c = defaults();
  EXPECT_TRUE(sends_at_most(t.db(), 12, [&] {
    search_listing(t.db(), state.code_lists.get(), c, {"memur", 99, false}, today, rows);
  }));
  // Confirms that the search counted above did its full work. A search that failed early would
  // also stay inside the budget of 12 statements.
  EXPECT_EQ(rows.size(), 5u);
}

// Builds a catalogue with the given fields marked. Fields count from 1, so field f sits at index f
// - 1 and 0 is not allowed. A field beyond the catalogue is skipped: 77 has no effect unless iban
// is set.
std::vector<CatalogueEntry> marking(std::initializer_list<int> fields, bool iban = false) {
  auto c = build_column_catalogue("memur", iban ? "memur" : "");
  for (int f : fields)
    if (f <= int(c.size())) c[size_t(f - 1)].marked = true;
  return c;
}

TEST_F(GeneralListing, SheetCellsEdgesAndTextCells) {
  const auto rows = search(defaults());
  ASSERT_EQ(rows.size(), 5u);
  // Marked fields close up to the left: 1, 33 and 44 become sheet columns 1, 2 and 3. Rows 1 and 2
  // are titles, row 3 the headings, and the five people fill rows 4 to 8, so person 11, fourth in
  // the list, stands in row 7.
  const BuiltSheet b = written_and_read(listing_workbook(rows, marking({1, 33, 44})), 0);
  const sheet::Worksheet& ws = b.book.sheet();
  EXPECT_EQ(b.book.caption(), "PERSONEL LİSTE DÖKÜMÜ");
  EXPECT_EQ(b.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(b.grid.text(2, 1), "PERSONEL DAİRE BAŞKANLIĞI");
  EXPECT_EQ(b.grid.text(3, 1), "Sicil No");
  EXPECT_EQ(b.grid.text(3, 2), "Emekliliğe Esas Derece/Kademe");
  EXPECT_EQ(b.grid.text(3, 3), "Kadro Unvanı");
  EXPECT_EQ(b.grid.text(4, 1), "1");
  EXPECT_EQ(b.grid.text(4, 2), "5/3");
  EXPECT_EQ(b.grid.text(4, 3), "Profesör");
  EXPECT_EQ(b.grid.text(7, 1), "11");
  EXPECT_TRUE(ws.style_at(3, 1).wrap);
  EXPECT_EQ(ws.font_name_at(8, 3), "Tahoma");
  EXPECT_EQ(ws.font_name_at(9, 1), "");
  // Three columns: the fifth, tenth and fifteenth written cells fall in sheet rows 5, 7 and 8.
  for (int row = 2; row <= 8; ++row) {
    // With three cells to a row, row 5 holds cells 4 to 6, row 7 cells 10 to 12 and row 8 cells 13
    // to 15. Row 6 holds 7 to 9, no multiple of five, and stays without an edge, as does row 4.
    const bool edged = row == 2 || row == 3 || row == 5 || row == 7 || row == 8;
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(has_edge(ws, row, col, bottom), edged) << row << "," << col;
  }
  EXPECT_EQ(b.book.sheet().page().orientation, sheet::Orientation::Portrait);
  // Every entry marked by a user not named for the IBAN column: 76 columns, none for field 77.
  auto all = marking({});
  mark_all(all, true);
  const BuiltSheet every = written_and_read(listing_workbook(rows, all), 0);
  EXPECT_EQ(every.grid.text(3, 76), "Ayrılma Sebebi");
  EXPECT_EQ(every.grid.text(3, 77), "");
}

TEST_F(GeneralListing, TextFileGoldenAndAFailedCopy) {
  // The export goes to two places, the output folder and the export_c folder, and both files must
  // be identical. The second folder is created first so that the copy can succeed.
  const QString c_folder = output_folder() + "../c/";
  ASSERT_TRUE(QDir().mkpath(c_folder));
  ASSERT_TRUE(sys::set_setting(sys::key::export_c, c_folder));
  auto rows = search(defaults());
  // A wide line: the eight unit and title names with the registry number pass 250 characters.
  rows[0][41] = QString(40, QChar(u'Ş'));
  ui::ScriptedPrompts prompts;
  const textfile::ReplaceQuestion replace = [](const QString&) { return true; };
  const auto marks = marking({1, 6, 7, 20, 26, 33, 41, 42, 43, 44, 45, 46, 47, 48, 54, 77});
  // The text is made from rows already fetched, hence a budget of zero statements. The name is
  // passed with a trailing blank, which must not reach the file name ay517.dat.
  EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { export_listing_text(rows, marks, "ay517 ", replace); }));
  EXPECT_EQ(prompts.texts(), QStringList{"Kopyalama İşlemi Tamamlandı..."});
  const QByteArray written = file_bytes(c_folder + "ay517.dat");
  EXPECT_EQ(written, file_bytes(output_folder() + "ay517.dat"));
  expect_golden_bytes("tests/fixtures/exchange/ay517.dat", written);
  // Length is counted in bytes and without the line feed, which the split removes. The 40 wide
  // letters put into the first row make sure that the limit is really reached for.
  for (const QByteArray& line : written.split('\n')) EXPECT_LE(line.size(), 251);

  // Entries past 53 only: an empty heading and empty lines.
  const QStringList none = listing_text_lines(rows, marking({54, 60, 76}));
  EXPECT_EQ(none, QStringList(qsizetype(rows.size() + 1), QString()));

  // A target that cannot be written: the name, "**" and the reason, no completion.
  QFile blocker(output_folder() + "../blocked");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // "blocked" is a plain file, so a path that uses it as a folder cannot be opened for writing,
  // whatever rights the test runs with.
  ASSERT_TRUE(sys::set_setting(sys::key::export_c, output_folder() + "../blocked/"));
  prompts.clear();
  export_listing_text(rows, marks, "ay517", replace);
  ASSERT_EQ(prompts.texts().size(), 1);
  EXPECT_TRUE(prompts.last_text().contains("**")) << prompts.last_text().toStdString();
  EXPECT_FALSE(prompts.last_text().contains("Tamamlandı"));
}

TEST_F(GeneralListing, TheWindowWithItsButtons) {
  std::vector<qint64> viewed;
  // Stands in for the screen that a double click opens and notes the registry number. The lambda
  // holds a reference to the local vector, so it is replaced by an empty one at the end of the
  // test.
  frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { viewed.push_back(sic); });
  // Field 10 of the list's column 9: 2 before 11 before 1, the others blank.
  for (const auto& [sic, value] : {std::pair{2, 1}, std::pair{11, 2}, std::pair{1, 3}})
    ASSERT_EQ(t->exec("UPDATE pnk SET SAK_DUR = :v WHERE SIC_NUM = :s", {{":v", value}, {":s", sic}}), 0);
  ui::ScriptedPrompts prompts;
  auto registry_column = [](ui::ListBox* list) {
    std::vector<qint64> out;
    for (int i = 0; i < list->list()->size(); ++i) out.push_back(list->list()->display_text(i, 0).trimmed().toLongLong());
    return out;
  };
  struct User {
    const char* name;
    const char* iban_users;
    int entries;
  };
  for (const User& u : {User{"memur", "", 76}, User{"veli", "ali, veli", 77}}) {
    // The user and the setting are put in place before the window opens, and the number of entries
    // follows from both: "veli" is on the list and sees 77, "memur" sees 76.
    state.UAD = u.name;
    ASSERT_TRUE(sys::set_setting(sys::key::iban_column_users, u.iban_users));
    with_screen([](frame::ScreenContext& c) { ayedek(c); }, [&](QDialog* d) {
      auto* alst = child<QTreeWidget>(d, "ALST");
      ASSERT_EQ(alst->topLevelItemCount(), u.entries) << u.name;
      press(d, "OPTXX_2");
      EXPECT_EQ(alst->selectedItems().size(), u.entries) << u.name;
      press(d, "OPTXX_1");
      EXPECT_EQ(alst->selectedItems().size(), 0) << u.name;
    });
  }
  ASSERT_TRUE(sys::set_setting(sys::key::iban_column_users, ""));
  state.UAD = "memur";

  with_screen([](frame::ScreenContext& c) { ayedek(c); }, [&](QDialog* d) {
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_TRUE(list);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(viewed.empty()) << "a double click without a row opens nothing";

    // Both ranges reversed: the unit's message alone, and no list.
    type(d, "FAK1", "12");
    type(d, "FAK2", "3");
    type(d, "UNV1", "250");
    type(d, "UNV2", "101");
    press(d, "BBUL");
    // Units 12 to 3 and titles 250 to 101 are both reversed. The checks stop at the first fault,
    // so exactly one message may appear.
    EXPECT_EQ(prompts.texts(), QStringList{"İkinci seçilen birim birinci seçimden büyük olması gerekir.."});
    EXPECT_EQ(list->list()->size(), 0);

    prompts.clear();
    type(d, "FAK1", "1");
    type(d, "FAK2", "99");
    type(d, "UNV1", "100");
    type(d, "UNV2", "300");
    press(d, "BBUL");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(registry_column(list), (std::vector<qint64>{1, 2, 3, 11, 13}));
    expect_fits_screen(d);

    // Column 9 shows and sorts by field 10; column 40 by the cadre codes, not the unit's name.
    click_header(list->header(), 8);
    const auto by_field_10 = registry_column(list);
    ASSERT_EQ(by_field_10.size(), 5u);
    // Persons 3 and 13 have no value and come first in an order not fixed here, so only the last
    // three are compared: values 1, 2 and 3 belong to 2, 11 and 1. The size check above keeps
    // end() - 3 inside the vector.
    EXPECT_EQ(std::vector<qint64>(by_field_10.end() - 3, by_field_10.end()), (std::vector<qint64>{2, 11, 1}));
    click_header(list->header(), 39);
    // Header sections count from 0, so 39 is column 40. By cadre code unit 3 comes before unit 12,
    // which gives 1, 11, 3 and then 2, 13. By name "Hukuk" would come before "Tıp" and turn the
    // two groups round.
    EXPECT_EQ(registry_column(list), (std::vector<qint64>{1, 11, 3, 2, 13}));

    double_click_row(list, 0);
    EXPECT_EQ(viewed, std::vector<qint64>{1});
  });
  frame::register_screen("kimgos", [](frame::ScreenContext&, qint64) {});
}

}  // namespace
