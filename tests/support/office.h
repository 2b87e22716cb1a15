#pragma once
// LibreOffice, when installed, turns a produced workbook or letter into a PDF.
#include <QString>

namespace testing_support {

bool office_available();
// Converts `file` into `folder`; returns the PDF's path, or empty with `error` set.
QString convert_to_pdf(const QString& file, const QString& folder, QString* error = nullptr);

}  // namespace testing_support
