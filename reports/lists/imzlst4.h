#pragma once
// The attendance (signature) list of the faculty members (`imzlst4`): the
// working professors, associate professors and those assistant professors
// whose last education is a master's without thesis, a doctorate or the
// associate professorship, each with the form of address before the name, in
// surname order, read in one statement; printed ten persons a page with their
// photos and room to sign.
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/report/pages.h"

namespace lists {

struct Lst4Row {
  int NUM = 0;
  qint64 SIC_NUM = 0;
  int EGI = 0, UNV_KOD = 0;
  QString UNV_ADI, AD_SOY, FAK_ADI, BOL_ADI, ABD_ADI;
  int ANA = 0, ALT = 0, ABD = 0;
  QString PER_ADI, SOY_ADI;
};

// The form of address of a title given the last education code and whether
// the person has any education row of code 12; empty for a title not listed.
QString imzlst4_prefix(int title, int last_education, bool has_code12);
// Whether a cadre title with this last education code is listed.
bool imzlst4_listed(int title, int last_education);

QString imzlst4_statement(db::Database& db);
db::Binds imzlst4_binds();
// The list in surname, then first-name order, NUM 1..N. `initial` (blank: all)
// keeps the surnames whose stored first letter it is, in Turkish capitals.
std::vector<Lst4Row> imzlst4_rows(db::Database& db, const frame::CodeLists* lists, const QString& initial,
                                  int* code = nullptr);

inline constexpr int imzlst4_rows_per_page = 10;
// The pages of list positions from..to (1 up), clamped to the list; from
// beyond to gives the heading alone.
report::Pages imzlst4_pages(const std::vector<Lst4Row>& rows, int from, int to);

void imzlst4(frame::ScreenContext& context);

}  // namespace lists
