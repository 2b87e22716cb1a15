#pragma once
// `sicopr`: repair and conversion operations over the service record. The
// listings fill the screen's list; the operations write back split rows,
// missing row numbers, the date marker TTAR and the derived new reason codes.
// Writes go in units of 101 rows (the conversion: one unit per person; the date
// markers: one statement for all, rows one by one only when it fails); a row
// that fails is reported, undone alone and skipped, and the run goes on.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"
#include "service/reason_passes.h"

namespace service {

// Rows written per unit of work by the batch operations.
inline constexpr int sicopr_batch_rows = 101;
// Staff numbered above this are never listed or converted.
inline constexpr qint64 sicopr_last_registry_number = 99999;

// The three boxes of the screen, all on at start.
struct SicoprFilters {
  bool hide_social_security = true;  // old reasons 7777, 7766, 7755
  bool hide_military = true;         // titles 22522, 22533
  bool skip_9999 = true;             // old reason 9999
  bool hides(const schema::Sicoz& r) const;
};

// "Bul": the person's rows by start date, filtered, the new reason listed empty.
std::vector<schema::Sicoz> sicopr_person_rows(db::Database& db, qint64 sic_num, const SicoprFilters& f,
                                              int* code = nullptr);
// "Satır Kaydırma": the same rows as stored; only the military and social-security boxes apply.
std::vector<schema::Sicoz> sicopr_stored_rows(db::Database& db, qint64 sic_num, const SicoprFilters& f,
                                              int* code = nullptr);
// "Açıktan": open appointments (old reason 9999, "çık" in its text) of the
// law-2547 titles starting on or after `from` (no date: all).
std::vector<schema::Sicoz> sicopr_open_appointments(db::Database& db, const QDate& from, int* code = nullptr);

// The split by code: every row of the old reason, each followed by a copy with
// operation `islem` ending one day earlier. Empty with the refusal shown when
// the code or the operation is 0.
inline const QString split_refusal = QStringLiteral("İşlem ve kod sıfırdan farklı olacak...");
std::vector<schema::Sicoz> split_rows_of_reason(db::Database& db, qint64 seb_kod, qint64 islem, int* code = nullptr);

// Called with each list row an operation has written (its index in the list).
using RowDone = std::function<void(int index)>;

// "Kaydet": adds every row whose ISLEM is not 0 as a new row numbered from
// SICSATNUM and stamped "sicopr-ADD". Failures are shown row by row; a failed
// draw of a number stops the run. Returns the rows attempted.
int save_split_rows(db::Database& db, const frame::LoginState& state, const std::vector<schema::Sicoz>& rows,
                    const RowDone& saved = {});

// "key doldur": numbers the rows whose SATNUM is 0. A failed draw stops the run
// at that row (after its message). Returns the rows numbered.
int fill_missing_row_numbers(db::Database& db, const RowDone& done = {});

// "ttar bilgisini koy (update)": TTAR from the old reason's flags for the
// person's rows, or every row when `sic_num` is 0; a reason with neither flag
// (or missing) keeps the stored value. `done` counts the rows written (0, 1, ...).
// Returns the rows gone through.
int fill_date_markers(db::Database& db, const ReasonLookup& reasons, qint64 sic_num, const RowDone& done = {});

// Writes the derived new reasons of one person's listed rows (those the passes
// filled; the others keep what is stored) in one statement, its unit of work.
// Returns the rows written.
int store_derived_reasons(db::Database& db, const std::vector<schema::Sicoz>& rows, const RowDone& done = {});

// The batch conversion over every person of `pnk` numbered `from` to `to`
// (at most 99999): listing, the three passes, the writes. `person_done` is
// told each person and its listed rows after they are stored; the rows of the persons
// read together are written together, a block of rows a statement. Returns the persons done.
int convert_all_reasons(db::Database& db, const SicoprFilters& f, const ReasonLookup& reasons,
                        const std::function<void(qint64 sic_num, const std::vector<schema::Sicoz>&)>& person_done = {},
                        qint64 from = 0, qint64 to = sicopr_last_registry_number);

void sicopr(frame::ScreenContext& context, qint64 sic_num);

}  // namespace service
