/*
 * Plays a report page's recorded picture into a paint engine that collects texts, filled shapes
 * and lines instead of drawing them. For each request a fresh device takes its resolution from the
 * page, a QPainter plays the picture on it, and the collected vectors are moved out. Each of the
 * three page readers plays the page anew and keeps one of those vectors. The remaining functions
 * work on texts already collected and pick them by content or position.
 */
#include "tests/support/page_texts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QStringList>
#include <QTextItem>
#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {

// A paint engine that keeps the texts and the filled rectangles drawn.
class TextEngine : public QPaintEngine {
 public:
  TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& s) override {
    // Only changed state is flagged here, so transform and brush have to be remembered for the
    // draw calls that follow.
    if (s.state() & QPaintEngine::DirtyTransform) transform_ = s.transform();
    if (s.state() & QPaintEngine::DirtyBrush) filled_ = s.brush().style() != Qt::NoBrush;
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  // Outlines and pictures are not read back.
  // A rectangle played back from a picture arrives as a path.
  void drawPath(const QPainterPath& path) override {
    // The brush decides first: a filled path is reduced to its bounding rectangle whatever its
    // shape, and only an unfilled one of two elements counts as a line. Other outlines are
    // dropped.
    if (filled_) rects.push_back(transform_.map(path).boundingRect());
    else if (path.elementCount() == 2) lines.push_back(transform_.map(QLineF(path.elementAt(0), path.elementAt(1))));
  }
  // A line may also come as a polyline of two points.
  void drawPolygon(const QPointF* p, int n, PolygonDrawMode mode) override {
    if (mode == PolylineMode && n == 2) lines.push_back(transform_.map(QLineF(p[0], p[1])));
  }
  void drawPolygon(const QPoint* p, int n, PolygonDrawMode mode) override {
    if (mode == PolylineMode && n == 2) lines.push_back(transform_.map(QLineF(p[0], p[1])));
  }
  void drawLines(const QLineF* l, int n) override {
    for (int i = 0; i < n; ++i) lines.push_back(transform_.map(l[i]));
  }
  void drawLines(const QLine* l, int n) override {
    for (int i = 0; i < n; ++i) lines.push_back(transform_.map(QLineF(l[i])));
  }
  void drawRects(const QRectF* r, int n) override {
    // Having filled_ in the loop condition means rectangles drawn without a brush leave no entry.
    for (int i = 0; filled_ && i < n; ++i) rects.push_back(transform_.mapRect(r[i]));
  }
  void drawRects(const QRect* r, int n) override {
    for (int i = 0; filled_ && i < n; ++i) rects.push_back(transform_.mapRect(QRectF(r[i])));
  }
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    // The report sizes its fonts in the page's unit, thousandths of an inch; a played
    // picture may hand the size back as points at the device's resolution.
    const QFont f = item.font();
    const double dpi = paintDevice() ? paintDevice()->logicalDpiY() : 96;
    // pixelSize() is -1 for a font set in points, which selects the second branch. At 1000 dpi a
    // 10 point font gives 10 * 1000 / 72 = 138.9, and the next line turns that back into 10.
    const double mils = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * dpi / 72.0;
    const double points = mils * 72.0 / 1000.0;
    // Only the position goes through the transform; the size comes from the font alone.
    texts.push_back({item.text(), transform_.map(p), points});
  }
  Type type() const override { return QPaintEngine::User; }

  std::vector<PageText> texts;
  std::vector<QRectF> rects;
  std::vector<QLineF> lines;

 private:
  QTransform transform_;
  bool filled_ = false;
};

// A device of the page's own resolution, so the page plays unscaled.
class TextDevice : public QPaintDevice {
 public:
  explicit TextDevice(const QPicture& page) : dpi_x_(page.logicalDpiX()), dpi_y_(page.logicalDpiY()) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  // Mutable because paintEngine() is const yet must hand out a non-const pointer to it.
  mutable TextEngine engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
      case PdmHeight: return 20000;
      case PdmWidthMM:
      case PdmHeightMM: return 500;
      case PdmNumColors: return 0x7fffffff;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmPhysicalDpiX: return dpi_x_;
      case PdmDpiY:
      case PdmPhysicalDpiY: return dpi_y_;
      case PdmDevicePixelRatio: return 1;
      // Qt expects this metric as the ratio times a fixed scale, so a ratio of 1 is the scale
      // itself.
      case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  int dpi_x_, dpi_y_;
};

}  // namespace

namespace {

struct Played {
  std::vector<PageText> texts;
  std::vector<QRectF> rects;
  std::vector<QLineF> lines;
};

Played played(const report::Pages& pages, int index) {
  Played out;
  // An index outside the document yields three empty vectors, so callers can't tell it from a
  // blank page.
  if (index < 0 || index >= pages.count()) return out;
  QPicture page = pages.picture(index);
  TextDevice device(page);
  QPainter painter(&device);
  page.play(&painter);
  // Painting ends before the engine's vectors are moved out, so nothing can still be writing to
  // them.
  painter.end();
  out.texts = std::move(device.engine.texts);
  out.rects = std::move(device.engine.rects);
  out.lines = std::move(device.engine.lines);
  return out;
}

}  // namespace

std::vector<PageText> page_texts(const report::Pages& pages, int index) { return played(pages, index).texts; }

std::vector<QRectF> page_filled_rects(const report::Pages& pages, int index) { return played(pages, index).rects; }

std::vector<QLineF> page_rules(const report::Pages& pages, int index) { return played(pages, index).lines; }

// The match is exact, including case and blanks. The pointer refers into the caller's vector, so
// that vector must outlive it and stay unchanged.
const PageText* find_text(const std::vector<PageText>& texts, const QString& text) {
  for (const PageText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

// Both bounds and the slack are inclusive: x 100 with slack 5 accepts starts from 95 to 105.
// Matches are joined in the order of the vector, not sorted by position.
QString text_near(const std::vector<PageText>& texts, double x, double top, double bottom, double slack) {
  QStringList found;
  for (const PageText& t : texts)
    if (t.at.y() >= top && t.at.y() <= bottom && std::abs(t.at.x() - x) <= slack) found << t.text;
  return found.join(QLatin1Char(' '));
}

std::vector<PageText> texts_beside(const std::vector<PageText>& texts, const QString& caption) {
  const PageText* head = find_text(texts, caption);
  std::vector<PageText> out;
  if (!head) return out;
  // Baselines less than 5 units apart count as one row. The caption is left out by address, so a
  // second text with the same wording stays in.
  for (const PageText& t : texts)
    if (std::abs(t.at.y() - head->at.y()) < 5 && &t != head) out.push_back(t);
  // The stable sort keeps texts with equal x in their order in the input.
  std::stable_sort(out.begin(), out.end(), [](const PageText& a, const PageText& b) { return a.at.x() < b.at.x(); });
  return out;
}

QStringList row_texts(const std::vector<PageText>& texts, const QString& caption) {
  QStringList out;
  for (const PageText& t : texts_beside(texts, caption)) out << t.text;
  return out;
}

}  // namespace testing_support

namespace testing_support {

std::vector<PageText> texts_on_line(const std::vector<PageText>& texts, const PageText& anchor) {
  std::vector<PageText> line;
  for (const PageText& p : texts)
    if (std::abs(p.at.y() - anchor.at.y()) < 1 && &p != &anchor) line.push_back(p);
  std::sort(line.begin(), line.end(), [](const PageText& a, const PageText& b) { return a.at.x() < b.at.x(); });
  return line;
}

}  // namespace testing_support
