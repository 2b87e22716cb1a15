#pragma once
// The one grouped read behind the headcount screens: active staff (fpkad) by
// unit and title, split into men and women by pnk.CIN_KOD (1 male, 2 female;
// another code or no pnk row counts only among the persons read), with the
// screens' conditions bound: employment status, a main-unit range and a unit
// left out, the article-35 rows left out, a title-code range, and a date
// column inside a period.
#include <QDate>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/database.h"
#include "reports/cadre/cadre_counts.h"

namespace headcount {

struct StaffCountQuery {
  cadre::Place place = cadre::Place::cadre;  // the unit columns, KAD_ or GOR_
  bool duty_title = false;                   // GOR_UNV instead of KAD_UNV
  enum Keys { by_title, by_main_unit, by_unit } keys = by_main_unit;  // what the rows are grouped by besides the title
  std::optional<int> status;                 // CAL_KOD
  bool without_article35 = false;            // MD35 = 1 left out
  int main_unit = 0;                         // only this main unit when not 0
  std::optional<std::pair<int, int>> main_units;  // a range of main-unit codes, both included
  int left_out = 0;                          // a main unit left out when not 0
  // Title codes from first to last, both included; every title when unset.
  std::optional<std::pair<int, int>> titles = std::pair{101, 109};
  enum DateColumn { no_date, UNV_TAR, KAD_TAR, SON_TAR, ASA_TAR, UNI_TAR, MEM_TAR } date = no_date;
  QDate from, to;  // the period of `date`, both included; no end when `to` is not valid
  bool by_sex = true;  // without it only the persons read are counted, pnk unread
  bool by_degree = false;                    // KAD_DER grouped after the title
  std::optional<std::pair<int, int>> degrees;  // KAD_DER from first to last, both included
  std::optional<int> uni;                    // the campus (UNI)
  int duty_main_unit = 0;                    // only this duty main unit (GOR_ANA) when not 0
  // Only rows whose cadre main unit is one of these, when set (none: nobody).
  std::optional<std::vector<int>> cadre_main_units;
};

struct StaffCount {
  cadre::UnitKey unit;  // zeros where the query does not group by it
  int title = 0;
  int degree = 0;  // 0 unless the query groups by it
  qint64 read = 0, male = 0, female = 0;
};

// One statement; the status of the read (0 when it ended well).
std::vector<StaffCount> staff_counts(db::Database& db, const StaffCountQuery& q, int* code = nullptr);

// " WHERE ..." of the query's conditions over fpkad aliased p, every value
// bound into `binds`, for a statement of its own over the same rows.
QString staff_conditions(const StaffCountQuery& q, db::Binds& binds);

// A person the sexed counts leave out: no pnk row, or a sex code other than 1 and 2.
struct UncountedPerson {
  qint64 sic_num = 0;
  bool identity = false;  // a pnk row was found
};
// The persons of the same conditions as staff_counts (its `by_sex` aside) that
// it counts as neither sex, in registry-number order; one statement.
std::vector<UncountedPerson> uncounted_persons(db::Database& db, const StaffCountQuery& q, int* code = nullptr);
// The lines of the message telling them, one a person.
QStringList uncounted_lines(const std::vector<UncountedPerson>& persons);

// A count with 0 shown blank, as the lists and sheets show it.
QString blank_zero(qint64 n);

}  // namespace headcount
