#pragma once
// The staff recorded in fpkad (whatever their status) that hold a title: the
// holders of a cadre title in a unit with their latest education (`kadper`),
// and the staff of a service class by duty or cadre title and place
// (`sinper`). Each list is read in one statement, values bound, the names
// from the login's lists.
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"

namespace lists {

// ---------------------------------------------------------------- kadper

struct KadperChoice {
  bool unit_chosen = false;  // a row of the unit list picked; its three codes below
  int ana = 0, alt = 0, abd = 0;
  int title = 0;  // 0: every title of the unit
};

// What a choice selects: the staff of a unit (at its level), the holders of a
// title in every unit, nothing (the list emptied), or no valid unit (a
// department without a sub-unit: the list stays as it was).
enum class KadperSelection { unit, title, nothing, unchanged };
KadperSelection kadper_selection(const KadperChoice& choice);

struct KdpqRow {
  qint64 SIC_NUM = 0;
  QString UNV_ADI, AD_SOY;
  int KAD_DER = 0;
  QString ANA_HIZ, ABD_HIZ, EGI_DUR;
};

// The statement of a unit or title selection (the others send none).
QString kadper_statement(db::Database& db, const KadperChoice& choice);
db::Binds kadper_binds(const KadperChoice& choice);
// A failed read ends the rows there; `code` tells why. `read`: the rows the statement gave
// (a person once per education row).
std::vector<KdpqRow> kadper_rows(db::Database& db, const frame::CodeLists* lists, const KadperChoice& choice,
                                 int* code = nullptr, qint64* read = nullptr);

// ---------------------------------------------------------------- sinper

inline constexpr int service_class_count = 9;
struct ServiceClass {
  const char* radio;
  int lower, upper;  // a title qualifies when lower < code < upper
  const char* text;  // the class text stored; empty: the title's own class (funv)
};
const ServiceClass& service_class(int value);  // 1 to 9

struct SinperChoice {
  int service_class = 9;
  int place = 1;       // ?YER: 1 duty unit, 2 cadre unit
  int title_kind = 1;  // ?UNV: 1 duty title, 2 cadre title
  int ana = 0, alt = 0, abd = 0;  // the unit chosen; ana 0: none
};

struct SinperRow {
  QString SIN_ADI, HIZ_ADI;
  qint64 SIC_NUM = 0;
  QString AD_SOY, UNV_ADI, KAD_DER;
  int UNV_KOD = 0;
};

QString sinper_statement(db::Database& db, const SinperChoice& choice);
db::Binds sinper_binds(const SinperChoice& choice);
std::vector<SinperRow> sinper_rows(db::Database& db, const frame::CodeLists* lists, const SinperChoice& choice,
                                   int* code = nullptr);

void kadper(frame::ScreenContext& context);
void sinper(frame::ScreenContext& context);

}  // namespace lists
