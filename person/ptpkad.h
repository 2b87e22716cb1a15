#pragma once
// `ptpkad`: the snapshots of cadre records that come from outside the
// program, one person's or everybody's in time order, each compared cell by
// cell with the snapshot of the same person listed before it.
#include <QDateTime>
#include <array>
#include <vector>

#include "person/person_register.h"

namespace person {

// The columns compared with the person's previous snapshot, in list order.
inline constexpr std::array<const char*, 14> ptpkad_compared = {
    "KAD_DER", "KAD_UNV", "GOR_UNV", "SON_TAR", "ASA_TAR", "EME_DER", "EME_KAD",
    "EME_TAR", "KAZ_DER", "KAZ_KAD", "KAZ_TAR", "ODE_DER", "ODE_KAD", "ODE_TAR"};

enum PtpkadStyle { unmarked = 0, same = 1, changed = 2 };

struct PtpkadRow {
  db::Record row;
  SharedPerson person;
  std::array<int, ptpkad_compared.size()> style{};  // by ptpkad_compared
};

// One person's snapshots (sic_num not 0) or everybody's, by number and moment,
// with each person's identity and cadre, in one statement; the unit rule of the
// person lists applies. A person's first snapshot stays unmarked.
std::vector<PtpkadRow> ptpkad_rows(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                                   int* code = nullptr);

// The moment of a change from KTS: characters 1 to 5 the day number, 6 to 12
// the time count (hundredths of a second after midnight, plus 1).
QDate ptpkad_day(const QString& kts);
QTime ptpkad_time(const QString& kts);

void ptpkad(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
