#include "frame/code_controls.h"

#include <QComboBox>
#include <QLineEdit>

#include "frame/code_lists.h"
#include "platform/ui/controls.h"

namespace frame {

QComboBox* code_filter(QWidget* parent, const QString& use_label, const CodeList& list, int code) {
  auto* drop = new QComboBox(parent);
  drop->setObjectName(use_label);
  drop->setMinimumContentsLength(14);
  drop->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  drop->addItem(QString(), 0);
  const bool titles = list.field_index(QStringLiteral("AD")) >= 0;
  const bool units = list.field_index(QStringLiteral("ANA_H")) >= 0;
  const bool cadre_titles = list.field_index(QStringLiteral("UNV_KOD")) >= 0;
  const QString code_field = units ? QStringLiteral("ANA_H") : cadre_titles ? QStringLiteral("UNV_KOD") : QStringLiteral("KOD");
  const QString text = titles ? QStringLiteral("AD") : cadre_titles ? QStringLiteral("UNV_ADI") : QStringLiteral("MANA");
  for (int i = 0; i < list.size(); ++i) {
    const int k = int(list.number(i, code_field));
    if (k == 0) continue;  // the list's own blank entry
    drop->addItem(QStringLiteral("%1 %2").arg(k).arg(list.text(i, text)), k);
  }
  int at = drop->findData(code);
  if (at < 0) {
    drop->addItem(QString::number(code), code);
    at = drop->count() - 1;
  }
  drop->setCurrentIndex(at);
  return drop;
}

QComboBox* shared_code_filter(QWidget* parent, const QString& use_label, const CodeList& list, int& shared) {
  QComboBox* drop = code_filter(parent, use_label, list, shared);
  QObject::connect(drop, &QComboBox::currentIndexChanged, drop, [drop, &shared] { shared = ui::chosen_code(drop); });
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
