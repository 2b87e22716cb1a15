/*
 * Paints each icon in code on a 32 by 32 transparent pixmap. An icon function passes its drawing
 * steps to one helper, which prepares the painter, runs the steps and wraps the result.
 * Coordinates are therefore pixels of that square, and later shapes cover earlier ones.
 */
#include "platform/ui/pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <QPixmap>
#include <functional>

namespace ui {

namespace {

QIcon drawn(const std::function<void(QPainter&)>& draw) {
  QPixmap p(32, 32);
  // A new pixmap holds undefined pixels until it is filled.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  draw(g);
  // Painting has to end before the pixmap is handed to the icon.
  g.end();
  return QIcon(p);
}

void figure(QPainter& g, const QColor& colour) {
  g.setPen(Qt::NoPen);
  g.setBrush(colour);
  g.drawEllipse(QRectF(10, 3, 12, 12));
  g.drawRoundedRect(QRectF(5, 17, 22, 13), 6, 6);
}

}  // namespace

QIcon spreadsheet_icon() {
  return drawn([](QPainter& g) {
    g.setPen(QPen(QColor(0x1d, 0x6f, 0x42), 2));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(4, 4, 24, 24));
    g.setBrush(QColor(0x1d, 0x6f, 0x42));
    g.drawRect(QRectF(4, 4, 24, 6));
    g.setPen(QPen(QColor(0x1d, 0x6f, 0x42), 1));
    for (double y : {16.0, 22.0}) g.drawLine(QPointF(4, y), QPointF(28, y));
    // Columns start at 10, the lower edge of the header band (4 + 6).
    for (double x : {12.0, 20.0}) g.drawLine(QPointF(x, 10), QPointF(x, 28));
  });
}

QIcon diskette_icon() {
  return drawn([](QPainter& g) {
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x2e, 0x4a, 0x7a));
    // The body with its cut corner.
    g.drawPolygon(QPolygonF({QPointF(4, 4), QPointF(24, 4), QPointF(28, 8), QPointF(28, 28), QPointF(4, 28)}));
    g.setBrush(QColor(0xd8, 0xd8, 0xd8));
    g.drawRect(QRectF(9, 4, 13, 8));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(8, 17, 16, 11));
  });
}

QIcon find_icon() {
  return drawn([](QPainter& g) {
    g.setPen(QPen(QColor(0x30, 0x30, 0x30), 3));
    g.setBrush(QColor(0xcf, 0xe8, 0xff));
    g.drawEllipse(QRectF(4, 4, 17, 17));
    g.setPen(QPen(QColor(0x30, 0x30, 0x30), 5, Qt::SolidLine, Qt::RoundCap));
    // The lens has centre 12.5 and radius 8.5, so its rim crosses the diagonal near 18.5 and the
    // handle starts there.
    g.drawLine(QPointF(19, 19), QPointF(28, 28));
  });
}

QIcon working_staff_icon() {
  return drawn([](QPainter& g) { figure(g, QColor(0x2e, 0x8b, 0x3a)); });
}

QIcon leaver_icon() {
  return drawn([](QPainter& g) {
    figure(g, QColor(0x90, 0x90, 0x90));
    // figure() leaves the painter without a pen, so the stroke needs its own.
    g.setPen(QPen(QColor(0xc0, 0x20, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(4, 28), QPointF(28, 4));
  });
}

}  // namespace ui
