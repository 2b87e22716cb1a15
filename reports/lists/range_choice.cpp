/*
 * Builds the box with the main-unit and title ranges and reads the chosen bounds back from it.
 * make() has to come first, since it creates the entries that value() and fill_empty_tops() work
 * on; before it value() gives zeros and fill_empty_tops() does nothing.
 */
#include "reports/lists/range_choice.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace lists {

QWidget* RangeChoice::make(frame::ScreenContext& context, QWidget* parent, const QString& unit_caption,
                           const QString& title_caption) {
  const frame::CodeLists* lists = context.state.code_lists.get();
  auto* box = new QWidget(parent);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  // A second make() replaces these ranges, and value() then reads only the new box.
  ranges_ = std::make_unique<headcount::Ranges>(
      box, lists ? &lists->HANAKODQUE : nullptr, QStringLiteral("MANA"), QStringLiteral("KOD"),
      lists ? &lists->UNVQUE : nullptr, QStringLiteral("UNV_ADI"), QStringLiteral("UNV_KOD"));
  grid_ = headcount::range_grid(box, {{unit_caption, {&ranges_->fak1, &ranges_->fak2}}, {title_caption, {&ranges_->unv1, &ranges_->unv2}}});
  column->addLayout(grid_);
  column->addStretch(1);
  headcount::set_bound(ranges_->fak1, lists ? lists->main_unit_code_first : 0);
  headcount::set_bound(ranges_->fak2, lists ? lists->main_unit_code_last : 0);
  headcount::set_bound(ranges_->unv1, 101);
  headcount::set_bound(ranges_->unv2, 300);
  return box;
}

// Tests the text and not the value, so a typed 0 stays and only a blank entry gets its top.
void RangeChoice::fill_empty_tops(int unit_top, int title_top) const {
  if (!ranges_) return;
  if (ranges_->fak2.code->text().trimmed().isEmpty()) headcount::set_bound(ranges_->fak2, unit_top);
  if (ranges_->unv2.code->text().trimmed().isEmpty()) headcount::set_bound(ranges_->unv2, title_top);
}

UnitTitleRange RangeChoice::value() const {
  if (!ranges_) return {};
  return {ranges_->fak1.value(), ranges_->fak2.value(), ranges_->unv1.value(), ranges_->unv2.value()};
}

}  // namespace lists
