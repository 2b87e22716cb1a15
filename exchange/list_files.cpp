/*
 * Sends the finished lines of a list either directly to the chosen drive or by way of the output
 * folder to a diskette, and formats a date for such lines. The diskette forms settle and check the
 * file name first, then hand everything to one export call.
 */
#include "exchange/list_files.h"

#include "platform/textfile/record_layout.h"
#include "platform/ui/prompt.h"

namespace exchange {

textfile::Outcome write_list(const QStringList& lines, const frame::SonucChoice& file, const ListWriter& writer) {
  if (writer.form == ListWriter::Form::direct)
    return frame::sonuc_to_chosen(lines, file, writer.completion, false, frame::ask_to_replace, true);
  QString name = file.typed_name();
  if (writer.form == ListWriter::Form::copy_dat) {
    if (name.trimmed().isEmpty()) {
      ui::message(QStringLiteral("Dosya ismini verin..."));
      return {textfile::Outcome::Status::bad_name, name, QString()};
    }
    name = name.trimmed() + QStringLiteral(".dat");
  }
  // Refused before the diskette is asked for, so a bad name touches nothing.
  QString problem;
  if (textfile::checked_file_name(name, &problem).isEmpty()) {
    ui::message(problem);
    return {textfile::Outcome::Status::bad_name, name, problem};
  }
  frame::FixedSonuc how;
  how.file_name = name;
  // copy_dat goes to A: whatever drive the window has chosen.
  how.target = writer.form == ListWriter::Form::copy_dat ? textfile::ExportTarget::a : file.target();
  how.completion = writer.completion;
  how.padded = true;
  return frame::sonuc_to_diskette(lines, frame::ask_to_replace, how);
}

QString unfilled_date(const QDate& date) {
  QString s = textfile::date_dmy(date);
  // 05/03/2020 becomes " 5/03/2020": the text keeps its ten characters, so columns stay aligned.
  if (s.startsWith(QLatin1Char('0'))) s[0] = QLatin1Char(' ');
  return s;
}

}  // namespace exchange
