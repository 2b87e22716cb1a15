#pragma once
// The union membership letter: the personnel department forwards the union
// membership forms of one or more members of staff to the payroll department,
// so that the dues are deducted from their salaries. The persons are entered
// one by one into the screen's list; each shows the current membership as a check.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"
#include "schema/catalogue.h"

namespace forms {

// The template's table holds this many persons.
inline constexpr int senuye_rows = 20;

// A membership as the screen shows it: name, number, start and end as "d6" texts.
struct Membership {
  QString name, number, start, end;
};
// The rows current on `today` (started before it, not ended by it) overwrite in
// turn; an empty date of a later current row leaves the earlier row's text.
Membership current_membership(const std::vector<schema::Fsen>& rows, const QDate& today);

struct SenuyeEntry {
  bool has_cadre = false;
  QString tc_num, full_name = QStringLiteral("---"), title, main_unit;
  std::vector<schema::Fsen> memberships;
};
// The person's identity, cadre unit, duty title and memberships.
SenuyeEntry read_senuye_entry(db::Database& db, frame::Lookups& lookups, qint64 sic_num);

// The fields the letter text is built from, as they stand in the window.
struct SenuyeFields {
  QString hiz_adi, gunsay, sen_adi, sengunsay, oran, banka, sube, hesap;
  int adet = 0;
};
QString senuye_text(const SenuyeFields& f);

letter::Form senuye_form();

void senuye(frame::ScreenContext& context);

}  // namespace forms
