#pragma once
// The academic cadre occupancy graph: filled and empty cadres of the nine
// academic titles drawn as bars on the window, and every academic title of the
// title list copied to a spreadsheet with a stacked column chart.
#include <array>
#include <vector>

#include "frame/screen_registry.h"
#include "platform/sheet/workbook.h"
#include "reports/cadre/cadre_counts.h"

namespace ui {
class DrawingSurface;
}

namespace cadre {

// The nine titles 101 to 109 in order, 0 and 0 for a title without rows.
std::array<TitleSums, academic_titles> academic_title_sums(db::Database& db, int* code = nullptr);

// The graph's scale from the largest total M of the nine: height units per
// cadre (240 / M) and the grid lines every 240 / round(M / 50). With no cadres
// there are no bars; below 25 the bars stand but no grid line does.
struct GraphScale {
  double largest = 0;
  bool bars = false;
  double per_cadre = 0;
  int grid_lines = 0;
};
GraphScale graph_scale(const std::array<TitleSums, academic_titles>& sums);

// The axes, title and row labels and the grid, as the window opens.
void draw_graph_frame(ui::DrawingSurface& surface, const GraphScale& scale);
// The bars and numbers of title `index` (0 for 101).
void draw_title_bars(ui::DrawingSurface& surface, const GraphScale& scale, int index, const TitleSums& sums);

// The titles the spreadsheet lists: list group (XYZ_KOD) strictly between 900
// and 2000, in its order, with their sums; one statement.
struct ListedTitle {
  int code = 0;
  QString name;
  TitleSums sums;
};
std::vector<ListedTitle> listed_academic_titles(db::Database& db, int* code = nullptr);
// The same over the titles whose list group lies strictly between the bounds.
std::vector<ListedTitle> listed_titles(db::Database& db, double above, double below, int* code = nullptr);

// The chart's value axis: 1000 in steps of 100 while every total fits, else
// the next hundred above the largest, so no bar is cut off.
double chart_axis_max(const std::vector<ListedTitle>& titles);

sheet::Workbook akdgra_workbook(const std::vector<ListedTitle>& titles);

void akdgra(frame::ScreenContext& context);

}  // namespace cadre
