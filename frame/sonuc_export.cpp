/*
 * Writes result lines to text files, either under a fixed name in a work folder and then copied to
 * a target, or straight to the drive and name the user picked. The lower functions only write and
 * return an outcome; sonuc_to_diskette and sonuc_to_chosen wrap them with the diskette prompt and
 * the closing message. SonucChoice supplies the drive and name to the latter. The replace question
 * travels down to each write, so the caller decides how an existing file is treated.
 */
#include "frame/sonuc_export.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"

namespace frame {

namespace {

QStringList with_first_line(const QStringList& lines, bool empty_first_line) {
  if (!empty_first_line) return lines;
  QStringList out;
  out.reserve(lines.size() + 1);
  out << QString();
  out += lines;
  return out;
}

}  // namespace

textfile::Outcome export_sonuc(const QStringList& lines, const QString& work_folder, const QString& target,
                               const textfile::ReplaceQuestion& replace, const QString& file_name, bool padded) {
  // The lines go to the work folder first; a write that is not ok returns here, so nothing is
  // copied to the target. Padded output keeps its trailing blanks.
  const textfile::Outcome written = textfile::write_export(
      work_folder, file_name, lines, replace, {.line_width = sonuc_line_width, .drop_trailing_blanks = !padded});
  if (!written.ok()) return written;
  return textfile::copy_to_folder(written.path, target, replace);
}

textfile::Outcome sonuc_to_diskette(const QStringList& lines, const textfile::ReplaceQuestion& replace,
                                    const FixedSonuc& how) {
  ui::message(QStringLiteral("Lütfen.. Disketi yerleştirin.."));
  // The output folder, not whatever folder a photo made current.
  const textfile::Outcome done =
      export_sonuc(with_first_line(lines, how.empty_first_line), sys::folder_setting(sys::key::output_folder),
                   textfile::export_folder(how.target), replace, how.file_name, how.padded);
  // The user chose to keep the old file, so neither the completion nor an error is shown.
  if (done.status == textfile::Outcome::Status::kept_existing) return done;
  // The completion's box names the folder the drive of the original is on this machine.
  if (done.ok()) ui::message(how.completion, {}, textfile::export_place(how.target));
  else ui::message(done.message());
  return done;
}

textfile::Outcome export_sonuc_as(const QStringList& lines, const QString& folder, const QString& typed_name,
                                  const textfile::ReplaceQuestion& replace, bool empty_first_line, bool padded) {
  return textfile::write_export(folder, typed_name, with_first_line(lines, empty_first_line), replace,
                                {.line_width = sonuc_line_width, .drop_trailing_blanks = !padded});
}

SonucChoice::SonucChoice(QWidget* parent, const QString& name, int drive, const Texts& texts) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto* box = new QGroupBox(QStringLiteral("YOL"), this);
  box->setObjectName(QStringLiteral("SSS"));
  auto* buttons = new QHBoxLayout(box);
  drive_ = new QButtonGroup(this);
  // Button ids follow position, not drive: with c_first the captions are {c, a}, so A is button 2,
  // otherwise button 1. target() relies on this id.
  a_id_ = texts.c_first ? 2 : 1;
  const QString captions[] = {texts.c_first ? texts.c : texts.a, texts.c_first ? texts.a : texts.c};
  for (int id = 1; id <= 2; ++id) {
    auto* r = new QRadioButton(captions[id - 1], box);
    r->setObjectName(QStringLiteral("SSS%1").arg(id));
    // The drive argument is a position too: 1 checks the left button whichever caption it bears. A
    // value other than 1 or 2 checks neither.
    r->setChecked(id == drive);
    drive_->addButton(r, id);
    buttons->addWidget(r);
  }
  row->addWidget(box);
  row->addWidget(new QLabel(texts.name_label, this));
  name_ = new QLineEdit(name, this);
  name_->setObjectName(QStringLiteral("DOS_ADI"));
  name_->setMaxLength(8);
  name_->setMaximumWidth(90);
  row->addWidget(name_);
}

QString SonucChoice::typed_name() const { return name_->text(); }

textfile::ExportTarget SonucChoice::target() const {
  // With no button checked, checkedId() is -1, which matches no id, so the result is C.
  return drive_->checkedId() == a_id_ ? textfile::ExportTarget::a : textfile::ExportTarget::c;
}

textfile::Outcome sonuc_to_chosen(const QStringList& lines, const SonucChoice& choice, const QString& completion,
                                  bool empty_first_line, const textfile::ReplaceQuestion& replace, bool padded) {
  QString problem;
  // The name is checked before the diskette is asked for, so a bad name ends the export with its
  // own message and no file is touched.
  if (textfile::checked_file_name(choice.typed_name(), &problem).isEmpty()) {
    ui::message(problem);
    return {textfile::Outcome::Status::bad_name, choice.typed_name(), problem};
  }
  if (choice.target() == textfile::ExportTarget::a) ui::message(QStringLiteral("Lütfen.. Disketi yerleştirin.."));
  // An unset replace falls back to asking the user.
  const textfile::Outcome done = export_sonuc_as(lines, textfile::export_folder(choice.target()), choice.typed_name(),
                                                 replace ? replace : ask_to_replace, empty_first_line, padded);
  if (done.status == textfile::Outcome::Status::kept_existing) return done;
  if (done.ok()) ui::message(completion, {}, textfile::export_place(choice.target()));
  else ui::message(done.message());
  return done;
}

bool ask_to_replace(const QString& path) {
  // Shows the file name without its folder; yes means overwrite.
  return ui::ask_yes_no(QFileInfo(path).fileName() + QStringLiteral(" dosyası mevcut. Üzerine yazılsın mı?"));
}

// For callers that overwrite without asking; it fits the same ReplaceQuestion parameter as
// ask_to_replace.
bool replace_always(const QString&) { return true; }

}  // namespace frame
