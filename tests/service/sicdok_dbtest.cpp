/*
 * Checks a person's service printout from the stored records to the saved workbook and the dialog
 * that prints it. The base fixture stores two persons; the tests load their printout data, hand it
 * by pointer to the certificate writers, check styles and merges on the workbook in memory, then
 * save it and read the cell texts back. A derived fixture adds a third person and signatories,
 * registers the screens and drives the dialog through a callback that has to be set before the
 * screen opens. Expected row numbers follow from how many records SetUp stores, so one more record
 * there shifts cells in several tests.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "person/screens.h"
#include "service/screens.h"
#include "service/sicdok.h"
#include "service/sicoz_sheets.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// A fixed day instead of the clock, since the certificates print it in the title and in the
// closing sentence, where the tests expect 17/12/2026.
const QDate today(2026, 12, 17);

// Person 31 is the full case: two schools, two insurance periods, one military record, no debts
// and ten service periods. Those counts fix the layout. In the portrait sheet the schools take
// rows 11 and 12 and the insurance rows 17 and 18, so the first service period lands in row 21.
// Person 32 is the sparse case, with two periods and no military record.
class Sicdok : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(2, 5, "Lisans");
    add_code(2, 6, "Yüksek Lisans");
    add_code(7, 1, "SSK Kamu");
    add_code(7, 3, "Bağ-Kur");
    add_code(12, 2, "Yedek Subay");
    schema::Kodlar official;
    official.PKOD = 1;
    official.KOD1 = 25;
    official.KOD2 = 1;
    official.MANA = "Rektör";
    official.MANA2 = "Prof. Dr. Selim Arıkan";
    ASSERT_EQ(t->add(official), 0);
    add_title(50, "Memur");
    add_title(60, "Şef");
    add_person(31, "31313131310", "AYŞE", "Kara");
    add_cadre(31, 5, 5, 50);  // civil-service start 01.09.1999
    add_person(32, "32323232320", "Ali", "Ak");
    // The last argument makes the difference between the two persons: the tests expect 32 to be
    // treated as a leaver, with a star on both service rows and the title "Şef" taken from this
    // record.
    add_cadre(32, 7, 7, 60, false);
    // The two school dates lie on either side of the civil-service start of 01.09.1999, and the
    // levels 5 and 6 are resolved to "Lisans" and "Yüksek Lisans" through the codes added above.
    education(31, {1998, 6, 1}, 5, "Velmora Üniversitesi");
    education(31, {2003, 6, 1}, 6, "Velmora Üniversitesi");
    // The second period has zero days and a zero total on purpose: its duration has to print as "
    // 3 Ay 2 Yıl" and its total as an empty cell, beside "12 Gün 3 Ay 2 Yıl" and "860 gün" for the
    // first.
    insured(31, {1990, 1, 1}, 1, 12, 3, 2, 860);
    insured(31, {1993, 1, 1}, 3, 0, 3, 2, 0);
    // The second-lieutenant date is set and the lieutenant date is not, so the military text
    // loaded for person 31 has to end after "Asteğ. Nasbı".
    schema::Fask f;
    f.SIC_NUM = 31;
    f.ASK_KOD = 2;
    f.BAS_TAR = {1996, 1, 5};
    f.BIT_TAR = {1997, 1, 5};
    f.MEZ_TAR = {1996, 6, 1};
    ASSERT_EQ(t->add(f), 0);
    // Ten periods: the reason's date, the pairs of degree and step, a one-letter points text.
    for (int i = 0; i < 10; ++i) {
      schema::Sicoz s;
      s.SIC_NUM = 31;
      s.BAS_TAR = QDate(2000 + i, 3, 1);
      s.BIT_TAR = QDate(2000 + i, 12, 31);
      // Cycles the date marker through 0, 1 and 2. The certificates print no date for 0, the start
      // for 1 and the end for 2, so the first three periods cover the three cases.
      s.TTAR = i % 3;
      // The letters run backwards, J for the first period down to A for the tenth, so sorting by
      // workplace reverses the date order and a test can tell the two apart. The fifth period
      // would be F but gets the hospital, which sorts ahead of the others.
      s.ONC_YER = i == 4 ? "Araştırma Hastanesi" : "Tıp Fakültesi " + QString(QChar('J' - i));
      s.UNV_KOD = 50;
      s.SIN_ADI = "GİH";
      s.UNV_ADI = "Memur";
      // The first period carries the edge values: a one-letter points text, step 0 and indicator
      // 0. The portrait sheet drops the letter while the landscape sheet prints it; a zero step
      // blanks the whole pair and a zero indicator gives an empty cell instead of a 0.
      s.PUA_MAA = i == 0 ? "X" : "1200";
      s.GOR_DER = 3;
      s.GOR_KAD = i == 0 ? 0 : 2;
      s.EME_DER = 4;
      s.EME_KAD = 1;
      s.KAZ_DER = 5;
      s.KAZ_KAD = 3;
      s.KAD_DER = 3;
      s.KHA_GOS = i == 0 ? 0 : 1100;
      s.EME_GOS = 1300;
      s.XSEB_KOD = 100 + i;
      s.XSEBEP = "Atama";
      // Row numbers are kept apart by range: 310 to 319 here, 320 and 321 for person 32, and 330
      // to 336 in the screen fixture. New periods need numbers outside these.
      s.SATNUM = 310 + i;
      ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
    }
    for (int i = 0; i < 2; ++i) {
      schema::Sicoz s;
      s.SIC_NUM = 32;
      s.BAS_TAR = QDate(2010 + i, 1, 1);
      s.TTAR = 1;
      s.XSEB_KOD = 7;
      s.SATNUM = 320 + i;
      ASSERT_EQ(t->add(s), 0);
    }
    load_lists();
  }
  // A failing ASSERT here leaves just this helper and SetUp runs on, but GoogleTest still skips
  // the test body after a fatal failure in SetUp.
  void education(qint64 sic, QDate end, int level, const QString& school) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.BIT_TAR = end;
    e.EGI_KOD = level;
    e.OKU_ADI = school;
    e.FAK_ADI = "Fen";
    e.BOL_ADI = "Fizik";
    ASSERT_EQ(t->add(e), 0) << t->driver_text().toStdString();
  }
  // The end date is moved by the years alone: 01/01/1990 with 2 years ends on 01/01/1992, whatever
  // days and months say. The total is stored as given and is not worked out from the other three.
  void insured(qint64 sic, QDate start, int kind, int days, int months, int years, int total) {
    schema::Fsb s;
    s.SIC_NUM = sic;
    s.BAS_TAR = start;
    s.BIT_TAR = start.addYears(years);
    s.KUR_KOD = kind;
    s.GUN = days;
    s.AY = months;
    s.YIL = years;
    s.GUN_TOP = total;
    ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
  }
  // Writes a small real JPEG and returns its path, so the writers have an actual file to embed. A
  // failed save is reported with EXPECT because an ASSERT cannot be used in a function that
  // returns a value.
  QString picture(const QString& name) {
    QImage img(60, 80, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    QDir().mkpath(dir_.path() + "/vesika");
    const QString path = dir_.path() + "/vesika/" + name;
    EXPECT_TRUE(img.save(path, "JPG"));
    return path;
  }
  // The result keeps a pointer to d, so d has to outlive it; passing a temporary would compile and
  // leave the pointer dangling. The middle signatory is left empty to check that its cells stay
  // blank while the first and third are printed.
  service::CertificateInput input(const service::PrintoutData& d) {
    service::CertificateInput in;
    in.data = &d;
    in.name = d.header.name;
    in.names = {"Ali Veli", "", "Prof. Dr. Selim Arıkan"};
    in.titles = {"Şube Müdürü", "", "Rektör"};
    in.today = today;
    return in;
  }
  // Goes through a real file, so the cells are checked as a reader of the saved workbook gets
  // them. The path comes from the save result and not from the name passed in.
  sheet::Grid read_back(const sheet::Workbook& book, const QString& name) {
    const sheet::SaveResult r = book.save(name, output_folder());
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    sheet::ReadResult back = sheet::read_first_sheet(r.path);
    EXPECT_TRUE(back.ok()) << back.message.toStdString();
    return back.grid;
  }
};

// Rows and columns count from 1, as in sheet addresses: row 2, column 5 is E2, where the merged
// "T.C." heading begins.
struct Cell {
  int row, column;
  const char* text;
};

// Uses EXPECT so that one run shows every wrong cell; the layout label and the position in the
// message tell which table entry failed.
void expect_cells(const sheet::Grid& g, const std::vector<Cell>& cells, const char* layout) {
  for (const Cell& c : cells)
    EXPECT_EQ(g.text(c.row, c.column), QString::fromUtf8(c.text)) << layout << " " << c.row << "," << c.column;
}

TEST_F(Sicdok, DataOfOnePersonInEightStatements) {
  service::PrintoutData d;
  // The load runs inside the counting call and fills d by reference, so one load serves both the
  // statement limits and the checks below.
  EXPECT_TRUE(sends_at_most(t.db(), 8, 16, [&] { d = service::load_printout_data(t.db(), state, 31); }));
  const service::PrintoutHeader& h = d.header;
  // The two names differ on purpose: name keeps the stored capitals, while full_name has the first
  // name in mixed case. The certificate prints the first one when it is built directly from this
  // data.
  EXPECT_EQ(h.name, "AYŞE Kara");
  EXPECT_EQ(h.full_name, "Ayşe Kara");
  EXPECT_EQ(h.cadre_title, "Memur");
  EXPECT_EQ(h.military,
            "Yedek Subay  ( Başlama Tarihi..:  5/01/1996  -  Terhis Tarihi..:  5/01/1997 )   Asteğ. Nasbı..:  1/06/1996");
  ASSERT_EQ(d.education.size(), 2u);
  EXPECT_EQ(d.education[1].level, "Yüksek Lisans");
  EXPECT_EQ(d.education[0].mem_tar, QDate(1999, 9, 1));
  ASSERT_EQ(d.insurance.size(), 2u);
  EXPECT_EQ(d.insurance[1].kind_text, "Bağ-Kur");
  EXPECT_EQ(d.insurance[0].tc_num, "31313131310");
  EXPECT_TRUE(d.debts.empty());
  ASSERT_EQ(d.service.size(), 10u);
  for (const auto& s : d.service) EXPECT_EQ(s.mark, " ");
  // The pairs follow the stored markers 0, 1 and 2: no date to show gives 3 and 3, the start gives
  // 1 and 2, the end gives 2 and 1. The remaining periods repeat the cycle.
  EXPECT_EQ(std::pair(d.service[0].start_style, d.service[0].end_style), std::pair(3, 3));
  EXPECT_EQ(std::pair(d.service[1].start_style, d.service[1].end_style), std::pair(1, 2));
  EXPECT_EQ(std::pair(d.service[2].start_style, d.service[2].end_style), std::pair(2, 1));

  // A leaver: every row marked, the title from the leaver's record.
  const service::PrintoutData l = service::load_printout_data(t.db(), state, 32);
  EXPECT_EQ(l.header.cadre_title, "Şef");
  ASSERT_EQ(l.service.size(), 2u);
  for (const auto& s : l.service) EXPECT_EQ(s.mark, "*");
  EXPECT_TRUE(l.header.military.isEmpty());

  // Nobody: the fillers.
  const service::PrintoutHeader n = service::load_printout_header(t.db(), state, 77);
  // The fillers are not alike: three dashes for the identity number and the title, four for the
  // name.
  EXPECT_EQ(n.tc_num, "---");
  EXPECT_EQ(n.name, "----");
  EXPECT_EQ(n.cadre_title, "---");
}

TEST_F(Sicdok, MilitaryTextAndDurations) {
  const QDate a(1996, 1, 5), b(1997, 11, 15), m(1996, 6, 1), tg(1996, 12, 1);
  // The code passed second decides which commission dates are printed. Code 3 prints both, while
  // codes 4 and 1 stop after the discharge date even when, as with 4, the dates are supplied. The
  // trailing blank in the first name is dropped, so both names are followed by exactly two spaces.
  EXPECT_EQ(service::military_text("Yedek Subay ", 3, a, b, m, tg),
            "Yedek Subay  ( Başlama Tarihi..:  5/01/1996  -  Terhis Tarihi..: 15/11/1997 )   Asteğ. Nasbı..:  1/06/1996"
            "   Teğmen. Nasbı..:  1/12/1996");
  EXPECT_EQ(service::military_text("Er", 4, a, b, m, tg),
            "Er  ( Başlama Tarihi..:  5/01/1996  -  Terhis Tarihi..: 15/11/1997 )");
  // Null dates leave the labels in place with nothing after them; they do not suppress the
  // bracket.
  EXPECT_EQ(service::military_text("Er", 1, {}, {}, {}, {}), "Er  ( Başlama Tarihi..:   -  Terhis Tarihi..:  )");
  // A zero part is left out together with its unit, but the later parts bring their own leading
  // space. Hence " 3 Ay 2 Yıl" begins with a blank when there are no days, and three zeros give an
  // empty text.
  const struct {
    int d, m, y;
    const char* text;
  } cases[] = {{12, 3, 2, "12 Gün 3 Ay 2 Yıl"}, {0, 3, 2, " 3 Ay 2 Yıl"}, {0, 0, 0, ""}, {5, 0, 1, "5 Gün 1 Yıl"}};
  for (const auto& c : cases) EXPECT_EQ(service::printout_duration(c.d, c.m, c.y), c.text) << c.text;
  EXPECT_EQ(service::certificate_file_name(31, "Ayşe Kara "), "sicoz-31-Ayşe Kara.xlsx");
  // Slashes become underscores, so a name cannot turn into a path. Two dots are kept inside a
  // longer name, but a name made of nothing else is replaced by a single underscore.
  EXPECT_EQ(service::certificate_file_name(7, "../A/B"), "sicoz-7-.._A_B.xlsx");
  EXPECT_EQ(service::certificate_file_name(7, ".."), "sicoz-7-_.xlsx");
}

// Styles, widths and merges are checked on the workbook in memory, texts and numbers on the copy
// read back from disk. No photo is set here, so the picture count also shows that a missing photo
// is left out.
TEST_F(Sicdok, PortraitCertificateCellByCell) {
  const service::PrintoutData d = service::load_printout_data(t.db(), state, 31);
  service::CertificateInput in = input(d);
  in.logo = picture("vlm90.jpg");
  const sheet::Workbook book = service::write_certificate_vertical(in);
  const sheet::Worksheet& w = book.sheet(1);
  EXPECT_EQ(w.page().orientation, sheet::Orientation::Portrait);
  EXPECT_EQ(w.page().left_margin, 40.0);
  EXPECT_EQ(w.page().top_margin, 0.0);
  EXPECT_EQ(w.page().center_footer, "Sayfa &P / &N");
  EXPECT_EQ(w.picture_count(), 1) << "the logo alone without a photo";
  const double widths[] = {15, 8, 5, 2, 4, 2.4, 3, 2.5, 3, 6.6, 6.6, 3.3, 25};
  for (int c = 1; c <= 13; ++c) EXPECT_EQ(w.width_of(c), widths[c - 1]) << c;
  EXPECT_EQ(w.style_at(35, 2).font_size, 7);
  EXPECT_EQ(w.style_at(35, 20).font_size, 7);
  EXPECT_EQ(w.style_at(36, 2).font_size, 0) << "Tahoma 7 ends at row 35";
  EXPECT_EQ(w.style_at(2, 1).font_size, 8);
  // Looks for exactly this range. A wider merge that covers the same cells does not count as a
  // match.
  const auto merged = [&w](const char* a) {
    return std::find(w.merges().begin(), w.merges().end(), sheet::Range(a)) != w.merges().end();
  };
  for (const char* m : {"E2:K2", "E6:K6", "A14:M14", "A15:M15", "C17:D17", "E18:F18", "F19:G19", "H19:I19"})
    EXPECT_TRUE(merged(m)) << m;
  using sheet::LineStyle;
  EXPECT_EQ(w.style_at(9, 13).edges[2].style, LineStyle::Continuous);
  EXPECT_EQ(w.style_at(10, 1).edges[0].style, LineStyle::Continuous);
  // Index 0 is the edge towards the previous column: present before the retirement pair in column
  // 6 and absent before column 7, which makes the pair and its indicator look like one box.
  EXPECT_EQ(w.style_at(21, 6).edges[0].style, LineStyle::Continuous);
  EXPECT_EQ(w.style_at(21, 7).edges[0].style, LineStyle::None) << "no line between the retirement pair and its indicator";
  EXPECT_EQ(w.style_at(21, 13).edges[3].style, LineStyle::Continuous);
  // Both degree and step columns need the same format other than the default. After the reading
  // back, the cell holding 3/2 has to be a text still and not a date.
  EXPECT_EQ(w.style_at(21, 5).number_format, w.style_at(21, 8).number_format);
  EXPECT_NE(w.style_at(21, 5).number_format, 0);
  EXPECT_TRUE(w.style_at(19, 1).bold && w.style_at(19, 1).underline == sheet::Underline::Single);
  EXPECT_TRUE(w.style_at(21, 1).wrap);
  EXPECT_EQ(w.style_at(21, 13).font_size, 6);

  const sheet::Grid g = read_back(book, "dikey");
  expect_cells(g,
               {{2, 5, "T.C."},
                {3, 5, "VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ"},
                {6, 5, "PERSONEL HİZMET BELGESİ (17/12/2026 )"},
                {7, 1, " T.C. KİMLİK NO"},
                {7, 2, ": 31313131310"},
                {7, 13, "KURUM SİCİL NO     : VLM -31"},
                {8, 2, ": Memur"},
                {8, 6, "DOĞUM TARİHİ"},
                {8, 9, ": "},
                {9, 2, ": AYŞE Kara"},
                {9, 13, "SSK NO                    : SSK31"},
                {10, 1, " EĞİTİM BİLGİLERİ"},
                {11, 1, " Velmora Üniversitesi/Fen/Fizik - 01/06/1998  ( Lisans )"},
                {12, 1, " Velmora Üniversitesi/Fen/Fizik - 01/06/2003  ( Yüksek Lisans )"},
                {13, 1, " ASKERLİK BİLGİSİ"},
                {14, 1, " BORÇLANMA BİLGİLERİ (Personele ait borçlanma kaydı bulunamadı)"},
                {15, 1, "SSK, BAĞKUR VE DİĞER HİZMETLER"},
                {16, 1, "  KURUM"},
                {16, 10, "GÜN-AY-YIL"},
                {17, 1, "  SSK Kamu"},
                {17, 3, "01/01/1990"},
                {17, 5, "01/01/1992"},
                {17, 10, "12 Gün 3 Ay 2 Yıl"},
                {17, 13, "860 gün"},
                {18, 1, "  Bağ-Kur"},
                {18, 10, " 3 Ay 2 Yıl"},
                {18, 13, ""},
                {19, 1, " ÇALIŞTIĞI"},
                {19, 6, "EME"},
                {20, 6, "D/K-GÖS."},
                {20, 13, "NEDENİ"},
                // TTAR 0: no date, no GA for step 0, the one-letter points text left out.
                {21, 1, " Tıp Fakültesi J"},
                {21, 2, " Memur"},
                {21, 3, ""},
                {21, 5, ""},
                {21, 6, "4/1"},
                {21, 8, "5/3"},
                {21, 9, ""},
                {21, 10, ""},
                {21, 11, ""},
                {21, 13, "Atama"},
                // TTAR 1: the start; TTAR 2: the end.
                {22, 3, " 1200"},
                {22, 5, "3/2"},
                {22, 10, "01/03/2001"},
                {22, 11, ""},
                {23, 10, ""},
                {23, 11, "31/12/2002"},
                {31, 1, "İşbu hizmet cetveli 17/12/2026 tarihindeki durumu göstermektedir."},
                {33, 2, "Ali Veli"},
                {33, 8, ""},
                {33, 13, "Prof. Dr. Selim Arıkan"},
                {34, 2, "Şube Müdürü"},
                {34, 13, "Rektör"}},
               "P");
  EXPECT_TRUE(g.text(13, 2).startsWith(" Yedek Subay  ( Başlama"));
  EXPECT_TRUE(g.at(22, 5).is_text()) << "3/2 stays a text";
  EXPECT_EQ(g.number(22, 4), 3);
  EXPECT_EQ(g.number(22, 9), 1100);
  EXPECT_EQ(g.number(21, 12), 100);
  // Twenty rows of headings and personal data, ten periods in rows 21 to 30, the closing sentence
  // in 31 and the signatories in 33 and 34.
  EXPECT_EQ(g.row_count(), 34);
}

// Same data as the portrait test with a photo added, so differences in the expected cells come
// from the layout: labels and values stand in separate columns, the class is printed before the
// title as "(GİH) Memur", and the one-letter points text is kept.
TEST_F(Sicdok, LandscapeCertificateCellByCell) {
  const service::PrintoutData d = service::load_printout_data(t.db(), state, 31);
  service::CertificateInput in = input(d);
  in.logo = picture("vlm90.jpg");
  in.photo = picture("000031.jpg");
  const sheet::Workbook book = service::write_certificate_horizontal(in);
  const sheet::Worksheet& w = book.sheet(1);
  EXPECT_EQ(w.page().orientation, sheet::Orientation::Landscape);
  EXPECT_EQ(w.page().left_margin, 0.0);
  EXPECT_TRUE(w.page().center_footer.isEmpty());
  EXPECT_EQ(w.picture_count(), 2);
  const double widths[] = {12, 10, 4, 16, 4.5, 4.5, 3.5, 2.2, 2.2, 3, 3, 8, 6.7, 3.5, 10, 10, 12, 14};
  for (int c = 1; c <= 18; ++c) EXPECT_EQ(w.width_of(c), widths[c - 1]) << c;
  EXPECT_EQ(w.style_at(75, 18).font_size, 7);
  EXPECT_EQ(w.style_at(76, 2).font_size, 0) << "Tahoma 7 ends at row 75";
  EXPECT_EQ(w.style_at(75, 19).font_size, 0);
  using sheet::LineStyle;
  EXPECT_EQ(w.style_at(22, 18).edges[0].style, LineStyle::None);
  EXPECT_EQ(w.style_at(22, 18).edges[3].style, LineStyle::Continuous);
  EXPECT_EQ(w.style_at(22, 2).edges[0].style, LineStyle::None);
  EXPECT_EQ(w.style_at(22, 9).edges[0].style, LineStyle::Continuous);
  // The left border has to run without a gap from the education heading down into the service
  // rows, across sections that are written with different columns.
  for (int r = 10; r <= 22; ++r) EXPECT_EQ(w.style_at(r, 1).edges[0].style, LineStyle::Continuous) << r;
  const auto merged = [&w](const char* a) {
    return std::find(w.merges().begin(), w.merges().end(), sheet::Range(a)) != w.merges().end();
  };
  // The reason spans four columns in the service rows; O21 and O30 are the first and the last of
  // the ten periods, so both ends of the block are covered.
  for (const char* m : {"E2:O2", "A14:M14", "A15:R15", "E17:F17", "O21:R21", "O30:R30"}) EXPECT_TRUE(merged(m)) << m;

  const sheet::Grid g = read_back(book, "yatay");
  expect_cells(g,
               {{6, 5, "PERSONEL HİZMET BELGESİ (17/12/2026 )"},
                {7, 3, ": 31313131310"},
                {7, 14, "KURUM SİCİL NO"},
                {7, 16, ": VLM -31"},
                {9, 3, ": AYŞE Kara"},
                {9, 16, ": SSK31"},
                {14, 1, " BORÇLANMA BİLGİLERİ  (Personele ait borçlanma kaydı bulunamadı)"},
                {15, 1, " SSK, BAĞKUR VE DİĞER HİZMETLER  "},
                {16, 1, " KURUM"},
                {16, 4, "BAŞLANGIÇ"},
                {17, 1, " SSK Kamu"},
                {17, 4, "01/01/1990"},
                {17, 7, "12 Gün 3 Ay 2 Yıl"},
                {17, 11, "860 gün"},
                {18, 7, " 3 Ay 2 Yıl"},
                {18, 11, ""},
                {19, 6, "EK.GÖS."},
                {20, 6, "----"},
                {21, 4, "(GİH) Memur"},
                {21, 5, "X"},
                {21, 9, "4/1"},
                {21, 10, ""},
                {21, 11, "5/3"},
                {21, 12, ""},
                {21, 13, ""},
                {21, 15, "Atama"},
                {22, 10, "3/2"},
                {22, 12, "01/03/2001"},
                {23, 13, "31/12/2002"},
                {31, 1, "İşbu hizmet cetveli 17/12/2026 tarihindeki durumu göstermektedir."},
                {33, 7, ""},
                {34, 2, "Şube Müdürü"}},
               "L");
  EXPECT_TRUE(g.text(13, 3).startsWith(" Yedek Subay"));
  EXPECT_EQ(g.number(21, 3), 50);
  EXPECT_EQ(g.number(22, 6), 1100);
  // The zero indicator of the first period has to leave a truly empty cell; reading it as a number
  // could not tell that from a written 0.
  EXPECT_TRUE(g.at(21, 6).is_empty());
  EXPECT_EQ(g.number(22, 8), 3);
  EXPECT_EQ(g.number(21, 14), 100);
}

TEST_F(Sicdok, WorkbooksConvertForLooking) {
  if (!office_available()) GTEST_SKIP() << "LibreOffice is not installed";
  const service::PrintoutData d = service::load_printout_data(t.db(), state, 31);
  service::CertificateInput in = input(d);
  in.logo = picture("vlm90.jpg");
  in.photo = picture("000031.jpg");
  // Both vectors hold pointers into d.service, so d must stay alive and its vector must not grow
  // until the last workbook has been built.
  std::vector<const db::Record*> records;
  std::vector<service::ServiceSheetRow> list;
  for (const auto& s : d.service) {
    records.push_back(&s.row);
    list.push_back({&s.row, s.mark, d.header.full_name});
  }
  for (int kind = 0; kind < 4; ++kind) {
    const QString name = QStringList{"sicdok_dikey", "sicdok_yatay", "hizmet_belgesi", "sicil_ozeti"}[kind];
    // One workbook per pass: portrait, landscape, service document, then the plain list. The first
    // two take the prepared input, the other two the collected row pointers.
    const sheet::Workbook book =
        kind == 0   ? service::write_certificate_vertical(in)
        : kind == 1 ? service::write_certificate_horizontal(in)
        : kind == 2 ? service::service_document_workbook(31, service::load_service_document_data(t.db(), state, 31),
                                                         records, today, in.logo, in.photo)
                    : service::service_list_workbook(service::sicoz_list_sheet(), list, today);
    const sheet::SaveResult r = book.save(name, output_folder());
    ASSERT_TRUE(r.ok());
    QString error;
    const QString pdf = convert_to_pdf(r.path, output_folder(), &error);
    EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
    // The certificates are one A4 sheet each, photo and last column included.
    if (kind < 3 && have_poppler()) {
      EXPECT_EQ(pdf_page_count(pdf), 1) << name.toStdString();
      const QSizeF page = pdf_page_points(pdf);
      // A4 in points is about 842 by 595. Comparing the longer and the shorter side lets the same
      // check serve portrait and landscape pages.
      EXPECT_NEAR(std::max(page.width(), page.height()), 842, 2) << name.toStdString();
      EXPECT_NEAR(std::min(page.width(), page.height()), 595, 2) << name.toStdString();
    }
    // Set the variable to a folder to keep the PDFs for viewing by eye; without it nothing is
    // copied.
    if (qEnvironmentVariableIsSet("PERSONEL_LOOK")) QFile::copy(pdf, QString::fromLocal8Bit(qgetenv("PERSONEL_LOOK")) + "/" + name + ".pdf");
  }
}

// Person 33 gets seven periods so that the three persons give different counts, 10, 2 and 7, and a
// list left over from another person shows up at once. The names and titles put into state are the
// signatories the dialog offers first.
class SicdokScreen : public Sicdok {
 protected:
  void SetUp() override {
    Sicdok::SetUp();
    for (int i = 0; i < 7; ++i) {
      schema::Sicoz s;
      s.SIC_NUM = 33;
      s.BAS_TAR = QDate(2010 + i, 1, 1);
      s.TTAR = 1;
      s.XSEB_KOD = 7;
      s.SATNUM = 330 + i;
      ASSERT_EQ(t->add(s), 0);
    }
    add_person(33, "33333333330", "Can", "Er");
    add_cadre(33, 5, 5, 50);
    state.PAD[1] = "Ali Veli";
    state.PUN[1] = "Şube Müdürü";
    state.PAD[2] = "Veli Ak";
    state.PUN[2] = "Daire Başkanı";
    load_lists();
    person::register_screens();
    service::register_screens();
  }
  ui::ListBox* list(QDialog* d, const char* name) { return child<ui::ListBox>(d, name); }
};

TEST_F(SicdokScreen, OpenedWithNothingFindsAfterANumberIsAccepted) {
  auto ctx = context();
  // The steps are handed over before the screen is opened at the end of the test, and they finish
  // with reject so that the screen call can return.
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "   PERSONEL HİZMET DÖKÜMÜ (  sicdok )");
    for (const char* l : {"LST", "EGILST", "FSBLST", "BRCLST"}) EXPECT_EQ(list(d, l)->list()->size(), 0) << l;
    EXPECT_TRUE(child<QCheckBox>(d, "RRS")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(d, "SAVEX")->isChecked());
    EXPECT_EQ(child<QComboBox>(d, "AD1")->currentText(), "Ali Veli");
    EXPECT_EQ(text_of(d, "UN2"), "Daire Başkanı");
    press(d, "BBUL");
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), " Bul") << "with 0 Bul does nothing";
    EXPECT_EQ(list(d, "LST")->list()->size(), 0);
    // Accepting a number starts the search without a press on the button. The button's caption
    // then becomes the row count and the last row, index 6 of 7, is selected.
    enter(d, "SIC_NUM", "33");
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "7");
    EXPECT_EQ(list(d, "LST")->current_row(), 6);
    EXPECT_EQ(text_of(d, "ADSOY"), "Can Er");
    // A leaver: every row marked.
    enter(d, "SIC_NUM", "32");
    ASSERT_EQ(list(d, "LST")->list()->size(), 2);
    for (int r = 0; r < 2; ++r) EXPECT_EQ(list(d, "LST")->list()->row(r)[1].toString(), "*");
    enter(d, "SIC_NUM", "31");
    EXPECT_EQ(list(d, "EGILST")->list()->size(), 2);
    EXPECT_EQ(list(d, "FSBLST")->list()->size(), 2);
    EXPECT_EQ(list(d, "BRCLST")->list()->size(), 0);
    screenshot(d, "sicdok.png");
    d->reject();
  });
  service::sicdok(ctx, 0);
}

TEST_F(SicdokScreen, CertificatePrintsTheListOrderAndTheChosenSignatories) {
  // The single scripted answer, No, is meant for the overwrite question further down. One text and
  // no save message after it show that the refusal stopped the writing.
  ui::ScriptedPrompts prompts({ui::Answer::No});
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "10");
    // The empty first entry blanks a signatory.
    auto* names = child<QComboBox>(d, "AD2");
    EXPECT_GT(names->count(), 1);
    EXPECT_EQ(names->itemText(0), "");
    names->setCurrentIndex(0);
    // Setting the index in code does not make Qt emit activated, which is reserved for a choice by
    // the user, so the signal is sent by hand to run the dialog's handler.
    emit names->activated(0);
    EXPECT_EQ(names->currentText(), "");
    EXPECT_EQ(text_of(d, "UN2"), "");
    // Sorts by workplace. The certificate has to follow the order on the screen and not the dates:
    // the hospital first, then the faculties from A to J.
    click_header(list(d, "LST")->header(), 13);
    child<QCheckBox>(d, "SAVEX")->setChecked(true);
    press(d, "BDIKEY");
    // The name field holds the list's form of the name once a row is selected.
    const QString saved = output_folder() + "sicoz-31-Ayşe Kara.xlsx";
    EXPECT_EQ(prompts.texts(), QStringList{"Dosya kaydedildi: " + saved});
    const sheet::ReadResult back = sheet::read_first_sheet(saved);
    EXPECT_TRUE(back.ok());
    const sheet::Grid& g = back.grid;
    EXPECT_EQ(g.text(21, 1), " Araştırma Hastanesi");
    // F is missing because the fifth period, whose letter it would have been, belongs to the
    // hospital.
    const char* letters = "ABCDEGHIJ";
    for (int i = 0; i < 9; ++i) EXPECT_EQ(g.text(22 + i, 1), QString(" Tıp Fakültesi ") + letters[i]) << i;
    EXPECT_EQ(g.text(9, 2), ": Ayşe Kara");
    EXPECT_EQ(g.text(33, 2), "Ali Veli");
    EXPECT_EQ(g.text(33, 8), "");
    EXPECT_EQ(g.text(34, 8), "");
    prompts.clear();
    press(d, "BYATAY");
    EXPECT_EQ(prompts.texts().size(), 1);
    // The file name is made from the number and the name and not from the layout, so the landscape
    // sheet meets the portrait file saved just before.
    EXPECT_TRUE(prompts.last_text().endsWith(" dosyası var. Üzerine yazılsın mı?"));
    // Without the save box the sheet goes out under the layout's name.
    child<QCheckBox>(d, "SAVEX")->setChecked(false);
    prompts.clear();
    press(d, "BYATAY");
    EXPECT_EQ(prompts.texts(), QStringList{"Dosya kaydedildi: " + output_folder() + "hizmet_belgesi_yatay.xlsx"});
    d->reject();
  });
  service::sicdok(ctx, 31);
}

TEST_F(SicdokScreen, EducationNeedsTheOpenFlag) {
  auto ctx = context();
  // Without a registered screen the button would open nothing in either half, and the second half
  // would pass for the wrong reason.
  ASSERT_TRUE(frame::screen_exists("egitek"));
  on_next_dialog([&](QDialog* d) {
    EXPECT_TRUE(opens_a_dialog([&] { press(d, "BEGITIM"); }));
    d->reject();
  });
  service::sicdok(ctx, 31);
  // Clears the first of the four flags and leaves the others set. The context made earlier is used
  // again, so the dialog has to see the changed rights through it.
  set_rights(7, "0111");
  on_next_dialog([&](QDialog* d) {
    EXPECT_FALSE(opens_a_dialog([&] { press(d, "BEGITIM"); }));
    d->reject();
  });
  service::sicdok(ctx, 31);
}

}  // namespace

namespace {

TEST_F(Sicdok, ServiceDocumentOfTheChosenPersonOnly) {
  const service::PrintoutData a = service::load_printout_data(t.db(), state, 31);
  const service::PrintoutData b = service::load_printout_data(t.db(), state, 32);
  // The pointers refer to rows inside a and b, which have to stay alive until the workbook is
  // built. Person 32 comes first, so a writer that took the rows without looking at the number
  // would start with the wrong person.
  std::vector<const db::Record*> rows;
  for (const auto& s : b.service) rows.push_back(&s.row);  // as after a search over several persons
  for (const auto& s : a.service) rows.push_back(&s.row);
  const service::ServiceDocumentData data = service::load_service_document_data(t.db(), state, 31);
  const sheet::Workbook book =
      service::service_document_workbook(31, data, rows, today, picture("vlm90.jpg"), picture("000031.jpg"));
  EXPECT_EQ(book.sheet(1).picture_count(), 2);
  EXPECT_EQ(book.sheet(1).width_of(5), 4.5);
  EXPECT_EQ(book.sheet(1).style_at(35, 18).font_size, 7);
  EXPECT_EQ(book.sheet(1).style_at(36, 18).font_size, 0);
  const sheet::Grid g = read_back(book, "belge");
  // This layout differs from the certificates in its rules too: the start date of the first period
  // is printed although its marker is 0, and the military dates have a leading zero instead of a
  // blank.
  expect_cells(g,
               {{9, 8, "PERSONEL HİZMET BELGESİ"},
                {9, 18, "17/12/2026"},
                {10, 3, ": 31313131310"},
                {10, 13, ": VLM -31"},
                {11, 3, ": Memur"},
                {12, 3, ": AYŞE Kara"},
                {14, 1, " Velmora Üniversitesi/Fen/Fizik - 01/06/1998 ( Lisans )"},
                {15, 1, " Velmora Üniversitesi/Fen/Fizik - 01/06/2003 ( Yüksek Lisans )"},
                {16, 3, " Yedek Subay  (Baş.Tar.: 05/01/1996  -  05/01/1997)"},
                {18, 15, "NEDENİ"},
                {19, 1, "Tıp Fakültesi J"},
                {19, 9, "4/1"},
                {19, 10, ""},
                {19, 12, "01/03/2000"},
                {20, 10, "3/2"}},
               "document");
  // Eighteen rows stand above the list, so ten periods end in row 28. The two skipped rows of
  // person 32 must leave no gaps.
  EXPECT_EQ(g.row_count(), 28) << "ten rows of the chosen person, none of the other";
  EXPECT_EQ(g.number(19, 3), 50);
}

}  // namespace
