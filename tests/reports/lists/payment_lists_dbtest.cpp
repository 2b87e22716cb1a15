// The supplementary-payment lists over a small university, on both engines:
// the rows and their last education as a table of cases, one statement a
// fill, the printed pages (the last one waiting for the report to close, the
// square paper), the file byte for byte, the windows with their real buttons.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/sonuc_export.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/lists/payment_lists.h"
#include "tests/support/file_bytes.h"
#include "tests/support/office.h"
#include "tests/support/page_lines.h"
#include "tests/support/person_records.h"
#include "tests/support/registry_numbers.h"
#include "tests/support/session_printer.h"
#include "tests/support/source_path.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// Checks two lists, yanodeme and yanode, from their database rows through lines and pages to their
// windows. Tests add staff and education first and then call load_lists, after which the row
// functions resolve titles and units through lists(). Formatting and paging are tested on rows
// built by hand, without staff records. The window tests press the real buttons, with prompts
// scripted, printing sent to PDF files and both export folders placed in the fixture's temporary
// directory.
class PaymentLists : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    ASSERT_TRUE(sys::set_setting(sys::key::export_a, dir.filePath("a") + "/"));
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, dir.filePath("c") + "/"));
    add_title(106, "Öğretim Görevlisi");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 0, "Temel Bilimler", 0, 1);
    add_unit(3, 1, 2, "Anatomi", 0, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
  }
  // Cadre 3/1/2 with degree 7, duty 3/1/0.
  void staff(qint64 sic, int unv, int gor_ana = 3, bool identity = true) {
    // With `identity` false the cadre row exists without a person row, which is how the list comes
    // to show "---" as a name.
    if (identity) add_person(sic, QString::number(10000000000 + sic), "Kişi", "NO" + QString::number(sic));
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = 3;
    c.KAD_ALT = 1;
    c.KAD_ABD = 2;
    c.KAD_UNV = unv;
    c.KAD_DER = 7;
    c.GOR_ANA = gor_ana;
    // Just unit 3 has a sub-unit seeded, so another duty unit gets 0 and resolves to the main
    // unit's own name.
    c.GOR_ALT = gor_ana == 3 ? 1 : 0;
    c.GOR_UNV = unv;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  void education(qint64 sic, int code, const QDate& end) { add_education(sic, "Okul", "Fak", "Böl", end, code); }
  // The pointer is owned by `state` and is fetched anew on each call, so call this after
  // load_lists.
  const frame::CodeLists* lists() const { return state.code_lists.get(); }
  QTemporaryDir dir;
};

TEST_F(PaymentLists, RowsWithTheirLastEducation) {
  staff(11, 106);  // no education row
  staff(12, 106);
  // Person 12 has both a code 0 row and a later one with code 5: the first qualifies the person
  // for yanode, the second is the code shown.
  education(12, 0, QDate(1990, 1, 1));
  education(12, 5, QDate(2000, 1, 1));
  staff(13, 106);
  education(13, 6, QDate(2010, 1, 1));
  education(13, 0, QDate());  // an unfinished education ended on day 0, before the dated ones
  staff(14, 250, 5, false);
  education(14, 0, QDate(2001, 1, 1));
  staff(15, 106, 9);  // outside the unit range
  load_lists();
  // The numbers are the title range 101 to 300 and the unit range 1 to 5. Person 15 has cadre unit
  // 3 but duty unit 9 and drops out, so the unit range applies to the duty side.
  const std::vector<YanRow> rows = yanodeme_rows(t.db(), lists(), {101, 300, 1, 5});
  ASSERT_EQ(registry_numbers(rows), (std::vector<qint64>{11, 12, 13, 14}));
  struct Case {
    int row;
    const char *ogr, *kad_hiz, *gor_hiz;
  };
  // "0" arises in two ways: person 11 has no education row, while person 14 has one with code 0.
  const Case cases[] = {{0, "0", "Tıp Fakültesi", "Temel Bilimler"},
                        {1, "5", "Tıp Fakültesi", "Temel Bilimler"},
                        {2, "6", "Tıp Fakültesi", "Temel Bilimler"},
                        {3, "0", "Tıp Fakültesi", "Hukuk Fakültesi"}};
  for (const Case& c : cases) {
    const YanRow& r = rows[size_t(c.row)];
    EXPECT_EQ(r.OGR_DUR, c.ogr) << r.SIC_NUM;
    EXPECT_EQ(r.KAD_HIZ, c.kad_hiz) << "a department set: the main unit " << r.SIC_NUM;
    EXPECT_EQ(r.GOR_HIZ, c.gor_hiz) << "no department: the sub-unit " << r.SIC_NUM;
    EXPECT_EQ(r.KAD_DER, "7");
  }
  EXPECT_EQ(rows[3].AD_SOY, "---");
  EXPECT_EQ(rows[3].UNV_ADI, "Memur");
  // Both bounds are inclusive: 250 to 250 still finds the one person with title 250.
  EXPECT_EQ(registry_numbers(yanodeme_rows(t.db(), lists(), {250, 250, 1, 99})), std::vector<qint64>{14});

  // yanode: the holders with an education of code 0; a person without rows is not printed.
  const std::vector<YanodeRow> holders = yanode_rows(t.db(), lists(), 106);
  // Persons 11 and 15 have the title but no education, and 14 has an education of code 0 but title
  // 250, so 12 and 13 remain.
  ASSERT_EQ(registry_numbers(holders), (std::vector<qint64>{12, 13}));
  EXPECT_EQ(holders[0].EGI_KOD, 5) << "the code of the last education";
  EXPECT_EQ(holders[0].ABD, "Anatomi");
  EXPECT_EQ(holders[1].KAD_UNV, 106);

  // The second round measures each fill again after the other list's statement has run on the same
  // connection.
  for (int n = 0; n < 2; ++n) {
    const std::function<void()> fills[] = {[&] { yanodeme_rows(t.db(), lists(), {101, 300, 1, 5}); },
                                           [&] { yanode_rows(t.db(), lists(), 106); }};
    for (const auto& fill : fills) {
      fill();  // the connection's first use of the statement is not the fill's
      EXPECT_TRUE(sends_at_most(t.db(), 1, fill));
    }
  }
}

TEST_F(PaymentLists, TheFileMatchesItsGoldenBytes) {
  const std::vector<YanRow> rows = {
      {42, "Şükrü Işıkçı", "Profesör", "7", "1", "Tıp Fakültesi", "Hukuk Fakültesi"},
      {123456, "---", "Memur", "0", "12", "İktisadi ve İdari Bilimler Fakültesi", "Temel Bilimler"}};
  // The length is counted in characters, so Turkish letters do not widen a line, and a name
  // shorter than its column is padded.
  for (const YanRow& r : rows) EXPECT_EQ(yanodeme_line(r).size(), 141);
  EXPECT_EQ(yanodeme_line(rows[1]).left(7), "123456 ") << "the sixth digit takes the blank after it";
  ui::ScriptedPrompts prompts;
  // With choice 2 the file is expected in the C: folder under the name given here.
  frame::SonucChoice c(nullptr, "yanod", 2);
  ASSERT_TRUE(frame::sonuc_to_chosen(yanodeme_lines(rows), c, "İşlem Tamamlandı", true, frame::replace_always, true).ok());
  EXPECT_EQ(prompts.texts(), QStringList{"İşlem Tamamlandı"});
  const QByteArray golden = file_bytes(source_path("tests/fixtures/reports/lists/yanodeme"));
  // Without this check an empty golden file would match an equally empty output.
  ASSERT_FALSE(golden.isEmpty());
  EXPECT_EQ(file_bytes(dir.filePath("c/yanod")), golden);
}

TEST(PaymentListPages, YanodeWrapsOverTwoSquarePages) {
  std::vector<YanodeRow> rows;
  // One row more than a page holds leaves a single row for page two. The literal 100051 below
  // fixes the page size at 50, so changing the constant means changing that line too.
  for (int i = 1; i <= yanode_rows_per_page + 1; ++i) rows.push_back({100000 + i, QStringLiteral("Kişi %1").arg(i), 0, 3, 106, "Anatomi"});
  const report::Pages pages = yanode_pages(rows);
  ASSERT_EQ(pages.count(), 2);
  const QSizeF mm = pages.setup.paper.size(QPageSize::Millimeter);
  // 279.4 mm is 11 inches of 25.4 mm, the same for width and height.
  EXPECT_NEAR(mm.width(), 279.4, 0.5);
  EXPECT_NEAR(mm.height(), 279.4, 0.5);
  for (int p = 0; p < 2; ++p) {
    EXPECT_TRUE(page_lines(pages, p).contains("PERSONEL DAİRE BAŞKANLIĞI")) << p;
    EXPECT_TRUE(page_lines(pages, p).contains("SİCİL | ADI SOYADI | DER | UNV | BİRİMİ | EGİ")) << p;
  }
  // Degree 3 prints as 03 and education code 0 as 00, since both are padded to two digits.
  EXPECT_TRUE(page_lines(pages, 1).contains("100051 | Kişi 51 | 03 | 106 | Anatomi | 00"))
      << page_lines(pages, 1).join("\n").toStdString();
  EXPECT_EQ(yanode_pages({}).count(), 1) << "no row: the page header alone";
}

TEST_F(PaymentLists, YanodemeWindowPrintsTheLastPageWhenTheReportCloses) {
  // These are 49 persons, one more than the 48 rows that print when BYAZ is pressed.
  for (qint64 sic = 100001; sic <= 100049; ++sic) staff(sic, 106);
  load_lists();
  QTemporaryDir out;
  SessionPrinter keep;
  ui::ScriptedPrompts prompts;
  const QString first = out.filePath("first.pdf"), last = out.filePath("last.pdf");
  keep.to_pdf(first);
  with_screen([](frame::ScreenContext& c) { yanodeme(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "YAN ÖDEME ( 81 - yanodeme )");
    EXPECT_EQ(text_of(d, "UNV1"), "101");
    EXPECT_EQ(text_of(d, "UNV2"), "300");
    EXPECT_EQ(text_of(d, "FAK1"), QString::number(state.code_lists->main_unit_code_first));
    EXPECT_EQ(text_of(d, "FAK2"), QString::number(state.code_lists->main_unit_code_last));
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    auto* list = child<ui::ListBox>(d, "LIST");
    ASSERT_EQ(list->list()->size(), 49);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "49");
    press(d, "BAD");
    press(d, "BSIC");
    EXPECT_EQ(list->list()->display_text(0, 0).trimmed(), "100001");
    expect_fits_screen(d);
    screenshot(d, "yanodeme.png");
    // Printing and the file below work from the rows already in the window, hence the limit of
    // zero statements.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BYAZ"); }));
    // Counting pages needs poppler, and without it the test settles for the file being there.
    if (have_poppler()) EXPECT_EQ(pdf_page_count(first), 1) << "48 rows now";
    else EXPECT_TRUE(QFile::exists(first));
    EXPECT_FALSE(QFile::exists(last));
    // The printer is redirected while the 49th row is still waiting, so whatever prints at closing
    // lands in last.pdf and the first file stays as checked.
    keep.to_pdf(last);
    type(d, "DOS_ADI", "yan");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BDISKET"); }));
    EXPECT_EQ(prompts.texts(), (QStringList{"Lütfen.. Disketi yerleştirin..", "İşlem Tamamlandı"})) << "A: at opening";
    // The file has one line end more than its 49 rows.
    EXPECT_EQ(file_bytes(dir.filePath("a/yan")).count("\r\n"), 50);
  });
  // This has to stand after with_screen, because the last page is printed only as the window
  // closes.
  if (have_poppler()) EXPECT_EQ(pdf_page_count(last), 1) << "the 49th row as the window closes";
  else EXPECT_TRUE(QFile::exists(last));
}

TEST_F(PaymentLists, YanodeWindowPagesThroughTheChosenTitle) {
  // Each person gets a code 0 education, without which yanode would leave them out, and one person
  // beyond a full page forces a second.
  for (qint64 sic = 100001; sic <= 100000 + yanode_rows_per_page + 1; ++sic) {
    staff(sic, 106);
    education(sic, 0, QDate(2000, 1, 1));
  }
  staff(7, 106);  // no education: not printed
  load_lists();
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { yanode(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "   YAN ÖDEME DURUMUNDAKİ KİŞİLER ( 80 - yanode )");
    // The preselected title is the one the staff hold, so BKABUL finds them without a choice being
    // made.
    EXPECT_EQ(child<QComboBox>(d, "UNV_KOD")->currentData().toInt(), 106) << "the first real title";
    EXPECT_EQ(text_of(d, "TOPSAY"), "0");
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    EXPECT_EQ(text_of(d, "TOPSAY"), "2");
    EXPECT_EQ(text_of(d, "SAYFA"), "1");
    // Paging is circular over the two pages: back from 1 gives 2, and forward from 2 gives 1
    // again.
    press(d, "ONCESAYFA");
    EXPECT_EQ(text_of(d, "SAYFA"), "2") << "back from page 1 wraps to the last";
    press(d, "SONRASAYFA");
    EXPECT_EQ(text_of(d, "SAYFA"), "1");
    expect_fits_screen(d);
    screenshot(d, "yanode.png");
  });
}

}  // namespace
