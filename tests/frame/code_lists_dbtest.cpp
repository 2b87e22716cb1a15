/*
 * Checks how the code table is seeded and how the login loaders turn the database tables into
 * in-memory lists. The fixture seeds a small code table, adds units, titles, reason codes and
 * staff, and leaves the lists empty; each test then runs the loaders against them and compares the
 * entries as joined texts. Further tests bound the time and the number of statements, and drop a
 * table to see what a failed read leaves behind. The seed tests at the end use a database of their
 * own, first with short texts, then with the shipped seed, whose rows are looked up by the fixed
 * numbers the program relies on.
 */
#include "tests/support/source_path.h"
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include "frame/code_lists.h"
#include "frame/code_table_seed.h"
#include "frame/login_state.h"
#include "frame/lookups.h"
#include "platform/text/text_utils.h"
#include "platform/ui/prompt.h"
#include "tests/support/statement_count.h"
#include "tests/support/test_db.h"

// gtest finds this printer by argument-dependent lookup, so it has to stay in the global namespace
// with QString. Moved into the unnamed namespace below, it would no longer be found, and failed
// comparisons would lose their readable texts.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace frame;
using testing_support::sends_at_most;
using testing_support::TestDb;

namespace {

// The code rows of the fixture: small groups that show the rules of the loaders.
const char* fixture_codes =
    "1\t1\t0\tÇalışma durumu\n"
    "1\t1\t2\tAylıksız izinli\n"
    "1\t1\t1\tÇalışıyor\n"
    "1\t13\t0\tİzin türleri\n"
    "1\t13\t1\tYıllık izin\n"
    "1\t13\t2\tMazeret izni\n"
    "1\t13\t3\tÇalışma izni\n"
    "1\t13\t4\tCuma izni\n"
    "1\t25\t0\tİmza yetkilileri\n"
    "1\t25\t1\tRektör\tProf. Dr. Selim ARIKAN\n"
    "1\t25\t4\tRektör Yardımcısı\tProf. Dr. Halil DEMİRKOL\n"
    "1\t60\t0\tİller\n"
    "1\t60\t1\tZONGULDAK\tKaradeniz\n"
    "1\t60\t2\tADANA\tAkdeniz\n"
    "1\t62\t0\tÜlkeler\n"
    "1\t62\t3\tFRANSA\n"
    "1\t62\t1\tALMANYA\n"
    "1\t62\t160\tTÜRKİYE\n"
    "1\t62\t2\tÇİN\n"
    "1\t62\t4\tİTALYA\n"
    "1\t63\t0\tKadro ekranı listesi\n"
    "1\t63\t1\tKadro aynı\n"
    "1\t79\t0\tYazı gidecek yerler\n"
    "1\t79\t1\tREKTÖRLÜĞE\tE-1\t4\n"
    "1\t79\t2\tDEKANLIĞA\tE-2\t9\n"
    "1\t80\t0\tİkinci makamlar\n"
    "1\t80\t2\tDEKANLIĞINA\n"
    "1\t80\t1\tREKTÖRLÜK MAKAMINA\n"
    "1\t84\t0\t13/b-4 yazıları\n"
    "1\t84\t1\tMüdürlüğe\n"
    "1\t84\t2\tDekanlığa\n"
    "1\t89\t0\tEk gösterge sınıfları\n"
    "1\t89\t2\tAyrıca\n"
    "1\t89\t1\tLisans\n"
    "1\t98\t0\tHizmet sınıfları\n"
    "1\t98\t1\tAKD\t\t101\t199\n"
    "1\t98\t2\tGİH\t\t200\t399\n"
    "1\t98\t3\tTHS\t\t400\t499\n"
    "1\t100\t0\tProfil dışı\n"
    "1\t101\t0\tPersonel profili\n"
    "1\t101\t1\t12\n"
    "1\t102\t0\tGenel Sekreterlik profili\n"
    "1\t103\t1\t8\n"
    "1\t130\t0\tProfil dışı\n"
    "50\t2\t0\tYetki düzeyleri\n"
    "50\t2\t90\tSistem yöneticisi\n";

// Builds a unit row from its three-level code; zeros at the end mark a higher level, so 7/0/0 is a
// main unit, 7/3/0 its sub-unit and 7/3/12 a unit below that. A negative ana_hx means "same as the
// main unit". EVRAD is derived from the code to be distinct for each fixture unit: 7/3/12 gives 7
// * 10000 + 3 * 100 + 12, hence EVR-70312. ST1 is left at its default, which is why MYOQ is
// expected to be empty.
schema::Fhiz unit(int a, int b, int c, const char* name, int active = 1, int ana_hx = -1) {
  schema::Fhiz u;
  u.ANA_H = a;
  u.ALT_H = b;
  u.ABD_H = c;
  u.HIZ_ADI = QString::fromUtf8(name);
  u.AKT = active;
  u.ANA_HX = ana_hx < 0 ? a : ana_hx;
  u.IDR = 1;
  u.ST3 = 1;
  u.EVRAD = QStringLiteral("EVR-%1").arg(a * 10000 + b * 100 + c);
  return u;
}

// Reads one field of each entry in list order, so a comparison with the result checks the order
// and the number of entries as well as the texts.
std::vector<QString> entries_of(const CodeList& l, const QString& field = QStringLiteral("MANA")) {
  std::vector<QString> out;
  for (int i = 0; i < l.size(); ++i) out.push_back(l.text(i, field));
  return out;
}

// One template serves staff (Fpkad) and leavers (Fterk), as both row types have these fields. The
// unit arguments come in pairs, cadre main and sub first, then duty main and sub; swapping the
// pairs compiles but changes which staff list a person belongs to. Title 101 is the fixture's
// "Profesör".
template <class Cadre>
Cadre cadre(qint64 sic, int status, int kad_ana, int kad_alt, int gor_ana, int gor_alt, int title = 101) {
  Cadre r;
  r.SIC_NUM = sic;
  r.CAL_KOD = status;
  r.KAD_UNV = title;
  r.KAD_ANA = kad_ana;
  r.KAD_ALT = kad_alt;
  r.GOR_ANA = gor_ana;
  r.GOR_ALT = gor_alt;
  return r;
}

// gtest builds a new fixture object for each test, so lists filled or reloaded in one test do not
// carry over into the next.
class CodeListsTest : public ::testing::Test {
 protected:
  // A fatal assertion in SetUp keeps the test body from running, so no test compares lists against
  // half a fixture. The expected entries in the tests below are worked out from exactly these
  // rows; a row added here usually changes several of them.
  void SetUp() override {
    db::Database& db = t.db();
    // The tab-separated columns are PKOD, KOD1, KOD2, MANA, MANA2, then numbers starting with
    // DEG1. KOD1 is the group and KOD2 the entry; the row with KOD2 0 is the group's heading. The
    // text contains Turkish letters, so it must be decoded as UTF-8.
    SeedResult seeded = seed_code_table(db, QString::fromUtf8(fixture_codes));
    ASSERT_TRUE(seeded.ok()) << seeded.error.toStdString();
    // Unit 12 is inactive and has a main unit code above that of the active ones, so a loader that
    // forgot the AKT condition would show it at the end of its list or raise main_unit_code_last
    // from 10 to 12.
    for (const auto& u : {unit(7, 0, 0, "Mühendislik Fak."), unit(7, 3, 0, "İnşaat Böl."),
                          unit(7, 3, 12, "Yapı ABD"), unit(10, 0, 0, "Tıp Fak."), unit(12, 0, 0, "Kapalı Fak.", 0, 99)})
      ASSERT_EQ(db.add(u), 0);
    // Two titles lie below 4000 and one above, so that the lists which split the titles there each
    // get something to hold and something to leave out.
    for (auto [code, name, xyz] : {std::tuple{101, "Profesör", 1001}, std::tuple{102, "Doçent", 1002},
                                   std::tuple{4010, "Daire Başkanı", 4010}}) {
      schema::Funv f;
      f.UNV_KOD = code;
      f.UNV_ADI = QString::fromUtf8(name);
      f.XYZ_KOD = xyz;
      ASSERT_EQ(db.add(f), 0);
    }
    // The three rows cover the outcomes of TTAR: code 1 has only BAS and gives 1, code 2 has both
    // and gives 2, code 3 has neither and gives 0. Only code 1 has AKD set, so it alone follows
    // the blank in HICAKDQ.
    for (auto [code, name, bas, bit] : {std::tuple{1, "Atama", 1, 0}, std::tuple{2, "Ayrılış", 1, 1},
                                        std::tuple{3, "Düzeltme", 0, 0}}) {
      schema::Hickod h;
      h.KOD = code;
      h.MANA = QString::fromUtf8(name);
      h.BAS = bas;
      h.BIT = bit;
      h.AKD = code == 1;
      ASSERT_EQ(db.add(h), 0);
    }
    // Staff: status 1 in unit 7/3, status 2 in unit 7, cadre in 7/1 with duty in 10,
    // a leaver in 7/3, staff of unit 10, and a person without an identity record.
    for (const auto& p : {cadre<schema::Fpkad>(1001, 1, 7, 3, 7, 3), cadre<schema::Fpkad>(1002, 2, 7, 0, 7, 0),
                          cadre<schema::Fpkad>(1003, 1, 7, 1, 10, 1, 999), cadre<schema::Fpkad>(1005, 1, 10, 0, 10, 0),
                          cadre<schema::Fpkad>(1006, 1, 7, 3, 7, 3)})
      ASSERT_EQ(db.add(p), 0);
    ASSERT_EQ(db.add(cadre<schema::Fterk>(1004, 1, 7, 3, 7, 3, 102)), 0);
    // Names are stored in capitals, while the staff list shows the first name in mixed case by
    // Turkish rules: DENİZ becomes Deniz and ÇAĞLA becomes Çağla. 1006 is missing here on purpose;
    // its name appears as "---".
    for (auto [sic, first, last] : {std::tuple{1001, "AHMET", "YILMAZ"}, std::tuple{1002, "BURAK", "ÖZ"},
                                    std::tuple{1003, "ÇAĞLA", "DEMİR"}, std::tuple{1004, "CEM", "KAYA"},
                                    std::tuple{1005, "DENİZ", "AK"}}) {
      schema::Pnk n;
      n.SIC_NUM = sic;
      n.PER_ADI = QString::fromUtf8(first);
      n.SOY_ADI = QString::fromUtf8(last);
      ASSERT_EQ(db.add(n), 0);
    }
  }

  void load_all() {
    // The steps run in the order the loader table gives them, which matters because a later step
    // may replace a list filled by an earlier one. The message with front() is evaluated only when
    // the assertion fails, that is, when there is an error to show.
    for (const LoaderStep& s : code_list_loaders(lists, t.db(), state)) s.run();
    ASSERT_TRUE(lists.load_errors.empty()) << lists.load_errors.front().text.toStdString();
  }

  // Entries as "field|field|..." texts, numbers without decimals.
  static std::vector<QString> entries(const CodeList& l, const QStringList& fields) {
    // An empty field still gets its separator, so "0|||" is an entry with code 0 and three empty
    // texts. This lets the expected texts tell an empty field from a missing entry.
    std::vector<QString> out;
    for (int i = 0; i < l.size(); ++i) {
      QStringList parts;
      for (const QString& f : fields) parts << l.value(i, f).toString();
      out.push_back(parts.join(QLatin1Char('|')));
    }
    return out;
  }

  TestDb t;
  LoginState state;
  CodeLists lists;
};

// The expected texts hold the values of the named fields, in the order of fields, joined by "|". A
// field that is not named is not checked.
struct ListCase {
  const char* list;
  QStringList fields;
  std::vector<QString> expected;
};

TEST_F(CodeListsTest, LoginLoadersFillEachListByItsRules) {
  load_all();
  // Units show how codes are formatted: 7/3/12 is "07 03 12" in HQUE and "070312" in HIZMETQUE,
  // each part padded to two digits. CNFG is a colour number with red in the lowest byte, so 255 is
  // red and 16711680, which is 255 * 65536, is blue; -1 stands where neither applies. EVRADQ is
  // sorted as text, which puts EVR-100000 before EVR-70000. Group 103 has no heading row and
  // groups 100 and 130 lie outside the range, so KULPRFQ shows just 101 and 102.
  const ListCase cases[] = {
      // Trailing blank sorted first; Turkish order puts Ç after C and before M.
      {"IZKODQ", {"KOD", "MANA"}, {"0|", "4|Cuma izni", "3|Çalışma izni", "2|Mazeret izni", "1|Yıllık izin"}},
      {"IZIQUE", {"KOD", "MANA"}, {"1|Yıllık izin", "2|Mazeret izni", "3|Çalışma izni", "4|Cuma izni"}},
      // Group 1 by code, group 13 by text, group 60 by its second text in QQ602.
      {"QQ1", {"KOD", "MANA"}, {"0|", "1|Çalışıyor", "2|Aylıksız izinli"}},
      {"QQ13", {"KOD", "MANA"}, {"0|", "4|Cuma izni", "3|Çalışma izni", "2|Mazeret izni", "1|Yıllık izin"}},
      {"QQ602", {"KOD", "MANA"}, {"0|", "2|Akdeniz", "1|Karadeniz"}},
      {"QQ62",
       {"KOD", "MANA"},
       {"0|", "160|TÜRKİYE", "1|ALMANYA", "2|ÇİN", "3|FRANSA", "4|İTALYA", "160|TÜRKİYE"}},
      {"QQ63", {"KOD", "MANA"}, {"0|0", "1|Kadro aynı"}},
      {"QQ89", {"KOD", "MANA"}, {"0|", "1|Lisans", "2|Ayrıca"}},
      {"officials_queue", {"KOD", "UNVAN", "AD"}, {"0||", "1|Rektör|Prof. Dr. Selim ARIKAN",
                                                   "4|Rektör Yardımcısı|Prof. Dr. Halil DEMİRKOL"}},
      // The addressee's signing official by DEG1; official 9 does not exist.
      {"QQ79", {"KOD", "MANA", "OAD", "OUNV"}, {"0|||", "2|DEKANLIĞA||", "1|REKTÖRLÜĞE|Prof. Dr. Halil DEMİRKOL|Rektör Yardımcısı"}},
      // Second addressees in code order, the header row left out.
      {"QQ80", {"KOD", "MANA"}, {"1|REKTÖRLÜK MAKAMINA", "2|DEKANLIĞINA"}},
      {"BIRIMKHQ", {"KOD", "MANA"}, {"0|", "84|Dekanlığa", "84|Müdürlüğe"}},
      // One entry per profile header 101 to 129, the group number as code.
      {"KULPRFQ", {"KOD", "MANA"}, {"0|", "102|Genel Sekreterlik profili", "101|Personel profili"}},
      {"SINDIMQ", {"SINIF", "UNV1", "UNV2"}, {"AKD|101|199", "GİH|200|399", "THS|400|499"}},
      {"USRSTQ", {"KOD2", "MANA"}, {"90|Sistem yöneticisi"}},
      // Units: inactive ones in no list; red main units, blue sub-units, names carried down.
      {"HQUE",
       {"HIZ_KOD", "CNFG", "ANA_ADI", "ALT_ADI", "ABD_ADI"},
       {"07 00 00 Mühendislik Fak.|255|Mühendislik Fak.||", "07 03 00 İnşaat Böl.|16711680|Mühendislik Fak.|İnşaat Böl.|",
        "07 03 12 Yapı ABD|-1|Mühendislik Fak.|İnşaat Böl.|Yapı ABD", "10 00 00 Tıp Fak.|255|Tıp Fak.||"}},
      {"HANAQUE", {"HIZ_KOD"}, {"07       Mühendislik Fak.", "10       Tıp Fak."}},
      {"HIZMETQUE", {"KOD", "TREELEVEL"}, {"070000|-1", "070300|-2", "070312|3", "100000|-1"}},
      {"HIZ123Q", {"HIZ_ADI", "STY"}, {"Mühendislik Fak.|1", "     İnşaat Böl.|2", "          Yapı ABD|3", "Tıp Fak.|1"}},
      {"EVRADQ", {"EVRAD"}, {"", "EVR-100000", "EVR-70000", "EVR-70300", "EVR-70312"}},
      {"FAKQ", {"KOD", "AD"}, {"0|", "7|Mühendislik Fak.", "10|Tıp Fak."}},
      // Titles: the duty title above 4000 is in IDGORQ, not in UNVANQUE.
      {"UNVANQUE", {"UNV_KOD", "UNV_ADI"}, {"101|Profesör", "102|Doçent"}},
      {"IDGORQ", {"KOD", "MANA"}, {"0|", "4010|Daire Başkanı"}},
      {"UNVQ", {"KOD", "AD"}, {"0|", "101|Profesör", "102|Doçent"}},
      // Reason codes: BIT wins over BAS in TTAR.
      {"HICQ", {"KOD", "TTAR", "AKD"}, {"0|0|", "1|1|*", "2|2|", "3|0|"}},
      {"HICAKDQ", {"KOD", "MANA"}, {"0|", "1|Atama"}},
      {"HICKODQ", {"KOD", "AKD", "IDA"}, {"0|0|0", "1|*|", "2||", "3||"}},
      {"HICTUMQ", {"KOD", "MANA", "TTAR"}, {"0||0", "1|Atama|1", "2|Ayrılış|2", "3|Düzeltme|0"}},
      {"HICIDAQ", {"KOD"}, {"0"}},  // no code is marked administrative
      // The other title lists: every listed title, the cadre titles with and without a blank.
      {"UNVQUE", {"UNV_KOD", "UNV_ADI"}, {"101|Profesör", "102|Doçent", "4010|Daire Başkanı"}},
      {"UNVTUMQ", {"KOD", "AD"}, {"0|", "101|Profesör", "102|Doçent"}},
      {"IDUNQ", {"KOD", "FLG"}, {"101|0", "102|0"}},
      // The other unit lists, passive units left out.
      {"MYOQ", {"HIZ_ADI"}, {}},  // no unit has ST1
      {"ANAQ", {"ANA_H", "MANA"}, {"0|", "7|Mühendislik Fak.", "10|Tıp Fak."}},
      {"HANAKODQUE", {"KOD", "MANA"}, {"7|Mühendislik Fak.", "10|Tıp Fak."}},
      {"HIZADQUE", {"HIZ_ADI"}, {"Mühendislik Fak.", "İnşaat Böl.", "Yapı ABD", "Tıp Fak."}},
      {"IDAQUE", {"MANA"}, {"7 0 0 Mühendislik Fak.", "7 3 0 İnşaat Böl.", "7 3 12 Yapı ABD", "10 0 0 Tıp Fak."}},
      {"AKDQUE", {"MANA"}, {}},  // no academic unit
      {"AKDQUE2", {"HIZ_ADI"}, {}},
      {"IDAQUE2", {"HIZ_ADI", "STY"}, {"Mühendislik Fak.|1", "   İnşaat Böl.|2", "      Yapı ABD|3", "Tıp Fak.|1"}},
      {"HXQ", {"HIZ_ADI", "TREELEVEL"}, {"Mühendislik Fak.|-1", "İnşaat Böl.|-2", "Yapı ABD|3", "Tıp Fak.|-1"}},
      {"HISCQUE",
       {"HIZ_KOD", "CNFG"},
       {"07 00 00 Mühendislik Fak.|255", "07 03 00 İnşaat Böl.|16711680", "07 03 12 Yapı ABD|-1", "10 00 00 Tıp Fak.|255"}},
  };
  for (const ListCase& c : cases) {
    const CodeList* l = lists.find(QString::fromLatin1(c.list));
    // Fatal, because the next line dereferences the pointer; a misspelt list name ends the test
    // here with its name.
    ASSERT_NE(l, nullptr) << c.list;
    EXPECT_EQ(entries(*l, c.fields), c.expected) << c.list;
  }
  // The ranges come from group 98 in code order: index 0 is AKD with 101 to 199, index 2 is THS
  // with 400 to 499. Places without a row of their own keep an upper bound of 0.
  EXPECT_EQ(lists.title_class_ranges[0].lower, 101);
  EXPECT_EQ(lists.title_class_ranges[2].upper, 499);
  for (size_t k = 3; k < lists.title_class_ranges.size(); ++k) EXPECT_EQ(lists.title_class_ranges[k].upper, 0) << k;
  EXPECT_EQ(lists.main_unit_code_first, 1);
  EXPECT_EQ(lists.main_unit_code_last, 10);  // the inactive unit 12 does not count
  // These bounds span all the titles, so the duty title 4010 counts here although UNVANQUE leaves
  // it out.
  EXPECT_EQ(lists.title_code_bounds.first, 101);
  EXPECT_EQ(lists.title_code_bounds.last, 4010);
}

// Pins the number of steps and the places of a few of them, so that inserting or moving a loader
// shows up here. Indexes count from 0: steps[14] is the fifteenth.
TEST_F(CodeListsTest, LoginOrderAndReloadingTheNumberedLists) {
  std::vector<LoaderStep> steps = code_list_loaders(lists, t.db(), state);
  ASSERT_EQ(steps.size(), 65u);
  EXPECT_EQ(steps.front().progress_text, "adquex");
  EXPECT_EQ(steps[14].progress_text, "qq63x");  // after "qqxx", so it replaces QQ63
  EXPECT_EQ(steps[31].progress_text, "hizmetquex ");
  EXPECT_EQ(steps.back().progress_text, "yazsayqx");
  // The lists must be full before the reload, so that the checks below prove old entries are
  // replaced: had the reload appended, QQ63 would still hold its "0" entry and QQ79 its
  // addressees.
  load_all();

  // The salary-status screen reloads the numbered lists: QQ63 loses its "0"
  // entry, QQ89 its blank and is sorted by text.
  load_all_code_queues(lists, t.db());
  EXPECT_EQ(entries(lists.qq(63), {"KOD", "MANA"}), std::vector<QString>{"1|Kadro aynı"});
  EXPECT_EQ(entries(lists.qq(89), {"KOD", "MANA"}), (std::vector<QString>{"2|Ayrıca", "1|Lisans"}));
  EXPECT_TRUE(lists.qq(79).empty());
}

struct StaffCase {
  qint64 main, sub;
  bool everybody;
  std::vector<QString> expected;  // SIC_NUM|STAT|ADSOY|UNV_ADI|KAD_ADI|GOR_ADI
};

TEST_F(CodeListsTest, StaffListOfAUnitHasStatusOneStaffAndLeaversMarkedX) {
  // A person belongs to the list by cadre unit or by duty unit, so 1003 (cadre 7/1, duty 10/1) is
  // in the lists of 7 and of 10, but not in that of 7/3. Title 999 has no row in the title table
  // and shows as "---". Unit 0 matches nobody and leaves just the blank entry.
  const StaffCase cases[] = {
      // 1002 (status 2) is left out although its cadre unit is 7; 1003 is in by its cadre unit.
      {7, 0, false,
       {"0|||||", "1006||---|Profesör|Mühendislik Fak.|Mühendislik Fak.",
        "1001||Ahmet YILMAZ|Profesör|Mühendislik Fak.|Mühendislik Fak.",
        "1004|X|Cem KAYA|Doçent|Mühendislik Fak.|Mühendislik Fak.",
        "1003||Çağla DEMİR|---|Mühendislik Fak.|Tıp Fak."}},
      {7, 3, false,
       {"0|||||", "1006||---|Profesör|Mühendislik Fak.-İnşaat Böl.|Mühendislik Fak.-İnşaat Böl.",
        "1001||Ahmet YILMAZ|Profesör|Mühendislik Fak.-İnşaat Böl.|Mühendislik Fak.-İnşaat Böl.",
        "1004|X|Cem KAYA|Doçent|Mühendislik Fak.-İnşaat Böl.|Mühendislik Fak.-İnşaat Böl."}},
      {10, 0, false, {"0|||||", "1003||Çağla DEMİR|---|Mühendislik Fak.|Tıp Fak.", "1005||Deniz AK|Profesör|Tıp Fak.|Tıp Fak."}},
      {0, 0, false, {"0|||||"}},
  };
  const QStringList fields{"SIC_NUM", "STAT", "ADSOY", "UNV_ADI", "KAD_ADI", "GOR_ADI"};
  for (const StaffCase& c : cases) {
    // The unit is taken from the login state, so each case sets both codes before loading; the
    // list is replaced from case to case.
    state.user_main_unit = c.main;
    state.user_sub_unit = c.sub;
    load_unit_staff_queue(lists, t.db(), state);
    EXPECT_EQ(entries(lists.ADSOYQUE, fields), c.expected) << c.main << "/" << c.sub;
  }
  // Unit 99 does not exist in the fixture, so the people found prove that the last argument lifts
  // the unit condition. The sub unit 2 filters nobody either, but being non-zero it switches the
  // names to "main-sub": 7/1 has no row and ends in a bare dash, while 10/0 finds the main unit's
  // own row and repeats its name.
  load_staff_queue(lists, t.db(), 99, 2, true);
  EXPECT_EQ(lists.ADSOYQUE.size(), 6);  // the blank entry and every status-1 person, leavers included
  // Unit names of a user with a sub unit are "main-sub" of each entry's own sub unit, also where
  // entries share a main unit (7/1 beside 7/3, 10/1 beside 10/0) or have no sub unit row.
  EXPECT_EQ(entries(lists.ADSOYQUE, fields),
            (std::vector<QString>{"0|||||", "1006||---|Profesör|Mühendislik Fak.-İnşaat Böl.|Mühendislik Fak.-İnşaat Böl.",
                                  "1001||Ahmet YILMAZ|Profesör|Mühendislik Fak.-İnşaat Böl.|Mühendislik Fak.-İnşaat Böl.",
                                  "1004|X|Cem KAYA|Doçent|Mühendislik Fak.-İnşaat Böl.|Mühendislik Fak.-İnşaat Böl.",
                                  "1003||Çağla DEMİR|---|Mühendislik Fak.-|Tıp Fak.-",
                                  "1005||Deniz AK|Profesör|Tıp Fak.-Tıp Fak.|Tıp Fak.-Tıp Fak."}));
}

TEST_F(CodeListsTest, StaffListOfTwentyThousandLoadsInTimeLinearInItsRows) {
  db::Database& db = t.db();
  // The recursive query yields the numbers 1 to 20000 inside the database, so each table is filled
  // by one statement instead of 20000 separate inserts.
  const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) ");
  // Personnel numbers run from 100001 to 120000, clear of the fixture's 1001 to 1006. The same
  // numbers are used for the identity rows below, so each new person has a name to join.
  ASSERT_EQ(db.exec(QStringLiteral("INSERT INTO fpkad (SIC_NUM, CAL_KOD, KAD_UNV, KAD_ANA, KAD_ALT, GOR_ANA, GOR_ALT) ") +
                    numbers + QStringLiteral("SELECT 100000 + i, 1, 101, 7, 3, 7, 3 FROM n")),
            0)
      << db.driver_text().toStdString();
  ASSERT_EQ(db.exec(QStringLiteral("INSERT INTO pnk (SIC_NUM, PER_ADI, SOY_ADI) ") + numbers +
                    QStringLiteral("SELECT 100000 + i, 'AD' || CAST(i AS VARCHAR(10)), 'SOYAD' FROM n")),
            0)
      << db.driver_text().toStdString();
  // Started after the inserts, so that only the loading is timed.
  QElapsedTimer timer;
  timer.start();
  load_staff_queue(lists, db, 7, 0);
  qint64 ms = timer.elapsed();
  // The 5 are the blank entry and the fixture's 1001, 1003, 1004 and 1006, which belong to unit 7
  // as well.
  EXPECT_EQ(lists.ADSOYQUE.size(), 20000 + 5);
  // About 0.1 s on an idle machine; the bound catches work that grows with the square
  // of the rows, not a busy machine (the benchmarks measure the figure).
  EXPECT_LT(ms, 10000);
  // Puts the measured time into the test report, where it can be followed even while the bound
  // above holds.
  RecordProperty("staff_list_ms", int(ms));
}

TEST_F(CodeListsTest, TheLoginLoadersReadEachSourceTableOnceAndAStaffListIsOneStatement) {
  // kodlar, fhiz, funv, hickod and fkad: one read each for the 65 lists.
  EXPECT_TRUE(sends_at_most(t.db(), 5, [&] {
    // The steps are built inside the counted block too, so a statement sent while putting them
    // together would also count towards the five.
    for (const LoaderStep& s : code_list_loaders(lists, t.db(), state)) s.run();
  }));
  EXPECT_TRUE(lists.load_errors.empty());
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { load_staff_queue(lists, t.db(), 7, 3); }));
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { load_staff_queue(lists, t.db(), 99, 2, true); }));
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { load_all_code_queues(lists, t.db()); }));
}

// Drops the code table after SetUp has filled it, so that only its loaders fail while units,
// titles and reason codes can still be read.
TEST_F(CodeListsTest, AFailedReadEndsTheLoaderAndIsShownOnce) {
  ASSERT_EQ(t.db().exec(QStringLiteral("DROP TABLE kodlar")), 0);
  // Has to exist before the loaders run, so that it takes the message box they raise and can count
  // it afterwards.
  ui::ScriptedPrompts prompts;
  for (const LoaderStep& s : code_list_loaders(lists, t.db(), state)) s.run();

  // Fatal, as front() on an empty vector is undefined.
  ASSERT_FALSE(lists.load_errors.empty());
  EXPECT_EQ(lists.load_errors.front().code, db::status::file_not_found);
  EXPECT_EQ(lists.load_errors.front().file, "personel.kodlar");
  // Every list of the code table failed, but the clerk sees one box.
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_TRUE(prompts.last_text().contains("personel.kodlar")) << prompts.last_text().toStdString();
  // The fixed entries do not depend on the table: the blank stays, and QQ62 keeps its leading 160
  // for Türkiye. The second 160, which normally comes from the rows, is missing.
  EXPECT_EQ(entries(lists.YAKQ, {"KOD", "MANA"}), std::vector<QString>{"0|"});
  EXPECT_EQ(entries(lists.qq(62), {"KOD", "MANA"}), (std::vector<QString>{"0|", "160|TÜRKİYE"}));
  EXPECT_EQ(lists.FAKQ.size(), 3);  // the other tables load as usual
}

// Returns an empty text if the file cannot be opened; the caller has to check for that, since
// seeding with nothing would otherwise hide the cause.
QString shipped_seed() {
  QFile f(testing_support::source_path(QStringLiteral("frame/seed/kodlar.tsv")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

TEST(CodeTableSeed, AddsOnlyMissingRowsAndRefusesABadText) {
  TestDb t;
  db::Database& db = t.db();
  // This row has the same key as one in the seed text but another MANA, "Bay" instead of "Erkek",
  // so the test can tell whether seeding overwrites it.
  schema::Kodlar kept;
  kept.PKOD = 1;
  kept.KOD1 = 9;
  kept.KOD2 = 1;
  kept.MANA = QStringLiteral("Bay");
  ASSERT_EQ(db.add(kept), 0);

  // Mixes a comment line, CRLF and LF endings and a blank line with three data rows. The empty
  // fifth column keeps 2.5 in the sixth, DEG1; without the extra tab it would be read as the
  // second text.
  const QString text = QStringLiteral("# sexes\r\n1\t9\t0\tCinsiyet\r\n\n1\t9\t1\tErkek\n1\t9\t2\tKadın\t\t2.5\n");
  SeedResult first = seed_code_table(db, text);
  ASSERT_TRUE(first.ok()) << first.error.toStdString();
  // Of the three data rows, 1/9/1 is already stored, so two are added and one is counted as
  // present. A second run finds all three.
  EXPECT_EQ(first.added, 2);
  EXPECT_EQ(first.present, 1);
  SeedResult again = seed_code_table(db, text);
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.present, 3);
  auto rows = db.rows<schema::Kodlar>(QStringLiteral("WHERE KOD1 = 9 ORDER BY KOD2"));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].MANA, "Bay");  // never overwritten
  EXPECT_EQ(rows[2].DEG1, 2.5);

  // Three kinds of bad text: a group that is not a number, the same key twice, and too few
  // columns. In the first two a good row 1/9/3 comes before the bad one, so the row count after
  // the loop shows whether anything was written before the error was found.
  for (const char* bad : {"1\t9\t3\tÜçüncü\n1\tx\t4\tDördüncü\n", "1\t9\t3\tA\n1\t9\t3\tB\n", "1\t9\n"}) {
    SeedResult r = seed_code_table(db, QString::fromUtf8(bad));
    EXPECT_FALSE(r.ok()) << bad;
    EXPECT_GT(r.line, 0) << bad;
  }
  EXPECT_EQ(db.rows<schema::Kodlar>(QStringLiteral("WHERE KOD1 = 9")).size(), 3u);  // nothing of a bad text
}

// Ties the shipped seed to the numbers used in code: removing or renumbering one of these rows
// breaks the program without a compiler error, but fails here.
TEST(CodeTableSeed, TheShippedRowsServeTheLoginAndTheFixedEntries) {
  const QString text = shipped_seed();
  ASSERT_FALSE(text.isEmpty());
  TestDb t;
  db::Database& db = t.db();
  SeedResult seeded = seed_code_table(db, text);
  ASSERT_TRUE(seeded.ok()) << seeded.error.toStdString();
  EXPECT_GT(seeded.added, 1000);
  // Seeding again must find every row present, so an installation can run it repeatedly without
  // doubling its codes.
  EXPECT_EQ(seed_code_table(db, text).added, 0);

  CodeLists lists;
  LoginState state;
  for (const LoaderStep& s : code_list_loaders(lists, db, state)) s.run();
  EXPECT_TRUE(lists.load_errors.empty());
  Lookups l(db, &lists);

  // The entries the program reads by number.
  for (int official : {1, 4, 8, 12}) {
    EXPECT_FALSE(l.code_text(1, 25, official).isEmpty()) << official;
    EXPECT_FALSE(l.code_text2(1, 25, official).isEmpty()) << official;
  }
  for (auto [group, code] : {std::pair{70, 1}, {70, 2}, {70, 3}, {70, 4}, {96, 1}, {96, 5}, {13, 6}, {45, 4}})
    EXPECT_FALSE(l.code_text(1, group, code).isEmpty()) << group << "/" << code;
  for (int entry : {1, 2, 4, 20}) EXPECT_FALSE(l.code_text2(1, 200, entry).isEmpty()) << entry;
  EXPECT_EQ(l.code_text2(1, 96, 7), "06 07 08");
  for (int article : {1, 2, 4, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 29, 30, 31, 51, 52, 53})
    EXPECT_FALSE(l.code_text(1, 32, article).isEmpty()) << article;
  for (int row : {49, 93, 94, 95}) EXPECT_EQ(l.code_text(1, 95, row), QStringLiteral("903.%1").arg(row)) << row;
  // An approving official (group 26: name, title) is the signing official of the same row (group 25: title, name).
  for (const schema::Kodlar& r : db.rows<schema::Kodlar>(QStringLiteral("WHERE PKOD = 1 AND KOD1 = 26 AND KOD2 <> 0"))) {
    // The two groups hold the same pair in opposite columns, so the name in MANA of group 26 is
    // compared with the second text of group 25, and the title the other way round. A change to an
    // official has to be made in both groups.
    EXPECT_EQ(r.MANA, l.code_text2(1, 25, int(r.KOD2))) << r.KOD2;
    EXPECT_EQ(r.MANA2, l.code_text(1, 25, int(r.KOD2))) << r.KOD2;
  }
  // The words for numbers are read from the code table through the function passed in, so a
  // missing word makes some number from 1 to 99 come out empty. 45 is made of kırk (40) and beş
  // (5), written together.
  for (int n = 1; n < 100; ++n) EXPECT_FALSE(text::number_in_words(n, l.code_text_fn()).isEmpty()) << n;
  EXPECT_EQ(text::number_in_words(45, l.code_text_fn()), "kırkbeş");

  // One screen per group of the rights string; the free groups named as the login state places them.
  auto screens = db.rows<schema::Kodlar>(QStringLiteral("WHERE PKOD = 1 AND KOD1 = 90 AND KOD2 <> 0 ORDER BY KOD2"));
  // The heading row is excluded by KOD2 <> 0. With 63 rows, distinct positive codes and 63 as the
  // highest, the numbering has no gap.
  ASSERT_EQ(screens.size(), 63u);
  EXPECT_EQ(screens.back().KOD2, 63);
  // The constants are used as KOD2 within group 90, so moving a group in the rights string without
  // moving its row in the seed fails here.
  EXPECT_EQ(l.code_text(1, 90, rights_group::yakkar_yidkar), "Yan/yıd kararname");
  EXPECT_EQ(l.code_text(1, 90, rights_group::eimz), "E-imza");
  EXPECT_EQ(l.code_text(1, 90, rights_group::kadtlp), "Kadro talep");
  EXPECT_EQ(l.code_text(1, 90, rights_group::fisci_workers), "İşçi bürosu");
  EXPECT_FALSE(l.code_text(1, 91, 212).isEmpty());

  EXPECT_EQ(entries_of(lists.qq(9)), (std::vector<QString>{"", "Erkek", "Kadın"}));
  EXPECT_EQ(lists.officials_queue.size(), 18);
  EXPECT_GT(lists.title_class_ranges[0].upper, 0);
  // Entry 0 is the blank, so index 1 is the fixed Türkiye entry ahead of the sorted countries.
  EXPECT_EQ(lists.qq(62).text(1, "MANA"), "TÜRKİYE");
  // The last argument names the field to search, because the levels are kept under KOD2 in this
  // list.
  EXPECT_EQ(lists.USRSTQ.text_of(90, "MANA", "KOD2"), "Sistem yöneticisi");
}

}  // namespace

