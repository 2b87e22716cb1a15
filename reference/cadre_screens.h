#pragma once
// The cadre books' screens: their registration with the frame's screen
// registry, and the controls several of them share (the holders list with its
// photo and person-view button, and the unit and title drop lists).
#include <QWidget>
#include <functional>
#include <vector>

#include "frame/screen_registry.h"
#include "platform/ui/list_box.h"
#include "reference/cadre_counts.h"

class QComboBox;
namespace ui {
class PhotoControl;
}
class QPushButton;

namespace reference {

// kadro, katelist, kadroakt, pdef, serkont, kadhata, fser.
void register_cadre_screens();

// Opens the read-only person view for a registry number; nothing for 0 or when it is not built.
void open_person_view(frame::ScreenContext& c, qint64 sic_num);

// A unit of the unit drop list (HQUE when the lists are loaded, fhiz otherwise).
struct UnitChoice {
  QString text;
  qint64 ana = 0, alt = 0, abd = 0;
  QString main, sub, department;
};
std::vector<UnitChoice> cadre_unit_choices(db::Database& db, const frame::LoginState& state);

struct TitleChoice {
  qint64 code = 0;
  QString name;        // UNV_ADI
  QString name2;       // UNV_ADI2
  QString class_name;  // SIN_ADI
};
// Titles with a list group (XYZ_KOD not 0) in list order; with `every_title` all of them by code.
std::vector<TitleChoice> cadre_title_choices(db::Database& db, const frame::LoginState& state, bool every_title = false);

// A drop list whose entries carry their position in `choices` as data; a blank first entry when `blank_first`.
QComboBox* unit_drop_list(QWidget* parent, const QString& use_label, const std::vector<UnitChoice>& choices,
                      bool blank_first = true);
QComboBox* title_drop_list(QWidget* parent, const QString& use_label, const std::vector<TitleChoice>& choices,
                       bool blank_first = true);
// The chosen entry's position, or -1 for the blank entry or none.
int chosen_entry(const QComboBox* combo);

// The persons holding a cadre, with the photo of the chosen one and the person view.
class HolderList : public QWidget {
 public:
  enum class Shape {
    names,     // SICIL, UNVAN, AD_SOYAD, DER
    identity,  // SICIL, TC NUM, UNVAN, AD, SOYAD, DER
    units,     // SICIL, UNVAN, DER, AD_SOYAD, BİRİMİ
  };
  // `photo` null: the list has no photo of its own.
  HolderList(frame::ScreenContext& c, Shape shape, const QString& use_label, ui::PhotoControl* photo, QWidget* parent);

  void set_holders(std::vector<CadreHolder> holders);
  void clear() { set_holders({}); }
  const std::vector<CadreHolder>& holders() const { return holders_; }
  const CadreHolder* selected() const;
  ui::ListBox* list() const { return list_; }
  // The person view of the chosen holder (the ?BKIMGOS button).
  void view_selected();

  // A right click on a holder, when set.
  std::function<void(const QPoint& at)> on_menu;

 private:
  frame::ScreenContext& ctx_;
  ui::ListBox* list_;
  ui::PhotoControl* photo_;
  std::vector<CadreHolder> holders_;
};

}  // namespace reference
