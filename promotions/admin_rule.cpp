/*
 * Decides who appears in the administrative lists and which degree and step each of the three
 * tracks moves to. admin_period_rows and admin_month_rows filter the cadre, then make an AdminWork
 * and run the EM, KHA and GA rules on it for the tracks concerned. The KHA and GA rules also look
 * at the working values of the other tracks, so the order of the calls can change the result. A
 * rule advances its track, leaves it alone or, for EM and KHA, sets left_out, which keeps the row
 * being worked out off the list.
 */
#include "promotions/admin_rule.h"

namespace promotions {

namespace {

bool at(const Track& t, int degree, int step) { return t.degree == degree && t.step == step; }

// A track moves to `step` (and `degree`): its new text and the row's date, one year on from its own.
void advance(const Track& read, Track& work, QString& text, QDate& tar, int degree, int step) {
  work.degree = degree;
  work.step = step;
  text = degree_step_text(degree, step);
  tar = one_year_later(read.date);
}

bool at_ceiling_of_post(const AdminCadre& c, int n) {
  const int top = admin_step_ceiling(n);
  return c.post_degree == n && at(c.em, n, top) && at(c.kha, n, top) && at(c.ga, n, top);
}

}  // namespace

int admin_step_ceiling(int degree) {
  switch (degree) {
    case 1: return 4;
    case 2: return 6;
    case 3: return 8;
    default: return 9;
  }
}

// The texts before and after start out equal, so a track no rule moves shows no change in the row.
AdminWork::AdminWork(const AdminCadre& c) : read(c), em(c.em), kha(c.kha), ga(c.ga) {
  eme1 = eme2 = degree_step_text(c.em.degree, c.em.step);
  kaz1 = kaz2 = degree_step_text(c.kha.degree, c.kha.step);
  ode1 = ode2 = degree_step_text(c.ga.degree, c.ga.step);
}

void admin_next_step_em(AdminWork& w) {
  const int P = w.read.post_degree, D = w.em.degree, K = w.em.step;
  const auto up = [&] { advance(w.read.em, w.em, w.eme2, w.tar, D, K + 1); };
  if (D == 1 && K == 4) return;
  // Above the post's degree number, steps 1 and 2 advance and step 3 leaves the person out: with
  // post 5, 6/2 goes to 6/3, while 6/3 drops out. Other steps stay as they are.
  if (D > P) {
    if (K == 1 || K == 2) up();
    else if (K == 3) w.left_out = true;
    return;
  }
  if (D < P) return up();
  if (K == admin_step_ceiling(P)) return;
  // At the post's own degree step 3 leaves the person out, except for post 1, where 1/3 goes to
  // 1/4. With post 4, 4/5 goes to 4/6 and 4/9 stays.
  if (P >= 2 && K == 3) {
    w.left_out = true;
    return;
  }
  up();
}

void admin_next_step_kha(AdminWork& w) {
  const int P = w.read.post_degree, D = w.kha.degree, K = w.kha.step;
  const auto up = [&] { advance(w.read.kha, w.kha, w.kaz2, w.tar, D, K + 1); };
  if (D == 1 && K == 4) return;
  if (D > P && K == 3) {
    w.left_out = true;
    return;
  }
  // Tested ahead of the rules for the post's own degree: with post 4 and equal dates, KHA 4/3
  // beside GA 4/2 goes to 4/4 instead of leaving the person out.
  if (same_date(w.read.kha.date, w.read.ga.date) && (D != w.ga.degree || K != w.ga.step)) return up();
  if (D != P) return up();  // below the post at 1 or 2, above it, or below at another step
  if (K == admin_step_ceiling(P)) return;
  // Three tracks together at step 3 stay put without leaving the person out, so this has to come
  // before the next test.
  if (w.em.degree == D && w.ga.degree == D && w.em.step == K && w.ga.step == K && K == 3) return;
  if (P >= 2 && K == 3) {
    w.left_out = true;
    return;
  }
  up();
}

void admin_next_step_ga(AdminWork& w) {
  const int P = w.read.post_degree, D = w.ga.degree, K = w.ga.step;
  const auto up = [&] { advance(w.read.ga, w.ga, w.ode2, w.tar, D, K + 1); };
  if (D == 1 && K == 4) return;
  const AdminCadre& r = w.read;
  // Looks at the tracks as read, so steps that EM and KHA have just made do not alter this test.
  if (same_month(r.em.date, r.kha.date) && same_month(r.kha.date, r.ga.date) &&
      r.ga.degree != r.em.degree && r.ga.degree != r.kha.degree)
    return;
  // Step 3 above the post's degree number moves to the next lower number at step 1: with post 4,
  // 5/3 becomes 4/1.
  if (D > P && K == 3) return advance(w.read.ga, w.ga, w.ode2, w.tar, D - 1, 1);
  if (D != P) return up();
  if (K == admin_step_ceiling(P)) return;
  if (P >= 2 && w.em.degree == D && w.kha.degree == D && w.em.step == 3 && w.kha.step == 3 && K == 3) return;
  up();
}

const std::array<QString, 12>& admin_option_names() {
  static const std::array<QString, 12> names = {"SOKE", "DK14", "ODET", "KAZT", "MEMT", "KDR2",
                                                "KDR3", "KDR4", "KDR5", "KDR6", "KDR7", "GASEKO"};
  return names;
}

const std::array<QString, 12>& admin_option_captions() {
  static const std::array<QString, 12> captions = {
      QStringLiteral("Tarih (son=ode=kaz=eme) ise listeye alma"),
      QStringLiteral("Der./kad (eme,kaz,ode) ,  1/4 ise listeye alma"),
      QStringLiteral("Görev süresi son tarihi = Ödemeye esas tarihi ise listeye alma"),
      QStringLiteral("Görev süresi son tarihi = Kazanılmış hak aylığı tarihi ise listeye alma"),
      QStringLiteral("Memuriyete giriş tarihi 365 günden az  ise listeye alma"),
      QStringLiteral("Kadder = 2 ve eme,kaz,ode = 2/6 ise listeye alma"),
      QStringLiteral("Kadder = 3 ve eme,kaz,ode = 3/8 ise listeye alma"),
      QStringLiteral("Kadder = 4 ve eme,kaz,ode = 4/9 ise listeye alma"),
      QStringLiteral("Kadder = 5 ve eme,kaz,ode = 5/9 ise listeye alma"),
      QStringLiteral("Kadder = 6 ve eme,kaz,ode = 6/9 ise listeye alma"),
      QStringLiteral("Kadder = 7 ve eme,kaz,ode = 7/9 ise listeye alma"),
      QStringLiteral("Gün,ay (son=ode=kaz=eme) ise listeye alma")};
  return captions;
}

namespace {

AdminRuleRow row_of(const AdminWork& w) { return {w.ode1, w.kaz1, w.eme1, w.ode2, w.kaz2, w.eme2, w.tar}; }

bool all_at(const AdminCadre& c, int degree, int step) { return at(c.em, degree, step) && at(c.kha, degree, step) && at(c.ga, degree, step); }

bool son_meets_track(const AdminCadre& c) {
  return same_date(c.son_tar, c.ga.date) || same_date(c.son_tar, c.kha.date) || same_date(c.son_tar, c.em.date);
}

bool son_day_month_of_all(const AdminCadre& c) {
  return same_day_month(c.son_tar, c.ga.date) && same_day_month(c.son_tar, c.kha.date) && same_day_month(c.son_tar, c.em.date);
}

// Days since civil-service entry below `days`; an entry date not given skips nothing.
bool entered_less_than(const AdminCadre& c, const QDate& today, int days) {
  // The month list passes 366 and the period list 365, so someone on exactly day 365 is skipped
  // only by the former.
  return c.mem_tar.isValid() && c.mem_tar.daysTo(today) < days;
}

}  // namespace

std::vector<AdminRuleRow> admin_period_rows(const AdminCadre& c, const Period& period, const AdminOptions& o,
                                            const QDate& today) {
  if (o.TRF && c.trf_lst == 0) return {};
  const bool em = is_due(c.em.date, period), kha = is_due(c.kha.date, period), ga = is_due(c.ga.date, period);
  if (!em && !kha && !ga) return {};
  if (o.SOKE && son_meets_track(c)) return {};
  if (o.DK14 && all_at(c, 1, 4)) return {};
  if (o.ODET && same_date(c.ga.date, c.son_tar)) return {};
  if (o.KAZT && same_date(c.kha.date, c.son_tar)) return {};
  if (o.MEMT && entered_less_than(c, today, 365)) return {};
  for (int n = 2; n <= 7; ++n)
    if (o.KDR[size_t(n - 2)] && at_ceiling_of_post(c, n)) return {};
  if (o.GASEKO && son_day_month_of_all(c)) return {};
  AdminWork w(c);
  if (em) admin_next_step_em(w);
  if (w.left_out) return {};
  if (kha) admin_next_step_kha(w);
  if (w.left_out) return {};
  // left_out needs no test after this call, because the GA rule never sets it.
  if (ga) admin_next_step_ga(w);
  return {row_of(w)};
}

std::vector<AdminRuleRow> admin_month_rows(const AdminCadre& c, int month, const QDate& today) {
  if (c.trf_lst == 0) return {};
  if (son_meets_track(c) || all_at(c, 1, 4) || entered_less_than(c, today, 366)) return {};
  for (int n = 2; n <= 7; ++n)
    if (at_ceiling_of_post(c, n)) return {};
  const bool em = in_month(c.em.date, month), kha = in_month(c.kha.date, month), ga = in_month(c.ga.date, month);
  if (!em && !kha && !ga) return {};
  if (son_day_month_of_all(c)) return {};
  AdminWork w(c);
  if (em && kha && ga) {
    if (c.em.date.day() == c.kha.date.day()) {  // one day for EM and KHA, GA on it or not
      admin_next_step_em(w);
      admin_next_step_kha(w);
      admin_next_step_ga(w);
      if (w.left_out) return {};
      return {row_of(w)};
    }
    // EM falls on another day than KHA, so the month can give two rows. With post 5 and all tracks
    // at 5/4, the first row shows KHA and GA going to 5/5 with EM still at 5/4; the second starts
    // from 5/5 for those two and moves EM alone. If EM is left out, the first row stands by
    // itself.
    admin_next_step_kha(w);
    admin_next_step_ga(w);
    if (w.left_out) return {};
    std::vector<AdminRuleRow> out{row_of(w)};
    admin_next_step_em(w);
    if (w.left_out) return out;
    AdminRuleRow second = row_of(w);
    second.ode1 = w.ode2;  // only the EM values differ in the second row
    second.kaz1 = w.kaz2;
    out.push_back(second);
    return out;
  }
  // EM alone gives a row; KHA or GA alone, or two of the three, give none.
  if (em && !kha && !ga) {
    admin_next_step_em(w);
    if (w.left_out) return {};
    return {row_of(w)};
  }
  return {};
}

}  // namespace promotions
