#pragma once
// Names of titles, units and education levels for the promotion lists, from the
// login lists, each code asked of the lookups once per build.
#include <QString>
#include <map>
#include <tuple>
#include <unordered_map>

#include "frame/lookups.h"

namespace promotions {

class ListNames {
 public:
  ListNames(db::Database& db, const frame::CodeLists* lists) : lookups_(db, lists) {}
  const QString& title(int code) {
    auto it = titles_.find(code);
    if (it == titles_.end()) it = titles_.emplace(code, lookups_.title_name(code).left(30)).first;
    return it->second;
  }
  // The main unit's name.
  const QString& unit(int main) { return units(main, 0, 0).main; }
  // The path of unit_name_path (main, sub, 0).
  const QString& unit_path(int main, int sub) {
    auto it = paths_.find({main, sub});
    if (it == paths_.end()) it = paths_.emplace(std::pair{main, sub}, lookups_.unit_name_path(main, sub, 0).path.left(30)).first;
    return it->second;
  }
  // The main unit with its sub-unit where the main unit is 99, the others alone.
  const QString& unit_of_lists(int main, int sub) { return unit_path(main, main == 99 ? sub : 0); }
  // The level names, a zero code's level empty.
  const frame::UnitNames& units(int main, int sub, int department) {
    const auto key = std::make_tuple(main, sub, department);
    auto it = units_.find(key);
    if (it == units_.end()) {
      frame::UnitNames n = lookups_.unit_name_path_simple(main, sub, department, frame::ZeroLevels::blank);
      n.main = n.main.left(30);
      n.sub = n.sub.left(30);
      n.department = n.department.left(30);
      it = units_.emplace(key, std::move(n)).first;
    }
    return it->second;
  }
  // The education level of code list 1/2; empty for code 0.
  const QString& education(int code) {
    auto it = educations_.find(code);
    if (it == educations_.end())
      it = educations_.emplace(code, code == 0 ? QString() : lookups_.code_text(1, 2, code).left(30)).first;
    return it->second;
  }

 private:
  frame::Lookups lookups_;
  std::unordered_map<int, QString> titles_, educations_;
  std::map<std::tuple<int, int, int>, frame::UnitNames> units_;
  std::map<std::pair<int, int>, QString> paths_;
};

}  // namespace promotions
