/*
 * Builds a one-off card from typed texts, following a declaration. Typed values are collected by
 * label, cut to their field widths and turned into report values by each card field's function;
 * picture and photo files join them, and the bands are composed into pages. The window at the end
 * shows those pages, prints them and can empty its fields for the next card. It holds the
 * declaration only by reference, so registration keeps that alive in a shared pointer.
 */
#include "cards/typed_card.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

#include "cards/typed_card_pictures.h"
#include "platform/report/page_view.h"
#include "platform/sys/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/photo.h"
#include "platform/ui/screen.h"

namespace cards {

// The lambda keeps its own copy of the label and looks the value up at preparation; a label
// without a value gives an empty text. The cut is only stored here and applied in card_values.
CardField copy_field(const QString& card, const QString& typed, int cut) {
  return {card, cut, [typed](const TypedValues& v, const QDate&) { return v.value(typed); }};
}

CardField copy_field(const QString& typed, int cut) { return copy_field(QLatin1Char('W') + typed, typed, cut); }

// A piece with an empty typed label counts as fixed text. The pieces are joined before the cut, so
// "VLM - " and "01234" with a cut of 8 show "VLM - 01".
CardField composed_field(const QString& card, int cut, std::vector<CardPiece> pieces) {
  return {card, cut, [pieces = std::move(pieces)](const TypedValues& v, const QDate&) {
            QString s;
            for (const CardPiece& p : pieces) s += p.typed.isEmpty() ? p.fixed : v.value(p.typed);
            return s;
          }};
}

// Any day of 2024 gives "2024-2025", so a cut from 1 to 8 would clip the second year.
CardField year_span_field(const QString& card, int cut) {
  return {card, cut, [](const TypedValues&, const QDate& today) {
            return QString::number(today.year()) + QLatin1Char('-') + QString::number(today.year() + 1);
          }};
}

report::Report card_report(const report::Font& band_font) {
  report::Report r;
  // The card stock is wider than it is tall: 8604 by 5000 thousandths of an inch.
  r.page.paper = report::custom_paper(5000 * 0.0254, 8604 * 0.0254);
  // The paper is given with its 127 mm side first and its 218.5 mm side second; landscape puts the
  // long side across.
  r.page.orientation = QPageLayout::Landscape;
  r.page.margins = QMarginsF(0, 0, 0, 0);
  r.font = band_font;
  return r;
}

// Callers may pass raw texts, as cutting twice changes nothing. A width left at 0 empties the
// value, so number and date fields must declare one too.
TypedValues cut_typed(const TypedCardDecl& decl, const TypedValues& typed) {
  TypedValues out;
  for (const TypedField& f : decl.fields) out.insert(f.label, typed.value(f.label).left(f.width));
  return out;
}

report::Values card_values(const TypedCardDecl& decl, const TypedValues& typed, const QDate& today) {
  const TypedValues t = cut_typed(decl, typed);
  report::Values v;
  for (const CardField& f : decl.card_fields) {
    const QString s = f.text(t, today);
    // Unlike a typed field's width, a cut of 0 means the whole text is kept.
    v.insert(f.name, f.cut > 0 ? s.left(f.cut) : s);
  }
  return v;
}

namespace {

// A padded photo number: a whole number above zero, or none (a number that is
// not one looks up no one's photo rather than six zeros).
QString padded_photo(const QString& digits) {
  bool ok = false;
  // Conversion fails on empty text, letters and overflow, which leaves ok false and so gives no
  // photo path.
  const qint64 n = digits.trimmed().toLongLong(&ok);
  return ok && n > 0 ? ui::photo_path(n) : QString();
}

// Typed characters name a file in the photo folder and nothing outside it.
QString typed_photo(QString name) {
  // Only trailing blanks go; leading ones stay part of the file name. Being static, the pattern is
  // built once.
  static const QRegularExpression trailing(QStringLiteral("\\s+$"));
  name.remove(trailing);
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
      name.contains(QLatin1Char(':')) || name.startsWith(QLatin1Char('.')))
    return {};
  // No separator is added here, so the folder setting has to end in one.
  return sys::folder_setting(sys::key::photo_folder) + name + QStringLiteral(".JPG");
}

}  // namespace

QString typed_photo_file(const TypedCardDecl& decl, const TypedValues& typed) {
  const QString value = cut_typed(decl, typed).value(decl.photo_field);
  switch (decl.photo) {
    case PhotoRule::none:
      return {};
    case PhotoRule::registry_after_prefix:
      // Positions count from 0: "VLM - 01234" gives "01234". The field's width must be at least 11
      // to keep all five digits, and a value of six characters or fewer yields no photo.
      return padded_photo(value.mid(6, 5));
    case PhotoRule::padded_number:
      return padded_photo(value);
    case PhotoRule::typed_characters:
      return typed_photo(value);
  }
  return {};
}

// Layout pictures are found by their field name, while the photo item is skipped in that loop
// because its file depends on what was typed.
report::Pages prepare_typed_card(const TypedCardDecl& decl, const TypedValues& typed, const QDate& today) {
  report::Values v = card_values(decl, typed, today);
  for (const report::Band& b : decl.bands)
    for (const report::Item& i : b.items)
      if (i.kind == report::ItemKind::picture && !i.field.isEmpty() && i.field != QLatin1String(photo_item_field))
        v.insert(i.field, typed_card_picture(i.field));
  const QString photo = typed_photo_file(decl, typed);
  // A file that does not exist is left out of the values, so the card is still composed without
  // its photo.
  if (!photo.isEmpty() && QFileInfo::exists(photo)) v.insert(QString::fromLatin1(photo_item_field), photo);
  report::Composer c(decl.report);
  for (const report::Band& b : decl.bands) c.print(b, v);
  c.end_page();
  return c.finish();
}

TypedValues repeat_typed(const TypedCardDecl& decl, const TypedValues& typed) {
  TypedValues out;
  for (const TypedField& f : decl.fields)
    out.insert(f.label, decl.repeat_keeps.contains(f.label) ? typed.value(f.label) : QString());
  // Runs after the loop because insert replaces: the repeat text wins even when the same field is
  // among those kept.
  if (!decl.repeat_field.isEmpty()) out.insert(decl.repeat_field, decl.repeat_text);
  return out;
}

// ---------------------------------------------------------------- the window

namespace {

// The page areas of the card: the card's width over its height.
constexpr QSize area_size{430, 250};

class TypedCardScreen : public ui::Screen {
 public:
  TypedCardScreen(const TypedCardDecl& decl, QWidget* parent) : ui::Screen(decl.title, parent), decl_(decl) {
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* grid = new QGridLayout;
    // Long windows take two columns of fields, so every card fits a small screen.
    const int per_column = decl.fields.size() > 10 ? int(decl.fields.size() + 1) / 2 : int(decl.fields.size());
    for (int i = 0; i < int(decl.fields.size()); ++i) {
      const TypedField& f = decl.fields[size_t(i)];
      QLineEdit* e = nullptr;
      switch (f.kind) {
        case TypedKind::number:
          e = ui::digits_entry(this, f.label, f.width);
          break;
        case TypedKind::date:
          e = ui::typed_date_entry(this, f.label, {});
          break;
        case TypedKind::text:
          e = new QLineEdit(this);
          e->setObjectName(f.label);
          e->setMaxLength(f.width);
          // Reserves half an "M" per character, counting at most 20, plus 16 pixels; a width of 30
          // gets the room of ten "M"s plus 16.
          e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('M')) * std::min(f.width, 20) / 2 + 16);
          break;
      }
      if (!f.hint.isEmpty()) {
        e->setPlaceholderText(f.hint);
        e->setToolTip(f.hint);
      }
      // Entries are stored in declaration order, and the methods below pair them with decl_.fields
      // by index.
      entries_.push_back(e);
      // Each field takes two grid columns, prompt then entry. With 11 fields per_column is 6, so
      // index 7 lands in row 1, columns 2 and 3.
      const int r = i % per_column, c = (i / per_column) * 2;
      grid->addWidget(new QLabel(f.prompt, this), r, c);
      grid->addWidget(e, r, c + 1);
    }
    left->addLayout(grid);
    if (decl.photo_in_window) {
      photo_ = new QLabel(this);
      photo_->setObjectName(QStringLiteral("FOTO"));
      photo_->setFixedSize(90, 120);
      photo_->setFrameShape(QFrame::StyledPanel);
      photo_->setAlignment(Qt::AlignCenter);
      left->addWidget(photo_, 0, Qt::AlignLeft);
    }
    left->addStretch(1);
    auto* buttons = new QHBoxLayout;
    auto* prepare = make_button(QStringLiteral("BHAZIRLA"), QStringLiteral("HAZIRLA"));
    auto* print = make_button(QStringLiteral("BYAZ"), QStringLiteral("YAZ"));
    buttons->addWidget(prepare);
    buttons->addWidget(print);
    connect(prepare, &QPushButton::clicked, this, [this] { do_prepare(); });
    // upper_ is still null at this point; the lambda reads the member on click, after the
    // constructor has created the view.
    connect(print, &QPushButton::clicked, this, [this] { upper_->print(); });
    if (decl.repeat) {
      auto* again = make_button(QStringLiteral("BTEKRAR"), QStringLiteral("Tekrar"));
      buttons->addWidget(again);
      connect(again, &QPushButton::clicked, this, [this] { do_repeat(); });
    }
    auto* close = make_button(QStringLiteral("BIPTAL"), decl.close_text);
    buttons->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);
    left->addLayout(buttons);
    row->addLayout(left);

    auto* right = new QVBoxLayout;
    upper_ = new report::PageView(area_size, this);
    upper_->setObjectName(QStringLiteral("SAYFA1"));
    right->addWidget(upper_);
    if (decl.page_areas > 1) {
      report::PageView::Names names;
      names.image = QStringLiteral("RESIM2");
      names.next = QStringLiteral("BSS2");
      names.previous = QStringLiteral("BOS2");
      names.enlarge = QStringLiteral("BZOOM2");
      names.reduce = QStringLiteral("KZOOM2");
      lower_ = new report::PageView(area_size, names, this);
      lower_->setObjectName(QStringLiteral("SAYFA2"));
      // This area stays on page 2, so it gets no stepping buttons, whatever page_stepping says.
      lower_->next_button()->hide();
      lower_->previous_button()->hide();
      right->addWidget(lower_);
    }
    if (!decl.page_stepping) {
      upper_->next_button()->hide();
      upper_->previous_button()->hide();
    }
    right->addStretch(1);
    row->addLayout(right);
  }

 private:
  // Gives null for an unknown label, an empty repeat_focus for instance, and do_repeat then leaves
  // the focus alone.
  QLineEdit* entry(const QString& label) const {
    for (size_t i = 0; i < decl_.fields.size(); ++i)
      if (decl_.fields[i].label == label) return entries_[i];
    return nullptr;
  }
  TypedValues typed() const {
    TypedValues t;
    for (size_t i = 0; i < decl_.fields.size(); ++i) t.insert(decl_.fields[i].label, entries_[i]->text());
    return t;
  }
  void do_prepare() {
    const TypedValues t = typed();
    report::Pages pages = prepare_typed_card(decl_, t, QDate::currentDate());
    upper_->set_pages(pages);
    // Both areas receive the full set of pages. With a single page the lower one is cleared, so
    // nothing from an earlier card stays there.
    if (lower_) {
      lower_->set_pages(pages);
      if (pages.count() >= 2)
        lower_->go_to(2);
      else
        lower_->clear();
    }
    if (photo_) {
      // Cleared before the lookup so that a card without a readable photo does not keep showing
      // the previous person's.
      photo_->clear();
      const QString file = typed_photo_file(decl_, t);
      QImageReader reader(file);
      // Applies the rotation stored in the image file, so portraits taken sideways appear upright.
      reader.setAutoTransform(true);
      const QImage img = file.isEmpty() ? QImage() : reader.read();
      if (!img.isNull())
        photo_->setPixmap(
            QPixmap::fromImage(img.scaled(photo_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
  }
  // Only the entries change here; the pages and photo on show stay until the next preparation.
  void do_repeat() {
    const TypedValues t = repeat_typed(decl_, typed());
    for (size_t i = 0; i < decl_.fields.size(); ++i) entries_[i]->setText(t.value(decl_.fields[i].label));
    if (QLineEdit* e = entry(decl_.repeat_focus)) e->setFocus(Qt::OtherFocusReason);
  }

  // A reference, not a copy: the declaration must outlive the window.
  const TypedCardDecl& decl_;
  std::vector<QLineEdit*> entries_;
  report::PageView* upper_ = nullptr;
  report::PageView* lower_ = nullptr;
  QLabel* photo_ = nullptr;
};

}  // namespace

void run_typed_card(const TypedCardDecl& decl, frame::ScreenContext& context) {
  // The window lives on the stack and exec blocks until it closes, so the declaration is needed no
  // longer than this call.
  TypedCardScreen s(decl, context.parent);
  s.exec();
}

void register_typed_card(TypedCardDecl decl) {
  // Copies of the registered lambda share this one declaration. The procedure name below is read
  // from held because decl has already been moved from.
  auto held = std::make_shared<const TypedCardDecl>(std::move(decl));
  frame::register_screen(held->procedure,
                         [held](frame::ScreenContext& context, qint64) { run_typed_card(*held, context); });
}

}  // namespace cards
