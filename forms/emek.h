#pragma once
// The retirement letter: the personnel department sends on the social-security
// institution's letter about a member of staff who has retired. The person is a
// leaver: cadre from the leavers' table, the retirement date from the last
// leaving event, the institution's number from the retirement-fund number.
#include <QDate>
#include <QString>

#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"

namespace forms {

// What a find reads, in one statement whatever the number of leaving events.
struct EmekPerson {
  bool has_identity = false, is_leaver = false;
  QString tc_num, full_name = QStringLiteral("---"), eme_num;
  int kad_unv = 0, kad_ana = 0, kad_alt = 0, kad_abd = 0;
  QDate last_leaving;  // none without a leaving event
};
EmekPerson read_emek_person(db::Database& db, qint64 sic_num, int* status = nullptr);
QString emek_person_statement();
db::Binds emek_person_binds(qint64 sic_num);

// The institution's letter number: its fixed head and the retirement-fund number.
QString emek_institution_number(const EmekPerson& p);
// The body of the letter, cut to 1000 characters.
QString emek_body(const QString& eme_tar, const QDate& letter_date, const QString& letter_number);

letter::Form emek_form();

void emek(frame::ScreenContext& context);

}  // namespace forms
