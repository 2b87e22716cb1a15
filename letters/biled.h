#pragma once
// The right-to-information letters for up to four staff: biled tells the press
// office the requested documents went to them, teblig sends their unit the
// sealed reply to hand over, as a document and as a printed page.
#include <QString>
#include <array>

#include "letters/letter_window.h"
#include "letters/letterhead.h"

namespace letters {

LetterDecl biled_decl();
LetterDecl teblig_decl();

// biled's references: "İlgi  : " before the first line and ten blanks before the
// others, each clipped; none at all when the first is blank.
void fill_references(letter::Fill& fill, const std::array<QString, 4>& lines);

// teblig's printed page: the letterhead with the addressees, the body, a row per
// filled slot (titles cut to 20), the approver and two attachments.
struct TebligPage {
  Letterhead head;
  QString addressee, addressee2, body, approver, approver_title;
  struct Person {
    qint64 sic_num = 0;
    QString tc_num, name, title;
  };
  std::array<Person, 4> persons;
  std::array<QString, 2> attachments;
};
report::Values teblig_values(const TebligPage& p);
report::Pages prepare_teblig_page(const TebligPage& p);

}  // namespace letters
