/*
 * Builds the database state the cadre record tests start from, and supplies people, service lines
 * and stored rows on demand. SetUp points the settings at a temporary file, grants the rights,
 * then adds titles, units and finally the counted cadres; TearDown closes windows and restores the
 * environment. The helpers share the connection t. A row from working exists in memory until
 * something adds it, and stored_working adds it directly, so the cadre counts stay as reset_counts
 * left them.
 */
#pragma once
// A small university for the cadre record tests: three units of a faculty and
// one of another, two titles, five cadres with their counts, and a clerk of
// the personnel department with every right.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include "frame/login_state.h"
#include "person/qpr.h"
#include "platform/sys/settings.h"
#include "reference/cadre_counts.h"
#include "schema/catalogue.h"
#include "tests/support/rights.h"
#include "tests/support/test_db.h"

class CadreFixture : public ::testing::Test {
 protected:
  const QString token = QStringLiteral("QUJDRA==@RUZHSA==@SUpLTA==@TU5PUFFSU1RVVg==XYZ");  // made up
  const QString tc_ayse = QStringLiteral("10000000146");
  // SER_SAY / KUL_SAY / BOS_SAY in brackets.
  const reference::CadreKey full{5, 1, 2, 102, 3};        // 3 / 3 / 0
  // Differs from full and move_to in degree alone, and from other_unit in the unit alone, so a
  // move can test one kind of change at a time.
  const reference::CadreKey room{5, 1, 2, 102, 4};        // 3 / 2 / 1
  const reference::CadreKey move_to{5, 1, 2, 102, 2};     // 5 / 1 / 4
  const reference::CadreKey other_unit{6, 0, 0, 102, 4};  // 2 / 0 / 2
  const reference::CadreKey empty{5, 1, 2, 102, 5};       // 2 / 0 / 2

  void SetUp() override {
    // Read before it is overwritten. A null value means the variable was not set, and TearDown
    // then removes it instead of leaving it empty.
    previous_ = qgetenv("PERSONEL_SETTINGS");
    qputenv("PERSONEL_SETTINGS", (settings_dir_.path() + "/settings.ini").toUtf8());
    ASSERT_TRUE(sys::set_setting(sys::key::outbox_token, token));
    ASSERT_TRUE(sys::set_setting(sys::key::institution_id, "1063"));
    testing_support::whole_university_clerk(state);
    title(102, "Doçent", 6102, "AH");
    title(250, "Memur", 6250, "GİH");
    unit(5, 0, 0, "Fen Fakültesi", "Fen Fak.");
    unit(5, 1, 0, "Fizik Bölümü", "Fizik");
    unit(5, 1, 2, "Katıhal", "Katıhal");
    unit(6, 0, 0, "Tıp Fakültesi", "Tıp Fak.");
    unit(12, 0, 0, "Rektörlük", "Rek.");
    reset_counts();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    if (previous_.isNull()) qunsetenv("PERSONEL_SETTINGS");
    else qputenv("PERSONEL_SETTINGS", previous_);
  }

  // A failed ASSERT leaves only this helper, so SetUp would go on to the next row; googletest then
  // skips the test body.
  void title(qint64 code, const char* name, qint64 gen, const char* cls) {
    schema::Funv f;
    f.UNV_KOD = code;
    f.UNV_ADI = QString::fromUtf8(name);
    f.GEN_KOD = gen;
    f.SIN_ADI = QString::fromUtf8(cls);
    f.XYZ_KOD = 1;
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  // Zeros in the lower parts name the level above: 5/0/0 is the faculty, 5/1/0 its department and
  // 5/1/2 the unit inside that.
  void unit(qint64 a, qint64 b, qint64 c, const char* name, const char* short_name) {
    schema::Fhiz h;
    h.ANA_H = a, h.ALT_H = b, h.ABD_H = c;
    h.ANA_HX = a;
    h.HIZ_ADI = QString::fromUtf8(name);
    h.KISAD = QString::fromUtf8(short_name);
    h.AKT = 1;
    ASSERT_EQ(t->add(h), 0) << t->driver_text().toStdString();
  }
  // The five cadres back at their starting counts.
  void reset_counts() {
    // Old rows go first so the same keys can be added again. People in fpkad stay, which lets a
    // loop of cases call this repeatedly.
    ASSERT_EQ(t->exec("DELETE FROM fkad"), 0);
    const std::pair<reference::CadreKey, std::array<qint64, 3>> rows[] = {
        {full, {3, 3, 0}}, {room, {3, 2, 1}}, {move_to, {5, 1, 4}}, {other_unit, {2, 0, 2}}, {empty, {2, 0, 2}}};
    for (const auto& [k, n] : rows) {
      schema::Fkad f = reference::fkad_with_key(k);
      f.SER_SAY = n[0], f.KUL_SAY = n[1], f.BOS_SAY = n[2];
      f.UNI = 1;
      ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
    }
  }
  // A missing row fails the test without stopping it, because ASSERT cannot be used in a function
  // that returns a value.
  schema::Fkad counts(const reference::CadreKey& k) {
    schema::Fkad f = reference::fkad_with_key(k);
    EXPECT_EQ(t->get(f), 0) << k.der;
    return f;
  }
  // An identity record, once per number.
  void identity(qint64 sic) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    if (t->get(p) == 0) return;
    p.TC_NUM = tc_ayse;
    p.PER_ADI = "Ayşe";
    p.SOY_ADI = "Yılmaz";
    p.BAB_ADI = "Ali";
    p.ANA_ADI = "Fatma";
    p.SSK_NUM = "12345678901";
    p.EME_NUM = "1234";
    p.INT_ADR = "ayse@velmora.edu.tr";
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  // Changes the cadre fields of the copy and leaves the GOR_ duty fields, so the result is a move
  // of cadre without a move of duty.
  static schema::Fpkad with(schema::Fpkad p, const reference::CadreKey& k) {
    p.KAD_ANA = k.ana, p.KAD_ALT = k.alt, p.KAD_ABD = k.abd, p.KAD_UNV = k.unv, p.KAD_DER = k.der;
    return p;
  }
  // A working civil servant of the cadre, as typed.
  schema::Fpkad working(qint64 sic, const reference::CadreKey& k) {
    schema::Fpkad p;
    p.SIC_NUM = sic;
    p.CAL_KOD = 1;
    p.UNI = 1;
    p.TRF_LST = 1;
    p.GOR_ANA = k.ana, p.GOR_ALT = k.alt, p.GOR_ABD = k.abd;
    p.GOR_UNV = k.unv;
    p.EME_DER = 3, p.EME_KAD = 2, p.ODE_DER = 3, p.ODE_KAD = 2, p.KAZ_DER = 3, p.KAZ_KAD = 2;
    p.TC_NUM = tc_ayse;
    return with(p, k);
  }
  schema::Fpkad stored_working(qint64 sic, const reference::CadreKey& k) {
    schema::Fpkad p = working(sic, k);
    EXPECT_EQ(t->add(p), 0) << t->driver_text().toStdString();
    return p;
  }
  static person::ServiceLine approved_line(const QDate& d) {
    person::ServiceLine l;
    // One day serves as start, end and approval date; tests of the approval limit shift it through
    // d.
    l.BAS_TAR = l.BIT_TAR = l.KON_TAR = d;
    l.TTAR = 1;
    l.XSEB_KOD = 12;
    l.XSEBEP = QStringLiteral("Kademe ilerlemesi");
    return l;
  }

  QTemporaryDir settings_dir_;
  QByteArray previous_;
  testing_support::TestDb t;
  frame::LoginState state;
};
