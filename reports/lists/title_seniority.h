#pragma once
// The title seniority lists paged in the window: every active member of a
// cadre main-unit and title range with the service length since entering the
// civil service, the degrees and pay tracks (`unvsure`; `unvsure2` only those
// who took their title after a date), and the title and cadre dates of those
// who took their title within a range of years, the main unit printed once
// per run of rows (`unval`). Each read is one bound statement with the
// identity rows; names come from the login's lists.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "platform/db/database.h"
#include "platform/report/pages.h"
#include "reports/cadre/report_frame.h"
#include "reports/lists/range_choice.h"

namespace lists {

// The order of a read: 1 unit then title, 2 title then unit, 3 registry number.
enum class SeniorityOrder { units = 1, titles = 2, registry = 3 };

struct SeniorityChoice {
  UnitTitleRange range;  // cadre main unit and cadre title, both ends included
  SeniorityOrder order = SeniorityOrder::units;
  // `unvsure2`: only title dates strictly after `after`; without a date every
  // person whose title date is set.
  bool dated = false;
  QDate after;
  // `unval`: title dates from `from` to `to`, both included; an invalid end is open.
  bool years = false;
  QDate from, to;
};

struct SeniorityRow {
  qint64 SIC_NUM = 0;
  QString AD_SOY, UNV_ADI, BIRIM;  // full name, cadre title, main unit of the cadre unit
  int KAD_ANA = 0, KAD_UNV = 0, KAD_DER = 0;
  int EME_DER = 0, EME_KAD = 0, ODE_DER = 0, ODE_KAD = 0;
  QDate UNV_TAR, KAD_TAR;
  int BRUT_YIL = 0, BRUT_AY = 0, BRUT_GUN = 0;  // from entering the civil service to the day of the run
};

QString seniority_statement(db::Database& db, const SeniorityChoice& choice);
db::Binds seniority_binds(const SeniorityChoice& choice);
// A failed read ends the rows there; `code` tells why.
std::vector<SeniorityRow> seniority_rows(db::Database& db, const frame::CodeLists* lists, const SeniorityChoice& choice,
                                         const QDate& today, int* code = nullptr);

// The 11 by 15 inch continuous paper of these lists, 381 mm wide and 279.4 mm high.
QPageSize seniority_paper();

// A pay track as printed: degree "/" step, "3/2".
QString track_text(int degree, int step);

// `unvsure` without `after`; `unvsure2` with the date its title line names
// (`dated` set, the date possibly empty).
report::Pages unvsure_pages(const std::vector<SeniorityRow>& rows, const QDate& today, bool dated = false,
                            const QDate& after = {});

// The title dates of the years `year1` to `year2` (0: that end open).
SeniorityChoice unval_choice(const UnitTitleRange& range, int order, int year1, int year2);
// The unit column of `unval`: the name on the first row of each run of rows of
// one main unit, the ditto mark on the rows after it.
inline const QString unval_ditto = QStringLiteral("    ``   ");
QStringList unval_unit_texts(const std::vector<SeniorityRow>& rows);
report::Pages unval_pages(const std::vector<SeniorityRow>& rows, const QDate& today);

// `unval`'s print button is shown from this program code of the login up.
inline constexpr int unval_print_program_code = 40;

cadre::ReportDecl unvsure_decl();
cadre::ReportDecl unvsure2_decl();
cadre::ReportDecl unval_decl();

}  // namespace lists
