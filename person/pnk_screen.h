#pragma once
// The window of `pnk`: the identity form with the relatives list, the
// person-directory button and the department's rules for who may edit what.
#include "person/identity_form.h"
#include "person/pnk.h"

namespace ui {
class ListBox;
}

namespace person {

class PnkScreen : public IdentityForm {
  Q_OBJECT
 public:
  PnkScreen(frame::ScreenContext& context, QWidget* parent = nullptr);
  ui::ListBox* relatives() const { return relatives_; }

 protected:
  int read_person(qint64 sic_num, db::Record& row) override;
  void person_read(bool found) override;
  void new_person_taken() override;
  void accept_pressed() override;
  void delete_pressed() override;
  void tc_accepted() override;

 private:
  frame::ScreenContext& context_;
  IdentityView view_;
  ui::ListBox* relatives_ = nullptr;
  QPushButton* directory_ = nullptr;
};

}  // namespace person
