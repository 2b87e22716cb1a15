/*
 * Decides which pages go to which printer and tells the user when that fails. The window gathers
 * the choices; its print() turns them into page numbers, prepares the printer, checks it with
 * printer_problem and only then draws. print_or_report takes the same check and messages without a
 * window, and leaves the printer's settings as they are. In both, a negative count from
 * print_pages means failure and is followed by a message.
 */
#include "platform/report/page_print.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/report/window_icons.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"

namespace report {

QString paper_type_text(int paper_type) {
  switch (paper_type) {
    case 0: return QStringLiteral("Kağıt Tipi Belirsiz");
    case 1: return QStringLiteral("Sürekli Geniş Form");
    case 2: return QStringLiteral("Sürekli Dar Form");
    case 3: return QStringLiteral("A4 Dosya Kağıdı");
    case 4: return QStringLiteral("A4 (İnk Jet - Lazer)");
    default: return {};
  }
}

// Numbers start at 1, and a range is cut to the pages that exist: of 10 pages, 3 to 20 gives 3 to
// 10, and a first page of 0 counts as 1. A range that ends before it starts, or ends at 0, gives
// an empty list.
std::vector<int> pages_to_print(int page_count, bool all_pages, int first, int last) {
  std::vector<int> out;
  const int from = all_pages ? 1 : std::max(first, 1);
  const int to = all_pages ? page_count : std::min(last, page_count);
  for (int n = from; n <= to; ++n) out.push_back(n);
  return out;
}

namespace {

// Where the pages go, as the user knows it: the printer's name or the file's path.
QString target_of(const QPrinter& p) {
  // A PDF without a file name has no target; print_failure_text then leaves out the target and its
  // dash.
  if (p.outputFormat() == QPrinter::PdfFormat)
    return p.outputFileName().isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(p.outputFileName()).absoluteFilePath());
  return p.printerName();
}

}  // namespace

// Returns the first obstacle found. PDF output is judged by its file and folder, since no printer
// takes part in it; anything else is judged by the printer's name and validity.
QString printer_problem(const QPrinter& p) {
  if (p.outputFormat() == QPrinter::PdfFormat) {
    if (p.outputFileName().isEmpty())
      return QStringLiteral("yazıcı ya da dosya seçilmedi (Ctrl+Y ile seçiniz).");
    const QFileInfo file(p.outputFileName());
    // absolutePath resolves a bare name such as "out.pdf" against the working folder, so that
    // folder is the one checked.
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir()) return QStringLiteral("klasör bulunamadı: ") + QDir::toNativeSeparators(folder.absoluteFilePath());
    if (file.isDir()) return QStringLiteral("dosya adı bir klasörün adı.");
    // An existing file must itself be writable; a new one needs a folder that lets it be created.
    if (file.exists() ? !file.isWritable() : !folder.isWritable())
      return QStringLiteral("dosyaya yazma izni yok.");
    return {};
  }
  if (p.printerName().isEmpty()) return QStringLiteral("yazıcı seçilmedi (Ctrl+Y ile seçiniz).");
  if (!p.isValid()) return QStringLiteral("yazıcı bulunamadı ya da kullanılamıyor.");
  return {};
}

// Asks printer_problem again, so the text fits the printer's present state. If nothing stands in
// the way, the job itself failed, and the printer state tells a cancelled job from a refused one.
QString print_failure_text(const QPrinter& p) {
  QString reason = printer_problem(p);
  if (reason.isEmpty()) {
    reason = p.printerState() == QPrinter::Aborted ? QStringLiteral("iş iptal edildi.")
                                                   : QStringLiteral("yazıcı işi kabul etmedi.");
  }
  const QString target = target_of(p);
  return QStringLiteral("Yazıcıya gönderilemedi: ") + (target.isEmpty() ? QString() : target + QStringLiteral(" - ")) +
         reason;
}

int print_or_report(const Pages& pages, QPrinter& printer) { return print_or_report(pages, printer, {}); }

// Returns 0 without a message when there are no pages, and -1 after a message when the printer has
// a problem. A job can still fail after that check, so the result of print_pages is tested as
// well.
int print_or_report(const Pages& pages, QPrinter& printer, const std::vector<int>& page_numbers) {
  if (pages.empty()) return 0;
  if (!printer_problem(printer).isEmpty()) {
    ui::message(print_failure_text(printer));
    return -1;
  }
  const int printed = page_numbers.empty() ? print_pages(pages, printer) : print_pages(pages, printer, page_numbers);
  if (printed < 0) ui::message(print_failure_text(printer));
  return printed;
}

int print_or_report(const Pages& pages) { return print_or_report(pages, ui::current_printer()); }

int print_or_report(const Pages& pages, const std::vector<int>& page_numbers) {
  return print_or_report(pages, ui::current_printer(), page_numbers);
}

// The window works on its own copy of the pages, so the caller's set may change while it is open.
PagePrintWindow::PagePrintWindow(const Pages& pages, int paper_type, int orientation, QWidget* parent)
    : QDialog(parent), pages_(pages) {
  setWindowTitle(QStringLiteral("SAYFA YAZDIRMA"));
  setObjectName(QStringLiteral("yzd"));

  auto* paper_caption = new QLabel(QStringLiteral("Yazıcı ve Kağıt Boyutu"), this);
  paper_ = new QLineEdit(paper_type_text(paper_type), this);
  paper_->setObjectName(QStringLiteral("PPR"));
  paper_->setReadOnly(true);
  paper_->setMaxLength(30);
  paper_->setToolTip(QStringLiteral("Yazıcı Seçimi: Ctrl+Y"));
  paper_->setMinimumWidth(paper_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 18);
  paper_caption->setBuddy(paper_);

  landscape_ = new QCheckBox(QStringLiteral("Kağıt Yönelimi"), this);
  landscape_->setObjectName(QStringLiteral("LS"));
  landscape_->setIconSize(QSize(32, 32));
  auto show_sheet = [this](bool on) { landscape_->setIcon(sheet_icon(on)); };
  connect(landscape_, &QCheckBox::toggled, this, show_sheet);
  landscape_->setChecked(orientation != 0);
  // setChecked emits toggled only when the state changes, so a portrait start would otherwise
  // leave the box without an icon.
  show_sheet(landscape_->isChecked());

  auto* choice_box = new QGroupBox(this);
  choice_box->setObjectName(QStringLiteral("SECE"));
  auto* all = new QRadioButton(QStringLiteral("Tüm Sayfalar"), choice_box);
  all->setObjectName(QStringLiteral("SECE:1"));
  auto* range = new QRadioButton(QStringLiteral("Sayfalar Arası ... :"), choice_box);
  range->setObjectName(QStringLiteral("SECE:2"));
  choice_ = new QButtonGroup(this);
  // The ids are what print() reads: 2 means the range, anything else all pages.
  choice_->addButton(all, 1);
  choice_->addButton(range, 2);
  all->setChecked(true);

  // Both fields start at 0 and stay hidden until the range is chosen. If they are left so, the
  // range is empty and nothing is printed.
  auto page_field = [choice_box](const char* name) {
    auto* s = new QSpinBox(choice_box);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, 999);
    s->setValue(0);
    s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    s->setAlignment(Qt::AlignRight);
    s->setFixedWidth(s->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    s->hide();
    return s;
  };
  first_ = page_field("SYF1");
  last_ = page_field("SYF2");

  auto* choice_layout = new QGridLayout(choice_box);
  choice_layout->addWidget(all, 0, 0, 1, 3);
  choice_layout->addWidget(range, 1, 0);
  choice_layout->addWidget(first_, 1, 1);
  choice_layout->addWidget(last_, 1, 2);
  choice_layout->setColumnStretch(3, 1);
  // The row keeps its height while the page fields are hidden.
  choice_layout->setRowMinimumHeight(1, first_->sizeHint().height());

  auto* accept_button = new QPushButton(QStringLiteral("Kabul"), this);
  accept_button->setObjectName(QStringLiteral("BKABUL"));
  accept_button->setDefault(true);
  auto* cancel_button = new QPushButton(QStringLiteral("İptal"), this);
  cancel_button->setObjectName(QStringLiteral("BIPTAL"));
  // Keeps Enter on the accept button even when the focus has been here.
  cancel_button->setAutoDefault(false);

  auto* form = new QGridLayout;
  form->addWidget(paper_caption, 0, 0);
  form->addWidget(paper_, 0, 1);
  form->addWidget(landscape_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(accept_button);
  buttons->addWidget(cancel_button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(choice_box);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  // The window follows its layout's size hint and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // One connection is enough: the two buttons exclude each other, so choosing all pages switches
  // this one off and hides the fields.
  connect(range, &QRadioButton::toggled, this, &PagePrintWindow::range_chosen);
  connect(accept_button, &QPushButton::clicked, this, &PagePrintWindow::print);
  connect(cancel_button, &QPushButton::clicked, this, &PagePrintWindow::reject);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this), &QShortcut::activated, this,
          &PagePrintWindow::choose_printer);
}

PagePrintWindow::~PagePrintWindow() = default;

QPrinter& PagePrintWindow::printer() {
  // The printer chosen for the session (Ctrl+Y anywhere) unless a caller gave one.
  return printer_ ? *printer_ : ui::current_printer();
}

void PagePrintWindow::choose_printer() {
  QPrinter& p = printer();
  // The report's setup is applied until a choice has been accepted; later openings keep what the
  // user set in the dialog. The dialog works on the printer object itself, so with the session's
  // printer the choice outlasts this window.
  if (!printer_chosen_) prepare_printer(p, pages_.setup);
  QPrintDialog dialog(&p, this);
  dialog.setWindowTitle(QStringLiteral("Yazıcı Seçimi ( Kabul tuşundan önce yapılmalıdır..)"));
  // Which pages to print is this window's choice, not the dialog's.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
  if (dialog.exec() == QDialog::Accepted) printer_chosen_ = true;
}

void PagePrintWindow::range_chosen(bool range) {
  first_->setVisible(range);
  last_->setVisible(range);
  if (range) {
    first_->setFocus();
    // With the 0 selected, the first digit typed replaces it.
    first_->selectAll();
  }
}

// Closes the window after a successful run and also when the chosen range holds no page, in which
// case printed_ stays 0. A failure leaves it open.
void PagePrintWindow::print() {
  const auto numbers = pages_to_print(pages_.count(), choice_->checkedId() != 2, first_->value(), last_->value());
  if (!numbers.empty()) {
    QPrinter& p = printer();
    // The printer choice picks the printer; the paper is always the report's own.
    const QPageLayout::Orientation turned = landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    prepare_printer(p, pages_.setup);
    // Set after prepare_printer, so the user's check box has the last word on the orientation.
    p.setPageOrientation(turned);
    // A printer that cannot take the pages is named with its reason before any page is drawn.
    if (!printer_problem(p).isEmpty()) {
      // The window stays, so another printer can be chosen with Ctrl+Y.
      ui::message(print_failure_text(p));
      return;
    }
    const int done = print_pages(pages_, p, numbers, turned);
    if (done < 0) {
      ui::message(print_failure_text(p));
      return;
    }
    printed_ = done;
  }
  accept();
}

// Blocks until the window closes. Cancelling gives 0, because printed_ is set only after a
// successful run.
int yzd(const Pages& pages, int paper_type, int orientation, QWidget* parent, QPrinter* printer) {
  PagePrintWindow window(pages, paper_type, orientation, parent);
  window.set_printer(printer);
  window.exec();
  return window.printed();
}

int yzd(int paper_type, int orientation, QWidget* parent) {
  return yzd(print_page_queue(), paper_type, orientation, parent);
}

}  // namespace report
