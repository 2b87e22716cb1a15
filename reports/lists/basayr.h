#pragma once
// The staff who started duty (`basayr`'s first tab) and who left (its second)
// in a period, in ranges of main units and titles of the cadre or the duty
// place, by prefixes of the start and leaving reasons: the starters in one
// bound statement, the leavers from the period's leaving events; their text
// files "bas.dat" and "ayr.dat" and their sheets.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/sheet/list_export.h"
#include "reports/lists/leaving_events.h"

namespace lists {

struct BasayrChoice {
  int fak1 = 0, fak2 = 0, unv1 = 0, unv2 = 0;
  QDate tar1, tar2;
  int date_kind = 1;   // ?TRTR: 1 cadre-taking date, 2 university entry, 3 leaving date
  int title_kind = 1;  // ?UNVV: 1 cadre title, 2 duty title
  int unit_kind = 1;   // ?BRM: 1 cadre main unit, 2 duty main unit
  int sex = 3;         // ?CINS: 1, 2 or 3 for both; the leavers only
  QString start_prefix, leave_prefix;  // as typed; trailing blanks do not count
};

struct StarterRow {
  qint64 SIC_NUM = 0;
  QString TC_NUM, KAD_ANA_ADI, KAD_ABD_ADI, GOR_ANA_ADI, UNV_ADI, ESK_UNV, AD_SOY;
  QDate UNI_TAR;
  QString BAS_NED, SON_ISL, NOT1;
  int gor_ana = 0, kad_ana = 0;
};

struct LeaverRow {
  QString ST;  // "*" rejoined
  qint64 SIC_NUM = 0;
  QString TC_NUM, ANA_ADI, ABD_ADI, UNV_ADI, AD_SOY;
  QDate AYR_TAR, UNI_TAR;
  QString ACIK;
  QDate DOG_TAR;
  QString EGI_AD, BAS_NED;
  int FLG = 0;
  int gor_ana = 0, kad_ana = 0;
};

// True when `text` begins with the prefix as typed (trailing blanks dropped); an empty prefix takes everything.
bool begins_with_prefix(const QString& text, const QString& typed_prefix);

std::vector<StarterRow> basayr_starters(db::Database& db, const frame::CodeLists* lists, const BasayrChoice& choice,
                                        int* code = nullptr);
QString basayr_starters_statement(db::Database& db, const BasayrChoice& choice);
db::Binds basayr_starters_binds(const BasayrChoice& choice);

struct Leavers {
  std::vector<LeaverRow> rows;
  int rejoined = 0;  // ?AYBA: events found rejoined, before the filters
};
// The period's leaving events as the leavers' list shows them.
Leavers basayr_leavers(const std::vector<LeavingEvent>& events, PlaceNames& names, const BasayrChoice& choice);
Leavers basayr_leavers(db::Database& db, const frame::CodeLists* lists, const BasayrChoice& choice,
                       int* code = nullptr);

// The lines of "bas.dat" and "ayr.dat" (before the empty first line and the cut at 250).
QString bas_line(const StarterRow& r);
QString ayr_line(const LeaverRow& r);
QStringList bas_lines(const std::vector<StarterRow>& rows);
QStringList ayr_lines(const std::vector<LeaverRow>& rows);

sheet::ListExport starters_sheet(const std::vector<StarterRow>& rows);
sheet::ListExport leavers_sheet(const std::vector<LeaverRow>& rows);

void basayr(frame::ScreenContext& context);

}  // namespace lists
