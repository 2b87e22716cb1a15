/*
 * Judges identity numbers by prefix or by check digits, and looks a person up in fsak for
 * warnings. The two number checks work on the clipped text alone and do not call each other, so a
 * caller has to ask for the exemption itself before taking a failed digit check as a fault. The
 * lookup just reads and returns display lines; what follows from them is left to the caller.
 */
#include "person/identity_checks.h"

#include "platform/text/text_utils.h"
#include "frame/outbox.h"
#include "frame/session_values.h"
#include "schema/catalogue.h"

namespace person {


// A text shorter than seven characters is compared whole by left(7), so it cannot match; what
// follows the seventh character is not looked at.
bool exempt_identity_number(const QString& tc_num) {
  return text::clip_blanks(tc_num).left(7) == QLatin1String("9999999");
}

bool valid_identity_number(const QString& tc_num) {
  const QString s = text::clip_blanks(tc_num);
  if (s.size() != 11) return false;
  int d[11];
  for (int i = 0; i < 11; ++i) {
    const QChar c = s.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    d[i] = c.unicode() - '0';
  }
  if (d[0] == 0) return false;
  const int odd = d[0] + d[2] + d[4] + d[6] + d[8];
  const int even = d[1] + d[3] + d[5] + d[7];
  // The second "+ 10) % 10" is needed because C++ keeps the sign in a remainder. For first digits
  // 190909090, odd is 1 and even is 36: 7 - 36 = -29, -29 % 10 = -9, and -9 + 10 gives the check
  // digit 1.
  if (((7 * odd - even) % 10 + 10) % 10 != d[9]) return false;
  int sum = 0;
  for (int i = 0; i < 10; ++i) sum += d[i];
  return sum % 10 == d[10];
}

QStringList objectionable_person_warnings(db::Database& db, const QString& tc_num, const QString& first_name,
                                          const QString& surname, const QString& father_name) {
  QStringList out;
  const QString tc = text::clip_blanks(tc_num);
  // Only the first row of each read is shown.
  const QString order = QStringLiteral(" ORDER BY PER_ADI, SOY_ADI, DOG_TAR NULLS FIRST LIMIT 1");
  {
    const auto rows = db.rows<schema::Fsak>(QStringLiteral("WHERE TC_NUM = :tc") + order, {{QStringLiteral(":tc"), tc}});
    if (!rows.empty() && text::clip_blanks(rows.front().TC_NUM) == tc) {
      const schema::Fsak& r = rows.front();
      out << QStringLiteral("1 - Bu kişi sakıncalı olabilir..TC:  ") + r.TC_NUM + QLatin1Char(' ') +
                 text::clip_blanks(r.PER_ADI) + QLatin1Char(' ') + text::clip_blanks(r.SOY_ADI);
    }
  }
  // A separate read from the number match, so one person can produce both lines. All three
  // patterns have to match the same row.
  const auto rows = db.rows<schema::Fsak>(
      QStringLiteral("WHERE PER_ADI LIKE :a ESCAPE '!' AND SOY_ADI LIKE :s ESCAPE '!' AND BAB_ADI LIKE :b ESCAPE '!'") +
          order,
      {{QStringLiteral(":a"), frame::contains_like_pattern(text::clip_blanks(first_name))},
       {QStringLiteral(":s"), frame::contains_like_pattern(text::clip_blanks(surname))},
       {QStringLiteral(":b"), frame::contains_like_pattern(text::clip_blanks(father_name))}});
  if (!rows.empty()) {
    const schema::Fsak& r = rows.front();
    out << QStringLiteral("2 - Bu kişi sakıncalı olabilir..ad-soyad,baba adi..") + r.PER_ADI + QLatin1Char(' ') +
               r.SOY_ADI + QLatin1Char(' ') + r.BAB_ADI;
  }
  return out;
}

}  // namespace person
