/*
 * Checks the search over staff movements, the display names in its rows and the sheet made from
 * it, against a small set of persons filled in for each test. The fixture writes codes, units,
 * persons and movements to the test database, then loads the lists that DisplayNames is built
 * with. A filter goes through rows() to hizal_rows, and the result is compared as short tags or
 * column by column. The sheet test takes the rows one step further: they are saved to disk and
 * read back cell by cell.
 */
#include <gtest/gtest.h>

#include "person/hizal.h"
#include "platform/sheet/reader.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Hizal : public PersonRecords {
 protected:
  void SetUp() override {
    // The base class goes first: the add calls below rely on what it prepares.
    PersonRecords::SetUp();
    add_code(1, 3, "Hizmet Alımı");
    add_code(1, 4, "Geçici");
    add_title(70, "Temizlik Görevlisi");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 2, 0, "Dahiliye");
    add_unit(7, 0, 0, "Rektörlük");
    person("11111111111", "Ayşe", "Yılmaz", "2", 1);
    person("22222222222", "Mehmet", "Karayılan", "1", 1);
    person("33333333333", "", "Adsız", "1", 1);  // no first name
    person("44444444444", "Fatma", "Demir", "2", 0);
    // This surname holds both SQL wildcards as plain text, so the "%" and "r_" filters have
    // exactly one person to find.
    person("55555555555", "Ali", "Tek%r_", "1", 1);
    // Ayşe: three movements of status 3 in three places; Mehmet: status 4 and 0.
    move("11111111111", QDate(2020, 1, 1), 3, 5, 2, 7);
    move("11111111111", QDate(2021, 1, 1), 3, 7, 0, 5);
    move("11111111111", QDate(2022, 1, 1), 3, 5, 0, 5);
    move("22222222222", QDate(2020, 5, 1), 4, 7, 0, 7);
    // Older than the movement added just before it, so insertion order alone would not put it
    // first in hizal_movements.
    move("22222222222", QDate(2019, 5, 1), 0, 7, 0, 7);
    move("33333333333", QDate(2020, 5, 1), 3, 5, 0, 5);
    move("44444444444", QDate(2018, 5, 1), 3, 5, 0, 5);
    move("55555555555", QDate(2020, 1, 1), 1, 0, 0, 0);
    // Runs once the codes, titles and units are in the tables; rows() hands state.code_lists on to
    // DisplayNames.
    load_lists();
  }
  // Returns void because the fatal ASSERT_EQ needs that; a failure ends this helper, not SetUp.
  void person(const QString& tc, const QString& first, const QString& surname, const QString& sex, int active) {
    schema::Sfbkimlik k;
    k.TC_NUM = tc;
    k.PER_ADI = first;
    k.SOY_ADI = surname;
    k.CIN_KOD = sex;
    k.AKTIF = active;
    k.DOG_TAR = QDate(1980, 1, 2);
    ASSERT_EQ(t->add(k), 0);
  }
  void move(const QString& tc, const QDate& kay, int status, int kad_ana, int kad_alt, int gor_ana) {
    schema::Sfbhareket h;
    h.TC_NUM = tc;
    h.KAY_TAR = kay;
    h.CAL_KOD = status;
    h.KAD_ANA = kad_ana;
    h.KAD_ALT = kad_alt;
    h.GOR_ANA = gor_ana;
    h.GOR_UNV = 70;
    ASSERT_EQ(t->add(h), 0);
  }
  // The code starts at -1, so the check passes only if hizal_rows writes 0 to it. A failed check
  // is not fatal here, and the rows are still returned.
  std::vector<person::HizalRow> rows(const person::HizalFilter& f) {
    person::DisplayNames names(t.db(), state.code_lists.get());
    int code = -1;
    auto out = person::hizal_rows(t.db(), names, f, &code);
    EXPECT_EQ(code, 0);
    return out;
  }
  // Shortens a row to the first digit of the identity number and the status: 22222222222 with
  // status 4 becomes "24". This tells persons apart because each one in the fixture begins with a
  // different digit.
  static std::vector<QString> who(const std::vector<person::HizalRow>& rows) {
    std::vector<QString> out;
    for (const auto& r : rows) out.push_back(r.TC_NUM.left(1) + QString::number(r.CAL_KOD));
    return out;
  }
};

TEST_F(Hizal, TheFiltersThatAreSetAreApplied) {
  struct Case {
    const char* what;
    person::HizalFilter filter;
    std::vector<QString> expected;  // first digit of the identity number and the status
  };
  // Changes one field of a default filter, so the other defaults still apply. Fatma is not active,
  // which is why her "43" turns up in the "Ayrıldı" case alone.
  auto f = [](auto change) {
    person::HizalFilter x;
    change(x);
    return x;
  };
  // The expected tags must be written in sorted order, since the results are sorted before the
  // comparison. "yıl" finds Karayılan but not Yılmaz, so the match heeds upper and lower case.
  const Case cases[] = {
      {"defaults: working persons, every status, persons without a first name too", {},
       {"13", "13", "13", "20", "24", "33", "51"}},
      {"Ayrıldı", f([](auto& x) { x.active = 0; }), {"43"}},
      {"status", f([](auto& x) { x.status = 4; }), {"24"}},
      {"surname anywhere inside", f([](auto& x) { x.surname = "yıl"; }), {"20", "24"}},
      {"first name anywhere inside", f([](auto& x) { x.first_name = "hme"; }), {"20", "24"}},
      {"identity number anywhere inside", f([](auto& x) { x.tc_number = "333"; }), {"33"}},
      {"duty place", f([](auto& x) { x.duty_place = 5; }), {"13", "13", "33"}},
      {"cadre place", f([](auto& x) { x.cadre_place = 7; }), {"13", "20", "24"}},
      {"sex", f([](auto& x) { x.sex = 2; }), {"13", "13", "13"}},
      {"a typed % is a plain character", f([](auto& x) { x.surname = "%"; }), {"51"}},
      {"so is an underscore", f([](auto& x) { x.surname = "r_"; }), {"51"}},
  };
  for (const Case& c : cases) {
    std::vector<QString> got = who(rows(c.filter)), want = c.expected;
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want) << c.what;
  }
}

// A place text joins main and sub unit: 5 and 2 give "Tıp Fakültesi Dahiliye". Sub unit 0 leaves
// the main unit's name alone, as for 7 and 0. The rows run from 2020 to 2022.
TEST_F(Hizal, EachMatchingMovementIsARowWithItsPlacesInRecordOrder) {
  person::HizalFilter f;
  f.status = 3;
  f.first_name = "Ayşe";
  const auto r = rows(f);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].KAD_HIZ, "Tıp Fakültesi Dahiliye");
  EXPECT_EQ(r[0].GOR_HIZ, "Rektörlük");
  EXPECT_EQ(r[1].KAD_HIZ, "Rektörlük");
  EXPECT_EQ(r[2].GOR_HIZ, "Tıp Fakültesi");
  EXPECT_EQ(r[0].CAL_ADI, "Hizmet Alımı");
  EXPECT_EQ(r[0].CIN_ADI, "Bayan");
  EXPECT_EQ(r[0].DOG_TAR, QDate(1980, 1, 2));
  // Codes other than 1 and 2 give an empty text.
  for (auto [code, text] : {std::pair{0, ""}, {1, "Bay"}, {2, "Bayan"}, {3, ""}})
    EXPECT_EQ(person::sex_text(code), text) << code;
}

// hizal_movements takes an identity number and no filter. Status 0 has no code row, so its name
// comes back empty.
TEST_F(Hizal, AllMovementsOfAPersonWhateverTheFilters) {
  person::DisplayNames names(t.db(), state.code_lists.get());
  const auto m = person::hizal_movements(t.db(), names, "22222222222");
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].row.KAY_TAR, QDate(2019, 5, 1));
  EXPECT_EQ(m[0].CAL_ADI, "");
  EXPECT_EQ(m[1].CAL_ADI, "Geçici");
  EXPECT_EQ(m[1].GOR_UNV_ADI, "Temizlik Görevlisi");
  EXPECT_EQ(m[1].KAD_HIZ_ADI, "Rektörlük");
}

// An empty list still gets its full heading, so data begins at row 4. Grid cells count from 1,
// hence i + 1 against the zero-based heads.
TEST_F(Hizal, TheSheetOfTheList) {
  const QDate day(2026, 12, 17);
  sheet::SaveResult r = person::hizal_sheet({}, day).build().save("hizal0", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.row_count(), 3) << "two title rows and the header row";
  EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(back.grid.text(2, 1), "HİZMET ALIMI LİSTESİ");
  EXPECT_EQ(back.grid.text(2, 8), "17/12/2026");
  const char* heads[] = {"TC_NUM", "STATÜ", "KADRO", "GÖREV", "AD", "SOYAD", "DOG-TAR", "CİNS"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(back.grid.text(3, i + 1), heads[i]);

  person::HizalFilter f;
  f.status = 3;
  r = person::hizal_sheet(rows(f), day).build().save("hizal1", output_folder());
  back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.row_count(), 3 + 5);
  // Row 4 is Ayşe's movement of 2020, the first in record order. Her birth date, 2 January 1980,
  // is written with the day first.
  EXPECT_EQ(back.grid.text(4, 1), "11111111111");
  EXPECT_EQ(back.grid.text(4, 2), "Hizmet Alımı");
  EXPECT_EQ(back.grid.text(4, 3), "Tıp Fakültesi Dahiliye");
  EXPECT_EQ(back.grid.text(4, 7), "02/01/1980");
  EXPECT_EQ(back.grid.text(4, 8), "Bayan");
}

TEST_F(Hizal, TheListIsOneStatement) {
  // Made before the counted lambda, so building the names is not part of the count.
  person::DisplayNames names(t.db(), state.code_lists.get());
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { person::hizal_rows(t.db(), names, {}); }));
}

}  // namespace
