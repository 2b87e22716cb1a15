#pragma once
// The university telephone directory (`tlf`): staff found by registry number,
// name or unit with their phones, title and duty unit; the work phone and
// extension corrected in a small form. `tlflst` writes the directory of every
// member of the active cadre to "tlx.txt" on drive C.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/textfile/export_file.h"

namespace exchange {

inline constexpr int tlf_program_right = 241;

struct PhoneSearch {
  qint64 sic_num = 0;     // one person; the names are then not looked at
  QString first, last;    // parts of the first name and the surname, as typed (case counts)
  int ana = 0, alt = 0, abd = 0;  // the duty unit's levels; 0 any
  bool working_only = false;      // only persons of the active cadre
};

struct PhoneRow {
  qint64 sic_num = 0;
  bool active = false;  // an active cadre record
  int duty_title = 0;
  int ana = 0, alt = 0, abd = 0;  // the duty unit (the leaver's for a leaver)
  QString first_name, surname, home_phone, work_phone, extension, usrname;
  QDate kay_tar;
};

// The persons of the search by first name and surname, in one statement.
QString phone_statement(db::Database& db, const PhoneSearch& s, db::Binds& binds);
std::vector<PhoneRow> phone_rows(db::Database& db, const PhoneSearch& s, int* code = nullptr);

// The unit rows of a level for the drop lists, by name in Turkish order: the
// sub-units of `ana` (every main unit's when 0), the departments of `ana`/`alt`.
struct UnitChoice {
  int ana = 0, alt = 0, abd = 0;
  QString name;
};
std::vector<UnitChoice> sub_units(db::Database& db, int ana);
std::vector<UnitChoice> departments(db::Database& db, int ana, int alt);

// The phone form's write: IS_TEL and IS_DAH of the person's pnk row.
int save_phone(db::Database& db, qint64 sic_num, const QString& work_phone, const QString& extension);

// ------------------------------------------------------------ the export

inline const QString tlx_file_name = QStringLiteral("tlx.txt");
inline const QString tlx_header = QStringLiteral(
    "SIC_NUM; UNV_KOD; UNV_ADI; ANA_ADI; ALT_ADI; ABD_ADI; ANA_H; ALT_H; ABD_H; PER_ADI; SOY_ADI; IS_TEL; IS_DAH1; "
    "IS_DAH2; INT_ADR");

// An extension split into its two parts: the digits before the first other
// character and what follows it, each cut to 5.
struct ExtensionParts {
  QString first, second;
};
ExtensionParts split_extension(const QString& extension);

// The lines of the file after its header: every member of the active cadre
// with the identity row (blank names and phones without one), in one statement.
QString tlx_statement(db::Database& db);
QStringList tlx_lines(db::Database& db, const frame::CodeLists* lists, int* code = nullptr);

struct TlxResult {
  textfile::Outcome outcome;
  int persons = 0;  // lines written after the header
  bool replaced = false;  // a file of that name was there and has gone
};
// Writes the file into the folder; nothing of a failed write stays in place.
TlxResult write_tlx(db::Database& db, const frame::CodeLists* lists, const QString& folder);

void tlf(frame::ScreenContext& context, qint64 sic_num);
void tlflst(frame::ScreenContext& context, qint64 sic_num);

}  // namespace exchange
