#pragma once
// The text file SONUC of the lists that go to diskette, in its two forms:
//  - the fixed name: written into the output folder (the working folder),
//    then copied to the target;
//  - the chosen name: the clerk types the name (" Dosya Adı ..") and picks the
//    drive ("YOL": A: or C:), and the file is written there.
// The buttons show the clerk's messages around it: the completion text only
// after success, a failure as the file's name, "**" and the reason.
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/textfile/export_file.h"

class QButtonGroup;
class QLineEdit;

namespace frame {

inline const QString sonuc_file_name = QStringLiteral("adsoy.dat");
inline constexpr int sonuc_line_width = 250;

// `lines` into `work_folder` as `file_name`, then copied into `target`; a file
// of that name in either place is replaced only when `replace` says yes.
textfile::Outcome export_sonuc(const QStringList& lines, const QString& work_folder, const QString& target,
                               const textfile::ReplaceQuestion& replace, const QString& file_name = sonuc_file_name,
                               bool padded = false);

struct FixedSonuc {
  QString file_name = sonuc_file_name;
  textfile::ExportTarget target = textfile::ExportTarget::a;
  QString completion = QStringLiteral("Transfer Completed");
  bool empty_first_line = false;
  bool padded = false;  // fixed records keep their trailing blanks
};

// The diskette button of the fixed name: "Lütfen.. Disketi yerleştirin..", the
// export into the output folder copied to the target, then the completion
// text after a good copy or the failure's file, "**" and reason. A file kept
// because the answer was no ends it quietly.
textfile::Outcome sonuc_to_diskette(const QStringList& lines, const textfile::ReplaceQuestion& replace,
                                    const FixedSonuc& how = {});

// The lines of the chosen name into `folder` as `typed_name` (the name checker
// refuses what could leave the folder), cut at the line width, after an empty
// first line when asked; fixed records keep every line at the full width (`padded`).
textfile::Outcome export_sonuc_as(const QStringList& lines, const QString& folder, const QString& typed_name,
                                  const textfile::ReplaceQuestion& replace, bool empty_first_line, bool padded = false);

// The file name field and the drive choice of a list window.
class SonucChoice : public QWidget {
 public:
  struct Texts {
    QString name_label = QStringLiteral(" Dosya Adı ..");
    QString a = QStringLiteral(" A:/");
    QString c = QStringLiteral(" C:/");
    bool c_first = false;  // C: is button 1 and A: button 2, as some windows number them
  };
  // `drive`: the button chosen at first (1 A:, 2 C: unless `c_first`; 0 none, which writes to C:).
  SonucChoice(QWidget* parent, const QString& name, int drive, const Texts& texts);
  SonucChoice(QWidget* parent, const QString& name, int drive) : SonucChoice(parent, name, drive, Texts{}) {}

  QString typed_name() const;
  textfile::ExportTarget target() const;
  QLineEdit* name_field() const { return name_; }

 private:
  QLineEdit* name_ = nullptr;
  QButtonGroup* drive_ = nullptr;
  int a_id_ = 1;
};

// The diskette button of the chosen name: the name refused with the checker's
// text and nothing written; for A: "Lütfen.. Disketi yerleştirin.."; the file
// written, then `completion`, or the failure's file, "**" and reason. A file
// kept because the answer was no ends it quietly.
textfile::Outcome sonuc_to_chosen(const QStringList& lines, const SonucChoice& choice, const QString& completion,
                                  bool empty_first_line,
                                  const textfile::ReplaceQuestion& replace = {}, bool padded = false);

// Asks before a file is replaced: "<name> dosyası mevcut. Üzerine yazılsın mı?".
bool ask_to_replace(const QString& path);
// Always yes: lists whose export replaces the last one without asking.
bool replace_always(const QString& path);

}  // namespace frame
