#include "registers/common.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "frame/code_lists.h"
#include "platform/ui/prompt.h"
#include "service/stored_text.h"

namespace registers {

int list_code(const frame::CodeList& list, int row, const QString& field) {
  if (row < 0) row += list.size();
  if (row < 0 || row >= list.size()) return 0;
  return int(list.number(row, field));
}

QComboBox* bound_drop(QWidget* parent, const QString& use_label, const frame::CodeList& list, int code) {
  QComboBox* drop = person::code_filter(parent, use_label, list);
  int at = drop->findData(code);
  if (at < 0) {
    // A default from another list than the one shown.
    drop->addItem(QString::number(code), code);
    at = drop->count() - 1;
  }
  drop->setCurrentIndex(at);
  return drop;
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

bool typed_date_range(const QLineEdit* from, const QLineEdit* to, bool checked, QDate* low, QDate* high) {
  bool ok1 = true, ok2 = true;
  *low = frame::parse_date(from->text(), &ok1);
  *high = frame::parse_date(to->text(), &ok2);
  if (!checked || (ok1 && ok2)) return true;
  ui::message(QStringLiteral("Tarih hatalı : ") + (ok1 ? to : from)->text());
  return false;
}

bool date_within(const QDate& d, const QDate& low, const QDate& high) {
  auto day = [](const QDate& x) { return x.isValid() ? x.toJulianDay() : qint64(0); };
  return day(d) >= day(low) && day(d) <= day(high);
}

QPushButton* add_sheet_button(frame::RegisterScreen& screen, std::function<void()> run) {
  QPushButton* b = screen.make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
  screen.button_row()->insertWidget(3, b);
  QObject::connect(b, &QPushButton::clicked, &screen, std::move(run));
  return b;
}

QString clip(const QString& s, int width) {
  const QString out = service::clip(s);
  return width >= 0 ? out.left(width) : out;
}

sheet::Worksheet& open_letter_sheet(sheet::Workbook& wb, const QString& caption, double points, double column_a,
                                    const char* fonts) {
  sheet::Worksheet& s = wb.sheet();
  s.page().orientation = sheet::Orientation::Portrait;
  s.show_gridlines(false);
  s.page().set_margins(0);
  s.page().center_horizontally = true;
  s.page().center_vertically = false;
  s.column_width("A1", column_a);
  wb.set_caption(caption);
  s.font_name(fonts, QStringLiteral("Times New Roman"));
  s.font_size(fonts, points);
  return s;
}

}  // namespace registers
