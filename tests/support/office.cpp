/*
 * Runs the external soffice and poppler programs for the tests and turns their files and text
 * output into values and gtest checks. The two checks at the end convert a document with
 * convert_to_pdf and count the pages of the PDF it returns. When a tool they need is not installed
 * they skip that part quietly, so a passing test does not prove that the page count was compared.
 */
#include "tests/support/office.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>

namespace testing_support {

namespace {
QString office_program() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }
}  // namespace

bool office_available() { return !office_program().isEmpty(); }

QString convert_to_pdf(const QString& file, const QString& folder, QString* error) {
  const QString program = office_program();
  if (program.isEmpty()) {
    if (error) *error = QStringLiteral("soffice is not installed");
    return {};
  }
  // A profile of this test program's own: instances running side by side would
  // otherwise fight over the user's profile.
  const QString profile = QDir::tempPath() + QStringLiteral("/personel-office-%1").arg(QCoreApplication::applicationPid());
  // soffice picks the output name itself, so the path is worked out to match: a.b.docx becomes
  // a.b.pdf in `folder`.
  const QString pdf = QDir(folder).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
  QString why;
  // The office program sometimes dies while it sets up a new profile on a busy machine
  // ("WrappedTargetRuntimeException"), before it has read the file: it is started again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    QProcess p;
    p.start(program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                      QStringLiteral("--outdir"), folder, file});
    p.waitForFinished(180000);
    // Exit code 0 alone does not prove that a file was written. QFileInfo gives size 0 for an
    // absent file as well as an empty one, so one test covers both.
    if (p.exitCode() == 0 && QFileInfo(pdf).size() > 0) return pdf;
    why = QString::fromUtf8(p.readAllStandardError()) + QString::fromUtf8(p.readAllStandardOutput());
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) break;  // it ran and made nothing
  }
  if (error) *error = why;
  return {};
}

namespace {
// Returns standard output only. A program that cannot be started gives an empty text, which the
// callers' patterns do not match, so they answer -1 or an empty size.
QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

bool have_poppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

int pdf_page_count(const QString& file) {
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {file}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QSizeF pdf_page_points(const QString& file) {
  // A line such as "Page size: 595.32 x 841.92 pts (A4)" gives QSizeF(595.32, 841.92).
  const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                     .match(run(QStringLiteral("pdfinfo"), {file}));
  return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QString pdf_page_text(const QString& file, int page) {
  // -f and -l carry the same number to pick a single page, and the final "-" sends the text to
  // standard output. simplified() then folds line breaks and runs of blanks into single spaces, so
  // expected texts have to be written on one line.
  return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                           QString::number(page), QStringLiteral("-layout"), file, QStringLiteral("-")})
      .simplified();
}

QString field_lines(const std::vector<std::pair<QString, QString>>& fields) {
  QStringList out;
  for (const auto& [n, v] : fields) out << n + "=" + v;
  return out.join("\n");
}

void expect_office_pages(const QString& file, int pages, const QString& what) {
  // Both tools are needed here, since the count is the only result; look_at converts with the
  // office alone.
  if (!office_available() || !have_poppler()) return;
  QString error;
  // The PDF is left beside the document, so that folder must be writable.
  const QString folder = QFileInfo(file).absolutePath();
  const QString pdf = convert_to_pdf(file, folder, &error);
  ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
  EXPECT_EQ(pdf_page_count(pdf), pages) << (what.isEmpty() ? file : what).toStdString();
}

void look_at(const QString& docx, const QString& folder, int pages) {
  if (!office_available()) return;
  QString error;
  const QString pdf = convert_to_pdf(docx, folder, &error);
  ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
  if (pages > 0 && have_poppler()) EXPECT_EQ(pdf_page_count(pdf), pages) << docx.toStdString();
  // Dropping the four characters of ".pdf" gives the root of the picture names, so the PNG pages
  // of x/letter.pdf start with x/letter. The exit code is not looked at: the pictures are for
  // people, and no check depends on them.
  QProcess::execute("pdftoppm", {"-png", "-r", "60", pdf, pdf.chopped(4)});
}

}  // namespace testing_support
