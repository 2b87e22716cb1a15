/*
 * Implements the range bounds and small widgets that list windows share. A bound pairs a drop list
 * with a code entry; Ranges builds four of them, presets or restricts them, and stores their
 * values in the login state. Its methods are const because they change the widgets the bounds
 * point to, not the bounds themselves.
 */
#include "reports/headcount/list_screen.h"

#include "platform/db/status.h"
#include "platform/ui/prompt.h"
#include "promotions/list_fields.h"

namespace headcount {

void set_bound(const promotions::RangeBound& b, int code) {
  // A code the list lacks leaves the drop without a selection, so it does not show another unit's
  // name.
  if (!promotions::choose_code(b.drop, code)) b.drop->setCurrentIndex(-1);
  b.code->setText(QString::number(code));
}

void set_bound(const promotions::RangeBound& b, int code, const QString& name) {
  if (!promotions::choose_code(b.drop, code)) {
    // The added entry goes to the end, which is why the last index is chosen next.
    b.drop->addItem(name, code);
    promotions::choose(b.drop, b.drop->count() - 1);
  }
  b.code->setText(QString::number(code));
}

QGridLayout* range_grid(
    QWidget* parent,
    const std::vector<std::pair<QString, std::pair<promotions::RangeBound*, promotions::RangeBound*>>>& rows) {
  auto* grid = new QGridLayout;
  int line = 0;
  // Each range takes one grid line of five columns; only the two drops stretch, the code entries
  // keep their width.
  for (const auto& [caption, bounds] : rows) {
    grid->addWidget(new QLabel(caption, parent), line, 0);
    grid->addWidget(bounds.first->drop, line, 1);
    grid->addWidget(bounds.first->code, line, 2);
    grid->addWidget(bounds.second->drop, line, 3);
    grid->addWidget(bounds.second->code, line, 4);
    ++line;
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return grid;
}

QLabel* count_label(QWidget* parent, QBoxLayout* row, const QString& caption) {
  row->addWidget(new QLabel(caption, parent));
  auto* l = new QLabel(QStringLiteral("0"), parent);
  l->setObjectName(QStringLiteral("KISI"));
  l->setMinimumWidth(50);
  row->addWidget(l);
  return l;
}

Ranges::Ranges(QWidget* parent, const frame::CodeList* units, const QString& unit_name, const QString& unit_code,
               const frame::CodeList* titles, const QString& title_name, const QString& title_code,
               const RangeNames& names)
    : fak1(promotions::range_bound(parent, names.fak1, "FAK1", units, unit_name, unit_code)),
      fak2(promotions::range_bound(parent, names.fak2, "FAK2", units, unit_name, unit_code)),
      unv1(promotions::range_bound(parent, names.unv1, "UNV1", titles, title_name, title_code)),
      unv2(promotions::range_bound(parent, names.unv2, "UNV2", titles, title_name, title_code)) {}

Ranges::Ranges(QWidget* parent, const frame::CodeLists* lists)
    : Ranges(parent, lists ? &lists->FAKQ : nullptr, QStringLiteral("AD"), QStringLiteral("KOD"),
             lists ? &lists->UNVQ : nullptr, QStringLiteral("AD"), QStringLiteral("KOD")) {}

void Ranges::own_main_unit_only(const frame::LoginState& state) const {
  // Otherwise both ends get the same code: main unit 12 gives the range 12 to 12.
  if (state.user_main_unit == 99) return;
  set_bound(fak1, int(state.user_main_unit));
  set_bound(fak2, int(state.user_main_unit));
}

void Ranges::keep(frame::LoginState& state) const {
  state.report.FAK1 = fak1.value();
  state.report.FAK2 = fak2.value();
  state.report.UNV1 = unv1.value();
  state.report.UNV2 = unv2.value();
}

void Ranges::first_to_last() const {
  // Index 0 is the blank row. With a blank and four entries the range runs from index 1 to index
  // 4.
  fak1.choose(1);
  fak2.choose(fak2.drop->count() - 1);
  unv1.choose(1);
  unv2.choose(unv2.drop->count() - 1);
}

void report_read_failure(int code) {
  if (code != db::status::ok) ui::message(db::code_shown(code));
}

}  // namespace headcount
