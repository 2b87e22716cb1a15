#pragma once
// Letters about a person's move into or out of the university: the transfer
// appointment (academic and administrative, three letters each), the leaving-post
// notice, the transfer consent asked of another university, the personnel-file
// hand-over and the to-whom-it-may-concern certificate.
#include <QString>
#include <optional>
#include <vector>

#include "letters/letter_window.h"
#include "schema/catalogue.h"

namespace letters {

// The person's decree with the highest number, if any.
std::optional<schema::Fkar> last_decree(db::Database& db, qint64 sic_num);

// The six body texts of the academic transfer letters, by the three options.
struct TransferTexts {
  QString kur1, kur2, kis1, kis2, bir1, bir2;
};
// ata: 1 naklen, 2 açıktan, 3 yeniden; shr: 1 in the province, 2 outside; tyus: the
// announcement 1..4. `kur2` is the institution's second text as it stands (kept for 3).
TransferTexts ataaka_texts(int ata, int shr, int tyus, int year, const QString& unit, const QString& title,
                           const QString& kur2);

// The consent letter's addressee from an institution picked from the list: the
// name without its last character, the rectorate's words, cut to 50.
QString rectorate_addressee(const QString& institution);

// One line of the certificate's education list, at most 140 characters.
QString education_line(const schema::Fegi& e, const QString& level_text);

// A person's cadre record, the active one first, else the leaver's; for a leaver also
// the latest leaving. Two statements at most, whatever the person's history.
struct CadreAndLeaving {
  frame::PersonCadre cadre;
  std::optional<schema::Fayri> leaving;
};
CadreAndLeaving cadre_and_leaving(db::Database& db, frame::Lookups& lookups, qint64 sic_num);

// What the certificate shows of a person: the active cadre record (current staff) or
// the leaver's with the latest leaving (former staff), and the education lines,
// oldest first, with the last record's level. `found` is false when the chosen cadre
// table does not hold the person; nothing else is read then.
struct CertificatePerson {
  bool found = false;
  schema::Fpkad cadre;
  std::optional<schema::Fayri> leaving;
  QStringList education;
  QString last_level;
};
CertificatePerson certificate_person(db::Database& db, frame::Lookups& lookups, bool former_staff, qint64 sic_num);

LetterDecl ataaka_decl();
LetterDecl ataida_decl();
LetterDecl gayr_decl();
LetterDecl muvaf_decl();
LetterDecl sicdos_decl();
LetterDecl imame_decl();
std::vector<LetterDecl> move_letters();

}  // namespace letters
