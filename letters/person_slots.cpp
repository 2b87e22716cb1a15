/*
 * Provides a block of numbered person rows for letters that name several people, each with a
 * photo, staff number, identity number, name, title and optionally a unit. The staff number drives
 * the rest: look_up reads the people by it and writes the results into the row, and fill copies
 * the rows into the letter. Zero stands for an empty slot throughout. Texts changed by hand after
 * a lookup are what fill sends, as it reads the fields and not the database.
 */
#include "letters/person_slots.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include "platform/text/text_utils.h"
#include "frame/letter_rules.h"
#include "platform/ui/photo.h"

namespace letters {

namespace {

const QString missing = QStringLiteral("---");

}  // namespace

SlotPerson look_up_slot_person(frame::Lookups& lookups, qint64 sic_num) {
  // These defaults are the result for number 0, returned without any lookup. Identity and cadre
  // are then looked up separately, so a person may have a name and still show --- as title.
  SlotPerson p{QString(), missing, missing, QString()};
  if (sic_num == 0) return p;
  const frame::PersonIdentity who = lookups.load_person_identity(sic_num);
  if (who.found) {
    p.tc_num = who.tc_number;
    p.name = frame::person_full_name(who.first_name, who.surname);
  }
  // The active record, or else the leaver's, gives the duty title; a leaver has no unit here.
  const frame::PersonCadre c = lookups.load_person_cadre(sic_num);
  if (c.found) p.title = lookups.title_name(int(c.cadre.GOR_UNV));
  if (c.found && c.source == 1)
    p.unit = text::clip_blanks(
        lookups.unit_name_path_simple(int(c.cadre.KAD_ANA), int(c.cadre.KAD_ALT), int(c.cadre.KAD_ABD)).main);
  return p;
}

// Photos share grid row 0 and slot k takes row k, so slot numbers and grid rows agree.
PersonSlots::PersonSlots(QWidget* parent, bool with_unit, int title_width) : QWidget(parent), with_unit_(with_unit) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  auto line = [this](const QString& name, int slot, int width) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name + QString::number(slot));
    e->setMaxLength(width);
    return e;
  };
  auto* photos = new QHBoxLayout;
  grid->addLayout(photos, 0, 1, 1, with_unit ? 5 : 4);
  for (int k = 1; k <= count; ++k) {
    Row& r = rows_[k - 1];
    r.photo = new ui::PhotoControl(this);
    r.photo->setObjectName(QStringLiteral("RESIM%1").arg(k));
    photos->addWidget(r.photo);
    r.sic = line(QStringLiteral("SIC_NUM"), k, 7);
    // The upper limit is the largest seven-digit number, matching the line's length of 7.
    r.sic->setValidator(new QIntValidator(0, 9999999, r.sic));
    r.sic->setText(QStringLiteral("0"));
    r.sic->setFixedWidth(70);
    // The callback is looked at when editing ends, not now, so the owner may set it after
    // construction or leave it empty.
    connect(r.sic, &QLineEdit::editingFinished, this, [this] {
      if (number_completed) number_completed();
    });
    r.tc = line(QStringLiteral("TC_NUM"), k, 11);
    r.tc->setFixedWidth(110);
    r.name = line(QStringLiteral("ADSOY"), k, 31);
    r.name->setMinimumWidth(150);
    r.title = line(QStringLiteral("UNV_ADI"), k, title_width);
    r.title->setMinimumWidth(150);
    if (k == 1) grid->addWidget(new QLabel(QStringLiteral("Sicil No .........."), this), k, 0);
    grid->addWidget(r.sic, k, 1);
    grid->addWidget(r.tc, k, 2);
    grid->addWidget(r.name, k, 3);
    grid->addWidget(r.title, k, 4);
    // Without units r.unit is not created; look_up and fill test the pointer before using it.
    if (with_unit) {
      r.unit = line(QStringLiteral("HIZ_ADI"), k, 30);
      r.unit->setMinimumWidth(130);
      grid->addWidget(r.unit, k, 5);
    }
  }
  photos->addStretch();
  // Names, titles and units need the room; numbers keep their width.
  for (int c = 3; c <= (with_unit ? 5 : 4); ++c) grid->setColumnStretch(c, 1);
}

// Slots count from 1, the array from 0. Blank text converts to 0 and so reads as an empty slot.
qint64 PersonSlots::number(int slot) const { return rows_[slot - 1].sic->text().trimmed().toLongLong(); }

// Empty slots are kept as 0, so the position of a number tells its slot: 12 in the first and
// nothing in the second begins 12-0.
QString PersonSlots::numbers_joined() const {
  QStringList n;
  for (int k = 1; k <= count; ++k) n << QString::number(number(k));
  return n.join(QLatin1Char('-'));
}

void PersonSlots::show_photos() {
  // An empty slot is passed over, and its photo control is left as it was.
  for (int k = 1; k <= count; ++k)
    if (number(k) != 0) rows_[k - 1].photo->show_person(number(k));
}

void PersonSlots::look_up(frame::Lookups& lookups, bool only_filled) {
  for (int k = 1; k <= count; ++k) {
    const qint64 n = number(k);
    // With only_filled, what was typed in an empty slot survives; without it, such a slot is
    // overwritten with the defaults for number 0.
    if (only_filled && n == 0) continue;
    const SlotPerson p = look_up_slot_person(lookups, n);
    Row& r = rows_[k - 1];
    r.tc->setText(p.tc_num);
    r.name->setText(p.name);
    r.title->setText(p.title);
    if (r.unit) r.unit->setText(p.unit);
  }
}

void PersonSlots::fill(letter::Fill& fill) const {
  for (int k = 1; k <= count; ++k) {
    const qint64 n = number(k);
    // Nothing is set for an empty slot, even if a name was typed in it.
    if (n == 0) continue;
    const Row& r = rows_[k - 1];
    const QString s = QString::number(k);
    fill.set(QStringLiteral("sic_num") + s, QString::number(n));
    fill.set(QStringLiteral("tc_num") + s, r.tc->text());
    fill.set(QStringLiteral("adsoy") + s, r.name->text());
    fill.set(QStringLiteral("unv_adi") + s, r.title->text());
    if (r.unit) fill.set(QStringLiteral("hiz_adi") + s, r.unit->text());
  }
}

// Names the fields of every slot, used or not, and must keep the same spelling as
// PersonSlots::fill.
QStringList slot_form_fields(bool with_unit) {
  QStringList f;
  for (int k = 1; k <= PersonSlots::count; ++k) {
    const QString s = QString::number(k);
    f << QStringLiteral("sic_num") + s << QStringLiteral("tc_num") + s << QStringLiteral("adsoy") + s
      << QStringLiteral("unv_adi") + s;
    if (with_unit) f << QStringLiteral("hiz_adi") + s;
  }
  return f;
}

}  // namespace letters
