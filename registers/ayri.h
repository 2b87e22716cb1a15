#pragma once
// `ayri` (188): the leavers register. One fayri row per leaving event, listed
// with the leaver's cadre as the leavers' table keeps it and the identity
// record's numbers and contacts, filtered by dates, titles and the reason.
#include <QDate>
#include <unordered_map>
#include <memory>

#include "person/person_register.h"

namespace registers {

inline constexpr int ayri_rights_group = 12;

struct AyriFilter {
  qint64 sic_num = 0;  // 0: every leaver
  bool dates = false;  // "Tarih...."
  QDate from, to;
  bool titles = false;  // "Ünvan ......"
  int title_low = 0, title_high = 0;
  QString reason;  // the reason text must begin with it, letter case as typed
};

// What the list shows of a leaver besides the fayri row.
struct LeaverColumns {
  QString UNV_ADI, KAD_DER, HIZ_ADI, ABD_ADI;  // from fterk; blank without a row there
  QString AD_SOY, TC_NUM, EME_NUM, EV_TEL, CEP_TLF, INT_ADR;  // from pnk
};

struct LeaverRow {
  db::Record row;  // fayri
  LeaverColumns shown;
};

// "Tarih1, tarih2 den büyük olamaz.." for a turned-round date range that is ticked.
QString leaver_range_refusal(const AyriFilter& f);

// The statement of the list and its values.
QString leaver_rows_statement(db::Database& db, const frame::LoginState& state, const AyriFilter& f, db::Binds& binds);
// The list in one statement; rows the user may not see and rows the filters
// refuse are never read.
std::vector<LeaverRow> leaver_rows(db::Database& db, const frame::LoginState& state, const AyriFilter& f,
                                   int* code = nullptr);

struct AyriInput {
  AyriInput(db::Database& db, frame::LoginState& state) : db(db), state(state) {}
  db::Database& db;
  frame::LoginState& state;
  AyriFilter filter;
  // The derived columns of the last fill, by registry number and leaving date;
  // rows written since show them blank until the next fill.
  std::unordered_map<qint64, LeaverColumns> shown;

  const LeaverColumns& of(const db::Record& fayri) const;
  std::vector<db::Record> take(std::vector<LeaverRow> rows);
  db::Record fresh_row() const;  // a new row with the proposed leaver number

 private:
  // The list asks for every column of a row in turn: the row found last is asked first.
  mutable qint64 last_key_ = -1;
  mutable const LeaverColumns* last_ = nullptr;
};

frame::RegisterDecl ayri_decl(std::shared_ptr<AyriInput> input);

// "AYRILAN PERSONEL LİSTESİ": the rows as the list shows them.
sheet::ListExport ayri_sheet(const AyriInput& input, const std::vector<db::Record>& rows, const QDate& today);

void ayri(frame::ScreenContext& context, qint64 sic_num);

}  // namespace registers
