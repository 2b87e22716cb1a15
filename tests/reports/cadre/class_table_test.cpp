/*
 * Checks how a list of titles with counts per degree becomes a table with class sub-totals and a
 * grand total, and how that table shrinks to a summary with one line per run of a class. The input
 * is built in memory from small regular numbers, so the sums can be worked out by hand. The order
 * of the rows is tested as closely as their figures.
 */
#include <gtest/gtest.h>

#include "reports/cadre/title_tables.h"

namespace {

// A title per class letter of `classes`, codes from 2001; title k has k filled
// and 1 empty cadre in degree 1 and one filled in degree 13.
struct Built {
  std::vector<cadre::TitleLine> titles;
  cadre::DegreeSums sums;
};
Built titles_of(const std::vector<QString>& classes) {
  Built b;
  int code = 2001;
  for (const QString& c : classes) {
    b.titles.push_back({code, code + 500, QStringLiteral("Ünvan %1").arg(code), c});
    b.sums[{code, 1}] = {code - 2000, 1};
    b.sums[{code, 13}] = {1, 0};
    ++code;
  }
  return b;
}

QStringList names(const std::vector<cadre::ClassRow>& rows) {
  QStringList out;
  for (const cadre::ClassRow& r : rows) out << (r.name.startsWith("Ünvan") ? r.cls : r.name);
  return out;
}

TEST(ClassTable, RowOrderOfSubTotalsAndEmptyRows) {
  struct Case {
    const char* what;
    std::vector<QString> classes;
    QStringList rows;  // a title row shows its class
  };
  // A sub-total followed by another class has an empty row above it; the last one follows its
  // titles directly and has the empty row below. A class is padded to three letters, so GH leaves
  // two blanks before TOPLAMI. Classes are taken in runs, so AAA after BBB gets a second
  // sub-total.
  const Case cases[] = {
      {"A twice, B once", {"AAA", "AAA", "BBB"},
       {"AAA", "AAA", "", "AAA TOPLAMI", "BBB", "BBB TOPLAMI", "", "GENEL TOPLAM  "}},
      {"three one-title classes", {"AAA", "BBB", "CCC"},
       {"AAA", "", "AAA TOPLAMI", "BBB", "", "BBB TOPLAMI", "CCC", "CCC TOPLAMI", "", "GENEL TOPLAM  "}},
      {"a class split by another", {"AAA", "BBB", "AAA"},
       {"AAA", "", "AAA TOPLAMI", "BBB", "", "BBB TOPLAMI", "AAA", "AAA TOPLAMI", "", "GENEL TOPLAM  "}},
      {"two letters padded", {"GH"}, {"GH", "GH  TOPLAMI", "", "GENEL TOPLAM  "}},
      {"no titles", {}, {"    TOPLAMI", "", "GENEL TOPLAM  "}},
  };
  for (const Case& c : cases) {
    const Built b = titles_of(c.classes);
    const auto rows = cadre::class_table(b.titles, b.sums, true);
    EXPECT_EQ(names(rows), c.rows) << c.what;
    // The grand total is the sum of the title rows, every position.
    std::array<qint64, 29> sum{};
    // Sub-total rows are passed over, or a title would be added twice.
    for (const cadre::ClassRow& r : rows)
      if (r.name.startsWith("Ünvan"))
        for (size_t p = 0; p < 29; ++p) sum[p] += r.n[p];
    EXPECT_EQ(rows.back().n, sum) << c.what;
    for (const cadre::ClassRow& r : rows)
      if (r.name.isEmpty()) EXPECT_EQ(r.n, (std::array<qint64, 29>{})) << c.what << ": an empty row holds nothing";
  }
  // A sub-total holds its class's titles; row totals per figure.
  const Built b = titles_of({"AAA", "AAA", "BBB"});
  const auto rows = cadre::class_table(b.titles, b.sums, true);
  EXPECT_EQ(rows[3].n[0], 3) << "1 + 2 filled in degree 1";
  // Positions 0 to 25 are filled and empty for degrees 1 to 13, which puts degree 13's filled
  // count at 2 * 12 = 24. Positions 26, 27 and 28 are the row's filled, empty and joint totals.
  EXPECT_EQ(rows[3].n[24], 2) << "degree 13's filled";
  EXPECT_EQ(rows[0].n[26], 2);
  EXPECT_EQ(rows[0].n[27], 1);
  EXPECT_EQ(rows[0].n[28], 3);
  EXPECT_EQ(rows.back().n[28], (1 + 1 + 1) + (2 + 1 + 1) + (3 + 1 + 1));
  EXPECT_EQ(rows[0].gen_kod, "2501");
  EXPECT_TRUE(rows[2].gen_kod.isEmpty() && rows[2].cls.isEmpty());
}

TEST(ClassTable, PlainSumsAndTheClassSummary) {
  const Built b = titles_of({"AAA", "AAA", "BBB", "AAA"});
  const auto rows = cadre::class_table(b.titles, b.sums, false);
  ASSERT_EQ(rows.size(), 5u) << "the titles and the grand total";
  EXPECT_EQ(rows.back().name, "GENEL TOPLAM  ");
  EXPECT_EQ(rows.back().n[0], 1 + 2 + 3 + 4) << "plain sums, not halved";
  const auto lines = cadre::class_summary(rows);
  ASSERT_EQ(lines.size(), 4u) << "a line per run of one class and the grand total";
  EXPECT_EQ(lines[0].text, "AAA TOPLAMI");
  // Filled in degrees 1 and 13 of titles 2001 and 2002. Title 2004 has the same class but comes
  // after BBB, so its 4 + 1 = 5 goes to the third line.
  EXPECT_EQ(lines[0].first, (1 + 1) + (2 + 1));
  EXPECT_EQ(lines[0].second, 2);
  EXPECT_EQ(lines[0].total, 7);
  EXPECT_EQ(lines[1].text, "BBB TOPLAMI");
  EXPECT_EQ(lines[2].text, "AAA TOPLAMI");
  EXPECT_EQ(lines[2].first, 5);
  EXPECT_EQ(lines[3].text, "GENEL TOPLAM ..... ");
  EXPECT_EQ(lines[3].total, rows.back().n[28]);

  const auto none = cadre::class_table({}, {}, false);
  ASSERT_EQ(none.size(), 1u) << "the grand total alone";
  const auto blank = cadre::class_summary(none);
  ASSERT_EQ(blank.size(), 2u);
  EXPECT_EQ(blank[0].text, "    TOPLAMI") << "a line for a blank class";
}

}  // namespace
