/*
 * Paints button pictures in code and turns Ctrl with the wheel into a zoom step. The icon
 * functions share a 64 by 64 transparent canvas and one ink colour, and their coordinates are
 * pixels of that canvas, so a new canvas size means new coordinates too. They paint on a QPixmap
 * and so need the application object to exist first.
 */
#include "platform/report/window_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWheelEvent>

namespace report {

namespace {

constexpr int side = 64;  // drawn large, scaled down by the buttons

QPixmap blank() {
  QPixmap pixmap(side, side);
  // A new QPixmap holds undefined pixels, so without this fill the icon's background could show
  // garbage.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

const QColor ink(0x33, 0x44, 0x55);

}  // namespace

QIcon sheet_icon(bool landscape) {
  QPixmap pixmap = blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF sheet = landscape ? QRectF(4, 14, 56, 40) : QRectF(14, 4, 36, 56);
  const double fold = 12;
  QPainterPath outline;
  outline.moveTo(sheet.topLeft());
  outline.lineTo(sheet.right() - fold, sheet.top());
  outline.lineTo(sheet.right(), sheet.top() + fold);
  outline.lineTo(sheet.bottomRight());
  outline.lineTo(sheet.bottomLeft());
  outline.closeSubpath();
  p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(outline);
  p.drawPolyline(QPolygonF({QPointF(sheet.right() - fold, sheet.top()), QPointF(sheet.right() - fold, sheet.top() + fold),
                            QPointF(sheet.right(), sheet.top() + fold)}));
  p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
  // Upright, the rules fall at y = 22, 29, 36, 43 and 50; lying down, at 32, 39 and 46.
  for (double y = sheet.top() + fold + 6; y < sheet.bottom() - 5; y += 7)
    p.drawLine(QPointF(sheet.left() + 6, y), QPointF(sheet.right() - 6, y));
  return QIcon(pixmap);
}

QIcon zoom_icon(bool enlarge) {
  QPixmap pixmap = blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(ink, 9, Qt::SolidLine, Qt::RoundCap));
  // The handle goes first so that the filled lens covers its inner end.
  p.drawLine(QPointF(40, 40), QPointF(56, 56));
  p.setPen(QPen(ink, 5));
  p.setBrush(QColor(0xe8, 0xf1, 0xfb));
  p.drawEllipse(QPointF(26, 26), 18, 18);
  p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(17, 26), QPointF(35, 26));
  if (enlarge) p.drawLine(QPointF(26, 17), QPointF(26, 35));
  return QIcon(pixmap);
}

QIcon page_arrow_icon(bool forward) {
  QPixmap pixmap = blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  QPolygonF arrow({QPointF(20, 10), QPointF(48, 32), QPointF(20, 54)});
  // Mirrors by x' = 64 - x, so the tip moves from 48 to 16.
  if (!forward) arrow = QTransform(-1, 0, 0, 1, side, 0).map(arrow);
  p.drawPolygon(arrow);
  return QIcon(pixmap);
}

int ctrl_wheel_zoom(const QEvent* event) {
  if (event->type() != QEvent::Wheel) return 0;
  const auto* wheel = static_cast<const QWheelEvent*>(event);
  if (!(wheel->modifiers() & Qt::ControlModifier)) return 0;
  // Only the sign counts: one event is one step, however far the wheel turned.
  return wheel->angleDelta().y() > 0 ? 1 : wheel->angleDelta().y() < 0 ? -1 : 0;
}

}  // namespace report
