/*
 * Reads the cadre records for the promotion checks and judges each person's three pay tracks.
 * check_cadres streams the rows into plain structs; the functions after it need no database and
 * work on those values. check_rows, yearly_months and control_row each apply their own filters and
 * share the tests for a degree promotion and for all tracks at 1/4. run_promotion works out the
 * new steps from three ordered rule tables, one for each track, in which the first line that
 * applies decides. Its ceilings and outcomes differ from those of next_step in the promotion rule,
 * so a change to one does not carry over to the other.
 */
#include "promotions/step_check.h"

#include <algorithm>
#include <set>
#include "frame/education_levels.h"

namespace promotions {

// The select list is read by position in check_cadres, so a column added or moved here shifts the
// indexes there; the education code put in for %1 is column 23. The left join keeps cadres that
// have no pnk row.
QString check_cadres_statement(bool active_only) {
  // The last education is the person's latest row in graduation order, read inside
  // the same statement so the list costs one.
  QString sql = QStringLiteral(
      "SELECT p.sic_num, p.kad_unv, p.kad_der, p.kad_ana, p.kad_alt, p.gor_ana, p.gor_alt, p.trf_lst, p.son_tar, "
      "p.eme_der, p.eme_kad, p.eme_tar, p.kaz_der, p.kaz_kad, p.kaz_tar, p.ode_der, p.ode_kad, p.ode_tar, "
      "p.eme_gos, p.kha_gos, n.sic_num, n.per_adi, n.soy_adi, "
      "%1 FROM fpkad p LEFT JOIN pnk n ON n.sic_num = p.sic_num "
      "WHERE p.kad_unv >= :unv1 AND p.kad_unv <= :unv2 AND p.kad_ana >= :fak1 AND p.kad_ana <= :fak2 "
      "AND p.trf_lst <> 0").arg(frame::education::latest_education_code(QStringLiteral("fegi"), QStringLiteral("p.sic_num")));
  if (active_only) sql += QStringLiteral(" AND p.uni = 1 AND p.cal_kod = 1");
  return sql + QStringLiteral(" ORDER BY p.kad_ana, p.kad_alt, p.kad_abd, p.sic_num");
}

// Rows read before a failure are still returned, so the caller must look at `code` to know whether
// the list is complete. Reaching the end is reported as ok; `code` may be null.
std::vector<CheckCadre> check_cadres(db::Database& db, const CadreFilter& f, int* code) {
  db::Cursor c = db.stream(check_cadres_statement(f.active_only), {{":unv1", f.unv1}, {":unv2", f.unv2}, {":fak1", f.fak1}, {":fak2", f.fak2}});
  std::vector<CheckCadre> out;
  int st;
  while ((st = c.next()) == db::status::ok) {
    CheckCadre r;
    auto n = [&](int i) { return int(c.int_at(i)); };
    r.t.sic_num = c.int_at(0);
    r.title = n(1);
    r.t.post_degree = n(2);
    r.kad_ana = n(3);
    r.kad_alt = n(4);
    r.gor_ana = n(5);
    r.gor_alt = n(6);
    r.t.trf_lst = c.real_at(7);
    r.t.son_tar = c.date_at(8);
    r.t.em = {n(9), n(10), c.date_at(11)};
    r.t.kha = {n(12), n(13), c.date_at(14)};
    r.t.ga = {n(15), n(16), c.date_at(17)};
    r.eme_gos = c.real_at(18);
    r.kha_gos = c.real_at(19);
    // Column 20 is the joined pnk key, null when the join found no person; the names are then not
    // read.
    r.has_identity = !c.is_null(20);
    if (r.has_identity) {
      r.first_name = c.text_at(21, 45);
      r.surname = c.text_at(22, 45);
    }
    r.education = n(23);
    out.push_back(std::move(r));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

namespace {

bool at(const Track& t, int degree, int step) { return t.degree == degree && t.step == step; }
bool in_days(const QDate& d, int month, int g1, int g2) { return in_month(d, month) && d.day() >= g1 && d.day() <= g2; }
// Step 3 is the point where a degree promotion falls due; degree 1 is left out because no higher
// degree follows it.
bool degree_step_due(const Track& t) { return t.step == 3 && t.degree != 1; }

}  // namespace

bool degree_promotion_due(const CadreTracks& c) {
  return degree_step_due(c.em) || degree_step_due(c.kha) || degree_step_due(c.ga);
}

bool all_at_top(const CadreTracks& c) { return at(c.em, 1, 4) && at(c.kha, 1, 4) && at(c.ga, 1, 4); }

// A key for comparing days, not for ordering them: 15 March gives 1503 and 20 February gives 2002.
// An empty date gives 0, which no real date can.
int day_month(const QDate& d) { return d.isValid() ? d.day() * 100 + d.month() : 0; }

// One month later than default_period: opened on 10 December 2024, it runs from 15 December 2024
// to 14 January 2025.
Period check_period(const QDate& today) {
  const QDate next = QDate(today.year(), today.month(), 1).addMonths(1);
  return {QDate(today.year(), today.month(), 15), QDate(next.year(), next.month(), 14)};
}

// The period comes back unchanged if either end is in December when moving forward, or in January
// when moving back. Both ends move together or not at all.
Period shifted_period(const Period& p, int by) {
  const auto fits = [by](const QDate& d) { return by > 0 ? d.month() < 12 : d.month() > 1; };
  if (by == 0 || !fits(p.start) || !fits(p.end)) return p;
  // The same day of the next month; a day the month lacks goes to its last.
  const auto move = [by](const QDate& d) {
    const QDate first = QDate(d.year(), d.month(), 1).addMonths(by);
    return QDate(first.year(), first.month(), std::min(d.day(), first.daysInMonth()));
  };
  return {move(p.start), move(p.end)};
}

// Returns how many rows the person takes, 0 for none. `marks` is left untouched when one of the
// first three tests drops the person, but it is filled before the row count is known, so it can be
// set although the result is 0.
int check_rows(const CadreTracks& c, const CheckChoice& choice, CheckMarks* marks) {
  if (c.trf_lst == 0) return 0;
  if (choice.DK14 && all_at_top(c)) return 0;
  const bool em = is_due(c.em.date, choice.period), kha = is_due(c.kha.date, choice.period),
             ga = is_due(c.ga.date, choice.period);
  if (choice.OKETAR && !em && !kha && !ga) return 0;
  const bool due = degree_promotion_due(c);
  if (marks) {
    CheckMarks m;
    m.in_range = int(em) + int(kha) + int(ga);
    // Title mark 5 needs all three tracks in the range and at least one on a different day or
    // month from the others.
    if (em && kha && ga &&
        !(day_month(c.em.date) == day_month(c.kha.date) && day_month(c.kha.date) == day_month(c.ga.date)))
      m.title = 5;
    const auto on_term_end = [&](const QDate& d) {
      // Only day and month are compared, so a term ending in another year still marks the date 4;
      // an empty term end gives 1.
      return same_day_month(d, c.son_tar) ? 4 : 1;
    };
    m.em_date = on_term_end(c.em.date);
    m.kha_date = on_term_end(c.kha.date);
    m.ga_date = on_term_end(c.ga.date);
    if (due) m.sic = m.degree = 3;
    *marks = m;
  }
  // With DT set the person takes at most one row, whatever the number of dates.
  if (choice.DT) return due ? 1 : 0;
  // One row per distinct day and month among the dates in the range.
  std::set<int> days;
  // EM and KHA on 20 February with GA on 1 March give the keys 2002 and 103, so two rows.
  if (em) days.insert(day_month(c.em.date));
  if (kha) days.insert(day_month(c.kha.date));
  if (ga) days.insert(day_month(c.ga.date));
  return int(days.size());
}

// Months come out in ascending order and can repeat: with g1 to g2 as 1 to 31 and all tracks in
// May, EM on the 5th and KHA on the 20th give 5, 5. With only_degree_due a month is listed once at
// most.
std::vector<int> yearly_months(const CadreTracks& c, int g1, int g2, bool only_degree_due) {
  std::vector<int> out;
  if (c.trf_lst == 0 || all_at_top(c)) return out;
  const bool due = degree_promotion_due(c);
  const bool em_kha_apart = same_month(c.em.date, c.kha.date) && c.em.date.day() != c.kha.date.day();
  for (int m = 1; m <= 12; ++m) {
    if (!in_days(c.em.date, m, g1, g2) && !in_days(c.kha.date, m, g1, g2) && !in_days(c.ga.date, m, g1, g2)) continue;
    if (only_degree_due) {
      if (due) out.push_back(m);
      continue;
    }
    out.push_back(m);
    if (em_kha_apart) out.push_back(m);
  }
  return out;
}

// The term end is compared as a full date here, unlike the marks in check_rows, and one track
// ending on it drops the person. `marks` is written only when the result is true.
bool control_row(const CadreTracks& c, int education_code, const ControlChoice& k, ControlMarks* marks) {
  if (c.trf_lst == 0) return false;
  const Track* tracks[] = {&c.em, &c.kha, &c.ga};
  if (std::none_of(std::begin(tracks), std::end(tracks), [&](const Track* t) { return in_month(t->date, k.ter_ay); }))
    return false;
  if (std::any_of(std::begin(tracks), std::end(tracks), [&](const Track* t) { return same_date(t->date, c.son_tar); }))
    return false;
  if (all_at_top(c)) return false;
  if (std::none_of(std::begin(tracks), std::end(tracks),
                   [&](const Track* t) { return in_days(t->date, k.ter_ay, k.g1, k.g2); }))
    return false;
  if (k.DT && !degree_promotion_due(c)) return false;
  if (marks) {
    ControlMarks m;
    // The mark asks for the month alone, so a track outside g1 to g2 can be marked once another
    // track has let the person in.
    const auto marked = [&](const Track& t) { return in_month(t.date, k.ter_ay) && degree_step_due(t); };
    if (marked(c.em)) m.em = 4;
    if (marked(c.kha)) m.kha = 5;
    if (marked(c.ga)) m.ga = 6;
    // 1 stands for an unmarked track. The education mark is considered only when no track is
    // marked.
    if (m.em != 1 || m.kha != 1 || m.ga != 1) {
      m.degree = 3;
    } else {
      const auto any = [&](auto pred) { return std::any_of(std::begin(tracks), std::end(tracks), pred); };
      // The step above 2 and the degree may come from different tracks: education code 1 with 7/1,
      // 6/4 and 6/1 gets the mark.
      const bool above_two = any([](const Track* t) { return t->step > 2; });
      const bool short_of = ((education_code == 1 || education_code == 2) &&
                             any([](const Track* t) { return t->degree == 7; }) && above_two) ||
                            ((education_code == 3 || education_code == 4) &&
                             any([](const Track* t) { return t->degree == 3; }) && above_two);
      if (short_of) m.education = 2;
    }
    *marks = m;
  }
  return true;
}

// Unlike step_ceiling, degrees 8 and above stop at 9 here: at post degree 9, a 9/9 track stays,
// where next_step would move it on.
int control_ceiling(int degree) {
  switch (degree) {
    case 1: return 4;
    case 2: return 6;
    case 3: return 8;
    default: return 9;
  }
}

namespace {

// A rule is its lines in order; the first that applies decides.
enum class Outcome { unchanged, step_up, degree_due, next_degree };
// A line sees all three tracks besides its own, because some lines depend on how the tracks
// compare with each other.
struct RuleLine {
  bool (*applies)(const RunTracks& r, const Track& t);
  Outcome outcome;
};

bool top(const RunTracks&, const Track& t) { return at(t, 1, 4); }
bool below_low(const RunTracks& r, const Track& t) { return t.degree > r.post_degree && (t.step == 1 || t.step == 2); }
bool below_three(const RunTracks& r, const Track& t) { return t.degree > r.post_degree && t.step == 3; }
bool below_high(const RunTracks& r, const Track& t) { return t.degree > r.post_degree && t.step > 3; }
bool below(const RunTracks& r, const Track& t) { return t.degree > r.post_degree; }
bool above(const RunTracks& r, const Track& t) { return t.degree < r.post_degree; }
bool at_ceiling(const RunTracks& r, const Track& t) {
  return t.degree == r.post_degree && t.step >= control_ceiling(t.degree);
}
// Compares degree and step only; the dates may differ.
bool three_alike(const RunTracks& r) {
  return r.em.degree == r.kha.degree && r.kha.degree == r.ga.degree && r.em.step == r.kha.step &&
         r.kha.step == r.ga.step;
}
bool at_post_three(const RunTracks& r, const Track& t) { return t.degree == r.post_degree && r.post_degree > 1 && t.step == 3; }
bool alike_at_three(const RunTracks& r, const Track& t) { return t.degree == r.post_degree && three_alike(r) && t.step == 3; }
bool alike_at_post_three(const RunTracks& r, const Track& t) { return at_post_three(r, t) && three_alike(r); }
bool kha_with_other_ga(const RunTracks& r, const Track&) {
  return same_date(r.kha.date, r.ga.date) && (r.kha.degree != r.ga.degree || r.kha.step != r.ga.step);
}
// Closes each table, so every track meets a line that applies.
bool any(const RunTracks&, const Track&) { return true; }

// With post degree 5: 7/2 goes to 7/3, 7/3 and 5/3 are due for a degree, 7/4 and 5/9 stay, 5/4
// goes to 5/5. The narrow lines must stay ahead of the broad ones.
const RuleLine em_rule[] = {
    {top, Outcome::unchanged},        {below_low, Outcome::step_up},       {below_three, Outcome::degree_due},
    {below_high, Outcome::unchanged}, {above, Outcome::step_up},           {at_ceiling, Outcome::unchanged},
    {at_post_three, Outcome::degree_due}, {any, Outcome::step_up},
};
// kha_with_other_ga has to come before the step 3 lines: at post degree 5, KHA 5/3 with GA 5/2 on
// the same date goes to 5/4 instead of being due for a degree. If all three tracks are at 5/3, KHA
// stays.
const RuleLine kha_rule[] = {
    {top, Outcome::unchanged},          {below_three, Outcome::degree_due}, {kha_with_other_ga, Outcome::step_up},
    {below, Outcome::step_up},          {above, Outcome::step_up},          {at_ceiling, Outcome::unchanged},
    {alike_at_three, Outcome::unchanged}, {at_post_three, Outcome::degree_due}, {any, Outcome::step_up},
};
// GA never reports a degree as due. Below the post it takes the next degree itself: at post degree
// 5, 7/3 becomes 6/1, and 7/4 goes on to 7/5.
const RuleLine ga_rule[] = {
    {top, Outcome::unchanged},    {below_low, Outcome::step_up},  {below_three, Outcome::next_degree},
    {below_high, Outcome::step_up}, {above, Outcome::step_up},    {at_ceiling, Outcome::unchanged},
    {alike_at_post_three, Outcome::unchanged}, {any, Outcome::step_up},
};

// Only a moving result carries a date, so callers must test `kind` before using it.
template <size_t N>
NextStep apply(const RuleLine (&rule)[N], const RunTracks& r, const Track& t) {
  for (const RuleLine& line : rule) {
    if (!line.applies(r, t)) continue;
    switch (line.outcome) {
      case Outcome::unchanged: return {NextStep::unchanged, t.degree, t.step, {}};
      case Outcome::degree_due: return {NextStep::degree_due, t.degree, t.step, {}};
      case Outcome::step_up: return {NextStep::moves, t.degree, t.step + 1, one_year_later(t.date)};
      case Outcome::next_degree: return {NextStep::moves, t.degree - 1, 1, one_year_later(t.date)};
    }
  }
  return {NextStep::unchanged, t.degree, t.step, {}};
}

}  // namespace

NextStep next_em_step(const RunTracks& r) { return apply(em_rule, r, r.em); }
NextStep next_kha_step(const RunTracks& r) { return apply(kha_rule, r, r.kha); }
NextStep next_ga_step(const RunTracks& r) { return apply(ga_rule, r, r.ga); }

// Tracks dated outside ter_ay are passed over. In the result a track that did not move has its old
// degree and step and an empty date.
RunResult run_promotion(const RunTracks& r, int ter_ay) {
  RunResult out{{r.em.degree, r.em.step, {}}, {r.kha.degree, r.kha.step, {}}, {r.ga.degree, r.ga.step, {}}, false};
  struct Step {
    const Track& current;
    NextStep (*rule)(const RunTracks&);
  } steps[] = {{r.em, next_em_step}, {r.kha, next_kha_step}, {r.ga, next_ga_step}};
  // Moves are collected in a copy so that a degree found due on a later track can drop them all:
  // if EM moves and KHA is then due for a degree, `out` still holds the old EM step.
  RunResult changed = out;
  Track* into[] = {&changed.em, &changed.kha, &changed.ga};
  for (size_t i = 0; i < 3; ++i) {
    if (!in_month(steps[i].current.date, ter_ay)) continue;
    // Each rule reads the tracks as they came in, so EM's move does not affect how KHA and GA are
    // judged.
    const NextStep s = steps[i].rule(r);
    if (s.kind == NextStep::degree_due) {
      out.degree_due = true;
      return out;  // the row stays as it was
    }
    if (s.kind == NextStep::moves) *into[i] = {s.degree, s.step, s.date};
  }
  return changed;
}

}  // namespace promotions
