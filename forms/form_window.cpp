/*
 * Lays out the common window of the forms and controls which person it acts on. Each way of
 * choosing a number ends in accept_number, which asks the staff rule, remembers the number in
 * accepted_ and runs the screen's on_select. Buttons that act on a person and the popup go through
 * take_person, which accepts a number typed since. The constructor builds the whole layout, so a
 * derived screen can add fields and buttons at once and set on_select afterwards.
 */
#include "forms/form_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/code_lists.h"
#include "letters/letter_window.h"
#include "person/registry_number.h"
#include "platform/ui/controls.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"

namespace forms {

// The context is kept by reference and has to outlive the window.
FormWindow::FormWindow(const FormDecl& decl, frame::ScreenContext& context)
    : ui::Screen(decl.title, context.parent),
      decl_(decl),
      context_(context),
      lookups_(context.db, context.state.code_lists.get()) {
  build();
}

void FormWindow::build() {
  auto* top = new QVBoxLayout(this);
  QWidget* info = this;
  if (decl_.print_tab) {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TABS"));
    info = new QWidget(tabs);
    auto* print = new QWidget(tabs);
    print_ = new QVBoxLayout(print);
    tabs->addTab(info, decl_.info_caption);
    tabs->addTab(print, decl_.print_caption);
    top->addWidget(tabs, 1);
  }
  auto* columns = new QHBoxLayout;
  if (decl_.print_tab) (new QVBoxLayout(info))->addLayout(columns);
  else top->addLayout(columns);

  auto* left = new QVBoxLayout;
  auto* chooser = new QGridLayout;
  const frame::CodeList* staff = context_.state.code_lists ? &context_.state.code_lists->ADSOYQUE : nullptr;
  QWidget* field = nullptr;
  // Just one of staff_ and number_ is created; sic_num and set_sic_num choose by whether staff_ is
  // null.
  if (decl_.chooser == Chooser::staff_list) {
    staff_ = new person::RegistryNumberCombo(staff, info);
    if (!decl_.staff_columns.empty()) staff_->show_columns(decl_.staff_columns);
    connect(staff_, &person::RegistryNumberCombo::accepted, this, [this](qint64) { accept_number(); });
    field = staff_;
  } else {
    number_ = new QLineEdit(info);
    number_->setObjectName(QStringLiteral("SIC_NUM"));
    // Nine digits at most, so a typed number fits the conversion in sic_num; an empty entry is
    // allowed and counts as 0.
    number_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), number_));
    connect(number_, &QLineEdit::returnPressed, this, [this] { accept_number(); });
    field = number_;
  }
  chooser->addWidget(new QLabel(QStringLiteral("Sicil No"), info), 0, 0);
  chooser->addWidget(field, 0, 1);
  if (decl_.find_button) {
    auto* find = make_button(QStringLiteral("BBUL"), decl_.find_caption);
    // Enter in the entry already accepts the number; as an auto-default button this one could be
    // pressed by the dialog for the same key.
    find->setAutoDefault(false);
    connect(find, &QPushButton::clicked, this, [this] { accept_number(); });
    chooser->addWidget(find, 0, 2);
  }
  auto* pop = make_button(QStringLiteral("BPOP"), QStringLiteral("Kişi"));
  pop->setAutoDefault(false);
  connect(pop, &QPushButton::clicked, this, [this] { show_popup(); });
  chooser->addWidget(pop, 0, 3);
  chooser->setColumnStretch(1, 1);
  left->addLayout(chooser);
  own_ = new QGridLayout;
  left->addLayout(own_);
  left->addStretch();
  columns->addLayout(left, 3);

  auto* right = new QVBoxLayout;
  photo_ = new ui::PhotoControl(info);
  photo_->setObjectName(decl_.photo_name);
  right->addWidget(photo_, 0, Qt::AlignHCenter);
  side_ = new QGridLayout;
  right->addLayout(side_);
  right->addStretch();
  columns->addLayout(right, 2);

  buttons_ = new QHBoxLayout;
  buttons_->addStretch();
  auto* leave = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  leave->setAutoDefault(false);
  connect(leave, &QPushButton::clicked, this, &QDialog::reject);
  buttons_->addWidget(leave);
  top->addLayout(buttons_);
}

QPushButton* FormWindow::add_button(const QString& use_label, const QString& caption, const std::function<void()>& on_click) {
  auto* b = make_button(use_label, caption);
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, on_click);
  // The last place belongs to "Çıkış". The row starts as stretch and exit, so the first button
  // goes to index 1 and the second to 2: buttons stand in the order they are added.
  buttons_->insertWidget(buttons_->count() - 1, b);
  return b;
}

qint64 FormWindow::sic_num() const { return staff_ ? staff_->value() : number_->text().trimmed().toLongLong(); }

void FormWindow::set_sic_num(qint64 sic_num) {
  if (staff_) staff_->set_value(sic_num);
  else number_->setText(sic_num == 0 ? QString() : QString::number(sic_num));
}

QString FormWindow::text(const QString& name) const { return ui::control_text(this, name); }

void FormWindow::set_text(const QString& name, const QString& value) { ui::set_control_text(this, name, value); }

// Runs on_select even for a number accepted before, so the fields are read afresh. A refusal
// leaves accepted_ at the earlier number. True says only that the rule let the number through, not
// that on_select found a person.
bool FormWindow::accept_number() {
  const qint64 n = sic_num();
  if (!frame::check_may_choose(context_.state, n)) return false;
  accepted_ = n;
  if (on_select) on_select(n);
  return true;
}

std::optional<qint64> FormWindow::take_person() {
  const qint64 n = sic_num();
  // The accepted number does not run on_select again, which would overwrite what was typed into
  // the fields. An empty field passes as 0 without the rule.
  if (n == 0 || n == accepted_) return n;
  if (!accept_number()) return std::nullopt;
  return n;
}

QPushButton* FormWindow::add_person_button(const QString& use_label, const QString& caption,
                                           const std::function<void(qint64)>& on_click) {
  return add_button(use_label, caption, [this, on_click] {
    // The test is for a refusal, not for zero: with an empty field on_click gets 0 and must deal
    // with it.
    if (const std::optional<qint64> n = take_person()) on_click(*n);
  });
}

void FormWindow::show_popup() {
  // The typed number goes through the staff rule first: a refused one opens no menu.
  const std::optional<qint64> n = take_person();
  if (!n) return;
  letters::show_letter_popup(
      context_, this,
      [this] {
        // Looked up at the click, since the screen adds its output button after this window is
        // built. Without a button of that name nothing happens.
        if (auto* b = findChild<QPushButton*>(decl_.output_button)) b->click();
      },
      *n);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // Screens without the arrow convention leave Up and Down to the control.
  if (!decl_.arrow_keys && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // Calls QDialog directly to pass over ui::Screen, whose filter would take the arrows for
    // moving between controls.
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) return QDialog::eventFilter(watched, event);
  }
  return ui::Screen::eventFilter(watched, event);
}

}  // namespace forms
