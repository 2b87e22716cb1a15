/*
 * Follows reports from data to paper. Rows go through render(), or bands are printed by hand on a
 * Composer, and both give Pages, which are then written to PDF, drawn as images, shown in the
 * preview windows or sent to a printer. Results are read back from the finished product: text and
 * paper size out of the PDF, pixels of a drawn page, or the texts and rectangles placed on it.
 * Window tests find widgets by object name and queue their action with when_modal() before the
 * click that opens a modal window. Tests that change the session's printer hold a SessionPrinter,
 * which puts it back.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QWheelEvent>
#include <functional>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <ostream>

#include "platform/report/page_print.h"
#include "platform/report/page_view.h"
#include "platform/report/pages.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "tests/support/office.h"
#include "tests/support/page_texts.h"
#include "tests/support/session_printer.h"

// Global like QString itself, because googletest finds it through the argument's namespace and
// would miss it inside the unnamed one.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

using namespace report;

QString q(const char* utf8) { return QString::fromUtf8(utf8); }


// Registry numbers ("S0042") in the order they stand on a page.
QList<int> registry_numbers(const QString& text) {
  // The word boundaries ask for exactly four digits: "S0042" gives 42, while "S00421" gives
  // nothing.
  QList<int> out;
  auto it = QRegularExpression(QStringLiteral("\\bS(\\d{4})\\b")).globalMatch(text);
  while (it.hasNext()) out << it.next().captured(1).toInt();
  return out;
}

// The default type suits the buttons that tests click. A missing widget is reported by its name
// here, before the caller uses the null pointer.
template <typename T = QAbstractButton>
T* child(QWidget& w, const char* name) {
  T* c = w.findChild<T*>(QLatin1String(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// A staff list: heading on every page, one line per person, "Sayfa x / n" below.
constexpr Mils header_height = 800, footer_height = 300, line_height = 250;

// The three detail fields match the columns of staff() by name. Items are placed relative to their
// own band, so they have to fit its height: the rule under the column titles sits at 780 of 800.
Report staff_list() {
  Report r;
  r.page.margins = QMarginsF(10, 10, 10, 10);
  r.page_header.height = header_height;
  r.page_header.items = {
      text_item({0, 0, 7000, 250}, q("T.C.  VELMORA  ÜNİVERSİTESİ"), {{}, 12, true}, Qt::AlignCenter),
      text_item({0, 250, 7000, 250}, q("PERSONEL LİSTESİ"), {{}, 11, true}, Qt::AlignCenter),
      text_item({0, 550, 1000, 200}, q("SİCİL"), {{}, 9, true}),
      text_item({1000, 550, 4000, 200}, q("AD - SOYAD"), {{}, 9, true}),
      line_item({0, 780, 7000, 0}),
  };
  r.detail.height = line_height;
  Item registry = field_item({0, 20, 1000, 210}, "SIC_NUM");
  // Pads to four digits, so 42 prints as "S0042", the form registry_numbers() searches for. The
  // date column has no format and shows the default text of its value.
  registry.format = [](const QVariant& v) { return QStringLiteral("S%1").arg(v.toInt(), 4, 10, QLatin1Char('0')); };
  r.detail.items = {registry, field_item({1000, 20, 4000, 210}, "AD_SOY"), field_item({5000, 20, 2000, 210}, "GIRIS")};
  r.page_footer.height = footer_height;
  // &P and &N stand for the page's number and the page count. The count is known only after the
  // last row is laid out, so they cannot be settled while the bands are printed.
  r.page_footer.items = {text_item({0, 50, 7000, 250}, "Sayfa &P / &N", {}, Qt::AlignRight | Qt::AlignVCenter)};
  return r;
}

// Person 5 has "&N" inside the name on purpose, to show that data is not searched for page fields.
// With n = 0 the source has its columns but no rows.
DataSource staff(int n) {
  std::vector<QVariantList> rows;
  for (int i = 1; i <= n; ++i)
    rows.push_back({double(i), i == 5 ? q("AY&NUR ÇELİK") : q("PERSONEL %1").arg(i), QDate(2001, 2, 3)});
  return DataSource::from_rows({"SIC_NUM", "AD_SOY", "GIRIS"}, std::move(rows));
}

// Six pages, page k showing "SAYFA NO k": tells which pages reached a PDF.
Pages numbered_pages(int n) {
  Report r;
  Composer c(r);
  Band b;
  b.height = 400;
  // Each print closes its own page, so n prints give n pages with no empty one after them.
  b.ends_page = true;
  b.items = {field_item({0, 0, 4000, 400}, "N")};
  for (int k = 1; k <= n; ++k) c.print(b, {{"N", QStringLiteral("SAYFA NO %1").arg(k)}});
  return c.finish();
}

TEST(ReportRender, ListRunsOverThreePagesWithHeadingsAndPageNumbers) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  const Report report = staff_list();
  // Whole lines that fit between header and footer; the division drops the remainder. If 39 fit,
  // for example, there are 83 rows, and the pages hold 39, 39 and 5.
  const int per_page = (report.page.body().height() - header_height - footer_height) / line_height;
  const int rows = 2 * per_page + 5;
  const Pages pages = render(report, staff(rows));
  ASSERT_EQ(pages.count(), 3);

  QTemporaryDir dir;
  const QString pdf = dir.filePath("list.pdf");
  ASSERT_TRUE(write_pdf(pages, pdf));
  ASSERT_EQ(pdf_page_count(pdf), 3);

  // Gathered over the pages in order, so a row lost, repeated or swapped at a page break shows up
  // in the comparison with 1 to rows.
  QList<int> all;
  for (int page = 1; page <= 3; ++page) {
    const QString text = pdf_page_text(pdf, page);
    // The heading is set with double spaces but looked for with single ones: the text read back
    // has its runs of blanks folded.
    EXPECT_TRUE(text.contains(q("T.C. VELMORA ÜNİVERSİTESİ"))) << page;
    EXPECT_TRUE(text.contains(q("PERSONEL LİSTESİ"))) << page;
    EXPECT_TRUE(text.contains(QStringLiteral("Sayfa %1 / 3").arg(page))) << page;
    const QList<int> numbers = registry_numbers(text);
    // A line that would cross into the footer goes whole to the next page.
    EXPECT_EQ(numbers.size(), page < 3 ? per_page : 5) << page;
    all << numbers;
  }
  QList<int> expected;
  for (int i = 1; i <= rows; ++i) expected << i;
  EXPECT_EQ(all, expected);

  const QString first = pdf_page_text(pdf, 1);
  // Had the name been treated as fixed text, its "&N" would have become the page count and the
  // name "AY3UR".
  EXPECT_TRUE(first.contains(q("AY&NUR ÇELİK"))) << "page fields are taken from fixed texts only";
  EXPECT_TRUE(first.contains("03/02/2001"));
}

// The unit's name is printed by both the group header and the group footer, which is why it is
// counted twice on its own page and must be absent from the others.
TEST(ReportRender, GroupsOpenPagesAndCloseWithTheirFooters) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  Report r = staff_list();
  Group unit;
  unit.key = {"BIRIM"};
  unit.new_page = true;
  unit.header.height = 300;
  unit.header.items = {field_item({0, 50, 7000, 250}, "BIRIM", {{}, 10, true})};
  unit.footer.height = 300;
  unit.footer.items = {text_item({0, 50, 3000, 250}, q("BİRİM SONU")), field_item({3000, 50, 3000, 250}, "BIRIM")};
  r.groups = {unit};
  r.summary.height = 300;
  r.summary.items = {text_item({0, 50, 7000, 250}, q("LİSTE SONU"))};
  // Rows come in unit order, three to a unit and numbered through, so page 2 must hold 4, 5 and 6.
  // The empty QVariant leaves the date blank.
  std::vector<QVariantList> rows;
  const QStringList units = {q("HUKUK FAKÜLTESİ"), q("TIP FAKÜLTESİ"), q("REKTÖRLÜK")};
  int n = 0;
  for (const QString& u : units)
    for (int i = 0; i < 3; ++i) rows.push_back({++n, q("KİŞİ %1").arg(n), QVariant(), u});
  const Pages pages = render(r, DataSource::from_rows({"SIC_NUM", "AD_SOY", "GIRIS", "BIRIM"}, rows));
  ASSERT_EQ(pages.count(), 3);

  QTemporaryDir dir;
  const QString pdf = dir.filePath("groups.pdf");
  ASSERT_TRUE(write_pdf(pages, pdf));
  for (int page = 1; page <= 3; ++page) {
    const QString text = pdf_page_text(pdf, page);
    const QString own = units[page - 1];
    EXPECT_EQ(text.count(own), 2) << "header and footer of " << own.toStdString();
    for (const QString& other : units)
      if (other != own) {
        EXPECT_FALSE(text.contains(other)) << page;
      }
    EXPECT_EQ(registry_numbers(text), (QList<int>{3 * page - 2, 3 * page - 1, 3 * page}));
    // The closing band follows the last group's footer on the same page; it must neither repeat on
    // earlier pages nor open a fourth one.
    EXPECT_EQ(text.contains(q("LİSTE SONU")), page == 3);
  }
}

TEST(ReportRender, EmptyDataStillGivesTheHeadingPage) {
  // With no row to start a page, the page header alone must still bring one out.
  const Pages pages = render(staff_list(), staff(0));
  EXPECT_EQ(pages.count(), 1);
}

// The report screens print their heading band, a line per row and, after
// every n lines, the page-break band and the heading band again.
TEST(ReportComposer, PageBreakBandsEndPagesWithoutBlankOnes) {
  struct Case {
    int rows, lines_per_page, pages;
    bool double_break;  // the break band printed twice in a row
  };
  const Case cases[] = {
      {25, 10, 3, false},
      {5, 10, 1, false},
      {20, 10, 3, false},  // the heading after the 20th line stands alone on page 3
      {25, 10, 3, true},
      {0, 10, 1, false},
  };
  // With 25 rows and 10 lines a page, breaks fall after rows 10 and 20, giving pages of 10, 10 and
  // 5. A second break in a row meets a page with nothing on it and must not turn it into a blank
  // sheet.
  for (const Case& c : cases) {
    Report r;
    Composer composer(r);
    Band heading{500, {text_item({0, 0, 5000, 300}, q("BAŞLIK"))}, false};
    Band line{200, {field_item({0, 0, 5000, 200}, "N")}, false};
    // This band has no height and no items; its one effect is to close the page.
    Band page_break;
    page_break.ends_page = true;
    composer.print(heading);
    for (int i = 1; i <= c.rows; ++i) {
      composer.print(line, {{"N", i}});
      if (i % c.lines_per_page == 0) {
        composer.print(page_break);
        if (c.double_break) composer.print(page_break);
        composer.print(heading);
      }
    }
    // Closes the page still open after the last row. finish() must not add another for it, or the
    // case without rows would count two pages instead of its one heading page.
    composer.end_page();
    EXPECT_EQ(composer.finish().count(), c.pages) << c.rows << " rows";
  }
}

// The same band printed again after a change prints as changed, its fields with the new values.
TEST(ReportComposer, ABandChangedBetweenPrintsPrintsItsNewItems) {
  // text, value, dx and points describe the second print of the band: its fixed text, its field's
  // text, the sideways shift against the first print, and the font size.
  struct Case {
    const char* what;
    std::function<void(Band&)> change;
    QString text, value;
    double dx, points;
  };
  const Case cases[] = {
      {"unchanged", [](Band&) {}, "A", "2", 0, 10},
      {"text", [](Band& b) { b.items[0].text = "B"; }, "B", "2", 0, 10},
      {"moved", [](Band& b) { b.items[0].rect.translate(1000, 0); }, "A", "2", 1000, 10},
      {"offset", [](Band& b) { b.offset = QPoint(500, 0); }, "A", "2", 500, 10},
      {"font", [](Band& b) { b.items[0].font.points = 14; }, "A", "2", 0, 14},
      {"field", [](Band& b) { b.items[1].field = "M"; }, "A", "3", 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Report r;
    // The band object stays the same between the two prints and is altered in place, so anything
    // the composer remembers about it from the first print must not be used for the second.
    Band band{500, {text_item({0, 0, 3000, 200}, "A", {{}, 10}), field_item({0, 250, 3000, 200}, "N", {{}, 10})}, false};
    Composer composer(r);
    // M differs between the prints, 9 and then 3, so the "field" case can pass only with the new
    // field name and the new values together.
    composer.print(band, {{"N", 1}, {"M", 9}});
    c.change(band);
    composer.print(band, {{"N", 2}, {"M", 3}});
    std::vector<PageText> texts = page_texts(composer.finish());
    ASSERT_EQ(texts.size(), 4u);
    // Puts the texts in reading order. The band is 500 high with items at 0 and 250, so the first
    // print gives entries 0 and 1 and the second gives 2 and 3; the changes move things sideways
    // only.
    std::sort(texts.begin(), texts.end(), [](const PageText& a, const PageText& b) { return a.at.y() < b.at.y(); });
    EXPECT_EQ(texts[0].text, "A");
    EXPECT_EQ(texts[1].text, "1");
    EXPECT_EQ(texts[2].text, c.text);
    EXPECT_NEAR(texts[2].at.x() - texts[0].at.x(), c.dx, 1);
    EXPECT_NEAR(texts[2].points, c.points, 0.1);
    EXPECT_EQ(texts[3].text, c.value);
  }
}

TEST(ReportPages, PdfPaperFollowsTheSetUp) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  // points is the expected paper size in 1/72 inch. A4 is 210 mm wide, and 210 / 25.4 * 72 =
  // 595.3; 15 x 11 inches make 1080 x 792.
  struct Case {
    QPageSize paper;
    QPageLayout::Orientation orientation;
    QSizeF points;
  };
  const Case cases[] = {
      {QPageSize(QPageSize::A4), QPageLayout::Portrait, {595.3, 841.9}},
      {QPageSize(QPageSize::A4), QPageLayout::Landscape, {841.9, 595.3}},
      {custom_paper(381, 279.4), QPageLayout::Portrait, {1080, 792}},  // wide form paper, 15 x 11 inches
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    Report r;
    r.page.paper = c.paper;
    r.page.orientation = c.orientation;
    Composer composer(r);
    composer.print(Band{300, {text_item({0, 0, 3000, 300}, "X")}, false});
    // Each case writes over the same file, so the size is read back before the next one starts.
    const QString pdf = dir.filePath("paper.pdf");
    ASSERT_TRUE(write_pdf(composer.finish(), pdf));
    const QSizeF got = pdf_page_points(pdf);
    // The tolerance absorbs rounding to whole points. It is far too small to let a wrong paper or
    // orientation through.
    EXPECT_NEAR(got.width(), c.points.width(), 1.5) << c.paper.name().toStdString();
    EXPECT_NEAR(got.height(), c.points.height(), 1.5) << c.paper.name().toStdString();
  }
}

// The bars and gaps of a drawn barcode as "n" (narrow) and "w" (wide), bar first.
QString bar_pattern(std::vector<QRectF> bars, double* ratio) {
  // Sorted from left to right first, since the width of a gap is taken from the edges of
  // neighbouring bars.
  std::sort(bars.begin(), bars.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
  std::vector<double> widths;
  for (size_t i = 0; i < bars.size(); ++i) {
    if (i > 0) widths.push_back(bars[i].left() - bars[i - 1].right());
    widths.push_back(bars[i].width());
  }
  // Without bars there is no narrow width to divide by; *ratio keeps the caller's value.
  if (widths.empty()) return {};
  const double narrow = *std::min_element(widths.begin(), widths.end());
  const double wide = *std::max_element(widths.begin(), widths.end());
  *ratio = wide / narrow;
  QString out;
  // Wide elements are expected to be two to three times the narrow width, so a limit at 1.5 tells
  // the two apart with room for rounding.
  for (double w : widths) out += w > 1.5 * narrow ? QLatin1Char('w') : QLatin1Char('n');
  return out;
}

TEST(ReportBarcode, BarsFollowTheCode39TableAcrossTheirRectangle) {
  // "*" start, "1", "2", "3", "*" stop, each followed by a narrow gap: the Code 39 table.
  const QString star = "nwnnwnwnn", one = "wnnwnnnnw", two = "nnwwnnnnw", three = "wnwwnnnnn";
  struct Case {
    const char* text;
    QString pattern;
  };
  // The start and stop signs are not part of the text: the barcode item adds them itself. "123"
  // therefore gives five characters of nine elements with four gaps between them, 49 letters of
  // pattern in all.
  const Case cases[] = {
      {"123", star + "n" + one + "n" + two + "n" + three + "n" + star},
      {"#", ""},  // not a Code 39 character: nothing drawn
  };
  for (const Case& c : cases) {
    for (const bool by_field : {false, true}) {
      SCOPED_TRACE(c.text + std::string(by_field ? " from a field" : ""));
      Report r;
      const QRect at(500, 200, 3000, 600);
      Band label;
      label.height = 1000;
      // The same text goes in once as a fixed text and once through the NUM field; both ways must
      // draw the same bars.
      label.items.push_back(by_field ? barcode_item(at, {}, "NUM") : barcode_item(at, c.text));
      Composer composer(r);
      composer.print(label, {{"NUM", QString::fromLatin1(c.text)}});
      const Pages pages = composer.finish();
      const std::vector<QRectF> bars = page_filled_rects(pages);
      double ratio = 0;
      EXPECT_EQ(bar_pattern(bars, &ratio), c.pattern);
      // The pattern was compared above, so an empty drawing is right here for "#" and has no edges
      // left to measure.
      if (bars.empty()) continue;
      EXPECT_GE(ratio, 2.0 - 1e-6) << "wide to narrow";
      EXPECT_LE(ratio, 3.0 + 1e-6);
      // Items are placed relative to the page body while the drawn bars are in page coordinates,
      // so the body's corner is added before comparing.
      const QRectF placed = QRectF(at.translated(r.page.body().topLeft()));
      // Start beyond any real position so that the first bar replaces both. They end as the outer
      // edges of the symbol.
      double left = 1e9, right = -1e9;
      for (const QRectF& b : bars) {
        EXPECT_DOUBLE_EQ(b.top(), placed.top());
        EXPECT_DOUBLE_EQ(b.height(), placed.height());
        left = std::min(left, b.left());
        right = std::max(right, b.right());
      }
      EXPECT_NEAR(left, placed.left(), 1e-6) << "the symbol spans the rectangle";
      EXPECT_NEAR(right, placed.left() + placed.width(), 1e-6);
    }
  }
}

// A logo file on every page and a photo file of each page's own, read when the pages are drawn.
TEST(ReportPictures, FilesShowOnTheirPagesWhenDrawn) {
  QTemporaryDir dir;
  auto save = [&](const QString& name, QColor colour) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(colour);
    return img.save(dir.filePath(name), "PNG");
  };
  ASSERT_TRUE(save("logo.png", Qt::red));
  ASSERT_TRUE(save("1.png", Qt::green));
  Report r;
  // Without margins the card begins at the page corner, which keeps the pixel positions below
  // simple.
  r.page.margins = {0, 0, 0, 0};
  Band card;
  card.height = 2000;
  card.items = {picture_item({0, 0, 1000, 1000}, dir.filePath("logo.png")), picture_item({1000, 0, 1000, 1000}, {})};
  // The second picture takes its file name from the row's FOTO value, where the logo has a fixed
  // path.
  card.items[1].field = "FOTO";
  card.ends_page = true;
  Composer composer(r);
  for (const char* photo : {"1.png", "2.png", "none.png"}) composer.print(card, {{"FOTO", dir.filePath(photo)}});
  // At this point 2.png does not exist yet and none.png never will; neither may stop the layout or
  // cost a page.
  const Pages pages = composer.finish();
  ASSERT_EQ(pages.count(), 3);
  // Written after the layout: the page still shows it.
  ASSERT_TRUE(save("2.png", Qt::blue));
  struct Case {
    int page;
    QColor photo;
  };
  // Drawn out of order; a missing file leaves its place white.
  const Case cases[] = {{1, Qt::blue}, {0, Qt::green}, {2, Qt::white}};
  // At a twentieth of the page size a 1000 wide picture covers 50 pixels, so (25, 25) is the
  // middle of the logo and (75, 25) the middle of the photo beside it.
  const QSize size = pages.setup.size() / 20;
  for (const Case& c : cases) {
    const QImage img = page_image(pages, c.page, size);
    EXPECT_EQ(img.pixelColor(25, 25), QColor(Qt::red)) << "logo, page " << c.page + 1;
    EXPECT_EQ(img.pixelColor(75, 25), c.photo) << "photo, page " << c.page + 1;
  }
}

// Images given as values: one image on every card, and each card's own, drawn on their pages.
TEST(ReportPictures, ImagesGivenAsValuesShowOnTheirPages) {
  auto filled = [](QColor colour) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(colour);
    return img;
  };
  const QImage seal = filled(Qt::red);
  Report r;
  r.page.margins = {0, 0, 0, 0};
  Band card;
  card.height = 2000;
  card.items = {picture_item({0, 0, 1000, 1000}, {}), picture_item({1000, 0, 1000, 1000}, {})};
  // Both pictures come from fields here. SEAL receives the same image on every card, FOTO a newly
  // made one each time.
  card.items[0].field = "SEAL";
  card.items[1].field = "FOTO";
  card.ends_page = true;
  // The first and third photos look alike with another between them, so a page that shows its
  // neighbour's picture is noticed.
  const QColor photos[] = {Qt::green, Qt::blue, Qt::green};
  Composer composer(r);
  for (const QColor& photo : photos) composer.print(card, {{"SEAL", seal}, {"FOTO", filled(photo)}});
  const Pages pages = composer.finish();
  ASSERT_EQ(pages.count(), 3);
  const QSize size = pages.setup.size() / 20;
  for (int page = 0; page < 3; ++page) {
    const QImage img = page_image(pages, page, size);
    EXPECT_EQ(img.pixelColor(25, 25), QColor(Qt::red)) << "seal, page " << page + 1;
    EXPECT_EQ(img.pixelColor(75, 25), photos[page]) << "photo, page " << page + 1;
  }
}

TEST(ReportValues, DefaultTexts) {
  // Day and month differ, so 5 March coming out as "03/05/2004" would be caught.
  EXPECT_EQ(value_text(QDate(2004, 3, 5)), "05/03/2004");
  EXPECT_EQ(value_text(12345.0), "12345") << "registry numbers never show a decimal point";
  EXPECT_EQ(value_text(QVariant()), "");
  // A null value that still has the date type must give an empty text, just like a value with no
  // type.
  EXPECT_EQ(value_text(QVariant(QMetaType(QMetaType::QDate))), "");
  EXPECT_EQ(value_text(QStringLiteral("ADI / NAME : ")), "ADI / NAME : ");
  EXPECT_EQ(value_text(QString()), "");
}

// --- preview window -------------------------------------------------------

QImage shown_image(PreviewWindow& w) { return child<QLabel>(w, "RESIM")->pixmap().toImage(); }

TEST(PreviewWindow, PagesRoundInBothDirections) {
  const Pages pages = numbered_pages(3);
  PreviewWindow w(pages);
  auto* counter = child<QLineEdit>(w, "TOSA");
  // The opening text has no blank after the dash, unlike the "3 - 1" shown after turning pages;
  // both spellings are checked as they are.
  EXPECT_EQ(counter->text(), "3 -1");
  EXPECT_EQ(w.windowTitle(), q("          DÖKÜM GÖRÜNTÜSÜ"));

  struct Step {
    const char* button;
    const char* counter;
    int page;
  };
  // The steps build on each other in one window. From page 1, three presses forward come round to
  // page 1 again, and one press back from there goes to page 3.
  const Step steps[] = {
      {"SONRASAYFA", "3 - 2", 2}, {"SONRASAYFA", "3 - 3", 3}, {"SONRASAYFA", "3 - 1", 1},
      {"ONCESAYFA", "3 - 3", 3},  {"ONCESAYFA", "3 - 2", 2},  {"SONSAYFA", "3 - 3", 3},
      {"ILKSAYFA", "3 - 1", 1},
  };
  for (const Step& s : steps) {
    child(w, s.button)->click();
    EXPECT_EQ(counter->text(), s.counter) << s.button;
    const QImage shown = shown_image(w);
    // The page is drawn again at the size on screen and compared pixel by pixel, so a counter that
    // moves without its picture fails. Page numbers start at 1, page indexes at 0.
    EXPECT_EQ(shown, page_image(pages, s.page - 1, shown.size())) << s.button << " shows page " << s.page;
  }
}

TEST(PreviewWindow, OnePageAndNoPage) {
  PreviewWindow one(numbered_pages(1));
  // With a single page, forward and back both come round to that page.
  child(one, "SONRASAYFA")->click();
  EXPECT_EQ(child<QLineEdit>(one, "TOSA")->text(), "1 - 1");
  child(one, "ONCESAYFA")->click();
  EXPECT_EQ(one.current_page(), 1);

  // With no pages, turning has nowhere to go: counter and picture stay empty and printing is
  // switched off.
  PreviewWindow none(Pages{});
  child(none, "SONRASAYFA")->click();
  child(none, "ONCESAYFA")->click();
  EXPECT_EQ(child<QLineEdit>(none, "TOSA")->text(), "");
  EXPECT_TRUE(child<QLabel>(none, "RESIM")->pixmap().isNull());
  EXPECT_FALSE(child(none, "YAZDIR")->isEnabled());
}

TEST(PreviewWindow, ZoomCompounds) {
  struct Case {
    std::vector<const char*> presses;
    double factor;
  };
  // One press enlarges by 1.1 or shrinks by 0.9 of the current size: 1.1 * 1.1 = 1.21, and 0.9
  // three times is 0.729. Enlarging and then shrinking gives 0.99, not the first size.
  const Case cases[] = {{{"BZOOM", "BZOOM"}, 1.21}, {{"BZOOM", "KZOOM"}, 0.99}, {{"KZOOM", "KZOOM", "KZOOM"}, 0.729}};
  for (const Case& c : cases) {
    PreviewWindow w(numbered_pages(2));
    auto* image = child<QLabel>(w, "RESIM");
    const QSize first = image->size();
    for (const char* b : c.presses) child(w, b)->click();
    EXPECT_NEAR(image->width(), first.width() * c.factor, 1.0);
    EXPECT_NEAR(image->height(), first.height() * c.factor, 1.0);
    EXPECT_EQ(image->pixmap().size(), image->size()) << "the page is drawn anew at the new size";
  }
}

// Runs `act` on the next modal window once the event loop has opened it.
void when_modal(std::function<void(QWidget&)> act) {
  // Call this before the click that opens the window. The click does not return until the window
  // closes, and the timer fires inside the window's own event loop. The action has to close the
  // window, or the test would wait there; with no modal window open it is not run.
  QTimer::singleShot(0, [act] {
    if (QWidget* w = QApplication::activeModalWidget()) act(*w);
  });
}

TEST(PreviewWindow, PrintsThroughThePagePrintingWindow) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("preview.pdf"));
  PreviewWindow w(numbered_pages(3));
  // A printer given here is used in place of the session's, so this test needs no SessionPrinter.
  w.set_printer(&printer);
  QString title;
  when_modal([&title](QWidget& yzd_window) {
    title = yzd_window.windowTitle();
    child(yzd_window, "BKABUL")->click();
  });
  // Returns after the printing window has closed, so title and printed() are settled by the next
  // line.
  child(w, "YAZDIR")->click();
  EXPECT_EQ(title, "SAYFA YAZDIRMA");
  EXPECT_EQ(w.printed(), 3);
  EXPECT_EQ(pdf_page_count(printer.outputFileName()), 3);
}

// The session's printer, chosen once with Ctrl+Y ("Print to File (PDF)" in the
// printer dialog), is the one the preview's "Yazdır" prints on; put back after.
using testing_support::SessionPrinter;

TEST(PreviewWindow, PrintsToTheFileChosenForTheSessionAndTheFileRenders) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  // Declared before the printer is changed, so the old settings also come back when an ASSERT ends
  // the test early.
  SessionPrinter keep;
  QTemporaryDir dir;
  ui::current_printer().setOutputFormat(QPrinter::PdfFormat);
  ui::current_printer().setOutputFileName(dir.filePath("oturum.pdf"));
  ui::ScriptedPrompts prompts;
  PreviewWindow w(numbered_pages(3));  // no printer given: the button's own path
  when_modal([](QWidget& yzd_window) { child(yzd_window, "BKABUL")->click(); });
  child(w, "YAZDIR")->click();
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(w.printed(), 3);
  ASSERT_EQ(pdf_page_count(dir.filePath("oturum.pdf")), 3);
  QProcess render;
  // At 72 dots per inch a point is one pixel; the tool writes one PNG per page with the given name
  // in front.
  render.start("pdftoppm", {"-r", "72", "-png", dir.filePath("oturum.pdf"), dir.filePath("sayfa")});
  ASSERT_TRUE(render.waitForFinished(60000));
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  const QStringList images = QDir(dir.path()).entryList({"sayfa*.png"}, QDir::Files, QDir::Name);
  ASSERT_EQ(images.size(), 3);
  for (const QString& f : images) {
    const QImage page(dir.filePath(f));
    ASSERT_FALSE(page.isNull()) << f.toStdString();
    // A page that opens but has nothing drawn on it would be nearly all white. More than 10 pixels
    // darker than 200 show that the text is there.
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 200;
    EXPECT_GT(dark, 10) << "the page's text is drawn: " << f.toStdString();
  }
}

TEST(PreviewWindow, APrinterThatCannotTakeThePagesIsNamedWithItsReason) {
  SessionPrinter keep;
  struct Case {
    QString file;  // empty: no printer and no file chosen
    const char* says;
  };
  QTemporaryDir dir;
  // A folder with the name of a PDF file, for the case where the chosen output name is already
  // taken by a folder.
  QDir().mkpath(dir.filePath("klasor.pdf"));
  const Case cases[] = {
      {"", "Yazıcıya gönderilemedi: yazıcı ya da dosya seçilmedi (Ctrl+Y ile seçiniz)."},
      {"/yok/klasor/liste.pdf", "Yazıcıya gönderilemedi: /yok/klasor/liste.pdf - klasör bulunamadı: /yok/klasor"},
      {dir.filePath("klasor.pdf"), "dosya adı bir klasörün adı."},
  };
  for (const Case& c : cases) {
    ui::current_printer().setOutputFormat(QPrinter::PdfFormat);
    ui::current_printer().setOutputFileName(c.file);
    ui::ScriptedPrompts prompts;
    PreviewWindow w(numbered_pages(2));
    bool stayed = false;
    when_modal([&stayed](QWidget& yzd_window) {
      // Accepting fails, so the window must still be there to choose another printer. Cancelling
      // then ends its event loop; without that the click on YAZDIR below would not return.
      child(yzd_window, "BKABUL")->click();
      stayed = yzd_window.isVisible();  // another printer can be chosen with Ctrl+Y
      child(yzd_window, "BIPTAL")->click();
    });
    child(w, "YAZDIR")->click();
    ASSERT_EQ(prompts.shown().size(), 1u) << c.file.toStdString();
    // The last case gives just the end of its message, because the path before it changes from run
    // to run. The common beginning is checked separately.
    EXPECT_TRUE(prompts.last_text().endsWith(QString::fromUtf8(c.says))) << prompts.last_text().toStdString();
    EXPECT_TRUE(prompts.last_text().startsWith("Yazıcıya gönderilemedi: ")) << prompts.last_text().toStdString();
    EXPECT_TRUE(stayed) << c.file.toStdString();
    EXPECT_EQ(w.printed(), 0);
  }

  // A printer queue that is not there: whatever the print system makes of it,
  // nothing is printed and the message carries a reason.
  ui::current_printer().setOutputFileName(QString());
  ui::current_printer().setOutputFormat(QPrinter::NativeFormat);
  ui::current_printer().setPrinterName(QStringLiteral("boyle-bir-yazici-yok"));
  ui::ScriptedPrompts prompts;
  PreviewWindow w(numbered_pages(2));
  when_modal([](QWidget& yzd_window) {
    child(yzd_window, "BKABUL")->click();
    // Whether the window stays open depends on the print system here, so it is cancelled only if
    // it is still showing.
    if (yzd_window.isVisible()) child(yzd_window, "BIPTAL")->click();
  });
  child(w, "YAZDIR")->click();
  EXPECT_EQ(w.printed(), 0);
  ASSERT_EQ(prompts.shown().size(), 1u);
  const QString said = prompts.last_text();
  EXPECT_TRUE(said.startsWith("Yazıcıya gönderilemedi: ")) << said.toStdString();
  // The margin of 5 characters makes sure that something readable stands after the fixed
  // beginning, whatever its wording.
  EXPECT_GT(said.size(), QString("Yazıcıya gönderilemedi: ").size() + 5) << "a reason follows: " << said.toStdString();
}

TEST(PreviewWindow, GormeClosesOnExit) {
  // The queue is shared state that gorme() reads, so it is filled before the call and emptied at
  // the end for the tests that follow.
  preview_page_queue() = numbered_pages(2);
  QString counter;
  when_modal([&counter](QWidget& window) {
    child(window, "SONRASAYFA")->click();
    counter = child<QLineEdit>(window, "TOSA")->text();
    child(window, "BCIKIS")->click();
  });
  EXPECT_EQ(gorme(), 0);
  EXPECT_EQ(counter, "2 - 2");
  EXPECT_EQ(preview_page_queue().count(), 2) << "the queue is left for the caller to empty";
  preview_page_queue().clear();
}

// --- page-printing window -------------------------------------------------

TEST(ReportPagePrinting, ShowsPaperTypeAndOrientation) {
  const struct {
    int paper, orientation;
    const char* text;
  } cases[] = {{0, 0, "Kağıt Tipi Belirsiz"}, {1, 0, "Sürekli Geniş Form"}, {2, 1, "Sürekli Dar Form"},
               {3, 0, "A4 Dosya Kağıdı"},     {4, 1, "A4 (İnk Jet - Lazer)"}, {7, 0, ""}};
  // A paper number without a name, such as 7, shows an empty text instead of failing. The
  // orientation box follows its own argument, whatever the paper.
  for (const auto& c : cases) {
    PagePrintWindow w(numbered_pages(1), c.paper, c.orientation);
    EXPECT_EQ(child<QLineEdit>(w, "PPR")->text(), q(c.text)) << c.paper;
    EXPECT_EQ(child<QCheckBox>(w, "LS")->isChecked(), c.orientation != 0) << c.paper;
  }
}

TEST(ReportPagePrinting, RangeFieldsAppearWithTheRangeOption) {
  PagePrintWindow w(numbered_pages(6), 4, 1);
  w.show();
  auto* first = child<QSpinBox>(w, "SYF1");
  auto* last = child<QSpinBox>(w, "SYF2");
  // isHidden() tells whether the field itself was hidden, where isVisible() would also depend on
  // the window around it.
  EXPECT_TRUE(first->isHidden());
  EXPECT_TRUE(last->isHidden());
  EXPECT_EQ(first->value(), 0);
  EXPECT_TRUE(child(w, "SECE:1")->isChecked());
  child(w, "SECE:2")->click();
  EXPECT_FALSE(first->isHidden());
  EXPECT_FALSE(last->isHidden());
  // Choosing the range option also moves the focus, so the first page can be typed at once.
  EXPECT_EQ(w.focusWidget(), first);
}

TEST(ReportPagePrinting, PrintsTheChosenPagesThatExist) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  struct Case {
    bool range;
    int first, last;
    std::vector<int> printed;
    bool landscape;
  };
  // The range is cut to the pages that exist: of six pages, 5 to 9 prints 5 and 6. A range beyond
  // the end or turned round prints none.
  const Case cases[] = {
      {false, 0, 0, {1, 2, 3, 4, 5, 6}, false},
      {true, 2, 4, {2, 3, 4}, true},
      {true, 5, 9, {5, 6}, false},
      {true, 7, 9, {}, false},
      {true, 4, 2, {}, false},
  };
  const Pages pages = numbered_pages(6);
  for (const Case& c : cases) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("out.pdf"));
    PagePrintWindow w(pages, 4, c.landscape ? 1 : 0);
    w.set_printer(&printer);
    if (c.range) {
      child(w, "SECE:2")->click();
      child<QSpinBox>(w, "SYF1")->setValue(c.first);
      child<QSpinBox>(w, "SYF2")->setValue(c.last);
    }
    child(w, "BKABUL")->click();
    const std::string label = std::to_string(c.first) + "-" + std::to_string(c.last);
    // A range without pages still counts as accepted, with a printed count of 0; it is not treated
    // as a printer error.
    EXPECT_EQ(w.result(), QDialog::Accepted) << label;
    EXPECT_EQ(w.printed(), int(c.printed.size())) << label;
    if (c.printed.empty()) {
      // Nothing to print must mean that the print job is never begun, since beginning one would
      // leave a file behind.
      EXPECT_FALSE(QFile::exists(printer.outputFileName())) << label;
      continue;
    }
    // Sheets are counted anew in the output: for the range 2 to 4, sheet 1 must carry "SAYFA NO
    // 2".
    ASSERT_EQ(pdf_page_count(printer.outputFileName()), int(c.printed.size())) << label;
    for (size_t i = 0; i < c.printed.size(); ++i)
      EXPECT_TRUE(pdf_page_text(printer.outputFileName(), int(i) + 1)
                      .contains(QStringLiteral("SAYFA NO %1").arg(c.printed[i])))
          << label << " sheet " << i + 1;
    const QSizeF sheet = pdf_page_points(printer.outputFileName());
    EXPECT_EQ(sheet.width() > sheet.height(), c.landscape) << label;
  }
}

// The report screens' page view: the page as wide as the view, read closer with the
// buttons or Ctrl and the wheel; the wheel alone only scrolls.
TEST(PageView, FillsTheViewsWidthAndZooms) {
  PageView v(QSize(560, 396));
  v.set_pages(numbered_pages(2));
  v.show();
  // Lets the view take its final size; the fitted width read below is the base for the zoom steps.
  QApplication::processEvents();
  auto* image = child<QLabel>(v, "RESIM");
  auto* area = v.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  const int fitted = image->width();
  EXPECT_NEAR(fitted, area->viewport()->width(), 2) << "the page fills the view's width";
  EXPECT_GT(image->height(), fitted) << "an A4 page keeps its proportions";
  const auto wheel = [&](Qt::KeyboardModifiers modifiers) {
    // A turn of 120 is one notch of an ordinary wheel. The event goes to the viewport, where a
    // real one over the page would arrive.
    QWheelEvent e(QPointF(5, 5), area->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &e);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    double zoom;
  };
  // The steps carry on from one another. Shrinking here divides by 1.1, so 1.21 goes back to 1.1,
  // unlike the preview window, where it multiplies by 0.9. Turning the page keeps the zoom.
  const Step steps[] = {
      {"Büyüt", [&] { child(v, "BZOOM")->click(); }, 1.1},
      {"Ctrl and the wheel", [&] { wheel(Qt::ControlModifier); }, 1.21},
      {"the wheel alone", [&] { wheel(Qt::NoModifier); }, 1.21},
      {"Küçült", [&] { child(v, "KZOOM")->click(); }, 1.1},
      {"next page", [&] { v.next_page(); }, 1.1},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_NEAR(v.zoom(), s.zoom, 1e-9) << s.what;
    EXPECT_NEAR(image->width(), fitted * s.zoom, 2) << s.what;
  }
  v.set_pages(numbered_pages(1));
  EXPECT_EQ(v.zoom(), 1) << "new pages open as wide as the view";
}

TEST(SessionPrinter, APrintAfterAFailedOneReachesTheFileChosenThen) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  SessionPrinter keep;
  QTemporaryDir dir;
  ui::current_printer().setOutputFormat(QPrinter::PdfFormat);
  // PDF output without a file name is the state in which nothing has been chosen yet.
  ui::current_printer().setOutputFileName(QString());
  ui::ScriptedPrompts prompts;
  // Nothing chosen yet: the print says so and leaves the printer as it was.
  EXPECT_EQ(print_or_report(numbered_pages(1)), -1);
  EXPECT_EQ(prompts.texts(), QStringList{q("Yazıcıya gönderilemedi: yazıcı ya da dosya seçilmedi (Ctrl+Y ile seçiniz).")});
  // A print that fails inside the print system itself.
  EXPECT_EQ(print_pages(numbered_pages(1), ui::current_printer()), -1);

  for (const char* name : {"sonra.pdf", "yine.pdf"}) {
    keep.to_pdf(dir.filePath(name));
    EXPECT_EQ(ui::current_printer().outputFileName(), dir.filePath(name)) << "the choice is taken";
    // The message of the failed print is still recorded; it has to go before the check that this
    // print raises none.
    prompts.clear();
    EXPECT_EQ(print_or_report(numbered_pages(2)), 2) << name;
    EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(pdf_page_count(dir.filePath(name)), 2) << name;
  }
}

// The session's printer keeps the paper of its last job and of a printer choice; every
// print still goes on its own pages' paper: A4 sheets after roll labels, roll labels
// after A4, a card after either, by the session's print and by the printing window.
TEST(SessionPrinter, EachPrintGoesOnItsOwnPaperWhateverCameBefore) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  // Changes the paper after the pages are composed: the set-up carried by the pages decides the
  // sheet, not the one they were laid out on.
  auto on = [](const QPageSize& paper, QPageLayout::Orientation o = QPageLayout::Portrait) {
    Pages pages = numbered_pages(2);
    pages.setup.paper = paper;
    pages.setup.orientation = o;
    return pages;
  };
  struct Kind { const char* name; Pages pages; QSizeF points; };
  // Neighbouring kinds differ in size or orientation, so paper left over from the print before
  // would show. The card is 226.2 mm wide: 226.2 / 25.4 * 72 = 641.2 points.
  const Kind kinds[] = {{"A4 label sheet", on(QPageSize(QPageSize::A4)), {595.3, 841.9}},
                        {"roll label 8.5 x 1.5 inch", on(custom_paper(215.9, 38.1)), {612, 108}},
                        {"identity card", on(custom_paper(226.2, 127.0)), {641.2, 360}},
                        {"A4 label sheet again", on(QPageSize(QPageSize::A4)), {595.3, 841.9}},
                        {"roll label again", on(custom_paper(215.9, 38.1)), {612, 108}},
                        {"A4 turned", on(QPageSize(QPageSize::A4), QPageLayout::Landscape), {841.9, 595.3}}};
  SessionPrinter keep;
  QTemporaryDir dir;
  ui::ScriptedPrompts prompts;
  int n = 0;
  // The first round prints directly, the second through the printing window. The counter n runs on
  // across both, so each print is measured in a file of its own.
  for (bool window : {false, true})
    for (const Kind& k : kinds) {
      const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(++n));
      keep.to_pdf(pdf);
      // What a printer choice leaves: Letter, turned.
      if (window) ui::current_printer().setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, {}));
      if (window) {
        // No printer is handed to the window, so it takes the session's, whose layout was just set
        // to another paper.
        PagePrintWindow w(k.pages, 4, k.pages.setup.orientation == QPageLayout::Landscape ? 1 : 0);
        child(w, "BKABUL")->click();
        EXPECT_EQ(w.printed(), 2) << k.name;
      } else {
        EXPECT_EQ(print_or_report(k.pages), 2) << k.name;
      }
      const QSizeF got = pdf_page_points(pdf);
      EXPECT_NEAR(got.width(), k.points.width(), 1.5) << k.name << (window ? " (window)" : "");
      EXPECT_NEAR(got.height(), k.points.height(), 1.5) << k.name << (window ? " (window)" : "");
    }
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

TEST(ReportPagePrinting, PrinterThatWillNotStartKeepsTheWindowOpen) {
  ui::ScriptedPrompts prompts;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName("/nonexistent/folder/out.pdf");
  PagePrintWindow w(numbered_pages(2), 4, 0);
  w.set_printer(&printer);
  // Shown without a modal loop, so isVisible() can tell afterwards whether the failed print closed
  // it.
  w.show();
  child(w, "BKABUL")->click();
  EXPECT_EQ(prompts.texts(),
            QStringList{"Yazıcıya gönderilemedi: /nonexistent/folder/out.pdf - klasör bulunamadı: /nonexistent/folder"});
  EXPECT_EQ(w.printed(), 0);
  EXPECT_TRUE(w.isVisible()) << "another printer can still be chosen";
}

TEST(ReportPagePrinting, CancelPrintsNothing) {
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("none.pdf"));
  // Queued before yzd(), which does not return until its window is closed.
  when_modal([](QWidget& w) { child(w, "BIPTAL")->click(); });
  EXPECT_EQ(yzd(numbered_pages(3), 4, 1, nullptr, &printer), 0);
  EXPECT_FALSE(QFile::exists(printer.outputFileName()));
}

TEST(ReportPagePrinting, PrinterChoiceCarriesItsTitle) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  PagePrintWindow w(numbered_pages(1), 4, 0);
  w.set_printer(&printer);
  QString title;
  // The printer dialog is itself modal: its title is read while it is open, and closing it lets
  // choose_printer() return.
  when_modal([&title](QWidget& dialog) {
    title = dialog.windowTitle();
    dialog.close();
  });
  w.choose_printer();
  EXPECT_EQ(title, q("Yazıcı Seçimi ( Kabul tuşundan önce yapılmalıdır..)"));
}

}  // namespace
