#include "platform/ui/drawing.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ui {

DrawingSurface::DrawingSurface(QWidget* parent, double units_wide, double units_high, double natural_scale)
    : QWidget(parent), wide_(units_wide), high_(units_high), natural_(natural_scale) {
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
  update();
}

void DrawingSurface::box(double x, double y, double width, double height, const QColor& fill) {
  items_.push_back({DrawnItem::box, x, y, width, height, pen_, fill, {}, family_, points_, weight_});
  update();
}

void DrawingSurface::text(double x, double y, const QString& s) {
  items_.push_back({DrawnItem::text, x, y, 0, 0, pen_, {}, s, family_, points_, weight_});
  update();
}

double DrawingSurface::scale() const { return std::min(width() / wide_, height() / high_); }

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
        QFont font(it.font_family);
        // The points are those of the natural size; the painter's scale does the rest.
        font.setPointSizeF(std::max(1.0, it.font_points / natural_));
        font.setWeight(QFont::Weight(it.font_weight));
        p.setFont(font);
        const QFontMetricsF m(font, this);
        p.drawText(QPointF(it.x, it.y + m.ascent()), it.string);
        break;
      }
    }
  }
}

}  // namespace ui
