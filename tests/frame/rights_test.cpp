/*
 * Checks how stored strings of rights characters turn into yes-or-no answers, refusal messages and
 * SQL conditions. Rights::from_strings takes the screen and program strings by pointer, null
 * standing for a missing row. The result is asked directly or put into a LoginState for the check
 * functions, whose messages ScriptedPrompts collects. The unit test reads only the user's unit
 * from LoginState and looks at the returned text together with the binds.
 */
#include <gtest/gtest.h>

#include "frame/login_state.h"
#include "platform/ui/prompt.h"

using frame::Rights;

namespace {

struct Case {
  const char* what;
  QString screen;  // the stored screen-rights string; "-" for no row
  int group;
  bool open, add, change, del;
};

TEST(Rights, AllowOnlyOnOne) {
  const QString full = QString(252, '1');
  // Group g takes the four characters from index 4 * (g - 1), the first for open and the third for
  // change. So 240 zeros fill groups 1 to 60, and the 12 ones fill groups 61 to 63.
  QString tail_only = QString(240, '0') + QString(12, '1');
  const Case cases[] = {
      {"1101 at group 1", "1101" + QString(236, '1'), 1, true, true, false, true},
      {"no row", "-", 1, false, false, false, false},
      {"no row, any group", "-", 45, false, false, false, false},
      {"40 characters: group 10 is the last", QString(40, '1'), 10, true, true, true, true},
      {"40 characters: group 11 is blank", QString(40, '1'), 11, false, false, false, false},
      {"a blank flag refuses", "1 1 ", 1, true, false, true, false},
      {"everything", full, 60, true, true, true, true},
      {"241-252 reach only the groups past 60", tail_only, 60, false, false, false, false},
      {"241-252: group 61", tail_only, 61, true, true, true, true},
      {"beyond the string's groups", full, 64, false, false, false, false},
  };
  for (const auto& c : cases) {
    Rights r = c.screen == "-" ? Rights::from_strings(nullptr, nullptr) : Rights::from_strings(&c.screen, nullptr);
    EXPECT_EQ(r.may_open(c.group), c.open) << c.what;
    EXPECT_EQ(r.may_add(c.group), c.add) << c.what;
    EXPECT_EQ(r.may_change(c.group), c.change) << c.what;
    EXPECT_EQ(r.may_delete(c.group), c.del) << c.what;
  }
  EXPECT_EQ(Rights::from_strings(nullptr, nullptr).group(7), "0000");
  EXPECT_EQ(Rights().group(7), "    ") << "before the login every group is blank";
}

TEST(Rights, ProgramFlags) {
  QString only212 = QString(211, ' ') + "1";
  Rights r = Rights::from_strings(nullptr, &only212);
  // Program flags count from 1: after 211 blanks the '1' sits at place 212. Places from 213 up lie
  // past the end of the string and 0 lies before it.
  for (int k : {1, 10, 211, 213, 254, 0, 255}) EXPECT_FALSE(r.program(k)) << k;
  EXPECT_TRUE(r.program(212));
  EXPECT_FALSE(Rights::from_strings(nullptr, nullptr).program(212)) << "no program row";
}

TEST(Rights, RefusalsShowTheirMessages) {
  frame::LoginState s;
  QString hak = "1101";
  s.rights = Rights::from_strings(&hak, nullptr);
  ui::ScriptedPrompts prompts;
  // A granted right adds no message, so the list below holds just the three refusals, in call
  // order.
  EXPECT_TRUE(frame::check_add_right(s, 1));
  EXPECT_FALSE(frame::check_change_right(s, 1));
  EXPECT_TRUE(frame::check_delete_right(s, 1));
  EXPECT_FALSE(frame::check_add_right(s, 2));
  EXPECT_FALSE(frame::check_delete_right(s, 2));
  EXPECT_EQ(prompts.texts(),
            (QStringList{"Kayıt düzeltme hakkınız yok..", "Kayıt ekleme hakkınız yok..", "Kayıt silme hakkınız yok.."}));
}

TEST(Rights, UnitConditionFollowsTheUsersUnit) {
  frame::LoginState s;
  db::Binds b;
  s.user_main_unit = 99;
  s.user_sub_unit = 2;
  EXPECT_TRUE(frame::unit_condition(s, b).isEmpty());
  EXPECT_TRUE(b.empty());
  s.user_main_unit = 12;
  s.user_sub_unit = 0;
  EXPECT_EQ(frame::unit_condition(s, b, "p."), "(p.GOR_ANA = :user_ana OR p.KAD_ANA = :user_ana)");
  // Cleared so that the size below counts the second call's binds alone: two names, although each
  // appears twice in the text.
  b.clear();
  s.user_sub_unit = 3;
  EXPECT_EQ(frame::unit_condition(s, b),
            "((GOR_ANA = :user_ana AND GOR_ALT = :user_alt) OR (KAD_ANA = :user_ana AND KAD_ALT = :user_alt))");
  EXPECT_EQ(b.size(), 2u);
}

}  // namespace
