#include "platform/text/turkish.h"

#include <QCollator>
#include <QLocale>

namespace text {

const QString upper_alphabet = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZWX ");
const QString lower_alphabet = QStringLiteral("abcçdefgğhıijklmnoöprsştuüvyzwx ");

namespace {

// Kept apart from the QString constants so conversions work whatever the
// order in which globals of other files are initialised.
constexpr char16_t upper_letters[] = u"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZWX ";
constexpr char16_t lower_letters[] = u"abcçdefgğhıijklmnoöprsştuüvyzwx ";
constexpr int alphabet_size = 32;
static_assert(sizeof(upper_letters) / sizeof(char16_t) == alphabet_size + 1);
static_assert(sizeof(lower_letters) / sizeof(char16_t) == alphabet_size + 1);

QChar convert(QChar c, const char16_t* from, const char16_t* to) {
  for (int k = 0; k < alphabet_size; ++k)
    if (from[k] == c.unicode()) return QChar(to[k]);
  return c;
}

QString convert(const QString& text, QChar (*one)(QChar)) {
  QString result(text.size(), Qt::Uninitialized);
  QChar* out = result.data();
  for (QChar c : text) *out++ = one(c);
  return result;
}

}  // namespace

QString excel_columns(int n) {
  if (n < 1 || n > 90) return {};
  if (n <= 26) return QString(QChar(u'A' + n - 1));
  const QChar letters[] = {QChar(u'A' + (n - 1) / 26 - 1), QChar(u'A' + (n - 1) % 26)};
  return QString(letters, 2);
}

QChar turkish_upper(QChar c) { return convert(c, lower_letters, upper_letters); }
QChar turkish_lower(QChar c) { return convert(c, upper_letters, lower_letters); }

QString turkish_upper(const QString& text) { return convert(text, &turkish_upper); }
QString turkish_lower(const QString& text) { return convert(text, &turkish_lower); }

int turkish_compare(const QString& a, const QString& b) {
  // Building a collator is costly and list sorts call this per comparison;
  // one per thread because QCollator is not safe to share across threads.
  thread_local const QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
  return collator.compare(a, b);
}

}  // namespace text
