/*
 * Trims, converts and filters text, writes numbers as digits or words, and chooses the law article
 * of a decree. Code-table rows and the message box come in as callbacks, and no state is kept
 * between calls. Both case conversions run through convert_words and both character filters
 * through without_unwritable. For a decree, the kind gives a first article, and for kind 22 the
 * pay tracks may then replace it by way of law_article_for_title.
 */
#include "platform/text/text_utils.h"

#include <algorithm>
#include <cmath>

#include "platform/text/turkish.h"

namespace text {

QString clip_blanks(const QString& s) {
  // Stops at the first character that is not U+0020, so a tab at the end also keeps the blanks
  // before it.
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  return s.left(n);
}

QString clip_white(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  return s.left(n);
}

namespace {

// Keys handed to `code_text`: the system, then the groups for units, tens and law articles.
constexpr int code_system = 1;
constexpr int unit_words = 65;
constexpr int ten_words = 66;
constexpr int law_articles = 32;

// First character as given, a blank before each further word, the other
// characters converted.
QString convert_words(const QString& text, QChar (*convert)(QChar)) {
  const QString clipped = clip_blanks(text);
  if (clipped.isEmpty()) return QString();
  // Written in place: the result is never longer than the text (runs of blanks shrink).
  QString result(clipped.size(), Qt::Uninitialized);
  const QChar* in = clipped.constData();
  QChar* out = result.data();
  qsizetype n = 0;
  out[n++] = in[0];
  bool blank_pending = false;
  for (qsizetype i = 1; i < clipped.size(); ++i) {
    const QChar c = in[i];
    if (c == u' ') {
      // A blank is only noted here and written with the next word, so a run of them leaves one:
      // "MEHMET  ALİ" in proper case becomes "Mehmet Ali".
      blank_pending = true;
    } else if (blank_pending) {
      out[n++] = u' ';
      out[n++] = c;
      blank_pending = false;
    } else {
      out[n++] = convert(c);
    }
  }
  // Cut after the runs have shrunk, so doubled blanks use up none of the 50 places; the cut may
  // fall inside a word.
  result.truncate(std::min<qsizetype>(n, 50));
  return result;
}

// Gives the row number within the law-article group, or 0 for no article. The title counts only
// for kinds 1, 2 and 22: kind 1 with title 102 gives 11, kind 3 gives 25 whatever the title.
int article_case_of_kind(const DecreeArticleArgs& a) {
  switch (a.decree_kind) {
    case 1:
      if (a.title == 102 || a.title == 103) return 11;
      if (a.title == 104 || a.title == 105) return 10;
      if (a.title == 106 || a.title == 107) return 31;
      return 0;
    case 2:
      if (a.title < 200) return 6;
      if (a.title > 200) return 1;
      // Only title 200 itself gets here.
      return 0;
    case 3: return 25;
    case 5: return 51;
    case 6:
    case 7: return 2;
    case 8: return 52;
    case 9: return 53;
    case 10: return 8;
    case 11:
    case 12:
    case 13: return 4;
    case 14: return 30;
    case 15: return 29;
    case 16: return 14;
    case 22:
      // A fallback: law_article_for_decree overwrites the text of this row as soon as one pay
      // track asks for a title article.
      switch (a.title) {
        case 103: return 14;
        case 104: return 9;
        case 105: return 8;
        case 106: return 21;
        case 107: return 7;
        default: return 8;
      }
    default: return 0;
  }
}

// Choice of the title article for one pay track, 0 when the track asks for none.
int track_choice(int degree, int cadre_degree) {
  // Equal degrees give 1 and a cadre degree of the smaller number gives 2: track degree 5 with
  // cadre degree 3 gives 2, with cadre degree 7 gives 0.
  if (degree == cadre_degree) return 1;
  if (cadre_degree < degree) return 2;
  return 0;
}

}  // namespace

QString number_in_words(double number, const CodeTextFn& code_text) {
  if (number > 99) return QStringLiteral("??");
  const int n = static_cast<int>(std::trunc(number));
  if (number < 10) return clip_blanks(code_text(code_system, unit_words, n)).left(50);
  const int tens = n / 10;
  const int units = n % 10;
  QString words = clip_blanks(code_text(code_system, ten_words, tens));
  // Tens and units are joined with no blank between them: 42.7 is cut to 42 and takes row 4 of the
  // tens, then row 2 of the units. 20 takes the tens row alone.
  if (units != 0) words += clip_blanks(code_text(code_system, unit_words, units));
  return words.left(50);
}

QString turkish_upper_case(const QString& text) {
  return convert_words(text, static_cast<QChar (*)(QChar)>(&turkish_upper));
}

QString turkish_proper_case(const QString& text) {
  return convert_words(text, static_cast<QChar (*)(QChar)>(&turkish_lower));
}

QString ascii_transliterate(const QString& text) {
  // The replacements below are one character for one, so the length set here holds to the end.
  QString result = clip_blanks(text).left(180);
  for (QChar& c : result) {
    switch (c.unicode()) {
      case u'ç': c = u'c'; break;
      case u'Ç': c = u'C'; break;
      case u'ğ': c = u'g'; break;
      case u'Ğ': c = u'G'; break;
      case u'ı': c = u'i'; break;
      case u'İ': c = u'I'; break;
      case u'ö': c = u'o'; break;
      case u'Ö': c = u'O'; break;
      case u'ü': c = u'u'; break;
      case u'Ü': c = u'U'; break;
      case u'ş': c = u's'; break;
      case u'Ş': c = u'S'; break;
      default: break;
    }
  }
  return result;
}

QString decimal(qint64 n) {
  // The lowest qint64 has 19 digits and a sign, which fills the 20 places exactly; the text is
  // built from the back.
  char16_t text[20];
  int at = 20;
  // Negative numbers are counted down as negative values, so the lowest one needs no special case.
  qint64 v = n;
  // The body runs once before the test, so 0 still gives "0".
  do {
    // The remainder of a negative number is negative: -37 yields -7, then -3, and each is turned
    // positive for its digit.
    const int digit = int(v % 10);
    text[--at] = char16_t(u'0' + (digit < 0 ? -digit : digit));
    v /= 10;
  } while (v != 0);
  if (n < 0) text[--at] = u'-';
  return QString(reinterpret_cast<const QChar*>(text + at), 20 - at);
}

namespace {
// `stored` drops only NULs and lone surrogate halves; `xml` also drops further characters and
// rewrites line ends.
enum class Kept { stored, xml };

// Copies `text` without the characters `kept` cannot hold; a valid surrogate pair stays whole.
QString without_unwritable(QStringView text, Kept kept) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // Has to come before the isSurrogate test, which would drop both halves of a valid pair.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      out += c;
      out += text[++i];
      continue;
    }
    if (c.isSurrogate() || c.unicode() == 0) continue;
    if (kept == Kept::xml) {
      const char16_t u = c.unicode();
      if (u == u'\r') {
        // Steps over the LF of a CR LF, so that the two give one line end and not two.
        if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        out += u'\n';
        continue;
      }
      if ((u < 0x20 && u != u'\t' && u != u'\n') || u == 0xFFFE || u == 0xFFFF) continue;
    }
    out += c;
  }
  return out;
}
}  // namespace

// Must find the same characters that without_unwritable drops for Kept::stored: storable_text
// skips the filter when this returns false.
bool has_unstorable_characters(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() == 0) return true;
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;
      continue;
    }
    if (c.isSurrogate()) return true;
  }
  return false;
}

QString storable_text(QStringView text) {
  return has_unstorable_characters(text) ? without_unwritable(text, Kept::stored) : text.toString();
}

QString xml_text(QStringView text) { return without_unwritable(text, Kept::xml); }

QString hex_string(quint32 n) {
  // Handled apart because the prefix below would turn it into "00".
  if (n == 0) return QStringLiteral("0");
  return QStringLiteral("0") + QString::number(n, 16).toUpper();
}

QString law_article_for_title(int title, int choice, const CodeTextFn& code_text,
                              const MessageFn& show_message) {
  int article = 0;
  switch (title) {
    // Any choice but 1 takes the second number: title 104 gives row 16 for choice 1 and row 15 for
    // choice 2.
    case 104: article = choice == 1 ? 16 : 15; break;
    case 105: article = choice == 1 ? 18 : 17; break;
    case 106: article = choice == 1 ? 24 : 23; break;
    case 107: article = choice == 1 ? 20 : 19; break;
    default:
      show_message(QStringLiteral(
          "Bu kararname türü için kanun maddeleri 104,105,106,107 unvan kodları için tanımlanmıştır"));
      return QStringLiteral("????");
  }
  return clip_blanks(code_text(code_system, law_articles, article)).left(200);
}

QString law_article_for_decree(const DecreeArticleArgs& a, const CodeTextFn& code_text,
                               const MessageFn& show_message) {
  const int article = article_case_of_kind(a);
  QString result = article == 0 ? QString() : clip_blanks(code_text(code_system, law_articles, article)).left(200);
  // For every other kind the pay tracks are not looked at and no message can appear.
  if (a.decree_kind != 22) return result;

  // Each track that asks for a title article replaces the text; the last one wins.
  const int choices[] = {
      a.payment_step < 3 ? 1 : track_choice(a.payment_degree, a.cadre_degree),
      a.acquired_step >= 3 ? track_choice(a.acquired_degree, a.cadre_degree) : 0,
      a.retirement_step >= 3 ? track_choice(a.retirement_degree, a.cadre_degree) : 0,
  };
  // Payment comes first, retirement last. With title 106, cadre degree 3, payment step 1, acquired
  // 5/4 and retirement step 2, the choices are 1, 2 and 0: row 24 is fetched, then replaced by row
  // 23. A title outside 104 to 107 shows its message once for each track that asks.
  for (int choice : choices)
    if (choice != 0) result = law_article_for_title(a.title, choice, code_text, show_message);
  return result;
}

QString degree_step(qint64 degree, qint64 step) {
  return QString::number(degree) + QLatin1Char('/') + QString::number(step);
}

}  // namespace text
