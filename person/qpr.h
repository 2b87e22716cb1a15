#pragma once
// The cadre record of a member of staff (screen `qpr`, rights group 4): the
// fpkad row, the cadre counts it holds, its change messages (codes 3 and 4),
// the service-record line the clerk may add with it and its message (code 12),
// and the notification e-mail for academic staff. Every save and the delete
// are one unit of work: the row, both counts, the line and the messages are
// committed together or not at all, and what is announced is announced only
// after the commit.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "frame/login_state.h"
#include "frame/lookups.h"
#include "frame/mailgnd.h"
#include "frame/outbox.h"
#include "frame/service_record_outbox.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace person {

inline constexpr int qpr_rights_group = 4;

// The users who may change the article-35 mark of a stored record: user
// names separated by commas or blanks.
inline constexpr const char* md35_users_key = "personel/md35_users";
// The calculator the screen starts; "calc.exe" on Windows when not set, none elsewhere.
inline constexpr const char* calculator_key = "personel/calculator_program";
QString calculator_program();
bool may_change_article35(const QString& user);

// The service-record line edited beside the record.
struct ServiceLine {
  QDate BAS_TAR, BIT_TAR, KON_TAR;  // KON_TAR: the institution's approval date
  qint64 TTAR = 0;                  // 1 the start date counts, 2 the end date
  qint64 XSEB_KOD = 0;
  QString XSEBEP;   // 70
  QString GOREV;    // title text, 60
  qint64 GEN_KOD = 0;
  QString SIN_ADI;  // 3
  QString ONC_YER;  // workplace, 65
  QString PUA_MAA;  // 11
  bool SOVV = false;  // "Sicil Özetine İşlensin.."
};

// What the messages of a record report: the row, the line, and the identity
// numbers blank-padded to their widths.
struct CadreMessage {
  schema::Fpkad r;
  ServiceLine line;
  QString tc, ssk, bagkur, pension;
};
CadreMessage cadre_message(frame::Lookups& lookups, const schema::Fpkad& row, const ServiceLine& line);
const frame::outbox::Layout<CadreMessage>& cadre_outbox_layout();         // codes 3 and 4, 28 fields
// The line's code 12 message: the service record's add layout over the row the line gives, field 15 empty.
frame::ServiceRecordMessage service_line_message(const CadreMessage& m);

inline constexpr int approval_days = 85;
// Whether the code 12 message may be written: the approval date at most 85 days back.
bool approval_date_recent(const QDate& kon_tar, const QDate& today);
QString approval_too_old_text();

// The sicoz row of a line, numbered `satnum`.
schema::Sicoz service_record_row(const schema::Fpkad& row, const ServiceLine& line, qint64 satnum,
                                 const QString& user, const QDate& today);
// The line's four checks in order; empty when it may be written.
QString service_line_refusal(qint64 sic_num, const ServiceLine& line, qint64 satnum);

// ---------------------------------------------------------------- union check

// Health units: main units 1, 16 and 86, and 89 when the duty main unit is one of them.
bool health_main_unit(qint64 main);
bool health_unit(qint64 cadre_main, qint64 duty_main);

struct UnionState {
  bool active = false;
  qint64 branch = 0;  // KOL of the last active row: 1 health, 2 education
  QString text;       // of the last row read
};
UnionState union_check(db::Database& db, qint64 sic_num, const QDate& today, int* code = nullptr);
// The warnings after a change of a working person, in order.
QStringList union_warnings(const schema::Fpkad& loaded, const schema::Fpkad& saved, const UnionState& u);

// ---------------------------------------------------------------- save and delete

enum class FormEnd {
  kept,     // refused or failed: the form keeps what was typed
  cleared,  // saved: the form empties itself
  closed,   // the screen closes
};

struct CadreSave {
  int status = -1;  // 0 when committed
  FormEnd end = FormEnd::kept;
  bool line_written = false;
  std::optional<frame::MailArgs> notification;  // to send now that the save is committed
  QStringList union_warnings;                   // to show after the e-mail
};

// "Kabul" in mode 1 (new record) or 2 (stored record); `loaded` is the row as
// read. Every refusal and failure has been shown; on a failure nothing is stored.
CadreSave save_cadre_record(db::Database& db, const frame::LoginState& state, int mode, const schema::Fpkad& loaded,
                            const schema::Fpkad& scr, const ServiceLine& line,
                            const frame::outbox::PayloadContext& context = {});

// "Sil": the question, the count, the row; the screen closes whatever the outcome.
// delete_declined for No, -1 for nothing to delete or a refusal, else the status.
inline constexpr int cadre_delete_declined = -2;
int delete_cadre_record(db::Database& db, const frame::LoginState& state, int mode, const schema::Fpkad& loaded);

}  // namespace person
