/*
 * Exercises the folsic register from its list queries through its entry form to the printed list
 * and the spreadsheet. The fixture stores one person with a full cadre, from which the form fills
 * itself, and row() builds ready records for the tests that need no form. Queries, print lines and
 * sheets are checked by calling their functions directly, while the form and the preview are
 * driven through the screen. The screen lists the current year at first, so rows meant for its
 * list are stored under today's year.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QItemSelectionModel>
#include <QRadioButton>

#include "person/person_register.h"
#include "platform/report/pages.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/prompt.h"
#include "registers/folsic.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Person 31 is the one with a cadre. Other registry numbers in the tests exist only as numbers
// inside folsic rows, which carry their own copy of name and title.
class Folsic : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur");
    add_unit(5, 0, 0, "Rektörlük");
    add_unit(5, 2, 0, "Genel Sekreterlik");
    add_person(31, "31313131310", "CAN", "Öz");
    // Filled field by field because the form test reads these values back: EME_DER 3 and EME_KAD 4
    // appear as "3/4", ODE_DER 1 and ODE_KAD 2 as "1/2", and KHA_GOS as "2200".
    schema::Fpkad c;
    c.SIC_NUM = 31;
    c.CAL_KOD = 1;
    c.KAD_ANA = 5;
    c.KAD_ALT = 2;
    c.KAD_UNV = 50;
    c.GOR_UNV = 50;
    c.KAD_DER = 3;
    c.EME_DER = 3;
    c.EME_KAD = 4;
    c.KAZ_DER = 2;
    c.KAZ_KAD = 1;
    c.ODE_DER = 1;
    c.ODE_KAD = 2;
    c.KHA_GOS = 2200;
    c.ODE_TAR = QDate(2011, 7, 1);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    load_lists();
  }
  // Gives rows that differ only in year, person, number and main unit. With degree and title alike
  // throughout, a test can change one field and see its effect alone.
  schema::Folsic row(int year, qint64 sic, int num, int ana = 5) {
    schema::Folsic f;
    f.YIL = year;
    f.SIC_NUM = sic;
    f.NUM = num;
    f.KAD_ANA = ana;
    f.UNV_KOD = 50;
    f.KAD_UNV = "Memur";
    f.KAD_DER = 3;
    f.AD_SOY = QStringLiteral("Kişi %1").arg(sic);
    f.EME1 = "3/4";
    f.EME2 = "3/5";
    return f;
  }
  void store(const schema::Folsic& f) { ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString(); }
  void run_folsic(const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      // The steps may already have closed the screen, so it is rejected only while still visible.
      if (d->isVisible()) d->reject();
    });
    registers::folsic(ctx);
  }
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  // Packs year and person into one number, so that 2012 and 31 give 201231. This stays unambiguous
  // only for registry numbers below 100, which holds for 31 and 40. The order of the rows is kept
  // and thereby checked too.
  static std::vector<int> keys(const std::vector<db::Record>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(int(r.value("YIL").toLongLong() * 100 + r.value("SIC_NUM").toLongLong()));
    return out;
  }
};

TEST_F(Folsic, TheFourQueriesAndTheUnitRange) {
  const int year = QDate::currentDate().year();
  store(row(year, 31, 1, 5));
  store(row(year - 1, 31, 1, 9));
  store(row(year, 40, 1, 7));
  struct Case {
    registers::FolsicFilter f;
    std::vector<int> expected;
  };
  const int now = year * 100, before = (year - 1) * 100;
  // A zero person or year does not restrict the list, and rows come by year, then person. The unit
  // bounds are inclusive: 7 to 9 finds the row in unit 7 and the one in unit 9, but not unit 5.
  // With the flag off, the bounds are ignored.
  const Case cases[] = {
      {{0, year}, {now + 31, now + 40}},
      {{0, 0}, {before + 31, now + 31, now + 40}},
      {{31, 0}, {before + 31, now + 31}},
      {{31, year}, {now + 31}},
      {{0, 0, true, 7, 9}, {before + 31, now + 40}},
      {{0, 0, true, 9, 7}, {}},  // lower above upper: nothing
      {{0, 0, false, 9, 7}, {before + 31, now + 31, now + 40}},
  };
  for (const Case& c : cases) {
    std::vector<db::Record> rows;
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { rows = registers::load_folsic_list(t.db(), c.f); }));
    EXPECT_EQ(keys(rows), c.expected) << c.f.sic_num << " " << c.f.year << " " << c.f.unit_range;
  }
  run_folsic([&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), " OLUMLU SİCİL LİSTESİ ( 195 - folsic )");
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 2) << "this year's rows";
    screenshot(s, "folsic.png");
  });
}

TEST_F(Folsic, TheCadreFillsTheFormAndNumbersThePersonsRows) {
  ui::ScriptedPrompts prompts;
  run_folsic([&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(f->windowTitle(), "OLUMLU SİCİL KAYDI (folsic)");
      EXPECT_EQ(text_of(f, "YIL"), QString::number(QDate::currentDate().year()));
      // With no registry number there is no cadre to fetch, so the button only prompts.
      press(f, "BYARARLAN");
      EXPECT_EQ(prompts.last_text(), "Sicil No sıfırdan farklı olması gerekir..");
      type(f, "YIL", "2012");
      type(f, "SIC_NUM", "31");
      press(f, "BYARARLAN");
      EXPECT_EQ(text_of(f, "AD_SOY"), "Can Öz");
      EXPECT_EQ(text_of(f, "KAD_UNV"), "Memur");
      EXPECT_EQ(text_of(f, "HIZ_ADI"), "Genel Sekreterlik") << "the sub-unit when there is one";
      EXPECT_EQ(text_of(f, "EME1"), "3/4");
      // Old and new start out equal, both from the cadre. The new one is typed over below, and the
      // stored row must keep that change.
      EXPECT_EQ(text_of(f, "EME2"), "3/4");
      EXPECT_EQ(text_of(f, "ODE1"), "1/2");
      EXPECT_EQ(text_of(f, "EK_GOS1"), "2200");
      EXPECT_EQ(text_of(f, "NUM"), "1");
      type(f, "EME2", "3/5");
      screenshot(f, "folsic_form.png");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible()) << "open for the next row";
      EXPECT_EQ(text_of(f, "SIC_NUM"), "");
      type(f, "YIL", "2012");
      type(f, "SIC_NUM", "31");
      press(f, "BYARARLAN");
      // The first row has been saved by now, so the person's next number is 2.
      EXPECT_EQ(text_of(f, "NUM"), "2");
      press(f, "BKABUL");
      // Without a title code the row is refused.
      type(f, "SIC_NUM", "31");
      // BYARARLAN was not pressed this time. It is what brings in the title code, so the code is
      // still zero.
      press(f, "BKABUL");
      EXPECT_EQ(prompts.last_text(), "Ünvan kodu sıfır olamaz..");
    });
    // Two saved and one refused; the saved rows reach the list without a press of BBUL, even
    // though their year is 2012.
    EXPECT_EQ(s->list()->list()->size(), 2);
  });
  const auto rows = committed<schema::Folsic>("ORDER BY NUM");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].NUM, 1);
  EXPECT_EQ(rows[1].NUM, 2);
  EXPECT_EQ(rows[0].EME2, "3/5");
  // The date was never typed; it travelled from the cadre through the form into the row.
  EXPECT_EQ(rows[0].ODE_TAR, QDate(2011, 7, 1));
}

TEST_F(Folsic, ThePrintedListRepeatsOnlyWhatChangesAndBreaksAtFortyLines) {
  std::vector<schema::Folsic> rows;
  // Two rows to a person: i = 0 and 1 give 100, 2 and 3 give 101, and the last, i = 44, leaves 122
  // with a single row.
  for (int i = 0; i < 45; ++i) rows.push_back(row(2012, 100 + i / 2, 1 + i % 2));
  rows[1].EK_GOS2 = 0;
  rows[3].KAD_DER = 4;  // a changed degree is shown
  const auto lines = registers::folsic_print_lines(rows);
  ASSERT_EQ(lines.size(), 45u);
  EXPECT_EQ(lines[0].sic, "100");
  EXPECT_EQ(lines[0].degree, "3");
  EXPECT_EQ(lines[0].title, "Memur");
  EXPECT_EQ(lines[1].sic, "");
  EXPECT_EQ(lines[1].name, "");
  EXPECT_EQ(lines[1].degree, "") << "same degree and title: neither";
  EXPECT_EQ(lines[1].title, "");
  EXPECT_EQ(lines[1].new_tracks[3], "-----");
  // Row 3 is the second of person 101. Its degree went from 3 to 4 and is printed, while the
  // unchanged title stays blank, so each is compared by itself.
  EXPECT_EQ(lines[3].degree, "4");
  EXPECT_EQ(lines[3].title, "");
  // 45 lines make one page of 40 and a second of 5.
  const report::Pages pages = registers::print_folsic_list(lines, QDate(2024, 1, 2));
  EXPECT_EQ(pages.count(), 2);
  QDir().mkpath("screenshots");
  EXPECT_TRUE(report::write_pdf(pages, "screenshots/folsic_list.pdf"));  // to look at
  EXPECT_EQ(registers::print_folsic_list(std::vector<registers::FolsicLine>(lines.begin(), lines.begin() + 40),
                                         QDate(2024, 1, 2)).count(), 1)
      << "forty lines fill one page; no empty page follows";
  EXPECT_EQ(registers::print_folsic_list(std::vector<registers::FolsicLine>(lines.begin(), lines.begin() + 41),
                                         QDate(2024, 1, 2)).count(), 2);

  // Three notes are three lines.
  schema::Folsic noted = row(2012, 7, 1);
  noted.NOT1 = "bir";
  noted.NOT2 = "iki";
  noted.NOT3 = "üç";
  const auto three = registers::folsic_print_lines({noted});
  // The first note shares the line of its row and the other two get lines of their own. Pages are
  // therefore filled by lines, not by records.
  ASSERT_EQ(three.size(), 3u);
  EXPECT_TRUE(three[2].note_only);
  EXPECT_EQ(three[2].note, "üç");
}

TEST_F(Folsic, ChosenRowsArePreviewedAndTheSheetIsWritten) {
  for (int i = 0; i < 3; ++i) store(row(QDate::currentDate().year(), 50 + i, 1));
  run_folsic([&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 3);
    // With this choice only the selected rows are printed, so the selection is emptied and set
    // anew to the middle row.
    child<QRadioButton>(s, "YAZDIR_2")->setChecked(true);
    s->list()->selectionModel()->clearSelection();
    s->list()->selectionModel()->select(s->list()->model()->index(1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    bool previewed = false;
    on_next_dialog([&](QDialog* d) {
      previewed = true;
      d->reject();
    });
    press(s, "BGORUNTU");
    // Without this flag, a press that opened no dialog would go unnoticed, since the checks inside
    // the callback would simply not run.
    EXPECT_TRUE(previewed);
    EXPECT_EQ(report::preview_page_queue().count(), 1);
  });
  std::vector<schema::Folsic> rows;
  for (int i = 0; i < 2; ++i) rows.push_back(row(2012, 60 + i, 1));
  rows[0].NOT1 = "not";
  const sheet::SaveResult r = registers::folsic_sheet(rows, QDate(2024, 3, 9)).save("folsic", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  const sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  // Cells count from 1. The date stands in row 2, the two levels of headings in rows 3 and 4, and
  // the records start in row 5.
  EXPECT_EQ(back.grid.text(2, 17), "09/03/2024");
  EXPECT_EQ(back.grid.text(3, 6), "ESKİ DURUMU");
  EXPECT_EQ(back.grid.text(4, 9), "EK-GOS");
  EXPECT_EQ(back.grid.number(5, 1), 60);
  EXPECT_EQ(back.grid.text(5, 6), "3/4");
  EXPECT_EQ(back.grid.text(5, 10), "3/5");
  EXPECT_EQ(back.grid.text(5, 17), "not");
  EXPECT_EQ(back.grid.number(6, 1), 61);
}

}  // namespace
