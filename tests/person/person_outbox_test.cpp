/*
 * Compares the outgoing request texts for military and education records with stored golden files,
 * and checks the small code translations behind them. Each message test fills a row by hand, turns
 * it into a payload through the layout for its type and wraps it with the writer for add, change
 * or delete. No database is involved, so a failure points at the layout, the writer or the golden
 * file.
 */
#include <gtest/gtest.h>

#include "person/asker.h"
#include "person/egitek.h"
#include "tests/support/golden.h"

using namespace testing_support;

namespace {

QString golden(const char* name) { return golden_text(QStringLiteral("tests/fixtures/person/outbox/") + name); }

// The token is fixed, so the text depends only on the row, its layout and the chosen writer.
template <class Row>
QString request(const frame::outbox::Layout<Row>& layout, const Row& row, const frame::OutboxWriter& writer) {
  return frame::outbox_request_text("TOKEN", frame::outbox::payload(layout, row), writer);
}

TEST(MilitaryMessages, TranslateTheStatusForTheReceivingSystem) {
  // Covers each code from 0 to 21 once. Several codes share a result, for example 4, 5 and 19 all
  // give 2, while 6, 9, 10 and both ends, 0 and 21, give 0.
  const std::pair<int, int> cases[] = {{7, 1},   {4, 2},   {5, 2},   {19, 2},  {1, 3},  {2, 3},  {11, 4}, {17, 4},
                                       {8, 5},   {12, 5},  {18, 5},  {20, 5},  {3, 6},  {13, 7}, {14, 8}, {15, 9},
                                       {16, 10}, {6, 0},   {9, 0},   {10, 0},  {0, 0},  {21, 0}};
  for (auto [kod, sent] : cases) EXPECT_EQ(person::military_status_sent(kod), sent) << kod;
}

TEST(MilitaryMessages, MatchTheGoldenTexts) {
  // No dates and no identity row: every date field empty, every "@" kept, 11 blanks.
  person::MilitaryMessage bare;
  bare.row.SIC_NUM = 7;
  bare.row.ASK_KOD = 18;
  bare.tc_11 = QString(11, ' ');
  EXPECT_EQ(request(person::military_layout(), bare, frame::outbox::asker_add), golden("asker_add.txt"));

  person::MilitaryMessage full;
  full.tc_11 = "12345678950";
  full.row.ASK_KOD = 8;
  full.row.BAS_TAR = QDate(2001, 2, 1);
  full.row.BIT_TAR = QDate(2002, 8, 1);
  full.row.SAY_GUN = 12;
  full.row.KAT_TAR = QDate(2001, 3, 5);
  full.row.MEZ_TAR = QDate(2001, 6, 10);
  full.row.TEG_NAS = QDate(2002, 6, 10);
  // The blanks after SIN_NO, SICIL and GOR_YER are deliberate input; the golden text settles what
  // becomes of them.
  full.row.SIN_NO = "2001/1  ";
  full.row.SICIL = "123 ";
  full.row.GOR_YER = "Ankara   ";
  full.row.KBAS_TAR = QDate(2001, 7, 1);
  full.row.KBIT_TAR = QDate(2002, 7, 30);
  full.row.KIB_TAR = QDate(2002, 9, 15);
  EXPECT_EQ(request(person::military_layout(), full, frame::outbox::asker_change), golden("asker_change.txt"));

  person::MilitaryMessage other;
  other.tc_11 = "12345678950";
  other.row.ASK_KOD = 6;
  other.row.BAS_TAR = QDate(2001, 2, 1);
  EXPECT_EQ(request(person::military_layout(), other, frame::outbox::asker_delete), golden("asker_delete.txt"));
}

TEST(EducationMessages, MatchTheGoldenTexts) {
  person::EducationMessage m;
  m.tc_11 = "12345678950";
  m.row.BOL_ADI = "Fizik";
  m.row.HAZ = 1;
  m.row.KIB_TAR = QDate(2005, 10, 1);
  m.row.BIT_TAR = QDate(2005, 6, 30);
  m.row.EGI_KOD = 13;
  m.row.OKU_ADI = "O'Neil Koleji";
  EXPECT_EQ(request(person::education_layout(), m, frame::outbox::egitek_add), golden("egitek_add.txt"));
  // The same message goes on with its equivalence fields filled, so the change text also carries
  // everything set for the add.
  m.row.BOL_DENK = "Fizik Müh.";
  m.row.OKU_DENK = "ODTÜ";
  m.row.DENK_TAR = QDate(2006, 12, 12);
  m.row.YURT = 1;
  EXPECT_EQ(request(person::education_layout(), m, frame::outbox::egitek_change), golden("egitek_change.txt"));
}

TEST(EducationMessages, AcademicLevelsEarnTheirTitles) {
  EXPECT_EQ(person::title_by_education(16), 101);
  EXPECT_EQ(person::title_by_education(15), 102);
  EXPECT_EQ(person::title_by_education(14), 103);
  EXPECT_EQ(person::title_by_education(13), 0);
  // The exclamation mark escapes %, _ and itself, the quote stays as it is, and the closing % is
  // the one live wildcard.
  EXPECT_EQ(person::starts_with_pattern("O'N%_!"), "O'N!%!_!!%");
}

}  // namespace
