// The texts of every register screen of the administration and reference data, read
// from the windows the clerk sees: window title, form title, the form's two buttons,
// the close button and the delete question.
#include <gtest/gtest.h>

#include <QPushButton>

#include "frame/pprf_screen.h"
#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "platform/ui/prompt.h"
#include "reference/fser.h"
#include "reference/hickod.h"
#include "reference/hizmet.h"
#include "reference/kadro.h"
#include "reference/katelist.h"
#include "reference/kodlar.h"
#include "reference/pay_screens.h"
#include "reference/unvan.h"
#include "schema/catalogue.h"
#include "tests/support/rights.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Used both for the expected texts and for those read off the screen. A text that was not found
// stays an empty string, so a missing button, form or question shows up as a mismatch against a
// non-empty expectation.
struct Texts {
  QString title, form_title, accept, cancel, close, question;
};

// screen is just a label for failure messages. seed has to run before open, because the row must
// be in the database when the list is loaded.
struct Case {
  const char* screen;
  std::function<void(frame::ScreenContext&)> open;
  std::function<void(db::Database&)> seed;  // one row for the list to show
  Texts want;
};

// Turns a function that fills in a row into a function that inserts it: a default row is made,
// filled and added. Callers name Row explicitly, since it cannot be deduced from a lambda.
template <class Row>
std::function<void(db::Database&)> one(std::function<void(Row&)> fill) {
  // fill is captured by value because the returned function outlives this call.
  return [fill](db::Database& db) {
    Row r;
    fill(r);
    // A failed ASSERT leaves just this lambda. The test goes on with an empty list, which the
    // check for the seeded row then reports under the screen's name.
    ASSERT_EQ(db.add(r), 0) << db.driver_text().toStdString();
  };
}

// Ends the window titles of kodlar, kadro and fser in the table below, and the form title of
// kodlar as well. The other titles are expected without it.
const QString flags = QStringLiteral("IEDS:1111");
// The delete question has two wordings, and the comparison is exact, so a screen that uses the
// other one fails.
const QString sure = QStringLiteral("Eminmisiniz..!");
const QString very_sure = QStringLiteral("Silinmesinden Eminmisiniz..!");

// Leading and doubled spaces and the differing spellings ("Kabul" and "Kabül", "Iptal" and
// "İptal") are part of what is checked. Tidying them here makes the comparison fail.
std::vector<Case> cases() {
  // Shared by kadro and katelist, which both list rows of Fkad.
  auto fkad = one<schema::Fkad>([](schema::Fkad& k) {
    k.ANA_K = 1, k.UNV_KOD = 101, k.KAD_DER = 1, k.SER_SAY = 2, k.KUL_SAY = 1, k.BOS_SAY = 1, k.UNI = 1;
  });
  return {
      {"kodlar", [](frame::ScreenContext& c) { reference::kodlar(c.db, c.state, c.parent); },
       one<schema::Kodlar>([](schema::Kodlar& k) { k.PKOD = 1, k.KOD1 = 2, k.KOD2 = 3, k.MANA = "Lise"; }),
       {"  PERSONEL KODLAR  LİSTESİ ( 237 - kodlar ) - " + flags, "  PERSONEL KODLAR  LİSTESİ ( 237 - kodlar ) - " + flags,
        "Kabul", "Iptal", "Çıkış", very_sure}},
      {"hizmet", [](frame::ScreenContext& c) { reference::hizmet(c.db, c.state, c.parent); },
       one<schema::Fhiz>([](schema::Fhiz& u) { u.ANA_H = 1, u.HIZ_ADI = "Rektörlük", u.ANA_HX = 1, u.AKT = 1; }),
       {"BİRİM LİSTESİ ( 227 - hizmet )", "Üniversite  Hizmet  Bilgileri", "Kabül", "İptal", "Çıkış", very_sure}},
      {"bd", [](frame::ScreenContext& c) { reference::bd(c.db, c.state, c.parent); },
       one<schema::Fbd>([](schema::Fbd& b) { b.ANA_H = 1, b.HIZ_ADI = "Tıp"; }),
       {"BİLİM DALLARI ( 228 - bd )", "BİLİM DALLARI", "Kabül", "İptal", "Çıkış", very_sure}},
      {"unvan", [](frame::ScreenContext& c) { reference::unvan(c.db, c.state, c.parent); },
       one<schema::Funv>([](schema::Funv& t) { t.UNV_KOD = 101, t.UNV_ADI = "Profesör", t.ST = 1; }),
       {"ÜNİVERSİTEDE KULLANILAN ÜNVANLAR ( 229 - unvan )", "ÜNVAN  EKRANI", "Kabül", "İptal", "Çıkış", sure}},
      {"hickod", [](frame::ScreenContext& c) { reference::hickod(c.db, c.state, c.parent); },
       one<schema::Hickod>([](schema::Hickod& h) { h.KOD = 1, h.MANA = "Atama", h.AKD = 1; }),
       {"HİZMET CETVELİ SEBEP KODLARI ( 230 - hickod )", "HİZMET CETVELİ SEBEP KODLARI", "Kabül", "İptal", "Çıkış",
        sure}},
      {"kadro", [](frame::ScreenContext& c) { reference::kadro(c); }, fkad,
       {"  KADRO  LİSTESİ ( 232 - kadro ) - " + flags, "KADRO  EKRANI", "Kabül", "İptal", "Çıkış", very_sure}},
      {"katelist", [](frame::ScreenContext& c) { reference::katelist(c, 0, 0, 0); }, fkad,
       {"KADRO KODLARI ( 231 - katelist )", "  KADRO  EKRANI", "Kabul", "İptal", "Çıkış", very_sure}},
      {"fser", [](frame::ScreenContext& c) { reference::fser(c); },
       one<schema::Fser>([](schema::Fser& f) { f.UNV_KOD = 101, f.KAD_DER = 1, f.SER_SAY = 2, f.TARIH = QDate(2024, 1, 2); }),
       {"  SERBEST KADRO SAYILARI ( 233 - fser ) - " + flags, "           SERBEST KADRO SAYILARI ( fser )", "Kabül",
        "Çıkış", "Çıkış", very_sure}},
      {"pekgos", [](frame::ScreenContext& c) { reference::pekgos(c.db, c.state, 0, 0, 0, c.parent); },
       one<schema::Pekgos>([](schema::Pekgos& p) { p.YIL = 2005, p.KAD_UNV = 101, p.DER = 1, p.EKGOS3 = 3000; }),
       {"EK GÖSTERGELER ( 240 - pekgos )", "EK GÖSTERGELER  (pekgos2)", "Kabül", "İptal", "Çıkış", sure}},
      {"pude", [](frame::ScreenContext& c) { reference::pude(c.db, c.state, c.parent); },
       [](db::Database& db) {
         // Two tables are seeded here, so the functions made by one() are called on the spot
         // instead of being stored as the seed.
         one<schema::Pude>([](schema::Pude& p) {
           p.UNV_KOD = 101, p.GA_DER = 1, p.EK_GOS = 3600, p.TARIH = QDate(2024, 1, 2), p.KTS = "1";
         })(db);
         one<schema::Fpkad>([](schema::Fpkad& f) { f.SIC_NUM = 7, f.KAD_UNV = 101; })(db);  // a holder at work
       },
       {"GÖREV AYLIĞI DERECE VE EK GÖSTERGELERİ ( 156 - pude )", "GÖREV AYLIĞI EK GÖSTERGE", "Kabul", "Iptal", "Cikis",
        very_sure}},
      {"kadtlp", [](frame::ScreenContext& c) { reference::kadtlp(c.db, c.state, 0, c.parent); },
       one<schema::Kadtlp>([](schema::Kadtlp& k) { k.SIR_NUM = 1, k.TC_NUM = 12345678901, k.PER_ADI = "Ali"; }),
       {"KADRO TALEPLERİ ( 244 - kadtlp )", "KADRO TALEBİ", "Kabül", "İptal", "Çıkış", very_sure}},
      {"m_sabit", [](frame::ScreenContext& c) { reference::m_sabit(c.db, c.state, c.parent); },
       one<schema::MSabit>([](schema::MSabit& m) { m.YIL = 2023, m.AY = 1, m.MAS_KAD = 0.35; }),
       {"   SABİTLER TABLOSU (msabit)", "     MAAŞ SABİTLERİ", " Kabul", "Iptal", "Çıkış", very_sure}},
      {"pprf", [](frame::ScreenContext& c) { frame::pprf(c); },
       one<schema::Pprf>([](schema::Pprf& p) { p.SIC_NUM = 5, p.SAYI = "B.30"; }),
       {"KULLANICI PARAFLARI  ( 148 - pprf )", "PARAF  EKRANI", "Kabül", "İptal", "Çıkış", sure}},
  };
}

// Finds the button by object name, not by its text. A missing button gives an empty string, so the
// caller reports a wrong text and does not crash on a null pointer.
QString button_text(QWidget* w, const char* name) {
  auto* b = child<QPushButton>(w, QString::fromLatin1(name));
  return b ? b->text() : QString();
}

// What the screen shows: its title; the form "Ekle" opens; the question "Sil" asks of the listed row.
Texts shown_by(const Case& c, db::Database& db, frame::LoginState& state) {
  Texts got;
  ui::ScriptedPrompts prompts;  // every question answered No
  // Has to be set up before open is called at the bottom: the handler drives the screen while it
  // is shown and closes it, and got is complete when open returns.
  on_next_dialog([&](QDialog* d) {
    auto* s = static_cast<frame::RegisterScreen*>(d);
    got.title = s->windowTitle();
    got.close = button_text(s, "BCIKIS");
    // A list that is already filled on opening is left alone; an empty one is loaded with the load
    // button first.
    if (s->list()->list()->size() == 0) press(s, "BBUL");
    // Registered before "BEKLE" is pressed, since the form appears during that press. Leaving
    // through "BIPTAL" adds no row, which the later count of 1 relies on.
    on_next_dialog([&](QDialog* form) {
      got.form_title = form->windowTitle();
      got.accept = button_text(form, "BKABUL");
      got.cancel = button_text(form, "BIPTAL");
      press(form, "BIPTAL");
    });
    press(s, "BEKLE");
    EXPECT_GT(s->list()->list()->size(), 0) << c.screen << ": the seeded row is listed";
    s->list()->select_row(0);
    // Drops whatever was prompted up to here, so that the question found below can come from the
    // delete button alone.
    prompts.clear();
    press(s, "BSIL");
    // Messages of other kinds are skipped. If several yes/no questions were asked, the last one is
    // kept.
    for (const auto& p : prompts.shown())
      if (p.kind == ui::PromptKind::YesNo) got.question = p.text;
    // The count must be exactly 1: the seeded row survived the No, and the cancelled form left
    // nothing behind.
    EXPECT_EQ(s->list()->list()->size(), 1) << c.screen << ": No deletes nothing";
    press(s, "BCIKIS");
  });
  frame::ScreenContext context{db, state, nullptr};
  c.open(context);
  return got;
}

}  // namespace

TEST(RegisterTexts, EveryRegisterScreenShowsItsOwnTitlesButtonsAndQuestion) {
  for (const Case& c : cases()) {
    // A new database for every screen keeps one case's row out of the next one's list, where the
    // count must be 1.
    TestDb t;
    c.seed(t.db());
    frame::LoginState state;
    state.UAD = "memur";
    // The write buttons must be enabled for the form and the question to appear. unvan_dbtest.cpp
    // shows them disabled on one of these screens under main unit 12.
    state.user_main_unit = 99;
    state.user_sub_unit = 2;
    state.rights = all_rights();
    const Texts got = shown_by(c, t.db(), state);
    // Uses EXPECT, so one wrong text does not hide the remaining ones of the same screen. The
    // conversion to std::string makes gtest print readable text.
    auto same = [&](const QString& got_text, const QString& want, const char* what) {
      EXPECT_EQ(got_text.toStdString(), want.toStdString()) << c.screen << ": " << what;
    };
    same(got.title, c.want.title, "window title");
    same(got.form_title, c.want.form_title, "form title");
    same(got.accept, c.want.accept, "accept");
    same(got.cancel, c.want.cancel, "cancel");
    same(got.close, c.want.close, "close");
    same(got.question, c.want.question, "delete question");
  }
}
