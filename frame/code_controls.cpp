#include "frame/code_controls.h"

#include <QComboBox>
#include <QLineEdit>

#include "frame/code_lists.h"
#include "platform/ui/columned_drop.h"
#include "platform/ui/controls.h"

namespace frame {

namespace {

// The code and the text of each entry of `list`, by what fields it has.
struct EntryFields {
  QString code, text;
  explicit EntryFields(const CodeList& list) {
    const bool titles = list.field_index(QStringLiteral("AD")) >= 0;
    const bool units = list.field_index(QStringLiteral("ANA_H")) >= 0;
    const bool cadre_titles = list.field_index(QStringLiteral("UNV_KOD")) >= 0;
    code = units ? QStringLiteral("ANA_H") : cadre_titles ? QStringLiteral("UNV_KOD") : QStringLiteral("KOD");
    text = titles ? QStringLiteral("AD") : cadre_titles ? QStringLiteral("UNV_ADI") : QStringLiteral("MANA");
  }
};

QComboBox* filter_drop(QWidget* parent, const QString& use_label) {
  auto* drop = new QComboBox(parent);
  drop->setObjectName(use_label);
  drop->setMinimumContentsLength(14);
  drop->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return drop;
}

void start_on(QComboBox* drop, int code) {
  int at = drop->findData(code);
  if (at < 0) {
    drop->addItem(QString::number(code), code);
    at = drop->count() - 1;
  }
  drop->setCurrentIndex(at);
}

}  // namespace

QComboBox* code_filter(QWidget* parent, const QString& use_label, const CodeList& list, int code) {
  QComboBox* drop = filter_drop(parent, use_label);
  drop->addItem(QString(), 0);
  const EntryFields f(list);
  for (int i = 0; i < list.size(); ++i) {
    const int k = int(list.number(i, f.code));
    if (k == 0) continue;  // the list's own blank entry
    drop->addItem(QStringLiteral("%1 %2").arg(k).arg(list.text(i, f.text)), k);
  }
  start_on(drop, code);
  return drop;
}

QComboBox* code_filter(QWidget* parent, const QString& use_label, const CodeList& list, int code,
                       const QStringList& headings) {
  QComboBox* drop = filter_drop(parent, use_label);
  ui::make_columned(drop, headings);
  ui::add_columned_row(drop, {}, 0);
  const EntryFields f(list);
  for (int i = 0; i < list.size(); ++i) {
    const int k = int(list.number(i, f.code));
    if (k == 0) continue;
    ui::add_columned_row(drop, {list.text(i, f.text), QString::number(k)}, k);
  }
  start_on(drop, code);
  return drop;
}

int list_code(const CodeList& list, int row, const QString& field) {
  if (row < 0) row += list.size();
  if (row < 0 || row >= list.size()) return 0;
  return int(list.number(row, field));
}

QLineEdit* code_entry_beside(QComboBox* drop, const QString& use_label) {
  auto* code = new QLineEdit(drop->parentWidget());
  code->setObjectName(use_label);
  code->setMaximumWidth(50);
  QObject::connect(drop, &QComboBox::currentIndexChanged, code, [drop, code] {
    const int k = ui::chosen_code(drop);
    code->setText(k ? QString::number(k) : QString());
  });
  QObject::connect(code, &QLineEdit::editingFinished, drop, [drop, code] {
    const int at = drop->findData(code->text().trimmed().toInt());
    drop->setCurrentIndex(at < 0 ? 0 : at);
  });
  return code;
}

}  // namespace frame
