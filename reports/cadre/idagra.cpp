/*
 * Draws the filled and empty administrative cadres of each title as figures and a bar. The accept
 * button reads the sums and draws the legend and then one line per title downwards; the window
 * stays open and can be drawn again. The drawing functions take only a surface and their data, so
 * they hold no state between lines.
 */
#include "reports/cadre/idagra.h"

#include <QBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>

#include "platform/ui/drawing.h"
#include "platform/ui/progress.h"
#include "platform/ui/screen.h"

namespace cadre {

namespace {

const QColor filled_fill(255, 128, 128), empty_fill(255, 255, 128);
// The position moves before each line is drawn, so the first title stands at 20, clear of the
// legend boxes that end at 15, and the third at 40. A bar height of 7 leaves 3 units between bars.
constexpr double first_line = 10, line_step = 10, bar_x = 204, bar_height = 7;
// Every list group above 2000.
constexpr double no_upper_group = 1e12;

}  // namespace

std::vector<ListedTitle> administrative_title_sums(db::Database& db, int* code) {
  return listed_titles(db, 2000, no_upper_group, code);
}

void draw_idagra_legend(ui::DrawingSurface& surface) {
  surface.box(135, 6, 18, 9, filled_fill);
  surface.text(136, 7, QStringLiteral("Dolu"));
  surface.box(154, 6, 18, 9, empty_fill);
  surface.text(156, 7, QStringLiteral("Boş"));
  surface.text(176, 7, QStringLiteral("TOP"));
}

void draw_idagra_line(ui::DrawingSurface& surface, double y, const ListedTitle& title) {
  surface.text(5, y, title.name);
  // The three figures stand under the legend's "Dolu", "Boş" and "TOP", so the two sets of
  // positions have to move together.
  surface.text(136, y, QString::number(title.sums.filled));
  surface.text(160, y, QString::number(title.sums.empty));
  surface.text(186, y, QString::number(title.sums.total()));
  // No box for a title without cadres.
  if (title.sums.total() != 0) surface.box(bar_x, y, double(title.sums.total()), bar_height, empty_fill);
  // Drawn second, over the left part of the whole bar. With 9 filled and 3 empty cadres the first
  // box runs from 204 to 216 and this one to 213, which leaves 3 units of the empty colour in
  // sight.
  if (title.sums.filled != 0) surface.box(bar_x, y, double(title.sums.filled), bar_height, filled_fill);
}

namespace {

class IdagraScreen : public ui::Screen {
 public:
  explicit IdagraScreen(frame::ScreenContext& context)
      : Screen(QStringLiteral("İDARİ PERSONELİN ÜNİVERSİTEDEKİ DOLU - BOŞ GRAFİKSEL DAĞILIMI ( 33 - idagra )"),
               context.parent),
        context_(context) {
    surface_ = new ui::DrawingSurface(this, 400, 300);
    surface_->setObjectName(QStringLiteral("GRAFIK"));
    // The window's font, which the graph is written in.
    surface_->set_font(QStringLiteral("MS Sans Serif"), 8, 100);
    QScrollArea* area = surface_->with_scroll_bars();
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("PB"));
    bar_->setTextVisible(false);
    bar_->setRange(0, 10);
    bar_->setValue(0);
    auto* accept = make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"));
    auto* cancel = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
    auto* side = new QHBoxLayout;
    side->addWidget(bar_, 1);
    side->addWidget(accept);
    side->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area, 1);
    layout->addLayout(side);
    connect(accept, &QPushButton::clicked, this, [this] { draw(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  }

 private:
  // Drawn over what is there, at the same places.
  void draw() {
    // The 10 is the upper end of the bar's range set in the constructor, and the two must agree.
    // The bar shows that work goes on, not what share of the titles is done.
    ui::RowProgress progress(bar_, 10, ui::WrapForm::add_then_wrap);
    progress.reset();
    draw_idagra_legend(*surface_);
    double y = first_line;
    // The sums are read once, before the first line, and the list lives until the loop ends.
    for (const ListedTitle& t : administrative_title_sums(context_.db)) {
      y += line_step;
      draw_idagra_line(*surface_, y, t);
      progress.step();
    }
    bar_->setValue(progress.value());
    surface_->repaint();
  }

  frame::ScreenContext& context_;
  ui::DrawingSurface* surface_;
  QProgressBar* bar_;
};

}  // namespace

void idagra(frame::ScreenContext& context) {
  IdagraScreen screen(context);
  screen.exec();
}

}  // namespace cadre
