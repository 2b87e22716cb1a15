#pragma once
// The step-promotion check lists: who among the active staff falls due in a
// range of days, month by month through a year, or in one month, and the next
// step each track due reaches. Pure rules here; the cadre rows come from
// check_cadres() in one statement and the screens only show what these give.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "platform/db/database.h"
#include "promotions/promotion_rule.h"

namespace promotions {

// A cadre record as the check lists read it, with the person's name and last
// education code beside it.
struct CheckCadre {
  CadreTracks t;
  int title = 0, kad_ana = 0, kad_alt = 0, gor_ana = 0, gor_alt = 0;
  double eme_gos = 0, kha_gos = 0;
  int education = 0;  // the last education code, 0 when none
  bool has_identity = false;
  QString first_name, surname;
};

struct CadreFilter {
  int unv1 = 0, unv2 = 0, fak1 = 0, fak2 = 0;
  bool active_only = false;  // only this university's working staff (uni 1, cal_kod 1)
};

// The cadre records of titles unv1..unv2 and cadre main units fak1..fak2 taken
// into promotion lists, in cadre-unit order, in one statement. A failed read
// ends the rows there; `code` tells why.
std::vector<CheckCadre> check_cadres(db::Database& db, const CadreFilter& f, int* code = nullptr);
// Its statement, with the values :unv1, :unv2, :fak1 and :fak2.
QString check_cadres_statement(bool active_only);

// ---- rules shared by the three lists

// Any track at step 3 of a degree other than 1: a degree promotion is due.
bool degree_promotion_due(const CadreTracks& c);
// All three tracks at degree 1 step 4.
bool all_at_top(const CadreTracks& c);
// Day × 100 + month; 0 for an empty date.
int day_month(const QDate& d);

// ---- the check list of a date range

// The range a check list opens with: the 15th of this month to the 14th of the next.
Period check_period(const QDate& today);
// The range moved a month on (by 1) or back (by -1); unchanged where that would
// leave the year.
Period shifted_period(const Period& p, int by);

// The styles of a check row's cells (1 white, 2 pale yellow, 3 grey, 4 pink, 5 light green).
struct CheckMarks {
  int sic = 1, title = 1, degree = 1, em_date = 1, kha_date = 1, ga_date = 1;
  int in_range = 0;  // how many track dates lie in the range
};
struct CheckChoice {
  Period period;
  bool OKETAR = true, DK14 = true, DT = false;
};
// How many rows the person stands in (0: left out) and the marks of those rows.
int check_rows(const CadreTracks& c, const CheckChoice& choice, CheckMarks* marks = nullptr);

// ---- the yearly list

// The months (1..12) the person stands in, once per row, over days g1..g2.
std::vector<int> yearly_months(const CadreTracks& c, int g1, int g2, bool only_degree_due);

// ---- the control list of one month

struct ControlChoice {
  int ter_ay = 1, g1 = 1, g2 = 31;
  bool DT = false;
};
// The styles of a control row (1 white, 2 pale yellow, 3 light blue, 4 light green,
// 5 light red, 6 pink, 7 grey).
struct ControlMarks {
  int education = 1, degree = 1, em = 1, kha = 1, ga = 1;
};
// Whether the person stands in the list of the month, and the marks of the row.
bool control_row(const CadreTracks& c, int education_code, const ControlChoice& choice, ControlMarks* marks = nullptr);

// The step ceiling of a track at the post's degree in the control list.
int control_ceiling(int degree);

// What the run does to one track.
struct NextStep {
  enum Kind { unchanged, moves, degree_due } kind = unchanged;
  int degree = 0, step = 0;
  QDate date;
};
// The three rules, each given the person's three tracks and the post's degree.
struct RunTracks {
  Track em, kha, ga;
  int post_degree = 0;
};
NextStep next_em_step(const RunTracks& r);
NextStep next_kha_step(const RunTracks& r);
NextStep next_ga_step(const RunTracks& r);

// The run over one row: the next values of the tracks due in month `ter_ay`;
// every track as it is (with no date) when any rule finds a degree promotion due.
struct RunResult {
  Track em, kha, ga;  // the next degree, step and date; the date empty where nothing moves
  bool degree_due = false;
};
RunResult run_promotion(const RunTracks& r, int ter_ay);

}  // namespace promotions
