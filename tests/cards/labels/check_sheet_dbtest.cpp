#include <gtest/gtest.h>

#include "cards/labels/check_sheet.h"
#include "tests/support/page_texts.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"

using namespace testing_support;
using namespace labels;

namespace {

class CheckSheet : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(102, "Doçent");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
    add_code(12, 1, "Yedek Subay");
    add_code(8, 2, "Evli");
  }
  void staff(qint64 sic, const QString& first, int title, int kad_ana, int gor_ana) {
    add_person(sic, QString::number(10000000000 + sic), first, "SOYAD");
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_UNV = c.GOR_UNV = title;
    c.KAD_ANA = kad_ana;
    c.GOR_ANA = gor_ana;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  std::vector<CheckRow> rows(bool units, int f1, int f2) {
    int code = -1;
    auto out = check_rows(t.db(), state.code_lists.get(), units, f1, f2, &code);
    EXPECT_EQ(code, 0);
    return out;
  }
  static QString field(const report::Pages& p, int page, const QString& label) {
    return row_texts(page_texts(p, page), label).join(" ");
  }
};

TEST_F(CheckSheet, TheDutyMainUnitDecidesWhenUnitsCount) {
  staff(1, "Ali", 102, 3, 5);
  staff(2, "Can", 102, 5, 3);
  staff(3, "Ece", 250, 5, 5);
  load_lists();
  EXPECT_EQ(rows(true, 5, 5).size(), 2u);
  EXPECT_EQ(rows(true, 5, 5)[0].SIC_NUM, 1) << "the cadre unit is not asked";
  EXPECT_EQ(rows(false, 5, 5).size(), 3u) << "unticked, the range is ignored";
  const auto all = rows(false, 0, 0);
  EXPECT_EQ(all[1].HIZ_ADI, "Tıp Fakültesi");
  EXPECT_EQ(all[2].UNV_ADI, "Memur");
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { rows(true, 1, 9); }));
}

TEST_F(CheckSheet, SortsRenumberAndPrintingTakesTheRowsInTheirNewOrder) {
  const char* const names[] = {"Kaya", "Ali", "Zeki", "Cem", "Çelik", "Deniz", "Ece", "Fuat", "Gül", "Hakan", "İlker", "Oya"};
  for (int i = 0; i < 12; ++i) staff(i + 1, names[i], 102, 3, 3);
  load_lists();
  std::vector<CheckRow> list = rows(false, 0, 0);
  sort_check_rows(list, 2);
  QStringList order, numbers;
  for (const CheckRow& r : list) {
    order << r.AD_SOY.section(' ', 0, 0);
    numbers << QString::number(r.SS);
  }
  EXPECT_EQ(order.mid(0, 5), (QStringList{"Ali", "Cem", "Çelik", "Deniz", "Ece"}));
  EXPECT_EQ(numbers.first(), "1");
  EXPECT_EQ(numbers.last(), "12");
  int code = -1;
  report::Pages pages;
  EXPECT_TRUE(sends_at_most(t.db(), 3, 6, [&] { pages = check_sheets(t.db(), state.code_lists.get(), list, 1, 10, &code); }));
  ASSERT_EQ(code, 0);
  ASSERT_EQ(pages.count(), 10);
  EXPECT_EQ(field(pages, 0, "AD SOYAD ... :"), "Ali SOYAD");
  EXPECT_EQ(field(pages, 8, "AD SOYAD ... :"), "İlker SOYAD");
  EXPECT_EQ(field(pages, 9, "AD SOYAD ... :"), "Kaya SOYAD") << "rows 1 to 10 after the sort: İ before K";
  list.erase(list.begin() + 10, list.end());
  EXPECT_EQ(check_sheets(t.db(), state.code_lists.get(), list, 9, 15, &code).count(), 2) << "rows past the end are not printed";
}

TEST_F(CheckSheet, MilitaryDatesOf1900AreEmptyAndNoRecordGivesZero) {
  staff(1, "Ali", 102, 3, 3);
  staff(2, "Can", 102, 3, 5);
  schema::Fask f;
  f.SIC_NUM = 1;
  f.ASK_KOD = 1;
  f.BAS_TAR = QDate(1900, 1, 1);
  f.BIT_TAR = QDate(1985, 3, 4);
  ASSERT_EQ(t->add(f), 0);
  ASSERT_EQ(t->exec("UPDATE pnk SET MED_KOD = 2, NUF_SER = 'A12', NUF_NUM = '123456' WHERE SIC_NUM = 1"), 0);
  load_lists();
  int code = -1;
  const report::Pages p = check_sheets(t.db(), state.code_lists.get(), rows(false, 0, 0), 1, 2, &code);
  ASSERT_EQ(p.count(), 2);
  EXPECT_EQ(field(p, 0, "RÜTBESİ .................."), "Yedek Subay");
  EXPECT_EQ(field(p, 0, "BAŞLAMA  TARİHİ ..."), "BİTİŞ TARİHİ ................ 04/03/1985") << "no start date";
  EXPECT_EQ(field(p, 1, "BAŞLAMA  TARİHİ ..."), "0 BİTİŞ TARİHİ ................ 0");
  EXPECT_EQ(field(p, 0, "SİCİL NO ...:"), "00001");
  EXPECT_EQ(field(p, 0, "MEDENİ  HALİ ...."), "Evli");
  EXPECT_EQ(field(p, 0, "CUZDAN SERİ NO ..."), "A12/123456");
  EXPECT_EQ(field(p, 1, "GOREV ( UNV-BİRİM ) :"), "Doçent Hukuk Fakültesi");
  EXPECT_TRUE(find_text(page_texts(p, 0), "?")) << "no photo: the question mark";
}

}  // namespace
