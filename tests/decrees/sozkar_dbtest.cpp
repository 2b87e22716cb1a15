/*
 * Checks the sozkar register, its decree form and the functions under them against a test
 * database: listing, sorting, deleting, presets, filling from a person's records, and saving. The
 * fixture seeds three people and three decrees and loads the code lists. Screen tests go through
 * run and find, then compare the list, its count field, the prompts and the committed rows. Other
 * tests build the form directly or call the preset, fill and numbering functions without a window.
 * Rights and rows persist between the cases of one test, so cases that change the stored decrees
 * come last or undo their work.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "decrees/sozkar.h"
#include "decrees/sozkar_screens.h"
#include "person/registry_number.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "tests/support/decree_registers.h"
#include "tests/support/statement_count.h"

using namespace testing_support;

namespace {

constexpr int group = frame::rights_group::sozkar;
const QDate today = QDate::currentDate();

// decrees::sozkar already has the signature that the base expects, so it is passed as it is.
// Person 10 has two decrees, 20 has left but keeps one, and 30 has none and works in the hospital
// unit, which is treated differently from unit 3 when a form is filled.
class Sozkar : public DecreeRegisterRecords {
 protected:
  Sozkar() : DecreeRegisterRecords(decrees::sozkar) {}
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(200, "Memur", "GİH");
    add_title(201, "Şube Müdürü", "GİH");
    add_unit(3, 0, 0, "Hukuk Fakültesi");
    add_unit(3, 1, 0, "Kamu Hukuku");
    add_unit(89, 0, 0, "Hastane");
    add_person(10, "11111111110", "Ali", "Kaya");
    add_person(20, "22222222220", "Ayşe", "Demir");
    add_person(30, "33333333330", "Can", "Öz");
    add_cadre(10, 3, 3, 201);
    add_cadre(20, 3, 3, 200, false);  // has left
    add_cadre(30, 89, 89, 200);
    // This identity number differs from the one in person 10's own record, so a list that took the
    // number from the person instead of the decree would be noticed. It also makes the order by
    // identity number differ from the order by registry number.
    decree(10, 1, "99999999999", "12");
    decree(10, 2, "11111111110", "A-7");
    decree(20, 1, "55555555555", "3");
    load_lists();
  }
  void decree(qint64 sic, qint64 knum, const QString& tc, const QString& number) {
    schema::Fsokar k;
    k.SIC_NUM = sic;
    k.KNUM = knum;
    k.TC_NUM = tc;
    k.KAR_NUM = number;
    k.YKAD = "Memur";
    k.AD = "Eski";
    k.GOR_ANA = 3;
    // Fixed dates, unlike the current ones that a new form proposes, so the list's date column can
    // be compared with a constant text.
    k.KAR_TAR = QDate(2011, 9, 1);
    k.KAY_TAR = QDate(2011, 9, 2);
    k.YIL = 2011;
    ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString();
  }
  // Overwrites cadre columns of one person. The assignments are pasted into the statement as SQL,
  // so text values need their own quotes; only the registry number is bound.
  void set_cadre(qint64 sic, const QString& assignments) {
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fpkad::def()) + " SET " + assignments + " WHERE SIC_NUM = :s",
                      {{":s", sic}}),
              0);
  }
  // Sets the mode button on each call, so a mode left over from an earlier search on the same
  // screen cannot decide the result. The number is set in both modes, which lets a test show that
  // listing everybody ignores it.
  static void find(person::PersonRegisterScreen* s, qint64 n, bool all) {
    s->registry_number()->set_value(n);
    child<QRadioButton>(s, all ? "OPTX2" : "OPTX1")->setChecked(true);
    press(s, "BBUL");
  }
};

TEST_F(Sozkar, FindListsOnePersonOrAll) {
  struct Case {
    const char* what;
    qint64 n;
    bool all;
    std::vector<Key> rows;
    QStringList told;
  };
  // What the list shows before the search under test. Starting from a list with a row in it
  // separates a refused search, which leaves (20, 1) standing, from one for a person without
  // decrees, which empties the list.
  const std::vector<Key> before{{20, 1}};
  const Case cases[] = {
      {"one person", 10, false, {{10, 1}, {10, 2}}, {}},
      {"a person without decrees", 30, false, {}, {}},
      {"no number: the list stays", 0, false, before, {"Sicil Numarası giriniz...."}},
      {"all, the number ignored", 0, true, {{10, 1}, {10, 2}, {20, 1}}, {}},
      {"all with a number", 30, true, {{10, 1}, {10, 2}, {20, 1}}, {}},
  };
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    run(0, [&](person::PersonRegisterScreen* s) {
      find(s, 20, false);
      ASSERT_EQ(listed(s), before);
      find(s, c.n, c.all);
      EXPECT_EQ(listed(s), c.rows) << c.what;
      EXPECT_EQ(text_of(s, "KISI"), QString::number(c.rows.size())) << c.what;
    });
    EXPECT_EQ(prompts.texts(), c.told) << c.what;
  }
}

TEST_F(Sozkar, ColumnsAndHeaderSorts) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    expect_fits_screen(s);
    EXPECT_EQ(s->windowTitle(), " SÖZLEŞMELİ PERSONEL -> MEMUR KARARNAME LİSTESİ ( 158 - sozkar )");
    EXPECT_FALSE(s->photo()->isVisible());
    find(s, 0, true);
    ASSERT_EQ(listed(s).size(), 3u);
    EXPECT_EQ(cell(s, 0, 1), "99999999999") << "the decree's own identity number";
    EXPECT_EQ(cell(s, 0, 3), "");
    EXPECT_EQ(cell(s, 2, 3), "X") << "a leaver";
    EXPECT_EQ(cell(s, 0, 9), "Hukuk Fakültesi");
    EXPECT_EQ(cell(s, 0, 10), "01/09/2011");
    EXPECT_EQ(cell(s, 0, 12), "12");
    // The decree number here is A-7. It shows as blank in this column although the text is kept in
    // the table.
    EXPECT_EQ(cell(s, 1, 12), "") << "a decree number that is not a number";
    QHeaderView* header = s->list()->header();
    click_header(header, 1);
    // The identity numbers start with 1, 5 and 9 in this order, which puts person 10's two decrees
    // at opposite ends.
    EXPECT_EQ(listed(s), (std::vector<Key>{{10, 2}, {20, 1}, {10, 1}})) << "by identity number";
    click_header(header, 2);
    // The number that is not numeric goes last. The first row may be either of the other two
    // decrees, since both have KNUM 1.
    EXPECT_EQ(listed(s).back(), (Key{10, 2})) << "by decree number";
    EXPECT_EQ(listed(s).front().second, 1);
  });
}

TEST_F(Sozkar, DeleteAsksAndNeedsItsFlag) {
  struct Case {
    const char* what;
    const char* flags;
    bool choose;
    std::deque<ui::Answer> answers;
    QStringList told;
    size_t left;
  };
  // The deletion that succeeds comes last: the cases before it expect both decrees of person 10 to
  // be there still. In the case without the right the refusal is the only text, so the right is
  // checked before the question is asked.
  const Case cases[] = {
      {"no row chosen", "1111", false, {}, {}, 2},
      {"answered No", "1111", true, {ui::Answer::No}, {"Eminmisiniz..!"}, 2},
      {"no delete right", "1110", true, {}, {"Kayıt silme hakkınız yok.."}, 2},
      {"answered Yes", "1111", true, {ui::Answer::Yes}, {"Eminmisiniz..!"}, 1},
  };
  for (const Case& c : cases) {
    set_rights(group, c.flags);
    ui::ScriptedPrompts prompts(c.answers);
    run(10, [&](person::PersonRegisterScreen* s) {
      find(s, 10, false);
      // Without a chosen row the current index is cleared explicitly, so the case does not depend
      // on what the search left selected.
      if (c.choose) click_row(s->list(), 0);
      else s->list()->setCurrentIndex({});
      press(s, "BSIL");
      EXPECT_EQ(listed(s).size(), c.left) << c.what;
      EXPECT_EQ(text_of(s, "KISI"), QString::number(c.left)) << c.what;
    });
    EXPECT_EQ(prompts.texts(), c.told) << c.what;
    EXPECT_EQ(committed<schema::Fsokar>("WHERE SIC_NUM = 10").size(), c.left) << c.what;
  }
}

TEST_F(Sozkar, ANewDecreeOpensNumberedWithItsPresets) {
  add_code(26, 2, "Rektör Adı");
  add_code(26, 8, "Genel Sekreter Adı");
  add_code(25, 8, "Genel Sekreter");
  // The blanks at the end must be trimmed before the text goes into ATA1, where a single blank
  // separates it from the word that follows.
  add_code(49, 44, "Sözleşmeli personelden memur kadrosuna   ");
  add_code(97, 1, "not iki", "not üç");
  load_lists();
  // Planted to show that this form keeps signatories of its own: it opens with the name from code
  // 26/2, and typing over OAD leaves this value alone.
  state.POL_ADI = "girişin imzacısı";
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    find(s, 10, false);
    // Emptying the number after the search proves that the new decree takes its person from the
    // current list entry and not from the number field.
    s->registry_number()->set_value(0);
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(f->windowTitle(), "   SÖZLEŞMELİ PERSONEL KARARNAME KAYDI (fsokar)");
      expect_fits_screen(f);
      screenshot(f, "sozkar_form.png");
      EXPECT_EQ(text_of(f, "SIC_NUM"), "10") << "the current entry's person";
      // Person 10 has decrees 1 and 2, so the form proposes 3.
      EXPECT_EQ(text_of(f, "KNUM"), "3");
      EXPECT_EQ(text_of(f, "B4_TAR2"), "01/08/2011");
      EXPECT_EQ(text_of(f, "B4_SUR"), "3 Yıl 8 Ay 16 Gün");
      EXPECT_EQ(text_of(f, "KAY_TAR"), today.toString("dd/MM/yyyy"));
      EXPECT_EQ(text_of(f, "YIL"), QString::number(today.year()));
      EXPECT_EQ(text_of(f, "KIM_AC"), "632 SKHK.");
      EXPECT_EQ(text_of(f, "AC1"), "Geçerlilik Tarihi");
      EXPECT_EQ(text_of(f, "AC2"), "Söz.Pers.İşe Baş.Tarihi");
      EXPECT_EQ(text_of(f, "ATA1"), " Sözleşmeli personelden memur kadrosuna atanmasını olurlarınıza ");
      EXPECT_EQ(text_of(f, "ATA2"), "arz ve teklif ederim.");
      EXPECT_EQ(text_of(f, "NOT1"), "Yukarıdaki hizmetleri değerlendirilmiş olup; Terfi Tarihi:");
      EXPECT_EQ(text_of(f, "NOT2"), "not iki");
      EXPECT_EQ(text_of(f, "NOT3"), "not üç");
      EXPECT_EQ(text_of(f, "KAN_MAD1"), "??") << "no law articles";
      EXPECT_EQ(text_of(f, "OAD"), "Rektör Adı");
      EXPECT_EQ(text_of(f, "REKTORA"), "Rektör V.");
      EXPECT_TRUE(child<QCheckBox>(f, "RA")->isChecked());
      EXPECT_EQ(text_of(f, "GAD"), "Genel Sekreter Adı");
      EXPECT_EQ(text_of(f, "GUNVAN"), "Genel Sekreter");
      EXPECT_EQ(text_of(f, "GENSEKA"), "Genel Sekreter a.");
      EXPECT_FALSE(child<QCheckBox>(f, "GA")->isChecked());
      type(f, "OAD", "başka");  // the form's own value
    });
  });
  EXPECT_EQ(state.POL_ADI, "girişin imzacısı") << "the login's signatories stay";
  // With the law articles of code 1/33/58, and without the notes of 1/97/1.
  add_code(33, 58, "madde bir");
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Kodlar::def()) + " SET MANA2 = 'madde iki', MANA3 = 'madde üç' "
                    "WHERE KOD1 = 33", {}), 0);
  ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Kodlar::def()) + " WHERE KOD1 = 97", {}), 0);
  // Calls the presets without a form, on an empty record. The law articles now come from the three
  // texts of one code row. With the notes row gone even NOT1 stays empty, although its sentence is
  // not part of that row's text.
  schema::Fsokar r;
  frame::Lookups lookups(t.db());
  decrees::contract_decree_presets(lookups, r, 10, today);
  EXPECT_EQ(QStringList({r.KAN_MAD1, r.KAN_MAD2, r.KAN_MAD3}), QStringList({"madde bir", "madde iki", "madde üç"}));
  EXPECT_EQ(QStringList({r.NOT1, r.NOT2, r.NOT5}), QStringList({"", "", ""}));
  EXPECT_EQ(decrees::next_contract_decree_number(t.db(), 30), 1);
  // Numbers 1, 2 and 5 leave a gap that must not be filled: the next number is the highest plus
  // one, so 6 and not 3.
  decree(30, 1, "", "");
  decree(30, 2, "", "");
  decree(30, 5, "", "");
  EXPECT_EQ(decrees::next_contract_decree_number(t.db(), 30), 6);
}

TEST_F(Sozkar, MilitaryLengthText) {
  add_code(96, 7, "", "03,05");
  struct Case {
    int status;
    QDate from, to;
    const char* text;
  };
  // The first and third cases have the same dates, so the blank text comes from the status alone;
  // 3 is among the numbers in the 96/7 row and 1 is not. In the second case eight months lead from
  // 5 August to 5 April and three more days to 8 April. Parts that are zero are left out.
  const Case cases[] = {
      {1, {1993, 8, 5}, {1994, 8, 5}, "1 Yıl"},
      {1, {1993, 8, 5}, {1994, 4, 8}, " 8 Ay 3 Gün"},
      {3, {1993, 8, 5}, {1994, 8, 5}, ""},
  };
  for (const Case& c : cases) {
    schema::Fask m;
    m.SIC_NUM = 10;
    m.ASK_KOD = c.status;
    m.BAS_TAR = c.from;
    m.BIT_TAR = c.to;
    ASSERT_EQ(t->add(m), 0);
    schema::Fsokar r;
    r.SIC_NUM = 10;
    frame::Lookups lookups(t.db());
    decrees::fill_contract_decree_from_person(t.db(), lookups, r, today, [](const QString&) {});
    EXPECT_EQ(r.ASK_SUR, c.text) << c.status << " " << c.to.toString().toStdString();
    // The start date is copied even when the status yields no length text.
    EXPECT_EQ(r.ASK_TAR1, c.from);
    // Removes the record so that the next case finds its own and not this one.
    ASSERT_EQ(t->del(m), 0);
  }
}

TEST_F(Sozkar, TheFillTakesThePersonsRecords) {
  add_code(2, 8, "Lisans");
  for (int i = 1; i <= 6; ++i) {
    schema::Fegi e;
    e.SIC_NUM = 30;
    // The three names have 41, 40 and 40 characters, 121 together, so a line built from them
    // cannot fit the width of 100 and has to be cut.
    e.OKU_ADI = QStringLiteral("Okul %1").arg(i) + QString(35, 'x');
    e.FAK_ADI = QString(40, 'f');
    e.BOL_ADI = QString(40, 'b');
    e.BIT_TAR = QDate(1990 + i, 6, 30);
    e.EGI_KOD = 8;
    ASSERT_EQ(t->add(e), 0);
  }
  schema::Fask m;
  m.SIC_NUM = 10;
  m.ASK_KOD = 1;
  m.BAS_TAR = QDate(1993, 8, 5);
  m.BIT_TAR = QDate(1994, 8, 5);
  ASSERT_EQ(t->add(m), 0);
  // Pay grade and step, ODE_DER and ODE_KAD, produce the expected 5/3. An indicator of 1500 is
  // shown, while one of 0 must appear as an empty field. Setting GOR_ALT to 1 adds the sub-unit's
  // name to the unit text.
  set_cadre(10, "KAD_DER = 5, ODE_DER = 5, ODE_KAD = 3, KAZ_DER = 4, KAZ_KAD = 2, EME_DER = 6, EME_KAD = 1, "
                "KHA_GOS = 1500, EME_GOS = 0, GOR_ALT = 1");
  set_cadre(30, "ODE_DER = 9, ODE_KAD = 1");
  struct Case {
    qint64 sic;
    QStringList told;
    const char *ekad, *ygor1, *ygor2, *egor2, *yga, *khagos, *emegos, *unit;
    int knum, education;
  };
  // Person 10 has a military record and person 30 does not, hence the message in the second case
  // only. The last number is the count of education lines: 2 when there are no school records, and
  // 2 + 6 = 8 for the six of person 30.
  const Case cases[] = {
      {10, {}, "Şube Müdürü (GİH )", "Velmora Üniversitesi Hukuk Fakültesi (Öz Gelir)", "  Şube Müdürü (ASİL)",
       "  Şube Müdürü (657 SDMK. 4/B Sözleşmeli Personel)", "5/3", "1500", "", "Hukuk Fakültesi Kamu Hukuku", 3, 2},
      {30, {"Askerlik kaydı bulunamadı.."}, "Memur", "Velmora Üniversitesi Hastane (Döner Sermaye)", "  Memur (ASİL)",
       "  Memur (657 SDMK. 4/B Sözleşmeli Personel)", "9/1", "", "", "Hastane", 1, 8},
  };
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    auto ctx = context();
    decrees::ContractDecreeForm f(ctx, 1, c.sic, std::nullopt);
    press(&f, "BYAR");
    press(&f, "BYAR");  // a second fill: one note still
    EXPECT_EQ(text_of(&f, "EKAD"), c.ekad) << c.sic;
    EXPECT_EQ(text_of(&f, "YKAD"), c.ekad) << c.sic;
    EXPECT_EQ(text_of(&f, "YGOR1"), c.ygor1) << c.sic;
    EXPECT_EQ(text_of(&f, "YGOR2"), c.ygor2) << c.sic;
    EXPECT_EQ(text_of(&f, "EGOR2"), c.egor2) << c.sic;
    EXPECT_EQ(text_of(&f, "YGA"), c.yga) << c.sic;
    EXPECT_EQ(text_of(&f, "EGA"), "") << c.sic;
    EXPECT_EQ(text_of(&f, "KHAGOS_Y"), c.khagos) << c.sic;
    EXPECT_EQ(text_of(&f, "EMEGOS_E"), c.emegos) << c.sic;
    EXPECT_EQ(text_of(&f, "YGA_TAR"), "01/08/2011") << c.sic;
    EXPECT_EQ(text_of(&f, "EGA_TAR"), "01/09/1999") << c.sic << ": the civil-service start";
    EXPECT_EQ(text_of(&f, "B4_TAR1"), "01/09/1999") << c.sic;
    EXPECT_EQ(text_of(&f, "B4_SUR"), "3 Yıl 8 Ay 16 Gün") << c.sic << ": kept after a fill";
    EXPECT_EQ(text_of(&f, "KAR_TAR"), today.toString("dd/MM/yyyy")) << c.sic;
    // The seeded identity numbers repeat the first digit of the registry number, so 10 must give
    // 11 and 30 must give 33.
    EXPECT_EQ(text_of(&f, "TC_NUM").left(2), QString::number(c.sic).left(1).repeated(2)) << c.sic;
    EXPECT_EQ(text_of(&f, "KNUM"), QString::number(c.knum)) << c.sic;
    EXPECT_EQ(text_of(&f, "GOR_ANA_ADI"), c.unit) << c.sic;
    EXPECT_EQ(f.education().size(), c.education) << c.sic;
    // The fill ran twice, so its message is expected twice as well.
    EXPECT_EQ(prompts.texts(), c.told + c.told) << c.sic;
  }
  // Six education rows: four lines of 100, cut from 105.
  auto ctx = context();
  ui::ScriptedPrompts prompts;
  decrees::ContractDecreeForm f(ctx, 1, 30, std::nullopt);
  press(&f, "BYAR");
  EXPECT_EQ(f.education().at(1).size(), decrees::contract_education_width);
  EXPECT_TRUE(text_of(&f, "EGI_D4").startsWith("Okul 4"));
  EXPECT_EQ(text_of(&f, "EGI_D4").size(), 100);
  // The note typed over is replaced, not piled up.
  auto* ygor1 = child<QLineEdit>(&f, "YGOR1");
  ygor1->setText("Velmora Üniversitesi Hastane (Öz Gelir)");
  // setText clears the modified flag and does not emit editingFinished, so both are supplied by
  // hand to imitate typing and leaving the field. The funding note typed here does not belong to
  // the hospital unit, and the form must swap it for the right one.
  ygor1->setModified(true);
  emit ygor1->editingFinished();
  EXPECT_EQ(ygor1->text(), "Velmora Üniversitesi Hastane (Döner Sermaye)");
}

TEST_F(Sozkar, FillRefusalsAndAPersonWithoutCadre) {
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  // Registry number 0 is refused with one message before any record is looked up. The other two
  // expected texts come from the person who has left.
  decrees::ContractDecreeForm none(ctx, 1, 0, std::nullopt);
  press(&none, "BYAR");
  decrees::ContractDecreeForm leaver(ctx, 1, 20, std::nullopt);
  // Stands in for the result of an earlier fill. The person's record is still found, so AD is
  // filled, but without a current cadre YKAD has to be emptied rather than keep this text.
  type(&leaver, "YKAD", "önceki");
  press(&leaver, "BYAR");
  EXPECT_EQ(text_of(&leaver, "YKAD"), "") << "nothing of an earlier fill stays";
  EXPECT_EQ(text_of(&leaver, "AD"), "Ayşe");
  EXPECT_EQ(prompts.texts(), (QStringList{"Sicil No sıfırdan farklı olması gerekir..", "Askerlik kaydı bulunamadı..",
                                          "Bu kişi kayıtlı değildir..."}));
}

TEST_F(Sozkar, SaveAddsOrRefusesAndKeepsTheForm) {
  struct Case {
    const char* what;
    const char* flags;
    std::function<void(QDialog*)> act;
    QString message;  // empty: stored
  };
  // The stored case comes last because the refused ones expect two decrees in the list. An
  // asterisk stands for a message of which the test compares only the beginning.
  const Case cases[] = {
      {"no decree number", "1111", [](QDialog* f) { type(f, "KNUM", "0"); },
       "Sicil No ve Kararname numarası sıfırdan farklı olması gerekir.."},
      {"no add right", "1011", {}, "Kayıt ekleme hakkınız yok.."},
      {"refused by the key", "1111", [](QDialog* f) { type(f, "KNUM", "2"); }, "*"},
      {"stored", "1111", {}, {}},
  };
  for (const Case& c : cases) {
    set_rights(group, c.flags);
    ui::ScriptedPrompts prompts;
    run(10, [&](person::PersonRegisterScreen* s) {
      find(s, 10, false);
      with_form(s, "BEKLE", [&](QDialog* f) {
        // A recognizable value: it shows that a refused save keeps what was typed, and it
        // identifies the stored row at the end.
        type(f, "BIR_TEK", "kalsın");
        // Calling an empty std::function throws, so cases without an action are skipped here.
        if (c.act) c.act(f);
        press(f, "BKABUL");
        EXPECT_EQ(f->isVisible(), !c.message.isEmpty()) << c.what;
        if (f->isVisible()) EXPECT_EQ(text_of(f, "BIR_TEK"), "kalsın") << c.what;
      });
      EXPECT_EQ(listed(s).size(), c.message.isEmpty() ? 3u : 2u) << c.what;
      EXPECT_EQ(text_of(s, "KISI"), c.message.isEmpty() ? "3" : "2") << c.what;
    });
    if (c.message == "*") {
      ASSERT_EQ(prompts.texts().size(), 1) << c.what;
      EXPECT_TRUE(prompts.texts().front().startsWith("40")) << prompts.texts().front().toStdString();
    } else {
      EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.what;
    }
    EXPECT_EQ(committed<schema::Fsokar>("WHERE BIR_TEK = 'kalsın'").size(), c.message.isEmpty() ? 1u : 0u) << c.what;
  }
}

TEST_F(Sozkar, AChangeWritesTheRowOpened) {
  ui::ScriptedPrompts prompts;
  run(10, [&](person::PersonRegisterScreen* s) {
    find(s, 10, false);
    // Withdraws the change right, the third flag, while the screen is already open. The form still
    // opens and the refusal comes at BKABUL, so the right is checked when saving.
    set_rights(group, "1101");
    click_row(s->list(), 1);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      EXPECT_FALSE(child<QPushButton>(f, "BYAR")->isEnabled());
      EXPECT_EQ(text_of(f, "GOR_ANA_ADI"), "Hukuk Fakültesi") << "sub-unit 0: the main unit alone";
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
    });
    set_rights(group, "1111");
    QString opened;
    on_next_dialog([&](QDialog* f) {
      opened = f->windowTitle();
      f->reject();
    });
    double_click_row(s->list(), 1);
    EXPECT_EQ(opened, "   SÖZLEŞMELİ PERSONEL KARARNAME KAYDI (fsokar)") << "a double click is Düzelt";
  });
  EXPECT_EQ(prompts.texts().value(0), "Kayıt düzeltme hakkınız yok..");
  run(10, [&](person::PersonRegisterScreen* s) {
    find(s, 10, false);
    click_row(s->list(), 1);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      type(f, "YKAD", "Şef");
      // Changing KNUM changes part of the key. Number 1 belongs to another decree, so the form
      // stays open and the row stays as it was; 7 is free, and the second press succeeds from the
      // same form.
      type(f, "KNUM", "1");  // taken: refused, nothing moves
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      type(f, "KNUM", "7");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(listed(s), (std::vector<Key>{{10, 1}, {10, 7}}));
    EXPECT_EQ(cell(s, 1, 4), "Şef");
  });
  // Sorted by number, row 0 is the untouched decree 1 and row 1 the one moved from 2 to 7. Its A-7
  // shows that the opened row was updated and no new one was added.
  const auto rows = committed<schema::Fsokar>("WHERE SIC_NUM = 10 ORDER BY KNUM");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].YKAD, "Memur");
  EXPECT_EQ(rows[1].KNUM, 7);
  EXPECT_EQ(rows[1].YKAD, "Şef");
  EXPECT_EQ(rows[1].KAR_NUM, "A-7") << "the decree opened moved";
}

TEST_F(Sozkar, StatementBudget) {
  // Adds 28 decrees to the three seeded ones, 31 in all. With at most two statements for the whole
  // list, names and units cannot be looked up row by row.
  for (qint64 n = 3; n <= 30; ++n) decree(10, n, "", "");
  const qint64 find = statements_of(t.db(), [&] {
    EXPECT_EQ(decrees::load_contract_decrees(t.db(), 0, false).size(), 31u);
  });
  EXPECT_LE(find, 2);
}

}  // namespace
