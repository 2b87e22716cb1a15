#pragma once
// The register screen shared by the code tables, registers and administration
// screens: a list of a table's rows, an add/change form, the four rights flags of
// the screen's group, the delete question, one transaction per write, the error
// texts of the runtime and the short popup menu. A screen is a RegisterDecl plus
// the code that is really its own.
#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "frame/login_state.h"
#include "platform/db/database.h"
#include "platform/ui/list_box.h"
#include "platform/ui/screen.h"

class QBoxLayout;
class QFormLayout;
class QHBoxLayout;
class QVBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace frame {

enum class FieldKind { Auto, Text, Number, Decimal, Date, Choice, Password, Check, Spin, Radio };

struct Choice {
  QVariant code;
  QString text;
  QStringList columns = {};  // further columns of a drop list with headings
};

class CodeList;

// A date as the entries take it (d.m.yyyy, d/m/yyyy, ISO); empty text is no
// date. `ok` is false for anything else.
QDate parse_date(const QString& text, bool* ok);

// The entries of a code list as the choices of a drop list (code and text fields by name).
std::vector<Choice> choices_of(const CodeList& list, const QString& code_field = QStringLiteral("KOD"),
                               const QString& text_field = QStringLiteral("MANA"));

// The entries of a code list as choices with columns: the text from `fields`' first,
// the further columns from the others (a number as its digits, blank when 0); the
// code is the entry's position in the list.
std::vector<Choice> columned_choices_of(const CodeList& list, const QStringList& fields);

// The choices of `choices_of` with the code as a second column, for a list headed
// by its text and its code.
std::vector<Choice> coded_choices_of(const CodeList& list, const QString& code_field = QStringLiteral("KOD"),
                                     const QString& text_field = QStringLiteral("MANA"));

struct RegisterField {
  QString column;     // column of the table
  QString prompt;     // label in front of the entry
  int width = 0;      // characters the entry takes (0: the column's length)
  FieldKind kind = FieldKind::Auto;
  std::function<std::vector<Choice>()> choices;  // for Choice
  bool key_locked_on_change = false;  // shown but not editable when changing
  QString use_label;  // objectName; the column name when empty
  // A Choice whose text may also be typed; the column takes the text.
  bool editable = false;
  // A Choice that stands for more than one column (a unit for its codes): what a
  // choice puts into the row, and which choice a row shows.
  std::function<void(db::Record& row, const QVariant& code)> chosen = {};
  std::function<QVariant(const db::Record& row)> shown = {};
  bool read_only = false;  // shown, never typed into (a name that follows a choice)
  // A display beside the entry, "<use label>_ADI", refreshed when the entry is left
  // (the person's name after a registry number).
  std::function<QString(db::Database&, const QString& typed)> note = {};
  // A Choice with the chosen entry's code beside it, on grey ground, "<use label>_KOD".
  bool code_beside = false;
  // A fixed note beside the entry (what the flag is for), "<use label>_NOT".
  QString remark = {};
  // A titled box of the form the field stands in (none: above the boxes), and
  // the column of boxes it opens in; the area's first field decides.
  QString area = {};
  int area_column = 0;
  // On the line of the field before it, its prompt (if any) in front of it.
  bool beside = false;
  // The headings of the open list of a Choice: the first over the choice's text, the
  // others over its further columns. None: a plain list of texts.
  QStringList headings = {};
};

// A field by its column, prompt (UTF-8), width and kind; the rest as the struct sets it.
RegisterField register_field(const char* column, const char* prompt, int width = 0, FieldKind kind = FieldKind::Auto);

struct RegisterColumn {
  ui::ListColumn view;
  QString column;                                   // shown as stored, or
  std::function<QVariant(const db::Record&)> value;  // computed from the row
  // A header press sorts by these columns of the rows, in turn, instead of by the
  // value shown (view.sortable = false: the press does nothing).
  QStringList sort_by = {};
};

// What a write hook is told: the row as read (changes and deletes) and as written.
enum class WriteKind { add, change, remove };

// Where "Kabul" tests the right of the add or change form (the button has
// tested it already unless the screen says otherwise).
enum class RightCheck {
  at_accept,               // before the form's own checks
  after_entries,           // once refuse_quietly has let the entries pass
  after_checks,            // after the form's own checks
  button_only,             // never: the form trusts the button that opened it
};

// Failure texts of writes, in the forms the screens show them.
namespace failure {
std::function<QString(int)> bare_code();                          // "40"
std::function<QString(int)> text_then_code(const QString& text);   // "Kayıt ekleme hatası..40"
std::function<QString(int)> code_then_table(const db::TableDef& t, const QString& between = {});  // "40funv"
std::function<QString(int)> message_then_table(const db::TableDef& t);  // the code's error text + "funv"
// "35  " and the driver's text of the failed call (the code's error text when the driver has none).
QString code_and_driver_text(const db::Database& db, int code);
std::function<QString(int)> code_then_driver_text(const db::Database& db);
}  // namespace failure

struct ExtraButton {
  QString use_label;
  QString text;
  std::function<void(class RegisterScreen&)> run;
};

struct RegisterDecl {
  const db::TableDef* table = nullptr;
  QString title;    // the window title up to "IEDS:"
  QString caption;  // caption above the list
  int rights_group = 0;
  std::vector<RegisterColumn> columns;
  std::vector<RegisterField> fields;

  // Rows of the list; by default every row in key order.
  std::function<std::vector<db::Record>(db::Database&, const LoginState&, int* code)> load;
  bool load_on_open = true;
  // The columns `load` reads of each row when it leaves the rest on the server (the
  // others hold what an empty column reads as); empty: whole rows. "Sil" reads such a
  // row again whole, as "Düzelt" does.
  QStringList list_columns;
  std::function<int(const db::Record&)> tree_level;  // a tree list when set

  std::function<void(db::Record&)> init_new;           // defaults of a new row
  std::function<void(db::Record&)> next_after_add;     // set: the form stays open for the next row
  QString focus_after_add;                             // column that takes the focus then
  // A refusal text that stops the write (empty: go on).
  std::function<QString(db::Database&, const db::Record& row, bool adding)> validate;
  // Entries left incomplete that stop the write with no message of the frame's
  // (the hook shows the screen's own, if any; the form stays). Asked after the
  // right unless the right is tested after_entries.
  std::function<bool(const db::Record& row, bool adding)> refuse_quietly;
  // On a change, with the row as it was read (e.g. to refuse moving a used key).
  std::function<QString(db::Database&, const db::Record& as_read, const db::Record& row)> validate_change;
  // Asked after the delete question; a refusal text stops the delete.
  std::function<QString(db::Database&, const db::Record& row)> before_delete;
  QString delete_question = QStringLiteral("Silinmesinden Eminmisiniz..!");
  // Completes a row just before it is written (names copied from a chosen code, and such).
  std::function<void(db::Database&, db::Record& row)> before_write;
  // Completes a new row after before_write (its number from a sequence, and such); a change never calls it.
  std::function<void(db::Database&, db::Record& row)> before_add;
  // An add's number taken inside its unit of work, just before the row is
  // written (the highest + 1), so two stations never write the same one.
  std::function<int(db::Database&, db::Record& row)> number_in_unit;
  // The messages of failed writes; the error text of the code when not set.
  std::function<QString(int code)> add_failure;
  std::function<QString(int code)> change_failure;
  std::function<QString(int code)> delete_failure;
  // The chosen row can no longer be read: what "Düzelt" and "Sil" show of the
  // code (nothing at all when not set or empty). The delete reads it after the question.
  std::function<QString(int code)> change_read_failure;
  std::function<QString(int code)> delete_read_failure;
  QString change_key;  // the key "Düzelt" reads the chosen row by; the primary key when empty
  // "Düzelt" tests its right before it looks for a chosen row (a button right only).
  bool change_right_before_selection = false;

  QString form_title;  // the form's own title; the list's title when empty
  QString accept_text = QStringLiteral("Kabul");
  QString cancel_text = QStringLiteral("Iptal");

  bool whole_university_only = false;  // Ekle, Düzelt, Sil only for unit 99/2
  bool transaction = true;
  bool stamp = true;  // USRNAME and KAY_TAR of written rows, where the table has them
  std::vector<ExtraButton> extra_buttons;
  std::function<void(class RegisterScreen&)> print;  // the popup's "Yaz"

  // Writes that belong with the row (its outbox message, companion rows):
  // run inside the row's unit of work right after the row, so a failure
  // (shown by the hook) takes the whole write back. For an add `as_read` is the row.
  std::function<int(db::Database&, WriteKind, const db::Record& as_read, const db::Record& row)> write_hook;
  // After a write has been committed: what the companions have to say, lists
  // other screens read.
  std::function<void(class Register&, WriteKind, const db::Record& row)> after_write;
  // Before each fill of the list; false keeps the list as it is (the refusal shown).
  std::function<bool(class RegisterScreen&)> before_load;
  // The form once its fields are built, for the controls that are the screen's own.
  std::function<void(class RegisterForm&)> decorate_form;
  // The right-click menu in place of the short one.
  std::function<void(class RegisterScreen&, int row, const QPoint& at)> popup;
  bool title_with_rights = true;        // the window title ends in "IEDS:" and the four flags
  ui::RightsWord rights_word = ui::RightsWord::plain;  // "IEDS:" or, where the screen writes it so, "İEDS:"
  bool form_title_with_rights = false;  // so does a form_title of the form's own
  RightCheck add_right = RightCheck::at_accept;
  RightCheck change_right = RightCheck::at_accept;
  // "Ekle" and "Düzelt" refuse before a form opens, so nobody types a whole row
  // to be told at the end; a screen whose form alone tests the right says so.
  bool add_right_at_button = true;
  bool change_right_at_button = true;
  bool double_click_needs_change_flag = true;  // else a double click is "Düzelt" for whoever may edit
  bool select_last_after_fill = false;
  QString close_text = QStringLiteral("Çıkış");  // the list window's close button
  int progress_wrap = 0;  // a progress bar "PB" stepping while the list fills, wrapping here; none when 0
  QString focus_on_change;  // column that takes the focus when the change form opens (else the first)
  bool close_form_after_failed_write = false;  // a failed add or change (not a refusal) closes the form
  bool close_when_delete_declined = false;     // "No" to the delete question closes the list window
  // The screen's own "Kabul", once the entries are in the row: true when it has
  // dealt with it (nothing more is done), false to go on with the frame's.
  std::function<bool(class RegisterForm&)> own_accept;
  // A form of the screen's own in place of the frame's, opened by "Ekle" (no row)
  // and "Düzelt" (the chosen row read afresh): the row it wrote, or nothing.
  std::function<std::optional<db::Record>(class RegisterScreen&, const db::Record* row)> own_form;
  bool double_click_whole_university_only = false;  // a double click is "Düzelt" only for unit 99/2
};

// What the screen does, without its widgets; the tests call it directly.
class Register {
 public:
  Register(const RegisterDecl& decl, db::Database& db, const LoginState& state);

  // Each returns the status code; refusals and failures have been shown.
  int add(db::Record& row);
  int change(const db::Record& as_read, db::Record& row);
  int remove(const db::Record& as_read, bool ask = true);
  // What remove() returns when the delete question was answered No.
  static constexpr int declined = -2;
  std::vector<db::Record> load(int* code);

  bool may_edit() const;  // the unit rule of whole_university_only
  // The right of the add or change button when the screen tests it there (shown when refused).
  bool button_right(bool adding) const;
  db::Record new_row() const;
  QString error_text(int code) const;

  const RegisterDecl& decl() const { return decl_; }
  db::Database& db() { return db_; }
  const LoginState& state() const { return state_; }

 private:
  int write(const std::function<int()>& op, const std::function<QString(int)>& failure, WriteKind kind,
            const db::Record& as_read, const db::Record& row);
  void stamp(db::Record& row) const;
  // A row the list read in part, read again whole.
  db::Record whole_row(const db::Record& listed);
  const RegisterDecl& decl_;
  db::Database& db_;
  const LoginState& state_;
};

class RegisterForm;

class RegisterScreen : public ui::Screen {
  Q_OBJECT
 public:
  RegisterScreen(const RegisterDecl& decl, db::Database& db, const LoginState& state, QWidget* parent = nullptr);
  ~RegisterScreen() override;

  void reload();
  // Shows rows that were not read by the list's load (what the login read).
  void show_records(std::vector<db::Record> records);
  // A row the screen's own code wrote or read again: it replaces the row at
  // `at_row`, or comes last (the selection left as it is) when -1.
  void show_written(const db::Record& r, int at_row = -1);
  void on_add();
  void on_change();
  void on_delete();

  ui::ListBox* list() const { return list_; }
  Register& logic() { return logic_; }
  // The row shown at a list position, or nullptr.
  const db::Record* record_at(int row) const;
  const db::Record* selected() const;
  QBoxLayout* button_row() const { return buttons_; }

 protected:
  // After every fill, whichever path asked for it: for the controls that follow the rows.
  virtual void filled() {}

 private:
  void show_row(const db::Record& r, int at_row = -1);
  QVariantList values_of(const db::Record& r) const;
  void popup(int row, const QPoint& at);

  const RegisterDecl& decl_;
  Register logic_;
  ui::ListBox* list_ = nullptr;
  QPushButton* search_ = nullptr;
  QBoxLayout* buttons_ = nullptr;
  std::vector<db::Record> records_;  // by list row id
  QStringList sort_values_;  // columns of the row some header sorts by, past the shown ones
};

// A list's "Excel" button (BEXCEL), after "Sil", running `run`.
QPushButton* add_sheet_button(RegisterScreen& screen, std::function<void()> run);

// The add and change form of a register.
class RegisterForm : public ui::Screen {
  Q_OBJECT
 public:
  RegisterForm(Register& logic, db::Record row, bool adding, QWidget* parent = nullptr);
  const db::Record& row() const { return row_; }
  const db::Record& as_read() const { return as_read_; }
  bool adding() const { return adding_; }
  Register& logic() { return logic_; }
  bool written() const { return written_; }
  // Rows written while the form stayed open after each add.
  const std::vector<db::Record>& added() const { return added_; }
  QWidget* field(const QString& column) const;
  // The titled box of an area, opened in the given column of boxes when no field has opened it.
  QFormLayout* area(const QString& name, int column = 0);
  // The row's values into the entries, and back (false after a date message).
  void show_values();
  bool take_values();
  db::Record& edit_row() { return row_; }
  // A row the screen's own accept wrote; the list takes it when the form closes.
  void record_added(const db::Record& r) {
    written_ = true;
    added_.push_back(r);
  }

 private:
  void accept_pressed();

  Register& logic_;
  db::Record row_;
  db::Record as_read_;
  bool adding_;
  bool written_ = false;
  std::vector<db::Record> added_;
  std::vector<std::pair<const RegisterField*, QWidget*>> widgets_;
  std::vector<std::function<void()>> notes_;
  QFormLayout* form_ = nullptr;  // the fields without an area
  QHBoxLayout* area_row_ = nullptr;
  std::vector<QVBoxLayout*> area_columns_;
  std::vector<std::pair<QString, QFormLayout*>> areas_;
};

}  // namespace frame
