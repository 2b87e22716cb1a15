#pragma once
// The letters of the YAZI menu opened from a test: the person records, the
// letters' screens registered, a screen opened by its procedure with the test's
// steps, its printed page, and a filled document compared with a golden text
// (the current year written YYYY) and its footer.
#include <QDate>
#include <QFile>

#include "frame/screen_registry.h"
#include "letters/letter_window.h"
#include "letters/printed_letter.h"
#include "letters/screens.h"
#include "platform/letter/letter.h"
#include "tests/support/golden.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"

namespace testing_support {

class LetterScreens : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    letters::register_screens();
    for (int k = 1; k <= 4; ++k) add_code(70, k, QStringLiteral("Alt%1").arg(k));
  }
  // Opens `procedure`, runs `steps` on its window and closes it.
  void run(const QString& procedure, const std::function<void(QDialog*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(d);
      d->reject();
    });
    ASSERT_TRUE(frame::open_screen(procedure, ctx));
  }
  void run_letter(const QString& procedure, const std::function<void(letters::LetterWindow*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<letters::LetterWindow*>(d));
      d->reject();
    });
    ASSERT_TRUE(frame::open_screen(procedure, ctx));
  }
  // The page a printed letter's window prepared last.
  static const report::Pages& printed_page(QDialog* w) { return dynamic_cast<letters::PrintedLetterWindow&>(*w).pages(); }
  // The fields of a letter in the output folder as "name=value" lines, this year as "YYYY".
  QString filled(const QString& file_name) {
    QString error;
    const auto fields = letter::filled_fields(output_folder() + file_name, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return with_year_written(field_lines(fields));
  }
  static QString with_year_written(QString text) {
    return text.replace(QString::number(QDate::currentDate().year()), QStringLiteral("YYYY"));
  }
  // The produced letter's fields against its golden, the footer, and a look at it.
  void expect_golden(const QString& file_name, const QString& golden, const ui::ScriptedPrompts& prompts) {
    const QString file = output_folder() + file_name;
    ASSERT_TRUE(QFile::exists(file)) << prompts.texts().join("|").toStdString();
    QString error;
    const auto fields = letter::filled_fields(file, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(with_year_written(field_lines(fields)), golden_text(golden));
    const letter::Footer footer = letter::filled_footer(file);
    EXPECT_EQ(footer.text, "Alt1 Alt2 Alt3 Alt4");
    EXPECT_EQ(footer.size, 10);
    look_at(file, output_folder());
  }
};

}  // namespace testing_support
