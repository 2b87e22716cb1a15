/*
 * Checks how the ready-made passport forms are filled: the screen's fields become a list of named
 * values, and a layout text file says which cell each name belongs to. The first test looks at the
 * values alone. The second fills the shipped layouts and reads the saved sheets back, and the
 * third covers layouts that are missing or lack a name. Tests that save files set their own output
 * folder first.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "forms/passport_templates.h"
#include "platform/sheet/layout.h"
#include "platform/sheet/reader.h"
#include "platform/sys/settings.h"
#include "platform/sys/templates.h"
#include "platform/ui/prompt.h"
#include "tests/support/own_settings.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/source_path.h"

// GoogleTest finds this printer through the argument's type, so it stands in the global namespace
// beside QString and not in the unnamed one below.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

QString value_of(const forms::NamedValues& v, const QString& name) {
  for (const auto& [n, value] : v)
    if (n == name) return value;
  return QStringLiteral("<none>");
}

// One family member is filled and the rest stay empty, so both outcomes can be seen. The series
// "A12 " ends in a space on purpose: the expected " A12 - 345678" shows it trimmed.
forms::PassportFields applicant() {
  forms::PassportFields f;
  f.SIC_NUM = 100001;
  f.SCR.PER_ADI = "Ali";
  f.SCR.SOY_ADI = "Yılmaz";
  f.SCR.TC_NUM = "10000100010";
  f.SCR.NUF_SER = "A12 ";
  f.SCR.NUF_NUM = "345678";
  f.SCR.CILT_NO = 17;
  f.SCR.DOG_TAR = QDate(1980, 3, 5);
  f.SCR.IS_TEL = "2222222";
  f.SCR.INT_ADR = "ali@velmora.edu.tr";
  f.BAS_TAR = QDate(2026, 4, 1);
  f.TARIH = "12/03/2026";
  f.POL_ADI = "Emniyet Müdürü";
  f.members[0].PER_ADI = "Ayşe";
  f.members[0].NUF_SER = "B34";
  f.members[0].NUF_NUM = "111";
  return f;
}

TEST(PassportTemplates, TheValuesOfTheFrontAndBackPages) {
  const forms::PassportFields none;
  const forms::PassportFields one = applicant();
  // The second argument is the public-servant choice: 1 puts the X under kam_per, 2 under
  // kam_per_deg, and the other name is left out of the list.
  const forms::NamedValues front = forms::passport_front_values(one, 1), second = forms::passport_front_values(one, 2);
  const forms::NamedValues empty = forms::passport_front_values(none, 1);
  const forms::NamedValues back = forms::passport_back_values(one);
  // Most texts get one space in front, but the start date, the official and the back page do not.
  // Some keep a fixed width: the official's 14 letters and spaces are filled up with 36 to 50, and
  // the ten of the date with two to 12.
  struct Case {
    const char* what;
    QString got, want;
  } cases[] = {
      {"prefixed", value_of(front, "tc_num1"), " 10000100010"},
      {"a member's own field", value_of(front, "per_adi2"), " Ayşe"},
      {"d6 birth date", value_of(front, "dog_tar1"), " 5/3/1980"},
      {"d06 start, not prefixed", value_of(front, "bas_tar"), "01/04/2026"},
      {"series of the applicant", value_of(front, "ser_num1"), " A12 - 345678"},
      {"series of a member", value_of(front, "ser_num2"), " B34 - 111"},
      {"a member without series is not written", value_of(front, "ser_num3"), "<none>"},
      {"name trimmed", value_of(front, "ad_soy1"), " Ali Yılmaz"},
      {"the second name the same", value_of(front, "ad_soy2"), " Ali Yılmaz"},
      {"whole official", value_of(front, "pol_adi"), "Emniyet Müdürü" + QString(36, ' ')},
      {"work and e-mail", value_of(front, "isevtel"), "   İs tlf: 2222222    E-posta : ali@velmora.edu.tr"},
      {"KAMPER 1", value_of(front, "kam_per") + "|" + value_of(front, "kam_per_deg"), "X|<none>"},
      {"KAMPER 2", value_of(second, "kam_per") + "|" + value_of(second, "kam_per_deg"), "<none>|X"},
      {"no person: a blank", value_of(empty, "tc_num1"), " "},
      {"no person: volume 0", value_of(empty, "cilt_no1"), " 0"},
      {"no person: no date", value_of(empty, "dog_tar1"), " "},
      {"no person: the card cell", value_of(empty, "ser_num1"), "  - "},
      {"no person: start date", value_of(empty, "bas_tar"), ""},
      {"TARIH whole", value_of(back, "tarih"), "12/03/2026  "},
      {"back name as held", value_of(back, "ad_soy"), "Ali Yılmaz"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// The shipped layouts hold every name the pages write; the form is a new file.
TEST(PassportTemplates, TheShippedLayoutsAreFilledByName) {
  OwnSettings settings;
  QTemporaryDir out;
  // The folder is stored with its closing slash, because file names are joined straight to it.
  ASSERT_TRUE(sys::set_setting(sys::key::output_folder, out.path() + "/"));
  frame::LoginState state;
  state.photo_share_connected = true;
  ui::ScriptedPrompts prompts;
  const forms::PassportFields f = applicant();
  const QString layout = source_path("templates/sheets/hpasport1.txt");
  QFile file(layout);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The layout's bytes are kept to compare at the end, which shows that filling writes a new file
  // and leaves the layout as it was.
  const QByteArray before = file.readAll();
  // Choice 2 marks kam_per_deg, so the X appears there while the untouched kam_per cell still
  // shows the layout's own box.
  ASSERT_TRUE(forms::fill_passport_front_template(state, f, 2)) << prompts.texts().join("|").toStdString();
  ASSERT_TRUE(forms::fill_passport_back_template(state, f)) << prompts.texts().join("|").toStdString();
  const sheet::ReadResult r = sheet::read_first_sheet(out.path() + "/hpasport1-100001.xlsx");
  ASSERT_TRUE(r.ok());
  // The cells of the names written, and one the layout keeps.
  const QString lines = cell_lines(r.grid);
  EXPECT_TRUE(lines.contains("=\" 10000100010\"")) << lines.toStdString();
  EXPECT_TRUE(lines.contains("=\" B34 - 111\""));
  // A name that gets no value leaves the layout's dots in its cell.
  EXPECT_TRUE(lines.contains("=\"..........\"")) << "a member without series";
  EXPECT_TRUE(lines.contains("=\"X\""));
  EXPECT_TRUE(lines.contains("=\"[  ]\"")) << "kam_per keeps the layout's box";
  EXPECT_TRUE(sheet::read_first_sheet(out.path() + "/hpasport2-100001.xlsx").ok());
  // The first read left the position at the end of the file, so it is set back before reading
  // again.
  ASSERT_TRUE(file.seek(0));
  EXPECT_EQ(file.readAll(), before);
}

TEST(PassportTemplates, WithoutTheLayoutOrANameNothingIsMade) {
  OwnSettings settings;
  QTemporaryDir out;
  ASSERT_TRUE(sys::set_setting(sys::key::output_folder, out.path() + "/"));
  frame::LoginState state;
  {
    // The layouts are the program's own: a photo share not connected does not stop them.
    ui::ScriptedPrompts prompts;
    EXPECT_TRUE(forms::fill_passport_front_template(state, applicant(), 1)) << prompts.texts().join("|").toStdString();
    EXPECT_TRUE(forms::fill_passport_back_template(state, applicant())) << prompts.texts().join("|").toStdString();
    // One file for the front and one for the back.
    EXPECT_EQ(QDir(out.path()).entryList({"hpasport*"}).size(), 2);
  }
  {
    QString error;
    EXPECT_FALSE(forms::filled_layout(out.path() + "/yok/hpasport1.txt", forms::passport_front_values(applicant(), 1), &error));
    EXPECT_EQ(error, "Form şablonu okunamadı: " + out.path() + "/yok/hpasport1.txt") << "a missing layout is named";
  }
  QFile layout(out.path() + "/short.txt");
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write("name | tarih | B3\nname | ad_soy | B4\n");
  // Closed before use, so that the text is on disk when filled_layout() opens the file by name.
  layout.close();
  QString error;
  // The layout knows tarih and ad_soy, but the back page also writes ogr_adr1 and ogr_adr2. One
  // undefined name is enough to refuse the form, and the message lists them all.
  EXPECT_FALSE(forms::filled_layout(layout.fileName(), forms::passport_back_values(applicant()), &error));
  EXPECT_EQ(error, "Form şablonunda tanımsız alan: ogr_adr1, ogr_adr2");
  // Even with no values to write, a layout that cannot be read is a failure, and its message
  // replaces the one already in error.
  EXPECT_FALSE(forms::filled_layout(out.path() + "/none.txt", {}, &error));
  EXPECT_TRUE(error.startsWith("Form şablonu okunamadı: ")) << error.toStdString();
}

}  // namespace
