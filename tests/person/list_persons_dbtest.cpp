// A list's rows with their persons, whose columns travel once per person: every row,
// in whatever order and under whatever filter, gets its own person's columns whole.
#include <gtest/gtest.h>

#include "person/person_register.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"

using namespace testing_support;

namespace {

// Stores its own persons and leaves on top of the base class's setup, which has to run first.
// Together the five numbers cover identity with and without a cadre, a cadre without an identity,
// and neither.
class ListPersons : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // 1: identity and an active cadre; 2: a leaver; 3: a cadre and no identity; 4: a name
    // holding the separator of packed columns; 5: nobody at all.
    add_identity(1, "Ali", "Kaya", QDate(1970, 2, 3), "ali@uni.edu.tr");
    add_cadre(1, 3, 4, 50);
    add_identity(2, "Ayşe", "Demir", QDate(1981, 12, 31), "");
    add_cadre(2, 6, 7, 60, false);
    add_cadre(3, 8, 9, 70);
    add_identity(4, QString("Ce") + QChar(0x1f) + "m", "Ün", QDate(), "cem@uni.edu.tr");
    // Leaves whose dates interleave the persons.
    const std::pair<qint64, int> leaves[] = {{1, 1}, {2, 2}, {1, 3}, {3, 4}, {2, 5}, {4, 6}, {5, 7}, {1, 8}};
    for (const auto& [sic, day] : leaves) {
      db::Record r = row_of(schema::Fizin::def(), sic, QDate(2020, 1, day));
      ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
    }
  }
  // The generated numbers carry the registry number (person 4 gets 10000000004, SSK4 and E4), so a
  // column taken from another person's row shows up in the comparison. A failed ASSERT here leaves
  // only this helper; the test itself goes on.
  void add_identity(qint64 sic, const QString& first, const QString& surname, const QDate& born, const QString& mail) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.TC_NUM = QString::number(10000000000 + sic);
    p.PER_ADI = first;
    p.SOY_ADI = surname;
    p.DOG_TAR = born;
    p.SSK_NUM = "SSK" + QString::number(sic);
    p.EME_NUM = "E" + QString::number(sic);
    p.INT_ADR = mail;
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
};

// Compares with EXPECT throughout, so one wrong column does not hide the ones after it; the trace
// puts the query and row number into each failure.
void expect_same_person(const person::PersonColumns& got, const person::PersonColumns& want, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_EQ(got.sic_num, want.sic_num);
  EXPECT_EQ(got.identity, want.identity);
  EXPECT_EQ(got.first_name, want.first_name);
  EXPECT_EQ(got.surname, want.surname);
  EXPECT_EQ(got.tc_number, want.tc_number);
  EXPECT_EQ(got.birth_date, want.birth_date);
  EXPECT_EQ(got.ssk_number, want.ssk_number);
  EXPECT_EQ(got.pension_number, want.pension_number);
  EXPECT_EQ(got.cadre_source, want.cadre_source);
  EXPECT_EQ(got.duty_title, want.duty_title);
  EXPECT_EQ(got.cadre_title, want.cadre_title);
  EXPECT_EQ(got.gor_ana, want.gor_ana);
  EXPECT_EQ(got.kad_ana, want.kad_ana);
  EXPECT_EQ(got.mem_tar, want.mem_tar);
  EXPECT_EQ(got.email, want.email);
}

TEST_F(ListPersons, EveryRowHasItsOwnPersonWhateverTheOrderAndFilter) {
  struct Case {
    const char* tail;
    std::vector<qint64> persons;  // of the rows, in order
    db::Binds binds = {};
  };
  // The leaves fall on 1 to 8 January, so ordering by BAS_TAR gives back the order in which they
  // were stored. From 3 January on, the persons 1, 3, 2, 4, 5, 1 remain, which sorted by
  // descending number are 5, 4, 3, 2, 1, 1.
  const Case cases[] = {
      {"ORDER BY r.BAS_TAR", {1, 2, 1, 3, 2, 4, 5, 1}},
      {"ORDER BY r.BAS_TAR DESC", {1, 5, 4, 2, 3, 1, 2, 1}},
      // The filter leaves out rows of persons that have rows left.
      {"WHERE r.BAS_TAR >= :d ORDER BY r.SIC_NUM DESC, r.BAS_TAR", {5, 4, 3, 2, 1, 1}, {{":d", QDate(2020, 1, 3)}}},
  };
  for (const Case& c : cases) {
    std::vector<person::PersonRow> rows;
    // Starts at -1 so that the 0 expected below can only have been written by the call.
    int code = -1;
    // Both limits lie below the five persons in the rows, so one query per person would break
    // them.
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
      rows = person::rows_with_persons(t.db(), schema::Fizin::def(), c.tail, c.binds, &code);
    }));
    EXPECT_EQ(code, 0) << c.tail;
    // Stops the test on a different count, since the loop indexes the expected persons by the
    // row's position.
    ASSERT_EQ(rows.size(), c.persons.size()) << c.tail;
    for (size_t i = 0; i < rows.size(); ++i) {
      const qint64 sic = rows[i].row.value("SIC_NUM").toLongLong();
      EXPECT_EQ(sic, c.persons[i]) << c.tail << " row " << i;
      ASSERT_TRUE(rows[i].person) << c.tail << " row " << i;
      // The expected columns come from loading the same person singly, which ties the two ways of
      // reading to each other.
      person::PersonColumns want = person::load_person_columns(t.db(), sic);
      want.first_name.replace(QChar(0x1f), QLatin1Char(' '));  // blanked in the packed column
      expect_same_person(*rows[i].person, want,
                         std::string(c.tail) + " row " + std::to_string(i));
    }
  }
}

TEST_F(ListPersons, PackedColumnsKeepDatesNumbersAndTheAbsentApart) {
  // By date, index i is the leave of day i + 1: rows 0, 1, 3, 5 and 6 belong to persons 1, 2, 3, 4
  // and 5.
  const auto rows = person::rows_with_persons(t.db(), schema::Fizin::def(), "ORDER BY r.BAS_TAR", {});
  ASSERT_EQ(rows.size(), 8u);
  const person::PersonColumns& ali = *rows[0].person;
  EXPECT_EQ(ali.full_name(), "Ali Kaya");
  EXPECT_EQ(ali.birth_date, QDate(1970, 2, 3));
  EXPECT_EQ(ali.mem_tar, QDate(1999, 9, 1));
  // The source is 1 for an active cadre, 2 for a leaver's and 0 where there is none, as the
  // persons below show.
  EXPECT_EQ(ali.cadre_source, 1);
  EXPECT_EQ(ali.kad_ana, 3);
  EXPECT_EQ(ali.gor_ana, 4);
  EXPECT_EQ(ali.duty_title, 50);
  EXPECT_EQ(ali.email, "ali@uni.edu.tr");
  const person::PersonColumns& ayse = *rows[1].person;
  EXPECT_EQ(ayse.cadre_source, 2);
  EXPECT_EQ(ayse.birth_date, QDate(1981, 12, 31));
  EXPECT_FALSE(ayse.mem_tar.isValid());
  EXPECT_EQ(ayse.gor_ana, 7);
  const person::PersonColumns& no_identity = *rows[3].person;
  EXPECT_FALSE(no_identity.identity);
  // The missing identity must not take the cadre columns with it.
  EXPECT_EQ(no_identity.cadre_source, 1);
  EXPECT_EQ(no_identity.kad_ana, 8);
  // A separator inside a stored text shifts none of the columns after it.
  const person::PersonColumns& cem = *rows[5].person;
  EXPECT_EQ(cem.first_name, "Ce m");
  EXPECT_EQ(cem.surname, "Ün");
  EXPECT_FALSE(cem.birth_date.isValid());
  EXPECT_EQ(cem.ssk_number, "SSK4");
  EXPECT_EQ(cem.email, "cem@uni.edu.tr");
  const person::PersonColumns& nobody = *rows[6].person;
  EXPECT_FALSE(nobody.identity);
  EXPECT_EQ(nobody.cadre_source, 0);
  EXPECT_EQ(nobody.full_name(), "---");
}

}  // namespace
