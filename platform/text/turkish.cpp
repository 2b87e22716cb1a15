#include "platform/text/turkish.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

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

namespace {

// The collator's first-level order of the characters the staff's names and the
// program's texts are made of: blank, the ASCII punctuation and symbols, digits,
// then the Turkish alphabet with q, w and x in their places. Case and the circumflex differ only at later levels;
// Î is the dotless I with a circumflex, so it goes with ı.
// 0: a character outside this table.
char16_t primary_weight(char16_t c) {
  static const char16_t* const letters[] = {
      u" ",   u"_",  u"-",  u",",  u";",  u":",  u"!",  u"?",  u".",  u"'",  u"\"", u"(",  u")",
      u"[",   u"]",  u"{",  u"}",  u"@",  u"*",  u"/",  u"\\", u"&", u"#",  u"%",  u"`",  u"^",
      u"+",   u"<",  u"=",  u">",  u"|",  u"~",  u"$",
      u"0",   u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  u"8",  u"9",  u"aA\u00e2\u00c2", u"bB",
      u"cC",  u"\u00e7\u00c7", u"dD", u"eE", u"fF", u"gG", u"\u011f\u011e", u"hH", u"\u0131I\u00ce", u"i\u0130\u00ee",
      u"jJ",  u"kK", u"lL", u"mM", u"nN", u"oO", u"\u00f6\u00d6", u"pP", u"qQ", u"rR", u"sS", u"\u015f\u015e",
      u"tT",  u"uU\u00fb\u00db", u"\u00fc\u00dc", u"vV", u"wW", u"xX", u"yY", u"zZ"};
  static const std::vector<char16_t> table = [] {
    std::vector<char16_t> t(0x200, 0);
    char16_t w = 1;
    for (const char16_t* group : letters) {
      for (const char16_t* p = group; *p; ++p) t[*p] = w;
      ++w;
    }
    return t;
  }();
  return c < table.size() ? table[c] : 0;
}

}  // namespace

std::vector<int> turkish_ranks(const std::vector<QString>& texts) {
  thread_local const QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
  const size_t n = texts.size();
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t(0));
  std::vector<int> rank(n, 0);
  if (n == 0) return rank;

  std::vector<std::u16string> primary(n);
  bool covered = true;
  for (size_t i = 0; i < n && covered; ++i) {
    const QString& t = texts[i];
    primary[i].resize(size_t(t.size()));
    for (qsizetype k = 0; k < t.size(); ++k) {
      const char16_t w = primary_weight(t.at(k).unicode());
      if (w == 0) {
        covered = false;
        break;
      }
      primary[i][size_t(k)] = w;
    }
  }
  if (covered) {
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      if (primary[a] != primary[b]) return primary[a] < primary[b];
      return collator.compare(texts[a], texts[b]) < 0;
    });
    for (size_t k = 1; k < n; ++k) {
      const size_t a = order[k - 1], b = order[k];
      const bool same = primary[a] == primary[b] && collator.compare(texts[a], texts[b]) == 0;
      rank[b] = same ? rank[a] : int(k);
    }
    return rank;
  }
  std::vector<QCollatorSortKey> keys;
  keys.reserve(n);
  for (const QString& t : texts) keys.push_back(collator.sortKey(t));
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
  for (size_t k = 1; k < n; ++k) {
    const size_t a = order[k - 1], b = order[k];
    rank[b] = keys[a].compare(keys[b]) == 0 ? rank[a] : int(k);
  }
  return rank;
}

}  // namespace text
