#pragma once
// What the lists of this library write with: the two forms of the SONUC
// export behind a list window's file name and drive, and the value forms
// their lines share.
#include <QDate>
#include <QString>
#include <QStringList>

#include "frame/sonuc_export.h"

namespace exchange {

// A writer button of a list window.
struct ListWriter {
  enum class Form {
    direct,      // the typed name into the chosen drive's root
    copy_dat,    // the typed name + ".dat" in the output folder, copied to A:; a blank name is refused
    copy_typed,  // the typed name in the output folder, copied to the chosen drive
  };
  Form form = Form::direct;
  QString completion;
};

// The lines written as `writer` says, with the clerk's messages: a refused
// name with its reason and nothing written, "Lütfen.. Disketi yerleştirin.."
// where a diskette is asked for, a question before a file is replaced, then
// the completion text, or the failed file's name, "**" and the reason.
// Lines keep their full width.
textfile::Outcome write_list(const QStringList& lines, const frame::SonucChoice& file, const ListWriter& writer);

// dd/mm/yyyy with a blank for a leading zero of the day; blank for no date.
QString unfilled_date(const QDate& date);

}  // namespace exchange
