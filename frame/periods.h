#pragma once
// Lengths of service. A span is years, months and days counted on the
// calendar; a day total counts a month as 30 and a year as 360 days. The
// summing procedures add up a person's register rows (given here as plain
// structs, read by the callers) into ServiceTotals, the one set of totals the
// cadre screens, service printouts and seniority lists show and combine.
//
// Each procedure resets only the totals it owns; the combined totals read what
// the others left for the same person, so callers run these first:
// sum_leave_kind6, sum_insurance_service_days, military_service_duration,
// sum_resignation_gaps, sum_insurance_years_months_days, sum_debt_service (or
// compute_seniority), sum_insurance_m4b_days and set_gross_service.
#include <QDate>
#include <QString>
#include <optional>
#include <span>

namespace frame {

struct Span {
  int years = 0;
  int months = 0;
  int days = 0;
  bool operator==(const Span&) const = default;
};

// years × 360 + months × 30 + days
int day_total(const Span& span);

// Whole years from `birth` to `day`, a year completed on the birthday; a
// 29 February birthday completes on 1 March in a common year. 0 for a day
// before the birth or an invalid date.
int age_in_years(const QDate& birth, const QDate& day);
// The latest birth date of someone at least `years` old on `day`: the age is
// at least `years` exactly when the birth date is not after it.
QDate latest_birth_for_age(const QDate& day, int years);

// Zero for an empty start, a start of 1 January 1900, an empty end or an end
// before the start. Days run 0..29, months 0..11.
Span date_difference(const QDate& start, const QDate& end);

// "3 Yıl 1 Ay 26 Gün"; parts that are 0 are left out, so without years the
// text begins with a blank (" 2 Ay 5 Gün") and a zero span gives "".
QString duration_text(const QDate& start, const QDate& end);

// One row of fsb (insurance periods); all REAL in the table.
struct InsurancePeriod {
  double kur_kod = 0;  // 1 SSK public, 2 SSK private, 3 Bağ-Kur, above 3 others
  double gun_top = 0;  // days of the period
  double gun = 0, ay = 0, yil = 0;
  double y18 = 0;     // days before age 18
  double aogs = 0;    // days during lower education
  double g75 = 0;     // private-sector days countable by education
  double m4b = 0;     // days as 4/B contract staff
  double kiddkt = 0;  // 1: counts for seniority
};

// One row of fborc (bought-back service).
struct DebtPeriod {
  int bor_kod = 0;  // 1: military service bought back
  int gun = 0, ay = 0, yil = 0;
};

// One row of fizin (leave); only kind 6, unpaid leave, is summed.
struct LeavePeriod {
  QDate bas_tar;
  QDate bit_tar;
  int izi_kod = 0;
};

// One row of fist (gap after a resignation).
struct ResignationGap {
  double gun = 0, ay = 0, yil = 0;
};

// The fask row (military service).
struct MilitaryRecord {
  int ask_kod = 0;
  QDate bas_tar;
  QDate bit_tar;
};

// The seniority fields of the fpkad row: entry into civil service and the
// credited service.
struct CadreEntry {
  QDate mem_tar;
  int sig_gun = 0, sig_ay = 0, sig_yil = 0;
};

// _YIL, _AY, _GUN hold years, months, days and _GTOP a day total.
struct ServiceTotals {
  double BRUT_YIL = 0, BRUT_AY = 0, BRUT_GUN = 0;  // last span measured here
  int NET_YIL = 0, NET_AY = 0, NET_GUN = 0;        // seniority
  int BORC_YIL = 0, BORC_AY = 0, BORC_GUN = 0;     // bought-back service
  double BORC_GTOP = 0;
  double BORC_ASK_GTOP = 0;                                   // bought-back military service
  double UCR_YIL = 0, UCR_AY = 0, UCR_GUN = 0, UCR_GTOP = 0;  // unpaid leave
  double IST_YIL = 0, IST_AY = 0, IST_GUN = 0, IST_GTOP = 0;  // resignation gaps
  double ASK_YIL = 0, ASK_AY = 0, ASK_GUN = 0, ASK_GTOP = 0;  // military service
  QString ASK_IKZ;
  double SSK_KAM_YIL = 0, SSK_KAM_AY = 0, SSK_KAM_GUN = 0, SSK_KAM_GTOP = 0;
  double KAMDKTAL = 0;  // public-sector days that count for seniority
  double SSK_OZE_YIL = 0, SSK_OZE_AY = 0, SSK_OZE_GUN = 0, SSK_OZE_GTOP = 0;
  double SSK_OZE_G75_TOP = 0;
  double DIG_YIL = 0, DIG_AY = 0, DIG_GUN = 0, DIG_GTOP = 0;  // other insurance
  double XY18_GTOP = 0;
  double XAOGS_GTOP = 0;
  double BAG_YIL = 0, BAG_AY = 0, BAG_GUN = 0, BAG_GTOP = 0;  // Bağ-Kur
  double XAS_BAG_GTOP = 0;                                    // insurance kinds 7 and 9, deducted
  double M4B_YIL = 0, M4B_AY = 0, M4B_GUN = 0, M4B_GTOP = 0;
  double MBRUT_YIL = 0, MBRUT_AY = 0, MBRUT_GUN = 0, MBRUT_GTOP = 0;  // gross service
  double QSIG_YIL = 0, QSIG_AY = 0, QSIG_GUN = 0, QSIG_GTOP = 0;
  double XEKE_YIL = 0, XEKE_AY = 0, XEKE_GUN = 0, XEKE_GTOP = 0;
  double XKHA_YIL = 0, XKHA_AY = 0, XKHA_GUN = 0, XKHA_GTOP = 0;
  bool operator==(const ServiceTotals&) const = default;
};

// NET, BRUT and BORC years, months and days to 0.
void clear_date_difference(ServiceTotals& totals);

// The MBRUT fields: the span from entry into civil service to today.
void set_gross_service(ServiceTotals& totals, const QDate& mem_tar, const QDate& today);

// Seniority from entry into civil service to today plus credited and
// bought-back service. Without a cadre row (not active staff) nothing changes.
void compute_seniority(ServiceTotals& totals, const std::optional<CadreEntry>& cadre, std::span<const DebtPeriod> debts,
                       const QDate& today);

void sum_debt_service(ServiceTotals& totals, std::span<const DebtPeriod> debts);
void sum_insurance_service_days(ServiceTotals& totals, std::span<const InsurancePeriod> periods);
void sum_insurance_years_months_days(ServiceTotals& totals, std::span<const InsurancePeriod> periods);
void sum_insurance_m4b_days(ServiceTotals& totals, std::span<const InsurancePeriod> periods);
// Rows of other leave kinds may be passed; they are skipped.
void sum_leave_kind6(ServiceTotals& totals, std::span<const LeavePeriod> leaves);
void sum_resignation_gaps(ServiceTotals& totals, std::span<const ResignationGap> gaps);

// excluded_codes: the text of code 1/96/7, military statuses whose service
// does not count, each as two digits ("03,05").
void military_service_duration(ServiceTotals& totals, const std::optional<MilitaryRecord>& record,
                               const QString& excluded_codes);

// Total insured service.
void total_service_duration1(ServiceTotals& totals);
// Service counted for the E.K.E.A. seniority.
void total_service_duration2(ServiceTotals& totals);
// Service counted for the K.H.A. (acquired-right) seniority.
void total_service_duration3(ServiceTotals& totals);

}  // namespace frame
