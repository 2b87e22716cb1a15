// The starters and leavers over a small university, on both engines: the
// date kinds, ranges, prefixes and sex as tables of cases, the rejoin mark,
// the row of a leaving without its record, the statement budgets, the files
// byte for byte, the sheets read back and the window with its real buttons.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>

#include "frame/screen_registry.h"
#include "frame/sonuc_export.h"
#include "platform/sheet/reader.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/lists/basayr.h"
#include "tests/support/file_bytes.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/source_path.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// Both lists share the person builders: starter() writes an identity and an active cadre, leaver()
// an identity, the leaver's record and the leaving row. A test adds an Fpkad row to a leaver to
// bring that person back to work.
class StartersLeavers : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // The two drive settings point into the temporary folder, so exports to these targets land
    // there and the tests can read them back.
    ASSERT_TRUE(sys::set_setting(sys::key::export_a, dir.filePath("a") + "/"));
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, dir.filePath("c") + "/"));
    add_title(110, "Profesör");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    // Main unit 3, sub-unit 1 and department 2 form the key of this name; tests that expect
    // "Anatomi" from the database set KAD_ALT to 1 and KAD_ABD to 2.
    add_unit(3, 1, 2, "Anatomi", 1, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
    add_code(2, 4, "Lisans");
    add_code(2, 5, "Yüksek Lisans");
  }
  void identity(qint64 sic, int sex = 1, const QDate& born = QDate(1980, 2, 3)) {
    add_person(sic, QString::number(10000000000 + sic), "Kişi", "NO" + QString::number(sic));
    // Sex and birth date are not passed to add_person, so an update sets them once the row exists.
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Pnk::def()) + " SET CIN_KOD = :s, DOG_TAR = :d WHERE SIC_NUM = :n",
                      {{":s", sex}, {":d", born}, {":n", sic}}),
              0);
  }
  // Cadre unit 3 and title 110, duty unit 5 and title 250.
  template <class Row>
  void cadre(qint64 sic, const std::function<void(Row&)>& change = {}) {
    // Row is Fpkad for the active or Fterk for the leavers; both have the fields set below. Cadre
    // and duty get different codes, so that a filter or a name taken from the wrong one shows up.
    Row c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = 3;
    c.KAD_UNV = 110;
    c.GOR_ANA = 5;
    c.GOR_UNV = 250;
    c.KAD_DER = 4;
    // The change runs after the defaults and before the insert, so it can override any of them; an
    // empty function is skipped.
    if (change) change(c);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  void starter(qint64 sic, const QDate& kad_tar, const QDate& uni_tar, const QString& reason = {}) {
    identity(sic);
    cadre<schema::Fpkad>(sic, [&](schema::Fpkad& c) {
      c.KAD_TAR = kad_tar;
      c.UNI_TAR = uni_tar;
      c.BAS_NED = reason;
    });
  }
  // A leaving with the leaver's record; `sex` of the identity row.
  void leaver(qint64 sic, const QDate& left, const QString& reason = "Emekli", int sex = 1,
              const std::function<void(schema::Fterk&)>& change = {}) {
    identity(sic, sex);
    cadre<schema::Fterk>(sic, [&](schema::Fterk& c) {
      // The 2001 entry lies outside the period of 2020, so a leaver found in that period was found
      // by the leaving day.
      c.UNI_TAR = QDate(2001, 9, 1);
      c.BAS_NED = "Atama";
      if (change) change(c);
    });
    // Leaving day and reason are given to the leaving row, not to the Fterk record, which is why a
    // leaving without a record can be made by calling add_leaving alone.
    add_leaving(sic, left, "Ankara", reason);
  }
  // Kinds 1 and 2 ask for starters by one of their two dates, 3 is used for leavers. The ranges
  // are wide but finite: main unit 177 falls outside 1 to 99, which a test below uses to keep a
  // person out.
  static BasayrChoice every(int kind) {
    BasayrChoice c;
    c.fak1 = 1;
    c.fak2 = 99;
    c.unv1 = 1;
    c.unv2 = 999;
    c.tar1 = QDate(2020, 1, 1);
    c.tar2 = QDate(2020, 12, 31);
    c.date_kind = kind;
    return c;
  }
  template <class Row>
  static std::vector<qint64> numbers_of(const std::vector<Row>& rows) {
    std::vector<qint64> out;
    for (const Row& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
  const frame::CodeLists* lists() const { return state.code_lists.get(); }
  QTemporaryDir dir;
};

TEST_F(StartersLeavers, StartersByTheChosenDateRangesAndReason) {
  // 11 and 12 stand on the first and the last day of the period, 14 misses it by one day with
  // either date, and 13 comes in by the university entry alone.
  starter(11, QDate(2020, 1, 1), QDate(2010, 1, 1), "Naklen");
  starter(12, QDate(2020, 12, 31), QDate(2010, 1, 1), "ist. atama");
  starter(13, QDate(2010, 1, 1), QDate(2020, 6, 1), "Istifadan dönüş");
  starter(14, QDate(2021, 1, 1), QDate(2019, 12, 31), "Naklen");
  starter(15, QDate(2020, 3, 3), QDate(2020, 3, 3), "Açıktan");
  // Person 15 moves to duty unit 3 and cadre title 250, away from the 5 and 110 of the others, so
  // the unit and title cases below leave this one out.
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fpkad::def()) + " SET GOR_ANA = 3, KAD_UNV = 250 WHERE SIC_NUM = 15"), 0);
  load_lists();
  struct Case {
    const char* what;
    std::function<void(BasayrChoice&)> set;
    std::vector<qint64> listed;
  };
  // The upper-case "Ist" belongs to 13, whose cadre date is in 2010. That is why the same prefix
  // finds nobody under kind 1 and finds 13 under kind 2. The duty title case is empty because
  // cadre() gives everyone duty title 250.
  const Case cases[] = {
      {"kind 1: both bound dates, the cadre-taking date alone", [](BasayrChoice&) {}, {11, 12, 15}},
      {"kind 2: the university entry alone", [](BasayrChoice& c) { c.date_kind = 2; }, {13, 15}},
      {"an empty prefix filters nothing, blanks after it count for nothing",
       [](BasayrChoice& c) { c.start_prefix = "   "; }, {11, 12, 15}},
      {"the prefix from the first character", [](BasayrChoice& c) { c.start_prefix = "Nak  "; }, {11}},
      {"the prefix as typed: Ist is not ist", [](BasayrChoice& c) { c.start_prefix = "Ist"; }, {}},
      {"the prefix as typed: ist", [](BasayrChoice& c) { c.start_prefix = "ist"; }, {12}},
      {"Ist of the entry date",
       [](BasayrChoice& c) {
         c.date_kind = 2;
         c.start_prefix = "Ist";
       },
       {13}},
      {"the prefix not inside the text", [](BasayrChoice& c) { c.start_prefix = "atama"; }, {}},
      {"sex leaves the starters alone", [](BasayrChoice& c) { c.sex = 2; }, {11, 12, 15}},
      {"the cadre title", [](BasayrChoice& c) { c.unv1 = c.unv2 = 110; }, {11, 12}},
      {"the duty unit",
       [](BasayrChoice& c) {
         c.unit_kind = 2;
         c.fak1 = c.fak2 = 5;
       },
       {11, 12}},
      {"the duty title", [](BasayrChoice& c) { c.title_kind = 2; c.unv1 = c.unv2 = 110; }, {}},
  };
  for (const Case& c : cases) {
    BasayrChoice ch = every(1);
    c.set(ch);
    EXPECT_EQ(numbers_of(basayr_starters(t.db(), lists(), ch)), c.listed) << c.what;
  }
}

TEST_F(StartersLeavers, AStarterRowNamesItsUnitsTitleAndPerson) {
  starter(11, QDate(2020, 5, 5), QDate(2019, 4, 4), "Naklen");
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fpkad::def()) +
                    " SET KAD_ALT = 1, KAD_ABD = 2, SON_ISL = 'Terfi', NOT1 = 'not' WHERE SIC_NUM = 11"),
            0);
  load_lists();
  const std::vector<StarterRow> rows = basayr_starters(t.db(), lists(), every(1));
  ASSERT_EQ(rows.size(), 1u);
  const StarterRow& r = rows[0];
  EXPECT_EQ(r.TC_NUM, "10000000011");
  // The cadre unit 3 and the duty unit 5 have different names, so a swap would show; the title
  // likewise comes from cadre code 110 and not from duty code 250.
  EXPECT_EQ(r.KAD_ANA_ADI, "Tıp Fakültesi");
  EXPECT_EQ(r.KAD_ABD_ADI, "Anatomi");
  EXPECT_EQ(r.GOR_ANA_ADI, "Hukuk Fakültesi");
  EXPECT_EQ(r.UNV_ADI, "Profesör");
  EXPECT_EQ(r.ESK_UNV, "");
  EXPECT_EQ(r.AD_SOY, "Kişi NO11");
  EXPECT_EQ(r.UNI_TAR, QDate(2019, 4, 4));
  EXPECT_EQ(r.SON_ISL, "Terfi");
  EXPECT_EQ(r.NOT1, "not");
}

TEST_F(StartersLeavers, AStartersNameIsWrittenAsStored) {
  starter(11, QDate(2020, 5, 5), QDate(2019, 4, 4));
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Pnk::def()) +
                        " SET PER_ADI = :a, SOY_ADI = :s WHERE SIC_NUM = 11",
                    {{":a", "AYŞE NUR  "}, {":s", "KAYA "}}),
            0);
  load_lists();
  const std::vector<StarterRow> rows = basayr_starters(t.db(), lists(), every(1));
  ASSERT_EQ(rows.size(), 1u);
  // Blanks at the end of each part go, the one inside the first name stays, and the letters keep
  // their case.
  EXPECT_EQ(rows[0].AD_SOY, "AYŞE NUR KAYA");
  // The number is written without padding, so the offset starts with 2 for "11". Then come two
  // blanks, the unit of 65 and two columns of 35, each followed by two blanks: 2 + 2 + 67 + 37 +
  // 37 = 145, where the 35 characters of the name begin.
  EXPECT_EQ(bas_line(rows[0]).mid(2 + 2 + 65 + 2 + 35 + 2 + 35 + 2, 35).trimmed(), "AYŞE NUR KAYA");
}

TEST_F(StartersLeavers, LeaversByFiltersWithTheRejoinMarkAndTheRowWithoutRecord) {
  // 21 and 22 left on the first and the last day of the period and are listed, 23 left one day too
  // early. The lower-case "emekli" of 22 is there for the prefix case.
  leaver(21, QDate(2020, 1, 1), "Emekli", 1);
  leaver(22, QDate(2020, 12, 31), "emekli", 2);
  leaver(23, QDate(2019, 12, 31), "Emekli", 1);
  leaver(24, QDate(2020, 6, 1), "İstifa", 2, [](schema::Fterk& c) { c.KAD_UNV = 250; });
  // Back at work after the leaving, and his leaver's record out of every range.
  leaver(25, QDate(2020, 2, 1), "Naklen", 1, [](schema::Fterk& c) { c.KAD_UNV = 999; c.KAD_ANA = 177; c.GOR_UNV = 999; c.GOR_ANA = 177; });
  // The entry on 1 September follows the leaving of 1 February, which earns the mark. The active
  // place, unit 5 and title 250, differs from the leaver's record, so the row shows which source
  // it used.
  cadre<schema::Fpkad>(25, [](schema::Fpkad& c) { c.UNI_TAR = QDate(2020, 9, 1); c.KAD_ANA = 5; c.KAD_UNV = 250; });
  // Active again, but entered before the leaving: no mark.
  leaver(26, QDate(2020, 3, 1), "Emekli", 1);
  cadre<schema::Fpkad>(26, [](schema::Fpkad& c) { c.UNI_TAR = QDate(2020, 3, 1); });
  // A leaving without the leaver's record.
  identity(27, 2);
  // No Fterk row is written for 27, so there is no unit or title of a leaver to hold against the
  // ranges.
  add_leaving(27, QDate(2020, 4, 1), "Ankara", "Emekli");
  load_lists();
  struct Case {
    const char* what;
    std::function<void(BasayrChoice&)> set;
    std::vector<qint64> listed;
    int rejoined;
  };
  // The list runs by leaving day: 21 on 1 January, 26 on 1 March, 27 on 1 April, 24 on 1 June and
  // 22 on 31 December. Person 27 passes each filter tried here, sex 1 included, although the
  // identity says 2. The count of rejoined does not follow the ranges: it is 1 while unit 177
  // hides person 25, and 0 when the period starts after 1 February.
  const Case cases[] = {
      {"the period with both bounds, oldest first", [](BasayrChoice&) {}, {21, 26, 27, 24, 22}, 1},
      {"sex 1", [](BasayrChoice& c) { c.sex = 1; }, {21, 26, 27}, 1},
      {"sex 2", [](BasayrChoice& c) { c.sex = 2; }, {27, 24, 22}, 1},
      {"the prefix as typed", [](BasayrChoice& c) { c.leave_prefix = "Emek"; }, {21, 26, 27}, 1},
      {"an empty prefix", [](BasayrChoice& c) { c.leave_prefix = "  "; }, {21, 26, 27, 24, 22}, 1},
      {"the cadre title", [](BasayrChoice& c) { c.unv1 = c.unv2 = 250; }, {27, 24}, 1},
      {"the duty title", [](BasayrChoice& c) { c.title_kind = 2; c.unv1 = c.unv2 = 110; }, {27}, 1},
      {"the duty unit", [](BasayrChoice& c) { c.unit_kind = 2; c.fak1 = c.fak2 = 3; }, {27}, 1},
      {"the rejoined leaver within the ranges",
       [](BasayrChoice& c) { c.fak2 = c.unv2 = 9999; },
       {21, 25, 26, 27, 24, 22},
       1},
      {"every filter against the row without record",
       [](BasayrChoice& c) {
         // Title 1 is held by no record here and "zzz" begins no reason, so the one row left is
         // the one the filters do not reach.
         c.unv1 = c.unv2 = 1;
         c.sex = 1;
         c.leave_prefix = "zzz";
       },
       {27},
       1},
      {"a period without the rejoined leaving",
       [](BasayrChoice& c) { c.tar1 = QDate(2020, 3, 1); },
       {26, 27, 24, 22},
       0},
  };
  for (const Case& c : cases) {
    BasayrChoice ch = every(3);
    c.set(ch);
    const Leavers l = basayr_leavers(t.db(), lists(), ch);
    EXPECT_EQ(numbers_of(l.rows), c.listed) << c.what;
    EXPECT_EQ(l.rejoined, c.rejoined) << c.what;
  }

  BasayrChoice ch = every(3);
  // Raising both upper bounds to 9999 lets in person 25 with unit 177 in the record; the leaving
  // on 1 February puts that row second.
  ch.fak2 = ch.unv2 = 9999;
  const Leavers l = basayr_leavers(t.db(), lists(), ch);
  ASSERT_EQ(l.rows.size(), 6u);
  // The ranges are tested on the leaver's record, but once the person is back the unit and title
  // shown come from the active cadre. The entry date still comes from the record: 2001, not 1
  // September 2020.
  const LeaverRow& back = l.rows[1];
  EXPECT_EQ(back.ST, "*");
  EXPECT_EQ(back.FLG, 1);
  EXPECT_EQ(back.ANA_ADI, "Hukuk Fakültesi") << "the rejoined row shows the active place";
  EXPECT_EQ(back.UNV_ADI, "Memur");
  EXPECT_EQ(back.UNI_TAR, QDate(2001, 9, 1)) << "the entry of the leaver's record";
  const LeaverRow& again = l.rows[2];
  EXPECT_EQ(again.SIC_NUM, 26);
  EXPECT_EQ(again.ST, "") << "entered on the leaving day, not after it";
  // The leaving row has a day and a reason and the identity has a number, yet those cells stay
  // empty; of the cells checked only the name is filled from the database. The day still decides
  // the place in the order, between 1 March and 1 June.
  const LeaverRow& bare = l.rows[3];
  EXPECT_EQ(bare.ANA_ADI, "----");
  EXPECT_EQ(bare.ABD_ADI, "----");
  EXPECT_EQ(bare.UNV_ADI, "----");
  EXPECT_EQ(bare.AD_SOY, "Kişi NO27");
  EXPECT_FALSE(bare.AYR_TAR.isValid());
  EXPECT_EQ(bare.ACIK, "");
  EXPECT_EQ(bare.TC_NUM, "");
}

TEST_F(StartersLeavers, ALeaverRowCarriesItsOwnSourcesOnly) {
  leaver(21, QDate(2020, 5, 1), "Emekli", 1, [](schema::Fterk& c) { c.KAD_ALT = 1; c.KAD_ABD = 2; });
  // Of the two educations the later date wins: 2004 with code 5 gives "Yüksek Lisans", not the one
  // of 1998 with code 3.
  add_education(21, "Lise", "", "", QDate(1998, 6, 1), 3);
  add_education(21, "Ankara Ü.", "Tıp", "", QDate(2004, 6, 1), 5);
  // This person leaves a month after 21 and has no education or department, so the row follows a
  // full one and would show a value carried over.
  leaver(22, QDate(2020, 6, 1), "İstifa");
  load_lists();
  const Leavers l = basayr_leavers(t.db(), lists(), every(3));
  ASSERT_EQ(l.rows.size(), 2u);
  const LeaverRow& a = l.rows[0];
  EXPECT_EQ(a.ANA_ADI, "Tıp Fakültesi");
  EXPECT_EQ(a.ABD_ADI, "Anatomi");
  EXPECT_EQ(a.EGI_AD, "Yüksek Lisans") << "the latest education";
  EXPECT_EQ(a.DOG_TAR, QDate(1980, 2, 3));
  EXPECT_EQ(a.BAS_NED, "Atama");
  EXPECT_EQ(a.ACIK, "Emekli");
  const LeaverRow& b = l.rows[1];
  EXPECT_EQ(b.ABD_ADI, "") << "department code 0";
  EXPECT_EQ(b.EGI_AD, "") << "no education carried over from the row before";
}

TEST_F(StartersLeavers, StatementBudgets) {
  // Thirty persons on each side, with 1000 added to the leavers' numbers to keep the two groups
  // apart. sic % 28 + 1 stays within 1 to 28, which is valid in February too.
  for (qint64 sic = 100; sic < 130; ++sic) {
    starter(sic, QDate(2020, 2, int(sic % 28) + 1), QDate(2020, 2, 1));
    leaver(sic + 1000, QDate(2020, 3, int(sic % 28) + 1));
    add_education(sic + 1000, "Okul", "", "", QDate(2000, 1, 1), 4);
  }
  load_lists();
  const BasayrChoice starters = every(1), leavers = every(3);
  basayr_starters(t.db(), lists(), starters);  // the connection prepares on its first use
  basayr_leavers(t.db(), lists(), leavers);
  // One statement has to serve all 30 starters, so their names cannot come from a query per
  // person.
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { EXPECT_EQ(basayr_starters(t.db(), lists(), starters).size(), 30u); }));
  EXPECT_TRUE(sends_at_most(t.db(), 2, [&] { EXPECT_EQ(basayr_leavers(t.db(), lists(), leavers).rows.size(), 30u); }));
}

// The rows of the golden files: widths filled, a long unit cut, the empty dates.
std::vector<StarterRow> file_starters() {
  // The golden files, the line test and the sheets all use these rows, so a value changed here
  // also changes the bytes expected in the files.
  StarterRow a;
  a.SIC_NUM = 1234;
  a.KAD_ABD_ADI = "Anatomi";
  a.UNV_ADI = "Profesör";
  a.AD_SOY = "Şükrü Öğüt";
  a.UNI_TAR = QDate(2020, 5, 6);
  a.BAS_NED = "Naklen";
  // This row has no title, reason or date, so it checks that empty values are written too. Its
  // unit of 70 characters is five more than the column holds.
  StarterRow b;
  b.SIC_NUM = 123456;
  b.KAD_ABD_ADI = QString(70, u'x');
  b.AD_SOY = "İsmail Çelik";
  return {a, b};
}
std::vector<LeaverRow> file_leavers() {
  LeaverRow a;
  a.SIC_NUM = 21;
  a.ST = "*";
  a.ANA_ADI = "Tıp Fakültesi";
  a.ABD_ADI = "Anatomi";
  a.UNV_ADI = "Profesör";
  a.AD_SOY = "Gülşen Işık";
  a.AYR_TAR = QDate(2020, 1, 2);
  a.ACIK = "Emekli";
  a.TC_NUM = "12345678901";
  a.DOG_TAR = QDate(1960, 3, 4);
  a.EGI_AD = "Yüksek Lisans Doktora Sonrası";
  a.UNI_TAR = QDate(1990, 9, 1);
  // The shape of a leaving without a record: dashes for the names and no dates.
  LeaverRow b;
  b.SIC_NUM = 27;
  b.ANA_ADI = b.ABD_ADI = b.UNV_ADI = "----";
  b.AD_SOY = "---";
  return {a, b};
}

TEST_F(StartersLeavers, TheFilesMatchTheirGoldensAndAFailedCopyIsTold) {
  struct Case {
    const char* name;
    QStringList lines;
  };
  const Case cases[] = {{"bas.dat", bas_lines(file_starters())}, {"ayr.dat", ayr_lines(file_leavers())}};
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    frame::FixedSonuc how;
    how.file_name = c.name;
    how.target = textfile::ExportTarget::c;
    how.completion = "Kopyalama Tamamlandı";
    how.empty_first_line = true;
    how.padded = true;
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { frame::sonuc_to_diskette(c.lines, frame::replace_always, how); }));
    EXPECT_EQ(prompts.texts(), (QStringList{"Lütfen.. Disketi yerleştirin..", "Kopyalama Tamamlandı"})) << c.name;
    const QByteArray golden = file_bytes(source_path(QStringLiteral("tests/fixtures/reports/lists/") + c.name));
    // An empty golden would match an empty or absent export, so it must have content before the
    // comparisons below mean anything.
    ASSERT_FALSE(golden.isEmpty()) << c.name;
    EXPECT_EQ(file_bytes(dir.filePath(QStringLiteral("c/") + c.name)), golden) << c.name;
    EXPECT_EQ(file_bytes(output_folder() + c.name), golden) << "written in the output folder first: " << c.name;
  }

  // Drive C: below a plain file cannot be written.
  ASSERT_TRUE(QFile(dir.filePath("plain")).open(QIODevice::WriteOnly));
  // No folder can be made below a plain file, so the copy fails whatever rights the user has.
  // SetUp sets the key again for the next test.
  ASSERT_TRUE(sys::set_setting(sys::key::export_c, dir.filePath("plain/c") + "/"));
  ui::ScriptedPrompts prompts;
  frame::FixedSonuc how;
  how.file_name = "bas.dat";
  how.target = textfile::ExportTarget::c;
  how.completion = "Kopyalama Tamamlandı";
  const textfile::Outcome r = frame::sonuc_to_diskette(bas_lines(file_starters()), frame::replace_always, how);
  EXPECT_FALSE(r.ok());
  // The second text is read by index just below, so a wrong number of prompts must end the test
  // here.
  ASSERT_EQ(prompts.texts().size(), 2);
  EXPECT_TRUE(prompts.texts()[1].contains("bas.dat**")) << prompts.texts()[1].toStdString();
  EXPECT_FALSE(prompts.texts().contains("Kopyalama Tamamlandı"));
}

TEST(StartersLeaversLines, ALeaversLineIsCutAtTheEndOfTheRecordWidth) {
  const QStringList lines = ayr_lines(file_leavers());
  EXPECT_GT(lines[0].size(), 250) << "the record is longer than the file's line";
  EXPECT_TRUE(lines[0].startsWith("21  Tıp Fakültesi"));
  // The two digits of the number, two blanks and four columns of 37 characters put the leaving
  // date at position 152.
  EXPECT_TRUE(lines[0].mid(2 + 37 * 4 + 2, 10) == "02/01/2020");
  EXPECT_TRUE(bas_line(file_starters()[1]).startsWith("123456  " + QString(65, u'x') + "  ")) << "the unit cut to 65";
}

// Rows 1-3, the rows' edges, heights, widths and the page of both sheets, read back from the written files.
TEST(StartersLeaversSheets, ReadBackCellByCell) {
  {
    const std::vector<StarterRow> rows = file_starters();
    const BuiltSheet b = written_and_read(starters_sheet(rows).build(), 0);
    // The BAS_TAR column shows UNI_TAR, the university entry, here 6 May 2020.
    expect_fixed_cells(b.grid,
                       {{"A1", "T.C. VELMORA ÜNİVERSİTESİ"}, {"A2", "GÖREVE BAŞLAYANLAR"}, {"A3", "SİCİL"},
                        {"B3", "TC"}, {"C3", "BİRİM"}, {"D3", "ABD"}, {"E3", "UNVAN"}, {"F3", "AD-SOYAD"},
                        {"G3", "BAS_TAR"}, {"H3", "BAS_NED"}, {"I3", "SON_İSL"}, {"J3", "NOT1"}, {"A4", "1234"},
                        {"D4", "Anatomi"}, {"F4", "Şükrü Öğüt"}, {"G4", "06/05/2020"}, {"H4", "Naklen"},
                        {"A5", "123456"}},
                       "starters");
    // Two persons end at row 5, where the closing line is, while the font is laid down to row 42.
    // The left line on K stands right of J, the last column with a header, and closes the data
    // rows there.
    expect_laid_out(b,
                    {{Laid::font, "A1:I42", 0, "Tahoma"},
                     {Laid::size, "A4:I42", 7},
                     {Laid::size, "A1:I3", 8},
                     {Laid::bold, "A1:I3"},
                     {Laid::plain, "A4:I5"},
                     {Laid::merge, "A1:I1"},
                     {Laid::merge, "A2:I2"},
                     {Laid::centre, "A1:A3"},
                     {Laid::general, "B3:J3"},
                     {Laid::height, "A1:A3", 17.75},
                     {Laid::height, "A4:A5", 15},
                     {Laid::bottom_edge, "A2:I2"},
                     {Laid::left_edge, "A3:J3"},
                     {Laid::right_edge, "J3"},
                     {Laid::bottom_edge, "A3:J3"},
                     {Laid::left_edge, "A4:K5"},
                     {Laid::bottom_edge, "A5:J5"},
                     {Laid::width, "A1", 5},
                     {Laid::width, "B1:C1", 20},
                     {Laid::width, "D1", 15},
                     {Laid::width, "E1", 18},
                     {Laid::width, "F1", 7},
                     {Laid::width, "G1:I1", 20}},
                    "starters");
    EXPECT_NE(b.file.format(4, 10).font, "Tahoma") << "the font stops at I";
    EXPECT_FALSE(b.file.format(2, 10).edge(bottom)) << "the title's rule stops at I";
    EXPECT_FALSE(b.file.format(3, 10).bold) << "rows 1-3 bold to I only";
    expect_page(b, {true, 0, 0, 90, 0, false, false, " GÖREVE BAŞLAYAN PERSONELLER"}, "starters");
  }
  {
    const std::vector<LeaverRow> rows = file_leavers();
    const BuiltSheet b = written_and_read(leavers_sheet(rows).build(), 0);
    expect_fixed_cells(b.grid,
                       {{"A1", "T.C. VELMORA ÜNİVERSİTESİ"}, {"A2", "GÖREVDEN AYRILAN PERSONELLER"}, {"A3", "SİCİL"},
                        {"H3", "AYR_NED"}, {"I3", "T.C. KİMLİK"}, {"M3", "BAŞ-NED."}, {"A4", "21"},
                        {"F4", "Gülşen Işık"}, {"G4", "02/01/2020"}, {"I4", "12345678901"}, {"J4", "04/03/1960"},
                        {"L4", "01/09/1990"}, {"C5", "----"}},
                       "leavers");
    // The table ends at M while the font goes on to O, so the check outside the font looks at
    // column 16, which is P.
    expect_laid_out(b,
                    {{Laid::font, "A1:O42", 0, "Tahoma"},
                     {Laid::size, "A1:O3", 8},
                     {Laid::bold, "A1:O3"},
                     {Laid::size, "A4:O42", 7},
                     {Laid::merge, "A1:M1"},
                     {Laid::merge, "A2:M2"},
                     {Laid::centre, "A1:A3"},
                     {Laid::height, "A1:A3", 17.75},
                     {Laid::height, "A4:A5", 15},
                     {Laid::bottom_edge, "A2:M2"},
                     {Laid::left_edge, "A3:M3"},
                     {Laid::right_edge, "M3"},
                     {Laid::bottom_edge, "A3:M3"},
                     {Laid::left_edge, "A4:M5"},
                     {Laid::bottom_edge, "A5:M5"},
                     {Laid::width, "A1", 6},
                     {Laid::width, "C1:D1", 21},
                     {Laid::width, "M1", 25}},
                    "leavers");
    EXPECT_NE(b.file.format(4, 16).font, "Tahoma") << "the font stops at O";
    expect_page(b, {true, 0, 0, 90, 0, false, false, " GÖREVDEN AYRILAN PERSONELLER"}, "leavers");
  }
}

TEST_F(StartersLeavers, AClerkOutsideTheCentralUnitPrintsBothLists) {
  const QDate today = QDate::currentDate();
  // Both persons lie three days back, inside the 30 days the window starts with, so the test need
  // not touch the dates.
  starter(11, today.addDays(-3), QDate(2010, 1, 1));
  leaver(21, today.addDays(-3));
  load_lists();
  state.user_main_unit = 5;
  state.user_sub_unit = 1;
  SessionPrinter printer;
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { basayr(c); }, [&](QDialog* d) {
    for (const char* b : {"BASYAZ", "AYRYAZ"}) EXPECT_TRUE(child<QPushButton>(d, b)->isEnabled()) << b;
    struct Case {
      const char* kind;
      const char* print;
    };
    // Each kind is chosen and filled just before it is printed, since the window keeps only one of
    // the two lists filled at a time.
    for (const Case& c : {Case{"TRTR_1", "BASYAZ"}, Case{"TRTR_3", "AYRYAZ"}}) {
      press(d, c.kind);
      press(d, "BKABUL");
      const QString pdf = dir.filePath(QString::fromLatin1(c.print) + ".pdf");
      // The printer is turned to a file before the button is pressed, and each list gets its own
      // file, so the second size cannot come from the first print.
      printer.to_pdf(pdf);
      press(d, c.print);
      EXPECT_GT(QFileInfo(pdf).size(), 0) << c.print;
    }
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
}

TEST_F(StartersLeavers, TheWindowFillsItsTabsWithTheRealButtons) {
  const QDate today = QDate::currentDate();
  // Thirty days back is the first day the window's starting period takes in, and 31 days back, for
  // person 12, just misses it.
  starter(11, today.addDays(-30), QDate(2010, 1, 1), "Naklen");
  starter(12, today.addDays(-31), QDate(2010, 1, 1));
  leaver(21, today.addDays(-3));
  leaver(22, today.addDays(-2));
  // Left two days ago and entered again today, this leaver counts as back at work.
  cadre<schema::Fpkad>(22, [&](schema::Fpkad& c) { c.UNI_TAR = today; });
  load_lists();
  std::vector<std::pair<QString, qint64>> opened;
  for (const char* p : {"qpr", "qterk", "egitek", "sicoz", "ayri", "pnk", "kimgos"})
    frame::register_screen(p, [&, p](frame::ScreenContext&, qint64 sic) { opened.push_back({p, sic}); });
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { basayr(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "BAŞLAMA - AYRILMA  ( 83 - basayr )");
    EXPECT_EQ(child<QDateEdit>(d, "TAR1")->date(), today.addDays(-30));
    EXPECT_EQ(child<QDateEdit>(d, "TAR2")->date(), today);
    for (const char* on : {"TRTR_1", "UNVV_1", "BRM_1", "CINS_3"})
      EXPECT_TRUE(child<QAbstractButton>(d, on)->isChecked()) << on;
    auto* tabs = child<QTabWidget>(d, "SHEET1");
    EXPECT_EQ(tabs->tabText(0), "BAŞLAYANLAR");
    EXPECT_EQ(tabs->tabText(1), "AYRILANLAR");

    // The person buttons do nothing without a row.
    for (const char* b : {"BQPR", "BEGITEK", "BSICOZ", "BAYRI", "BPNK"}) press(d, b);
    EXPECT_TRUE(opened.empty());

    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    auto* starters = child<ui::ListBox>(d, "BASLISTE");
    ASSERT_EQ(starters->list()->size(), 1);
    EXPECT_EQ(text_of(d, "KISI1"), "1");
    expect_fits_screen(d);
    screenshot(d, "basayr.png");

    // Without the program right of the cadre screen nothing opens; with it, the row's person.
    QString programs(frame::Rights::programs, '1');
    // Program numbers start at 1 and string positions at 0, hence position 211 for program 212.
    programs[211] = '0';  // 212: the cadre screen
    QString hak(frame::Rights::groups * 4, '1');
    const frame::Rights all = state.rights;
    // The rights are swapped while the window is open, so the button has to look at them when it
    // is pressed. The saved ones are put back before the next press.
    state.rights = frame::Rights::from_strings(&hak, &programs);
    press(d, "BQPR");
    EXPECT_TRUE(opened.empty()) << "no right";
    state.rights = all;
    press(d, "BQPR");
    press(d, "BEGITEK");
    EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"qpr", 11}, {"egitek", 11}}));
    opened.clear();

    // Two sheets, each from row 1 of its own.
    for (int round = 0; round < 2; ++round) {
      // The export sends no statement and replaces its file: the row count is 4 in both rounds,
      // three heading rows and one person.
      EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXBAS"); }));
      const sheet::ReadResult saved = sheet::read_first_sheet(output_folder() + "basayr_bas.xlsx");
      ASSERT_TRUE(saved.ok()) << saved.message.toStdString();
      EXPECT_EQ(saved.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
      EXPECT_EQ(saved.grid.text(2, 1), "GÖREVE BAŞLAYANLAR");
      EXPECT_EQ(saved.grid.text(3, 10), "NOT1");
      EXPECT_EQ(saved.grid.number(4, 1), 11);
      EXPECT_EQ(saved.grid.text(4, 3), "Tıp Fakültesi");
      // The person was found by the cadre date of 30 days ago, yet this column shows the
      // university entry.
      EXPECT_EQ(saved.grid.text(4, 7), "01/01/2010");
      EXPECT_EQ(saved.grid.text(4, 8), "Naklen");
      // Column K holds the duty unit, one past the last header, NOT1 in J.
      EXPECT_EQ(saved.grid.text(4, 11), "Hukuk Fakültesi");
      EXPECT_EQ(saved.grid.row_count(), 4) << round;
    }

    // The leavers: the tab comes to the front, the mark is counted.
    press(d, "TRTR_3");
    press(d, "BKABUL");
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(starters->list()->size(), 0) << "one list filled at a time";
    auto* leavers = child<ui::ListBox>(d, "AYRLISTE");
    ASSERT_EQ(leavers->list()->size(), 2);
    EXPECT_EQ(text_of(d, "KISI2"), "2");
    EXPECT_EQ(text_of(d, "AYBA"), "1");
    EXPECT_EQ(leavers->list()->display_text(1, 0).trimmed(), "*");
    screenshot(d, "basayr_leavers.png");
    // The cadre of a leaver not back at work is the leavers' one; of one back, the active one.
    click_row(leavers, 0);
    press(d, "BQPR");
    click_row(leavers, 1);
    press(d, "BQPR");
    press(d, "BAYRI");
    EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"qterk", 21}, {"qpr", 22}, {"ayri", 22}}));

    press(d, "BEXAYR");
    const sheet::ReadResult saved = sheet::read_first_sheet(output_folder() + "basayr_ayr.xlsx");
    ASSERT_TRUE(saved.ok()) << saved.message.toStdString();
    EXPECT_EQ(saved.grid.text(2, 1), "GÖREVDEN AYRILAN PERSONELLER");
    EXPECT_EQ(saved.grid.text(3, 9), "T.C. KİMLİK");
    EXPECT_EQ(saved.grid.number(5, 1), 22);
    EXPECT_EQ(saved.grid.text(5, 9), "10000000022");
    EXPECT_EQ(saved.grid.text(5, 13), "Atama");

    // Deleting a row leaves the counts.
    press(d, "BSIL2");
    EXPECT_EQ(leavers->list()->size(), 1);
    // KISI2 keeps the number of the last fill and is not counted again from the list.
    EXPECT_EQ(text_of(d, "KISI2"), "2");

    prompts.clear();
    press(d, "BAYR");
    EXPECT_EQ(prompts.last_text(), "Kopyalama Tamamlandı");
    // The export takes the list as it stands, so the deleted row is not in the file.
    EXPECT_EQ(file_bytes(dir.filePath("c/ayr.dat")).count('\n'), 2) << "the empty line and the row left";
  });
  // The recorders hold a reference to the local opened and must not outlive it.
  for (const char* p : {"qpr", "qterk", "egitek", "sicoz", "ayri", "pnk", "kimgos"})
    frame::register_screen(p, [](frame::ScreenContext&, qint64) {});
}

}  // namespace
