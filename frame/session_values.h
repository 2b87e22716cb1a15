#pragma once
// Values that come from the database server rather than from a row: the
// sequence numbers of the service record, change outbox, education and military
// records, the client address the server sees, the next leaver number and the
// identity-number count of the person search.
#include <QString>
#include <optional>

#include "platform/db/database.h"

namespace frame {

// A number to be stored in a new row. A failed call has a non-zero code and no
// number, so a 0 never reaches a row by accident.
struct ServerNumber {
  int code = db::status::driver_error;
  qint64 value = 0;  // only when ok()
  bool ok() const { return code == db::status::ok; }
};

// The message a failed server value shows: "90 Hatası.." for a driver or server
// error, the code alone for any other.
QString server_failure_text(int code);

// The next value of sequence SICSATNUM (service record lines, cadre ledger rows).
ServerNumber SICSATNUMBUL(db::Database& db);
// POGSATNUM: row numbers of the change outbox.
ServerNumber next_data_flow_number(db::Database& db);
// FEGISATNUM: row numbers of the education records.
ServerNumber next_education_number(db::Database& db);
// FASKSATNUM: row numbers of the military records.
ServerNumber next_military_number(db::Database& db);
// The sequence procedures above show their failure before they return it.

// The highest AYR_NUM of fayri plus 1 (1 for an empty table); shows its failure.
// Call it inside the transaction that adds the fayri row: until that transaction
// ends, another station asking for the next number waits (and fails with 43
// after the transaction's lock time-out) instead of getting the same number.
ServerNumber next_leaver_number(db::Database& db);

// The client's address as the server sees it; "127.0.0.1" for SQLite and for a
// local socket connection, "0" after showing the failure.
QString client_ip_address(db::Database& db);

struct TcFragmentCount {
  int code = db::status::ok;  // non-zero: the count could not be made (nothing shown)
  qint64 count = 0;
  // The registry number of the last person found (the highest of the matches);
  // none when nothing matched, so the caller keeps the one it had.
  std::optional<qint64> last_sic_num;
};

// The pnk rows whose TC_NUM contains the fragment (trailing blanks dropped) as
// typed: "%" and "_" match themselves.
TcFragmentCount count_persons_by_tc_fragment(db::Database& db, const QString& fragment);

// The fragment as a LIKE pattern for "contains", its wildcards escaped with "!".
QString contains_like_pattern(const QString& fragment);
// The text as a LIKE pattern for "begins with", escaped the same way (ESCAPE '!').
QString prefix_like_pattern(const QString& text);

}  // namespace frame
