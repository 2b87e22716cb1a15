#pragma once
// A small university for the tests of the person register screens: settings
// in a folder of their own (outbox token, photo and output folders), a clerk
// of the personnel department, persons with identity and cadre rows, and the
// lists of the login loaded from what the test stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "frame/code_lists.h"
#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

namespace testing_support {

inline const QString test_token = QStringLiteral("QUJDRA==@RUZHSA==@SUpLTA==@TU5PUFFSU1RVVg==XYZ");

class PersonRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = qgetenv("PERSONEL_SETTINGS");
    qputenv("PERSONEL_SETTINGS", (dir_.path() + "/settings.ini").toUtf8());
    ASSERT_TRUE(sys::set_setting(sys::key::outbox_token, test_token));
    ASSERT_TRUE(sys::set_setting(sys::key::output_folder, dir_.path() + "/out/"));
    ASSERT_TRUE(sys::set_setting(sys::key::photo_folder, dir_.path() + "/vesika/"));
    state.UAD = "memur";
    state.user_main_unit = 99;
    state.user_sub_unit = 2;
    state.user_level = 99;
    set_rights(0, {});
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    if (previous_.isNull()) qunsetenv("PERSONEL_SETTINGS");
    else qputenv("PERSONEL_SETTINGS", previous_);
  }
  // Every flag "1" but the four of `group`.
  void set_rights(int group, const QString& flags) {
    QString hak(frame::Rights::groups * 4, '1'), programs(frame::Rights::programs, '1');
    if (group > 0) hak.replace((group - 1) * 4, 4, flags.leftJustified(4, ' ', true));
    state.rights = frame::Rights::from_strings(&hak, &programs);
  }
  void add_person(qint64 sic, const QString& tc, const QString& first, const QString& surname) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.TC_NUM = tc;
    p.PER_ADI = first;
    p.SOY_ADI = surname;
    p.SSK_NUM = "SSK" + QString::number(sic);
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  // An active cadre record, or a leaver's.
  void add_cadre(qint64 sic, int kad_ana, int gor_ana, int gor_unv, bool active = true) {
    if (active) {
      schema::Fpkad c;
      c.SIC_NUM = sic;
      c.CAL_KOD = 1;
      c.KAD_ANA = kad_ana;
      c.GOR_ANA = gor_ana;
      c.GOR_UNV = gor_unv;
      c.KAD_UNV = gor_unv;
      c.MEM_TAR = QDate(1999, 9, 1);
      ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    } else {
      schema::Fterk c;
      c.SIC_NUM = sic;
      c.CAL_KOD = 1;
      c.KAD_ANA = kad_ana;
      c.GOR_ANA = gor_ana;
      c.GOR_UNV = gor_unv;
      c.KAD_UNV = gor_unv;
      ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    }
  }
  void add_education(qint64 sic, const QString& school, const QString& faculty, const QString& department,
                     const QDate& graduated, int level) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.OKU_ADI = school;
    e.FAK_ADI = faculty;
    e.BOL_ADI = department;
    e.BIT_TAR = graduated;
    e.EGI_KOD = level;
    ASSERT_EQ(t->add(e), 0) << t->driver_text().toStdString();
  }
  // A leaving event of the leavers register.
  void add_leaving(qint64 sic, const QDate& day, const QString& place, const QString& reason) {
    schema::Fayri f;
    f.SIC_NUM = sic;
    f.AYR_TAR = day;
    f.ADRES = place;
    f.ACIK = reason;
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  void add_code(int group, int code, const QString& text, const QString& text2 = {}, double value = 0) {
    schema::Kodlar k;
    k.PKOD = 1;
    k.KOD1 = group;
    k.KOD2 = code;
    k.MANA = text;
    k.MANA2 = text2;
    k.DEG1 = value;
    ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString();
  }
  void add_title(int code, const QString& name, const QString& cls = "GİH", const QString& name2 = {},
                 const QString& short_name = {}) {
    schema::Funv u;
    u.UNV_KOD = code;
    u.UNV_ADI = name;
    u.UNV_ADI2 = name2;
    u.UNV_ADI3 = short_name;
    u.SIN_ADI = cls;
    u.XYZ_KOD = code;
    ASSERT_EQ(t->add(u), 0) << t->driver_text().toStdString();
  }
  // A row of the cadre book: allocated, used and empty positions of a unit's title and degree;
  // `abd` the department, `uni` the campus of the row itself.
  void add_fkad(int ana, int alt, int title, int der, int ser, int kul, int bos, int md35 = 0, int abd = 0, int uni = 0) {
    schema::Fkad k;
    k.ANA_K = ana;
    k.ALT_K = alt;
    k.ABD_K = abd;
    k.UNI = uni;
    k.UNV_KOD = title;
    k.KAD_DER = der;
    k.SER_SAY = ser;
    k.KUL_SAY = kul;
    k.BOS_SAY = bos;
    k.MD35 = md35;
    ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString();
  }
  // `order`: the display order (ANA_HX); `uni`: 1 for a unit of this university.
  void add_unit(int ana, int alt, int abd, const QString& name, int order = 0, int uni = 0) {
    schema::Fhiz h;
    h.ANA_H = ana;
    h.ALT_H = alt;
    h.ABD_H = abd;
    h.HIZ_ADI = name;
    h.AKT = 1;
    h.ANA_HX = order;
    h.UNI = uni;
    ASSERT_EQ(t->add(h), 0) << t->driver_text().toStdString();
  }
  // A working member of staff, number 31, title 50 in unit 5, and the lists loaded.
  void one_member_of_staff() {
    add_title(50, "Memur");
    add_unit(5, 0, 0, "Fakülte");
    add_person(31, "31313131310", "Can", "Öz");
    add_cadre(31, 5, 5, 50);
    load_lists();
  }
  // A row of `table` for person `sic`, every date of it `day`.
  static db::Record row_of(const db::TableDef& table, qint64 sic, const QDate& day) {
    db::Record r(table);
    for (const db::ColumnDef& c : table.columns) {
      if (c.name == QLatin1String("SIC_NUM")) r.set(c.name, sic);
      else if (c.type == db::ColType::Date) r.set(c.name, day);
    }
    return r;
  }
  // The lists of the login, from what is stored now.
  void load_lists() {
    auto lists = std::make_shared<frame::CodeLists>();
    for (auto& step : frame::code_list_loaders(*lists, t.db(), state)) step.run();
    frame::load_staff_queue(*lists, t.db(), 99, 2, true);
    state.code_lists = lists;
  }
  // The user becomes one of this unit, with the unit's own staff list.
  void unit_user(qint64 main_unit, qint64 sub_unit) {
    state.user_main_unit = main_unit;
    state.user_sub_unit = sub_unit;
    auto lists = std::make_shared<frame::CodeLists>(*state.code_lists);
    frame::load_unit_staff_queue(*lists, t.db(), state);
    state.code_lists = lists;
  }
  frame::ScreenContext context() { return {t.db(), state, nullptr}; }
  // Opens a screen, runs `steps` on its window and closes it.
  void with_screen(const std::function<void(frame::ScreenContext&)>& open, const std::function<void(QDialog*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(d);
      d->reject();
    });
    open(ctx);
  }
  QString output_folder() const { return dir_.path() + "/out/"; }
  // Rows of a table as a second connection sees them (committed ones only).
  template <class Row>
  std::vector<Row> committed(const QString& tail = {}) {
    return t.connect_again()->template rows<Row>(tail);
  }
  // Breaks one sequence, so the next number fails.
  void drop_sequence(const QString& name) {
    if (t.postgres())
      ASSERT_EQ(t->exec("DROP SEQUENCE personel." + name.toLower()), 0) << t->driver_text().toStdString();
    else
      ASSERT_EQ(t->exec("DELETE FROM personel_sequences WHERE name = :n", {{":n", name}}), 0);
  }
  // A trigger that refuses `operation` ("DELETE", "INSERT", "UPDATE") on a table, for failures in
  // the middle of a unit of work; allow_writes() takes it away. `when` (over NEW or OLD)
  // narrows it to some rows.
  void refuse_writes(const QString& operation, const QString& table, const QString& when = {}) {
    const QString rows = when.isEmpty() ? QString() : " WHEN (" + when + ")";
    if (t.postgres()) {
      ASSERT_EQ(t->exec("CREATE OR REPLACE FUNCTION personel.refuse() RETURNS trigger LANGUAGE plpgsql AS "
                        "$$ BEGIN RAISE EXCEPTION 'refused'; END $$"),
                0)
          << t->driver_text().toStdString();
      ASSERT_EQ(t->exec("CREATE TRIGGER refuse BEFORE " + operation + " ON personel." + table +
                        " FOR EACH ROW" + rows + " EXECUTE FUNCTION personel.refuse()"),
                0)
          << t->driver_text().toStdString();
    } else {
      ASSERT_EQ(t->exec("CREATE TRIGGER refuse BEFORE " + operation + " ON " + table + " FOR EACH ROW" + rows +
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                0)
          << t->driver_text().toStdString();
    }
  }
  void allow_writes(const QString& table) {
    ASSERT_EQ(t->exec(t.postgres() ? "DROP TRIGGER refuse ON personel." + table : QStringLiteral("DROP TRIGGER refuse")), 0)
        << t->driver_text().toStdString();
  }
  // The chosen row of `screen` deleted by another station: "Düzelt" opens no
  // form and tells `told` alone.
  void expect_change_of_a_deleted_row(QWidget* screen, const db::TableDef& table, const QString& told) {
    ui::ScriptedPrompts prompts;
    ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(table)), 0) << t->driver_text().toStdString();
    EXPECT_FALSE(opens_a_dialog([&] { press(screen, "BDUZELT"); })) << "no form";
    EXPECT_EQ(prompts.texts(), QStringList{told});
  }

  // Takes the outbox's next row number ahead of the program, so its next message collides.
  void take_next_outbox_number() {
    int code = 0;
    schema::Pog r;
    r.SATNUM = t->next_sequence_value("POGSATNUM", &code) + 1;
    ASSERT_EQ(code, 0);
    r.TARIH = QDate(2020, 1, 1);
    r.ZAMAN = "10:00:00";
    r.USRNAME = "eski";
    ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
  }

  QTemporaryDir dir_;
  QByteArray previous_;
  TestDb t;
  frame::LoginState state;
};

}  // namespace testing_support
