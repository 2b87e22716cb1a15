#pragma once
// `qfsic` (194): the yearly report grades. The list of every grade with the
// person's cadre title, unit, pay tracks and latest penalty, read in one
// statement; the row form that stays open for the next year; the running
// averages written back in one unit of work; the six-grade window and the
// options of the step-award list; the sheet of the staff due a step.
#include <QStringList>
#include <vector>

#include "frame/screen_registry.h"
#include "registers/grades.h"
#include "schema/catalogue.h"

namespace person {
class DisplayNames;
}
namespace sheet {
class Workbook;
}

namespace registers {

constexpr int qfsic_rights_group = 29;

// Which names the entries carry: the cadre title, unit, pay tracks and latest
// penalty of the list, or the duty title and unit of the computations.
enum class GradeColumns { cadre, duty };

// The statement that reads every grade with its person, by registry number and year.
QString grade_list_statement(db::Database& db, GradeColumns columns);
// Every fsic row as a list entry, in one statement.
std::vector<GradeEntry> load_grade_list(db::Database& db, person::DisplayNames& names, int* code = nullptr,
                                        GradeColumns columns = GradeColumns::cadre);

// One person's identity, cadre codes (the active record, else the leaver's) and
// grades by year, as the grade notice shows them: one statement, whatever the years.
struct PersonGrades {
  bool identity = false;
  QString TC_NUM, PER_ADI, SOY_ADI;
  int cadre_source = 0;  // 1: active cadre record (fpkad); 2: a leaver's (fterk); 0: none
  int GOR_UNV = 0, GOR_ANA = 0, KAD_ANA = 0, KAD_ALT = 0, KAD_ABD = 0;
  std::vector<GradeEntry> grades;  // their person is the caller's to give
};
QString person_grades_statement(db::Database& db);
PersonGrades load_person_grades(db::Database& db, qint64 sic_num, int* code = nullptr);

// The process-wide grades list (FSICQ) of the screens that list one person's grades;
// what it holds, marks and all, outlives the window that filled it.
std::vector<GradeEntry>& grade_queue();

// "İslem": the whole table reloaded with the running averages, which are written
// into ORT_NOT in one unit of work. A row that cannot be written is reported
// (registry number, year and what failed) and the others are still written.
struct AverageRun {
  std::vector<GradeEntry> entries;
  QStringList messages;
  int code = 0;  // a failure of the read or of the unit itself
};
AverageRun recompute_grade_averages(db::Database& db, person::DisplayNames& names);
// The rows one statement of "İslem" writes.
inline constexpr size_t grade_average_block_rows = 2000;
// Writes the entries' averages, a block of rows a statement; the failing rows' messages.
// One unit of work.
QStringList write_grade_averages(db::Database& db, const std::vector<GradeEntry>& entries, int* code = nullptr);

// "Ort. Hesap": the whole table with the window averages and marks; nothing is written.
std::vector<GradeEntry> positive_report_list(db::Database& db, person::DisplayNames& names, int* code = nullptr);

// The list entry of a row the form wrote: the person's duty title and unit.
GradeEntry entry_of_written_row(db::Database& db, person::DisplayNames& names, const schema::Fsic& row);

// The sheet "KADEME ALACAK PERSONEL LİSTESİ" of the entries.
sheet::Workbook step_candidates_sheet(const std::vector<GradeEntry>& entries, const QDate& today);

void qfsic(frame::ScreenContext& context);

}  // namespace registers
