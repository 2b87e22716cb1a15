#pragma once
// The search controls of the service-record browse: the reason filter, the
// workplace text, the search option, the date range, the working-staff box
// and the check button of the named users.
#include <memory>
#include <unordered_map>
#include <vector>

#include "service/sicoz_search.h"

namespace service {

struct BrowseSearch {
  ServiceSearch search;
  int option = 1;
  bool reason_check = false;          // the next fill appends the check button's rows
  std::vector<db::Record> kept;       // what the list showed before them
  std::unordered_map<qint64, QString> marks;  // the check button's "X" by person
  bool styled = true;  // the dates coloured by TTAR: rows of the row search
  qint64 last_examined = 0;  // the last person a check walked, 0 after other searches
};

// The rows of a fill: the search of the option (or the check button's rows
// after those listed), with their persons kept in `in`. "Arama işlemi bitti.."
// is shown where the search ends with it.
std::vector<db::Record> browse_fill(person::PersonListState& in, BrowseSearch& b, int* code);
// After each fill the person selector shows the last person a check examined,
// as `last` tells it (0: the selector stays as it is).
void show_last_examined(frame::RegisterDecl& decl, person::RegistryNumberCombo* selector, std::function<qint64()> last);
// The list's mark of a row: the check button's, else "*" without an active cadre record.
QString browse_mark(const BrowseSearch& b, const person::PersonColumns& p);

// The controls on the browse, bound to `b`.
void add_search_controls(person::PersonRegisterScreen& screen, std::shared_ptr<BrowseSearch> b);

}  // namespace service
