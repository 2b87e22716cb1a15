#pragma once
// Filled and empty academic cadres of the active main units, with the staff
// who started and who left in a date range beside them: three layers (raw
// counts, movements, result), one printed and copied at a time.
#include <QDate>

#include "frame/screen_registry.h"
#include "reports/cadre/academic_titles.h"

namespace frame {
class Lookups;
}

namespace cadre {

struct Starter {
  qint64 sic_num = 0;
  int old_title = 0;  // the earlier cadre title when it differs, else 0
  QString old_title_name;
  int title = 0;      // the cadre title
  QString title_name;
  QString name;
  int ana = 0;        // main unit of the cadre
  QString unit_name;
  QDate entered, cadre_taken;
  QString reason, last_action, note;
};

struct Leaver {
  qint64 sic_num = 0;
  int title = 0;  // 0 without a leaver's cadre record
  QString title_name;
  QString name;
  int ana = 0;
  QString unit_name;
  QDate left;
  QString reason;
};

// Academic staff (duty title 101 to 110, cadre in main unit 1 to 99) who
// entered the university or took their cadre between `from` and `to`, both
// ends included; in main-unit order.
std::vector<Starter> fill_starters(db::Database& db, frame::Lookups& lookups, const QDate& from, const QDate& to,
                                   int* code = nullptr);
// Every leaving in the range, one row per leaving; a leaver whose cadre title
// was above 110 is left out, one without a leaver's cadre record is listed
// with "----" and "--------". In main-unit order.
std::vector<Leaver> fill_leavers(db::Database& db, frame::Lookups& lookups, const QDate& from, const QDate& to,
                                 int* code = nullptr);

struct Gen112Choice {
  QDate from, to;
  int filled_source = 1;  // `BOSS`: 1 the cadre book, 2 counted personal cadre records
  int place = 1;          // `OO` for those records: 1 cadre place, 2 duty place
  bool article35 = true;  // `MD35`: the book's filled counts less article 35
};

enum Gen112Layer { raw_layer = 0, movement_layer = 1, result_layer = 2 };

// The three layers: raw filled and empty, leavers and starters, and the result.
void gen112_matrix(db::Database& db, const Gen112Choice& choice, const std::vector<Starter>& starters,
                   const std::vector<Leaver>& leavers, CountMatrix& m,
                   const std::function<void(const QString&)>& status = {});
// Result = raw first + leavers − starters, raw second + starters − leavers, totals included.
void compute_result_layer(CountMatrix& m);

report::Pages gen112_pages(const CountMatrix& m, int layer);
sheet::Workbook gen112_workbook(const CountMatrix& m, int layer, const QDate& today);

void gen112(frame::ScreenContext& context);

}  // namespace cadre
