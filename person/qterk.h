#pragma once
// The leavers' cadre records (`qterk`, 218, rights group 6): the fterk row of
// a person who has left, kept on the single-record form, the latest leaving
// event beside it, and the return into the active cadre. A return is one unit
// of work: the active row, the leaver's row and the count are written together
// or not at all.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "frame/login_state.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "person/person_form.h"
#include "schema/catalogue.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QLabel;

namespace person {

inline constexpr int qterk_rights_group = 6;

// The person's latest leaving event (by leaving date), if any.
std::optional<schema::Fayri> latest_leaving(db::Database& db, qint64 sic_num, int* code = nullptr);

struct LeaverWrite {
  int status = -1;      // 0 when committed, -1 for a refusal
  bool closes = false;  // the screen closes
};

// "Kabul" in mode 1 or 2, with the user and today stamped on the row.
LeaverWrite save_leaver_record(db::Database& db, const frame::LoginState& state, int mode,
                               const schema::Fterk& as_read, const schema::Fterk& scr, const QDate& today = QDate::currentDate());
// "Sil" with its question; -2 when declined.
inline constexpr int leaver_delete_declined = -2;
LeaverWrite delete_leaver_record(db::Database& db, const frame::LoginState& state, const schema::Fterk& as_read);

// "Fpkad Aktar" after Yes to its question: back into fpkad, with the cadre count for a
// working civil servant (status 1), which must have room. Refusals and failures shown.
struct ReturnResult {
  int status = -1;
  bool closes = false;
  bool counted = false;  // the count was taken
};
ReturnResult return_to_active(db::Database& db, const frame::LoginState& state, const schema::Fterk& loaded,
                              const QDate& today = QDate::currentDate());

class QterkScreen : public PersonForm {
  Q_OBJECT
 public:
  explicit QterkScreen(frame::ScreenContext& context, QWidget* parent = nullptr);
  QPushButton* return_button() const { return return_; }

 protected:
  void person_read(bool found) override;
  void new_person_taken() override;
  void cleared() override;
  void accept_pressed() override;
  void delete_pressed() override;

 private:
  void show_names();
  void show_titles();
  void set_record_buttons(bool on);
  void return_pressed();
  void clear_all();
  frame::Lookups lookups();

  frame::ScreenContext own_;
  QLabel *adsoy_ = nullptr, *kad_adi_ = nullptr, *gor_adi_ = nullptr, *esk_adi_ = nullptr,
         *ayr_tar_ = nullptr, *acik_ = nullptr, *adres_ = nullptr;
  QCheckBox* sk4046_ = nullptr;
  std::vector<std::pair<QComboBox*, QLineEdit*>> titles_;
  QPushButton *return_ = nullptr, *leavers_ = nullptr, *cadres_ = nullptr;
};

void qterk(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
