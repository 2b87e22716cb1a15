#include <gtest/gtest.h>

#include "frame/code_lists.h"
#include "frame/code_table_seed.h"
#include "frame/login_state.h"
#include "frame/lookups.h"
#include "platform/text/text_utils.h"
#include "platform/ui/prompt.h"
#include "tests/support/statement_count.h"
#include "tests/support/test_db.h"

// Has to stand in the global namespace, where QString lives, because GoogleTest finds PrintTo by
// argument-dependent lookup. Without it a failed comparison would not show the string as readable
// text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace frame;
using testing_support::sends_at_most;
using testing_support::TestDb;

namespace {

// Tab-separated: three key numbers as code_text() takes them, then the texts. In the header row of
// 13 the fifth text sits seven columns after the key and is still read back as mana[4], so keep
// the tab count when editing it. Rows 65/5 and 66/4 supply the words for the 5 and the 4 of 45.
const char* codes =
    "1\t2\t0\tÖğrenim düzeyi\n"
    "1\t2\t8\tLisans (4 yıllık)\n"
    "1\t2\t12\tYüksek lisans\n"
    "1\t2\t15\tDoktora\n"
    "1\t13\t0\tİzin türleri\tBaşlık 2\t\t\t\t\tBaşlık 5\n"
    "1\t13\t6\tAylıksız izin\tÜcretsiz\n"
    "1\t65\t5\tbeş\n"
    "1\t66\t4\tkırk\n"
    "50\t2\t90\tSistem yöneticisi\n";

// Longer than the 31 characters that title names are cut to, so a lookup that forgets the cut
// returns a visibly different text.
const QString forty_chars = QStringLiteral("Öğretim Görevlisi (Uygulamalı Birimler)X");

// The people differ on purpose: 2001 is active with personal, education and Fask rows; 2003 is
// active with a title code that has no funv row and unit 0/0/0; 2005 is active without education;
// 2004 is only in Fterk, the leavers' table. Number 9999 has no row in any table at the start of a
// test.
class LookupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(forty_chars.size(), 40);
    db::Database& db = t.db();
    ASSERT_TRUE(seed_code_table(db, QString::fromUtf8(codes)).ok());

    schema::Pnk p;
    p.SIC_NUM = 2001;
    p.PER_ADI = QStringLiteral("İSMAİL");
    p.SOY_ADI = QStringLiteral("IŞIK");
    p.SOY_AD1 = QStringLiteral("KARA");
    p.TC_NUM = QStringLiteral("12345678901");
    // Both insurance numbers have fourteen characters, so the tests can tell person_ssk_number(),
    // which returns all of them, from load_person_identity(), which returns the first eleven.
    p.SSK_NUM = QStringLiteral("12345678901234");
    p.BAG_NUM = QStringLiteral("98765432109876");
    p.CIN_KOD = 1;
    p.DOG_TAR = QDate(1970, 5, 1);
    ASSERT_EQ(db.add(p), 0);

    add_cadre<schema::Fpkad>(2001, 105, 5, 3, 12, QDate(1995, 9, 1));
    add_cadre<schema::Fpkad>(2003, 999, 0, 0, 0, QDate());
    add_cadre<schema::Fpkad>(2005, 101, 5, 0, 0, QDate(2010, 1, 1));
    add_cadre<schema::Fterk>(2004, 101, 5, 4, 0, QDate(2000, 1, 1));

    // Titles 101 and 102 share the general code 7, which forces title_name_by_gen_code() to choose
    // between two rows, while 105 alone has 9.
    for (auto [code, name, short_name, gen, xyz] :
         {std::tuple{101, QStringLiteral("Profesör"), QStringLiteral("Prof."), 7, 1001},
          std::tuple{102, QStringLiteral("Doçent"), QStringLiteral("Doç."), 7, 1002},
          std::tuple{105, forty_chars, QStringLiteral("Öğr. Gör."), 9, 1005}}) {
      schema::Funv f;
      f.UNV_KOD = code;
      f.UNV_ADI = name;
      f.UNV_ADI2 = name + QStringLiteral(" (2)");
      f.UNV_ADI3 = short_name;
      f.SIN_ADI = QStringLiteral("AKD");
      f.GEN_KOD = gen;
      f.XYZ_KOD = xyz;
      ASSERT_EQ(db.add(f), 0);
    }
    // Units 5/0/0 and 5/3/0 carry the same long name but different short names. The long path
    // therefore has to drop a repetition, while the short path "FEF FEF-F FİZ" keeps both parts.
    for (auto [a, b, c, name, short_name] :
         {std::tuple{5, 0, 0, "Fen Fakültesi", "FEF"}, std::tuple{5, 3, 0, "Fen Fakültesi", "FEF-F"},
          std::tuple{5, 3, 12, "Fizik ABD", "FİZ"}, std::tuple{5, 4, 0, "Kimya Bölümü", "KİM"}}) {
      schema::Fhiz u;
      u.ANA_H = a;
      u.ALT_H = b;
      u.ABD_H = c;
      u.HIZ_ADI = QString::fromUtf8(name);
      u.KISAD = QString::fromUtf8(short_name);
      // Built from the third code alone, so 5/3/12 gets "EVR-12" and the other three units all get
      // "EVR-0".
      u.EVRAD = QStringLiteral("EVR-%1").arg(c);
      u.AKT = 1;
      ASSERT_EQ(db.add(u), 0);
    }
    // Education of 2001 (entry 01.09.1995): before, on and after the entry date.
    add_education(2001, QDate(1990, 6, 30), 8, "Ege Üniversitesi", 0);
    add_education(2001, QDate(1995, 9, 1), 12, "Ankara Üniversitesi", 0);
    add_education(2001, QDate(2001, 2, 1), 15, "Velmora Üniversitesi", 102);
    schema::Fask f;
    f.SIC_NUM = 2001;
    f.ASK_KOD = 1;
    // Earlier than the entry date of 01.09.1995, so this date wins in earliest_service_date() as
    // long as ASK_KOD is 1.
    f.MEZ_TAR = QDate(1993, 3, 15);
    ASSERT_EQ(db.add(f), 0);
  }

  // Writes the same fields to either cadre table, so an active person and a leaver can be compared
  // through the same lookups.
  template <class Cadre>
  void add_cadre(qint64 sic, int duty_title, int a, int b, int c, QDate entry) {
    Cadre r;
    r.SIC_NUM = sic;
    r.CAL_KOD = 1;
    r.GOR_UNV = duty_title;
    // The cadre title and the cadre unit 5/4 are the same for everybody and differ from the duty
    // values of the people tested, so a lookup that mixes up the GOR and KAD fields gives a wrong
    // name.
    r.KAD_UNV = 102;
    r.GOR_ANA = a;
    r.GOR_ALT = b;
    r.GOR_ABD = c;
    r.KAD_ANA = 5;
    r.KAD_ALT = 4;
    r.MEM_TAR = entry;
    // Filled only so that the cadre test can show load_person_cadre() leaving these two fields
    // blank in its result.
    r.TC_NUM = QStringLiteral("11111111111");
    r.USRNAME = QStringLiteral("ali");
    ASSERT_EQ(t.db().add(r), 0);
  }

  // The row number goes to SAT_NUM and lets a test set the order of entry apart from the order of
  // the graduation dates; it stays 0 where that order does not matter.
  void add_education(qint64 sic, QDate graduated, int level, const char* school, int entitlement, qint64 row = 0) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.SAT_NUM = row;
    e.BIT_TAR = graduated;
    e.EGI_KOD = level;
    e.OKU_ADI = QString::fromUtf8(school);
    e.UNV_HAK = entitlement;
    ASSERT_EQ(t.db().add(e), 0);
  }

  // The lists as the login loads them.
  const CodeLists* loaded_lists() {
    // Loads once per test and hands out the same object afterwards. Rows a test adds before the
    // first call are there to be loaded; later changes to the tables do not alter the lists.
    if (!lists_) {
      lists_ = std::make_unique<CodeLists>();
      LoginState state;
      for (const LoaderStep& s : code_list_loaders(*lists_, t.db(), state)) s.run();
    }
    return lists_.get();
  }

  TestDb t;
  // Owns the lists until the test ends; the tests pass the bare pointer to Lookups, which must not
  // be used beyond that.
  std::unique_ptr<CodeLists> lists_;
};

TEST_F(LookupsTest, PersonNamesAndIdentity) {
  Lookups l(t.db());
  // The first name in proper case (İ and I keep their dots), the surname as stored.
  EXPECT_EQ(l.person_full_name(2001), "İsmail IŞIK");
  EXPECT_EQ(l.person_first_name_proper(2001), "İsmail");
  EXPECT_EQ(l.person_surname(2001), "IŞIK");
  EXPECT_EQ(l.person_tc_number(2001), "12345678901");
  EXPECT_EQ(l.person_ssk_number(2001), "12345678901234");
  EXPECT_EQ(l.person_sex_code(2001), 1);
  // Zero and an unknown number are treated alike. The names fall back to "---", the two numbers to
  // a blank text and the sex code to 0.
  for (qint64 nobody : {qint64(0), qint64(9999)}) {
    EXPECT_EQ(l.person_full_name(nobody), "---");
    EXPECT_EQ(l.person_first_name_proper(nobody), "---");
    EXPECT_EQ(l.person_surname(nobody), "---");
    EXPECT_EQ(l.person_tc_number(nobody), "");
    EXPECT_EQ(l.person_ssk_number(nobody), "");
    EXPECT_EQ(l.person_sex_code(nobody), 0);
  }

  PersonIdentity id = l.load_person_identity(2001);
  EXPECT_TRUE(id.found);
  // Here the first name stays as stored, in capitals, whereas person_full_name() puts it in proper
  // case.
  EXPECT_EQ(id.full_name, "İSMAİL IŞIK");
  EXPECT_EQ(id.maiden_surname, "KARA");
  EXPECT_EQ(id.ssk_number, "12345678901");  // the identity area keeps eleven characters
  EXPECT_EQ(id.bagkur_number, "98765432109");
  EXPECT_EQ(id.birth_date, QDate(1970, 5, 1));

  PersonIdentity none = l.load_person_identity(9999);
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.first_name, "?");
  EXPECT_EQ(none.bagkur_number, "");
  EXPECT_EQ(none.full_name, "");
  EXPECT_FALSE(none.birth_date.isValid());
}

TEST_F(LookupsTest, CadreRecordOfActiveStaffThenOfLeavers) {
  Lookups l(t.db());
  PersonCadre active = l.load_person_cadre(2001);
  EXPECT_TRUE(active.found);
  // Source 1 means the row came from Fpkad. A leaver and a person found nowhere both give 0, so a
  // caller has to look at found to tell them apart.
  EXPECT_EQ(active.source, 1);
  EXPECT_EQ(active.cadre.GOR_UNV, 105);
  EXPECT_EQ(active.cadre.MEM_TAR, QDate(1995, 9, 1));
  EXPECT_EQ(active.cadre.TC_NUM, "");  // not copied
  EXPECT_EQ(active.cadre.USRNAME, "");

  PersonCadre leaver = l.load_person_cadre(2004);
  EXPECT_TRUE(leaver.found);
  EXPECT_EQ(leaver.source, 0);
  EXPECT_EQ(leaver.cadre.GOR_ALT, 4);
  EXPECT_EQ(leaver.cadre.MEM_TAR, QDate(2000, 1, 1));

  PersonCadre none = l.load_person_cadre(9999);
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.source, 0);
  EXPECT_EQ(none.cadre, schema::Fpkad{});

  EXPECT_EQ(l.person_duty_main_unit(2001), 5);
  EXPECT_EQ(l.person_duty_main_unit(2004), 0);  // leavers are not read
}

struct DutyTitleCase {
  qint64 sic;
  const char* short_name;
  QString name;
};

TEST_F(LookupsTest, DutyTitlesOfActiveStaffLeaversAndMissingOnes) {
  Lookups l(t.db());
  const DutyTitleCase cases[] = {
      {2001, "Öğr. Gör.", forty_chars.left(31)},  // title names are cut to 31
      {2004, "Prof.", QStringLiteral("Profesör")},  // the leaver's duty title
      {2003, "---", QStringLiteral("---")},         // a title without a funv row
      {9999, "---", QStringLiteral("---")},         // nobody
  };
  for (const auto& c : cases) {
    EXPECT_EQ(l.person_duty_title_short(c.sic), QString::fromUtf8(c.short_name)) << c.sic;
    EXPECT_EQ(l.person_duty_title_name(c.sic), c.name) << c.sic;
  }
}

TEST_F(LookupsTest, DoctorateLevelsAddDrToTheShortTitle) {
  Lookups l(t.db());
  EXPECT_EQ(l.title_with_doctorate(2005), "Prof.");  // no education
  const std::pair<int, const char*> cases[] = {
      {11, "Prof. Dr."}, {13, "Prof. Dr."}, {15, "Prof. Dr."}, {12, "Prof."}, {17, "Prof."}};
  for (auto [level, expected] : cases) {
    // Each level must be the person's only education, or a doctorate from an earlier pass would
    // still count. The same Lookups serves all passes, so it must not hold on to education between
    // calls.
    ASSERT_EQ(t.db().exec(QStringLiteral("DELETE FROM fegi WHERE SIC_NUM = 2005")), 0);
    add_education(2005, QDate(2008, 6, 1), level, "Okul", 0);
    EXPECT_EQ(l.title_with_doctorate(2005), QString::fromUtf8(expected)) << level;
  }
  EXPECT_EQ(l.title_with_doctorate(9999), "---");
  add_education(9999, QDate(2010, 6, 1), 13, "Okul", 0);  // a doctor in neither cadre table
  EXPECT_EQ(l.title_with_doctorate(9999), "--- Dr.");
}

TEST_F(LookupsTest, TitlesCodesAndUnitsGiveTheSameWithAndWithoutTheLists) {
  // The cast gives both elements one type, without which the compiler could not deduce the list.
  // loaded_lists() is called before the first pass, so both passes see the same database.
  for (const CodeLists* lists : {static_cast<const CodeLists*>(nullptr), loaded_lists()}) {
    SCOPED_TRACE(lists ? "with lists" : "database only");
    Lookups l(t.db(), lists);
    EXPECT_EQ(l.title_name(101), "Profesör");
    EXPECT_EQ(l.title_name(105), forty_chars.left(31));
    EXPECT_EQ(l.title_name2(102), "Doçent (2)");
    EXPECT_EQ(l.title_class_code(101), "AKD");
    for (int missing : {0, 998}) {
      EXPECT_EQ(l.title_name(missing), "---");
      EXPECT_EQ(l.title_name2(missing), "---");
      EXPECT_EQ(l.title_class_code(missing), "---");
    }
    EXPECT_EQ(l.title_name_by_gen_code(7), "Doçent");  // the last of the titles with general code 7
    EXPECT_EQ(l.title_class_by_gen_code(9), "AKD");
    // An unknown general code gives a blank text, not the "---" that an unknown title code gives.
    EXPECT_EQ(l.title_name_by_gen_code(8), "");

    // A header row is never a code text, but its texts can be read whole.
    EXPECT_EQ(l.code_text(1, 13, 0), "");
    EXPECT_EQ(l.code_text(1, 13, 6), "Aylıksız izin");
    EXPECT_EQ(l.code_text2(1, 13, 6), "Ücretsiz");
    EXPECT_EQ(l.code_text(1, 13, 7), "");
    EXPECT_EQ(l.code_text(50, 2, 90), "Sistem yöneticisi");  // system 50 is not in the lists
    CodeTexts header = l.load_code_texts(1, 13, 0);
    EXPECT_EQ(header.mana[0], "İzin türleri");
    EXPECT_EQ(header.mana[1], "Başlık 2");
    EXPECT_EQ(header.mana[4], "Başlık 5");
    EXPECT_EQ(l.load_code_texts(1, 13, 7).mana, CodeTexts{}.mana);
    // The words are joined without a space: row 66/4 gives "kırk" for the tens and row 65/5 "beş"
    // for the units.
    EXPECT_EQ(text::number_in_words(45, l.code_text_fn()), "kırkbeş");

    struct PathCase {
      int a, b, c;
      const char *path, *main, *sub, *department;
    };
    const PathCase paths[] = {
        {5, 0, 0, "Fen Fakültesi", "Fen Fakültesi", "", ""},
        {5, 3, 0, "Fen Fakültesi", "Fen Fakültesi", "Fen Fakültesi", ""},  // equal names once
        {5, 4, 0, "Fen Fakültesi Kimya Bölümü", "Fen Fakültesi", "Kimya Bölümü", ""},
        {5, 3, 12, "Fen Fakültesi Fizik ABD", "Fen Fakültesi", "Fen Fakültesi", "Fizik ABD"},
        {5, 9, 0, "Fen Fakültesi", "Fen Fakültesi", "", ""},  // a missing sub-unit has a blank name
        {6, 0, 0, "", "", "", ""},
    };
    for (const auto& p : paths) {
      UnitNames u = l.unit_name_path(p.a, p.b, p.c);
      EXPECT_EQ(u.path, QString::fromUtf8(p.path)) << p.a << "/" << p.b << "/" << p.c;
      EXPECT_EQ(u.main, QString::fromUtf8(p.main));
      EXPECT_EQ(u.sub, QString::fromUtf8(p.sub));
      EXPECT_EQ(u.department, QString::fromUtf8(p.department));
    }
    EXPECT_EQ(l.unit_short_path(5, 3, 12).path, "FEF FEF-F FİZ");
    // The simple variant fills a missing level with the name above it: for 5/0/0 the sub-unit and
    // department repeat the main unit, and for 5/4/0 the department repeats "Kimya Bölümü".
    UnitNames simple = l.unit_name_path_simple(5, 0, 0);
    EXPECT_EQ(simple.path, "Fen Fakültesi");
    EXPECT_EQ(simple.sub, "Fen Fakültesi");
    EXPECT_EQ(simple.department, "Fen Fakültesi");
    EXPECT_EQ(l.unit_name_path_simple(5, 4, 0).department, "Kimya Bölümü");
    // Unit codes may arrive as doubles and lose their fraction: 12.7 finds unit 12, where rounding
    // would look for 13 and return nothing.
    EXPECT_EQ(l.unit_document_code(5.0, 3.0, 12.7), "EVR-12");
    EXPECT_EQ(l.unit_document_code(5, 3, 13), "");
  }
}

TEST_F(LookupsTest, TheListsServeWhatTheyHoldAndTheDatabaseTheRest) {
  // Must come before the deletes below, since the lists hold what was in the tables at the moment
  // of loading.
  const CodeLists* lists = loaded_lists();
  // Rows changed after login: the lists keep what the login read...
  db::Database& db = t.db();
  ASSERT_EQ(db.exec(QStringLiteral("DELETE FROM funv WHERE UNV_KOD = 101")), 0);
  ASSERT_EQ(db.exec(QStringLiteral("DELETE FROM fhiz WHERE ANA_H = 5 AND ALT_H = 4")), 0);
  ASSERT_EQ(db.exec(QStringLiteral("DELETE FROM kodlar WHERE KOD1 = 13 AND KOD2 = 6")), 0);
  // ...and what they do not hold is read from the database.
  schema::Funv added;
  added.UNV_KOD = 110;
  added.UNV_ADI = QStringLiteral("Okutman");
  ASSERT_EQ(db.add(added), 0);

  Lookups from_lists(db, lists);
  EXPECT_EQ(from_lists.title_name(101), "Profesör");
  EXPECT_EQ(from_lists.unit_name_path(5, 4, 0).sub, "Kimya Bölümü");
  EXPECT_EQ(from_lists.code_text(1, 13, 6), "Aylıksız izin");
  EXPECT_EQ(from_lists.title_name(110), "Okutman");

  Lookups from_db(db);
  EXPECT_EQ(from_db.title_name(101), "---");
  EXPECT_EQ(from_db.unit_name_path(5, 4, 0).sub, "");
  EXPECT_EQ(from_db.code_text(1, 13, 6), "");
}

TEST_F(LookupsTest, ACodeFoundMissingIsAskedForOncePerLookups) {
  const CodeLists* lists = loaded_lists();
  for (const CodeLists* l : {static_cast<const CodeLists*>(nullptr), lists}) {
    // Made outside the counted block, so what it remembers about missing codes lasts over all 200
    // rows. Asking again for each row would take hundreds of statements and break the limit.
    Lookups look(t.db(), l);
    // A list of 200 rows that all show the same missing title, code, reason and unit.
    EXPECT_TRUE(sends_at_most(t.db(), 4, 8, [&] {
      for (int row = 0; row < 200; ++row) {
        EXPECT_EQ(look.title_name(9876), "---");
        EXPECT_EQ(look.code_text(1, 13, 987), "");
        EXPECT_FALSE(look.load_service_reason_code(987).found);
        // Checked in the pass with lists only. Units 5 and 5/4 are then already loaded, which
        // leaves department 77 as the one missing part.
        if (l) {
          EXPECT_EQ(look.unit_name_path(5, 4, 77).department, "");
        }
      }
    })) << (l ? "with the lists" : "without");
  }
}

TEST_F(LookupsTest, PersonUnitPathsFromActiveOrLeaverRecords) {
  Lookups l(t.db());
  // The duty unit is 5/3/12 and the cadre unit 5/4/0, so the two calls must give different paths
  // for the same person.
  EXPECT_EQ(l.person_duty_unit_path(2001).path, "Fen Fakültesi Fizik ABD");
  EXPECT_EQ(l.person_cadre_unit_path(2001).path, "Fen Fakültesi Kimya Bölümü");
  EXPECT_EQ(l.person_duty_unit_path(2004).path, "Fen Fakültesi Kimya Bölümü");  // from fterk
  UnitNames zero = l.person_duty_unit_path(2003);  // duty unit 0/0/0
  EXPECT_EQ(zero.path, "");
  EXPECT_EQ(zero.main, "");
  EXPECT_EQ(l.person_duty_unit_path(9999).path, "");
}

TEST_F(LookupsTest, ScienceBranchNamesAreBlankForZeroCodes) {
  db::Database& db = t.db();
  for (auto [a, b, c, d, name] : {std::tuple{5, 0, 0, 0, "Fen"}, std::tuple{5, 3, 0, 0, "Fizik"},
                                  std::tuple{5, 3, 12, 0, "Katıhal"}, std::tuple{5, 3, 12, 7, "Yarıiletkenler"}}) {
    schema::Fbd f;
    f.ANA_H = a;
    f.ALT_H = b;
    f.ABD_H = c;
    f.BD_H = d;
    f.HIZ_ADI = QString::fromUtf8(name);
    ASSERT_EQ(db.add(f), 0);
  }
  Lookups l(db);
  ScienceBranchNames full = l.science_branch_path(5, 3, 12, 7);
  EXPECT_EQ(QStringList({full.main, full.sub, full.department, full.branch}),
            QStringList({"Fen", "Fizik", "Katıhal", "Yarıiletkenler"}));
  ScienceBranchNames part = l.science_branch_path(5, 3, 0, 0);
  EXPECT_EQ(QStringList({part.main, part.sub, part.department, part.branch}), QStringList({"Fen", "Fizik", "", ""}));
}

TEST_F(LookupsTest, EarliestServiceDateTakesTheReserveOfficersCommission) {
  Lookups l(t.db());
  EXPECT_EQ(l.earliest_service_date(2001), QDate(1993, 3, 15));
  schema::Fask f;
  f.SIC_NUM = 2001;
  ASSERT_EQ(t.db().get(f), 0);
  // put() takes the row as read and the row as wanted, so the original is kept beside the changed
  // copy.
  schema::Fask changed = f;
  changed.ASK_KOD = 2;
  ASSERT_EQ(t.db().put(f, changed), 0);
  // With ASK_KOD 2 the date of 1993 no longer counts, and the entry date from the cadre row is the
  // earliest one left.
  EXPECT_EQ(l.earliest_service_date(2001), QDate(1995, 9, 1));
  EXPECT_EQ(l.earliest_service_date(2004), QDate(2000, 1, 1));  // a leaver's entry date
  EXPECT_FALSE(l.earliest_service_date(9999).isValid());
}

TEST_F(LookupsTest, EducationLookups) {
  Lookups l(t.db());
  LastEducation last = l.load_last_education(2001);
  EXPECT_EQ(last.level_code, 15);
  EXPECT_EQ(last.level_text, "Doktora");
  EXPECT_EQ(last.school, "Velmora Üniversitesi");
  EXPECT_EQ(last.graduation, QDate(2001, 2, 1));
  EXPECT_EQ(l.last_education_code(2001), 15);
  EXPECT_EQ(l.last_education_code(9999), 0);
  EXPECT_EQ(l.last_title_entitlement(2001), 102);
  // The last entered row with an entitlement wins, whatever its graduation date.
  add_education(2007, QDate(2012, 6, 1), 15, "Okul", 101, 71);
  // Row 72 graduated eight years before row 71 but was entered later, so its entitlement 103 must
  // win over 101.
  add_education(2007, QDate(2004, 6, 1), 13, "Okul", 103, 72);
  EXPECT_EQ(l.last_title_entitlement(2007), 103);

  // The graduation on the entry date (01.09.1995) is in neither half.
  ui::ScriptedPrompts prompts;
  EducationEntryLatest e = l.education_at_entry_and_latest(QStringLiteral("2001"));
  EXPECT_TRUE(e.person_found);
  EXPECT_EQ(e.at_entry.level_code, 8);
  EXPECT_EQ(e.at_entry.school, "Ege Üniversitesi");
  EXPECT_EQ(e.at_entry.level_text, "Lisans (4 yıllık)");
  EXPECT_EQ(e.latest.level_code, 15);
  EXPECT_EQ(e.latest.graduation, QDate(2001, 2, 1));
  EXPECT_TRUE(prompts.shown().empty());

  EducationEntryLatest none = l.education_at_entry_and_latest(QStringLiteral("777"));
  EXPECT_FALSE(none.person_found);
  EXPECT_EQ(none.latest.level_code, 0);
  EXPECT_EQ(prompts.last_text(), "777 sicil nolu kişi sistemde yoktur..");
}

TEST_F(LookupsTest, AdditionalIndicatorOfTheLatestYear) {
  db::Database& db = t.db();
  // The newer year is added first, so a lookup that simply took the last row added would return
  // the 2019 figures and fail.
  for (auto [year, e1, e2] : {std::tuple{2021, 4800.0, 5300.0}, std::tuple{2019, 3600.0, 0.0}}) {
    schema::Pekgos p;
    p.YIL = year;
    p.KAD_UNV = 101;
    p.DER = 1;
    p.EKGOS1 = e1;
    p.EKGOS2 = e2;
    ASSERT_EQ(db.add(p), 0);
  }
  Lookups l(db);
  EXPECT_EQ(l.additional_indicator(101, 1, 1), 4800);
  EXPECT_EQ(l.additional_indicator(101, 1, 2), 5300);
  // The third argument selects the column, 1 for EKGOS1 and 2 for EKGOS2. Selector 4 gives 0 here,
  // as does degree 2, which has no row.
  EXPECT_EQ(l.additional_indicator(101, 1, 4), 0);
  EXPECT_EQ(l.additional_indicator(101, 2, 1), 0);
}

TEST_F(LookupsTest, ServiceReasonKinds) {
  db::Database& db = t.db();
  for (auto [code, bas, bit] : {std::tuple{1, 1, 0}, std::tuple{2, 1, 1}, std::tuple{3, 0, 1}, std::tuple{4, 0, 0}}) {
    schema::Hickod h;
    h.KOD = code;
    h.MANA = QStringLiteral("Sebep %1").arg(code);
    h.BAS = bas;
    h.BIT = bit;
    ASSERT_EQ(db.add(h), 0);
  }
  // BIT decides first: codes 2 and 3 give 2 whether or not BAS is set. BAS alone gives 1, and
  // neither flag, or a missing row such as 5, gives 0.
  const std::pair<double, int> kinds[] = {{1, 1}, {2, 2}, {3, 2}, {4, 0}, {5, 0}};
  for (const CodeLists* lists : {static_cast<const CodeLists*>(nullptr), loaded_lists()}) {
    Lookups l(db, lists);
    for (auto [code, kind] : kinds) EXPECT_EQ(l.service_reason_kind(code), kind) << code;
    EXPECT_EQ(l.load_service_reason_code(2).text, "Sebep 2");
    ServiceReason missing = l.load_service_reason_code(5);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.text, "???");
  }
}

TEST(RegistryNumber, IsPaddedToSixDigitsAndLongerNumbersStayWhole) {
  // The edges are 99999, which gets one zero, and 123456, which gets none. A seventh digit must be
  // kept, because cutting it off would make two people share a number.
  const std::pair<qint64, const char*> cases[] = {
      {0, "000000"}, {7, "000007"}, {123, "000123"}, {99999, "099999"}, {123456, "123456"}, {1234567, "1234567"}};
  for (auto [n, expected] : cases) EXPECT_EQ(pad_registry_number(n), expected) << n;
}

}  // namespace
