// The printed pages of the school graduates and of the administrative staff waiting
// for their education, read back: the heading band and its rule where each report
// prints them, every row once and in order below them, a row's fields cut to their
// widths, and the page of a run that finds nothing.
#include <gtest/gtest.h>

#include "reports/headcount/graduates.h"
#include "reports/headcount/waiting_education.h"
#include "tests/support/page_lines.h"
#include "tests/support/page_texts.h"

using namespace testing_support;

namespace {

TEST(ReportPages, ReadBackTheirHeadingsRulesAndRows) {
  const QDate day(2026, 3, 4);
  const QString long_title = "Şube Müdür Yardımcısı Vekili";  // 28 characters, printed in 20
  std::vector<headcount::GraduateRow> graduates;
  std::vector<headcount::WaitingRow> waiting;
  for (int i = 1; i <= 150; ++i) {
    graduates.push_back({1000 + i, i == 1 ? long_title : "Şef", QStringLiteral("Ad Soyad %1").arg(i), "Fen Fakültesi",
                         "Rektörlük"});
    waiting.push_back({2000 + i, i == 1 ? long_title : "Şef", QStringLiteral("Ad Soyad %1").arg(i), 3, 4,
                       "Fen Fakültesi", i == 1 ? 8 : 0, i == 1 ? "Lisans" : ""});
  }
  struct Case {
    const char* name;
    report::Pages pages, none;
    QStringList heading;
    bool every_page;  // the heading at the top of every page, or once at the start
    int first;        // registry number of the first row
    QString first_line;
  };
  const Case cases[] = {
      {"fakegi",
       headcount::fakegi_pages(graduates, day),
       headcount::fakegi_pages({}, day),
       {"T.C.  VELMORA  ÜNİVERSİTESİ", "BİRİMLERE GÖRE EĞİTİM DÜZEYLERİ", "V.Ü.BİLGİ İŞLEM MERKEZİ", "04/03/2026"},
       false,
       1001,
       "1001 | Şube Müdür Yardımcıs | Ad Soyad 1 | Fen Fakültesi | Rektörlük"},
      {"maho",
       headcount::maho_pages(waiting, day),
       headcount::maho_pages({}, day),
       {"T.C.  VELMORA  ÜNİVERSİTESİ", "İDARİ EĞİTİM SEBEBİYLE KADRO TIKANIKLIĞI", "04/03/2026"},
       true,
       2001,
       "2001 | Şube Müdür Yardımcıs | Ad Soyad 1 | 3 | 4 | Fen Fakültesi | 8 | Lisans"},
  };
  for (const Case& c : cases) {
    ASSERT_GE(c.pages.count(), 2) << c.name;
    QStringList rows;
    for (int p = 0; p < c.pages.count(); ++p) {
      const std::string where = std::string(c.name) + " page " + std::to_string(p + 1);
      const QStringList lines = page_lines(c.pages, p);
      const bool headed = p == 0 || c.every_page;
      const int skip = headed ? int(c.heading.size()) : 0;
      EXPECT_EQ(lines.mid(0, skip), c.heading.mid(0, skip)) << where;
      if (!headed) EXPECT_FALSE(lines.contains(c.heading[1])) << where << ": the heading opens the run only";
      // The rule under the heading: the heading above it, the rows below.
      std::vector<double> rules;
      for (const QLineF& l : page_rules(c.pages, p))
        if (l.dy() == 0) rules.push_back(l.y1());
      EXPECT_EQ(rules.size(), headed ? 1u : 0u) << where;
      const auto texts = page_texts(c.pages, p);
      for (const PageText& t : texts) {
        const bool row = t.text.startsWith("Ad Soyad");
        if (!rules.empty() && (row || c.heading.contains(t.text)))
          EXPECT_EQ(t.at.y() > rules[0], row) << where << ": " << t.text.toStdString();
      }
      rows += lines.mid(skip);
    }
    ASSERT_EQ(rows.size(), 150) << c.name << ": every row once";
    EXPECT_EQ(rows.front(), c.first_line) << c.name;
    for (int i = 0; i < 150; ++i)
      EXPECT_TRUE(rows[i].startsWith(QString::number(c.first + i) + " | ")) << c.name << ": in order, " << i;
    ASSERT_EQ(c.none.count(), 1) << c.name << ": nothing found";
    EXPECT_EQ(page_lines(c.none, 0), c.heading) << c.name;
  }
}

}  // namespace
