#pragma once
// The YÖK name lists of one unit (`yoklist`, and `yoklist2` with the cadre
// degree before each name): the unit's staff by duty or cadre unit, placed in
// seven columns by duty or cadre title 101 to 107 in the order read, printed
// 28 lines a page with the last page filled with empty lines, then the unit's
// names. One bound statement with the identity rows.
#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "frame/code_lists.h"
#include "platform/db/database.h"
#include "platform/report/pages.h"
#include "reports/cadre/count_matrix.h"
#include "reports/cadre/report_frame.h"

namespace lists {

struct YokChoice {
  cadre::UnitKey unit;  // 0, 0, 0 until one is picked: nobody
  int place = 1;        // ?SEC1: 1 duty unit, 2 cadre unit
  int title_basis = 1;  // ?SEC2: 1 duty title, 2 cadre title
  bool degrees = false; // the entry is the cadre degree, " | " and the name
};

inline constexpr int yok_columns = 7;
inline constexpr int yok_lines_per_page = 28;

struct YokList {
  std::array<std::vector<QString>, yok_columns> columns;  // titles 101 to 107
  qint64 read = 0;  // every staff row of the unit, of other titles too
  QString A1, A2, A3;  // the unit's three level names
};

YokList yok_list(db::Database& db, const frame::CodeLists* lists, const YokChoice& choice, int* code = nullptr);

// The detail lines as printed: the longest column's length made up with
// empty lines to whole pages, at least one page.
std::vector<std::array<QString, yok_columns>> yok_lines(const YokList& list);

report::Pages yok_pages(const YokList& list, bool degrees, const QDate& today);

cadre::ReportDecl yoklist_decl();
cadre::ReportDecl yoklist2_decl();

}  // namespace lists
