/*
 * Opens the yazsab window twice and checks which values in the shared state survive. The first run
 * types new texts and picks a profile; the second shows that the number line and rector text
 * return to their defaults while the signer's name and title stay.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "letters/screens.h"
#include "tests/support/letter_screens.h"
#include "tests/support/ui_driver.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

class Yazsab : public LetterScreens {
 protected:
  void SetUp() override {
    LetterScreens::SetUp();
    for (int n = 1; n <= 3; ++n) {
      add_code(25, n, QStringLiteral("Unvan%1").arg(n), QStringLiteral("Ad%1").arg(n));
      // These names differ from the "Ad" texts above, so the check for "İsim3" shows which group
      // PAD is filled from.
      add_code(26, n, QStringLiteral("İsim%1").arg(n));
    }
    add_code(101, 0, "Üç kişi");
    // Runs backwards, so that row 1 names official 3 and row 3 official 1; equal numbers would
    // hide a mix-up of row and official.
    for (int n = 1; n <= 3; ++n) add_code(101, n, QString::number(4 - n));
    load_lists();
    // A marker in each slot makes visible which ones the profile overwrites.
    for (int k = 1; k <= 6; ++k) state.PAD[k] = state.PUN[k] = "eski";
  }
  void run(const std::function<void(QDialog*)>& steps) { LetterScreens::run("yazsab", steps); }
};

TEST_F(Yazsab, EachOpeningPutsBackTheNumberLineAndRectorText) {
  run([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "YAZI SABİTLERİ  (yazsab)");
    EXPECT_EQ(text_of(d, "PSAYI"), "Sayı  : B.30.2.VLM.0.70.71.00/");
    type(d, "PSAYI", "Sayı : başka");
    type(d, "P_RA", "Rektör Yardımcısı");
    type(d, "PON_ADI", "İmza Atan");
    type(d, "PON_UNV", "Daire Başkanı");
    auto* profile = child<QComboBox>(d, "PKULAD");
    const int i = profile->findText("Üç kişi");
    ASSERT_GE(i, 0);
    profile->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it.
    emit profile->activated(i);
  });
  EXPECT_EQ(state.PSAYI, "Sayı : başka");
  EXPECT_EQ(state.PON_ADI, "İmza Atan");
  EXPECT_EQ(state.PKUL_KOD, "101");
  EXPECT_EQ(state.PKULAD, "Üç kişi");
  // Rows 1 to 3 name officials 3, 2 and 1; slots 4 to 6 keep theirs.
  EXPECT_EQ(state.PAD[1], "İsim3");
  EXPECT_EQ(state.PUN[3], "Unvan1");
  EXPECT_EQ(state.PAD[4], "eski");
  run([&](QDialog* d) {
    EXPECT_EQ(text_of(d, "PSAYI"), "Sayı  : B.30.2.VLM.0.70.71.00/");
    EXPECT_EQ(text_of(d, "P_RA"), "Rektör a.");
    EXPECT_EQ(text_of(d, "PON_ADI"), "İmza Atan");
    EXPECT_EQ(text_of(d, "PON_UNV"), "Daire Başkanı");
  });
  EXPECT_EQ(state.P_RA, "Rektör a.");
}

}  // namespace
