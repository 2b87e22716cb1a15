#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "cards/card_pictures.h"
#include "cards/identity_cards.h"
#include "cards/labels/roll_labels.h"
#include "platform/ui/controls.h"
#include "reports/cadre/report_frame.h"
#include "platform/db/status.h"
#include "platform/report/page_view.h"
#include "platform/ui/prompt.h"
#include "tests/support/card_records.h"
#include "tests/support/office.h"
#include "tests/support/page_texts.h"
#include "tests/support/person_records.h"
#include "tests/support/photos.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace cards;

namespace {

class IdentityCards : public CardRecords {
 protected:
  void SetUp() override {
    CardRecords::SetUp();
    add_unit(2, 0, 0, "Fen Fakültesi", 1, 1);
    add_unit(2, 1, 0, "Fizik Bölümü", 2, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 3, 1);
    add_title(102, "Doçent");
    add_title(103, "Yardımcı Doçent");
    add_title(104, "Öğretim Görevlisi");
    add_title(110, "Uzman");
    add_title(260, "Sözleşmeli Teknisyen");
    add_code(6, 2, "A Rh+");
  }
  // A person with the register fields of a card, blood group A Rh+ unless told otherwise.
  void card_person(qint64 sic, const QString& first, const QString& surname, int blood = 2, bool dated = true) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.PER_ADI = first;
    p.SOY_ADI = surname;
    p.TC_NUM = QString::number(10000000000 + sic);
    p.EME_NUM = "E" + QString::number(sic);
    p.BAB_ADI = "Hasan";
    p.ANA_ADI = "Ayşe";
    p.DOG_YER = "Konya";
    p.NUF_IL = "Konya";
    p.NUF_ILC = "Meram";
    p.MAH_KOY = "Yaka Mah.";
    p.SER_NUM = "A12B345678";
    p.NUF_SER = "K07";
    p.NUF_NUM = "456789";
    p.SSK_NUM = "SSK" + QString::number(sic);
    p.SIR_NUM = "12";
    p.AIL_NUM = "7";
    p.CILT_NO = 33;
    p.KAN_KOD = blood;
    if (dated) {
      p.DOG_TAR = QDate(1970, 3, 5);
      p.VER_TAR = QDate(2001, 11, 30);
    }
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  // Cadre unit and title, duty unit and title; a leaver's record in fterk.
  void cadre(qint64 sic, int kad_ana, int kad_alt, int kad_unv, int gor_ana, int gor_unv, bool active = true) {
    // The working flag is not tested.
    add_card_cadre({sic, kad_unv, gor_unv, {kad_ana, kad_alt, 0}, {gor_ana, 0, 0}, 2}, active);
  }
  // The staff the cases share: 7, 12345 and 123456 active, 900 a leaver.
  void staff() {
    card_person(7, "Ali", "Yılmaz");
    cadre(7, 5, 0, 103, 5, 0);
    card_person(12345, "Berna", "Kaya", 0, false);
    cadre(12345, 2, 1, 104, 2, 104);
    card_person(123456, "Cem", "Demir");
    cadre(123456, 2, 0, 102, 2, 110);
    card_person(900, "Deniz", "Ak");
    cadre(900, 2, 0, 102, 5, 103, false);
    load_lists();
  }
  CardFound find(qint64 sic, int fak1 = 1, int fak2 = 99, int unv1 = 100, int unv2 = 109) {
    CardSearch s;
    s.sic_num = sic;
    s.FAK1 = fak1;
    s.FAK2 = fak2;
    s.UNV1 = unv1;
    s.UNV2 = unv2;
    s.titles_allowed = academic_titles;
    return find_card_people(t.db(), s);
  }
  std::vector<CardRow> rows_of(const CardFound& f, const RowFiller& fill) {
    return card_rows(f.people, CardNames(state.code_lists.get()), fill);
  }
  // Opens a card screen and runs `steps` on it.
  void on_screen(void (*open)(frame::ScreenContext&), const std::function<void(QDialog*)>& steps) {
    with_screen([&](frame::ScreenContext& c) { open(c); }, steps);
  }
  static ui::ListBox* card_list(QDialog* d) { return child<ui::ListBox>(d, "KIMLIKLISTE"); }
  static report::PageView* view(QDialog* d) { return d->findChild<report::PageView*>(); }
  static QStringList row_numbers(QDialog* d) {
    QStringList out;
    ui::ListModel* m = card_list(d)->list();
    for (int i = 0; i < m->size(); ++i) out << m->display_text(i, 1) + ":" + m->display_text(i, 2);
    return out;
  }
  // The registry texts on the fronts of the prepared cards.
  static QStringList card_numbers(const report::Pages& pages) {
    QStringList out;
    for (int i = 0; i < pages.count(); ++i)
      for (const PageText& p : page_texts(pages, i))
        if (p.text.startsWith("ÜN.SİC.NO")) out << p.text.mid(p.text.indexOf("VLM")).trimmed();
    return out;
  }
};

TEST_F(IdentityCards, TheFindReadsOnePersonOrTheRangesInOneStatement) {
  staff();
  struct Case {
    const char* what;
    qint64 sic;
    int unv2;
    QStringList rows;  // registry text | title | position | unit
  };
  const Case cases[] = {
      {"title 103 gets Dr., duty 0 a member", 7, 109, {"VLM - 000007|Yardımcı Doçent Dr.|Öğretim Üyesi|Hukuk Fakültesi"}},
      {"title 104 plain, duty 104 a lecturer", 12345, 109, {"VLM - 012345|Öğretim Görevlisi|Öğretim Elemanı|Fen Fakültesi"}},
      {"a leaver never gets Dr.", 900, 109, {"VLM - 000900|Doçent|Öğretim Üyesi|Hukuk Fakültesi"}},
      {"the ranges in cadre unit order", 0, 109,
       {"VLM - 123456|Doçent Dr.|Öğretim Elemanı|Fen Fakültesi", "VLM - 012345|Öğretim Görevlisi|Öğretim Elemanı|Fen Fakültesi",
        "VLM - 000007|Yardımcı Doçent Dr.|Öğretim Üyesi|Hukuk Fakültesi"}},
      {"a title bound above 109 finds nothing", 0, 110, {}},
  };
  for (const Case& c : cases) {
    CardFound f;
    // One statement; PostgreSQL prepares it on its first use in a session.
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { f = find(c.sic, 1, 99, 100, c.unv2); })) << c.what;
    EXPECT_EQ(f.code, 0) << c.what;
    EXPECT_EQ(f.not_found, 0) << c.what;
    QStringList got;
    for (const CardRow& r : rows_of(f, kimbasaka_row))
      got << QStringList{r[F::SIC_NUM], r[F::KAD_UNV], r[F::GOR_UNV], r[F::HIZ_ADI]}.join("|");
    EXPECT_EQ(got, c.rows) << c.what;
  }
  const CardFound missing = find(4444);
  EXPECT_TRUE(missing.people.empty());
  EXPECT_EQ(missing.not_found, 4444);
}

TEST_F(IdentityCards, TheRegisterFieldsOfTheRowsAndTheAdministrativeRules) {
  staff();
  card_person(42, "Elif", "Uzunismailoğulları");
  cadre(42, 5, 0, 260, 5, 260);
  card_person(43, "Fikret", "Su");
  cadre(43, 5, 0, 260, 5, 260, false);
  load_lists();
  const CardRow seven = rows_of(find(7), kimbasaka_row).at(0);
  EXPECT_EQ(seven[F::DOG_YER_YIL], "Konya  - 05/03/1970");
  EXPECT_EQ(seven[F::VER_TAR], "30/11/2001");
  EXPECT_EQ(seven[F::KAN_GUR], "A Rh+");
  EXPECT_EQ(seven[F::NUF_IL_ILC], "Konya - Meram");
  EXPECT_EQ(QStringList({seven[F::CILT], seven[F::SAYFA], seven[F::KUTUK]}), QStringList({"33", "12", "7"}));
  const CardRow undated = rows_of(find(12345), kimbasaka_row).at(0);
  EXPECT_EQ(undated[F::DOG_YER_YIL], "Konya");
  EXPECT_EQ(undated[F::VER_TAR], "");
  EXPECT_EQ(undated[F::KAN_GUR], "") << "blood group 0";

  const CardRow contract = rows_of(find(42), kimbasida_row).at(0);
  EXPECT_EQ(QStringList({contract[F::KAD_UNV], contract[F::GOR_UNV], contract[F::HIZ_ADI], contract[F::CAL_BIR],
                         contract[F::SSK_NUM]}),
            QStringList({"Sözleşmeli Personel", "Sözleşmeli Teknisyen", "Hukuk Fakültesi", "", "SSK42"}));
  const CardRow left = rows_of(find(43), kimbasida_row).at(0);
  EXPECT_EQ(QStringList({left[F::KAD_UNV], left[F::GOR_UNV], left[F::HIZ_ADI]}),
            QStringList({"Sözleşmeli Teknisyen", "", ""}));

  const CardRow stock = rows_of(find(42), kimbas2_row).at(0);
  EXPECT_EQ(stock[F::SIC_NUM], "VLM - 00042");
  EXPECT_EQ(stock[F::SOY_ADI], "Uzunismailoğulla");
  EXPECT_EQ(QStringList({stock[F::SAYFA], stock[F::KUTUK]}), QStringList({"7", "12"})) << "SIR_NUM 12, AIL_NUM 7";
  EXPECT_EQ(QStringList({stock[F::KAD_UNV], stock[F::GOR_UNV]}), QStringList({"Sözleşmeli Teknisyen", "Sözleşmeli Teknisyen"}));
  EXPECT_EQ(rows_of(find(123456), kimbas2_row).at(0)[F::SIC_NUM], "VLM - 123456");

  // The administrative screens search their own titles: no bound of the academic ones.
  CardSearch s;
  s.FAK1 = 5;
  s.FAK2 = 5;
  s.UNV1 = 250;
  s.UNV2 = 270;
  EXPECT_EQ(find_card_people(t.db(), s).people.size(), 1u);
}

TEST_F(IdentityCards, AFailingFindShowsTheRuntimesText) {
  staff();
  ASSERT_EQ(t->exec("DROP TABLE " + t->table_ref(schema::Pnk::def())), 0) << t->driver_text().toStdString();
  const CardFound f = find(0);
  ASSERT_NE(f.code, 0);
  ui::ScriptedPrompts prompts;
  on_screen(kimbasaka, [&](QDialog* d) {
    press(d, "BBUL");
    EXPECT_EQ(card_list(d)->list()->size(), 0);
  });
  EXPECT_EQ(prompts.texts(), QStringList{db::code_shown(f.code)});
}

TEST_F(IdentityCards, ANumberWithoutARecordAddsNoRowAndSaysSo) {
  staff();
  ui::ScriptedPrompts prompts;
  on_screen(kimbasaka, [&](QDialog* d) {
    enter(d, "SIC_NUM", "4444");
    press(d, "BBUL");
    EXPECT_EQ(card_list(d)->list()->size(), 0);
  });
  EXPECT_EQ(prompts.texts(), QStringList{"4444 sicil nolu kişi sistemde yoktur.."});
}

TEST_F(IdentityCards, PrintRangesPagesAndTheRowEditsOnTheWindow) {
  for (int i = 1; i <= 5; ++i) {
    card_person(i, "Ad" + QString::number(i), "Soyad");
    cadre(i, 2, 0, 104, 2, 104);
  }
  load_lists();
  state.report.UNV1 = 100;
  state.report.UNV2 = 109;
  on_screen(kimbasaka, [&](QDialog* d) {
    press(d, "BBUL");
    ASSERT_EQ(card_list(d)->list()->size(), 5);
    // The find marks nothing and chooses no row: "ATA" changes nothing, range 3 prepares no card.
    type(d, "KAD_UNV", "Profesör");
    press(d, "BKAD_UNV");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(card_list(d)->list()->display_text(i, 6), "Öğretim Görevlisi") << i;
    struct Case {
      const char* radio;
      int ss1, ss2;
      QStringList cards;
      QStringList said = {};
    };
    const Case cases[] = {{"BAS2", 3, 99, {"VLM - 000003", "VLM - 000004", "VLM - 000005"}},
                          {"BAS2", 4, 2, {}, {"satır aralığını kontrol ediniz.."}},
                          {"BAS1", 0, 0, {"VLM - 000001", "VLM - 000002", "VLM - 000003", "VLM - 000004", "VLM - 000005"}},
                          {"BAS3", 0, 0, {}}};
    for (const Case& c : cases) {
      press(d, c.radio);
      child<QSpinBox>(d, "SS1")->setValue(c.ss1);
      child<QSpinBox>(d, "SS2")->setValue(c.ss2);
      ui::ScriptedPrompts prompts;
      press(d, "BHAZIR");
      EXPECT_EQ(card_numbers(view(d)->pages()), c.cards) << c.radio << " " << c.ss1 << "-" << c.ss2;
      EXPECT_EQ(prompts.texts(), c.said) << c.radio << " " << c.ss1 << "-" << c.ss2;
    }
    // Marked rows, by Ctrl and the mouse.
    click_row(card_list(d), 1);
    click_row(card_list(d), 3, Qt::ControlModifier);
    press(d, "BAS3");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BHAZIR"); })) << "preparing reads nothing";
    EXPECT_EQ(card_numbers(view(d)->pages()), QStringList({"VLM - 000002", "VLM - 000004"}));
    // "YAZ" sends the prepared cards to the session's printer.
    QTemporaryDir out;
    {
      SessionPrinter printer;
      printer.to_pdf(out.filePath("yaz.pdf"));
      press(d, "YAZ");
    }
    if (have_poppler()) EXPECT_EQ(pdf_page_count(out.filePath("yaz.pdf")), 2);
    EXPECT_EQ(view(d)->page(), 1);
    press(d, "BONCESAYFA");
    EXPECT_EQ(view(d)->page(), 2) << "previous on page 1 shows the last";
    press(d, "BSONRASAYFA");
    EXPECT_EQ(view(d)->page(), 1) << "next on the last shows page 1";

    // "ATA" writes the entry into the row the clerk chose.
    click_row(card_list(d), 1);
    press(d, "BKAD_UNV");
    EXPECT_EQ(card_list(d)->list()->display_text(1, 6), "Profesör");

    // "Satır Sil" on row 2 of 4 leaves 1, 2, 3.
    click_row(card_list(d), 4);
    choose_in_next_menu("Satır Sil");
    right_click_row(card_list(d), 4);
    ASSERT_EQ(card_list(d)->list()->size(), 4);
    choose_in_next_menu("Satır Sil");
    right_click_row(card_list(d), 1);
    EXPECT_EQ(row_numbers(d), QStringList({"1:VLM - 000001", "2:VLM - 000003", "3:VLM - 000004"}));

    // A second find drops the edits and the deletions.
    press(d, "BBUL");
    EXPECT_EQ(card_list(d)->list()->size(), 5);
    EXPECT_EQ(card_list(d)->list()->display_text(1, 6), "Öğretim Görevlisi");
    child<QSpinBox>(d, "SS1")->setValue(3);
  });
  EXPECT_EQ(state.report.SS1, 3);
  on_screen(emebas, [&](QDialog* d) { EXPECT_EQ(child<QSpinBox>(d, "SS1")->value(), 3) << "the next screen starts there"; });
}

TEST_F(IdentityCards, TheLabelScreensSetTheSharedRangesTheNextScreenStartsFrom) {
  staff();
  state.report = {};
  auto open_labels = [](const labels::RollKind& kind) {
    return [&kind](frame::ScreenContext& c) { cadre::open_report(c, labels::roll_decl(kind)); };
  };
  with_screen(open_labels(labels::akdeti_kind()), [&](QDialog* d) {
    EXPECT_EQ(QList<int>({state.report.UNV1, state.report.UNV2, state.report.FAK1, state.report.FAK2}),
              QList<int>({101, 109, 1, 50}))
        << "set at open";
    pick_row(d, "UNV1", 102);
    pick_row(d, "UNV2", 104);
    pick_row(d, "FAK1", 2);
    pick_row(d, "FAK2", 5);
  });
  on_screen(kimbas2, [&](QDialog* d) {
    for (const auto& [name, code] : {std::pair{"UNV1", 102}, {"UNV2", 104}, {"FAK1", 2}, {"FAK2", 5}})
      EXPECT_EQ(ui::chosen_code(child<QComboBox>(d, name)), code) << name;
  });
  with_screen(open_labels(labels::idaeti_kind()), [&](QDialog* d) {
    EXPECT_EQ(ui::chosen_code(child<QComboBox>(d, "UNV1")), 200) << "its own range at open";
  });
  EXPECT_EQ(QList<int>({state.report.UNV1, state.report.UNV2}), QList<int>({200, 300}));
}

TEST_F(IdentityCards, TheStockCardLoadsItsEntriesFromTheChosenRowAndPrintsNothingUnchosen) {
  staff();
  state.report.FAK1 = 2;
  state.report.FAK2 = 2;
  state.report.UNV1 = 100;
  state.report.UNV2 = 300;
  on_screen(kimbas2, [&](QDialog* d) {
    EXPECT_EQ(state.report.FAK1, 2) << "no preset of the units";
    press(d, "BBUL");
    ASSERT_EQ(card_list(d)->list()->size(), 2);
    press(d, "BHAZIR");
    EXPECT_EQ(view(d)->count(), 0) << "no print range chosen";
    click_row(card_list(d), 0);
    EXPECT_EQ(text_of(d, "KAD_UNV"), "Doçent");
    EXPECT_EQ(text_of(d, "GOR_UNV"), "Uzman");
    type(d, "HIZ_ADI", "Rektörlük");
    press(d, "BATA");
    EXPECT_EQ(card_list(d)->list()->display_text(0, 8), "Rektörlük");
  });
}

TEST_F(IdentityCards, CollarCardsTwoAPageWithTheNameInBlue) {
  staff();
  card_person(8, "Ayşegül", "Karabekiroğlu");
  cadre(8, 2, 0, 260, 2, 260);
  card_person(9, "Emre", "Su");
  cadre(9, 2, 1, 260, 5, 260);
  card_person(10, "Filiz", "Ok");
  cadre(10, 5, 0, 260, 2, 260);
  load_lists();
  EXPECT_EQ(rows_of(find(7), kimbas5_row).at(0)[F::SIC_NUM], "VLM - 00007");
  EXPECT_EQ(rows_of(find(123456), kimbas5_row).at(0)[F::SIC_NUM], "VLM - 123456") << "six digits whole";
  state.report.UNV1 = 100;
  state.report.UNV2 = 109;
  report::Pages pages;
  on_screen(kimbas5, [&](QDialog* d) {
    expect_fits_screen(d);
    EXPECT_EQ(child<QComboBox>(d, "UNV1")->currentData().toInt(), 201);
    EXPECT_EQ(child<QComboBox>(d, "UNV2")->currentData().toInt(), 299);
    EXPECT_TRUE(child<QRadioButton>(d, "BAS1")->isChecked()) << "\" Tüm Liste\" preset";
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
    EXPECT_EQ(row_numbers(d), QStringList({"1:VLM - 00008", "2:VLM - 00009", "3:VLM - 00010"})) << "administrative staff only";
    press(d, "BHAZIR");
    pages = view(d)->pages();
    screenshot(d, "kimbas5.png");
  });
  EXPECT_EQ(state.report.UNV1, 201);
  on_screen(kimbas2, [&](QDialog* d) {
    EXPECT_EQ(child<QComboBox>(d, "UNV1")->currentData().toInt(), 201) << "the next card screen starts there";
  });
  ASSERT_EQ(pages.count(), 2) << "two cards a page, the third on its own";
  EXPECT_EQ(pages.setup.size(), QSize(8604, 5000));
  // Each card at its band: the number, the name cut to 14, the duty title and the unit.
  const std::vector<PageText> texts = page_texts(pages, 0);
  struct Place {
    const char* text;
    int x, y;
  };
  const Place places[] = {{"VLM - 00008", 21 + 427, 104 + 1073},      {"Ayşegül Karabe", 21 + 427, 104 + 1240},
                          {"Sözleşmeli Teknisyen", 21 + 427, 104 + 1406}, {"Fen Fakültesi", 21 + 427, 104 + 1573},
                          {"2002", 21 + 1302, 104 + 802},             {"VLM - 00009", 21 + 427, 2208 + 104 + 1073},
                          {"Hukuk Fakültesi", 21 + 427, 2208 + 104 + 1573}};
  for (const Place& p : places) {
    const PageText* found = nullptr;
    for (const PageText& t : texts)
      if (t.text.trimmed() == QString::fromUtf8(p.text) && t.at.y() > p.y && t.at.y() < p.y + 200) found = &t;
    ASSERT_NE(found, nullptr) << p.text;
    EXPECT_NEAR(found->at.x(), p.x, 5) << p.text;
  }
  EXPECT_NE(find_text(page_texts(pages, 1), "VLM - 00010"), nullptr);
  // The university's name is blue in the page image on both cards, the name lines are not.
  const QImage img = report::page_image(pages, 0, QSize(8604 / 4, 5000 / 4));
  auto blue_in = [&](QRect r) {
    for (int y = r.top() / 4; y <= r.bottom() / 4; ++y)
      for (int x = r.left() / 4; x <= r.right() / 4; ++x)
        if (const QColor c = img.pixelColor(x, y); c.blue() > 150 && c.red() < 80 && c.green() < 80) return true;
    return false;
  };
  for (int card = 0; card < 2; ++card) {
    const int top = 104 + card * 2208;
    EXPECT_TRUE(blue_in(QRect(21 + 1000, top + 385, 990, 240))) << card;
    EXPECT_TRUE(blue_in(QRect(21 + 990, top + 594, 900, 240))) << card;
    EXPECT_FALSE(blue_in(QRect(21 + 427, top + 1240, 1604, 167))) << card;
  }
  EXPECT_FALSE(card_picture("log2.bmp").isNull());
  if (have_poppler()) {
    QTemporaryDir dir;
    ASSERT_TRUE(report::write_pdf(pages, dir.filePath("yaka.pdf")));
    EXPECT_EQ(pdf_page_count(dir.filePath("yaka.pdf")), 2);
    const QString first = pdf_page_text(dir.filePath("yaka.pdf"), 1);
    EXPECT_EQ(first.count("VELMORA"), 2) << first.toStdString();
    EXPECT_EQ(first.count("ÜNİVERSİTESİ"), 2) << first.toStdString();
  }
}

TEST_F(IdentityCards, CardsInPdfStandWhereTheirLayoutsPutThem) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  staff();
  ASSERT_TRUE(save_photo(123456, Qt::darkGreen));
  const std::vector<CardRow> rows = rows_of(find(0), kimbasaka_row);  // 123456, 12345, 7
  const report::Pages pages = card_pages(kimbasaka_decl().layout, rows, {0, 1, 2});
  ASSERT_EQ(pages.count(), 3);
  EXPECT_EQ(pages.setup.size(), QSize(8906, 5000));
  const std::vector<PageText> texts = page_texts(pages, 2);
  struct Place {
    const char* text;
    int x, y;  // the item's top left corner
  };
  const Place places[] = {{"ADI / NAME : Ali", 1021, 625},
                          {"UNVANI / TITLE : Yardımcı Doçent Dr.", 1021, 1031},
                          {"ÜN.SİC.NO / OFF.REG.NO : VLM - 000007", 1021, 1615},
                          {"NÜFUS KAYIT ÖRNEĞİ", 1063, 2125 + 83},
                          {"DOĞUM YERİ / YILI : Konya  - 05/03/1970", 94, 2125 + 281},
                          {"BABA ADI : Hasan             ANNE ADI : Ayşe", 94, 2125 + 448},
                          {"MAH/KÖY : Yaka Mah.    KAN GRUBU : A Rh+", 94, 2125 + 781},
                          {"CİLT : 33          SAYFA : 12        KÜTÜK : 7", 94, 2125 + 938},
                          {"EMEKLİLİK SİC. NO : E7          TC.NO : 10000000007", 94, 2125 + 1406}};
  for (const Place& p : places) {
    const PageText* found = nullptr;
    for (const PageText& t : texts)
      if (t.text.trimmed() == QString::fromUtf8(p.text)) found = &t;
    ASSERT_NE(found, nullptr) << p.text;
    EXPECT_NEAR(found->at.x(), p.x, 5) << p.text;
    EXPECT_GT(found->at.y(), p.y) << p.text << ": the baseline within its box";
    EXPECT_LT(found->at.y(), p.y + 200) << p.text;
  }
  // Read back from the PDF: the back after the front, each page a card.
  QTemporaryDir dir;
  const QString pdf = dir.filePath("cards.pdf");
  ASSERT_TRUE(report::write_pdf(pages, pdf));
  EXPECT_EQ(pdf_page_count(pdf), 3);
  const QString third = pdf_page_text(pdf, 3);
  EXPECT_LT(third.indexOf("VLM - 000007"), third.indexOf("NÜFUS KAYIT ÖRNEĞİ")) << third.toStdString();
  EXPECT_TRUE(third.contains("VERİLİŞ TARİHİ : 30/11/2001")) << third.toStdString();
  const QSizeF points = pdf_page_points(pdf);
  EXPECT_NEAR(points.width(), 8906 * 72.0 / 1000, 2);
  EXPECT_NEAR(points.height(), 5000 * 72.0 / 1000, 2);

  // The photo of 123456 fills its area on page 1; 12345 has none and leaves it white.
  const QSize px(8906 / 10, 5000 / 10);
  const QImage with = report::page_image(pages, 0, px), without = report::page_image(pages, 1, px);
  const QPoint photo(31 / 10 + 938 / 20, 729 / 10 + 1208 / 20);
  EXPECT_NE(with.pixelColor(photo), QColor(Qt::white));
  EXPECT_EQ(without.pixelColor(photo), QColor(Qt::white));
}

TEST_F(IdentityCards, TheRetiredCardHasDarkRedHeadingsAndItsOwnBackLines) {
  staff();
  const std::vector<CardRow> rows = rows_of(find(7), emebas_row);
  const report::Pages pages = card_pages(emebas_decl().layout, rows, {0});
  const std::vector<PageText> texts = page_texts(pages, 0);
  EXPECT_NE(find_text(texts, "EMEKLİ PERSONEL KİMLİK KARTI"), nullptr);
  bool mah = false, card = false;
  for (const PageText& t : texts) {
    mah = mah || t.text.trimmed() == "MAH./KÖY.: Yaka Mah.   KAN GRB : A Rh+";
    card = card || t.text.trimmed() == "NÜFUS CÜZDAN SERİ - NO : A12B345678";
  }
  EXPECT_TRUE(mah);
  EXPECT_TRUE(card);
  // The heading's letters are dark red in the page image, the name lines black.
  const QImage img = report::page_image(pages, 0, QSize(8906 / 4, 5000 / 4));
  auto has = [&](QRect r, auto pick) {
    for (int y = r.top() / 4; y <= r.bottom() / 4; ++y)
      for (int x = r.left() / 4; x <= r.right() / 4; ++x)
        if (pick(img.pixelColor(x, y))) return true;
    return false;
  };
  auto dark_red = [](QColor c) { return c.red() > 90 && c.green() < 40 && c.blue() < 40; };
  EXPECT_TRUE(has(QRect(1000, 73, 2375, 219), dark_red));
  EXPECT_FALSE(has(QRect(1021, 625, 2698, 135), dark_red));
  EXPECT_FALSE(card_picture("Velmora.jpg").isNull());
}

TEST_F(IdentityCards, TheWindowsFitTheScreen) {
  staff();
  state.report.UNV1 = 100;
  state.report.UNV2 = 109;
  on_screen(kimbasida, [&](QDialog* d) {
    QStringList buttons;
    for (const char* b : {"BKAD_UNV", "BGOR_UNV", "BHIZ_ADI", "BCAL_BIR"}) buttons << child<QPushButton>(d, b)->text();
    EXPECT_EQ(buttons, QStringList({"ATA", "ATA", "ATA", "ÇALIŞ.BİRİM"}));
  });
  const report::Pages stock = card_pages(kimbas2_decl().layout, rows_of(find(7), kimbas2_row), {0});
  EXPECT_EQ(stock.setup.size(), QSize(8604, 5000)) << "the stock card's body";
  for (auto open : {kimbasaka, kimbasida, kimbas2, emebas})
    on_screen(open, [&](QDialog* d) {
      expect_fits_screen(d);
      press(d, "BBUL");
      press(d, "BAS1");
      press(d, "BHAZIR");
      screenshot(d, d->windowTitle().section(' ', -2, -2) + ".png");
    });
}

}  // namespace
