#pragma once
// The letters of the YAZI menu opened from a test: the person records, the
// letters' screens registered, a screen opened by its procedure with the test's
// steps, its printed page, and a filled document read back as golden lines.
#include <QDate>

#include "frame/screen_registry.h"
#include "letters/printed_letter.h"
#include "letters/screens.h"
#include "platform/letter/letter.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"

namespace testing_support {

class LetterScreens : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    letters::register_screens();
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
  // The page a printed letter's window prepared last.
  static const report::Pages& printed_page(QDialog* w) { return dynamic_cast<letters::PrintedLetterWindow&>(*w).pages(); }
  // The fields of a letter in the output folder as "name=value" lines, this year as "YYYY".
  QString filled(const QString& file_name) {
    QString error;
    const auto fields = letter::filled_fields(output_folder() + file_name, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return field_lines(fields).replace(QString::number(QDate::currentDate().year()), "YYYY");
  }
};

}  // namespace testing_support
