#pragma once
// The HITAP builders: each turns the run's selection (selection.h) and its
// category's source rows into the records of its layout (records.h). A build
// reads the selection joined with its source table in one statement (the
// persons without rows never come across), or (service documents, titles,
// buy-back) the selection and then each source table once for all the persons
// selected; the same few statements whatever the number of persons, and it
// writes nothing.
//
// For a further category: join its source table to selection_query(db, in) and
// step through the rows an occurrence at a time (read_joined in builders.cpp),
// appending each record through the progress (append_record).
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
// Categories 2 to 7, each in the run's mode.
BuildResult build_education_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                                    BuildProgress& progress);
BuildResult build_postgraduate_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                                       BuildProgress& progress);
BuildResult build_title_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                                BuildProgress& progress);
BuildResult build_military_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                                   BuildProgress& progress);
BuildResult build_other_institution_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                                            BuildProgress& progress);
BuildResult build_buyback_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                                  BuildProgress& progress);

// BOR_GUN: a year of 365 days, a month of 30; without a duration the days between the dates, 0 when one is empty.
int buyback_days(int years, int months, int days, const QDate& start, const QDate& end);
// A service line decides a buy-back period's basis when it began before it (a line without start counts earlier).
bool began_before(const QDate& line_start, const QDate& period_start);
// SGK_NEK of an insured period's kind; blank for a kind HITAP has no code for.
QString insurance_kind_code(int kur_kod);
// ANK of a military status code; 0 gives no line.
int military_kind_code(int ask_kod);

// A service line as a title run sees it, and a run: start of the first line, end of the last.
struct TitleLine {
  QDate start, end;
  double title = 0;
  QString service_class;
};
// Consecutive lines of one title code joined; lines of title 0 are passed over.
std::vector<TitleLine> title_periods(const std::vector<TitleLine>& lines);

// An education code as a list takes it: the HITAP level (ODK or NK) and OGR_SUR.
struct EducationCode {
  int egi_kod = 0, level = 0, duration = 0;
};
// Null when the list (education, or postgraduate and courses) does not take the code.
const EducationCode* education_code(bool postgraduate, int egi_kod);
// The codes below 31 a list takes; the education list takes every code from 31 on as well.
std::vector<qint64> taken_education_codes(bool postgraduate);

// The settings a category's records carry, as the screen shows them ("INT_TAR 2012-06-20  KANUN 5434"); empty
// for a category without any.
QString record_settings_text(int category);

// The builder of in.SECXX; an empty result for a category without one.
BuildResult build_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                          BuildProgress& progress);

// The service-document date window (HBTA): false when the row lies wholly before
// HBTA1 or wholly after HBTA2, an empty date counting as earlier than any date.
bool in_date_window(const QDate& start, const QDate& end, const QDate& from, const QDate& to);
// SEBEP of a personal-data record.
int entry_reason_code(const QString& bas_ned);
int leaving_reason_code(int seb_kod);
// MAL_KOD after one more disability row of YAK_DER 1.
int disability_code_after(int current, int gir_dur);

}  // namespace hitap
