/*
 * Builds the shared frame of a letter window and connects it to the page sheet. Derived windows
 * fill the grid through the add_ helpers, then call open_initials, which writes into controls that
 * add_initials must already have created. A typed registry number passes a permission check before
 * the derived window's accept function runs. Preparing or printing goes to the sheet, which calls
 * back into make_page to collect the fields as they stand at that moment.
 */
#include "letters/printed_letter.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/letter_controls.h"
#include "frame/letter_rules.h"
#include "frame/login_state.h"
#include "letters/letter_window.h"
#include "letters/letterhead.h"
#include "platform/report/report.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"

namespace letters {

// lookups_ is built from lists_, so lists_ has to stay declared before it in the class. lists_ is
// a borrowed pointer and may be null; the combos then get no list.
PrintedLetterWindow::PrintedLetterWindow(const QString& title, frame::ScreenContext& context, const QString& data_tab,
                                         const QString& print_tab)
    : ui::Screen(title, context.parent),
      context_(context),
      lists_(context.state.code_lists.get()),
      lookups_(context.db, lists_) {
  auto* top = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  top->addWidget(tabs_);
  data_ = new QWidget(tabs_);
  grid_ = new QGridLayout(data_);
  tabs_->addTab(data_, data_tab);

  // The callback reaches the pure virtual make_page, so the sheet must not prepare a page until
  // the derived constructor is running. Storing the call instead of a page makes each preparation
  // read the current fields.
  sheet_ = new PagePrintTab([this] { return make_page(); }, tabs_);
  tabs_->addTab(sheet_, print_tab);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* leave = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  connect(leave, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(leave);
  top->addLayout(buttons);
}

QLineEdit* PrintedLetterWindow::line(const QString& name, int width) {
  auto* e = new QLineEdit(data_);
  e->setObjectName(name);
  e->setMaxLength(width);
  return e;
}

QComboBox* PrintedLetterWindow::combo(const QString& name, const frame::CodeList* list, const QString& column,
                                      const QString& data) {
  return frame::code_drop(data_, name, list, column, data);
}

QComboBox* PrintedLetterWindow::official(const QString& name, QLineEdit* title) {
  QComboBox* c =
      combo(name, lists_ ? &lists_->officials_queue : nullptr, QStringLiteral("AD"), QStringLiteral("UNVAN"));
  // activated fires on a user's pick, not when code sets the text, so a caller that fills the name
  // itself must set the title too. The title is cut to 30 characters, the width of the initials
  // and approver title fields.
  connect(c, qOverload<int>(&QComboBox::activated), this,
          [c, title](int i) { title->setText(c->itemData(i).toString().left(30)); });
  return c;
}

// Uses eight grid rows: one for the profile, one for the date and six for the initials. Starting
// at row 0 it returns 8. Slots run from 1 to 6, so element 0 of both arrays stays null.
int PrintedLetterWindow::add_initials(int row, int column, const QString& date_name, int date_width) {
  code_ = line(QStringLiteral("KUL_KOD"), 3);
  code_->setReadOnly(true);
  profile_ = combo(QStringLiteral("KULAD"), lists_ ? &lists_->KULPRFQ : nullptr, QStringLiteral("MANA"),
                   QStringLiteral("KOD"));
  connect(profile_, qOverload<int>(&QComboBox::activated), this, [this](int i) { pick_profile(i); });
  grid_->addWidget(new QLabel(QStringLiteral("Kullanıcı .."), data_), row, column);
  grid_->addWidget(profile_, row, column + 1);
  grid_->addWidget(code_, row++, column + 2);
  date_ = line(date_name, date_width);
  grid_->addWidget(date_, row++, column + 1);
  for (int k = 1; k <= 6; ++k) {
    titles_[k] = line(QStringLiteral("UN%1").arg(k), 30);
    names_[k] = official(QStringLiteral("AD%1").arg(k), titles_[k]);
    if (k == 1) grid_->addWidget(new QLabel(QStringLiteral("Paraf .."), data_), row, column);
    grid_->addWidget(titles_[k], row, column + 1);
    grid_->addWidget(names_[k], row++, column + 2);
  }
  return row;
}

void PrintedLetterWindow::add_photo(int row, int column, int rows) {
  photo_ = new ui::PhotoControl(data_);
  photo_->setObjectName(QStringLiteral("RESIM"));
  grid_->addWidget(photo_, row, column, rows, 1);
}

// Returns the row just used, not the next free one, so that a caller can put more controls beside
// the new one.
int PrintedLetterWindow::add_row(const QString& caption, QWidget* w, int span) {
  grid_->addWidget(new QLabel(caption, data_), next_row_, 0);
  grid_->addWidget(w, next_row_, 1, 1, span);
  return next_row_++;
}

// Enter and the find button share one guarded handler, which holds its own copy of accept, so a
// temporary lambda may be passed in. The popup button takes the column after the last control: 2
// without the find button, 3 with it.
void PrintedLetterWindow::add_registry_number(const QString& caption, bool find, const std::function<void()>& accept) {
  sic_ = line(QStringLiteral("SIC_NUM"), 7);
  // A number outside the clerk's staff is refused before any search runs on it.
  auto guarded = [this, accept] {
    if (frame::check_may_choose(context_.state, typed_sic_num())) accept();
  };
  connect(sic_, &QLineEdit::returnPressed, this, guarded);
  const int row = add_row(caption, sic_);
  int column = 2;
  if (find) {
    auto* b = make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
    connect(b, &QPushButton::clicked, this, guarded);
    grid_->addWidget(b, row, column++);
  }
  auto* pop = make_button(QStringLiteral("BPOP"), QStringLiteral("Kişi"));
  connect(pop, &QPushButton::clicked, this,
          [this] { show_letter_popup(context_, this, [this] { popup_print(); }, typed_sic_num()); });
  grid_->addWidget(pop, row, column);
}

// Gives 0 for blank or non-numeric text, and also while the window has no registry number field.
qint64 PrintedLetterWindow::typed_sic_num() const { return sic_ ? sic_->text().trimmed().toLongLong() : 0; }

// Searches, outputs and the popup see a refused number as no person at all.
qint64 PrintedLetterWindow::sic_num() const {
  const qint64 n = typed_sic_num();
  return frame::may_choose(context_.state, n) ? n : 0;
}

void PrintedLetterWindow::open_initials(const QString& date_text) {
  frame::show_login_profile(context_.state, code_, profile_, names_, titles_);
  date_->setText(date_text);
}

frame::InitialsSlots PrintedLetterWindow::initials() const { return frame::shown_initials(names_, titles_); }

QString PrintedLetterWindow::initials_date() const { return date_->text(); }

// Does nothing in a window that never called add_photo, so shared code may call it regardless.
void PrintedLetterWindow::show_photo(qint64 sic_num) {
  if (photo_) photo_->show_person(sic_num);
}

void PrintedLetterWindow::clear_photo() {
  if (photo_) photo_->clear_photo();
}

void PrintedLetterWindow::pick_profile(int index) {
  frame::pick_profile_into(context_.db, lookups_, profile_, index, code_, names_, titles_, profile_number_,
                           frame::ProfileNumber::any_text);
}

bool PrintedLetterWindow::prepare_page() { return sheet_->prepare_page(); }

void PrintedLetterWindow::print_page() { sheet_->print_page(); }

const report::Pages& PrintedLetterWindow::pages() const { return sheet_->pages(); }

}  // namespace letters
