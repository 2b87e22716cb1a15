#pragma once
// `grvkis`: the persons of one assignment (table grvkis) and the person count
// of the assignment (grv.KIS_SAY), which is always written in the unit of work
// that adds or removes a person, so the count never differs from the rows.
#include <QDate>
#include <QString>
#include <vector>

#include "assignments/grv.h"
#include "frame/lookups.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace assignments {

inline const QString count_not_raised = QStringLiteral("HATA : grv:kis_say arttırılamadı..");
inline const QString count_not_corrected = QStringLiteral("grv deki kişi sayısı düzeltilemedi..");
inline const QString education_warning = QStringLiteral("Eğitim bilgisinde doçentliğini almış..");
inline const QString no_person_given = QStringLiteral("Personel sicil no, ad-soyad..?");
inline const QString person_remove_question = QStringLiteral("Silinecek Eminmisin ..!");

// The assignment the screen shows, with the texts of its four codes.
struct AssignmentHeader {
  schema::Grv row;
  QString kind_text, travel_text, payment_text, authority_text;
};
// Reads the assignment by its key; the texts from the code lists.
int load_assignment_header(db::Database& db, frame::Lookups& lookups, int year, int number, AssignmentHeader& out);

// A person as the screen shows one: looked up by number or read with the list.
struct AssignedPerson {
  qint64 sic_num = 0;
  QString tc, name;      // full name; "---" without identity row
  QString title;         // short duty title, + " Dr." for a doctor
  QString mark;          // "X" without an active cadre record
  QString kat_sek;       // manner of participation
  QString main_unit, sub_unit, department;  // names of the duty unit
  bool doctor = false;   // an education row of a doctor's level
  bool warning = false;  // cadre title 103 with an associate-professorship row
};

// One row of the person list: the person and the assignment it belongs to.
struct AssignmentPersonRow {
  AssignedPerson person;
  AssignmentHeader assignment;
};

// Every person of the assignment by registry number, each with the names of
// the duty unit as stored (one statement, however many persons).
std::vector<AssignmentPersonRow> load_assignment_persons(db::Database& db, frame::Lookups& lookups,
                                                         const AssignmentHeader& assignment, int* code = nullptr);
// The statement of that load, for the benchmark's bare read.
QString assignment_persons_load_statement(db::Database& db, db::Binds& binds, int year, int number);

// The person typed into the entry (one statement): the sub-unit blank when it
// is the main unit's name, the department followed by " ABD".
AssignedPerson look_up_person(db::Database& db, frame::Lookups& lookups, qint64 sic_num);

// The duty place the screen keeps after loading: of the last person, with the
// singular or plural ending by the number of persons.
QString duty_place(const AssignedPerson& p, int persons);
// The duty place of a clicked row: the plural ending always, no sub-unit before a department.
QString clicked_duty_place(const AssignedPerson& p);
// Main unit, sub-unit and department names of the cadre unit, each clipped.
QString cadre_place(frame::Lookups& lookups, qint64 sic_num);

// The result of adding or removing a person: the status, and the count now stored.
struct CountedWrite {
  int status = 0;
  bool count_failed = false;  // the count could not be written: nothing was
  int persons = 0;
};

// Attaches persons to an assignment and sets its count from the rows, in one
// unit of work: a failure leaves neither the persons nor a changed count.
CountedWrite attach_persons(db::Database& db, const std::vector<schema::Grvkis>& rows);
// Removes one person and sets the count, in one unit of work.
CountedWrite detach_person(db::Database& db, int year, int number, qint64 sic_num);
// KIS_SAY := the number of the assignment's grvkis rows; the count written.
int set_person_count(db::Database& db, int year, int number, int* persons = nullptr);

// "12 nolu personel kaydedilemedi..40" and the error text after it.
QString attach_failure(qint64 sic_num, int code, const QString& error_text);

// The screen's one number from the screen registry: year * base + number.
inline constexpr qint64 assignment_key_base = 100000;
// Mode 1 shows the assignment and its persons; any other mode an empty screen.
void grvkis(frame::ScreenContext& context, int mode, int year, int number);
// The registry's form: 0 opens the screen without an assignment.
void grvkis_screen(frame::ScreenContext& context, qint64 key);

}  // namespace assignments
