/*
 * Runs the worker-period register against a small set of test records: the row query with its
 * filters, the screen and its add form, the rights, and the spreadsheet output. The fixture stores
 * four periods for three workers, and the row counts in the tests follow from them. Query tests
 * call fisci_rows directly. Screen tests go through run(), which hands the opened dialog to a
 * lambda and rejects it afterwards. Steps for a dialog have to be registered with on_next_dialog
 * before the call or key press that opens it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "person/fisci.h"
#include "person/registry_number.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Workers 21 and 22 differ in sex, marital status, unit, title and firm, so that a filter on one
// of these can tell them apart. Changing a value here shifts the expected rows of several tests at
// once.
class Fisci : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(1, 1, "Daimi");
    add_code(1, 2, "Geçici");
    add_code(231, 5, "Şoför");
    add_code(230, 3, "Velmora İnşaat");
    add_code(20, 4, "İstifa");
    add_code(2, 3, "Lise");
    add_code(2, 4, "Önlisans");
    add_code(8, 1, "Evli");
    add_code(8, 2, "Bekar");
    add_code(9, 1, "Kadın");
    add_code(9, 2, "Erkek");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    worker(21, "21212121210", "Ayşe", "Kara", 1, 1);
    worker(22, "22222222220", "Mehmet", "Ak", 2, 2);
    // 23 has no identity record.
    period(21, {2024, 1, 10}, 0, 1, 5, 3, 5);
    // Reason 4 closes this period. The default filter drops it, so three of the four stored
    // periods are listed.
    period(21, {2020, 1, 1}, 4, 1, 5, 3, 5);
    period(22, {2024, 6, 1}, 0, 2, 0, 0, 7);
    period(23, {2023, 1, 1}, 0, 1, 0, 0, 7);
    membership(21, {2019, 1, 1}, {2020, 1, 1}, "Eski Sen");
    // An empty end date means the membership continues. It also starts later than Eski Sen, which
    // makes it the one shown in the worker columns. The membership of 22 has an end date, so the
    // continuing_union filter drops that worker.
    membership(21, {2022, 1, 1}, {}, "Yeni Sen");
    membership(22, {2021, 1, 1}, {2024, 12, 1}, "Öz Sen");
    education(21, {2000, 6, 1}, 3, "Atatürk Lisesi");
    education(21, {2005, 6, 1}, 4, "Velmora MYO");
    load_lists();
  }
  // Adds the identity record, reads it back by its key and writes the extra fields with put, which
  // takes the record as loaded and the changed copy. ASSERT_EQ returns from this helper alone and
  // needs it to be void; a fatal failure during SetUp still keeps the test body from running.
  void worker(qint64 sic, const QString& tc, const QString& first, const QString& last, int sex, int marital) {
    add_person(sic, tc, first, last);
    schema::Pnk p;
    p.SIC_NUM = sic;
    ASSERT_EQ(t->get(p), 0);
    schema::Pnk changed = p;
    changed.CIN_KOD = sex;
    changed.MED_KOD = marital;
    changed.DOG_YER = "Sivas";
    ASSERT_EQ(t->put(p, changed), 0);
  }
  // The one gor_ana value fills both the duty and the cadre unit, so filters on either place find
  // the same worker. Worker 23 gets an empty identity number to match the missing identity record.
  void period(qint64 sic, QDate start, int reason, int status, int title, int firm, int gor_ana) {
    schema::Fisci f;
    f.SIC_NUM = sic;
    f.BAS_TAR = start;
    f.SEB_KOD = reason;
    f.CAL_KOD = status;
    f.UNV_KOD = title;
    f.FIR_KOD = firm;
    f.GOR_ANA = gor_ana;
    f.KAD_ANA = gor_ana;
    f.TC_NUM = sic == 21 ? "21212121210" : sic == 22 ? "22222222220" : "";
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  void membership(qint64 sic, QDate from, QDate to, const QString& name) {
    schema::Fsen s;
    s.SIC_NUM = sic;
    s.UYE_TAR = from;
    s.SON_TAR = to;
    s.AD = name;
    // Built from the start year, such as N2022 for Yeni Sen, so a test can tell which membership
    // was read.
    s.UYE_NO = "N" + QString::number(from.year());
    ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
  }
  void education(qint64 sic, QDate end, int level, const QString& school) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.BIT_TAR = end;
    e.EGI_KOD = level;
    e.OKU_ADI = school;
    ASSERT_EQ(t->add(e), 0) << t->driver_text().toStdString();
  }
  // Opens the screen for one registry number, or for no particular worker with 0, and runs the
  // steps inside it. A failed ASSERT in the steps leaves just their lambda, so the reject still
  // runs and person::fisci can return.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    person::fisci(ctx, sic);
  }
  // Registry number and start year of each period.
  static std::vector<std::pair<qint64, int>> periods(const std::vector<db::Record>& rows) {
    std::vector<std::pair<qint64, int>> out;
    for (const auto& r : rows) out.emplace_back(r.value("SIC_NUM").toLongLong(), r.value("BAS_TAR").toDate().year());
    return out;
  }
  static std::vector<std::pair<qint64, int>> periods(const std::vector<person::FisciRow>& rows) {
    std::vector<db::Record> r;
    for (const auto& x : rows) r.push_back(x.row);
    return periods(r);
  }
  // findData gives -1 for a code that is not in the list, which leaves the box without a
  // selection. A missing box is passed over here.
  static void choose(QWidget* w, const QString& name, const QVariant& code) {
    auto* c = child<QComboBox>(w, name);
    if (c) c->setCurrentIndex(c->findData(code));
  }
};

using Periods = std::vector<std::pair<qint64, int>>;

TEST_F(Fisci, FiltersOfTheList) {
  auto f = [](auto change) {
    person::FisciFilter x;
    change(x);
    return x;
  };
  struct Case {
    const char* what;
    person::FisciFilter filter;
    Periods expected;
  };
  // Each filter starts from the defaults, where working_only is on; that is why the firm, title
  // and registry number cases give 21's 2024 period without the one of 2020. Rows are compared in
  // order, by registry number and then by start date.
  const Case cases[] = {
      {"working only", {}, {{21, 2024}, {22, 2024}, {23, 2023}}},
      {"with the leavers' periods", f([](auto& x) { x.working_only = false; }),
       {{21, 2020}, {21, 2024}, {22, 2024}, {23, 2023}}},
      {"firm", f([](auto& x) { x.firm = 3; }), {{21, 2024}}},
      {"duty title", f([](auto& x) { x.title = 5; }), {{21, 2024}}},
      {"status", f([](auto& x) { x.status = 2; }), {{22, 2024}}},
      {"duty place by its main unit", f([](auto& x) { x.duty = {7, 0, 0}; }), {{22, 2024}, {23, 2023}}},
      {"cadre place", f([](auto& x) { x.cadre = {5, 0, 0}; }), {{21, 2024}}},
      {"start-date range, both ends included",
       f([](auto& x) {
         // These are the exact start dates of the periods of 21 and 22, so losing either end would
         // lose a row. 23 started in 2023 and stays out.
         x.date_range = true;
         x.from = {2024, 1, 10};
         x.to = {2024, 6, 1};
       }),
       {{21, 2024}, {22, 2024}}},
      {"sex", f([](auto& x) { x.sex = 1; }), {{21, 2024}}},
      {"marital status", f([](auto& x) { x.marital = 2; }), {{22, 2024}}},
      {"continuing union; no union row stays", f([](auto& x) { x.continuing_union = true; }),
       {{21, 2024}, {23, 2023}}},
      {"union", f([](auto& x) { x.union_name = "Öz Sen"; }), {{22, 2024}}},
      {"leaving reason", f([](auto& x) {
         // Reason 4 stands on the closed period of 2020, which working_only would remove before
         // the reason could match.
         x.working_only = false;
         x.leaving = 4;
       }),
       {{21, 2020}}},
      {"education level", f([](auto& x) { x.education = 4; }), {{21, 2024}}},
      {"identity fragment wins over the registry number", f([](auto& x) {
         // 22222222220 contains the fragment and 21212121210 does not, so a result of 22 shows
         // that sic_num was ignored.
         x.tc_num = "2222";
         x.sic_num = 21;
       }),
       {{22, 2024}}},
      {"registry number", f([](auto& x) { x.sic_num = 21; }), {{21, 2024}}},
  };
  for (const Case& c : cases) {
    // Starts at -1, so that reading 0 afterwards proves the call has set it.
    int code = -1;
    EXPECT_EQ(periods(person::fisci_rows(t.db(), c.filter, &code)), c.expected) << c.what;
    EXPECT_EQ(code, 0) << c.what;
  }
}

TEST_F(Fisci, WorkerColumnsComeFromOneStatement) {
  std::vector<person::FisciRow> rows;
  // With three rows listed, a separate lookup for each worker would go over this bound.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { rows = person::fisci_rows(t.db(), {}); }));
  ASSERT_EQ(rows.size(), 3u);
  const person::WorkerColumns& w = rows[0].worker;
  EXPECT_EQ(w.tc_num, "21212121210");
  EXPECT_EQ(w.first_name, "Ayşe");
  EXPECT_EQ(w.birthplace, "Sivas");
  EXPECT_EQ(w.education, "Önlisans") << "the last graduation";
  EXPECT_EQ(w.school, "Velmora MYO");
  EXPECT_EQ(w.union_name, "Yeni Sen") << "the membership that started last";
  EXPECT_EQ(w.member_number, "N2022");
  EXPECT_FALSE(w.member_to.isValid());
  // The third row is worker 23. The period is still listed without an identity record, and its
  // worker columns stay empty.
  const person::WorkerColumns& none = rows[2].worker;
  EXPECT_EQ(none.first_name, "");
  EXPECT_EQ(none.union_name, "");
  EXPECT_FALSE(none.graduation.isValid());
}

TEST_F(Fisci, DateRangeIsCheckedBeforeTheFill) {
  person::FisciFilter f;
  EXPECT_EQ(person::fisci_range_refusal(f), "") << "unticked";
  f.date_range = true;
  // Equal dates are refused as well as reversed ones, so the end must be later than the start. A
  // missing start date is refused too.
  const std::pair<QDate, QDate> bad[] = {{{2024, 1, 1}, {2024, 1, 1}}, {{2024, 2, 1}, {2024, 1, 1}}, {{}, {2024, 1, 1}}};
  for (const auto& [from, to] : bad) {
    f.from = from;
    f.to = to;
    EXPECT_EQ(person::fisci_range_refusal(f), "Tarihleri kontrol ediniz..") << from.toString().toStdString();
  }
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->list()->list()->size(), 0);
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 3);
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "3");
    child<QCheckBox>(s, "TARARALIK")->setChecked(true);
    type(s, "TAR1", "01.06.2024");
    type(s, "TAR2", "01.06.2024");
    press(s, "BBUL");
    EXPECT_EQ(prompts.texts(), QStringList{"Tarihleri kontrol ediniz.."});
    EXPECT_EQ(s->list()->list()->size(), 3) << "the list stays as it was";
    type(s, "TAR1", "01.01.2024");
    child<QCheckBox>(s, "CALISAN")->setChecked(false);
    choose(s, "GOR_YER", QVariant());
    // The range now runs from 1 January to 1 June 2024. With leavers let in, the 2020 period of 21
    // and the 2023 period of 23 still fall outside it, which leaves two rows.
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 2);
  });
}

TEST_F(Fisci, AddChangeAndTheFailedWrite) {
  ui::ScriptedPrompts prompts;
  run(21, [&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(s->windowTitle().startsWith("   İŞÇİ  BİLGİLERİ ( 254 - fisci ) IEDS:"));
    ASSERT_EQ(s->list()->list()->size(), 1);
    on_next_dialog([&](QDialog* f) {
      EXPECT_TRUE(f->windowTitle().startsWith("   İŞÇİ  BİLGİLERİ ( 220 - fisci ) IEDS:"));
      type(f, "SIC_NUM", "21");
      // QLineEdit emits this signal on Return or when focus is lost. It is invoked by hand so that
      // the worker's details are filled in before the labels are read.
      QMetaObject::invokeMethod(child<QLineEdit>(f, "SIC_NUM"), "editingFinished");
      EXPECT_EQ(child<QLabel>(f, "V_PER_ADI")->text(), "Ayşe");
      EXPECT_EQ(child<QLabel>(f, "V_MED_KOD")->text(), "Evli");
      ASSERT_EQ(child<QListWidget>(f, "EGITIM")->count(), 2);
      EXPECT_EQ(child<QListWidget>(f, "EGITIM")->item(1)->text(), "Velmora MYO   - 01/06/2005 Önlisans");
      EXPECT_EQ(child<QTreeWidget>(f, "SENDIKA")->topLevelItemCount(), 2);
      type(f, "BAS_TAR", "01.03.2025");
      choose(f, "FIR_KOD", 3);
      type(f, "EHLYT", "B");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    press(s, "BEKLE");
    ASSERT_EQ(s->list()->list()->size(), 2);
    // The new period starts in 2025 and so sorts after the one of 2024, at row 1.
    EXPECT_EQ(s->list()->list()->display_text(1, 4), "Ayşe");
    EXPECT_EQ(s->list()->list()->display_text(1, 11), "Velmora İnşaat");
    // A second period with the same start date: the error text of the code, the form ends.
    on_next_dialog([&](QDialog* f) {
      type(f, "SIC_NUM", "21");
      type(f, "BAS_TAR", "01.03.2025");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    press(s, "BEKLE");
    EXPECT_EQ(s->list()->list()->size(), 2);
  });
  EXPECT_EQ(prompts.texts(), QStringList{db::error_message(db::status::duplicate_key)});
  const auto stored = committed<schema::Fisci>("WHERE SIC_NUM = 21 ORDER BY BAS_TAR");
  // The periods of 2020, 2024 and 2025; the refused duplicate left nothing behind.
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[2].TC_NUM, "21212121210") << "copied from the identity record";
  EXPECT_EQ(stored[2].EHLYT, "B");
  EXPECT_EQ(stored[2].USRNAME, "memur");
}

TEST_F(Fisci, RightsOfTheWorkersOffice) {
  set_rights(person::fisci_rights_group, "1011");
  ui::ScriptedPrompts prompts;
  run(21, [&](person::PersonRegisterScreen* s) {
    EXPECT_FALSE(opens_a_dialog([&] { press(s, "BEKLE"); })) << "refused before the form opens";
    // Taken away while the form is open: refused again on saving.
    set_rights(person::fisci_rights_group, "1111");
    on_next_dialog([&](QDialog* f) {
      type(f, "SIC_NUM", "21");
      type(f, "BAS_TAR", "01.03.2025");
      set_rights(person::fisci_rights_group, "1011");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    press(s, "BEKLE");
  });
  EXPECT_EQ(prompts.texts(), (QStringList{"Kayıt ekleme hakkınız yok..", "Kayıt ekleme hakkınız yok.."}));
  // The four periods from SetUp.
  EXPECT_EQ(committed<schema::Fisci>().size(), 4u);
  // Any user sees every worker's periods, but only unit 99/2 writes.
  state.user_main_unit = 5;
  state.user_sub_unit = 1;
  run(0, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 3);
    // The flags still stand at 1011, which takes away adding alone, so a disabled BDUZELT comes
    // from the user's unit and not from the flags.
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL", "BSICOZ"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
  });
}

TEST_F(Fisci, SheetReadBack) {
  auto in = std::make_shared<person::FisciInput>(t.db(), state);
  sheet::SaveResult r = person::fisci_sheet(*in, {}).build().save("fisci-empty", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.row_count(), 3) << "two head rows and the headings";
  EXPECT_EQ(back.grid.text(2, 1), "İŞÇİ LİSTESİ");
  EXPECT_EQ(back.grid.text(3, 1), "SİCİL");
  EXPECT_EQ(back.grid.text(3, 22), "SON TAR");

  const std::vector<db::Record> rows = in->take(person::fisci_rows(t.db(), {}));
  r = person::fisci_sheet(*in, rows).build().save("fisci", output_folder());
  back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  // Three rows above the data and one for each listed period. Rows and columns count from 1, so
  // worker 21 is in row 4 and worker 23 in row 6.
  ASSERT_EQ(back.grid.row_count(), 6);
  EXPECT_EQ(back.grid.number(4, 1), 21);
  EXPECT_EQ(back.grid.text(4, 2), "21212121210");
  EXPECT_EQ(back.grid.text(4, 3), "Şoför");
  EXPECT_EQ(back.grid.text(4, 4), "Ayşe Kara");
  EXPECT_EQ(back.grid.text(4, 5), "Daimi");
  EXPECT_EQ(back.grid.text(4, 6), "10/01/2024");
  EXPECT_EQ(back.grid.text(4, 8), "Velmora İnşaat");
  EXPECT_EQ(back.grid.text(4, 11), "Tıp Fakültesi");
  EXPECT_EQ(back.grid.text(4, 14), "Önlisans");
  EXPECT_EQ(back.grid.text(4, 19), "Yeni Sen");
  EXPECT_EQ(back.grid.text(4, 21), "01/01/2022");
  EXPECT_EQ(back.grid.text(4, 22), "") << "a continuing membership has no end";
  // The name cell joins first and last name with a blank, as in Ayşe Kara. With both empty the
  // blank alone is left.
  EXPECT_EQ(back.grid.text(6, 4), " ") << "no identity record";
}

TEST_F(Fisci, ScreenShowsTheList) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->display_text(0, 25), "Yeni Sen");
    screenshot(s, "fisci.png");
    press(s, "BEXCEL");
  });
  EXPECT_TRUE(QFile::exists(output_folder() + "fisci.xlsx"));
  EXPECT_EQ(prompts.texts().size(), 1) << "where the sheet went";
}

}  // namespace
