/*
 * Checks the approval sheets of a decree by building each one from a filled input and looking at
 * fixed cells, edges, merges and styles. One function makes a minimal decree, a second adds the
 * optional lines, and a third builds the sheet and reads it back, so texts come from the read grid
 * and formatting from the workbook. Rows below an optional block shift with the number of lines
 * filled, so the expected positions are offsets from a few anchor rows. The last test converts
 * both variants with external programs and is skipped where these are not installed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "decrees/decree_sheet.h"
#include "platform/sys/settings.h"
#include "tests/support/office.h"
#include "tests/support/own_settings.h"
#include "tests/support/photos.h"
#include "tests/support/sheet_checks.h"

using namespace testing_support;

namespace {

using decrees::DecreeSheetInput;

// Fills only the first education line (EGI_D1) and the first explanation (ACI1) and sets no DAG
// text, so the sheet has its shortest form until a test adds lines. Old and new values differ, as
// in degree 5 against 4 or 1100 against 1300, so a swapped column shows up.
DecreeSheetInput decree() {
  DecreeSheetInput in;
  schema::Ykar& s = in.decree;
  s.SIC_NUM = 1234;
  s.KNUM = 3;
  s.AD = "Ali  ";
  s.SOY_AD = "Kaya ";
  s.TC_NUM = "12345678901";
  s.DOG_YY = "01/02/1980 - Bursa  ";
  s.EGI_D1 = "Lisans";
  s.EKADUNV = "Memur";
  s.YKADUNV = "Şef";
  s.EKADBIR = "Hukuk Fakültesi";
  s.YKADBIR = "Tıp Fakültesi";
  s.EODE_DER = 5, s.EODE_KAD = 2, s.YODE_DER = 4, s.YODE_KAD = 1;
  s.ODEGOS_E = 1100, s.ODEGOS_Y = 1300;
  s.KHAGOS_E = "800";
  s.YODE_TAR = QDate(2024, 3, 5);
  s.SUR_ATA = "Terfi";
  s.KAN_MAD = "657/64";
  s.ACI1 = "birinci";
  s.ATA1 = "alt bir";
  s.ATA2 = "alt iki";
  // The first three texts belong to the old side and the last three to the new one. Row E + 3,
  // column 7 joins the fifth and sixth into "Özel Medeni A.B.D.".
  in.cadre_unit_texts = {"Hukuk", "Kamu", "Anayasa A.B.D.", "Hukuk", "Özel", "Medeni A.B.D."};
  in.PGEN_UNV = "Genel Sekreter", in.PGEN_ADI = "Veli Ak";
  in.POL_UNV = "Rektör", in.POL_ADI = "Ayşe Kara";
  in.RYD_UNV = "Rektör Yardımcısı", in.RYD_ADI = "Can Er";
  in.PDB_UNV = "Daire Başkanı", in.PDB_ADI = "Nur Ay";
  in.year = 2026;
  return in;
}

// Expects an input from decree(), which already holds EGI_D1 and ACI1, and fills the remaining
// lines in place. The result has five education lines, eight explanations and three distribution
// lines.
void every_line(DecreeSheetInput& in) {
  schema::Ykar& s = in.decree;
  for (QString* e : {&s.EGI_D2, &s.EGI_D3, &s.EGI_D4, &s.EGI_D5}) *e = "ek eğitim";
  for (QString* a : {&s.ACI2, &s.ACI3, &s.ACI4, &s.ACI5, &s.ACI6, &s.ACI7, &s.ACI8}) *a = "açıklama";
  // The last explanation gets a text of its own, so finding it at row X proves that all eight
  // lines took a row.
  s.ACI8 = "son açıklama";
  s.DAG1 = "Rektörlük", s.DAG2 = "Dekanlık", s.DAG3 = "Müdürlük";
  s.BIL1 = "Bilgi 1";
}

// The result carries both the workbook and the grid read back, and callers keep it in a variable
// because they hold references into it.
BuiltSheet build(bool administrative, const DecreeSheetInput& in) {
  return written_and_read(decrees::approval_sheet(administrative, in));
}

bool bold(const sheet::Worksheet& ws, int row, int column) { return ws.style_at(row, column).bold; }

TEST(AcademicApprovalSheet, RowsMoveWithTheOptionalLines) {
  struct Case {
    const char* what;
    bool all;
    int E, X, T;
  };
  const Case cases[] = {{"every optional line", true, 13, 35, 43}, {"no optional line", false, 9, 24, 29}};
  for (const Case& c : cases) {
    DecreeSheetInput in = decree();
    if (c.all) every_line(in);
    const BuiltSheet b = build(false, in);
    const sheet::Worksheet& ws = b.book.sheet();
    const sheet::Grid& g = b.grid;
    const int E = c.E, X = c.X, T = c.T, last = T + 17;
    EXPECT_EQ(g.text(E, 3), c.all ? "ek eğitim" : "Lisans") << c.what;
    EXPECT_TRUE(has_edge(ws, E, 11, bottom)) << c.what;
    EXPECT_EQ(g.text(E + 1, 1), "ESKİ DURUMU") << c.what;
    EXPECT_EQ(g.text(E + 1, 7), "YENİ DURUMU") << c.what;
    EXPECT_TRUE(merged(ws, QString("A%1:E%1").arg(E + 1))) << c.what;
    EXPECT_EQ(g.text(E + 2, 1), "Hukuk") << c.what;
    EXPECT_EQ(g.text(E + 3, 7), "Özel Medeni A.B.D.") << c.what;
    EXPECT_EQ(g.text(E + 4, 6), "KADRO UNVANI") << c.what;
    EXPECT_TRUE(merged(ws, QString("E%1:E%2").arg(E + 5).arg(E + 6))) << c.what;
    // Compared as a cell value and not as text, because a degree written as the string "5" would
    // look the same in the grid's text. The 800 of KHAGOS_E below is a string field and is
    // compared as text.
    EXPECT_EQ(g.at(E + 7, 2), sheet::CellValue(5)) << c.what << ": degrees are numbers";
    EXPECT_EQ(g.at(E + 7, 10), sheet::CellValue(1300)) << c.what;
    EXPECT_EQ(g.text(E + 7, 11), "05/03/2024") << c.what;
    EXPECT_EQ(g.text(E + 8, 4), "800") << c.what;
    EXPECT_EQ(g.text(E + 10, 3), " Terfi") << c.what;
    EXPECT_EQ(g.text(E + 14, 1), " 657/64") << c.what;
    EXPECT_EQ(g.text(X, 1), c.all ? " son açıklama" : " birinci") << c.what;
    EXPECT_TRUE(has_edge(ws, X, 1, bottom)) << c.what;
    EXPECT_EQ(g.text(X + 1, 1), " AÇIKLAMA") << c.what;
    EXPECT_EQ(g.text(X + 3, 1), " alt bir") << c.what;
    EXPECT_EQ(g.text(X + 4, 1), c.all ? " DAĞITIM" : "") << c.what;
    if (c.all) {
      EXPECT_EQ(g.text(X + 5, 7), " Bilgi 1") << c.what;
      EXPECT_EQ(g.text(T - 1, 1), " Müdürlük") << c.what;
    }
    // The bottom edge closes the distribution block, so it must be absent when there is no block.
    // In that case T - 1 is the empty row 28.
    EXPECT_EQ(has_edge(ws, T - 1, 1, bottom), c.all) << c.what;
    EXPECT_EQ(g.text(T, 1), " alt iki") << c.what;
    EXPECT_EQ(g.text(T + 2, 10), "e-imzalıdır") << c.what;
    EXPECT_TRUE(bold(ws, T + 2, 10)) << c.what;
    EXPECT_EQ(g.text(T + 3, 10), "Nur Ay") << c.what;
    EXPECT_EQ(g.text(T + 4, 2), "Uygun görüşle arz ederim.") << c.what;
    EXPECT_EQ(g.text(T + 5, 2), ".../.../2026") << c.what;
    EXPECT_EQ(g.text(T + 8, 2), "Rektör Yardımcısı") << c.what;
    EXPECT_EQ(g.text(T + 9, 6), "UYGUNDUR") << c.what;
    EXPECT_EQ(g.text(T + 13, 6), "Rektör") << c.what;
    EXPECT_EQ(ws.style_at(T + 13, 6).h_align, sheet::HAlign::Center) << c.what;
    // The frame ends at T + 17, which is row 60 for the long sheet and 46 for the short one. The
    // two checks after this one look just outside it, so a frame that is too long or starts too
    // early fails as well.
    EXPECT_TRUE(has_edge(ws, last, 1, left) && has_edge(ws, last, 11, right) && has_edge(ws, last, 5, bottom)) << c.what;
    EXPECT_FALSE(has_edge(ws, last + 1, 1, left)) << c.what;
    EXPECT_FALSE(has_edge(ws, 5, 1, left)) << c.what << ": the frame starts at row 6";
  }
}

TEST(AcademicApprovalSheet, BlankLinesTakeNoRowAndTheirFollowersStayOut) {
  DecreeSheetInput in = decree();
  // EGI_D2 stays blank, so EGI_D1 keeps row 9 and EGI_D3 moves up to row 10. That makes E = 10 and
  // X = 25.
  in.decree.EGI_D3 = "Yüksek lisans";
  in.decree.DAG2 = "Dekanlık";  // without DAG1
  in.decree.DAG4 = "dört";
  in.decree.HIT_KOD = 0;
  BuiltSheet b = build(false, in);
  EXPECT_EQ(b.grid.text(10, 3), "Yüksek lisans");
  const int E = 10, X = E + 15;
  EXPECT_EQ(b.grid.text(X + 4, 1), "");
  // Scans the whole grid instead of the expected cells, since a distribution text that slipped
  // through could land in any row. The frame ends at row 47 here, so 60 rows and 11 columns cover
  // it.
  for (int r = 1; r <= 60; ++r)
    for (int c = 1; c <= 11; ++c) {
      const QString t = b.grid.text(r, c);
      EXPECT_FALSE(t.contains("Dekanlık") || t.contains("dört") || t.contains("DAĞITIM")) << r << "," << c;
    }
  EXPECT_EQ(b.grid.text(E + 12, 1), " Hitap Sebep Kodu :");
  EXPECT_EQ(b.grid.text(E + 12, 3), "");

  in.decree.HIT_KOD = 12;  // a code without a text
  b = build(false, in);
  EXPECT_EQ(b.grid.text(E + 12, 3), " 12 - ");
}

TEST(AcademicApprovalSheet, PageSetUpAndTheLogo) {
  OwnSettings settings;
  QTemporaryDir photos;
  ASSERT_TRUE(sys::set_setting(sys::key::photo_folder, photos.path() + "/"));
  struct Case {
    bool logo;
    int pictures;
  };
  // The case without a logo has to run first, because the saved picture stays in the folder for
  // the rest of the test.
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    if (c.logo) ASSERT_TRUE(save_picture(photos.path() + "/vlm90.jpg"));
    // The workbook is examined directly, without the write and read of build(), as nothing here
    // needs the cell grid.
    const sheet::Workbook book = decrees::approval_sheet(false, decree());
    const sheet::Worksheet& ws = book.sheet();
    EXPECT_EQ(ws.picture_count(), c.pictures) << "an unreadable logo leaves the sheet without it";
    EXPECT_EQ(book.error(), "");
    EXPECT_EQ(book.caption(), "AKADEMİK PERSONEL TERFİ DÖKÜMÜ");
    EXPECT_FALSE(ws.gridlines());
    EXPECT_DOUBLE_EQ(ws.width_of(3), 6);
    EXPECT_DOUBLE_EQ(ws.width_of(11), 11);
    // Column 13 lies outside the 11 columns of the frame, so this shows that the font is set for a
    // block of cells wider than the frame.
    EXPECT_EQ(ws.style_at(50, 13).font_size, 8);
    EXPECT_NE(ws.style_at(50, 13).font_name, 0);
    EXPECT_EQ(ws.style_at(51, 1).font_name, 0) << "rows past 50 keep the default font";
    EXPECT_TRUE(merged(ws, "G7:H7"));
  }
}

TEST(AdministrativeApprovalSheet, OneEducationLineAndTheBlocksBelow) {
  struct Case {
    const char* what;
    const char *DAG1, *DAG2;
    int ata1_row;
  };
  // ACI1 on 25, ACI3 closes up to 26: a = 26.
  const Case cases[] = {{"no distribution", "", "", 30}, {"DAG1 and DAG2", "Rektörlük", "Dekanlık", 33}};
  // ata1_row is 30 without a distribution. With one, the heading takes row 29 and three lines take
  // 30 to 32, so ATA1 moves down to 33.
  for (const Case& c : cases) {
    DecreeSheetInput in = decree();
    in.decree.ACI3 = "üçüncü";
    in.decree.DAG1 = c.DAG1;
    in.decree.DAG2 = c.DAG2;
    const BuiltSheet b = build(true, in);
    const sheet::Worksheet& ws = b.book.sheet();
    const sheet::Grid& g = b.grid;
    EXPECT_EQ(g.text(10, 1), "ESKİ DURUMU") << c.what;
    EXPECT_EQ(g.text(11, 6), "SINIFI") << c.what;
    EXPECT_EQ(g.text(11, 7), "Şef") << c.what;
    EXPECT_EQ(g.text(12, 1), "Hukuk Fakültesi") << c.what << ": the record's place texts";
    EXPECT_EQ(g.text(13, 6), "YERİ") << c.what;
    EXPECT_EQ(g.text(13, 1), "") << c.what;
    EXPECT_EQ(g.text(14, 6), "KADRO UNVANI") << c.what;
    EXPECT_EQ(g.text(15, 1), "Kadro") << c.what;
    EXPECT_FALSE(bold(ws, 15, 1)) << c.what;
    EXPECT_TRUE(bold(ws, 15, 6)) << c.what;
    EXPECT_EQ(g.text(17, 6), "Görev Aylığı") << c.what;
    EXPECT_EQ(g.text(18, 6), "K.H.A. ") << c.what;
    EXPECT_EQ(g.text(19, 6), "Emekli M.") << c.what;
    EXPECT_EQ(g.text(25, 1), " birinci") << c.what;
    EXPECT_EQ(g.text(26, 1), " üçüncü") << c.what;
    EXPECT_TRUE(has_edge(ws, 26, 1, bottom)) << c.what;
    EXPECT_EQ(g.text(27, 1), " AÇIKLAMA") << c.what;
    // This sheet puts ATA2 directly under the heading and ATA1 after the distribution, the reverse
    // of the academic sheet.
    EXPECT_EQ(g.text(28, 1), " alt iki") << c.what;
    const int a = 26, ci = c.ata1_row - 1;
    EXPECT_TRUE(has_edge(ws, ci, 1, bottom)) << c.what;
    EXPECT_EQ(g.text(c.ata1_row, 1), " alt bir") << c.what;
    if (*c.DAG1) {
      EXPECT_EQ(g.text(a + 3, 1), " DAĞITIM") << c.what;
      EXPECT_EQ(g.text(a + 5, 1), " Dekanlık") << c.what;
      // DAG3 is blank but keeps its row here, holding a single space. The block therefore has
      // three lines as soon as DAG1 is filled, however many texts follow it.
      EXPECT_EQ(g.text(a + 6, 1), " ") << c.what;
      EXPECT_EQ(g.text(a + 6, 7), " ") << c.what;
    }
    const int s = c.ata1_row + 2;
    EXPECT_EQ(g.text(s, 10), "eimzalıdır") << c.what;
    EXPECT_FALSE(bold(ws, s, 10)) << c.what;
    EXPECT_EQ(g.text(s + 1, 10), "Veli Ak") << c.what;
    EXPECT_EQ(g.text(s + 6, 6), "eimzalıdır") << c.what;
    EXPECT_EQ(g.text(s + 11, 6), "Rektör") << c.what;
    // The frame's last row moves with the distribution as well: 29 + 18 = 47 without it and 32 +
    // 18 = 50 with it.
    const int f = ci + 18;
    EXPECT_TRUE(has_edge(ws, f, 1, left) && has_edge(ws, f, 11, right) && has_edge(ws, f, 3, bottom)) << c.what;
    EXPECT_FALSE(has_edge(ws, f + 1, 11, right)) << c.what;
  }
}

TEST(ApprovalSheets, ConvertToPdf) {
  if (!office_available() || !have_poppler()) GTEST_SKIP() << "soffice or poppler-utils is not installed";
  QTemporaryDir dir;
  for (bool administrative : {false, true}) {
    DecreeSheetInput in = decree();
    // The longest form of the sheet is used, since the page count below is only at risk when every
    // optional line takes a row.
    every_line(in);
    const sheet::SaveResult r =
        decrees::approval_sheet(administrative, in).save(administrative ? "yidkar-1234-3" : "yakkar-1234-3", dir.path());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    QString error;
    const QString pdf = convert_to_pdf(r.path, dir.path(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    EXPECT_EQ(pdf_page_count(pdf), 1) << administrative << ": the signatures on the page of the decree";
    const QString page = pdf_page_text(pdf, 1);
    EXPECT_TRUE(page.contains("PERSONEL HAREKETLERİ ONAYI")) << page.toStdString();
    EXPECT_TRUE(page.contains("UYGUNDUR")) << page.toStdString();
    // The two sheets spell this mark differently and neither spelling contains the other, so the
    // check also tells which sheet was converted.
    EXPECT_TRUE(page.contains(administrative ? "eimzalıdır" : "e-imzalıdır")) << page.toStdString();
    // The temporary folder is removed at the end of the test, so setting this variable to a folder
    // is the way to keep the PDFs for viewing.
    if (qEnvironmentVariableIsSet("PERSONEL_LOOK_AT")) QFile::copy(pdf, QDir(qgetenv("PERSONEL_LOOK_AT")).filePath(QFileInfo(pdf).fileName()));
  }
}

}  // namespace
