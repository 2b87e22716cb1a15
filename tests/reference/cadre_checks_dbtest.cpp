// The cadre checks on a small university with known errors: a cadre whose
// counts do not add up and that has fewer holders than used posts, an article-35
// holder, a cadre without a main unit, free cadres with two dates.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "reference/cadre_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace reference;

namespace {

// Each test gets a database with four cadres, their holders and the ledger of one cadre. The
// cadres are members with initializers, so they exist before SetUp stores them and the tests can
// use them as keys. Three of them share title 202 and degree 3, so their counts add up in the
// free-cadre check, while the fourth, of degree 4, stands alone.
class CadreChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    schema::Funv t;
    t.UNV_KOD = 202;
    t.UNV_ADI = "MEMUR";
    t.XYZ_KOD = 1;
    ASSERT_EQ(db().add(t), 0);
    // 202/3 has two rows, of which the later one, with 7, is in force. 202/4 agrees with its one
    // cadre of 2, 102/1 allocates nothing, and 106/4 allocates 2 without any cadre. 999/1 is the
    // last title, there to show that the end of the table is not dropped.
    for (auto [unv, der, year, count] : {std::tuple{202, 3, 2010, 9}, std::tuple{202, 3, 2015, 7},
                                         std::tuple{202, 4, 2015, 2}, std::tuple{102, 1, 2015, 0},
                                         std::tuple{106, 4, 2015, 2}, std::tuple{999, 1, 2015, 0}}) {
      schema::Fser f;
      f.UNV_KOD = unv;
      f.UNV_ADI = unv == 202 ? QStringLiteral("MEMUR") : QStringLiteral("UNVAN %1").arg(unv);
      f.KAD_DER = der;
      f.SER_SAY = count;
      f.TARIH = QDate(year, 1, 1);
      ASSERT_EQ(db().add(f), 0);
    }
    for (const auto& f : {wrong, outside, no_unit, clean}) ASSERT_EQ(db().add(f), 0);
    // 602 goes in before 601, so the order by SIC_NUM that the tests expect cannot come from the
    // order of insertion.
    for (qint64 sic : {602, 601}) add_holder(sic, wrong);
    add_holder(603, outside, 1);
    add_holder(604, clean);
    // The ledger of the wrong cadre: two held positions and a vacant one.
    for (auto [sir, sic] : {std::pair{1, 602}, std::pair{2, 0}, std::pair{3, 601}}) {
      schema::Pdef p;
      p.ANA_K = wrong.ANA_K;
      p.ALT_K = wrong.ALT_K;
      p.ABD_K = wrong.ABD_K;
      p.UNV_KOD = 202;
      p.KAD_DER = 3;
      p.SIR_NUM = sir;
      // 0 stands for the vacant position, which load_error_positions has to leave out.
      p.SIC_NUM = sic;
      p.AD_SOY = sic ? QStringLiteral("Defter %1").arg(sic) : QString();
      p.KTS = sir;
      ASSERT_EQ(db().add(p), 0);
    }
  }

  static schema::Fkad cadre(qint64 ana, qint64 alt, qint64 abd, qint64 der, qint64 ser, qint64 kul, qint64 bos) {
    schema::Fkad f;
    f.ANA_K = ana;
    f.ALT_K = alt;
    f.ABD_K = abd;
    f.UNV_KOD = 202;
    f.KAD_DER = der;
    f.SER_SAY = ser;
    f.KUL_SAY = kul;
    f.BOS_SAY = bos;
    // Main unit 5 belongs to the outside cadre alone, so it is the one that carries the mark.
    f.MD35 = ana == 5 ? 1 : 0;
    f.UNI = 1;
    return f;
  }

  // A holder takes two rows: the Fpkad row points at the cadre by its five key fields, and the Pnk
  // row gives the name. The drill-down and the error lists depend on the first for finding a
  // cadre's people.
  void add_holder(qint64 sic, const schema::Fkad& c, qint64 md35 = 0) {
    schema::Fpkad p;
    p.SIC_NUM = sic;
    p.CAL_KOD = 1;
    p.MD35 = md35;
    p.KAD_ANA = c.ANA_K;
    p.KAD_ALT = c.ALT_K;
    p.KAD_ABD = c.ABD_K;
    p.KAD_UNV = c.UNV_KOD;
    p.KAD_DER = c.KAD_DER;
    ASSERT_EQ(db().add(p), 0);
    schema::Pnk n;
    n.SIC_NUM = sic;
    n.PER_ADI = QStringLiteral("KİŞİ");
    n.SOY_ADI = QString::number(sic);
    ASSERT_EQ(db().add(n), 0);
  }

  db::Database& db() { return t.db(); }
  // The pointer goes into the caller's list and lives no longer than it does; a call on a
  // temporary list has to read through it in the same expression. A missing entry fails the test
  // and gives null.
  const FreeCadreCheck* entry(const std::vector<FreeCadreCheck>& list, qint64 unv, qint64 der) {
    for (const auto& e : list)
      if (e.UNV_KOD == unv && e.KAD_DER == der) return &e;
    ADD_FAILURE() << "no entry " << unv << "/" << der;
    return nullptr;
  }

  TestDb t;
  const schema::Fkad wrong = cadre(4, 1, 2, 3, 5, 3, 1);    // 5 <> 3 + 1, and two holders for three used
  const schema::Fkad outside = cadre(5, 0, 0, 3, 2, 1, 1);  // its only holder is of article 35
  const schema::Fkad no_unit = cadre(0, 0, 0, 3, 1, 1, 1);  // not tested by kadhata, summed by serkont
  // 2 = 1 + 1 with one holder for the one used post, so neither rule of kadhata reports it.
  const schema::Fkad clean = cadre(4, 1, 2, 4, 2, 1, 1);
};

TEST_F(CadreChecks, FreeCadresAgainstTheCountsAndTheStaff) {
  int code = -1;
  auto list = check_free_cadres(db(), true, &code);
  ASSERT_EQ(code, 0);
  // Six rows were stored, but the two of 202/3 make one entry.
  ASSERT_EQ(list.size(), 5u);  // one entry per title and degree, the last of the table included
  EXPECT_EQ(list.back().UNV_KOD, 999);

  const FreeCadreCheck* e = entry(list, 202, 3);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->SER_SAY, 7);  // the 2015 row is in force
  EXPECT_EQ(e->TARIH, QDate(2015, 1, 1));
  // Summed over the wrong, outside and no_unit cadres: 5 + 2 + 1 = 8 allocated against the 7 in
  // force, 3 + 1 + 1 = 5 used and 1 + 1 + 1 = 3 empty.
  EXPECT_EQ(e->SER_SAY2, 8);
  EXPECT_EQ(e->KUL, 5);
  EXPECT_EQ(e->BOS, 3);
  EXPECT_EQ(e->MD35, 1);
  EXPECT_EQ(e->KUL2, 2);  // the article-35 holder left out
  EXPECT_EQ(e->HATA, "X");
  EXPECT_EQ(entry(list, 202, 4)->HATA, "");
  EXPECT_EQ(entry(list, 102, 1)->HATA, "");   // no cadres, no staff, nothing allocated
  EXPECT_EQ(entry(list, 106, 4)->HATA, "X");  // allocated but no cadre rows
  EXPECT_EQ(entry(list, 106, 4)->SER_SAY2, 0);

  // Without the article-35 filter holder 603 counts as well, next to 601 and 602.
  EXPECT_EQ(entry(check_free_cadres(db(), false), 202, 3)->KUL2, 3);
}

TEST_F(CadreChecks, DrillDownCountsArticle35ByTheCheckBox) {
  TitleCadres cadres = load_title_cadres(db(), 202, 3, true);
  ASSERT_EQ(cadres.cadres.size(), 3u);
  // The cadres come in the order of their main unit, 0, 4 and 5, so the outside cadre is the third
  // one below.
  EXPECT_EQ(cadres.cadres[0].row.ANA_K, 0);
  EXPECT_EQ(cadres.ser_total, 8);
  EXPECT_EQ(cadres.bos_total, 3);
  EXPECT_EQ(cadres.kul_total, 5);
  const TitleCadreCheck& outside_check = cadres.cadres[2];
  EXPECT_EQ(outside_check.row.ANA_K, 5);
  // The row says one used post, but its only holder is left out by the check box, and the
  // difference sets the mark.
  EXPECT_EQ(outside_check.KUL_SAY2, 0);
  EXPECT_EQ(outside_check.HATA, "X");
  EXPECT_EQ(load_title_cadres(db(), 202, 3, false).cadres[2].KUL_SAY2, 1);
  EXPECT_TRUE(load_check_holders(db(), key_of(outside), true).empty());
  EXPECT_EQ(load_check_holders(db(), key_of(outside), false).size(), 1u);
}

TEST_F(CadreChecks, KadhataListsEachBrokenRuleOfACadre) {
  CadreCountCheck check;
  // Every cadre with its holders counted in one statement.
  EXPECT_TRUE(testing_support::sends_at_most(db(), 1, 2, [&] { check = check_cadre_counts(db()); }));
  // The three are wrong, outside and clean. One cadre can give several errors: wrong breaks 5 = 3
  // + 1 and also has two holders for three used posts. outside gives none here, though the
  // drill-down marks it when article 35 is left out.
  EXPECT_EQ(check.PROSAY, 3);  // the cadre without a main unit is not read
  ASSERT_EQ(check.HATSAY, 2);
  EXPECT_EQ(key_of(check.errors[0].row), key_of(wrong));
  EXPECT_EQ(check.errors[0].ACIK, "KADRO SAYILARI HATALI");
  EXPECT_EQ(key_of(check.errors[1].row), key_of(wrong));
  EXPECT_EQ(check.errors[1].ACIK, "PERSONEL SAYISI FARKLI SERBEST SAYI");

  auto holders = load_error_holders(db(), key_of(wrong));
  ASSERT_EQ(holders.size(), 2u);
  EXPECT_EQ(holders[0].SIC_NUM, 601);
  auto positions = load_error_positions(db(), key_of(wrong));
  ASSERT_EQ(positions.size(), 2u);  // the vacant position left out
  EXPECT_EQ(positions[0].SIC_NUM, 601);
  EXPECT_EQ(positions[0].AD_SOY, "Defter 601");
  EXPECT_EQ(positions[1].SIC_NUM, 602);

  QTemporaryDir dir;
  auto saved = export_error_holders(holders, QDate(2025, 2, 1)).save("kadro_kontrol", dir.path());
  ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
  sheet::Grid g = sheet::read_first_sheet(saved.path).grid;
  // The title is in row 2 and the headings are in row 4; the holders follow from row 5 in the
  // order loaded, with the stored KİŞİ written as Kişi.
  EXPECT_EQ(g.text(2, 1), QString::fromUtf8(" PERSONEL LİSTESİ (01/02/2025)"));
  EXPECT_EQ(g.text(4, 3), "AD-SOYAD");
  EXPECT_EQ(g.text(5, 1), "601");
  EXPECT_EQ(g.text(6, 3), QString::fromUtf8("Kişi 602"));
  EXPECT_EQ(g.text(6, 4), "3");
}

TEST_F(CadreChecks, KadhataScreenShowsHoldersBesideTheLedger) {
  frame::LoginState state;
  frame::ScreenContext c{db(), state, nullptr};
  // The steps are handed over before kadhata is called, because they work on the dialog it opens.
  // BCIKIS closes that dialog at the end so the call can return.
  on_next_dialog([&](QDialog* d) {
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "PROSAY"), "3");
    EXPECT_EQ(text_of(d, "HATSAY"), "2");
    auto* errors = child<ui::ListBox>(d, "KADROLISTE");
    ASSERT_EQ(errors->list()->size(), 2);
    // Both errors belong to the same cadre, so the second one too shows 2 holders beside 2 held
    // ledger positions.
    errors->select_row(1);
    EXPECT_EQ(text_of(d, "KPQ"), "2");
    EXPECT_EQ(text_of(d, "PDFKIS"), "2");
    EXPECT_EQ(child<ui::ListBox>(d, "LST3")->list()->display_text(1, 0), "602");
    press(d, "BCIKIS");
  });
  kadhata(c);
}

}  // namespace
