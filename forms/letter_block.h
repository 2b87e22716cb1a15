#pragma once
// The letter part of a form window: the number line over the number list, the
// subject, the letter date, the approving official, the user letter profile and
// the six initialling officials; their opening values, the number rebuilt on a
// pick, on Enter and on a person selection, and the shared parts of the document
// (head lines, reference, initials, footer) and of the printed page.
// A letter declares what differs in a LetterDecl.
#include <QString>
#include <array>

#include "frame/letter_rules.h"
#include "letters/letterhead.h"
#include "platform/letter/letter.h"

class QComboBox;
class QLineEdit;

namespace forms {

class FormWindow;

struct LetterDecl {
  QString template_name;  // "askbir"
  QString save_prefix;    // "asksevk": prefix-number-name.docx
  int file_plan_row = 0;  // group 95: MANA into the number, MANA2 the subject
  frame::NumberRule number;
  bool dash_on_pick = false;  // a pick from the number list puts "-[" before the person, a selection "["
  QString date_name = QStringLiteral("TARIH");  // empty: the letter has no date field
  int date_width = 30;
  QString date_placeholder = QStringLiteral("..../..../");
  // The approving official's fields and their opening values.
  QString approver_name = QStringLiteral("OAD"), approver_title = QStringLiteral("OUNVAN");
  QString approver_default, approver_title_default;
  // Without them the number and subject are set at opening and never shown.
  bool number_fields = true;
  // Forms without a letter of their own show only the number and the subject.
  bool side_block = true;  // date, approver, profile and initials beside the fields
  QString number_caption = QStringLiteral("Sayı"), subject_caption = QStringLiteral("Konu");
  QString profile_caption = QStringLiteral("Kullanıcı"), initials_caption = QStringLiteral("Paraf");
};

// The form fields every letter of the block writes, for the template checker.
QStringList letter_block_fields();
// A letter of the block for the checker: the block's fields, then its own.
letter::Form block_form(const QString& letter, const QString& template_name, std::initializer_list<const char*> own);

// "ilgi" := label + reference (clipped), only when the reference is not blank.
void fill_reference(letter::Fill& fill, const QString& label, const QString& reference);

// A drop list of the officials by name; a pick puts the official's title in `title`.
QComboBox* official_drop(FormWindow& window, const QString& name, QLineEdit* title);

class LetterBlock {
 public:
  // Puts the number and subject on the window's own grid, the rest beside it,
  // and sets the opening values.
  LetterBlock(FormWindow& window, const LetterDecl& decl);

  const LetterDecl& decl() const { return decl_; }
  QString number() const;
  QString subject() const;
  QString date() const;
  frame::InitialsSlots initials() const;

  // The number from the entry the number list then shows (the user's own
  // prefix before any pick, or always where the rule says so on a selection).
  void rebuild_number(qint64 sic_num, bool on_selection);

  // "tc_num", "esayi", "ekonu" with their ": " heads.
  void fill_head(letter::Fill& fill, const QString& tc_num) const;
  // The initials block and the footer.
  void fill_tail(letter::Fill& fill) const;
  // prefix-number-name.docx, the name made safe for a file name.
  QString file_name(qint64 sic_num, const QString& full_name) const;
  // Saves in the output folder, asking before a letter of the same name is replaced.
  bool save(const letter::Fill& fill, qint64 sic_num, const QString& full_name) const;
  // The letterhead with number, subject, identity, initials, footer and logos.
  letters::Letterhead letterhead(const QString& tc_num) const;

 private:
  void open_values();
  void pick_profile(int index);

  FormWindow& window_;
  LetterDecl decl_;
  QComboBox* number_ = nullptr;
  QLineEdit* subject_ = nullptr;
  QLineEdit* date_ = nullptr;
  QLineEdit* code_ = nullptr;
  QComboBox* profile_ = nullptr;
  std::array<QComboBox*, 7> names_{};
  std::array<QLineEdit*, 7> titles_{};
  int entry_ = -1;  // the number-list row picked; -1 before any pick
};

}  // namespace forms
