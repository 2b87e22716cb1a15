#pragma once
// The entries of the approval-form windows bound to the fields of their form:
// read into the form before a rule runs and shown again after it.
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QTabWidget>
#include <utility>
#include <variant>
#include <vector>

#include "decrees/approval_form.h"
#include "frame/register_frame.h"
#include "platform/ui/controls.h"

namespace decrees {

// An editable drop list whose typed text is the field's value.
QComboBox* editable_drop(QWidget* parent, const QString& name, int width);
// A drop list over a form's entry (named by its column + "_LIST"): the entry edits
// the field, the choices only offer their texts.
QComboBox* drop_over_entry(QWidget* parent, const QString& column, QLineEdit* entry,
                           const std::vector<frame::Choice>& choices);
// A page of a form's tabs, added with its title.
QWidget* tab_page(QTabWidget* tabs, const QString& title);
// A drop list of a code list: the row's text into the field, the row's code as its data.
void fill_drop(QComboBox* drop, const frame::CodeList* list, const QString& text_field, const QString& data_field);

template <class Form>
class FormEntries {
 public:
  using Member = std::variant<QString Form::*, int Form::*, QDate Form::*>;

  // A date is bound through `make` only, so it is read by its date field.
  void bind(QLineEdit* entry, Member m) { entries_.push_back({entry, nullptr, m}); }
  // The entry of a field, bound: a date field for a date, a text entry `width` long otherwise.
  QLineEdit* make(QWidget* parent, const QString& name, Member m, int width) {
    QLineEdit* e = nullptr;
    if (std::holds_alternative<QDate Form::*>(m)) {
      e = ui::date_entry(parent, name, {});
    } else {
      e = new QLineEdit(parent);
      e->setObjectName(name);
      e->setMaxLength(width);
    }
    bind(e, m);
    return e;
  }
  void bind(QComboBox* drop, Member m) { entries_.push_back({nullptr, drop, m}); }

  void take(Form& f) const {
    for (const Bound& b : entries_) {
      if (auto* d = qobject_cast<ui::DateField*>(b.entry)) {
        f.*std::get<QDate Form::*>(b.member) = d->date();
        continue;
      }
      const QString v = b.entry ? b.entry->text() : b.drop->currentText();
      if (auto* s = std::get_if<QString Form::*>(&b.member)) f.**s = v;
      else if (auto* n = std::get_if<int Form::*>(&b.member)) f.**n = v.trimmed().toInt();
    }
  }
  void show(const Form& f) const {
    for (const Bound& b : entries_) {
      if (auto* d = qobject_cast<ui::DateField*>(b.entry)) {
        d->set_date(f.*std::get<QDate Form::*>(b.member));
        continue;
      }
      QString v;
      if (auto* s = std::get_if<QString Form::*>(&b.member)) v = f.**s;
      else if (auto* n = std::get_if<int Form::*>(&b.member)) v = QString::number(f.**n);
      if (b.entry) b.entry->setText(v);
      else b.drop->setEditText(v);
    }
  }

 private:
  struct Bound {
    QLineEdit* entry;
    QComboBox* drop;
    Member member;
  };
  std::vector<Bound> entries_;
};

}  // namespace decrees
