#pragma once
// The letters of an associate professor's papers: the covering letter of the
// title's documents, and the letter to the ministry that the specialty
// training was completed, with the documents chosen from a list.
#include "letters/letter_window.h"

namespace letters {

LetterDecl docbel_decl();
LetterDecl uzegi_decl();

// The documents of the specialty letter: "ekbas", then for every entry not
// marked (FLG 1) its two texts at its own position ("eka" n, "ekb" n).
void fill_documents(letter::Fill& fill, const frame::CodeList& documents);
// The first paragraph of the specialty letter for the examination date.
QString specialty_paragraph(const QDate& examined);

}  // namespace letters
