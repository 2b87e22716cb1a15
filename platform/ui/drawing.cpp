/*
 * Keeps lines, boxes and texts as items in layout units and replays them through one scale factor,
 * so a resize only repaints them larger or smaller. The drawing calls append an item, hand it to
 * reach and ask for a repaint; paintEvent goes through the items in the order they were added, so
 * later ones cover earlier ones. Once with_scroll_bars has run, reach also records the furthest
 * right and bottom edges, and fit_to_items turns them into the pixel size of the surface inside
 * its scroll area.
 */
#include "platform/ui/drawing.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace ui {

DrawingSurface::DrawingSurface(QWidget* parent, double units_wide, double units_high, double natural_scale)
    : QWidget(parent), wide_(units_wide), high_(units_high), natural_(natural_scale) {
  // Rounded up so that no part of a unit is cut: 100.5 units at 1.5 need 150.75 pixels and get
  // 151.
  setMinimumSize(int(std::ceil(wide_ * natural_)), int(std::ceil(high_ * natural_)));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAutoFillBackground(true);
}

void DrawingSurface::set_font(const QString& family, double points, int weight) {
  family_ = family;
  points_ = points;
  weight_ = std::clamp(weight, 400, 1000);
}

void DrawingSurface::line(double x, double y, double width, double height) {
  items_.push_back({DrawnItem::line, x, y, width, height, pen_, {}, {}, family_, points_, weight_});
  reach(items_.back());
  update();
}

void DrawingSurface::box(double x, double y, double width, double height, const QColor& fill) {
  items_.push_back({DrawnItem::box, x, y, width, height, pen_, fill, {}, family_, points_, weight_});
  reach(items_.back());
  update();
}

void DrawingSurface::text(double x, double y, const QString& s) {
  items_.push_back({DrawnItem::text, x, y, 0, 0, pen_, {}, s, family_, points_, weight_});
  reach(items_.back());
  update();
}

double DrawingSurface::scale() const {
  // Without the scroll bars' room, so their coming and going does not change the scale.
  const QSize shown = area_ ? area_->maximumViewportSize() : size();
  // The smaller ratio wins, so the whole layout fits and keeps its shape: 200 x 100 units shown in
  // 500 x 200 pixels give 2.5 and 2.0, hence 2.0.
  return std::min(shown.width() / wide_, shown.height() / high_);
}

namespace {

QFont painted_font(const DrawnItem& it, double natural) {
  QFont font(it.font_family);
  // The points are those of the natural size; the painter's scale does the rest.
  font.setPointSizeF(std::max(1.0, it.font_points / natural));
  font.setWeight(QFont::Weight(it.font_weight));
  return font;
}

}  // namespace

QRectF DrawingSurface::unit_rect(const DrawnItem& it) const {
  if (it.kind != DrawnItem::text) return QRectF(it.x, it.y, it.width, it.height).normalized();
  const QFontMetricsF m(painted_font(it, natural_), this);
  return QRectF(it.x, it.y, m.horizontalAdvance(it.string), m.height());
}

QRectF DrawingSurface::pixel_rect(const DrawnItem& item) const {
  const double f = scale();
  const QRectF r = unit_rect(item);
  return QRectF(r.x() * f, r.y() * f, r.width() * f, r.height() * f);
}

void DrawingSurface::reach(const DrawnItem& item) {
  if (!area_) return;
  const QRectF r = unit_rect(item);
  if (r.right() <= right_ && r.bottom() <= bottom_) return;
  right_ = std::max(right_, r.right());
  bottom_ = std::max(bottom_, r.bottom());
  fit_to_items();
}

QScrollArea* DrawingSurface::with_scroll_bars() {
  if (area_) return area_;
  area_ = new QScrollArea(parentWidget());
  // The natural size passes to the area, with its frame added on both sides; the surface gives up
  // its own minimum so that fit_to_items alone decides its size.
  area_->setMinimumSize(minimumSize() + QSize(2 * area_->frameWidth(), 2 * area_->frameWidth()));
  setMinimumSize(0, 0);
  area_->setWidget(this);
  area_->setWidgetResizable(false);
  area_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  area_->viewport()->installEventFilter(this);
  // Items drawn before the area existed were skipped by reach, so they are measured now.
  for (const DrawnItem& it : items_) reach(it);
  fit_to_items();
  return area_;
}

// As large as the part shown, and larger where the items reach beyond it.
void DrawingSurface::fit_to_items() {
  if (!area_) return;
  const double f = scale();
  const QSize shown = area_->viewport()->size();
  resize(std::max(shown.width(), int(std::ceil(right_ * f))), std::max(shown.height(), int(std::ceil(bottom_ * f))));
}

bool DrawingSurface::eventFilter(QObject* watched, QEvent* event) {
  // The viewport also resizes when a scroll bar comes or goes. The event is only observed and
  // still reaches the viewport.
  if (area_ && watched == area_->viewport() && event->type() == QEvent::Resize) fit_to_items();
  return QWidget::eventFilter(watched, event);
}

void DrawingSurface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const double f = scale();
  p.scale(f, f);
  for (const DrawnItem& it : items_) {
    QPen pen(it.pen);
    pen.setWidthF(1.0 / f);  // a hairline of one pixel whatever the size
    p.setPen(pen);
    switch (it.kind) {
      case DrawnItem::line:
        p.drawLine(QPointF(it.x, it.y), QPointF(it.x + it.width, it.y + it.height));
        break;
      case DrawnItem::box:
        p.setBrush(it.fill);
        p.drawRect(QRectF(it.x, it.y, it.width, it.height).normalized());
        p.setBrush(Qt::NoBrush);
        break;
      case DrawnItem::text: {
        const QFont font = painted_font(it, natural_);
        p.setFont(font);
        const QFontMetricsF m(font, this);
        // drawText places the baseline, while an item's y is the top of its text, so the ascent is
        // added.
        p.drawText(QPointF(it.x, it.y + m.ascent()), it.string);
        break;
      }
    }
  }
}

}  // namespace ui
