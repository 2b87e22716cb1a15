#pragma once
// The texts of the persons screen of an assignment and its two approval
// letters: "ONAY" (template grvkis) naming the chosen persons, and "ONAY
// (LİSTELİ)" (template grvkis2) with a table of every person; and the
// person list as a sheet.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "assignments/grvkis.h"
#include "frame/letter_rules.h"
#include "platform/letter/letter.h"
#include "platform/sheet/workbook.h"

namespace assignments {

inline const QString choose_persons_first = QStringLiteral("Aşağıdaki listeden personel seçiniz..");
inline const QString listed_letter_too_long = QStringLiteral("Listeli onay yazısı en fazla 30 kişi alır..");
inline constexpr int listed_letter_rows = 30;

// A row of the list in list order, and whether the user has it chosen.
struct ListedPerson {
  AssignedPerson person;
  bool selected = false;
};

// Prefix + "-" + the file-plan code (kinds 1 and 2: second text of 1/16/kind,
// else 1/95/32) and, with persons in the list, "[12-345]-" of the chosen ones or "-".
QString build_letter_number(const QString& prefix, frame::Lookups& lookups, int kind, const std::vector<ListedPerson>& list);
// Identity numbers of the chosen rows joined by " / ".
QString build_identity_number_list(const std::vector<ListedPerson>& list);
// Title + " " + name of each chosen row, joined by ", ".
QString build_person_name_list(const std::vector<ListedPerson>& list);
// The body, singular below two persons, with the closing clause the two boxes choose.
QString build_letter_body(int persons, bool proxy, bool approval);
inline const QString letter_closing = QStringLiteral("Bilgilerinizi ve gereğini rica ederim.");
// City, " - " and country; either alone; blank when both are.
QString destination_text(const QString& city, const QString& country);
// "..../..../" + the year.
QString initials_date_line(int year);
// The unit text of a row of the listed letter.
QString listed_unit_text(const AssignedPerson& p);

// What the letter panel of the screen holds.
struct LetterPanel {
  QString number, identity_numbers, names, body, closing = letter_closing, duty_place;
  std::array<QString, 4> addressee;   // 1..3
  std::array<bool, 4> distribute{};   // 1..3
  std::array<QString, 4> attachment;  // 1..3
  QString approver_name, approver_title;
  bool for_rector = false;
  QString rector_text = QStringLiteral("Rektör a.");
  frame::InitialsSlots officials;
  QString initials_date;
};

letter::Form grvkis_form();
letter::Form grvkis2_form();
// The letters' fills; a refusal text instead when the letter cannot be made.
struct LetterFill {
  letter::Fill fill;
  QString refusal;
};
LetterFill grvkis_fill(const LetterPanel& panel, const AssignmentHeader& a, frame::Lookups& lookups);
LetterFill grvkis2_fill(const LetterPanel& panel, const AssignmentHeader& a, const std::vector<ListedPerson>& list,
                        frame::Lookups& lookups);
// "grvkis-2024-7", "grvkis2-2024-7", "grvkis_liste-2024-7".
QString assignment_file_name(const QString& stem, const AssignmentHeader& a);

// The person list of the assignment as a sheet, two rows a person, in list order.
sheet::Workbook assignment_person_sheet(const std::vector<AssignmentPersonRow>& rows, const QDate& today);

}  // namespace assignments
