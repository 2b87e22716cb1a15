/*
 * Checks the roll labels from the cadre record to the printed page: roll_labels turns records into
 * label lines, roll_pages sets them two to a page, and the report window shows and prints them.
 * The akdeti and idaeti kinds differ in how they join the name, fill the department and show a
 * title, and in the moment they print. Each test calls load_lists before it asks for labels,
 * because unit and title names come from the login's lists. The name list at the end uses the same
 * records and sets three entries to a row.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QSpinBox>
#include <QTemporaryDir>

#include "cards/labels/roll_labels.h"
#include "platform/report/page_view.h"
#include "tests/support/office.h"
#include "tests/support/page_lines.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace labels;

namespace {

class RollLabels : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(102, "Doçent");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 0, "Temel Bilimler", 2, 1);
    add_unit(3, 1, 4, "Anatomi ABD", 3, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 4, 1);
  }
  // The title goes into both the cadre and the duty fields, but a sub-unit or department goes only
  // into the duty side. The person's long number is 10000000000 plus sic, so it keeps eleven
  // digits and differs from person to person.
  void staff(qint64 sic, const QString& first, const QString& surname, int title, int ana, int alt = 0, int abd = 0) {
    add_person(sic, QString::number(10000000000 + sic), first, surname);
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = ana;
    c.KAD_UNV = title;
    c.GOR_UNV = title;
    c.GOR_ANA = ana;
    c.GOR_ALT = alt;
    c.GOR_ABD = abd;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // The range is given as first and last unit, then first and last title. The code starts at -1,
  // so a call that never sets it fails the check as surely as one that reports an error.
  std::vector<RollLabel> labels_of(const RollKind& kind, RollRange range) {
    int code = -1;
    auto out = roll_labels(t.db(), state.code_lists.get(), kind, range, &code);
    EXPECT_EQ(code, 0);
    return out;
  }
};

TEST_F(RollLabels, NameAndUnitLinesFollowEachScreensRules) {
  // Akdeti pads the first name to 14 characters before the surname. This name fills all 14 and so
  // runs straight into the surname, while Ali gets 11 spaces. Idaeti puts a single space between
  // them.
  staff(1, "Abdurrahmanbey", "Yıldırımoğlu", 102, 3, 1, 4);  // a first name of 14 letters
  staff(2, "Ali", "Er", 102, 3, 1, 0);                          // a sub-unit
  staff(3, "Can", "Ok", 102, 5);                                // a main unit alone
  staff(4, "Ece", "Su", 102, 7);                                // a unit nobody knows
  load_lists();
  struct Case {
    const RollKind* kind;
    // An index into the labels returned, not a registry number: row 0 is person 1.
    qint64 row;
    const char *name, *department, *main_unit;
  };
  // The department is the deepest duty unit on record: 3/1/4 gives Anatomi ABD and 3/1/0 gives
  // Temel Bilimler. With a main unit alone akdeti leaves the line blank, whereas idaeti repeats
  // the main unit. Unit 7 is not in the lists, so its names come out blank, but the person still
  // gets a label.
  const Case cases[] = {
      {&akdeti_kind(), 0, "AbdurrahmanbeyYıldırımoğlu", "Anatomi ABD", "Tıp Fakültesi"},
      {&idaeti_kind(), 0, "Abdurrahmanbey Yıldırımoğlu", "Anatomi ABD", "Tıp Fakültesi"},
      {&akdeti_kind(), 1, "Ali           Er", "Temel Bilimler", "Tıp Fakültesi"},
      {&idaeti_kind(), 1, "Ali Er", "Temel Bilimler", "Tıp Fakültesi"},
      {&akdeti_kind(), 2, "Can           Ok", "", "Hukuk Fakültesi"},
      {&idaeti_kind(), 2, "Can Ok", "Hukuk Fakültesi", "Hukuk Fakültesi"},
      {&akdeti_kind(), 3, "Ece           Su", "", ""},
  };
  const auto akd = labels_of(akdeti_kind(), {1, 50, 101, 109});
  const auto ida = labels_of(idaeti_kind(), {1, 50, 101, 109});
  ASSERT_EQ(akd.size(), 4u);
  for (const Case& c : cases) {
    // The kinds are told apart by address, so akdeti_kind() has to return the same object on each
    // call.
    const RollLabel& l = (c.kind == &akdeti_kind() ? akd : ida)[size_t(c.row)];
    EXPECT_EQ(l.name, c.name) << c.kind->procedure.toStdString() << " " << c.row;
    EXPECT_EQ(l.department, c.department) << c.kind->procedure.toStdString() << " " << c.row;
    EXPECT_EQ(l.main_unit, c.main_unit) << c.kind->procedure.toStdString() << " " << c.row;
  }
  EXPECT_EQ(akd[0].title, "Doçent");
  EXPECT_EQ(ida[0].title, "") << "no title line on the administrative labels";
}

TEST_F(RollLabels, RangesAreOnTheCadreWhateverTheEmployment) {
  staff(1, "Ali", "Er", 102, 3);
  staff(2, "Can", "Ok", 250, 5);
  staff(3, "Ece", "Su", 102, 5);
  // Person 3 keeps cadre unit 5 but now has duty unit 9 and status 2. A search of unit 5 with
  // titles 101 to 109 therefore finds this person only if the cadre unit is compared; person 2 is
  // in unit 5 too, but title 250 is outside that range.
  ASSERT_EQ(t->exec("UPDATE fpkad SET CAL_KOD = 2, GOR_ANA = 9 WHERE SIC_NUM = 3"), 0);
  load_lists();
  EXPECT_EQ(labels_of(akdeti_kind(), {1, 50, 101, 109}).size(), 2u) << "status 2 is taken too";
  EXPECT_EQ(labels_of(akdeti_kind(), {5, 5, 101, 109}).size(), 1u) << "the cadre unit decides, not the duty one";
  EXPECT_EQ(labels_of(idaeti_kind(), {1, 50, 200, 300}).size(), 1u);
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { labels_of(akdeti_kind(), {1, 3, 101, 300}); })) << "units and titles from the login's lists";
}

TEST_F(RollLabels, FivePersonsGiveThreeRollPagesEndingOnTheFiller) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  // Five labels at two to a page need three pages, and the sixth place is taken by a filler label.
  for (int i = 1; i <= 5; ++i) staff(i, QString("Ad%1").arg(i), "Soyad", 102, 3);
  load_lists();
  QTemporaryDir dir;
  for (const RollKind* kind : {&akdeti_kind(), &idaeti_kind()}) {
    const report::Pages pages = roll_pages(*kind, labels_of(*kind, {1, 50, 101, 109}));
    ASSERT_EQ(pages.count(), 3);
    const QString pdf = dir.filePath(kind->procedure + ".pdf");
    ASSERT_TRUE(report::write_pdf(pages, pdf));
    EXPECT_EQ(pdf_page_count(pdf), 3);
    // PDF sizes are in points, 72 to the inch: 8.5 inches make 612 and 1.5 inches make 108.
    const QSizeF points = pdf_page_points(pdf);
    EXPECT_NEAR(points.width(), 612, 1) << "8.5 inches";
    EXPECT_NEAR(points.height(), 108, 1) << "1.5 inches";
    const QString first = pdf_page_text(pdf, 1), last = pdf_page_text(pdf, 3);
    EXPECT_TRUE(first.contains("Ad1")) << first.toStdString();
    EXPECT_TRUE(first.contains("Ad2")) << first.toStdString();
    EXPECT_TRUE(last.contains("Ad5")) << last.toStdString();
    // The filler carries the salutation like a real label, so the word appears twice on a page
    // with only one person.
    EXPECT_EQ(last.count("SAYIN"), 2) << last.toStdString();
    // The filler prints xxx on each of its lines: name, title, department and main unit make four,
    // and a kind without a title line has three.
    EXPECT_EQ(last.count("xxx"), kind->title_line ? 4 : 3) << last.toStdString();
  }
}

TEST_F(RollLabels, AScaleShrinksThePageLayout) {
  staff(1, "Ali", "Er", 102, 3);
  load_lists();
  const auto l = labels_of(etiket1_kind(), {1, 50, 101, 109});
  const report::Report r = scaled(report::Report{}, 50);
  EXPECT_EQ(r.font.points, 5) << "the fonts follow the scale";
  // Comparing the lines shows that no text is lost or cut by the smaller scale. It says nothing
  // about size, which is why the font is checked separately above.
  const QStringList full = page_lines(roll_pages(etiket1_kind(), l), 0);
  const QStringList half = page_lines(roll_pages(etiket1_kind(), l, 50), 0);
  EXPECT_EQ(full, half) << "the same texts, smaller";
}

TEST_F(RollLabels, IdaetiPrintsTheChosenPagesAsTheWindowCloses) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  for (int i = 1; i <= 8; ++i) staff(i, QString("Ad%1").arg(i), "Soyad", 250, 3);
  load_lists();
  QTemporaryDir dir;
  SessionPrinter keep;
  const QString pdf = dir.filePath("idaeti.pdf");
  // The printer must point at the file before the window opens, because closing the window is what
  // sends the pages.
  keep.to_pdf(pdf);
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, roll_decl(idaeti_kind())); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "İDARİ  PERSONEL  ETİKET  DÖKÜMÜ ( 207 - idaeti )");
    EXPECT_EQ(text_of(d, "UNV1"), "200");
    EXPECT_EQ(text_of(d, "UNV2"), "300");
    // Eight people make four pages. Pages 2 to 3 hold Ad3 to Ad6, so the PDF has two pages, with
    // Ad3 on the first and Ad6 on the second.
    child<QSpinBox>(d, "SS1")->setValue(2);
    child<QSpinBox>(d, "SS2")->setValue(3);
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "KISI"), "8");
    EXPECT_EQ(text_of(d, "TOPSAY"), "4");
    press(d, "ONCESAYFA");
    EXPECT_EQ(text_of(d, "SAYFA"), "4") << "back from page 1 is the last page";
    press(d, "SONRASAYFA");
    EXPECT_EQ(text_of(d, "SAYFA"), "1");
    press(d, "YAZDIR");
    EXPECT_TRUE(d->isVisible()) << "\"Yazdır\" only arms the printing";
    EXPECT_FALSE(QFile::exists(pdf));
    screenshot(d, "idaeti.png");
    press(d, "BIPTAL");
  });
  // Looked at only after with_screen has returned, since the file does not exist while the window
  // is open.
  ASSERT_EQ(pdf_page_count(pdf), 2);
  EXPECT_TRUE(pdf_page_text(pdf, 1).contains("Ad3"));
  EXPECT_TRUE(pdf_page_text(pdf, 2).contains("Ad6"));
}

TEST_F(RollLabels, AkdetiYazPrintsAndLeavesWithoutItNothingIsPrinted) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  for (int i = 1; i <= 3; ++i) staff(i, QString("Ad%1").arg(i), "Soyad", 102, 3);
  load_lists();
  QTemporaryDir dir;
  SessionPrinter keep;
  const QString pdf = dir.filePath("akdeti.pdf");
  keep.to_pdf(pdf);
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, roll_decl(akdeti_kind())); }, [&](QDialog* d) {
    // Builds the pages and leaves without YAZDIR, so that the missing file shows that building
    // alone prints nothing.
    press(d, "BKABUL");
    press(d, "BIPTAL");
  });
  EXPECT_FALSE(QFile::exists(pdf)) << "\"İptal\" discards the pages";
  bool left = false;
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, roll_decl(akdeti_kind())); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "AKADEMİK  PERSONEL  ETİKET  DÖKÜMÜ ( 208 - akdeti )");
    EXPECT_EQ(text_of(d, "FAK1"), "1");
    EXPECT_EQ(text_of(d, "FAK2"), "50");
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "TOPSAY"), "2");
    press(d, "YAZDIR");
    // Akdeti prints and closes on YAZDIR itself, so no BIPTAL follows here. The state is read
    // inside the steps, while the dialog pointer is still good, and checked afterwards.
    left = !d->isVisible();
  });
  EXPECT_TRUE(left);
  EXPECT_EQ(pdf_page_count(pdf), 2);
}

// Takes the units, titles and helpers of RollLabels over unchanged, under a suite name of its own.
class NameList : public RollLabels {};

TEST_F(NameList, ThreeEntriesARowTheLastRowShort) {
  // Numbers 10 to 60 leave room for number 5, which is added last and yet has to come first in the
  // list.
  for (int i = 1; i <= 6; ++i) staff(i * 10, QString("Ad%1").arg(i), "SOYAD", 102, 3);
  // A cadre record with no matching person. It must stay in the list with --- for the name instead
  // of dropping out when the two tables are joined.
  schema::Fpkad orphan;
  orphan.SIC_NUM = 5;
  ASSERT_EQ(t->add(orphan), 0);
  load_lists();
  int code = -1;
  const std::vector<QString> entries = islist_entries(t.db(), &code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(entries.size(), 7u);
  EXPECT_EQ(entries[0], "00005  ---") << "a person without an identity row";
  EXPECT_EQ(entries[1], "00010  Ad1 SOYAD");
  const QStringList lines = page_lines(islist_pages(entries, QDate(2026, 12, 19)), 0);
  // Three heading lines and three rows: seven entries fill two rows of three and leave one for the
  // last.
  ASSERT_EQ(lines.size(), 6) << lines.join("\n").toStdString();
  EXPECT_EQ(lines[0], "T.C.  VELMORA  ÜNİVERSİTESİ");
  EXPECT_TRUE(lines.join("|").contains("19/12/2026"));
  EXPECT_EQ(lines[3], "00005  --- | 00010  Ad1 SOYAD | 00020  Ad2 SOYAD");
  EXPECT_EQ(lines[5], "00060  Ad6 SOYAD") << "the last row holds one entry";
  // Six entries fill exactly two rows, so five lines are expected; a sixth would mean an empty or
  // repeated last row.
  std::vector<QString> six(entries.begin(), entries.begin() + 6);
  EXPECT_EQ(page_lines(islist_pages(six, QDate(2026, 12, 19)), 0).size(), 5) << "a full last row once";
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { islist_entries(t.db(), &code); }));
}

}  // namespace
