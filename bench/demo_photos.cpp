/*
 * Reads the persons in registry order, paints a portrait for each chosen row and saves it as a
 * JPEG. A database failure comes back in code and a folder or file failure as a path in error, so
 * a caller has to look at both. Colours depend on the registry number alone, so a person keeps the
 * same colours on every run.
 */
#include "bench/demo_photos.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/text/pictures.h"
#include "schema/catalogue.h"

namespace demo {

namespace {

// A head-and-shoulders figure on a studio background; the registry number
// varies the colours, longer hair for women.
QImage portrait(qint64 sic_num, bool woman) {
  QImage img(240, 300, QImage::Format_RGB32);
  // Number 10 gives 470 % 360 = 110 for the background, and the coat takes the opposite hue, 290.
  const int hue = int((sic_num * 47) % 360);
  img.fill(QColor::fromHsv(hue, 40, 225));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QColor hair = QColor::fromHsv(25, 120, 40 + int(sic_num % 5) * 25);
  const QColor skin = QColor::fromHsv(25, 70 + int(sic_num % 4) * 15, 225 - int(sic_num % 3) * 20);
  const QColor coat = QColor::fromHsv((hue + 180) % 360, 90, 90 + int(sic_num % 4) * 20);
  // Painted first so that the shoulders and face cover its middle.
  if (woman) {
    p.setBrush(hair);
    p.drawRoundedRect(QRectF(62, 70, 116, 150), 50, 50);
  }
  p.setBrush(coat);
  QPainterPath shoulders;
  shoulders.moveTo(20, 300);
  shoulders.cubicTo(25, 215, 80, 205, 120, 205);
  shoulders.cubicTo(160, 205, 215, 215, 220, 300);
  shoulders.closeSubpath();
  p.drawPath(shoulders);
  p.setBrush(skin);
  p.drawRect(QRectF(104, 170, 32, 45));
  p.drawEllipse(QRectF(78, 70, 84, 108));
  p.setBrush(hair);
  // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse.
  p.drawChord(QRectF(76, 62, 88, 70), 0, 180 * 16);
  return img;
}

}  // namespace

PhotoResult write_demo_photos(db::Database& db, const QString& folder, int every) {
  PhotoResult r;
  const QDir dir(folder);
  if (!QDir().mkpath(folder)) {
    r.error = folder;
    return r;
  }
  db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM, CIN_KOD FROM ") + db.table_ref(schema::Pnk::def()) +
                          QStringLiteral(" ORDER BY SIC_NUM"));
  int st = c.status();
  for (qint64 n = 0; st == db::status::ok && (st = c.next()) == db::status::ok; ++n) {
    // n starts at 0, so the first person is always drawn; with 3, rows 0, 3 and 6 follow. The max
    // keeps a zero out of the modulo.
    if (n % std::max(1, every) != 0) continue;
    const qint64 sic = c.value(0).toLongLong();
    const QString file = dir.filePath(text::zero_padded(sic, 6) + QStringLiteral(".JPG"));
    if (!portrait(sic, c.value(1).toLongLong() == 2).save(file, "JPG", 85)) {
      r.error = file;
      return r;
    }
    ++r.written;
  }
  // Running out of rows is the normal end and becomes ok; another status passes through.
  r.code = st == db::status::end_of_data ? db::status::ok : st;
  return r;
}

}  // namespace demo
