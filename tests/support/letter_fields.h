#pragma once
// A produced letter read back for a golden text: its fields as "name=value" lines,
// the current year written YYYY so the golden holds in any year.
#include <QDate>
#include <QString>

#include "platform/letter/letter.h"
#include "tests/support/office.h"

namespace testing_support {

inline QString with_year_written(QString text) {
  return text.replace(QString::number(QDate::currentDate().year()), QStringLiteral("YYYY"));
}

inline QString letter_field_text(const QString& docx, QString* error = nullptr) {
  return with_year_written(field_lines(letter::filled_fields(docx, error)));
}

}  // namespace testing_support
