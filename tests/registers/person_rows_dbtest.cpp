// The forms of the registers keyed by a person refuse what would break every
// later list: a row of a registry number nobody holds, a period that ends
// before it starts, a death before the birth.
#include <gtest/gtest.h>

#include <QSpinBox>

#include "person/asker.h"
#include "person/egitek.h"
#include "person/pakr.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/discipline.h"
#include "registers/fsen.h"
#include "registers/izin.h"
#include "registers/qfsic.h"
#include "service/sicoz.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class PersonRows : public PersonRecords {
 protected:
  // One person, one leave and one penalty are enough: the new-row cases use either number 11 or
  // one that does not exist, and the two change cases need a listed row to pick.
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur");
    add_unit(5, 0, 0, "Rektörlük");
    add_person(11, "11111111110", "AYŞE", "Çelik");
    add_cadre(11, 5, 5, 50);
    schema::Fizin z;
    z.SIC_NUM = 11;
    z.IZI_KOD = 1;
    z.BAS_TAR = QDate(2024, 5, 6);
    z.BIT_TAR = QDate(2024, 5, 10);
    z.KUL_IZI = 5;
    z.FAK = 99;
    ASSERT_EQ(t->add(z), 0) << t->driver_text().toStdString();
    schema::Fcez f;
    f.SIC_NUM = 11;
    f.KAR_TAR = QDate(2010, 5, 1);
    f.SUC = "Uyarma";
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
    load_lists();
  }
  // Every stored row of a table, as a second connection reads it.
  QStringList stored(const db::TableDef& table) {
    // A separate connection sees committed rows, not work still pending on the one used by the
    // screens.
    auto other = t.connect_again();
    db::Cursor c = other->select(table, {}, {});
    db::Record r(table);
    QStringList out;
    while (c.next(r) == db::status::ok) {
      QStringList values;
      // Joins the values of a row into one string, so comparing two lists shows a changed value as
      // well as an added or missing row.
      for (const QVariant& v : r.values) values << v.toString();
      out << values.join('|');
    }
    return out;
  }
};

using Open = void (*)(frame::ScreenContext&);

struct Case {
  const char* what;
  // A plain function pointer. The lambdas in the table capture nothing and so convert to it, which
  // lets screens with different extra arguments share one signature.
  Open open;
  // Held by reference, so the definition returned by def() has to outlive the table of cases.
  const db::TableDef& table;
  bool change;  // the first listed row changed, else a new one
  std::vector<std::pair<const char*, const char*>> typed;
  QString refusal;
};

// A reference and not a copy: copying at namespace scope could read the text before it is
// initialised if it is defined in another source file.
const QString& ends_early = person::period_ends_early;

TEST_F(PersonRows, TheFormsRefuseRowsOfNobodyAndPeriodsThatEndBeforeTheyStart) {
  // Person 11 alone exists, so numbers such as 77777 belong to nobody. The change cases start from
  // the seeded rows: the leave runs from 6 to 10 May 2024, and typing 1 May as its last day puts
  // the end five days before the start.
  const Case cases[] = {
      {"egitek, nobody's number", [](frame::ScreenContext& c) { person::egitek(c, 0); }, schema::Fegi::def(), false,
       {{"SIC_NUM", "77777"}, {"BAS_TAR", "01.09.1990"}, {"BIT_TAR", "01.06.1994"}},
       "77777 sicil nolu personel kayıtlı değil.."},
      {"egitek, graduation before the start", [](frame::ScreenContext& c) { person::egitek(c, 0); }, schema::Fegi::def(),
       false, {{"SIC_NUM", "11"}, {"BAS_TAR", "01.09.1994"}, {"BIT_TAR", "01.06.1990"}}, ends_early},
      {"asker, discharge before the start", [](frame::ScreenContext& c) { person::asker(c, 0); }, schema::Fask::def(),
       false, {{"SIC_NUM", "11"}, {"BAS_TAR", "01.05.1990"}, {"BIT_TAR", "01.01.1990"}}, ends_early},
      {"pakr, death before the birth", [](frame::ScreenContext& c) { person::pakr(c, 11); }, schema::Pakr::def(), false,
       {{"TC_NUM", "22222222220"}, {"DOG_TAR", "01.01.1980"}, {"OL_TAR", "01.01.1970"}},
       "Ölüm tarihi doğum tarihinden önce olamaz.."},
      {"fsen, end before the joining", [](frame::ScreenContext& c) { registers::fsen(c, 0); }, schema::Fsen::def(), false,
       {{"SIC_NUM", "11"}, {"UYE_TAR", "01.01.2010"}, {"SON_TAR", "01.01.2005"}},
       "Sonlanma tarihi üyelik tarihinden önce olamaz.."},
      {"izin, the last day typed over", [](frame::ScreenContext& c) { registers::izin(c, 0); }, schema::Fizin::def(),
       true, {{"BIT_TAR", "01.05.2024"}}, ends_early},
      {"fcez, a penalty moved to nobody", [](frame::ScreenContext& c) { registers::fcez(c); }, schema::Fcez::def(), true,
       {{"SIC_NUM", "88888"}}, "88888 sicil nolu personel kayıtlı değil.."},
      {"sicoz, nobody's period", [](frame::ScreenContext& c) { service::sicoz(c, 0); }, schema::Sicoz::def(), false,
       {{"SIC_NUM", "66666"}, {"XSEB_KOD", "31"}, {"BAS_TAR", "01.01.2001"}},
       "66666 sicil nolu personel kayıtlı değil.."},
      {"qfsic, nobody's grade", [](frame::ScreenContext& c) { registers::qfsic(c); }, schema::Fsic::def(), false,
       {{"SIC_NUM", "55555"}, {"NOTT", "80"}}, "55555 sicil nolu personel kayıtlı değil.."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken before the screen opens, as the state the table must still have after the refusal.
    const QStringList before = stored(c.table);
    ui::ScriptedPrompts prompts;
    // Starts as false, so a form that never opens fails the test too.
    bool form_kept = false;
    auto ctx = context();
    on_next_dialog([&](QDialog* s) {
      if (c.change) {
        // A change needs a selected row, so the list is filled and its first row clicked before
        // BDUZELT is pressed.
        press(s, "BBUL");
        click_row(child<ui::ListBox>(s, "LST"), 0);
      }
      // The inner handler must be in place before the button below opens the form. It notes
      // whether the form survived BKABUL first and rejects it afterwards; the other way round it
      // would always look closed.
      on_next_dialog([&](QDialog* f) {
        for (const auto& [field, text] : c.typed) type(f, field, text);
        press(f, "BKABUL");
        form_kept = f->isVisible();
        if (f->isVisible()) f->reject();
      });
      press(s, c.change ? "BDUZELT" : "BEKLE");
      // The register screen must be closed as well, so that c.open() can return and the checks
      // below can run.
      if (s->isVisible()) s->reject();
    });
    c.open(ctx);
    // Looks for the refusal among the messages and does not demand that it be the only one.
    EXPECT_TRUE(prompts.texts().contains(c.refusal)) << prompts.texts().join("|").toStdString();
    EXPECT_TRUE(form_kept) << "the form keeps what was typed";
    EXPECT_EQ(stored(c.table), before) << "nothing written";
  }
}

}  // namespace
