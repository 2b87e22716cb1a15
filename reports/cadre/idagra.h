#pragma once
// The administrative cadre occupancy graph (`idagra`): for every title whose
// list group (XYZ_KOD) is above 2000, in that order, its filled and empty
// cadres over the whole university, their total and a bar of two colours,
// one window unit per cadre, drawn on the window under a legend. The sums come
// from one grouped statement; the window scrolls to titles and bars beyond it.
#include "frame/screen_registry.h"
#include "reports/cadre/akdgra.h"

namespace ui {
class DrawingSurface;
}

namespace cadre {

std::vector<ListedTitle> administrative_title_sums(db::Database& db, int* code = nullptr);

// The legend at the top.
void draw_idagra_legend(ui::DrawingSurface& surface);
// The line of the title at `y`: name, figures and bar.
void draw_idagra_line(ui::DrawingSurface& surface, double y, const ListedTitle& title);

void idagra(frame::ScreenContext& context);

}  // namespace cadre
