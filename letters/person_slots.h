#pragma once
// Four persons on one letter: a row per slot (registry number, identity number,
// name, duty title and, where the letter names it, the main unit of the cadre
// unit) under their photos side by side. Slot k's controls end in k
// ("SIC_NUM1" .. "SIC_NUM4"); a number of 0 is an empty slot.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "frame/lookups.h"
#include "platform/letter/letter.h"

class QLineEdit;

namespace ui {
class PhotoControl;
}

namespace letters {

struct SlotPerson {
  QString tc_num, name, title, unit;
};
// One person's slot texts: blank identity number and "---" for a number no person
// or cadre holds; the unit only from an active cadre record. Two statements, none for 0.
SlotPerson look_up_slot_person(frame::Lookups& lookups, qint64 sic_num);

// The slot form fields a letter fills, for the template checker.
QStringList slot_form_fields(bool with_unit);

class PersonSlots : public QWidget {
  Q_OBJECT
 public:
  static constexpr int count = 4;
  PersonSlots(QWidget* parent, bool with_unit, int title_width);

  qint64 number(int slot) const;  // slot 1..4
  // The four numbers joined by "-", as the letters name their files.
  QString numbers_joined() const;
  // The photos of the slots whose number is not 0.
  void show_photos();
  // Looks up every slot again, or only those whose number is not 0 (the others keep what they show).
  void look_up(frame::Lookups& lookups, bool only_filled);
  // The slot form fields ("sic_num1", "tc_num1", "adsoy1", "unv_adi1", "hiz_adi1" ...) as they
  // stand, for the slots whose number is not 0.
  void fill(letter::Fill& fill) const;

  // Called when the entry of a registry number is completed.
  std::function<void()> number_completed;

 private:
  struct Row {
    QLineEdit *sic = nullptr, *tc = nullptr, *name = nullptr, *title = nullptr, *unit = nullptr;
    ui::PhotoControl* photo = nullptr;
  };
  std::array<Row, count> rows_;
  bool with_unit_;
};

}  // namespace letters
