/*
 * Checks the move out of the active table: a person's row goes from fpkad to fterk and, depending
 * on the kind of record, a numbered event goes to fayri, one used post is released in fkad and a
 * message is queued in pog. Those writes form one unit, so the tests compare snapshots of all five
 * tables and expect no difference after a refusal or a failure. leave_cadre just lists the mails
 * in its result; the screen sends them after the move, and a local SMTP sink catches them. Message
 * texts, rights and two information lines are covered as well.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "frame/code_lists.h"
#include "person/cadre_rows.h"
#include "person/qpt.h"
#include "person/registry_number.h"
#include "platform/ui/prompt.h"
#include "tests/person/cadre_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/rights.h"
#include "tests/support/smtp_sink.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Leaving : public CadreFixture {
 protected:
  // SER_SAY 7, KUL_SAY 5, BOS_SAY 2.
  const reference::CadreKey busy{5, 1, 2, 102, 1};

  void SetUp() override {
    CadreFixture::SetUp();
    schema::Fkad f = reference::fkad_with_key(busy);
    f.SER_SAY = 7, f.KUL_SAY = 5, f.BOS_SAY = 2, f.UNI = 1;
    ASSERT_EQ(t->add(f), 0);
    // An earlier leaver holds number 41.
    schema::Fayri earlier;
    earlier.SIC_NUM = 900;
    earlier.AYR_TAR = QDate(2020, 5, 1);
    // The next event has to get 41 + 1 = 42, which later checks rely on.
    earlier.AYR_NUM = 41;
    earlier.SEB_KOD = 3;
    ASSERT_EQ(t->add(earlier), 0);
  }
  // The edit is applied before the add, so the returned copy matches the stored row; leave_cadre
  // is given that copy and not just the number.
  schema::Fpkad stored(qint64 sic, const reference::CadreKey& k, const std::function<void(schema::Fpkad&)>& edit = {}) {
    identity(sic);
    schema::Fpkad p = working(sic, k);
    if (edit) edit(p);
    EXPECT_EQ(t->add(p), 0) << t->driver_text().toStdString();
    return p;
  }
  static person::LeavingEvent retired() {
    return {QDate(2024, 3, 1), 7, QStringLiteral("Emeklilik"), QStringLiteral("Ankara")};
  }
  struct Tables {
    std::vector<schema::Fpkad> fpkad;
    std::vector<schema::Fterk> fterk;
    std::vector<schema::Fkad> fkad;
    std::vector<schema::Fayri> fayri;
    std::vector<schema::Pog> pog;
    bool operator==(const Tables&) const = default;
  };
  Tables tables() {
    return {t->rows<schema::Fpkad>("ORDER BY SIC_NUM"), t->rows<schema::Fterk>("ORDER BY SIC_NUM"),
            t->rows<schema::Fkad>("ORDER BY KAD_DER, ANA_K"), t->rows<schema::Fayri>("ORDER BY SIC_NUM, AYR_TAR"),
            t->rows<schema::Pog>("ORDER BY SATNUM")};
  }
};

TEST_F(Leaving, GoldenTextsOfTheLeavingMessage) {
  const frame::outbox::PayloadContext day{QDate(2024, 3, 9), "1063"};
  identity(4711);
  schema::Fpkad r = working(4711, {5, 1, 2, 102, 3});
  r.GOR_ANA = 12, r.GOR_ALT = 0, r.GOR_ABD = 0, r.GOR_UNV = 250;
  r.ASA_TAR = QDate(2001, 3, 5);
  r.UNI_TAR = QDate(2000, 11, 20);
  r.MEM_TAR = QDate(1999, 1, 2);
  r.KAD_TAR = QDate(2002, 1, 1);
  identity(4712);
  schema::Fpkad bare = working(4712, {5, 1, 2, 102, 3});
  // Unlike r, this row is given no dates here, and its status fields take other values, so the
  // message is also checked in its sparse form.
  bare.CAL_KOD = 2, bare.SK_4046 = 1, bare.TRF_LST = 0, bare.MD35 = 1;
  frame::Lookups lookups(t.db());
  const struct {
    const char* file;
    schema::Fpkad row;
    qint64 reason;
  } golden[] = {{"qpt_working", r, 7}, {"qpt_empty_dates", bare, 20}};
  for (const auto& g : golden) {
    const person::LeaverMessage m{person::cadre_message(lookups, g.row, {}), g.reason};
    const QString payload = frame::outbox::payload(person::leaver_outbox_layout(), m, day);
    // 28 separators mean 29 fields, whether or not they are filled; an empty one must still keep
    // its place.
    EXPECT_EQ(payload.count('@'), 28) << g.file;
    const QString expected =
        golden_text(QStringLiteral("tests/fixtures/person/outbox/%1.txt").arg(g.file)).replace("TOKEN", token);
    EXPECT_EQ(frame::outbox_request_text(token, payload, frame::outbox::qpt_delete), expected) << g.file;
  }
}

TEST_F(Leaving, AWorkingPersonMovesWithEventCountsAndMessageInOneUnit) {
  const schema::Fpkad p = stored(4711, busy);
  ui::ScriptedPrompts prompts;
  person::LeaveResult r;
  EXPECT_TRUE(sends_at_most(t.db(), 40, 60, [&] { r = person::leave_cadre(t.db(), state, p, retired()); }));
  ASSERT_EQ(r.status, 0) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(r.end, person::LeaveEnd::shown);
  // The five key parts come first, then SER_SAY, KUL_SAY and BOS_SAY as they were before the move:
  // 7, 5, 2.
  EXPECT_EQ(prompts.texts(), QStringList{"5--1--2--102--1--7--5--2"});
  EXPECT_TRUE(t->rows<schema::Fpkad>().empty());
  const auto left = t->rows<schema::Fterk>();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(person::active_row(left[0]).KAD_DER, p.KAD_DER);
  EXPECT_EQ(left[0].USRNAME, "memur");
  const auto events = t->rows<schema::Fayri>("WHERE SIC_NUM = 4711");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].AYR_NUM, 42);
  EXPECT_EQ(r.AYR_NUM, 42);
  EXPECT_EQ(events[0].SEB_KOD, 7);
  EXPECT_EQ(events[0].ACIK, "Emeklilik");
  EXPECT_EQ(events[0].ADRES, "Ankara");
  const schema::Fkad after = counts(busy);
  // One post is freed: used goes from 5 to 4 and empty from 2 to 3, so the two still add up to the
  // total of 7.
  EXPECT_EQ((std::array<qint64, 3>{after.SER_SAY, after.KUL_SAY, after.BOS_SAY}), (std::array<qint64, 3>{7, 4, 3}));
  const auto pog = t->rows<schema::Pog>();
  ASSERT_EQ(pog.size(), 1u);
  EXPECT_EQ(pog[0].ISLEM, 5);
  EXPECT_EQ(pog[0].PROG, "217-qpt-DEL");
  EXPECT_EQ(pog[0].DRM, 0);
  EXPECT_TRUE(pog[0].STR.endsWith("@102@102@7$5")) << pog[0].STR.toStdString();
  // Academic: mode 3, then 11.
  ASSERT_EQ(r.mails.size(), 2u);
  EXPECT_EQ(r.mails[0].mode, 3);
  EXPECT_EQ(r.mails[1].mode, 11);
  EXPECT_FALSE(t->in_transaction());
}

TEST_F(Leaving, WhatEachKindOfRecordMovesAndWhatIsRefused) {
  struct Case {
    const char* label;
    std::function<void(schema::Fpkad&)> edit;
    reference::CadreKey cadre;
    qint64 reason;
    const char* message;  // "" for none
    bool moved;
    bool event;
    qint64 used_after;  // KUL_SAY of the cadre afterwards
  };
  const reference::CadreKey none_used{5, 1, 2, 102, 5};  // 2 / 0 / 2
  const reference::CadreKey no_counts{5, 1, 2, 102, 9};  // no fkad row
  // Status 2 moves without an event and so gets by with reason 0, while a working person with
  // reason 0 is refused. The article-35 holder and the cadre without an fkad row still get an
  // event and a message but change no count. With 0 posts used the move would lead to -1, so it is
  // refused.
  const Case cases[] = {
      {"status 2 moves only", [](schema::Fpkad& p) { p.CAL_KOD = 2; }, busy, 0, "", true, false, 5},
      {"no reason", {}, busy, 0, "Sebeb kodunu giriniz..", false, false, 5},
      {"article-35 holder", [](schema::Fpkad& p) { p.MD35 = 1; }, busy, 7, "", true, true, 5},
      {"cadre without counts", {}, no_counts, 7, "", true, true, -1},
      {"used count already 0", {}, none_used, 7, "Kadro Kullanılan Negatif Kontrol Ediniz", false, false, 0},
  };
  for (const Case& c : cases) {
    reset_counts();
    // The busy row is this fixture's own, so it is put back to 7/5/2 by hand; deleting first keeps
    // the add from meeting the old row.
    ASSERT_EQ(t->exec("DELETE FROM fkad WHERE KAD_DER = 1"), 0);
    schema::Fkad f = reference::fkad_with_key(busy);
    f.SER_SAY = 7, f.KUL_SAY = 5, f.BOS_SAY = 2;
    ASSERT_EQ(t->add(f), 0);
    for (const char* table : {"fterk", "fpkad", "pog"}) ASSERT_EQ(t->exec(QStringLiteral("DELETE FROM %1").arg(table)), 0);
    // Only the events of 4711 go. The one of person 900 stays, which is why one row is expected
    // below without a new event and two with it.
    ASSERT_EQ(t->exec("DELETE FROM fayri WHERE SIC_NUM = 4711"), 0);
    const schema::Fpkad p = stored(4711, c.cadre, c.edit);
    const Tables before = tables();
    person::LeavingEvent ev = retired();
    ev.SEB_KOD = c.reason;
    ui::ScriptedPrompts prompts;
    const person::LeaveResult r = person::leave_cadre(t.db(), state, p, ev);
    EXPECT_EQ(r.status == 0, c.moved) << c.label << prompts.texts().join("|").toStdString();
    if (*c.message) EXPECT_EQ(prompts.last_text(), QString::fromUtf8(c.message)) << c.label;
    else EXPECT_TRUE(prompts.texts().isEmpty()) << c.label << prompts.texts().join("|").toStdString();
    const Tables now = tables();
    if (!c.moved) {
      EXPECT_EQ(now, before) << c.label;
      continue;
    }
    EXPECT_TRUE(now.fpkad.empty()) << c.label;
    EXPECT_EQ(now.fterk.size(), 1u) << c.label;
    EXPECT_EQ(now.fayri.size(), c.event ? 2u : 1u) << c.label;
    EXPECT_EQ(now.pog.size(), c.event ? 1u : 0u) << c.label;
    EXPECT_EQ(r.mails.empty(), !c.event) << c.label;
    if (c.used_after >= 0) EXPECT_EQ(counts(c.cadre).KUL_SAY, c.used_after) << c.label;
    // None of the moves in this table releases a counted post, so all of fkad must be unchanged,
    // the other cadres included.
    EXPECT_EQ(now.fkad, before.fkad) << c.label;
    EXPECT_EQ(r.end, c.event ? person::LeaveEnd::shown : person::LeaveEnd::cleared) << c.label;
  }
}

TEST_F(Leaving, AFailureAtAnyStepLeavesEveryTableAsItWas) {
  struct Case {
    const char* label;
    std::function<void()> spoil;
    const char* message_part;
    person::LeaveEnd end;
  } cases[] = {
      {"leaver's row exists",
       [&] {
         schema::Fterk old;
         old.SIC_NUM = 4711;
         ASSERT_EQ(t->add(old), 0);
       },
       "--ADD(fterk)", person::LeaveEnd::closed},
      {"second event on the same leaving date",
       [&] {
         schema::Fayri same;
         same.SIC_NUM = 4711;
         same.AYR_TAR = retired().AYR_TAR;
         same.AYR_NUM = 3;
         ASSERT_EQ(t->add(same), 0);
       },
       "fayri kayıt hatası", person::LeaveEnd::kept},
      {"outbox number taken",
       [&] {
         int code = 0;
         schema::Pog taken;
         // Drawing a number uses it up, so the move will draw the one after it. If 10 is drawn
         // here, the move gets 11, finds 11 already stored and fails at the pog add.
         taken.SATNUM = t->next_sequence_value("POGSATNUM", &code) + 1;
         ASSERT_EQ(code, 0);
         taken.SIC_NUM = 1;
         ASSERT_EQ(t->add(taken), 0);
       },
       "Hata..", person::LeaveEnd::kept},
  };
  // Stored once for all cases: as each failure is undone, the fpkad row is still there for the
  // next one.
  const schema::Fpkad p = stored(4711, busy);
  for (const Case& c : cases) {
    c.spoil();
    const Tables before = tables();
    ui::ScriptedPrompts prompts;
    const person::LeaveResult r = person::leave_cadre(t.db(), state, p, retired());
    EXPECT_NE(r.status, 0) << c.label;
    EXPECT_EQ(r.end, c.end) << c.label;
    EXPECT_TRUE(r.mails.empty()) << c.label;
    EXPECT_TRUE(prompts.last_text().contains(QString::fromUtf8(c.message_part)))
        << c.label << prompts.texts().join("|").toStdString();
    EXPECT_EQ(tables(), before) << c.label;
    EXPECT_FALSE(t->in_transaction()) << c.label;
    // Removes the planted rows, or the next case would stop at the obstacle of the one before. The
    // planted pog row can stay because its case comes last.
    ASSERT_EQ(t->exec("DELETE FROM fterk"), 0);
    ASSERT_EQ(t->exec("DELETE FROM fayri WHERE SIC_NUM = 4711"), 0);
  }
}

TEST_F(Leaving, TheMoveNeedsAFlagOfItsMenuGroup) {
  const schema::Fpkad p = stored(4711, busy);
  const Tables before = tables();
  state.rights = rights_with(person::leaving_rights_group, "1000");
  ui::ScriptedPrompts prompts;
  EXPECT_NE(person::leave_cadre(t.db(), state, p, retired()).status, 0);
  EXPECT_EQ(prompts.last_text(), "Kayıt aktarma yetkiniz yok..");
  EXPECT_EQ(tables(), before);
  // Only the fourth flag differs from the refused try, so that flag alone opens the move.
  state.rights = rights_with(person::leaving_rights_group, "1001");
  EXPECT_EQ(person::leave_cadre(t.db(), state, p, retired()).status, 0) << prompts.texts().join("|").toStdString();
}

TEST_F(Leaving, UnionAndDisabilityLines) {
  const QDate today(2024, 3, 9);
  // A membership counts when it began before today and either has no end or ends after today. Both
  // limits are strict: a row starting today and a row ending today each give no line.
  auto member = [&](QDate from, QDate to, const char* name) {
    schema::Fsen f;
    f.SIC_NUM = 4711;
    f.UYE_TAR = from;
    f.SON_TAR = to;
    f.AD = QString::fromUtf8(name);
    ASSERT_EQ(t->add(f), 0);
  };
  member(today, {}, "Yarın-Sen");                 // starts today: not yet
  EXPECT_EQ(person::union_line(t.db(), 4711, today), "");
  member(QDate(2010, 1, 1), today, "Eski-Sen");   // ended today
  EXPECT_EQ(person::union_line(t.db(), 4711, today), "");
  member(QDate(2012, 1, 1), today.addDays(1), "Eğitim-Sen");
  EXPECT_EQ(person::union_line(t.db(), 4711, today), "Bu kişi Eğitim-Sen sendikasına üye..(2)");
  // Two memberships now apply, and the line names the open-ended one that began in 2011 rather
  // than the one from 2012.
  member(QDate(2011, 1, 1), {}, "Büro-Sen");
  EXPECT_EQ(person::union_line(t.db(), 4711, today), "Bu kişi Büro-Sen sendikasına üye..(1)");

  EXPECT_EQ(person::disability_line(t.db(), 4711), "");
  schema::Psak s;
  s.SIC_NUM = 4711;
  s.RAP_TAR = QDate(2019, 4, 3);
  s.TANI = "Görme ";
  s.SAK_DUR = "Ağır";
  s.SAK_DER = "%60";
  s.RAP_KUR = "Devlet Hastanesi";
  s.AD_SOY = "Ayşe Yılmaz";
  ASSERT_EQ(t->add(s), 0);
  // Day and month come without leading zeros, the trailing blank of TANI is cut, and the name in
  // AD_SOY does not appear.
  EXPECT_EQ(person::disability_line(t.db(), 4711), "3/4/2019-Görme-Ağır-%60-Devlet Hastanesi");
}

// ---------------------------------------------------------------- the screen

class LeavingScreen : public Leaving {
 protected:
  void SetUp() override {
    Leaving::SetUp();
    // The reason must be in the table before the loaders run, since they fill the lists from the
    // database; the find below stops the setup if it did not arrive.
    schema::Kodlar reason;
    reason.PKOD = 1, reason.KOD1 = 20, reason.KOD2 = 7;
    reason.MANA = QStringLiteral("Emeklilik nedeniyle ayrılış, yaş haddinden emekliye sevk");
    ASSERT_EQ(t->add(reason), 0);
    lists = std::make_shared<frame::CodeLists>();
    for (const frame::LoaderStep& step : frame::code_list_loaders(*lists, t.db(), state)) step.run();
    ASSERT_GE(lists->qq(20).find("KOD", 7), 0);
    state.code_lists = lists;
    // The sink has to run before its port is written to the code table below, where the mail
    // settings are kept.
    ASSERT_TRUE(sink.start()) << "the SMTP sink did not start (python3 with aiosmtpd, see scripts/setup)";
    auto code = [&](qint64 row, const QString& mana2) {
      schema::Kodlar k;
      k.PKOD = 1, k.KOD1 = 200, k.KOD2 = row;
      k.MANA2 = mana2;
      ASSERT_EQ(t->add(k), 0);
    };
    code(1, "127.0.0.1");
    code(2, QString::number(sink.port()));
    // Mode 3 mails go to the address in row 4 and mode 11 mails to the one in row 20.
    code(4, "akademik@velmora.edu.tr");
    code(20, "herkes@velmora.edu.tr");
    state.user_email = "memur@velmora.edu.tr";
  }
  void choose_reason(QWidget* s) {
    auto* drop = child<QComboBox>(s, "QQ20");
    drop->setCurrentIndex(drop->findData(7));
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // signal is sent by hand; without it the screen would not react to the reason as it does to a
    // real pick.
    emit drop->activated(drop->currentIndex());
  }
  std::shared_ptr<frame::CodeLists> lists;
  SmtpSink sink;
};

TEST_F(LeavingScreen, TerkAktarMovesTheLoadedPersonAndMailsAfterTheCommit) {
  stored(4711, busy, [](schema::Fpkad& p) { p.GOR_UNV = 250; p.KAD_UNV = 250; });
  stored(4712, busy);
  frame::ScreenContext ctx{t.db(), state, nullptr};
  auto rcpt = [](const QJsonObject& m) { return strings(m["rcpt_tos"]).join(","); };
  {
    person::QptScreen s(ctx);
    s.show();
    EXPECT_EQ(s.windowTitle(), "PERSONEL  KADRO -- > TERK ( 217 - qpt )");
    EXPECT_FALSE(s.move_button()->isEnabled());
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    enter(&s, "SIC_NUM", "4712");
    EXPECT_EQ(child<QLabel>(&s, "ADSOY")->text(), "Ayşe Yılmaz");
    EXPECT_EQ(child<QLabel>(&s, "AYR_NUM")->text(), "42");
    EXPECT_EQ(child<QLabel>(&s, "KAD_UNV_ADI")->text(), "Doçent");
    ASSERT_TRUE(s.move_button()->isEnabled());
    choose_reason(&s);
    EXPECT_EQ(text_of(&s, "SEB_KOD"), "7");
    // The list text is longer than what the field takes: its first 30 characters arrive, ending
    // after the y of yaş.
    EXPECT_EQ(text_of(&s, "ACIK"), "Emeklilik nedeniyle ayrılış, y");
    type(&s, "AYR_TAR", "01.03.2024");
    screenshot(&s, "qpt_form.png");
    press(&s, "BAKTAR");
    EXPECT_EQ(prompts.texts().value(0), "Aktarma Yapilsinmi ..!");
    EXPECT_TRUE(t->rows<schema::Fpkad>("WHERE SIC_NUM = 4712").empty()) << prompts.texts().join("|").toStdString();
    const auto got = sink.take();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(rcpt(got[0]), "akademik@velmora.edu.tr");
    EXPECT_EQ(rcpt(got[1]), "herkes@velmora.edu.tr");
    // After a full move the screen stays open with the person still on it, so the button can be
    // pressed again, as tried below.
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(text_of(&s, "SIC_NUM"), "4712");

    // Titles of 200 and above on both sides: mode 11 only.
    prompts.clear();
    enter(&s, "SIC_NUM", "4711");
    choose_reason(&s);
    prompts.answer_next(ui::Answer::Yes);
    press(&s, "BAKTAR");
    const auto second = sink.take();
    ASSERT_EQ(second.size(), 1) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(rcpt(second[0]), "herkes@velmora.edu.tr");

    // Pressed again: the leaver's row is there, the screen closes, nothing else is written.
    const Tables before = tables();
    prompts.answer_next(ui::Answer::Yes);
    press(&s, "BAKTAR");
    EXPECT_TRUE(prompts.last_text().endsWith("--ADD(fterk)")) << prompts.last_text().toStdString();
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(tables(), before);
    EXPECT_TRUE(sink.take().isEmpty());
  }
  person::QptScreen s(ctx);
  s.show();
  ui::ScriptedPrompts prompts({ui::Answer::No});
  enter(&s, "SIC_NUM", "4711");
  EXPECT_EQ(prompts.last_text(), "Bu numarada Kayıt Bulunamadı ..!");
  EXPECT_EQ(text_of(&s, "SIC_NUM"), "");
  EXPECT_FALSE(s.move_button()->isEnabled());
  stored(4713, busy);
  enter(&s, "SIC_NUM", "4713");
  press(&s, "BAKTAR");
  EXPECT_FALSE(s.isVisible());
  // The last move was not carried out, so 4713 stays in fpkad. It is the sole row because 4712 and
  // 4711 were moved above.
  EXPECT_EQ(t->rows<schema::Fpkad>().size(), 1u);
}

}  // namespace
