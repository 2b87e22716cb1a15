/*
 * Tests cadre records of guest staff, whose registry numbers start at 100000, next to those of
 * civil servants below that. The number proposal, save and delete functions are called directly
 * first, then through the MiskadScreen form, and last through the mk list and its Register. The
 * same rules are checked on these paths: a guest needs an identity record and the group's flags,
 * and a change to a civil servant writes the duty code alone. The tests share state, whose rights
 * and code lists the screens and functions read, so a test that changes the rights affects the
 * calls after it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "frame/code_lists.h"
#include "person/miskad.h"
#include "person/mispnk.h"
#include "person/mk.h"
#include "person/registry_number.h"
#include "platform/ui/prompt.h"
#include "tests/person/cadre_fixture.h"
#include "tests/support/rights.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Adds three nested units and two titles to the cadre fixture. A guest record sits at the
// innermost unit, 3/2/5, which lets a test follow the path through both of its parents.
class GuestCadre : public CadreFixture {
 protected:
  void SetUp() override {
    CadreFixture::SetUp();
    unit(3, 0, 0, "Mühendislik Fakültesi", "Müh.");
    unit(3, 2, 0, "İnşaat Bölümü", "İnş.");
    unit(3, 2, 5, "Yapı Anabilim Dalı", "Yapı");
    title(300, "Misafir Öğretim Görevlisi", 6300, "GİH");
    title(410, "Ek Ders Görevi", 6410, "GİH");
    lists = std::make_shared<frame::CodeLists>();
    // The loaders read the database, so they run after the units and titles above are stored.
    // Sharing the pointer with state gives the screens the same lists.
    for (const frame::LoaderStep& step : frame::code_list_loaders(*lists, t.db(), state)) step.run();
    state.code_lists = lists;
  }
  // Builds a record without storing it. The edit runs last, so a test can override any of the
  // values set here.
  schema::Fpkad guest(qint64 sic, const std::function<void(schema::Fpkad&)>& edit = {}) {
    schema::Fpkad p;
    p.SIC_NUM = sic;
    p.CAL_KOD = 3;
    p.KAD_ANA = 3, p.KAD_ALT = 2, p.KAD_ABD = 5, p.KAD_UNV = 300, p.GOR_UNV = 300;
    if (edit) edit(p);
    return p;
  }
  // Stores the identity record first and then the cadre row. The old user name and date are set
  // after the edit, so an edit cannot change them.
  schema::Fpkad stored_guest(qint64 sic, const std::function<void(schema::Fpkad&)>& edit = {}) {
    identity(sic);
    schema::Fpkad p = guest(sic, edit);
    p.USRNAME = "eski";
    p.KAY_TAR = QDate(2020, 1, 2);
    EXPECT_EQ(t->add(p), 0) << t->driver_text().toStdString();
    return p;
  }
  std::shared_ptr<frame::CodeLists> lists;
};

// ---------------------------------------------------------------- miskad

TEST_F(GuestCadre, TheNumberProposalPassesOverLeaversAndReservations) {
  EXPECT_EQ(person::next_guest_number(t.db()), 100000);
  stored_guest(100005);
  stored_working(99999, room);
  // One more than the highest number in use. Gaps are not filled: after the leaver with 100020 the
  // answer is 100021, although 100007 is free.
  EXPECT_EQ(person::next_guest_number(t.db()), 100006);
  schema::Fterk left;
  left.SIC_NUM = 100020;
  ASSERT_EQ(t->add(left), 0);
  identity(100020);  // a leaver keeps the identity record
  EXPECT_EQ(person::next_guest_number(t.db()), 100021);
  schema::Sicrez reserved;
  reserved.SIC_NUM = 100040;
  ASSERT_EQ(t->add(reserved), 0);
  // Cadre records, leavers and reservations are looked at in a single statement.
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { EXPECT_EQ(person::next_guest_number(t.db()), 100041); }));
}

TEST_F(GuestCadre, SavesKeepToTheRangeTheIdentityAndTheRights) {
  stored_working(5000, room);
  identity(5000);
  identity(99999);
  identity(100000);
  struct Case {
    const char* label;
    int mode;
    schema::Fpkad loaded, scr;
    const char* message;
    int status;  // 0 written, -1 refused, >0 failed
  };
  // The record as stored serves as the loaded side of the change and as the base for the expected
  // result.
  schema::Fpkad civil = t->rows<schema::Fpkad>("WHERE SIC_NUM = 5000").at(0);
  schema::Fpkad civil_edit = civil;
  civil_edit.GOR_KOD = 410;
  civil_edit.KAD_DER = 1;
  civil_edit.KAD_ANA = 3;
  // The order matters: 100000 is added by the third case and has to exist for the fourth to fail
  // on it. 99999 and 100000 both have an identity record, so the two cases show the exact lower
  // limit, with 100000 itself allowed.
  const Case cases[] = {
      {"no identity record", person::form_mode::add, {}, guest(100007), "Personele ait kimlik bilgisi önce girilmesi gerekir !!!", -1},
      {"99999 added", person::form_mode::add, {}, guest(99999), "Sicil numarası 100.000 den büyük olması gerekir..", -1},
      {"100000 added", person::form_mode::add, {}, guest(100000), "", 0},
      {"100000 added twice", person::form_mode::add, {}, guest(100000), " ADD(fpkad)..", 40},
      {"5000 changed", person::form_mode::change, civil, civil_edit, "", 0},
  };
  for (const Case& c : cases) {
    const auto before = t->rows<schema::Fpkad>("ORDER BY SIC_NUM");
    ui::ScriptedPrompts prompts;
    const person::GuestCadreWrite w = person::save_guest_cadre(t.db(), state, c.mode, c.loaded, c.scr);
    EXPECT_EQ(w.status, c.status) << c.label << prompts.texts().join("|").toStdString();
    // Compares the end of the text, since the failed add has its operation name at the end of a
    // longer message. An empty expected text skips the check.
    if (*c.message) EXPECT_TRUE(prompts.last_text().endsWith(QString::fromUtf8(c.message))) << c.label;
    if (c.status != 0) {
      EXPECT_EQ(w.end, person::GuestEnd::kept) << c.label;
      // A save that was refused or failed must leave the whole table as it was.
      EXPECT_EQ(t->rows<schema::Fpkad>("ORDER BY SIC_NUM"), before) << c.label;
    }
  }
  schema::Fpkad now = t->rows<schema::Fpkad>("WHERE SIC_NUM = 5000").at(0);
  schema::Fpkad expected = civil;
  expected.GOR_KOD = 410;
  // The edit also set KAD_DER and KAD_ANA, and the save dropped both without refusing the change.
  // Comparing whole records would also reveal a new user name or date.
  EXPECT_EQ(now, expected);  // the duty code alone
  // The guest record came in without a user name, and the save does not fill one in.
  EXPECT_TRUE(t->rows<schema::Fpkad>("WHERE SIC_NUM = 100000").at(0).USRNAME.isEmpty());

  // The group's flags.
  const schema::Fpkad g = t->rows<schema::Fpkad>("WHERE SIC_NUM = 100000").at(0);
  // The second flag stands for adding and the third for changing.
  for (auto [flags, mode, text] : {std::tuple{"1101", person::form_mode::change, "Kayıt düzeltme hakkınız yok.."},
                                   std::tuple{"1011", person::form_mode::add, "Kayıt ekleme hakkınız yok.."}}) {
    state.rights = rights_with(person::guest_cadre_rights_group, flags);
    ui::ScriptedPrompts prompts;
    schema::Fpkad other = g;
    // 100001 is still free and gets an identity record below, so the missing flag is the reason
    // left for refusing the add.
    other.SIC_NUM = mode == person::form_mode::add ? 100001 : 100000;
    identity(other.SIC_NUM);
    EXPECT_EQ(person::save_guest_cadre(t.db(), state, mode, g, other).status, -1) << text;
    EXPECT_EQ(prompts.last_text(), QString::fromUtf8(text));
  }
}

TEST_F(GuestCadre, DeleteIsForGuestNumbersAndAsksFirst) {
  const schema::Fpkad civil = stored_working(99999, room);
  const schema::Fpkad g = stored_guest(100000);
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  EXPECT_EQ(person::delete_guest_cadre(t.db(), state, person::form_mode::change, civil).status, -1);
  // The number is checked before the question, so this message is the sole prompt for a civil
  // servant.
  EXPECT_EQ(prompts.texts(), QStringList{"Sicil No > 100.000 olmak zorunda.."});
  prompts.clear();
  const person::GuestCadreWrite w = person::delete_guest_cadre(t.db(), state, person::form_mode::change, g);
  EXPECT_EQ(w.status, 0);
  EXPECT_EQ(w.end, person::GuestEnd::closed);
  EXPECT_EQ(prompts.texts(), (QStringList{"Silinecek Eminmisin ..!", "Personelin Kadro Kaydı Silindi..."}));
  // The remaining row is the civil servant's, 99999.
  EXPECT_EQ(t->rows<schema::Fpkad>().size(), 1u);
}

TEST_F(GuestCadre, MiskadScreenProposesAddsAndOpensTheTreesAlongTheUnit) {
  stored_guest(100005);
  identity(100006);  // an identity record holds its number too
  frame::ScreenContext ctx{t.db(), state, nullptr};
  person::MiskadScreen s(ctx);
  s.show();
  EXPECT_EQ(s.windowTitle(), "MİS.ÖĞR.GÖR, İŞÇİ, SÖZLEŞMELİ  KADRO  BİLGİLERİ ( 214 - miskad )");
  EXPECT_FALSE(s.unit_tree(0)->isVisible());
  EXPECT_EQ(child<QPushButton>(&s, "BNUFUS")->isEnabled(), frame::screen_exists("mispnk"));
  EXPECT_EQ(child<QPushButton>(&s, "BPERBUL")->isEnabled(), frame::screen_exists("perbul"));
  press(&s, "BYENISICIL");
  // The highest number in use is now 100006, held by an identity record alone, and the proposal is
  // one above it.
  EXPECT_EQ(s.registry_number()->value(), 100007);
  EXPECT_EQ(s.mode(), person::form_mode::none);  // proposed, not loaded

  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  enter(&s, "SIC_NUM", "100006");
  // The number has an identity record but no cadre record. The question therefore comes up, and
  // Yes switches the form to adding.
  EXPECT_EQ(prompts.texts(), QStringList{"Kayit Yok Eklensinmi ..!"});
  EXPECT_EQ(s.mode(), person::form_mode::add);
  type(&s, "CAL_KOD", "3");
  type(&s, "KAD_UNV", "300");
  auto* former = child<QComboBox>(&s, "ESK_KAD_UNV_ADI");
  former->setCurrentIndex(former->findData(102));
  // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
  // user, so it is emitted by hand.
  emit former->activated(former->currentIndex());
  type(&s, "KAD_ANA", "3");
  type(&s, "KAD_ALT", "2");
  type(&s, "KAD_ABD", "5");
  press(&s, "BKABUL");
  const auto added = t->rows<schema::Fpkad>("WHERE SIC_NUM = 100006");
  ASSERT_EQ(added.size(), 1u) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(added[0].ESK_KAD_UNV, 102);
  EXPECT_EQ(added[0].KAD_UNV, 300);
  EXPECT_EQ(s.mode(), person::form_mode::none);

  struct Case {
    qint64 sic;
    person::UnitTriple unit;
    std::vector<person::UnitTriple> open;
  };
  stored_guest(100010, [](schema::Fpkad& p) { p.KAD_ALT = 0, p.KAD_ABD = 0; });
  // The parents of the selected unit are opened, but not the unit itself: 3/2/5 opens 3/0/0 and
  // 3/2/0, while 3/0/0 opens nothing. Since 100010 comes second, its case also shows that branches
  // opened for 100006 are closed again.
  const Case cases[] = {{100006, {3, 2, 5}, {{3, 0, 0}, {3, 2, 0}}}, {100010, {3, 0, 0}, {}}};
  for (const Case& c : cases) {
    enter(&s, "SIC_NUM", QString::number(c.sic));
    ASSERT_EQ(s.mode(), person::form_mode::change) << c.sic;
    person::UnitTree* tree = s.unit_tree(0);
    EXPECT_TRUE(tree->isVisible()) << c.sic;
    EXPECT_EQ(tree->selected(), c.unit) << c.sic;
    for (const person::UnitTriple& u : {person::UnitTriple{3, 0, 0}, person::UnitTriple{3, 2, 0}}) {
      const bool opened = std::find(c.open.begin(), c.open.end(), u) != c.open.end();
      EXPECT_EQ(tree->isExpanded(tree->index_of(u)), opened) << c.sic << " " << u.ana << "/" << u.alt;
    }
    EXPECT_EQ(child<QComboBox>(&s, "KAD_UNV_ADI")->currentText(), "Misafir Öğretim Görevlisi") << c.sic;
  }
  screenshot(&s, "miskad_form.png");
  // A civil servant's record: the note, and only the duty code is written.
  stored_working(5000, room);
  identity(5000);
  const schema::Fpkad civil = t->rows<schema::Fpkad>("WHERE SIC_NUM = 5000").at(0);
  enter(&s, "SIC_NUM", "5000");
  EXPECT_TRUE(s.note()->isVisible());
  type(&s, "GOR_KOD", "410");
  type(&s, "KAD_DER", "1");
  press(&s, "BKABUL");
  // The 1 typed into KAD_DER must not reach the table.
  schema::Fpkad expected = civil;
  expected.GOR_KOD = 410;
  EXPECT_EQ(t->rows<schema::Fpkad>("WHERE SIC_NUM = 5000").at(0), expected);
  EXPECT_FALSE(s.note()->isVisible());
}

// ---------------------------------------------------------------- mk

class GuestList : public GuestCadre {
 protected:
  // Leaves through the screen's own BCIKIS button, which has to close the dialog before person::mk
  // can return.
  void run(const std::function<void(frame::RegisterScreen*)>& steps) {
    frame::ScreenContext c{t.db(), state, nullptr};
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<frame::RegisterScreen*>(d));
      press(d, "BCIKIS");
    });
    person::mk(c);
  }
  // Reads the records behind the rows in their displayed order, so the result follows a sort.
  static QList<qint64> numbers(frame::RegisterScreen* s) {
    QList<qint64> out;
    for (int i = 0; i < s->list()->list()->size(); ++i) out << schema::Fpkad::from(*s->record_at(i)).SIC_NUM;
    return out;
  }
  // Without a number SICNO is left as it is, so text from an earlier call stays in the field.
  static void list_choice(frame::RegisterScreen* s, int kind, const QString& number = {}) {
    child<QRadioButton>(s, QStringLiteral("SCX_%1").arg(kind))->click();
    if (!number.isEmpty()) type(s, "SICNO", number);
    press(s, "BBUL");
  }
  // 100002 is stored before 100001, so a list in number order cannot simply be the order of
  // insertion. 100001 gets its own identity record with a known name for the name checks.
  void people() {
    stored_working(5000, room);
    identity(5000);
    stored_guest(100002);
    schema::Pnk p;
    p.SIC_NUM = 100001;
    p.PER_ADI = "Can";
    p.SOY_ADI = "Çelik";
    p.TC_NUM = "10000000278";
    ASSERT_EQ(t->add(p), 0);
    schema::Fpkad g = guest(100001);
    ASSERT_EQ(t->add(g), 0);
  }
};

TEST_F(GuestList, ChoicesListTheirRowsWithNamesInOneStatement) {
  people();
  struct Case {
    person::MkChoice choice;
    QList<qint64> rows;
  };
  // Kind 0 lists nothing, 1 a single number, 2 the guests and 3 the civil servants.
  const Case cases[] = {{{0, 0}, {}}, {{1, 100002}, {100002}}, {{2, 0}, {100001, 100002}}, {{3, 0}, {5000}}};
  for (const Case& c : cases) {
    std::vector<person::MkRow> rows;
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { rows = person::load_mk_rows(t.db(), c.choice); })) << c.choice.kind;
    QList<qint64> got;
    for (const auto& r : rows) got << r.row.value(QStringLiteral("SIC_NUM")).toLongLong();
    EXPECT_EQ(got, c.rows) << c.choice.kind;
  }
  // A title or unit named on one row of a list names every row of it.
  for (const auto& r : person::load_mk_rows(t.db(), {2, 0})) {
    const qint64 sic = r.row.value(QStringLiteral("SIC_NUM")).toLongLong();
    // Loads the same person alone and compares the names. A name resolved for one row of a list
    // must not be missing or different on another row that uses the same code.
    const auto alone = person::load_mk_rows(t.db(), {1, sic});
    ASSERT_EQ(alone.size(), 1u);
    const person::MkNames& a = alone[0].names;
    EXPECT_EQ(QStringList({r.names.AD_SOY, r.names.KAD_UNV_ADI, r.names.GOR_UNV_ADI, r.names.GOR_KOD_ADI, r.names.HIZ_ADI}),
              QStringList({a.AD_SOY, a.KAD_UNV_ADI, a.GOR_UNV_ADI, a.GOR_KOD_ADI, a.HIZ_ADI}))
        << sic;
    EXPECT_NE(r.names.KAD_UNV_ADI, "---") << sic;
  }
  const auto rows = person::load_mk_rows(t.db(), {1, 100001});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].names.AD_SOY, "Can Çelik");
  // Names are cut to 20 characters: the title loses its last seven, and Mühendislik Fakültesi, at
  // 21, loses one. The guest has no duty code set, which shows as three dashes.
  EXPECT_EQ(rows[0].names.KAD_UNV_ADI, "Misafir Öğretim Göre");
  EXPECT_EQ(rows[0].names.GOR_KOD_ADI, "---");
  EXPECT_EQ(rows[0].names.HIZ_ADI, "Mühendislik Fakültes");
}

TEST_F(GuestList, TheListSortsDeletesAndEditsUnderTheRules) {
  people();
  ui::ScriptedPrompts prompts;
  run([&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "MİS.ÖĞR.GÖR, İŞÇİ, SÖZLEŞMELİ  KADRO  BİLGİLERİ ( 215 - mk )");
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 0);  // no choice made
    list_choice(s, 1, "100002");
    EXPECT_EQ(numbers(s), QList<qint64>{100002});
    list_choice(s, 2);
    EXPECT_EQ(numbers(s), (QList<qint64>{100001, 100002}));
    click_header(s->list()->header(), 4);  // ADI-SOYADI: Ayşe before Can
    EXPECT_EQ(numbers(s), (QList<qint64>{100002, 100001}));
    click_header(s->list()->header(), 0);  // SICIL
    EXPECT_EQ(numbers(s), (QList<qint64>{100001, 100002}));
    screenshot(s, "mk_list.png");

    // Deleting a guest asks; Yes removes the row.
    s->list()->select_row(0);
    prompts.answer_next(ui::Answer::Yes);
    press(s, "BSIL");
    EXPECT_EQ(prompts.last_text(), "Silinmesinden Eminmisiniz..!");
    EXPECT_EQ(numbers(s), QList<qint64>{100002});

    // Civil servants: no delete, no add, and a change writes the duty code alone.
    list_choice(s, 3);
    ASSERT_EQ(numbers(s), QList<qint64>{5000});
    s->list()->select_row(0);
    prompts.clear();
    press(s, "BSIL");
    // The refusal comes in place of the question, so there is nothing to answer.
    EXPECT_EQ(prompts.texts(), QStringList{"Sicil No > 100.000 olması gerekir.."});
    on_next_dialog([&](QDialog* form) {
      // The form shows the grade but does not let it be edited for a civil servant; the duty code
      // remains open to change.
      EXPECT_FALSE(child<QWidget>(form, "KAD_DER")->isEnabled());
      auto* duty = child<QComboBox>(form, "GOR_KOD");
      duty->setCurrentIndex(duty->findData(410));
      press(form, "BKABUL");
    });
    press(s, "BDUZELT");
    EXPECT_EQ(t->rows<schema::Fpkad>("WHERE SIC_NUM = 5000").at(0).GOR_KOD, 410);
    EXPECT_EQ(t->rows<schema::Fpkad>("WHERE SIC_NUM = 5000").at(0).KAD_DER, room.der);
  });
}

TEST_F(GuestList, AddingAndChangingNeedTheGroupFlags) {
  people();
  state.rights = rights_with(person::guest_cadre_rights_group, "1001");
  // Both objects are passed to mk_decl and are static so that they outlive this lambda, since the
  // declaration is used long after it has returned.
  const frame::RegisterDecl decl = [&] {
    static person::MkChoice choice;
    static person::MkNameCache names;
    return person::mk_decl(state, choice, names, t.db());
  }();
  frame::Register logic(decl, t.db(), state);
  const auto before = t->rows<schema::Fpkad>("ORDER BY SIC_NUM");
  ui::ScriptedPrompts prompts;
  // With an identity record in place, the missing flag is what stops the add.
  identity(100003);
  db::Record fresh = guest(100003).record();
  EXPECT_NE(logic.add(fresh), 0);
  const db::Record stored = t->rows<schema::Fpkad>("WHERE SIC_NUM = 100002").at(0).record();
  db::Record changed = stored;
  changed.set("KAD_DER", 3);
  EXPECT_NE(logic.change(stored, changed), 0);
  EXPECT_EQ(prompts.texts().size(), 2);
  EXPECT_EQ(t->rows<schema::Fpkad>("ORDER BY SIC_NUM"), before);

  // The Register made earlier picks up the new flags, so the rights are looked up when a record is
  // written and not when the Register is made.
  state.rights = rights_with(person::guest_cadre_rights_group, "1111");
  prompts.clear();
  db::Record civil = guest(99998).record();
  // The identity record exists, which leaves the number below 100000 as the reason for refusing.
  identity(99998);
  EXPECT_NE(logic.add(civil), 0);
  EXPECT_EQ(prompts.last_text(), "Sicil numarası 100.000 den büyük olması gerekir..");
  db::Record nobody = guest(100009).record();
  EXPECT_NE(logic.add(nobody), 0);
  EXPECT_EQ(prompts.last_text(), "İlk önce personele ait kimlik bilgisini giriniz !!!");
  // The record refused at the start goes in unchanged now that the flag is there.
  EXPECT_EQ(logic.add(fresh), 0) << prompts.texts().join("|").toStdString();
}

}  // namespace
