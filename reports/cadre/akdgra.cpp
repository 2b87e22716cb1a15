/*
 * Draws the filled and empty cadres of the nine academic titles as bars in a modal window, and
 * copies a wider title list to a spreadsheet with a chart. The window's constructor reads the
 * sums, derives a GraphScale from them and draws the frame; each press of the accept button reads
 * the sums anew but draws them with that stored scale. The spreadsheet has its own path:
 * listed_titles runs a separate statement, and akdgra_workbook builds rows and chart from that
 * list alone.
 */
#include "reports/cadre/akdgra.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <cmath>

#include "platform/ui/drawing.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"

namespace cadre {

namespace {

// The graph's geometry in the window's layout units.
constexpr double origin_x = 15, base_y = 280, plot_height = 240, axis_width = 355, bar_width = 15;
// The bars start at 25, 65 and so on up to 345, so the last one ends at 360, inside the axis that
// runs from 15 to 370.
constexpr double first_bar_x = 25, bar_pitch = 40;
// Vertical positions grow downwards: these three rows of numbers lie under the axis at 280, while
// bars and grid lines go up from it by subtracting.
constexpr double filled_row_y = 290, empty_row_y = 298, total_row_y = 306;
const QColor total_fill(255, 255, 128), filled_fill(255, 128, 128), grid_pen(0, 0, 255);

const char* const bar_labels[academic_titles] = {"PROF.",   "DOÇ.",  "YRD.DOÇ.", "ÖGR.GÖR.", "OKUTMAN",
                                                 "ARŞ.GÖR.", "UZMAN", "ÇEVİRİCİ", "EÖP"};
const char* const title_texts[academic_titles] = {
    "101 - PROFESOR", "102 - DOCENT",  "103 - YRD. DOCENT", "104 - OGRETIM GOREVLISI", "105 - OKUTMAN",
    "106 - ARASTIRMA GOREVLISI", "107 - UZMAN", "108 - CEVIRICI", "109 - EG.OG.PLAN."};

double bar_x(int index) { return first_bar_x + bar_pitch * index; }

}  // namespace

std::array<TitleSums, academic_titles> academic_title_sums(db::Database& db, int* code) {
  const std::map<int, TitleSums> sums =
      title_sums(db, first_academic_title, first_academic_title + academic_titles - 1, code);
  // Zeroed at the start, because title_sums returns no entry for a title without rows and the loop
  // then leaves its place untouched.
  std::array<TitleSums, academic_titles> out{};
  for (int i = 0; i < academic_titles; ++i)
    if (auto it = sums.find(first_academic_title + i); it != sums.end()) out[size_t(i)] = it->second;
  return out;
}

// Example: a largest total of 200 gives 240 / 200 = 1.2 units per cadre and round(200 / 50) = 4
// grid lines; a largest total of 24 gives 10 units per cadre and round(0.48) = 0 lines.
GraphScale graph_scale(const std::array<TitleSums, academic_titles>& sums) {
  GraphScale g;
  for (const TitleSums& s : sums) g.largest = std::max(g.largest, double(s.total()));
  // Guards the division below; with all totals at 0 the defaults stay, and draw_title_bars then
  // writes numbers without bars.
  if (g.largest > 0) {
    g.bars = true;
    g.per_cadre = plot_height / g.largest;
    g.grid_lines = int(std::lround(g.largest / 50));
  }
  return g;
}

// The axes and labels are drawn before set_pen, so the blue pen is chosen just for what follows.
// The frame needs the final scale, since the number of grid lines comes from it.
void draw_graph_frame(ui::DrawingSurface& surface, const GraphScale& scale) {
  surface.set_font(QStringLiteral("MS Sans Serif"), 8, 100);
  surface.line(origin_x, base_y, axis_width, 0);
  surface.line(origin_x, base_y, 0, -plot_height);
  for (int i = 0; i < academic_titles; ++i) surface.text(bar_x(i), base_y + 1, QString::fromUtf8(bar_labels[i]));
  surface.text(1, filled_row_y, QStringLiteral("DOLU:"));
  surface.text(1, empty_row_y, QStringLiteral("BOŞ.:"));
  surface.text(1, total_row_y, QStringLiteral("TOP.:"));
  surface.set_pen(grid_pen);
  // Lines every 240 / k up to the top; the k-th lands on 240 exactly.
  for (int n = 1; n <= scale.grid_lines; ++n) {
    // Multiplied before dividing and then cut to a whole unit: with 4 lines the offsets are 60,
    // 120, 180 and 240, labelled 50, 100, 150 and 200.
    const int y = int(plot_height * n / scale.grid_lines);
    surface.line(origin_x + 1, base_y - y, axis_width, 0);
    surface.text(2, base_y - 3 - y, QString::number(50 * n));
  }
}

// Both bars stand on the same base line, so the order of the two boxes matters: the total goes
// first and the filled part covers its lower end. What stays visible of the total's colour is the
// empty part. At 1.2 units per cadre, a total of 50 with 30 filled gives heights of 60 and 36,
// leaving 24 units for the 20 empty ones.
void draw_title_bars(ui::DrawingSurface& surface, const GraphScale& scale, int index, const TitleSums& sums) {
  const double x = bar_x(index);
  if (scale.bars) {
    // The height is negative because the box grows upwards from the base line.
    surface.box(x, base_y, bar_width, -std::trunc(double(sums.total()) * scale.per_cadre), total_fill);
    surface.box(x, base_y, bar_width, -std::trunc(double(sums.filled) * scale.per_cadre), filled_fill);
  }
  surface.text(x, filled_row_y, QString::number(sums.filled));
  surface.text(x, empty_row_y, QString::number(sums.empty));
  surface.text(x, total_row_y, QString::number(sums.total()));
}

std::vector<ListedTitle> listed_academic_titles(db::Database& db, int* code) { return listed_titles(db, 900, 2000, code); }

std::vector<ListedTitle> listed_titles(db::Database& db, double above, double below, int* code) {
  // The sums are grouped per title before the join, so several cadre rows do not repeat a title.
  // The LEFT JOIN keeps titles that have no cadre rows at all.
  const QString sql =
      QStringLiteral(
          "SELECT t.UNV_KOD, t.UNV_ADI, s.FILLED, s.EMPTY FROM %1 t LEFT JOIN "
          "(SELECT UNV_KOD, SUM(KUL_SAY) AS FILLED, SUM(BOS_SAY) AS EMPTY FROM %2 GROUP BY UNV_KOD) s "
          "ON s.UNV_KOD = t.UNV_KOD WHERE t.XYZ_KOD > :above AND t.XYZ_KOD < :below ORDER BY t.XYZ_KOD, t.UNV_KOD")
          .arg(db.table_ref(schema::Funv::def()), db.table_ref(schema::Fkad::def()));
  std::vector<ListedTitle> out;
  db::Cursor c = db.query(sql, {{QStringLiteral(":above"), above}, {QStringLiteral(":below"), below}});
  int st = 0;
  while ((st = c.next()) == db::status::ok)
    out.push_back({int(c.int_at(0)), c.text_at(1, 79), {c.int_at(2), c.int_at(3)}});
  // Reaching the end of the rows is the normal finish and is reported as ok. After another status
  // the rows read so far are still returned, so a caller that needs a complete list must pass code
  // and check it.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

double chart_axis_max(const std::vector<ListedTitle>& titles) {
  qint64 largest = 0;
  for (const ListedTitle& t : titles) largest = std::max(largest, t.sums.total());
  // Integer division drops the remainder before one hundred is added: 1234 becomes 1300, and an
  // even 1200 also becomes 1300, which leaves room above the tallest column.
  return largest <= 1000 ? 1000 : double((largest / 100 + 1) * 100);
}

sheet::Workbook akdgra_workbook(const std::vector<ListedTitle>& titles) {
  sheet::Workbook wb;
  wb.set_caption(QStringLiteral("AKADEMİK PERSONEL DOLU-BOŞ DURUMU"));
  sheet::Worksheet& ws = wb.sheet();
  ws.set(1, 2, QStringLiteral("Unvan Adı"));
  ws.set(1, 3, QStringLiteral("DOLU"));
  ws.set(1, 4, QStringLiteral("BOŞ"));
  ws.set(1, 5, QStringLiteral("TOP"));
  int r = 1;
  for (const ListedTitle& t : titles) {
    ++r;
    ws.set(r, 2, t.name);
    ws.set(r, 3, double(t.sums.filled));
    ws.set(r, 4, double(t.sums.empty));
    ws.set(r, 5, double(t.sums.total()));
  }
  // Without a title there is nothing to chart.
  if (r < 2) return wb;
  // The range takes the heading row and columns 2 to 4, that is name, filled and empty. Column 5
  // stays out, because the two stacked parts already reach the total.
  sheet::Chart& chart = ws.add_chart(sheet::Range(1, 2, r, 4), 52);
  ws.chart_series_color(chart, 2, 40);
  ws.chart_series_color(chart, 1, 46);
  for (sheet::ChartSeries& s : chart.series) {
    s.value_labels = true;
    s.label_points = 8;
  }
  chart.value_axis_max = chart_axis_max(titles);
  chart.value_axis_major_unit = 100;
  ws.chart_plot_area_color(chart, 2);
  return wb;
}

namespace {

// Keeps a reference to the context, which must outlive the window; akdgra() ensures this by
// running the window modally within its own call.
class AkdgraScreen : public ui::Screen {
 public:
  explicit AkdgraScreen(frame::ScreenContext& context)
      : Screen(QStringLiteral("AKD. PERSONELIN ÜNİVERSİTEDEKİ DOLU - BOŞ GRAFİKSEL DAĞILIMI ( 106 - akdgra )"),
               context.parent),
        context_(context) {
    // The surface has to hold the axis, which ends at 370, and the lowest row of numbers, which is
    // placed at 306.
    surface_ = new ui::DrawingSurface(this, 380, 318);
    surface_->setObjectName(QStringLiteral("GRAFIK"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("PB"));
    bar_->setTextVisible(false);
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("UNVAN"));
    title_->setReadOnly(true);
    title_->setMaxLength(30);
    title_->setMinimumWidth(title_->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 16);
    auto* accept = make_button(QStringLiteral("BKABUL"), QStringLiteral(" Kabul"));
    auto* cancel = make_button(QStringLiteral("BIPTAL"), QString());
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cancel->setToolTip(QStringLiteral("İptal"));
    auto* copy = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    auto legend = [this](const QString& box_label, const QColor& fill, const QString& text_label, const QString& text) {
      auto* row = new QHBoxLayout;
      auto* box = new QLabel(this);
      box->setObjectName(box_label);
      box->setFixedSize(24, 14);
      box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(fill.name()));
      auto* label = new QLabel(text, this);
      label->setObjectName(text_label);
      row->addWidget(box);
      row->addWidget(label);
      row->addStretch(1);
      return row;
    };
    auto* side = new QVBoxLayout;
    side->addWidget(bar_);
    side->addWidget(new QLabel(QStringLiteral("Ünvan ..."), this));
    side->addWidget(title_);
    side->addWidget(accept);
    side->addWidget(cancel);
    side->addSpacing(12);
    side->addLayout(legend(QStringLiteral("BOX1"), filled_fill, QStringLiteral("STRING2"), QStringLiteral("Dolu")));
    // The total's colour stands for the empty cadres here, since the filled bar hides the rest of
    // it.
    side->addLayout(legend(QStringLiteral("BOX2"), total_fill, QStringLiteral("STRING3"), QStringLiteral("Boş")));
    side->addStretch(1);
    side->addWidget(copy);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(surface_, 1);
    layout->addLayout(side);
    connect(accept, &QPushButton::clicked, this, [this] { draw_bars(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(copy, &QPushButton::clicked, this, [this] { copy_to_sheet(); });

    // The scale is fixed from the counts as the window opens; later presses draw with it.
    scale_ = graph_scale(academic_title_sums(context_.db));
    draw_graph_frame(*surface_, scale_);
  }

 private:
  // Runs in one go without returning to the event loop, so the widgets must be repainted by hand
  // for the progress to be seen.
  void draw_bars() {
    bar_->setRange(0, academic_titles);
    bar_->setValue(0);
    const auto sums = academic_title_sums(context_.db);
    for (int i = 0; i < academic_titles; ++i) {
      bar_->setValue(i + 1);
      title_->setText(QString::fromUtf8(title_texts[i]));
      // Uses the scale from the opening of the window, so that new bars fit the grid already
      // drawn.
      draw_title_bars(*surface_, scale_, i, sums[size_t(i)]);
      // The bars appear one by one.
      surface_->repaint();
      title_->repaint();
    }
  }

  void copy_to_sheet() {
    bar_->setValue(0);
    const std::vector<ListedTitle> titles = listed_academic_titles(context_.db);
    // A Qt progress bar with the range 0 to 0 shows a busy indicator, so an empty list still gets
    // a range of 1.
    bar_->setRange(0, std::max(1, int(titles.size())));
    bar_->setValue(int(titles.size()));
    sheet::save_and_open(akdgra_workbook(titles), QStringLiteral("akdgra"));
  }

  frame::ScreenContext& context_;
  ui::DrawingSurface* surface_;
  QProgressBar* bar_;
  QLineEdit* title_;
  GraphScale scale_;
};

}  // namespace

void akdgra(frame::ScreenContext& context) {
  AkdgraScreen screen(context);
  screen.exec();
}

}  // namespace cadre
