/*
 * Checks a person's service summary from the database rows to the saved sheet and the screen. The
 * fixture stores two persons with nearly the same history in different units, so the unit rules
 * can be compared. service_summary() gathers the header and four lists, and summary_document()
 * turns that result into a sheet, which the tests save and read back. The screen test reaches the
 * same saved file through buttons and scripted prompts. The last test drops a table to see how a
 * search stops halfway.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/output.h"
#include "platform/ui/prompt.h"
#include "service/faksicoz.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Person 31 belongs to unit 5 and person 32 to unit 7, which the tests of the unit rule rely on.
// Expected texts such as SSK Kamu or Lisans come from the codes stored here.
class Faksicoz : public PersonRecords {
 protected:
  // A failed ASSERT in one of the helpers leaves just that helper, but GoogleTest still skips the
  // test body after a fatal failure in SetUp. load_lists() comes last, when the codes, titles and
  // units are stored.
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(2, 3, "Lise");
    add_code(2, 4, "Önlisans");
    add_code(2, 5, "Lisans");
    add_code(7, 1, "SSK Kamu");
    add_code(7, 3, "Bağ-Kur");
    add_code(12, 18, "Er");
    add_title(50, "Memur");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    add_person(31, "31313131310", "Ayşe", "Kara");
    add_cadre(31, 5, 5, 50);  // civil-service start 01.09.1999
    add_person(32, "32323232320", "Ali", "Ak");
    add_cadre(32, 7, 7, 50);
    for (qint64 sic : {31, 32}) {
      // Before the start: 1995 and 1998 (the later of them counts); on the start: ignored; after: 2003.
      education(sic, {1995, 6, 1}, 3, "Atatürk Lisesi");
      education(sic, {1998, 6, 1}, 5, "Velmora Üniversitesi");
      education(sic, {1999, 9, 1}, 4, "Başlangıç MYO");
      education(sic, {2003, 6, 1}, 4, "Velmora MYO");
      // The document shows this period as 2 Yıl with 720 gün, and the next one as 5 Gün/1 Yıl with
      // an empty total, because its total is 0.
      insured(sic, {1990, 1, 1}, 1, 0, 0, 2, 720);
      insured(sic, {1993, 1, 1}, 3, 5, 0, 1, 0);
      for (int ttar : {0, 1, 2}) service_row(sic, QDate(2000 + ttar, 1, 1), ttar);
      schema::Fayri a;
      a.SIC_NUM = sic;
      a.AYR_TAR = {2010, 1, 1};
      a.ACIK = "Nakil";
      a.AYR_NUM = 7;
      ASSERT_EQ(t->add(a), 0);
    }
    schema::Fask f;
    f.SIC_NUM = 31;
    f.ASK_KOD = 18;
    f.BAS_TAR = {1996, 1, 1};
    f.BIT_TAR = {1997, 1, 1};
    ASSERT_EQ(t->add(f), 0);
    load_lists();
  }
  void education(qint64 sic, QDate end, int level, const QString& school) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.BIT_TAR = end;
    e.EGI_KOD = level;
    e.OKU_ADI = school;
    e.FAK_ADI = "F";
    e.BOL_ADI = "B";
    ASSERT_EQ(t->add(e), 0) << t->driver_text().toStdString();
  }
  // The end is derived from the start: 01.01.1993 with 1 year and 5 days ends on 06.01.1994. The
  // total is stored as passed, not computed.
  void insured(qint64 sic, QDate start, int kind, int days, int months, int years, int total) {
    schema::Fsb s;
    s.SIC_NUM = sic;
    s.BAS_TAR = start;
    s.BIT_TAR = start.addYears(years).addDays(days);
    s.KUR_KOD = kind;
    s.GUN = days;
    s.AY = months;
    s.YIL = years;
    s.GUN_TOP = total;
    ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
  }
  void service_row(qint64 sic, QDate start, int ttar) {
    schema::Sicoz s;
    s.SIC_NUM = sic;
    s.BAS_TAR = start;
    s.BIT_TAR = start.addYears(1);
    s.TTAR = ttar;
    s.ONC_YER = "Tıp Fakültesi";
    s.UNV_KOD = 50;
    s.UNV_ADI = "Memur";
    s.GOR_DER = 9;
    s.GOR_KAD = 2;
    s.KAD_DER = 9;
    s.SEB_KOD = 11;
    s.SEBEP = "Atama";
    s.SATNUM = sic * 10 + ttar;
    ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
  }
  // The document as read back from its file.
  sheet::Grid document(const service::ServiceSummary& s, const QString& photo, const QString& name) {
    // The fixed date keeps the heading predictable. Failures are reported with EXPECT because
    // ASSERT cannot be used in a function that returns a value, so the test goes on after a failed
    // save.
    sheet::SaveResult r = service::summary_document(s, {2026, 12, 17}, photo).save(name, output_folder());
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    sheet::ReadResult back = sheet::read_first_sheet(r.path);
    EXPECT_TRUE(back.ok());
    return back.grid;
  }
};

// Days come first, then months and years, joined by a slash. A part that is 0 is left out, so {5,
// 0, 1} gives 5 Gün/1 Yıl and three zeros give an empty text.
TEST_F(Faksicoz, DurationTexts) {
  struct Case {
    int days, months, years;
    const char* text;
  };
  const Case cases[] = {{0, 0, 2, "2 Yıl"}, {5, 0, 1, "5 Gün/1 Yıl"}, {1, 2, 3, "1 Gün/2 Ay/3 Yıl"},
                        {0, 4, 0, "4 Ay"},  {0, 0, 0, ""}};
  for (const Case& c : cases) EXPECT_EQ(service::duration_text(c.days, c.months, c.years), c.text) << c.text;
}

// The start of 01.09.1999 splits the education rows: the latest end before it, 1998 rather than
// 1995, becomes the entry line, and the 2003 row becomes the later line.
TEST_F(Faksicoz, HeaderTakesTheEducationOnEachSideOfTheStart) {
  const service::SummaryHeader h = service::summary_header(t.db(), state, 31);
  EXPECT_EQ(h.name, "Ayşe Kara");
  EXPECT_EQ(h.title_name, "Memur");
  EXPECT_EQ(h.entry.school, "Velmora Üniversitesi");
  EXPECT_EQ(h.entry.text, "01/06/1998 ( Lisans )");
  EXPECT_EQ(h.later.school, "Velmora MYO") << "the row on the start date gives no line";
  EXPECT_EQ(h.later.text, "01/06/2003 ( Önlisans )");
  EXPECT_EQ(h.military_line, "Askerlik ..Er  (Baş.Tar.: 01/01/1996  -  01/01/1997)");

  const service::SummaryHeader none = service::summary_header(t.db(), state, 99);
  EXPECT_EQ(none.tc_num, "---");
  EXPECT_EQ(none.name, "----");
  EXPECT_FALSE(none.entry.taken);
  EXPECT_EQ(none.military_line, "Askerlik ..");
}

// A user of main unit 99 gets the leaving and service rows of a person of unit 7, whether the
// sub-unit is 1 or 2. A user of unit 5 gets them for person 31 but not for 32.
TEST_F(Faksicoz, UnitRuleOfTheLeavingAndServiceLists) {
  struct Case {
    const char* what;
    int main, sub;
    qint64 sic;
    size_t leaving, service;
  };
  const Case cases[] = {
      {"personnel department", 99, 2, 32, 1, 3},
      {"main unit 99 of another sub-unit", 99, 1, 32, 1, 3},
      {"own unit", 5, 1, 31, 1, 3},
      {"another unit", 5, 1, 32, 0, 0},
  };
  for (const Case& c : cases) {
    state.user_main_unit = c.main;
    state.user_sub_unit = c.sub;
    std::vector<qint64> missing;
    const service::ServiceSummary s =
        service::service_summary(t.db(), state, c.sic, [&](qint64 n) { missing.push_back(n); });
    EXPECT_EQ(s.leaving.size(), c.leaving) << c.what;
    EXPECT_EQ(s.service.size(), c.service) << c.what;
    EXPECT_EQ(s.education.size(), 4u) << c.what << ": education of the person, whatever the unit";
    EXPECT_EQ(s.insured.size(), 2u) << c.what;
    EXPECT_EQ(s.header.name, c.sic == 31 ? "Ayşe Kara" : "Ali Ak") << c.what;
    EXPECT_TRUE(missing.empty()) << c.what;
  }
}

TEST_F(Faksicoz, ListsAndStylesOfOneSearch) {
  service::ServiceSummary s;
  EXPECT_TRUE(sends_at_most(t.db(), 16, 24, [&] { s = service::service_summary(t.db(), state, 31); }));
  ASSERT_EQ(s.service.size(), 3u);
  // Each pair is the start style and the end style, indexed by TTAR. The pairs for 1 and 2 mirror
  // each other, so swapping start and end fails there; for 0 it would go unnoticed.
  const std::pair<int, int> styles[] = {{3, 3}, {1, 2}, {2, 1}};  // TTAR 0, 1, 2
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.service[size_t(i)].start_style, styles[i].first) << i;
    EXPECT_EQ(s.service[size_t(i)].end_style, styles[i].second) << i;
    EXPECT_EQ(s.service[size_t(i)].leaver_mark, "");
  }
  EXPECT_EQ(s.insured[0].kind_text, "SSK Kamu");
  EXPECT_EQ(s.insured[0].tc_num, "31313131310");
  EXPECT_EQ(s.education[0].level, "Lise");
  EXPECT_EQ(s.education[0].mem_tar, QDate(1999, 9, 1));
  EXPECT_EQ(s.leaving[0].name, "Ayşe Kara");
  EXPECT_EQ(s.leaving[0].title, "") << "no leaver's cadre record";

  // A leaver: the mark, and the leaving row without identity record is told once.
  ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Pnk::def()) + " WHERE SIC_NUM = 32"), 0);
  // The working cadre row goes too and is added again with false, which makes the person a leaver.
  // Title and unit of the leaving row then come from that record, while the missing identity is
  // reported through the callback.
  ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Fpkad::def()) + " WHERE SIC_NUM = 32"), 0);
  add_cadre(32, 7, 7, 50, false);
  std::vector<qint64> missing;
  s = service::service_summary(t.db(), state, 32, [&](qint64 n) { missing.push_back(n); });
  EXPECT_EQ(missing, std::vector<qint64>{32});
  ASSERT_EQ(s.leaving.size(), 1u);
  EXPECT_EQ(s.leaving[0].title, "Memur");
  EXPECT_EQ(s.leaving[0].unit, "Rektörlük");
  EXPECT_EQ(s.service[0].leaver_mark, "*");
}

TEST_F(Faksicoz, DocumentReadBackCellByCell) {
  QImage img(60, 80, QImage::Format_RGB32);
  img.fill(Qt::darkBlue);
  const QString photo = output_folder() + "031.jpg";
  QDir().mkpath(output_folder());
  ASSERT_TRUE(img.save(photo, "JPG"));
  const service::ServiceSummary s = service::service_summary(t.db(), state, 31);
  const sheet::Grid g = document(s, photo, "doc31");
  EXPECT_EQ(g.text(2, 7), "PERSONEL HİZMET BELGESİ ( 17/12/2026 )");
  // The two insurance rows take 12 and 13, the two-row heading of the service record 14 and 15,
  // and the three service rows 16 to 18, which is why the grid ends at 18.
  const struct {
    int row, column;
    const char* text;
  } cells[] = {
      {3, 1, "T.C. KİMLİK NO"}, {3, 2, ": 31313131310"}, {3, 13, ": VLM -31"}, {4, 2, ": Memur"},
      {5, 2, ": Ayşe Kara"}, {5, 13, ": SSK31"}, {6, 1, " EĞİTİM BİLGİLERİ"},
      {7, 1, " Velmora Üniversitesi/F/B - 01/06/1998 ( Lisans )"}, {8, 1, " Velmora MYO/F/B - 01/06/2003 ( Önlisans )"},
      {9, 2, " Askerlik ..Er  (Baş.Tar.: 01/01/1996  -  01/01/1997)"}, {10, 1, " SSK, BAĞKUR VE DİĞER HİZMETLER"},
      {11, 1, " KURUM"}, {12, 1, " SSK Kamu"}, {12, 3, "01/01/1990"}, {12, 9, "2 Yıl"}, {12, 13, "720 gün"},
      {13, 1, " Bağ-Kur"}, {13, 9, "5 Gün/1 Yıl"}, {13, 13, ""}, {14, 1, "ÇALIŞTIĞI"}, {14, 7, "KHA"},
      {15, 3, "UNVANI"}, {15, 16, "NEDENİ"}, {16, 1, "Tıp Fakültesi"}, {16, 6, "9/2"}, {16, 7, ""},
      {16, 11, "01/01/2000"}, {16, 14, "Atama"},
  };
  for (const auto& c : cells) EXPECT_EQ(g.text(c.row, c.column), c.text) << c.row << "," << c.column;
  EXPECT_EQ(g.number(16, 2), 50);
  EXPECT_EQ(g.row_count(), 18);
  QFile f(output_folder() + "doc31.xlsx");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // An xlsx file is a zip archive whose entry names are stored uncompressed, so the picture's name
  // can be found in the raw bytes without unpacking.
  EXPECT_TRUE(f.readAll().contains("xl/media/image1.jpeg")) << "the photo is in the file";

  // Opened with 0 and no search: placeholders, both heading rows of the service record.
  service::ServiceSummary empty;
  // The header is filled but the lists stay empty. Without the two insurance rows the service
  // heading moves up by two, from rows 14 and 15 to 12 and 13.
  empty.header = service::summary_header(t.db(), state, 0);
  const sheet::Grid e = document(empty, {}, "doc0");
  EXPECT_EQ(e.text(3, 2), ": ---");
  EXPECT_EQ(e.text(3, 7), ": ----");
  EXPECT_EQ(e.text(4, 7), ": ");
  EXPECT_EQ(e.text(12, 1), "ÇALIŞTIĞI");
  EXPECT_EQ(e.text(13, 1), "YERLER");
}

// Slash, backslash, colon and tab each become an underscore, and the blank at the end is dropped.
// The blank inside a name and letters such as ş stay.
TEST_F(Faksicoz, FileNameIsSafe) {
  EXPECT_EQ(service::summary_file_name(31, "Ayşe Kara"), "sicoz-31-Ayşe Kara.xlsx");
  EXPECT_EQ(service::summary_file_name(7, "A/B\\C:D\tE "), "sicoz-7-A_B_C_D_E.xlsx");
}

// The dialog handler is set before faksicoz() is called, because the dialog runs inside that call.
// The first press writes the file; the second finds it and gets the scripted No.
TEST_F(Faksicoz, ScreenSearchesAndAsksBeforeReplacing) {
  ui::ScriptedPrompts prompts({ui::Answer::No});
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "   BİRİMLERDEKİ PERSONELİN SİCİL ÖZETİ ( 239 - faksicoz )");
    EXPECT_EQ(child<ui::ListBox>(d, "SICOZ2Q")->list()->size(), 3);
    EXPECT_EQ(child<ui::ListBox>(d, "FSBXQ")->list()->size(), 2);
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "3");
    EXPECT_TRUE(child<QLabel>(d, "ASKERLIK")->text().startsWith("Askerlik ..Er"));
    screenshot(d, "faksicoz.png");
    child<QCheckBox>(d, "SAVEX")->setChecked(true);
    press(d, "BBELGE");
    const QString saved = output_folder() + "sicoz-31-Ayşe Kara.xlsx";
    EXPECT_TRUE(QFile::exists(saved));
    const QDateTime first = QFileInfo(saved).lastModified();
    // Drops the texts of the first press, so the two counted below belong to the second: the
    // question, then the place of the file.
    prompts.clear();
    press(d, "BBELGE");
    ASSERT_EQ(prompts.texts().size(), 2) << prompts.texts().join("|").toStdString();
    EXPECT_TRUE(prompts.texts()[0].endsWith(" dosyası var. Üzerine yazılsın mı?"));
    EXPECT_EQ(QFileInfo(saved).lastModified(), first) << "No keeps the file";
    EXPECT_EQ(prompts.texts()[1], ui::saved_file_text(saved)) << "and opens it (told where it is, headless)";
    d->reject();
  });
  service::faksicoz(ctx, 31);
}

}  // namespace

namespace {

// The reading order is education, insurance, service, leaving. Without its table the third read
// fails, its code lands in failure and the fourth is not tried, so the caller gets a partly filled
// summary.
TEST_F(Faksicoz, AListThatCannotBeReadEndsTheSearchWithItsCode) {
  ASSERT_EQ(t->exec("DROP TABLE " + t->table_ref(schema::Sicoz::def())), 0) << t->driver_text().toStdString();
  const service::ServiceSummary s = service::service_summary(t.db(), state, 31);
  EXPECT_NE(s.failure, 0);
  EXPECT_EQ(s.education.size(), 4u) << "the lists read before it stay";
  EXPECT_EQ(s.insured.size(), 2u);
  EXPECT_TRUE(s.service.empty());
  EXPECT_TRUE(s.leaving.empty()) << "nothing after it is read";
}

}  // namespace
