#pragma once
// The row search and the data checks of the service record, over the current
// table (`sicoz`) or the old one (`fonc`): each check is one statement over
// the active staff (`fpkad`, numbers up to 99999) joined with the person's
// rows, the first and last row of a person taken in start-date order (rows
// without a start date first, then by row number where the table has one).
#include <QDate>
#include <QString>
#include <vector>

#include "frame/login_state.h"
#include "person/person_register.h"
#include "platform/db/database.h"

namespace service {

// What differs between the two service tables.
struct ServiceTable {
  const db::TableDef* table = nullptr;
  QString reason_column;           // the reason code searched and checked
  QString text_column;             // where a check writes its text
  int text_width = 0;              // the list's width of that text
  QString order_after_start;       // ties of one start date, empty when the key forbids them
  bool workplace_anywhere = true;  // true: the text anywhere in ONC_YER; false: at its start
  bool unit_filter = true;         // users outside main unit 99 see their unit's staff only
  bool date_range = true;          // the row search honours the date range
  bool search_below_100000 = false;  // the row search stops above registry number 99999
};
const ServiceTable& sicoz_table();
const ServiceTable& fonc_table();

// The browse state the searches read.
struct ServiceSearch {
  qint64 sic_num = 0;
  int reason = 0;         // reason code of the filter, 0 none
  QString reason_text;    // the filter's text (only its being empty matters)
  QString workplace;      // part of ONC_YER, typed by the user
  bool use_dates = false; // " Tarih aralığını dikkate al"
  QDate from = QDate::currentDate().addDays(-365), to = QDate::currentDate();
  bool working_only = false;  // " Çalışan personeli listele"
  QDate today = QDate::currentDate();
};

// One list row: a copy of a stored row, or a check's row that carries only
// the values the check names (the other columns empty).
struct ServiceListRow {
  db::Record row;
  person::PersonColumns person;
  QString ST;                // "*" without an active cadre record; "X" marked by the check button
  bool date_styles = false;  // the dates coloured by TTAR (the row search only)
  QString AD_SOY() const { return person.full_name(); }
};

struct ServiceSearchResult {
  std::vector<ServiceListRow> rows;
  int code = 0;     // a failed read
  QString closing;  // "Arama işlemi bitti.." where the search ends with it
  qint64 last_examined = 0;  // option 5: the last person checked, for the person selector
};

// The rows as a person register keeps them (a person's adjacent rows share its columns).
std::vector<person::PersonRow> person_rows(std::vector<ServiceListRow> rows);

inline const QString search_finished = QStringLiteral("Arama işlemi bitti..");

// Option 1: the person's rows; the workplace text's rows over all staff
// instead; the reason's rows over all staff instead of both.
ServiceSearchResult list_service_rows(db::Database& db, const ServiceTable& t, const frame::LoginState& state,
                                      const ServiceSearch& s);
// Option 2: active staff without any row (only the registry number).
ServiceSearchResult list_staff_without_service_rows(db::Database& db, const ServiceTable& t,
                                                    const frame::LoginState& state, const ServiceSearch& s);
// Option 3: the first row's start date is not the civil-service entry date.
ServiceSearchResult list_first_row_not_at_entry_date(db::Database& db, const ServiceTable& t,
                                                     const frame::LoginState& state, const ServiceSearch& s);
// Option 4: the first row starts more than 365 days after the entry date
// (an entry date not given counts as the earliest day).
ServiceSearchResult list_first_row_late_after_entry(db::Database& db, const ServiceTable& t,
                                                    const frame::LoginState& state, const ServiceSearch& s);
// Option 5: the last given end date (in start-date order) is more than 365
// days before today; a person without any end date is not listed. Tells the
// last person examined (the highest number of the staff checked).
ServiceSearchResult list_staff_with_old_end_date(db::Database& db, const ServiceTable& t,
                                                 const frame::LoginState& state, const ServiceSearch& s);
// Option 6: rows without a general title code, registry numbers up to 99999.
ServiceSearchResult list_rows_without_title_code(db::Database& db, const ServiceTable& t,
                                                 const frame::LoginState& state, const ServiceSearch& s);
// Option 7: the last row of the person has an end date.
ServiceSearchResult list_staff_with_closed_last_period(db::Database& db, const ServiceTable& t,
                                                       const frame::LoginState& state, const ServiceSearch& s);

// The check button: every working person (all numbers, no unit filter)
// whose entry date is not after the range start, by the last row, marked
// "X" when a row has one of `checked_reason_codes`; a person without rows
// gives a row with the number only. The caller appends to what it lists.
ServiceSearchResult list_staff_by_reason_codes(db::Database& db, const frame::LoginState& state,
                                               const ServiceSearch& s);
const std::vector<int>& checked_reason_codes();
// The button's caption: the rule and the codes.
QString reason_check_caption();
// Whether the user sees the check button: the setting personel/service_check_users
// lists user names separated by commas; an empty list hides it from everybody.
bool may_run_reason_check(const frame::LoginState& state);

// The one statement a search (option 1 to 7) sends, with its values; the
// list functions read it and complete the rows (texts, unit rule).
struct SearchStatement {
  QString sql;
  db::Binds binds;
};
SearchStatement service_search_statement(db::Database& db, const ServiceTable& t, const frame::LoginState& state,
                                         const ServiceSearch& s, int option);

// The search by option (1 to 7), as the search button runs it.
ServiceSearchResult run_service_search(db::Database& db, const ServiceTable& t, const frame::LoginState& state,
                                       const ServiceSearch& s, int option);

}  // namespace service
