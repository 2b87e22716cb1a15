/*
 * Fills a drop list of titles and keeps it in step with the entry holding the code.
 */
#include "person/title_drop.h"

namespace person {

void fill_title_drop(QComboBox* drop, const frame::CodeList* titles) {
  drop->clear();
  drop->addItem(QString(), 0);
  if (titles)
    for (int i = 0; i < titles->size(); ++i)
      if (qint64 k = qint64(titles->number(i, QStringLiteral("KOD"))); k != 0)
        drop->addItem(titles->text(i, QStringLiteral("AD")).left(30), k);
  drop->setMinimumContentsLength(24);
  drop->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void tie_title_drop(QComboBox* drop, QLineEdit* code, std::function<void(qint64)> chosen) {
  // activated fires only on a user's choice, so show_title_of_entry can move the index without
  // writing back to the entry.
  QObject::connect(drop, qOverload<int>(&QComboBox::activated), drop, [drop, code, chosen](int) {
    const qint64 k = drop->currentData().toLongLong();
    code->setText(k == 0 ? QString() : QString::number(k));
    if (chosen) chosen(k);
  });
  QObject::connect(code, &QLineEdit::editingFinished, drop, [drop, code] { show_title_of_entry(drop, code); });
}

void show_title_of_entry(QComboBox* drop, const QLineEdit* code) {
  // Empty or non-numeric text reads as 0 and so finds the blank entry; an unknown code falls back
  // to it too.
  const int i = drop->findData(code->text().trimmed().toLongLong());
  drop->setCurrentIndex(i < 0 ? 0 : i);
}

}  // namespace person
