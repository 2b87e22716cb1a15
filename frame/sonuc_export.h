#pragma once
// The text file SONUC of the lists that go to diskette: written under its
// fixed name into the output folder (the working folder), then copied to the
// diskette target. The buttons show the clerk's messages around it.
#include <QString>
#include <QStringList>

#include "platform/textfile/export_file.h"

namespace frame {

inline const QString sonuc_file_name = QStringLiteral("adsoy.dat");
inline constexpr int sonuc_line_width = 250;

// `lines` into `work_folder` as `file_name`, then copied into `target`; a file
// of that name in either place is replaced only when `replace` says yes.
textfile::Outcome export_sonuc(const QStringList& lines, const QString& work_folder, const QString& target,
                               const textfile::ReplaceQuestion& replace, const QString& file_name = sonuc_file_name);

// The diskette button: "Lütfen.. Disketi yerleştirin..", the export into the
// output folder copied to the diskette target, then "Transfer Completed" after
// a good copy or the failure's file, "**" and reason. A file kept because the
// answer was no ends it quietly.
textfile::Outcome sonuc_to_diskette(const QStringList& lines, const textfile::ReplaceQuestion& replace);

// Always yes: lists whose export replaces the last one without asking.
bool replace_always(const QString& path);

}  // namespace frame
