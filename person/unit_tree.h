#pragma once
// The tree of all units (fhiz) that the cadre screens pick a unit triple from:
// main units, their sub-units and departments, in the order ana_hx, alt_h,
// abd_h. A double click on a row gives its three codes.
#include <QString>
#include <QTreeView>
#include <optional>
#include <vector>

#include "platform/db/database.h"

class QStandardItemModel;

namespace person {

struct UnitTriple {
  qint64 ana = 0, alt = 0, abd = 0;
  bool operator==(const UnitTriple&) const = default;
};

struct UnitNode {
  UnitTriple unit;
  QString name;
  // 1 for a main unit, 2 for a sub-unit (department 0), 3 for a department.
  int level() const { return unit.alt == 0 && unit.abd == 0 ? 1 : unit.abd == 0 ? 2 : 3; }
};

// Every unit in one query.
std::vector<UnitNode> load_unit_tree(db::Database& db, int* code = nullptr);

class UnitTree : public QTreeView {
  Q_OBJECT
 public:
  explicit UnitTree(QWidget* parent = nullptr);
  // Rebuilds the tree; main units and sub-units start collapsed.
  void set_units(const std::vector<UnitNode>& units);
  // Opens the way to the triple and selects its row (none when it is not a unit).
  void position(const UnitTriple& u);
  std::optional<UnitTriple> selected() const;
  // The index of a unit's row, invalid when the tree has none.
  QModelIndex index_of(const UnitTriple& u) const;

 signals:
  void chosen(const person::UnitTriple& unit);

 private:
  QStandardItemModel* model_;
};

}  // namespace person
