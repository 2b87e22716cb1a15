#pragma once
// The e-mail addresses of the identity records of active staff or of leavers
// (`int1`), in ranges of main units and titles, all of them or only those with
// or without an address; a row is flagged "?" when its registry number stands
// in the other cadre table too. One statement, values bound.
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"

namespace lists {

struct Int1Choice {
  int fak1 = 0, fak2 = 0, unv1 = 0, unv2 = 0;  // both bounds inclusive
  int ia = 1;   // 1 every row, 2 with an address, 3 without one
  int cal = 1;  // 1 fpkad, 2 fterk
};

struct Int1Row {
  qint64 SIC_NUM = 0;
  QString ST, UNV_ADI, ADSOY;
  int KAD_ANA = 0;
  QString HIZ_ADI, INT_ADR;
};

QString int1_statement(db::Database& db, const Int1Choice& choice);
db::Binds int1_binds(const Int1Choice& choice);
// In registry-number order. A failed read ends the rows there; `code` tells why.
std::vector<Int1Row> int1_rows(db::Database& db, const frame::CodeLists* lists, const Int1Choice& choice,
                               int* code = nullptr);

void int1(frame::ScreenContext& context);

}  // namespace lists
