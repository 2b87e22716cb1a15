/*
 * Shows a code list as a table whose rows can be marked, and reads the marked rows back as row
 * heads for the count tables. The model stores no marks of its own: it reads and writes the FLG
 * field of the list it was given and has the row repainted after a change. Clicks and keys both go
 * through UnitMarks::toggle(), and marked_units() later reads the same field.
 */
#include "reports/cadre/unit_marks.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>

#include "reports/cadre/count_matrix.h"

namespace cadre {

namespace {

class MarksModel : public QAbstractTableModel {
 public:
  // The list is held by reference and must outlive the view. A negative field index stands for a
  // list without FLG: no row then shows as marked and toggle() does nothing.
  MarksModel(frame::CodeList& list, std::vector<MarkColumn> columns, QObject* parent)
      : QAbstractTableModel(parent), list_(list), columns_(std::move(columns)), flag_(list.field_index(QStringLiteral("FLG"))) {}
  int rowCount(const QModelIndex& p) const override { return p.isValid() ? 0 : list_.size(); }
  int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : int(columns_.size()); }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section < int(columns_.size())) return columns_[size_t(section)].header;
    return {};
  }
  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid()) return {};
    const MarkColumn& c = columns_[size_t(i.column())];
    if (role == Qt::DisplayRole) {
      const QVariant v = list_.value(i.row(), c.field);
      // With 2 digits, 7 shows as 07 and 123 stays 123.
      if (c.digits > 0) return QStringLiteral("%1").arg(v.toLongLong(), c.digits, 10, QLatin1Char('0'));
      return v.toString();
    }
    if (role == Qt::BackgroundRole && marked(i.row())) return QBrush(Qt::lightGray);
    return {};
  }
  bool marked(int row) const { return flag_ >= 0 && list_.value(row, flag_).toInt() != 0; }
  void toggle(int row) {
    // A key pressed while no row is current arrives here as row -1.
    if (flag_ < 0 || row < 0 || row >= list_.size()) return;
    list_.set_value(row, flag_, marked(row) ? 0 : 1);
    // The whole row is reported as changed, because the grey background covers each of its columns
    // and not just the flag's.
    emit dataChanged(index(row, 0), index(row, columnCount({}) - 1));
  }

 private:
  frame::CodeList& list_;
  std::vector<MarkColumn> columns_;
  int flag_;
};

}  // namespace

UnitMarks::UnitMarks(frame::CodeList& list, std::vector<MarkColumn> columns, const QString& use_label, QWidget* parent)
    : QTableView(parent) {
  setObjectName(use_label);
  setModel(new MarksModel(list, std::move(columns), this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { toggle(i.row()); });
}

// The cast holds as long as the model set in the constructor stays in place; a sorting proxy put
// over it would break this.
void UnitMarks::toggle(int row) { static_cast<MarksModel*>(model())->toggle(row); }

void UnitMarks::keyPressEvent(QKeyEvent* e) {
  // These keys are used up here and not passed on, so Enter does not set off the default button of
  // a surrounding dialog.
  if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    toggle(currentIndex().row());
    return;
  }
  QTableView::keyPressEvent(e);
}

QWidget* main_unit_marks(frame::ScreenContext& c, QWidget* parent) {
  if (!c.state.code_lists) return new QWidget(parent);
  return new UnitMarks(c.state.code_lists->main_unit_flag_queue,
                       {{QStringLiteral("ANA_H"), QStringLiteral("ANA"), 2},
                        {QStringLiteral("HIZ_ADI"), QStringLiteral("   HIZMET ADI")},
                        {QStringLiteral("FLG"), QString()}},
                       QStringLiteral("FCQLST"), parent);
}

std::vector<MatrixRowHead> marked_units(const frame::CodeList& list, bool whole_main_unit) {
  std::vector<MatrixRowHead> out;
  for (int r = 0; r < list.size(); ++r) {
    if (list.value(r, QStringLiteral("FLG")).toInt() == 0) continue;
    const int ana = list.value(r, QStringLiteral("ANA_H")).toInt();
    // Entry 12, 3, 4 becomes 12, 0, 0 when whole main units are wanted. Equal keys are not merged:
    // two marked entries of one main unit give two heads.
    const UnitKey key = whole_main_unit ? UnitKey{ana, 0, 0}
                                        : UnitKey{ana, list.value(r, QStringLiteral("ALT_H")).toInt(),
                                                  list.value(r, QStringLiteral("ABD_H")).toInt()};
    out.push_back({key, list.text(r, QStringLiteral("HIZ_ADI")).left(30)});
  }
  return out;
}

}  // namespace cadre
