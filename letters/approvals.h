#pragma once
// Approval letters with the letter that sends the approval on: the in-house
// assignments of academic and administrative staff (grv13ba, grv13bi), the
// severance of a research assistant (ilkesol) and the acting-duty assignment
// of two persons (vekgorol).
#include <QDate>

#include "letters/letter_window.h"

namespace letters {

LetterDecl grv13ba_decl();
LetterDecl grv13bi_decl();
LetterDecl ilkesol_decl();
LetterDecl vekgorol_decl();

// The severance proposal: the programme that ended (1 master's, 2 doctorate, 3
// medicine: no reason named) and the severance date, none when empty.
QString severance_proposal(int programme, const QDate& date);

// The military-service reminder of a man: with his record's kind and start, or the
// note that he has none.
QString military_reminder(qint64 sic_num, bool has_record, const QString& kind_text, const QDate& start);

}  // namespace letters
