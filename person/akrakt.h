#pragma once
// `akrakt`: every relative row, with the mark of a relative whose identity
// number equals that of the row before it (recorded twice, or shared by two
// members of staff). It only reads.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/screen_registry.h"

namespace person {

struct RepeatEntry {
  int flag = 0;  // 1: the same relative identity number as the entry before
  qint64 sic_num = 0;
  QString tc_num, tc_num1;  // as text
  QString staff_name;       // the staff member's full name
  QString relative_name;    // first name, a blank, surname
  QString kinship;
  QDate birth_date;
  QString sex, marital;
  qint64 volume = 0;
  QString volume_name;
  qint64 family = 0, individual = 0, district = 0;
  QString district_name, mother, mother_surname, father, father_surname, birthplace, maiden_surname;
  double disability = 0;
  QDate death, marriage, divorce, entry;
};

// The rows of pakr in the order of the two identity numbers, each with its
// staff member's name, in one statement; `code` gets the read's status.
std::vector<RepeatEntry> repeat_rows(db::Database& db, int* code = nullptr);
// Its statement: a row's values as db::wire_columns sends them.
QString repeat_statement(db::Database& db);
// The marks, in one pass: the first entry is never marked.
void mark_repeats(std::vector<RepeatEntry>& entries);

void akrakt(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
