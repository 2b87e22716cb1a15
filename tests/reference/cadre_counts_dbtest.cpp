// The cadre counts: the moves every screen makes when a person takes or leaves
// a cadre, and the two cadre screens over fkad (kadro, katelist).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QHeaderView>
#include <QTemporaryDir>

#include "tests/support/rights.h"
#include "frame/screen_registry.h"
#include "platform/sheet/reader.h"
#include "platform/ui/output.h"
#include "platform/ui/prompt.h"
#include "reference/cadre_counts.h"
#include "reference/kadro.h"
#include "reference/katelist.h"
#include "tests/fixtures/reference/support.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace reference;

namespace {

// The key fields come first, then the allocated, used and empty counts. The helper does not ask
// that they add up, because some cases need a row that is out of step.
schema::Fkad cadre(qint64 ana, qint64 alt, qint64 abd, qint64 unv, qint64 der, qint64 ser, qint64 kul, qint64 bos,
                   qint64 uni = 1) {
  schema::Fkad f;
  f.ANA_K = ana;
  f.ALT_K = alt;
  f.ABD_K = abd;
  f.UNV_KOD = unv;
  f.KAD_DER = der;
  f.SER_SAY = ser;
  f.KUL_SAY = kul;
  f.BOS_SAY = bos;
  f.UNI = uni;
  return f;
}

// The defaults describe a holder who takes up a position. CAL_KOD 2 or an MD35 of 1 makes the
// moves leave the cadre's counts alone.
schema::Fpkad holder(qint64 sic, const schema::Fkad& c, qint64 cal_kod = 1, qint64 md35 = 0) {
  schema::Fpkad p;
  p.SIC_NUM = sic;
  p.CAL_KOD = cal_kod;
  p.MD35 = md35;
  p.KAD_ANA = c.ANA_K;
  p.KAD_ALT = c.ALT_K;
  p.KAD_ABD = c.ABD_K;
  p.KAD_UNV = c.UNV_KOD;
  p.KAD_DER = c.KAD_DER;
  return p;
}

// Reads the row again by its key, so that the counts compared are those in the table and not those
// of an object the test already holds.
schema::Fkad stored(db::Database& db, const schema::Fkad& key) {
  schema::Fkad f = key;
  EXPECT_EQ(db.get(f), 0) << "no cadre row";
  return f;
}

// ---------------------------------------------------------------- moves

struct MoveCase {
  const char* what;
  CadreMoveKind kind;
  // When false, no row is stored and the counts afterwards are not compared; the zeros in such
  // cases only fill the columns.
  bool cadre_exists;
  qint64 ser, kul, bos;
  qint64 cal_kod, md35;
  MoveOutcome outcome;
  qint64 ser_after, kul_after, bos_after;
  const char* message;
};

// Going into a cadre compares used with allocated first: 3 of 3, or 4 of 3, is no_room. Then the
// empty count is looked at: 5/3/0 has room by the first test and none by the second, hence
// counts_wrong. A move shifts one between used and empty, so 5/3/2 becomes 5/4/1. A return works
// the empty count out anew: 10/7/1 becomes 10/8/2, as 10 - 8 = 2.
const MoveCase move_cases[] = {
    {"appointment", CadreMoveKind::into, true, 5, 3, 2, 1, 0, MoveOutcome::moved, 5, 4, 1, ""},
    {"appointment to a full cadre", CadreMoveKind::into, true, 3, 3, 0, 1, 0, MoveOutcome::no_room, 3, 3, 0,
     "Kadro Uygun Değil.Serbest.:3 Kullanılan.:3"},
    {"appointment to an over-full cadre", CadreMoveKind::into, true, 3, 4, 0, 1, 0, MoveOutcome::no_room, 3, 4, 0,
     "Kadro Uygun Değil.Serbest.:3 Kullanılan.:4"},
    {"appointment where the empty count is already 0", CadreMoveKind::into, true, 5, 3, 0, 1, 0,
     MoveOutcome::counts_wrong, 5, 3, 0, "Kadroda yer yok veya Kadro hatası var..!!"},
    {"appointment without a cadre row", CadreMoveKind::into, false, 0, 0, 0, 1, 0, MoveOutcome::no_cadre, 0, 0, 0,
     "Kadro Hatasi"},
    {"article 35 leaves the counts", CadreMoveKind::into, true, 3, 3, 0, 1, 1, MoveOutcome::unchanged, 3, 3, 0, ""},
    {"staff outside the cadres leave the counts", CadreMoveKind::into, true, 3, 3, 0, 2, 0, MoveOutcome::unchanged, 3,
     3, 0, ""},
    {"leaving", CadreMoveKind::out, true, 5, 4, 1, 1, 0, MoveOutcome::moved, 5, 3, 2, ""},
    {"leaving an empty cadre", CadreMoveKind::out, true, 5, 0, 5, 1, 0, MoveOutcome::none_used, 5, 0, 5,
     "Kadro Kullanılan Negatif Kontrol Ediniz"},
    {"leaving without a cadre row", CadreMoveKind::out, false, 0, 0, 0, 1, 0, MoveOutcome::no_cadre, 0, 0, 0,
     "Kadro bilgisi bulunamadı.."},
    {"article 35 leaves without a count", CadreMoveKind::out, true, 5, 0, 5, 1, 1, MoveOutcome::unchanged, 5, 0, 5, ""},
    {"return", CadreMoveKind::back, true, 10, 7, 3, 1, 0, MoveOutcome::moved, 10, 8, 2, ""},
    {"return sets an out-of-step empty count right", CadreMoveKind::back, true, 10, 7, 1, 1, 0, MoveOutcome::moved, 10,
     8, 2, ""},
    {"return to a full cadre", CadreMoveKind::back, true, 10, 10, 0, 1, 0, MoveOutcome::no_room, 10, 10, 0,
     "Kadroda yer yok veya Kadro hatası var..!!"},
    {"return where the empty count is 0", CadreMoveKind::back, true, 10, 7, 0, 1, 0, MoveOutcome::counts_wrong, 10, 7,
     0, "Kadroda yer yok veya Kadro hatası var..!!"},
};

TEST(CadreMoves, KeepTheCountsSoundOrRefuseWithTheScreensMessage) {
  TestDb t;
  for (const auto& c : move_cases) {
    // The cases share the key 4/1/2/202/3, so the row of the case before has to go first.
    ASSERT_EQ(t->exec("DELETE FROM fkad"), 0);
    const schema::Fkad row = cadre(4, 1, 2, 202, 3, c.ser, c.kul, c.bos);
    if (c.cadre_exists) {
      ASSERT_EQ(t->add(row), 0);
    }
    const schema::Fpkad person = holder(1234, row, c.cal_kod, c.md35);
    // The three kinds have their own entry points but answer with the same CadreMove, so one set
    // of checks serves them all.
    CadreMove m = c.kind == CadreMoveKind::into  ? move_into_cadre(t.db(), person)
                  : c.kind == CadreMoveKind::out ? move_out_of_cadre(t.db(), person)
                                                 : return_into_cadre(t.db(), person);
    EXPECT_EQ(m.outcome, c.outcome) << c.what;
    EXPECT_EQ(m.message(), QString::fromUtf8(c.message)) << c.what;
    // stored would fail the test where the case has no row to read.
    if (!c.cadre_exists) continue;
    schema::Fkad after = stored(t.db(), row);
    EXPECT_EQ(after.SER_SAY, c.ser_after) << c.what;
    EXPECT_EQ(after.KUL_SAY, c.kul_after) << c.what;
    EXPECT_EQ(after.BOS_SAY, c.bos_after) << c.what;
  }
}

TEST(CadreMoves, AChangeOfCadreMovesBothOrNeither) {
  TestDb t;
  // from and to differ only in degree. full has no room for anyone to enter and empty has nobody
  // who could leave; they bring out the refusal on the new side and on the old side.
  const schema::Fkad from = cadre(4, 1, 2, 202, 3, 5, 3, 2), to = cadre(4, 1, 2, 202, 2, 4, 1, 3),
                     full = cadre(6, 0, 0, 202, 3, 2, 2, 0), empty = cadre(7, 0, 0, 202, 3, 3, 0, 3);
  for (const auto& f : {from, to, full, empty}) ASSERT_EQ(t->add(f), 0);

  // A change of degree alone is a move.
  CadreMove m = move_between_cadres(t.db(), holder(1, from), holder(1, to));
  EXPECT_EQ(m.outcome, MoveOutcome::moved);
  // One position passes across: from goes from 3 used and 2 empty to 2 and 3, and to goes from 1
  // and 3 to 2 and 2.
  EXPECT_EQ(stored(t.db(), from).KUL_SAY, 2);
  EXPECT_EQ(stored(t.db(), from).BOS_SAY, 3);
  EXPECT_EQ(stored(t.db(), to).KUL_SAY, 2);
  EXPECT_EQ(stored(t.db(), to).BOS_SAY, 2);

  m = move_between_cadres(t.db(), holder(1, to), holder(1, full));
  EXPECT_EQ(m.outcome, MoveOutcome::no_room);
  EXPECT_EQ(m.message(), QString::fromUtf8("Yeni Kadroda Yer Yok...Serbest.:.2 Kullanilan.:.2"));
  // The new cadre refused, so the person still counts in the old one.
  EXPECT_EQ(stored(t.db(), to).KUL_SAY, 2);

  // The old cadre refuses after the new one was counted: the new count is taken back.
  m = move_between_cadres(t.db(), holder(1, empty), holder(1, to));
  EXPECT_EQ(m.outcome, MoveOutcome::none_used);
  // Tells which of the two cadres refused, which the outcome alone does not say.
  EXPECT_TRUE(m.old_side);
  EXPECT_EQ(stored(t.db(), to).KUL_SAY, 2);
  EXPECT_EQ(stored(t.db(), to).BOS_SAY, 2);

  // Becoming a civil servant of status 1 takes a position; the article-35 mark gives it back.
  m = move_between_cadres(t.db(), holder(2, to, 2), holder(2, to, 1));
  EXPECT_EQ(m.outcome, MoveOutcome::moved);
  EXPECT_EQ(stored(t.db(), to).KUL_SAY, 3);
  m = move_between_cadres(t.db(), holder(2, to, 1), holder(2, to, 1, 1));
  EXPECT_EQ(m.outcome, MoveOutcome::moved);
  EXPECT_EQ(stored(t.db(), to).KUL_SAY, 2);
  // With the same cadre and the same status on both sides there is nothing to count.
  EXPECT_EQ(move_between_cadres(t.db(), holder(3, to), holder(3, to)).outcome, MoveOutcome::unchanged);
}

TEST(CadreMoves, CommitWithThePersonMoveOfTheCallerOrNotAtAll) {
  TestDb t;
  const schema::Fkad row = cadre(4, 1, 2, 202, 3, 5, 3, 2);
  ASSERT_EQ(t->add(row), 0);
  const schema::Fpkad person = holder(77, row);
  {
    // tx leaves its scope without a commit, which takes back the person's row along with the
    // count. That works only if move_into_cadre does not commit for itself while a caller's
    // transaction is open.
    db::Transaction tx(t.db());
    ASSERT_EQ(t->add(person), 0);
    ASSERT_TRUE(move_into_cadre(t.db(), person).ok());
    // The caller's later step fails: nothing of the move stays.
  }
  // A copy, because get works on the object passed to it and person is const.
  schema::Fpkad p = person;
  EXPECT_EQ(t->get(p), db::status::not_found);
  EXPECT_EQ(stored(t.db(), row).KUL_SAY, 3);
  {
    db::Transaction tx(t.db());
    ASSERT_EQ(t->add(person), 0);
    ASSERT_TRUE(move_into_cadre(t.db(), person).ok());
    ASSERT_EQ(tx.commit(), 0);
  }
  EXPECT_EQ(t->get(p), 0);
  EXPECT_EQ(stored(t.db(), row).KUL_SAY, 4);
  EXPECT_EQ(stored(t.db(), row).BOS_SAY, 1);

  // A change of cadre refused on the old side inside the caller's unit takes back the
  // new side it had counted, though the caller goes on and commits.
  const schema::Fkad to = cadre(4, 1, 2, 202, 2, 4, 1, 3), empty = cadre(7, 0, 0, 202, 3, 3, 0, 3);
  ASSERT_EQ(t->add(to), 0);
  ASSERT_EQ(t->add(empty), 0);
  const schema::Fpkad mover = holder(78, to);
  {
    db::Transaction tx(t.db());
    ASSERT_EQ(t->add(mover), 0);
    // The old side, empty, has 0 used and refuses; the new side, to, has room and would go from 1
    // to 2.
    CadreMove m = move_between_cadres(t.db(), holder(78, empty), mover);
    EXPECT_EQ(m.outcome, MoveOutcome::none_used);
    EXPECT_TRUE(m.old_side);
    // The refusal takes back its own count and nothing else: this commit succeeds and keeps the
    // mover's row, while to stays at 1 used and 3 empty, and empty at 0 and 3.
    ASSERT_EQ(tx.commit(), 0);
  }
  schema::Fpkad moved = mover;
  EXPECT_EQ(t->get(moved), 0);
  for (const auto& [c, kul, bos] : {std::tuple{to, 1, 3}, std::tuple{empty, 0, 3}}) {
    EXPECT_EQ(stored(t.db(), c).KUL_SAY, kul) << c.ANA_K;
    EXPECT_EQ(stored(t.db(), c).BOS_SAY, bos) << c.ANA_K;
  }
}

// ---------------------------------------------------------------- the cadre screens

class CadreScreens : public ::testing::Test {
 protected:
  // Sets up what both cadre screens read: units, titles, one named person and five cadres, of
  // which three are on campus 1, one is on campus 2 and one has campus 0. Person 501 is the only
  // holder.
  void SetUp() override {
    state.UAD = "tester";
    // Full rights, so that a refusal in a test comes from the screen's own checks. The test on
    // rights puts 1011 in their place, which takes away adding.
    state.rights = rights_with(1, "1111");
    // Unit 4 is stored on its three levels because the lists show the name of each level. 9/0/0 is
    // the other unit, which tests choose in the drop list.
    for (auto [a, b, c, name] : {std::tuple{4, 0, 0, "MÜHENDİSLİK FAKÜLTESİ"}, std::tuple{4, 1, 0, "İNŞAAT BÖLÜMÜ"},
                                 std::tuple{4, 1, 2, "YAPI ANABİLİM DALI"}, std::tuple{9, 0, 0, "REKTÖRLÜK"}}) {
      schema::Fhiz u;
      u.ANA_H = a;
      u.ALT_H = b;
      u.ABD_H = c;
      u.HIZ_ADI = QString::fromUtf8(name);
      u.AKT = 1;
      ASSERT_EQ(t->add(u), 0);
    }
    for (auto [code, name] : {std::pair{102, "DOÇENT"}, std::pair{202, "MEMUR"}}) {
      schema::Funv f;
      f.UNV_KOD = code;
      f.UNV_ADI = QString::fromUtf8(name);
      f.XYZ_KOD = code;
      ASSERT_EQ(t->add(f), 0);
    }
    schema::Pnk n;
    n.SIC_NUM = 501;
    n.PER_ADI = QString::fromUtf8("AYŞE");
    n.SOY_ADI = QString::fromUtf8("YILMAZ");
    n.TC_NUM = "12345678901";
    ASSERT_EQ(t->add(n), 0);
    for (const auto& f : {held, vacant, other_campus, no_campus, unit_only}) ASSERT_EQ(t->add(f), 0);
    ASSERT_EQ(t->add(holder(501, held)), 0);
  }

  // Opens kadro or, with the flag, katelist for unit 4/1/2, carries out the steps on it and leaves
  // by BCIKIS. The steps are queued first because they act on the dialog that the call at the end
  // opens. Both screens are handled as a RegisterScreen, on which the cast relies, so the same
  // steps can serve both. A step that opens a form queues its own handler in the same way before
  // it presses the button.
  void run(const std::function<void(frame::RegisterScreen*)>& steps, bool katelist_screen = false) {
    frame::ScreenContext c{t.db(), state, nullptr};
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<frame::RegisterScreen*>(d));
      press(d, "BCIKIS");
    });
    if (katelist_screen)
      katelist(c, 4, 1, 2);
    else
      kadro(c);
  }

  // Looks a cadre up by its key, as its place depends on the screen and the sorting, and chooses
  // the row from code. It returns the row's number, or fails the test and gives -1.
  int select(frame::RegisterScreen* s, const schema::Fkad& f) {
    for (int i = 0; i < s->list()->list()->size(); ++i)
      if (key_of(schema::Fkad::from(*s->record_at(i))) == key_of(f)) {
        s->list()->select_row(i);
        return i;
      }
    ADD_FAILURE() << "cadre not listed";
    return -1;
  }

  // Finds the row as select does but leaves the choice alone, so that in the mouse test the click
  // itself must change it.
  int row_of(frame::RegisterScreen* s, const schema::Fkad& f) {
    for (int i = 0; i < s->list()->list()->size(); ++i)
      if (key_of(schema::Fkad::from(*s->record_at(i))) == key_of(f)) return i;
    ADD_FAILURE() << "cadre not listed";
    return -1;
  }

  // Works on a copy. Any code other than 0 counts as missing, not just not_found.
  bool exists(const schema::Fkad& f) {
    schema::Fkad x = f;
    return t->get(x) == 0;
  }

  TestDb t;
  frame::LoginState state;
  // The one cadre with a holder, so deleting it has to be refused.
  const schema::Fkad held = cadre(4, 1, 2, 202, 3, 2, 1, 1);
  // Nobody holds it, so it is the cadre the tests delete; a loop over both screens adds it again
  // for the next round.
  const schema::Fkad vacant = cadre(4, 1, 2, 202, 4, 2, 0, 2);
  const schema::Fkad other_campus = cadre(4, 1, 2, 102, 2, 1, 0, 1, 2);
  // Campus 0 comes up under neither campus button.
  const schema::Fkad no_campus = cadre(9, 0, 0, 202, 5, 1, 0, 1, 0);
  // Stands on the faculty itself: a list for 4/1/2 must not bring it in, and a list for 4/0/0
  // brings it alone.
  const schema::Fkad unit_only = cadre(4, 0, 0, 202, 5, 1, 0, 1);
};

TEST_F(CadreScreens, KadroListsOneCampusAndTheHoldersOfTheChosenCadre) {
  run([&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->list()->list()->size(), 0);  // nothing until the list is asked for
    press(s, "BBUL");
    // held, vacant and unit_only; the other two of the five are not on campus 1.
    EXPECT_EQ(s->list()->list()->size(), 3);
    int row = select(s, held);
    EXPECT_EQ(s->list()->list()->display_text(row, 4), QString::fromUtf8("MEMUR"));
    EXPECT_EQ(s->list()->list()->display_text(row, 12),
              QString::fromUtf8("MÜHENDİSLİK FAKÜLTESİ İNŞAAT BÖLÜMÜ YAPI ANABİLİM DALI"));
    auto* holders = child<ui::ListBox>(s, "KADCALLISTE");
    ASSERT_EQ(holders->list()->size(), 1);
    EXPECT_EQ(holders->list()->display_text(0, 2), QString::fromUtf8("Ayşe YILMAZ"));
    child<QRadioButton>(s, "UNI_2")->click();
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 1);  // a campus 0 row shows under neither
    EXPECT_EQ(schema::Fkad::from(*s->record_at(0)).UNV_KOD, 102);
  });
}

// Both screens with the mouse: the clicked cadre shows its holders, and "Sil"
// takes the clicked cadre, not the one the list had chosen by itself.
TEST_F(CadreScreens, AClickedCadreShowsItsHoldersAndIsTheOneDeleted) {
  for (bool by_unit : {false, true}) {
    // The prompts are made anew for each screen, with one Yes for the one question a deletion
    // asks.
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    const char* holder_list = by_unit ? "CALLST" : "KADCALLISTE";
    const int name_column = by_unit ? 3 : 2;
    run(
        [&](frame::RegisterScreen* s) {
          // kadro lists nothing until BBUL is pressed, while katelist is filled when it opens.
          if (!by_unit) press(s, "BBUL");
          auto* holders = child<ui::ListBox>(s, holder_list);
          click_row(s->list(), row_of(s, held));
          EXPECT_EQ(s->list()->current_row(), row_of(s, held));
          ASSERT_EQ(holders->list()->size(), 1) << by_unit;
          // The two holder lists differ: katelist gives the name as stored, kadro joins it with
          // the surname and writes it as Ayşe.
          EXPECT_EQ(holders->list()->display_text(0, name_column), QString::fromUtf8(by_unit ? "AYŞE" : "Ayşe YILMAZ"));
          click_row(s->list(), row_of(s, vacant));
          EXPECT_EQ(holders->list()->size(), 0) << "the vacant cadre has nobody: " << by_unit;
          click_row(s->list(), row_of(s, held));
          EXPECT_EQ(holders->list()->size(), 1) << by_unit;
          click_row(s->list(), row_of(s, vacant));
          press(s, "BSIL");
        },
        by_unit);
    // The whole list of texts is compared, so a refusal or a second question would fail here as
    // well.
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8("Silinmesinden Eminmisiniz..!")}) << by_unit;
    EXPECT_TRUE(exists(held)) << by_unit;
    EXPECT_FALSE(exists(vacant)) << by_unit;
    // Puts the deleted cadre back so the second screen starts from the same rows.
    ASSERT_EQ(t->add(vacant), 0);
  }
}

TEST_F(CadreScreens, CadresWithHoldersAreNotDeletedByEitherScreen) {
  for (bool by_unit : {false, true}) {
    // Two answers, since the question comes before the holders are looked at: the held cadre is
    // refused only after its Yes. This is why the question is counted twice below.
    ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::Yes});
    run(
        [&](frame::RegisterScreen* s) {
          if (!by_unit) press(s, "BBUL");
          select(s, held);
          press(s, "BSIL");
          EXPECT_EQ(prompts.last_text(), QString::fromUtf8("Bu kadroda çalışan personel var..Kadro silinemez"));
          select(s, vacant);
          const int before = s->list()->list()->size();
          press(s, "BSIL");
          EXPECT_EQ(s->list()->list()->size(), before - 1);
        },
        by_unit);
    EXPECT_TRUE(exists(held)) << by_unit;
    EXPECT_FALSE(exists(vacant)) << by_unit;
    EXPECT_EQ(prompts.texts().count(QString::fromUtf8("Silinmesinden Eminmisiniz..!")), 2);
    ASSERT_EQ(t->add(vacant), 0);
  }
}

TEST_F(CadreScreens, KadroFormChecksDegreeUnitAndStoresCountsAsTyped) {
  ui::ScriptedPrompts prompts;
  run([&](frame::RegisterScreen* s) {
    // Queued before BEKLE is pressed further down, because that press opens the form these steps
    // work on.
    on_next_dialog([&](QDialog* form) {
      auto fill = [&](const char* a, const char* b, const char* c, const char* unv, const char* der) {
        type(form, "SCR:ANA_K", a);
        type(form, "SCR:ALT_K", b);
        type(form, "SCR:ABD_K", c);
        type(form, "SCR:UNV_KOD", unv);
        type(form, "SCR:KAD_DER", der);
      };
      fill("4", "1", "2", "103", "2");  // the ledger allows 103/2, the cadre counts do not
      press(form, "BKABUL");
      EXPECT_EQ(prompts.last_text(), QString::fromUtf8("103 ünvan kodunda 2 derecesi hatalıdır.."));
      // The degree is allowed here, so it is the unknown unit that stops the form. Each refusal
      // leaves the form open for the next try.
      fill("99", "9", "9", "202", "1");
      press(form, "BKABUL");
      EXPECT_EQ(prompts.last_text(), QString::fromUtf8("99-9-9 birimi üniversitede mevcut değildir.."));
      fill("4", "1", "2", "202", "1");
      // 3 used and 1 empty do not add up to 5. The form takes the three counts as typed and does
      // not work out the empty one.
      type(form, "SCR:SER_SAY", "5");
      type(form, "SCR:KUL_SAY", "3");
      type(form, "SCR:BOS_SAY", "1");
      press(form, "BKABUL");
    });
    press(s, "BEKLE");
  });
  // Only the five key fields matter for finding the row; get replaces the zeros with the stored
  // counts.
  schema::Fkad f = cadre(4, 1, 2, 202, 1, 0, 0, 0);
  ASSERT_EQ(t->get(f), 0);
  EXPECT_EQ(f.SER_SAY, 5);
  EXPECT_EQ(f.KUL_SAY, 3);
  EXPECT_EQ(f.BOS_SAY, 1);
  // The campus was never typed: the new row gets 1 from the screen.
  EXPECT_EQ(f.UNI, 1);
  // Two refusals and nothing more: the accepted record brings no prompt.
  EXPECT_EQ(prompts.shown().size(), 2u);
}

TEST_F(CadreScreens, KatelistListsThePassedUnitWithItsReservedPositions) {
  // Three ledger positions of the vacant cadre, of which the third has a note of blanks and must
  // not count as reserved.
  for (auto [sir, rez] : {std::pair{1, "Naklen atama için"}, std::pair{2, "İlan"}, std::pair{3, "   "}}) {
    schema::Pdef p;
    p.ANA_K = 4;
    p.ALT_K = 1;
    p.ABD_K = 2;
    p.UNV_KOD = 202;
    p.KAD_DER = 4;
    p.SIR_NUM = sir;
    p.SIC_KIM = 400 + sir;
    p.AD_KIM = QStringLiteral("Önceki %1").arg(sir);
    p.REZ = QString::fromUtf8(rez);
    p.KTS = sir;
    p.UNI = 1;
    ASSERT_EQ(t->add(p), 0);
  }
  ui::ScriptedPrompts prompts;
  run(
      [&](frame::RegisterScreen* s) {
        // Filled at opening for the passed unit: its own cadres, not those of the units above.
        ASSERT_EQ(s->list()->list()->size(), 2);
        const int row = select(s, vacant);
        // Column 10 counts the ledger positions with a note, 2 of the 3 stored. held has no ledger
        // positions, so its cell is blank and not 0.
        EXPECT_EQ(s->list()->list()->row(row).at(10).toLongLong(), 2);
        EXPECT_EQ(s->list()->list()->display_text(select(s, held), 10), "");
        // katelist spreads the unit's names over several columns, the faculty in 12 and the
        // sub-unit in 14, where kadro joins them in one.
        EXPECT_EQ(s->list()->list()->display_text(row, 12), QString::fromUtf8("MÜHENDİSLİK FAKÜLTESİ"));
        EXPECT_EQ(s->list()->list()->display_text(row, 14), QString::fromUtf8("YAPI ANABİLİM DALI"));
        // Another unit chosen: "Bul" lists the passed one again.
        auto* unit = child<QComboBox>(s, "HIZ_KOD");
        unit->setCurrentIndex(unit->findText(QString::fromUtf8("REKTÖRLÜK")));
        press(s, "BBUL");
        EXPECT_EQ(s->list()->list()->size(), 2);
      },
      true);
  // Filling the list reports each reserved position together with the person it came from, in the
  // order of the positions.
  EXPECT_EQ(prompts.texts().mid(0, 2), (QStringList{QString::fromUtf8("pdef de kadro kimden açıldı..401..Önceki 1"),
                                                    QString::fromUtf8("pdef de kadro kimden açıldı..402..Önceki 2")}));
  // The first two come from the filling at opening and the next two from BBUL, which reads the
  // ledger again.
  EXPECT_EQ(prompts.texts().size(), 4);  // twice two notes, the blank note not among them
}

TEST_F(CadreScreens, KatelistUnitLevelsAndTitleFilter) {
  KatelistChoice choice;
  choice.unit = {4, 0, 2};  // a department without its sub-unit
  EXPECT_TRUE(load_katelist_cadres(t.db(), choice).entries.empty());
  choice.unit = {4, 0, 0};
  // This is unit_only; cadres of the units below the faculty do not come with it.
  ASSERT_EQ(load_katelist_cadres(t.db(), choice).entries.size(), 1u);
  // With no unit, title and degree choose among the cadres of all units, and held is the only one
  // of title 202 and degree 3.
  choice.unit = {};
  choice.title = 202;
  choice.degree = 3;
  auto fill = load_katelist_cadres(t.db(), choice);
  ASSERT_EQ(fill.entries.size(), 1u);
  EXPECT_EQ(key_of(fill.entries[0].row), key_of(held));
  EXPECT_EQ(fill.entries[0].REZ, 0);  // without a unit no ledger position is looked at
}

TEST_F(CadreScreens, KatelistSheetRepeatsTheCadreForEachHolder) {
  schema::Pnk n;
  n.SIC_NUM = 502;
  n.PER_ADI = "MEHMET";
  n.SOY_ADI = "KAYA";
  n.TC_NUM = "00000000502";
  ASSERT_EQ(t->add(n), 0);
  ASSERT_EQ(t->add(holder(502, held)), 0);
  KatelistChoice choice;
  choice.unit = {4, 1, 2};
  auto fill = load_katelist_cadres(t.db(), choice);
  std::map<CadreKey, std::vector<CadreHolder>> holders;
  // The holders are read once for the whole main unit and grouped by cadre key, which is how the
  // sheet can put several people under one cadre. vacant gets no entry in the map and must still
  // have its row.
  for (auto& h : holders_of_main_unit(t.db(), 4)) holders[h.cadre].push_back(h);
  QTemporaryDir dir;
  auto saved = export_cadre_list(fill.entries, &holders, QDate(2025, 3, 4)).save("kadro_listesi", dir.path());
  ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
  sheet::Grid g = sheet::read_first_sheet(saved.path).grid;
  EXPECT_EQ(g.text(2, 1), QString::fromUtf8("KADRO LİSTESİ (04/03/2025)"));
  EXPECT_EQ(g.text(3, 13), "SICIL");
  // held (degree 3) has two holders, vacant (degree 4) none.
  EXPECT_EQ(g.text(4, 9), "3");
  EXPECT_EQ(g.text(4, 13), "501");
  EXPECT_EQ(g.text(4, 14), "12345678901");
  EXPECT_EQ(g.text(5, 9), "3");
  EXPECT_EQ(g.text(5, 13), "502");
  EXPECT_EQ(g.text(5, 16), "KAYA");
  EXPECT_EQ(g.text(6, 9), "4");
  EXPECT_EQ(g.text(6, 13), "");
  EXPECT_EQ(g.text(6, 8), QString::fromUtf8("MEMUR"));
  // The title in row 2, the headings in row 3, two rows for held and one for vacant: row 6 is the
  // last.
  EXPECT_EQ(g.row_count(), 6);
}

}  // namespace

TEST_F(CadreScreens, TheFormsOwnChecksComeBeforeTheRights) {
  // The second digit is 0, so this user may not add a record.
  state.rights = rights_with(1, "1011");
  ui::ScriptedPrompts prompts;
  run([&](frame::RegisterScreen* s) {
    on_next_dialog([&](QDialog* form) {
      type(form, "SCR:ANA_K", "4");
      type(form, "SCR:ALT_K", "1");
      type(form, "SCR:ABD_K", "2");
      // 101 does not go with degree 2. Although the user could not add the record anyway, the
      // message about the degree has to come first.
      type(form, "SCR:UNV_KOD", "101");
      type(form, "SCR:KAD_DER", "2");
      press(form, "BKABUL");
      EXPECT_EQ(prompts.last_text(), QString::fromUtf8("101 ünvan kodunda 2 derecesi hatalıdır.."));
      // With a title that fits the degree the form's own checks pass, and only now does the
      // missing right stop the record.
      type(form, "SCR:UNV_KOD", "202");
      press(form, "BKABUL");
      EXPECT_EQ(prompts.last_text(), QString::fromUtf8("Kayıt ekleme hakkınız yok.."));
      // The refusal leaves the form open with what was typed, so it has to be closed by BIPTAL.
      EXPECT_TRUE(form->isVisible());
      press(form, "BIPTAL");
    });
    press(s, "BEKLE");
  });
  EXPECT_FALSE(exists(cadre(4, 1, 2, 202, 2, 0, 0, 0)));
}

TEST_F(CadreScreens, KatelistSaysNothingWithoutUnitTitleOrDegreeAndTellsWhyARowToDeleteCannotBeRead) {
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run(
      [&](frame::RegisterScreen* s) {
        on_next_dialog([&](QDialog* form) {
          type(form, "SCR:ANA_K", "4");
          type(form, "SCR:UNV_KOD", "202");
          press(form, "BKABUL");  // no degree
          // The missing degree holds the form open without a word, so the list of prompts must
          // still be empty.
          EXPECT_TRUE(form->isVisible());
          EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
          press(form, "BIPTAL");
        });
        press(s, "BEKLE");
        // Another station deletes the cadre meanwhile.
        schema::Fkad gone = vacant;
        // The row goes from the table behind the screen's back, while the open list still shows it
        // and lets it be chosen.
        ASSERT_EQ(t->del(gone), 0);
        const int rows = s->list()->list()->size();
        select(s, vacant);
        press(s, "BSIL");
        // A deletion that failed must not take the row out of the list either.
        EXPECT_EQ(s->list()->list()->size(), rows);
      },
      true);
  // The question, and then the failed read. The missing degree earlier added nothing.
  ASSERT_EQ(prompts.texts().size(), 2);
  EXPECT_EQ(prompts.texts()[0], QString::fromUtf8("Silinmesinden Eminmisiniz..!"));
  EXPECT_TRUE(prompts.texts()[1].startsWith("35  ")) << prompts.texts()[1].toStdString();
  // More than two characters means that something follows the two digits of the code.
  EXPECT_GT(prompts.texts()[1].trimmed().size(), 2) << "the driver's text after the code";
}

TEST_F(CadreScreens, CountsTakeNoSignAndNeverBreakUsedWithinAllocated) {
  // Used for its key alone, to see at the end that no attempt left a row behind.
  const schema::Fkad typed = cadre(4, 1, 2, 202, 1, 0, 0, 0);
  for (bool by_unit : {false, true}) {
    ui::ScriptedPrompts prompts;
    run(
        [&](frame::RegisterScreen* s) {
          on_next_dialog([&](QDialog* form) {
            type(form, "SCR:ANA_K", "4");
            type(form, "SCR:ALT_K", "1");
            type(form, "SCR:ABD_K", "2");
            type(form, "SCR:UNV_KOD", "202");
            type(form, "SCR:KAD_DER", "1");
            // Keys: the entry takes no minus sign.
            auto* count = child<QLineEdit>(form, "SCR:SER_SAY");
            count->clear();
            // Sent as single keys, so the entry's own filter is at work: the minus is dropped and
            // the 3 stays.
            type_keys(count, "-3");
            EXPECT_EQ(count->text(), "3");
            // A sign that got in all the same (pasted), and more used than allocated.
            struct Case {
              const char *ser, *kul;
              QString refusal;
            } cases[] = {{"-3", "0", QString::fromUtf8("Kadro sayıları eksi olamaz..")},
                         {"2", "3", QString::fromUtf8("Kullanılan sayı serbest sayıdan büyük olamaz..")}};
            // type gets the sign into the entry where the keys did not, so the check on BKABUL has
            // to catch it. The second case, 3 used of 2 allocated, has no sign and breaks the
            // other rule. The form stays open after each, which lets the next case use it.
            for (const auto& c : cases) {
              type(form, "SCR:SER_SAY", c.ser);
              type(form, "SCR:KUL_SAY", c.kul);
              press(form, "BKABUL");
              EXPECT_EQ(prompts.last_text(), c.refusal) << c.ser << "/" << c.kul << " " << by_unit;
              EXPECT_TRUE(form->isVisible());
            }
            press(form, "BIPTAL");
          });
          press(s, "BEKLE");
        },
        by_unit);
    EXPECT_FALSE(exists(typed)) << by_unit;
  }
  // The table itself refuses a negative count on either engine.
  for (const char* column : {"SER_SAY", "KUL_SAY", "BOS_SAY", "BLO_SAY", "MD35"}) {
    // Each round takes a fresh record and makes one count negative, so a refusal can be put down
    // to that column.
    db::Record r = typed.record();
    r.set(column, -1);
    EXPECT_NE(t->add(r), 0) << column;
  }
  schema::Fser f;
  f.UNV_KOD = 202;
  f.SER_SAY = -1;
  EXPECT_NE(t->add(f), 0);
  EXPECT_FALSE(exists(typed));
}

TEST_F(CadreScreens, KatelistKeepsTheReservationsOfAChangedCadre) {
  for (int sir : {1, 2}) {
    schema::Pdef p;
    p.ANA_K = 4, p.ALT_K = 1, p.ABD_K = 2, p.UNV_KOD = 202, p.KAD_DER = 4, p.SIR_NUM = sir, p.KTS = sir, p.UNI = 1;
    p.REZ = QStringLiteral("İlan");
    ASSERT_EQ(t->add(p), 0);
  }
  ui::ScriptedPrompts prompts;
  run(
      [&](frame::RegisterScreen* s) {
        // The two positions stored above both carry a note, so the cadre starts with 2 reserved.
        const int row = select(s, vacant);
        ASSERT_EQ(s->list()->list()->row(row).at(10).toLongLong(), 2);
        on_next_dialog([&](QDialog* form) {
          type(form, "SCR:BLO_SAY", "1");
          press(form, "BKABUL");
        });
        press(s, "BDUZELT");
        // The row is looked up again because the change may have moved it in the list.
        const int again = select(s, vacant);
        EXPECT_EQ(s->list()->list()->row(again).at(9).toLongLong(), 1);
        // The number comes from the ledger and not from the cadre's own record, so a list row
        // rebuilt from the form's fields alone would lose it.
        EXPECT_EQ(s->list()->list()->row(again).at(10).toLongLong(), 2) << "REZ survives the change";
      },
      true);
  schema::Fkad stored = vacant;
  ASSERT_EQ(t->get(stored), 0);
  EXPECT_EQ(stored.BLO_SAY, 1);
}

TEST_F(CadreScreens, KatelistHeaderSortsByTheCadresKeysAndCountsOnly) {
  run(
      [&](frame::RegisterScreen* s) {
        press(s, "BBUL");
        // Reads the degrees from top to bottom. The two listed cadres have degrees 3 and 4, so the
        // result shows their order at a glance.
        auto order = [&] {
          QList<qint64> degrees;
          for (int i = 0; i < s->list()->list()->size(); ++i)
            degrees << schema::Fkad::from(*s->record_at(i)).KAD_DER;
          return degrees;
        };
        auto click = [&](int column) { click_header(s->list()->header(), column); };
        click(7);  // KUL: the held cadre (1 used) after the vacant one (0)
        EXPECT_EQ(order(), (QList<qint64>{4, 3}));
        click(5);  // DR: degree, then title
        EXPECT_EQ(order(), (QList<qint64>{3, 4}));
        click(12);  // a unit name: nothing
        EXPECT_EQ(order(), (QList<qint64>{3, 4}));
        // Sorting by used posts again gives 4, 3 before column 12 is clicked. From 3, 4 alone one
        // could not tell whether that click did nothing or sorted in some way that ends in the
        // same order.
        click(7);
        click(12);
        EXPECT_EQ(order(), (QList<qint64>{4, 3}));
      },
      true);
}

TEST_F(CadreScreens, KatelistSheetTakesTheHoldersOfTheListedCadresNotOfTheDropList) {
  // Gives the output folder in which the sheet is looked for below.
  reference_tests::OwnSettings settings;
  ui::ScriptedPrompts prompts;
  run(
      [&](frame::RegisterScreen* s) {
        ASSERT_EQ(s->list()->list()->size(), 2);  // the passed unit 4/1/2
        // Another unit chosen but not listed: the sheet still shows the listed cadres' holders.
        auto* unit = child<QComboBox>(s, "HIZ_KOD");
        unit->setCurrentIndex(unit->findText(QString::fromUtf8("REKTÖRLÜK")));
        // Asks for the holders on the sheet; the person columns read below depend on it.
        child<QCheckBox>(s, "PRP")->setChecked(true);
        press(s, "BEXCEL");
      },
      true);
  // The notice with the saved file's path is the only prompt, so the export asks nothing and
  // reports no error.
  EXPECT_EQ(prompts.texts(), QStringList{ui::saved_file_text(settings.output() + "kadro_listesi.xlsx")});
  sheet::Grid g = sheet::read_first_sheet(settings.output() + "kadro_listesi.xlsx").grid;
  // 501 holds a cadre of 4/1/2. The unit chosen in the drop list has no holders, so a sheet that
  // followed the drop list would have nobody in this cell.
  EXPECT_EQ(g.text(4, 13), "501");
  EXPECT_EQ(g.text(4, 16), QString::fromUtf8("YILMAZ"));
}
