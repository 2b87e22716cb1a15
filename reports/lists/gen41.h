#pragma once
// Active staff of this university in ranges of main units and titles with the
// time passed since one chosen date of their cadre record (`gen41`), marked
// when they had unpaid leave in a date range: one statement a fill, the mark
// read in it; the rows then corrected by hand (moved, removed, changed, added
// through the row form) and given out as a printed list and a sheet.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "person/person_list_print.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace lists {

inline constexpr int gen41_date_kinds = 6;
// The radio text (" Memuriyete giriş" ...) and the printed list's title of a date kind 1 to 6.
QString gen41_date_kind_text(int kind);
QString gen41_print_title(int kind);

struct Gen41Choice {
  int fak1 = 0, fak2 = 0, unv1 = 101, unv2 = 300;
  int unit_basis = 1;   // ?XS1 "Hizmet": 1 cadre unit, 2 duty unit (range and order)
  int title_basis = 2;  // ?XS2 "Ünvan": 1 cadre title, 2 duty title (range and order)
  int date_kind = 1;    // ?SECIM1
  QDate tar1, tar2;
  bool in_range_only = false;  // ?AA "Tarih Aralığını Dikkate Al"
};

struct Gen41Row {
  qint64 SIC_NUM = 0;
  QString UNVAN, AD_SOY, BIRIM;
  double KHA_GOS = 0;
  QString UI;  // "X": unpaid leave overlapping the range
  QDate TAR;
  int GUN = 0, AY = 0, YIL = 0;
};

QString gen41_statement(db::Database& db, const Gen41Choice& choice);
db::Binds gen41_binds(const Gen41Choice& choice);
// The rows as the statement orders them, their elapsed time up to `today`. A
// failed read ends the rows there; `code` tells why.
std::vector<Gen41Row> gen41_rows(db::Database& db, const frame::CodeLists* lists, const Gen41Choice& choice,
                                 const QDate& today, int* code = nullptr);

// A row as the list holds it, and back.
person::PersonListRow gen41_list_row(const Gen41Row& row);
Gen41Row gen41_row_of(const person::PersonListRow& row);

inline constexpr int gen41_rows_per_page = 50;
person::ListPrintLayout gen41_print_layout(int date_kind);
std::vector<report::Values> gen41_print_rows(const std::vector<Gen41Row>& rows);
// "05 / 11 / 23": days, months, years.
QString gen41_elapsed_text(const Gen41Row& row);

sheet::Workbook gen41_workbook(const std::vector<Gen41Row>& rows, const QDate& today);

void gen41(frame::ScreenContext& context);

}  // namespace lists
