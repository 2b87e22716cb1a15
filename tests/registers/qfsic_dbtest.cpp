/*
 * Checks the register of yearly grades: loading the list with cadre and penalty data, computing
 * and storing averages, marking years for a positive report, the entry form, and the sheet of step
 * candidates. One person has a cadre row and the other has none, so both filled and blank columns
 * are covered. The list functions are called directly and several are limited in the number of
 * statements they may send, so a query per row would fail. Form tests run inside the open dialog
 * and compare the table afterwards with what was shown.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

#include "person/person_register.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/qfsic.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using registers::GradeEntry;

namespace {

class Grades : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur");
    add_title(60, "Şef");
    add_unit(5, 0, 0, "Rektörlük");
    add_unit(7, 0, 0, "Tıp Fakültesi");
    add_person(31, "31313131310", "CAN", "Öz");
    schema::Fpkad c;
    c.SIC_NUM = 31;
    c.CAL_KOD = 1;
    // The KAD fields and the GOR fields point to different units and titles, so a test can tell
    // which pair was read: the loaded list shows Memur and Rektörlük, the average run Şef and Tıp
    // Fakültesi.
    c.KAD_ANA = 5;
    c.KAD_UNV = 50;
    c.GOR_ANA = 7;
    c.GOR_UNV = 60;
    c.KAD_DER = 3;
    c.EME_DER = 3;
    c.EME_KAD = 4;
    c.KAZ_DER = 2;
    c.KAZ_KAD = 1;
    c.ODE_DER = 1;
    c.ODE_KAD = 12;
    c.EME_TAR = QDate(2009, 3, 4);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    add_person(32, "32323232320", "ELA", "Su");
    load_lists();
  }
  void grade(qint64 sic, int year, int nott, const QString& im = {}, int ols = 0) {
    schema::Fsic f;
    f.SIC_NUM = sic;
    f.YIL = year;
    f.NOTT = nott;
    f.IM = im;
    f.OLS = ols;
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  void penalty(qint64 sic, const QDate& d) {
    schema::Fcez f;
    f.SIC_NUM = sic;
    f.KAR_TAR = d;
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  void run_qfsic(const std::function<void(QDialog*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(d);
      if (d->isVisible()) d->reject();
    });
    registers::qfsic(ctx);
  }
  // The form's steps are queued before the button is pressed, as the press does not return until
  // the form closes; a form still open after its steps is rejected here.
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  // A trigger that refuses every change of one row, on either engine.
  void refuse_updates_of(qint64 sic, int year) {
    // One condition serves both engines: PostgreSQL tests it inside the trigger function, SQLite
    // in the WHEN clause. In both, the raised error undoes the whole statement, so an update of
    // many rows fails as a unit if it contains this one.
    const QString cond = QStringLiteral("NEW.SIC_NUM = %1 AND NEW.YIL = %2").arg(sic).arg(year);
    if (t.postgres()) {
      ASSERT_EQ(t->exec(QStringLiteral("CREATE FUNCTION personel.refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                       "$$ BEGIN IF %1 THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$")
                            .arg(cond)),
                0)
          << t->driver_text().toStdString();
      ASSERT_EQ(t->exec("CREATE TRIGGER refuse BEFORE UPDATE ON personel.fsic FOR EACH ROW EXECUTE FUNCTION personel.refuse()"), 0)
          << t->driver_text().toStdString();
    } else {
      ASSERT_EQ(t->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON fsic WHEN %1 BEGIN "
                                       "SELECT RAISE(ABORT, 'refused'); END")
                            .arg(cond)),
                0)
          << t->driver_text().toStdString();
    }
  }
  static ui::ListModel* model(QDialog* s) { return child<ui::ListBox>(s, "LST")->list(); }
};

TEST_F(Grades, TheListBringsTheCadreAndTheLatestPenaltyInOneStatement) {
  grade(31, 2009, 90, {}, 1);
  grade(31, 2010, 80);
  grade(32, 2010, 70);
  penalty(31, QDate(2012, 6, 1));
  penalty(31, QDate(2011, 2, 3));  // an earlier decision stored later
  person::DisplayNames names(t.db(), state.code_lists.get());
  std::vector<GradeEntry> v;
  // The names object is built before the counted block, so only the work of the list itself is
  // measured.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { v = registers::load_grade_list(t.db(), names); }));
  ASSERT_EQ(v.size(), 3u);
  const GradeEntry& a = v[0];
  EXPECT_EQ(a.person().AD_SOY, "Can Öz");
  EXPECT_EQ(a.person().UNV_ADI, "Memur") << "the cadre title";
  EXPECT_EQ(a.person().HIZ_ADI, "Rektörlük");
  EXPECT_EQ(a.OLS, "X");
  EXPECT_EQ(a.person().KAD_DER, "3");
  EXPECT_EQ(a.person().EME, "3/4");
  EXPECT_EQ(a.person().KAZ, "2/1");
  EXPECT_EQ(a.person().ODE, "1/12");
  EXPECT_EQ(a.person().EME_TAR, "04/03/2009");
  EXPECT_EQ(a.person().KAZ_TAR, "") << "an empty date stays blank";
  EXPECT_EQ(a.person().DSP, "01/06/2012") << "the latest decision";
  EXPECT_EQ(a.CZT, QDate(2012, 6, 1));
  EXPECT_EQ(v[1].OLS, "");
  const GradeEntry& b = v[2];
  EXPECT_EQ(b.person().AD_SOY, "Ela Su");
  EXPECT_EQ(b.person().UNV_ADI, "") << "no active cadre row";
  EXPECT_EQ(b.person().EME, "");
  EXPECT_FALSE(b.CZT.isValid());
}

TEST_F(Grades, IslemWritesEveryAverageAndReportsTheRowItCouldNotWrite) {
  // Each stored value is the average of the person's years so far, rounded up, with a grade of 0
  // counted as a year. For 31: 90, then 90/2 = 45, then 185/3 = 61.67, stored as 62. For 32: 70,
  // then 70.5 as 71, then 231/3 = 77.
  for (auto [sic, year, nott] : {std::tuple{31, 2008, 90}, {31, 2009, 0}, {31, 2010, 95}, {32, 2008, 70}, {32, 2009, 71},
                                 {32, 2010, 90}})
    grade(sic, year, nott);
  person::DisplayNames names(t.db(), state.code_lists.get());
  registers::AverageRun run;
  // The read, then one statement for the block of rows and a few around it.
  EXPECT_TRUE(sends_at_most(t.db(), 6, 9, [&] { run = registers::recompute_grade_averages(t.db(), names); }));
  EXPECT_TRUE(run.messages.isEmpty());
  auto stored = [&] {
    std::vector<double> out;
    for (const auto& r : committed<schema::Fsic>("ORDER BY SIC_NUM, YIL")) out.push_back(r.ORT_NOT);
    return out;
  };
  EXPECT_EQ(stored(), (std::vector<double>{90, 45, 62, 70, 71, 77}));

  ASSERT_EQ(t->exec("UPDATE fsic SET NOTT = 100 WHERE SIC_NUM = 31 AND YIL = 2010"), 0);
  ASSERT_EQ(t->exec("UPDATE fsic SET NOTT = 91 WHERE SIC_NUM = 32 AND YIL = 2009"), 0);
  // Has to come after the direct updates above, since the trigger would refuse the one for 32 and
  // 2009 as well.
  refuse_updates_of(32, 2009);
  run = registers::recompute_grade_averages(t.db(), names);
  // A refused row does not make the run fail: the code stays 0 and the row is named in the
  // messages.
  EXPECT_EQ(run.code, 0) << t->driver_text().toStdString();
  EXPECT_EQ(run.messages, QStringList{"32..2009  kayıt put hatası oluştu.."});
  ASSERT_EQ(run.entries.size(), 6u);
  EXPECT_EQ(run.entries[0].person().UNV_ADI, "Şef") << "the duty title";
  EXPECT_EQ(run.entries[0].person().HIZ_ADI, "Tıp Fakültesi");
  EXPECT_EQ(run.entries[0].OLS, "0");
  // 190/3 = 63.33 becomes 64 and 251/3 = 83.67 becomes 84. The refused year keeps its old 71,
  // though 80.5 would have been stored as 81, and the year after it is still computed from the new
  // grade.
  EXPECT_EQ(stored(), (std::vector<double>{90, 45, 64, 70, 71, 84})) << "every other average written";

  // A row gone since the read is reported as not read.
  std::vector<GradeEntry> gone = run.entries;
  // No row has this year, so the entry is reported as not found, with a text other than that of
  // the row the trigger still refuses.
  gone[0].YIL = 1999;
  const QStringList m = registers::write_grade_averages(t.db(), gone);
  EXPECT_EQ(m, (QStringList{"31..1999  get hatası oluştu..", "32..2009  kayıt put hatası oluştu.."}));
}

TEST_F(Grades, IslemSendsAStatementABlockOfRowsNotARow) {
  // More rows than one block holds, so a full block and a short one are written.
  const int rows = int(registers::grade_average_block_rows) + 500;
  {
    db::Transaction unit(t.db(), 1, db::Transaction::all_or_nothing);
    // Five years for each person, so no pair of person and year repeats: i = 7 gives person 1001,
    // year 2003, grade 99. Grades lie between 50 and 99. These people have no person record, yet
    // their rows must be in the run too.
    for (int i = 0; i < rows; ++i) grade(1000 + i / 5, 2001 + i % 5, 50 + (i * 7) % 50);
    ASSERT_EQ(unit.commit(), 0) << t->driver_text().toStdString();
  }
  person::DisplayNames names(t.db(), state.code_lists.get());
  registers::AverageRun run;
  EXPECT_TRUE(sends_at_most(t.db(), 10, 14, [&] { run = registers::recompute_grade_averages(t.db(), names); }));
  EXPECT_EQ(run.code, 0) << t->driver_text().toStdString();
  EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join("|").toStdString();
  const auto stored = committed<schema::Fsic>("ORDER BY SIC_NUM, YIL");
  ASSERT_EQ(stored.size(), run.entries.size());
  int differing = 0;
  // Compares by position, which works because the query sorts by person and year like the entries
  // of the run. Differences are counted so that a failure gives one message instead of thousands.
  for (size_t i = 0; i < stored.size(); ++i) differing += stored[i].ORT_NOT == run.entries[i].ORT_NOT ? 0 : 1;
  EXPECT_EQ(differing, 0) << "every average as computed";
  // With grades of at least 50 no average can be 0, so a 0 in the last row would mean that it was
  // not written.
  EXPECT_NE(stored.back().ORT_NOT, 0) << "the short block too";
}

TEST_F(Grades, OrtHesapMarksTheYearsOfEveryPersonAndWritesNothing) {
  for (int y = 0; y < 6; ++y) grade(31, 2005 + y, y == 0 ? 89 : 90);
  for (int y = 0; y < 6; ++y) grade(32, 2005 + y, 95);
  person::DisplayNames names(t.db(), state.code_lists.get());
  std::vector<GradeEntry> v;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { v = registers::positive_report_list(t.db(), names); }));
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[5].IM, "X");
  // The six grades add up to 539, and 539/6 is 89.83. Here the average keeps two decimals, unlike
  // the whole numbers the average run stores, and the sixth year is marked although it lies just
  // under 90.
  EXPECT_EQ(v[5].ORT_NOT, 89.83);
  // Nobody follows person 32, so the mark cannot depend on reaching the next person in the list.
  EXPECT_EQ(v[11].IM, "X") << "the last person too";
  for (const auto& r : committed<schema::Fsic>()) EXPECT_EQ(r.IM, "");
}

TEST_F(Grades, TheFormAddsTheNextYearAndKeepsItsValuesOnADuplicate) {
  grade(31, 2009, 70);
  ui::ScriptedPrompts prompts;
  run_qfsic([&](QDialog* s) {
    EXPECT_EQ(s->windowTitle(), "   SİCİL NOTLARI (194 - qfsic) - IEDS:1111");
    EXPECT_TRUE(child<QCheckBox>(s, "TUM")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(s, "OPT1")->isEnabled());
    press(s, "BBUL");
    EXPECT_EQ(model(s)->size(), 1);
    EXPECT_TRUE(child<QCheckBox>(s, "OPT1")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(s, "OPT2")->isEnabled());
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(child<QSpinBox>(f, "YIL")->value(), QDate::currentDate().year() - 1);
      type(f, "SIC_NUM", "31");
      child<QSpinBox>(f, "YIL")->setValue(2010);
      type(f, "NOTT", "88");
      // After a save the form keeps the person, moves the year on by one and sets the grade back
      // to 0, ready for the next year.
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(text_of(f, "SIC_NUM"), "31");
      EXPECT_EQ(child<QSpinBox>(f, "YIL")->value(), 2011);
      EXPECT_EQ(text_of(f, "NOTT"), "0");
      // The year of the row that is there already.
      child<QSpinBox>(f, "YIL")->setValue(2009);
      type(f, "NOTT", "77");
      press(f, "BKABUL");
      // The first save was silent; this one text is for the year that already exists.
      EXPECT_EQ(prompts.texts().size(), 1);
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(child<QSpinBox>(f, "YIL")->value(), 2009);
      EXPECT_EQ(text_of(f, "NOTT"), "77");
      screenshot(f, "qfsic_form.png");
    });
    EXPECT_EQ(model(s)->size(), 2) << "the added year joins the list";
    EXPECT_EQ(model(s)->display_text(1, 2), "Şef") << "with the duty title";
    // Taken off the list only.
    s->findChild<ui::ListBox*>("LST")->select_row(0);
    press(s, "BLISTEDENSIL");
    EXPECT_EQ(model(s)->size(), 1);
    EXPECT_EQ(child<QLabel>(s, "KISI")->text(), "1");
    screenshot(s, "qfsic.png");
  });
  // Two rows remain although one was taken off the list, and 2009 still has 70: the refused 77 did
  // not overwrite it.
  const auto rows = committed<schema::Fsic>("ORDER BY YIL");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].NOTT, 70);
  EXPECT_EQ(rows[1].NOTT, 88);
}

TEST_F(Grades, TheStepSheetKeepsDegreeAndStepAsText) {
  grade(31, 2009, 90, {}, 1);
  grade(32, 2009, 70);
  person::DisplayNames names(t.db(), state.code_lists.get());
  const auto v = registers::load_grade_list(t.db(), names);
  const sheet::Workbook book = registers::step_candidates_sheet(v, QDate(2024, 3, 9));
  // Values such as 3/4 or 1/12 look like dates to a spreadsheet program, so these cells need a
  // number format other than 0, the general one. Entries start in row 5, below the titles and
  // headings. Row 6 belongs to person 32, whose missing cadre leaves these cells blank, yet they
  // are formatted too.
  for (int c : {11, 13, 15}) EXPECT_EQ(book.sheet().style_at(5, c).number_format != 0, true) << c;
  // Every entry's row, the last one too; the dates beside the tracks keep the general format.
  for (int c : {11, 13, 15}) EXPECT_NE(book.sheet().style_at(6, c).number_format, 0) << c;
  for (int c : {12, 14, 16}) EXPECT_EQ(book.sheet().style_at(6, c).number_format, 0) << c;
  EXPECT_EQ(book.sheet().style_at(7, 11).number_format, 0) << "no row past the last entry";
  const sheet::SaveResult r = book.save("qfsic", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  const sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  const auto& g = back.grid;
  EXPECT_EQ(g.text(2, 1), "KADEME ALACAK PERSONEL LİSTESİ (09/03/2024)");
  EXPECT_EQ(g.text(4, 12), "EME");
  EXPECT_EQ(g.number(5, 1), 31);
  EXPECT_EQ(g.text(5, 11), "3/4");
  EXPECT_EQ(g.text(5, 13), "2/1");
  EXPECT_EQ(g.text(5, 15), "1/12");
  EXPECT_EQ(g.text(5, 8), "X");
  EXPECT_EQ(g.number(6, 1), 32);
  EXPECT_EQ(g.row_count(), 6);
  const sheet::SaveResult empty = registers::step_candidates_sheet({}, QDate(2024, 3, 9)).save("qfsic0", output_folder());
  EXPECT_EQ(sheet::read_first_sheet(empty.path).grid.row_count(), 4) << "titles and headings only";
}

}  // namespace
