#pragma once
// `tcaktar`: staff rows read from a "*"-separated text file (code page 1254),
// shown in a list and added as cadre rows of active staff (fpkad).
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/screen_registry.h"

namespace exchange {

// One line of the file, as the list shows it.
struct StaffLine {
  qint64 sic_num = 0;
  QString tc_num, first_name, surname;
  qint64 kad_ana = 0, kad_alt = 0, kad_abd = 0, kad_unv = 0;
  qint64 gor_ana = 0, gor_alt = 0, gor_abd = 0, gor_unv = 0;
  qint64 cal_kod = 0;
  QString refused;  // why the line is no row (a NUL byte, a number not whole); empty when sound
};

// A field counts only when a "*" follows it; the first is taken whole, every later one
// after seven skipped characters. A field of another length than its rule names gives 0.
// A NUL byte in a field, or a number field of a fraction, a sign or an exponent, refuses
// the line (`refused`).
StaffLine parse_staff_line(const QString& line);

inline const QString staff_file_default = QStringLiteral("TCC.TXT");
// The file a typed name means: a bare name lies in the output folder.
QString staff_file_path(const QString& typed);

struct StaffRead {
  bool ok = false;
  QString error;   // the reader's reason when the file could not be read
  std::vector<StaffLine> rows;
  int left_out = 0;  // lines that gave no registry number
  QStringList refused;  // "<line>. satır: <why>", one per refused line, in file order

  // The one message of the lines left out, empty when none was.
  QString left_out_text() const;
};
// Reads the file whole, read-only; a line without a registry number is left out and
// counted, a refused line left out and named.
StaffRead read_staff_file(const QString& path);

// The identity number stored: the line's own when it has 11 characters, else "0".
QString stored_tc_number(const QString& tc_num);

struct StaffSave {
  bool refused = false;  // no add right: nothing written
  int added = 0;
  QStringList failures;  // "<number>  de kayıt hatası..." + the code's text, in list order
  int code = 0;          // the unit's status (begin or commit); 0 when it ended well
};
// Adds every row to fpkad in one unit: rows whose number is already there, or came
// before in the list, fail at the key and are reported; the others are kept.
StaffSave save_staff_rows(db::Database& db, const frame::LoginState& state, const std::vector<StaffLine>& rows);

void tcaktar(frame::ScreenContext& context);

}  // namespace exchange
