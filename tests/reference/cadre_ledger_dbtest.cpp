// The cadre ledger: its list and filters, the form, deletion with renumbering,
// the F5 repair, the person view, the per-faculty listing and the proposal.
#include <gtest/gtest.h>

#include <numeric>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSpinBox>

#include "tests/support/rights.h"
#include "tests/support/statement_count.h"
#include "frame/screen_registry.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reference/pdef.h"
#include "reference/pdef_listings.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace reference;

namespace {

// Checks the cadre ledger at two levels: directly through its load, delete, print, faculty listing
// and proposal functions, and through the pdef screen driven by control name. Tests build
// positions and holder records on a small tree of units, act on them, and then compare the list on
// screen with the rows in the database. Numbering is the shared concern: a cadre's positions must
// run from 1 without gaps or duplicates after a deletion, and KTS identifies a position while its
// number changes. Some tests also limit how many statements may be sent. The column constants
// index the cells of a ledger list row.
enum Column { col_sn = 10, col_sic = 11, col_name = 12, col_opener = 14, col_basis = 15, col_eme = 16, col_eme_date = 17 };

// Holds the database, login state and KTS counter of one test. Units and titles are ready after
// SetUp; positions and holder records are added by the test itself.
class Ledger : public ::testing::Test {
 protected:
  void SetUp() override {
    state.UAD = "tester";
    state.rights = rights_with(ledger_rights_group, "1111");
    // A unit is addressed by three numbers, with zeros below its own level: 4/0/0 is the faculty,
    // 4/1/0 a unit under it and 4/1/2 a unit under that. Unit 86 stands apart for the proposal
    // test.
    for (auto [a, b, c, name] : {std::tuple{4, 0, 0, "MÜHENDİSLİK FAKÜLTESİ"}, std::tuple{4, 1, 0, "İNŞAAT BÖLÜMÜ"},
                                 std::tuple{4, 1, 2, "YAPI ANABİLİM DALI"}, std::tuple{4, 2, 0, "MAKİNE BÖLÜMÜ"},
                                 std::tuple{86, 0, 0, "HASTANE"}}) {
      schema::Fhiz u;
      u.ANA_H = a;
      u.ALT_H = b;
      u.ABD_H = c;
      u.HIZ_ADI = QString::fromUtf8(name);
      u.AKT = 1;
      ASSERT_EQ(t->add(u), 0);
    }
    for (auto [code, name, cls] : {std::tuple{106, "ARAŞTIRMA GÖREVLİSİ", "AR"}, std::tuple{202, "MEMUR", "GİH"}}) {
      schema::Funv f;
      f.UNV_KOD = code;
      f.UNV_ADI = QString::fromUtf8(name);
      f.SIN_ADI = QString::fromUtf8(cls);
      f.XYZ_KOD = code;
      ASSERT_EQ(t->add(f), 0);
    }
  }

  // Stores a position of title 202 and returns it as stored, so that a test can later use it as
  // the old row of a put or as the row to delete. A zero sic makes a vacant position with no name.
  // KTS counts up by one per call, which makes it unique within a test.
  schema::Pdef position(qint64 ana, qint64 alt, qint64 abd, qint64 der, qint64 sir, qint64 sic = 0, qint64 uni = 1) {
    schema::Pdef p;
    p.ANA_K = ana;
    p.ALT_K = alt;
    p.ABD_K = abd;
    p.UNV_KOD = 202;
    p.KAD_DER = der;
    p.SIR_NUM = sir;
    p.SIC_NUM = sic;
    p.AD_SOY = sic ? QStringLiteral("Kişi %1").arg(sic) : QString();
    p.KTS = ++kts;
    p.UNI = uni;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(t->add(p), 0);
    return p;
  }

  // Adds the personnel side of a position: the person's record naming the cadre held. The ledger
  // takes the pay tracks from here, so EME_DER 3 and EME_KAD 2 show as 3/2, and the proposal takes
  // the opener's name from KIM_ACI.
  void holder_record(qint64 sic, qint64 ana, qint64 alt, qint64 abd, qint64 der) {
    schema::Fpkad f;
    f.SIC_NUM = sic;
    f.CAL_KOD = 1;
    f.KAD_ANA = ana;
    f.KAD_ALT = alt;
    f.KAD_ABD = abd;
    f.KAD_UNV = 202;
    f.KAD_DER = der;
    f.EME_DER = 3;
    f.EME_KAD = 2;
    f.EME_TAR = QDate(2021, 6, 1);
    f.KIM_ACI = QStringLiteral("Önceki %1").arg(sic);
    ASSERT_EQ(t->add(f), 0);
  }

  // The numbers of a cadre's positions in the table, in order.
  std::vector<qint64> numbers(qint64 ana, qint64 alt, qint64 abd, qint64 der) {
    // Title and campus are not part of the condition, so a test using this keeps to one title and
    // one campus within the cadre it asks for.
    std::vector<qint64> out;
    for (const auto& p : t->rows<schema::Pdef>("WHERE ANA_K = :a AND ALT_K = :b AND ABD_K = :c AND KAD_DER = :d ORDER BY SIR_NUM",
                                               {{":a", ana}, {":b", alt}, {":c", abd}, {":d", der}}))
      out.push_back(p.SIR_NUM);
    return out;
  }

  // Opens the ledger on the given cadre, or on none when the key is empty. The steps are queued
  // before pdef() because it returns after the dialog is closed, and BCIKIS is pressed even when
  // an ASSERT ends the steps early.
  void run(const CadreKey& cadre, const std::function<void(QDialog*, ui::ListBox*)>& steps) {
    frame::ScreenContext c{t.db(), state, nullptr};
    on_next_dialog([&](QDialog* d) {
      steps(d, child<ui::ListBox>(d, "LST"));
      press(d, "BCIKIS");
    });
    pdef(c, cadre);
  }

  static QString cell(ui::ListBox* l, int row, int column) { return l->list()->display_text(row, column); }
  // Finds the first row with this registry number, so it suits lists where a person appears once.
  // A missing person fails the test and gives -1. Look the row up again after a deletion or
  // reload, since indexes shift.
  static int row_of(ui::ListBox* l, qint64 sic) {
    for (int i = 0; i < l->list()->size(); ++i)
      if (l->list()->row(i).at(col_sic).toLongLong() == sic) return i;
    ADD_FAILURE() << "no row of " << sic;
    return -1;
  }

  TestDb t;
  frame::LoginState state;
  qint64 kts = 0;
};

TEST_F(Ledger, LoadsByUnitModeRegistryNumberAndCampus) {
  // Person 701 holds two positions, in different units, degrees and campuses, but has a holder
  // record just for the first. That lets the person search, the campus option and the missing pay
  // tracks be told apart.
  position(4, 0, 0, 5, 1, 701);
  position(4, 1, 0, 5, 1);
  position(4, 1, 2, 5, 1, 702);
  position(4, 1, 2, 6, 1, 701, 2);
  holder_record(701, 4, 0, 0, 5);

  LedgerSelection s;
  const auto every = *ledger_load(t.db(), s);
  ASSERT_EQ(every.size(), 4u);  // no unit: every row of both campuses
  // A unit's names travel on its first row; every row of it is named.
  EXPECT_EQ(every[2].HIZ_ADI, every[3].HIZ_ADI);
  // A single row read again through ledger_entry must carry the same unit name as it does in the
  // full load.
  EXPECT_EQ(every[3].HIZ_ADI, ledger_entry(t.db(), every[3].row).HIZ_ADI);
  EXPECT_NE(every[3].HIZ_ADI, every[0].HIZ_ADI);
  s.ana = 4;
  auto faculty = *ledger_load(t.db(), s);
  // With ana set and alt and abd left at zero, the selection means unit 4/0/0 itself and not the
  // units below it.
  ASSERT_EQ(faculty.size(), 1u);  // the faculty's own positions only
  EXPECT_EQ(faculty[0].EME, "3/2");
  EXPECT_EQ(faculty[0].EME_TAR, "01/06/2021");
  EXPECT_EQ(faculty[0].UNV_ADI, "MEMUR");
  EXPECT_EQ(faculty[0].HIZ_ADI, QString::fromUtf8("MÜHENDİSLİK FAKÜLTESİ"));
  s.alt = 1;
  s.abd = 2;
  auto department = *ledger_load(t.db(), s);
  ASSERT_EQ(department.size(), 1u);  // campus 2 waits for its option
  EXPECT_EQ(department[0].EME, "");  // a holder without a cadre record has no pay tracks
  s.campus = 2;
  EXPECT_EQ(ledger_load(t.db(), s)->size(), 1u);
  // No value is different from an empty list: the selection itself is incomplete, because abd is
  // still 2 while alt is now 0.
  s.alt = 0;  // a department without its sub-unit reads nothing
  EXPECT_FALSE(ledger_load(t.db(), s).has_value());

  LedgerSelection person;
  person.sic_num = 701;
  EXPECT_EQ(ledger_load(t.db(), person)->size(), 2u);  // anywhere, either campus
  // The degree narrows a person search too: of 701's positions in degrees 5 and 6, one is left.
  person.degree = 6;
  EXPECT_EQ(ledger_load(t.db(), person)->size(), 1u);
}

TEST_F(Ledger, OpensOnAPassedCadreAndDeletesWithRenumbering) {
  for (int n = 1; n <= 3; ++n) position(4, 1, 2, 5, n, 710 + n);
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run({4, 1, 2, 202, 5}, [&](QDialog* d, ui::ListBox* l) {
    ASSERT_EQ(l->list()->size(), 3);
    // After a search the button shows the number of positions found.
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "3");
    l->select_row(row_of(l, 712));
    // Removing number 2 of three moves person 713 from 3 to 2, while 711 keeps 1. The list must
    // show this without a new search, and the table is checked separately after the screen is
    // closed.
    press(d, "BSIL");
    ASSERT_EQ(l->list()->size(), 2);
    EXPECT_EQ(cell(l, row_of(l, 711), col_sn), "1");
    EXPECT_EQ(cell(l, row_of(l, 713), col_sn), "2");
  });
  EXPECT_EQ(numbers(4, 1, 2, 5), (std::vector<qint64>{1, 2}));
  auto rows = t->rows<schema::Pdef>("WHERE SIC_NUM = 713");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].SIR_NUM, 2);
}

TEST_F(Ledger, ADeleteLeavesTheChoicesOnTheDeletedRowsUnitAndDegree) {
  position(4, 1, 2, 5, 1, 701);
  position(4, 1, 0, 6, 1, 701);
  position(4, 1, 0, 6, 2, 702);
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  // The search is by person, so the screen starts with no unit or degree chosen. After the
  // deletion both must come from the deleted row.
  run({}, [&](QDialog* d, ui::ListBox* l) {
    type(d, "SIC_NUM", "701");
    press(d, "BBUL");
    ASSERT_EQ(l->list()->size(), 2);
    for (int i = 0; i < l->list()->size(); ++i)
      if (l->list()->row(i).at(9).toLongLong() == 6) l->select_row(i);
    press(d, "BSIL");
    EXPECT_EQ(child<QSpinBox>(d, "KAD_DER")->value(), 6);
    EXPECT_TRUE(child<QComboBox>(d, "HIZ_KOD")->currentText().contains(QString::fromUtf8("İNŞAAT BÖLÜMÜ")));
    type(d, "SIC_NUM", "");
    press(d, "BBUL");  // the cadre of the deleted row
    // With the person cleared, the search uses the unit and degree left behind, 4/1/0 and degree
    // 6. Person 702 is what remains there; 701's other position, in 4/1/2, must not appear.
    ASSERT_EQ(l->list()->size(), 1);
    EXPECT_EQ(cell(l, 0, col_sic), "702");
  });
}

TEST_F(Ledger, RenumberingBehindAFilterKeepsEveryNumberUnique) {
  // Position 1 is reserved and hidden by " Rezerve kadroları gösterme".
  schema::Pdef reserved = position(4, 1, 2, 5, 1);
  reserved.REZ = QString::fromUtf8("Rektörlük oluru ile rezerve");
  schema::Pdef as_added = reserved;
  as_added.REZ.clear();
  // put takes the row as it is stored first and the new row second, so a copy without the
  // reservation text has to be passed as the old one.
  ASSERT_EQ(t->put(as_added, reserved), 0);
  position(4, 1, 2, 5, 2, 722);
  position(4, 1, 2, 5, 3, 723);
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run({4, 1, 2, 202, 5}, [&](QDialog* d, ui::ListBox* l) {
    child<QCheckBox>(d, "RKG")->setChecked(true);
    press(d, "BBUL");
    ASSERT_EQ(l->list()->size(), 2);
    l->select_row(row_of(l, 722));
    press(d, "BSIL");
    ASSERT_EQ(l->list()->size(), 1);
    // The remaining visible row moves from 3 to 2, not to 1. Counting the visible rows alone would
    // give it 1, which the hidden reserved position already holds.
    EXPECT_EQ(cell(l, 0, col_sn), "2");
  });
  // The confirmation is the single prompt, so the renumbering did not end in an error message.
  EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8("Silinmesinden Eminmisiniz..!")});
  EXPECT_EQ(numbers(4, 1, 2, 5), (std::vector<qint64>{1, 2}));
  schema::Pdef kept = reserved;
  ASSERT_EQ(t->get(kept), 0);
  EXPECT_EQ(kept.KTS, reserved.KTS);  // the hidden position keeps number 1
}

TEST_F(Ledger, RenumberingCopesWithANumberZeroFromOldData) {
  // The cadre starts as 0, 1, 3. Deleting 3 leaves 0 and 1, which must become 1 and 2: the first
  // moves onto a number the second still holds, so the two changes cannot be treated as
  // independent.
  const schema::Pdef zero = position(4, 1, 2, 5, 0, 730);
  position(4, 1, 2, 5, 1, 731);
  const schema::Pdef third = position(4, 1, 2, 5, 3, 733);
  LedgerDelete d = ledger_delete(t.db(), state, third, false);
  ASSERT_TRUE(d.ok()) << d.message.toStdString();
  EXPECT_EQ(numbers(4, 1, 2, 5), (std::vector<qint64>{1, 2}));
  // The result lists the remaining positions in number order, so the former zero comes first.
  ASSERT_EQ(d.renumbered.size(), 2u);
  EXPECT_EQ(d.renumbered[0].KTS, zero.KTS);
  EXPECT_EQ(d.renumbered[0].SIR_NUM, 1);
}

TEST_F(Ledger, DeletingFromAHundredPositionCadreRenumbersInAtMostTenStatements) {
  std::vector<schema::Pdef> cadre;
  // Numbers divisible by three are vacant, so the renumbering has to handle rows with and without
  // a holder.
  for (int n = 1; n <= 100; ++n) cadre.push_back(position(4, 1, 2, 5, n, n % 3 ? 800 + n : 0));
  position(4, 1, 2, 6, 1, 990);  // another cadre keeps its numbers
  LedgerDelete d;
  // One update per position would need about 99 statements. The limit of ten holds the work to
  // statements that cover many rows at once.
  EXPECT_TRUE(sends_at_most(t.db(), 10, [&] { d = ledger_delete(t.db(), state, cadre[1], false); }));
  ASSERT_TRUE(d.ok()) << d.message.toStdString();
  std::vector<qint64> expected(99);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(numbers(4, 1, 2, 5), expected);
  EXPECT_EQ(numbers(4, 1, 2, 6), std::vector<qint64>{1});
  // The result covers all 99 remaining positions, including the first, whose number stays 1. A
  // caller can refresh its list by KTS from this alone.
  ASSERT_EQ(d.renumbered.size(), 99u);
  EXPECT_EQ(d.renumbered[0].KTS, cadre[0].KTS);
  // cadre[1], number 2, was deleted, so cadre[2] follows cadre[0] in the result and goes from 3 to
  // 2.
  EXPECT_EQ(d.renumbered[1].KTS, cadre[2].KTS);
  EXPECT_EQ(d.renumbered[1].SIR_NUM, 2);
  // Looked up by KTS, the former number 100 now has 99 and still has its holder, so the numbers
  // moved with their rows and the people were not shifted between positions.
  auto moved = t->rows<schema::Pdef>("WHERE KTS = :k", {{":k", cadre[99].KTS}});
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].SIR_NUM, 99);
  EXPECT_EQ(moved[0].SIC_NUM, cadre[99].SIC_NUM);

  // A list row from before the renumbering: the position now holding its number is not deleted in its place.
  LedgerDelete stale = ledger_delete(t.db(), state, cadre[1], false);
  EXPECT_EQ(stale.code, db::status::not_found);
  EXPECT_EQ(numbers(4, 1, 2, 5), expected);
}

TEST_F(Ledger, TheWholeLedgerIsOneStatementAndItsPrintoutSendsNone) {
  for (int n = 1; n <= 30; ++n) {
    position(4, 1, 2, 5, n, 700 + n);
    holder_record(700 + n, 4, 1, 2, 5);
  }
  std::optional<std::vector<LedgerEntry>> all;
  // The holder details must arrive with the positions. A lookup per row would send thirty more
  // statements.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { all = ledger_load(t.db(), LedgerSelection{}); }));
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 30u);
  EXPECT_EQ(ledger_row_values(all->front()).at(col_eme_date).toString(), "01/06/2021");
  // Printing works from the entries already loaded, unit names and holder dates included, so a
  // field added to the printout has to be filled by the load.
  EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { ledger_print(*all, LedgerPrintOptions{}); }));
}

TEST_F(Ledger, RepairWritesFirstAndShowsWhatWasStored) {
  schema::Pdef p = position(4, 1, 2, 5, 1);
  // AD_KIM holds text that belongs in DAYANAK. The repair moves it there, replacing the old basis,
  // and leaves AD_KIM empty.
  schema::Pdef opened = p;
  opened.AD_KIM = QString::fromUtf8("Ahmet Öz (emekli)");
  opened.DAYANAK = "eski dayanak";
  ASSERT_EQ(t->put(p, opened), 0);
  schema::Pdef gone = position(4, 1, 2, 5, 2);
  ui::ScriptedPrompts prompts;
  run({4, 1, 2, 202, 5}, [&](QDialog*, ui::ListBox* l) {
    // The key event goes straight to the list, so the repair does not depend on which control has
    // the focus.
    auto f5 = [&] {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
      QApplication::sendEvent(l, &key);
    };
    l->select_row(0);
    f5();
    EXPECT_EQ(cell(l, 0, col_basis), QString::fromUtf8("Ahmet Öz (emekli)"));
    EXPECT_EQ(cell(l, 0, col_opener), "");
    // Deleted by another station meanwhile: the list does not pretend it was changed.
    ASSERT_EQ(t->del(gone), 0);
    l->select_row(1);
    f5();
    EXPECT_EQ(prompts.last_text(), QString::fromUtf8("Kayda ulaşılamadı.."));
  });
  // The key fields come from the copy and the rest is read again, so the checks below see the
  // stored row and not just the cells on screen.
  schema::Pdef now = opened;
  ASSERT_EQ(t->get(now), 0);
  EXPECT_EQ(now.DAYANAK, QString::fromUtf8("Ahmet Öz (emekli)"));
  EXPECT_EQ(now.AD_KIM, "");
}

TEST_F(Ledger, TheRepairNeedsNoChangeFlagAndMovesABlankOpenerTextToo) {
  schema::Pdef p = position(4, 1, 2, 5, 1);
  schema::Pdef based = p;
  based.DAYANAK = "eski dayanak";
  ASSERT_EQ(t->put(p, based), 0);
  // The third flag is 0 here, unlike in SetUp. The repair must still go through, and without a
  // prompt.
  state.rights = rights_with(ledger_rights_group, "1101");
  ui::ScriptedPrompts prompts;
  run({4, 1, 2, 202, 5}, [&](QDialog*, ui::ListBox* l) {
    l->select_row(0);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(l, &key);
    // An empty AD_KIM is moved like any other text, so the old basis is overwritten with nothing.
    // Skipping blank text would leave the old basis in place.
    EXPECT_EQ(cell(l, 0, col_basis), "");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
  schema::Pdef now = based;
  ASSERT_EQ(t->get(now), 0);
  EXPECT_EQ(now.AD_KIM, "");
  EXPECT_EQ(now.DAYANAK, "") << "the blank opener text is the basis now";
}

TEST_F(Ledger, PersonViewOpensTheHolderOfTheHighlightedPosition) {
  // Registry numbers run against position numbers: 900 is first and 800 second. A person picked by
  // the row's index in a list sorted by registry number would be the wrong one.
  position(4, 1, 2, 5, 1, 900);
  position(4, 1, 2, 5, 2, 800);
  holder_record(900, 4, 1, 2, 5);
  holder_record(800, 4, 1, 2, 5);
  std::vector<qint64> viewed;
  frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { viewed.push_back(sic); });
  run({4, 1, 2, 202, 5}, [&](QDialog* d, ui::ListBox* l) {
    l->select_row(row_of(l, 900));
    // The second list shows both holders of the cadre, not just the highlighted one.
    EXPECT_EQ(child<ui::ListBox>(d, "KADCALLISTE")->list()->size(), 2);
    press(d, "BKIMGOS");
    l->select_row(row_of(l, 800));
    press(d, "BKIMGOS");
  });
  // The recorder holds a reference to the local vector, so it is replaced before the test ends. A
  // later opening of this screen would otherwise write to a vector that is gone.
  frame::register_screen("kimgos", [](frame::ScreenContext&, qint64) {});
  EXPECT_EQ(viewed, (std::vector<qint64>{900, 800}));
}

TEST_F(Ledger, AClickedPositionShowsItsCadresCountsHoldersAndPerson) {
  // The two cadres differ in all three counts and in their number of holders, so values left over
  // from the previously clicked row cannot pass for the right ones.
  for (auto [der, ser, kul, bos] : {std::tuple{5, 4, 1, 3}, std::tuple{6, 2, 2, 0}}) {
    schema::Fkad f;
    f.ANA_K = 4;
    f.ALT_K = 1;
    f.ABD_K = 2;
    f.UNV_KOD = 202;
    f.KAD_DER = der;
    f.SER_SAY = ser;
    f.KUL_SAY = kul;
    f.BOS_SAY = bos;
    f.UNI = 1;
    ASSERT_EQ(t->add(f), 0);
  }
  position(4, 1, 2, 5, 1, 900);
  position(4, 1, 2, 6, 1, 800);
  position(4, 1, 2, 6, 2, 801);
  holder_record(900, 4, 1, 2, 5);
  holder_record(800, 4, 1, 2, 6);
  holder_record(801, 4, 1, 2, 6);
  std::vector<qint64> viewed;
  frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { viewed.push_back(sic); });
  // No cadre is passed, so the search lists both cadres together and a click can move from one to
  // the other.
  run({}, [&](QDialog* d, ui::ListBox* l) {
    press(d, "BBUL");
    auto* holders = child<ui::ListBox>(d, "KADCALLISTE");
    struct Expect {
      qint64 sic;
      const char *ser, *kul, *bos;
      int holders;
    };
    // The first row is clicked again at the end, to check that the counts, the holders and the
    // person also change back.
    for (const Expect& e : {Expect{900, "4", "1", "3", 1}, Expect{801, "2", "2", "0", 2}, Expect{900, "4", "1", "3", 1}}) {
      click_row(l, row_of(l, e.sic));
      EXPECT_EQ(l->current_row(), row_of(l, e.sic));
      EXPECT_EQ(text_of(d, "SER_SAY"), e.ser) << e.sic;
      EXPECT_EQ(text_of(d, "KUL_SAY"), e.kul) << e.sic;
      EXPECT_EQ(text_of(d, "BOS_SAY"), e.bos) << e.sic;
      EXPECT_EQ(holders->list()->size(), e.holders) << e.sic;
      press(d, "BKIMGOS");
    }
  });
  frame::register_screen("kimgos", [](frame::ScreenContext&, qint64) {});
  EXPECT_EQ(viewed, (std::vector<qint64>{900, 801, 900}));
}

TEST_F(Ledger, FitsALaptopScreenWithLongNames) {
  // Names as long as the university's longest, which drop lists would otherwise stretch to.
  schema::Fhiz u;
  u.ANA_H = 4;
  u.ALT_H = 3;
  // The long unit and title are not used by the position itself; they reach the screen through its
  // drop lists.
  u.HIZ_ADI = QString::fromUtf8("BİLGİSAYAR VE ÖĞRETİM TEKNOLOJİLERİ EĞİTİMİ BÖLÜMÜ EĞİTİM TEKNOLOJİLERİ ANABİLİM DALI");
  u.AKT = 1;
  ASSERT_EQ(t->add(u), 0);
  schema::Funv f;
  f.UNV_KOD = 315;
  f.UNV_ADI = QString::fromUtf8("ÖĞRETİM GÖREVLİSİ (YABANCI DİL OKUTMANI SÖZLEŞMELİ)");
  f.XYZ_KOD = 315;
  ASSERT_EQ(t->add(f), 0);
  position(4, 1, 2, 5, 1, 900);
  holder_record(900, 4, 1, 2, 5);
  ui::ScriptedPrompts prompts;
  run({4, 1, 2, 202, 5}, [&](QDialog* d, ui::ListBox*) {
    expect_fits_screen(d);
    kept_screenshot(d, "pdef_1366x768.png");
  });
}

TEST_F(Ledger, FormAddsPositionAfterPositionAndRefusesWhatTheRuleForbids) {
  ui::ScriptedPrompts prompts;
  run({}, [&](QDialog* d, ui::ListBox* l) {
    on_next_dialog([&](QDialog* form) {
      auto* unit = child<QComboBox>(form, "HIZ_KOD");
      // The six leading spaces are part of the item text and show the unit's depth. Titles here
      // read name then code, so both strings must match the form's format exactly or findText
      // gives -1.
      unit->setCurrentIndex(unit->findText(QString::fromUtf8("      YAPI ANABİLİM DALI")));
      auto* title = child<QComboBox>(form, "UNV_ADI");
      title->setCurrentIndex(title->findText(QString::fromUtf8("ARAŞTIRMA GÖREVLİSİ  106")));
      // The class is filled in from the chosen title, without being typed.
      EXPECT_EQ(text_of(form, "SCR:SIN_ADI"), "AR");
      type(form, "SCR:KAD_DER", "3");
      type(form, "SCR:SIR_NUM", "4");
      press(form, "BKABUL");
      // Title 106 is refused in degree 3 and accepted in degree 4. The refusal leaves the form
      // open with its values, so just the degree is typed again.
      EXPECT_EQ(prompts.last_text(), QString::fromUtf8("106 ünvan kodunda 3 derecesi hatalıdır.."));
      type(form, "SCR:KAD_DER", "4");
      type(form, "SCR:AD_SOY", "Ali Can");
      type(form, "SCR:REZ", "İlan");
      press(form, "BKABUL");
      // A typed name is enough to block the reservation, although no registry number was entered.
      EXPECT_EQ(prompts.last_text(), QString::fromUtf8("Mevcut sicil no ve ad-soyad varken rezerve yapılamaz"));
      type(form, "SCR:REZ", "");
      // Saving moves the number on by one, clears the name and keeps the degree. The pass for 4
      // therefore stores Ali Can, while 5 and 6 store vacant positions.
      for (int n = 4; n <= 6; ++n) {
        EXPECT_EQ(text_of(form, "SCR:SIR_NUM"), QString::number(n));
        press(form, "BKABUL");
        EXPECT_EQ(text_of(form, "SCR:AD_SOY"), "");
        EXPECT_EQ(text_of(form, "SCR:KAD_DER"), "4");
      }
      EXPECT_EQ(text_of(form, "SCR:SIR_NUM"), "7");
      // Number 7 is proposed but not saved, so the list and the table both end at three positions.
      press(form, "BIPTAL");
    });
    press(d, "BEKLE");
    EXPECT_EQ(l->list()->size(), 3);
  });
  // The two refusals are the only prompts; the three saves show none.
  EXPECT_EQ(prompts.shown().size(), 2u);
  auto rows = t->rows<schema::Pdef>("WHERE UNV_KOD = 106 ORDER BY SIR_NUM");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].AD_SOY, "Ali Can");
  EXPECT_EQ(rows[1].AD_SOY, "");
  EXPECT_EQ(rows[2].SIR_NUM, 6);
  EXPECT_EQ(rows[0].ALT_K, 1);
  EXPECT_EQ(rows[0].ABD_K, 2);
  EXPECT_NE(rows[0].KTS, rows[1].KTS);
  EXPECT_NE(rows[1].KTS, rows[2].KTS);
}

TEST_F(Ledger, FacultyListingSeparatesItsUnits) {
  position(4, 0, 0, 5, 1);
  position(4, 1, 0, 5, 1);
  position(4, 1, 2, 5, 1);
  position(4, 1, 2, 5, 2);
  // Unit 4/2/0 gets one marked position in degree 5 and one position in degree 9, so different
  // filters can empty it.
  schema::Pdef sent = position(4, 2, 0, 5, 1);
  schema::Pdef marked = sent;
  marked.DEG = 1;
  ASSERT_EQ(t->put(sent, marked), 0);
  position(4, 2, 0, 9, 1);  // left out by the degree filter, without a separator of its own

  LedgerSelection s;
  s.ana = 4;
  s.degree = 5;
  auto listed = ledger_load_faculty(t.db(), s);
  std::vector<bool> shape;
  for (const auto& e : listed) shape.push_back(e.separator);
  // A separator stands before each unit after the first: one position, then one, then two, then
  // one, which makes five positions and three separators.
  EXPECT_EQ(shape, (std::vector<bool>{false, true, false, true, false, false, true, false}));
  s.DEG2 = true;  // the unit whose positions are all left out keeps its separator
  listed = ledger_load_faculty(t.db(), s);
  shape.clear();
  for (const auto& e : listed) shape.push_back(e.separator);
  // DEG2 drops the marked position, the last entry above, and the list ends with the separator of
  // 4/2/0. Code that walks the listing must not expect a position after a separator.
  EXPECT_EQ(shape, (std::vector<bool>{false, true, false, true, false, false, true}));

  run({}, [&](QDialog* d, ui::ListBox* l) {
    auto* unit = child<QComboBox>(d, "HIZ_KOD");
    unit->setCurrentIndex(unit->findText(QString::fromUtf8("MÜHENDİSLİK FAKÜLTESİ")));
    // This option turns the search for the faculty into the listing of all its units. No degree is
    // set, so the position in degree 9 is included this time.
    child<QCheckBox>(d, "FABD")->setChecked(true);
    press(d, "BBUL");
    EXPECT_EQ(l->list()->size(), 9);  // six positions and three separators
    // The button counts positions, not list rows, so the separators are left out.
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "6");
  });
}

TEST_F(Ledger, ProposalNumbersHoldersThenVacanciesAndNamesMismatches) {
  // Both cadres state three used and two vacant positions, but degree 4 gets just two holder
  // records below. Degree 3 agrees with its counts and degree 4 does not.
  for (auto [der, kul] : {std::pair{3, 3}, std::pair{4, 3}}) {
    schema::Fkad f;
    f.ANA_K = 86;
    f.UNV_KOD = 202;
    f.KAD_DER = der;
    f.SER_SAY = 5;
    f.KUL_SAY = kul;
    f.BOS_SAY = 2;
    f.UNI = 1;
    ASSERT_EQ(t->add(f), 0);
  }
  for (qint64 sic : {31, 32, 33}) holder_record(sic, 86, 0, 0, 3);
  for (qint64 sic : {41, 42}) holder_record(sic, 86, 0, 0, 4);
  LedgerProposal p = ledger_proposal(t.db(), ledger_proposal_main_unit);
  // The message names the cadre that disagrees: unit 86/0/0, title 202, degree 4. It does not stop
  // the proposal, which still lists that cadre.
  EXPECT_EQ(p.messages, QStringList{"Hata..86..0..0..202..4"});
  // Three holders and two vacancies, then two holders and two vacancies, make nine. Vacancies
  // follow BOS_SAY: filling degree 4 up to its SER_SAY of 5 would have added three.
  ASSERT_EQ(p.entries.size(), 9u);
  struct Expect {
    qint64 der, sir, sic;
  };
  // Numbers start again at 1 in the second cadre, holders come in registry number order, and a
  // vacancy has registry number 0.
  const Expect expected[] = {{3, 1, 31}, {3, 2, 32}, {3, 3, 33}, {3, 4, 0}, {3, 5, 0},
                             {4, 1, 41}, {4, 2, 42}, {4, 3, 0},  {4, 4, 0}};
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(p.entries[i].row.KAD_DER, expected[i].der) << i;
    EXPECT_EQ(p.entries[i].row.SIR_NUM, expected[i].sir) << i;
    EXPECT_EQ(p.entries[i].row.SIC_NUM, expected[i].sic) << i;
  }
  EXPECT_EQ(p.entries[0].row.AD_KIM, QString::fromUtf8("Önceki 31"));
  EXPECT_EQ(p.entries[0].row.SIN_ADI, QString::fromUtf8("GİH"));
  EXPECT_EQ(p.entries[0].HIZ_ADI, "HASTANE");
  EXPECT_TRUE(t->rows<schema::Pdef>().empty());  // nothing written
}

}  // namespace
