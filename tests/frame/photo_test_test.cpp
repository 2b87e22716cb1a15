/*
 * Runs the two photo trials, one into a workbook and one into a letter, and opens the saved file
 * as a zip archive to look at its parts. A picture is first saved into a temporary folder, then
 * the output is checked for the embedded image, the markup that places it and the message naming
 * the saved file. Both tests end with a photo that does not exist, whose name has to appear in the
 * error.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "frame/photo_test.h"
#include "platform/letter/template_source.h"
#include "platform/ui/output.h"
#include "platform/ui/prompt.h"
#include "tests/support/photos.h"
#include "tests/support/source_path.h"

namespace {

// Reads one part of the package in pieces until zip_fread gives 0 or an error. An archive that
// does not open and a part that is absent both give an empty array, so a check for contents fails
// in either case.
QByteArray entry(const QString& xlsx, const char* name) {
  int err = 0;
  zip_t* z = zip_open(xlsx.toUtf8().constData(), ZIP_RDONLY, &err);
  if (!z) return {};
  QByteArray out;
  if (zip_file_t* f = zip_fopen(z, name, 0)) {
    char buf[4096];
    zip_int64_t n;
    while ((n = zip_fread(f, buf, sizeof buf)) > 0) out.append(buf, int(n));
    zip_fclose(f);
  }
  zip_close(z);
  return out;
}

TEST(ExcelPhotoTest, PutsThePhotoIntoAWorkbookWithItsCaption) {
  QTemporaryDir dir;
  const QString photo = dir.path() + "/000001.JPG";
  ASSERT_TRUE(testing_support::save_picture(photo, Qt::darkGreen, 120));
  // Has to exist before the call, since it records the message the call shows.
  ui::ScriptedPrompts prompts;
  sheet::SaveResult r = frame::excel_photo_test(photo, dir.path());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  EXPECT_EQ(prompts.texts(), QStringList{ui::saved_file_text(r.path)}) << "where the workbook went";
  EXPECT_TRUE(entry(r.path, "xl/drawings/drawing1.xml").contains("<xdr:pic>"));
  EXPECT_FALSE(entry(r.path, "xl/media/image1.jpeg").isEmpty());
  EXPECT_TRUE(entry(r.path, "docProps/core.xml").contains(frame::excel_photo_test_caption));
  EXPECT_TRUE(entry(r.path, "xl/worksheets/sheet1.xml").contains("E1"));

  sheet::SaveResult missing = frame::excel_photo_test(dir.path() + "/yok.JPG", dir.path());
  EXPECT_FALSE(missing.ok());
  EXPECT_TRUE(missing.error.contains("yok.JPG"));
}

TEST(WordPhotoTest, OpensTheTestLetterOfTheTemplateFolderWithThePhoto) {
  QTemporaryDir dir;
  const QString photo = dir.path() + "/000001.JPG";
  ASSERT_TRUE(testing_support::save_picture(photo, Qt::darkGreen, 120));
  // The test letter's template is a setting of the installation, none ships: a page of the tests' own.
  QFile source(testing_support::source_path("tests/fixtures/templates/foto_test.txt"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QString error;
  const auto parts = letter::pack_template_source(QString::fromUtf8(source.readAll()), &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(letter::write_package(dir.filePath("foto_test.docx"), parts, &error)) << error.toStdString();
  ui::ScriptedPrompts prompts;
  letter::Result r = frame::word_photo_test(dir.path(), photo, dir.path());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  EXPECT_EQ(prompts.texts(), QStringList{ui::saved_file_text(r.path)});
  EXPECT_FALSE(entry(r.path, "word/media/picture1.jpeg").isEmpty());
  const QByteArray body = entry(r.path, "word/document.xml");
  EXPECT_TRUE(body.contains("<wp:inline")) << body.toStdString();
  // Drawing sizes are in EMU, 12700 to a point: 225 * 12700 = 2857500, and the width 2143125 is
  // 168.75 points, three quarters of the height.
  EXPECT_TRUE(body.contains("cy=\"2857500\"")) << "225 points high";
  EXPECT_TRUE(body.contains("cx=\"2143125\"")) << "as wide as the photo's proportions make it";
  EXPECT_TRUE(entry(r.path, "word/_rels/document.xml.rels").contains("media/picture1.jpeg"));
  // The package format requires a declared type for each part, so embedding the image bytes alone
  // would not make a valid document.
  EXPECT_TRUE(entry(r.path, "[Content_Types].xml").contains("image/jpeg"));

  letter::Result missing = frame::word_photo_test(dir.path(), dir.path() + "/yok.JPG", dir.path());
  EXPECT_FALSE(missing.ok());
  EXPECT_TRUE(missing.error.contains("yok.JPG")) << missing.error.toStdString();
}

}  // namespace
