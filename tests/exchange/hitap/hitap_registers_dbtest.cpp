/*
 * Checks the court decision register (hitmah) and the title period register (hitpud) against a
 * test database. Some tests drive frame::Register directly with a declaration, others open the
 * screen by its procedure name and press its buttons inside a dialog hook. What they check is the
 * stored rows, the outbox rows written along with them, the prompts shown, and the exported sheets
 * read back from disk. The fixture seeds the people, codes, title and units that the expected
 * texts rely on, so a changed seed value changes expectations in several tests.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "exchange/hitap/hitap_registers.h"
#include "exchange/hitap/screens.h"
#include "frame/screen_registry.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/sheet_file.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Person 11 sits in unit 5, person 12 in unit 7 and person 13 in no unit at all, which is what
// tells the unit filters apart. Rows built by the helpers refer to the codes seeded here, so a
// reason or title can be shown as text.
class HitapRegisters : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    hitap::register_screens();
    add_code(53, 2, "Doğum tarihi düzeltme");
    add_code(34, 3, "Naklen");
    add_title(120, "Profesör", "GİH");
    // Title periods carry 500 in UNV_KOD, not 120. Without this link the title sheet could not
    // show "Profesör" beside code 500.
    ASSERT_EQ(t->exec("UPDATE funv SET GEN_KOD = 500 WHERE UNV_KOD = 120"), 0);
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    add_person(11, "11111111110", "Ayşe", "Çelik");
    add_cadre(11, 5, 5, 120);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 7, 7, 120);
    add_person(13, "33333333330", "Cem", "Arslan");  // no cadre record
    load_lists();
  }

  // Gives nearly each date its own value, and the ASI names plain spellings against the Turkish
  // TAS ones, so that two swapped fields show up in a message or sheet. TDG_TAR and GDG_TAR are
  // the exception and share one day. SEBEP 2 is the reason seeded in code list 53. TC_NUM is that
  // of person 11 whatever `sic` is passed.
  static schema::Hitapmahkeme decision(qint64 sic, const QDate& day) {
    schema::Hitapmahkeme m;
    m.SIC_NUM = sic;
    m.TC_NUM = "11111111110";
    m.KAY_NUM = "K1";
    m.SEBEP = 2;
    m.KAR_TAR = day;
    m.KES_TAR = QDate(2000, 2, 3);
    m.ADG_TAR = QDate(1970, 5, 6);
    m.TDG_TAR = QDate(1971, 5, 6);
    m.GDG_TAR = QDate(1971, 5, 6);
    m.KIB_TAR = QDate(2001, 1, 2);
    m.GUN_SAY = 365;
    m.KAR_SAY = 123;
    m.MAH_ADI = "Ankara 1. Asliye";
    m.ASI_ADI = "Ayse";
    m.TAS_ADI = "Ayşe";
    m.ASI_SOY = "Celik";
    m.TAS_SOY = "Çelik";
    return m;
  }
  // Only the person and the start date vary. The end stays at 30/06/2024 even for a later start,
  // which does not matter to the filter test, since that one turns on start dates. UNV_KOD 500
  // finds its title through the GEN_KOD set in SetUp.
  static schema::Hitapunvan period(qint64 sic, const QDate& start) {
    schema::Hitapunvan u;
    u.SIC_NUM = sic;
    u.TC_NUM = "11111111110";
    u.KAY_NUM = "K2";
    u.UNV_KOD = 500;
    u.BAS_TAR = start;
    u.BIT_TAR = QDate(2024, 6, 30);
    u.SIN_ADI = "GİH";
    u.AS_VEK = "A";
    u.ATAMA = "3";
    u.KON_TAR = QDate(2024, 7, 1);
    u.FHZ_ORAN = 12.5;
    return u;
  }
  // Takes the table definition as a value, so a loop over declarations can read whichever table
  // each one names. Reading stops at the first status other than ok.
  std::vector<db::Record> all(const db::TableDef& table) {
    std::vector<db::Record> out;
    db::Cursor c = t->select(table);
    db::Record r;
    while (c.next(r) == db::status::ok) out.push_back(r);
    return out;
  }
  // Writes past the register, so no outbox row comes with it; tests that count outbox rows depend
  // on this. A failed assertion here leaves only this helper, and the calling test goes on.
  template <class Row>
  void store(const Row& r) {
    ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
  }
  // The payload of an outbox row: between the token's and the code's "$".
  static QString payload_of(const schema::Pog& p, const frame::OutboxWriter& w) {
    // With at_before_dollar set, the text is the token, "@$", the payload, "@$" and the code;
    // otherwise a bare "$" stands in both places. An "@" before the closing "$" is thus cut off
    // with the tail and is not part of the payload being compared.
    const QString head = test_token + (w.at_before_dollar ? "@$" : "$");
    const QString tail = (w.at_before_dollar ? "@$" : "$") + QString::number(w.code);
    EXPECT_TRUE(p.STR.startsWith(head) && p.STR.endsWith(tail)) << p.STR.toStdString();
    return p.STR.mid(head.size(), p.STR.size() - head.size() - tail.size());
  }
  // Opens the screen as a user would, runs `steps` while it is up, then rejects it so that
  // open_screen can return. The hook has to be set before the screen opens. The cast is unchecked,
  // so `procedure` must name a person register screen. A `sic` of 11 gives a filled list at once,
  // while the test that passes 0 presses BBUL first.
  void run(const char* procedure, qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    ASSERT_TRUE(frame::screen_exists(procedure));
    frame::open_screen(procedure, ctx, sic);
  }
  // Does for a form opened from a screen what run() does for the screen itself. The hook is set
  // before the button is pressed, because the press is what brings the form up. A form that closed
  // itself during `form` must not be rejected again, hence the visibility check.
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
};

// One expected outbox row. The writer supplies both the code and the "$" or "@$" style by which
// payload_of() finds the payload, so `payload` is written here without token, code or separators.
struct Written {
  const char* what;
  const frame::OutboxWriter* writer;
  const char* prog;
  const char* payload;
};

// Runs one row through its whole life in a register, so each test only has to supply the
// declaration, the edit and the three expected messages.
class HitapMessages : public HitapRegisters {
 protected:
  // Adds `row` through the register, changes it by `edit` (the stamps set to another user's
  // meanwhile), runs `after_change`, deletes it, and reads the three outbox rows back.
  void add_change_remove(const frame::RegisterDecl& decl, db::Record row, const std::function<void(db::Record&)>& edit,
                         const Written (&expected)[3], const std::function<void()>& after_change = {}) {
    frame::Register reg(decl, t.db(), state);
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    ASSERT_EQ(reg.add(row), 0) << prompts.texts().join("|").toStdString();
    // Both copies start out equal: `as_read` stays as the row was before the edit, and `after`
    // takes the edit. The register is handed the two together for the change.
    db::Record as_read = row, after = row;
    edit(after);
    // The outbox rows must still name "memur", the user at work, although the record handed over
    // says "eski". This holds for court decisions too, whose stored row keeps the stamps it is
    // given.
    after.set("USRNAME", "eski");
    after.set("KAY_TAR", QDate(2001, 1, 1));
    ASSERT_EQ(reg.change(as_read, after), 0);
    // Has to run between the change and the delete, the only time the changed row can be read from
    // the table.
    if (after_change) after_change();
    ASSERT_EQ(reg.remove(after), 0);
    // Sorted by SATNUM, the rows come in the order add, change, delete, and are matched to
    // `expected` by position. The size is asserted first because the loop indexes three rows.
    const auto pog = committed<schema::Pog>("ORDER BY SATNUM");
    ASSERT_EQ(pog.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      const Written& w = expected[i];
      EXPECT_EQ(pog[i].PROG, w.prog) << w.what;
      EXPECT_EQ(pog[i].ISLEM, w.writer->code) << w.what;
      EXPECT_EQ(pog[i].DRM, w.writer->code) << w.what;
      EXPECT_EQ(pog[i].SIC_NUM, 11) << w.what;
      EXPECT_EQ(pog[i].TC_NUM, "11111111110") << w.what;
      EXPECT_EQ(pog[i].USRNAME, "memur") << w.what;
      EXPECT_EQ(payload_of(pog[i], *w.writer), w.payload) << w.what;
    }
  }
};

// The add leaves the field between "Çelik" and "2" empty because ACIK is not set yet. The change
// fills it with "Düzeltildi", and the delete sends it again because it is handed the changed row.
// KAR_TAR and ADG_TAR do not appear as day/month/year text in the payload, while the other dates
// do. The record number K1 is not sent.
TEST_F(HitapMessages, CourtDecisionsSendTheirMessagesFieldByField) {
  auto in = std::make_shared<hitap::HitapInput>(t.db(), state);
  const Written expected[] = {
      {"add", &frame::outbox::hitmah_add, "249 - hitmah-A",
       "11111111110@@Ankara 1. Asliye@Ayse@61855@Celik@06/05/1971@365@123@36163@03/02/2000@Ayşe@06/05/1971@Çelik@@2@"
       "02/01/2001"},
      {"change", &frame::outbox::hitmah_change, "249 - hitmah-P",
       "11111111110@@Ankara 1. Asliye@Ayse@61855@Celik@06/05/1971@365@123@36163@03/02/2000@Ayşe@06/05/1971@Çelik@"
       "Düzeltildi@2@02/01/2001"},
      {"delete", &frame::outbox::hitmah_delete, "249-hitmah-DEL",
       "11111111110@@Ankara 1. Asliye@Ayse@61855@Celik@06/05/1971@365@123@36163@03/02/2000@Ayşe@06/05/1971@Çelik@"
       "Düzeltildi@2@02/01/2001"},
  };
  add_change_remove(hitap::hitmah_decl(in), decision(11, QDate(1900, 1, 1)).record(),
                    [](db::Record& r) { r.set("ACIK", "Düzeltildi"); }, expected);
  EXPECT_TRUE(committed<schema::Hitapmahkeme>().empty());
}

// The change turns AS_VEK from A to V, and the delete repeats the V. The delete alone sends
// SIN_ADI with two blanks behind it, "GİH  ", so the three payloads cannot be built from one
// shared text. FHZ_ORAN 12.5 is sent with two decimals, as 12.50.
TEST_F(HitapMessages, TitlePeriodsSendTheirMessagesFieldByField) {
  auto in = std::make_shared<hitap::HitapInput>(t.db(), state);
  const Written expected[] = {
      {"add", &frame::outbox::hitpud_add, "248-hitpud-ADD", "11111111110@@500@01/01/2024@30/06/2024@GİH@A@3@01/07/2024@12.50"},
      {"change", &frame::outbox::hitpud_change, "248-hitpud-UPD",
       "11111111110@@500@01/01/2024@30/06/2024@GİH@V@3@01/07/2024@12.50"},
      {"delete", &frame::outbox::hitpud_delete, "248-hitpud-DEL",
       "11111111110@@500@01/01/2024@30/06/2024@GİH  @V@3@01/07/2024@12.50"},
  };
  // The extra check reads the table while the changed period is still there: the "eski" and 2001
  // stamps handed to the change must have been replaced. Court decisions behave the other way
  // round, as ACourtDecisionChangeKeepsItsStamps shows.
  add_change_remove(hitap::hitpud_decl(in), period(11, QDate(2024, 1, 1)).record(),
                    [](db::Record& r) { r.set("AS_VEK", "V"); }, expected, [&] {
                      const auto stored = committed<schema::Hitapunvan>();
                      ASSERT_EQ(stored.size(), 1u);
                      EXPECT_EQ(stored[0].USRNAME, "memur") << "a change renews the stamps";
                      EXPECT_EQ(stored[0].KAY_TAR, QDate::currentDate());
                    });
}

// A changed court decision keeps the user and date stamps of the record it is given, unlike a
// title period, whose change renews them. ACIK is checked as well, since untouched stamps alone
// would also fit a change that was never written.
TEST_F(HitapRegisters, ACourtDecisionChangeKeepsItsStamps) {
  auto in = std::make_shared<hitap::HitapInput>(t.db(), state);
  const frame::RegisterDecl decl = hitap::hitmah_decl(in);
  frame::Register reg(decl, t.db(), state);
  ui::ScriptedPrompts prompts;
  schema::Hitapmahkeme m = decision(11, QDate(2010, 1, 1));
  m.USRNAME = "eski";
  m.KAY_TAR = QDate(2011, 1, 1);
  // Stored directly, so the stamps in the table are the ones set above.
  store(m);
  schema::Hitapmahkeme changed = m;
  changed.ACIK = "x";
  db::Record as_read = m.record(), after = changed.record();
  ASSERT_EQ(reg.change(as_read, after), 0);
  const auto back = committed<schema::Hitapmahkeme>();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].USRNAME, "eski");
  EXPECT_EQ(back[0].KAY_TAR, QDate(2011, 1, 1));
  EXPECT_EQ(back[0].ACIK, "x");
}

// A register write and its outbox message stand or fall together. For both registers, the add, the
// change and the delete are each made to fail at the message, and the table must then look as it
// did before.
TEST_F(HitapRegisters, AFailedMessageTakesTheWriteBack) {
  auto in = std::make_shared<hitap::HitapInput>(t.db(), state);
  const frame::RegisterDecl court = hitap::hitmah_decl(in), titles = hitap::hitpud_decl(in);
  struct Case {
    const char* what;
    const frame::RegisterDecl* decl;
    std::function<db::Record()> row;
  };
  const Case cases[] = {
      {"hitmah", &court, [] { return decision(11, QDate(2010, 1, 1)).record(); }},
      {"hitpud", &titles, [] { return period(11, QDate(2024, 1, 1)).record(); }},
  };
  for (const Case& c : cases) {
    frame::Register reg(*c.decl, t.db(), state);
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    db::Record row = c.row();
    // Occupies the number the next message would get, so that writing the message collides. One
    // call serves one operation, which is why it is repeated before the change and the delete.
    take_next_outbox_number();
    EXPECT_NE(reg.add(row), 0) << c.what;
    ASSERT_EQ(prompts.texts().size(), 1) << c.what;
    EXPECT_TRUE(prompts.texts()[0].startsWith("Hata..")) << prompts.texts()[0].toStdString();
    EXPECT_EQ(all(*c.decl->table).size(), 0u) << c.what << ": the add is taken back";

    // The failed add left the table empty, so the row is put in past the register to give the
    // change and the delete something to work on.
    ASSERT_EQ(t->add(row), 0);
    db::Record changed = row;
    changed.set("KAY_NUM", "YENİ");
    take_next_outbox_number();
    EXPECT_NE(reg.change(row, changed), 0) << c.what;
    auto back = all(*c.decl->table);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NE(back[0].value("KAY_NUM").toString(), "YENİ") << c.what << ": the change is taken back";
    take_next_outbox_number();
    EXPECT_NE(reg.remove(row, false), 0) << c.what;
    EXPECT_EQ(all(*c.decl->table).size(), 1u) << c.what << ": the delete is taken back";
    ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(*c.decl->table)), 0);
  }
  // Two registers times three operations makes six occupied numbers. A seventh row would mean that
  // a message got through although its write was taken back.
  EXPECT_EQ(committed<schema::Pog>().size(), 6u) << "only the colliding rows of the test";
}

// Uses a fixed day, so the year's limits are known: 365 days back is 15/06/2024 and still counts,
// 366 days back is 14/06/2024 and does not, and the day after `today` is out as well. Person 13
// has no unit, so the bounds 1 to 7 drop that row while a lower bound of 0 lets it in.
TEST_F(HitapRegisters, TitlePeriodsByStartDateAndDutyUnit) {
  const QDate today(2025, 6, 15);
  store(period(11, today.addDays(-365)));
  store(period(11, today));
  store(period(11, today.addDays(-366)));
  store(period(12, today.addDays(-10)));
  store(period(13, today.addDays(-10)));
  store(period(12, today.addDays(1)));
  struct Case {
    const char* what;
    // Filled by position: person (0 for everyone), whether the dates apply, first and last start
    // date, then lowest and highest unit.
    hitap::HitpudFilter f;
    // Compared in order, by person and then by start date, so a list with the right rows in
    // another order fails.
    std::vector<std::pair<qint64, QDate>> expected;
  };
  const QDate from = today.addDays(-365);
  const Case cases[] = {
      {"the default year, both ends included, every unit",
       {0, true, from, today, 1, 7},
       {{11, from}, {11, today}, {12, today.addDays(-10)}}},
      {"a unit bound of 0 turns the unit filter off",
       {0, true, from, today, 0, 7},
       {{11, from}, {11, today}, {12, today.addDays(-10)}, {13, today.addDays(-10)}}},
      {"unit 7 alone", {0, true, from, today, 7, 7}, {{12, today.addDays(-10)}}},
      {"dates off, one person", {12, false, {}, {}, 0, 0}, {{12, today.addDays(-10)}, {12, today.addDays(1)}}},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that the check for 0 also proves the call reported a result.
    int code = -1;
    std::vector<std::pair<qint64, QDate>> got;
    for (const auto& r : hitap::hitpud_rows(t.db(), c.f, &code))
      got.emplace_back(r.row.value("SIC_NUM").toLongLong(), r.row.value("BAS_TAR").toDate());
    EXPECT_EQ(code, 0) << c.what;
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

// Guards against lookups made row by row. Two rows for two different people are listed, so
// fetching a name or title for each row would go over the limit of one statement.
TEST_F(HitapRegisters, EachListIsOneStatement) {
  store(decision(11, QDate(2010, 1, 1)));
  store(decision(12, QDate(2010, 1, 1)));
  store(period(11, QDate::currentDate()));
  store(period(12, QDate::currentDate()));
  auto in = std::make_shared<hitap::HitapInput>(t.db(), state);
  // Units 1 to 7 take in both people's units, and the year ends today, the start date of both
  // stored periods, so the title list has its two rows.
  in->filter = {0, true, QDate::currentDate().addDays(-365), QDate::currentDate(), 1, 7};
  for (const frame::RegisterDecl& decl : {hitap::hitmah_decl(in), hitap::hitpud_decl(in)}) {
    frame::Register reg(decl, t.db(), state);
    int code = -1;
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
      const auto rows = reg.load(&code);
      ASSERT_EQ(rows.size(), 2u);
      // Each column's value is read inside the counted block, so a column that queried the
      // database only when displayed would be caught too.
      for (const auto& r : rows)
        for (const auto& c : decl.columns) (void)(c.value ? c.value(r) : r.value(c.column));
    })) << decl.table->name.toStdString();
  }
}

// A user whose unit is 5/1 may search and read, but finds the add, change and delete buttons
// disabled, and a double click opens no form. Only a court decision is stored, so the list
// contents are checked for hitmah alone.
TEST_F(HitapRegisters, OutsideTheDepartmentOnlyListing) {
  store(decision(11, QDate(2010, 1, 1)));
  state.user_main_unit = 5;
  state.user_sub_unit = 1;
  const std::map<QString, QString> titles = {{"hitmah", " HİTAP MAHKEME ( 249 - hitmah ) İEDS:1111"},
                                             {"hitpud", " HİTAP PERSONEL UNVAN DEĞİŞİKLİĞİ ( 248 - hitpud ) İEDS:1111"}};
  for (const char* procedure : {"hitmah", "hitpud"}) {
    run(procedure, 0, [&](person::PersonRegisterScreen* s) {
      EXPECT_EQ(s->windowTitle(), titles.at(procedure));
      for (const char* b : {"BEKLE", "BDUZELT", "BSIL"})
        EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << procedure << b;
      press(s, "BBUL");
      if (QString(procedure) == "hitmah") {
        ASSERT_EQ(s->list()->list()->size(), 1);
        EXPECT_FALSE(opens_a_dialog([&] { double_click_row(s->list(), 0); })) << "a double click does nothing";
        // The column shows the text seeded for reason 2 rather than the number the row holds.
        EXPECT_EQ(s->list()->list()->display_text(0, 5), "Doğum tarihi düzeltme");
        EXPECT_EQ(s->list()->list()->display_text(0, 2), "Ayşe Çelik");
      }
    });
  }
}

// Here the buttons can be pressed, and the refusal comes as a message. A 0 in the second, third or
// fourth place of the flags refuses adding, changing or deleting in turn; "1011", for example,
// stops BEKLE. The rights group is 59 for hitmah and 58 for hitpud.
TEST_F(HitapRegisters, RightsFlagsRefuseWithTheirTexts) {
  store(decision(11, QDate(2010, 1, 1)));
  store(period(11, QDate::currentDate()));
  struct Case {
    const char* procedure;
    int group;
    const char* flags;
    const char* button;
    const char* message;
  };
  const Case cases[] = {
      {"hitmah", 59, "1011", "BEKLE", "Kayıt ekleme hakkınız yok.."},
      {"hitmah", 59, "1101", "BDUZELT", "Kayıt düzeltme hakkınız yok.."},
      {"hitmah", 59, "1110", "BSIL", "Kayıt silme hakkınız yok.."},
      {"hitpud", 58, "1011", "BEKLE", "Kayıt ekleme hakkınız yok.."},
      {"hitpud", 58, "1101", "BDUZELT", "Kayıt düzeltme hakkınız yok.."},
      {"hitpud", 58, "1110", "BSIL", "Kayıt silme hakkınız yok.."},
  };
  for (const Case& c : cases) {
    set_rights(c.group, c.flags);
    ui::ScriptedPrompts prompts;
    run(c.procedure, 11, [&](person::PersonRegisterScreen* s) {
      ASSERT_EQ(s->list()->list()->size(), 1) << c.procedure;
      // A row is selected first, so that a refused change or delete is down to the rights and not
      // to a missing selection.
      click_row(s->list(), 0);
      EXPECT_FALSE(opens_a_dialog([&] { press(s, c.button); })) << c.procedure << c.flags;
    });
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.procedure << c.flags;
  }
  EXPECT_EQ(committed<schema::Hitapmahkeme>().size(), 1u);
  EXPECT_EQ(committed<schema::Hitapunvan>().size(), 1u);
}

// Walks through both forms in one go. The prompts are checked by position afterwards, so adding or
// moving a step here shifts the texts expected below.
TEST_F(HitapRegisters, TheFormsRefuseAndKeepWhatWasTyped) {
  store(decision(11, QDate(2010, 1, 1)));
  // The single No is for the question BSIL asks, "Eminmisiniz..!".
  ui::ScriptedPrompts prompts({ui::Answer::No});
  run("hitmah", 11, [&](person::PersonRegisterScreen* s) {
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 1) << "No keeps the row";
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(f->objectName(), "P5$EKRAN");
      // Nothing is typed yet, so the form asks for the person number and stays open.
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      type(f, "SIC_NUM", "11");
      emit child<QLineEdit>(f, "SIC_NUM")->editingFinished();  // the number is left
      EXPECT_EQ(text_of(f, "TC_NUM"), "11111111110") << "the identity number follows the person";
      type(f, "KAR_TAR", "01.01.2010");  // the key of the stored decision
      type(f, "MAH_ADI", "Ankara");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible()) << "a failed add keeps the form";
      EXPECT_EQ(text_of(f, "MAH_ADI"), "Ankara");
      // One day later the key is free, so the same entries are now accepted. The emptied court
      // name on the still open form shows that the add went through.
      type(f, "KAR_TAR", "02.01.2010");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible()) << "the form stays for the next decision";
      EXPECT_EQ(text_of(f, "MAH_ADI"), "");
    });
    EXPECT_EQ(s->list()->list()->size(), 2);
  });
  ASSERT_GE(prompts.texts().size(), 3);
  EXPECT_EQ(prompts.texts()[0], "Eminmisiniz..!");
  EXPECT_EQ(prompts.texts()[1], "Sicil Numarası giriniz..");
  EXPECT_EQ(committed<schema::Hitapmahkeme>().size(), 2u);
  // Only the accepted add sent a message: the directly stored decision has none, and the add
  // refused for its key left none behind.
  EXPECT_EQ(committed<schema::Pog>().size(), 1u);

  // Drops the texts of the first half, so the whole prompt list can be compared for the second
  // form.
  prompts.clear();
  run("hitpud", 11, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      type(f, "SIC_NUM", "11");
      emit child<QLineEdit>(f, "SIC_NUM")->editingFinished();
      type(f, "BAS_TAR", "01.03.2024");
      // Three refusals follow, each moved on by one correction: first AS_VEK is not chosen, then
      // the identity number has ten digits instead of eleven, then it is empty. The last two give
      // the same text.
      press(f, "BKABUL");
      pick_row(f, "AS_VEK", "A");
      type(f, "TC_NUM", "1111111111");
      press(f, "BKABUL");
      type(f, "TC_NUM", "");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(text_of(f, "BAS_TAR"), "01.03.2024") << "a refusal keeps the entries";
    });
  });
  EXPECT_EQ(prompts.texts(), (QStringList{"Atama asaletemi veya vekaletenmi ? ", "TC numarasını kontrol ediniz..",
                                          "TC numarasını kontrol ediniz.."}));
  EXPECT_TRUE(committed<schema::Hitapunvan>().empty());
}

// Saves both lists as real files and reads them back twice: once for the cell texts, once for
// borders, row heights and page setup.
TEST_F(HitapRegisters, BothSheetsReadBackCellByCell) {
  store(decision(11, QDate(2010, 1, 1)));
  store(period(11, QDate(2024, 1, 1)));
  auto in = std::make_shared<hitap::HitapInput>(t.db(), state);
  const QDate day(2025, 3, 9);
  // The records are copied out before the rows are moved into the input, since the move gives them
  // up. The call finishes before the sheet function runs, so the input already holds the rows by
  // then.
  auto rows_of = [&](std::vector<person::PersonRow> rows) {
    std::vector<db::Record> out;
    for (const auto& r : rows) out.push_back(r.row);
    in->take(std::move(rows));
    return out;
  };
  struct Case {
    const char* name;
    sheet::ListExport list;
    QStringList heads;
    QStringList row;
  };
  // In the title sheet the fifth heading is empty and stands above the title code, with the
  // title's text in the column after it. The filter {0, false} lists everyone with no date limits.
  const Case cases[] = {
      {"hitmah", hitap::hitmah_sheet(*in, rows_of(hitap::hitmah_rows(t.db(), 0)), day),
       {"SİCİL", "TC NUM", "AD-SOYAD", "KAYIT NO", "SEBEP", "KARAR TAR", "KES-TAR", "ADG-TAR", "TDG-TAR", "GDG-TAR",
        "KIB-TAR"},
       {"11", "11111111110", "Ayşe Çelik", "K1", "2", "01/01/2010", "03/02/2000", "06/05/1970", "06/05/1971",
        "06/05/1971", "02/01/2001"}},
      {"hitpud", hitap::hitpud_sheet(*in, rows_of(hitap::hitpud_rows(t.db(), {0, false})), day),
       {"SİCİL", "TC NUM", "AD-SOYAD", "KAYIT NO", "", "UNVANI", "BAS-TAR", "BİT-TAR", "AS_VEK", "ATAMA"},
       {"11", "11111111110", "Ayşe Çelik", "K2", "500", "Profesör", "01/01/2024", "30/06/2024", "A", "3"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.list.orientation, sheet::Orientation::Landscape) << c.name;
    sheet::SaveResult r = c.list.build().save(c.name, output_folder());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_TRUE(r.path.endsWith(QString(c.name) + ".xlsx")) << r.path.toStdString();
    sheet::ReadResult back = sheet::read_first_sheet(r.path);
    ASSERT_TRUE(back.ok()) << c.name;
    EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(back.grid.text(2, 1), QString(c.name) == "hitmah" ? hitap::court_decisions_title
                                                                : hitap::title_changes_title);
    EXPECT_EQ(back.grid.text(2, 8), "09/03/2025") << c.name;
    for (int i = 0; i < c.heads.size(); ++i) EXPECT_EQ(back.grid.text(3, i + 1), c.heads[i]) << c.name << i;
    for (int i = 0; i < c.row.size(); ++i) EXPECT_EQ(back.grid.text(4, i + 1), c.row[i]) << c.name << i;
    // Title, subtitle, headings and one data row make four, so nothing may follow the data.
    EXPECT_EQ(back.grid.row_count(), 4) << c.name;
    // Step by step as the register gives it: the data rows boxed at A and O, nothing of the house's own added.
    const SheetFile file(r.path);
    ASSERT_TRUE(file.ok()) << c.name;
    EXPECT_TRUE(file.format(4, 1).edge(left)) << c.name;
    EXPECT_TRUE(file.format(4, 15).edge(right)) << c.name;
    // The line between two cells can be stored as the right edge of one or the left edge of the
    // other, so both are looked at.
    auto edge_between = [&file](int row, int column) {
      return file.format(row, column - 1).edge(right) || file.format(row, column).edge(left);
    };
    EXPECT_FALSE(edge_between(4, 2)) << c.name << ": no edges inside a data row";
    EXPECT_TRUE(edge_between(3, 2)) << c.name << ": the header's cells are boxed";
    EXPECT_TRUE(file.format(3, 15).edge(right)) << c.name;
    EXPECT_EQ(file.page().footer, "") << c.name;
    EXPECT_EQ(file.page().fit_wide, -1) << c.name;
    EXPECT_EQ(QList<double>({file.height(1), file.height(2), file.height(3)}), QList<double>({14, 0, 14})) << c.name;
  }
}

}  // namespace
