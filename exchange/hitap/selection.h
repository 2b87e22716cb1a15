#pragma once
// Who a HITAP build takes, in which order, with the person's identity texts:
// the staff working in a unit now, or the leaving rows of the staff who left
// it. Each selection is one bound statement joined with the identity table;
// a builder joins its source table to it (selection_query), or reads its
// source table once for all the persons selected (persons() and
// db::Database::one_of), never once per person.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "platform/db/database.h"

namespace hitap {

// The screen's fields a build reads.
struct RunInputs {
  qint64 FKOD1 = 0;    // main unit; the screen builds nothing while it is 0
  qint64 FK2 = 0;      // sub-unit; 0: the whole main unit
  qint64 SIC_NUM = 0;  // one person; 0: none
  QDate AYRTAR;        // leaving dates from here on; the entry-date cut-off
  bool AYRX = false;   // false: working staff, true: leavers
  int SECXX = 1;       // category 1 to 8
  bool MD35 = true;    // take article-35 staff too (working staff only)
  int TERO = 0;        // 2: entered on or before AYRTAR, 3: after it, else all (working staff only)
  bool HBTA = false;   // the service-document date window is on
  QDate HBTA1, HBTA2;
};

// The identity texts a record copies, as load_person_identity gives them:
// "?" as first name and the rest blank when the person has no identity row.
struct PersonTexts {
  bool found = false;
  QString tc_number, first_name = QStringLiteral("?"), surname, maiden_surname, pension_number;
  QDate birth_date;
  int sex_code = 0;
};

// One person of the run; for leavers one qualifying leaving row, so a person
// who left twice is here twice.
struct Occurrence {
  qint64 sic_num = 0;
  int seb_kod = 0;  // leaving reason (leavers)
  QString reason_text;  // that reason's text in code list 1/20, first 30 letters (leavers)
  QDate ayr_tar;    // leaving date (leavers)
  QString bas_ned;  // FPKAD:BAS_NED, the reason the person started (working staff)
  PersonTexts person;
};

struct Selection {
  std::vector<Occurrence> rows;  // in the order the builders walk
  int code = 0;                  // db::status::ok, or the status of the read that failed
  QString error;                 // the runtime's text of that failure
  // The statement the original sent for the leaving rows, which the leavers'
  // service-document build notes on the screen.
  QString leaver_query_text;

  bool ok() const { return code == 0; }
  // Every registry number once, ascending: the set the source tables are read for.
  std::vector<qint64> persons() const;
};

// What of a person's identity a build writes: all of PersonTexts and the reason texts, or only
// the TC number, the names and the sex (the rest, and BAS_NED and the reason text, read as empty).
enum class Identity { full, names };

// The leaving reasons a category's leavers are taken for (code list 1/20).
const std::vector<int>& leaving_reasons(int category);

// Leavers: reasons of the category, leaving on or after AYRTAR (any date when
// AYRTAR is empty), a leaver cadre row in the unit (category 8 with one
// person: that person's rows, wherever the person left). Ordered by registry
// number and leaving date.
Selection select_leaver_rows(db::Database& db, const RunInputs& in, Identity wanted = Identity::full);
// Working staff of the unit by registry number (one person: whatever unit and
// status), less article-35 staff when MD35 is off and by the entry-date mode.
Selection select_working_staff(db::Database& db, const RunInputs& in, Identity wanted = Identity::full);
// The selection of the run's mode.
Selection select_run(db::Database& db, const RunInputs& in, Identity wanted = Identity::full);

// The selection of the run's mode as pieces of one statement, so a builder can join its source
// table to it and read the persons with their rows in one statement:
//   SELECT <columns>, ... FROM <tables> JOIN source ON ... = <key> WHERE <where> ORDER BY <order>, ...
// The occurrence's columns come first, selection_columns of them.
struct SelectionQuery {
  QString columns, tables, where, order;
  QString key;  // the registry number a source table joins on
  db::Binds binds;
};
inline constexpr int selection_columns = 12;
SelectionQuery selection_query(db::Database& db, const RunInputs& in, Identity wanted = Identity::full);
// The occurrence of a row of such a statement; false when the working-staff rules leave it out.
bool read_occurrence(const db::Cursor& c, const RunInputs& in, Occurrence& o);
// Whether a row of such a statement belongs to the occurrence (a leaver's: the same leaving row).
bool same_occurrence(const db::Cursor& c, const RunInputs& in, const Occurrence& o);

// The working-staff rules on one person's cadre row.
bool taken_by_article35(bool md35_wanted, int fpkad_md35);
bool taken_by_entry_date(int tero, const QDate& uni_tar, const QDate& ayrtar);

// yyyy-mm-dd, or an empty text for an empty date.
QString hitap_date_text(const QDate& d);

// A read that failed, as the build reports it.
void note_failure(Selection& s, int code);

// The progress of a build or a file write: the bar steps by one and starts
// again at 0 when it reaches 30; the counter counts records (or lines).
struct BuildProgress {
  int bar = 0;
  int counter = 0;
  std::function<void(const BuildProgress&)> shown;  // called after each step
  void step_build_progress();
  void reset() { bar = counter = 0; }
};

}  // namespace hitap
