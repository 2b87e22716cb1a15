#pragma once
// The single-record person form: one person chosen by registry number, the
// stored row copied into a working record SCR that the entries edit, and
// written back only by the form's own save, change or delete. The identity
// screens and the cadre screens are built on it.
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/ui/screen.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class CodeList;
}
namespace ui {
class PhotoControl;
}

namespace person {

class RegistryNumberCombo;

// Modes of the form.
namespace form_mode {
inline constexpr int none = 0;  // no person chosen yet
inline constexpr int add = 1;
inline constexpr int change = 2;
}  // namespace form_mode

// The registry number whose photo stands in when no person is shown.
inline constexpr qint64 placeholder_photo = 99999;

inline constexpr const char* add_question = "Kayit Yok Eklensinmi ..!";

struct PersonFormDecl {
  const db::TableDef* table = nullptr;
  int rights_group = 0;
  // Kabul and Sil only for the personnel department (unit 99/2).
  bool buttons_for_whole_university_only = false;
  // The unit rule of the registry-number field (person_access_refusal).
  bool unit_rule = false;
  QString focus_after_choose;  // column that takes the focus once a person is chosen
};

class PersonForm : public ui::Screen {
  Q_OBJECT
 public:
  PersonForm(const QString& title, const PersonFormDecl& decl, frame::ScreenContext& context,
             QWidget* parent = nullptr);

  int mode() const { return mode_; }
  db::Record& SCR() { return scr_; }
  const db::Record& SCR() const { return scr_; }
  // The stored row as read when the person was chosen (what change and delete locate).
  const db::Record& as_read() const { return as_read_; }
  db::Database& db() { return db_; }
  frame::LoginState& state() { return state_; }
  const PersonFormDecl& decl() const { return decl_; }

  RegistryNumberCombo* registry_number() const { return sic_num_; }
  ui::PhotoControl* photo() const { return photo_; }
  QPushButton* accept_button() const { return accept_; }
  QPushButton* cancel_button() const { return cancel_; }
  QPushButton* delete_button() const { return delete_; }
  QPushButton* exit_button() const { return exit_; }

  // Entries bound to columns of SCR; the use label is the column's name.
  QLineEdit* text_entry(const QString& column, int width = 0);
  QLineEdit* number_entry(const QString& column, int digits);
  QLineEdit* date_entry(const QString& column);
  // A code drop list over a code list: choosing a row stores its code in the
  // column's entry and its text in the drop list (use label `text_label`).
  QComboBox* code_drop(const QString& column, const frame::CodeList& list, const QString& text_label, int digits = 3);
  QWidget* field(const QString& column) const;
  void set_read_only(const QStringList& columns, bool read_only);

  void show_values();  // SCR into the entries
  bool take_values();  // the entries into SCR; false after a date message
  void focus(const QString& column);

  // Processes a registry number as if it had been entered.
  void choose(qint64 sic_num);
  // Empties SCR and every entry, shows the placeholder photo.
  void clear_form();

 protected:
  // Hooks of the screens, in the order choose() calls them.
  virtual bool may_choose(qint64 sic_num);  // false after showing a refusal
  virtual void before_read(qint64 sic_num) { (void)sic_num; }
  // Reads the stored row into `row` (keyed by the number); the status of the read.
  virtual int read_person(qint64 sic_num, db::Record& row);
  virtual void person_read(bool found) { (void)found; }
  // Whether a person without a stored row is offered as a new one; false
  // leaves the form without a record (mode 0) and asks nothing.
  virtual bool offers_new_person() { return true; }
  virtual void new_person_taken() {}  // after Yes to the add question
  virtual void cleared() {}           // the screen's own fields
  // The buttons.
  virtual void accept_pressed() = 0;
  virtual void delete_pressed() = 0;
  virtual void cancel_pressed();
  virtual void exit_pressed();

  void show_placeholder_photo();
  // The rights group's flags shown on the buttons: Kabul for add or change, Sil for delete.
  void show_buttons_by_rights();
  void set_mode(int m) { mode_ = m; }
  void set_as_read(const db::Record& r) { as_read_ = r; }

  QBoxLayout* top_row() const { return top_; }
  QBoxLayout* body() const { return body_; }
  QBoxLayout* buttons() const { return buttons_row_; }

 private:
  struct Binding {
    QString column;
    QWidget* widget;
    enum Kind { text, number, date } kind;
  };
  void take_code(const QString& column, QComboBox* drop);

  PersonFormDecl decl_;
  db::Database& db_;
  frame::LoginState& state_;
  db::Record scr_;
  db::Record as_read_;
  int mode_ = form_mode::none;
  RegistryNumberCombo* sic_num_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  QPushButton *accept_ = nullptr, *cancel_ = nullptr, *delete_ = nullptr, *exit_ = nullptr;
  QBoxLayout *top_ = nullptr, *body_ = nullptr, *buttons_row_ = nullptr;
  std::vector<Binding> bindings_;
  std::vector<std::pair<QString, QComboBox*>> drops_;
};

}  // namespace person
