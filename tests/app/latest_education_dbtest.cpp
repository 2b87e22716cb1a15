// The latest education on both engines, as every reader of it names it: the
// row with the latest end date, an unfinished row (no end date) only for a
// person without a dated one.
#include <gtest/gtest.h>

#include <functional>

#include "decrees/aktete.h"
#include "exchange/general_listing.h"
#include "exchange/sgk.h"
#include "forms/ast.h"
#include "forms/ek4form.h"
#include "frame/education_levels.h"
#include "frame/lookups.h"
#include "person/person_views.h"
#include "promotions/step_check.h"
#include "reports/headcount/education_rows.h"
#include "reports/lists/imzlst4.h"
#include "reports/lists/leaving_events.h"
#include "reports/lists/payment_lists.h"
#include "tests/support/person_records.h"

using namespace testing_support;

namespace {

// Fixed, so the listing and SGK rows do not hang on the day of the run; it lies after both end
// dates and after `left_on`.
const QDate today(2024, 3, 1);
// Both the day person 8 leaves and the two ends of the range asked of `leaving_events`, so a range
// of a single day has to find the row.
const QDate left_on(2023, 9, 1);

class LatestEducation : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_unit(3, 0, 0, "Fen Fakültesi", 1, 1);
    // Title 103 lies within the 101 to 300 that yanodeme, the general listing and the step checks
    // are asked for below.
    add_title(103, "Yardımcı Doçent", "AH");
    add_code(2, 6, "Ön Lisans");
    add_code(2, 8, "Lisans");
    add_code(2, 15, "Doktora");
    // 7 works, 8 has left; each has a bachelor's, a later doctorate and a course going on.
    for (qint64 sic : {7, 8}) {
      add_person(sic, QString::number(10000000000 + sic), "Ad", "Soyad");
      add_cadre(sic, 3, 3, 103, sic == 7);
      add_education(sic, "Lisans Okulu", "Fen", "Fizik", QDate(2004, 6, 30), 8);
      add_education(sic, "Doktora Okulu", "Fen", "Fizik", QDate(2010, 6, 30), 15);
      // Added last, without an end date and with the lowest code: a reader that puts empty dates
      // first, or takes the row added last, names 6 or "Kurs" here instead of the doctorate.
      add_education(sic, "Kurs", "", "", QDate(), 6);
    }
    // An UPDATE reaches only rows that already stand, so this and the next one have to follow the
    // inserts above.
    ASSERT_EQ(t->exec("UPDATE fpkad SET UNI = 1, TRF_LST = 1, KAD_DER = 3"), 0);
    ASSERT_EQ(t->exec("UPDATE fterk SET UNI = 1, KAD_DER = 3"), 0);
    add_leaving(8, left_on, "Ankara", "İstifa");
    load_lists();
  }
  // Borrowed from the login state, which keeps the lists alive while the readers use them.
  const frame::CodeLists* code_lists() const { return state.code_lists.get(); }
};

TEST_F(LatestEducation, EveryReaderNamesTheDoctorate) {
  db::Database& db = t.db();
  const QString doctorate = QString::number(frame::education::doctorate);
  // The readers give a code, a school or a level's name, so all are brought to text and compared
  // in one loop. `latest` runs only in that loop, not while the table is built.
  struct Reader {
    const char* name;
    std::function<QString()> latest;
    QString expected;
  };
  const std::vector<Reader> readers = {
      {"last_education_code", [&] { return QString::number(frame::Lookups(db, code_lists()).last_education_code(7)); },
       doctorate},
      {"load_last_education", [&] { return frame::Lookups(db, code_lists()).load_last_education(7).school; },
       "Doktora Okulu"},
      {"education rows of many persons",
       [&] {
         const auto rows = headcount::education_rows_of(db, QStringLiteral("SELECT SIC_NUM FROM fpkad"), {}, nullptr);
         return QString::number(headcount::last_level(rows, 7));
       },
       doctorate},
      {"yanodeme",
       [&] {
         // Person 7 alone is expected here. Another count comes back as "rows: 0" or "rows: 2",
         // which fails with the number in the message and keeps `rows[0]` from being read in an
         // empty result.
         const auto rows = lists::yanodeme_rows(db, code_lists(), {101, 300, 0, 99});
         return rows.size() == 1 ? rows[0].OGR_DUR : QStringLiteral("rows: %1").arg(rows.size());
       },
       doctorate},
      {"imzlst4 keeps the assistant professor with a doctorate",
       [&] {
         const auto rows = lists::imzlst4_rows(db, code_lists(), QString());
         return rows.size() == 1 ? QString::number(rows[0].EGI) : QStringLiteral("rows: %1").arg(rows.size());
       },
       doctorate},
      {"leaving events",
       [&] {
         const auto rows = lists::leaving_events(db, code_lists(), left_on, left_on);
         return rows.size() == 1 ? rows[0].education_text : QStringLiteral("rows: %1").arg(rows.size());
       },
       "Doktora"},
      {"person view", [&] { return person::load_person_view(db, state, 7, person::ViewKind::active).field("EGI_DUR"); },
       "Doktora"},
      {"leaver's view", [&] { return person::load_person_view(db, state, 8, person::ViewKind::leaver).field("OKU_ADI"); },
       "Doktora Okulu"},
      {"SGK list 1",
       [&] {
         // This list carries a level of its own coding, so the expected value goes through
         // `sgk_education_level` too.
         const auto b = exchange::sgk_rows(db, 1, {}, today);
         return b.rows.size() == 1 ? b.rows[0].values[20].toString() : QStringLiteral("rows: %1").arg(b.rows.size());
       },
       QString::number(exchange::sgk_education_level(frame::education::doctorate))},
      {"general listing, working and leaver",
       [&] {
         // Starts from the default conditions and sets only the two ranges, which take in both
         // persons.
         exchange::ListingConditions c = exchange::default_listing_conditions(today);
         c.unv1 = 101;
         c.unv2 = 300;
         c.fak1 = 1;
         c.fak2 = 99;
         std::vector<exchange::ListingRow> rows;
         exchange::search_listing(db, code_lists(), c, {"memur", 99, false}, today, rows);
         // One text per row found: "Doktora,Doktora" means 7 and 8 came once each. A lost or
         // doubled row changes the number of words, while the order of the two does not matter.
         QStringList shown;
         for (const auto& r : rows) shown << r.text(52);
         return shown.join(QLatin1Char(','));
       },
       "Doktora,Doktora"},
      {"step checks",
       [&] {
         const auto rows = promotions::check_cadres(db, {101, 300, 0, 99, false});
         return rows.size() == 1 ? QString::number(rows[0].education) : QStringLiteral("rows: %1").arg(rows.size());
       },
       doctorate},
      {"ast form", [&] { return forms::read_ast_person(db, 7).fegi.OKU_ADI; }, "Doktora Okulu"},
      {"ek4 form", [&] { return forms::read_ek4_person(db, 7).school; }, "Doktora Okulu"},
      {"decree school line", [&] { return decrees::last_school_line(db, 7); }, "Doktora Okulu Fen Fizik"},
  };
  // A failed EXPECT lets the loop go on, so one run names each reader that disagrees.
  for (const Reader& r : readers) EXPECT_EQ(r.latest(), r.expected) << r.name;
}

// Without a dated row the unfinished one is the latest.
TEST_F(LatestEducation, AnUnfinishedRowAloneIsTheLatest) {
  // Takes away the bachelor's (8) and the doctorate (15) of person 7, both dated, and leaves the
  // course with code 6.
  ASSERT_EQ(t->exec("DELETE FROM fegi WHERE SIC_NUM = 7 AND BIT_TAR IS NOT NULL"), 0);
  EXPECT_EQ(frame::Lookups(t.db(), code_lists()).last_education_code(7), 6);
  EXPECT_EQ(forms::read_ek4_person(t.db(), 7).education_level, 6);
}

}  // namespace
