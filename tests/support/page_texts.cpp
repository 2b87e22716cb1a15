#include "tests/support/page_texts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <cmath>

namespace testing_support {

namespace {

// Keeps the texts and lets everything else go.
class TextRecorder : public QPaintEngine {
 public:
  TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawLines(const QLineF*, int) override {}
  void drawLines(const QLine*, int) override {}
  void drawRects(const QRectF*, int) override {}
  void drawRects(const QRect*, int) override {}
  void drawPath(const QPainterPath&) override {}
  void drawEllipse(const QRectF&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    texts.push_back({item.text(), painter()->transform().map(p)});
  }
  Type type() const override { return User; }
  std::vector<DrawnText> texts;
};

class Device : public QPaintDevice {
 public:
  explicit Device(int dpi) : dpi_(dpi) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable TextRecorder engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return 20000;
      case PdmHeight: return 20000;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return dpi_;
      case PdmDepth: return 32;
      case PdmNumColors: return INT_MAX;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  int dpi_;
};

}  // namespace

std::vector<DrawnText> drawn_texts(const QPicture& page) {
  // Played back at the resolution it was recorded at, the page keeps its own units.
  Device device(page.logicalDpiX());
  {
    QPainter p(&device);
    p.drawPicture(0, 0, page);
  }
  return device.engine.texts;
}

QString text_near(const std::vector<DrawnText>& texts, double x, double top, double bottom, double slack) {
  QStringList found;
  for (const DrawnText& t : texts)
    if (t.at.y() >= top && t.at.y() <= bottom && std::abs(t.at.x() - x) <= slack) found << t.text;
  return found.join(QLatin1Char(' '));
}

}  // namespace testing_support
