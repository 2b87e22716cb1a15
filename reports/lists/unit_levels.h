#pragma once
// Title names and the level names of units for lists of many rows naming few
// codes: each asked of the login's lists once a fill.
#include <map>
#include <tuple>

#include "frame/lookups.h"

namespace lists {

class UnitLevels {
 public:
  UnitLevels(db::Database& db, const frame::CodeLists* lists) : lookups_(db, lists) {}
  // Main, sub-unit and department names; a zero level repeats the one above.
  const frame::UnitNames& simple(int ana, int alt, int abd) {
    const auto k = std::make_tuple(ana, alt, abd);
    auto it = units_.find(k);
    if (it == units_.end()) it = units_.emplace(k, lookups_.unit_name_path_simple(ana, alt, abd)).first;
    return it->second;
  }
  const QString& title(int code) {
    auto it = titles_.find(code);
    if (it == titles_.end()) it = titles_.emplace(code, lookups_.title_name(code)).first;
    return it->second;
  }

 private:
  frame::Lookups lookups_;
  std::map<std::tuple<int, int, int>, frame::UnitNames> units_;
  std::map<int, QString> titles_;
};

}  // namespace lists
