#pragma once
// The person register screens (military service, education, SSK and Bağ-Kur
// periods, buy-back periods and the like): the register frame over one
// table of per-person rows, with the registry-number field, the photograph,
// the unit rule of the person screens, the working-staff switch, the unit and
// title ranges and the long person popup. A list is read in one query that
// brings each row's person along (identity, and the cadre record of active
// staff or else of the leavers); names of titles, units and codes come from
// the lists loaded at login.
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

#include "frame/lookups.h"
#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "platform/sheet/list_export.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QHBoxLayout;
class QProgressBar;
class QPushButton;

namespace ui {
class PhotoControl;
}

namespace person {

class RegistryNumberCombo;

// What the lists show of a row's person.
struct PersonColumns {
  qint64 sic_num = 0;
  bool identity = false;  // the person has a pnk row
  QString first_name, surname, tc_number, ssk_number, pension_number, bagkur_number;
  QDate birth_date;
  int cadre_source = 0;  // 1: active cadre record (fpkad); 2: a leaver's (fterk); 0: none
  int duty_title = 0, cadre_title = 0;
  int gor_ana = 0, gor_alt = 0, gor_abd = 0, kad_ana = 0, kad_alt = 0, kad_abd = 0;
  QDate mem_tar;
  QString email;  // INT_ADR of the identity row

  bool active() const { return cadre_source == 1; }
  // "X" for a person without an active cadre record.
  QString mark() const { return active() ? QString() : QStringLiteral("X"); }
  // The first name in proper case, a blank and the surname; "---" without identity row.
  QString full_name() const;
  // First name, a blank, surname, clipped and cut to `width`.
  QString plain_name(int width) const;
  // The identity number as the messages write it: 11 characters, blanks without a row.
  QString tc_11() const;
};

// A person's columns, shared by the person's rows: a list holds a few rows of each
// person, and a copy of the columns for every row cost a third of a fill.
using SharedPerson = std::shared_ptr<const PersonColumns>;

struct PersonRow {
  db::Record row;
  SharedPerson person;  // never null
};

// The last row's person when it is the one of `sic_num`, else null: a list's rows
// come person by person, and the person's columns are read once.
inline SharedPerson same_person(const std::vector<PersonRow>& rows, qint64 sic_num) {
  return !rows.empty() && rows.back().person->sic_num == sic_num ? rows.back().person : nullptr;
}

// A column's value by its position in the table, found once (lists read thousands of rows).
std::function<QVariant(const db::Record&)> column_value(const db::TableDef& table, const char* column);

// The one statement of a list: the table's columns, then the person's packed in one
// column (db::packed_columns) on one of the person's rows, NULL on the others.
QString person_rows_statement(db::Database& db, const db::TableDef& table, const QString& tail);
// The rows of `table` chosen by `tail` (WHERE and ORDER BY over the table's
// alias r, values bound), each with its person, in one statement: the rows of a
// person share the columns of the one that carried them.
std::vector<PersonRow> rows_with_persons(db::Database& db, const db::TableDef& table, const QString& tail,
                                         const db::Binds& binds, int* code = nullptr);
// What a list reads of each row's person: every column, or only those that name
// the person, tell active staff and place them in their units (the rest left empty).
enum class PersonPart { whole, name_and_units };
// The same with only the list's `columns` of each row, packed for a server
// (db::RowReader's read_some); a row opened to be changed is read again whole.
QString person_rows_statement(db::Database& db, const db::TableDef& table, const QStringList& columns,
                              const QString& tail, PersonPart part = PersonPart::whole);
std::vector<PersonRow> rows_with_persons(db::Database& db, const db::TableDef& table, const QStringList& columns,
                                         const QString& tail, const db::Binds& binds, int* code = nullptr,
                                         PersonPart part = PersonPart::whole);
// The same statement over `source` (a derived table with the table's columns,
// alias r), with `extra` expressions over r after the person's columns.
QString person_rows_statement(db::Database& db, const db::TableDef& table, const QString& source, const QString& tail,
                              const QStringList& extra);
// The person's columns of such a statement's current row, read from position `at`.
inline constexpr int person_column_count = 20;
PersonColumns person_columns_at(const db::Cursor& c, int at, qint64 sic_num);
// One person's columns (one statement).
PersonColumns load_person_columns(db::Database& db, qint64 sic_num);

// The unit rule of the person lists: main unit 99 sees everybody, any other
// user the persons whose cadre or duty main unit is the user's own.
bool person_visible(const frame::LoginState& state, const PersonColumns& p);

// The unit and title bounds of the lists over all staff; 0 is "not chosen".
struct Ranges {
  int unit_low = 0, unit_high = 0, title_low = 0, title_high = 0;
  bool any() const { return unit_low || unit_high || title_low || title_high; }
};
// "Seçilen birimleri kontrol ediniz...." or "Seçilen unvanları kontrol ediniz....", empty when they are in order.
QString range_refusal(const Ranges& r);
// A bound pair that admits the value: a pair left at 0 to 0 admits everything.
bool in_range(int value, int low, int high);

// A title's, unit's or code's text as the lists show it, from the lists loaded
// at login; a code they do not hold is read once per fill.
class DisplayNames {
 public:
  DisplayNames(db::Database& db, const frame::CodeLists* lists) : lookups_(db, lists) {}
  // By reference: a list asks for one per row and cell. The map's nodes keep their place.
  const QString& title_name(int code);
  const QString& title_name2(int code);  // the title's second wording
  const QString& title_class(int code);
  const QString& code_text(int group, int code);
  const QString& unit_path(int main, int sub, int department);
  const QString& main_unit_name(int main);
  frame::Lookups& lookups() { return lookups_; }

 private:
  frame::Lookups lookups_;
  std::unordered_map<qint64, QString> titles_, titles2_, classes_, codes_, units_;
};

// A person register's state beside its rows: the persons read with the last
// fill and the names of the codes. Screens and their tests share it.
struct PersonListState {
  PersonListState(db::Database& db, frame::LoginState& state)
      : db(db), state(state), names(db, state.code_lists.get()) {}
  virtual ~PersonListState() = default;
  db::Database& db;
  frame::LoginState& state;
  DisplayNames names;

  // The person of a row: from the last fill, else read (rows added since).
  const PersonColumns& person(qint64 sic_num);
  const PersonColumns& person_of(const db::Record& row);
  // Keeps the persons of a fill and gives its rows to the frame.
  std::vector<db::Record> take(std::vector<PersonRow> rows);

 private:
  std::unordered_map<qint64, SharedPerson> persons;
  // A row's columns ask for its person one after another; only take() empties the map.
  const PersonColumns* last_ = nullptr;
};

// Two date columns of a row that make a period the screen shows or computes, and
// the refusal when the second is before the first.
inline const QString period_ends_early = QStringLiteral("Bitiş tarihi başlama tarihinden önce olamaz..");
struct RowPeriod {
  QString start, end;
  QString refusal = period_ends_early;
  // When set, the pair is judged only where this holds (an end the form computed itself is the screen's own).
  std::function<bool(const db::Record&)> judged = {};
};

// The refusal of a row keyed by a person: a registry number nobody holds (no
// identity, cadre or leaver's row; unless `number_free`), or a period that ends
// before it starts. Empty when the row may be written; a number of 0 is left to
// the screen's own checks.
QString person_row_refusal(db::Database& db, const db::Record& row, const std::vector<RowPeriod>& periods = {},
                           bool number_free = false);
// Gives a register's "Kabul" that refusal, after the register's own checks.
void refuse_rows_of_nobody(frame::RegisterDecl& decl, std::vector<RowPeriod> periods, bool number_free = false);

struct PersonRegisterOptions {
  bool ranges = false;           // unit and title range drop lists
  QString working_text;          // the working-staff box; none when empty
  bool working_on_open = false;
  bool long_popup = true;        // the person entries of the popup menu
  QString own_procedure;         // this screen's popup entry does nothing
  bool change_right_before_form = false;  // "Düzelt" tests its right before it looks for a chosen row
  int progress_wrap = 60;        // the bar starts again at 0 past this
  bool every_user_edits = false;  // Ekle, Düzelt, Sil for every user (the rights flags still decide)
  bool photo_follows_row = true;  // choosing a row shows its person's photo
  bool photo = true;              // the photograph beside the filters
  bool popup = true;              // the right-click menu of the rows
  bool selector_searches = true;  // accepting a number in the selector fills the list
  QString number_caption = QStringLiteral("Sicil No");  // in front of the registry number
  QString selector_caption;       // what the selector's staff list is, beside it
  std::vector<RowPeriod> periods;  // refused when they end before they start
  bool number_free = false;  // the rows are of numbers nobody holds yet (reservations)
};

// Keeps the register declaration alive before the frame's screen is built on it.
struct RegisterDeclHolder {
  explicit RegisterDeclHolder(frame::RegisterDecl s) : held_decl(std::move(s)) {}
  frame::RegisterDecl held_decl;
};

// No Q_OBJECT: the declaration must exist before the frame's screen, so the holder comes first.
class PersonRegisterScreen : private RegisterDeclHolder, public frame::RegisterScreen {
 public:
  PersonRegisterScreen(frame::RegisterDecl decl, const PersonRegisterOptions& options, frame::ScreenContext& context,
                       QWidget* parent = nullptr);

  // Puts the number in the field and fills the list when it is not 0; the
  // screens call it once their own controls are built.
  void start(qint64 sic_num);

  qint64 sic_num() const;
  RegistryNumberCombo* registry_number() const { return sic_num_; }
  ui::PhotoControl* photo() const { return photo_; }
  // One step per row read, past the wrap value (60 unless the screen says) to 0 again;
  // a new fill goes on from where it stands.
  QProgressBar* progress() const { return progress_; }
  // The row under the registry number and the photo where screens put their own controls.
  QHBoxLayout* filter_row() const { return filters_; }
  bool working_only() const;
  Ranges ranges() const;
  frame::ScreenContext& context() { return context_; }
  // The registry number of the selected row, or 0.
  qint64 selected_sic_num() const;

  // The screen's own check before a fill (besides the ranges); false keeps the list.
  std::function<bool()> before_fill;

 protected:
  frame::RegisterDecl& own_decl() { return held_decl; }

 private:
  void show_person_photo(qint64 sic_num);
  void show_popup(int row, const QPoint& at);

  frame::ScreenContext& context_;
  PersonRegisterOptions options_;
  RegistryNumberCombo* sic_num_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QHBoxLayout* filters_ = nullptr;
  QCheckBox* working_ = nullptr;
  QComboBox *unit_low_ = nullptr, *unit_high_ = nullptr, *title_low_ = nullptr, *title_high_ = nullptr;
};

// The rows of a register screen in the order the list shows them.
std::vector<db::Record> shown_rows(const frame::RegisterScreen& screen);

// Controls of a screen's own on a register form, above its buttons.
void add_to_form(frame::RegisterForm& form, QWidget* w);
// Controls of a screen's own between the name and the photo that
// show_person_on_form put on the form (after it), taking no line of their own.
void beside_person_on_form(frame::RegisterForm& form, QWidget* w);
// The form's own heading above its fields, the window's caption on the paper form.
void add_form_heading(frame::RegisterForm& form, const QString& text);
// The form's registry number as a drop combo over the staff list: the entry
// behind it keeps the value the form reads and writes, and a number chosen or
// typed in the combo is accepted into it.
RegistryNumberCombo* staff_drop_on_form(frame::RegisterForm& form);
// The stamps of the row, read-only: SAT_NUM, HKAY_NUM, KAY_TAR, USRNAME where the table has them.
void show_stamps(frame::RegisterForm& form);
// A label beside the registry-number entry with the person's name, and the
// photograph, refreshed when the number is accepted. `more` runs after.
void show_person_on_form(frame::RegisterForm& form, std::function<void(qint64)> more = {});

// "Süre Bul" on a form: the entries into the row, `find` over it, the row back into the entries.
void add_length_button(frame::RegisterForm& form, std::function<void(db::Record&)> find);
// A button that opens a registered screen for the selected row's person; disabled
// while that screen is not built (or, `whole_university`, for users outside unit 99/2).
// With `program_right`, the press acts only when that program right of the user is "1",
// whatever the screen's own open flag allows.
QPushButton* add_screen_button(PersonRegisterScreen& screen, const QString& use_label, const QString& text,
                               const QString& procedure, bool whole_university = false, int program_right = 0);

// A unit triple as the one code of a drop-list entry (three digits each below the main unit).
qint64 unit_choice_code(qint64 main, qint64 sub, qint64 department);
// The units of a unit list (ANA_H, ALT_H, ABD_H and the text field) as choices, a blank first.
std::vector<frame::Choice> unit_choices(const frame::CodeList* list, const char* text_field);
// A drop-list field standing for three unit columns of the row: the chosen code sets them,
// the row's three show as its code.
frame::RegisterField unit_triple_field(const char* main, const char* sub, const char* department);

// A button that opens the person search without a person (disabled while it is not built).
QPushButton* add_person_search_button(PersonRegisterScreen& screen, const QString& text);

// The sheet of a list: the university's line, the title and the rows.
// Landscape and centred until the export declares its own page.
sheet::ListExport person_list_sheet(const QString& title, std::vector<sheet::ListColumn> columns,
                                    std::vector<std::vector<sheet::CellValue>> rows);
// The page of the person registers' exports: portrait, not centred.
void person_register_page(sheet::ListExport& list);
// A date cell: empty for no date.
sheet::CellValue date_cell(const QDate& d);
// Saves the sheet into the output folder and opens it; a failure is shown.
void save_list_sheet(const sheet::ListExport& list, const QString& file_name);

}  // namespace person
