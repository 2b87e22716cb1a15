#pragma once
// The academic cadre blockage list (`riko`): holders of the chosen cadre
// titles in the chosen main units whose cadre degree and payment-basis degree
// and step are the combination asked (0: any), in one statement, values bound,
// the names from the login's lists; its sheet.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"

namespace headcount {

struct RikoChoice {
  int fak1 = 0, fak2 = 0, unv1 = 100, unv2 = 110;
  int kad_der = 0, ode_der = 0, ode_kad = 0;  // 0: any
};

struct RikoRow {
  qint64 SIC_NUM = 0;
  QString AD_SOY, UNV_ADI, HIZ_ADI, KAD_DER, ODE;
  QDate ODE_TAR;
  QString EME;
  QDate EME_TAR;
};

QString riko_statement(db::Database& db, const RikoChoice& choice);
db::Binds riko_binds(const RikoChoice& choice);
// In cadre-unit and title order. A failed read ends the rows there; `code` tells why.
std::vector<RikoRow> riko_rows(db::Database& db, const frame::CodeLists* lists, const RikoChoice& choice,
                               int* code = nullptr);

void riko(frame::ScreenContext& context);

}  // namespace headcount
