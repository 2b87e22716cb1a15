#pragma once
// LibreOffice, when installed, turns a produced workbook or letter into a PDF.
#include <QSizeF>
#include <QString>
#include <utility>
#include <vector>

namespace testing_support {

bool office_available();
// Converts `file` into `folder`; returns the PDF's path, or empty with `error` set.
QString convert_to_pdf(const QString& file, const QString& folder, QString* error = nullptr);

// Reading a PDF back with poppler's tools (pdfinfo, pdftotext), when installed.
bool have_poppler();
int pdf_page_count(const QString& file);  // -1 when it cannot be read
QSizeF pdf_page_points(const QString& file);  // of the first page
// The words of one page (1 up); runs of blanks come out as the layout spaces them.
QString pdf_page_text(const QString& file, int page);

// With an office and poppler at hand: `file` (a workbook or letter) prints on `pages` pages
// when the office lays it out; `what` names it in a failure.
void expect_office_pages(const QString& file, int pages, const QString& what = {});

// A filled letter's fields as "name=value" lines, for a golden text.
QString field_lines(const std::vector<std::pair<QString, QString>>& fields);
// With an office at hand, the letter as PDF and a PNG per page beside it, to be looked at;
// it must come out on `pages` pages (0: not counted).
void look_at(const QString& docx, const QString& folder, int pages = 1);

}  // namespace testing_support
