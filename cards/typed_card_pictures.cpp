/*
 * Paints the pictures of the typed cards with QPainter, so no image files are read. A table maps
 * each picture name to a function that draws a fresh image; the public lookup runs it on the first
 * request and keeps the result for later ones. The round signs share a helper that paints the ring
 * and then passes its open painter to a callback. The names must match those in the card layouts,
 * since an unmatched name yields an empty image.
 */
#include "cards/typed_card_pictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace cards {

namespace {

const QColor navy(20, 40, 110);
const QColor gold(200, 160, 40);

QImage canvas(int w, int h, QColor background = Qt::white) {
  // A new QImage holds undefined pixels, so the fill is needed before any painting.
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(background);
  return img;
}

QFont bold_font(int pixels) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}

// Stars stand evenly on a circle, the first to the right of the centre. Radius 0 with count 1
// gives one star at the centre itself. The painter's pen and brush stay changed afterwards, so
// callers set a pen again before drawing text.
void stars(QPainter& p, QPointF centre, double radius, int count, double size) {
  p.setBrush(QColor(250, 210, 0));
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double a = 2 * M_PI * i / count;
    const QPointF c = centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    QPainterPath star;
    // Ten corners 36 degrees apart alternate between the full size and 0.4 of it, starting
    // straight up; size 22 gives inner corners at 8.8.
    for (int k = 0; k < 10; ++k) {
      const double r = k % 2 ? size * 0.4 : size;
      const double b = -M_PI / 2 + M_PI * k / 5;
      const QPointF q = c + QPointF(r * std::cos(b), r * std::sin(b));
      k ? star.lineTo(q) : star.moveTo(q);
    }
    star.closeSubpath();
    p.drawPath(star);
  }
}

// A round sign: a navy ring and what `inside` draws in it.
QImage ringed_sign(const std::function<void(QPainter&)>& inside) {
  QImage img = canvas(240, 240);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(navy, 12));
  p.setBrush(Qt::NoBrush);
  // The 12 pixel pen is centred on the outline, so the ring covers 5 to 235 of the 240 pixels.
  p.drawEllipse(QRectF(11, 11, 218, 218));
  inside(p);
  return img;
}

// The university's emblem: a ring with a book under a star.
QImage emblem() {
  return ringed_sign([](QPainter& p) {
    p.setPen(QPen(gold, 5));
    // Stays unfilled because the helper left the brush empty, so it must come before the navy
    // brush is set.
    p.drawEllipse(QRectF(34, 34, 172, 172));
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    QPainterPath book;
    book.moveTo(60, 150);
    book.lineTo(120, 165);
    book.lineTo(180, 150);
    book.lineTo(180, 105);
    book.lineTo(120, 120);
    book.lineTo(60, 105);
    book.closeSubpath();
    p.drawPath(book);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(120, 120), QPointF(120, 165));
    stars(p, QPointF(120, 78), 0, 1, 22);
  });
}

// A hospital sign: a red cross in a white ring.
QImage hospital() {
  return ringed_sign([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    p.drawRect(QRectF(95, 45, 50, 150));
    p.drawRect(QRectF(45, 95, 150, 50));
  });
}

// The medical faculty: a staff with a serpent round it.
QImage medicine() {
  return ringed_sign([](QPainter& p) {
    p.setPen(QPen(QColor(110, 70, 30), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(120, 40), QPointF(120, 200));
    QPainterPath snake;
    snake.moveTo(95, 190);
    // Each turn climbs 35 pixels, from y 190 up to 50 after four, ending at x 145 and 95 in turn.
    for (int i = 0; i < 4; ++i) {
      const double y = 190 - i * 35;
      snake.cubicTo(QPointF(160, y - 5), QPointF(160, y - 25), QPointF(i % 2 ? 95 : 145, y - 35));
    }
    p.setPen(QPen(QColor(20, 120, 60), 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(snake);
  });
}

// The technology park card's background: a pale gradient, a band and the park's name.
QImage park_background() {
  // At its card place of 3010 by 1698 thousandths of an inch, this gives about 200 pixels to the
  // inch.
  QImage img = canvas(602, 340);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 602, 340);
  g.setColorAt(0, QColor(225, 238, 250));
  g.setColorAt(1, QColor(190, 215, 240));
  p.fillRect(img.rect(), g);
  p.fillRect(QRectF(0, 0, 602, 46), navy);
  p.setPen(Qt::white);
  p.setFont(bold_font(28));
  p.drawText(QRectF(0, 0, 602, 46), Qt::AlignCenter, QStringLiteral("VELMORA TEKNOKENT"));
  p.setPen(QPen(QColor(120, 160, 210), 2));
  for (int i = 0; i < 6; ++i) p.drawLine(QPointF(200 + i * 60, 340), QPointF(602, 120 + i * 30));
  return img;
}

// The exchange programme's heading: a blue banner with a ring of stars.
QImage exchange_heading() {
  QImage img = canvas(644, 121, QColor(0, 51, 153));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  stars(p, QPointF(60, 60), 40, 12, 7);
  p.setPen(Qt::white);
  p.setFont(bold_font(34));
  p.drawText(QRectF(120, 0, 524, 121), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("ERASMUS+ VELMORA"));
  return img;
}

// The programme's mark beside the student number.
QImage exchange_mark() {
  QImage img = canvas(223, 58);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(0, 0, 58, 58), QColor(0, 51, 153));
  stars(p, QPointF(29, 29), 20, 12, 3.5);
  p.setPen(QColor(0, 51, 153));
  p.setFont(bold_font(26));
  p.drawText(QRectF(64, 0, 159, 58), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Erasmus+"));
  return img;
}

const QHash<QString, std::function<QImage()>>& painters() {
  static const QHash<QString, std::function<QImage()>> all{
      {QStringLiteral("Velmora.jpg"), emblem},
      {QStringLiteral("hastane.jpg"), hospital},
      {QStringLiteral("tip.jpg"), medicine},
      {QStringLiteral("kart2.bmp"), park_background},
      {QStringLiteral("erasmus9.jpg"), exchange_heading},
      {QStringLiteral("erasmus.jpg"), exchange_mark},
  };
  return all;
}

}  // namespace

QImage typed_card_picture(const QString& name) {
  // Drawn once: a card is prepared again and again while the window is open.
  static QHash<QString, QImage> drawn;
  auto it = drawn.find(name);
  if (it != drawn.end()) return *it;
  const auto p = painters().constFind(name);
  if (p == painters().constEnd()) return {};
  // The caller gets an implicitly shared copy, so changing it leaves the cached picture alone.
  return *drawn.insert(name, (*p)());
}

// QHash keys have no defined order, so sort them where order matters.
QStringList typed_card_picture_names() { return painters().keys(); }

}  // namespace cards
