/*
 * Checks the personnel directory at two levels, as rows read straight from the database and as
 * pages shown and printed by its window. The fixture stores people with or without a cadre record
 * on a ready-made university, and each test loads the code lists after that and before its first
 * read. The first test compares selection and sorting with a table of ranges, the second fills
 * just over one page and follows it through preview, a narrower range, paging and the PDF.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/report/page_view.h"
#include "platform/text/pictures.h"
#include "reports/lists/gen20.h"
#include "tests/support/office.h"
#include "tests/support/page_lines.h"
#include "tests/support/person_records.h"
#include "tests/support/printed_lists.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

class Gen20 : public ListUniversity {
 protected:
  // The identity row always goes in, and `EME_NUM` is set by an update afterwards, as E plus the
  // registry number. With `cadre` false nothing more is stored, which leaves a person without unit
  // or title.
  void staff(qint64 sic, const QString& first, const QString& surname, int unit, int title, bool cadre = true) {
    add_person(sic, QString::number(10000000000 + sic), first, surname);
    ASSERT_EQ(t->exec("UPDATE pnk SET EME_NUM = :e WHERE SIC_NUM = :n", {{":e", "E" + QString::number(sic)}, {":n", sic}}), 0);
    if (!cadre) return;
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = unit;
    c.KAD_UNV = title;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  QStringList names(const UnitTitleRange& range) {
    // Starts at -1 so that a read which never sets the code fails the check for 0 below.
    int code = -1;
    QStringList out;
    for (const DirectoryRow& r : gen20_rows(t.db(), state.code_lists.get(), range, &code))
      out << QString::number(r.SIC_NUM) + " " + r.PER_ADI + " " + r.SOY_ADI;
    EXPECT_EQ(code, 0);
    return out;
  }
};

// Three people named Cem make the surname decide: Çam, Dal, Zor. Sorting by plain character codes
// would put Çam after Zor and both Çelik and İsmail after Kaya, since Ç and İ have codes above Z.
TEST_F(Gen20, TurkishOrderOfFirstNameThenSurnameInsideTheRanges) {
  staff(1, "Dursun", "Ak", 3, 110);
  staff(2, "Çelik", "Er", 3, 250);
  staff(3, "Cem", "Zor", 5, 110);
  staff(4, "İsmail", "Ok", 9, 250);
  staff(5, "Ilgın", "Su", 3, 110);
  staff(6, "Kaya", "Öz", 3, 110);
  staff(7, "Cem", "Çam", 3, 110);
  staff(8, "Cem", "Dal", 3, 110);
  staff(9, "Ayşe", "Gitti", 3, 110, false);  // a leaver: identity row without cadre
  load_lists();
  struct Case {
    const char* what;
    UnitTitleRange range;
    QStringList rows;
  };
  const Case cases[] = {
      {"everybody with a cadre; Ç after C, İ after I, both before the next letter",
       {1, 9, 101, 300},
       {"7 Cem Çam", "8 Cem Dal", "3 Cem Zor", "2 Çelik Er", "1 Dursun Ak", "5 Ilgın Su", "4 İsmail Ok", "6 Kaya Öz"}},
      {"bounds equal to the person's unit and title", {3, 3, 250, 250}, {"2 Çelik Er"}},
      {"a unit range between units", {4, 8, 101, 300}, {"3 Cem Zor"}},
      {"a title range without a title", {1, 9, 111, 249}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(names(c.range), c.rows) << c.what;
}

TEST_F(Gen20, TheWindowPagesTheDirectoryAndPrintsOnTheChosenPrinter) {
  // Skipped at the start because the last check counts the pages of the PDF unconditionally and
  // needs the tools for it.
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  // The names are padded to three digits so that text order equals number order: Ad009 comes
  // before Ad010. Even numbers get unit 5, odd ones unit 3.
  for (int i = 0; i < gen20_rows_per_page + 1; ++i)
    staff(100 + i, QString("Ad%1").arg(i, 3, 10, QChar('0')), "Soyad", i % 2 ? 3 : 5, 110);
  // The lowest registry number with the last name: it must close the list, which shows that names
  // decide the order. As the only person in unit 9, it is also the one that drops out when FAK2
  // becomes 5.
  staff(99, "Zeki", "Son", 9, 250);
  load_lists();
  QTemporaryDir dir;
  SessionPrinter keep;
  const QString pdf = dir.filePath("gen20.pdf");
  bool left = false;
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, gen20_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "AD-SOYAD-BİRİM-ADRES LİSTESİ ( 78 - gen20 )");
    EXPECT_EQ(text_of(d, "FAK1"), "1") << "the login's first main unit";
    EXPECT_EQ(text_of(d, "FAK2"), "9") << "the last main unit";
    EXPECT_EQ(text_of(d, "UNV1"), "101");
    EXPECT_EQ(text_of(d, "UNV2"), "300");
    EXPECT_EQ(printer_choice_title(d), "Yazıcı Seçimi ( Kabul tuşundan önce yapılmalıdır..)");
    // Set before BKABUL, in keeping with the box title, which wants the printer chosen before
    // Kabul.
    keep.to_pdf(pdf);
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    EXPECT_EQ(text_of(d, "KISI"), QString::number(gen20_rows_per_page + 2));
    EXPECT_EQ(text_of(d, "TOPSAY"), "2");
    const report::Pages& pages = child<report::PageView>(d, "")->pages();
    const QStringList first = page_lines(pages, 0);
    ASSERT_GE(first.size(), 5);
    // The date stands at the right of the title band; its smaller font puts its baseline above the title's.
    EXPECT_EQ(first.mid(0, 3), (QStringList{"T.C.  VELMORA  ÜNİVERSİTESİ", QDate::currentDate().toString("dd/MM/yyyy"),
                                            "PERSONEL  LİSTESİ"}));
    EXPECT_EQ(first[3], "SİCİL  | EME-NUM | ADI | SOYADI | ÜNVANI | ÇALIŞTIĞI BİRİM") << "\"SİCİL \" keeps its blank";
    EXPECT_EQ(first[4], "100 | E100 | Ad000 | Soyad | Profesör | Hukuk Fakültesi");
    // A page takes 64 rows, so Ad000 to Ad063 fill the first one and leave Ad064 and Zeki for the
    // second. Without Zeki, 65 people remain and still need two pages, which the paging and the
    // PDF count below rely on.
    EXPECT_EQ(page_lines(pages, 1), (QStringList{"164 | E164 | Ad064 | Soyad | Profesör | Hukuk Fakültesi",
                                                 "99 | E99 | Zeki | Son | Memur | Dervin MYO"}))
        << "the heading opens the list only";
    type(d, "FAK2", "5");
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "KISI"), QString::number(gen20_rows_per_page + 1)) << "a new range, a new list";
    press(d, "ONCESAYFA");
    EXPECT_EQ(text_of(d, "SAYFA"), "2");
    press(d, "SONRASAYFA");
    EXPECT_EQ(text_of(d, "SAYFA"), "1");
    screenshot(d, "gen20.png");
    press(d, "YAZDIR");
    left = !d->isVisible();
  });
  EXPECT_TRUE(left);
  EXPECT_EQ(pdf_page_count(pdf), 2);
}

}  // namespace
