#pragma once
// The performance-report notice: a one-page form of a member of staff's yearly
// report grades, the years chosen in the grades list, with the statement that no
// investigation is open. It has no document; the page is its own.
#include <QString>
#include <vector>

#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "letters/letterhead.h"
#include "registers/grades.h"

namespace letters {

// The paragraph the notice opens with; each accepted registry number brings it back.
extern const QString sicilbil_paragraph;
inline constexpr int sicilbil_year_lines = 22;

// What picking a person gives: the identity lines and the person's grades by year.
struct GradeNoticePerson {
  QString tc_num, full_name, duty_title, cadre_unit;
  std::vector<registers::GradeEntry> grades;
  int code = 0;  // a failed read of the grades
};
// One statement whatever the years; the names come from the login's lists.
GradeNoticePerson read_grade_notice_person(db::Database& db, frame::Lookups& lookups, qint64 sic_num);

// A line of the page's year table.
struct YearLine {
  QString year, grade;
};
// The entries marked 1, in the order given, as table lines: at most the table's 22.
std::vector<YearLine> marked_years(const std::vector<const registers::GradeEntry*>& in_list_order,
                                   frame::Lookups& lookups);

struct GradeNoticePage {
  Letterhead head;  // heading, initials and footer; its number lines are not printed
  qint64 sic_num = 0;
  QString tc_num, full_name, duty_title, cadre_unit;
  QString body, approver, approver_title;
  std::vector<YearLine> years;
};
// The letterhead's values and WSIC_NUM, WTC_NUM, WADSOY, WUNV_ADI, WHIZ_ADI (blank for
// registry number 0), WTEXT10, WAD, WUNVAN, WYIL1..WYIL22 and WNOT1..WNOT22.
report::Values sicilbil_values(const GradeNoticePage& page);
report::Pages prepare_sicilbil_page(const GradeNoticePage& page);

void sicilbil(frame::ScreenContext& context);

}  // namespace letters
