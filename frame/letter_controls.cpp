#include "frame/letter_controls.h"

#include <QComboBox>
#include <QLineEdit>

#include "frame/code_lists.h"

namespace frame {

QLineEdit* bound_line(QWidget* parent, const QString& name, int width, QString& value) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(width);
  e->setText(value);
  QObject::connect(e, &QLineEdit::textChanged, parent, [&value](const QString& t) { value = t; });
  return e;
}

QComboBox* bound_official(QWidget* parent, const QString& name, const CodeLists* lists, QString& value, QLineEdit* title,
                          int title_width) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  if (lists)
    for (int i = 0; i < lists->officials_queue.size(); ++i)
      c->addItem(lists->officials_queue.text(i, QStringLiteral("AD")), lists->officials_queue.text(i, QStringLiteral("UNVAN")));
  c->setCurrentIndex(-1);
  c->setEditText(value);
  QObject::connect(c, &QComboBox::editTextChanged, parent, [&value](const QString& t) { value = t; });
  QObject::connect(c, qOverload<int>(&QComboBox::activated), parent, [c, title, title_width](int i) {
    title->setText(c->itemData(i).toString().left(title_width));
  });
  return c;
}

int choose_profile(InitialsSlots& officials, db::Database& db, Lookups& lookups, int code) {
  int st = db::status::ok;
  const std::vector<ProfileRow> rows = read_profile_rows(db, code, &st);
  if (st != db::status::ok) return st;
  pick_constants_profile(officials, rows, lookups, code);
  return st;
}

}  // namespace frame
