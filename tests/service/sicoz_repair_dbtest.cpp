/*
 * Exercises the two repair windows that list service record lines, opened by service::fsbsic and
 * service::asksic, and the plain functions that read a kind from a title and a day count from a
 * reason. The fixture seeds codes, a title and person 31, and a test adds its lines before a
 * window opens. The steps handed to run() press BBUL to fill LST, pick or drop a line and watch
 * LST2, the fields or the prompts. Once the window has closed, the tables are read back to show
 * what was written or left alone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/list_box.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "platform/ui/sound.h"
#include "service/fsb.h"
#include "service/sicoz_repair.h"
#include "tests/support/own_settings.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// The whole title must match, apart from trailing spaces: "SSK-KAMU   " gives 1, while a leading
// space or a space in place of the hyphen gives -1. A miss cannot be 0, because 0 is the real kind
// of plain "SSK".
TEST(SicozRepairRules, TheKindComesFromTheWholeTitleText) {
  struct Case {
    const char* title;
    int kind;
  } cases[] = {{"SSK", 0}, {"SSK-KAMU   ", 1}, {"SSK-ÖZEL", 2}, {"BAĞ-KUR", 3}, {"SSK KAMU", -1}, {" SSK", -1}, {"", -1}};
  for (const auto& c : cases) EXPECT_EQ(service::insurance_kind_of_title(QString::fromUtf8(c.title)), c.kind) << c.title;
}

// Digits are read from the very first character up to the first that is no digit. A letter or a
// space in front gives 0, the same result as an empty reason.
TEST(SicozRepairRules, TheDaysAreTheNumberHeadingTheReason) {
  struct Case {
    const char* reason;
    qint64 days;
  } cases[] = {{"1460 gün SSK hizmeti", 1460}, {"1460", 1460}, {"1460   ", 1460}, {"G1460", 0}, {"", 0}, {" 1460", 0}};
  for (const auto& c : cases) EXPECT_EQ(service::leading_days(QString::fromUtf8(c.reason)), c.days) << c.reason;
}

class SicozRepair : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    for (auto [k, text] : {std::pair{1, "SSK-KAMU"}, {2, "SSK-ÖZEL"}, {3, "BAĞ-KUR"}, {4, "DİĞER"}}) add_code(7, k, text);
    add_code(12, 1, "Terhis");
    add_title(50, "Memur");
    add_person(31, "31313131310", "Can", "Öz");
    add_cadre(31, 5, 5, 50);
    load_lists();
  }
  // SATNUM rises with each added line, so two lines alike in person and start date still differ. A
  // failed ASSERT_EQ returns from this helper only; the test carries on without the line.
  void add_line(qint64 sic, const QDate& from, const QDate& to, qint64 reason, const QString& title,
                const QString& why, qint64 title_code = 0, qint64 xseb = 0) {
    schema::Sicoz s;
    s.SIC_NUM = sic;
    s.BAS_TAR = from;
    s.BIT_TAR = to;
    s.SEB_KOD = reason;
    s.UNV_ADI = title;
    s.UNV_KOD = title_code;
    s.SEBEP = why;
    s.ONC_YER = "Sümerbank Nazilli";
    s.XSEB_KOD = xseb;
    s.SATNUM = ++satnum_;
    ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
  }
  // The end lies one year after the start, whatever the matching line says. The period from
  // 1990-01-01 ends on 1991-01-01 while its line ends in 1993, and the window still flags it as
  // moved, so the end date plays no part in the match.
  void add_period(qint64 sic, const QDate& from, int kind) {
    schema::Fsb f;
    f.SIC_NUM = sic;
    f.BAS_TAR = from;
    f.BIT_TAR = from.addYears(1);
    f.KUR_KOD = kind;
    ASSERT_EQ(t->add(f), 0);
  }
  // The steps are queued before the window is opened, since they run while the opening call is
  // under way. A failed ASSERT inside the steps leaves only that lambda, so BCIKIS is still
  // pressed and the window does not stay open.
  void run(bool moving, const std::function<void(QDialog*, ui::ListBox*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(d, child<ui::ListBox>(d, "LST"));
      press(d, "BCIKIS");
    });
    moving ? service::fsbsic(ctx) : service::asksic(ctx);
  }
  qint64 satnum_ = 0;
};

// The lines are added out of date order and come back by start date: 1985, 1990, 1994. The 1995
// line has reason 1 and is left out. The last argument, 3, is the kind given to a line whose title
// names none.
TEST_F(SicozRepair, ListsTheLinesOfTheReasonInOneStatement) {
  add_line(31, QDate(1990, 1, 1), QDate(1993, 12, 31), 7777, "SSK-KAMU   ", "1460 gün");
  add_line(31, QDate(1985, 1, 1), QDate(1985, 12, 31), 7777, "SSK", "365");
  add_line(31, QDate(1994, 1, 1), QDate(1994, 6, 30), 7777, "İŞÇİ", "x");
  add_line(31, QDate(1995, 1, 1), QDate(1995, 6, 30), 1, "SSK", "other reason");
  std::vector<service::SicozEntry> lines;
  // One statement; streamed, it takes two round trips on PostgreSQL.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { lines = service::sicoz_lines_of_reason(t.db(), 7777, 3); }));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].BAS_TAR, QDate(1985, 1, 1));
  EXPECT_EQ(lines[0].KUR_KOD, 0);
  EXPECT_EQ(lines[1].KUR_KOD, 1);
  // daysTo leaves the end day out: 365 + 365 + 366 + 364 = 1460, which is also the number heading
  // this line's reason.
  EXPECT_EQ(lines[1].GUN_TOP, QDate(1990, 1, 1).daysTo(QDate(1993, 12, 31)));
  // A title naming no kind takes the kind list's choice, not the line before it.
  EXPECT_EQ(lines[2].KUR_KOD, 3);
  EXPECT_FALSE(lines[2].kind_known);
}

TEST_F(SicozRepair, TakingALineMarksTheMovedPeriodAndF6WritesTheKindField) {
  add_line(31, QDate(1990, 1, 1), QDate(1993, 12, 31), 7777, "SSK-KAMU", "1460 gün SSK");
  add_line(31, QDate(1996, 1, 1), QDate(1996, 12, 31), 7777, "SSK-ÖZEL", "365");
  add_period(31, QDate(1990, 1, 1), 1);  // the first line was moved before
  add_period(31, QDate(1980, 1, 1), 4);
  ui::ScriptedPrompts prompts;
  run(true, [&](QDialog* d, ui::ListBox* list) {
    press(d, "BBUL");
    ASSERT_EQ(list->list()->size(), 2);
    EXPECT_EQ(text_of(d, "KAYIT"), "2");
    auto* periods = child<ui::ListBox>(d, "LST2");
    list->select_row(0);
    emit list->row_activated(0);
    EXPECT_EQ(text_of(d, "GUN_TOP"), "1460");
    EXPECT_EQ(child<QComboBox>(d, "KUR_KOD")->currentData().toInt(), 1);
    // LST2 holds the person's stored periods by start date, so the 1980 one comes first with flag
    // 0, though it was added second.
    ASSERT_EQ(periods->list()->size(), 2);
    EXPECT_EQ(periods->list()->row(0).value(0).toInt(), 0);
    EXPECT_EQ(periods->list()->row(1).value(0).toInt(), 1) << "the period starting on the line's day";
    EXPECT_EQ(periods->list()->display_text(1, 4), "SSK-KAMU");
    // F6 on the second line, with the kind field changed to Bağ-Kur and a length typed.
    list->select_row(1);
    emit list->row_activated(1);
    auto* kind = child<QComboBox>(d, "KUR_KOD");
    kind->setCurrentIndex(kind->findData(3));
    type(d, "GUN", "30");
    type(d, "AY", "11");
    type(d, "YIL", "0");
    key(list, Qt::Key_F6);
    EXPECT_EQ(periods->list()->size(), 3) << "the written period joins the person's two";
    kept_screenshot(d, "fsbsic.png");
    // A second F6 on the same line meets the key: the message names the person, nothing more is written.
    key(list, Qt::Key_F6);
  });
  EXPECT_EQ(prompts.texts(), QStringList{"31 nolu kişide kayıt hatası.."});
  schema::Fsb f;
  f.SIC_NUM = 31;
  f.BAS_TAR = QDate(1996, 1, 1);
  ASSERT_EQ(t->get(f), 0);
  EXPECT_EQ(f.KUR_KOD, 3);
  // The total is the line's own 365 and is not worked out from the typed length, where 11 months
  // of 30 days plus 30 days would make 360.
  EXPECT_EQ(f.GUN_TOP, 365);
  EXPECT_EQ(f.GUN, 30);
  EXPECT_EQ(f.AY, 11);
  EXPECT_EQ(f.HIZ_YER, "Sümerbank Nazilli");
  EXPECT_EQ(t->rows<schema::Fsb>().size(), 3u);
  EXPECT_EQ(t->rows<schema::Sicoz>().size(), 2u) << "F6 leaves the service record alone";
}

TEST_F(SicozRepair, ALineDroppedOnTheWindowIsPreviewedWithTheSound) {
  OwnSettings settings;
  sys::set_setting(sys::key::sound_file, "/srv/sesler/birak.wav");
  add_line(31, QDate(1990, 1, 1), QDate(1993, 12, 31), 7777, "SSK-KAMU", "1460 gün SSK");
  add_line(31, QDate(1996, 1, 1), QDate(1996, 12, 31), 7777, "SSK-ÖZEL", "365");
  QStringList heard;
  ui::set_sound_player([&](const QString& path, bool wait) { heard << path + (wait ? " waits" : ""); });
  // Qt hands a drop to the widget that accepted the drag enter, looking upwards from the one
  // addressed, so the enter event has to be sent first. sendEvent returns only after the event is
  // handled, which lets both events point at the local QMimeData.
  auto drop = [](QWidget* on, const QString& format, const QByteArray& payload) {
    QMimeData data;
    data.setData(format, payload);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &dropped);
    return dropped.isAccepted();
  };
  run(true, [&](QDialog* d, ui::ListBox* list) {
    press(d, "BBUL");
    ASSERT_EQ(list->list()->size(), 2);
    auto* periods = child<ui::ListBox>(d, "LST2");
    auto* photo = child<QWidget>(d, "FOTO");
    const QString line = QString::fromLatin1(service::sicoz_line_mime_type);
    // Something else dropped, or a line no longer listed, previews nothing.
    EXPECT_FALSE(drop(photo, "text/plain", "1"));
    EXPECT_FALSE(drop(photo, line, "7"));
    EXPECT_EQ(periods->list()->size(), 0);
    // The second line, dropped on the photo, lands on the window: it is taken as "Aktar" takes it.
    EXPECT_TRUE(drop(photo, line, QByteArray::number(list->list()->row_id(1))));
    EXPECT_EQ(list->current_row(), 1);
    ASSERT_EQ(periods->list()->size(), 1);
    EXPECT_EQ(periods->list()->row(0).value(2).toDate(), QDate(1996, 1, 1));
  });
  // The player refers to the local list heard, so it must be taken out before the test ends.
  ui::set_sound_player({});
  // One entry for three drops: the two that were refused made no sound.
  EXPECT_EQ(heard, QStringList{"/srv/sesler/birak.wav"});
  EXPECT_TRUE(t->rows<schema::Fsb>().empty()) << "a preview writes nothing";
}

TEST_F(SicozRepair, F5AndF6NeedTheirFlagsAndF5Asks) {
  add_line(31, QDate(1990, 1, 1), QDate(1993, 12, 31), 7777, "SSK-KAMU", "1460");
  // Both flag strings have a single 0. In "1110" it is in the fourth place and F5 is refused; in
  // "1011" it is in the second and F6 is refused. The third case gets as far as the question,
  // where the No keeps the line.
  struct Case {
    int group;
    const char* flags;
    Qt::Key key;
    QStringList shown;
  } cases[] = {{service::sicoz_rights_group, "1110", Qt::Key_F5, {"Kayıt silme hakkınız yok.."}},
               {service::fsb_rights_group, "1011", Qt::Key_F6, {"Kayıt ekleme hakkınız yok.."}},
               {0, "", Qt::Key_F5, {"Silinmesinden Eminmisiniz..!"}}};  // answered No
  for (const auto& c : cases) {
    set_rights(c.group, c.flags);
    ui::ScriptedPrompts prompts({ui::Answer::No});
    run(true, [&](QDialog* d, ui::ListBox* list) {
      press(d, "BBUL");
      list->select_row(0);
      key(list, c.key);
      EXPECT_EQ(list->list()->size(), 1);
    });
    EXPECT_EQ(prompts.texts(), c.shown) << c.flags;
  }
  EXPECT_EQ(t->rows<schema::Sicoz>().size(), 1u);
  EXPECT_TRUE(t->rows<schema::Fsb>().empty());
}

// The first two lines share person, dates, title and reason text and differ in XSEB_KOD, so one F5
// has to remove one of them and not the pair. The line with title code 50 is not listed, which
// leaves four of the five.
TEST_F(SicozRepair, MilitaryLinesOfOneDayGoOneAtATime) {
  add_line(31, QDate(1988, 3, 1), QDate(1989, 9, 1), 0, "ASKERLİK", "Askerlik", 22522, 1);
  add_line(31, QDate(1988, 3, 1), QDate(1989, 9, 1), 0, "ASKERLİK", "Askerlik", 22522, 2);
  add_line(31, QDate(1991, 1, 1), QDate(1991, 2, 1), 0, "ASKERLİK", "Terhis", 22533, 0);
  add_line(31, QDate(1992, 1, 1), QDate(1992, 2, 1), 0, "MEMUR", "Atama", 50, 0);
  add_line(77, QDate(1993, 1, 1), QDate(1993, 2, 1), 0, "ASKERLİK", "Askerlik", 22533, 0);  // no identity row
  schema::Fask a;
  a.SIC_NUM = 31;
  a.ASK_KOD = 1;
  a.BAS_TAR = QDate(1988, 3, 1);
  ASSERT_EQ(t->add(a), 0);
  a.SIC_NUM = 77;
  ASSERT_EQ(t->add(a), 0);
  ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::Yes});
  run(false, [&](QDialog* d, ui::ListBox* list) {
    press(d, "BBUL");
    ASSERT_EQ(list->list()->size(), 4);
    auto* military = child<ui::ListBox>(d, "LST2");
    // The flag is 1 where the military record starts on the line's day. Row 0 starts on 1988-03-01
    // like the record; rows 2 and 3 start in 1991 and 1993, so they get 0, although the person's
    // record is still shown.
    struct Pick {
      int row;
      int flag;
      const char* name;
    } picks[] = {{0, 1, "Can Öz"}, {2, 0, "Can Öz"}, {3, 0, "---"}};
    for (const auto& p : picks) {
      list->select_row(p.row);
      emit list->row_activated(p.row);
      ASSERT_EQ(military->list()->size(), 1) << p.row;
      EXPECT_EQ(military->list()->row(0).value(0).toInt(), p.flag) << p.row;
      EXPECT_EQ(military->list()->row(0).value(4).toString(), p.name) << p.row;
      EXPECT_EQ(military->list()->row(0).value(5).toString(), "Terhis") << p.row;
    }
    kept_screenshot(d, "asksic.png");
    list->select_row(0);
    key(list, Qt::Key_F5);
    EXPECT_EQ(list->list()->size(), 3);
    EXPECT_EQ(text_of(d, "KAYIT"), "3");
    key(list, Qt::Key_F5);  // the twin with the other new-reason code
    EXPECT_EQ(list->list()->size(), 2);
  });
  EXPECT_EQ(prompts.texts(), (QStringList{"Silinmesinden Eminmisiniz..!", "Silinmesinden Eminmisiniz..!"}));
  const auto left = t->rows<schema::Sicoz>("ORDER BY SIC_NUM, BAS_TAR");
  ASSERT_EQ(left.size(), 3u);
  EXPECT_EQ(left[0].BAS_TAR, QDate(1991, 1, 1));
  EXPECT_EQ(t->rows<schema::Fask>().size(), 2u) << "the military record is not touched";
}

// The row disappears from the table while the window still lists it. F5 then shows no prompt at
// all, not even the delete question, so the scripted Yes goes unused.
TEST_F(SicozRepair, ALineGoneMeanwhileIsLeftAlone) {
  add_line(31, QDate(1991, 1, 1), QDate(1991, 2, 1), 0, "ASKERLİK", "Terhis", 22533, 0);
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run(false, [&](QDialog* d, ui::ListBox* list) {
    press(d, "BBUL");
    ASSERT_EQ(t->exec("DELETE FROM sicoz"), 0);
    list->select_row(0);
    key(list, Qt::Key_F5);
    EXPECT_EQ(list->list()->size(), 1);
  });
  EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
