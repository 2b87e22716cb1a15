/*
 * Runs the register of disabled members and their relatives against stored rows: which rows a
 * search shows and in what order, what the entry form accepts, and what the exported sheet holds.
 * The fixture stores one working member with three entries and four members who left on chosen
 * days, and the tests count on those seven rows. Screen tests go through run(), which queues the
 * steps first and then opens the register, so the steps work while the dialog is up. The others
 * call the query, the sheet builder or the register declaration directly.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/psak.h"
#include "registers/screens.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Psak : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    registers::register_screens();
    add_code(19, 1, "Kendisi");
    add_code(19, 2, "Eşi");
    add_code(19, 3, "Oğlu");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_title(50, "Memur");
    const QDate today = QDate::currentDate();
    // 31 works; the others left: 32 a month ago, 33 long ago, 34 and 35 on the bounds of the last 90 days.
    add_person(31, "31313131310", "Ayşe", "Çelik");
    add_cadre(31, 5, 5, 50);
    // The three names carry an apostrophe, a percent sign and a plain spelling, so a search that
    // pasted or failed to escape its text would show up in the results.
    disabled(31, "Ali Veli", 1);
    disabled(31, "O'Brien Ayşe", 2);
    disabled(31, "%20 Can", 3);
    // Days relative to today, because the screen's preset range moves with the date. At -90 and 0
    // the members 34 and 35 sit exactly on its first and last day; 33 at -200 falls outside.
    const std::pair<qint64, int> leavers[] = {{32, -30}, {33, -200}, {34, -90}, {35, 0}};
    for (const auto& [sic, days] : leavers) {
      // Builds an eleven-digit number from the member number: 32 gives "3232323232" and a closing
      // 0.
      add_person(sic, QString::number(sic).repeated(5) + "0", "Kişi", QString::number(sic));
      add_cadre(sic, 5, 5, 50, false);
      schema::Fayri f;
      f.SIC_NUM = sic;
      f.AYR_TAR = today.addDays(days);
      ASSERT_EQ(t->add(f), 0);
    }
    // 33 also left once before, far outside the range.
    schema::Fayri earlier;
    // With two leaving records, a plain join would list Mert Su twice; the count of seven rows
    // also checks that it appears once.
    earlier.SIC_NUM = 33;
    earlier.AYR_TAR = today.addYears(-10);
    ASSERT_EQ(t->add(earlier), 0);
    disabled(32, "Zeynep Ak", 1);
    disabled(33, "Mert Su", 1);
    disabled(34, "Bora Tan", 1);
    disabled(35, "Can Er", 1);
    load_lists();
  }
  void disabled(qint64 sic, const QString& name, int relation) {
    schema::Psak p;
    p.SIC_NUM = sic;
    p.AD_SOY = name;
    p.YAK_DER = relation;
    p.GIR_DUR = 1;
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  // The handler must be queued before psak() opens the dialog, since the steps run while that call
  // is still busy. A dialog left visible is rejected at the end so that the call can return. The
  // cast is unchecked: the next dialog has to be the register screen itself.
  void run(const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      if (d->isVisible()) d->reject();
    });
    registers::psak(ctx);
  }
  static QStringList names(person::PersonRegisterScreen* s) {
    QStringList out;
    for (const auto& r : person::shown_rows(*s)) out << r.value("AD_SOY").toString();
    return out;
  }
};

TEST_F(Psak, WorkingMembersFirstThenLeaversOfTheRange) {
  ui::ScriptedPrompts prompts;
  run([&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->list()->list()->size(), 0) << "empty until a search";
    EXPECT_TRUE(child<QCheckBox>(s, "CALISAN")->isChecked());
    press(s, "BBUL");
    EXPECT_EQ(names(s), (QStringList{"%20 Can", "Ali Veli", "O'Brien Ayşe"}));
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "3");

    // This box adds leavers to the working members rather than replacing them: the three rows of
    // 31 stay on top, then 32, 34 and 35 follow by member number, not by name.
    child<QCheckBox>(s, "AYRILAN")->click();
    EXPECT_FALSE(child<QCheckBox>(s, "CALISAN")->isChecked()) << "the boxes clear each other";
    press(s, "BBUL");
    EXPECT_EQ(names(s), (QStringList{"%20 Can", "Ali Veli", "O'Brien Ayşe", "Zeynep Ak", "Bora Tan", "Can Er"}))
        << "one event inside is enough; both bound days count";

    child<QCheckBox>(s, "AYRILAN")->click();
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 7) << "both boxes cleared: everybody";
    screenshot(s, "psak.png");
    const ui::ListModel* m = s->list()->list();
    // Columns count from 0. Row 0 is "%20 Can" of member 31, stored with relation 3, hence "Oğlu";
    // row 4 is Mert Su of member 33, after three rows of 31 and one of 32.
    EXPECT_EQ(m->display_text(0, 2), "");
    EXPECT_EQ(m->display_text(0, 3), "Ayşe Çelik");
    EXPECT_EQ(m->display_text(0, 6), "Oğlu");
    EXPECT_EQ(m->display_text(0, 13), "Tıp Fakültesi");
    EXPECT_EQ(m->display_text(0, 14), "5");
    EXPECT_EQ(m->display_text(4, 2), "X") << "a member who left";
    EXPECT_EQ(m->display_text(4, 13), "") << "and no unit";

    // Checking the first box and then the second leaves only AYRILAN set, so the dates count
    // again. The range is then reversed, today to yesterday, and the seven rows of the previous
    // search must stay.
    child<QCheckBox>(s, "CALISAN")->click();
    child<QCheckBox>(s, "AYRILAN")->click();
    type(s, "TAR1", QDate::currentDate().toString("dd.MM.yyyy"));
    type(s, "TAR2", QDate::currentDate().addDays(-1).toString("dd.MM.yyyy"));
    press(s, "BBUL");
    EXPECT_EQ(prompts.texts(), QStringList{"İlk tarih ikinciden küçük olması gerekir.."});
    EXPECT_EQ(s->list()->list()->size(), 7) << "no search";
  });
}

TEST_F(Psak, NameSearchesAreLiteralPrefixesOverAllMembers) {
  struct Case {
    const char* name;
    qint64 sic_num;
    QStringList expected;
  };
  // As a bare LIKE pattern "%" or "_" would match all seven names; here "%" finds only the name
  // that starts with it and "_" finds none. "Can" leaves out "%20 Can" because the match begins at
  // the first letter.
  const Case cases[] = {
      {"O'B", 0, {"O'Brien Ayşe"}},
      {"%", 0, {"%20 Can"}},
      {"_", 0, {}},
      {"Can", 0, {"Can Er"}},
      {"Can", 31, {"Can Er"}},  // the name wins over the selected number
      {"", 31, {"%20 Can", "Ali Veli", "O'Brien Ayşe"}},
  };
  for (const Case& c : cases) {
    registers::PsakFilter f;
    f.name = c.name;
    f.sic_num = c.sic_num;
    f.working_only = false;
    QStringList got;
    for (const auto& r : registers::psak_rows(t.db(), state, f)) got << r.row.value("AD_SOY").toString();
    EXPECT_EQ(got, c.expected) << c.name;
  }
  // Through the screen, relation filter too.
  run([&](person::PersonRegisterScreen* s) {
    // Without this only member 31 would be searched, and four of the five names expected below
    // belong to leavers.
    child<QCheckBox>(s, "CALISAN")->setChecked(false);
    type(s, "AD", "O'");
    press(s, "BBUL");
    EXPECT_EQ(names(s), QStringList{"O'Brien Ayşe"});
    type(s, "AD", "");
    auto* kin = child<QComboBox>(s, "YAKINLIK");
    // The entry is looked up by its code, not its position, so the order of the list does not
    // matter.
    kin->setCurrentIndex(kin->findData(1));
    press(s, "BBUL");
    EXPECT_EQ(names(s), (QStringList{"Ali Veli", "Zeynep Ak", "Mert Su", "Bora Tan", "Can Er"}));
  });
}

TEST_F(Psak, FormKeyDeleteAndButtons) {
  ui::ScriptedPrompts prompts({ui::Answer::No});
  run([&](person::PersonRegisterScreen* s) {
    ui::ScriptedPrompts inner;
    press(s, "BAYRILMA");
    EXPECT_EQ(inner.texts(), QStringList{"Listeden çalışan bir personel seçiniz.."});
    inner.clear();
    press(s, "BBUL");
    click_row(s->list(), 1);
    press(s, "BSIL");
    EXPECT_EQ(inner.texts(), QStringList{"Eminmisiniz..!"});
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->list()->list()->size(), 3) << "No keeps the row";

    // Forgets the delete question, so the counts of texts inside the form start from zero.
    inner.clear();
    on_next_dialog([&](QDialog* f) {
      EXPECT_EQ(f->windowTitle(), "      SAKATLIK DURUMU");
      type(f, "SIC_NUM", "31");
      emit child<QLineEdit>(f, "SIC_NUM")->editingFinished();
      EXPECT_EQ(child<QLabel>(f, "SIC_NUM_ADI")->text(), "Ayşe Çelik");
      auto* kin = child<QComboBox>(f, "YAK_DER");
      kin->setCurrentIndex(kin->findData(2));
      EXPECT_EQ(text_of(f, "YAK_DER_KOD"), "2");
      // Member 31 already has an "Ali Veli" with relation 1. This entry has relation 2 and is
      // still refused, so a different relation does not make the name acceptable.
      type(f, "AD_SOY", "Ali Veli");
      press(f, "BKABUL");
      EXPECT_EQ(inner.texts().size(), 1) << "a second relative of the same name is refused";
      EXPECT_TRUE(f->isVisible());
      type(f, "AD_SOY", "Deniz Veli");
      type(f, "TANI", "Görme");
      screenshot(f, "psak_form.png");
      child<QWidget>(f, "GIR_DUR2")->setProperty("checked", true);
      press(f, "BKABUL");
      // Still the one text from the refusal: a successful save asks and reports nothing.
      EXPECT_EQ(inner.texts().size(), 1);
      EXPECT_TRUE(f->isVisible()) << "the form stays with its values";
      EXPECT_EQ(text_of(f, "AD_SOY"), "Deniz Veli");
      f->reject();
    });
    press(s, "BEKLE");
    // Three rows plus the saved one. The new row stands last although "Deniz Veli" would sort
    // before "O'Brien Ayşe", so it is appended rather than placed by name.
    ASSERT_EQ(s->list()->list()->size(), 4);
    EXPECT_EQ(s->list()->list()->display_text(3, 4), "Deniz Veli");
    EXPECT_EQ(s->list()->list()->display_text(3, 6), "Eşi");
    EXPECT_EQ(s->list()->list()->display_text(3, 13), "Tıp Fakültesi");

    // "Ayrılma Bilgisi" opens the leavers register for the row's member.
    click_row(s->list(), 0);
    on_next_dialog([&](QDialog* d) {
      EXPECT_TRUE(d->windowTitle().startsWith("   AYRILANLAR (188 -ayri) IEDS:"));
      d->reject();
    });
    press(s, "BAYRILMA");
  });
  const auto stored = committed<schema::Psak>("WHERE AD_SOY = 'Deniz Veli'");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].YAK_DER, 2);
  EXPECT_EQ(stored[0].GIR_DUR, 2);
  EXPECT_EQ(stored[0].TANI, "Görme");
  // Seven from the fixture and one from the form; neither the refused name nor the delete answered
  // with No changed the table.
  EXPECT_EQ(committed<schema::Psak>().size(), 8u);
}

TEST_F(Psak, AnEmptySheetHasItsHeadsOnly) {
  auto in = std::make_shared<registers::PsakInput>(t.db(), state);
  sheet::SaveResult r = registers::psak_sheet(*in, {}, QDate(2024, 3, 9)).build().save("psak", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.row_count(), 3);
  EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(back.grid.text(2, 1), "ÖZÜRLÜ PERSONEL LİSTESİ");
  EXPECT_EQ(back.grid.text(2, 10), "09/03/2024");
  const QStringList heads = {"SİCİL", "PER_ADI", "AD_SOYAD", "YAKINLIK", "RAP_TAR", "KURUM",
                             "TANI", "SAK.DURUM", "SAK.DERECE", "YAZI TARİH_NO", "GÖREV BİRİMİ"};
  // The grid counts from 1 and the list of heads from 0, hence c + 1. Heads stand in row 3, below
  // two title rows, so data begins in row 4 and three entries make six rows.
  for (int c = 0; c < heads.size(); ++c) EXPECT_EQ(back.grid.text(3, c + 1), heads[c]) << c;

  registers::PsakFilter f;
  f.sic_num = 31;
  f.working_only = false;
  std::vector<db::Record> rows = in->fill(registers::psak_rows(t.db(), state, f));
  r = registers::psak_sheet(*in, rows, QDate(2024, 3, 9)).build().save("psak2", output_folder());
  back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.row_count(), 6);
  EXPECT_EQ(back.grid.number(4, 1), 31);
  EXPECT_EQ(back.grid.text(4, 2), "Ayşe Çelik");
  EXPECT_EQ(back.grid.text(4, 3), "%20 Can");
  EXPECT_EQ(back.grid.text(4, 4), "Oğlu");
  EXPECT_EQ(back.grid.text(4, 11), "Tıp Fakültesi");
}

TEST_F(Psak, TheListOfLeaversOfARangeLoadsInOneStatement) {
  auto in = std::make_shared<registers::PsakInput>(t.db(), state);
  in->filter.working_only = false;
  in->filter.left_between = true;
  in->filter.from = QDate::currentDate().addDays(-90);
  in->filter.to = QDate::currentDate();
  const frame::RegisterDecl decl = registers::psak_decl(in);
  frame::Register reg(decl, t.db(), state);
  // Reading each cell inside the counted block makes a column that queried per row exceed the
  // limit. The sum also shows that the cells were really evaluated: if the row check returns early
  // from the lambda, it stays 0 and the last check fails.
  int cells = 0;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(nullptr);
    ASSERT_EQ(rows.size(), 6u);
    for (const auto& r : rows)
      for (const auto& c : decl.columns) cells += (c.value ? c.value(r) : r.value(c.column)).isValid() ? 1 : 0;
  }));
  EXPECT_GT(cells, 0);
}

}  // namespace
