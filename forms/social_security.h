#pragma once
// The letters about a member of staff's social-security service: the service
// record sent to the authority (hizcethk), the insured service told to the unit
// (sskhizhk), the insured-service approval sent on (sighiz) and the request for
// the count of premium days (ssktah). Each finds the person by number.
#include <QDate>
#include <QString>

#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/letter/letter.h"

namespace forms {

// What a find reads: the identity row and the active cadre row, in one statement.
struct SocialPerson {
  bool has_identity = false, has_cadre = false;
  QString full_name;  // "---" without an identity row
  QString tc_num, ssk_num, bag_num;
  QString eme_num;  // all eight characters, blanks included
  QString title;    // cadre title
  QString duty_path, cadre_path;  // joined unit name paths, clipped
  int duty_department = 0;
};
SocialPerson read_social_person(db::Database& db, frame::Lookups& lookups, qint64 sic_num);
QString social_person_statement();
db::Binds social_person_binds(qint64 sic_num);

// The message of a number without an identity row.
QString no_identity_message(qint64 sic_num);

// hizcethk's reference to the authority's letter.
QString service_record_reference(const QString& eme_num);
// sskhizhk's letter text: three indented paragraphs, CR LF CR LF between them.
QString insured_service_text(const QString& sgk_date, const QString& sgk_number);
// sighiz's duty unit: " A.B.D." after a department's path.
QString approval_duty_unit(const QString& path, int department);
// ssktah's first paragraph, whole.
QString premium_day_paragraph(const QString& duty_unit, bool department, const QString& title, const QString& full_name,
                              const QString& ssk_num, const QString& petition_date);
// A typed date as day/month/four-digit year; what does not read as a date stays as typed.
QString slash_date(const QString& typed);

letter::Form hizcethk_form();
letter::Form sskhizhk_form();
letter::Form sighiz_form();
letter::Form ssktah_form();

void hizcethk(frame::ScreenContext& context);
void sskhizhk(frame::ScreenContext& context);
void sighiz(frame::ScreenContext& context);
void ssktah(frame::ScreenContext& context);

}  // namespace forms
