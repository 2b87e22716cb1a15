/*
 * Checks the form that istirak_form() prepares from a person's records and a few typed values. The
 * result holds named items, which the tests read as text, and messages about records that were not
 * found. istirak_pages() turns the items into pages, shown in the window or written as a PDF.
 * Further tests cover persons with missing records and the number of statements one form costs.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>

#include "person/registry_number.h"
#include "platform/report/pages.h"
#include "platform/ui/prompt.h"
#include "service/istirak.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Istirak : public PersonRecords {
 protected:
  // Person 123456 has a full set of records. Person 40 has an identity record but no cadre,
  // military or education row, and 41 is not stored at all; the test of missing rows uses both.
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Şef", "GİH");
    add_code(12, 2, "Yedek Subay");
    add_code(2, 5, "Lisans");
    add_code(2, 6, "Yüksek Lisans");
    add_code(25, 3, "Ali VELİ");
    add_code(26, 3, "Daire Başkanı");
    add_person(123456, "12345678901", "Zeynep", "Işık");
    add_cadre(123456, 5, 5, 50);  // civil-service start 01.09.1999
    add_person(40, "40404040400", "Ömer", "Kaya");
    schema::Fask a;
    a.SIC_NUM = 123456;
    a.ASK_KOD = 2;
    a.BAS_TAR = QDate(1995, 1, 1);
    a.BIT_TAR = QDate(1996, 3, 1);
    ASSERT_EQ(t->add(a), 0);
    // Two degrees before the start, one on the start day, one after it.
    degree(QDate(1990, 6, 30), "İlk Okul", 5);
    degree(QDate(1994, 6, 30), "Ege Üniversitesi", 5);
    degree(QDate(1999, 9, 1), "Başlama Günü Okulu", 6);
    degree(QDate(2003, 2, 1), "Dokuz Eylül Üniversitesi", 6);
    load_lists();
  }
  void degree(const QDate& end, const QString& school, int level) {
    schema::Fegi e;
    e.SIC_NUM = 123456;
    e.BIT_TAR = end;
    e.OKU_ADI = school;
    e.FAK_ADI = "Fen";
    e.BOL_ADI = "Fizik";
    e.EGI_KOD = level;
    ASSERT_EQ(t->add(e), 0);
  }
  // The typed values are the same for each person. The accrual dates count from 0 while the
  // printed items count from 1, so accrual_date[1] appears as TAH_TAR2.
  service::IstirakForm form(qint64 sic, int official = 0) {
    service::IstirakInput in;
    in.sic_num = sic;
    in.official = official;
    in.ssk_days = "1200";
    in.accrual_date[1] = QDate(2001, 5, 2);
    return service::istirak_form(t.db(), state, in);
  }
  static QString at(const service::IstirakForm& f, const char* name) { return f.values.value(name).toString(); }
};

// Two degrees end before the start of 01.09.1999, and the later one, of 1994, takes the first
// line. The 2003 degree takes the second line.
TEST_F(Istirak, FillsTheItemsFromThePersonsRecords) {
  const service::IstirakForm f = form(123456, 3);
  EXPECT_TRUE(f.messages.isEmpty());
  EXPECT_EQ(at(f, "SICIL"), "VLM-123456") << "a six-digit number printed whole";
  EXPECT_EQ(at(f, "PER_ADI"), "Zeynep");
  EXPECT_EQ(at(f, "TC_NUM"), "Vatandaşlık Num ..: 12345678901");
  EXPECT_EQ(at(f, "ASK_DUR"), "Yedek Subay");
  EXPECT_EQ(at(f, "ASK_BAS"), "01/01/1995");
  // The last degree before the start; the one on the start day in neither line.
  EXPECT_EQ(at(f, "EGI1_OKU"), "Ege Üniversitesi  (Lisans)");
  EXPECT_EQ(at(f, "EGI1_TAR"), "30/06/1994");
  EXPECT_EQ(at(f, "EGI2_OKU"), "Dokuz Eylül Üniversitesi  (Yüksek Lisans)");
  EXPECT_EQ(at(f, "EGI2_TAR"), "01/02/2003");
  // An undated degree is the earliest, so it never hides the last-graduated one.
  degree(QDate(), "Tarihsiz Okul", 5);
  const service::IstirakForm undated = form(123456, 3);
  EXPECT_EQ(at(undated, "EGI1_OKU"), "Ege Üniversitesi  (Lisans)");
  EXPECT_EQ(at(undated, "EGI1_TAR"), "30/06/1994");
  EXPECT_EQ(at(f, "UNV_ADI"), "Şef");
  EXPECT_EQ(at(f, "SIN_ADI"), "GİH");
  EXPECT_EQ(at(f, "MEM_TAR"), "01/09/1999");
  for (const char* g : {"EME_GOS", "ODE_GOS", "KAZ_GOS"}) EXPECT_EQ(at(f, g), "") << "indicator 0 is blank: " << g;
  EXPECT_EQ(at(f, "ONAY1"), "Ali VELİ");
  EXPECT_EQ(at(f, "ONAY2"), "Daire Başkanı");
  EXPECT_EQ(at(f, "SSK_GUN"), "1200");
  EXPECT_EQ(at(f, "TAH_TAR2"), "02/05/2001");

  // An indicator prints in all three items.
  schema::Fpkad c;
  c.SIC_NUM = 123456;
  ASSERT_EQ(t->get(c), 0);
  schema::Fpkad changed = c;
  changed.KHA_GOS = 3600;
  ASSERT_EQ(t->put(c, changed), 0);
  const service::IstirakForm g = form(123456, 3);
  for (const char* k : {"EME_GOS", "ODE_GOS", "KAZ_GOS"}) EXPECT_EQ(at(g, k), "3600") << k;
}

TEST_F(Istirak, MissingRowsAreToldAndTheFormIsStillPrepared) {
  struct Case {
    qint64 sic;
    QStringList messages;
  };
  // Person 40 lacks the cadre record, person 41 the identity record as well. The messages are
  // compared in order, identity before cadre, and one page must still come out.
  const Case cases[] = {
      {40, {"Kadro Bilgileri Bulunamadı"}},
      {41, {"Kimlik Bilgileri Bulunamadı", "Kadro Bilgileri Bulunamadı"}},
  };
  for (const Case& c : cases) {
    const service::IstirakForm f = form(c.sic);
    EXPECT_EQ(f.messages, c.messages) << c.sic;
    EXPECT_EQ(at(f, "ASK_DUR"), "") << "no military row";
    EXPECT_EQ(at(f, "EGI1_OKU"), "");
    EXPECT_EQ(at(f, "UNV_ADI"), "");
    EXPECT_EQ(at(f, "SSK_GUN"), "1200") << "typed values still go in";
    EXPECT_EQ(service::istirak_pages(f.values).count(), 1);
  }
}

// The window part proves that a preview image appears and no message is shown. The typed days keep
// their leading zero, since the field holds text.
TEST_F(Istirak, PreparingInTheWindowShowsThePageAndPrintsItAsPdf) {
  auto ctx = context();
  report::Pages pages;
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    auto* sic = child<person::RegistryNumberCombo>(d, "SIC_NUM");
    sic->set_value(123456);
    type(d, "SSK_GUN", "0450");
    type(d, "SSK_SIC", "SSK-77");
    type(d, "TAH_TAR1", "03.04.2002");
    type(d, "SURE1", "10/02/01");
    auto* onay = child<QComboBox>(d, "ONAY");
    onay->setCurrentIndex(onay->findData(3));
    press(d, "BKABUL");
    EXPECT_FALSE(child<QLabel>(d, "ONIZLEME")->pixmap().isNull()) << "the first page is shown in the window";
    screenshot(d, "istirak.png");
    d->reject();
  });
  service::istirak(ctx);
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();

  // The PDF is built from an input filled in by hand, not taken from the window. It repeats the
  // typed values and adds an accrual number and an increase that the dialog steps leave out.
  service::IstirakInput in;
  in.sic_num = 123456;
  in.official = 3;
  in.ssk_days = "0450";
  in.ssk_number = "SSK-77";
  in.accrual_date[0] = QDate(2002, 4, 3);
  in.accrual_number[0] = "A-1";
  in.duration[0] = "10/02/01";
  in.actual_increase = "01/00/02";
  const report::Pages p = service::istirak_pages(service::istirak_form(t.db(), state, in).values);
  QDir().mkpath("screenshots");
  ASSERT_TRUE(report::write_pdf(p, "screenshots/istirak.pdf"));
  QProcess render;
  render.start("pdftoppm", {"-r", "60", "-png", "screenshots/istirak.pdf", "screenshots/istirak_pdf"});
  // Turning the PDF into an image is optional: without pdftoppm on the machine the process does
  // not start and the step is skipped. Once started, it has to finish within a minute and end with
  // 0.
  if (render.waitForStarted(5000)) {
    ASSERT_TRUE(render.waitForFinished(60000));
    EXPECT_EQ(render.exitCode(), 0);
  }
}

// The limits hold for a person with a military record and four degrees, so reading each degree
// with its own statement would endanger them.
TEST_F(Istirak, PreparingCostsAFixedNumberOfStatements) {
  EXPECT_TRUE(sends_at_most(t.db(), 6, 12, [&] { form(123456, 3); }));
}

}  // namespace
