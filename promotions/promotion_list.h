#pragma once
// The monthly promotion list: its rows, the builder that draws them from the
// cadre records in one statement, and the saved months of fatl and fitl.
#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "frame/code_lists.h"
#include "platform/db/database.h"
#include "promotions/list_names.h"
#include "promotions/promotion_rule.h"

namespace frame {
class Lookups;
}

namespace promotions {

// A row of the promotion list.
struct PromotionRow {
  int FLG = 0;
  qint64 SIC_NUM = 0;
  QString AD_SOY, UNVAN, BIRIM;
  int DER = 0;
  QString ODE1, KAZ1, EME1, ODE2, KAZ2, EME2;
  QDate TAR;
  int ANA_H = 0;  // the administrative lists only
  QString ODE, KAZ, EME;
  QDate ODE_TAR, KAZ_TAR, EME_TAR;
  int STY1 = 0, STY2 = 0, STY3 = 0, STY4 = 0;  // cell styles of the month list: 1 white, 2 pale yellow
  double ODE_GOS = 0, KHA_GOS = 0, EME_GOS = 0, ODE_GOS2 = 0, KHA_GOS2 = 0, EME_GOS2 = 0;  // indicators
};

// The list the monthly promotion screens share; each empties it when it opens.
std::vector<PromotionRow>& DERTERQUE();
// The academic list with its approval text keeps a list of its own.
std::vector<PromotionRow>& ADTQ2();

struct BuildParams {
  Period period;
  int FAK1 = 0, FAK2 = 0, UNV1 = 0, UNV2 = 0;
  int TER_AY = 0;
  Switches switches;
  bool indicators = false;  // the rows carry the cadre's indicators before the promotion
};

// The academic list of the main units FAK1..FAK2 and the titles UNV1..UNV2: the
// active staff in the units' display order, then the cadre unit and the registry
// number, read in one statement; names of titles and units from the login lists.
// `row_added` is called after each row with the rows so far. A failed read ends
// the build with the rows read until then; `code` and `error` tell why; `read`, the
// cadre rows the statement gave.
std::vector<PromotionRow> build_monthly_promotion_list(db::Database& db, const frame::CodeLists* lists,
                                                       const BuildParams& params,
                                                       const std::function<void(const std::vector<PromotionRow>&)>& row_added = {},
                                                       int* code = nullptr, QString* error = nullptr,
                                                       qint64* read = nullptr);

// The three tracks from nine columns of a cadre read, from `from` on: degree, step and
// date of EM, then of KHA, then of GA.
void read_tracks(const db::Cursor& c, int from, Track& em, Track& kha, Track& ga);

// The month key of the saved lists.
inline qint64 month_key(int month, int year) { return qint64(month) * 10000 + year; }

enum class SavedList { academic, administrative };  // fatl, fitl

// The registry numbers a list holds more than once, each once, in list order.
std::vector<qint64> repeated_registry_numbers(const std::vector<PromotionRow>& rows);
// The list with only the first row of each registry number.
std::vector<PromotionRow> first_of_each(const std::vector<PromotionRow>& rows);

// How many rows the month holds (0 on a failed read).
int saved_row_count(db::Database& db, SavedList which, qint64 key);

// Replaces the month's rows with `rows` in one unit: the stored month stays as it
// was when any statement fails. 0, or the failing code (the database's text tells why).
int store_monthly_promotion_list(db::Database& db, SavedList which, qint64 key, const std::vector<PromotionRow>& rows);

// The month's rows in registry-number order; titles and unit names cut to 30.
std::vector<PromotionRow> read_monthly_promotion_list(db::Database& db, SavedList which, qint64 key, int* code = nullptr);

}  // namespace promotions
