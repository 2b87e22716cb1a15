/*
 * Measures spans between dates, adds up register rows into the shared ServiceTotals and combines
 * those into three service lengths. date_difference counts on the calendar; the sums carry 30 days
 * into a month and 12 months into a year, which leaves their day total unchanged. The combined
 * totals read day totals and not the year, month and day parts, so a summing function that has not
 * run for this person leaves an old or zero value in the result. compute_seniority works on the
 * parts instead.
 */
#include "frame/periods.h"

#include <cmath>

#include "platform/text/day_numbers.h"

namespace frame {

namespace {

struct YearsMonthsDays {
  double years = 0, months = 0, days = 0;
};

// Carries whole months out of the days, searching k = 1..limit for the first
// 30 × k above the days. Sums at or beyond 30 × limit, and negative sums, are
// left as they are: old records rely on that.
template <typename T>
void carry_days(T& days, T& months, int limit) {
  // 65 days stop at k = 3, as 90 is the first multiple above them: 60 days go, 2 months come and 5
  // days stay.
  for (int k = 1; k <= limit; ++k) {
    if (30 * k > days) {
      days -= 30 * (k - 1);
      months += k - 1;
      return;
    }
  }
}

template <typename T>
void carry_months(T& months, T& years, int limit) {
  for (int k = 1; k <= limit; ++k) {
    if (12 * k > months) {
      months -= 12 * (k - 1);
      years += k - 1;
      return;
    }
  }
}

template <typename T>
void carry_by_search(T& days, T& months, T& years, int limit) {
  carry_days(days, months, limit);
  carry_months(months, years, limit);
}

// Insurance day totals of 30 years (10,800 days) or more are shown as days
// only, and so are negative ones.
YearsMonthsDays split_by_search(double b) {
  YearsMonthsDays r;
  // 400 days stop at y = 2 (720 > 400), giving 1 year with 40 left; the month search then stops at
  // m = 2, giving 1 month 10 days.
  for (int y = 1; y <= 30; ++y) {
    if (360.0 * y > b) {
      r.years = y - 1;
      b -= 360.0 * (y - 1);
      break;
    }
  }
  for (int m = 1; m <= 12; ++m) {
    if (30.0 * m > b) {
      r.months = m - 1;
      b -= 30.0 * (m - 1);
      break;
    }
  }
  r.days = b;
  return r;
}

// Negative totals split downwards too: -10 days is -1 year 11 months 20 days.
YearsMonthsDays floor_split(double t) {
  YearsMonthsDays r;
  // Flooring the years first leaves a rest of 0 or more, so months come out as 0..11 and days
  // below 30 whatever the sign of the total.
  r.years = std::floor(t / 360.0);
  r.months = std::floor((t - 360.0 * r.years) / 30.0);
  r.days = t - 360.0 * r.years - 30.0 * r.months;
  return r;
}

double day_total(double years, double months, double days) { return years * 360 + months * 30 + days; }

// BRUT is shared: compute_seniority and military_service_duration both write it, so it holds the
// span of whichever wrote last.
void set_brut(ServiceTotals& t, const Span& s) {
  t.BRUT_YIL = s.years;
  t.BRUT_AY = s.months;
  t.BRUT_GUN = s.days;
}

QString clipped(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
  return s.left(n);
}

void store_floor_split(double total, double& gtop, double& yil, double& ay, double& gun) {
  const YearsMonthsDays r = floor_split(total);
  gtop = total;
  yil = r.years;
  ay = r.months;
  gun = r.days;
}

// The summed day totals every combined total starts from.
double added_service(const ServiceTotals& t) {
  return t.MBRUT_GTOP + t.M4B_GTOP + t.SSK_OZE_GTOP + t.SSK_KAM_GTOP + t.BAG_GTOP + t.BORC_GTOP + t.ASK_GTOP +
         t.DIG_GTOP;
}

}  // namespace

int day_total(const Span& span) { return span.years * 360 + span.months * 30 + span.days; }

// Days past 29 make a month, months past 11 a year.
static void carry(int& part, int& whole, int size) {
  // One step is enough here: date_difference brings at most 59 days and 13 months.
  if (part >= size) {
    part -= size;
    ++whole;
  }
}

// The same counting through QDate, for starts in the first years of the calendar (QDate has no year 0).
static Span date_difference_by_dates(const QDate& start, const QDate& end, int ds, int ms, int ys, int de, int me, int ye) {
  // Each branch mirrors one in date_difference, with the anchor as a real QDate; a change to the
  // counting has to be made in both.
  int days = 0, months = 0;
  QDate anchor;
  if (ms < 12) {
    if (de < ds) {
      anchor = QDate(ys, ms + 1, 1);
      days = int(start.daysTo(anchor));
    } else {
      anchor = QDate(ys, ms, 1);
      days = 1 - ds;
    }
  } else {
    anchor = QDate(ys + 1, 1, 1);
    if (ds > 1) {
      days = int(start.daysTo(anchor)) - 1;
    } else {
      months = 1;
    }
  }
  days += de - 1;
  carry(days, months, 30);

  int years = ye - ys;
  anchor = anchor.addYears(years);
  if (anchor > QDate(ye, me, 1)) {
    --years;
    anchor = anchor.addYears(-1);
  }
  months += anchor.year() == ye ? me - anchor.month() : 12 - anchor.month() + me;
  carry(months, years, 12);
  return {years, months, days};
}

Span date_difference(const QDate& start, const QDate& end) {
  const qint64 s = text::day_number(start);
  if (s == 0 || s == text::day_number_1900_01_01 || !end.isValid() || end < start) return {};

  // One calendar conversion per date, not one per part.
  int ds, ms, ys, de, me, ye;
  start.getDate(&ys, &ms, &ds);
  end.getDate(&ye, &me, &de);
  if (ys == ye && ms == me) return {0, 0, de - ds};

  // The anchor is always the first day of a month, kept as its year and month: no calendar
  // conversions for it (everybody's totals take some 100,000 differences). A start in December
  // counts its month as 30 days, whatever its length.
  if (ys < 2) return date_difference_by_dates(start, end, ds, ms, ys, de, me, ye);
  int days = 0, months = 0, ay = ys, am = ms;
  if (ms < 12) {
    if (de < ds) {
      am = ms + 1;
      // From 20 March 2020 to 5 January 2023, 12 days are left of March, counting the 20th, and
      // the anchor moves to 1 April.
      days = start.daysInMonth() - ds + 1;
    } else {
      days = 1 - ds;
    }
  } else {
    ay = ys + 1;
    am = 1;
    if (ds > 1) {
      days = 31 - ds;
    } else {
      // 1 December counts as a whole month at once: up to 5 January that makes 1 month 4 days.
      months = 1;
    }
  }
  // The anchor is day 1 of its month, so the end adds de - 1 days: the example reaches 12 + 4 =
  // 16.
  days += de - 1;
  carry(days, months, 30);

  int years = ye - ys;
  ay += years;
  // An anchor past the end's month steps back a year. In the example April 2023 is after January
  // 2023, so the years drop from 3 to 2 and the anchor year becomes 2022.
  if (ay > ye || (ay == ye && am > me)) {
    --years;
    --ay;
  }
  // The example gives 12 - 4 + 1 = 9, so the span is 2 years 9 months 16 days.
  months += ay == ye ? me - am : 12 - am + me;
  carry(months, years, 12);
  return {years, months, days};
}

QString duration_text(const QDate& start, const QDate& end) {
  const Span s = date_difference(start, end);
  QString text;
  if (s.years != 0) text = QString::number(s.years) + QStringLiteral(" Yıl");
  if (s.months != 0) text = clipped(text) + QLatin1Char(' ') + QString::number(s.months) + QStringLiteral(" Ay");
  if (s.days != 0) text = clipped(text) + QLatin1Char(' ') + QString::number(s.days) + QStringLiteral(" Gün");
  return text;
}

void clear_date_difference(ServiceTotals& t) {
  t.NET_YIL = t.NET_AY = t.NET_GUN = 0;
  t.BORC_YIL = t.BORC_AY = t.BORC_GUN = 0;
  set_brut(t, {});
}

void set_gross_service(ServiceTotals& t, const QDate& mem_tar, const QDate& today) {
  const Span s = date_difference(mem_tar, today);
  t.MBRUT_YIL = s.years;
  t.MBRUT_AY = s.months;
  t.MBRUT_GUN = s.days;
  t.MBRUT_GTOP = day_total(s);
}

void compute_seniority(ServiceTotals& t, const std::optional<CadreEntry>& cadre, std::span<const DebtPeriod> debts,
                       const QDate& today) {
  if (!cadre) return;
  const Span brut = date_difference(cadre->mem_tar, today);
  set_brut(t, brut);
  if (text::day_number(cadre->mem_tar) == 0) {
    clear_date_difference(t);
    return;
  }
  // Has to come before the sums below, which read the BORC parts it leaves.
  sum_debt_service(t, debts);

  int days = brut.days + cadre->sig_gun + t.BORC_GUN;
  int months = brut.months + cadre->sig_ay + t.BORC_AY;
  int years = brut.years + cadre->sig_yil + t.BORC_YIL;
  // Exactly 30 days and exactly 12 months are shown as such, not carried.
  if (days > 30 && days < 60) {
    days -= 30;
    months += 1;
  }
  // 65 days become 5 days and 2 months. Two months are the most taken out, so 95 days end as 35.
  if (days > 59) {
    days -= 60;
    months += 2;
  }
  if (months > 12 && months < 24) {
    months -= 12;
    years += 1;
  }
  if (months > 23) {
    months -= 24;
    years += 2;
  }
  // Negative credited service borrows up to three months: -40 days become 20 days and 2 months
  // fewer. Days borrow before months, since this can push the months below 0.
  for (int i = 0; i < 3; ++i) {
    if (days < 0) {
      days += 30;
      months -= 1;
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (months < 0) {
      months += 12;
      years -= 1;
    }
  }
  t.NET_YIL = years;
  t.NET_AY = months;
  t.NET_GUN = days;
}

void sum_debt_service(ServiceTotals& t, std::span<const DebtPeriod> debts) {
  int days = 0, months = 0, years = 0;
  int military_days = 0, military_months = 0, military_years = 0;
  for (const DebtPeriod& d : debts) {
    days += d.gun;
    months += d.ay;
    years += d.yil;
    if (d.bor_kod == 1) {
      military_days += d.gun;
      military_months += d.ay;
      military_years += d.yil;
    }
  }
  t.BORC_ASK_GTOP = day_total(military_years, military_months, military_days);
  carry_by_search(days, months, years, 10);
  t.BORC_GUN = days;
  t.BORC_AY = months;
  t.BORC_YIL = years;
  t.BORC_GTOP = day_total(years, months, days);
}

void sum_insurance_service_days(ServiceTotals& t, std::span<const InsurancePeriod> periods) {
  double kam = 0, kamdktal = 0, oze = 0, g75 = 0, dig = 0, y18 = 0, aogs = 0;
  for (const InsurancePeriod& p : periods) {
    // Rows with m4b days are left out because added_service brings those days in through M4B_GTOP.
    if (p.kur_kod == 1 && p.m4b == 0) kam += p.gun_top;
    if (p.kur_kod == 1 && p.kiddkt == 1) kamdktal += p.gun_top - p.y18 - p.aogs;
    if (p.kur_kod == 2) {
      oze += p.gun_top;
      g75 += p.g75;
    }
    // Kind 3 adds only to y18 and aogs here; its length comes from
    // sum_insurance_years_months_days.
    if (p.kur_kod > 3) dig += p.gun_top;
    aogs += p.aogs;
    y18 += p.y18;
  }
  t.SSK_KAM_GTOP = kam;
  t.KAMDKTAL = kamdktal;
  t.SSK_OZE_GTOP = oze;
  // The floor is taken once over the sum: rows of 101 and 102 days give 152, where flooring each
  // row would give 151.
  t.SSK_OZE_G75_TOP = std::floor(g75 * 0.75);
  t.DIG_GTOP = dig;
  t.XY18_GTOP = y18;
  t.XAOGS_GTOP = aogs;

  const YearsMonthsDays k = split_by_search(kam);
  t.SSK_KAM_YIL = k.years;
  t.SSK_KAM_AY = k.months;
  t.SSK_KAM_GUN = k.days;
  const YearsMonthsDays o = split_by_search(oze);
  t.SSK_OZE_YIL = o.years;
  t.SSK_OZE_AY = o.months;
  t.SSK_OZE_GUN = o.days;
  const YearsMonthsDays d = split_by_search(dig);
  t.DIG_YIL = d.years;
  t.DIG_AY = d.months;
  t.DIG_GUN = d.days;
}

void sum_insurance_years_months_days(ServiceTotals& t, std::span<const InsurancePeriod> periods) {
  double days = 0, months = 0, years = 0;
  double other_days = 0, other_months = 0, other_years = 0;
  for (const InsurancePeriod& p : periods) {
    if (p.kur_kod == 3) {
      days += p.gun;
      months += p.ay;
      years += p.yil;
    } else if (p.kur_kod == 7 || p.kur_kod == 9) {
      // Kinds 7 and 9 are also above 3, so their gun_top is in DIG_GTOP; total_service_duration1
      // and 2 deduct the total collected here.
      other_days += p.gun;
      other_months += p.ay;
      other_years += p.yil;
    }
  }
  carry_by_search(days, months, years, 10);
  t.BAG_GUN = days;
  t.BAG_AY = months;
  t.BAG_YIL = years;
  t.BAG_GTOP = day_total(years, months, days);
  t.XAS_BAG_GTOP = day_total(other_years, other_months, other_days);
}

void sum_insurance_m4b_days(ServiceTotals& t, std::span<const InsurancePeriod> periods) {
  double total = 0;
  for (const InsurancePeriod& p : periods) total += p.m4b;
  store_floor_split(total, t.M4B_GTOP, t.M4B_YIL, t.M4B_AY, t.M4B_GUN);
}

void sum_leave_kind6(ServiceTotals& t, std::span<const LeavePeriod> leaves) {
  int days = 0, months = 0, years = 0;
  for (const LeavePeriod& l : leaves) {
    if (l.izi_kod != 6) continue;
    // The end day is not counted: a leave from 1 to 5 March adds 4 days.
    const Span s = date_difference(l.bas_tar, l.bit_tar);
    days += s.days;
    months += s.months;
    years += s.years;
  }
  // Exactly 30 days and exactly 12 months stay as they are.
  if (days > 30) carry_days(days, months, 20);
  if (months > 12) carry_months(months, years, 20);
  t.UCR_GUN = days;
  t.UCR_AY = months;
  t.UCR_YIL = years;
  t.UCR_GTOP = day_total(years, months, days);
}

void sum_resignation_gaps(ServiceTotals& t, std::span<const ResignationGap> gaps) {
  double days = 0, months = 0, years = 0;
  for (const ResignationGap& g : gaps) {
    days += g.gun;
    months += g.ay;
    years += g.yil;
  }
  t.IST_GTOP = day_total(years, months, days);
  // A single gap is shown as it was recorded.
  if (gaps.size() != 1) carry_by_search(days, months, years, 10);
  t.IST_GUN = days;
  t.IST_AY = months;
  t.IST_YIL = years;
}

void military_service_duration(ServiceTotals& t, const std::optional<MilitaryRecord>& record,
                               const QString& excluded_codes) {
  // Cleared first, so that a missing record or an excluded status gives 0 and not the values left
  // from before.
  t.ASK_YIL = t.ASK_AY = t.ASK_GUN = t.ASK_GTOP = 0;
  t.ASK_IKZ.clear();
  if (!record) return;
  const QString excluded = clipped(excluded_codes).left(50);
  const int k = record->ask_kod;
  // Two digits, as the codes are listed; everybody's totals at once look this up 10,000 times.
  const QChar digits[] = {QChar(u'0' + k / 10), QChar(u'0' + k % 10)};
  const QString code = k >= 0 && k <= 99 ? QString(digits, 2) : QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
  // A plain substring search: code 5 becomes "05" and is found in "03,05". The separators matter,
  // since "0305" would also match code 30.
  if (excluded.contains(code)) return;
  const Span s = date_difference(record->bas_tar, record->bit_tar);
  set_brut(t, s);
  t.ASK_GUN = s.days;
  t.ASK_AY = s.months;
  t.ASK_YIL = s.years;
  t.ASK_GTOP = day_total(s);
}

void total_service_duration1(ServiceTotals& t) {
  // Bought-back military service cancels out, being inside BORC_GTOP and deducted again; military
  // service itself enters through ASK_GTOP.
  const double total = added_service(t) - (t.IST_GTOP + t.UCR_GTOP + t.BORC_ASK_GTOP + t.XAS_BAG_GTOP);
  store_floor_split(total, t.QSIG_GTOP, t.QSIG_YIL, t.QSIG_AY, t.QSIG_GUN);
}

void total_service_duration2(ServiceTotals& t) {
  // Beyond the deductions of total_service_duration1, the y18 and aogs days go too; they were
  // summed over every insurance kind.
  const double total =
      added_service(t) - (t.IST_GTOP + t.UCR_GTOP + t.XAOGS_GTOP + t.XY18_GTOP + t.BORC_ASK_GTOP + t.XAS_BAG_GTOP);
  store_floor_split(total, t.XEKE_GTOP, t.XEKE_YIL, t.XEKE_AY, t.XEKE_GUN);
}

void total_service_duration3(ServiceTotals& t) {
  // Does not start from added_service. Private-sector days enter as three quarters of g75, and
  // KAMDKTAL already has y18 and aogs taken off, so neither is deducted again. Bought-back,
  // Bağ-Kur and other insurance days stay out.
  const double total =
      t.MBRUT_GTOP + t.M4B_GTOP + t.SSK_OZE_G75_TOP + t.KAMDKTAL + t.ASK_GTOP - t.IST_GTOP - t.UCR_GTOP;
  store_floor_split(total, t.XKHA_GTOP, t.XKHA_YIL, t.XKHA_AY, t.XKHA_GUN);
}

int age_in_years(const QDate& birth, const QDate& day) {
  if (!birth.isValid() || !day.isValid() || day < birth) return 0;
  int years = day.year() - birth.year();
  if (day.month() < birth.month() || (day.month() == birth.month() && day.day() < birth.day())) --years;
  return years;
}

// For 29 February 2024 and 18 years the result is 28 February 2006; someone born on 1 March 2006
// is still 17 that day.
QDate latest_birth_for_age(const QDate& day, int years) {
  // addYears turns 29 February into 28 February of a common year.
  return day.addYears(-years);
}

}  // namespace frame
