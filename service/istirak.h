#pragma once
// `istirak`: the participant register form of one member of staff for the
// state pension fund, prepared as a one-page report from the identity,
// military, education and cadre records and what the user types in, shown in
// the window and printed from there. Nothing is written.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

#include "frame/screen_registry.h"
#include "platform/report/report.h"

namespace service {

// What the user types into the window (items 19 to 24 and the number).
struct IstirakInput {
  qint64 sic_num = 0;
  std::array<QDate, 3> accrual_date;
  std::array<QString, 3> accrual_number, amount, duration;
  QString ssk_days, ssk_number, bagkur_days, bagkur_number, other_days, other_number, other_name;
  QString actual_increase, notional_increase;
  int official = 0;  // code of the approving official (1/26)
};

struct IstirakForm {
  report::Values values;  // the report's fields by name
  QStringList messages;   // "Kimlik Bilgileri Bulunamadı", "Kadro Bilgileri Bulunamadı"
};

// Reads the person's rows and fills every field of the form.
IstirakForm istirak_form(db::Database& db, const frame::LoginState& state, const IstirakInput& in);

// The form laid out on its page.
report::Pages istirak_pages(const report::Values& values);

void istirak(frame::ScreenContext& context, qint64 sic_num = 0);

}  // namespace service
