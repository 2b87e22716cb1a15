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

  void bind(QLineEdit* entry, Member m) { entries_.push_back({entry, nullptr, m}); }
  void bind(QComboBox* drop, Member m) { entries_.push_back({nullptr, drop, m}); }

  void take(Form& f) const {
    for (const Bound& b : entries_) {
      const QString v = b.entry ? b.entry->text() : b.drop->currentText();
      if (auto* s = std::get_if<QString Form::*>(&b.member)) f.**s = v;
      else if (auto* n = std::get_if<int Form::*>(&b.member)) f.**n = v.trimmed().toInt();
      else f.*std::get<QDate Form::*>(b.member) = form_date_of(v);
    }
  }
  void show(const Form& f) const {
    for (const Bound& b : entries_) {
      QString v;
      if (auto* s = std::get_if<QString Form::*>(&b.member)) v = f.**s;
      else if (auto* n = std::get_if<int Form::*>(&b.member)) v = QString::number(f.**n);
      else v = form_date(f.*std::get<QDate Form::*>(b.member));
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
