#pragma once
// `grv` (201): assignment definitions (table grv), numbered within their year,
// and the persons attached to them (table grvkis). Two lists: the assignments
// with their filters, and the persons of the assignments with their person
// filters; each is one statement. Adding takes its number inside the add's
// unit of work; deleting takes the persons and the assignment together.
#include <QDate>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "frame/login_state.h"
#include "person/person_register.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace assignments {

struct GrvFilter {
  int number = 0;  // GRV_NUM; 0: every number
  int year = 0;    // YIL; 0: every year
  int kind = 0, travel = 0, authority = 0, payment = 0;  // codes of lists 16, 17, 14, 46; 0: all
  bool dates = false;  // start-date range
  QDate from, to;
  bool recorded = false;  // record-date range
  QDate recorded_from, recorded_to;
  QString city, country;  // prefixes, case kept; blank: all
  int days = 0;           // the assignment lasts at least this many days; 0: none
  qint64 sic_num = 0;     // the person view of one person
  bool titles = false;    // duty-title range (person view)
  int title_low = 0, title_high = 0;
  bool units = false;  // duty main-unit range (person view)
  int unit_low = 0, unit_high = 0;
  bool no_leavers = false;  // "Ayrılan personeli gösterme"
};

inline const QString range_order_refusal = QStringLiteral("Tarih aralığını kontrol ediniz..");
inline const QString start_zero_refusal = QStringLiteral("Başlama veya bitiş tarihleri sıfır olamaz..");
inline const QString recorded_zero_refusal = QStringLiteral("Kayıt başlama veya bitiş tarihleri sıfır olamaz..");
inline const QString person_delete_refusal =
    QStringLiteral("Kişi değil, görevlendirme ve görevlendirmeye ait kişiler silinebilir..");
inline const QString no_person_list = QStringLiteral("Görev listesinde personel bulunmuyor..");
inline const QString empty_person_list =
    QStringLiteral("Personel görev listesi boş durumda ..lütfen listeleme yapınız..");

// The refusal of the two date ranges, empty when the listing may run.
QString grv_date_refusal(const GrvFilter& f);
// A person, the title range or the unit range gives the person view.
inline bool person_view(const GrvFilter& f) { return f.sic_num != 0 || f.titles || f.units; }

// Days from start to end; 0 without an end.
int assignment_days(const QDate& start, const QDate& end);

// The texts of an assignment's four codes (lists 16, 17, 46, 14), the kind cut to 25
// and the authority to 15 characters as the lists hold them; blank for code 0.
struct AssignmentCodeTexts {
  QString kind, travel, payment, authority;
};
AssignmentCodeTexts assignment_code_texts(person::DisplayNames& names, int kind, int travel, int payment, int authority);

// One row of the assignment view.
struct AssignmentLine {
  schema::Grv row;
  int days = 0;
  QString kind_text, travel_text, payment_text, authority_text;
};

// One row of the person view: the grvkis row, its person and its assignment
// (empty fields when the assignment row is missing).
struct AssignmentPerson {
  int year = 0, number = 0;
  qint64 sic_num = 0;
  QString tc, title, first_name, surname, unit;
  int title_code = 0;
  QDate start, end, recorded;
  int days = 0;
  int kind = 0, travel = 0, payment = 0, authority = 0;
  QString kind_text, travel_text, payment_text, authority_text;
  QString city, country, subject, remark;
};

// The assignments the filter admits, by year and number, in one statement.
std::vector<AssignmentLine> assignment_lines(db::Database& db, person::DisplayNames& names, const GrvFilter& f,
                                             int* code = nullptr);
// WHERE and ORDER BY of the assignment list over table grv.
QString assignment_lines_tail(const db::Database& db, const GrvFilter& f, db::Binds& binds);
// The one statement of the person view.
QString assignment_persons_statement(db::Database& db, const frame::LoginState& state, const GrvFilter& f,
                                    db::Binds& binds);
// The stored rows of the assignment list, as the window holds them; `persons`, when given,
// gets the sum of their person counts, taken as the rows are read.
std::vector<db::Record> assignment_records(db::Database& db, const GrvFilter& f, int* code = nullptr,
                                           qint64* persons = nullptr);
// A stored row as the list shows it: city and country cut to 20, the remark to 50, the codes' texts.
AssignmentLine assignment_line(person::DisplayNames& names, const schema::Grv& g);
// The persons of the assignments the filter admits, by year, number and person, in one statement.
std::vector<AssignmentPerson> assignment_persons(db::Database& db, person::DisplayNames& names,
                                                 const frame::LoginState& state, const GrvFilter& f,
                                                 int* code = nullptr);

// The year's largest number plus one; 1 for the first of a year.
int next_assignment_number(db::Database& db, int year, int* code = nullptr);
// Adds the row under the year's next number, taken inside the add's unit of work;
// a number another station took meanwhile (40) is taken again. The row gets its number.
int add_assignment(db::Database& db, schema::Grv& row);
// Deletes the assignment and its persons in one unit of work: all or nothing.
int delete_assignment(db::Database& db, int year, int number);
QString delete_question(qint64 persons);

// The reference line of an addressee chosen as the second or third: the research
// projects' e-mail line for code 97, else empty.
QString second_reference(int addressee_code, int year);
// The reference line of the first addressee, by its correspondence number.
QString first_reference(const QString& correspondence_number);

// The window's state beside its rows: the filter, the view of the last listing
// and the person rows behind the person view's list rows.
struct GrvInput {
  GrvInput(db::Database& db, frame::LoginState& state, QDate today)
      : db(db), state(state), today(today), names(db, state.code_lists.get()) {}
  db::Database& db;
  frame::LoginState& state;
  QDate today;
  person::DisplayNames names;
  GrvFilter filter;
  bool persons_shown = false;  // the mode of the last listing
  std::map<std::tuple<qint64, qint64, qint64>, AssignmentPerson> persons;
  qint64 total = 0;

  static std::tuple<qint64, qint64, qint64> key(const db::Record& r) {
    return {r.value(QStringLiteral("YIL")).toLongLong(), r.value(QStringLiteral("GRV_NUM")).toLongLong(),
            r.value(QStringLiteral("SIC_NUM")).toLongLong()};
  }
  // The person row behind a list row; an empty one for a row not read.
  const AssignmentPerson& person(const db::Record& r);
};

// The window's register: both views' rows come through its load.
frame::RegisterDecl grv_decl(std::shared_ptr<GrvInput> in);

void grv(frame::ScreenContext& context, qint64 sic_num);

}  // namespace assignments

