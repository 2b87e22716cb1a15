/*
 * Tests the identity number rules and the handling of a registry answer, with no database. A
 * made-up answer of 44 positions is split, turned into a panel of codes and display words, and
 * copied onto a person record. The word forms decide which spellings are understood. The transfer
 * kind decides which columns take the answer's value and which keep what they held.
 */
#include <gtest/gtest.h>

#include <string>

#include "person/identity_checks.h"
#include "person/registry_panel.h"

namespace {

// Worked for 10000000146: places 1, 3, 5, 7 and 9 sum to 2, places 2, 4, 6 and 8 to 0, and 2 * 7 -
// 0 = 14 gives 4 as digit 10. The first ten digits sum to 6, which is digit 11. Trailing blanks do
// no harm.
TEST(IdentityNumber, TheWholeRuleOfTheCheckDigits) {
  struct Case {
    const char* tc;
    bool valid;
  } cases[] = {
      {"10000000146", true},  {"12345678950", true},   {"76543210930", true},  {"12345678950  ", true},
      {"12345678961", false},  // digit 10 wrong, digit 11 the sum of the ten
      {"12345678951", false},  // digit 11 wrong
      {"02345678982", false},  // leading zero, its check digits right
      {"1234567895A", false},  {"1234567A950", false}, {"1234567895", false},  // letters, ten characters
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(person::valid_identity_number(c.tc), c.valid) << c.tc;
  // The exemption goes by seven leading nines, whatever the length; six nines and an 8 are not
  // enough.
  EXPECT_TRUE(person::exempt_identity_number("99999990000"));
  EXPECT_TRUE(person::exempt_identity_number("9999999"));
  EXPECT_FALSE(person::exempt_identity_number("99999980000"));
}

// The pointer leads into a static string, so the text lasts only until the next call. Positions
// without a value still get their "&", which keeps the later ones in place.
const char* answer_with(const char* sex, const char* marital) {
  static std::string s;
  s.clear();
  for (int i = 1; i <= 44; ++i) {
    if (i == 8) s += sex;
    else if (i == 14) s += marital;
    else if (i == 1) s += "Ayşe";
    else if (i == 2) s += "Yılmaz";
    else if (i == 3) s += "05.04.1980";
    else if (i == 9) s += "Kaya";
    else if (i == 11) s += "10000000146";
    else if (i == 20) s += "0012";
    else if (i == 42) s += "Atatürk Bulvarı Çok Uzun Cadde Adı";
    else if (i == 43) s += "12";
    s += "&";
  }
  return s.c_str();
}

// A word the chosen form does not know gives code 0 and an empty text. "Kadin" is unknown to
// identity_screen but means 2 for other_screens.
TEST(RegistryPanel, WordsOfEachScreenAndTheDoorNumber) {
  using person::WordForms;
  struct Case {
    const char* sex;
    const char* marital;
    WordForms forms;
    int sex_code, marital_code;
    const char* sex_text;
  } cases[] = {
      {"Kadın", "Boşanmış", WordForms::identity_screen, 2, 4, "Bayan"},
      {"Kadin", "Bosanmis", WordForms::identity_screen, 0, 0, ""},
      {"Kadin", "Bosanmis", WordForms::other_screens, 2, 4, "Bayan"},
      {"Erkek", "Evliliğinİptali", WordForms::identity_screen, 1, 6, "Bay"},
      {"Erkek", "Bilinmeyen", WordForms::other_screens, 1, 0, "Bay"},
  };
  for (const auto& c : cases) {
    const auto p = person::registry_panel(frame::split_identity_answer(answer_with(c.sex, c.marital)), c.forms);
    EXPECT_EQ(p.XXCIN_KOD, c.sex_code) << c.sex;
    EXPECT_EQ(p.XCIN_ACI, QString::fromUtf8(c.sex_text)) << c.sex;
    EXPECT_EQ(p.XXMED_KOD, c.marital_code) << c.marital;
    EXPECT_EQ(p.XMR_KAPI, "12");
  }
  QString both = answer_with("Erkek", "Evli");
  // The answer ends in "&12&&": position 43 filled, 44 empty. The replacement puts 3 into position
  // 44. The 0012 of position 20 is not hit, as no "&" stands right before its 12.
  both.replace("&12&&", "&12&3&");
  EXPECT_EQ(person::registry_panel(frame::split_identity_answer(both), WordForms::identity_screen).XMR_KAPI, "12 3");
}

TEST(RegistryTransfer, CopiesWhatTheAnswerHoldsAndNothingWithoutOne) {
  schema::Pnk stored;
  stored.PER_ADI = "Ayse";
  stored.SOY_ADI = "Eski";
  stored.SOY_AD1 = "Demir";
  stored.NUF_SER = "A12";
  stored.NUF_NUM = "123456";
  stored.ADR_CAD = "Eski Sokak";
  stored.VER_NED = "Yenileme";

  schema::Pnk scr = stored;
  EXPECT_EQ(person::transfer_registry_answer(person::RegistryPanel{}, scr, person::TransferKind::identity_screen), 0);
  EXPECT_EQ(scr, stored);  // before any pull, and after one that found nothing

  const auto panel =
      person::registry_panel(frame::split_identity_answer(answer_with("Kadın", "Evli")), person::WordForms::identity_screen);
  // "Evli" arrives as code 2 and "0012" as the number 12. Of the street's first 20 characters the
  // last is the blank after "Çok", and it is dropped.
  person::transfer_registry_answer(panel, scr, person::TransferKind::identity_screen);
  EXPECT_EQ(scr.PER_ADI, "Ayşe");
  EXPECT_EQ(scr.SOY_ADI, "Yılmaz");
  EXPECT_EQ(scr.SOY_AD1, "Demir");  // a filled maiden surname stays
  EXPECT_EQ(scr.DOG_TAR, QDate(1980, 4, 5));
  EXPECT_EQ(scr.CIN_KOD, 2);
  EXPECT_EQ(scr.MED_KOD, 2);
  EXPECT_EQ(scr.CILT_NO, 12);
  EXPECT_EQ(scr.TC_NUM, "10000000146");
  EXPECT_EQ(scr.ADR_CAD, "Atatürk Bulvarı Çok");  // its first 20 characters, clipped
  EXPECT_EQ(scr.ADR_KAP, "12");
  EXPECT_EQ(scr.VER_NED, "Yenileme");  // the answer holds no reason

  schema::Pnk guest = stored;
  // Starts from the same stored record, so the differences from the checks above come from the
  // transfer kind alone.
  person::transfer_registry_answer(panel, guest, person::TransferKind::guest_staff);
  EXPECT_EQ(guest.SOY_AD1, "Kaya");  // always taken
  EXPECT_EQ(guest.ADR_CAD, "Eski Sokak");
  EXPECT_EQ(guest.NUF_SER, "A12");  // the answer carries no old card
  EXPECT_EQ(guest.NUF_NUM, "123456");
}

}  // namespace
