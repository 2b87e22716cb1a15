#pragma once
// The leave letters: ucizol, the unpaid-leave proposal with the Rector's approval
// and its distribution letter, and yiy, the letter about a leave spent abroad,
// picked from the person's leave records.
#include <QDate>
#include <vector>

#include "letters/letter_window.h"

namespace letters {

LetterDecl ucizol_decl();
LetterDecl yiy_decl();

// The unpaid kinds of leave a proposal may name.
bool unpaid_leave_kind(int code);

// The approval's date line: ".../" + the month without a leading zero + "/" + the year.
QString approval_date_line(const QDate& today);

// The two body paragraphs of the unpaid-leave proposal.
QString ucizol_petition_text(const QDate& petition);
QString ucizol_proposal_text(const QDate& start, const QString& length);

// One leave of a person as the list shows it.
struct LeaveEntry {
  int kind = 0;
  QString kind_text;  // up to 10 characters
  QDate from, to;
  QString country;
  int days_used = 0;
};
// Every leave of the person in order of its start, in one query; kind texts from the lists.
std::vector<LeaveEntry> person_leaves(db::Database& db, frame::Lookups& lookups, qint64 sic_num, int* code = nullptr);

}  // namespace letters
