#include "platform/report/report.h"

#include "platform/report/barcode.h"
#include "platform/text/pictures.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace report {

Item text_item(QRect rect, const QString& text, Font font, Qt::Alignment align) {
  Item item;
  item.rect = rect;
  item.text = text;
  item.font = std::move(font);
  item.align = align;
  return item;
}

Item field_item(QRect rect, const QString& field, Font font, Qt::Alignment align) {
  Item item = text_item(rect, QString(), std::move(font), align);
  item.field = field;
  return item;
}

Item line_item(QRect rect, Mils width) {
  Item item;
  item.kind = ItemKind::line;
  item.rect = rect;
  item.line_width = width;
  return item;
}

Item box_item(QRect rect, Mils width) {
  Item item = line_item(rect, width);
  item.kind = ItemKind::box;
  return item;
}

Item picture_item(QRect rect, const QString& file) {
  Item item;
  item.kind = ItemKind::picture;
  item.rect = rect;
  item.text = file;
  return item;
}

Item barcode_item(QRect rect, const QString& text, const QString& field) {
  Item item;
  item.kind = ItemKind::barcode;
  item.rect = rect;
  item.text = text;
  item.field = field;
  return item;
}

DataSource DataSource::from_rows(QStringList columns, std::vector<QVariantList> rows) {
  auto shared = std::make_shared<std::vector<QVariantList>>(std::move(rows));
  auto position = std::make_shared<size_t>(0);
  return {std::move(columns), [shared, position](QVariantList& row) {
            if (*position >= shared->size()) return false;
            row = (*shared)[(*position)++];
            return true;
          }};
}

QString value_text(const QVariant& value) {
  // Most values are texts already: shared as they are, with no conversion.
  if (value.typeId() == QMetaType::QString) return value.value<QString>();
  if (value.isNull() || !value.isValid()) return {};
  switch (value.typeId()) {
    case QMetaType::QDate:
      return text::day_month_year(value.toDate());
    case QMetaType::QDateTime:
      return text::day_month_year(value.toDateTime().date()) + QLatin1Char(' ') +
             value.toDateTime().time().toString(QStringLiteral("hh:mm"));
    case QMetaType::Double:
    case QMetaType::Float: {
      // Registry numbers and counts often arrive as reals; they never print
      // with a decimal point.
      const double d = value.toDouble();
      if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
      return QString::number(d, 'f', 2);
    }
    default:
      return value.toString();
  }
}

namespace {

// One thing to draw, made from a band's item at the band's top 0 (the page
// position of a printed band is added when it is drawn). A field item's mark
// waits for the value of each print.
struct Mark {
  ItemKind kind;
  QRect rect;
  QString text;  // the item's: a fixed text, a picture's file, a barcode's text
  QString field;
  Font look;
  QFont font;
  Qt::Alignment align;
  bool frame;
  bool wrap;
  bool page_fields;  // text holds "&P" or "&N"
  Mils line_width;
  QColor fill;
  QColor color;
  std::vector<QRectF> bars;
  bool takes_value;  // a field item: its text, picture or bars come with each print
};

// The marks of a band, made once for every print of it: a card run prints the
// same band thousands of times, and only its fields change.
struct BandMarks {
  QPoint offset;
  std::vector<Mark> marks;
  size_t fields = 0;  // marks that take a value
};

// A picture given as an image, or a barcode's bars: kept apart, so the texts that most
// fields show cost a card run no image or list made, kept and freed for each.
struct FilledDrawing {
  QImage image;
  std::vector<QRectF> bars;
};

// What a field mark shows on one print: its text (or a picture file's name), image or bars.
struct Filled {
  QString text;
  std::shared_ptr<const FilledDrawing> drawing;
};

// A band printed on a page: its marks, where it stands, and its fields' values in mark order.
struct Placed {
  const BandMarks* band;
  Mils top;
  std::vector<Filled> filled;
};

// Picture files are read when their page is drawn, not when it is laid out: a
// run of cards with a photo each reads only the photos of the pages shown, and
// holds no photo once its page is drawn. A band's own file (a logo on every
// page) is read once and kept.
class PictureFiles {
 public:
  void keep(const QString& file) {
    if (!kept_.contains(file)) kept_.insert(file, std::nullopt);
  }
  QImage image(const QString& file) {
    const auto it = kept_.find(file);
    if (it == kept_.end()) return QImage(file);  // a missing file stays empty
    if (!it->has_value()) *it = QImage(file);
    return **it;
  }

 private:
  QHash<QString, std::optional<QImage>> kept_;
};

// The text holds "&P" or "&N". Asked of every fixed text a band is made with: one pass
// for the rare ampersand rather than a search per mark.
bool has_page_fields(const QString& text) {
  for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'&', at + 1))
    if (text[at + 1] == u'P' || text[at + 1] == u'N') return true;
  return false;
}

QString page_text(QString text, int page, int count) {
  return text.replace(QLatin1String("&P"), QString::number(page)).replace(QLatin1String("&N"), QString::number(count));
}

// The bars of a barcode spread over `rect`, in proportion to the symbol.
std::vector<QRectF> bar_rects(const QString& text, const QRect& rect) {
  std::vector<QRectF> out;
  const Bars bars = code39_bars(text);
  if (bars.width <= 0 || rect.width() <= 0) return out;
  const double scale = rect.width() / bars.width;
  out.reserve(bars.bars.size());
  for (const Bar& b : bars.bars) out.emplace_back(rect.left() + b.start * scale, rect.top(), b.width * scale, rect.height());
  return out;
}

// Text inside a frame keeps clear of its lines.
constexpr Mils frame_padding = 30;

// `font` is the font last set on the painter: setting the same again costs a
// resolve and, on a picture, a font record per text.
void draw(QPainter& p, const Mark& m, Mils top, const Filled* filled, int page, int count, const QFont*& font,
          PictureFiles& files) {
  const QRect rect = m.rect.translated(0, top);
  switch (m.kind) {
    case ItemKind::text: {
      if (m.fill.isValid()) p.fillRect(rect, m.fill);
      QRect inner = rect;
      if (m.frame) {
        p.setPen(QPen(Qt::black, m.line_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect);
        inner = rect.adjusted(frame_padding, 0, -frame_padding, 0);
      }
      p.setPen(m.color.isValid() ? m.color : QColor(Qt::black));
      if (!font || !(*font == m.font)) {
        p.setFont(m.font);
        font = &m.font;
      }
      const int flags = int(m.align) | (m.wrap ? Qt::TextWordWrap : 0);
      p.drawText(inner, flags, filled ? filled->text : m.page_fields ? page_text(m.text, page, count) : m.text);
      break;
    }
    case ItemKind::line:
      p.setPen(QPen(Qt::black, m.line_width, Qt::SolidLine, Qt::SquareCap));
      p.drawLine(rect.topLeft(), rect.topLeft() + QPoint(rect.width(), rect.height()));
      break;
    case ItemKind::box:
      p.setBrush(m.fill.isValid() ? QBrush(m.fill) : QBrush(Qt::NoBrush));
      p.setPen(m.line_width > 0 ? QPen(Qt::black, m.line_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                : QPen(Qt::NoPen));
      p.drawRect(rect);
      break;
    case ItemKind::picture: {
      // A picture file is read when its page is drawn.
      const QString& file = filled ? filled->text : m.text;
      const QImage image = !file.isEmpty()              ? files.image(file)
                           : filled && filled->drawing ? filled->drawing->image
                                                       : QImage();
      if (image.isNull()) break;
      QSize fitted = image.size().scaled(rect.size(), Qt::KeepAspectRatio);
      QRect target(QPoint(0, 0), fitted);
      target.moveCenter(rect.center());
      p.drawImage(target, image);
      break;
    }
    case ItemKind::barcode: {
      if (filled) {
        // A field's bars were spread over the rectangle where the band stands.
        if (!filled->drawing || filled->drawing->bars.empty()) break;
        const std::vector<QRectF>& bars = filled->drawing->bars;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRects(bars.data(), int(bars.size()));
        break;
      }
      if (m.bars.empty()) break;
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::black);
      std::vector<QRectF> bars = m.bars;
      for (QRectF& b : bars) b.translate(0, top);
      p.drawRects(bars.data(), int(bars.size()));
      break;
    }
  }
}

// A band printed again unchanged shares its texts and colours with its marks:
// those are equal at once, and only others are compared in full.
bool same_text(const QString& a, const QString& b) {
  return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}
// Two colours not set draw alike (no fill, black text), whatever their bytes hold.
bool same_colour(const QColor& a, const QColor& b) {
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  return std::memcmp(&a, &b, sizeof(QColor)) == 0 || a == b;
}

// The mark was made from an item that draws as `item` does (what a field shows comes with each print).
bool made_from(const Mark& m, const Item& item, QPoint offset) {
  return m.kind == item.kind && m.rect == item.rect.translated(offset) && same_text(m.text, item.text) &&
         same_text(m.field, item.field) && same_text(m.look.family, item.font.family) &&
         m.look.points == item.font.points && m.look.bold == item.font.bold && m.look.italic == item.font.italic &&
         m.look.underline == item.font.underline && m.align == item.align && m.frame == item.frame &&
         m.wrap == item.wrap && m.line_width == item.line_width && same_colour(m.fill, item.fill) &&
         same_colour(m.color, item.color);
}

}  // namespace

struct Composer::State {
  Report report;
  QRect body;
  std::vector<std::vector<Placed>> pages;
  bool page_open = false;
  bool title_pending = true;
  Mils y = 0;       // where the next band goes
  Mils bottom = 0;  // where the page footer begins
  Values last_values;
  PictureFiles files;
  std::vector<std::pair<Font, QFont>> fonts;  // a report has a few looks
  size_t last_font = 0;
  // Every band's marks made so far (the pages point into them), and the last made of each band.
  std::vector<std::unique_ptr<BandMarks>> bands;
  QHash<const Band*, const BandMarks*> band_marks;

  // An image printed again (a card's seal on every card) is held once by every print of it.
  QHash<qint64, std::shared_ptr<const FilledDrawing>> images;
  std::shared_ptr<const FilledDrawing> image_drawing(const QImage& image) {
    std::shared_ptr<const FilledDrawing>& held = images[image.cacheKey()];
    if (!held) held = std::make_shared<const FilledDrawing>(FilledDrawing{image, {}});
    return held;
  }

  // One QFont per look, shared by every text that has it.
  // A line of a list has one look in every cell: the look found last is asked first.
  const QFont& font_of(const Font& f) {
    const auto same = [&f](const Font& look) {
      return look.points == f.points && look.bold == f.bold && look.italic == f.italic &&
             look.underline == f.underline && same_text(look.family, f.family);
    };
    if (last_font < fonts.size() && same(fonts[last_font].first)) return fonts[last_font].second;
    for (size_t i = 0; i < fonts.size(); ++i)
      if (same(fonts[i].first)) {
        last_font = i;
        return fonts[i].second;
      }
    fonts.emplace_back(f, make_font(f));
    last_font = fonts.size() - 1;
    return fonts.back().second;
  }
  QFont make_font(const Font& f) const {
    QFont font(f.family.isEmpty() ? report.font.family : f.family);
    const double points = f.points > 0 ? f.points : (report.font.points > 0 ? report.font.points : 10);
    // Pixel sizes in page units keep the text the same size on every device.
    font.setPixelSize(std::max(1, int(std::lround(points * 1000.0 / 72.0))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
  }

  // The marks of `band`, made when it is first printed or has changed since.
  const BandMarks& marks_of(const Band& band) {
    const QPoint offset = QPoint(body.left(), 0) + band.offset;
    const auto known = band_marks.constFind(&band);
    if (known != band_marks.constEnd() && (*known)->offset == band.offset &&
        (*known)->marks.size() == band.items.size() &&
        std::equal(band.items.begin(), band.items.end(), (*known)->marks.begin(),
                   [&](const Item& item, const Mark& m) { return made_from(m, item, offset); }))
      return **known;
    auto made = std::make_unique<BandMarks>();
    made->offset = band.offset;
    made->marks.reserve(band.items.size());
    for (const Item& item : band.items) {
      // A text's font is given as the mark is made: a default one made and replaced costs a font per cell.
      Mark m{item.kind, item.rect.translated(offset), item.text, item.field, item.font,
             item.kind == ItemKind::text ? font_of(item.font) : QFont(), item.align, item.frame, item.wrap, false,
             item.line_width, item.fill, item.color, {}, !item.field.isEmpty()};
      if (item.kind == ItemKind::text) {
        if (!m.takes_value) m.page_fields = has_page_fields(m.text);
      } else if (item.kind == ItemKind::picture) {
        if (!m.takes_value && !m.text.isEmpty()) files.keep(m.text);
      } else if (item.kind == ItemKind::barcode) {
        if (!m.takes_value) m.bars = bar_rects(item.text, m.rect);
      } else {
        m.takes_value = false;  // a line or a box shows no value
      }
      if (m.takes_value) ++made->fields;
      made->marks.push_back(std::move(m));
    }
    bands.push_back(std::move(made));
    band_marks.insert(&band, bands.back().get());
    return *bands.back();
  }

  void place(const Band& band, const Values& values, Mils top) {
    static const QVariant no_value;
    const BandMarks& marks = marks_of(band);
    Placed placed{&marks, top, {}};
    placed.filled.reserve(marks.fields);
    for (size_t i = 0; i < marks.marks.size(); ++i) {
      const Mark& m = marks.marks[i];
      if (!m.takes_value) continue;
      const Item& item = band.items[i];
      const auto at = values.constFind(item.field);
      const QVariant& v = at != values.constEnd() ? *at : no_value;
      Filled f;
      if (m.kind == ItemKind::text) {
        f.text = item.format ? item.format(v) : value_text(v);
      } else if (m.kind == ItemKind::picture) {
        // An image at once, a file's name for when the page is drawn.
        if (v.typeId() == QMetaType::QImage) {
          f.drawing = image_drawing(v.value<QImage>());
        } else {
          f.text = v.toString();
        }
      } else if (m.kind == ItemKind::barcode) {
        f.drawing =
            std::make_shared<const FilledDrawing>(FilledDrawing{{}, bar_rects(value_text(v), m.rect.translated(0, top))});
      }
      placed.filled.push_back(std::move(f));
    }
    pages.back().push_back(std::move(placed));
  }

  void open_page(const Values& values) {
    // A report's pages hold about as many marks as the one before: room for them is made
    // once, not grown mark by mark with every mark moved again.
    const size_t before = pages.empty() ? 0 : pages.back().size();
    pages.emplace_back();
    pages.back().reserve(before);
    page_open = true;
    y = body.top();
    bottom = body.bottom() + 1 - report.page_footer.height;
    if (title_pending) {
      title_pending = false;
      place(report.title, values, y);
      y += report.title.height;
    }
    place(report.page_header, values, y);
    y += report.page_header.height;
  }

  void close_page() {
    if (!page_open) return;
    place(report.page_footer, last_values, bottom);
    page_open = false;
  }
};

Composer::Composer(const Report& report) : d(std::make_unique<State>()) {
  d->report = report;
  d->body = report.page.body();
}

Composer::~Composer() = default;

void Composer::print(const Band& band, const Values& values) {
  if (band.height == 0 && band.items.empty()) {
    // An empty band opens no page; the page-break band only ends one.
    if (band.ends_page) end_page();
    return;
  }
  if (!d->page_open) {
    d->open_page(values);
  } else if (d->y + band.height > d->bottom) {
    // A band taller than a whole page still goes onto a fresh one, cut off.
    d->close_page();
    d->open_page(values);
  }
  d->place(band, values, d->y);
  d->y += band.height;
  // Only a page footer reads them; a caller refilling one set of values keeps it unshared.
  if (!d->report.page_footer.items.empty()) d->last_values = values;
  if (band.ends_page) end_page();
}

void Composer::end_page() { d->close_page(); }

void Composer::start_page(const Values& values) {
  d->close_page();
  d->open_page(values);
}

int Composer::page_count() const { return static_cast<int>(d->pages.size()); }

namespace {

// The bands of every page, painted into a page's picture when it is first wanted.
class MarkedPages : public PageSource {
 public:
  MarkedPages(std::vector<std::vector<Placed>> pages, std::vector<std::unique_ptr<BandMarks>> bands,
              PictureFiles files)
      : pages_(std::move(pages)), bands_(std::move(bands)), files_(std::move(files)), pictures_(pages_.size()) {}
  int count() const override { return static_cast<int>(pages_.size()); }
  const QPicture& picture(int index) const override {
    const auto i = static_cast<size_t>(index);
    if (!pictures_[i]) {
      // A page's picture is made when it is drawn: most pages of a long run never are.
      QPainter painter(&pictures_[i].emplace());
      painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      const QFont* font = nullptr;
      for (const Placed& band : pages_[i]) {
        size_t field = 0;
        for (const Mark& m : band.band->marks)
          draw(painter, m, band.top, m.takes_value ? &band.filled[field++] : nullptr, index + 1, count(), font, files_);
      }
      painter.end();
      // What is drawn is not needed again.
      std::vector<Placed>().swap(pages_[i]);
    }
    return *pictures_[i];
  }

 private:
  mutable std::vector<std::vector<Placed>> pages_;
  std::vector<std::unique_ptr<BandMarks>> bands_;
  mutable PictureFiles files_;
  mutable std::vector<std::optional<QPicture>> pictures_;
};

}  // namespace

Pages Composer::finish() {
  d->close_page();
  Pages out;
  out.setup = d->report.page;
  out.source = std::make_shared<MarkedPages>(std::move(d->pages), std::move(d->bands), std::move(d->files));
  Report report = std::move(d->report);
  d = std::make_unique<State>();
  d->report = std::move(report);
  d->body = d->report.page.body();
  return out;
}

Pages render(const Report& report, DataSource data) {
  Composer composer(report);
  const auto& groups = report.groups;
  // Column positions of each group's key, found once.
  std::vector<std::vector<int>> key_columns(groups.size());
  for (size_t g = 0; g < groups.size(); ++g)
    for (const QString& name : groups[g].key) key_columns[g].push_back(data.columns.indexOf(name));

  auto key_of = [&](size_t g, const QVariantList& row) {
    QVariantList key;
    for (int c : key_columns[g]) key << (c >= 0 && c < row.size() ? row[c] : QVariant());
    return key;
  };
  auto values_of = [&](const QVariantList& row) {
    Values v;
    v.reserve(data.columns.size());
    for (int c = 0; c < data.columns.size() && c < row.size(); ++c) v.insert(data.columns[c], row[c]);
    return v;
  };

  QVariantList row, previous;
  Values values, previous_values;
  bool first = true;
  while (data.next && data.next(row)) {
    values = values_of(row);
    size_t changed = groups.size();  // outermost group whose key changed
    if (first) {
      changed = 0;
    } else {
      for (size_t g = 0; g < groups.size(); ++g)
        if (key_of(g, row) != key_of(g, previous)) {
          changed = g;
          break;
        }
      for (size_t g = groups.size(); g-- > changed;) composer.print(groups[g].footer, previous_values);
    }
    for (size_t g = changed; g < groups.size(); ++g) {
      if (!first && groups[g].new_page) composer.end_page();
      composer.print(groups[g].header, values);
    }
    composer.print(report.detail, values);
    previous = row;
    previous_values = values;
    first = false;
  }
  if (first) {
    // No rows: the report still shows its title and headings.
    composer.start_page();
    composer.print(report.summary);
  } else {
    for (size_t g = groups.size(); g-- > 0;) composer.print(groups[g].footer, previous_values);
    composer.print(report.summary, previous_values);
  }
  return composer.finish();
}

}  // namespace report
