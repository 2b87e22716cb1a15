#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <map>
#include <ostream>
#include <tuple>

#include "platform/text/pictures.h"
#include "platform/text/text_utils.h"
#include "platform/text/turkish.h"

// Readable failure output for QString comparisons in this file.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// Stand-in for the code table: number words as stored (padded with blanks),
// law article n as "madde n". Code 0 and missing rows give a blank text.
QString fake_code_text(int system, int group, int code) {
  static const std::map<std::tuple<int, int, int>, const char*> words = {
      {{1, 65, 1}, "bir"},    {{1, 65, 2}, "iki"},      {{1, 65, 3}, "üç"},      {{1, 65, 4}, "dört"},
      {{1, 65, 5}, "beş  "},  {{1, 65, 6}, "altı"},     {{1, 65, 7}, "yedi  "},  {{1, 65, 8}, "sekiz"},
      {{1, 65, 9}, "dokuz"},  {{1, 66, 1}, "on   "},    {{1, 66, 2}, "yirmi"},   {{1, 66, 3}, "otuz"},
      {{1, 66, 4}, "kırk   "}, {{1, 66, 5}, "elli"},    {{1, 66, 6}, "altmış"},  {{1, 66, 7}, "yetmiş"},
      {{1, 66, 8}, "seksen"}, {{1, 66, 9}, "doksan  "},
  };
  if (code == 0 || system != 1) return {};
  if (group == 32) return QStringLiteral("madde %1   ").arg(code);
  const auto it = words.find({system, group, code});
  return it == words.end() ? QString() : q(it->second);
}

TEST(TurkishAlphabet, HoldsThePairedLettersInOrder) {
  EXPECT_EQ(text::upper_alphabet, q("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZWX "));
  EXPECT_EQ(text::lower_alphabet, q("abcçdefgğhıijklmnoöprsştuüvyzwx "));
  EXPECT_EQ(text::turkish_upper(text::lower_alphabet), text::upper_alphabet);
  EXPECT_EQ(text::turkish_lower(text::upper_alphabet), text::lower_alphabet);
}

TEST(TurkishCase, ConvertsByTheTurkishPairs) {
  struct Case { const char* from; const char* upper; const char* lower; };
  const Case cases[] = {
      {"ıiIİ", "IİIİ", "ıiıi"},
      {"Işık İlçe", "IŞIK İLÇE", "ışık ilçe"},
      {"çğöşü ÇĞÖŞÜ", "ÇĞÖŞÜ ÇĞÖŞÜ", "çğöşü çğöşü"},
      // Not in the alphabets: never converted.
      {"qQâÂîû 12-/.", "qQâÂîû 12-/.", "qQâÂîû 12-/."},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::turkish_upper(q(c.from)), q(c.upper)) << c.from;
    EXPECT_EQ(text::turkish_lower(q(c.from)), q(c.lower)) << c.from;
  }
  // Round trips keep the dotted and dotless letters apart.
  EXPECT_EQ(text::turkish_lower(text::turkish_upper(q("ıi"))), q("ıi"));
  EXPECT_EQ(text::turkish_upper(text::turkish_lower(q("Iİ"))), q("Iİ"));
}

TEST(TurkishExcelColumns, GivesTheColumnLetters) {
  struct Case { int n; const char* letters; };
  const Case cases[] = {{1, "A"},   {26, "Z"},  {27, "AA"}, {52, "AZ"}, {53, "BA"}, {62, "BJ"}, {78, "BZ"},
                        {79, "CA"}, {90, "CL"}, {91, ""},   {100, ""},  {0, ""},    {-1, ""},   {101, ""}};
  for (const auto& c : cases) EXPECT_EQ(text::excel_columns(c.n), q(c.letters)) << c.n;
}

TEST(TurkishCollation, SortsInTurkishAlphabetOrder) {
  EXPECT_LT(text::turkish_compare(q("Cem"), q("Çelik")), 0);
  EXPECT_LT(text::turkish_compare(q("Çelik"), q("Demir")), 0);
  EXPECT_LT(text::turkish_compare(q("ı"), q("i")), 0);
  EXPECT_LT(text::turkish_compare(q("I"), q("İ")), 0);
  EXPECT_GT(text::turkish_compare(q("Demir"), q("Çelik")), 0);
  EXPECT_EQ(text::turkish_compare(q("Şule"), q("Şule")), 0);

  const QStringList expected = {q("Cem"),   q("Çelik"), q("Demir"), q("Gül"),  q("Ğ"),    q("Hakan"),
                                q("Ilgaz"), q("İlker"), q("Onur"),  q("Ömer"), q("Pınar"), q("Sema"),
                                q("Şule"),  q("Tarık"), q("Uğur"),  q("Ülkü"), q("Veli")};
  QStringList names = expected;
  std::reverse(names.begin(), names.end());
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return text::turkish_compare(a, b) < 0; });
  EXPECT_EQ(names, expected);
}

TEST(TurkishCollation, RanksOrderTextsAsTheCollatorDoes) {
  // Random texts of the letters (both cases, with circumflexes), digits and blanks, and a
  // second set with characters outside them: every pair must compare as the collator says.
  const QString common = QString::fromUtf8("aAâÂbBcCçÇdDeEfFgGğĞhHıIiİîÎjJkKlLmMnNoOöÖpPqQrRsSşŞtTuUûÛüÜvVwWxXyYzZ0123456789  ");
  const QString punctuated = common + QString::fromUtf8("_-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$");
  const QString other = common + QString::fromUtf8(".-'éÉ,/()");
  for (const QString& alphabet : {common, punctuated, other}) {
    std::vector<QString> texts = {QString(), QStringLiteral(" "), QStringLiteral("Cem"), QString::fromUtf8("Çelik"),
                                  QStringLiteral("Demir"), QStringLiteral("cem"), QStringLiteral("CEM")};
    quint32 seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int i = 0; i < 400; ++i) {
      QString t;
      const int length = int(next() >> 16) % 7;
      for (int k = 0; k < length; ++k) t += alphabet.at(int((next() >> 16) % quint32(alphabet.size())));
      texts.push_back(t);
      if (i % 10 == 0) texts.push_back(t.toUpper());  // same letters, another case
    }
    const std::vector<int> rank = text::turkish_ranks(texts);
    ASSERT_EQ(rank.size(), texts.size());
    int wrong = 0;
    for (size_t a = 0; a < texts.size(); ++a)
      for (size_t b = 0; b < texts.size(); ++b) {
        const int c = text::turkish_compare(texts[a], texts[b]);
        const int r = rank[a] - rank[b];
        if ((c < 0) != (r < 0) || (c > 0) != (r > 0)) {
          if (++wrong <= 5) ADD_FAILURE() << '"' << texts[a].toStdString() << "\" against \"" << texts[b].toStdString() << '"';
        }
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(TextNumberInWords, BuildsWordsFromTheCodeTable) {
  struct Case { double number; const char* words; };
  const Case cases[] = {
      {0, ""},          {7, "yedi"},       {9, "dokuz"},     {10, "on"},  {40, "kırk"},
      {45, "kırkbeş"},  {11, "onbir"},     {99, "doksandokuz"}, {100, "??"}, {99.5, "??"},
      {1000000, "??"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(text::number_in_words(c.number, fake_code_text), q(c.words)) << c.number;
}

TEST(TextWordCase, KeepsFirstLettersAndConvertsTheRest) {
  struct Case { const char* from; const char* upper; const char* proper; };
  const Case cases[] = {
      {"ali  veli  ", "aLİ vELİ", "ali veli"},
      {"ışıl ılık", "ıŞIL ıLIK", "ışıl ılık"},
      {"İSMAİL ÖZGÜR", "İSMAİL ÖZGÜR", "İsmail Özgür"},
      {"IŞIK   ILGAZ ", "IŞIK ILGAZ", "Işık Ilgaz"},
      {"AQUA", "AQUA", "AQua"},
      // A leading blank is kept as the first character; the rest of its run becomes one blank.
      {"    ali", "  aLİ", "  ali"},
      {"   ", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::turkish_upper_case(q(c.from)), q(c.upper)) << c.from;
    EXPECT_EQ(text::turkish_proper_case(q(c.from)), q(c.proper)) << c.from;
  }
  const QString long_name(60, u'a');
  EXPECT_EQ(text::turkish_upper_case(long_name), u'a' + QString(49, u'A'));
}

TEST(TextAsciiTransliterate, ReplacesTheTwelveTurkishLetters) {
  struct Case { const char* from; const char* to; };
  const Case cases[] = {
      {"çÇğĞıİöÖüÜşŞ", "cCgGiIoOuUsS"},
      {"  Ali Veli-42", "  Ali Veli-42"},
      {"Şükrü Gençoğlu   ", "Sukru Gencoglu"},
      {"âîû", "âîû"},
  };
  for (const auto& c : cases) EXPECT_EQ(text::ascii_transliterate(q(c.from)), q(c.to)) << c.from;
  EXPECT_EQ(text::ascii_transliterate(QString(200, u'ş')), QString(180, u's'));
}

TEST(TextHexString, PutsAZeroBeforeTheDigits) {
  struct Case { quint32 n; const char* hex; };
  const Case cases[] = {{0, "0"}, {255, "0FF"}, {16, "010"}, {10, "0A"}, {0xFFFFFFFFu, "0FFFFFFFF"}};
  for (const auto& c : cases) EXPECT_EQ(text::hex_string(c.n), q(c.hex)) << c.n;
}

TEST(TextDecimal, WritesWhatQStringNumberWrites) {
  const qint64 cases[] = {0, 7, -7, 10, -10, 1234567890123, std::numeric_limits<qint64>::max(),
                          std::numeric_limits<qint64>::min()};
  for (qint64 n : cases) EXPECT_EQ(text::decimal(n), QString::number(n)) << n;
}

TEST(TextZeroPadded, PadsTheDigitsAfterTheSignAndKeepsALongerNumberWhole) {
  struct Case { qint64 n; int width; const char* text; };
  const Case cases[] = {{0, 5, "00000"},     {42, 6, "000042"},       {12345, 5, "12345"}, {123456, 6, "123456"},
                        {1234567, 5, "1234567"}, {7, 0, "7"},          {0, 1, "0"},         {-12, 5, "-00012"},
                        {-1234567, 6, "-1234567"}, {std::numeric_limits<qint64>::min(), 6, "-9223372036854775808"}};
  for (const auto& c : cases) EXPECT_EQ(text::zero_padded(c.n, c.width), q(c.text)) << c.n << " " << c.width;
}

TEST(TextLawArticle, ChoosesTheArticleOfTheDecree) {
  constexpr int blank = 0, unknown_title = -1;
  struct Case { text::DecreeArticleArgs args; int article; int messages; };
  const Case cases[] = {
      {{.decree_kind = 1, .title = 103}, 11, 0},
      {{.decree_kind = 1, .title = 105}, 10, 0},
      {{.decree_kind = 1, .title = 106}, 31, 0},
      {{.decree_kind = 1, .title = 101}, blank, 0},
      {{.decree_kind = 2, .title = 150}, 6, 0},
      {{.decree_kind = 2, .title = 250}, 1, 0},
      {{.decree_kind = 2, .title = 200}, blank, 0},
      {{.decree_kind = 3}, 25, 0},
      {{.decree_kind = 4}, blank, 0},
      {{.decree_kind = 7}, 2, 0},
      {{.decree_kind = 9}, 53, 0},
      {{.decree_kind = 12}, 4, 0},
      {{.decree_kind = 16}, 14, 0},
      {{.decree_kind = 17}, blank, 0},
      // Kind 22, payment step below 3: step advance.
      {{.decree_kind = 22, .title = 104, .payment_step = 2, .acquired_step = 1, .retirement_step = 1}, 16, 0},
      // Payment degree equal to the cadre degree, then below it, then above it.
      {{.decree_kind = 22, .title = 105, .cadre_degree = 4, .payment_degree = 4, .payment_step = 3}, 18, 0},
      {{.decree_kind = 22, .title = 105, .cadre_degree = 3, .payment_degree = 5, .payment_step = 3}, 17, 0},
      {{.decree_kind = 22, .title = 104, .cadre_degree = 5, .payment_degree = 3, .payment_step = 3}, 9, 0},
      // A later track replaces the choice of an earlier one.
      {{.decree_kind = 22, .title = 106, .cadre_degree = 4, .payment_degree = 4, .payment_step = 1,
        .acquired_degree = 5, .acquired_step = 3},
       23, 0},
      // The tracks other than payment count only from step 3.
      {{.decree_kind = 22, .title = 107, .cadre_degree = 3, .payment_degree = 2, .payment_step = 4,
        .acquired_degree = 3, .acquired_step = 2, .retirement_degree = 3, .retirement_step = 3},
       20, 0},
      {{.decree_kind = 22, .title = 103, .cadre_degree = 3, .payment_degree = 1, .payment_step = 4}, 14, 0},
      {{.decree_kind = 22, .title = 110, .cadre_degree = 3, .payment_degree = 1, .payment_step = 4}, 8, 0},
      {{.decree_kind = 22, .title = 103, .payment_step = 1}, unknown_title, 1},
      {{.decree_kind = 22, .title = 110, .cadre_degree = 2, .payment_degree = 2, .payment_step = 3,
        .acquired_degree = 2, .acquired_step = 3, .retirement_degree = 2, .retirement_step = 3},
       unknown_title, 3},
  };
  for (const auto& c : cases) {
    QStringList shown;
    const QString result = text::law_article_for_decree(c.args, fake_code_text,
                                                        [&](const QString& m) { shown << m; });
    const QString expected = c.article == blank           ? QString()
                             : c.article == unknown_title ? q("????")
                                                          : QStringLiteral("madde %1").arg(c.article);
    const auto where = testing::Message() << "kind " << c.args.decree_kind << ", title " << c.args.title;
    EXPECT_EQ(result, expected) << where;
    EXPECT_EQ(shown.size(), c.messages) << where;
    for (const QString& m : shown)
      EXPECT_EQ(m, q("Bu kararname türü için kanun maddeleri 104,105,106,107 unvan kodları için tanımlanmıştır"));
  }
}

TEST(TypedDates, ReadAsAClerkTypesThemAndRefuseWhatIsNoDate) {
  struct Case {
    const char* typed;
    bool ok;
    QDate date;
  };
  const Case cases[] = {
      {"20032028", true, QDate(2028, 3, 20)},  {"20.03.2028", true, QDate(2028, 3, 20)}, {"20/03/2028", true, QDate(2028, 3, 20)},
      {"5.3.2024", true, QDate(2024, 3, 5)},    {"05-03-2024", true, QDate(2024, 3, 5)},   {"2024-03-05", true, QDate(2024, 3, 5)},
      {" 29.02.2024 ", true, QDate(2024, 2, 29)}, {"", true, QDate()},                   {"  ", true, QDate()},
      {"31.02.2026", false, QDate()},           {"29022025", false, QDate()},            {"2003202", false, QDate()},
      {"32.01.2024", false, QDate()},           {"20.13.2028", false, QDate()},          {"ab.cd.efgh", false, QDate()},
  };
  for (const Case& c : cases) {
    bool ok = !c.ok;
    EXPECT_EQ(text::read_typed_date(q(c.typed), &ok), c.date) << c.typed;
    EXPECT_EQ(ok, c.ok) << c.typed;
  }
}

}  // namespace
