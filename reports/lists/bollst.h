#pragma once
// The staff of a unit as a photo board (`bollst`): the administrative and the
// academic unit trees, a search by cadre or duty place and by cadre or duty
// title, and ten photos a page.
#include <QColor>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "reports/lists/cadre_registers.h"

namespace frame {
struct ScreenContext;
}

namespace lists {

struct BoardUnit {
  qint64 ana = 0, alt = 0, abd = 0;
  QString name;   // indented by level, at most 40 characters
  QColor colour;  // red main units, blue sub-units, invalid: the list's own
};
struct BoardTrees {
  std::vector<BoardUnit> administrative, academic;
  int code = 0;
};
// Both trees of the active units in one statement.
BoundStatement board_trees_statement(db::Database& db);
BoardTrees board_trees(db::Database& db);

struct BoardChoice {
  qint64 ana = 0, alt = 0, abd = 0;
  bool academic = false;     // titles 100 to 110, else 200 to 300, both bounds left out
  Place place = Place::cadre;
  bool duty_title = false;   // the title range on the duty title
};
struct BoardPerson {
  QString UNVAN;  // the cadre title's name, 35 characters
  QString ADSOY;  // number " - " name, 45 characters
  qint64 SIC_NUM = 0;
};
BoundStatement board_statement(db::Database& db, const BoardChoice& c);
std::vector<BoardPerson> board_persons(db::Database& db, const frame::CodeLists* lists, const BoardChoice& c,
                                       int* code = nullptr);

// The rows a page shows (1-based, first 0: none) and which page buttons work.
struct BoardPage {
  int first = 0, last = 0;
  bool previous = false, next = false;
};
inline constexpr int board_places = 10;
BoardPage first_board_page(int persons);
BoardPage next_board_page(const BoardPage& p, int persons);
BoardPage previous_board_page(const BoardPage& p, int persons);

// The board's placeholder: the photo file of this number.
inline constexpr qint64 board_placeholder = 99999;

void bollst(frame::ScreenContext& c);

}  // namespace lists
