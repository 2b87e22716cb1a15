/*
 * Checks two jobs on cadre rows: moving people who no longer work to the leavers table, and giving
 * a promotion date to rows that lack one. Each is tested first through its functions and then
 * through its window. Rows are listed first, and the listed values or numbers are handed to the
 * call that writes. Failure tests have the database refuse a chosen write, then read the tables
 * back to see that nothing was changed. Rights, messages and the number of statements sent are
 * checked along the way.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "exchange/cadre_transfer.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class CadreTransfer : public PersonRecords {
 protected:
  // CAL_KOD 0 is what puts the row on the non-working list. The units and tc may be left at 0 or
  // empty so that a test can see how the listing fills them in.
  void add_non_working(qint64 sic, int kad_ana, int gor_ana, const QString& tc = {}) {
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 0;
    c.KAD_ANA = kad_ana;
    c.GOR_ANA = gor_ana;
    c.KAD_UNV = 50;
    c.TC_NUM = tc;
    c.MEM_TAR = QDate(1999, 9, 1);
    c.BAS_NED = "naklen";
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
};

TEST_F(CadreTransfer, ListsNonWorkingRowsWithUnitsAndIdentityFilledIn) {
  add_person(7, "70707070700", "AYŞE", "Çelik");
  add_non_working(7, 0, 5);           // cadre unit from the duty unit, identity from pnk
  add_non_working(3, 4, 0, "333");    // duty unit from the cadre unit, no pnk row
  add_cadre(5, 1, 1, 50);             // working: not listed
  std::vector<exchange::NonWorkingRow> rows;
  // Filling in units and identity may not cost a query per row: the whole listing has to fit in
  // one statement.
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { rows = exchange::non_working_rows(t.db()); }));
  ASSERT_EQ(rows.size(), 2u);
  // Number 3 was added after 7 but is listed first, so the order does not follow insertion.
  EXPECT_EQ(rows[0].sic_num, 3);
  EXPECT_EQ(rows[0].tc_num, "333");
  // Cadre unit 4 with duty unit 0 is listed as 4 and 4; below, 0 with 5 becomes 5 and 5. The side
  // that is set fills the other.
  EXPECT_EQ(rows[0].kad_ana, 4);
  EXPECT_EQ(rows[0].gor_ana, 4);
  EXPECT_EQ(rows[0].name, "---");
  // The cadre row was added without an identity number, so this one can only come from the
  // person's identity record.
  EXPECT_EQ(rows[1].tc_num, "70707070700");
  EXPECT_EQ(rows[1].kad_ana, 5);
  EXPECT_EQ(rows[1].gor_ana, 5);
  // The record holds the first name as AYŞE; the listing changes the letter case and joins it to
  // the surname.
  EXPECT_EQ(rows[1].name, "Ayşe Çelik");
}

TEST_F(CadreTransfer, MovesTheRowToTheLeaversInOneUnit) {
  // The user name stamped on the moved row is taken from this setting, which is checked in USRNAME
  // below.
  ASSERT_TRUE(sys::set_setting(sys::key::transfer_stamp_user, "aktarici"));
  add_person(7, "70707070700", "Ayşe", "Çelik");
  add_non_working(7, 0, 5);
  const auto rows = exchange::non_working_rows(t.db());
  ASSERT_EQ(rows.size(), 1u);
  const exchange::MoveResult r = exchange::move_to_leavers(t.db(), state, rows[0], QDate(2026, 12, 19));
  EXPECT_EQ(r.end, exchange::MoveEnd::moved) << r.message.toStdString();
  EXPECT_TRUE(committed<schema::Fpkad>().empty());
  const auto left = committed<schema::Fterk>();
  ASSERT_EQ(left.size(), 1u);
  // The stored row had cadre unit 0. The leaver gets 5 in both units, so the filled-in values are
  // written and not the raw ones.
  EXPECT_EQ(left[0].KAD_ANA, 5);
  EXPECT_EQ(left[0].GOR_ANA, 5);
  EXPECT_EQ(left[0].TC_NUM, "70707070700");
  EXPECT_EQ(left[0].USRNAME, "aktarici");
  EXPECT_EQ(left[0].KAY_TAR, QDate(2026, 12, 19));
  // The start date and the reason are not set again by the move; they have to arrive unchanged
  // from the cadre row.
  EXPECT_EQ(left[0].MEM_TAR, QDate(1999, 9, 1));
  EXPECT_EQ(left[0].BAS_NED, "naklen");
  EXPECT_EQ(left[0].ESK_UNV, "");
}

// A move is a delete from fpkad and an insert into fterk that must succeed or fail together. Each
// half is refused in turn, and both times the row must still be in fpkad and fterk must be empty.
TEST_F(CadreTransfer, AFailedStepLeavesBothTablesAsBefore) {
  add_non_working(7, 3, 3, "777");
  struct Case {
    QString operation, table;
    exchange::MoveEnd end;
    QString text;
  };
  const Case cases[] = {{"DELETE", "fpkad", exchange::MoveEnd::not_deleted, "fpkad DELETE hata.."},
                        {"INSERT", "fterk", exchange::MoveEnd::not_added, "fterk ADD hata.."}};
  const auto rows = exchange::non_working_rows(t.db());
  ASSERT_EQ(rows.size(), 1u);
  for (const Case& c : cases) {
    refuse_writes(c.operation, c.table);
    const exchange::MoveResult r = exchange::move_to_leavers(t.db(), state, rows[0]);
    EXPECT_EQ(r.end, c.end) << c.table.toStdString();
    EXPECT_TRUE(r.message.startsWith(c.text)) << r.message.toStdString();
    EXPECT_EQ(committed<schema::Fpkad>().size(), 1u);
    EXPECT_TRUE(committed<schema::Fterk>().empty());
    // The refusal is lifted before the next case, otherwise the DELETE block would still be there
    // when the INSERT is tested.
    allow_writes(c.table);
  }
  exchange::NonWorkingRow gone = rows[0];
  // No row has number 8, so the move stops at reading the row, before it writes to either table.
  gone.sic_num = 8;
  const exchange::MoveResult r = exchange::move_to_leavers(t.db(), state, gone);
  EXPECT_EQ(r.end, exchange::MoveEnd::not_read);
  EXPECT_TRUE(r.message.startsWith("Personel bilgisine erişilemedi GET.."));
}

TEST_F(CadreTransfer, WritesNeedTheCadreRecordsRights) {
  add_non_working(7, 3, 3, "777");
  // The last digit is 0 here and the move is refused for lack of the delete right. With 1101
  // below, the third digit is 0 and dating is refused for lack of the correction right.
  set_rights(4, "1110");
  ui::ScriptedPrompts prompts;
  const exchange::MoveResult r = exchange::move_to_leavers(t.db(), state, exchange::non_working_rows(t.db())[0]);
  EXPECT_EQ(r.end, exchange::MoveEnd::refused);
  EXPECT_EQ(prompts.last_text(), "Kayıt silme hakkınız yok..");
  set_rights(4, "1101");
  const exchange::DatingResult d = exchange::date_rows(t.db(), state, {7}, QDate(2020, 1, 1));
  EXPECT_FALSE(d.done);
  EXPECT_EQ(prompts.last_text(), "Kayıt düzeltme hakkınız yok..");
  // Both refusals must come before any write: the row is still there, still undated, and there is
  // no leaver.
  EXPECT_EQ(committed<schema::Fpkad>().size(), 1u);
  EXPECT_FALSE(committed<schema::Fpkad>()[0].KAD_DER_TAR.isValid());
  EXPECT_TRUE(committed<schema::Fterk>().empty());
}

TEST_F(CadreTransfer, DatesEveryListedRowWithOneStatement) {
  add_cadre(1, 1, 1, 50);
  add_cadre(2, 1, 1, 50);
  add_cadre(3, 1, 1, 50);
  // Row 2 gets a date beforehand, so only 1 and 3 are undated. It also shows later that dating
  // leaves other rows alone.
  ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_DER_TAR = :d WHERE SIC_NUM = 2", {{":d", t->to_engine(QDate(2001, 2, 3))}}), 0);
  std::vector<exchange::UndatedRow> rows;
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { rows = exchange::undated_rows(t.db()); }));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].sic_num, 3);

  const exchange::DatingResult none = exchange::date_rows(t.db(), state, {1, 3}, QDate());
  // An invalid date is turned down before writing, and both rows stay on the undated list.
  EXPECT_FALSE(none.done);
  EXPECT_EQ(none.message, "Kadro Terfi Tarihini giriniz..");
  EXPECT_EQ(exchange::undated_rows(t.db()).size(), 2u) << "an empty date writes nothing";

  exchange::DatingResult r;
  EXPECT_TRUE(sends_at_most(t.db(), 3, 4, [&] { r = exchange::date_rows(t.db(), state, {1, 3}, QDate(2024, 5, 6)); }));
  EXPECT_TRUE(r.done);
  EXPECT_EQ(r.rows, 2);
  const auto after = committed<schema::Fpkad>("ORDER BY SIC_NUM");
  EXPECT_EQ(after[0].KAD_DER_TAR, QDate(2024, 5, 6));
  // Row 2 was not in the list passed in and keeps its 2001 date, while 1 and 3 take the new one.
  EXPECT_EQ(after[1].KAD_DER_TAR, QDate(2001, 2, 3));
  EXPECT_EQ(after[2].KAD_DER_TAR, QDate(2024, 5, 6));
  EXPECT_TRUE(exchange::undated_rows(t.db()).empty());
}

TEST_F(CadreTransfer, AFailedUpdateIsNamedAndChangesNothing) {
  add_cadre(1, 1, 1, 50);
  add_cadre(2, 1, 1, 50);
  // Only the row with number 2 is refused. Row 1 would be accepted by itself, so finding both
  // undated afterwards proves that no partial update remains.
  refuse_writes("UPDATE", "fpkad", "NEW.SIC_NUM = 2");
  const exchange::DatingResult r = exchange::date_rows(t.db(), state, {1, 2}, QDate(2024, 5, 6));
  EXPECT_FALSE(r.done);
  EXPECT_TRUE(r.message.startsWith("fpkad PUT hata..")) << r.message.toStdString();
  // Read through a second connection, so that what is counted is the stored state and not the
  // first connection's view.
  EXPECT_EQ(t.connect_again()->rows<schema::Fpkad>("WHERE KAD_DER_TAR IS NULL").size(), 2u);
}

TEST_F(CadreTransfer, FlaktarScreenListsAndMovesWithF5) {
  add_person(7, "70707070700", "Ayşe", "Çelik");
  add_non_working(7, 0, 5);
  add_non_working(9, 2, 2, "999");
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  // Set before flaktar is called, because the handler drives the window that the call opens.
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "AKTARMA (flaktar)");
    press(d, "BBUL");
    EXPECT_EQ(prompts.last_text(), "33");
    auto* list = child<ui::ListBox>(d, "FFQ");
    ASSERT_EQ(list->list()->size(), 2);
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "2");
    // The row was added with cadre unit 0, so this 5 shows that the window lists the filled-in
    // unit.
    EXPECT_EQ(list->list()->display_text(0, 3), "5");
    EXPECT_EQ(list->list()->display_text(0, 6), "Ayşe Çelik");
    screenshot(d, "flaktar.png");
    expect_fits_screen(d);
    click_row(list, 0);
    key(list, Qt::Key_F5);
    // F5 moves the selected row and takes it off the list at once; number 9 slides up to the first
    // place without a new search.
    EXPECT_EQ(list->list()->size(), 1);
    EXPECT_EQ(list->list()->display_text(0, 0), "9");
    press(d, "BCIKIS");
  });
  exchange::flaktar(ctx);
  EXPECT_EQ(committed<schema::Fterk>().size(), 1u);
  EXPECT_EQ(committed<schema::Fpkad>().size(), 1u);
}

TEST_F(CadreTransfer, KimaktScreenListsAndDates) {
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  // The first opening runs on an empty table: the search still reports that it finished, and the
  // list stays empty.
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "AKTARMA YARDIMCI PROGRAMI");
    press(d, "BBUL");
    EXPECT_EQ(prompts.last_text(), "işlem tamam..");
    EXPECT_EQ(child<ui::ListBox>(d, "LIST")->list()->size(), 0);
    press(d, "BCIKIS");
  });
  exchange::kimakt(ctx);

  add_cadre(1, 1, 1, 50);
  add_cadre(2, 1, 1, 50);
  on_next_dialog([&](QDialog* d) {
    press(d, "BBUL");
    auto* list = child<ui::ListBox>(d, "LIST");
    ASSERT_EQ(list->list()->size(), 2);
    EXPECT_EQ(text_of(d, "KISI"), "2");
    // Pressed first with the date field blank, which must give the prompt; the same button works
    // once a date is typed.
    press(d, "BAKTAR");
    EXPECT_EQ(prompts.last_text(), "Kadro Terfi Tarihini giriniz..");
    type(d, "KAD_DER_TAR", "06.05.2024");
    press(d, "BAKTAR");
    // The second row shows the date straight after the press, so the list is refreshed without
    // searching again.
    EXPECT_EQ(list->list()->display_text(1, 1), "06/05/2024");
    screenshot(d, "kimakt.png");
    expect_fits_screen(d);
    press(d, "BCIKIS");
  });
  exchange::kimakt(ctx);
  EXPECT_TRUE(t.connect_again()->rows<schema::Fpkad>("WHERE KAD_DER_TAR IS NULL").empty());
}

}  // namespace
