#pragma once
// The cadre record of guest lecturers, workers and contract staff (`miskad`,
// 214, rights group 35): their fpkad row on the single-record form, with the
// unit trees and the proposal of the next free registry number. Below
// 100000 (civil servants, kept by the cadre screen) only the duty code changes.
#include <QString>
#include <vector>

#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "person/person_form.h"
#include "person/unit_tree.h"
#include "schema/catalogue.h"

class QLabel;

namespace person {

inline constexpr int guest_cadre_rights_group = 35;

// 1 + the highest registry number from 100000 up held by an active record, a
// leaver, an identity record or a reservation; 100000 when there is none.
qint64 next_guest_number(db::Database& db, int* code = nullptr);

// The row a save writes for a number: below 100000 the stored row with the
// duty code alone replaced; from 100000 the form's row. The user and date
// columns keep what the stored row had.
schema::Fpkad guest_cadre_row(const schema::Fpkad& loaded, const schema::Fpkad& scr);

enum class GuestEnd { kept, cleared, closed };
struct GuestCadreWrite {
  int status = -1;  // 0 when committed, -1 for a refusal or nothing to do
  GuestEnd end = GuestEnd::kept;
};

// "Kabul" in mode 1 or 2 (nothing in mode 0). Messages shown.
GuestCadreWrite save_guest_cadre(db::Database& db, const frame::LoginState& state, int mode,
                                 const schema::Fpkad& loaded, const schema::Fpkad& scr);
// "Sil": rights and range, the question (No closes), the row.
GuestCadreWrite delete_guest_cadre(db::Database& db, const frame::LoginState& state, int mode,
                                   const schema::Fpkad& loaded);

class MiskadScreen : public PersonForm {
  Q_OBJECT
 public:
  explicit MiskadScreen(frame::ScreenContext& context, QWidget* parent = nullptr);
  UnitTree* unit_tree(int which) const { return trees_[size_t(which)]; }  // 0 cadre, 1 duty, 2 former unit
  QLabel* note() const { return note_; }

 protected:
  void before_read(qint64 sic_num) override;
  void person_read(bool found) override;
  void new_person_taken() override;
  void cleared() override;
  void accept_pressed() override;
  void delete_pressed() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show_tree(int which);
  void hide_trees();
  void show_titles();
  frame::Lookups lookups();

  frame::ScreenContext own_;
  std::vector<UnitNode> units_;
  std::vector<UnitTree*> trees_;
  std::vector<QLabel*> tree_captions_;
  std::vector<QLineEdit*> main_unit_fields_;
  std::vector<std::pair<QComboBox*, QLineEdit*>> titles_;
  QLabel *adsoy_ = nullptr, *note_ = nullptr;
};

void miskad(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
