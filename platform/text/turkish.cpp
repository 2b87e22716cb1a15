#include "platform/text/turkish.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <iterator>
#include <string_view>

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

// Every letter of both alphabets lies below U+0200: one table look-up per character
// instead of a search through the alphabet (names are converted by the tens of thousands).
constexpr char16_t table_size = 0x200;
struct CaseTables {
  char16_t upper[table_size];
  char16_t lower[table_size];
};
const CaseTables& case_tables() {
  static const CaseTables t = [] {
    CaseTables m;
    for (char16_t c = 0; c < table_size; ++c) m.upper[c] = m.lower[c] = c;
    // From the end, so the first of two equal letters wins, as a search from the front does.
    for (int k = alphabet_size - 1; k >= 0; --k) {
      m.upper[lower_letters[k]] = upper_letters[k];
      m.lower[upper_letters[k]] = lower_letters[k];
    }
    return m;
  }();
  return t;
}

constexpr bool below_table(const char16_t* s) {
  for (; *s; ++s)
    if (*s >= table_size) return false;
  return true;
}
static_assert(below_table(upper_letters) && below_table(lower_letters));

inline QChar convert(QChar c, const char16_t* table) {
  return c.unicode() < table_size ? QChar(table[c.unicode()]) : c;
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

QChar turkish_upper(QChar c) { return convert(c, case_tables().upper); }
QChar turkish_lower(QChar c) { return convert(c, case_tables().lower); }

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
constexpr const char16_t* weight_groups[] = {
      u" ",   u"_",  u"-",  u",",  u";",  u":",  u"!",  u"?",  u".",  u"'",  u"\"", u"(",  u")",
      u"[",   u"]",  u"{",  u"}",  u"@",  u"*",  u"/",  u"\\", u"&", u"#",  u"%",  u"`",  u"^",
      u"+",   u"<",  u"=",  u">",  u"|",  u"~",  u"$",
      u"0",   u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  u"8",  u"9",  u"aA\u00e2\u00c2", u"bB",
      u"cC",  u"\u00e7\u00c7", u"dD", u"eE", u"fF", u"gG", u"\u011f\u011e", u"hH", u"\u0131I\u00ce", u"i\u0130\u00ee",
      u"jJ",  u"kK", u"lL", u"mM", u"nN", u"oO", u"\u00f6\u00d6", u"pP", u"qQ", u"rR", u"sS", u"\u015f\u015e",
      u"tT",  u"uU\u00fb\u00db", u"\u00fc\u00dc", u"vV", u"wW", u"xX", u"yY", u"zZ"};
// The highest weight: the groups are weighed 1, 2, ... in their order.
constexpr size_t weight_count = std::size(weight_groups);

char16_t primary_weight(char16_t c) {
  static const std::vector<char16_t> table = [] {
    std::vector<char16_t> t(0x200, 0);
    char16_t w = 1;
    for (const char16_t* group : weight_groups) {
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

  // The first-level weights of all texts in one buffer, and the first nine weights of each
  // packed into a number (seven bits each, 0 past the end): most comparisons are settled by
  // the numbers, and only texts that begin alike compare their weights or ask the collator.
  std::vector<char16_t> weights;
  weights.reserve(std::accumulate(texts.begin(), texts.end(), size_t(0),
                                  [](size_t sum, const QString& t) { return sum + size_t(t.size()); }));
  std::vector<size_t> from(n + 1, 0);
  std::vector<quint64> prefix(n, 0);
  constexpr int packed = 9, bits = 7;
  bool covered = true;
  for (size_t i = 0; i < n && covered; ++i) {
    const QString& t = texts[i];
    from[i] = weights.size();
    quint64 p = 0;
    for (qsizetype k = 0; k < t.size(); ++k) {
      const char16_t w = primary_weight(t.at(k).unicode());
      if (w == 0) {
        covered = false;
        break;
      }
      weights.push_back(w);
      if (k < packed) p |= quint64(w) << (bits * (packed - 1 - k));
    }
    prefix[i] = p;
    from[i + 1] = weights.size();
  }
  if (covered) {
    static_assert((1u << bits) > weight_count && packed * bits <= 64, "every weight fits its bits");
    auto primary = [&](size_t i) { return std::u16string_view(weights.data() + from[i], from[i + 1] - from[i]); };
    auto compare = [&](size_t a, size_t b) {
      if (prefix[a] != prefix[b]) return prefix[a] < prefix[b] ? -1 : 1;
      if (const int c = primary(a).compare(primary(b)); c != 0) return c;
      // The same text (blank names of a list, say) is equal without asking the collator.
      if (texts[a] == texts[b]) return 0;
      return collator.compare(texts[a], texts[b]);
    };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return compare(a, b) < 0; });
    for (size_t k = 1; k < n; ++k) {
      const size_t a = order[k - 1], b = order[k];
      rank[b] = compare(a, b) == 0 ? rank[a] : int(k);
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
