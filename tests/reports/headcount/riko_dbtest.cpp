// The academic cadre blockage list on both engines: the degree combinations
// as a table of cases, the statement budget, the window and its sheet.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "person/person_list_frame.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/headcount/riko.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace headcount;

namespace {

// Each of the five people differs from another in one filter of riko_rows, so a filter that
// stopped working would let an extra number into a result. SetUp stores only the titles and units;
// a test must call university() before it asks for rows.
class RikoList : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(100, "Rektör");
    add_title(101, "Profesör");
    add_title(104, "Öğretim Görevlisi");
    add_title(111, "Okutman");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 0, "Dahiliye", 2, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 3, 1);
  }
  // Stores a person and the cadre record behind one row of the list. KAD_UNV and GOR_UNV get the
  // same title. EME is fixed at 2/3 and its date stays unset, which the invalid EME_TAR check
  // relies on. ASSERT_EQ returns from this helper only, so the calling test runs on after a failed
  // insert.
  void holder(qint64 sic, int ana, int alt, int unv, int kad_der, int ode_der, int ode_kad) {
    add_person(sic, QString::number(10000000000 + sic), "Kişi", "NO" + QString::number(sic));
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = ana;
    c.KAD_ALT = alt;
    c.KAD_UNV = c.GOR_UNV = unv;
    c.KAD_DER = kad_der;
    c.ODE_DER = ode_der;
    c.ODE_KAD = ode_kad;
    c.EME_DER = 2;
    c.EME_KAD = 3;
    c.ODE_TAR = QDate(2020, 4, 5);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // 13 has step 3 where 11 has 4, and 14 has cadre degree 2 where 12 has 1. load_lists() comes
  // after the units are stored because the queries and the window both work with state.code_lists.
  void university() {
    holder(11, 5, 0, 101, 1, 1, 4);
    holder(12, 3, 1, 104, 1, 1, 4);
    holder(13, 3, 0, 101, 1, 1, 3);
    holder(14, 3, 0, 104, 2, 1, 4);
    holder(15, 3, 0, 111, 1, 1, 4);  // outside the academic titles
    load_lists();
  }
  // Keeps the order of the rows, so comparing with a plain list of numbers checks the sorting as
  // well as the selection.
  static std::vector<qint64> numbers_of(const std::vector<RikoRow>& rows) {
    std::vector<qint64> out;
    for (const RikoRow& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
};

TEST_F(RikoList, DegreeCombinationsAndRanges) {
  university();
  struct Case {
    RikoChoice choice;
    std::vector<qint64> listed;
  };
  // A choice holds the main unit range, the title range, the cadre degree, then the ODE degree and
  // step. A 0 in the last three leaves that filter off. With 1, 1, 4 the list loses 13 (step 3)
  // and 14 (cadre degree 2), leaving 12 and 11. A range whose first bound is above its last gives
  // no rows.
  const Case cases[] = {
      {{1, 99, 100, 110, 0, 0, 0}, {13, 14, 12, 11}},  // by cadre unit, then title
      {{1, 99, 100, 110, 1, 1, 4}, {12, 11}},
      {{1, 99, 100, 110, 0, 1, 3}, {13}},
      {{1, 99, 101, 101, 0, 0, 0}, {13, 11}},
      {{5, 5, 100, 110, 0, 0, 0}, {11}},
      {{5, 3, 100, 110, 0, 0, 0}, {}},
      {{1, 99, 110, 100, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    const RikoChoice& ch = c.choice;
    EXPECT_EQ(numbers_of(riko_rows(t.db(), state.code_lists.get(), ch)), c.listed)
        << ch.fak1 << "-" << ch.fak2 << " " << ch.unv1 << "-" << ch.unv2 << " " << ch.kad_der << " " << ch.ode_der
        << "/" << ch.ode_kad;
  }
  // Title 104 alone leaves 14, who sits in the faculty itself, and 12, who sits in its sub-unit,
  // so the two rows show both forms of the unit name.
  const std::vector<RikoRow> rows = riko_rows(t.db(), state.code_lists.get(), {1, 99, 104, 104, 0, 0, 0});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].SIC_NUM, 14);
  EXPECT_EQ(rows[0].HIZ_ADI, "Tıp Fakültesi");
  EXPECT_EQ(rows[1].HIZ_ADI, "Tıp Fakültesi Dahiliye") << "the joined path of the cadre unit";
  EXPECT_EQ(rows[0].UNV_ADI, "Öğretim Görevlisi");
  EXPECT_EQ(rows[0].ODE, "1/4");
  EXPECT_EQ(rows[0].EME, "2/3");
  EXPECT_EQ(rows[0].ODE_TAR, QDate(2020, 4, 5));
  EXPECT_FALSE(rows[0].EME_TAR.isValid());
  // Two people match here, so looking up names or titles with a query for each row would break the
  // budget of one.
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { riko_rows(t.db(), state.code_lists.get(), {1, 99, 100, 110, 1, 1, 4}); }));
}

TEST_F(RikoList, WindowFillsWithItsDefaultsAndWritesTheSheet) {
  university();
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { riko(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "  AKADEMİK PERSONEL ( 30 - riko )");
    EXPECT_EQ(text_of(d, "UNV1"), "100");
    EXPECT_EQ(text_of(d, "UNV2"), "110");
    EXPECT_EQ(text_of(d, "FAK1"), QString::number(state.code_lists->main_unit_code_first));
    EXPECT_EQ(text_of(d, "FAK2"), QString::number(state.code_lists->main_unit_code_last));
    // The same 1, 1, 4 filter as in the table of cases, so the window must list 12 and then 11.
    child<QSpinBox>(d, "KAD_DER")->setValue(1);
    child<QSpinBox>(d, "ODE_DER")->setValue(1);
    child<QSpinBox>(d, "ODE_KAD")->setValue(4);
    // One statement; PostgreSQL prepares it on its first use.
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 2);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "2");
    EXPECT_EQ(list->list()->display_text(0, 6).trimmed(), "05/04/2020");
    EXPECT_FALSE(d->findChild<QWidget*>("FOTO")) << "no photo";
    expect_fits_screen(d);
    screenshot(d, "riko.png");
    // The sheet is written from the rows already in the list; pressing the button must not query
    // again.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); }));
    const sheet::ReadResult back = sheet::read_first_sheet(output_folder() + "riko.xlsx");
    ASSERT_TRUE(back.ok()) << back.message.toStdString();
    // Rows 1 and 2 hold the titles, row 3 the headings and row 4 the first person, so two people
    // end the sheet at row 5.
    const sheet::Grid& g = back.grid;
    EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(g.text(2, 1), "EĞİTİM SEBEBİYLE KADRO TIKANIKLIĞI");
    EXPECT_EQ(g.text(2, 9), QDate::currentDate().toString("dd/MM/yyyy"));
    const QStringList heads = {"SİCİL", "UNVANI", "AD-SOYAD", "BİRİMİ", "KD", "", "ODE", "", "EME"};
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(g.text(3, c), heads[c - 1]) << c;
    EXPECT_EQ(g.number(4, 1), 12);
    EXPECT_EQ(g.text(4, 2), "Öğretim Görevlisi");
    EXPECT_EQ(g.text(4, 6), "1/4");
    EXPECT_TRUE(g.at(4, 6).is_text()) << "a degree and step, not a date";
    EXPECT_EQ(g.text(4, 7), "05/04/2020");
    EXPECT_EQ(g.text(4, 8), "2/3");
    EXPECT_TRUE(g.at(4, 8).is_text());
    EXPECT_EQ(g.text(4, 9), "");
    EXPECT_EQ(g.row_count(), 5);

    // The edge, width and font checks need a Worksheet, so the sheet is built again from the
    // screen's own declaration. The cast is unchecked and holds only while riko opens a
    // PersonListScreen.
    auto* screen = static_cast<person::PersonListScreen*>(d);
    const BuiltSheet built = written_and_read(screen->decl().sheet(*screen));
    const sheet::Worksheet& ws = built.book.sheet();
    EXPECT_TRUE(merged(ws, "A1:H1"));
    EXPECT_TRUE(merged(ws, "A2:H2"));
    EXPECT_DOUBLE_EQ(ws.width_of(1), 4.5);
    EXPECT_DOUBLE_EQ(ws.width_of(4), 50);
    // Entry c - 1 tells whether column c has a line on its left. Columns 7 and 9 have none, which
    // joins each degree with its date under one heading.
    const bool header_left[] = {true, true, true, true, true, true, false, true, false};
    for (int c = 1; c <= 9; ++c) {
      EXPECT_EQ(edge_before(ws, 3, c), header_left[c - 1]) << "F:G and H:I boxed as one: " << c;
      EXPECT_EQ(edge_before(ws, 4, c), c == 1) << c;
    }
    EXPECT_TRUE(has_edge(ws, 3, 9, right));
    EXPECT_TRUE(has_edge(ws, 5, 9, right));
    EXPECT_TRUE(has_edge(ws, 5, 1, bottom));
    EXPECT_EQ(ws.font_name_at(5, 10), "Tahoma") << "the font over A to J";
    EXPECT_EQ(built.book.caption(), "EĞİTİM SEBEBİYLE KADRO TIKANIKLIĞI");
  });
}

}  // namespace
