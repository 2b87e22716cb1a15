#pragma once
// The page view of the report screens: one finished page at a time inside the
// screen's own window, as wide as the view and scrolled up and down, zoomed in and
// out with its buttons or Ctrl and the wheel, with next and previous page buttons
// that wrap round, a page counter kept in step and printing of every page shown.
#include <QWidget>

#include "platform/report/pages.h"

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace report {

class PageView : public QWidget {
  Q_OBJECT

 public:
  // The names the screens' tests and layouts find the parts by.
  struct Names {
    QString image = QStringLiteral("RESIM");
    QString next = QStringLiteral("BSS");
    QString previous = QStringLiteral("BOS");
    QString enlarge = QStringLiteral("BZOOM");
    QString reduce = QStringLiteral("KZOOM");
  };

  // `image_size` is the room the page is shown in, in pixels.
  explicit PageView(QSize image_size, QWidget* parent = nullptr);
  PageView(QSize image_size, const Names& names, QWidget* parent = nullptr);

  // Shows page 1 of the new pages (nothing without pages).
  void set_pages(Pages pages);
  void clear();
  const Pages& pages() const { return pages_; }
  int page() const { return page_; }  // 1 up; 0 without pages
  int count() const { return pages_.count(); }

  void next_page();      // from the last page to page 1
  void previous_page();  // from page 1 to the last page
  void go_to(int page);

  // The page's width over the view's; 1 (as wide as the view) for new pages.
  double zoom() const { return zoom_; }
  void enlarge();
  void reduce();

  QPushButton* next_button() const { return next_; }
  QPushButton* previous_button() const { return previous_; }

  // What a counter shows without pages (before the first run): 0 and "0 - 0", or nothing.
  enum class Unpaged { zero, blank };
  // Counters the screen places where its window has them, kept in step with
  // the page shown. `TOSA`: page count + " - " + page.
  QLineEdit* make_counter_text(QWidget* parent, const QString& name = QStringLiteral("TOSA"), Unpaged unpaged = Unpaged::zero);
  // `SAYFA` (the page shown) and `TOPSAY` (the page count) as numbers.
  QLineEdit* make_page_number(QWidget* parent, const QString& name = QStringLiteral("SAYFA"), Unpaged unpaged = Unpaged::zero);
  QLineEdit* make_page_count(QWidget* parent, const QString& name = QStringLiteral("TOPSAY"), Unpaged unpaged = Unpaged::zero);

  // Every page on `printer`, the session's printer (Ctrl+Y) when null. The
  // pages printed; 0 without pages, -1 when the printer would not start.
  int print(QPrinter* printer = nullptr) const;

 signals:
  void page_shown(int page);

 private:
  void show_page();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void zoom_by(double factor);
  Pages pages_;
  int page_ = 0;
  double zoom_ = 1;
  QScrollArea* area_ = nullptr;
  QLabel* image_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* previous_ = nullptr;
};

}  // namespace report
