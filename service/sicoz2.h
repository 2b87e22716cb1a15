#pragma once
// `sicoz2`: the add and change form of the service record, on the register
// form of the browse. It starts a new row from the person's latest one (with
// a new HITAP record number of 0), offers the reasons of the person's staff
// group, marks which date the reason dates, and writes the row with its
// change message in one unit of work when "Hitapa aktarılsın" is ticked and
// the institution's approval is at most 85 days old.
#include <QDate>
#include <QString>

#include "frame/lookups.h"
#include "frame/register_frame.h"

class QComboBox;

namespace frame {
class CodeList;
}

namespace service {

// The row is stored all the same and only its message is held back, so the
// warning says so: the bare words read as if nothing had been written.
inline const QString approval_not_sent = QStringLiteral(" Kayıt saklandı, Hitapa aktarılmadı..");
inline const QString approval_too_old_on_add =
    QStringLiteral("Kurum onay tarihi ile bugünün tarihi farkı 85 günden büyük kayıt yapılamaz..Düzeltin..") +
    approval_not_sent;
inline const QString approval_too_old_on_change =
    QStringLiteral("Kurum onay tarihi ile bugünün tarihi farkı 85 günden büyük olamaz..Düzeltin..") + approval_not_sent;

// Whether a written row's message goes to the outbox: an approval date given
// and less than 86 days before today (a later one too).
bool approval_recent(const QDate& kon_tar, const QDate& today);

// The reason list the form offers a person of cadre title `title`: the
// academic list below 200, the administrative above, none (keep the list) else.
enum class ReasonList { keep, academic, administrative };
ReasonList reason_list_for_title(int title);

// The person's latest row (start-date order) as a new row starts from it:
// no reason, no date marker, no HITAP record number. False when the person has none.
bool latest_service_row(db::Database& db, qint64 sic_num, db::Record& into);

// The person's cadre title as the service-record forms show it beside the
// name: code, general code and name; all empty without an active cadre record.
struct CadreTitle {
  int code = 0;
  double gen_code = 0;
  QString name;
};
CadreTitle cadre_title(db::Database& db, const frame::LoginState& state, qint64 sic_num);

// Which staff a reason serves, as the forms hint it; empty for neither.
QString staff_group_hint(const frame::ServiceReason& r);

// Fills a title drop list over `titles` (each entry's data its row) in the
// list's name order or by title code, keeping the text it shows.
void fill_title_choices(QComboBox* c, const frame::CodeList& titles, bool by_code);

// Gives the browse's declaration the form: its fields, checks, stamps, row
// number and outbox rules. `state` outlives the screen.
void add_edit_form(frame::RegisterDecl& s, const frame::LoginState& state);

}  // namespace service
