/*
 * Checks the idagra window, which draws a line of figures and a bar for each listed administrative
 * title. The tests add titles and cadre rows, open the window, press BKABUL and look up the
 * surface's drawn items by position, so the layout numbers serve as keys. Each press adds to the
 * item list without clearing it, which decides how a repeated drawing is compared. Later tests
 * cover large sums, scrolling and the number of statements.
 */
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/ui/drawing.h"
#include "reports/cadre/idagra.h"
#include "tests/support/cadre_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

const QColor red(255, 128, 128), yellow(255, 255, 128);

class Idagra : public CadreRecords {
 protected:
  // A title's place in the graph follows XYZ_KOD, not its code. The group is written after
  // add_title, because an UPDATE before it would find no row to change.
  void listed(int code, const QString& name, int group) {
    add_title(code, name);
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Funv::def()) + " SET XYZ_KOD = " + QString::number(group) +
                      " WHERE UNV_KOD = " + QString::number(code)),
              0);
  }
  void cadres(int ana, int title, int der, int kul, int bos) { add_book(book_row(ana, 0, 0, title, der, kul + bos, kul, bos)); }
  void with_graph(const std::function<void(QDialog*, ui::DrawingSurface*)>& steps) {
    with_screen([](frame::ScreenContext& c) { cadre::idagra(c); },
                [&](QDialog* d) { steps(d, child<ui::DrawingSurface>(d, "GRAFIK")); });
  }
};

// The last match wins, so after a repeated drawing the newest text comes back; an empty result
// means nothing is drawn at that point.
QString text_at(const std::vector<ui::DrawnItem>& items, double x, double y) {
  QString out;
  for (const ui::DrawnItem& i : items)
    if (i.kind == ui::DrawnItem::text && i.x == x && i.y == y) out = i.string;
  return out;
}
// The boxes drawn at (x, y), in order, as (width, fill).
std::vector<std::pair<double, QColor>> boxes_at(const std::vector<ui::DrawnItem>& items, double x, double y) {
  std::vector<std::pair<double, QColor>> out;
  for (const ui::DrawnItem& i : items)
    if (i.kind == ui::DrawnItem::box && i.x == x && i.y == y) out.push_back({i.width, i.fill});
  return out;
}

// Şef has 30 + 5 filled and 10 + 5 empty, so its line reads 35, 15 and 50, and a red box of 35
// over a yellow one of 50 leaves 15 yellow. Sınırda and Profesör, with groups 2000 and 1101, are
// not above 2000 and get no line.
TEST_F(Idagra, LegendAndALinePerAdministrativeTitle) {
  listed(2101, "Şef", 2101);
  listed(2102, "Memur", 2150);
  listed(2103, "Teknisyen", 2120);  // between the two by its list group
  listed(2000, "Sınırda", 2000);    // not above 2000
  listed(101, "Profesör", 1101);
  cadres(1, 2101, 1, 30, 10);
  cadres(2, 2101, 5, 5, 5);  // every unit and degree
  cadres(1, 2102, 1, 0, 25);  // only empty cadres
  cadres(1, 2000, 1, 9, 9);
  with_graph([&](QDialog* d, ui::DrawingSurface* s) {
    EXPECT_EQ(d->windowTitle(), "İDARİ PERSONELİN ÜNİVERSİTEDEKİ DOLU - BOŞ GRAFİKSEL DAĞILIMI ( 33 - idagra )");
    EXPECT_TRUE(s->items().empty()) << "nothing before Kabul";
    press(d, "BKABUL");
    // A copy, not a reference: the second press appends to the surface's own list, and the
    // comparison needs the first picture as it was.
    const std::vector<ui::DrawnItem> items = s->items();
    // The legend.
    ASSERT_GE(items.size(), 5u);
    EXPECT_TRUE(items[0].kind == ui::DrawnItem::box && items[0].x == 135 && items[0].y == 6 && items[0].width == 18 &&
                items[0].height == 9 && items[0].fill == red);
    EXPECT_TRUE(items[2].kind == ui::DrawnItem::box && items[2].x == 154 && items[2].y == 6 && items[2].width == 18 &&
                items[2].height == 9 && items[2].fill == yellow);
    EXPECT_EQ(text_at(items, 136, 7), "Dolu");
    EXPECT_EQ(text_at(items, 156, 7), "Boş");
    EXPECT_EQ(text_at(items, 176, 7), "TOP");
    // In list-group order, 10 apart from 20.
    EXPECT_EQ(text_at(items, 5, 20), "Şef");
    EXPECT_EQ(text_at(items, 5, 30), "Teknisyen");
    EXPECT_EQ(text_at(items, 5, 40), "Memur");
    EXPECT_EQ(text_at(items, 5, 50), "");
    struct Line {
      double y;
      const char *filled, *empty, *total;
      std::vector<std::pair<double, QColor>> boxes;
    };
    const Line lines[] = {
        {20, "35", "15", "50", {{50, yellow}, {35, red}}},
        {30, "0", "0", "0", {}},              // no cadre rows: no box
        {40, "0", "25", "25", {{25, yellow}}},  // only empty cadres: yellow alone
    };
    for (const Line& l : lines) {
      EXPECT_EQ(text_at(items, 136, l.y), l.filled) << l.y;
      EXPECT_EQ(text_at(items, 160, l.y), l.empty) << l.y;
      EXPECT_EQ(text_at(items, 186, l.y), l.total) << l.y;
      EXPECT_EQ(boxes_at(items, 204, l.y), l.boxes) << l.y;
    }
    for (const ui::DrawnItem& i : items) {
      if (i.kind == ui::DrawnItem::box && i.x == 204) EXPECT_EQ(i.height, 7);
      EXPECT_EQ(i.font_family, "MS Sans Serif");
      EXPECT_EQ(i.font_points, 8);
    }
    EXPECT_EQ(child<QProgressBar>(d, "PB")->value(), 3);
    screenshot(d, "idagra.png");
    // Drawn again over the first picture, the same items.
    press(d, "BKABUL");
    ASSERT_EQ(s->items().size(), 2 * items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      const ui::DrawnItem& again = s->items()[items.size() + i];
      EXPECT_TRUE(again.kind == items[i].kind && again.x == items[i].x && again.y == items[i].y &&
                  again.width == items[i].width && again.string == items[i].string && again.fill == items[i].fill)
          << i;
    }
  });
}

// Title k stands at y = 10 + 10 * k, so the 60th is at 610, below the window's edge, and its bar
// of 1,000 + 2,000 runs past the right one.
TEST_F(Idagra, LargeSumsAreWholeAndFarItemsAreReachedByScrolling) {
  for (int k = 1; k <= 60; ++k) listed(2100 + k, QString("Ünvan %1").arg(k), 2100 + k);
  cadres(1, 2101, 1, 20000, 0);
  cadres(2, 2101, 1, 20000, 0);  // 40,000 filled: past a 16-bit sum
  cadres(1, 2160, 1, 1000, 2000);  // the 60th title, 3,000 wide
  with_graph([&](QDialog* d, ui::DrawingSurface* s) {
    d->resize(900, 600);
    d->show();
    // Lets Qt lay out the resized window; the call after the press does the same for the scroll
    // ranges once the picture has grown.
    QApplication::processEvents();
    press(d, "BKABUL");
    QApplication::processEvents();
    // A reference will do here, as nothing more is drawn, and name and bar below point into this
    // list.
    const std::vector<ui::DrawnItem>& items = s->items();
    EXPECT_EQ(text_at(items, 136, 20), "40000");
    EXPECT_EQ(boxes_at(items, 204, 20), (std::vector<std::pair<double, QColor>>{{40000, yellow}, {40000, red}}));
    EXPECT_EQ(text_at(items, 5, 610), "Ünvan 60");
    EXPECT_EQ(child<QProgressBar>(d, "PB")->value(), 0) << "60 steps, wrapping at 10";
    QScrollArea* area = s->scroll_area();
    ASSERT_TRUE(area);
    const double scale = s->scale();
    // The 60th line and the end of its bar, brought into view by the scroll bars.
    const ui::DrawnItem* name = nullptr;
    const ui::DrawnItem* bar = nullptr;
    for (const ui::DrawnItem& i : items) {
      if (i.kind == ui::DrawnItem::text && i.y == 610 && i.x == 5) name = &i;
      if (i.kind == ui::DrawnItem::box && i.y == 610 && i.width == 3000) bar = &i;
    }
    ASSERT_TRUE(name && bar);
    // The scroll bars' values are the surface point at the viewport's top left, which puts the
    // shown rectangle in the same coordinates as pixel_rect.
    auto visible = [&](const QRectF& r) {
      const QRectF shown(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value(),
                         area->viewport()->width(), area->viewport()->height());
      return shown.contains(r);
    };
    // As far as the scroll bars go toward the item: all of it comes into view.
    auto scroll_to = [&](const QRectF& r) {
      // ensureVisible brings a point into view with margins around it; the item's centre with half
      // its size plus 2 as margins takes in the whole item.
      area->ensureVisible(int(r.center().x()), int(r.center().y()), int(r.width() / 2) + 2, int(r.height() / 2) + 2);
    };
    EXPECT_FALSE(visible(s->pixel_rect(*name))) << "below the window at first";
    scroll_to(s->pixel_rect(*name));
    EXPECT_TRUE(visible(s->pixel_rect(*name)));
    const QRectF end = s->pixel_rect(*bar);
    // Just the last two pixels of the bar, since a bar wider than the viewport could never be
    // contained in it whole.
    const QRectF bar_end(end.right() - 2, end.top(), 2, end.height());
    EXPECT_FALSE(visible(bar_end));
    scroll_to(bar_end);
    EXPECT_TRUE(visible(bar_end));
    screenshot(d, "idagra_scrolled.png");
    EXPECT_EQ(s->scale(), scale) << "scrolling keeps the scale";
    EXPECT_DOUBLE_EQ(s->pixel_rect(items[0]).width(), 18 * scale);
  });
}

// The limit stays the same when the titles grow from 5 to 40, so the sums cannot be read title by
// title.
TEST_F(Idagra, OneStatementAPress) {
  for (int k = 1; k <= 5; ++k) listed(2100 + k, "Ünvan", 2100 + k);
  for (int k = 1; k <= 5; ++k) cadres(k, 2100 + k, 1, k, 1);
  with_graph([&](QDialog* d, ui::DrawingSurface*) {
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    for (int k = 6; k <= 40; ++k) listed(2100 + k, "Ünvan", 2100 + k);
    for (int k = 1; k <= 40; ++k) cadres(k, 2100 + k, 2, k, 1);
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
  });
}

}  // namespace
