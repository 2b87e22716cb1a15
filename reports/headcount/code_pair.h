#pragma once
// The choice controls the headcount windows share.
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "frame/code_lists.h"
#include "person/person_register.h"
#include "frame/code_controls.h"
#include "platform/ui/controls.h"

namespace headcount {

// A drop list of a code list with the code's entry beside it: a pick writes
// its code into the entry, a typed code picks its entry when the list has
// one, and the run takes the entry's code even when it has none. With
// `headings` the open list shows the text and the code in columns, the field the text.
class CodePair {
 public:
  void add(QBoxLayout* row, QWidget* parent, const QString& drop_name, const QString& entry_name,
           const frame::CodeList& list, int initial, int digits, const QStringList& headings = {}) {
    QComboBox* drop = headings.isEmpty() ? frame::code_filter(parent, drop_name, list, initial)
                                         : frame::code_filter(parent, drop_name, list, initial, headings);
    auto* entry = new QLineEdit(initial ? QString::number(initial) : QString(), parent);
    entry->setObjectName(entry_name);
    entry->setMaxLength(digits);
    entry->setMaximumWidth(60);
    QObject::connect(drop, &QComboBox::activated, entry, [drop, entry] {
      const int k = ui::chosen_code(drop);
      entry->setText(k ? QString::number(k) : QString());
    });
    QObject::connect(entry, &QLineEdit::editingFinished, drop, [drop, entry] {
      const int at = drop->findData(entry->text().trimmed().toInt());
      if (at >= 0) drop->setCurrentIndex(at);
    });
    row->addWidget(drop, 1);
    row->addWidget(entry);
    entry_ = entry;
  }
  int code() const { return entry_ ? entry_->text().trimmed().toInt() : 0; }

 private:
  QPointer<QLineEdit> entry_;
};

inline QHBoxLayout* labelled_row(QVBoxLayout* box, QWidget* parent, const QString& text, const QString& name = {}) {
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(text, parent);
  if (!name.isEmpty()) label->setObjectName(name);
  row->addWidget(label);
  box->addLayout(row);
  return row;
}

}  // namespace headcount
