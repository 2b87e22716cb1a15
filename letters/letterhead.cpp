/*
 * Builds a one-page letterhead print from a Letterhead and offers it in a tab for preview and
 * printing. Footer texts and logos are loaded into the struct first; after that, one function
 * turns it into named values and another into a band of positioned items. The two meet only
 * through the field names, so a name changed on one side must change on the other. The band and
 * values are then composed into pages, which the tab prepares afresh through its callback at each
 * press of either button.
 */
#include "letters/letterhead.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text/text_utils.h"
#include "frame/login_state.h"
#include "frame/letter_rules.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"

namespace letters {

namespace {


// Counts toward the length limits below: a number cut at 50 keeps 48 characters of its own.
const QString colon = QStringLiteral(": ");

}  // namespace

// Fills only the footer and logo members; the caller sets the rest. The three footer rows are
// joined by six spaces even when one is blank, so an empty middle row leaves twelve spaces between
// its neighbours.
void load_letterhead_frame(Letterhead& l, frame::Lookups& lookups, const frame::LoginState& state) {
  QStringList footer;
  for (int k = 1; k <= 3; ++k) footer << text::clip_blanks(lookups.code_text(1, 70, k));
  l.footer_lines = footer.join(QString(6, QLatin1Char(' ')));
  l.footer_mail = text::clip_blanks(lookups.code_text(1, 70, 4));
  l.logo = frame::letter_logo(false, state);
  l.second_logo = frame::letter_logo(true, state);
}

report::Values letterhead_values(const Letterhead& l) {
  report::Values v;
  v[QStringLiteral("WESAYI")] = (colon + l.number).left(50);
  v[QStringLiteral("WEKONU")] = (colon + l.subject).left(50);
  v[QStringLiteral("WTC_NUM")] = (colon + l.tc_num).left(50);
  // The slots are read from 1 to 6, matching the field numbers; index 0 is not used.
  for (int n = 1; n <= 6; ++n) {
    // A line without a title stays blank, whatever its name.
    const bool used = !text::clip_blanks(l.initials.title[n]).isEmpty();
    // The cut falls on date and title together: a ten-character date and the space leave 34
    // characters for the title.
    v[QStringLiteral("WUN%1").arg(n)] =
        used ? (text::clip_blanks(l.initials_date) + QLatin1Char(' ') + l.initials.title[n]).left(45) : QString();
    v[QStringLiteral("WAD%1").arg(n)] = used ? (colon + l.initials.name[n]).left(30) : QString();
  }
  v[QStringLiteral("WALTB")] = l.footer_lines.left(140);
  v[QStringLiteral("WEMAIL")] = (QStringLiteral("Email : ") + l.footer_mail).left(80);
  // Inserted last so that a body value replaces a letterhead value of the same name.
  v.insert(l.body_values);
  return v;
}

report::Band letterhead_band(const Letterhead& l) {
  const QString times = QStringLiteral("Times New Roman");
  report::Band b;
  b.height = 11400;
  const report::Font bold{times, 12, true};
  const report::Font plain{times, 12};
  const report::Font small{times, 9};
  // Skips an empty path or one that is not an existing file, so a missing logo adds no item.
  auto picture = [&b](const QString& file, int left) {
    if (!file.isEmpty() && QFileInfo(file).isFile()) b.items.push_back(report::picture_item(QRect(left, 300, 900, 900), file));
  };
  picture(l.logo, 500);
  picture(l.second_logo, 6800);
  const char* heads[] = {"T.C. ", "VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ", "Personel Daire Başkanlığı"};
  for (int i = 0; i < 3; ++i)
    b.items.push_back(report::text_item(QRect(1500, 400 + 250 * i, 5270, 230), QString::fromUtf8(heads[i]),
                                        i < 2 ? bold : plain, Qt::AlignHCenter | Qt::AlignVCenter));
  if (l.number_lines) {
    const std::pair<const char*, const char*> lines[] = {{"Sayı", "WESAYI"}, {"TC No", "WTC_NUM"}, {"Konu", "WEKONU"}};
    int top = 1500;
    for (const auto& [caption, field] : lines) {
      // Skipping before the step down closes the gap: without the identity line the subject stands
      // at 1720 instead of 1940, while the rule below stays at 2250.
      if (!l.tc_line && QLatin1String(field) == QLatin1String("WTC_NUM")) continue;
      b.items.push_back(report::text_item(QRect(700, top, 700, 200), QString::fromUtf8(caption), plain));
      b.items.push_back(report::field_item(QRect(1400, top, 5600, 200), QString::fromLatin1(field), plain));
      top += 220;
    }
    b.items.push_back(report::line_item(QRect(700, 2250, 6500, 0)));
  }
  // Body items keep their own coordinates; nothing here shifts or clips them. They have to fit
  // between the heading and the initials, which start at 9300.
  b.items.insert(b.items.end(), l.body.begin(), l.body.end());
  for (int n = 1; n <= 6; ++n) {
    // Rows step by 180, so the sixth starts at 10200 and ends at 10370, above the footer rule at
    // 10800.
    const int row = 9300 + 180 * (n - 1);
    b.items.push_back(report::field_item(QRect(700, row, 3200, 170), QStringLiteral("WUN%1").arg(n), small));
    b.items.push_back(report::field_item(QRect(3950, row, 2500, 170), QStringLiteral("WAD%1").arg(n), small));
  }
  b.items.push_back(report::line_item(QRect(700, 10800, 6500, 0)));
  b.items.push_back(report::field_item(QRect(700, 10830, 6500, 160), QStringLiteral("WALTB"), small));
  b.items.push_back(report::field_item(QRect(700, 10990, 6500, 160), QStringLiteral("WEMAIL"), small));
  return b;
}

report::Pages prepare_letterhead_page(const Letterhead& l) { return one_band_page(letterhead_band(l), letterhead_values(l)); }

report::Pages one_band_page(const report::Band& band, const report::Values& values) {
  report::Report r;
  r.font = report::Font{QStringLiteral("Times New Roman"), 12};
  // With no margins, the band's coordinates count from the paper's edge.
  r.page.margins = QMarginsF(0, 0, 0, 0);
  r.detail = band;
  report::Composer c(r);
  c.print(r.detail, values);
  c.end_page();
  return c.finish();
}

PagePrintTab::PagePrintTab(std::function<report::Pages()> prepare, QWidget* parent, const QString& print_caption)
    : QWidget(parent), prepare_(std::move(prepare)) {
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  auto button = [this](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    // Keeps Enter in a dialog's entry field from pressing one of these buttons.
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* make = button("BDOSYA", QStringLiteral("Dosya Hazırla"));
  connect(make, &QPushButton::clicked, this, [this] { prepare_page(); });
  QPushButton* print = button("BYAZ", print_caption);
  connect(print, &QPushButton::clicked, this, [this] { print_page(); });
  buttons->addWidget(make);
  buttons->addWidget(print);
  buttons->addStretch();
  layout->addLayout(buttons);
  image_ = new QLabel(this);
  image_->setObjectName(QStringLiteral("RESIM10"));
  image_->setMinimumSize(300, 420);
  image_->setAlignment(Qt::AlignCenter);
  layout->addWidget(image_, 1);
}

// Replaces the stored pages and redraws the preview at the label's present size. An empty result
// clears the old picture, so the tab never shows a page it no longer holds.
bool PagePrintTab::prepare_page() {
  pages_ = prepare_();
  if (pages_.empty()) image_->clear();
  else image_->setPixmap(QPixmap::fromImage(report::page_image(pages_, 0, image_->size())));
  return !pages_.empty();
}

void PagePrintTab::print_page() {
  // The page is prepared from the fields as they stand at the press.
  if (!prepare_page()) return;
  QPrinter& printer = ui::current_printer();
  // The printer takes its setup from the pages just prepared, so this has to come before printing.
  report::prepare_printer(printer, pages_.setup);
  if (report::print_pages(pages_, printer) < 0) ui::message(QStringLiteral("Yazıcı hazır değil"));
}

}  // namespace letters
