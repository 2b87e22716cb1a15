#include <gtest/gtest.h>

#include "frame/rights_admin.h"
#include "frame/user_admin.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace frame;

namespace {

QString repeated(const QString& group, int times) {
  QString s;
  for (int i = 0; i < times; ++i) s += group;
  return s;
}

// `base` with `part` written from position `from` (counted from 1).
QString with_part(QString base, int from, const QString& part) {
  base.replace(from - 1, part.size(), part);
  return base;
}

TEST(RightsStrings, FlagSwitchesByPosition) {
  const QString all1000 = repeated("1000", 63);
  const QString short40 = QString(40, '1');
  struct Case {
    const char* what;
    QString hak;
    int position, length;
    FlagToggle rule;
    QString expected;
    bool changed;
  } cases[] = {
      {"F6 on screen 5", all1000, screen_flag_position(5, 2), 252, FlagToggle::set_unless_one,
       with_part(all1000, 17, "1100"), true},
      {"F6 again on screen 5", with_part(all1000, 17, "1100"), screen_flag_position(5, 2), 252,
       FlagToggle::set_unless_one, all1000, true},
      {"F8 on the last screen", all1000, screen_flag_position(63, 4), 252, FlagToggle::set_unless_one,
       with_part(all1000, 249, "1001"), true},
      {"a blank past the end becomes 1 in its own place", short40, screen_flag_position(12, 1), 252,
       FlagToggle::set_unless_one, with_part(short40 + QString(212, ' '), 45, "1"), true},
      {"a binary switch leaves a blank alone, but pads", short40, screen_flag_position(12, 1), 252,
       FlagToggle::binary, short40 + QString(212, ' '), false},
      {"binary: 0 becomes 1", "0000", 3, 252, FlagToggle::binary, with_part(QString(252, ' '), 1, "0010"), true},
      {"program flag: blank becomes 0", QString(200, '1'), 210, 254, FlagToggle::blank_to_zero,
       with_part(QString(200, '1') + QString(54, ' '), 210, "0"), true},
      {"program flag: 0 becomes 1", QString(254, '0'), 3, 254, FlagToggle::blank_to_zero,
       with_part(QString(254, '0'), 3, "1"), true},
      {"program flag: another character stays", "??????", 3, 254, FlagToggle::blank_to_zero,
       "??????" + QString(248, ' '), false},
      {"a longer string is never cut", QString(260, '1'), 1, 254, FlagToggle::binary, with_part(QString(260, '1'), 1, "0"),
       true},
  };
  for (const auto& c : cases) {
    bool changed = !c.changed;
    QString got = with_flag_toggled(c.hak, c.position, c.length, c.rule, &changed);
    EXPECT_EQ(got, c.expected) << c.what;
    EXPECT_EQ(changed, c.changed) << c.what;
  }
}

TEST(RightsStrings, GroupsKeepTheirPositions) {
  const QString short40 = QString(40, '1');
  std::vector<QString> g = screen_groups(short40);
  ASSERT_EQ(g.size(), 63u);
  EXPECT_EQ(g[9], "1111");
  EXPECT_EQ(g[10], "    ") << "screen 11 is past the stored end";
  g[11] = "1111";
  QString joined = join_screen_groups(g);
  EXPECT_EQ(joined.size(), 252);
  EXPECT_EQ(joined.mid(40, 4), "    ");
  EXPECT_EQ(joined.mid(44, 4), "1111");
  EXPECT_EQ(with_screen_group(short40, 12, "1111"), short40 + "    1111");
  EXPECT_EQ(screen_group_of(short40, 11), "    ");

  EXPECT_EQ(first_screen_rights(), repeated("1000", 63));
  EXPECT_EQ(default_program_rights(), QString(200, '0') + QString(54, ' '));
}

frame::LoginState operator_with(int level, const QString& screen, const QString& programs = {}) {
  frame::LoginState s;
  s.UAD = "ayse";
  s.user_level = level;
  s.rights = frame::Rights::from_strings(&screen, &programs);
  return s;
}

TEST(RightsRules, NobodyGivesAFlagHeLacksAndNobodyHimself) {
  // The operator holds everything but the add flag of screen 5 and program 7.
  const QString screen = with_part(QString(252, '1'), screen_flag_position(5, 2), "0");
  const QString programs = with_part(QString(254, '1'), 7, "0");
  struct Case {
    int level;
    const char* user;
    RightsKind kind;
    int position;
    bool allowed;
  } cases[] = {
      {88, "ali", RightsKind::screen, screen_flag_position(5, 3), true},   // held
      {88, "ali", RightsKind::screen, screen_flag_position(5, 2), false},  // lacked
      {88, "ayse", RightsKind::screen, screen_flag_position(5, 2), false},
      {90, "ali", RightsKind::screen, screen_flag_position(5, 2), true},  // the administrator, for others
      {90, "ayse", RightsKind::screen, screen_flag_position(5, 2), false},  // never for himself
      {90, "ayse", RightsKind::screen, screen_flag_position(5, 1), true},
      {88, "ali", RightsKind::program, 7, false},
      {88, "ali", RightsKind::program, 8, true},
      {90, "ayse", RightsKind::program, 7, false},
      {90, "ali", RightsKind::program, 7, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(may_grant(operator_with(c.level, screen, programs), c.user, c.kind, c.position), c.allowed)
        << c.level << " " << c.user << " " << c.position;

  frame::LoginState op = operator_with(88, screen, programs);
  const QString before = repeated("1000", 63);
  EXPECT_EQ(grant_refusal(op, "ali", RightsKind::screen, before, with_part(before, 18, "1")),
            "Sahip olmadığınız bir hakkı veremezsiniz..");
  EXPECT_EQ(grant_refusal(op, "ali", RightsKind::screen, with_part(before, 18, "1"), before), "")
      << "taking a flag away is always allowed";
  EXPECT_EQ(grant_refusal(op, "ali", RightsKind::screen, with_part(before, 18, "1"), with_part(before, 18, "1")), "")
      << "a flag the user already has is no grant";

  // The first rights: every open flag the operator may give.
  QString no_open3 = with_part(QString(252, '1'), screen_flag_position(3, 1), "0");
  QString first = first_screen_rights_for(operator_with(88, no_open3), "ali");
  EXPECT_EQ(first, with_part(repeated("1000", 63), 9, "0000"));
  EXPECT_EQ(first_screen_rights_for(operator_with(90, no_open3), "ali"), repeated("1000", 63));
}

TEST(AccountRules, LevelsNobodyRaisesAboveHisOwn) {
  struct Case {
    int op_level;
    qint64 stored, level;
    const char* refusal;
  } cases[] = {
      {88, -1, 50, ""},
      {88, -1, 88, ""},
      {88, -1, 90, "90 statüsünü tanımlayamazsınız..."},
      {88, -1, 89, "Kendi yetki düzeyinizden yüksek bir düzey tanımlayamazsınız..."},
      {88, 90, 50, "Yetki düzeyi sizinkinden yüksek olan bir kullanıcıyı değiştiremezsiniz..."},
      {88, 90, 90, "Yetki düzeyi sizinkinden yüksek olan bir kullanıcıyı değiştiremezsiniz..."},
      {88, 88, 89, "Kendi yetki düzeyinizden yüksek bir düzey tanımlayamazsınız..."},
      {90, 88, 90, ""},
      {90, 90, 90, ""},
  };
  for (const auto& c : cases) {
    frame::LoginState op;
    op.user_level = c.op_level;
    EXPECT_EQ(level_refusal(op, c.stored, c.level), QString::fromUtf8(c.refusal))
        << c.op_level << " " << c.stored << " " << c.level;
  }
}

TEST(AdminPieces, LikePatternsMatchTheTextLiterally) {
  EXPECT_EQ(like_pattern("al", false), "%al%");
  EXPECT_EQ(like_pattern("a%_!", true), "a!%!_!!%");
  EXPECT_EQ(like_pattern("o'c", false), "%o'c%");
}

}  // namespace
