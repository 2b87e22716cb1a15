#include <gtest/gtest.h>

#include "frame/code_table_seed.h"
#include "frame/letter_rules.h"
#include "frame/lookups.h"
#include "tests/support/test_db.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace frame;
using testing_support::TestDb;

namespace {

// Officials 1 to 6 in groups 25 (title, name as MANA2) and 26 (name); profile 101
// lists them out of order, with a row that is not a number and a number row 10.
const char* codes =
    "1\t95\t92\tİHT  \n"
    "1\t70\t1\tAlt1 \n"
    "1\t70\t2\tAlt2\n"
    "1\t70\t4\tAlt4\n"
    "1\t25\t1\tUnvan1\tAd1\n"
    "1\t25\t2\tUnvan2\tAd2\n"
    "1\t25\t3\tUnvan3\tAd3\n"
    "1\t25\t4\tUnvan4\tAd4\n"
    "1\t25\t5\tUnvan5\tAd5\n"
    "1\t25\t6\tUnvan6\tAd6\n"
    "1\t26\t1\tİsim1\n"
    "1\t26\t2\tİsim2\n"
    "1\t26\t3\tİsim3\n"
    "1\t26\t4\tİsim4\n"
    "1\t26\t5\tİsim5\n"
    "1\t26\t6\tİsim6\n"
    "1\t101\t0\tÜç kişi\n"
    "1\t101\t3\t2\n"
    "1\t101\t1\t3\n"
    "1\t101\t2\t1\n"
    "1\t102\t0\tAltı kişi\n"
    "1\t102\t1\t1\n"
    "1\t102\t2\t2\n"
    "1\t102\t3\t3\n"
    "1\t102\t4\t4\n"
    "1\t102\t5\t5\n"
    "1\t102\t6\t6\n"
    "1\t103\t0\tKarışık\n"
    "1\t103\t1\t4\n"
    "1\t103\t2\tyok\n"
    "1\t103\t3\t5\n"
    "1\t103\t10\tB.30-ÖZEL\n"
    "1\t104\t0\tYıllı numara\n"
    "1\t104\t10\t2026/15\n"
    "1\t105\t0\tSayı\n"
    "1\t105\t10\t15\n";

class LetterRules : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(seed_code_table(t.db(), QString::fromUtf8(codes)).ok()); }
  std::vector<ProfileRow> rows(int code) {
    int st = -1;
    std::vector<ProfileRow> r = read_profile_rows(t.db(), code, &st);
    EXPECT_EQ(st, 0);
    return r;
  }
  static InitialsSlots old_slots() {
    InitialsSlots s;
    for (int k = 1; k <= 6; ++k) s.name[k] = s.title[k] = QStringLiteral("eski");
    return s;
  }
  // "title/name" per slot 1..6.
  static QStringList shown(const InitialsSlots& s) {
    QStringList out;
    for (int k = 1; k <= 6; ++k) out << s.title[k] + '/' + s.name[k];
    return out;
  }
  TestDb t;
  Lookups lookups{t.db()};
};

TEST_F(LetterRules, NumberLine) {
  struct Case {
    QString prefix;
    int row;
    qint64 sic;
    QString expected;
  } cases[] = {
      {"B.30.2.VLM  ", 92, 0, "B.30.2.VLM-İHT"},
      {"B.30.2.VLM", 92, 41, "B.30.2.VLM-İHT[41]-"},
      {"B.30.2.VLM", 92, 1234567, "B.30.2.VLM-İHT[1234567]-"},
      {"B.30.2.VLM", 77, 100000, "B.30.2.VLM-[100000]-"},  // no file-plan row
      {"", 77, 0, "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(letter_number(c.prefix, lookups, c.row, c.sic), c.expected) << c.sic;
  EXPECT_EQ(number_list_prefix("B.30.2.VLM.0.70.71.00   /ek metin"), "B.30.2.VLM.0.70.71.00");
  EXPECT_EQ(number_list_prefix("B.30  "), "B.30");
}

TEST_F(LetterRules, ProfileRowsComeInCodeOrder) {
  QList<int> codes;
  for (const ProfileRow& r : rows(101)) codes << r.code;
  EXPECT_EQ(codes, (QList<int>{1, 2, 3}));
  EXPECT_TRUE(rows(0).empty());
}

TEST_F(LetterRules, LetterProfilePick) {
  const QString kept = "eski/eski";
  struct Case {
    int code;
    QStringList expected;
    QString number;
  } cases[] = {
      {101, {"Unvan3/Ad3", "Unvan1/Ad1", "Unvan2/Ad2", kept, kept, kept}, "önce"},
      // Five slots at most; the sixth is never filled.
      {102, {"Unvan1/Ad1", "Unvan2/Ad2", "Unvan3/Ad3", "Unvan4/Ad4", "Unvan5/Ad5", kept}, "önce"},
      // A text that is not a number skips its slot; row 10 replaces the number line.
      {103, {"Unvan4/Ad4", kept, "Unvan5/Ad5", kept, kept, kept}, "B.30-ÖZEL"},
      {0, {"/", "/", "/", "/", "/", "/"}, "önce"},
  };
  for (const Case& c : cases) {
    InitialsSlots s = old_slots();
    QString number = "önce";
    const bool replaced = pick_letter_profile(s, number, rows(c.code), lookups, c.code);
    EXPECT_EQ(shown(s), c.expected) << c.code;
    EXPECT_EQ(number, c.number) << c.code;
    EXPECT_EQ(replaced, c.number != "önce") << c.code;
  }
}

// The letter frame's row 10 passes a text that reads as a number other than 0, as
// its leading digits read: "2026/15" passes and sets the whole text; a text
// beginning with a letter never does.
TEST_F(LetterRules, NumericRowTenOfTheLetterFrame) {
  const struct {
    int code;
    QString number;
  } cases[] = {{103, "önce"}, {104, "2026/15"}, {105, "15"}};
  for (const auto& c : cases) {
    InitialsSlots s = old_slots();
    QString number = "önce";
    const bool replaced = pick_letter_profile(s, number, rows(c.code), lookups, c.code, ProfileNumber::numeric);
    EXPECT_EQ(number, c.number) << c.code;
    EXPECT_EQ(replaced, c.number != "önce") << c.code;
  }
}

TEST_F(LetterRules, ConstantsProfilePick) {
  const QString kept = "eski/eski";
  struct Case {
    int code;
    QStringList expected;
  } cases[] = {
      {101, {"Unvan3/İsim3", "Unvan1/İsim1", "Unvan2/İsim2", kept, kept, kept}},
      {102, {"Unvan1/İsim1", "Unvan2/İsim2", "Unvan3/İsim3", "Unvan4/İsim4", "Unvan5/İsim5", "Unvan6/İsim6"}},
      // Not a number: official 0, blank texts; row 10 is the fourth official row.
      {103, {"Unvan4/İsim4", "/", "Unvan5/İsim5", "/", kept, kept}},
      {0, {"/", "/", "/", "/", "/", "/"}},
  };
  for (const Case& c : cases) {
    InitialsSlots s = old_slots();
    pick_constants_profile(s, rows(c.code), lookups, c.code);
    EXPECT_EQ(shown(s), c.expected) << c.code;
  }
}

TEST_F(LetterRules, InitialsBlockTestsTheTitleOnly) {
  InitialsSlots s;
  s.title[1] = "Daire Başkanı";  // no name
  s.name[2] = "Ali Veli";         // no title
  s.title[3] = "Şube Müdürü";
  s.name[3] = "Ece Tan";
  letter::Fill f;
  fill_initials(f, s, "..../..../2026  ");
  EXPECT_EQ(f.value("un1"), "..../..../2026 Daire Başkanı");
  EXPECT_EQ(f.value("ad1"), ": ");
  EXPECT_EQ(f.value("un2"), "");
  EXPECT_EQ(f.value("ad2"), "");
  EXPECT_EQ(f.value("un3"), "..../..../2026 Şube Müdürü");
  EXPECT_EQ(f.value("ad3"), ": Ece Tan");
  // Every slot's fields are set, empty ones too, so the template's text never shows.
  EXPECT_EQ(f.names().size(), 12);
}

TEST_F(LetterRules, FooterKeepsTheBlankOfAMissingRow) {
  const letter::Footer footer = letter_footer(lookups);
  EXPECT_EQ(footer.text, "Alt1 Alt2  Alt4");
  EXPECT_EQ(footer.size, 10);
}

}  // namespace
