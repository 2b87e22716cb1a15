/*
 * Decides whether one person goes on a monthly step-promotion list and what the row then says.
 * apply_rule drives it: a person with no due track is dropped first, then exclusion may leave the
 * person out, and only then do the due tracks go through next_step in turn. Degrees count
 * downwards here: 1/4 is the top, and a track whose degree number is greater than the post's is
 * still below the post. Everything works on the values passed in, so the outcome depends on the
 * arguments alone.
 */
#include "promotions/promotion_rule.h"

namespace promotions {

namespace {

bool at(const Track& t, int degree, int step) { return t.degree == degree && t.step == step; }

}  // namespace

// The validity tests are needed because Qt holds two null dates equal; without them two empty
// dates would match.
bool same_date(const QDate& a, const QDate& b) { return a.isValid() && b.isValid() && a == b; }
bool same_day_month(const QDate& a, const QDate& b) {
  return a.isValid() && b.isValid() && a.day() == b.day() && a.month() == b.month();
}
bool same_month(const QDate& a, const QDate& b) { return a.isValid() && b.isValid() && a.month() == b.month(); }
bool in_month(const QDate& d, int month) { return d.isValid() && d.month() == month; }
bool one_year_before(const QDate& earlier, const QDate& later) {
  return earlier.isValid() && later.isValid() && later.year() == earlier.year() + 1;
}

QString degree_step_text(int degree, int step) {
  return (QString::number(degree) + QLatin1Char('/') + QString::number(step)).left(4);
}

int step_ceiling(int degree) {
  switch (degree) {
    case 1: return 4;
    case 2: return 6;
    case 3: return 8;
    case 4: case 5: case 6: case 7: return 9;
    default: return 0;
  }
}

Period default_period(const QDate& today) {
  const QDate previous = today.addMonths(-1);
  return {QDate(previous.year(), previous.month(), 15), QDate(today.year(), today.month(), 14)};
}

// The year plays no part: for 15 February to 14 March, 20 February of any year is due and 15 March
// is not. An empty date has month 0 and so matches no real period.
bool is_due(const QDate& d, const Period& p) {
  return (d.month() == p.start.month() && d.day() >= p.start.day()) ||
         (d.month() == p.end.month() && d.day() <= p.end.day());
}

QDate one_year_later(const QDate& d) {
  if (!d.isValid()) return {};
  const int year = d.year() + 1;
  // The day is cut to the month's length first, since QDate would turn 29 February of a common
  // year into an invalid date.
  return QDate(year, d.month(), std::min(d.day(), QDate(year, d.month(), 1).daysInMonth()));
}

// With post degree 5: 7/2 moves to 7/3, 7/3 leaves the person out, 7/4 stays, 5/8 moves to 5/9,
// 5/9 stays. A track already above the post, such as 4/9, moves with no ceiling test.
StepResult next_step(const Track& t, int post_degree) {
  const StepResult same;
  const auto move = [&] { return StepResult{StepResult::moves, degree_step_text(t.degree, t.step + 1), one_year_later(t.date)}; };
  if (at(t, 1, 4)) return same;
  if (t.degree > post_degree) {
    if (t.step == 1 || t.step == 2) return move();
    if (t.step == 3) return {StepResult::leave_out, {}, {}};
    return same;
  }
  if (t.degree == post_degree) {
    const int ceiling = step_ceiling(t.degree);
    // Ceiling 0 means no ceiling; without the first test every step would count as having reached
    // it, and 9/2 at post degree 9 would never move.
    return ceiling && t.step >= ceiling ? same : move();
  }
  return move();
}

// Entry i belongs to entry i of switch_captions, so both arrays must be reordered together.
const std::array<QString, 13>& switch_names() {
  static const std::array<QString, 13> names = {"OKES", "EMSO", "SOKE", "DK14", "STOT", "STKT", "SONX",
                                                "KDR2", "KDR3", "KDR4", "KDR5", "KDR6", "KDR7"};
  return names;
}

const std::array<QString, 13>& switch_captions() {
  static const std::array<QString, 13> captions = {
      " Tarih(eme=kaz=ode) ve son(gün,ay) = ode(gün,ay) ve ode(yil)+1 = son(yil) ise listeye alma",
      " eme(gün,ay) = son(gün,ay) ve eme(yil)+1 = son(yil) ise listeye alma",
      " Görev süresi son tarihi = Kaz., emek., ode. tarihi,  ise listeye alma",
      " Der./kad (eme,kaz,ode) ,  1/4 ise listeye alma",
      " Görev süresi son tarihi = Ödemeye esas tarih,  ise listeye alma",
      " Görev süresi son tarihi = Kazanılmış hak tarih,  ise listeye alma",
      " Gün,Ay(son=eme=kaz=ode) ve Yıl(son + 1 = eme=kaz=ode) ise listeye alma",
      " Kadder = 2 ve eme,kaz,ode = 2/6 ise listeye alma",
      " Kadder = 3 ve eme,kaz,ode = 3/8 ise listeye alma",
      " Kadder = 4 ve eme,kaz,ode = 4/9 ise listeye alma",
      " Kadder = 5 ve eme,kaz,ode = 5/9 ise listeye alma",
      " Kadder = 6 ve eme,kaz,ode = 6/9 ise listeye alma",
      " Kadder = 7 ve eme,kaz,ode = 7/9 ise listeye alma"};
  return captions;
}

// The order of the tests fixes the number returned. A GA date equal to son_tar gives 4 while SOKE
// is set and 6 when only STOT is. The third test hangs on no switch.
int exclusion(const CadreTracks& c, const RuleParams& p) {
  const Switches& s = p.switches;
  const QDate &ga = c.ga.date, &kha = c.kha.date, &em = c.em.date, &son = c.son_tar;
  const int m1 = p.period.start.month(), m2 = p.period.end.month();
  if (s.OKES && same_date(ga, kha) && same_date(kha, em) && same_day_month(son, ga) && one_year_before(ga, son)) return 1;
  if (s.EMSO && same_day_month(son, em) && em.month() == p.ter_ay && one_year_before(em, son)) return 2;
  if (same_day_month(ga, son) && same_day_month(kha, son) && (ga.month() == m1 || ga.month() == m2) &&
      kha.year() == ga.year() && one_year_before(ga, son) && (em.month() != m1 || em.month() != m2))
    return 3;
  if (s.SOKE && (same_date(ga, son) || same_date(kha, son) || same_date(em, son))) return 4;
  if (s.DK14 && at(c.em, 1, 4) && at(c.kha, 1, 4) && at(c.ga, 1, 4)) return 5;
  if (s.STOT && same_date(ga, son)) return 6;
  if (s.STKT && same_date(kha, son)) return 7;
  // KDR starts at degree 2, hence the index n - 2. With post degree 3, all three tracks must stand
  // at 3/8.
  for (int n = 2; n <= 7; ++n) {
    const int k = step_ceiling(n);
    if (s.KDR[size_t(n - 2)] && c.post_degree == n && at(c.em, n, k) && at(c.kha, n, k) && at(c.ga, n, k)) return 8;
  }
  if (s.SONX && same_day_month(son, em) && same_day_month(son, kha) && same_day_month(son, ga) &&
      one_year_before(em, son) && one_year_before(kha, son) && one_year_before(ga, son))
    return 9;
  return 0;
}

std::optional<RuleRow> apply_rule(const CadreTracks& c, const RuleParams& p) {
  if (c.trf_lst == 0) return std::nullopt;
  const bool em_due = is_due(c.em.date, p.period), kha_due = is_due(c.kha.date, p.period),
             ga_due = is_due(c.ga.date, p.period);
  if (!em_due && !kha_due && !ga_due) return std::nullopt;
  if (exclusion(c, p)) return std::nullopt;
  RuleRow row;
  row.eme1 = row.eme2 = degree_step_text(c.em.degree, c.em.step);
  row.kaz1 = row.kaz2 = degree_step_text(c.kha.degree, c.kha.step);
  row.ode1 = row.ode2 = degree_step_text(c.ga.degree, c.ga.step);
  // EM, KHA, GA in turn: the last track that moves gives the row its date.
  const struct {
    bool due;
    const Track& track;
    QString& after;
  } tracks[] = {{em_due, c.em, row.eme2}, {kha_due, c.kha, row.kaz2}, {ga_due, c.ga, row.ode2}};
  // One leave_out drops the whole person, even if an earlier track has already moved. If every due
  // track is unchanged, the row is still returned, with equal before and after texts and an empty
  // tar.
  for (const auto& t : tracks) {
    if (!t.due) continue;
    const StepResult r = next_step(t.track, c.post_degree);
    if (r.kind == StepResult::leave_out) return std::nullopt;
    if (r.kind == StepResult::moves) {
      t.after = r.text;
      row.tar = r.date;
    }
  }
  return row;
}

}  // namespace promotions
