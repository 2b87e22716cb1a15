#include "frame/anamenu.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include "frame/code_lists.h"
#include "frame/main_menu.h"
#include "frame/screen_registry.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

QString programs(std::initializer_list<int> on) {
  QString s(frame::Rights::programs, QLatin1Char(' '));
  for (int k : on) s[k - 1] = QLatin1Char('1');
  return s;
}

// A small university: a faculty whose sub-unit bears its name, the rectorate,
// and five people, one of them without identity row and one who has left.
class Reminders : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [ana, alt, abd, name] : std::initializer_list<std::tuple<int, int, int, const char*>>{
             {5, 0, 0, "MÜHENDİSLİK FAKÜLTESİ"},
             {5, 3, 0, "MÜHENDİSLİK FAKÜLTESİ"},
             {5, 3, 2, "Bilgisayar Mühendisliği"},
             {7, 0, 0, "REKTÖRLÜK"},
             {7, 1, 0, "Personel Daire Başkanlığı"}}) {
      schema::Fhiz h;
      h.ANA_H = ana, h.ALT_H = alt, h.ABD_H = abd, h.HIZ_ADI = QString::fromUtf8(name);
      ASSERT_EQ(t->add(h), 0);
    }
    for (auto [code, name] : std::initializer_list<std::pair<int, const char*>>{
             {102, "Profesör"}, {103, "Doçent"}, {105, "Öğretim Görevlisi"}, {201, "Şube Müdürü"}}) {
      schema::Funv u;
      u.UNV_KOD = code, u.UNV_ADI = QString::fromUtf8(name);
      ASSERT_EQ(t->add(u), 0);
    }
    person(1001, "AHMET", "YILMAZ", 1, 103, 7);
    person(1002, "AYŞE", "DEMİR", 2, 105, 5);
    person(1003, nullptr, nullptr, 0, 201, 5);  // no identity row
    person(1004, "CAN", "KAYA", 1, 0, 0);        // left: no cadre row
    person(1005, "ELİF", "ŞAHİN", 2, 103, 5);
    schema::Fterk left;
    left.SIC_NUM = 1004, left.CAL_KOD = 1, left.GOR_ANA = 7;
    ASSERT_EQ(t->add(left), 0);
    schema::Fegi doctorate;
    doctorate.SIC_NUM = 1001, doctorate.BIT_TAR = today.addYears(-9), doctorate.EGI_KOD = 17;
    ASSERT_EQ(t->add(doctorate), 0);
    schema::Fegi master = doctorate;
    master.SIC_NUM = 1005, master.EGI_KOD = 15;
    ASSERT_EQ(t->add(master), 0);
  }
  void person(qint64 sic, const char* first, const char* last, int sex, int duty_title, int duty_unit) {
    if (first) {
      schema::Pnk p;
      p.SIC_NUM = sic, p.PER_ADI = QString::fromUtf8(first), p.SOY_ADI = QString::fromUtf8(last);
      p.CIN_KOD = sex, p.TC_NUM = QString::number(sic * 1000000 + 11);
      ASSERT_EQ(t->add(p), 0);
    }
    if (duty_title) {
      schema::Fpkad k;
      k.SIC_NUM = sic, k.CAL_KOD = 1, k.GOR_UNV = duty_title, k.GOR_ANA = duty_unit;
      ASSERT_EQ(t->add(k), 0);
    }
  }
  void duty(qint64 sic, int ends_in, int ana, int alt, int sira = 1) {
    schema::Fidgor d;
    d.SIC_NUM = sic, d.BAS_TAR = today.addDays(ends_in - 1000), d.BIT_TAR = today.addDays(ends_in);
    d.UNV_KOD = 2001, d.ANA = ana, d.ALT = alt, d.SIRA = sira;
    d.UNV_ADI = QStringLiteral("Dekan"), d.HIZ_ADI = QStringLiteral("Fakülte");
    ASSERT_EQ(t->add(d), 0);
  }
  void assignment(qint64 sic, int ends_in) {
    schema::Pgor13b g;
    g.SIC_NUM = sic, g.BAS_TAR = today.addDays(ends_in - 365), g.BIT_TAR = today.addDays(ends_in);
    g.KAD_ANA = 5, g.KAD_ALT = 3, g.KAD_ABD = 2, g.GOR_ANA = 7, g.GOR_ALT = 1, g.GOR_ABD = 0;
    g.GUN = 0, g.AY = 0, g.YIL = 1;
    ASSERT_EQ(t->add(g), 0);
  }
  void kodlar(int row, const QString& text) {
    schema::Kodlar k;
    k.PKOD = 1, k.KOD1 = 96, k.KOD2 = row, k.MANA = text;
    ASSERT_EQ(t->add(k), 0);
  }

  TestDb t;
  const QDate today = QDate::currentDate();
};

TEST_F(Reminders, AdminDutiesEndingWithinTenDaysWithTheirNamesJoined) {
  duty(1001, 0, 7, 0);   // ends today: listed
  duty(1002, 10, 5, 3);  // the tenth day: listed
  duty(1002, 11, 5, 0);
  duty(1003, 5, 5, 3);
  duty(1004, 3, 5, 0);  // no cadre row
  duty(1005, -1, 5, 0);
  duty(1005, 7, 5, 3, 2);
  int code = -1;
  const auto rows = frame::load_expiring_admin_duties(t.db(), today, &code);
  EXPECT_EQ(code, 0);
  struct Expect {
    qint64 sic;
    const char *sex, *name, *title, *main, *sub;
  };
  const Expect expected[] = {
      {1001, "E", "Ahmet YILMAZ", "Profesör Dr.", "REKTÖRLÜK", ""},          // 103 and a doctorate
      {1002, "K", "Ayşe DEMİR", "Öğretim Görevlisi", "MÜHENDİSLİK FAKÜLTESİ", "MÜHENDİSLİK FAKÜLTESİ"},
      {1003, "", "---", "Şube Müdürü", "MÜHENDİSLİK FAKÜLTESİ", "MÜHENDİSLİK FAKÜLTESİ"},  // no identity
      {1005, "K", "Elif ŞAHİN", "Doçent Dr.", "MÜHENDİSLİK FAKÜLTESİ", "MÜHENDİSLİK FAKÜLTESİ"},
  };
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    const Expect& e = expected[i];
    EXPECT_EQ(r.SIC_NUM, e.sic);
    EXPECT_EQ(r.CINS, QString::fromUtf8(e.sex)) << e.sic;
    EXPECT_EQ(r.AD_SOY, QString::fromUtf8(e.name)) << e.sic;
    EXPECT_EQ(r.GORUNV, QString::fromUtf8(e.title)) << e.sic;
    EXPECT_EQ(r.ANA_ADI, QString::fromUtf8(e.main)) << e.sic;
    EXPECT_EQ(r.ALT_ADI, QString::fromUtf8(e.sub)) << e.sic;
    EXPECT_EQ(r.ABD_ADI, QString()) << e.sic;
  }
  EXPECT_EQ(rows[0].BIT_TAR, today);
  EXPECT_EQ(rows[0].TC_NUM, "1001000011");
  EXPECT_EQ(rows[0].PER_ADI, "AHMET");
  EXPECT_TRUE(rows[2].TC_NUM.isEmpty() && rows[2].PER_ADI.isEmpty() && rows[2].SOY_ADI.isEmpty());
  EXPECT_EQ(rows[3].SIRA, 2);
  EXPECT_EQ(rows[3].UNV_ADI, "Dekan");
}

TEST_F(Reminders, AssignmentsEndingAfterTodayAndWithinThirtyDays) {
  assignment(1001, 0);  // ends today: not listed
  assignment(1001, 30);
  assignment(1002, 31);
  assignment(1002, 1);
  assignment(1003, 10);
  assignment(1004, 5);  // no cadre row
  int code = -1;
  const auto rows = frame::load_expiring13b_assignments(t.db(), today, &code);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].SIC_NUM, 1001);
  EXPECT_EQ(rows[0].BIT_TAR, today.addDays(30));
  EXPECT_EQ(rows[1].SIC_NUM, 1002);
  EXPECT_EQ(rows[1].BIT_TAR, today.addDays(1));
  EXPECT_EQ(rows[2].SIC_NUM, 1003);
  // The duty title without the doctorate rule of the duty list.
  EXPECT_EQ(rows[0].UNV_ADI, "Doçent");
  EXPECT_EQ(rows[0].AD_SOY, "Ahmet YILMAZ");
  EXPECT_EQ(rows[2].AD_SOY, "---");
  // A sub-unit named like its faculty is not repeated in the path.
  EXPECT_EQ(rows[0].KAD_HIZ, "MÜHENDİSLİK FAKÜLTESİ Bilgisayar Mühendisliği");
  EXPECT_EQ(rows[0].GOR_HIZ, "REKTÖRLÜK Personel Daire Başkanlığı");
  EXPECT_EQ(rows[0].YIL, 1);
}

TEST_F(Reminders, TheInstallationPlacesComeFromCodeGroup96) {
  EXPECT_EQ(frame::load_installation_places(t.db()).template_folder, QString());
  kodlar(1, "/srv/personel/sablonlar/resmi-yazilar/2026/   ");
  kodlar(5, "https://personel.velmora.edu.tr/guncelleme");
  const auto places = frame::load_installation_places(t.db());
  EXPECT_EQ(places.template_folder, "/srv/personel/sablonlar/resmi-");
  EXPECT_EQ(places.update_address, "https://personel.velmora.edu.tr/guncelleme");
}

TEST_F(Reminders, TheStaffListHoldsTheUsersUnitOrEverybodyFor99Slash2) {
  struct Case {
    qint64 ana, alt;
    int entries;  // the blank first entry included
  };
  const Case cases[] = {{99, 2, 6}, {5, 0, 4}, {7, 0, 3}, {0, 0, 1}};
  for (const Case& c : cases) {
    frame::LoginState s;
    s.user_main_unit = c.ana;
    s.user_sub_unit = c.alt;
    int steps = 0;  // the progress bar's: one per entry read
    frame::load_unit_staff_list(t.db(), s, [&steps] { ++steps; });
    ASSERT_TRUE(s.code_lists);
    EXPECT_EQ(s.code_lists->ADSOYQUE.size(), c.entries) << c.ana << "/" << c.alt;
    EXPECT_EQ(steps, c.entries - 1) << c.ana << "/" << c.alt;
  }
}

// ---------------------------------------------------------------- the window

class MainWindow : public Reminders {
 protected:
  void SetUp() override {
    Reminders::SetUp();
    state.UAD = QStringLiteral("zeynep");
    state.UAD_SOY = QStringLiteral("Zeynep Arslan");
    state.user_main_unit = 99;
    state.user_sub_unit = 2;
    state.user_level = 87;
    state.client_ip = QStringLiteral("10.4.2.17   ");
    state.DOK_TAR = today;
    set_program_rights({160, 161, 162, 173, 176, 177, 209, 211, 212, 223, 231, 15, 218, 57});
    state.rights = frame::load_user_rights(t.db(), state.UAD);
    for (const char* p : {"qpr", "pnk", "user", "sicoz", "qonce", "perbul", "katelist", "fkar"})
      frame::register_screen(p, [this, p](frame::ScreenContext&, qint64 sic) { opened.push_back({p, sic}); });
  }
  void TearDown() override {
    for (const char* p : {"qpr", "pnk", "user", "sicoz", "qonce", "perbul", "katelist", "fkar"})
      frame::register_screen(p, [](frame::ScreenContext&, qint64) {});
  }
  void set_program_rights(std::initializer_list<int> flags) {
    schema::Phprg old;
    old.AD = state.UAD;
    if (t->get(old) == 0) {
      ASSERT_EQ(t->del(old), 0);
    }
    schema::Phprg p;
    p.AD = state.UAD, p.HAK = programs(flags);
    ASSERT_EQ(t->add(p), 0);
  }
  // Runs the window, `steps` on it once it is open, then closes it with its exit button.
  void run(const std::function<void(QDialog*)>& steps) {
    frame::ScreenContext ctx{t.db(), state, nullptr};
    bool ran = false;
    on_next_dialog([&](QDialog* d) {
      ran = true;
      steps(d);
      press_button(d, "BCIKIS");
    });
    frame::anamenu(ctx);
    EXPECT_TRUE(ran);
  }
  static void press_button(QWidget* w, const char* name) {
    auto* b = child<QAbstractButton>(w, name);
    ASSERT_NE(b, nullptr);
    b->click();
  }
  static QAction* action(QDialog* d, const char* section, const char* text) {
    for (QAction* s : child<QMenuBar>(d, "menubar")->actions())
      if (s->text() == QString::fromUtf8(section))
        for (QAction* a : s->menu()->actions())
          if (a->text() == QString::fromUtf8(text)) return a;
    ADD_FAILURE() << "no item " << text;
    return nullptr;
  }

  frame::LoginState state;
  std::vector<std::pair<QString, qint64>> opened;
};

TEST_F(MainWindow, ShowsTheRemindersAndTheUserAndOpensWhatTheRightsAllow) {
  duty(1001, 0, 7, 0);
  duty(1002, 4, 5, 3);
  duty(1005, 9, 5, 3, 2);
  assignment(1001, 12);
  assignment(1002, 27);
  kodlar(1, "/srv/personel/sablonlar/   ");
  kodlar(5, "https://personel.velmora.edu.tr/guncelleme");
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "PERSONEL  SİSTEMİ");
    EXPECT_EQ(state.template_folder, "/srv/personel/sablonlar/");
    EXPECT_EQ(text_of(d, "GUNADR"), "https://personel.velmora.edu.tr/guncelleme");
    auto* duties = child<ui::ListBox>(d, "IDAGORLST");
    auto* assignments = child<ui::ListBox>(d, "PGOR13BLST");
    ASSERT_TRUE(duties && assignments);
    EXPECT_TRUE(duties->isVisibleTo(d));
    EXPECT_TRUE(assignments->isVisibleTo(d));
    ASSERT_EQ(duties->list()->size(), 3);
    EXPECT_EQ(duties->list()->display_text(0, 2), "Ahmet YILMAZ");
    EXPECT_EQ(duties->list()->display_text(0, 3), "Profesör Dr.");
    EXPECT_EQ(duties->list()->display_text(0, 8), today.toString("dd/MM/yyyy"));
    EXPECT_EQ(duties->current_row(), 2);  // the last entry is selected
    ASSERT_EQ(assignments->list()->size(), 2);
    EXPECT_EQ(assignments->list()->display_text(1, 12), "MÜHENDİSLİK FAKÜLTESİ Bilgisayar Mühendisliği");
    EXPECT_EQ(assignments->list()->display_text(1, 6), "");  // 0 days shown blank
    EXPECT_EQ(child<QLabel>(d, "zone2")->text(), "Prog User : Zeynep Arslan");
    EXPECT_EQ(child<QLabel>(d, "zone5")->text(), "IP:10.4.2.17");

    // A registered screen opens with 0; one not built yet is disabled and says so.
    QAction* qpr = action(d, " TEK", "657 Kadrolu Personel Kadro Bilgileri (qpr)");
    QAction* asker = action(d, " TEK", "Askerlik Bilgileri (asker)");
    ASSERT_TRUE(qpr && asker);
    EXPECT_TRUE(qpr->isEnabled());
    EXPECT_FALSE(asker->isEnabled());
    EXPECT_EQ(asker->toolTip(), "Henüz yok");
    qpr->trigger();
    EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"qpr", 0}}));

    // Level 87 may not open the user list.
    opened.clear();
    QAction* users = nullptr;
    for (QAction* a : action(d, " USER", "U S E R ***")->menu()->actions())
      if (a->text() == "Kullanıcılar  ( user )") users = a;
    ASSERT_NE(users, nullptr);
    users->trigger();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(prompts.last_text(), "Giriş Hakkınız Yok...");

    // The toolbar: katelist opens only with group 1 open, which this user lacks.
    press_button(d, "BKATELIST");
    press_button(d, "BPERBUL");
    EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"perbul", 0}}));
    EXPECT_EQ(child<QAbstractButton>(d, "BEGITEK")->isEnabled(), false);

    // A right given meanwhile takes effect with the rights button; one taken away stays.
    QAction* hizmet = action(d, "GENEL", "Hizmet");
    EXPECT_FALSE(hizmet->isEnabled());
    set_program_rights({160, 161, 162, 173, 176, 177, 227});
    frame::register_screen("hizmet", [](frame::ScreenContext&, qint64) {});
    press_button(d, "BPHAK");
    EXPECT_TRUE(hizmet->isEnabled());
    EXPECT_TRUE(qpr->isEnabled());

    press_button(d, "BADSOYLISTE");
    ASSERT_TRUE(state.code_lists);
    EXPECT_EQ(state.code_lists->ADSOYQUE.size(), 6);

    d->resize(1280, 760);
    screenshot(d, "anamenu.png");
  });
  for (const auto& p : prompts.shown()) EXPECT_FALSE(p.text.startsWith("API Error")) << p.text.toStdString();
}

TEST_F(MainWindow, RemindersAreReadForUnit99Slash2AndShownByTheirFlags) {
  duty(1001, 2, 7, 0);
  assignment(1001, 12);
  struct Case {
    qint64 ana, alt;
    std::initializer_list<int> flags;
    bool shown;
    int rows;
  };
  const Case cases[] = {
      {99, 2, {}, false, 1},       // filled, but neither list is shown
      {5, 0, {176, 177}, true, 0},  // shown, and empty
  };
  for (const Case& c : cases) {
    state.user_main_unit = c.ana;
    state.user_sub_unit = c.alt;
    set_program_rights(c.flags);
    state.rights = frame::load_user_rights(t.db(), state.UAD);
    run([&](QDialog* d) {
      for (const char* name : {"IDAGORLST", "PGOR13BLST"}) {
        auto* list = child<ui::ListBox>(d, name);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->isVisibleTo(d), c.shown) << name << " " << c.ana;
        EXPECT_EQ(list->list()->size(), c.rows) << name << " " << c.ana;
      }
      if (c.ana == 99) {
        d->resize(1280, 760);
        screenshot(d, "anamenu_without_lists.png");
      }
      // Without flag 160 there is no "GENEL", and the exit button still closes the window.
      for (QAction* s : child<QMenuBar>(d, "menubar")->actions()) {
        if (s->text() == "GENEL") {
          EXPECT_FALSE(s->isVisible());
        }
      }
    });
  }
}

}  // namespace
