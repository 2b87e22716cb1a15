#pragma once
// The checks that guard what the identity screens store: the identity
// number's check digits and the register of objectionable persons (fsak),
// which only warns.
#include <QString>
#include <QStringList>

#include "platform/db/database.h"

namespace person {

// Numbers whose first seven characters are "9999999" stand for persons
// without a national number yet; no check-digit rule applies to them.
bool exempt_identity_number(const QString& tc_num);

// The national identity number's rule: eleven digits, no leading 0,
// digit 10 = (7 x (d1+d3+d5+d7+d9) - (d2+d4+d6+d8)) mod 10 and
// digit 11 = (d1+...+d10) mod 10. Trailing blanks are ignored.
bool valid_identity_number(const QString& tc_num);

// The warnings of the objectionable-person check, identity-number match
// first; none when the register holds nothing alike (or cannot be read).
QStringList objectionable_person_warnings(db::Database& db, const QString& tc_num, const QString& first_name,
                                          const QString& surname, const QString& father_name);

}  // namespace person
