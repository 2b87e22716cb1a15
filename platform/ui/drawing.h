#pragma once
// A surface that graphs are drawn on as the original drew on its windows:
// lines from a start point with a width and a height, boxes with a fill, texts
// at a point, all in the window's layout units and in the pen colour and font
// current when each was drawn. What is drawn stays until the window closes;
// it scales with the surface, and tests read it back as items. A surface
// given scroll bars keeps the scale of the part shown and scrolls to what is
// drawn beyond it.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

class QScrollArea;

namespace ui {

struct DrawnItem {
  enum Kind { line, box, text } kind = line;
  // A line or box runs from (x, y) by (width, height); either may be negative.
  double x = 0, y = 0, width = 0, height = 0;
  QColor pen;
  QColor fill;     // boxes
  QString string;  // texts, their top left at (x, y)
  QString font_family;
  double font_points = 0;
  int font_weight = 400;
};

class DrawingSurface : public QWidget {
 public:
  // `units_wide` x `units_high` layout units; at its natural size one unit is
  // `natural_scale` pixels, as a dialog unit of the original was about 1.5.
  DrawingSurface(QWidget* parent, double units_wide, double units_high, double natural_scale = 1.5);

  void set_pen(const QColor& c) { pen_ = c; }
  // Weights as 1 to 1000; below 400 (normal) the plain face is drawn, fonts having no thinner one.
  void set_font(const QString& family, double points, int weight = 400);
  void line(double x, double y, double width, double height);
  void box(double x, double y, double width, double height, const QColor& fill);
  void text(double x, double y, const QString& s);

  const std::vector<DrawnItem>& items() const { return items_; }
  // Pixels per layout unit at the surface's present size (of the part shown, with scroll bars).
  double scale() const;

  // Puts the surface into a scroll area, which takes its place in layouts.
  QScrollArea* with_scroll_bars();
  QScrollArea* scroll_area() const { return area_; }
  // Where an item lies on the surface, in pixels.
  QRectF pixel_rect(const DrawnItem& item) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  double wide_, high_, natural_;
  QColor pen_ = Qt::black;
  QString family_ = QStringLiteral("MS Sans Serif");
  double points_ = 8;
  int weight_ = 400;
  std::vector<DrawnItem> items_;
  QScrollArea* area_ = nullptr;
  double right_ = 0, bottom_ = 0;  // how far the items reach, in units
  void reach(const DrawnItem& item);
  void fit_to_items();
  QRectF unit_rect(const DrawnItem& item) const;
};

}  // namespace ui
