/*
 * Creates the filter controls shared by the assignment lists and turns their state into a
 * GrvFilter. The constructor makes the controls as children of one panel, fills them from the code
 * lists and sets the opening ranges, but places none of them in a row: the list using them does
 * that with row, in its own order. When a search is run, read copies the present state into the
 * caller's filter. Without code lists the controls still exist, with their drops empty.
 */
#include "assignments/filter_controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/register_frame.h"
#include "person/person_register.h"
#include "platform/ui/controls.h"
#include "platform/text/pictures.h"

namespace assignments {

namespace {

QComboBox* drop(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  // Long title and unit names would widen the window past the screen.
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  c->setMinimumContentsLength(24);
  return c;
}

QComboBox* names(QWidget* parent, const char* name, const frame::CodeList& l) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setEditable(true);
  for (int i = 0; i < l.size(); ++i) c->addItem(l.text(i, "MANA"));
  // Adding the first entry to an empty combo box selects it. Without this the first name would
  // stand in the field and be read as a filter.
  c->setCurrentText(QString());
  return c;
}

}  // namespace

FilterControls::FilterControls(QWidget* parent, const frame::CodeLists* lists, const QDate& today, int first_unit)
    : panel(new QWidget(parent)), rows(new QVBoxLayout(panel)) {
  rows->setContentsMargins(0, 0, 0, 0);
  // Stands in for each list when lists is null. It is static because q hands out a reference, and
  // the same lambda must be able to return the real lists uncopied.
  static const frame::CodeList none;
  auto q = [lists](int n) -> const frame::CodeList& { return lists ? lists->qq(n) : none; };
  const QString month_ago = text::dotted_day_month_year(today.addDays(-30));
  const QString now = text::dotted_day_month_year(today);
  kind = frame::code_filter(panel, QStringLiteral("GOR_KOD"), q(16));
  travel = frame::code_filter(panel, QStringLiteral("YOL_KOD"), q(17));
  authority = frame::code_filter(panel, QStringLiteral("MAKAM"), q(14));
  payment = frame::code_filter(panel, QStringLiteral("ODE_SEK"), q(46));
  dates = check("TRH", QStringLiteral("  Tarih .................."));
  from = line("TRH1", month_ago);
  to = line("TRH2", now);
  recorded = check("KTR", QStringLiteral(" Kayıt Tarihi ....."));
  recorded_from = line("KTR1", month_ago);
  recorded_to = line("KTR2", now);
  city = names(panel, "ILX", q(60));
  country = names(panel, "ULKEX", q(62));
  titles = check("UNV", QStringLiteral(" Görev Unvan ....."));
  title_low = drop(panel, "UNV_ADI1");
  title_high = drop(panel, "UNV_ADI2");
  units = check("BRM", QStringLiteral("  Görev Birim ..........."));
  unit_low = drop(panel, "FAK_ADI1");
  unit_high = drop(panel, "FAK_ADI2");
  // Both ends of a range get the same entries, each with its code as item data; read returns that
  // code and findData below looks for it, so the type stored must stay int.
  if (lists) {
    for (int i = 0; i < lists->UNVQ.size(); ++i)
      for (QComboBox* c : {title_low, title_high}) c->addItem(lists->UNVQ.text(i, "AD"), int(lists->UNVQ.number(i, "KOD")));
    for (int i = 0; i < lists->FAKQ.size(); ++i)
      for (QComboBox* c : {unit_low, unit_high}) c->addItem(lists->FAKQ.text(i, "AD"), int(lists->FAKQ.number(i, "KOD")));
  }
  // The list's first entry is the blank one: the range opens on the first and the last title.
  title_low->setCurrentIndex(std::min(1, title_low->count() - 1));
  title_high->setCurrentIndex(title_high->count() - 1);
  // findData gives -1 for a code that isn't in the list. The range then opens on the first entry
  // at the low end and on the last at the high end, so a missing code widens it.
  const int first = unit_low->findData(first_unit), last = lists ? unit_high->findData(lists->main_unit_code_last) : -1;
  unit_low->setCurrentIndex(first >= 0 ? first : 0);
  unit_high->setCurrentIndex(last >= 0 ? last : unit_high->count() - 1);
  no_leavers = check("AYR", QStringLiteral("Ayrılan personeli gösterme"));
}

QLineEdit* FilterControls::line(const char* name, const QString& text) {
  auto* e = new QLineEdit(text, panel);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}

QCheckBox* FilterControls::check(const char* name, const QString& text) {
  auto* b = new QCheckBox(text, panel);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

// Labels are taken as UTF-8. The stretch at the end takes up the spare width, so the controls stay
// together at the left.
void FilterControls::row(std::initializer_list<std::pair<const char*, QWidget*>> items) {
  auto* h = new QHBoxLayout;
  for (const auto& [label, w] : items) {
    if (label) h->addWidget(new QLabel(QString::fromUtf8(label), panel));
    h->addWidget(w);
  }
  h->addStretch(1);
  rows->addLayout(h);
}

// The ends of each range are copied whether or not its box is ticked, so whoever uses the filter
// must look at dates, recorded, titles and units first. A drop with nothing selected has no item
// data and gives 0.
void FilterControls::read(GrvFilter& f) const {
  f.kind = ui::chosen_code(kind);
  f.travel = ui::chosen_code(travel);
  f.authority = ui::chosen_code(authority);
  f.payment = ui::chosen_code(payment);
  bool ok = true;
  f.dates = dates->isChecked();
  f.from = frame::parse_date(from->text(), &ok);
  f.to = frame::parse_date(to->text(), &ok);
  f.recorded = recorded->isChecked();
  f.recorded_from = frame::parse_date(recorded_from->text(), &ok);
  f.recorded_to = frame::parse_date(recorded_to->text(), &ok);
  f.city = city->currentText();
  f.country = country->currentText();
  f.titles = titles->isChecked();
  f.title_low = title_low->currentData().toInt();
  f.title_high = title_high->currentData().toInt();
  f.units = units->isChecked();
  f.unit_low = unit_low->currentData().toInt();
  f.unit_high = unit_high->currentData().toInt();
  f.no_leavers = no_leavers->isChecked();
}

}  // namespace assignments
