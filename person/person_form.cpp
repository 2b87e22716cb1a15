/*
 * Edits one person's row of the table the declaration names. A number accepted in the registry
 * field goes to choose(), which reads the stored row into SCR and into a second copy, as_read, and
 * then fills the entries. The entry makers record each widget in bindings_, and show_values() and
 * take_values() walk that list, so a column without an entry keeps in SCR what the read put there.
 * Typing alone does not reach SCR: a screen calls take_values() before it writes, and only then
 * are the entries' texts in the record.
 */
#include "person/person_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "frame/code_lists.h"
#include "frame/register_frame.h"
#include "person/registry_number.h"
#include "platform/text/pictures.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"

namespace person {

// decl.table must not be null, because both records are built from it. The declaration is copied,
// but the database and the login state are held by reference and must outlive the form.
PersonForm::PersonForm(const QString& title, const PersonFormDecl& decl, frame::ScreenContext& context,
                       QWidget* parent)
    : ui::Screen(title, parent), decl_(decl), db_(context.db), state_(context.state), scr_(*decl.table),
      as_read_(*decl.table) {
  auto* outer = new QVBoxLayout(this);
  top_ = new QHBoxLayout;
  const frame::CodeList* staff = state_.code_lists ? &state_.code_lists->ADSOYQUE : nullptr;
  sic_num_ = new RegistryNumberCombo(staff, this);
  photo_ = new ui::PhotoControl(this);
  auto* left = new QVBoxLayout;
  left->addLayout(top_);
  body_ = new QVBoxLayout;
  left->addLayout(body_);
  auto* row = new QHBoxLayout;
  row->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(photo_);
  right->addStretch(1);
  row->addLayout(right);
  outer->addLayout(row);

  buttons_row_ = new QHBoxLayout;
  buttons_row_->addStretch(1);
  accept_ = make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"));
  cancel_ = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
  delete_ = make_button(QStringLiteral("BSIL"), QStringLiteral("Sil"));
  exit_ = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  for (QPushButton* b : {accept_, cancel_, delete_, exit_}) buttons_row_->addWidget(b);
  outer->addLayout(buttons_row_);
  // Defined hidden: the rights show them.
  accept_->hide();
  delete_->hide();

  // The buttons go through lambdas to virtual methods, so a click runs the screen's own override.
  connect(sic_num_, &RegistryNumberCombo::accepted, this, &PersonForm::choose);
  connect(accept_, &QPushButton::clicked, this, [this] { accept_pressed(); });
  connect(delete_, &QPushButton::clicked, this, [this] { delete_pressed(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { cancel_pressed(); });
  connect(exit_, &QPushButton::clicked, this, [this] { exit_pressed(); });
}

// The constructor does not call this, so Kabul and Sil stay hidden until the screen does. With
// buttons_for_whole_university_only, a user of another unit sees neither, whatever the rights
// flags say.
void PersonForm::show_buttons_by_rights() {
  const frame::Rights& r = state_.rights;
  const int g = decl_.rights_group;
  const bool unit_ok = !decl_.buttons_for_whole_university_only || state_.whole_university();
  accept_->setVisible(unit_ok && (r.may_add(g) || r.may_change(g)));
  delete_->setVisible(unit_ok && r.may_delete(g));
}

// The column's declared length limits the typing, so a text cannot outgrow its column. A column
// that is unknown or has no length sets no limit here and counts as 12 characters wide.
QLineEdit* PersonForm::text_entry(const QString& column, int width) {
  auto* e = new QLineEdit(this);
  e->setObjectName(column);
  const db::ColumnDef* c = decl_.table->column(column);
  const int length = c && c->length > 0 ? c->length : 0;
  if (length > 0) e->setMaxLength(length);
  // Long texts scroll inside their entry: wider minimums would push the form past a small screen.
  const int chars = qBound(3, width > 0 ? width : (length > 0 ? length : 12), 24);
  // Two thirds of an M approximates an average letter. With an M of 12 pixels, a column of length
  // 40 is held to 24 characters and gets 12 * 24 * 2 / 3 + 10 = 202 pixels.
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('M')) * chars * 2 / 3 + 10);
  bindings_.push_back({column, e, Binding::text});
  return e;
}

QLineEdit* PersonForm::number_entry(const QString& column, int digits) {
  auto* e = new QLineEdit(this);
  e->setObjectName(column);
  // With 3 digits the pattern takes an empty entry up to 999 and no sign. It restrains typing
  // only: setText() passes it by, so a longer stored number is still shown whole.
  e->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), e));
  e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (digits + 1) + 12);
  e->setAlignment(Qt::AlignRight);
  bindings_.push_back({column, e, Binding::number});
  return e;
}

// Nothing checks the date while it is typed; take_values() parses it.
QLineEdit* PersonForm::date_entry(const QString& column) {
  auto* e = new QLineEdit(this);
  e->setObjectName(column);
  e->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
  e->setMaxLength(10);
  e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11 + 12);
  bindings_.push_back({column, e, Binding::date});
  return e;
}

// Makes the number entry as well and returns only the drop list. The entry is the bound widget, so
// take_values() reads the code from there; field(column) gives access to it.
QComboBox* PersonForm::code_drop(const QString& column, const frame::CodeList& list, const QString& text_label,
                                 int digits) {
  QLineEdit* code = number_entry(column, digits);
  auto* drop = new QComboBox(this);
  drop->setObjectName(text_label);
  drop->addItem(QString(), 0);
  for (int i = 0; i < list.size(); ++i) {
    const qint64 k = qint64(list.number(i, QStringLiteral("KOD")));
    // Code 0 already belongs to the blank first row and means no code, so a list row with 0 is
    // left out.
    if (k != 0) drop->addItem(list.text(i, QStringLiteral("MANA")), k);
  }
  drops_.emplace_back(column, drop);
  // activated comes only from the user's choice, not from setCurrentIndex(), so take_code() moving
  // the list does not write back into the entry.
  connect(drop, qOverload<int>(&QComboBox::activated), this, [this, column, drop, code](int) {
    const qint64 k = drop->currentData().toLongLong();
    code->setText(k == 0 ? QString() : QString::number(k));
    scr_.set(column, k);
  });
  // A typed code shows its text.
  connect(code, &QLineEdit::editingFinished, this, [this, column, drop] { take_code(column, drop); });
  return drop;
}

// The column must already have its number entry, since the cast is unchecked. An empty or unlisted
// code selects the blank row 0, while the digits stay in the entry: a typed 7 that the list lacks
// remains 7.
void PersonForm::take_code(const QString& column, QComboBox* drop) {
  auto* code = static_cast<QLineEdit*>(field(column));
  const int i = drop->findData(code->text().trimmed().toLongLong());
  drop->setCurrentIndex(i < 0 ? 0 : i);
}

// The registry number has no binding, hence the case of its own. An unknown column gives null, and
// if a column was bound twice the first entry wins.
QWidget* PersonForm::field(const QString& column) const {
  if (column == QLatin1String("SIC_NUM")) return sic_num_;
  for (const Binding& b : bindings_)
    if (b.column == column) return b.widget;
  return nullptr;
}

void PersonForm::set_read_only(const QStringList& columns, bool read_only) {
  for (const QString& c : columns) {
    if (c == QLatin1String("SIC_NUM")) {
      sic_num_->set_read_only(read_only);
    } else if (auto* e = qobject_cast<QLineEdit*>(field(c))) {
      e->setReadOnly(read_only);
    }
  }
}

// A number is rounded to a whole one, and 0 shows as an empty entry.
void PersonForm::show_values() {
  sic_num_->set_value(scr_.value(QStringLiteral("SIC_NUM")).toLongLong());
  for (const Binding& b : bindings_) {
    auto* e = static_cast<QLineEdit*>(b.widget);
    const QVariant v = scr_.value(b.column);
    switch (b.kind) {
      case Binding::date:
        e->setText(text::day_month_year(v.toDate()));
        break;
      case Binding::number: {
        const qint64 n = qRound64(v.toDouble());
        e->setText(n == 0 ? QString() : QString::number(n));
        break;
      }
      case Binding::text:
        e->setText(v.toString());
        break;
    }
  }
  // Comes after the loop because take_code() reads the code from the entry just filled.
  for (const auto& [column, drop] : drops_) take_code(column, drop);
}

// Stops at the first bad date, when the entries bound before it are already in SCR. After false
// the record is a mixture of new and old values and must not be written.
bool PersonForm::take_values() {
  scr_.set(QStringLiteral("SIC_NUM"), sic_num_->value());
  for (const Binding& b : bindings_) {
    const QString s = static_cast<QLineEdit*>(b.widget)->text();
    switch (b.kind) {
      case Binding::date: {
        bool ok = false;
        const QDate d = frame::parse_date(s, &ok);
        if (!ok) {
          ui::message(QStringLiteral("Tarih hatalı : ") + s);
          b.widget->setFocus();
          return false;
        }
        scr_.set(b.column, d);
        break;
      }
      case Binding::number:
        // An empty entry becomes 0, the reverse of what show_values() does.
        scr_.set(b.column, s.trimmed().toLongLong());
        break;
      case Binding::text:
        scr_.set(b.column, s);
        break;
    }
  }
  return true;
}

void PersonForm::focus(const QString& column) {
  if (QWidget* w = field(column)) w->setFocus();
}

// A refusal also empties both records and the entries, otherwise the previous person's values
// would stand under the refused number.
bool PersonForm::may_choose(qint64 sic_num) {
  if (!decl_.unit_rule) return true;
  const QString refusal = person_access_refusal(db_, state_, sic_num);
  if (refusal.isEmpty()) return true;
  ui::message(refusal);
  scr_ = db::Record(*decl_.table);
  as_read_ = scr_;
  show_values();
  return false;
}

void PersonForm::choose(qint64 n) {
  if (!may_choose(n)) return;
  before_read(n);
  photo_->show_person(n);
  db::Record row(*decl_.table);
  // The default read_person() finds the row by the key set here.
  row.set(QStringLiteral("SIC_NUM"), n);
  const int st = read_person(n, row);
  const bool found = st == db::status::ok;
  if (found) {
    scr_ = row;
    as_read_ = row;
  } else {
    scr_ = db::Record(*decl_.table);
    as_read_ = db::Record(*decl_.table);
    if (st != db::status::not_found) ui::message(db::error_message(st) + QStringLiteral(" ") + db_.failing_file());
  }
  // The hook runs before show_values(), so what it changes in SCR still reaches the entries and
  // counts as unchanged.
  person_read(found);
  show_values();
  // A failed read leaves nothing to change or delete.
  mode_ = found ? form_mode::change : form_mode::none;
  // What was read is nothing leaving would lose; what is typed from here is.
  mark_unchanged();
  if (found) {
    focus(decl_.focus_after_choose);
    return;
  }
  // Only a certain absence may lead to the add question. After another error the row may well
  // exist, so nothing is offered.
  if (st != db::status::not_found) return;
  if (!offers_new_person()) return;
  if (!ui::ask_yes_no(QString::fromUtf8(add_question))) {
    clear_form();
    sic_num_->setFocus();
    return;
  }
  mode_ = form_mode::add;
  // SCR was emptied above; without the number, show_values() would blank the registry field and
  // new_person_taken() would find no key.
  scr_.set(QStringLiteral("SIC_NUM"), n);
  new_person_taken();
  show_values();
  mark_unchanged();
  focus(decl_.focus_after_choose);
}

int PersonForm::read_person(qint64, db::Record& row) { return db_.get(row); }

void PersonForm::show_placeholder_photo() { photo_->show_person(placeholder_photo); }

// cleared() comes before mark_unchanged(), so emptying the screen's own fields does not count as a
// change. The photo is not touched here; cancel_pressed() sets the placeholder itself.
void PersonForm::clear_form() {
  scr_ = db::Record(*decl_.table);
  as_read_ = db::Record(*decl_.table);
  show_values();
  cleared();
  mark_unchanged();
}

void PersonForm::cancel_pressed() {
  clear_form();
  show_placeholder_photo();
  sic_num_->setFocus();
}

// Typed input is dropped: the form is emptied and marked unchanged before accept() closes it.
void PersonForm::exit_pressed() {
  clear_form();
  accept();
}

}  // namespace person
