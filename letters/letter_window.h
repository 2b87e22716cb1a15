#pragma once
// The window every official letter is built on: a person picked by registry
// number, the letter's editable lines, the initialling officials, and a button
// that fills the letter's template and saves it. A letter declares what is its
// own in a LetterDecl; the window does the rest. Nothing is written to the database.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "frame/code_lists.h"
#include "frame/letter_rules.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"
#include "platform/sheet/workbook.h"
#include "platform/report/pages.h"
#include "platform/ui/screen.h"

class QButtonGroup;
class QGridLayout;
class QComboBox;
class QLineEdit;

namespace ui {
class DateField;
class PhotoControl;
}

namespace letters {

enum class Variant { plain, approval };

// What a person field shows, from the active cadre record.
// duty_unit_department: the duty unit, with " A.B.D." for a department.
// cadre_main_unit: the main unit of the cadre unit alone.
enum class PersonData { cadre_degree, cadre_title, cadre_unit, cadre_main_unit, duty_title, duty_unit, duty_unit_department };

struct PersonField {
  QString name;        // the window's use name ("UNV_ADI")
  QString caption;
  int width = 100;
  PersonData from;
  QString form_field;  // "unv_adi" (": " + value); empty: shown only
  bool shown = true;   // false: kept by the window for the letter, not shown
};

class LetterWindow;

struct LetterDecl {
  QString procedure;  // "gby"
  QString title;      // the window title
  Variant variant = Variant::plain;
  QString template_name;  // "gby"
  int file_plan_row = 0;  // group 95
  QString save_prefix;    // "gorbasyaz": prefix-number-name.docx
  QString date_placeholder = QStringLiteral("..../..../");
  std::vector<PersonField> person_fields;
  int name_width = 31;  // ADSOY, and so the name in the file name
  int attachments = 5;        // plain: EK1..EKn
  bool typed_attachments = false;  // plain: the attachments are typed, not picked
  QString attachment_list = QStringLiteral("QQ78");  // the code list the attachment fields offer
  int chained_attachments = 99;  // a blank among the first ones ends the list; later ones stand alone
  bool numbered_attachments = true;  // "Ek-1" labels; else "ekbas" and "ek1".."ekn" as they stand
  bool distribution = true;   // plain: DAG1, DAG2 and "Dökümde dağıtım çıksın"
  bool prints_sic_num = false;  // plain: "sic_num" before "adsoy"
  bool sic_num_after_name = false;  // with prints_sic_num: after "adsoy"
  // A letter about one person: the registry number, its search, identity number, person
  // fields, photo and popup. Letters about several bring their own person fields and file name.
  bool one_person = true;
  bool popup = true;  // the person popup of the letter
  // The approver's fields are AD and UNVAN (form fields "ad", "unvan"), blank when the window opens.
  bool approver_as_ad = false;
  // Approval: the second letter that sends the approval to one unit (DAG1..DAG3 with
  // D1..D3, TXT3, TXT4, the reference line); without it the approver is the signer (OAD).
  bool distribution_letter = true;
  // Without a person: no registry number, name, find button or photo; the number is 0
  // wherever the frame needs one.
  bool person = true;
  bool find_button = true;  // without it accepting the number searches
  bool photo = true;
  // The frame's addressee, two body texts and produce button; a window that makes
  // several letters brings its own.
  bool letter_lines = true;
  // The control of the initials' date line (opening value: the placeholder + the year).
  QString date_field = QStringLiteral("TARIH");
  int footer_line_width = 0;  // each footer line cut to it when not 0
  // The number list shows each entry's unit (its second text) and code beside it.
  bool number_list_units = false;
  // A pick in the number list takes the entry's whole text, not its first 23 characters.
  bool whole_number_entry = false;
  // The window's body texts; empty: TXT1, TXT2 and, with a distribution letter, TXT3, TXT4.
  QStringList texts;
  // Form fields written without the ": " head ("tc_num", "esayi", "ekonu").
  QStringList unheaded;
  // Approval: the Secretary General's fields, and whether the letter constants preset them.
  bool general = true;
  bool preset_general = true;
  // Approval with a distribution letter: the reference line's field, the warning
  // unless exactly one unit is ticked, and whether the ticked unit stays in the list.
  bool reference_field = true;
  bool single_unit_check = true;
  bool distribution_keeps_addressee = false;
  // A user letter profile may set the letter number.
  bool profile_sets_number = true;
  QString no_cadre_message = QStringLiteral("Kişi kadrosu kayıtlı değil");
  // The body texts tell of the person, so a search of another number that finds nobody
  // empties them; false where they are built from the window's dates alone.
  bool person_in_body = true;
  // The title of the box around the person's fields; empty: no box.
  QString person_panel;

  // Adds the letter's own controls and sets their opening values.
  std::function<void(LetterWindow&)> own_fields;
  // Runs first in a search, with the person's identity record read; false stops the
  // search there, the window as it was.
  std::function<bool(LetterWindow&, const frame::PersonIdentity&)> before_search;
  // Runs last in a search that found the cadre record.
  std::function<void(LetterWindow&)> after_search;
  // In place of the search: accepting the registry number runs it, the find button does nothing.
  std::function<void(LetterWindow&)> lookup;
  // The reference line; without it "ilgi" gets the reference field as it stands.
  std::function<void(LetterWindow&, letter::Fill&)> reference_line;
  // The cadre record was found: fills the letter's own person fields.
  std::function<void(LetterWindow&, const schema::Fpkad&)> person_found;
  // Rebuilds the body texts (and whatever the letter presets with them).
  std::function<void(LetterWindow&)> body_texts;
  // Form fields written after "ner1", and after the person fields.
  std::function<void(LetterWindow&, letter::Fill&)> after_addressee, after_person;
  // In place of the frame's cadre read, after name and identity number are shown:
  // fills the person's data and says whether the person was found.
  std::function<bool(LetterWindow&)> own_search;
  // In place of the frame's fields between the head ("tc_num", "esayi", "ekonu") and
  // the initials; own_form_fields then names every one of them.
  std::function<void(LetterWindow&, letter::Fill&)> own_fill;
  // In place of prefix-number-name.docx.
  std::function<QString(const LetterWindow&)> own_file_name;
  // The number line from a prefix; the frame's rule with the letter's file-plan row and
  // registry number when not given.
  std::function<QString(LetterWindow&, const QString& prefix)> number_line;
  // A "DÖKÜM" tab with the letter's one-page print, prepared from the window.
  std::function<report::Pages(LetterWindow&)> printout;
  // Every form field the letter's hooks write, for the template checker.
  QStringList own_form_fields;
};

// An approval letter with its distribution letter: its names, template, file-plan
// row and save prefix, the initials dated ".../.../" + the year.
LetterDecl approval_letter(const QString& procedure, const QString& title, const QString& template_name, int file_plan_row,
                           const QString& save_prefix);

// The form fields a letter fills, for the template checker.
letter::Form letter_form(const LetterDecl& decl);

// The plain letter's attachments: the heading and the pairs up to the first blank one;
// with `seconds`, each written line also gets its second column ("ek1c"). Past the first
// `chained` ones each non-blank attachment is written on its own.
void fill_attachments(letter::Fill& fill, const QStringList& attachments, const QString& heading = QStringLiteral("ekler"),
                      const QStringList& seconds = {}, int chained = 99);
// Attachments without numbers: "ekbas" and "ek1".."ekn" as they stand, none when the first is blank.
void fill_plain_attachments(letter::Fill& fill, const QStringList& attachments);

// The approval letter's distribution: the ticked unit is the addressee ("ner2", the
// last ticked wins), the others are copied ("dag1".."dag3") when the first is given.
struct Distribution {
  std::array<QString, 3> units;
  std::array<bool, 3> ticked{};
  QString heading, place;  // DAGITIM, DAG4
};
// With keep_addressee the ticked unit stays in the list too.
void fill_distribution(letter::Fill& fill, const Distribution& d, bool keep_addressee = false);
// The approval letter goes to exactly one unit.
bool one_unit_ticked(const Distribution& d);
// The approval block: "Rektör a." with the title below it, or the title alone.
void fill_approval(letter::Fill& fill, bool for_rector, const QString& rector_text, const QString& title,
                   const char* rector_field, const char* title_field);

class LetterWindow : public ui::Screen {
  Q_OBJECT
 public:
  LetterWindow(const LetterDecl& decl, frame::ScreenContext& context);

  const LetterDecl& decl() const { return decl_; }
  frame::ScreenContext& context() { return context_; }
  frame::Lookups& lookups() { return lookups_; }
  QGridLayout* own_grid() { return own_; }

  // A control's text by its use name: entries, drop lists, multi-line texts.
  QString text(const QString& name) const;
  void set_text(const QString& name, const QString& value);
  bool checked(const QString& name) const;
  // The six initialling officials as the window shows them.
  frame::InitialsSlots initials() const;
  // The registry number in the window (as typed, not searched).
  qint64 sic_num() const;
  // The person the window acts on: the number in the window once the staff rule lets it
  // through (shown refused: none); 0 with an empty field.
  std::optional<qint64> take_person();
  // The cadre record of the last search that found one.
  const schema::Fpkad* cadre() const { return has_cadre_ ? &cadre_ : nullptr; }
  // The identity record of the last search.
  const frame::PersonIdentity& identity() const { return identity_; }
  // Which of the window's letters is being made (1 for a window of one letter).
  int produced_letter() const { return produced_; }
  ui::PhotoControl* photo() { return photo_; }

  // Controls not yet placed: an entry and a drop list over a code list (by its name).
  QLineEdit* new_line(const QString& name, int width, QWidget* parent = nullptr);
  QComboBox* new_list(const QString& name, const QString& list, int width, QWidget* parent = nullptr);
  // Radio buttons in a row on the letter's own part, numbered from 1 and the first chosen;
  // the group carries the use name, each button the name and its number ("ATA2").
  QButtonGroup* add_choice(const QString& name, const QString& caption, const QStringList& choices);
  int choice(const QString& name) const;  // 1 when there is no such group
  // Controls a letter adds to its own part; each is found by its use name.
  QLineEdit* add_line(const QString& name, const QString& caption, int width);
  // The same among the person's rows: emptied with them before another person is read.
  QLineEdit* add_person_line(const QString& name, const QString& caption, int width);
  QGridLayout* person_grid() { return person_grid_; }
  QComboBox* add_list(const QString& name, const QString& caption, const frame::CodeList* list,
                      const QString& column = QStringLiteral("MANA"), const QString& data_column = {});
  // The approver from code row `row`: name from group 26, title from group 25.
  void preset_approver(int row);
  // A date shown dd/mm/yyyy, today at opening; a change rebuilds the body texts.
  ui::DateField* add_date(const QString& name, const QString& caption);
  // A date entry, blank at opening, that rebuilds nothing itself.
  ui::DateField* add_typed_date(const QString& name, const QString& caption);
  QDate date(const QString& name) const;

  // What the buttons do.
  // The person's search, and what a search of another number that finds nobody empties.
  bool search();
  void rebuild_number();
  void produce(int which = 1);
  // The person fields from a cadre record (active or leaver's).
  void fill_person_fields(const schema::Fpkad& c);
  void show_photo(qint64 sic_num);
  void clear_photo();
  // Empties the person's fields, photo and records, as every read of another person starts.
  void clear_person();
  letter::Fill fill();
  QString file_name() const;

 private:
  void build();
  void open_values();
  bool find_person();
  void fill_initials_and_footer(letter::Fill& f);
  void pick_profile(int index);
  void show_popup();

  LetterDecl decl_;
  frame::ScreenContext& context_;
  frame::Lookups lookups_;
  QGridLayout* own_ = nullptr;
  QGridLayout* person_grid_ = nullptr;
  // The six initialling officials' name lists and title entries (slots 1 to 6).
  std::array<QComboBox*, 7> initial_names_{};
  std::array<QLineEdit*, 7> initial_titles_{};
  ui::PhotoControl* photo_ = nullptr;
  schema::Fpkad cadre_;
  bool has_cadre_ = false;
  frame::PersonIdentity identity_;
  qint64 searched_ = -1;
  std::vector<QLineEdit*> person_lines_;  // the letter's own person rows
  std::vector<std::pair<QString, QString>> person_texts_;  // the body texts the last search built
  qint64 accepted_ = 0;  // the last number the staff rule let through
  int produced_ = 1;
};

// Saves the filled letter in the output folder, asking before it replaces a letter
// of the same name; a failure is shown. False when nothing was written.
bool save_letter(const QString& template_folder, const letter::Fill& fill, const QString& file_name);
// The same for a workbook, which is then opened.
bool save_sheet(const sheet::Workbook& book, const QString& file_name);
// The person popup of a letter window; its print entry makes the letter. A number the
// staff rule refuses opens no menu.
void show_letter_popup(frame::ScreenContext& context, QWidget* parent, const std::function<void()>& print, qint64 sic_num);

// Opens the letter modally.
void run_letter(const LetterDecl& decl, frame::ScreenContext& context);

}  // namespace letters
