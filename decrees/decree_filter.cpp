/*
 * Builds the kind, unit and year widgets of a decree filter and copies their state into a
 * DecreeFilter. The constructor creates them on the given parent, `place` lays them out on a grid,
 * and `take` reads them into the plain values from which the register makes its SQL conditions.
 * The person fields of the filter stay as the caller set them.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QSpinBox>

#include "decrees/decree_register.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "platform/ui/controls.h"

namespace decrees {

DecreeFilterControls::DecreeFilterControls(QWidget* parent, const frame::CodeLists* lists, int year_low,
                                           int year_high) {
  // Stands in when there are no code lists, so the combo boxes still exist for `take` and `place`.
  static const frame::CodeList none;
  kind_on = new QCheckBox(QStringLiteral(" Karar. Türü ............."), parent);
  kind_on->setObjectName(QStringLiteral("KT"));
  kind = frame::code_filter(parent, QStringLiteral("KAR_TUR_ADI"), lists ? lists->qq(55) : none);
  unit_on = new QCheckBox(QStringLiteral("  Birimi ..........................."), parent);
  unit_on->setObjectName(QStringLiteral("BR"));
  unit_low = frame::code_filter(parent, QStringLiteral("FAK_ADI1"), lists ? lists->FAKQ : none);
  unit_high = frame::code_filter(parent, QStringLiteral("FAK_ADI2"), lists ? lists->FAKQ : none);
  year_on = new QCheckBox(QStringLiteral("  Yıl ........................."), parent);
  year_on->setObjectName(QStringLiteral("YL"));
  year_on->setChecked(true);
  year = new QSpinBox(parent);
  year->setObjectName(QStringLiteral("YIL"));
  year->setRange(year_low, year_high);
  // The range must be set first: QSpinBox clamps to it, so with an upper year of 2020 a later
  // current year shows as 2020.
  year->setValue(QDate::currentDate().year());
}

void DecreeFilterControls::take(DecreeFilter& f) const {
  f.kind_on = kind_on->isChecked();
  // The codes are copied even with the box unticked; the `_on` flags decide whether they count.
  f.kind = ui::chosen_code(kind);
  f.unit_on = unit_on->isChecked();
  f.unit_low = ui::chosen_code(unit_low);
  f.unit_high = ui::chosen_code(unit_high);
  f.year_on = year_on->isChecked();
  f.year = year->value();
}

void DecreeFilterControls::place(QGridLayout* grid, int row) const {
  grid->addWidget(kind_on, row, 0);
  grid->addWidget(kind, row, 1, 1, 2);
  grid->addWidget(unit_on, row + 1, 0);
  grid->addWidget(unit_low, row + 1, 1);
  grid->addWidget(unit_high, row + 1, 2);
  grid->addWidget(year_on, row + 2, 0);
  grid->addWidget(year, row + 2, 1);
}

}  // namespace decrees
