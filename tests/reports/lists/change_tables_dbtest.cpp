// The change tables of teaching staff on both engines: the leavers and moves
// to an administrative title, the appointed staff by their dates, the rows
// left out told in one box, the statement budget, the hand edits through the
// real panel and buttons, and the sheets read back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "person/person_list_frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/lists/change_tables.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// Both ends belong to the range: the fixture puts events on 1 and 31 March that must be listed,
// and one on 29 February (from minus a day) that must not.
const QDate from(2024, 3, 1), to(2024, 3, 31);

// The fixture writes person, cadre and leaving records straight into the database, then the tests
// ask for the rows, the workbook or the window. A test adds its records first and calls
// load_lists() after them, because the row functions and windows work with the code lists held in
// state.
class ChangeTables : public PersonRecords {
 protected:
  // Only titles and units common to the tests are set up here. Unit 3 has a sub-unit and a
  // department while unit 5 has neither, which lets the tests check how the lower unit name is
  // filled in both situations.
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(110, "Profesör");
    add_title(120, "Araştırma Görevlisi");
    add_title(250, "Genel Sekreter");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 0, "Temel Bilimler", 2, 1);
    add_unit(3, 1, 2, "Anatomi", 3, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 4, 1);
  }
  // Cadre and duty differ on purpose: unit 3/1/2 with title 110 against unit 5 with title 120. A
  // row that shows "Hukuk Fakültesi" or "Araştırma Görevlisi" therefore reveals which side it was
  // read from. Nothing is stored until the record goes through active() or leaver().
  static schema::Fpkad cadre(qint64 sic) {
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = 3;
    c.KAD_ALT = 1;
    c.KAD_ABD = 2;
    c.KAD_UNV = 110;
    c.GOR_ANA = 5;
    c.GOR_UNV = 120;
    c.KAD_DER = 1;
    return c;
  }
  // The identity number is derived from the registry number, so 11 becomes 10000000011 and the
  // full name "Kişi NO11"; the expectations rely on both.
  void person(qint64 sic) { add_person(sic, QString::number(10000000000 + sic), "Kişi", "NO" + QString::number(sic)); }
  void active(const schema::Fpkad& c) { ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString(); }
  // Copies only the unit, title and degree fields into the leavers' table. Anything else set on
  // the cadre record, such as its dates or former title, is not carried over.
  void leaver(const schema::Fpkad& c) {
    schema::Fterk r;
    r.SIC_NUM = c.SIC_NUM;
    r.KAD_ANA = c.KAD_ANA;
    r.KAD_ALT = c.KAD_ALT;
    r.KAD_ABD = c.KAD_ABD;
    r.KAD_UNV = c.KAD_UNV;
    r.GOR_ANA = c.GOR_ANA;
    r.GOR_UNV = c.GOR_UNV;
    r.KAD_DER = c.KAD_DER;
    ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
  }
  // Stores just the leaving event and no person or cadre record, so one person can have several
  // events, or an event with no record behind it.
  void left(qint64 sic, const QDate& day, const QString& reason = "İstifa") {
    schema::Fayri a;
    a.SIC_NUM = sic;
    a.AYR_TAR = day;
    a.ACIK = reason;
    ASSERT_EQ(t->add(a), 0) << t->driver_text().toStdString();
  }
  // The widest choice: title codes 1 to 999 and unit codes 1 to 99 cover everything the fixture
  // adds. Fields not set here keep their defaults, and the cases narrow a copy.
  AyrcetChoice every() const {
    AyrcetChoice c;
    c.from = from;
    c.to = to;
    c.unv1 = 1;
    c.unv2 = 999;
    c.fak1 = 1;
    c.fak2 = 99;
    return c;
  }
  // The university of the cases: leavers, a rejoined one, a move, the faulty rows.
  void leavers() {
    person(11);
    leaver(cadre(11));
    left(11, from);
    left(11, to, "Emeklilik");  // twice in the range: listed twice
    person(12);
    schema::Fpkad again = cadre(12);
    // Degree 4 and no lower units set this record apart from the plain one, so the row shows that
    // it was filled from the active record.
    again.KAD_DER = 4;
    again.KAD_ALT = again.KAD_ABD = 0;
    active(again);  // left, then active again
    left(12, QDate(2024, 3, 15));
    person(13);
    schema::Fpkad odd = cadre(13);
    // Title 777 also serves the duty title filter, where it has to pick out this person alone
    // among the leavers.
    odd.GOR_UNV = 777;  // no funv row
    leaver(odd);
    left(13, QDate(2024, 3, 10));
    left(14, QDate(2024, 3, 11));  // neither record
    schema::Fpkad nameless = cadre(15);
    leaver(nameless);  // no identity row
    left(15, QDate(2024, 3, 12));
    person(16);
    schema::Fpkad moved = cadre(16);
    // No leaving event is added for this person. The row has to come from the active record
    // itself: administrative title 250, former duty title 120, and a cadre date on the last day of
    // the range.
    moved.KAD_UNV = 250;
    moved.ESK_GOR_UNV = 120;
    moved.KAD_TAR = to;
    moved.KAD_ANA = 5;
    moved.KAD_ALT = moved.KAD_ABD = 0;
    active(moved);
    left(11, from.addDays(-1));  // before the range
    load_lists();
  }
  // The row function is called afresh each time; pass a fill to get the messages about the rows
  // left out as well.
  std::vector<AyrcetRow> rows(const AyrcetChoice& c, ChangeTableFill* f = nullptr) {
    return ayrcet_rows(t.db(), state.code_lists.get(), c, f);
  }
  static std::vector<qint64> numbers(const std::vector<AyrcetRow>& rows) {
    std::vector<qint64> out;
    for (const AyrcetRow& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
};

// Checks first who is listed under each filter, then the texts of the rows, then the statement
// budget.
TEST_F(ChangeTables, LeaversAndMovesToAnAdministrativeTitle) {
  leavers();
  struct Case {
    const char* what;
    std::function<void(AyrcetChoice&)> set;
    std::vector<qint64> listed;
  };
  // Leavers come in order of their leaving day, so 11 appears on the 1st and again on the 31st
  // around 13 on the 10th, and the move follows. The title range 200 to 200 matches no leaver, yet
  // 16 stays because moves are not tested against it. Unit range 3 to 3 drops 16, whose cadre unit
  // is 5, and the one-day range drops it because its date is the 31st.
  const Case cases[] = {
      {"leavers entirely, then the move", [](AyrcetChoice&) {}, {11, 13, 11, 16}},
      {"the box unchecked lists the one active again", [](AyrcetChoice& c) { c.entirely_only = false; },
       {11, 13, 12, 11, 16}},
      {"the cadre title range leaves out all but the move", [](AyrcetChoice& c) { c.unv1 = c.unv2 = 200; }, {16}},
      {"the duty title range", [](AyrcetChoice& c) { c.title_basis = 2; c.unv1 = c.unv2 = 777; }, {13, 16}},
      {"the unit range applies to the move too", [](AyrcetChoice& c) { c.fak1 = c.fak2 = 3; }, {11, 13, 11}},
      {"a one-day range", [](AyrcetChoice& c) { c.to = c.from; }, {11}},
  };
  for (const Case& c : cases) {
    // Every case starts from a fresh wide choice, so the narrowing of one case cannot leak into
    // the next.
    AyrcetChoice ch = every();
    c.set(ch);
    EXPECT_EQ(numbers(rows(ch)), c.listed) << c.what;
  }

  AyrcetChoice ch = every();
  // With the box off there are five rows, and the indexes below mean: 0 is 11 on 1 March, 1 is 13,
  // 2 is 12, 3 is 11 on 31 March, 4 is the move of 16.
  ch.entirely_only = false;
  ChangeTableFill fill;
  const std::vector<AyrcetRow> r = rows(ch, &fill);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(fill.problems, (QStringList{"14 nolu kişi ayrılmış fpkad ve fterk bilgilerini kontrol ediniz..",
                                        "15 nolu kişinin kimliği yok.."}));
  // The X marks a row taken from the leavers' table; person 12, filled from the active record, has
  // an empty mark below.
  EXPECT_EQ(r[0].DR, "X");
  EXPECT_EQ(r[0].UNV_ADI, "Araştırma Görevlisi") << "the duty title, though the range tested the cadre title";
  EXPECT_EQ(r[0].HIZ_ADI, "Tıp Fakültesi");
  EXPECT_EQ(r[0].ABD_ADI, "Anatomi");
  EXPECT_EQ(r[0].AYR_TAR, "01/03/2024");
  EXPECT_EQ(r[0].ACIK, "İstifa");
  EXPECT_EQ(r[0].AD_SOY, "Kişi NO11");
  EXPECT_EQ(r[0].TC_NUM, "10000000011");
  EXPECT_EQ(r[1].UNV_ADI, "---") << "a title code without a funv row";
  EXPECT_EQ(r[2].DR, "");
  EXPECT_EQ(r[2].KAD_DER, 4) << "the active record's degree";
  EXPECT_EQ(r[2].ABD_ADI, "") << "a unit without sub-unit and department";
  EXPECT_EQ(r[4].ACIK, "İdari ünvana geçti");
  EXPECT_EQ(r[4].UNV_ADI, "Araştırma Görevlisi") << "the former duty title";
  EXPECT_EQ(r[4].HIZ_ADI, "Hukuk Fakültesi");
  EXPECT_EQ(r[4].AYR_TAR, "31/03/2024");
  // Place 2 reads the unit names from the duty unit, so the same first row changes from unit 3 to
  // unit 5.
  ch.unit_place = 2;
  EXPECT_EQ(rows(ch)[0].HIZ_ADI, "Hukuk Fakültesi") << "the duty unit's names";

  // An uncounted run comes first, so a statement needed only once would not be charged to the
  // budget measured next.
  rows(ch);
  // The events, the moves and the one title the login's lists lack.
  EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { rows(ch); }));
  // A range running backwards is refused, while one that starts and ends on the same day is
  // accepted.
  EXPECT_FALSE(change_table_dates_ok(to, from));
  EXPECT_TRUE(change_table_dates_ok(from, from));
}

// The texts use letters that take two bytes in UTF-8, so a cut at 30 bytes instead of 30
// characters would show up as a shorter text.
TEST_F(ChangeTables, LeaversTextsAreHeldAtTheirThirtyCharacters) {
  const QString long_name = QString(36, u'Ç');
  add_title(130, long_name);
  add_unit(7, 0, 0, QString(38, u'Ü'), 5, 1);
  add_unit(7, 1, 0, QString(38, u'Ö'), 6, 1);
  add_person(31, "10000000031", QString(20, u'Ş'), QString(20, u'İ'));
  schema::Fpkad c = cadre(31);
  c.KAD_ANA = 7;
  c.KAD_ALT = 1;
  // Without a department the lower unit name comes from sub-unit 7/1/0, the one made of Ö, and
  // that is the name expected to be cut.
  c.KAD_ABD = 0;
  c.GOR_UNV = 130;
  leaver(c);
  left(31, from);
  load_lists();
  const std::vector<AyrcetRow> r = rows(every());
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].UNV_ADI, long_name.left(30));
  EXPECT_EQ(r[0].HIZ_ADI, QString(30, u'Ü'));
  EXPECT_EQ(r[0].ABD_ADI, QString(30, u'Ö'));
  // First name, space and surname make 41 characters before the cut.
  EXPECT_EQ(r[0].AD_SOY.size(), 30);
}

TEST_F(ChangeTables, AppointedStaffByTheirDates) {
  struct Staff {
    qint64 sic;
    int title;
    QDate uni, kad;
    bool listed;
  };
  // For title 102 the entry date is ignored: 21 has it in range and is left out, 22 gets in by its
  // cadre date. For title 110 either date is enough: 23 enters by the cadre date, 24 by the entry
  // date, and 25 misses both by one day. Title 250 is left out even with both dates in range.
  const Staff staff[] = {
      {21, 102, from, QDate(2020, 1, 1), false},  // 102: the cadre date alone
      {22, 102, QDate(2020, 1, 1), to, true},
      {23, 110, QDate(), from, true},  // no entry date: by the cadre date
      {24, 110, to, QDate(2020, 1, 1), true},
      {25, 110, from.addDays(-1), to.addDays(1), false},
      {26, 250, from, from, false},  // not teaching staff
  };
  for (const Staff& s : staff) {
    person(s.sic);
    schema::Fpkad c = cadre(s.sic);
    c.KAD_UNV = s.title;
    c.UNI_TAR = s.uni;
    c.KAD_TAR = s.kad;
    // This day lies outside the range, so finding it in TARIH proves the printed date is the title
    // date and not one of the dates tested for the range.
    c.UNV_TAR = QDate(2023, 4, 5);
    // Only the former main unit is given; the row is then expected to repeat its name in the lower
    // unit column, unlike the leavers' table, which leaves that column empty.
    c.ESK_ANA = 5;
    c.ESK_GOR_UNV = 120;
    c.KAD_DER = 0;
    active(c);
  }
  // Qualifies by title and entry date but has no identity row, so it must turn into a message
  // instead of a row.
  schema::Fpkad nameless = cadre(27);
  nameless.UNI_TAR = from;
  active(nameless);
  load_lists();
  ChangeTableFill fill;
  const std::vector<OgrcetRow> r = ogrcet_rows(t.db(), state.code_lists.get(), from, to, &fill);
  std::vector<qint64> got;
  for (const OgrcetRow& o : r) got.push_back(o.SIC_NUM);
  EXPECT_EQ(got, (std::vector<qint64>{22, 23, 24}));
  EXPECT_EQ(fill.problems, QStringList{"27 nolu kişinin kimliği yok.."});
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[0].HIZ_ADI2, "Tıp Fakültesi");
  EXPECT_EQ(r[0].ABD_ADI2, "Anatomi");
  EXPECT_EQ(r[0].HIZ_ADI1, "Hukuk Fakültesi");
  EXPECT_EQ(r[0].ABD_ADI1, "Hukuk Fakültesi") << "the main unit's name without lower levels";
  EXPECT_EQ(r[0].UNV_ADI1, "Araştırma Görevlisi");
  EXPECT_EQ(r[0].KAD_DER1, 0);
  EXPECT_EQ(r[0].TARIH, QDate(2023, 4, 5));
  // The staff and title 102, which the login's lists lack, asked once for all its rows.
  EXPECT_TRUE(sends_at_most(t.db(), 2, [&] { ogrcet_rows(t.db(), state.code_lists.get(), from, to); }));

  // The workbook is written out and read back, so the checks see what a saved sheet holds. Data
  // starts on row 5, which puts 22, 23 and 24 on rows 5 to 7.
  const BuiltSheet back = written_and_read(ogrcet_workbook(r, QDate(2024, 4, 1)));
  const sheet::Worksheet& ws = back.book.sheet();
  EXPECT_EQ(back.grid.text(2, 13), "01/04/2024");
  EXPECT_EQ(back.grid.text(3, 8), "İşgal Ettiği Kadro");
  EXPECT_TRUE(merged(ws, "H3:K3"));
  EXPECT_EQ(back.grid.text(5, 2), "10000000022");
  EXPECT_EQ(back.grid.text(5, 4), "Hukuk Fakültesi");
  EXPECT_EQ(back.grid.text(5, 8), "") << "the old degree 0 left empty";
  EXPECT_EQ(back.grid.text(5, 10), "0") << "the new degree written as 0";
  EXPECT_EQ(back.grid.text(5, 12), "Daimi");
  EXPECT_EQ(back.grid.text(7, 13), "05/04/2023");
  // Row 7 is the last data row, so it carries the closing bottom line from column 2 to column 13.
  EXPECT_TRUE(has_edge(ws, 7, 2, bottom) && has_edge(ws, 7, 13, bottom));
  EXPECT_TRUE(edge_before(ws, 3, 4) && !edge_before(ws, 3, 5)) << "E's line from row 4 only";
  EXPECT_TRUE(edge_before(ws, 7, 14));
}

TEST_F(ChangeTables, LeaversSheetHidesTheNumbersUnlessAsked) {
  const std::vector<AyrcetRow> none;
  const BuiltSheet empty = written_and_read(ayrcet_workbook(none, false, QDate(2024, 4, 1)));
  const sheet::Worksheet& e = empty.book.sheet();
  EXPECT_DOUBLE_EQ(e.width_of(1), 0) << "column A hidden";
  EXPECT_EQ(empty.grid.text(4, 1), "");
  EXPECT_EQ(empty.grid.text(4, 2), "Birim");
  EXPECT_EQ(empty.grid.text(2, 1), "AYRILAN ÖĞRETİM ELEMANLARININ KADRO DEĞİŞİKLİK CETVELİ");
  EXPECT_EQ(empty.grid.text(2, 9), "01/04/2024");
  // The table has nine columns; the tenth step checks the line that closes the ninth on its right.
  for (int c = 1; c <= 10; ++c) EXPECT_TRUE(edge_before(e, 4, c)) << "the empty table's lines on row 4: " << c;
  EXPECT_FALSE(edge_before(e, 5, 2));
  EXPECT_EQ(empty.grid.row_count(), 4);

  std::vector<AyrcetRow> rows(2);
  // The values are given by position: registry number, identity number, mark, name, unit, lower
  // unit, degree, title, date, reason, then three unit codes. Inserting or reordering fields in
  // AyrcetRow shifts them.
  rows[0] = {123456, "1", "X", "Ad Soy", "Birim", "Abd", 0, "Unvan", "01/03/2024", "İstifa", 3, 1, 2};
  rows[1] = {7, "2", "", "İki", "B", "", 5, "U", "02/03/2024", "Nakil", 3, 0, 0};
  const BuiltSheet back = written_and_read(ayrcet_workbook(rows, true, QDate(2024, 4, 1)));
  const sheet::Worksheet& ws = back.book.sheet();
  EXPECT_DOUBLE_EQ(ws.width_of(1), 7);
  EXPECT_EQ(back.grid.text(4, 1), "Sicil");
  EXPECT_EQ(back.grid.number(5, 1), 123456);
  // The sheet's column order differs from the row's: the units come straight after the registry
  // number, ahead of the identity number and the name.
  const QStringList second = {"7", "B", "", "2", "İki", "5", "U", "02/03/2024", "Nakil"};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(back.grid.text(6, c), second[c - 1]) << c;
  EXPECT_EQ(back.grid.text(5, 6), "") << "degree 0 left empty";
  EXPECT_TRUE(has_edge(ws, 5, 9, bottom) && has_edge(ws, 6, 1, bottom));
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Landscape);
  EXPECT_TRUE(ws.page().center_horizontally);
}

// The opening bounds are named by the title and unit lookups, also a title the
// drop list of titles leaves out (its order code above that list's).
TEST_F(ChangeTables, LeaversWindowNamesItsDefaultBounds) {
  add_title(312, "Uzman Yardımcısı");
  // Must run before load_lists(), otherwise the lists would be read with the old order code and
  // the title would not be missing from the drop list.
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Funv::def()) + " SET XYZ_KOD = 5000 WHERE UNV_KOD = 312"), 0);
  load_lists();
  ASSERT_EQ(state.code_lists->title_code_bounds.last, 312);
  with_screen([](frame::ScreenContext& c) { ayrcet(c); }, [&](QDialog* d) {
    struct Case {
      const char* drop;
      const char* code;
      QString name, number;
    };
    // The title bounds open at the lowest and highest codes, 110 and 312. The lower unit bound
    // opens at 1 although the lowest unit is 3, while the upper one is the highest unit, 5.
    const Case cases[] = {{"UNV_ADI1", "UNV1", "Profesör", "110"},
                          {"UNV_ADI2", "UNV2", "Uzman Yardımcısı", "312"},
                          {"FAK_ADI1", "FAK1", "", "1"},  // no unit 1: its name is empty
                          {"FAK_ADI2", "FAK2", "Hukuk Fakültesi", "5"}};
    for (const Case& c : cases) {
      EXPECT_EQ(child<QComboBox>(d, c.drop)->currentText(), c.name) << c.drop;
      EXPECT_EQ(text_of(d, c.code), c.number) << c.code;
    }
  });
}

// Follows one window through a refused range, a fill, moves, a change, an addition, a deletion and
// the export. Each step starts from the order the previous one left, so inserting a step changes
// the row indexes after it.
TEST_F(ChangeTables, LeaversWindowEditsThroughThePanel) {
  leavers();
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { ayrcet(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QString(18, ' ') + "AYRILANLARIN  CETVELİ ( 114 - ayrcet )");
    EXPECT_TRUE(child<QCheckBox>(d, "DDD")->isChecked());
    child<QDateEdit>(d, "TR1")->setDate(to);
    child<QDateEdit>(d, "TR2")->setDate(from);
    press(d, "BBUL");
    EXPECT_EQ(prompts.texts(), QStringList{"Tarih1, tarih2 den büyük olamaz.."});
    child<QDateEdit>(d, "TR1")->setDate(from);
    child<QDateEdit>(d, "TR2")->setDate(to);
    // Drops the date warning, so that the single box counted below can only come from the fill.
    prompts.clear();
    EXPECT_TRUE(sends_at_most(t.db(), 3, 6, [&] { press(d, "BBUL"); }));
    ASSERT_EQ(prompts.texts().size(), 1) << "the rows left out told in one box";
    EXPECT_TRUE(prompts.texts()[0].contains("15 nolu kişinin kimliği yok.."));
    // The cast is not checked at run time; it holds only while ayrcet opens its window as a
    // PersonListScreen.
    auto* screen = static_cast<person::PersonListScreen*>(d);
    auto* list = child<ui::ListBox>(d, "ACLST");
    auto order = [&] {
      std::vector<qint64> o;
      for (const auto& r : screen->shown_rows()) o.push_back(r.sic_num);
      return o;
    };
    ASSERT_EQ(order(), (std::vector<qint64>{11, 13, 11, 16}));
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "4");
    expect_fits_screen(d);
    screenshot(d, "ayrcet.png");

    // The whole block of edits has a budget of zero statements: moving, changing, adding and
    // deleting work on the shown rows and leave the database alone.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] {
      click_row(list, 1);
      EXPECT_EQ(text_of(d, "UNV_ADI"), "---");
      // Row 1, person 13, trades places with row 0 and stays selected, so the next press already
      // acts on the first row and must change nothing.
      press(d, "BUP");
      EXPECT_EQ(order(), (std::vector<qint64>{13, 11, 11, 16}));
      EXPECT_EQ(screen->selected_sic_num(), 13);
      press(d, "BUP");
      EXPECT_EQ(order(), (std::vector<qint64>{13, 11, 11, 16})) << "up on the first row";
      click_row(list, 3);
      press(d, "BDOWN");
      EXPECT_EQ(order(), (std::vector<qint64>{13, 11, 11, 16})) << "down on the last row";
      click_row(list, 0);
      type(d, "AD_SOY", "Düzeltilen");
      type(d, "KAD_DER", "7");
      // The order checked after the addition still begins with 13, which shows that 999 was
      // ignored.
      type(d, "SIC_NUM", "999");  // not taken by a change
      press(d, "BATA");
      EXPECT_EQ(list->list()->display_text(0, 3).trimmed(), "Düzeltilen");
      EXPECT_EQ(list->list()->display_text(0, 2).trimmed(), "X") << "the mark stays";
      // Only the name is typed again; the degree 7 is still in the panel from the change before,
      // and the added row takes it over.
      type(d, "AD_SOY", "Eklenen");
      press(d, "BEKLE");
      EXPECT_EQ(order(), (std::vector<qint64>{13, 11, 11, 16, 13})) << "add copies the current row with the panel";
      EXPECT_EQ(list->list()->display_text(4, 3).trimmed(), "Eklenen");
      EXPECT_EQ(list->list()->display_text(4, 6).trimmed(), "7");
      EXPECT_EQ(screen->selected_sic_num(), 13);
      press(d, "BSIL");  // the added row, selected
    }));
    ASSERT_EQ(order(), (std::vector<qint64>{13, 11, 11, 16}));
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "4") << "the count of the fill";

    // Without this box the registry numbers stay out of the sheet, and the check of cell 5,1 below
    // would find none.
    child<QCheckBox>(d, "SC")->setChecked(true);
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); }));
    // Sheet row 5 is the first shown row, with its edited name, and row 8 is the fourth, the move
    // to an administrative title.
    const BuiltSheet back = written_and_read(screen->decl().sheet(*screen));
    EXPECT_EQ(back.grid.text(5, 5), "Düzeltilen");
    EXPECT_EQ(back.grid.number(5, 1), 13);
    EXPECT_EQ(back.grid.text(8, 9), "İdari ünvana geçti");
  });
}

TEST_F(ChangeTables, AppointedWindowWritesTheWholePanel) {
  person(22);
  schema::Fpkad c = cadre(22);
  // The test presses the fill button without touching the dates, so the entry date is today's in
  // order to fall within the range the window opens with.
  c.UNI_TAR = QDate::currentDate();
  active(c);
  person(23);
  c = cadre(23);
  c.UNI_TAR = QDate::currentDate();
  active(c);
  load_lists();
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { ogrcet(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "   ATANAN ÖĞRETİM ELEMANLARININ KADRO DEĞİŞİKLİK CETVELİ ( 113 - ogrcet )");
    press(d, "BBUL");
    auto* screen = static_cast<person::PersonListScreen*>(d);
    auto* list = child<ui::ListBox>(d, "OCLST");
    ASSERT_EQ(list->list()->size(), 2);
    click_row(list, 0);
    // Unlike the leavers' window, this one writes the panel's registry number into the row, so 22
    // becomes 555.
    type(d, "SIC_NUM", "555");
    type(d, "KAD_DER1", "3");
    type(d, "TARIH", "02/01/2020");
    press(d, "BATA");
    EXPECT_EQ(screen->shown_rows()[0].sic_num, 555) << "ATA takes the registry number too";
    EXPECT_EQ(list->list()->display_text(0, 7).trimmed(), "3");
    EXPECT_EQ(list->list()->display_text(0, 11).trimmed(), "02/01/2020");
    // The edited row moves from index 0 to 1 and the selection goes with it.
    press(d, "BDOWN");
    EXPECT_EQ(screen->selected_sic_num(), 555);
    EXPECT_EQ(screen->shown_rows()[1].sic_num, 555);
    expect_fits_screen(d);
    const BuiltSheet back = written_and_read(screen->decl().sheet(*screen));
    // Data begins on sheet row 5, so the edited row, now second, is expected on row 6.
    EXPECT_EQ(back.grid.text(6, 8), "3") << "the sheet follows the edited order";
    EXPECT_EQ(back.grid.text(6, 13), "02/01/2020");
  });
}

}  // namespace
