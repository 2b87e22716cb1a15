/*
 * Draws the named pictures of the cards on demand and keeps each finished image for the life of
 * the process. A request looks in the cache first, then in the table that maps a name to a
 * painting function, and stores the result. The seal painter serves two names that differ only in
 * colour, while the other names go to the front and back painters of the card designs. The cache
 * is a plain static without a lock, so requests have to come from one thread at a time.
 */
#include "cards/card_pictures.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "cards/faculty_card_pictures.h"

namespace cards {

namespace {

// A round seal: a ring, an open book under a star and the initial, dark red
// unless the card prints its names in another colour.
QImage velmora_logo(QColor red = QColor(128, 0, 0)) {
  QImage img(300, 300, QImage::Format_ARGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(red, 14));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(12, 12, 276, 276));
  p.setPen(QPen(red, 4));
  p.drawEllipse(QRectF(36, 36, 228, 228));
  p.setPen(Qt::NoPen);
  p.setBrush(red);
  QPainterPath book;
  book.moveTo(70, 190);
  book.cubicTo(100, 175, 130, 178, 150, 195);
  book.cubicTo(170, 178, 200, 175, 230, 190);
  book.lineTo(230, 215);
  // The lower edge runs back from right to left, so the outline closes into one filled shape.
  book.cubicTo(200, 202, 170, 205, 150, 222);
  book.cubicTo(130, 205, 100, 202, 70, 215);
  book.closeSubpath();
  p.drawPath(book);
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    // Starts straight up, since y grows downward, and turns 36 degrees a step. For i = 0 the point
    // is (150, 60), the top tip; odd points fall on the inner radius.
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 == 0 ? 28 : 11;
    const QPointF at(150 + r * std::cos(a), 88 + r * std::sin(a));
    if (i == 0) star.moveTo(at);
    else star.lineTo(at);
  }
  star.closeSubpath();
  p.drawPath(star);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(62);
  f.setBold(true);
  p.setFont(f);
  p.setPen(red);
  p.drawText(QRectF(60, 108, 180, 70), Qt::AlignCenter, QStringLiteral("V"));
  return img;
}

// Holds functions rather than images, so building the table on the first call paints nothing.
const QHash<QString, std::function<QImage()>>& painters() {
  static const QHash<QString, std::function<QImage()>> all = {
      {QStringLiteral("Velmora.jpg"), [] { return velmora_logo(); }},
      {QStringLiteral("log2.bmp"), [] { return velmora_logo(QColor(0, 0, 255)); }},
      {QStringLiteral("gb1.bmp"), entry_card_front},
      {QStringLiteral("gb2.jpg"), entry_card_back},
      {QStringLiteral("zakd1.jpg"), [] { return faculty_card_front(true); }},
      {QStringLiteral("zakd2.jpg"), [] { return faculty_card_back(true); }},
      {QStringLiteral("zida1.jpg"), [] { return faculty_card_front(false); }},
      {QStringLiteral("zida2.jpg"), [] { return faculty_card_back(false); }}};
  return all;
}

}  // namespace

QImage card_picture(const QString& name) {
  static QHash<QString, QImage> drawn;
  auto it = drawn.find(name);
  if (it != drawn.end()) return *it;
  const auto painter = painters().find(name);
  QImage img = painter == painters().end() ? QImage() : (*painter)();
  // An unknown name is stored too, with its null image.
  drawn.insert(name, img);
  return img;
}

// Names come in the hash's order, which is not sorted.
QStringList card_picture_names() { return painters().keys(); }

}  // namespace cards
