/*
 * Builds entries and drop lists whose text is written straight into the caller's strings, and
 * fills the six initialling slots from a letter profile. Bound controls hold references, so the
 * strings must outlive them. A picked profile goes through read_profile_rows and the slot rules;
 * the result is set back into the controls, and bound ones thereby store it. Slot arrays have
 * seven places with index 0 unused, so control names and slots both count from 1.
 */
#include "frame/letter_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "frame/code_lists.h"
#include "frame/register_frame.h"
#include "platform/ui/columned_drop.h"
#include "platform/ui/prompt.h"

namespace frame {

// The text is set before the connection is made, so a value longer than `width` is shown cut but
// stays whole until the first edit.
QLineEdit* bound_line(QWidget* parent, const QString& name, int width, QString& value) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(width);
  e->setText(value);
  QObject::connect(e, &QLineEdit::textChanged, parent, [&value](const QString& t) { value = t; });
  return e;
}

namespace {

// An editable drop list that keeps what is typed out of its rows, showing `shown` over them.
QComboBox* typed_drop(QWidget* parent, const QString& name, const QStringList& texts, const QString& shown) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->addItems(texts);
  // Adding rows to an empty list makes the first one current; this undoes it before `shown` goes
  // in.
  c->setCurrentIndex(-1);
  c->setEditText(shown);
  return c;
}

}  // namespace

QComboBox* bound_drop(QWidget* parent, const QString& name, const QStringList& texts, QString& value, int width) {
  QComboBox* c = typed_drop(parent, name, texts, value);
  QObject::connect(c, &QComboBox::editTextChanged, parent, [&value, width](const QString& t) { value = t.left(width); });
  return c;
}

QComboBox* bound_columned_drop(QWidget* parent, const QString& name, const CodeList* list, const QStringList& fields,
                               const QStringList& headings, QString& value, int width) {
  const QString shown = value;  // the rows below go in before the list is bound
  QComboBox* c = bound_drop(parent, name, {}, value, width);
  // The list is already bound, and the first row added would become its text and overwrite
  // `value`. Signals stay blocked to the end of the function, which covers putting `shown` back.
  const QSignalBlocker quiet(c);
  ui::make_columned(c, headings);
  for (const Choice& ch : columned_choices_of(list ? *list : CodeList{}, fields))
    ui::add_columned_row(c, QStringList{ch.text} + ch.columns, ch.code);
  c->setCurrentIndex(-1);
  c->setEditText(shown);
  return c;
}

QComboBox* code_drop(QWidget* parent, const QString& name, const CodeList* list, const QString& field,
                     const QString& data_field) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  if (list)
    for (int i = 0; i < list->size(); ++i)
      c->addItem(list->text(i, field), data_field.isEmpty() ? QVariant() : list->value(i, data_field));
  c->setCurrentIndex(-1);
  return c;
}

void show_login_profile(const LoginState& state, QLineEdit* code, QComboBox* profile,
                        const std::array<QComboBox*, 7>& names, const std::array<QLineEdit*, 7>& titles) {
  // Text that is not a number reads as 0 and shows blank; " 007" is shown as "7".
  const int n = state.PKUL_KOD.trimmed().toInt();
  code->setText(n == 0 ? QString() : QString::number(n));
  profile->setEditText(state.PKULAD);
  for (int k = 1; k <= 6; ++k) {
    names[k]->setEditText(state.PAD[k]);
    titles[k]->setText(state.PUN[k]);
  }
}

InitialsSlots shown_initials(const std::array<QComboBox*, 7>& names, const std::array<QLineEdit*, 7>& titles) {
  InitialsSlots o;
  for (int k = 1; k <= 6; ++k) {
    o.name[k] = names[k]->currentText();
    o.title[k] = titles[k]->text();
  }
  return o;
}

void pick_profile_into(db::Database& db, Lookups& lookups, QComboBox* profile, int index, QLineEdit* code,
                       const std::array<QComboBox*, 7>& names, const std::array<QLineEdit*, 7>& titles,
                       QComboBox* number, ProfileNumber row10) {
  const int kod = profile->itemData(index).toInt();
  code->setText(kod == 0 ? QString() : QString::number(kod));
  int st = db::status::ok;
  const std::vector<ProfileRow> rows = read_profile_rows(db, kod, &st);
  if (st != db::status::ok) {
    ui::message(db::error_message(st));
    return;
  }
  // Starts from what is shown, so slots the profile has no row for keep their text.
  InitialsSlots officials = shown_initials(names, titles);
  QString text = number ? number->currentText() : QString();
  // The pick stands first in the condition because it also fills `officials`, which is needed
  // without a number list too; `none` then keeps `text` unchanged.
  if (pick_letter_profile(officials, text, rows, lookups, kod, number ? row10 : ProfileNumber::none) && number)
    number->setEditText(text);
  for (int k = 1; k <= 6; ++k) {
    names[k]->setEditText(officials.name[k]);
    titles[k]->setText(officials.title[k]);
  }
}

QStringList list_texts(const CodeList* list, const QString& field) {
  QStringList out;
  if (list)
    for (int i = 0; i < list->size(); ++i) out << list->text(i, field);
  return out;
}

// The binding stores the name, but a picked title goes only into the `title` entry, so that entry
// has to be bound as well for the title to reach a value.
QComboBox* bound_official(QWidget* parent, const QString& name, const CodeLists* lists, QString& value, QLineEdit* title,
                          int width, const QStringList& headings) {
  const CodeList* officials = lists ? &lists->officials_queue : nullptr;
  QComboBox* c = headings.isEmpty()
                     ? bound_drop(parent, name, list_texts(officials, QStringLiteral("AD")), value, width)
                     : bound_columned_drop(parent, name, officials, {"AD", "UNVAN", "KOD"}, headings, value, width);
  const QStringList titles = list_texts(officials, QStringLiteral("UNVAN"));
  // Row i of the drop list has to be official i of the queue, or a pick would bring another
  // official's title.
  for (int i = 0; i < titles.size(); ++i) c->setItemData(i, titles[i]);
  // The activated signal comes from a user's pick, so typing a name or setting it from a profile
  // leaves the title alone.
  QObject::connect(c, qOverload<int>(&QComboBox::activated), parent, [c, title, width](int i) {
    title->setText(c->itemData(i).toString().left(width));
  });
  return c;
}

InitialsControls initials_controls(QWidget* parent, const QString& name_prefix, const QString& title_prefix,
                                   const CodeLists* lists, std::array<QString, 7>& names, std::array<QString, 7>& titles) {
  InitialsControls c;
  for (int k = 1; k <= 6; ++k) {
    // The title entry is made first because the name list's pick handler needs it.
    c.titles[k] = bound_line(parent, title_prefix + QString::number(k), 30, titles[k]);
    c.names[k] = bound_official(parent, name_prefix + QString::number(k), lists, names[k], c.titles[k], 30);
  }
  return c;
}

QComboBox* profile_drop(QWidget* parent, const QString& name, const CodeLists* lists, const QString& shown, db::Database& db,
                        const InitialsControls& initials, std::function<void(int code, const QString& name)> picked) {
  const CodeList* profiles = lists ? &lists->KULPRFQ : nullptr;
  QComboBox* profile = typed_drop(parent, name, list_texts(profiles, QStringLiteral("MANA")), shown);
  for (int i = 0; profiles && i < profiles->size(); ++i) profile->setItemData(i, profiles->value(i, QStringLiteral("KOD")));
  // The handler copies the control pointers but only refers to `db` and `lists`, which must live
  // as long as the drop list can be used.
  QObject::connect(profile, qOverload<int>(&QComboBox::activated), parent, [profile, &db, lists, initials, picked](int i) {
    const int code = profile->itemData(i).toInt();
    // Called before the rows are read, so it hears of the pick whatever the read gives. An empty
    // function would throw if called.
    if (picked) picked(code, profile->itemText(i));
    InitialsSlots officials;
    for (int k = 1; k <= 6; ++k) {
      officials.name[k] = initials.names[k]->currentText();
      officials.title[k] = initials.titles[k]->text();
    }
    Lookups lookups(db, lists);
    const int st = choose_profile(officials, db, lookups, code);
    if (st != db::status::ok) {
      ui::message(db::error_message(st));
      return;
    }
    // The controls are bound to the slots' values: showing them stores them.
    for (int k = 1; k <= 6; ++k) {
      initials.names[k]->setEditText(officials.name[k]);
      initials.titles[k]->setText(officials.title[k]);
    }
  });
  return profile;
}

// Leaves `officials` untouched when the read fails. Code 0 reads nothing and reports ok, and the
// pick then empties the slots.
int choose_profile(InitialsSlots& officials, db::Database& db, Lookups& lookups, int code) {
  int st = db::status::ok;
  const std::vector<ProfileRow> rows = read_profile_rows(db, code, &st);
  if (st != db::status::ok) return st;
  pick_constants_profile(officials, rows, lookups, code);
  return st;
}

}  // namespace frame
