// The add and change rights of every register screen of the person records,
// the service record and the registers: refused at "Ekle" and "Düzelt" before
// a form opens, and again at "Kabul" when the flags were taken away meanwhile.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "frame/register_frame.h"
#include "platform/ui/prompt.h"
#include "registers/screens.h"
#include "schema/catalogue.h"
#include "service/fsb.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

const QString no_add = QStringLiteral("Kayıt ekleme hakkınız yok..");
const QString no_change = QStringLiteral("Kayıt düzeltme hakkınız yok..");

// Entries a form checks before its right: column and text.
using Entries = std::vector<std::pair<const char*, const char*>>;

// Puts the entries into the form's controls of those names.
void enter_all(QDialog* f, const Entries& entries) {
  for (const auto& [column, text] : entries) {
    const QString v = QString::fromUtf8(text);
    if (auto* e = f->findChild<QLineEdit*>(QString::fromLatin1(column))) e->setText(v);
    else if (auto* c = f->findChild<QComboBox*>(QString::fromLatin1(column))) c->setCurrentIndex(c->findData(v.toLongLong()));
    else if (auto* n = f->findChild<QSpinBox*>(QString::fromLatin1(column))) n->setValue(v.toInt());
  }
}

class RegisterRights : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    registers::register_every_screen();
    for (auto [k, text] : {std::pair{1, "SSK-KAMU"}, {2, "SSK-ÖZEL"}}) add_code(7, k, text);
    add_code(10, 1, "İngilizce");
    one_member_of_staff();
  }

  // Opens the screen for person 31 and runs `steps` on it once it holds one
  // row of the person, selected.
  void with_screen(const QString& procedure, const std::function<void(frame::RegisterScreen*)>& steps) {
    auto ctx = context();
    bool reached = false;
    on_next_dialog([&](QDialog* d) {
      auto* s = dynamic_cast<frame::RegisterScreen*>(d);
      if (!s) {
        ADD_FAILURE() << procedure.toStdString() << " is no register screen";
      } else {
        store_row(*s->logic().decl().table);
        {
          ui::ScriptedPrompts quiet;  // what a fill has to say
          s->reload();
        }
        if (s->list()->list()->size() == 0) {
          ADD_FAILURE() << procedure.toStdString() << " does not list the person's row";
        } else {
          s->list()->select_row(s->list()->list()->size() - 1);
          reached = true;
          steps(s);
        }
      }
      d->reject();
    });
    ASSERT_TRUE(frame::open_screen(procedure, ctx, 31)) << procedure.toStdString();
    EXPECT_TRUE(reached) << procedure.toStdString();
  }

  // A row of person 31 in the screen's table, its dates a month ago.
  void store_row(const db::TableDef& table) {
    ASSERT_EQ(t->add(row_of(table, 31, QDate::currentDate().addMonths(-1))), db::status::ok)
        << table.name.toStdString() << " " << t->driver_text().toStdString();
  }

  // Presses a list button and runs `in_form` on the form it opens, then closes the form.
  static void in_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& steps) {
    on_next_dialog([&](QDialog* f) {
      steps(f);
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
};

struct Screen {
  const char* procedure;
  bool add_at_button = true;  // else the form opens and only "Kabul" refuses
  bool change_at_button = true;
  Entries entries = {};  // what the form needs before it tests the right
  bool accept_tests = true;  // else the form trusts its button and accepts with every flag off
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.procedure; }

class EveryRegister : public RegisterRights, public ::testing::WithParamInterface<Screen> {};

// The register screens built on the frame.
const Screen screens[] = {
    {"asker"}, {"egitek"}, {"pakr"}, {"sicrez"}, {"fisci"}, {"fiskim", false, false}, {"tzmnt"}, {"borc"},
    {"sicoz", true, true, {{"XSEB_KOD", "1"}}}, {"qonce", false, false}, {"ayri", true, false},
    {"dernek", true, true, {{"DER_ADI", "Tabipler Derneği"}}, false},
    {"dil", false, false, {{"DIL_KOD", "1"}}}, {"fcez", false, false, {{"KAR_TAR", "01.02.2011"}}}, {"eimz"},
    {"fiht", false, false}, {"fist"}, {"fpbd", true, true, {{"BD_H", "1"}}}, {"fsen"}, {"izin", false, false},
    {"kurs"}, {"mustafi"}, {"sakinca", true, true, {{"PER_ADI", "Ali"}, {"SOY_ADI", "Kaya"}, {"DOG_TAR", "01.01.1970"}}},
    {"psak", false, false}, {"psevk", false, false, {{"YIL", "2025"}}},
};

TEST_P(EveryRegister, RefusesAddAndChangeAtTheButtonAndAgainAtAccept) {
  const Screen& c = GetParam();
  with_screen(
      QString::fromLatin1(c.procedure),
      [&](frame::RegisterScreen* s) {
        const int group = s->logic().decl().rights_group;
        ui::ScriptedPrompts prompts;
        set_rights(group, "1011");
        EXPECT_EQ(opens_a_dialog([&] { press(s, "BEKLE"); }), !c.add_at_button);
        EXPECT_EQ(prompts.texts(), c.add_at_button ? QStringList{no_add} : QStringList{});

        prompts.clear();
        set_rights(group, "1101");
        EXPECT_EQ(opens_a_dialog([&] { press(s, "BDUZELT"); }), !c.change_at_button);
        EXPECT_EQ(prompts.texts(), c.change_at_button ? QStringList{no_change} : QStringList{});

        // The flags taken away while the form is open.
        prompts.clear();
        set_rights(group, "1111");
        in_form(s, "BDUZELT", [&](QDialog* f) {
          enter_all(f, c.entries);
          set_rights(group, c.accept_tests ? "1101" : "0000");
          press(f, "BKABUL");
        });
        EXPECT_EQ(prompts.texts().contains(no_change), c.accept_tests) << prompts.texts().join(" | ").toStdString();

        prompts.clear();
        set_rights(group, "1111");
        const int rows_before = s->list()->list()->size();
        in_form(s, "BEKLE", [&](QDialog* f) {
          enter_all(f, {{"SIC_NUM", "31"}, {"BAS_TAR", "01.01.2001"}});
          enter_all(f, c.entries);
          set_rights(group, c.accept_tests ? "1011" : "0000");
          press(f, "BKABUL");
        });
        EXPECT_EQ(prompts.texts().contains(no_add), c.accept_tests) << prompts.texts().join(" | ").toStdString();
        if (!c.accept_tests) EXPECT_EQ(s->list()->list()->size(), rows_before + 1) << "the open form accepted";
      });
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryRegister, ::testing::ValuesIn(screens),
                         [](const ::testing::TestParamInfo<Screen>& i) { return std::string(i.param.procedure); });

// The insurance periods open their form for everybody and test the right between
// the entries' checks and the length's.
TEST_F(RegisterRights, InsurancePeriodsTestTheRightInTheirOwnOrder) {
  with_screen("fsb", [&](frame::RegisterScreen* s) {
    ui::ScriptedPrompts prompts;
    set_rights(service::fsb_rights_group, "1011");
    in_form(s, "BEKLE", [&](QDialog* f) {
      press(f, "BKABUL");
      type(f, "SIC_NUM", "31");
      type(f, "BAS_TAR", "01.01.1990");
      if (auto* kind = child<QComboBox>(f, "KUR_KOD")) kind->setCurrentIndex(kind->findData(2));
      if (auto* kha = child<QCheckBox>(f, "KIDDKT")) kha->setChecked(true);
      press(f, "BKABUL");
      if (auto* kha = child<QCheckBox>(f, "KIDDKT")) kha->setChecked(false);
      press(f, "BKABUL");
      set_rights(service::fsb_rights_group, "1111");
      press(f, "BKABUL");
    });
    EXPECT_EQ(prompts.texts(), (QStringList{"Sicil no ve başlama tarihi zorunludur..",
                                            "KHA dikkate al tuşu sadece SSK-Kamu da geçerlidir..", no_add,
                                            "Gün, ay, yıl değerlerinden en az birisi sıfırdan farklı olması gerekir.."}));
  });
}

// A fill ends on its last row: "Düzelt" right after opening for a person opens it.
TEST_F(RegisterRights, OpenedForAPersonTheLastRowIsChosen) {
  const std::pair<const char*, const db::TableDef*> cases[] = {{"asker", &schema::Fask::def()},
                                                               {"egitek", &schema::Fegi::def()}};
  for (const auto& [procedure, table] : cases) {
    SCOPED_TRACE(procedure);
    store_row(*table);
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      EXPECT_TRUE(opens_a_dialog([&] { press(d, "BDUZELT"); }));
      d->reject();
    });
    ASSERT_TRUE(frame::open_screen(procedure, ctx, 31));
  }
}

}  // namespace
