#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDate>
#include <QGroupBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "platform/text/pictures.h"
#include "platform/ui/prompt.h"

namespace ui {

// A drop list and its entry share the use label; the drop list answers for both.
QString control_text(const QWidget* root, const QString& use_label) {
  QWidget* w = root->findChild<QWidget*>(use_label);
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
  return {};
}

void set_control_text(QWidget* root, const QString& use_label, const QString& value) {
  QWidget* w = root->findChild<QWidget*>(use_label);
  if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(value);
  else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(value);
  else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->setPlainText(value);
}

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

QDateEdit* date_picker(QWidget* parent, const QString& use_label, const QDate& d) {
  auto* e = new QDateEdit(parent);
  e->setObjectName(use_label);
  e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  e->setMinimumDate(QDate(1800, 12, 29));
  e->setSpecialValueText(QStringLiteral(" "));
  e->setDate(d.isValid() ? d : e->minimumDate());
  return e;
}

QDate picked_date(const QDateEdit* e) {
  if (!e || e->date() == e->minimumDate()) return {};
  return e->date();
}

QLineEdit* typed_date_entry(QWidget* parent, const QString& use_label, const QString& text) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(use_label);
  e->setMaxLength(10);
  e->setFixedWidth(QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('0')) * 11 + 12);
  return e;
}

void fit_date(QLineEdit* e) {
  e->setMaxLength(10);
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 16);
}

QLineEdit* date_entry(QWidget* parent, const QString& use_label, const QDate& initial) {
  auto* e = new QLineEdit(initial.isValid() ? initial.toString(QStringLiteral("dd.MM.yyyy")) : QString(), parent);
  e->setObjectName(use_label);
  fit_date(e);
  return e;
}

bool read_date_entry(QLineEdit* e, const QString& caption, QDate* date) {
  bool ok = false;
  const QDate d = text::read_typed_date(e->text(), &ok);
  if (!ok) {
    message(QStringLiteral("Tarih hatalı : ") + caption);
    e->setFocus();
    return false;
  }
  *date = d;
  return true;
}

QIcon person_icon() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0x2e, 0x5c, 0x8a));
  g.drawEllipse(QRectF(10, 3, 12, 12));
  g.drawRoundedRect(QRectF(5, 17, 22, 13), 6, 6);
  return QIcon(p);
}

int chosen_code(const QComboBox* drop) { return drop && drop->currentIndex() >= 0 ? drop->currentData().toInt() : 0; }

}  // namespace ui
