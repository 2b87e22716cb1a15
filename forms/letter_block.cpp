/*
 * Builds the letter controls of a form window from a LetterDecl, gives them opening values, and
 * copies their contents into the document fill and the printed letterhead. The constructor makes
 * the widgets and ends in open_values; after that rebuild_number recomputes the number line from
 * the picked list row, the file plan text and a person's registry number. The filling methods read
 * the widgets when they are called, so text typed by hand reaches the letter. Without the side
 * block its widgets stay null, and the code that reads the date and the initials checks for that.
 */
#include "forms/letter_block.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include "platform/text/text_utils.h"
#include "forms/form_window.h"
#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "letters/letter_window.h"
#include "platform/ui/prompt.h"

namespace forms {

namespace {


const QString colon = QStringLiteral(": ");

QLineEdit* entry(QWidget* parent, const QString& name, int width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(width);
  return e;
}

// The number list shows its prefix, unit and code side by side.
QComboBox* number_list(QWidget* parent, const frame::CodeList* list) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QStringLiteral("ESAYI"));
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  auto* model = new QStandardItemModel(0, 3, c);
  model->setHorizontalHeaderLabels({QStringLiteral("YAZI SAYISI"), QStringLiteral("BİRİM"), QStringLiteral("KOD")});
  if (list)
    for (int i = 0; i < list->size(); ++i) {
      // The cast to an integer prints large codes in full digits, where QString::number on a
      // double would turn 1000000 into 1e+06. A code of 0 shows as an empty cell.
      const double kod = list->number(i, QStringLiteral("KOD"));
      // Rows are added in the list's own order, so a combo row is also an index into the code
      // list; rebuild_number relies on this when it looks up entry_.
      model->appendRow({new QStandardItem(list->text(i, QStringLiteral("MANA"))),
                        new QStandardItem(list->text(i, QStringLiteral("MANA2"))),
                        new QStandardItem(kod == 0 ? QString() : QString::number(qint64(kod)))});
    }
  auto* view = new QTableView(c);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->verticalHeader()->hide();
  view->setShowGrid(false);
  view->setWordWrap(false);
  c->setModel(model);
  c->setView(view);
  c->setModelColumn(0);
  const int ch = c->fontMetrics().horizontalAdvance(QLatin1Char('M'));
  view->setColumnWidth(0, 24 * ch);
  view->setColumnWidth(1, 24 * ch);
  view->setColumnWidth(2, 5 * ch);
  view->setMinimumWidth(53 * ch + 24);
  c->lineEdit()->setMaxLength(100);
  c->lineEdit()->setObjectName(QStringLiteral("ESAYI"));
  // Giving a combo box its model can select the first row; -1 undoes that and agrees with entry_,
  // which starts at -1.
  c->setCurrentIndex(-1);
  return c;
}

}  // namespace

QStringList letter_block_fields() {
  return QStringList{QStringLiteral("tc_num"), QStringLiteral("esayi"), QStringLiteral("ekonu")}
         << frame::initials_form_fields();
}

letter::Form block_form(const QString& letter, const QString& template_name, std::initializer_list<const char*> own) {
  letter::Form f{letter, template_name, letter_block_fields()};
  for (const char* name : own) f.fields << QString::fromLatin1(name);
  return f;
}

void fill_reference(letter::Fill& fill, const QString& label, const QString& reference) {
  if (!text::clip_blanks(reference).isEmpty()) fill.set(QStringLiteral("ilgi"), label + text::clip_blanks(reference));
}

// The title is read from the item data of the picked row and cut to 30 characters, the limit the
// constructor gives the title entries. The slot keeps the bare pointer, so title must live as long
// as the window.
QComboBox* official_drop(FormWindow& window, const QString& name, QLineEdit* title) {
  const frame::CodeLists* lists = window.context().state.code_lists.get();
  QComboBox* c = frame::code_drop(&window, name, lists ? &lists->officials_queue : nullptr, QStringLiteral("AD"),
                                  QStringLiteral("UNVAN"));
  // An official picked by name brings the title into its entry.
  QObject::connect(c, qOverload<int>(&QComboBox::activated), &window,
                   [c, title](int i) { title->setText(c->itemData(i).toString().left(30)); });
  return c;
}

LetterBlock::LetterBlock(FormWindow& window, const LetterDecl& decl) : window_(window), decl_(decl) {
  const frame::CodeLists* lists = window_.context().state.code_lists.get();
  QGridLayout* own = window_.own_grid();
  QWidget* parent = &window_;
  // Hidden widgets still hold their text, so number() and subject() work for letters whose
  // declaration turns number_fields off.
  auto own_row = [&](const QString& caption, QWidget* w) {
    if (!decl_.number_fields) {
      w->hide();
      return;
    }
    const int r = own->rowCount();
    own->addWidget(new QLabel(caption, parent), r, 0);
    own->addWidget(w, r, 1, 1, 3);
  };
  number_ = number_list(parent, lists ? &lists->YAZSAYQ : nullptr);
  QObject::connect(number_, qOverload<int>(&QComboBox::activated), &window_, [this](int i) {
    entry_ = i;
    rebuild_number(window_.sic_num(), false);
  });
  // Enter replaces hand-typed text with the number built from the row last picked; without Enter
  // the typed text stays until something rebuilds it.
  QObject::connect(number_->lineEdit(), &QLineEdit::returnPressed, &window_,
                   [this] { rebuild_number(window_.sic_num(), false); });
  own_row(decl_.number_caption, number_);
  subject_ = entry(parent, QStringLiteral("EKONU"), 100);
  own_row(decl_.subject_caption, subject_);
  if (!decl_.side_block) {
    open_values();
    return;
  }

  QGridLayout* side = window_.side_grid();
  // Names and titles stay readable beside the window's own fields.
  const int ch = window_.fontMetrics().horizontalAdvance(QLatin1Char('M'));
  auto side_row = [&](const QString& caption, QWidget* a, QWidget* b = nullptr) {
    a->setMinimumWidth(12 * ch);
    if (b) b->setMinimumWidth(12 * ch);
    const int r = side->rowCount();
    side->addWidget(new QLabel(caption, parent), r, 0);
    side->addWidget(a, r, 1, 1, b ? 1 : 2);
    if (b) side->addWidget(b, r, 2);
  };
  auto official = [&](const QString& name, QLineEdit* title) { return official_drop(window_, name, title); };
  if (!decl_.date_name.isEmpty()) {
    date_ = entry(parent, decl_.date_name, decl_.date_width);
    side_row(QStringLiteral("Tarih"), date_);
  }
  QLineEdit* approver_title = entry(parent, decl_.approver_title, 30);
  side_row(QStringLiteral("Onay"), official(decl_.approver_name, approver_title), approver_title);
  code_ = entry(parent, QStringLiteral("KUL_KOD"), 3);
  code_->setReadOnly(true);
  profile_ = frame::code_drop(parent, QStringLiteral("KULAD"), lists ? &lists->KULPRFQ : nullptr, QStringLiteral("MANA"), QStringLiteral("KOD"));
  QObject::connect(profile_, qOverload<int>(&QComboBox::activated), &window_, [this](int i) { pick_profile(i); });
  side_row(decl_.profile_caption, profile_, code_);
  // Slots run from 1 to 6, matching the numbers in UN1 to UN6 and AD1 to AD6; index 0 of both
  // arrays stays null.
  for (int k = 1; k <= 6; ++k) {
    titles_[k] = entry(parent, QStringLiteral("UN%1").arg(k), 30);
    names_[k] = official(QStringLiteral("AD%1").arg(k), titles_[k]);
    side_row(k == 1 ? decl_.initials_caption : QString(), names_[k], titles_[k]);
  }
  open_values();
}

void LetterBlock::open_values() {
  const frame::LoginState& s = window_.context().state;
  const frame::CodeTexts plan = window_.lookups().load_code_texts(1, 95, decl_.file_plan_row);
  // No person is selected yet, so the number is built with registry number 0.
  number_->setEditText(frame::letter_number(decl_.number, s.user_number_prefix, plan.mana[0], 0));
  subject_->setText(text::clip_blanks(plan.mana[1]));
  if (!decl_.side_block) return;
  frame::show_login_profile(s, code_, profile_, names_, titles_);
  window_.set_text(decl_.approver_name, decl_.approver_default);
  window_.set_text(decl_.approver_title, decl_.approver_title_default);
  // With the default placeholder this gives ..../..../ followed by the current year, leaving day
  // and month to be filled in by hand.
  if (date_) date_->setText(decl_.date_placeholder + QString::number(QDate::currentDate().year()));
}

QString LetterBlock::number() const { return number_->currentText(); }
QString LetterBlock::subject() const { return subject_->text(); }
QString LetterBlock::date() const { return date_ ? date_->text() : QString(); }

// Without the side block there are no initialling slots.
frame::InitialsSlots LetterBlock::initials() const {
  // names_[1] stands for the whole side block, because the constructor fills the slots together or
  // not at all.
  return names_[1] ? frame::shown_initials(names_, titles_) : frame::InitialsSlots{};
}

void LetterBlock::rebuild_number(qint64 sic_num, bool on_selection) {
  const frame::LoginState& s = window_.context().state;
  const frame::CodeList* list = s.code_lists ? &s.code_lists->YAZSAYQ : nullptr;
  // The user's own prefix is used before a pick, without a list, when entry_ lies past the end of
  // the list, and on a selection if the rule asks for it. The bounds test comes before list->text
  // uses the index.
  const bool own = entry_ < 0 || !list || entry_ >= list->size() || (on_selection && decl_.number.own_prefix_on_selection);
  const QString prefix = own ? text::clip_blanks(s.user_number_prefix)
                             : frame::rule_prefix(decl_.number, list->text(entry_, QStringLiteral("MANA")));
  // Works on a copy, so the dash chosen for this call does not stay in decl_. With dash_on_pick
  // set, a pick or Enter gets the dash and a person selection does not; otherwise the rule's own
  // setting holds.
  frame::NumberRule rule = decl_.number;
  if (decl_.dash_on_pick) rule.dash_before_bracket = !on_selection;
  number_->setEditText(frame::letter_number(rule, prefix,
                                            window_.lookups().code_text(1, 95, decl_.file_plan_row), sic_num));
}

// Connected in the constructor only with the side block, so the widgets handed on here exist. The
// number line is passed as well, with the rule's profile_number setting.
void LetterBlock::pick_profile(int index) {
  frame::pick_profile_into(window_.context().db, window_.lookups(), profile_, index, code_, names_, titles_, number_,
                           decl_.number.profile_number);
}

void LetterBlock::fill_head(letter::Fill& fill, const QString& tc_num) const {
  fill.template_name = decl_.template_name;
  fill.set(QStringLiteral("tc_num"), colon + tc_num);
  fill.set(QStringLiteral("esayi"), colon + number());
  fill.set(QStringLiteral("ekonu"), colon + subject());
}

void LetterBlock::fill_tail(letter::Fill& fill) const {
  frame::fill_initials(fill, initials(), date());
  fill.footer = frame::letter_footer(window_.lookups());
}

QString LetterBlock::file_name(qint64 sic_num, const QString& full_name) const {
  // With prefix asksevk, number 1234 and a name part X the result is asksevk-1234-X.docx.
  return decl_.save_prefix + QLatin1Char('-') + QString::number(sic_num) + QLatin1Char('-') +
         letter::file_name_part(text::clip_blanks(full_name)) + QStringLiteral(".docx");
}

bool LetterBlock::save(const letter::Fill& fill, qint64 sic_num, const QString& full_name) const {
  return letters::save_letter(window_.context().state.template_folder, fill, file_name(sic_num, full_name));
}

// Takes the same control values as fill_head but without the leading colon, which belongs to the
// document's fields.
letters::Letterhead LetterBlock::letterhead(const QString& tc_num) const {
  letters::Letterhead l;
  l.number = number();
  l.subject = subject();
  l.tc_num = tc_num;
  l.initials_date = date();
  l.initials = initials();
  load_letterhead_frame(l, window_.lookups(), window_.context().state);
  return l;
}

}  // namespace forms
