/*
 * Checks the head count of staff by title and degree, men beside women, against a small university
 * built for each test. The fixture writes staff and cadre posts to the database, loads the code
 * lists and then clears one main unit's mark in memory. Tests describe a request with chosen(),
 * run it through rows() or persons() and compare short texts. The same counted rows feed the two
 * workbook builders, whose sheets are written, read back and compared cell by cell. The last two
 * tests drive the windows, from the count button to the person list behind a row.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBrush>
#include <QComboBox>
#include <QTableView>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/ui/columned_drop.h"
#include "reports/headcount/title_degree_counts.h"
#include "tests/support/cadre_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using headcount::DegreeCountChoice;
using headcount::DegreeCountRow;

namespace {

// Two campuses, a main unit the user unmarked, titles on both sides of 109
// and staff of every kind the counts must tell apart.
class DegreeCounts : public CadreRecords {
 protected:
  void SetUp() override {
    CadreRecords::SetUp();
    add_unit(1, 0, 0, "Rektörlük", 1, 1);
    add_unit(2, 0, 0, "Fen Fakültesi", 2, 1);
    add_unit(3, 0, 0, "Dervin MYO", 3, 2);
    add_unit(4, 0, 0, "Tıp Fakültesi", 4, 1);
    add_code(1, 1, "Çalışıyor");
    add_code(1, 2, "Sözleşmeli");
    titled(101, 6101, "Profesör", "ÖY");
    titled(102, 6102, "Doçent", "ÖY");
    titled(150, 5150, "Şef", "GİH");
    titled(250, 5250, "Memur", "GİH");
    // sic, sex (0: no pnk row), kad_ana, gor_ana, kad_unv, degree, status, campus
    member(1, 1, 2, 2, 101, 1);
    // With persons 1 and 10, who are men, this woman makes 101/1 read 2/1. Person 10 drops out
    // when article 35 is left out, which gives 1/1.
    member(2, 2, 2, 2, 101, 1);
    member(3, 1, 2, 1, 101, 15);
    // Degree 0 keeps this woman out of the count by degree, so the academic total reads 3/1 and
    // not 3/2.
    member(4, 2, 1, 1, 101, 0);
    // Persons 5 to 9 share title 150 and degree 3, but this one alone is counted on campus 1, so
    // the row reads 1/0.
    member(5, 1, 2, 2, 150, 3);
    member(6, 3, 2, 2, 150, 3);  // neither sex
    member(7, 0, 2, 2, 150, 3);  // no identity row
    member(8, 2, 3, 3, 150, 3, 1, 2);
    member(9, 1, 4, 4, 150, 3);  // in the unmarked unit
    member(10, 1, 2, 2, 101, 1);
    ASSERT_EQ(t->exec("UPDATE fpkad SET MD35 = 1 WHERE SIC_NUM = 10"), 0);
    // Persons 11 and 12 have status 2, which is counted by title alone. They differ in campus, so
    // the totals with and without the cadre book come apart: 1/1 against 0/1.
    member(11, 2, 2, 1, 102, 2, 2);
    member(12, 1, 1, 1, 250, 5, 2, 2);
    // The two book rows of 101/1 lie in different units and are summed: 4+1 posts, 2+1 filled and
    // 2+0 vacant give 5-3-2.
    add_posts(2, 101, 1, 4, 2, 2, 1);
    add_posts(1, 101, 1, 1, 1, 0, 1);
    add_posts(2, 150, 3, 5, 2, 3, 1);
    add_posts(3, 150, 3, 9, 9, 0, 2);  // the second campus's posts are not the university's
    // Title 102 has posts in degrees 2 and 4, so a count by title must add across degrees: 2+3,
    // 1+3 and 1+0 give 5-4-1.
    add_posts(2, 102, 2, 2, 1, 1, 1);
    add_posts(1, 102, 4, 3, 3, 0, 1);
    load_lists();
    // The mark is a value in the loaded list, not one written to the database, so it can be
    // cleared only after load_lists(). A negative row number would mean that unit 4 is not in the
    // list, and set_value() must not run then.
    frame::CodeList& marks = state.code_lists->main_unit_flag_queue;
    const int unmarked = marks.find("ANA_H", 4);
    ASSERT_GE(unmarked, 0);
    marks.set_value(unmarked, "FLG", 0);
  }
  // gen is the number the sheets print under KOD, 6101 for Profesör, while code is the one the
  // counted rows carry in KAD_UNV.
  void titled(int code, qint64 gen, const QString& name, const QString& cls) {
    schema::Funv u;
    u.UNV_KOD = code;
    u.GEN_KOD = gen;
    u.UNV_ADI = name;
    u.SIN_ADI = cls;
    u.XYZ_KOD = code;
    ASSERT_EQ(t->add(u), 0) << t->driver_text().toStdString();
  }
  // With sex 0 no identity row is written and the person exists as staff alone. A failed ASSERT
  // here leaves this helper and not the test that called it.
  void member(qint64 sic, int sex, int kad_ana, int gor_ana, int kad_unv, int degree, int status = 1, int uni = 1) {
    if (sex != 0) {
      add_person(sic, QString::number(10000000000 + sic), "Ad" + QString::number(sic), "Soyad");
      ASSERT_EQ(t->exec("UPDATE pnk SET CIN_KOD = :s WHERE SIC_NUM = :n", {{":s", sex}, {":n", sic}}), 0);
    }
    add_staff(sic, kad_ana, gor_ana, kad_unv, kad_unv, {}, {}, status);
    // Degree and campus are set by an update because the add_staff() call does not carry them.
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_DER = :d, UNI = :u WHERE SIC_NUM = :n", {{":d", degree}, {":u", uni}, {":n", sic}}),
              0);
  }
  // ana is the unit holding the posts; ser, kul and bos are the posts in all, the filled ones and
  // the vacant ones.
  void add_posts(int ana, int title, int degree, int ser, int kul, int bos, int uni) {
    schema::Fkad k = book_row(ana, 0, 0, title, degree, ser, kul, bos);
    k.UNI = uni;
    add_book(k);
  }
  // The result code starts at -1, so a call that leaves it untouched fails the check as well. The
  // messages are handed over only to a caller who asks for them.
  std::vector<DegreeCountRow> rows(const DegreeCountChoice& c, QStringList* messages = nullptr) {
    int code = -1;
    headcount::DegreeCountList l = headcount::degree_counts(t.db(), state.code_lists.get(), c, &code);
    EXPECT_EQ(code, 0);
    if (messages) *messages = l.messages;
    return l.rows;
  }
  // Gives each person as a number and the sex letter, 5E for a man and 8K for a woman; persons 6
  // and 7 come without a letter. The order of the list is kept because the tests compare it.
  QStringList persons(const DegreeCountChoice& c, const DegreeCountRow& r) {
    QStringList out;
    for (const auto& p : headcount::degree_count_persons(t.db(), state.code_lists.get(), c, r))
      out << QString::number(p.SIC_NUM) + p.CINS;
    return out;
  }
  // A member and not a local, so it lives through the whole of each test, also of those that never
  // look at it.
  ui::ScriptedPrompts prompts;
};

// title/degree:men/women, posts and the mark when the cadre book is beside them.
QString line(const DegreeCountRow& r, bool posts) {
  // A total row has no title or degree to show and becomes T, as in T:3/1. With posts a row reads
  // 101/1:2/1 5-3-2, and the mark follows the vacant posts without a space, as in 5-2-3X.
  QString s = r.total() ? QStringLiteral("T") : QStringLiteral("%1/%2").arg(r.KAD_UNV).arg(r.KAD_DER);
  s += QStringLiteral(":%1/%2").arg(r.ERKEK).arg(r.KADIN);
  if (posts) s += QStringLiteral(" %1-%2-%3%4").arg(r.SER).arg(r.KUL).arg(r.BOS).arg(r.HT());
  return s;
}
QStringList lines(const std::vector<DegreeCountRow>& rows, bool posts) {
  QStringList out;
  for (const auto& r : rows) out << line(r, posts);
  return out;
}

// In the cases below, rule 3 takes units without a choice, rule 1 leaves out the cadre unit kad,
// and rule 2 keeps persons whose cadre unit is kad and, where it is tested, whose duty unit is
// gor.
DegreeCountChoice chosen(int status, int rule = 3, int kad = 0, int gor = 0, bool md35 = false, int uni = 1, bool book = false) {
  DegreeCountChoice c;
  c.status = status;
  c.unit_rule = rule;
  c.kad_ana = kad;
  c.gor_ana = gor;
  c.article35 = md35;
  c.uni = uni;
  c.cadre_book = book;
  return c;
}

TEST_F(DegreeCounts, CountsByTitleAndDegreeOrTitle) {
  struct Case {
    const char* what;
    DegreeCountChoice choice;
    QStringList rows;
  };
  // The second T is not a grand total: it covers the titles after the academic total alone, so
  // 150/3 with 1/0 is followed by T:1/0. The academic total stands even at 0/0 in a count by
  // degree, whereas a status nobody has gives no rows at all.
  const Case cases[] = {
      {"degree 15 counted, degree 0 not, the unmarked unit not, sex 3 and no identity row not",
       chosen(1), {"101/1:2/1", "101/15:1/0", "T:3/1", "150/3:1/0", "T:1/0"}},
      {"article 35 left out", chosen(1, 3, 0, 0, true), {"101/1:1/1", "101/15:1/0", "T:2/1", "150/3:1/0", "T:1/0"}},
      {"the cadre unit left out: a leading total of zeros", chosen(1, 1, 2), {"T:0/0", "T:0/0"}},
      {"only the cadre and the duty unit chosen", chosen(1, 2, 2, 1), {"101/15:1/0", "T:1/0", "T:0/0"}},
      {"the second campus", chosen(1, 3, 0, 0, false, 2), {"T:0/0", "150/3:0/1", "T:0/1"}},
      {"by title every degree, the unit ignored, this campus, no academic total", chosen(2, 1, 2), {"102/0:0/1", "T:0/1"}},
      {"another status counts nothing", chosen(5), {}},
  };
  // In the case by title, person 11 is counted although rule 1 names her cadre unit 2, and person
  // 12 is missing because he is on campus 2.
  for (const Case& c : cases) EXPECT_EQ(lines(rows(c.choice), false), c.rows) << c.what;
}

// With the book, the count keeps persons 1, 2 and 10 under rule 2 although their duty unit is 2
// and unit 1 was chosen.
TEST_F(DegreeCounts, CadreBookBesideTheCount) {
  struct Case {
    const char* what;
    DegreeCountChoice choice;
    QStringList rows;
  };
  // The X stands where the persons counted differ from the filled posts: 101/1 counts 2+1 = 3
  // against 3 and stays bare, 150/3 counts 1 against 2 and is marked. Total rows carry zero posts
  // and no mark.
  const Case cases[] = {
      {"this campus only, whatever UNI says; the posts of the whole university",
       chosen(1, 3, 0, 0, false, 2, true), {"101/1:2/1 5-3-2", "101/15:1/0 0-0-0X", "T:3/1 0-0-0", "150/3:1/0 5-2-3X", "T:1/0 0-0-0"}},
      {"the duty unit is not tested by the count", chosen(1, 2, 2, 1, false, 1, true),
       {"101/1:2/1 5-3-2", "101/15:1/0 0-0-0X", "T:3/1 0-0-0", "150/3:1/0 5-2-3X", "T:1/0 0-0-0"}},
      {"by title every campus, the posts of every degree", chosen(2, 3, 0, 0, false, 1, true),
       {"102/0:0/1 5-4-1X", "250/0:1/0 0-0-0X", "T:1/1 0-0-0"}},
  };
  for (const Case& c : cases) EXPECT_EQ(lines(rows(c.choice), true), c.rows) << c.what;
}

TEST_F(DegreeCounts, PersonsNotCountedAreToldOnceEach) {
  QStringList messages;
  const auto counted = rows(chosen(1), &messages);
  // Persons 6 and 7 meet the whole choice and fail on the sex alone, so they are named here.
  // Person 4 with degree 0 and person 9 in the unmarked unit are left out without a message.
  EXPECT_EQ(messages, QStringList({"6 nolu personelin cinsiyetini kontrol ediniz..", "7 nolu personelin nüfus kaydı bulunamadı.."}));
  for (const DegreeCountRow& r : counted) EXPECT_EQ(r.TOP(), r.ERKEK + r.KADIN);
}

// The list behind a row uses other conditions than the count, so it can be longer or shorter:
// 150/3 counts one man and lists four persons.
TEST_F(DegreeCounts, ARowListsItsPersons) {
  DegreeCountRow shef;
  shef.KAD_UNV = 150;
  shef.KAD_DER = 3;
  // The degree keeps its default, as in the row 102/0 that a count by title produces.
  DegreeCountRow doc;
  doc.KAD_UNV = 102;
  struct Case {
    const char* what;
    DegreeCountChoice choice;
    DegreeCountRow row;
    QStringList persons;
  };
  // The same choice, status 2 with unit 2 left out, counts person 11 in its row but lists nobody,
  // since the list does apply the unit rule.
  const Case cases[] = {
      {"the unmarked unit, the unknown sex and the missing identity row listed, men first", chosen(1), shef,
       {"5E", "9E", "6", "7"}},
      {"the second campus by usekdb", chosen(1, 3, 0, 0, false, 1, true), shef, {"5E", "9E", "8K", "6", "7"}},
      {"the duty unit applied", chosen(1, 2, 2, 1, false, 1, true), shef, {}},
      {"a row of every degree lists every degree", chosen(2), doc, {"11K"}},
      {"the unit rule applies to the list of a title count", chosen(2, 1, 2), doc, {}},
      {"a total row lists nobody", chosen(1), DegreeCountRow{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(persons(c.choice, c.row), c.persons) << c.what;
  QStringList names;
  for (const auto& p : headcount::degree_count_persons(t.db(), state.code_lists.get(), chosen(1), shef))
    names << QString::number(p.SIC_NUM) + "=" + p.AD_SOY;
  EXPECT_EQ(names, (QStringList{"5=Ad5 Soyad", "9=Ad9 Soyad", "6=Ad6 Soyad", "7=---"})) << "no identity row: \"---\"";
}

// The budgets keep the number of statements from growing with the rows or persons found.
TEST_F(DegreeCounts, StatementBudgets) {
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { rows(chosen(1)); }));
  EXPECT_TRUE(sends_at_most(t.db(), 3, 6, [&] { rows(chosen(1, 3, 0, 0, false, 1, true)); }));
  DegreeCountRow shef;
  shef.KAD_UNV = 150;
  shef.KAD_DER = 3;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { persons(chosen(1), shef); }));
  // A total row has to be recognised before anything is sent, hence a budget of zero.
  EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { persons(chosen(1), DegreeCountRow{}); }));
}

TEST_F(DegreeCounts, UdbbSheetCellByCell) {
  // A fixed day whose day and month differ, so that 05/03/2024 also proves their order.
  const QDate today(2024, 3, 5);
  const BuiltSheet b = written_and_read(headcount::udbb_workbook(rows(chosen(1)), today));
  const sheet::Worksheet& ws = b.book.sheet(1);
  EXPECT_EQ(b.book.caption(), " UNVAN - DERECE BAY-BAYAN SAYILARI");
  for (const char* m : {"A1:G1", "A2:G2", "F3:G3"}) EXPECT_TRUE(merged(ws, m)) << m;
  for (int r = 1; r <= 4; ++r) EXPECT_DOUBLE_EQ(ws.height_of(r), 17.75) << r;
  EXPECT_EQ(b.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(b.grid.text(2, 1), "UNVAN - DERECE BAY-BAYAN SAYILARI");
  // A merged range is read at its first cell, F3:G3 at column 6.
  EXPECT_EQ(b.grid.text(3, 6), "05/03/2024");
  const QStringList heads{"KOD", "UNVAN ADI", "SINIF", "DER.", "BAY", "BAYAN", "TOP."};
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(b.grid.text(4, c), heads[c - 1]);
  // Rows 5 to 9: 101/1, 101/15, the academic total, 150/3, the total.
  const QStringList want{"6101|Profesör|ÖY|1|2|1|3", "6101|Profesör|ÖY|15|1||1", "|T O P L A M ...|||3|1|4",
                         "5150|Şef|GİH|3|1||1", "|T O P L A M ...|||1||1"};
  // Zeros are printed as blanks: 101/15 with 1/0 ends in 1||1. A total row leaves the code, the
  // class and the degree empty.
  for (int i = 0; i < want.size(); ++i) {
    QStringList cells;
    for (int c = 1; c <= 7; ++c) cells << b.grid.text(5 + i, c);
    EXPECT_EQ(cells.join('|'), want[i]) << "row " << 5 + i;
    // Column 8 lies outside the seven columns of the table, and its left edge is the table's right
    // border.
    EXPECT_TRUE(has_edge(ws, 5 + i, 1, left) && has_edge(ws, 5 + i, 8, left) && has_edge(ws, 5 + i, 7, bottom)) << 5 + i;
  }
  // Five rows starting at row 5 end at row 9, so nothing may follow here.
  EXPECT_TRUE(b.grid.at(10, 1).is_empty());
  EXPECT_TRUE(has_edge(ws, 3, 4, bottom));
  EXPECT_TRUE(has_edge(ws, 4, 8, left));
  EXPECT_FALSE(ws.gridlines());
}

TEST_F(DegreeCounts, UsekdbSheetCellByCell) {
  const QDate today(2024, 3, 5);
  const BuiltSheet b = written_and_read(headcount::usekdb_workbook(rows(chosen(1, 3, 0, 0, false, 1, true)), today));
  const sheet::Worksheet& ws = b.book.sheet(1);
  for (const char* m : {"A1:J1", "A2:C2", "A3:C3"}) EXPECT_TRUE(merged(ws, m)) << m;
  EXPECT_EQ(b.grid.text(1, 1), "VELMORA ÜNİVERSİTESİ TEŞKİLAT KADROLARI");
  EXPECT_EQ(b.grid.text(2, 1), "Teşkilat : Merkez");
  EXPECT_EQ(b.grid.text(2, 9), "05/03/2024");
  EXPECT_EQ(b.grid.text(3, 1), "İstihdam Şekli : Memur");
  const QStringList heads{"SINIF", "KOD", "UNVAN ADI", "Drc", "Ser.", "Dolu", "Boş", "BAY", "BAYAN", "TOPLAM"};
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(b.grid.text(4, c), heads[c - 1]);
  // Posts of zero are blank too, so 101/15 has three empty cells after its degree. The ten columns
  // have no place for the mark. The comparison runs up to the academic total.
  const QStringList want{"ÖY|6101|Profesör|1|5|3|2|2|1|3", "ÖY|6101|Profesör|15||||1||1", "||T O P L A M ...|||||3|1|4"};
  for (int i = 0; i < want.size(); ++i) {
    QStringList cells;
    for (int c = 1; c <= 10; ++c) cells << b.grid.text(5 + i, c);
    EXPECT_EQ(cells.join('|'), want[i]) << "row " << 5 + i;
    EXPECT_TRUE(has_edge(ws, 5 + i, 11, left)) << 5 + i;
  }
  for (int r = 1; r <= 4; ++r) EXPECT_DOUBLE_EQ(ws.height_of(r), 17.75) << r;
}

TEST_F(DegreeCounts, WindowCountsAndADoubleClickListsTheRow) {
  // Filled inside the nested dialog and compared after the window is gone, so a double click that
  // opens nothing fails the test too.
  QStringList listed;
  with_screen([](frame::ScreenContext& c) { headcount::udbb(c); },
              [&](QDialog* d) {
                EXPECT_EQ(d->objectName(), "P1$EKRAN");
                auto* status = child<QComboBox>(d, "CAL_ADI");
                EXPECT_EQ(status->currentText(), "Çalışıyor") << "the text of status 1 alone";
                EXPECT_EQ(ui::columned_headings(status), (QStringList{"CAL DUR", ""}));
                EXPECT_EQ(ui::columned_headings(child<QComboBox>(d, "KAD_ADI")), (QStringList{"BİRİM", "KOD"}));
                status->setCurrentIndex(status->findData(2));
                // Qt sends activated() for a user's choice and not for setCurrentIndex(), so the
                // test sends it to make the window react.
                emit status->activated(status->currentIndex());
                EXPECT_EQ(text_of(d, "CAL_KOD"), "2");
                EXPECT_EQ(status->currentText(), "Sözleşmeli");
                // Back to status 1 before counting, because status 2 would give rows by title and
                // not the five rows expected below.
                status->setCurrentIndex(status->findData(1));
                emit status->activated(status->currentIndex());
                press(d, "BKABUL");
                auto* list = child<QTableView>(d, "LST");
                ASSERT_NE(list, nullptr);
                ASSERT_EQ(list->model()->rowCount(), 5);
                // The rows stand in the order of the count for chosen(1): row 2 is the academic
                // total with its 3 men, row 3 is 150/3.
                EXPECT_EQ(list->model()->index(3, 1).data().toString(), "Şef");
                EXPECT_EQ(list->model()->index(2, 4).data().toString(), "3");
                EXPECT_EQ(list->model()->index(4, 5).data().toString(), "");  // no woman: blank
                // Has to be in place before the double click that opens the dialog.
                on_next_dialog([&](QDialog* persons) {
                  auto* p = dynamic_cast<person::PersonListScreen*>(persons);
                  ASSERT_NE(p, nullptr);
                  for (const auto& r : p->shown_rows()) listed << QString::number(r.sic_num);
                  persons->reject();
                });
                double_click_row(list, 3);
                expect_fits_screen(d);
                screenshot(d, "udbb.png");
              });
  EXPECT_EQ(listed, QStringList({"5", "9", "6", "7"}));
  // Both messages share one prompt, joined by a line break.
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.last_text(), "6 nolu personelin cinsiyetini kontrol ediniz..\n7 nolu personelin nüfus kaydı bulunamadı..");
}

TEST_F(DegreeCounts, UsekdbDrawsItsMarkColumnInRed) {
  int marked = 0;
  with_screen([](frame::ScreenContext& c) { headcount::usekdb(c); },
              [&](QDialog* d) {
                press(d, "BKABUL");
                auto* list = child<QTableView>(d, "LST");
                ASSERT_NE(list, nullptr);
                ASSERT_GT(list->model()->rowCount(), 0);
                for (int r = 0; r < list->model()->rowCount(); ++r) {
                  const QModelIndex h = list->model()->index(r, 3);
                  // Adds 1 for a marked row; the check after the window keeps the test from
                  // passing on a list without a mark.
                  marked += h.data().toString() == "X";
                  // The colour belongs to the column, so it is expected on unmarked rows as well,
                  // while the column to its left answers with no colour of its own.
                  EXPECT_EQ(h.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red)) << r;
                  EXPECT_FALSE(list->model()->index(r, 2).data(Qt::ForegroundRole).isValid()) << r;
                }
              });
  EXPECT_GT(marked, 0);
}

}  // namespace
