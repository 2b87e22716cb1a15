#pragma once
// The passes that derive a person's new reason codes (XSEB_KOD, XSEBEP) from
// the old ones (SEB_KOD, SEBEP), each row's position and its title. They work
// on one person's listed rows in start-date order and change only those rows;
// the maintenance screen stores what they give.
#include <QString>
#include <functional>
#include <vector>

#include "frame/lookups.h"
#include "schema/catalogue.h"

namespace service {

// The general title codes of the staff under law 2547.
bool law_2547_title(qint64 unv_kod);

// The old-code groups of the appointment pass.
bool in_group_l(qint64 seb_kod);
bool in_group_m(qint64 seb_kod);
bool in_group_n(qint64 seb_kod);

// The conversion table: the new code of an old one for a row of the law-2547
// kind or of the general kind; 0 for a code the table does not hold.
qint64 converted_code(qint64 seb_kod, bool law_2547);
// Whether the table pass writes a converted code (93, 341 and 1697 stay pending).
bool applied_code(qint64 new_code);

// A reason code's text and flags (frame::Lookups::load_service_reason_code).
using ReasonLookup = std::function<frame::ServiceReason(qint64 code)>;
// 2 when the code's end flag is set, else 1 for its start flag, else 0.
int reason_kind(const frame::ServiceReason& r);

// "Satır Koy": old codes up to 2000 take the reason of the row before them;
// afterwards rows of old code 9999 and above of the general kind become
// "Açıktan" with operation 10. Calls `visit` with each row it sets.
void shift_pass(std::vector<schema::Sicoz>& rows, const std::function<void(int)>& visit = {});
// The appointment, return and table passes, always run together in this order.
void appointment_pass(std::vector<schema::Sicoz>& rows, const ReasonLookup& reasons,
                      const std::function<void(int)>& visit = {});
void return_pass(std::vector<schema::Sicoz>& rows, const ReasonLookup& reasons);
void table_pass(std::vector<schema::Sicoz>& rows, const ReasonLookup& reasons);
void derive_new_reasons(std::vector<schema::Sicoz>& rows, const ReasonLookup& reasons,
                        const std::function<void(int)>& visit = {});

}  // namespace service
