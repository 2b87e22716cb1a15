#include "frame/sonuc_export.h"

#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"

namespace frame {

textfile::Outcome export_sonuc(const QStringList& lines, const QString& work_folder, const QString& target,
                               const textfile::ReplaceQuestion& replace, const QString& file_name) {
  const textfile::Outcome written =
      textfile::write_export(work_folder, file_name, lines, replace, {.line_width = sonuc_line_width});
  if (!written.ok()) return written;
  return textfile::copy_to_folder(written.path, target, replace);
}

textfile::Outcome sonuc_to_diskette(const QStringList& lines, const textfile::ReplaceQuestion& replace) {
  ui::message(QStringLiteral("Lütfen.. Disketi yerleştirin.."));
  const textfile::Outcome done = export_sonuc(lines, sys::folder_setting(sys::key::output_folder),
                                              textfile::export_folder(textfile::ExportTarget::a), replace);
  if (done.status == textfile::Outcome::Status::kept_existing) return done;
  ui::message(done.ok() ? QStringLiteral("Transfer Completed") : done.message());
  return done;
}

bool replace_always(const QString&) { return true; }

}  // namespace frame
