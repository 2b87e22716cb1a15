#pragma once
// The read-only panels around the cadre record: service totals, service-record
// lines, administrative duties, specialisation periods with their reminder,
// the second science branch, from whom the position was opened and the union
// membership. One person's panels cost a fixed number of queries.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/lookups.h"
#include "frame/periods.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace person {

// Row and cell styles of the panel lists.
namespace panel_style {
inline constexpr int none = 0;
inline constexpr int white = 1;
inline constexpr int second = 2;  // grey in the service record, light yellow in the duties
inline constexpr int red = 3;     // light red
}  // namespace panel_style

struct ServiceRecordLine {
  schema::Sicoz row;
  int start_style = panel_style::none, end_style = panel_style::none;
};
// The date styles of a service-record line by TTAR.
void line_styles(qint64 ttar, int& start_style, int& end_style);

struct DutyLine {
  schema::Fidgor row;
  QString appointment;  // code text 1/23 of ASA_VEK, 10 characters
  int style = panel_style::white;
};
// white more than 30 days before the end, light yellow in the last 30, light red once ended or without an end.
int duty_style(const QDate& end, const QDate& today);

struct SpecialisationPeriod {
  int number = 0;
  QDate start, end;
  qint64 years = 0, months = 0, days = 0;
};
// Years of 365 days here, not the 360 of the totals.
QDate specialisation_end(const QDate& start, qint64 years, qint64 months, qint64 days);

struct Reminder {
  bool visible = false;
  QString text;
  bool ok_icon = false;
};
// The reminder button from the last period read.
Reminder specialisation_reminder(const QDate& start, const QDate& end, const QDate& today);

struct CadrePanels {
  frame::ServiceTotals totals;
  std::vector<ServiceRecordLine> lines;
  std::vector<DutyLine> duties;
  std::vector<SpecialisationPeriod> specialisation;
  Reminder reminder;
  QString YAN_DAL;  // 100
  QString KIM_ACI;  // 40
  int code = db::status::ok;  // of the first read that failed
};

// What every accepted load shows, also without a cadre record.
std::vector<DutyLine> load_duties(db::Database& db, frame::Lookups& lookups, qint64 sic_num, const QDate& today,
                                  int* code = nullptr);
// Everything of a stored record.
CadrePanels load_cadre_panels(db::Database& db, frame::Lookups& lookups, const schema::Fpkad& record,
                              const QDate& today);

// The rows of the totals panel in the screen's order: years, months, days and
// the day total (only the day total where the row has no span).
struct TotalValues {
  double years = 0, months = 0, days = 0, total = 0;
};
struct TotalRow {
  const char* label;
  const char* name;  // the day total's name, the use label of its cell
  bool span;         // years, months and days shown
  TotalValues (*values)(const frame::ServiceTotals&);
  const char* tooltip;  // lines separated by "\n"
};
const std::vector<TotalRow>& total_rows();

}  // namespace person
