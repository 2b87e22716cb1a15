#pragma once
// The identity record of guest lecturers, workers and contract staff
// (registry numbers from 100000, screen `mispnk`, rights group 40): the
// identity form without the department's extras, a save of the pnk row alone.
#include "frame/screen_registry.h"
#include "person/identity_form.h"

namespace person {

inline constexpr int mispnk_rights_group = 40;
inline constexpr qint64 first_guest_number = 100000;

struct GuestSave {
  int status = db::status::ok;  // -1 for a refusal
};

// "Kabul" in mode 1 or 2: the length and number checks, the refusal of an
// identity number that another person holds, then the pnk row alone.
GuestSave save_guest_identity(db::Database& db, const frame::LoginState& state, int mode, const schema::Pnk& as_read,
                              const schema::Pnk& scr);

class MispnkScreen : public IdentityForm {
  Q_OBJECT
 public:
  MispnkScreen(frame::ScreenContext& context, QWidget* parent = nullptr);

 protected:
  bool may_choose(qint64 sic_num) override;
  void person_read(bool found) override;
  void accept_pressed() override;
  void delete_pressed() override;
};

void mispnk(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
