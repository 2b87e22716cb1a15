// The list workbooks of the register screens, read back: the width the title
// lines merge over, what is bold, where the borders run, and the page.
#include <gtest/gtest.h>

#include <QDir>

#include "person/asker.h"
#include "person/egitek.h"
#include "person/fisci.h"
#include "registers/ayri.h"
#include "registers/dil.h"
#include "registers/eimz.h"
#include "registers/fpbd.h"
#include "registers/kurs.h"
#include "registers/psak.h"
#include "schema/catalogue.h"
#include "service/fsb.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"

using namespace testing_support;

namespace {

// Adds one member of staff on top of the base fixture, after the base set-up has prepared the
// database. The rows the tests export belong to person 31.
class RegisterExports : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    one_member_of_staff();
  }
  // A list of one record dated 4 May 2020. With one record the table is two rows high, so a header
  // in row 4 puts the last data row in row 5.
  static std::vector<db::Record> one_row(const db::TableDef& table) { return {row_of(table, 31, QDate(2020, 5, 4))}; }
};

// The smallest range holding every cell of rows first..last that `has` picks; empty when none.
QString box_of(const sheet::Worksheet& ws, int first, int last, int columns,
               const std::function<bool(const sheet::Style&)>& has) {
  // Rows and columns count from 1, which leaves 0 free to mean that nothing has been found yet.
  int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
  for (int r = first; r <= last; ++r)
    for (int c = 1; c <= columns; ++c) {
      if (!has(ws.style_at(r, c))) continue;
      // The first hit seeds the upper left corner; without it the minimum with 0 would stay 0. A
      // later row can still move the left edge further left.
      if (!r1) r1 = r, c1 = c;
      r1 = std::min(r1, r), c1 = std::min(c1, c), r2 = std::max(r2, r), c2 = std::max(c2, c);
    }
  // This is a bounding box: hits in A3 and N4 alone already give A3:N4, so a gap inside the range
  // does not show.
  return r1 ? sheet::Range(r1, c1, r2, c2).address() : QString();
}

struct Export {
  const char* name;
  std::function<sheet::ListExport(db::Database&, frame::LoginState&)> build;
  // Compared as a list, so the order of the merges counts as well as their addresses.
  QStringList merges;
  // Empty when none of those rows holds a bold cell, as for dil.
  const char* bold;     // of the title and header rows
  const char* borders;  // the cells with a side edge, from the header row down
  sheet::Orientation orientation;
  bool centred;
};

TEST_F(RegisterExports, TitleWidthsBordersAndPagesAsDeclared) {
  // A fixed day for the builders that take one, so the result does not depend on when the test
  // runs.
  const QDate today(2026, 3, 2);
  using O = sheet::Orientation;
  const Export exports[] = {
      {"asker", [&](db::Database& db, frame::LoginState& s) { person::AskerInput in(db, s); return person::asker_sheet(in, one_row(schema::Fask::def()), today); },
       {"A1:M1", "A2:M2"}, "A1:M2", "A4:M5", O::Portrait, false},
      {"egitek", [&](db::Database& db, frame::LoginState& s) { person::EgitekInput in(db, s); return person::egitek_sheet(in, one_row(schema::Fegi::def())); },
       {"A1:H1", "A2:H2"}, "A1:H2", "A3:H4", O::Portrait, false},
      {"fisci", [&](db::Database& db, frame::LoginState& s) { person::FisciInput in(db, s); return person::fisci_sheet(in, one_row(schema::Fisci::def())); },
       {"A1:Z1", "A2:Z2"}, "A1:V2", "A3:V4", O::Portrait, false},
      {"fsb", [&](db::Database& db, frame::LoginState& s) { service::FsbInput in(db, s); return service::fsb_sheet(in, one_row(schema::Fsb::def()), today); },
       {"A1:L1", "A2:J2"}, "A1:K2", "A3:K3", O::Portrait, false},
      {"ayri", [&](db::Database& db, frame::LoginState& s) { registers::AyriInput in(db, s); return registers::ayri_sheet(in, one_row(schema::Fayri::def()), today); },
       {"A1:I1", "A2:I2"}, "A1:N2", "A3:N4", O::Landscape, true},
      {"psak", [&](db::Database& db, frame::LoginState& s) { registers::PsakInput in(db, s); return registers::psak_sheet(in, one_row(schema::Psak::def()), today); },
       {"A1:I1", "A2:I2"}, "A1:K2", "A3:K4", O::Landscape, true},
      {"kurs", [&](db::Database& db, frame::LoginState& s) { registers::KursInput in(db, s); return registers::kurs_sheet(in, one_row(schema::Fkurs::def()), today); },
       {"A1:H1", "A2:H2"}, "A1:O2", "A3:O4", O::Landscape, true},
      {"dil", [&](db::Database& db, frame::LoginState& s) { registers::DilInput in(db, s); return registers::dil_sheet(in, one_row(schema::Fdil::def()), today); },
       {"A1:I1", "A2:I2"}, "", "A4:I4", O::Portrait, true},
      {"eimz", [&](db::Database& db, frame::LoginState& s) { registers::EimzInput in(db, s); return registers::eimz_sheet(in, one_row(schema::Eimz::def()), today); },
       {"A1:L1", "A2:L2"}, "A1:N2", "A3:N4", O::Landscape, true},
      {"fpbd", [&](db::Database& db, frame::LoginState& s) { registers::FpbdInput in(db, s); return registers::fpbd_sheet(in, one_row(schema::Fpbd::def()), today); },
       {"A1:G1", "A2:G2"}, "A1:G3", "A3:G4", O::Portrait, true},
  };
  for (const Export& e : exports) {
    SCOPED_TRACE(e.name);
    const sheet::ListExport list = e.build(t.db(), state);
    const sheet::Workbook wb = list.build();
    const sheet::Worksheet& ws = wb.sheet();
    QStringList merges;
    for (const sheet::Range& m : ws.merges()) merges << m.address();
    EXPECT_EQ(merges, e.merges);
    // 26 columns reach Z, the widest merge declared above; a cell beyond Z would go unnoticed.
    // With one record, a header in row 4 gives last = 5.
    const int columns = 26, head = list.header_row(), last = head + int(list.rows.size());
    EXPECT_EQ(box_of(ws, 1, head, columns, [](const sheet::Style& s) { return s.bold; }), e.bold);
    // Scanning one row past the data lets a stray border under the table enlarge the box and fail
    // the comparison.
    EXPECT_EQ(box_of(ws, head, last + 1, columns,
                     [](const sheet::Style& s) {
                       // Indexes 0 and 3 are the two sides of a cell, and either is enough. A row
                       // ruled underneath alone therefore stays out of the box.
                       return s.edges[0].style != sheet::LineStyle::None || s.edges[3].style != sheet::LineStyle::None;
                     }),
              e.borders);
    EXPECT_EQ(ws.page().orientation, e.orientation);
    EXPECT_EQ(ws.page().center_horizontally, e.centred);
    const sheet::SaveResult saved = wb.save(QString::fromLatin1(e.name), output_folder());
    // A failed save ends the whole test, so the exports after it in the table are not checked in
    // that run.
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    // The conversion is an extra check that an office program can open the saved file; without one
    // the test still passes on the checks above.
    if (office_available()) {
      QString error;
      EXPECT_FALSE(convert_to_pdf(saved.path, output_folder(), &error).isEmpty()) << error.toStdString();
    }
  }
}

// The leavers' list draws the line under its title over A to K, narrower than
// its bordered table.
TEST_F(RegisterExports, LeaversTitleRuleSpansItsOwnColumns) {
  registers::AyriInput in(t.db(), state);
  const sheet::Workbook wb = registers::ayri_sheet(in, one_row(schema::Fayri::def()), QDate(2026, 3, 2)).build();
  // Index 2 is the bottom edge.
  const auto bottom = [](const sheet::Style& s) { return s.edges[2].style != sheet::LineStyle::None; };
  // Looking as far as column 26 shows a rule that runs past K, not just one that stops short of
  // it.
  EXPECT_EQ(box_of(wb.sheet(), 2, 2, 26, bottom), "A2:K2");
  EXPECT_EQ(box_of(wb.sheet(), 3, 3, 26, bottom), "A3:N3") << "the header row keeps its own";
}

// The language list keeps the sheet's own font under its heads and draws a
// line under each row, none beside it; the identity number stands outside.
TEST_F(RegisterExports, LanguageRowsAreRuledUnderneathOnly) {
  registers::DilInput in(t.db(), state);
  // Two records, so that the rule is checked under a row inside the list as well as under the last
  // one.
  const std::vector<db::Record> rows = {row_of(schema::Fdil::def(), 31, QDate(2020, 5, 4)),
                                        row_of(schema::Fdil::def(), 31, QDate(2021, 6, 7))};
  const sheet::ListExport list = registers::dil_sheet(in, rows, QDate(2026, 3, 2));
  const sheet::Workbook wb = list.build();
  const sheet::Worksheet& ws = wb.sheet();
  const int first = list.first_data_row();
  // The literal row 4 used for the header below holds only while the data starts in row 5, hence
  // the hard stop.
  ASSERT_EQ(first, 5);
  // Font number 0 is the sheet's default, so a header cell must name a font of its own.
  EXPECT_NE(ws.style_at(4, 1).font_name, 0);
  for (int r = first; r < first + 2; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(ws.style_at(r, 1).font_name, 0);  // the sheet's default font
    // Columns 1 to 9 are A to I, the width the title lines merge over. Column 10 is the identity
    // number's and must stay without a rule.
    for (int c = 1; c <= 9; ++c) EXPECT_NE(ws.style_at(r, c).edges[2].style, sheet::LineStyle::None) << c;
    EXPECT_EQ(ws.style_at(r, 10).edges[2].style, sheet::LineStyle::None);
  }
}

}  // namespace
