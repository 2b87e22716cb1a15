#pragma once
// The window every official letter is built on: a person picked by registry
// number, the letter's editable lines, the initialling officials, and a button
// that fills the letter's template and saves it. A letter declares what is its
// own in a LetterSpec; the window does the rest. Nothing is written to the database.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "frame/code_lists.h"
#include "frame/letter_rules.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/screen.h"

class QGridLayout;
class QComboBox;
class QLineEdit;

namespace ui {
class PhotoControl;
}

namespace letters {

enum class Variant { plain, approval };

// What a person field shows, from the active cadre record.
// duty_unit_department: the duty unit, with " A.B.D." for a department.
enum class PersonData { cadre_degree, cadre_title, cadre_unit, duty_title, duty_unit, duty_unit_department };

struct PersonField {
  QString name;        // the window's use name ("UNV_ADI")
  QString caption;
  int width = 100;
  PersonData from;
  QString form_field;  // "unv_adi" (": " + value); empty: shown only
};

class LetterWindow;

struct LetterSpec {
  QString procedure;  // "gby"
  QString title;      // the window title
  Variant variant = Variant::plain;
  QString template_name;  // "gby"
  int file_plan_row = 0;  // group 95
  QString save_prefix;    // "gorbasyaz": prefix-number-name.docx
  QString date_placeholder = QStringLiteral("..../..../");
  std::vector<PersonField> person_fields;
  int attachments = 5;        // plain: EK1..EKn
  bool distribution = true;   // plain: DAG1, DAG2 and "Dökümde dağıtım çıksın"
  bool prints_sic_num = false;  // plain: "sic_num" before "adsoy"
  // Approval: the second letter that sends the approval to one unit (DAG1..DAG3 with
  // D1..D3, TXT3, TXT4, the reference line); without it the approver is the signer (OAD).
  bool distribution_letter = true;
  // What a search without an active cadre record tells.
  QString no_cadre_message = QStringLiteral("Kişi kadrosu kayıtlı değil");

  // Adds the letter's own controls and sets their opening values.
  std::function<void(LetterWindow&)> own_fields;
  // The cadre record was found: fills the letter's own person fields.
  std::function<void(LetterWindow&, const schema::Fpkad&)> person_found;
  // Rebuilds the body texts (and whatever the letter presets with them).
  std::function<void(LetterWindow&)> body_texts;
  // Form fields written after "ner1", and after the person fields.
  std::function<void(LetterWindow&, letter::Fill&)> after_addressee, after_person;
  // Every form field the letter's hooks write, for the template checker.
  QStringList own_form_fields;
};

// The form fields a letter fills, for the template checker.
letter::Form letter_form(const LetterSpec& decl);

// The plain letter's attachments: "ekler" and the pairs up to the first blank one.
void fill_attachments(letter::Fill& fill, const QStringList& attachments);

// The approval letter's distribution: the ticked unit is the addressee ("ner2", the
// last ticked wins), the others are copied ("dag1".."dag3") when the first is given.
struct Distribution {
  std::array<QString, 3> units;
  std::array<bool, 3> ticked{};
  QString heading, place;  // DAGITIM, DAG4
};
void fill_distribution(letter::Fill& fill, const Distribution& d);
// The approval letter goes to exactly one unit.
bool one_unit_ticked(const Distribution& d);
// The approval block: "Rektör a." with the title below it, or the title alone.
void fill_approval(letter::Fill& fill, bool for_rector, const QString& rector_text, const QString& title,
                   const char* rector_field, const char* title_field);

class LetterWindow : public ui::Screen {
  Q_OBJECT
 public:
  LetterWindow(const LetterSpec& decl, frame::ScreenContext& context);

  const LetterSpec& decl() const { return decl_; }
  frame::ScreenContext& context() { return context_; }
  frame::Lookups& lookups() { return lookups_; }
  QGridLayout* own_grid() { return own_; }

  // A control's text by its use name: entries, drop lists, multi-line texts.
  QString text(const QString& name) const;
  void set_text(const QString& name, const QString& value);
  bool checked(const QString& name) const;
  // The registry number in the window (as typed, not searched).
  qint64 sic_num() const;
  // The cadre record of the last search that found one.
  const schema::Fpkad* cadre() const { return has_cadre_ ? &cadre_ : nullptr; }

  // Controls a letter adds to its own part; each is found by its use name.
  QLineEdit* add_line(const QString& name, const QString& caption, int width);
  QComboBox* add_list(const QString& name, const QString& caption, const frame::CodeList* list,
                      const QString& column = QStringLiteral("MANA"));

  // What the buttons do.
  bool search();
  void rebuild_number();
  void produce();
  letter::Fill fill();
  QString file_name() const;

 private:
  void build();
  void open_values();
  void pick_profile(int index);
  void show_popup();

  LetterSpec decl_;
  frame::ScreenContext& context_;
  frame::Lookups lookups_;
  QGridLayout* own_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  schema::Fpkad cadre_;
  bool has_cadre_ = false;
  qint64 searched_ = -1;
};

// Saves the filled letter in the output folder, asking before it replaces a letter
// of the same name; a failure is shown. False when nothing was written.
bool save_letter(const QString& template_folder, const letter::Fill& fill, const QString& file_name);
// The same for a workbook, which is then opened.
bool save_sheet(const sheet::Workbook& book, const QString& file_name);
// The person popup of a letter window; its print entry makes the letter.
void show_letter_popup(frame::ScreenContext& context, QWidget* parent, const std::function<void()>& print, qint64 sic_num);

// Opens the letter modally.
void run_letter(const LetterSpec& decl, frame::ScreenContext& context);

}  // namespace letters
