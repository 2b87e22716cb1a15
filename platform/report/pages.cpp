/*
 * Brings laid-out pages onto images, PDF files and printers. Each of these outputs draws through
 * paint_page, which fits a page measured in thousandths of an inch into the device's own units and
 * centres it there. paint_page counts pages from 0, while the numbers given to print_pages count
 * from 1, so the printing loop shifts them by one. The two page queues live as long as the process
 * and are handed out by reference.
 */
#include "platform/report/pages.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

#include "platform/report/report.h"
#include "platform/sys/owner_only.h"

namespace report {

// The layout swaps the sides for landscape. A4 in portrait, 210 by 297 mm, comes to about 8268 by
// 11693.
QSize PageSetup::size() const {
  const QRectF r = QPageLayout(paper, orientation, QMarginsF()).fullRect(QPageLayout::Millimeter);
  return {mm(r.width()), mm(r.height())};
}

QRect PageSetup::body() const {
  const QSize s = size();
  const int left = mm(margins.left()), top = mm(margins.top());
  return QRect(left, top, s.width() - left - mm(margins.right()), s.height() - top - mm(margins.bottom()));
}

// ExactMatch keeps Qt from snapping a size close to a standard paper onto that standard size.
QPageSize custom_paper(double width_mm, double height_mm) {
  return QPageSize(QSizeF(width_mm, height_mm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

Pages& preview_page_queue() {
  static Pages queue;
  return queue;
}

Pages& print_page_queue() {
  static Pages queue;
  return queue;
}

void paint_page(QPainter& painter, const Pages& pages, int index, const QRectF& target) {
  if (index < 0 || index >= pages.count() || target.isEmpty()) return;
  const QPicture& picture = pages.picture(index);
  const QSizeF page = pages.setup.size();
  // The tighter side decides. A page of 8268 by 11693 in a target of 1000 by 1000 gets a scale of
  // about 0.0855, is 707 wide and starts about 146 from the left.
  const double scale = std::min(target.width() / page.width(), target.height() / page.height());
  const QPointF origin(target.x() + (target.width() - page.width() * scale) / 2,
                       target.y() + (target.height() - page.height() * scale) / 2);
  painter.save();
  painter.translate(origin);
  // A picture replays at the ratio of the device's resolution to the one it
  // was recorded at; undo that, so one page unit is exactly `scale`.
  const QPaintDevice* device = painter.device();
  painter.scale(scale * picture.logicalDpiX() / device->logicalDpiX(),
                scale * picture.logicalDpiY() / device->logicalDpiY());
  // The clip is read in the painter's scaled units, so it takes the inverse ratio. A picture
  // recorded at 96 dpi and replayed at 1200 is scaled by `scale` * 0.08, and the clip grows by
  // 12.5 to match.
  painter.setClipRect(QRectF(QPointF(0, 0), page * (device->logicalDpiX() / double(picture.logicalDpiX()))));
  painter.drawPicture(0, 0, picture);
  painter.restore();
}

QImage page_image(const Pages& pages, int index, QSize size) {
  if (index < 0 || index >= pages.count() || size.isEmpty()) return {};
  // A new QImage starts with undefined pixels and a page paints only its own marks, so the white
  // has to come first.
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  paint_page(painter, pages, index, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

QPixmap page_pixmap(const Pages& pages, int index, QSize size, qreal ratio) {
  // Drawn in device pixels, then tagged with the ratio: a 400 by 566 label at 1.5 gets 600 by 849
  // pixels and still takes up 400 by 566.
  QPixmap pixmap = QPixmap::fromImage(page_image(pages, index, (QSizeF(size) * ratio).toSize()));
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

bool write_pdf(const Pages& pages, const QString& file_name) {
  if (pages.empty()) return false;
  // Report pages hold personal data: the file is its owner's alone, as the other outputs are.
  sys::OwnerOnlyCreation owner_only;
  QPdfWriter writer(file_name);
  writer.setResolution(1200);
  writer.setCreator(QStringLiteral("personel"));
  writer.setPageLayout(QPageLayout(pages.setup.paper, pages.setup.orientation, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  // Read after the resolution and the layout are set, since the writer's width and height follow
  // from both.
  const QRectF full(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
  for (int i = 0; i < pages.count(); ++i) {
    // begin() has already opened the first page; asking for one before page 0 would put a blank
    // sheet in front.
    if (i > 0) writer.newPage();
    paint_page(painter, pages, i, full);
  }
  return painter.end() && sys::keep_to_owner(file_name);
}

void prepare_printer(QPrinter& printer, const PageSetup& setup) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(setup.paper, setup.orientation, QMarginsF()));
}

int print_pages(const Pages& pages, QPrinter& printer, const std::vector<int>& page_numbers,
                std::optional<QPageLayout::Orientation> turned) {
  std::vector<int> wanted;
  // Numbers out of range are dropped; order and repeats stay. Of five pages, 3, 0, 3, 9 leaves 3,
  // 3.
  for (int n : page_numbers)
    if (n >= 1 && n <= pages.count()) wanted.push_back(n);
  // Leaves before the printer is touched, so its settings stay and no job starts.
  if (wanted.empty()) return 0;
  // The session's printer keeps the paper of its last job; these pages go on their own.
  prepare_printer(printer, pages.setup);
  // Has to follow prepare_printer, which sets the pages' own orientation. paint_page then shrinks
  // the page to fit the turned sheet.
  if (turned) printer.setPageOrientation(*turned);
  QPainter painter;
  if (!painter.begin(&printer)) return -1;
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  const QRectF sheet = printer.pageLayout().fullRectPixels(printer.resolution());
  const QRectF target(QPointF(0, 0), sheet.size());
  bool first = true;
  for (int n : wanted) {
    if (!first && !printer.newPage()) break;
    first = false;
    paint_page(painter, pages, n - 1, target);
  }
  return painter.end() ? static_cast<int>(wanted.size()) : -1;
}

int print_pages(const Pages& pages, QPrinter& printer) {
  std::vector<int> all(static_cast<size_t>(pages.count()));
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i) + 1;
  return print_pages(pages, printer, all);
}

}  // namespace report
