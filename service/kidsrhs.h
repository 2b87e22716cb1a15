#pragma once
// `kidsrhs`: the seniority periods of active staff. "Bul" lists the staff of a
// status within a range of cadre main units and cadre titles (or one person);
// "Hesap" fills each entry's periods from the registers, read once for the
// whole list, with the period arithmetic of the frame. Nothing is written.
#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "frame/screen_registry.h"
#include "platform/sheet/workbook.h"

namespace frame {
struct ServiceTotals;
}

namespace service {

// The 63 fields of an entry, by name, in order.
inline constexpr int seniority_field_count = 63;
const std::array<const char*, seniority_field_count>& seniority_field_names();

struct SeniorityEntry {
  qint64 SIC_NUM = 0;
  QString UNV_ADI, ADSOY, MEM_TARST;
  // EG, EA, EY, EGT ... SG, SA, SY, SGT, then SKDG, AOGS, Y18, O75 (fields 5 to 60).
  std::array<double, 56> periods{};
  QString DOG_TAR, TC_NUM;
  QDate MEM_TAR;

  // Field 1 to 63 as the list and the sheet show it.
  QVariant field(int number) const;
};

struct SeniorityFilter {
  qint64 sic_num = 0;  // set: that person only
  int status = 1;      // CAL_KOD
  int unit_low = 0, unit_high = 0, title_low = 0, title_high = 0;  // inclusive
};

// "Bul": one statement. Outside main unit 99 only the staff of the user's duty or cadre main unit.
std::vector<SeniorityEntry> find_seniority_staff(db::Database& db, const frame::LoginState& state,
                                                 const SeniorityFilter& f, int* code = nullptr);

// The periods of an entry from the person's totals.
void set_periods(SeniorityEntry& e, const frame::ServiceTotals& t);

// "Hesap": every entry's periods for the reference date; the registers are
// read once (one statement each), whatever the number of entries.
// `rows_read` (optional) gets the number of register rows read.
int compute_seniority_periods(db::Database& db, std::vector<SeniorityEntry>& entries, const QDate& reference,
                              qint64* rows_read = nullptr);

// The legend beside the list: field names and what they hold.
const std::vector<std::pair<QString, QString>>& seniority_legend();

// The sheet of the list ("KIDEM SÜRESİ LİSTESİ"), dated `today`.
sheet::Workbook seniority_sheet(const std::vector<SeniorityEntry>& entries, const QDate& today);

void kidsrhs(frame::ScreenContext& context, qint64 sic_num);

}  // namespace service
