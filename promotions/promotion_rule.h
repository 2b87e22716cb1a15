#pragma once
// The monthly step-promotion rule: whether a person's pay tracks fall due in the
// period, which exclusions leave the person out, and where each track moves to.
// Pure functions; the builder and the list screens apply them.
#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace promotions {

// One pay track: degree, step and the date the step counts from.
struct Track {
  int degree = 0, step = 0;
  QDate date;
};

// How the promotion lists compare dates. An empty date is no date: it equals none,
// not even another empty one, and has no day, month or year to match, so a track
// without a date or a term without an end never meets another date.
bool same_date(const QDate& a, const QDate& b);
bool same_day_month(const QDate& a, const QDate& b);
bool same_month(const QDate& a, const QDate& b);
bool in_month(const QDate& d, int month);
bool one_year_before(const QDate& earlier, const QDate& later);  // later's year is earlier's + 1

// A track as the lists show it: degree "/" step, at most 4 characters.
QString degree_step_text(int degree, int step);

// The step ceiling of a degree at the post's degree; 0 for degrees without one (8 and above).
int step_ceiling(int degree);

// The period of a list opened on `today`: the 15th of the previous month to the 14th of this one.
struct Period {
  QDate start, end;
};
Period default_period(const QDate& today);

// Due by day and month alone: the start month from its day on, the end month up to its day.
bool is_due(const QDate& track_date, const Period& period);

// The same day one year later; 29 February goes to 28 February.
QDate one_year_later(const QDate& d);

struct StepResult {
  enum Kind { unchanged, moves, leave_out } kind = unchanged;
  QString text;  // the new degree/step when it moves
  QDate date;    // the new date when it moves
};
// The next step of a track at the post's degree `post_degree`.
StepResult next_step(const Track& track, int post_degree);
inline StepResult next_step_em(const Track& t, int post_degree) { return next_step(t, post_degree); }
inline StepResult next_step_kha(const Track& t, int post_degree) { return next_step(t, post_degree); }
inline StepResult next_step_ga(const Track& t, int post_degree) { return next_step(t, post_degree); }

// The exclusion switches of the list screens (all set when a screen opens).
struct Switches {
  bool OKES = true, EMSO = true, SOKE = true, DK14 = true, STOT = true, STKT = true, SONX = true;
  std::array<bool, 6> KDR = {true, true, true, true, true, true};  // KDR2 .. KDR7
};

// The captions of the switches, in the order OKES, EMSO, SOKE, DK14, STOT, STKT, SONX, KDR2 .. KDR7.
const std::array<QString, 13>& switch_captions();
const std::array<QString, 13>& switch_names();

// What the rule reads of a cadre record.
struct CadreTracks {
  qint64 sic_num = 0;
  int post_degree = 0;  // KAD_DER
  double trf_lst = 0;
  QDate son_tar;
  Track em, kha, ga;
};

struct RuleParams {
  Period period;
  int ter_ay = 0;
  Switches switches;
};

// The first exclusion that leaves the person out (1 to 9), or 0.
int exclusion(const CadreTracks& c, const RuleParams& p);

// The rule's part of a list row.
struct RuleRow {
  QString ode1, kaz1, eme1, ode2, kaz2, eme2;
  QDate tar;
};
// The row of a person the list carries, or nothing when the person is left out.
std::optional<RuleRow> apply_rule(const CadreTracks& c, const RuleParams& p);

}  // namespace promotions
