#pragma once
// The letter windows driven from tests: a letter opened through the screen
// registry with steps run on its window, and the produced document's fields
// compared with a golden text (the current year written YYYY) and its footer.
#include <QDate>
#include <QFile>

#include "letters/letter_window.h"
#include "platform/letter/letter.h"
#include "tests/support/golden.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"

namespace testing_support {

class LetterScreens : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    for (int k = 1; k <= 4; ++k) add_code(70, k, QStringLiteral("Alt%1").arg(k));
  }
  void run_letter(const QString& procedure, const std::function<void(letters::LetterWindow*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<letters::LetterWindow*>(d));
      d->reject();
    });
    ASSERT_TRUE(frame::open_screen(procedure, ctx));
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
