#pragma once
// The leaving events of a period with both cadre records of the leaver read
// beside them: the leaver's (fterk), the active one (fpkad) and the identity
// row (pnk), joined in one bound statement, so a list tests its ranges
// without a read per event.
#include <QDate>
#include <QString>
#include <vector>

#include "platform/db/database.h"

namespace lists {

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
