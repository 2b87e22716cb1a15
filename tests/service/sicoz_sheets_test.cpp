/*
 * Builds the service list workbooks from hand-made records and checks them in two stages. Layout
 * such as widths, merges, borders, fonts and alignment is asserted on the worksheet in memory,
 * while texts, numbers and empty cells are asserted on the grid that comes back after saving to
 * disk. The list rows hold pointers to records, so every record vector must stay alive and unmoved
 * until its workbook has been built.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/sheet/reader.h"
#include "schema/catalogue.h"
#include "service/sicoz_sheets.h"

namespace {

// Fixed, so that the date printed in the second heading row can be compared literally as
// 17/12/2026.
const QDate today(2026, 12, 17);

// The static directory is shared by all calls, so each call passes a file name of its own. The
// EXPECTs record a failed save or read without stopping, so the caller's own checks still run on
// whatever grid came back.
sheet::Grid read_back(const sheet::Workbook& book, const QString& name) {
  static QTemporaryDir dir;
  const sheet::SaveResult r = book.save(name, dir.path());
  EXPECT_TRUE(r.ok()) << r.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(r.path);
  EXPECT_TRUE(back.ok()) << back.message.toStdString();
  return back.grid;
}

// One degree goes into four fields and one step into three, so 9 and 2 give 9 in columns 4, 5, 7
// and 9 and 2 in columns 6, 8 and 10. XSEBEP and SEBEP get different texts so that the reason
// column shows which one was read.
db::Record sicoz_row(qint64 sic, QDate start, QDate end, int degree, int step) {
  schema::Sicoz s;
  s.SIC_NUM = sic;
  s.BAS_TAR = start;
  s.BIT_TAR = end;
  s.UNV_ADI = "Memur";
  s.KAD_DER = degree;
  s.KAZ_DER = degree;
  s.KAZ_KAD = step;
  s.EME_DER = degree;
  s.EME_KAD = step;
  s.GOR_DER = degree;
  s.GOR_KAD = step;
  s.XSEBEP = "Atama";
  s.SEBEP = "Eski";
  s.ONC_YER = "Tıp Fakültesi";
  return s.record();
}

TEST(ServiceListSheet, EmptyListHasTheThreeHeadingRows) {
  const sheet::Workbook book = service::service_list_workbook(service::sicoz_list_sheet(), {}, today);
  const sheet::Worksheet& w = book.sheet(1);
  EXPECT_EQ(book.caption(), "SİCİL ÖZETİ LİSTESİ");
  EXPECT_EQ(w.page().orientation, sheet::Orientation::Landscape);
  EXPECT_FALSE(w.gridlines());
  EXPECT_EQ(w.page().left_margin, 0.0);
  EXPECT_TRUE(w.page().center_horizontally);
  const double widths[] = {1, 4, 20, 2, 2, 2, 2, 2, 2, 2, 7, 7, 20, 20};
  for (int c = 1; c <= 14; ++c) EXPECT_EQ(w.width_of(c), widths[c - 1]) << c;
  EXPECT_EQ(w.merges(), (std::vector<sheet::Range>{sheet::Range("A1:M1"), sheet::Range("A2:M2")}));
  // The border at index 2 is expected under the second and third heading rows but not under the
  // first, which pins where the ruled part begins.
  EXPECT_EQ(w.style_at(3, 14).edges[2].style, sheet::LineStyle::Continuous);
  EXPECT_EQ(w.style_at(2, 1).edges[2].style, sheet::LineStyle::Continuous);
  EXPECT_EQ(w.style_at(1, 1).edges[2].style, sheet::LineStyle::None);
  EXPECT_EQ(w.style_at(3, 1).font_size, 7);
  EXPECT_EQ(w.style_at(4, 1).font_size, 0) << "the font range ends with the heading rows";

  const sheet::Grid g = read_back(book, "bos");
  EXPECT_EQ(g.row_count(), 3);
  EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(g.text(2, 1), "SİCİL ÖZETİ LİSTESİ");
  // Both merges stop at column M, so column 14 keeps a cell of its own for the date.
  EXPECT_EQ(g.text(2, 14), "17/12/2026");
  const char* headings[] = {"",   "SİCİL", "GÖREVİ", "KD",      "KH",      "KK",    "ED",
                            "EK", "GD",    "GK",     "BAS-TAR", "BİT-TAR", "SEBEP", "YER"};
  for (int c = 1; c <= 14; ++c) EXPECT_EQ(g.text(3, c), headings[c - 1]) << c;
}

TEST(ServiceListSheet, RowsOfBothTablesCellByCell) {
  // The second record has only an end date and zero numbers, to prove that blanks stay blank. The
  // third has degree 3 with step 0, to prove that a missing step does not suppress its degree.
  const std::vector<db::Record> records = {sicoz_row(31, {2000, 1, 5}, {}, 9, 2), sicoz_row(31, {}, {2001, 3, 4}, 0, 0),
                                           sicoz_row(432, {2002, 2, 2}, {2003, 3, 3}, 3, 0)};
  std::vector<service::ServiceSheetRow> rows;
  // The loop variable must be a reference: the row stores its address, and a copy would be gone
  // after each pass.
  for (const db::Record& r : records) rows.push_back({&r, r.value("SIC_NUM").toLongLong() == 432 ? "*" : "", "Ayşe Kara"});
  const sheet::Workbook book = service::service_list_workbook(service::sicoz_list_sheet(), rows, today);
  EXPECT_EQ(book.sheet(1).style_at(6, 14).font_name, book.sheet(1).style_at(1, 1).font_name);
  // Column 15 carries the person's name but lies outside the styled range, which ends at column
  // 14.
  EXPECT_EQ(book.sheet(1).style_at(6, 15).font_size, 0);
  const sheet::Grid g = read_back(book, "uc");
  EXPECT_EQ(g.row_count(), 6);
  EXPECT_EQ(g.number(4, 2), 31);
  EXPECT_TRUE(g.at(4, 2).is_number());
  EXPECT_EQ(g.text(4, 3), "Memur");
  for (int c = 4; c <= 10; ++c) {
    // Equality binds tighter than ||, and both bind tighter than ?:, so the whole list of columns
    // selects between 9 and 2.
    EXPECT_EQ(g.number(4, c), c == 4 || c == 5 || c == 7 || c == 9 ? 9 : 2) << c;
    EXPECT_TRUE(g.at(5, c).is_empty()) << "values of 0 leave column " << c << " empty";
  }
  EXPECT_EQ(g.text(4, 11), "05/01/2000");
  EXPECT_TRUE(g.at(4, 12).is_empty()) << "a date not given is an empty cell";
  EXPECT_TRUE(g.at(5, 11).is_empty());
  EXPECT_EQ(g.text(5, 12), "04/03/2001");
  EXPECT_EQ(g.text(4, 13), "Atama");
  EXPECT_EQ(g.text(4, 14), "Tıp Fakültesi");
  EXPECT_EQ(g.text(4, 15), "Ayşe Kara");
  EXPECT_TRUE(g.at(4, 1).is_empty());
  EXPECT_EQ(g.text(6, 1), "*");
  EXPECT_EQ(g.number(6, 4), 3) << "each number on its own, whatever its step";
  EXPECT_TRUE(g.at(6, 6).is_empty());

  // The old record: its own columns, alignments and heading, no name column.
  std::vector<db::Record> old;
  // Starting at 0 makes the first record's ONC_DER empty in row 4, while the second shows 1 in row
  // 5. The years run from 1990 to 1992, so row 6 shows 01/01/1992.
  for (int i = 0; i < 3; ++i) {
    schema::Fonc f;
    f.SIC_NUM = 40 + i;
    f.BAS_TAR = QDate(1990 + i, 1, 1);
    f.GOREV = "Şef";
    f.ONC_DER = i;
    f.ONC_KAD = 2;
    f.SEBEP = "Terfi";
    f.ONC_YER = "Rektörlük";
    old.push_back(f.record());
  }
  // The earlier rows point at the other table's records and must go first. Pointers are taken only
  // now that the vector is full, because growing it could move the records.
  rows.clear();
  for (const db::Record& r : old) rows.push_back({&r, "", "Ali Ak"});
  const sheet::Workbook ob = service::service_list_workbook(service::fonc_list_sheet(), rows, today);
  EXPECT_EQ(ob.caption(), "PERSONEL SİCİL ÖZETİ");
  EXPECT_EQ(ob.sheet(1).style_at(2, 14).h_align, sheet::HAlign::Right);
  EXPECT_EQ(ob.sheet(1).style_at(1, 1).h_align, sheet::HAlign::Center);
  EXPECT_EQ(ob.sheet(1).style_at(6, 12).h_align, sheet::HAlign::Right);
  EXPECT_EQ(ob.sheet(1).style_at(6, 13).h_align, sheet::HAlign::General);
  const sheet::Grid o = read_back(ob, "eski");
  EXPECT_EQ(o.text(2, 1), "PERSONEL SİCİL ÖZETİ");
  EXPECT_EQ(o.text(4, 3), "Şef");
  EXPECT_TRUE(o.at(4, 7).is_empty());
  EXPECT_EQ(o.number(5, 7), 1);
  EXPECT_EQ(o.number(5, 8), 2);
  EXPECT_EQ(o.text(6, 11), "01/01/1992");
  EXPECT_EQ(o.text(6, 13), "Terfi");
  EXPECT_EQ(o.text(6, 14), "Rektörlük");
  EXPECT_TRUE(o.at(6, 15).is_empty());
}

}  // namespace
