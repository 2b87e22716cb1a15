#pragma once
// The leaving events of a period, read once for every list that shows them:
// each event with the leaver's cadre record (fterk), the identity row (pnk)
// and the person's active cadre record (fpkad) joined in one bound statement,
// and, when asked, the latest education of the leavers in one more. Names come
// from the login's lists; the event carries codes beside them so a list
// filters and groups without reading again.
#include <QDate>
#include <QString>
#include <map>
#include <tuple>
#include <vector>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "platform/db/database.h"

namespace lists {

// The cadre and duty place of a cadre record.
struct CadrePlace {
  int kad_ana = 0, kad_alt = 0, kad_abd = 0, kad_unv = 0;
  int gor_ana = 0, gor_unv = 0;
};

struct LeavingEvent {
  qint64 SIC_NUM = 0;
  QDate AYR_TAR;
  QString ACIK;  // trailing blanks cut

  bool has_terk = false;  // a leaver's record fterk
  CadrePlace terk;
  QDate UNI_TAR, KAD_TAR, UNV_TAR, KAD_DER_TAR;
  int KAD_DER = 0;
  QString BAS_NED;

  bool has_person = false;  // an identity row pnk
  QString TC_NUM, AD_SOY;   // AD_SOY "---" without one
  QDate DOG_TAR;
  int CIN_KOD = 0;

  bool active = false;  // an active cadre record fpkad
  CadrePlace active_place;
  QDate active_uni_tar;

  int education_level = 0;  // EGI_KOD of the latest education, 0 none or not read
  QString education_text;   // its text of code list 1/2

  // Started work again: an active record entered after the leaving.
  bool rejoined() const { return active && active_uni_tar.isValid() && AYR_TAR.isValid() && active_uni_tar > AYR_TAR; }
};

// Events whose leaving date lies from `from` to `to`, both included, oldest
// first (registry number within a day). A failed read ends the rows there and
// `code` tells why.
std::vector<LeavingEvent> leaving_events(db::Database& db, const frame::CodeLists* lists, const QDate& from,
                                         const QDate& to, bool education = true, int* code = nullptr);

// The statement and binds of the read, for the benchmarks' bare fetch.
QString leaving_events_statement(db::Database& db);
db::Binds leaving_events_binds(const QDate& from, const QDate& to);

// Unit and title names for many rows naming few units, served from the login's lists once each.
class PlaceNames {
 public:
  PlaceNames(db::Database& db, const frame::CodeLists* lists) : lookups_(db, lists) {}
  // Main, sub-unit and department names, a zero level repeating the one above.
  const frame::UnitNames& simple(int ana, int alt, int abd);
  // The joined path of the unit.
  const QString& path(int ana, int alt, int abd);
  const QString& title(int code);
  const QString& code_text(int group, int code);
  frame::Lookups& lookups() { return lookups_; }

 private:
  frame::Lookups lookups_;
  std::map<std::tuple<int, int, int>, frame::UnitNames> simple_;
  std::map<std::tuple<int, int, int>, QString> paths_;
  std::map<int, QString> titles_;
  std::map<std::pair<int, int>, QString> codes_;
};

// "first surname" of an identity row, "---" when the row is missing.
QString listed_name(bool found, const QString& first, const QString& surname);

// The same events with the two cadre records side by side, for the change tables.
// The places, titles and degree of a cadre record.
struct CadreOfLeaver {
  bool found = false;
  int kad_ana = 0, kad_alt = 0, kad_abd = 0, kad_unv = 0;
  int gor_ana = 0, gor_alt = 0, gor_abd = 0, gor_unv = 0;
  int kad_der = 0;
};

struct LeavingWithCadres {
  qint64 SIC_NUM = 0;
  QDate AYR_TAR;
  QString ACIK;  // trailing blanks cut
  CadreOfLeaver terk, active;  // fterk, fpkad
  bool has_person = false;
  QString TC_NUM, PER_ADI, SOY_ADI;
};

// Events whose leaving date lies from `from` to `to`, both included, oldest
// first; a person leaving twice comes twice. A failed read ends the rows there
// and `code` tells why.
std::vector<LeavingWithCadres> leavings_with_cadres(db::Database& db, const QDate& from, const QDate& to,
                                                   int* code = nullptr);
QString leavings_with_cadres_statement(db::Database& db);
db::Binds leavings_with_cadres_binds(const QDate& from, const QDate& to);

}  // namespace lists
