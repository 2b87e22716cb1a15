/*
 * Checks that empty dates behave the same in four separate list builders. The fixture stores four
 * people who differ only in their term end and KHA date, and one table of lambdas then runs every
 * builder over them and compares the registry numbers that come back. All four builds must agree
 * on 301, 303 and 304, so a builder that treats an empty date as equal to another empty date shows
 * up by its name in the failure text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "promotions/admin_list.h"
#include "promotions/check_lists.h"
#include "promotions/promotion_list.h"
#include "tests/support/person_records.h"
#include "tests/support/promotion_staff.h"

using namespace testing_support;

namespace {

// The same people through the four monthly lists: an empty date matches no date,
// so a track without a date or a term without an end leaves nobody out.
class EmptyDates : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(201, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    // EM due on 10 April, KHA in June; no GA date.
    staff(301, [](schema::Fpkad&) {});                                       // no term end
    // Works only because the change runs after the defaults: EME_TAR is already 10 April 2019 when
    // it is copied.
    staff(302, [](schema::Fpkad& c) { c.SON_TAR = c.EME_TAR; });             // the term ends on the EM date
    staff(303, [](schema::Fpkad& c) { c.SON_TAR = QDate(2030, 1, 1); });     // a term end on no track
    staff(304, [](schema::Fpkad& c) { c.KAZ_TAR = QDate(); });               // KHA without a date too
    load_lists();
  }
  void staff(qint64 sic, const std::function<void(schema::Fpkad&)>& change) {
    add_person(sic, QString::number(sic), "KİŞİ", "No" + QString::number(sic));
    schema::Fpkad c = cadre_at_3_2(sic, 3, 0, 201);
    c.UNI = c.CAL_KOD = 1;
    c.MEM_TAR = QDate(2000, 1, 1);
    c.EME_TAR = QDate(2019, 4, 10);
    c.KAZ_TAR = QDate(2019, 6, 1);
    // GA and the term end are both empty before the change, so 301 is the case where two empty
    // dates meet.
    c.ODE_TAR = QDate();
    c.SON_TAR = QDate();
    change(c);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
};

// The caller passes the getter because the row types spell the field differently, SIC_NUM in one
// and sic_num in the other.
template <class Row, class Number>
std::vector<qint64> numbers(const std::vector<Row>& rows, Number number) {
  std::vector<qint64> out;
  for (const Row& r : rows) out.push_back(number(r));
  return out;
}

TEST_F(EmptyDates, MatchNoDateOnAnyList) {
  // 10 April falls inside this period, as it does in month 4 used by the other builds; KHA on 1
  // June falls outside both.
  const promotions::Period april{QDate(2024, 3, 15), QDate(2024, 4, 14)};
  const auto of_list = [](const std::vector<promotions::PromotionRow>& rows) {
    return numbers(rows, [](const promotions::PromotionRow& r) { return r.SIC_NUM; });
  };
  const struct {
    const char* list;
    std::function<std::vector<qint64>()> build;
  } lists[] = {
      {"academic month list",
       [&] {
         promotions::BuildParams p;
         p.period = april;
         p.FAK1 = 1, p.FAK2 = 99, p.UNV1 = 201, p.UNV2 = 201, p.TER_AY = 4;
         return of_list(promotions::build_monthly_promotion_list(t.db(), state.code_lists.get(), p));
       }},
      {"administrative period list",
       [&] {
         promotions::AdminBuildParams p;
         p.FAK1 = 1, p.FAK2 = 99, p.UNV1 = 201, p.UNV2 = 201, p.period = april;
         return of_list(promotions::build_admin_promotion_list(t.db(), state.code_lists.get(), p));
       }},
      {"administrative month list",
       [&] {
         promotions::AdminBuildParams p;
         p.FAK1 = 1, p.FAK2 = 99, p.UNV1 = 201, p.UNV2 = 201, p.month = 4;
         return of_list(promotions::build_admin_month_list(t.db(), state.code_lists.get(), p));
       }},
      {"control list",
       [&] {
         promotions::ControlChoice k;
         k.ter_ay = 4;
         return numbers(promotions::yenter_rows(t.db(), state.code_lists.get(), {201, 201, 1, 99, false}, k),
                        [](const person::PersonListRow& r) { return r.sic_num; });
       }},
  };
  // Comparing vectors checks the order as well as the members.
  for (const auto& l : lists)
    EXPECT_EQ(l.build(), (std::vector<qint64>{301, 303, 304})) << l.list << ": only 302's term ends on a track date";
}

}  // namespace
