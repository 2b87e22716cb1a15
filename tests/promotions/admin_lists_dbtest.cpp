/*
 * Checks the promotion lists of administrative staff at two levels: the builders that turn cadre
 * rows into lists, and the dialogs and sheets that show, store and export them. The fixture fills
 * a database with a few people who take different paths through the rules, and the tests mostly
 * compare the registry numbers that come back, in order. Screen tests go through `run`, which
 * queues steps for the next dialog and then calls the procedure that opens it. Stored lists are
 * told apart by one numeric key, the month followed by the year, with 0 for the period screen's
 * working copy.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include "platform/ui/controls.h"
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/login_state.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "promotions/admin_list.h"
#include "promotions/admin_screens.h"
#include "promotions/promotion_list_frame.h"
#include "tests/support/person_records.h"
#include "tests/support/promotion_staff.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using promotions::PromotionListScreen;
using promotions::PromotionRow;

namespace {

// The year lies before the 2024 period because a track falls due by day and month. 10 April is
// inside 15 March to 14 April; 20 April belongs to the month of April but comes after that period
// ends.
const QDate apr3(2020, 4, 3), apr10(2020, 4, 10), apr20(2020, 4, 20);

// Database fixture for people 201 to 207, who differ in title, unit and track dates. These numbers
// recur in the expected lists, so a person added or a date moved in SetUp changes several tests at
// once.
class AdminLists : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(110, "Profesör");
    add_title(201, "Memur");
    add_title(250, "Şef");
    // The last two arguments are the display order and the university flag. Unit 5 has order 1 and
    // unit 3 has order 2, so 5 is listed first despite its higher code; unit 99 carries flag 0 and
    // is still listed.
    add_unit(3, 0, 0, "Tıp Fakültesi", 2, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 1, 1);
    add_unit(99, 0, 0, "Genel Sekreterlik", 3, 0);
    add_unit(99, 4, 0, "Bilgi İşlem", 0, 0);
    staff(201, 3, 0, 201, [](schema::Fpkad& c) { c.EME_TAR = c.KAZ_TAR = c.ODE_TAR = apr10; });  // case A
    // Only EM is moved into April, so the month list takes 202 through its EM-only case.
    staff(202, 5, 0, 250, [](schema::Fpkad& c) { c.EME_TAR = QDate(2020, 4, 5); });               // case C
    staff(203, 99, 4, 201, [](schema::Fpkad& c) { c.EME_TAR = c.KAZ_TAR = c.ODE_TAR = apr10; });
    // Title 110 is below UNV1 = 201, which keeps 204 out although GA is due.
    staff(204, 3, 0, 110, [](schema::Fpkad& c) { c.ODE_TAR = apr10; });                          // an academic title
    // TRF_LST 0 hides 205 while the TRF option is on; with the option off the person appears
    // between 201 and 206.
    staff(205, 3, 0, 201, [](schema::Fpkad& c) { c.ODE_TAR = apr10; c.TRF_LST = 0; });
    // In the period list only EM is due, as 20 April is past the 14th. In the month list both
    // dates count, and the two different days give two rows.
    staff(206, 3, 0, 201, [](schema::Fpkad& c) {  // case B
      c.EME_TAR = apr3;
      c.KAZ_TAR = c.ODE_TAR = apr20;
    });
    staff(207, 3, 0, 201, [](schema::Fpkad& c) { c.ODE_TAR = apr10; });  // only GA in April
    // Loaded last, so that the code lists hold the titles and units added above.
    load_lists();
  }
  // An administrative member of staff at 3/2 on every track of a post of degree 3.
  void staff(qint64 sic, int ana, int alt, int title, const std::function<void(schema::Fpkad&)>& change) {
    add_person(sic, QString::number(sic), "KİŞİ", "No" + QString::number(sic));
    schema::Fpkad c = cadre_at_3_2(sic, ana, alt, title);
    // Entry into service far in the past keeps the 365-day rule from dropping anyone here.
    c.MEM_TAR = QDate(2000, 1, 1);
    // Runs after the defaults are set, so a test person's own values win.
    change(c);
    // A failed ASSERT returns from this helper only, so SetUp goes on with the next person.
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // Units 1 to 99 and titles 201 to 299, for 15 March to 14 April 2024. The period list reads
  // `period` and the month list reads `month`, so one set of parameters serves both.
  static promotions::AdminBuildParams params() {
    promotions::AdminBuildParams p;
    p.FAK1 = 1;
    p.FAK2 = 99;
    p.UNV1 = 201;
    p.UNV2 = 299;
    p.period = {QDate(2024, 3, 15), QDate(2024, 4, 14)};
    p.month = 4;
    return p;
  }
  // Reduces a list to its registry numbers, so that one comparison covers who is listed, in what
  // order and how often.
  static std::vector<qint64> numbers(const std::vector<PromotionRow>& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
  static PromotionListScreen* screen(QDialog* d) { return dynamic_cast<PromotionListScreen*>(d); }
  // The steps must be queued before the procedure is called, because the dialog opens inside that
  // call. Rejecting the dialog lets the procedure return, and `ran` turns a procedure that opened
  // no dialog into a failure instead of a silent pass.
  void run(void (*procedure)(frame::ScreenContext&), const std::function<void(QDialog*)>& steps) {
    bool ran = false;
    on_next_dialog([&](QDialog* d) {
      steps(d);
      ran = true;
      d->reject();
    });
    frame::ScreenContext c = context();
    procedure(c);
    EXPECT_TRUE(ran);
  }
  // Rows stored under one key: 52024 is May 2024, 62024 is June 2024, and 0 is the working copy.
  std::vector<schema::Fitl> stored(qint64 key) { return committed<schema::Fitl>(QStringLiteral("WHERE ayyil = %1").arg(key)); }
  // Saves, replacing what the month held when the clerk is asked.
  static void save(QDialog* d) {
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    press(d, "BKAYDET");
    // Only the last two texts are compared, since a question about replacing stored rows may come
    // before them.
    const QStringList said = prompts.texts();
    EXPECT_EQ(said.mid(said.size() - 2), (QStringList{"Eski bilgiler silindi..", "Yeni bilgiler kayıt edildi.."}));
  }
};

TEST_F(AdminLists, PeriodListInUnitOrderInOneStatement) {
  std::vector<PromotionRow> rows;
  // Five rows must come back within three statements, which a lookup per row would exceed.
  EXPECT_TRUE(sends_at_most(t.db(), 3, [&] {
    rows = promotions::build_admin_promotion_list(t.db(), state.code_lists.get(), params());
  }));
  // Units by display order (5, 3, 99, any university flag), then the registry number.
  EXPECT_EQ(numbers(rows), (std::vector<qint64>{202, 201, 206, 207, 203}));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].UNVAN, "Şef");
  EXPECT_EQ(rows[0].BIRIM, "Hukuk Fakültesi");
  EXPECT_EQ(rows[0].EME2, "3/3");
  // EM dated 5 April 2020 moved from 3/2 to 3/3, and the row carries that date plus one year.
  EXPECT_EQ(rows[0].TAR, QDate(2021, 4, 5));
  EXPECT_EQ(rows[0].ANA_H, 5);
  frame::Lookups lookups(t.db(), state.code_lists.get());
  // The expected path is cut to 30 characters because the row's unit text is held to that length.
  EXPECT_EQ(rows[4].BIRIM, lookups.unit_name_path(99, 4, 0).path.left(30)) << "main unit 99 names its sub-unit";
  EXPECT_TRUE(rows[4].BIRIM.contains("Bilgi İşlem")) << rows[4].BIRIM.toStdString();
  EXPECT_EQ(rows[1].AD_SOY, frame::person_full_name("KİŞİ", "No201"));

  promotions::AdminBuildParams p = params();
  p.options.TRF = false;
  EXPECT_EQ(numbers(promotions::build_admin_promotion_list(t.db(), state.code_lists.get(), p)),
            (std::vector<qint64>{202, 201, 205, 206, 207, 203}))
      << "TRF off takes TRF_LST 0 as well";
}

TEST_F(AdminLists, PeriodListNamesACadreWithoutItsIdentityRow) {
  // Added directly and not through `staff`, which would also create the identity row. The cadre
  // must still be listed, with a placeholder for the name.
  schema::Fpkad c = cadre_at_3_2(208, 3, 0, 201);
  c.MEM_TAR = QDate(2000, 1, 1);
  c.ODE_TAR = apr10;
  ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  const std::vector<PromotionRow> rows = promotions::build_admin_promotion_list(t.db(), state.code_lists.get(), params());
  EXPECT_EQ(numbers(rows), (std::vector<qint64>{202, 201, 206, 207, 208, 203}));
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[4].AD_SOY, "---");
  EXPECT_EQ(rows[4].ODE2, "3/3");
  EXPECT_EQ(rows[3].AD_SOY, frame::person_full_name("KİŞİ", "No207")) << "the row before keeps its own";
}

TEST_F(AdminLists, MonthListCasesTracksAndStylesInOneStatement) {
  std::vector<PromotionRow> rows;
  EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { rows = promotions::build_admin_month_list(t.db(), state.code_lists.get(), params()); }));
  EXPECT_EQ(numbers(rows), (std::vector<qint64>{202, 201, 206, 206, 203})) << "only GA in the month: not listed";
  ASSERT_EQ(rows.size(), 5u);
  std::vector<int> names;
  for (const auto& r : rows) names.push_back(r.STY1);
  // The name style flips between 1 and 2 when the person changes, not on each row: 202 gets 1, 201
  // gets 2, both rows of 206 get 1, and 203 gets 2.
  EXPECT_EQ(names, (std::vector<int>{1, 2, 1, 1, 2})) << "both rows of 206 in one style";
  EXPECT_EQ(rows[2].KAZ2, "3/3");
  EXPECT_EQ(rows[2].EME2, "3/2");
  // The second row of 206 starts where the first one ended. KHA and GA stand at 3/3 before and
  // after, so they keep style 1; EM goes from 3/2 to 3/3 and gets style 2.
  EXPECT_EQ(rows[3].KAZ1, "3/3");
  EXPECT_EQ(rows[3].EME2, "3/3");
  EXPECT_EQ((std::vector<int>{rows[3].STY2, rows[3].STY3, rows[3].STY4}), (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(rows[2].EME, "3/2");
  EXPECT_EQ(rows[2].EME_TAR, apr3);
  EXPECT_EQ(rows[2].KAZ_TAR, apr20);
}

TEST_F(AdminLists, PeriodScreenDefaultsArrowsAndWorkingCopy) {
  // A month list under another key that the working copy must not touch.
  schema::Fitl may;
  // Month 5 followed by the year 2024.
  may.AYYIL = 52024;
  may.SIC_NUM = "1";
  ASSERT_EQ(t->add(may), 0);
  run(promotions::idater, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "                    İDARİ PERSONEL TERFİ LİSTESİ ( 38 - idater )");
    for (const char* name : {"TRF", "SOKE", "DK14", "ODET", "KAZT", "MEMT", "KDR2", "KDR7", "GASEKO"})
      EXPECT_TRUE(child<QCheckBox>(d, name)->isChecked()) << name;
    EXPECT_EQ(child<QCheckBox>(d, "MEMT")->text(), "Memuriyete giriş tarihi 365 günden az  ise listeye alma");
    const frame::CodeList& titles = state.code_lists->UNVQ;
    EXPECT_EQ(text_of(d, "UNV2"), QString::number(qint64(titles.number(titles.size() - 1, "KOD"))));
    // With fewer than eleven titles loaded, the index is held to the last entry, so UNV1 and UNV2
    // then start out equal.
    EXPECT_EQ(text_of(d, "UNV1"), QString::number(qint64(titles.number(std::min(10, titles.size() - 1), "KOD"))));
    EXPECT_EQ(text_of(d, "FAK1"), QString::number(state.code_lists->main_unit_code_first));
    EXPECT_EQ(text_of(d, "FAK2"), QString::number(state.code_lists->main_unit_code_last));

    auto* tr1 = child<ui::DateField>(d, "TR1");
    auto* tr2 = child<ui::DateField>(d, "TR2");
    // A period from December to January spans two years, and neither arrow may move it.
    tr1->set_date(QDate(2023, 12, 15));
    tr2->set_date(QDate(2024, 1, 14));
    for (const char* arrow : {"BSAG", "BSOL"}) {
      press(d, arrow);
      EXPECT_EQ(tr1->date(), QDate(2023, 12, 15)) << arrow;
      EXPECT_EQ(tr2->date(), QDate(2024, 1, 14)) << arrow;
    }
    tr1->set_date(QDate(2024, 1, 15));
    tr2->set_date(QDate(2024, 2, 14));
    // One step back would give 15 December to 14 January, so the period has to stay as it is.
    press(d, "BSOL");
    EXPECT_EQ(tr1->date(), QDate(2024, 1, 15));
    press(d, "BSAG");
    EXPECT_EQ(tr1->date(), QDate(2024, 2, 15));
    EXPECT_EQ(tr2->date(), QDate(2024, 3, 14));
    press(d, "BSAG");  // March 15 to April 14

    type(d, "UNV1", "201");
    type(d, "UNV2", "299");
    type(d, "FAK1", "1");
    type(d, "FAK2", "99");
    press(d, "BBUL");
    EXPECT_EQ(numbers(screen(d)->rows()), (std::vector<qint64>{202, 201, 206, 207, 203}));
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "5");
    save(d);
    EXPECT_EQ(stored(0).size(), 5u);
    EXPECT_EQ(stored(52024).size(), 1u) << "the month lists keep their rows";
    // Removes 202 from the screen only. The load that follows must bring it back from the working
    // copy, which shows that a deletion does not reach the stored rows by itself.
    screen(d)->list()->select_row(0);
    {
      ui::ScriptedPrompts prompts({ui::Answer::Yes});
      press(d, "BSIL");
    }
    press(d, "BKAYBUL");
    EXPECT_EQ(numbers(screen(d)->rows()), (std::vector<qint64>{201, 202, 203, 206, 207})) << "registry-number order";
    EXPECT_EQ(screen(d)->list()->current_row(), 4) << "the last row loaded";

    // The editor takes a degree of three digits.
    on_next_dialog([](QDialog* e) {
      EXPECT_EQ(e->windowTitle(), "İDARİ TERFİ");
      type(e, "SIC_NUM", "300");
      type(e, "DER", "123");
      press(e, "BKABUL");
    });
    press(d, "BEKLE");
    EXPECT_EQ(screen(d)->rows().back().DER, 123);
  });
}

TEST_F(AdminLists, PopupEntryWithoutTheProgramRightDoesNothing) {
  QString programs(frame::Rights::programs, '1');
  // Programs are numbered from 1 and the string from 0, so this takes away the right to program
  // 212 alone.
  programs[212 - 1] = '0';
  QString hak(frame::Rights::groups * 4, '1');
  state.rights = frame::Rights::from_strings(&hak, &programs);
  QMap<QString, bool> enabled;
  bool opened = false;
  run(promotions::idater, [&](QDialog* d) {
    d->show();
    type(d, "UNV1", "201");
    type(d, "UNV2", "299");
    type(d, "FAK1", "1");
    type(d, "FAK2", "99");
    child<ui::DateField>(d, "TR1")->set_date(QDate(2024, 3, 15));
    child<ui::DateField>(d, "TR2")->set_date(QDate(2024, 4, 14));
    press(d, "BBUL");
    // Armed before the right click, so that the callback can inspect the popup while it is open
    // and then close it.
    QTimer::singleShot(50, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : menu->actions())
          if (!a->isSeparator()) enabled[a->text().trimmed()] = a->isEnabled();
        for (QAction* a : menu->actions())
          if (a->text().trimmed() == "Kadro") opened = opens_a_dialog([&] { a->trigger(); });
        menu->close();
      }
    });
    right_click_row(screen(d)->list(), 0);
  });
  // QMap::value gives false for a missing key, so without this check the expectations on "Kadro"
  // would pass with no menu at all.
  ASSERT_FALSE(enabled.isEmpty()) << "no menu opened";
  EXPECT_TRUE(enabled.value("Yaz"));
  EXPECT_FALSE(enabled.value("Kadro"));
  EXPECT_FALSE(opened);
}

TEST_F(AdminLists, MonthScreenKeepsOneListPerMonth) {
  run(promotions::xidater, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "                    İDARİ PERSONEL TERFİ LİSTESİ ( 39 - xidater )");
    EXPECT_EQ(child<QSpinBox>(d, "TER_YIL")->minimum(), 1950);
    EXPECT_EQ(child<QSpinBox>(d, "TER_YIL")->maximum(), 2050);
    EXPECT_EQ(screen(d)->photo(), nullptr);
    // Only the month is chosen here, so the unit and title ranges are the screen's own defaults.
    child<QSpinBox>(d, "TER_AY")->setValue(4);
    press(d, "BBUL");
    EXPECT_EQ(numbers(screen(d)->rows()), (std::vector<qint64>{202, 201, 206, 206, 203}));
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "5");
    ui::ListModel* model = screen(d)->list()->list();
    EXPECT_EQ(model->data(model->index(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xB9)) << "the second person";
    EXPECT_EQ(model->data(model->index(0, 2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(model->display_text(2, 17), "20/04/2020") << "KHA's date in its track column";
    // The track columns do not sort.
    click_header(screen(d)->list()->header(), 15);
    EXPECT_EQ(numbers(screen(d)->rows()), (std::vector<qint64>{202, 201, 206, 206, 203}));
    {
      ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::Yes});
      child<QSpinBox>(d, "TER_YIL")->setValue(2024);
      child<QSpinBox>(d, "TER_AY")->setValue(5);
      // The list was built for April but is stored as May: the key comes from the month and year
      // fields at the moment of saving.
      press(d, "BKAYDET");
      EXPECT_TRUE(prompts.texts()[0].contains("206")) << "two rows of one person cannot both be stored";
    }
    // June gets the list as it stands. May then loses its first row, 202, before it is saved
    // again, so June ends with four people and May with three.
    for (int month : {6, 5}) {
      child<QSpinBox>(d, "TER_AY")->setValue(month);
      screen(d)->list()->select_row(0);
      ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::Yes, ui::Answer::Yes});
      if (month == 5) press(d, "BSIL");
      press(d, "BKAYDET");
    }
    EXPECT_EQ(stored(52024).size(), 3u) << "May again replaces May";
    EXPECT_EQ(stored(62024).size(), 4u) << "June kept";
    EXPECT_EQ(stored(0).size(), 0u) << "the working copy is not a month";
    child<QSpinBox>(d, "TER_AY")->setValue(6);
    press(d, "BKAYBUL");
    const auto rows = screen(d)->rows();
    EXPECT_EQ(numbers(rows), (std::vector<qint64>{201, 202, 203, 206}));
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "4");
    // 206 was stored with its first row, where KHA goes from 3/2 to 3/3, so the style can be
    // worked out again from the two texts.
    EXPECT_EQ(rows[3].STY3, 2) << "styles from the stored texts";
    EXPECT_EQ(rows[3].KAZ, "") << "no track columns stored";
    child<QSpinBox>(d, "TER_AY")->setValue(7);
    press(d, "BKAYBUL");
    EXPECT_EQ(screen(d)->size(), 0);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "0");
  });
}

TEST_F(AdminLists, SheetsReadBack) {
  const std::vector<PromotionRow> rows = promotions::build_admin_month_list(t.db(), state.code_lists.get(), params());
  const QDate today(2024, 4, 3);
  QDir().mkpath(output_folder());
  // The two sheets share their layout and differ in the heading of the date column.
  const struct {
    sheet::Workbook book;
    const char* date_head;
  } cases[] = {{promotions::idater_sheet(rows, today), "TARİHİ"}, {promotions::xidater_sheet(rows, today), "TARİH"}};
  for (const auto& k : cases) {
    const QString path = output_folder() + "admin.xlsx";
    ASSERT_EQ(k.book.write_xlsx(path), "");
    sheet::ReadResult back = sheet::read_first_sheet(path);
    ASSERT_TRUE(back.ok()) << back.message.toStdString();
    const sheet::Grid& g = back.grid;
    EXPECT_EQ(g.text(2, 1), "İDARİ PERSONEL KADEME TERFİ LİSTESİ (03/04/2024)");
    EXPECT_EQ(g.text(3, 6), "BULUNDUĞU");
    EXPECT_EQ(g.text(3, 9), "YÜKSELECEĞİ");
    EXPECT_EQ(g.text(4, 12), k.date_head);
    // Four heading rows come first, so sheet row 7 is rows[2], the first row of 206: GA and KHA
    // reach 3/3 while EM stays at 3/2. Its date is 20 April 2020 plus one year.
    const QStringList third = {"206", frame::person_full_name("KİŞİ", "No206"), "Memur", "Tıp Fakültesi", "3", "3/2",
                               "3/2", "3/2", "3/3", "3/3", "3/2", "20/04/2021"};
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(g.text(7, c), third[c - 1]) << c;
    EXPECT_EQ(g.row_count(), 9);
  }
}

}  // namespace
