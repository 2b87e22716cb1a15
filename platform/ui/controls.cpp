#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace ui {

QLineEdit* digits_entry(QWidget* parent, const QString& use_label, int digits) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(use_label);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), e));
  e->setMaximumWidth(QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('0')) * (digits + 2) + 12);
  return e;
}

QLineEdit* count_display(QWidget* parent, const QString& use_label, int digits, const QString& text) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(use_label);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 12);
  return e;
}

QGroupBox* option_group(QWidget* parent, const QString& use_label, const QStringList& texts, int initial,
                        std::function<void(int)> chosen, const QString& button_prefix) {
  const QString prefix = button_prefix.isEmpty() ? use_label + QLatin1Char('_') : button_prefix;
  auto* box = new QGroupBox(parent);
  box->setObjectName(use_label);
  auto* row = new QHBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < texts.size(); ++i) {
    auto* b = new QRadioButton(texts[i], box);
    b->setObjectName(prefix + QString::number(i + 1));
    b->setChecked(initial == i + 1);
    group->addButton(b, i + 1);
    row->addWidget(b);
    if (chosen)
      QObject::connect(b, &QRadioButton::toggled, box, [chosen, i](bool on) {
        if (on) chosen(i + 1);
      });
  }
  row->addStretch(1);
  return box;
}

}  // namespace ui
