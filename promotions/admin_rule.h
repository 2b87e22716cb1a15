#pragma once
// The step rules of the administrative promotion lists: their own, not the academic
// rule. Each track rule works in place on a person's working values, so a later
// rule sees the steps an earlier one advanced. Pure functions.
#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "promotions/promotion_rule.h"

namespace promotions {

// The step ceiling of a degree: 4 for degree 1, 6 for 2, 8 for 3, 9 for 4 and above.
int admin_step_ceiling(int degree);

// What the administrative rules read of a cadre record.
struct AdminCadre {
  qint64 sic_num = 0;
  int post_degree = 0;  // KAD_DER
  double trf_lst = 0;
  QDate son_tar, mem_tar;
  Track em, kha, ga;
};

// The working values of one person while the rules run.
struct AdminWork {
  explicit AdminWork(const AdminCadre& c);
  AdminCadre read;         // as read from the cadre row
  Track em, kha, ga;       // working degree and step
  QString eme1, kaz1, ode1, eme2, kaz2, ode2;
  QDate tar;               // set by the last track that advanced
  bool left_out = false;
};

void admin_next_step_em(AdminWork& w);
void admin_next_step_kha(AdminWork& w);
void admin_next_step_ga(AdminWork& w);

// The options of the period list, all ticked when the screen opens.
struct AdminOptions {
  bool TRF = true, SOKE = true, DK14 = true, ODET = true, KAZT = true, MEMT = true;
  std::array<bool, 6> KDR = {true, true, true, true, true, true};  // KDR2 .. KDR7
  bool GASEKO = true;
};
// The twelve options after TRF: names and captions, in the screen's order.
const std::array<QString, 12>& admin_option_names();
const std::array<QString, 12>& admin_option_captions();
inline QString admin_trf_caption() { return QStringLiteral("Terfi listesinde var olanları listeye al"); }

// The rule's part of a list row.
struct AdminRuleRow {
  QString ode1, kaz1, eme1, ode2, kaz2, eme2;
  QDate tar;
};

// The period list: the person's row, or none when not due, skipped by an option or left out.
std::vector<AdminRuleRow> admin_period_rows(const AdminCadre& c, const Period& period, const AdminOptions& o,
                                            const QDate& today);
// The month list: none, one row, or the two rows of a person whose EM date falls on
// another day of the month than the KHA date.
std::vector<AdminRuleRow> admin_month_rows(const AdminCadre& c, int month, const QDate& today);

}  // namespace promotions
