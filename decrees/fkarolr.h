#pragma once
// `fkarolr` (16): the approval decree register, a second browse over `fkar`
// whose form prepares the decree as an approval document with its
// distribution letter.
#include <memory>

class QComboBox;
class QPushButton;
class QWidget;

#include "decrees/decree_sheet.h"
#include "decrees/fkar.h"
#include "frame/letter_rules.h"

namespace decrees {

inline const QString fkarolr_title = QStringLiteral(" OLURLU KARARNAME ( 16 - fkarolr )");
inline const QString approval_form_title = QStringLiteral("KARARNAME KAYDI ( 16 - fkarolr )");
inline const QString rector_on_behalf = QStringLiteral("Rektör a.");

// The approval form's distribution letter: it lives while the form is open.
struct ApprovalLetter {
  QString ESAYI, EKONU, NER1, TXT1, TXT2, TARIH;
  int KUL_KOD = 0;
  QString KULAD;
  frame::InitialsSlots officials;  // AD1..AD6, UN1..UN6
  bool RA = false;
};

// "Sayı  : " + the user's prefix + "-" + file-plan code 10 and, for a number
// not 0 (or always, once the form's number was accepted), "-[" + number + "]".
QString approval_number_line(const QString& user_prefix, frame::Lookups& lookups, qint64 sic_num,
                             bool always_number = false);
// The proposal sentence a new decree of the kind starts with.
QString approval_proposal(frame::Lookups& lookups, int kind);
// The letter as the form opens: the login state's profile and initials, the
// kind's subject, the addressee given.
ApprovalLetter approval_letter_defaults(const frame::LoginState& state, frame::Lookups& lookups, int kind,
                                        qint64 number_for, const QString& addressee);
// What the sheet prints: the record as the form holds it, the letter, the login state's constants.
DecreeSheetInput approval_sheet_input(const schema::Fkar& scr, const ApprovalLetter& letter, const frame::LoginState& state);

// The letter's controls (the three signatories bound to the login state's
// constants, the profile, the initials, number, subject, addressee, texts and
// date) on a page of their own, and the button that builds the sheet.
struct ApprovalLetterPage {
  QWidget* page = nullptr;
  QComboBox* addressee = nullptr;  // NER1, over EVRADQ
  QPushButton* sheet_button = nullptr;
};
ApprovalLetterPage approval_letter_page(QWidget* parent, frame::LoginState& state, ApprovalLetter& letter, db::Database& db,
                                        const QString& sheet_caption = QStringLiteral("Kararname"));

struct FkarolrInput : FkarInput {
  using FkarInput::FkarInput;
  ApprovalLetter letter;
};

frame::RegisterDecl fkarolr_decl(std::shared_ptr<FkarolrInput> in);
DecreeBrowse fkarolr_browse();

void fkarolr(frame::ScreenContext& context);

}  // namespace decrees
