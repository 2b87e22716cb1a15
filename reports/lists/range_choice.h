#pragma once
// The main-unit and title ranges of the printed lists: drops over the main
// units (`HANAKODQUE`) and the titles (`UNVQUE`), each with its code entry
// FAK1, FAK2, UNV1, UNV2; at opening the login's first and last main unit and
// the titles 101 to 300.
#include <QWidget>
#include <memory>

#include "frame/screen_registry.h"
#include "reports/headcount/list_screen.h"

class QGridLayout;

namespace lists {

struct UnitTitleRange {
  int fak1 = 0, fak2 = 0, unv1 = 0, unv2 = 0;
};

class RangeChoice {
 public:
  // The box of both ranges; `grid` takes further rows of the window's own.
  QWidget* make(frame::ScreenContext& context, QWidget* parent, const QString& unit_caption = QStringLiteral(" Ana Birim ......."),
                const QString& title_caption = QStringLiteral("Ünvan .........."));
  UnitTitleRange value() const;
  // An empty upper bound becomes `unit_top` or `title_top`, shown in its entry.
  void fill_empty_tops(int unit_top, int title_top) const;
  QGridLayout* grid() const { return grid_; }

 private:
  std::unique_ptr<headcount::Ranges> ranges_;
  QGridLayout* grid_ = nullptr;
};

}  // namespace lists
