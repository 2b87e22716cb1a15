#pragma once
// The HITAP builders: each turns the run's selection (selection.h) and its
// category's source rows into the records of its layout (records.h). A build
// sends one statement for the selection and one per source table, whatever
// the number of persons, and writes nothing.
//
// For a further category: read its source table once with
//   db.one_of("s.SIC_NUM", ":persons"), {{":persons", db.number_set(selection.persons())}}
// group the rows by registry number (rows_by_person), walk selection.rows in
// order and append each record through the progress (append_record).
#include <QString>
#include <vector>

#include "exchange/hitap/records.h"
#include "exchange/hitap/selection.h"
#include "platform/db/database.h"

namespace frame {
class CodeLists;
}

namespace hitap {

struct BuildResult {
  std::vector<Record> records;
  // A read that fails ends the build as the end of data would, with no records:
  int code = 0;   // db::status::ok, or the status of the read that failed
  QString error;  // the runtime's text of that read
  QString note;   // text the build adds to the screen's TXX (leavers' service documents)
  bool ok() const { return code == 0; }
};

// A category the builders of this library serve.
bool has_builder(int category);

// Categories 1 and 8 in the run's mode; `lists` (may be null) serve the code texts.
BuildResult build_personal_data_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                                        BuildProgress& progress);
BuildResult build_service_document_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                                           BuildProgress& progress);
// The builder of in.SECXX; an empty result for a category without one.
BuildResult build_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                          BuildProgress& progress);

// The service-document date window (HBTA): false when the row lies wholly before
// HBTA1 or wholly after HBTA2, an empty date counting as earlier than any date.
bool in_date_window(const QDate& start, const QDate& end, const QDate& from, const QDate& to);
// KUR_TAR: year as a plain number, month and day in two digits; blank for no date.
QString approval_date_text(const QDate& d);
// SEBEP of a personal-data record.
int entry_reason_code(const QString& bas_ned);
int leaving_reason_code(int seb_kod);
// MAL_KOD after one more disability row of YAK_DER 1.
int disability_code_after(int current, int gir_dur);

}  // namespace hitap
