#pragma once
// The SGK dumps (`sgk`): seven lists of active staff for the social-security
// institution, built for everybody, a range of registry numbers or one person
// from the cadre, identity, education, insured-service, buy-back, service-
// record and military registers, each register read once for the whole run.
// Each list has its text line (';'-separated) and list 1 the SGK-format line
// of "nufhiz.doc".
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/db/database.h"

namespace exchange {

inline constexpr int sgk_list_count = 7;
inline const QString sgk_format_file = QStringLiteral("nufhiz.doc");
inline constexpr int sgk_format_width = 400;

struct SgkChoice {
  int scc = 1;  // 1 all active staff, 2 the range sic1..sic2, 3 the one person sic1
  qint64 sic1 = 0, sic2 = 0;
};

// False for a range with a bound 0 or its upper bound below the lower.
bool sgk_range_usable(const SgkChoice& choice);

// Service class by cadre title: 0 for a title of no class.
int service_class(int title);
// The SGK education level of an education code: 0 for a code of none.
int sgk_education_level(int egi_kod);
// Years, months, days as two zero-filled digits each.
QString yymmdd(int years, int months, int days);
// The output name a list starts with ("nhb" .. "eks"); list from 1.
QString sgk_default_name(int list);

struct SgkBuild {
  // Each row's values in the order of its list's columns, the registry number
  // first in lists 2 to 7 (list 1: `SIC_NUM` the fourth).
  std::vector<person::PersonListRow> rows;
  std::vector<qint64> without_identity;   // lists 3 and 7: persons left out
  std::vector<qint64> without_education;  // list 6: persons left out
  int code = 0;
};

// The statement of list `list` and, for list 1, the education read beside it; the values
// of both (the benchmarks read them bare).
QString sgk_statement(db::Database& db, int list, const SgkChoice& choice);
QString sgk_education_statement(db::Database& db, const SgkChoice& choice);
db::Binds sgk_binds(const SgkChoice& choice);

// List `list` (1 to 7) of the persons the choice names, in registry order.
SgkBuild sgk_rows(db::Database& db, int list, const SgkChoice& choice, const QDate& today);

// The buy-back amount's places in its 17-character field.
inline constexpr int amount_width = 14;

// The text lines of list 1 to 6 (list 7 has none) and the SGK-format lines of list 1's rows.
// A number too wide for its field gives no lines and, in *refusal, the person, the field and
// the value.
QStringList sgk_text_lines(int list, const std::vector<person::PersonListRow>& rows, QString* refusal = nullptr);
QStringList sgk_format_lines(const std::vector<person::PersonListRow>& list1_rows);

// The column sets of the window, one per list.
std::vector<person::PersonListColumnSet> sgk_column_sets();

void sgk(frame::ScreenContext& context);

}  // namespace exchange
