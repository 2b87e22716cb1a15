/*
 * Reads the units of fhiz as a flat list, hangs them in a tree of up to three levels and maps
 * between its rows and unit triples. Column 0 of a row carries the triple, and lookups, double
 * clicks and the current choice go through it. The order of the query matters, because the tree is
 * built in one pass that expects a parent before its children.
 */
#include "person/unit_tree.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace person {

namespace {

constexpr int code_role = Qt::UserRole + 1;

}  // namespace

// A failed read still returns the rows fetched before it, so only the code tells a short list from
// a full one.
std::vector<UnitNode> load_unit_tree(db::Database& db, int* code) {
  std::vector<UnitNode> out;
  db::Cursor c = db.query(QStringLiteral("SELECT ANA_H, ALT_H, ABD_H, HIZ_ADI FROM fhiz ORDER BY ANA_HX, ALT_H, ABD_H"));
  int st;
  while ((st = c.next()) == db::status::ok)
    out.push_back({{c.value(0).toLongLong(), c.value(1).toLongLong(), c.value(2).toLongLong()},
                   c.value(3).toString().trimmed()});
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

UnitTree::UnitTree(QWidget* parent) : QTreeView(parent), model_(new QStandardItemModel(this)) {
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setUniformRowHeights(true);
  setExpandsOnDoubleClick(false);
  connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
    // The codes sit on column 0 alone, so a click on another cell is first moved there.
    const QModelIndex first = i.siblingAtColumn(0);
    if (!first.isValid()) return;
    const QVariantList v = first.data(code_role).toList();
    if (v.size() == 3) emit chosen({v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong()});
  });
}

void UnitTree::set_units(const std::vector<UnitNode>& units) {
  model_->clear();
  model_->setHorizontalHeaderLabels({QString(), QStringLiteral("ANA"), QStringLiteral("ALT"), QStringLiteral("ABD")});
  // The last main unit and sub-unit seen are the parents of what follows: after (5,0,0) and
  // (5,2,0), the row (5,2,7) lands under the second. With no sub-unit yet, a department goes under
  // the main unit, or under the root.
  QStandardItem* main = nullptr;
  QStandardItem* sub = nullptr;
  for (const UnitNode& n : units) {
    QList<QStandardItem*> row{new QStandardItem(n.name), new QStandardItem(QString::number(n.unit.ana)),
                              new QStandardItem(QString::number(n.unit.alt)),
                              new QStandardItem(QString::number(n.unit.abd))};
    row[0]->setData(QVariantList{n.unit.ana, n.unit.alt, n.unit.abd}, code_role);
    const int level = n.level();
    QStandardItem* parent = level == 1 ? model_->invisibleRootItem()
                            : level == 2 ? (main ? main : model_->invisibleRootItem())
                                         : (sub ? sub : main ? main : model_->invisibleRootItem());
    parent->appendRow(row);
    if (level == 1) {
      main = row[0];
      // Otherwise a department of the new main unit could hang under a sub-unit of the previous
      // one.
      sub = nullptr;
    } else if (level == 2) {
      sub = row[0];
    }
  }
  collapseAll();
  header()->setSectionResizeMode(0, QHeaderView::Stretch);
}

QModelIndex UnitTree::index_of(const UnitTriple& u) const {
  const QModelIndexList found =
      model_->match(model_->index(0, 0), code_role, QVariantList{u.ana, u.alt, u.abd}, 1,
                    Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? QModelIndex() : found.first();
}

// For {5,2,7} this opens {5,0,0}, then {5,2,0}, and selects the row itself.
void UnitTree::position(const UnitTriple& u) {
  collapseAll();
  if (u.alt != 0) {
    const QModelIndex m = index_of({u.ana, 0, 0});
    if (m.isValid()) expand(m);
  }
  if (u.abd != 0) {
    const QModelIndex s = index_of({u.ana, u.alt, 0});
    if (s.isValid()) expand(s);
  }
  const QModelIndex target = index_of(u);
  if (!target.isValid()) {
    clearSelection();
    return;
  }
  setCurrentIndex(target);
  scrollTo(target);
}

// Without a current row the invalid index yields an empty list, hence no triple.
std::optional<UnitTriple> UnitTree::selected() const {
  const QModelIndex i = currentIndex().siblingAtColumn(0);
  const QVariantList v = i.data(code_role).toList();
  if (v.size() != 3) return std::nullopt;
  return UnitTriple{v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong()};
}

}  // namespace person
