/*
 * Writes a workbook and a letter that each hold one photo and opens them on the desktop. Both
 * tests get the photo's path from the caller, save first and open the result only when saving
 * succeeded. A failure comes back in the returned result and is not shown here.
 */
#include "frame/photo_test.h"

#include "platform/sys/settings.h"
#include "platform/ui/output.h"
#include "platform/ui/photo.h"

namespace frame {

QString excel_photo_test_file() {
  QString f = sys::setting(sys::key::test_photo);
  return f.isEmpty() ? ui::photo_path(1) : f;
}

sheet::SaveResult excel_photo_test(const QString& photo_file, const QString& folder) {
  sheet::Workbook wb;
  wb.set_caption(QString::fromUtf8(excel_photo_test_caption));
  sheet::Worksheet& ws = wb.sheet();
  ws.select(QStringLiteral("E1"));
  // Placed at 10, 30 points from the sheet's corner, 60 by 80 points large.
  if (!ws.insert_picture(QStringLiteral("A1"), photo_file, {60, 80}, {10, 30})) {
    // An unreadable photo ends the test before saving, so no workbook is written; the error names
    // the photo's path.
    sheet::SaveResult r;
    r.error = QStringLiteral("Fotoğraf okunamadı: ") + photo_file;
    return r;
  }
  // Without a folder the choice is left to save(); word_photo_test looks up the output folder
  // itself.
  sheet::SaveResult r = folder.isEmpty() ? wb.save(QStringLiteral("foto_test")) : wb.save(QStringLiteral("foto_test"), folder);
  if (r.ok()) ui::open_output(r.path);
  return r;
}

QString word_photo_test_template_name() {
  const QString name = sys::setting(sys::key::test_letter).trimmed();
  return name.isEmpty() ? QString::fromLatin1(word_photo_test_template) : name;
}

letter::Result word_photo_test(const QString& template_folder, const QString& photo_file, const QString& folder) {
  letter::Fill fill;
  fill.template_name = word_photo_test_template_name();
  fill.picture = letter::Picture{photo_file, 225};
  const QString out = folder.isEmpty() ? sys::folder_setting(sys::key::output_folder) : folder;
  letter::Result r = letter::fill_template(letter::template_path(template_folder, fill.template_name), fill,
                                           QStringLiteral("foto_test.docx"), out);
  if (r.ok()) ui::open_output(r.path);
  return r;
}

}  // namespace frame
