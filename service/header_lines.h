#pragma once
// The identity and cadre lines that head a person's service documents: the
// service summary and the service printout read them alike.
#include <QDate>
#include <QString>

namespace db {
class Database;
}
namespace schema {
struct Pnk;
}

namespace service {

struct HeaderLines {
  QString tc_num, birthplace, name, pension_number, ssk_number, bagkur_number;
  QDate birth_date;
  bool identity = false;  // the person has an identity row
  bool active = false;    // the person has an active cadre record
  QDate mem_tar;          // civil-service start, from the cadre record
  int title_code = 0;     // cadre title of the active record, else of the leavers'
};

// Fills `h` from the identity row (into `identity_row` as read, when given) and
// the cadre record of active staff, else of the leavers; without an identity
// row the texts are "----" ("---" the identity number). Nothing is read for 0.
void read_header_lines(db::Database& db, qint64 sic_num, HeaderLines& h, schema::Pnk* identity_row = nullptr);

}  // namespace service
