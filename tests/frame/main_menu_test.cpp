/*
 * Checks the main menu as data: its table of sections, items and tool buttons, the rights that
 * show and enable them, and what choosing one leads to. The helpers build a LoginState from two
 * flag strings, a unit pair and a level, and the tests then follow one of two paths. One starts at
 * initial_menu_rights(), goes through apply_menu_rights() and asks what can be reached. The other
 * hands an item or button straight to choose(), which tests the login by itself, so the two paths
 * can disagree, and several tests pin down where. The last test carries choices on into run() with
 * recording screens registered beforehand.
 */
#include "frame/main_menu.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "frame/screen_registry.h"
#include "platform/ui/prompt.h"

namespace {

using namespace frame;
using namespace frame::menu;
using S = Section;

// Program flags: the ones listed are "1", every other one blank.
QString program_flags(std::initializer_list<int> on, QChar rest = QLatin1Char(' ')) {
  // Flags are numbered from 1 but stored from index 0, so flag 161 is the character at index 160.
  // The string is filled to its full length first, because a flag number beyond it has no
  // character to set.
  QString s(Rights::programs, rest);
  for (int k : on) s[k - 1] = QLatin1Char('1');
  return s;
}

// Screen rights: every group `rest`, the groups listed with their own four flags.
QString screen_flags(std::initializer_list<std::pair<int, const char*>> groups, const char* rest = "0000") {
  // Group n takes the four characters from (n - 1) * 4, so group 6 starts at index 20 and group 57
  // at index 224.
  QString s;
  for (int n = 1; n <= Rights::groups; ++n) s += QLatin1String(rest);
  // The replacement has to be exactly four characters long; a shorter or longer text would shift
  // the flags of every later group.
  for (const auto& [n, f] : groups) s.replace((n - 1) * 4, 4, QLatin1String(f));
  return s;
}

// The program string comes first here but second in Rights::from_strings(), which takes the
// addresses of both. Swapping them would still compile and give a login with unrelated rights.
LoginState user(const QString& program, const QString& screen, qint64 ana, qint64 alt, int level) {
  LoginState s;
  s.user_main_unit = ana;
  s.user_sub_unit = alt;
  s.user_level = level;
  s.rights = Rights::from_strings(&screen, &program);
  return s;
}

using ItemKey = std::pair<int, QString>;  // section, text

// Starts from fresh menu rights on each call, so one login's result cannot leak into the next. The
// keys are section and text, which means two items with the same text in one section count once;
// tests that care about such a pair look at item_enabled instead.
std::set<ItemKey> reachable(const LoginState& s) {
  MenuRights r = initial_menu_rights();
  apply_menu_rights(r, s);
  std::set<ItemKey> out;
  for (const MenuItem& i : items())
    if (r.item_reachable(index_of(i))) out.insert({int(i.section), QString::fromUtf8(i.text)});
  return out;
}

// Uses the same keys as reachable(), so whole sections can be added to or taken from an expected
// set and compared directly.
std::set<ItemKey> items_of(S section) {
  std::set<ItemKey> out;
  for (const MenuItem& i : items())
    if (i.section == section) out.insert({int(i.section), QString::fromUtf8(i.text)});
  return out;
}

// An unknown text is recorded as a failure and answered with a static blank item, so the caller
// still gets a valid reference and no null pointer is followed. The item found is the table's own
// entry, not a copy, which index_of() and comparisons by address rely on.
const MenuItem& item(S s, const char* text) {
  const MenuItem* i = find_item(s, QString::fromUtf8(text));
  EXPECT_NE(i, nullptr) << text;
  static const MenuItem none{S::genel, "", "", nullptr, {}};
  return i ? *i : none;
}

// ----------------------------------------------------------------------------

TEST(MainMenu, HoldsTheEighteenSectionsWithTheirItemsInOrder) {
  // The leading blank is part of every title except the first and is compared too.
  const char* titles[] = {"GENEL", " TEK",   " KÜTÜK", " YAZI",     " PERDOK", " UNİ",  " LST1", " LST2", " LST3",
                          " LST4", " AKD",   " HİTAP", " AKTARMA", " BASIM",  " USER", " EVR",  " SP",   " MAAŞ"};
  // One count for each title above, in the same order; they add up to the 319 items asserted
  // below.
  const int counts[] = {17, 23, 30, 39, 15, 3, 12, 20, 10, 35, 22, 11, 7, 23, 10, 3, 22, 17};
  // Fatal on purpose: the loops below index sections() and the counters by number, up to 17.
  ASSERT_EQ(sections().size(), 18u);
  ASSERT_EQ(items().size(), 319u);
  int previous = 0;
  std::vector<int> seen(18, 0);
  for (const MenuItem& i : items()) {
    // Section numbers that never go down prove that the items of a section are stored in one run.
    // The order inside a section is not tested here.
    EXPECT_GE(int(i.section), previous) << "items of a section are not together: " << i.text;
    previous = int(i.section);
    ++seen[size_t(i.section)];
  }
  for (int s = 0; s < 18; ++s) {
    EXPECT_EQ(QString::fromUtf8(sections()[size_t(s)].title), QString::fromUtf8(titles[s]));
    EXPECT_EQ(seen[size_t(s)], counts[s]) << titles[s];
  }
  // The guest staff's cadre list is offered under its own program flag.
  const MenuItem* mk = find_item(S::tek, QStringLiteral("Memur, İşçi, Sözleşmeli (Kadro Bilgisi2)"));
  // Fatal because the next two lines read through the pointer.
  ASSERT_NE(mk, nullptr);
  EXPECT_STREQ(mk->procedure, "mk");
  EXPECT_EQ(mk->enable.flag, 215);
  std::set<std::pair<int, QString>> submenus;
  for (const MenuItem& i : items())
    if (*i.submenu) submenus.insert({int(i.section), QString::fromUtf8(i.submenu)});
  // Compares the complete set, so a submenu added, renamed or moved to another section fails here.
  EXPECT_EQ(submenus, (std::set<std::pair<int, QString>>{{int(S::genel), "KADRO"},
                                                          {int(S::kutuk), "SENDİKA"},
                                                          {int(S::lst4), "İdari Ünvan-Derece Dağılımı"},
                                                          {int(S::user), "U S E R ***"}}));
}

TEST(MainMenu, AUserWithEveryRightReachesAllButTheItemsNoRightEnables) {
  // All program flags, all four flags of every group, unit 99/2 and level 99: whatever is still
  // out of reach for this login is closed by the table and not by a missing right.
  LoginState all = user(program_flags({}, QLatin1Char('1')), screen_flags({}, "1111"), 99, 2, 99);
  std::set<ItemKey> expected;
  // The expected set starts with the whole table and then loses the exceptions, so a newly added
  // item is expected to be reachable unless it is listed here.
  for (const MenuItem& i : items()) expected.insert({int(i.section), QString::fromUtf8(i.text)});
  for (const char* t : {"Birleştirme", "Borçlanma", "Hata", "Hizmet Açık Süre", "Hizmet Cetveli", "İhsas", "Kurs",
                        "Tazminat"})
    expected.erase({int(S::hitap), QString::fromUtf8(t)});
  for (const auto& k : items_of(S::maas))
    if (k.second != "Tahakkuk Listesi" && k.second != "Sabitler") expected.erase(k);
  // " HİTAP" has "Mahkeme" twice: the first is enabled by flag 249, the second by nothing.
  const std::set<ItemKey> got = reachable(all);
  // The set comparison cannot tell the two "Mahkeme" items apart, since both give the same key.
  // That is why the enabled ones are counted separately below.
  EXPECT_EQ(got, expected);
  int mahkeme = 0;
  MenuRights r = initial_menu_rights();
  apply_menu_rights(r, all);
  for (const MenuItem& i : items())
    if (i.section == S::hitap && QString::fromUtf8(i.text) == "Mahkeme") mahkeme += r.item_enabled[size_t(index_of(i))];
  // Each enabled flag adds 1 to the count: 0 would mean that flag 249 does not work, 2 that the
  // second item has gained a right.
  EXPECT_EQ(mahkeme, 1);
  for (bool b : r.button_enabled) EXPECT_TRUE(b);
  EXPECT_TRUE(r.assignments13b_list_visible);
  EXPECT_TRUE(r.admin_duties_list_visible);
}

TEST(MainMenu, AUserWithoutRightsSeesOnlyTheAlwaysShownSectionsAndReachesNothing) {
  // Program flags are blank and group flags are "0000", so both ways of writing a closed flag are
  // in play. Unit 5/0 and level 0 add nothing either.
  LoginState none = user(program_flags({}), screen_flags({}), 5, 0, 0);
  MenuRights r = initial_menu_rights();
  apply_menu_rights(r, none);
  for (const SectionDef& s : sections()) {
    const size_t i = size_t(s.id);
    const bool shown = s.id == S::yazi || s.id == S::maas || s.id == S::hitap;
    // Shown and enabled are two separate states. The hidden sections are still enabled, while "
    // HİTAP" is shown but disabled, so neither state can be worked out from the other.
    EXPECT_EQ(r.section_visible[i], shown) << s.title;
    EXPECT_EQ(r.section_enabled[i], s.id != S::hitap) << s.title;
  }
  EXPECT_TRUE(reachable(none).empty());
  // "Çıkış" is enabled but out of reach in the hidden section; the exit button stays.
  EXPECT_TRUE(r.item_enabled[size_t(index_of(item(S::genel, "Çıkış")))]);
  std::set<QString> buttons;
  for (const ToolButton& b : tool_buttons())
    if (r.button_enabled[size_t(index_of(b))]) buttons.insert(QString::fromLatin1(b.use_label));
  // These seven buttons need no right. The exact set is compared, so a button that loses its flag
  // test by mistake turns up here.
  EXPECT_EQ(buttons, (std::set<QString>{"BCIKIS", "BPERHAK", "BADSOYLISTE", "BYAZ", "BPHAK", "BBAGLAN", "BWEB"}));
  EXPECT_FALSE(r.assignments13b_list_visible);
  EXPECT_FALSE(r.admin_duties_list_visible);
}

TEST(MainMenu, TheReservedNumbersItemFollowsTheOpenFlagOfItsGroup) {
  const ItemKey reserved{int(S::tek), "Rezerve sicil numaraları"};
  // Only the first of the four flags should count: "0111" has the other three set and " 111" shows
  // that a blank is as closed as a zero. Program flag 161, the unit and the level stay the same,
  // so the group's flag is the sole difference between the cases.
  for (const char* flags : {"1000", "0111", " 111"}) {
    LoginState s = user(program_flags({161}), screen_flags({{57, flags}}), 99, 2, 99);
    EXPECT_EQ(reachable(s).count(reserved), flags[0] == '1' ? 1u : 0u) << flags;
  }
}

TEST(MainMenu, AMixedUserReachesExactlyWhatItsFlagsAndUnitAllow) {
  // Level 87 is deliberate: the items of the user section are reachable with it, although choosing
  // the user list is refused below level 88. Reaching an item and being let in are decided in
  // different places.
  LoginState s = user(program_flags({161, 212, 217, 218, 223, 173, 178, 248, 176}),
                      screen_flags({{6, "1000"}, {8, "1000"}}), 99, 2, 87);
  std::set<ItemKey> expected = items_of(S::yazi);  // every letter for unit 99/2
  for (const auto& k : items_of(S::user)) expected.insert(k);
  for (const char* t : {"657 Kadrolu Personel Kadro Bilgileri (qpr)", "Kadro --> Terk (qpt)", "Terk Bilgileri (qterk)",
                        "Yeni Hizmet Cetveli ( sicoz )", "Eski Hizmet Cetveli (qonce)"})
    expected.insert({int(S::tek), QString::fromUtf8(t)});
  expected.insert({int(S::hitap), "Personel unvan kodları"});
  EXPECT_EQ(reachable(s), expected);

  // " PERDOK" stays hidden although its "oesr" item is enabled for unit 99/2.
  const size_t oesr = size_t(index_of(item(S::perdok, "Öğretim Elemanları Sicil Raporu (oesr)")));
  // reachable() leaves out items of hidden sections, so the enabled state of "oesr" has to be read
  // from the rights themselves.
  MenuRights r = initial_menu_rights();
  apply_menu_rights(r, s);
  EXPECT_TRUE(r.item_enabled[oesr]);
  EXPECT_FALSE(r.section_visible[size_t(S::perdok)]);
  EXPECT_TRUE(r.assignments13b_list_visible);
  EXPECT_FALSE(r.admin_duties_list_visible);

  // The same flags outside unit 99/2 leave " YAZI" shown but unreachable and "oesr" disabled.
  s.user_main_unit = 99;
  s.user_sub_unit = 1;
  // Only the letters drop out when the unit changes; everything that came from flags must remain,
  // so the same expected set is reused.
  for (const auto& k : items_of(S::yazi)) expected.erase(k);
  EXPECT_EQ(reachable(s), expected);
  // A fresh object is needed: applying the new login to `r` would keep what unit 99/2 had already
  // enabled there.
  MenuRights other = initial_menu_rights();
  apply_menu_rights(other, s);
  EXPECT_FALSE(other.item_enabled[oesr]);
}

TEST(MainMenu, TheSalaryScreensAreEnabledByTheOpenFlagOfTheSalaryGroupAlone) {
  const std::set<ItemKey> salary{{int(S::maas), "Tahakkuk Listesi"}, {int(S::maas), "Sabitler"}};
  struct Case {
    const char* flags;
    bool reached;
  } cases[] = {{"1000", true}, {"0111", false}, {"    ", false}};
  for (const auto& c : cases) {
    // Every program flag and every other group give nothing here.
    LoginState s = user(program_flags({}, QLatin1Char('1')), screen_flags({{rights_group::salary, c.flags}}, "1111"), 5, 0, 0);
    std::set<ItemKey> got;
    // This login reaches plenty of other sections, so the result is narrowed to the salary section
    // before comparing.
    for (const auto& k : reachable(s))
      if (k.first == int(S::maas)) got.insert(k);
    EXPECT_EQ(got, c.reached ? salary : std::set<ItemKey>{}) << c.flags;
  }
}

// apply_menu_rights() adds to the rights it is given and does not clear them. A caller who wants a
// withdrawn right to disappear has to begin again with initial_menu_rights().
TEST(MainMenu, RightsAppliedAgainOnlyEverGrow) {
  LoginState s = user(program_flags({161, 211}), screen_flags({}), 5, 0, 0);
  MenuRights r = initial_menu_rights();
  apply_menu_rights(r, s);
  const int pnk = index_of(item(S::tek, "657 Kadrolu Personel Nüfus ve Kimlik Bilgileri (pnk)"));
  const int qpr = index_of(item(S::tek, "657 Kadrolu Personel Kadro Bilgileri (qpr)"));
  EXPECT_TRUE(r.item_reachable(pnk));
  EXPECT_FALSE(r.item_reachable(qpr));
  // Both strings are named variables because from_strings() takes their addresses.
  const QString later = program_flags({212});  // 161 and 211 taken away, 212 given
  const QString screens = screen_flags({});
  s.rights = Rights::from_strings(&screens, &later);
  apply_menu_rights(r, s);
  // Both are reachable now: the first from the earlier login, the second through flag 212 even
  // though the later login lacks 161, because what 161 gave was kept.
  EXPECT_TRUE(r.item_reachable(pnk));
  EXPECT_TRUE(r.item_reachable(qpr));
}

// The items that test a screen group when chosen, and what they test.
struct GroupTest {
  // One expected refusal rule. In the group's four flags, `open` looks at the first,
  // `add_change_delete` accepts any of the last three and `any_of_four` accepts any one of them.
  // Groups count from 1, as in screen_flags().
  S section;
  const char* text;
  NeedKind kind;
  int group;
};
// Two items may share a group and still differ in kind: with group 6 at "1000", "Terk Bilgileri
// (qterk)" opens while "Kadro --> Terk (qpt)" is refused.
const GroupTest group_tests[] = {
    {S::genel, "Listeli Kadro", NeedKind::open, 1},
    {S::genel, "Kadro ( Genel )", NeedKind::open, 1},
    {S::genel, "Serbest Kadro Sayıları", NeedKind::open, 1},
    {S::genel, "Serbest Kadro Sayıları Kontrolü", NeedKind::add_change_delete, 1},
    {S::genel, "Kadro Kontrol", NeedKind::add_change_delete, 1},
    {S::genel, "Kodlar", NeedKind::open, 24},
    {S::genel, "Hizmet Cetveli Kodları", NeedKind::open, 24},
    {S::tek, "Nüfus Cüzdanı Örneği (cuzdan)", NeedKind::open, 5},
    {S::tek, "657 Kadrolu Personel Kadro Hareket Bilgileri (ptpkad)", NeedKind::open, 47},
    {S::tek, "Memur, İşçi, Sözleşmeli Kadro Bilgisi (miskad)", NeedKind::open, 35},
    {S::tek, "Memur, İşçi, Sözleşmeli Kimlik Bilgisi (mispnk)", NeedKind::open, 40},
    {S::tek, "Kadro --> Terk (qpt)", NeedKind::add_change_delete, 6},
    {S::tek, "Terk Bilgileri (qterk)", NeedKind::any_of_four, 6},
    {S::tek, "İnternet Erişimli Kullanıcılar (eusr)", NeedKind::open, 36},
    {S::tek, "Yeni Hizmet Cetveli ( sicoz )", NeedKind::open, 8},
    {S::tek, "İşçi Kimlik Bilgileri (fiskim)", NeedKind::open, 38},
    {S::kutuk, "İzinler", NeedKind::open, 18},
    {S::kutuk, "Personel bilim dalı", NeedKind::open, 43},
    {S::kutuk, "Müstafiler", NeedKind::open, 26},
    {S::kutuk, "Sakıncalı Personel", NeedKind::open, 27},
    {S::kutuk, "İhtisas Süreleri", NeedKind::open, 17},
    {S::kutuk, "Sicil Notları", NeedKind::open, 29},
    {S::kutuk, "Olumlu Sicil Alanlar (folsic)", NeedKind::open, 23},
    {S::kutuk, "Hasta sevk Bilgileri (psevk)", NeedKind::open, 28},
    {S::kutuk, "Görevlendirme Tanımı(grv)", NeedKind::open, 15},
    {S::kutuk, "Personel Yazı Parafları (pprf)", NeedKind::open, 50},
    {S::kutuk, "Görev Aylığı Ek Göstergeleri (pude)", NeedKind::open, 51},
    {S::yazi, "Göreve Başlama Yazısı", NeedKind::add_change_delete, 15},
    {S::perdok, "Kararname Girişleri", NeedKind::open, 19},
    {S::perdok, "Kararname Girişleri (Olurlu)", NeedKind::open, 19},
    {S::sp, "Görevlendirme Eski (fgor)", NeedKind::open, 15},
    {S::sp, "Kadro Aktarma", NeedKind::open, 1},
};

TEST(MainMenu, TheThirtyTwoGroupTestsRefuseSilentlyUnlessTheirFlagIsOne) {
  ASSERT_EQ(std::size(group_tests), 32u);
  const QString all_programs = program_flags({}, QLatin1Char('1'));
  // Items are remembered by address, which stays unambiguous where two items carry the same text.
  // This works because item() returns the table's entry.
  std::set<const MenuItem*> tested;
  for (const GroupTest& g : group_tests) {
    const MenuItem& i = item(g.section, g.text);
    tested.insert(&i);
    // Each flag of the group alone, everything else closed.
    for (int pos = 0; pos < 4; ++pos) {
      // Sets a single flag per round, for example "0010" when pos is 2. The fifth character is the
      // terminating zero that QLatin1String needs.
      char f[5] = "0000";
      f[pos] = '1';
      LoginState s = user(all_programs, screen_flags({{g.group, f}}), 99, 2, 99);
      const bool allowed = g.kind == NeedKind::open         ? pos == 0
                           : g.kind == NeedKind::any_of_four ? true
                                                             : pos > 0;
      EXPECT_EQ(choose(i, s).kind, allowed ? Choice::open : Choice::refused) << g.text << " flags " << f;
    }
    // Every other group open, this one blank: refused, and without a message.
    LoginState closed = user(all_programs, screen_flags({{g.group, "    "}}, "1111"), 99, 2, 99);
    Choice c = choose(i, closed);
    EXPECT_EQ(c.kind, Choice::refused) << g.text;
    EXPECT_TRUE(c.message.isEmpty()) << g.text;
  }
  // No other item tests a group: with every group closed they all go on.
  LoginState closed = user(all_programs, screen_flags({}), 99, 2, 99);
  // The converse check: an item that gains a group test without being listed above is refused
  // here. The outcome may be open, exit, special or nothing, so only refusal is ruled out; level
  // 99 keeps the user list from refusing for its own reason.
  for (const MenuItem& i : items()) {
    if (!tested.count(&i)) {
      EXPECT_NE(choose(i, closed).kind, Choice::refused) << i.text;
    }
  }
}

TEST(MainMenu, ChoosingOpensItsScreensExitsOrDoesNothing) {
  LoginState s = user(program_flags({}), screen_flags({{8, "1000"}}), 5, 0, 88);
  struct Case {
    S section;
    const char* text;
    Choice::Kind kind;
    QStringList procedures;
  };
  // One item can stand for several screens: "sicoz" also brings up "qonce", in that order. Items
  // that do nothing and the exit item carry no procedures, and level 88 is just enough for the
  // user list.
  const Case cases[] = {
      {S::tek, "Yeni Hizmet Cetveli ( sicoz )", Choice::open, {"sicoz", "qonce"}},
      {S::tek, "Eski Hizmet Cetveli (qonce)", Choice::open, {"qonce"}},
      {S::genel, "Yazıcı Seçimi", Choice::nothing, {}},
      {S::sp, "reslop", Choice::nothing, {}},
      {S::genel, "Çıkış", Choice::exit, {}},
      {S::user, "Kullanıcılar  ( user )", Choice::open, {"user"}},
      {S::lst1, "Ünvanda &Çalışan Personeller", Choice::open, {"unvkim"}},
  };
  for (const Case& c : cases) {
    const MenuItem* i = find_item(c.section, QString::fromUtf8(c.text));
    ASSERT_NE(i, nullptr) << c.text;
    Choice got = choose(*i, s);
    EXPECT_EQ(got.kind, c.kind) << c.text;
    EXPECT_EQ(got.procedures, c.procedures) << c.text;
  }
  // One below the level that opened the list above, so this pins the boundary between 87 and 88.
  // Unlike a group test, this refusal brings a message.
  s.user_level = 87;
  Choice refused = choose(item(S::user, "Kullanıcılar  ( user )"), s);
  EXPECT_EQ(refused.kind, Choice::refused);
  EXPECT_EQ(refused.message, QStringLiteral("Giriş Hakkınız Yok..."));
}

TEST(MainMenu, ToolbarButtonsAreEnabledByOneFlagAndPressedUnderTheirOwnTest) {
  struct Case {
    const char* button;
    std::initializer_list<int> programs;
    std::initializer_list<std::pair<int, const char*>> groups;
    bool enabled;
    Choice::Kind kind;
  };
  // `enabled` and `kind` are independent. "BQPR" without flag 212 is disabled, yet choose() would
  // open it, because pressing tests group 4 and not the enabling flag. "BQTERK" refuses "1000",
  // although the menu item for qterk accepts it.
  const Case cases[] = {
      {"BQPR", {212}, {{4, "1000"}}, true, Choice::open},
      {"BQPR", {212}, {{4, "0111"}}, true, Choice::refused},
      {"BQPR", {}, {{4, "1000"}}, false, Choice::open},
      {"BKATELIST", {231}, {{1, "1000"}}, true, Choice::open},
      {"BQTERK", {218}, {{6, "1000"}}, true, Choice::refused},
      {"BQTERK", {218}, {{6, "0010"}}, true, Choice::open},
      {"BGEN55", {57}, {}, true, Choice::open},
      {"BTLF", {121}, {}, true, Choice::refused},  // enabled by 121, pressed under 241
      {"BTLF", {121, 241}, {}, true, Choice::open},
      {"BPERBUL", {209}, {}, true, Choice::open},
      {"BCIKIS", {}, {}, true, Choice::exit},
      {"BPHAK", {}, {}, true, Choice::special},
  };
  for (const Case& c : cases) {
    LoginState s = user(program_flags(c.programs), screen_flags(c.groups), 5, 0, 0);
    const ToolButton* b = find_button(QString::fromLatin1(c.button));
    ASSERT_NE(b, nullptr) << c.button;
    MenuRights r = initial_menu_rights();
    apply_menu_rights(r, s);
    // The first check goes through the applied rights and the second through the login alone, so a
    // fault in one cannot hide behind the other.
    EXPECT_EQ(r.button_enabled[size_t(index_of(*b))], c.enabled) << c.button;
    EXPECT_EQ(choose(*b, s).kind, c.kind) << c.button;
  }
  EXPECT_EQ(QString::fromUtf8(find_button("BKATELIST")->tip), QStringLiteral("Üniversite kadro bilgileri"));
  // The blank at the end belongs to the expected tip.
  EXPECT_EQ(QString::fromUtf8(find_button("BFKAR")->tip), QStringLiteral("Personel Kararname "));
}

TEST(MainMenu, RunOpensEachScreenInTurnAndShowsOnlyTheUserListRefusal) {
  QTemporaryDir dir;
  int code = 0;
  // run() needs a ScreenContext, and that needs an open database; the recording screens do not
  // read it, so an empty file in the temporary directory is enough.
  auto db = db::Database::open("sqlite:" + dir.path() + "/m.db", db::OpenMode::MayCreate, &code, nullptr);
  ASSERT_TRUE(db);
  // Chosen so that the three choices below differ: group 8 lets "sicoz" in, the closed group 5
  // refuses "cuzdan", and level 87 refuses the user list.
  LoginState s = user(program_flags({}), screen_flags({{8, "1000"}}), 5, 0, 87);
  std::vector<std::pair<QString, qint64>> opened;
  for (const char* p : {"sicoz", "qonce", "user", "cuzdan"})
    register_screen(p, [&opened, p](ScreenContext&, qint64 sic) { opened.push_back({p, sic}); });
  ScreenContext ctx{*db, s, nullptr};
  ui::ScriptedPrompts prompts;

  run(choose(item(S::tek, "Yeni Hizmet Cetveli ( sicoz )"), s), ctx);
  // Order matters as well as content, and a screen started from the menu gets 0 as its number.
  EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"sicoz", 0}, {"qonce", 0}}));
  opened.clear();
  run(choose(item(S::tek, "Nüfus Cüzdanı Örneği (cuzdan)"), s), ctx);
  run(choose(item(S::user, "Kullanıcılar  ( user )"), s), ctx);
  EXPECT_TRUE(opened.empty());
  // Two choices were refused but only one text appeared: the group refusal stays silent.
  EXPECT_EQ(prompts.texts(), QStringList{"Giriş Hakkınız Yok..."});
  EXPECT_TRUE(built(item(S::tek, "Yeni Hizmet Cetveli ( sicoz )")));
  EXPECT_FALSE(built(item(S::tek, "Personel Bulma (perbul)")));
  EXPECT_TRUE(built(item(S::genel, "Yazıcı Seçimi")));  // does nothing, and that is built
  // The recording screens hold a reference to the local `opened`, so they are replaced before it
  // goes out of scope; a later call would otherwise write to a vector that no longer exists.
  for (const char* p : {"sicoz", "qonce", "user", "cuzdan"}) register_screen(p, [](ScreenContext&, qint64) {});
}

}  // namespace
