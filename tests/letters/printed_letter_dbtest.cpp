#include <gtest/gtest.h>

#include "tests/support/letter_screens.h"
#include "tests/support/ui_driver.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

class PrintedLetterProfile : public LetterScreens {
 protected:
  void SetUp() override {
    LetterScreens::SetUp();
    add_code(25, 2, "Daire Başkanı", "Ayşe Yön");
    add_code(101, 0, "Profil");
    add_code(101, 1, "2");
    add_code(101, 10, "B.99-özel");
    state.user_number_prefix = "B.30.2.VLM";
    load_lists();
  }
};

// The congratulation letter takes the profile's number row as the frame's letters do;
// the blank letter's number is picked, never set by a profile.
TEST_F(PrintedLetterProfile, TheInitialsAlwaysTheNumberOnlyWhereTheLetterTakesIt) {
  struct Case {
    const char* procedure;
    bool takes_number;
  };
  for (const Case c : {Case{"tebrik", true}, Case{"bosyaz", false}}) {
    run(c.procedure, [&](QDialog* w) {
      const QString before = text_of(w, "ESAYI");
      pick_row(w, "KULAD", 101);
      EXPECT_EQ(text_of(w, "KUL_KOD"), "101") << c.procedure;
      EXPECT_EQ(text_of(w, "AD1"), "Ayşe Yön") << c.procedure;
      EXPECT_EQ(text_of(w, "UN1"), "Daire Başkanı") << c.procedure;
      EXPECT_EQ(text_of(w, "ESAYI"), c.takes_number ? QString("B.99-özel") : before) << c.procedure;
    });
  }
}

}  // namespace
