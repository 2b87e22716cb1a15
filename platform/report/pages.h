#pragma once
#include <optional>
// Finished report pages: one QPicture per page, drawn in thousandths of an
// inch from the paper's top left corner (when the page is first asked for),
// with the paper they were laid out on. The preview shows them, the printer
// and PDF writer take them as they are.
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPicture>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace report {

struct PageSetup {
  QPageSize paper{QPageSize::A4};
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF margins{10, 10, 10, 10};  // millimetres

  // In thousandths of an inch, turned as the orientation says.
  QSize size() const;
  QRect body() const;  // inside the margins
};

// A paper size of the report's own, width and height in millimetres as the
// sheet stands in portrait.
QPageSize custom_paper(double width_mm, double height_mm);

// Pages laid out whole (their number known) but drawn one by one, the first
// time each is shown or printed: a long list costs its text layout only for
// the pages someone looks at.
class PageSource {
 public:
  virtual ~PageSource() = default;
  virtual int count() const = 0;
  virtual const QPicture& picture(int index) const = 0;
};

struct Pages {
  PageSetup setup;
  std::shared_ptr<PageSource> source;  // none: no pages

  int count() const { return source ? source->count() : 0; }
  bool empty() const { return count() == 0; }
  void clear() { source.reset(); }
  // Page `index` (0 up, below count()), drawn the first time it is asked for.
  const QPicture& picture(int index) const { return source->picture(index); }
};

// The process-wide page queues that listings fill for the preview window and
// the page-printing window.
Pages& preview_page_queue();
Pages& print_page_queue();

// Draws page `index` (0 up) scaled into `target` (device units of the
// painter), keeping its proportions and centred.
void paint_page(QPainter& painter, const Pages& pages, int index, const QRectF& target);

// Page `index` on white, scaled to fit `size` pixels.
QImage page_image(const Pages& pages, int index, QSize size);
// The same for a label of `size` logical pixels on a screen of `ratio` device pixels to one.
QPixmap page_pixmap(const Pages& pages, int index, QSize size, qreal ratio);

// Writes every page into a PDF file on the pages' own paper; false when the
// file cannot be written or there is no page.
bool write_pdf(const Pages& pages, const QString& file_name);

// Sets the printer to the paper and orientation of `setup`, printing to the
// paper's edges (the pages carry their own margins).
void prepare_printer(QPrinter& printer, const PageSetup& setup);

// Sends the pages numbered in `page_numbers` (1 up, in that order) to the
// printer on the pages' own paper, whatever the printer held from an earlier
// job or a printer choice, in their orientation unless `turned` gives another.
// Gives the number of pages printed, -1 when the printer would not start.
int print_pages(const Pages& pages, QPrinter& printer, const std::vector<int>& page_numbers,
                std::optional<QPageLayout::Orientation> turned = std::nullopt);
int print_pages(const Pages& pages, QPrinter& printer);

}  // namespace report
