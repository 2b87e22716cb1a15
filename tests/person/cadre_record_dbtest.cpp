/*
 * Checks how a person's cadre record is saved, deleted, announced and displayed, using a real test
 * database. Most save and delete tests build a row with the fixture, run the operation under
 * scripted prompts, then compare the message, the status and the tables with what the case
 * expects. Cases in one test share the database, so their loops reset counts or use fresh person
 * numbers to stay independent. The remaining tests compare outbox texts with stored files, or
 * check the panels, the union warnings and the occupancy view.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "frame/service_totals.h"
#include "person/cadre_rows.h"
#include "person/person_form.h"
#include "person/qpkls.h"
#include "person/qpr.h"
#include "person/qpr_panels.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/person/cadre_fixture.h"
#include "tests/support/rights.h"
#include "tests/support/source_path.h"
#include "tests/support/statement_count.h"

using namespace testing_support;
using person::FormEnd;
using person::ServiceLine;

namespace {

class CadreRecord : public CadreFixture {};

// ---------------------------------------------------------------- row move

TEST_F(CadreRecord, RowsMoveByColumnNameBetweenActiveAndLeavers) {
  schema::Fpkad a = working(4711, {5, 1, 2, 102, 3});
  // The three old-unit numbers differ, so a value copied into a neighbouring column would show.
  a.ESK_ANA = 7;
  a.ESK_ALT = 2;
  a.ESK_ABD = 9;
  a.BAS_NED = "Naklen";
  a.KIM_ACI = "Ali Veli";
  a.ODE_GOS = 1500;
  const schema::Fterk left = person::leaver_row(a);
  EXPECT_EQ(left.ESK_ALT, 2);
  EXPECT_EQ(left.ESK_ABD, 9);
  EXPECT_EQ(left.KIM_ACI, "Ali Veli");
  EXPECT_EQ(left.BAS_NED, "Naklen");
  EXPECT_TRUE(left.ESK_UNV.isEmpty());
  EXPECT_EQ(left.ODE_GOS, 1500);
  schema::Fterk stored = left;
  // A value put in ESK_UNV after the move must not disturb the way back: the active row has to
  // equal the one the test began with.
  stored.ESK_UNV = "Araştırma Görevlisi";
  ASSERT_EQ(t->add(stored), 0);
  schema::Fterk back_read;
  back_read.SIC_NUM = 4711;
  ASSERT_EQ(t->get(back_read), 0);
  EXPECT_EQ(person::active_row(back_read), a);
}

// ---------------------------------------------------------------- messages

TEST_F(CadreRecord, GoldenTextsOfTheRecordAndOfTheLine) {
  identity(4711);
  // A fixed day and institution keep the texts equal to the stored files on whatever day the test
  // runs.
  const frame::outbox::PayloadContext day{QDate(2024, 3, 9), "1063"};
  schema::Fpkad r = working(4711, {5, 1, 2, 102, 3});
  // The duty unit and title now differ from the cadre's 5/1/2 and 102, so a message that mixed the
  // two up would not match its file.
  r.GOR_ANA = 12;
  r.GOR_ALT = 0;
  r.GOR_ABD = 0;
  r.GOR_UNV = 250;
  r.ASA_TAR = QDate(2001, 3, 5);
  r.UNI_TAR = QDate(2000, 11, 20);
  r.MEM_TAR = QDate(1999, 1, 2);
  r.KAD_TAR = QDate(2002, 1, 1);
  r.TRF_LST = 1;
  r.EME_DER = 3, r.EME_KAD = 2, r.EME_GOS = 1100;
  r.KAZ_DER = 4, r.KAZ_KAD = 5, r.KHA_GOS = 1250;
  r.ODE_DER = 3, r.ODE_KAD = 2;
  ServiceLine l = approved_line(QDate(2024, 1, 15));
  l.ONC_YER = "Vlm.Ünv.Fen Fak.Fizik";
  l.SIN_ADI = "AH ";
  l.GEN_KOD = 6102;
  l.XSEB_KOD = 12;
  frame::Lookups lookups(t.db());
  // Both texts come from this one message; the line's text is derived from it, so the record and
  // the line describe the same person and values.
  const person::CadreMessage m = person::cadre_message(lookups, r, l);
  const QString record = frame::outbox::payload(person::cadre_outbox_layout(), m, day);
  const QString line = frame::outbox::payload(frame::service_record_layout(), person::service_line_message(m), day);
  // The count of @ signs gives a quick sign of a field gained or lost, before the full texts are
  // compared.
  EXPECT_EQ(record.count('@'), 27);
  EXPECT_EQ(line.count('@'), 24);
  const struct {
    const char* file;
    QString text;
    const frame::OutboxWriter& writer;
  } golden[] = {{"qpr_add", record, frame::outbox::qpr_add}, {"qpr_line", line, frame::outbox::qpr_approval}};
  for (const auto& g : golden) {
    QFile f(source_path(QStringLiteral("tests/fixtures/person/outbox/%1.txt").arg(g.file)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << g.file;
    // The files hold the word TOKEN where the request carries the token, and the trim removes a
    // line end at the close of the file.
    const QString expected = QString::fromUtf8(f.readAll()).replace("TOKEN", token).trimmed();
    EXPECT_EQ(frame::outbox_request_text(token, g.text, g.writer), expected) << g.file;
  }
  // The limit is inclusive: counted back from 9 March 2024, 15 December 2023 is 85 days away and
  // passes, 14 December is 86 and fails. An empty date fails too.
  EXPECT_TRUE(person::approval_date_recent(QDate(2024, 3, 9).addDays(-85), QDate(2024, 3, 9)));
  EXPECT_FALSE(person::approval_date_recent(QDate(2024, 3, 9).addDays(-86), QDate(2024, 3, 9)));
  EXPECT_FALSE(person::approval_date_recent(QDate(), QDate(2024, 3, 9)));
}

TEST_F(CadreRecord, TheApprovalMessageIsWrittenUpTo85DaysBack) {
  // Both ages must save the record; only the second outbox row depends on the limit. At 85 days
  // rows 3 and 12 are written, at 86 only row 3, and the last prompt says the approval is too old.
  for (int back : {85, 86}) {
    reset_counts();
    const qint64 sic = 4700 + back;
    identity(sic);
    ui::ScriptedPrompts prompts;
    // The save takes no day as an argument, so the approval date is counted back from the current
    // date.
    ServiceLine l = approved_line(QDate::currentDate().addDays(-back));
    const auto r = person::save_cadre_record(t.db(), state, person::form_mode::add, {}, working(sic, room), l);
    ASSERT_EQ(r.status, 0) << prompts.texts().join("|").toStdString();
    const auto rows = t->rows<schema::Pog>("WHERE SIC_NUM = :s ORDER BY SATNUM", {{":s", sic}});
    ASSERT_EQ(rows.size(), back == 85 ? 2u : 1u) << back;
    EXPECT_EQ(rows[0].ISLEM, 3);
    EXPECT_EQ(rows[0].PROG, "212-qpr-ADD");
    EXPECT_EQ(rows[0].DRM, 0);
    if (back == 85) {
      EXPECT_EQ(rows[1].ISLEM, 12);
      EXPECT_EQ(rows[1].DRM, 12);
    } else {
      EXPECT_EQ(prompts.last_text(), person::approval_too_old_text());
    }
  }
}

// ---------------------------------------------------------------- saves

TEST_F(CadreRecord, SavePathsMoveTheCountsAsThePersonMoves) {
  struct Case {
    const char* label;
    int mode;
    // Left empty for an add. When present it stores the row itself, and so must run inside the
    // loop, after the counts are reset.
    std::function<schema::Fpkad()> loaded;  // as read (mode 2)
    std::function<schema::Fpkad(schema::Fpkad)> edit;
    const char* message;  // the last message, "" for none
    int status;
    // In this table a successful save clears the form, a refusal by the cadre closes it, and a
    // missing status keeps it open so the entry can be completed.
    FormEnd end;
    std::vector<std::pair<reference::CadreKey, qint64>> used;  // KUL_SAY after the save
    // Here an add that takes a place yields mode 1 and a change of cadre unit yields mode 2. A
    // change of degree alone yields none, although it moves the counts.
    int mail_mode;                                             // 0 for none
  };
  // Target of the degree change: a counted person leaving room takes it from 2 used to 1, and this
  // cadre from 1 to 2.
  const reference::CadreKey move_to{5, 1, 2, 102, 2};
  const Case cases[] = {
      {"add into a full cadre", person::form_mode::add, {}, [&](schema::Fpkad p) { return with(p, full); },
       "Kadro Uygun Değil.Serbest.:3 Kullanılan.:3", -1, FormEnd::closed, {{full, 3}}, 0},
      {"add with room", person::form_mode::add, {}, [&](schema::Fpkad p) { return with(p, room); }, "", 0,
       FormEnd::cleared, {{room, 3}}, 1},
      {"add without a cadre row", person::form_mode::add, {},
       [&](schema::Fpkad p) { return with(p, {5, 1, 2, 102, 9}); }, "Kadro Hatasi", -1, FormEnd::closed, {}, 0},
      {"add of article 35", person::form_mode::add, {},
       [&](schema::Fpkad p) {
         p = with(p, room);
         // With MD35 set the person is stored but takes no place, so room stays at 2 used and no
         // notification is made.
         p.MD35 = 1;
         return p;
       },
       "", 0, FormEnd::cleared, {{room, 2}}, 0},
      {"add outside the cadres", person::form_mode::add, {},
       [&](schema::Fpkad p) {
         p = with(p, room);
         // Status 2 lies outside the cadres: the record is stored with the cadre's key, yet the
         // used count stays at 2.
         p.CAL_KOD = 2;
         return p;
       },
       "", 0, FormEnd::cleared, {{room, 2}}, 0},
      {"add without a status", person::form_mode::add, {},
       [&](schema::Fpkad p) {
         p = with(p, room);
         p.CAL_KOD = 0;
         return p;
       },
       "Çalışma durumu (Çal.Kod) seçilmeden kayıt yapılamaz..", -1, FormEnd::kept, {{room, 2}}, 0},
      {"degree only", person::form_mode::change, [&] { return stored_working(4801, room); },
       [&](schema::Fpkad p) { return with(p, move_to); }, "", 0, FormEnd::cleared, {{room, 1}, {move_to, 2}}, 0},
      {"duty unit and a date", person::form_mode::change, [&] { return stored_working(4802, room); },
       [&](schema::Fpkad p) {
         // The cadre key is untouched, so neither count may move even though the duty unit and a
         // date change.
         p.GOR_ANA = 9;
         p.MEM_TAR = QDate(1998, 5, 5);
         return p;
       },
       "", 0, FormEnd::cleared, {{room, 2}, {move_to, 1}}, 0},
      {"new cadre unit", person::form_mode::change, [&] { return stored_working(4803, room); },
       [&](schema::Fpkad p) { return with(p, other_unit); }, "", 0, FormEnd::cleared, {{room, 1}, {other_unit, 1}}, 2},
      {"move into a full cadre", person::form_mode::change, [&] { return stored_working(4804, room); },
       [&](schema::Fpkad p) { return with(p, full); }, "Yeni Kadroda Yer Yok...Serbest.:.3 Kullanilan.:.3", -1,
       FormEnd::closed, {{room, 2}, {full, 3}}, 0},
      {"outside the cadres changed", person::form_mode::change,
       [&] {
         // Stored first with status 1 and then changed directly in the table, so the save meets a
         // loaded row that already has status 2. Such a person holds no counted place, and moving
         // to another degree leaves room at 2 and move_to at 1.
         const schema::Fpkad as_added = stored_working(4805, room);
         schema::Fpkad p = as_added;
         p.CAL_KOD = 2;
         EXPECT_EQ(t->put(as_added, p), 0);
         return p;
       },
       [&](schema::Fpkad p) { return with(p, move_to); }, "", 0, FormEnd::cleared, {{room, 2}, {move_to, 1}}, 0},
  };
  // Adds take numbers from 4901 up, clear of the 4801 to 4805 of the stored rows, because records
  // of earlier cases stay in the table.
  qint64 next = 4900;
  for (const Case& c : cases) {
    reset_counts();
    const schema::Fpkad loaded = c.loaded ? c.loaded() : schema::Fpkad{};
    const qint64 sic = c.loaded ? loaded.SIC_NUM : ++next;
    identity(sic);
    if (c.loaded) reset_counts();  // the stored holder is counted in the fixture's figures
    // A change is edited from the row as loaded; an add starts from a newly typed person in room.
    schema::Fpkad scr = c.edit(c.loaded ? loaded : working(sic, room));
    // Outbox rows pile up from case to case, so each save is judged by what it adds to this
    // snapshot.
    const auto pog_before = t->rows<schema::Pog>();
    ui::ScriptedPrompts prompts;
    const person::CadreSave r = person::save_cadre_record(t.db(), state, c.mode, loaded, scr, {});
    QStringList shown = prompts.texts();
    shown.removeAll(person::approval_too_old_text());  // none of these saves has an approval date
    const QString last = shown.isEmpty() ? QString() : shown.last();
    EXPECT_EQ(last, QString::fromUtf8(c.message)) << c.label;
    EXPECT_EQ(r.status, c.status) << c.label;
    EXPECT_EQ(r.end, c.end) << c.label;
    for (const auto& [k, n] : c.used) {
      const schema::Fkad f = counts(k);
      EXPECT_EQ(f.KUL_SAY, n) << c.label << " " << k.der;
      // Used and free must always add up to the total: an add into room goes from 3 / 2 / 1 to 3 /
      // 3 / 0. A save that moved only one of the two would fail here.
      EXPECT_EQ(f.KUL_SAY + f.BOS_SAY, f.SER_SAY) << c.label << " " << k.der;
    }
    EXPECT_EQ(r.notification ? r.notification->mode : 0, c.mail_mode) << c.label;
    schema::Fpkad now;
    now.SIC_NUM = sic;
    const bool stored = t->get(now) == 0;
    if (c.status == 0) {
      EXPECT_TRUE(stored) << c.label;
      // The stored row carries the clerk's user name, which the typed row did not set.
      EXPECT_EQ(now.USRNAME, "memur") << c.label;
      EXPECT_EQ(reference::cadre_of(now), reference::cadre_of(scr)) << c.label;
      const auto pog = t->rows<schema::Pog>("ORDER BY SATNUM");
      ASSERT_EQ(pog.size(), pog_before.size() + 1) << c.label;  // no approval date: no code 12
      // Operation 3 marks an add in the outbox and 4 a change.
      EXPECT_EQ(pog.back().ISLEM, c.mode == person::form_mode::add ? 3 : 4) << c.label;
    } else {
      // After a refusal an add has left no row, while a change has left the loaded row in place
      // with its old values.
      EXPECT_EQ(stored, bool(c.loaded)) << c.label;
      if (c.loaded) {
        EXPECT_EQ(now, loaded) << c.label;
      }
      EXPECT_EQ(t->rows<schema::Pog>(), pog_before) << c.label;
    }
    // Checked after refusals as well: a transaction left open would carry over into the next case.
    EXPECT_FALSE(t->in_transaction()) << c.label;
  }
}

TEST_F(CadreRecord, PathsTestTheirRights) {
  identity(4711);
  const schema::Fpkad stored = stored_working(4712, room);
  // A move out of the cadres is a separate path from a move between units, and each has to ask for
  // the right to change.
  schema::Fpkad outside = stored;
  outside.CAL_KOD = 3;
  identity(4712);
  struct Case {
    // The second place of the string governs adding and the third changing: 1011 refuses an add
    // and 1101 a change, with the other rights granted.
    const char* flags;
    int mode;
    schema::Fpkad loaded, scr;
    const char* message;
  } cases[] = {
      {"1011", person::form_mode::add, {}, [&] {
         schema::Fpkad p = working(4711, room);
         p.CAL_KOD = 2;
         return p;
       }(), "Kayıt ekleme yetkiniz yok.."},
      {"1011", person::form_mode::add, {}, working(4711, room), "Kayıt ekleme yetkiniz yok.."},
      {"1101", person::form_mode::change, stored, with(stored, other_unit), "Kayıt düzeltme yetkiniz yok.."},
      {"1101", person::form_mode::change, stored, outside, "Kayıt düzeltme yetkiniz yok.."},
  };
  for (const Case& c : cases) {
    // Replaces the full rights given by SetUp, so the refusal can come only from the one flag that
    // is 0.
    state.rights = rights_with(person::qpr_rights_group, c.flags);
    ui::ScriptedPrompts prompts;
    const auto r = person::save_cadre_record(t.db(), state, c.mode, c.loaded, c.scr, {});
    EXPECT_EQ(prompts.last_text(), QString::fromUtf8(c.message)) << c.flags;
    EXPECT_NE(r.status, 0);
  }
  // The single row is the one stored at the start: neither refused add reached the table, and
  // nothing was announced.
  EXPECT_EQ(t->rows<schema::Fpkad>().size(), 1u);
  EXPECT_TRUE(t->rows<schema::Pog>().empty());
}

TEST_F(CadreRecord, ATickedLineIsCheckedBeforeAnythingIsWritten) {
  identity(4711);
  struct Case {
    const char* label;
    // Spoils one field of an otherwise acceptable line, so the message shows which check stopped
    // the save.
    std::function<void(ServiceLine&)> spoil;
    const char* message;
  } cases[] = {
      {"no reason", [](ServiceLine& l) { l.XSEB_KOD = 0; }, "Sicil özeti girişinde sebep kodu sıfır olamaz.."},
      {"no dates",
       [](ServiceLine& l) {
         l.BAS_TAR = {};
         l.BIT_TAR = {};
       },
       "Sicil özeti girişinde başlama ve bitiş tarihi sıfır olamaz.."},
      {"old approval", [](ServiceLine& l) { l.KON_TAR = QDate::currentDate().addDays(-86); },
       "Kurum onay tarihi ile bugünün tarihi farkı 85 günden büyük olamaz..Düzeltin.."},
      {"no approval", [](ServiceLine& l) { l.KON_TAR = {}; },
       "Kurum onay tarihi ile bugünün tarihi farkı 85 günden büyük olamaz..Düzeltin.."},
  };
  for (const Case& c : cases) {
    ServiceLine l = approved_line(QDate::currentDate().addDays(-3));
    // Ticking the line makes the approval limit strict: 86 days now stops the whole save and keeps
    // the form open. When SOVV is not set, the record is saved and only the approval message is
    // left out.
    l.SOVV = true;
    c.spoil(l);
    ui::ScriptedPrompts prompts;
    const auto r = person::save_cadre_record(t.db(), state, person::form_mode::add, {}, working(4711, room), l);
    EXPECT_EQ(r.end, FormEnd::kept) << c.label;
    EXPECT_EQ(prompts.last_text(), QString::fromUtf8(c.message)) << c.label;
    EXPECT_TRUE(t->rows<schema::Fpkad>().empty()) << c.label;
    EXPECT_TRUE(t->rows<schema::Sicoz>().empty()) << c.label;
    // The count is looked at too, since a place taken before the line was checked would leave room
    // at 3.
    EXPECT_EQ(counts(room).KUL_SAY, 2) << c.label;
  }

  // A sound line is stored with the record and announced after the commit.
  ServiceLine l = approved_line(QDate::currentDate().addDays(-3));
  l.SOVV = true;
  l.GOREV = "Doçent";
  l.GEN_KOD = 6102;
  ui::ScriptedPrompts prompts;
  // Person 4711 can be used again because none of the refused attempts stored a record.
  const auto r = person::save_cadre_record(t.db(), state, person::form_mode::add, {}, working(4711, room), l);
  ASSERT_EQ(r.status, 0) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(prompts.texts(), QStringList{"Bilgiler sicil özetine kayıt edildi.."});
  const auto lines = t->rows<schema::Sicoz>();
  ASSERT_EQ(lines.size(), 1u);
  // The line's GOREV and GEN_KOD arrive in the title columns, so the stored code is the general
  // 6102 and not the cadre's 102.
  EXPECT_EQ(lines[0].UNV_ADI, "Doçent");
  EXPECT_EQ(lines[0].UNV_KOD, 6102);
  // Degree 3 comes from the person's own grades; the cadre room has degree 4, so the two cannot be
  // confused.
  EXPECT_EQ(lines[0].GOR_DER, 3);
  EXPECT_EQ(lines[0].PROG, "212-qpr-ADD");
  EXPECT_GT(lines[0].SATNUM, 0);
  // One row announces the record and one the approval, which at 3 days old is within the limit.
  EXPECT_EQ(t->rows<schema::Pog>().size(), 2u);
}

TEST_F(CadreRecord, AFailureAtAnyWriteLeavesEverythingAsItWas) {
  identity(4711);
  std::unique_ptr<db::Database> other;
  struct Case {
    const char* label;
    // Called on either side of the save: spoil sets up the failure, mend releases whatever would
    // disturb the reading of the tables afterwards.
    std::function<void()> spoil, mend;
  } cases[] = {
      {"outbox number taken",
       [&] {
         int code = 0;
         schema::Pog p;
         // Draws the current number and occupies the one after it, so the save collides on its own
         // draw. If 7 is drawn here, the row takes 8.
         p.SATNUM = t->next_sequence_value("POGSATNUM", &code) + 1;
         ASSERT_EQ(code, 0);
         p.SIC_NUM = 1;
         ASSERT_EQ(t->add(p), 0);
       },
       [] {}},
      {"cadre count held by another station",
       [&] {
         // A second connection holds an uncommitted change to the degree 4 cadres, room among
         // them, so the save cannot update the count.
         other = t.connect_again();
         ASSERT_EQ(other->begin(), 0);
         ASSERT_EQ(other->exec("UPDATE fkad SET BLO_SAY = 1 WHERE KAD_DER = 4"), 0);
       },
       [&] {
         other->rollback();
         other.reset();
       }},
      {"service-record sequence missing",
       [&] {
         // PostgreSQL has a sequence object to drop; the other database keeps its sequences as
         // rows in a table. Nothing puts the sequence back, so this case has to stay last.
         ASSERT_EQ(t.postgres() ? t->exec("DROP SEQUENCE personel.sicsatnum")
                                : t->exec("DELETE FROM personel_sequences WHERE name = 'SICSATNUM'"),
                   0);
       },
       [] {}},
  };
  for (const Case& c : cases) {
    c.spoil();
    // Snapshots are taken after the spoiling, so a row that the setup itself added counts as part
    // of the expected state.
    const auto fpkad = t->rows<schema::Fpkad>();
    const auto fkad = t->rows<schema::Fkad>();
    const auto sicoz = t->rows<schema::Sicoz>();
    const auto pog = t->rows<schema::Pog>();
    ServiceLine l = approved_line(QDate::currentDate().addDays(-3));
    l.SOVV = true;
    ui::ScriptedPrompts prompts;
    const auto r = person::save_cadre_record(t.db(), state, person::form_mode::add, {}, working(4711, room), l);
    // Comes before the comparisons, so that the other connection's lock is gone when the tables
    // are read.
    c.mend();
    EXPECT_NE(r.status, 0) << c.label;
    // The success text belongs after the commit. A failed save must not show it, but must show
    // some message, and must hand back no notification.
    EXPECT_FALSE(prompts.texts().contains("Bilgiler sicil özetine kayıt edildi..")) << c.label;
    EXPECT_FALSE(prompts.shown().empty()) << c.label;
    EXPECT_FALSE(r.notification) << c.label;
    EXPECT_EQ(t->rows<schema::Fpkad>(), fpkad) << c.label;
    EXPECT_EQ(t->rows<schema::Fkad>(), fkad) << c.label;
    EXPECT_EQ(t->rows<schema::Sicoz>(), sicoz) << c.label;
    EXPECT_EQ(t->rows<schema::Pog>(), pog) << c.label;
    EXPECT_FALSE(t->in_transaction()) << c.label;
  }
}

// ---------------------------------------------------------------- delete

TEST_F(CadreRecord, DeleteTestsTheCountFirst) {
  struct Case {
    const char* label;
    reference::CadreKey cadre;
    qint64 cal_kod, md35;
    const char* message;
    bool deleted;
    // Starting from 2 used, deleting a working holder leaves 1, while article 35 and status 2
    // leave 2 because they held no counted place. A cadre with 0 used refuses, so the count cannot
    // fall to -1. Here -1 means there is no cadre row to read.
    qint64 used_after;
  } cases[] = {
      {"working holder", room, 1, 0, "Personelin Kadro Kaydı Silindi...", true, 1},
      {"article 35", room, 1, 1, "Personelin Kadro Kaydı Silindi...", true, 2},
      {"status 2", room, 2, 0, "Personelin Kadro Kaydı Silindi...", true, 2},
      {"cadre with none used", empty, 1, 0, "Kadro Kullanılan Negatif Kontrol Ediniz", false, 0},
      {"no cadre row", {5, 1, 2, 102, 9}, 1, 0, "Kadro bilgisi bulunamadı..", false, -1},
  };
  qint64 sic = 5100;
  for (const Case& c : cases) {
    reset_counts();
    // Each case takes a new number, since the records of the refused deletes stay stored.
    schema::Fpkad p = working(++sic, c.cadre);
    p.CAL_KOD = c.cal_kod;
    p.MD35 = c.md35;
    ASSERT_EQ(t->add(p), 0);
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    const int st = person::delete_cadre_record(t.db(), state, person::form_mode::change, p);
    // The question comes first and exactly one result message follows, whether the delete went
    // through or was refused.
    EXPECT_EQ(prompts.texts(), (QStringList{"Silinecek Eminmisin ..!", QString::fromUtf8(c.message)})) << c.label;
    EXPECT_EQ(st == 0, c.deleted) << c.label;
    schema::Fpkad now;
    now.SIC_NUM = sic;
    EXPECT_EQ(t->get(now) == 0, !c.deleted) << c.label;
    if (c.used_after >= 0) {
      EXPECT_EQ(counts(c.cadre).KUL_SAY, c.used_after) << c.label;
    }
    // A delete writes nothing to the outbox, even when it succeeds.
    EXPECT_TRUE(t->rows<schema::Pog>().empty()) << c.label;
  }
  // No to the question deletes nothing.
  ui::ScriptedPrompts prompts({ui::Answer::No});
  const schema::Fpkad kept = t->rows<schema::Fpkad>().at(0);
  EXPECT_EQ(person::delete_cadre_record(t.db(), state, person::form_mode::change, kept), person::cadre_delete_declined);
  // The two rows left are 5104 and 5105 from the refused cases; declining must leave both.
  EXPECT_EQ(t->rows<schema::Fpkad>().size(), 2u);
}

// ---------------------------------------------------------------- panels

TEST_F(CadreRecord, SpecialisationReminder) {
  const QDate start(2020, 3, 1);
  const QDate end = person::specialisation_end(start, 4, 0, 0);
  // A year counts as 365 days, so four give 1460. The calendar would give 1461 here because of 29
  // February 2024.
  EXPECT_EQ(start.daysTo(end), 1460);
  // The cases sit on the edges. Up to 32 days before the end there is text with the ok icon, from
  // 30 days to 1 day text without it. At exactly 31 days either side and on the last day the
  // reminder is visible but has no text, and 32 days after the end it is hidden.
  struct Case {
    int days_from_end;  // today = end + this
    bool visible;
    const char* text;
    bool ok_icon;
  } cases[] = {
      {-100, true, "Bitime 100 gün kaldı..", true}, {-32, true, "Bitime 32 gün kaldı..", true},
      {-31, true, "", false},                        {-30, true, "Bitime 30 gün kaldı..", false},
      {-1, true, "Bitime 1 gün kaldı..", false},     {0, true, "", false},
      {5, true, "Süre 5 gün geçti..", false},       {31, true, "", false},
      {32, false, "", false},
  };
  for (const Case& c : cases) {
    const person::Reminder r = person::specialisation_reminder(start, end, end.addDays(c.days_from_end));
    EXPECT_EQ(r.visible, c.visible) << c.days_from_end;
    EXPECT_EQ(r.text, QString::fromUtf8(c.text)) << c.days_from_end;
    EXPECT_EQ(r.ok_icon, c.ok_icon) << c.days_from_end;
  }
}

TEST_F(CadreRecord, PanelsOfAStoredRecord) {
  const QDate today = QDate::currentDate();
  schema::Fpkad p = working(4711, room);
  p.MEM_TAR = QDate(2001, 2, 3);
  ASSERT_EQ(t->add(p), 0);
  identity(4711);
  // Rows share person, name and start date; the end date decides the style, and the title code
  // keeps the rows apart.
  auto duty = [&](const QDate& end, qint64 title) {
    schema::Fidgor d;
    d.SIC_NUM = 4711;
    d.UNV_KOD = title;
    d.BAS_TAR = QDate(2010, 1, 1);
    d.BIT_TAR = end;
    d.UNV_ADI = "Bölüm Başkanı";
    ASSERT_EQ(t->add(d), 0);
  };
  duty(today.addDays(31), 1);
  duty(today.addDays(30), 2);
  duty(today, 3);
  duty({}, 4);
  for (qint64 ttar : {0, 1, 2, 5}) {
    schema::Sicoz s;
    s.SIC_NUM = 4711;
    // Start date and number rise together with TTAR, so sorting by either one gives the same
    // sequence of lines.
    s.BAS_TAR = QDate(2000 + int(ttar), 1, 1);
    s.SATNUM = 100 + ttar;
    s.TTAR = ttar;
    ASSERT_EQ(t->add(s), 0);
  }
  schema::Fiht f;
  f.SIC_NUM = 4711;
  // Ten days into a one-year period leaves 365 - 10 = 355 days, the figure expected in the
  // reminder below.
  f.BAS_TAR = today.addDays(-10);
  f.YIL = 1;
  ASSERT_EQ(t->add(f), 0);
  schema::Fbd b;
  // The branch name is stored here under 5/1/2/3, and the person's row below refers to it by the
  // same four numbers; the panel text joins that name with the two dates.
  b.ANA_H = 5, b.ALT_H = 1, b.ABD_H = 2, b.BD_H = 3;
  b.HIZ_ADI = "Katıhal Fiziği";
  ASSERT_EQ(t->add(b), 0);
  schema::Fpbd yd;
  yd.SIC_NUM = 4711;
  yd.BAS_TAR = QDate(2015, 2, 1);
  yd.BIT_TAR = QDate(2016, 3, 4);
  yd.ANA_H = 5, yd.ALT_H = 1, yd.ABD_H = 2, yd.BD_H = 3;
  ASSERT_EQ(t->add(yd), 0);
  schema::Pdef pos;
  // The position has the unit, title and degree of room, the cadre this person holds; its AD_KIM
  // is what the panel shows as KIM_ACI.
  pos.ANA_K = 5, pos.ALT_K = 1, pos.ABD_K = 2, pos.UNV_KOD = 102, pos.KAD_DER = 4, pos.SIR_NUM = 1;
  pos.SIC_NUM = 4711;
  pos.KTS = 1;
  pos.AD_KIM = "Kemal Sunal";
  ASSERT_EQ(t->add(pos), 0);
  schema::Fsb ssk;
  ssk.SIC_NUM = 4711;
  ssk.KUR_KOD = 1;
  ssk.GUN_TOP = 400;
  ASSERT_EQ(t->add(ssk), 0);

  frame::Lookups lookups(t.db());
  const person::CadrePanels panels = person::load_cadre_panels(t.db(), lookups, p, today);
  EXPECT_EQ(panels.code, 0);
  // The panels must show the same totals as the shared calculation gives for the same person and
  // day.
  EXPECT_EQ(panels.totals, frame::service_totals(t.db(), 4711, today));
  EXPECT_EQ(panels.totals.SSK_KAM_GTOP, 400);
  EXPECT_GT(panels.totals.MBRUT_GTOP, 0);
  ASSERT_EQ(panels.duties.size(), 4u);
  std::vector<int> styles;
  for (const auto& d : panels.duties) styles.push_back(d.style);
  EXPECT_EQ(styles, (std::vector<int>{1, 2, 3, 3}));
  ASSERT_EQ(panels.lines.size(), 4u);
  const std::pair<int, int> line_styles[] = {{3, 3}, {1, 2}, {2, 1}, {0, 0}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(panels.lines[i].start_style, line_styles[i].first) << i;
    EXPECT_EQ(panels.lines[i].end_style, line_styles[i].second) << i;
  }
  ASSERT_EQ(panels.specialisation.size(), 1u);
  EXPECT_EQ(panels.specialisation[0].end, today.addDays(355));
  EXPECT_TRUE(panels.reminder.visible);
  EXPECT_EQ(panels.reminder.text, "Bitime 355 gün kaldı..");
  EXPECT_EQ(panels.YAN_DAL, "Katıhal Fiziği (01/02/2015 - 04/03/2016)");
  EXPECT_EQ(panels.KIM_ACI, "Kemal Sunal");

  // The panels cost the same few statements however many lines the person has.
  auto load_fresh = [&] {
    // Each measurement gets its own Lookups, so nothing kept from an earlier load can make the
    // second count look smaller.
    frame::Lookups fresh(t.db());
    (void)person::load_cadre_panels(t.db(), fresh, p, today);
  };
  const qint64 few = statements_of(t.db(), load_fresh);
  for (int i = 0; i < 20; ++i) {
    // Title codes from 10 and line numbers from 200 stay clear of the rows already stored.
    duty(today.addDays(100 + i), 10 + i);
    schema::Sicoz s;
    s.SIC_NUM = 4711;
    s.BAS_TAR = QDate(1980 + i, 1, 1);
    s.SATNUM = 200 + i;
    ASSERT_EQ(t->add(s), 0);
  }
  // Twenty more duties and twenty more lines must not add a single statement; one query per row
  // would raise the count.
  EXPECT_EQ(statements_of(t.db(), load_fresh), few);
  EXPECT_TRUE(sends_at_most(t.db(), 20, 40, load_fresh));
}

TEST_F(CadreRecord, UnionCheckAndWarnings) {
  const QDate today = QDate::currentDate();
  auto membership = [&](qint64 sic, const QDate& from, const QDate& to, qint64 branch, const char* name) {
    schema::Fsen s;
    s.SIC_NUM = sic;
    s.UYE_TAR = from;
    s.SON_TAR = to;
    s.KOL = branch;
    s.AD = QString::fromUtf8(name);
    s.UYE_NO = "77";
    ASSERT_EQ(t->add(s), 0);
  };
  // The first row active, the second ended: the first's branch, the second's text.
  membership(1, QDate(2010, 1, 1), {}, 1, "Sağlık-Sen");
  membership(1, QDate(2011, 1, 1), QDate(2012, 1, 1), 2, "Eğitim-Sen");
  const person::UnionState u = person::union_check(t.db(), 1, today);
  // Active state and branch come from the open membership, while the text describes the one that
  // ended in 2012, so the fields of one result can describe different rows.
  EXPECT_TRUE(u.active);
  EXPECT_EQ(u.branch, 1);
  EXPECT_EQ(u.text, "Eğitim-Sen  Üye-No  : 77\r\n  Uye-Tar  : 01/01/2011\r\n  Son-Tar  : 01/01/2012");
  // A membership that starts today is not active yet.
  membership(2, today, {}, 2, "Eğitim-Sen");
  EXPECT_FALSE(person::union_check(t.db(), 2, today).active);
  // The start must lie strictly before the day asked about: the same membership is active one day
  // later.
  EXPECT_TRUE(person::union_check(t.db(), 2, today.addDays(1)).active);

  schema::Fpkad loaded, saved;
  loaded.KAD_ANA = 1, saved.KAD_ANA = 5;
  EXPECT_EQ(person::union_warnings(loaded, saved, u),
            QStringList{"Personel sağlık kolunda sendikaya üyedir.. Kontrol ediniz.."});
  // Turns the move round, from unit 5 to unit 1, and pairs it with the other branch. This
  // direction brings two warnings, in this order.
  std::swap(loaded, saved);
  person::UnionState education = u;
  education.branch = 2;
  EXPECT_EQ(person::union_warnings(loaded, saved, education),
            (QStringList{"Bu kişinin sendika üyeliği  vardır , kontrol ediniz...",
                         "Personel eğitim kolunda sendikaya üyedir.. Kontrol ediniz.."}));
  // The cadre unit is 89 before and after, so the warning comes from the duty unit going from 16
  // to 5.
  loaded.KAD_ANA = 89, loaded.GOR_ANA = 16, saved.KAD_ANA = 89, saved.GOR_ANA = 5;
  EXPECT_EQ(person::union_warnings(loaded, saved, u),
            QStringList{"Personel sağlık kolunda sendikaya üyedir.. Kontrol ediniz.."});
  // The same move without a membership gives no warning.
  EXPECT_TRUE(person::union_warnings(loaded, saved, {}).isEmpty());
}

// ---------------------------------------------------------------- occupancy

TEST_F(CadreRecord, OccupancyShowsTheCountsAndTheHoldersAsStored) {
  for (qint64 s : {7001, 7002, 7003}) ASSERT_EQ(t->add(working(s, room)), 0);  // three holders, KUL_SAY 2
  identity(7001);
  const person::CadreOccupancy o = person::load_cadre_occupancy(t.db(), state, room);
  EXPECT_EQ(o.SER_SAY, "3");
  // The figure is read from the cadre row and not counted from the holders, so 2 stands beside a
  // list of three.
  EXPECT_EQ(o.KUL_SAY, "2");
  EXPECT_EQ(o.BOS_SAY, "1");
  ASSERT_EQ(o.holders.size(), 3u);
  EXPECT_EQ(o.holders[0].AD_SOY, "Ayşe Yılmaz");
  // Only 7001 has an identity record; a holder without one still appears, with dashes for the
  // name.
  EXPECT_EQ(o.holders[1].AD_SOY, "---");
  EXPECT_EQ(o.UNV_ADI, "Ünvan..: Doçent  Derece..: 4");
  // The names of the three unit levels are joined from the faculty down.
  EXPECT_EQ(o.HIZ_ADI, "Fen Fakültesi Fizik Bölümü Katıhal");

  const person::CadreOccupancy none = person::load_cadre_occupancy(t.db(), state, {5, 1, 2, 102, 9});
  // Question marks set a missing cadre row apart from a cadre whose counts are zero.
  EXPECT_EQ(none.SER_SAY, "???");
  EXPECT_EQ(none.KUL_SAY, "???");
  EXPECT_EQ(none.BOS_SAY, "???");
  EXPECT_TRUE(none.holders.empty());
  // Degree 0 and title 0 select only rows stored with them.
  ASSERT_EQ(t->add(working(7004, {5, 1, 2, 0, 0})), 0);
  // If 0 meant any title or degree, the three holders of room in the same unit would be found too,
  // giving 4.
  EXPECT_EQ(person::load_cadre_occupancy(t.db(), state, {5, 1, 2, 0, 0}).holders.size(), 1u);
}

}  // namespace
