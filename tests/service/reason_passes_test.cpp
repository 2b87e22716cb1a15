/*
 * Runs the passes that derive new reason codes on small records held in memory, without a
 * database. Each case lists input rows and expected rows; rows_of() builds the records, a pass
 * changes them in place and expect() compares new code, text and operation code row by row. The
 * appointment, return and table passes look reasons up through a function argument, so the stub
 * here decides which codes exist and which flags they carry. Row order is part of the input,
 * because a row can take its reason from an earlier one.
 */
#include <gtest/gtest.h>

#include <map>

#include "service/reason_passes.h"

using namespace service;

namespace {

// The reason-code table of the cases: a code's text is "T" and the code;
// 500 carries the start flag, 501 the end flag, 502 both; 999 and 72 are missing.
frame::ServiceReason reason(qint64 code) {
  frame::ServiceReason r;
  if (code == 999 || code == 72) return r;
  r.found = true;
  r.text = QStringLiteral("T%1").arg(code);
  r.BAS = code == 500 || code == 502;
  r.BIT = code == 501 || code == 502;
  return r;
}

// The defaults let a case name only what matters: {7001} is a row of title 1000 with no new code,
// operation or text.
struct In {
  qint64 old_code = 0;
  qint64 title = 1000;
  qint64 new_code = 0;  // as listed
  qint64 islem = 0;
  const char* old_text = "";
};
struct Out {
  qint64 new_code;
  const char* text;
  qint64 islem = 0;
};
struct Case {
  const char* what;
  std::vector<In> in;
  std::vector<Out> out;
};

std::vector<schema::Sicoz> rows_of(const std::vector<In>& in) {
  std::vector<schema::Sicoz> rows;
  for (const In& i : in) {
    schema::Sicoz r;
    r.SEB_KOD = i.old_code;
    r.UNV_KOD = i.title;
    r.XSEB_KOD = i.new_code;
    r.ISLEM = i.islem;
    r.SEBEP = QString::fromUtf8(i.old_text);
    // A row that already has a new code is marked "listed", so an expected "listed" shows that the
    // pass left the row alone.
    if (i.new_code) r.XSEBEP = QStringLiteral("listed");
    rows.push_back(r);
  }
  return rows;
}

void expect(const Case& c, const std::vector<schema::Sicoz>& rows) {
  ASSERT_EQ(rows.size(), c.out.size()) << c.what;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].XSEB_KOD, c.out[i].new_code) << c.what << ", row " << i + 1;
    EXPECT_EQ(rows[i].XSEBEP, QString::fromUtf8(c.out[i].text)) << c.what << ", row " << i + 1;
    EXPECT_EQ(rows[i].ISLEM, c.out[i].islem) << c.what << ", row " << i + 1;
  }
}

// Named at namespace scope because In keeps only the pointer from c_str(), which must stay valid
// while the rows are built.
const std::string long_text(70, 'a');

}  // namespace

TEST(ShiftPass, CarriesTheReasonOfTheRowBefore) {
  const QString sixty = QString(60, QLatin1Char('a'));
  // The first row has no predecessor and gets code 0. In the last case the operation code is
  // rewritten as well: the 3 on the row with 10000 becomes 10.
  const Case cases[] = {
      {"the chain hands each old reason to the next row",
       {{5, 1000, 0, 0, "bir"}, {6, 1000, 0, 0, "iki"}, {7, 1000, 0, 0, "üç"}},
       {{0, ""}, {5, "bir"}, {6, "iki"}}},
      {"2001 breaks the chain and is left alone",
       {{5, 1000, 0, 0, "bir"}, {2001, 1000, 44, 0, "x"}, {6, 1000, 0, 0, "iki"}},
       {{0, ""}, {44, "listed"}, {0, ""}}},
      {"2000 still carries",
       {{2000, 1000, 0, 0, "sınır"}, {6, 1000, 0, 0, "iki"}},
       {{0, ""}, {2000, "sınır"}}},
      {"9999 of a law-2547 title keeps its reason, of title 1000 becomes Açıktan",
       {{9999, 1550, 33, 0, "a"}, {9999, 1000, 33, 0, "a"}, {10000, 1000, 0, 3, "b"}},
       {{33, "listed"}, {1, "Açıktan", 10}, {1, "Açıktan", 10}}},
  };
  for (const Case& c : cases) {
    auto rows = rows_of(c.in);
    shift_pass(rows);
    expect(c, rows);
  }
  // The carried text is cut at 60 characters.
  auto rows = rows_of({{5, 1000, 0, 0, long_text.c_str()}, {6}});
  shift_pass(rows);
  EXPECT_EQ(rows[1].XSEBEP, sixty);
}

TEST(AppointmentPass, FirstRowIsAnAppointmentAndGroupsApplyFromTheThird) {
  // From the second row on, a reason is handed to the next row only with a start flag or an
  // operation code, and it waits while a group row takes its own code. A last row with a start
  // flag has no successor and receives its own reason: 500, "son". Position counts too: 8926 with
  // title 1575 gives 439 in the first row but 440 from the third.
  const Case cases[] = {
      {"first row by its old code and title",
       {{7001}}, {{142, "SÖZLEŞMELİ OLARAK ATANMA (5434 TABİ)"}}},
      {"first row 8481", {{8481, 1575}}, {{481, "AÇIKTAN ATANMA (5434 S.K. EK 18. MAD. GEREĞİ HİZMET DEĞERLENDİRİLDİ)"}}},
      {"first row of a law-2547 title", {{8926, 1575}}, {{439, "AÇIKTAN ATANMA (2547 SAYILI KANUN GEREĞİ)"}}},
      {"first row of the general kind, whatever its old code", {{9937, 1000, 55}}, {{1, "AÇIKTAN ATANMA (İLK DEFA)"}}},
      {"the second row never takes a group code",
       {{5}, {8926, 1575}, {9937}},
       {{1, "AÇIKTAN ATANMA (İLK DEFA)"}, {0, ""}, {116, "T116"}}},
      {"second row of group N stays a carry row",
       {{5}, {7109}, {7109}, {8926, 1575}, {8926, 1000}},
       {{1, "AÇIKTAN ATANMA (İLK DEFA)"}, {0, ""}, {112, "T112"}, {440, "T440"}, {2, "T2"}}},
      {"a start-flag reason is handed on, also past the last row",
       {{5}, {500, 1000, 0, 0, "başla"}, {6, 1000, 0, 0, "altı"}, {500, 1000, 0, 0, "son"}},
       {{1, "AÇIKTAN ATANMA (İLK DEFA)"}, {0, ""}, {500, "başla"}, {500, "son"}}},
      {"an end-flag reason is not handed on",
       {{5}, {501, 1000, 0, 0, "bit"}, {6}},
       {{1, "AÇIKTAN ATANMA (İLK DEFA)"}, {0, ""}, {0, ""}}},
      {"an operation code hands the reason on once",
       {{5}, {6, 1000, 0, 7, "işlem"}, {8, 1000, 0, 0, "sekiz"}, {9}},
       {{1, "AÇIKTAN ATANMA (İLK DEFA)"}, {0, "", 7}, {6, "işlem"}, {0, ""}}},
      {"group rows leave the carried reason alone",
       {{5}, {500, 1000, 0, 0, "başla"}, {9937}, {6}},
       {{1, "AÇIKTAN ATANMA (İLK DEFA)"}, {0, ""}, {116, "T116"}, {500, "başla"}}},
  };
  for (const Case& c : cases) {
    auto rows = rows_of(c.in);
    appointment_pass(rows, reason);
    expect(c, rows);
  }
}

TEST(ReturnPass, FillsTheRowAfterAReturn) {
  // The code goes to the first later row whose new code is 0, and only once: after 70 the row with
  // 5 is passed over and the third gets 72. The escaped question marks in the case name avoid the
  // trigraph formed by two of them and a closing bracket.
  const Case cases[] = {
      {"70, 5, 0: the third takes 72 (missing: ?\?\?)",
       {{0, 1000, 70}, {0, 1000, 5}, {0}},
       {{70, "listed"}, {5, "listed"}, {72, "???"}}},
      {"69 gives 71 once", {{0, 1000, 69}, {0}, {0}}, {{69, "listed"}, {71, "T71"}, {0, ""}}},
      {"nothing before", {{0}, {0, 1000, 5}}, {{0, ""}, {5, "listed"}}},
  };
  for (const Case& c : cases) {
    auto rows = rows_of(c.in);
    return_pass(rows, reason);
    expect(c, rows);
  }
}

TEST(TablePass, ConvertsByKindAndKeepsAPendingCode) {
  // A converted code that finds its row occupied waits for the next row with code 0: beside the
  // listed 5, the 88 moves on to the second row.
  const Case cases[] = {
      {"7109 by the row's title", {{7109, 1575}, {7109, 1000}}, {{461, "T461"}, {88, "T88"}}},
      {"a row with a new code passes the code on",
       {{7109, 1000, 5}, {3}},
       {{5, "listed"}, {88, "T88"}}},
      {"1697 stays pending and is never applied",
       {{8967}, {3}, {4}},
       {{0, ""}, {0, ""}, {0, ""}}},
      {"8082 replaces the pending 1697 with 404, on its own row",
       {{8967}, {8082}, {3}},
       {{0, ""}, {404, "T404"}, {0, ""}}},
      {"... or on the next row with code 0",
       {{8967}, {8082, 1000, 9}, {3, 1000, 8}, {3}},
       {{0, ""}, {9, "listed"}, {8, "listed"}, {404, "T404"}}},
      {"an old code outside the table", {{1234}}, {{0, ""}}},
  };
  for (const Case& c : cases) {
    auto rows = rows_of(c.in);
    table_pass(rows, reason);
    expect(c, rows);
  }
}

TEST(ReasonTables, HoldTheirCodes) {
  for (qint64 t : {1550, 1555, 1565, 1570, 1575, 1590, 6175}) EXPECT_TRUE(law_2547_title(t)) << t;
  EXPECT_FALSE(law_2547_title(1000));
  EXPECT_TRUE(in_group_l(7802));
  EXPECT_TRUE(in_group_m(9967));
  EXPECT_TRUE(in_group_n(7004));
  EXPECT_FALSE(in_group_l(9937));
  // The second argument tells whether the title is a law-2547 one, which can change the result:
  // 451 against 4 for the same old code. A result of 0 means there is no conversion.
  EXPECT_EQ(converted_code(9481, true), 451);
  EXPECT_EQ(converted_code(9481, false), 4);
  EXPECT_EQ(converted_code(7005, false), 1147);
  EXPECT_EQ(converted_code(9977, false), 88);
  EXPECT_EQ(converted_code(7006, false), 0);
  // Codes that are never written to a row, which is why the pending 1697 above leaves its rows
  // empty.
  for (qint64 c : {93, 341, 1697}) EXPECT_FALSE(applied_code(c)) << c;
  for (qint64 c : {4, 1147, 633}) EXPECT_TRUE(applied_code(c)) << c;
}

TEST(DerivedReasons, RunTheThreePassesInOrder) {
  // The table pass comes last: the 70 it gives the last row starts no return,
  // and the first row's 7000 is pending until the empty second row takes it.
  const Case c{"a person's record",
               {{7000}, {5, 1000, 0, 0, "iki"}, {7170}, {6}, {0}},
               {{142, "SÖZLEŞMELİ OLARAK ATANMA (5434 TABİ)"}, {309, "T309"}, {112, "T112"}, {70, "T70"}, {0, ""}}};
  auto rows = rows_of(c.in);
  // If the return pass ran after the table pass, the 70 in the fourth row would give the fifth 72
  // instead of 0. The second row shows that shift_pass is not involved, as that would hand it
  // 7000.
  derive_new_reasons(rows, reason);
  expect(c, rows);
}
