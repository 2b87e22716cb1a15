/*
 * Tests the register of acting rectors kept in schema::Prv: its filters, list cells, exported
 * sheet and entry form. Three seeded rows of two persons serve the filter and form tests, which
 * call the query directly or drive the opened screen. The form test is one long sequence of add,
 * change and delete in which later counts and row positions rest on the earlier steps.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "assignments/prv.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Prv : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // The rows are stored out of order, person 12 first and 2024 before 2022, so the expected
    // order has to come from the query. The two spellings of the city differ in their first letter
    // to test that the prefix filter respects case.
    store(12, QDate(2023, 5, 1), "Ankara", "");
    store(11, QDate(2024, 2, 1), "İzmir", "TÜRKİYE");
    store(11, QDate(2022, 9, 1), "izmir", "TÜRKİYE");
    load_lists();
  }
  // The end is six days after the start, so 2023-05-01 gives 2023-05-07. YIL is not set, which the
  // cell test uses for its blank year.
  void store(qint64 sic, QDate from, const QString& city, const QString& country) {
    schema::Prv p;
    p.SIC_NUM = sic;
    p.BAS_TAR = from;
    p.BIT_TAR = from.addDays(6);
    p.AD_SOY = "Kişi " + QString::number(sic);
    p.IL = city;
    p.ULKE = country;
    p.VEK = "Vekil";
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  std::vector<QString> listed(const assignments::PrvFilter& f) {
    // Starts at -1 so that the 0 expected below proves the query reported success itself.
    int code = -1;
    std::vector<QString> out;
    for (const db::Record& r : assignments::acting_rector_rows(t.db(), f, &code))
      out.push_back(QStringLiteral("%1 %2").arg(r.value("SIC_NUM").toLongLong()).arg(r.value("BAS_TAR").toDate().year()));
    EXPECT_EQ(code, 0);
    return out;
  }
  void run(const std::function<void(person::PersonRegisterScreen*)>& steps) {
    with_screen([](frame::ScreenContext& c) { assignments::prv(c, 0); },
                [&](QDialog* d) { steps(static_cast<person::PersonRegisterScreen*>(d)); });
  }
};

TEST_F(Prv, ListFilters) {
  struct Case {
    const char* what;
    std::function<void(assignments::PrvFilter&)> set;
    std::vector<QString> expected;
  };
  const Case cases[] = {
      {"every row by person and start", [](auto&) {}, {"11 2022", "11 2024", "12 2023"}},
      {"one person by start", [](auto& f) { f.sic_num = 11; }, {"11 2022", "11 2024"}},
      {"the start inside the range",
       [](auto& f) {
         // Both limits are included: one row starts exactly on each of them, and the start of 2022
         // falls outside.
         f.dates = true;
         f.from = QDate(2023, 5, 1);
         f.to = QDate(2024, 2, 1);
       },
       {"11 2024", "12 2023"}},
      {"province prefix, case kept", [](auto& f) { f.city = "İz"; }, {"11 2024"}},
      {"country prefix", [](auto& f) { f.country = "TÜR"; }, {"11 2022", "11 2024"}},
  };
  for (const Case& c : cases) {
    assignments::PrvFilter f;
    c.set(f);
    EXPECT_EQ(listed(f), c.expected) << c.what;
  }
}

TEST_F(Prv, ListCellsInColumnOrder) {
  schema::Prv p;
  p.SIC_NUM = 13;
  p.BAS_TAR = QDate(2024, 6, 3);
  p.BIT_TAR = QDate(2024, 6, 9);
  p.YIL = 2024;
  p.AD_SOY = "Ayşe Vekiloğlu";
  p.KONU = "Rektörün yurt dışı görevi sırasında vekalet";  // cut to 30
  p.IL = "Eskişehir Merkez";                               // cut to 10
  p.ULKE = "TÜRKİYE";
  p.VEK = "Rektör Yardımcısı";
  p.ACIK = "Onaylı";
  ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  const frame::RegisterDecl decl = assignments::prv_decl(std::make_shared<assignments::PrvInput>(), state);
  // Reads a person's first row as the list shows it. A person without rows gives an empty list,
  // which keeps front() from being called on an empty vector.
  auto cells = [&](qint64 sic) {
    assignments::PrvFilter f;
    f.sic_num = sic;
    const std::vector<db::Record> rows = assignments::acting_rector_rows(t.db(), f, nullptr);
    QStringList out;
    if (rows.empty()) return out;
    // A column with its own value function goes through it, which is where a text can be cut; the
    // others show the stored field. The city cut to ten characters keeps its trailing space, so
    // the expected text is "Eskişehir " with the blank.
    for (const frame::RegisterColumn& c : decl.columns) out << (c.value ? c.value(rows.front()) : rows.front().value(c.column)).toString();
    return out;
  };
  EXPECT_EQ(cells(13), QStringList({"13", "Ayşe Vekiloğlu", "2024-06-03", "2024-06-09", "Rektörün yurt dışı görevi sıra",
                                    "Eskişehir ", "TÜRKİYE", "Rektör Yardımcısı", "Onaylı", "2024", ""}));
  EXPECT_EQ(cells(12), QStringList({"12", "Kişi 12", "2023-05-01", "2023-05-07", "", "Ankara", "", "Vekil", "", "", ""}))
      << "a year of 0 is blank";
}

TEST_F(Prv, SheetPlaces) {
  schema::Prv a, b;
  a.SIC_NUM = 11;
  a.BAS_TAR = QDate(2024, 2, 1);
  a.BIT_TAR = QDate(2024, 2, 7);
  a.IL = "Ankara";
  // The trailing spaces are there to be dropped: the cell below reads Vekil alone.
  a.VEK = "Vekil  ";
  // Copied before the country is set, so the two rows differ in the country only and show both
  // forms of the place.
  b = a;
  b.ULKE = "TÜRKİYE";
  sheet::Workbook wb = assignments::acting_rector_sheet({a, b});
  const sheet::Worksheet& s = wb.sheet();
  EXPECT_EQ(wb.caption(), "REKTÖRLÜĞE VEKALET EDENLER");
  EXPECT_EQ(s.value(2, 1).text(), "REKTÖRLÜĞE VEKALET EDENLER");
  EXPECT_EQ(s.value(3, 5).text(), "YER");
  EXPECT_EQ(s.value(4, 1).number(), 11);
  EXPECT_EQ(s.value(4, 3).text(), "01/02/2024 - 07/02/2024");
  EXPECT_EQ(s.value(4, 5).text(), "Ankara") << "the province alone";
  EXPECT_EQ(s.value(4, 6).text(), "Vekil");
  EXPECT_EQ(s.value(5, 5).text(), "Ankara / TÜRKİYE");
  EXPECT_EQ(assignments::acting_rector_place("", "Fransa"), "Fransa");
  EXPECT_TRUE(assignments::acting_rector_place(" ", "").isEmpty());
  EXPECT_NE(s.style_at(5, 7).edges[0].style, sheet::LineStyle::None) << "G's left edge closes F";
}

TEST_F(Prv, FormChecksInOrderAndActionsAfterANewListing) {
  ui::ScriptedPrompts prompts;
  run([&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "                        REKTÖRLÜĞE VEKALET EDENLER   ( 199 - prv )");
    EXPECT_FALSE(child<QPushButton>(s, "BLISTE")->isEnabled());
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 3);
    EXPECT_EQ(prompts.last_text(), assignments::prv_found);
    EXPECT_EQ(child<QLabel>(s, "KISI")->text(), "3");
    EXPECT_TRUE(child<QPushButton>(s, "BLISTE")->isEnabled());
    on_next_dialog([&](QDialog* f) {
      EXPECT_EQ(f->windowTitle(), "             REKTÖRE VEKALET EDENLER");
      struct Step {
        const char* field;
        const char* text;
        QString refusal;
      };
      // A step fills just the field the previous refusal asked for, so the next refusal shows
      // which check follows: number, then province, then country. The first step presses on the
      // untouched form.
      const Step steps[] = {{nullptr, nullptr, assignments::prv_number_refusal},
                            {"SIC_NUM", "13", assignments::prv_city_refusal},
                            {"IL", "Ankara", assignments::prv_country_refusal}};
      for (const Step& st : steps) {
        if (st.field) {
          // Province and country are combo boxes and take their text directly; a name that finds
          // no combo box is typed into as an edit field.
          if (auto* c = f->findChild<QComboBox*>(st.field)) c->setCurrentText(st.text);
          else type(f, st.field, st.text);
        }
        press(f, "BKABUL");
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(prompts.last_text(), st.refusal);
      }
      child<QComboBox>(f, "ULKE")->setCurrentText("TÜRKİYE");
      type(f, "BAS_TAR", "01.03.2025");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    press(s, "BEKLE");
    // Three listed rows and the one just added.
    EXPECT_EQ(s->list()->list()->size(), 4);
    // A change with blank province and country is accepted.
    click_row(s->list(), 0);
    on_next_dialog([&](QDialog* f) {
      child<QComboBox>(f, "IL")->setCurrentText("");
      child<QComboBox>(f, "ULKE")->setCurrentText("");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    press(s, "BDUZELT");
    // The row clicked before a new listing is not the one acted on.
    click_row(s->list(), 0);
    // The list is built again here, so the click on row 0 must no longer decide what BSIL deletes.
    press(s, "BBUL");
    prompts.answer_next(ui::Answer::Yes);
    press(s, "BSIL");  // the last row of the new list, selected by the listing
    EXPECT_EQ(prompts.shown().back().text, "Silinecek Eminmisin ..!");
    EXPECT_EQ(s->list()->list()->size(), 3);
  });
  const auto rows = committed<schema::Prv>("ORDER BY SIC_NUM, BAS_TAR");
  ASSERT_EQ(rows.size(), 3u);
  // Ordered by person and start, the first row is person 11 in 2022, the row 0 that was changed.
  // Had the delete followed the old click, this row would be gone and 13 would remain.
  EXPECT_TRUE(rows[0].IL.isEmpty()) << "the change stored the blanks";
  EXPECT_EQ(rows[0].SIC_NUM, 11);
  EXPECT_EQ(rows[2].SIC_NUM, 12) << "13 was the last row and went";
}

}  // namespace
