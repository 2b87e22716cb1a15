#pragma once
// The names of the units a list shows, each triple looked up once per fill
// through the login's lists (every unit, inactive ones too), never per row.
#include <unordered_map>

#include "frame/lookups.h"

namespace lists {

class UnitNameCache {
 public:
  UnitNameCache(db::Database& db, const frame::CodeLists* lists) : lookups_(db, lists) {}
  const frame::UnitNames& of(int main, int sub, int department) {
    const qint64 k = (qint64(main) * 10000 + sub) * 10000 + department;
    auto it = units_.find(k);
    if (it == units_.end()) it = units_.emplace(k, lookups_.unit_name_path_simple(main, sub, department)).first;
    return it->second;
  }

 private:
  frame::Lookups lookups_;
  std::unordered_map<qint64, frame::UnitNames> units_;
};

}  // namespace lists
