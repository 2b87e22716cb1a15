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

// A paint engine that keeps the texts drawn and nothing else.
class TextEngine : public QPaintEngine {
 public:
  TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& s) override {
    if (s.state() & QPaintEngine::DirtyTransform) transform_ = s.transform();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  // Lines, boxes and pictures are not read back.
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawLines(const QLineF*, int) override {}
  void drawLines(const QLine*, int) override {}
  void drawRects(const QRectF*, int) override {}
  void drawRects(const QRect*, int) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    texts.push_back({item.text(), transform_.map(p)});
  }
  Type type() const override { return QPaintEngine::User; }

  std::vector<PageText> texts;

 private:
  QTransform transform_;
};

// A device of the page's own resolution, so the page plays unscaled.
class TextDevice : public QPaintDevice {
 public:
  explicit TextDevice(const QPicture& page) : dpi_x_(page.logicalDpiX()), dpi_y_(page.logicalDpiY()) {}
  QPaintEngine* paintEngine() const override { return &engine; }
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
      case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  int dpi_x_, dpi_y_;
};

}  // namespace

std::vector<PageText> page_texts(const report::Pages& pages, int index) {
  if (index < 0 || index >= pages.count()) return {};
  QPicture page = pages.picture(index);
  TextDevice device(page);
  QPainter painter(&device);
  page.play(&painter);
  painter.end();
  return device.engine.texts;
}

const PageText* find_text(const std::vector<PageText>& texts, const QString& text) {
  for (const PageText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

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
  for (const PageText& t : texts)
    if (std::abs(t.at.y() - head->at.y()) < 5 && &t != head) out.push_back(t);
  std::stable_sort(out.begin(), out.end(), [](const PageText& a, const PageText& b) { return a.at.x() < b.at.x(); });
  return out;
}

QStringList row_texts(const std::vector<PageText>& texts, const QString& caption) {
  QStringList out;
  for (const PageText& t : texts_beside(texts, caption)) out << t.text;
  return out;
}

}  // namespace testing_support
