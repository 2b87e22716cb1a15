/*
 * Checks the register of patient referrals: how record numbers are given out per year, how the
 * search fields narrow the list, and how the entry form behaves between saves. The fixture stores
 * two referrals in 2025 and one in 2023, with gaps in the numbers, for the numbering and search
 * tests. The form tests use the current year, because the form opens with it, and read the table
 * back to see what was stored. In the form the year follows the date only once the date field
 * signals that editing has finished, and a save depends on that year.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/psevk.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Psevk : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(19, 1, "Kendisi");
    add_code(19, 2, "Eşi");
    add_code(50, 1, "Devlet Hastanesi");
    // Numbers 2 and 5 leave gaps below and between them, so a count of rows, which would give 3,
    // cannot pass for the highest number plus one, which is 6.
    referral(2, QDate(2025, 2, 1), "Devlet Hastanesi", "Ayşe O'Neil", "Ayşe O'Neil", 1);
    referral(5, QDate(2025, 3, 1), "Özel Klinik", "Mehmet Kaya", "Zehra Kaya", 2);
    referral(1, QDate(2023, 3, 1), "Devlet Hastanesi", "Ayşe Onur", "Ayşe Onur", 1);
    load_lists();
  }
  void referral(qint64 number, QDate day, const QString& where, const QString& staff, const QString& patient,
                int relation) {
    schema::Psevk p;
    p.KAY_NUM = number;
    p.TARIH = day;
    // Taken from the date so the two agree; numbering and search go by this column, not by the
    // date.
    p.YIL = day.year();
    p.KUR_ADI = where;
    p.AD_SOY = staff;
    p.HAS_AD = patient;
    p.YAK_DER = relation;
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  void run(const std::function<void(frame::RegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<frame::RegisterScreen*>(d));
      if (d->isVisible()) d->reject();
    });
    registers::psevk(ctx);
  }
  // Keeps the order of the result, so the expected lists check the sorting as well: 2 before 5.
  std::vector<qint64> found(const registers::ReferralSearch& s) {
    std::vector<qint64> out;
    for (const auto& r : registers::search_referrals(t.db(), s)) out.push_back(r.value("KAY_NUM").toLongLong());
    return out;
  }
  // Typing alone does not pass the date on to the year field; the signal has to be raised by hand,
  // as leaving the field would do.
  static void accept_date(QWidget* f, const QString& date) {
    type(f, "TARIH", date);
    emit child<QLineEdit>(f, "TARIH")->editingFinished();
  }
};

TEST_F(Psevk, RecordNumbersRunPerYearFromTheHighest) {
  EXPECT_EQ(registers::next_referral_number(t.db(), 2025).value, 6) << "the highest + 1, gaps below ignored";
  EXPECT_EQ(registers::next_referral_number(t.db(), 2024).value, 1) << "a year without referrals";
  EXPECT_EQ(registers::next_referral_number(t.db(), 2023).value, 2);
}

TEST_F(Psevk, SearchesByYearNumberPrefixesAndRelation) {
  struct Case {
    const char* what;
    // The values in the cases stand for number, staff name, patient name, institution, relation
    // and year, in that order. An empty text or a 0 leaves a field out of the search, except for
    // the year, where 0 matches nothing.
    registers::ReferralSearch s;
    std::vector<qint64> expected;
  };
  const Case cases[] = {
      {"a year, by number", {0, "", "", "", 0, 2025}, {2, 5}},
      {"year 0 finds nothing", {0, "", "", "", 0, 0}, {}},
      {"a number", {5, "", "", "", 0, 2025}, {5}},
      {"an apostrophe as typed", {0, "Ayşe O'", "", "", 0, 2025}, {2}},
      {"a prefix, not a part", {0, "Kaya", "", "", 0, 2025}, {}},
      {"the patient", {0, "", "Zehra", "", 0, 2025}, {5}},
      {"the institution", {0, "", "", "Devlet", 0, 2025}, {2}},
      {"a percent sign is a letter", {0, "%", "", "", 0, 2025}, {}},
      {"the relation", {0, "", "", "", 2, 2025}, {5}},
  };
  for (const Case& c : cases) EXPECT_EQ(found(c.s), c.expected) << c.what;

  ui::ScriptedPrompts prompts;
  run([&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->list()->list()->size(), 0) << "empty until a search";
    child<QSpinBox>(s, "ARA_YIL")->setValue(2025);
    type(s, "ARA_ADSOY", "Ayşe O'");
    // Only the button press is counted, so the relation name in column 5 has to come without a
    // further query for the row.
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(s, "BBUL"); }));
    ASSERT_EQ(s->list()->list()->size(), 1);
    EXPECT_EQ(s->list()->list()->display_text(0, 5), "Kendisi");
    screenshot(s, "psevk.png");
    EXPECT_EQ(prompts.texts(), QStringList{"Arama işlemi bitti.."});
    // The row of the search before must disappear: an empty result replaces the list instead of
    // leaving it as it was.
    child<QSpinBox>(s, "ARA_YIL")->setValue(0);
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 0);
    EXPECT_EQ(prompts.texts().size(), 2) << "also when nothing was found";
  });
}

TEST_F(Psevk, AfterAnAddTheFormWaitsForADate) {
  // Without this the first number would depend on the calendar: in 2025 the fixture's rows would
  // make the form propose 6 instead of 1.
  ASSERT_EQ(t->exec("DELETE FROM psevk"), 0);
  ui::ScriptedPrompts prompts;
  const int year = QDate::currentDate().year();
  run([&](frame::RegisterScreen* s) {
    on_next_dialog([&](QDialog* f) {
      EXPECT_EQ(f->windowTitle(), "HASTA SEVK KAYDI");
      EXPECT_EQ(text_of(f, "KAY_NUM"), "1") << "the first of the year";
      EXPECT_EQ(child<QSpinBox>(f, "YIL")->value(), year);
      accept_date(f, QStringLiteral("05.01.%1").arg(year));
      type(f, "AD_SOY", "Ali Kaya");
      screenshot(f, "psevk_form.png");
      auto* kin = child<QComboBox>(f, "YAK_DER");
      kin->setCurrentIndex(kin->findData(2));
      press(f, "BKABUL");
      ASSERT_TRUE(f->isVisible());
      EXPECT_EQ(text_of(f, "KAY_NUM"), "2");
      EXPECT_EQ(text_of(f, "TARIH"), "");
      EXPECT_EQ(child<QSpinBox>(f, "YIL")->value(), 0);
      // Typed without the signal, so the year stays 0 from the previous save and the button stores
      // nothing. Once the signal is raised below, the same entry is stored as number 2.
      type(f, "TARIH", QStringLiteral("06.01.%1").arg(year));
      press(f, "BKABUL");
      EXPECT_EQ(committed<schema::Psevk>().size(), 1u) << "nothing happens while the year is 0";
      emit child<QLineEdit>(f, "TARIH")->editingFinished();
      press(f, "BKABUL");
      EXPECT_EQ(committed<schema::Psevk>().size(), 2u);
      // The same number and date again: the key refuses it, the form keeps the entry.
      type(f, "KAY_NUM", "2");
      accept_date(f, QStringLiteral("06.01.%1").arg(year));
      type(f, "HAS_AD", "Tekrar");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(text_of(f, "HAS_AD"), "Tekrar");
      f->reject();
    });
    press(s, "BEKLE");
    ASSERT_EQ(s->list()->list()->size(), 2);
    EXPECT_EQ(s->list()->list()->display_text(0, 5), "Eşi");
  });
  // The single text comes from the refused duplicate; the press with year 0 was silent.
  ASSERT_EQ(prompts.texts().size(), 1);
  EXPECT_EQ(prompts.texts()[0], "40...psevk");
  const auto rows = committed<schema::Psevk>("ORDER BY KAY_NUM");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].YIL, year);
  EXPECT_EQ(rows[0].YAK_DER, 2);
  EXPECT_EQ(rows[1].KAY_NUM, 2);
}

TEST_F(Psevk, ADateOfAnotherYearKeepsTheNumberOfTheOpeningYear) {
  const int year = QDate::currentDate().year();
  const qint64 proposed = registers::next_referral_number(t.db(), year).value;
  run([&](frame::RegisterScreen* s) {
    on_next_dialog([&](QDialog* f) {
      EXPECT_EQ(text_of(f, "KAY_NUM"), QString::number(proposed));
      accept_date(f, QStringLiteral("30.12.%1").arg(year - 1));
      press(f, "BKABUL");
      f->reject();
    });
    press(s, "BEKLE");
  });
  // The fixture may already have rows in that year, dated February and March; sorting by date
  // downwards puts the one of 30 December first.
  const auto rows = committed<schema::Psevk>(QStringLiteral("WHERE YIL = %1 ORDER BY TARIH DESC").arg(year - 1));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].TARIH, QDate(year - 1, 12, 30));
  EXPECT_EQ(rows[0].KAY_NUM, proposed) << "the number is not computed again for the date's year";
}

}  // namespace
