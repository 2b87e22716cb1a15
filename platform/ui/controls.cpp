/*
 * Builds the input widgets of forms and reads their values back. Each entry carries its use label
 * as object name, by which control_text() and set_control_text() find it below a root widget.
 * Dates go through DateField, which leaves the reading of typed text to text::read_typed_date()
 * and shows a message when that fails; the free date functions build on this class.
 */
#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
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
  // With no such widget, or one of another type, the casts give null and the result is an empty
  // text.
  QWidget* w = root->findChild<QWidget*>(use_label);
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
  return {};
}

void set_control_text(QWidget* root, const QString& use_label, const QString& value) {
  QWidget* w = root->findChild<QWidget*>(use_label);
  // setEditText() changes the entry of an editable list and leaves its chosen row as it was.
  if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(value);
  else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(value);
  else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->setPlainText(value);
}

QLineEdit* digits_entry(QWidget* parent, const QString& use_label, int digits) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(use_label);
  // The count starts at 0 so that the entry can be emptied again.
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
    // Object names, group ids and the number given to chosen all count from 1, so an initial of 0
    // leaves no button checked.
    b->setObjectName(prefix + QString::number(i + 1));
    b->setChecked(initial == i + 1);
    group->addButton(b, i + 1);
    row->addWidget(b);
    // Connected after setChecked(), so the initial choice is not reported. A change toggles two
    // buttons, one off and one on; only the one going on calls chosen.
    if (chosen)
      QObject::connect(b, &QRadioButton::toggled, box, [chosen, i](bool on) {
        if (on) chosen(i + 1);
      });
  }
  row->addStretch(1);
  return box;
}

DateField* date_picker(QWidget* parent, const QString& use_label, const QDate& d) {
  return new DateField(parent, use_label, d);
}

QDate picked_date(const DateField* e) { return e ? e->date() : QDate(); }

DateField* typed_date_entry(QWidget* parent, const QString& use_label, const QString& text) {
  auto* e = new DateField(parent, use_label);
  // setText() is not held to the validator, so the text may be no date at all; only the length
  // limit from fit_date() applies.
  e->setText(text);
  return e;
}

DateField::DateField(QWidget* parent, const QString& use_label, const QDate& initial, const QString& caption,
                     QChar separator)
    : QLineEdit(parent), caption_(caption.isEmpty() ? QStringLiteral("Tarih") : caption), separator_(separator) {
  setObjectName(use_label);
  // This limits the characters only: "99.99" can be typed, and whether a text is a date is settled
  // on reading.
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./]{0,10}")), this));
  fit_date(this);
  // Set before the signal is connected, so building the field reports no change.
  set_date(initial);
  connect(this, &QLineEdit::textChanged, this, [this] {
    bool ok = false;
    const QDate d = text::read_typed_date(text(), &ok);
    // Half-typed text that cannot be read is passed over in silence, and so is a new text that
    // reads as the date last reported.
    if (!ok || d == last_) return;
    // Stored before the signal goes out, so a receiver that sets the same date again causes no
    // second report.
    last_ = d;
    emit date_changed(d);
  });
}

void DateField::set_date(const QDate& d) {
  const QString sep(separator_);
  // An invalid date empties the field.
  setText(d.isValid() ? d.toString(QStringLiteral("dd") + sep + QStringLiteral("MM") + sep + QStringLiteral("yyyy"))
                      : QString());
}

QDate DateField::date() const {
  bool ok = false;
  const QDate d = text::read_typed_date(text(), &ok);
  return ok ? d : QDate();
}

bool DateField::holds_date() const {
  bool ok = false;
  text::read_typed_date(text(), &ok);
  return ok;
}

QString DateField::problem() const { return holds_date() ? QString() : QStringLiteral("Tarih hatalı : ") + caption_; }

// Stops at the first field that cannot be read, so the user gets one message at a time. The dates
// themselves are not kept.
bool DateField::read_all(const QList<DateField*>& fields) {
  QDate d;
  for (DateField* f : fields)
    if (!f->read(&d)) return false;
  return true;
}

// *d is written only on success. On failure the text is left selected, so the next key typed
// replaces it.
bool DateField::read(QDate* d) {
  if (!holds_date()) {
    message(problem());
    setFocus();
    selectAll();
    return false;
  }
  *d = date();
  return true;
}

bool read_period(DateField* from, DateField* to, QDate* start, QDate* end, const QString& end_before_start) {
  // Both dates are held here first, so *start and *end stay untouched unless the whole period is
  // good.
  QDate a, b;
  if (!from->read(&a) || !to->read(&b)) return false;
  // A null date on either side skips the comparison, and equal dates pass as a period of one day.
  if (a.isValid() && b.isValid() && b < a) {
    message(end_before_start);
    to->setFocus();
    return false;
  }
  *start = a;
  *end = b;
  return true;
}

void fit_date(QLineEdit* e) {
  e->setMaxLength(10);
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 16);
}

QString prompt_caption(const QString& prompt) {
  // Takes off the dots that lead to an entry: "Tarih ..... :" becomes "Tarih". Without a blank and
  // a dot nothing matches, so "Tarih:" keeps its colon.
  static const QRegularExpression leader(QStringLiteral("\\s+\\.+\\s*:?\\s*$"));
  return QString(prompt).remove(leader).trimmed();
}

DateField* date_entry(QWidget* parent, const QString& use_label, const QDate& initial) {
  return new DateField(parent, use_label, initial);
}

bool read_date_entry(DateField* e, const QString& caption, QDate* date) {
  // Set before reading, because the message of a failed read names the caption.
  e->set_caption(caption);
  return e->read(date);
}

QIcon person_icon() {
  QPixmap p(32, 32);
  // A new QPixmap has undefined content, so it is cleared before the circle and the rounded box
  // are drawn.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0x2e, 0x5c, 0x8a));
  g.drawEllipse(QRectF(10, 3, 12, 12));
  g.drawRoundedRect(QRectF(5, 17, 22, 13), 6, 6);
  return QIcon(p);
}

// 0 stands for no list or no chosen row, and also comes back when the row's data is not a number,
// so 0 cannot serve as a code of its own.
int chosen_code(const QComboBox* drop) { return drop && drop->currentIndex() >= 0 ? drop->currentData().toInt() : 0; }

}  // namespace ui
