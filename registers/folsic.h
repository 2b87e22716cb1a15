#pragma once
// `folsic` (195): the step advancements granted for positive reports. Listed
// by person, year and main-unit range; a row is started from the person's
// cadre record; printed as the band report "OLUMLU SİCİL LİSTESİ" and given
// out as a sheet.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "platform/report/pages.h"
#include "schema/catalogue.h"

namespace sheet {
class Workbook;
}

namespace registers {

constexpr int folsic_rights_group = 23;

struct FolsicFilter {
  qint64 sic_num = 0;  // 0: every person
  int year = 0;        // 0: every year
  bool unit_range = false;  // "Ana Birimler ..."
  int unit_low = 0, unit_high = 0;
};
std::vector<db::Record> load_folsic_list(db::Database& db, const FolsicFilter& f, int* code = nullptr);

// The row's values from the person's active cadre record (name, title, unit,
// the three tracks before and after, the indicator); false without one.
bool fill_folsic_from_cadre(db::Database& db, const frame::LoginState& state, schema::Folsic& row);
// The person's next running number in the row's year, from 1.
qint64 next_folsic_number(db::Database& db, qint64 sic_num, qint64 year, int* code = nullptr);

// What the form shows of the person's education: the latest, else the one at entry.
struct FolsicEducation {
  QString school, level;
  QDate graduation;
};
FolsicEducation folsic_education(db::Database& db, const frame::LoginState& state, qint64 sic_num);

// One printed line of the list: texts by column, or a note alone.
struct FolsicLine {
  bool note_only = false;
  QString sic, name, degree, title, unit;
  QString old_tracks[4], new_tracks[4];  // E.M., K.H.A., G.A., E.G.
  QString dates[3];                      // E.M., K.H.A., G.A.
  QString note;
};
std::vector<FolsicLine> folsic_print_lines(const std::vector<schema::Folsic>& rows);
constexpr int folsic_lines_per_page = 40;
report::Pages print_folsic_list(const std::vector<FolsicLine>& lines, const QDate& login_date);

sheet::Workbook folsic_sheet(const std::vector<schema::Folsic>& rows, const QDate& today);

frame::RegisterDecl folsic_decl(frame::LoginState& state);

void folsic(frame::ScreenContext& context);

}  // namespace registers
