#include <gtest/gtest.h>

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "cards/card_pictures.h"
#include "cards/doctor_rule.h"
#include "cards/faculty_cards.h"
#include "platform/report/page_view.h"
#include "platform/ui/prompt.h"
#include "tests/support/office.h"
#include "tests/support/card_records.h"
#include "tests/support/page_texts.h"
#include "tests/support/photos.h"
#include "tests/support/session_printer.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace cards;

namespace {

class FacultyCards : public CardRecords {
 protected:
  void SetUp() override {
    CardRecords::SetUp();
    add_unit(5, 0, 0, "Ziraat Fakültesi", 1, 1);
    add_unit(5, 2, 0, "Bahçe Bitkileri Bölümü", 2, 1);
    add_unit(5, 2, 3, "Meyve Yetiştiriciliği", 3, 1);
    add_unit(5, 4, 0, "Ziraat Fakültesi", 4, 1);
    add_unit(6, 0, 0, "Rektörlük", 5, 1);
    add_unit(6, 1, 0, "Personel Daire Başkanlığı", 6, 1);
    add_title(102, "Doçent");
    add_title(104, "Öğretim Görevlisi");
    add_title(150, "Uzman");
    add_title(250, "Memur");
    add_title(260, "Şef");
  }
  // A person and a cadre record: cadre title and unit, duty title and unit.
  void staff(qint64 sic, const QString& first, int kad_unv, int gor_unv, std::array<int, 3> duty,
             std::array<int, 3> cadre_unit = {5, 0, 0}, bool active = true) {
    add_person(sic, QString::number(20000000000 + sic), first, "Toprak");
    add_card_cadre({sic, kad_unv, gor_unv, cadre_unit, duty}, active);
  }
  void levels(qint64 sic, std::initializer_list<int> codes) {
    int year = 1990;
    for (int code : codes) add_education(sic, "Okul", "Fakülte", "Bölüm", QDate(year++, 6, 30), code);
  }
  CardFound find(qint64 sic, int unv1 = 100, int unv2 = 109, RangeColumns columns = RangeColumns::cadre,
                 bool (*allowed)(int, int) = academic_titles) {
    CardSearch s;
    s.sic_num = sic;
    s.FAK1 = 1;
    s.FAK2 = 99;
    s.UNV1 = unv1;
    s.UNV2 = unv2;
    s.columns = columns;
    s.titles_allowed = allowed;
    s.doctor = true;
    CardFound f;
    // One statement, the education test inside; PostgreSQL prepares it on its first use.
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { f = find_card_people(t.db(), s); })) << sic;
    EXPECT_EQ(f.code, 0);
    return f;
  }
  std::vector<CardRow> rows_of(const CardFound& f, const RowFiller& fill) {
    return card_rows(f.people, CardNames(state.code_lists.get()), fill);
  }
  static QString line(const CardRow& r) {
    return QStringList{r[F::SIC_NUM], r[F::KAD_UNV], r[F::DRR], r[F::HIZ_ADI], r[F::ABD_ADI], r[F::OGUYEL]}.join("|");
  }
  static ui::ListBox* card_list(QDialog* d) { return child<ui::ListBox>(d, "KIMLIKLISTE"); }
  static report::PageView* image(QDialog* d, const char* name) {
    for (report::PageView* v : d->findChildren<report::PageView*>())
      if (v->findChild<QWidget*>(name)) return v;
    return nullptr;
  }
  // The names on the fronts of the prepared cards, in page order.
  static QStringList card_names(const report::Pages& pages) {
    QStringList out;
    for (int i = 0; i < pages.count(); ++i)
      for (const PageText& p : page_texts(pages, i))
        if (p.text.endsWith("Toprak")) out << p.text.section(' ', 0, 0);
    return out;
  }
};

TEST_F(FacultyCards, TheDoctorRuleIsReadWithTheFindForEveryRow) {
  struct Case {
    const char* what;
    qint64 sic;
    std::initializer_list<int> levels;
    const char* drr;
  };
  const Case cases[] = {{"bachelor and medicine", 11, {8, 11}, "Dr."},
                        {"two bachelors", 12, {8, 9}, ""},
                        {"no education rows", 13, {}, ""},
                        {"a doctorate", 14, {15}, "Dr."},
                        {"a medical speciality", 15, {13, 14}, "Dr."}};
  for (const Case& c : cases) {
    staff(c.sic, "Kişi" + QString::number(c.sic), 104, 104, {5, 0, 0});
    levels(c.sic, c.levels);
  }
  load_lists();
  QStringList range;
  for (const CardRow& r : rows_of(find(0), zakd_row)) range << r[F::SIC_NUM] + ":" + r[F::DRR];
  QStringList want;
  for (const Case& c : cases) {
    EXPECT_EQ(rows_of(find(c.sic), zakd_row).at(0)[F::DRR], c.drr) << c.what;
    EXPECT_EQ(rows_of(find(c.sic), zida_row).at(0)[F::DRR], c.drr) << c.what;
    want << QString("%1:%2").arg(c.sic, 6, 10, QChar('0')).arg(c.drr);
  }
  EXPECT_EQ(range, want);
  // The leaver's find reads the rule too.
  staff(16, "Ayrılan", 102, 102, {5, 0, 0}, {5, 0, 0}, false);
  levels(16, {15});
  EXPECT_EQ(rows_of(find(16), zakd_row).at(0)[F::DRR], "Dr.");
}

TEST_F(FacultyCards, TheAcademicCardsTitleUnitAndPositionLines) {
  staff(1, "Ali", 150, 102, {5, 0, 0});          // duty title 102 over cadre 150, main unit only
  levels(1, {8, 15});
  staff(2, "Can", 104, 104, {5, 2, 3});          // a department of a sub-unit
  staff(3, "Ece", 104, 104, {5, 2, 0});          // a sub-unit of its own name
  staff(4, "Gül", 104, 104, {5, 4, 0});          // a sub-unit named as its main unit
  staff(5, "Ilgın", 104, 104, {5, 0, 3});        // a department without a sub-unit
  staff(6, "Kaan", 102, 104, {6, 0, 0}, {5, 2, 3}, false);  // a leaver: the cadre unit and title
  load_lists();
  struct Case {
    qint64 sic;
    const char* line;
  };
  const Case cases[] = {
      {1, "000001|Doçent|Dr.|Ziraat Fakültesi|Öğretim Üyesi|"},
      {2, "000002|Öğretim Görevlisi||Ziraat Fakültesi|Meyve Yetiştiriciliği A.D.|Öğretim Elemanı"},
      {3, "000003|Öğretim Görevlisi||Ziraat Fakültesi|Bahçe Bitkileri Bölümü|Öğretim Elemanı"},
      {4, "000004|Öğretim Görevlisi||Ziraat Fakültesi|Öğretim Elemanı|"},
      {5, "000005|Öğretim Görevlisi||Ziraat Fakültesi||Öğretim Elemanı"},
      {6, "000006|Doçent||Ziraat Fakültesi|Meyve Yetiştiriciliği A.D.|Öğretim Elemanı"},
  };
  for (const Case& c : cases) EXPECT_EQ(line(rows_of(find(c.sic), zakd_row).at(0)), c.line) << c.sic;
  const CardRow one = rows_of(find(1), zakd_row).at(0);
  EXPECT_EQ(one[F::AD_SOY], "Ali Toprak");
  EXPECT_EQ(one[F::TC_NUM], "20000000001");
  EXPECT_EQ(card_pages(zakd_decl().layout, {one}, {0}).count(), 1);
  EXPECT_NE(find_text(page_texts(card_pages(zakd_decl().layout, {one}, {0})), "Doçent Dr."), nullptr);
}

TEST_F(FacultyCards, TheAdministrativeCardsTitleBoundsAndDutyUnits) {
  staff(21, "Deniz", 250, 250, {6, 1, 0}, {5, 0, 0});
  staff(22, "Eren", 260, 260, {5, 0, 0}, {6, 0, 0});
  staff(23, "Fatma", 104, 104, {5, 0, 0});
  load_lists();
  struct Case {
    int unv1, unv2;
    QStringList found;
  };
  const Case cases[] = {{250, 250, {}}, {199, 299, {}}, {200, 300, {}}, {200, 299, {"000022", "000021"}}};
  for (const Case& c : cases) {
    QStringList got;
    for (const CardRow& r : rows_of(find(0, c.unv1, c.unv2, RangeColumns::duty, faculty_administrative_titles), zida_row))
      got << r[F::SIC_NUM];
    EXPECT_EQ(got, c.found) << c.unv1 << "-" << c.unv2;
  }
  const CardRow deniz = rows_of(find(21), zida_row).at(0);
  EXPECT_EQ(line(deniz), "000021|Memur||Rektörlük|Personel Daire Başkanlığı|");
  EXPECT_EQ(rows_of(find(22), zida_row).at(0)[F::ABD_ADI], "") << "no duty sub-unit";
}

TEST_F(FacultyCards, PairsOfPagesTheHeaderSortAndTheNote) {
  staff(31, "Zehra", 104, 104, {5, 0, 0});
  staff(32, "Mehmet", 104, 104, {5, 0, 0});
  staff(33, "Ayla", 104, 104, {5, 0, 0});
  load_lists();
  state.report.UNV1 = 100;
  state.report.UNV2 = 109;
  with_screen([](frame::ScreenContext& c) { zakd(c); }, [&](QDialog* d) {
    EXPECT_EQ(child<QLabel>(d, "NOTE")->text(), doctor_note);
    press(d, "BBUL");
    ASSERT_EQ(card_list(d)->list()->size(), 3);
    press(d, "BAS1");
    press(d, "BHAZIR");
    report::PageView* upper = image(d, "RESIM");
    report::PageView* lower = image(d, "RESIM2");
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(text_of(d, "OOO"), "3 (1 - 2)");
    EXPECT_EQ(QStringList({QString::number(upper->page()), QString::number(lower->page())}), QStringList({"1", "2"}));
    EXPECT_EQ(card_names(upper->pages()), QStringList({"Zehra", "Mehmet", "Ayla"}));
    press(d, "BSS");
    EXPECT_EQ(text_of(d, "OOO"), "3 (3 - 4)");
    EXPECT_EQ(upper->page(), 3);
    EXPECT_EQ(lower->count(), 0) << "RESIM2 empty past the last page";
    press(d, "BSS");
    EXPECT_EQ(text_of(d, "OOO"), "3 (1 - 2)");
    EXPECT_EQ(lower->page(), 2);

    // A sort by the name: the cards follow it, the row numbers stay with their rows.
    click_header(card_list(d)->header(), 3);
    QStringList numbers;
    for (int i = 0; i < 3; ++i) numbers << card_list(d)->list()->display_text(i, 1);
    EXPECT_EQ(numbers, QStringList({"3", "2", "1"}));
    press(d, "BHAZIR");
    EXPECT_EQ(card_names(upper->pages()), QStringList({"Ayla", "Mehmet", "Zehra"}));
    // The marked rows print in the sorted order; the edits reach the sorted row.
    click_row(card_list(d), 0);
    type(d, "KAD_UNV", "Profesör");
    press(d, "BKAD_UNV");
    click_row(card_list(d), 2, Qt::ControlModifier);
    press(d, "BAS2");
    press(d, "BHAZIR");
    EXPECT_EQ(card_names(upper->pages()), QStringList({"Ayla", "Zehra"}));
    EXPECT_NE(find_text(page_texts(upper->pages(), 0), "Profesör"), nullptr);
    EXPECT_EQ(text_of(d, "OOO"), "2 (1 - 2)");
  });
}

TEST_F(FacultyCards, TheWindowsFitTheScreen) {
  staff(41, "Deniz", 104, 104, {5, 2, 3});
  staff(42, "Eren", 250, 250, {5, 2, 0});
  load_lists();
  EXPECT_FALSE(card_picture("zakd1.jpg").isNull());
  EXPECT_EQ(card_picture("zida2.jpg").size(), QSize(980, 638));
  struct Window {
    void (*open)(frame::ScreenContext&);
    int unv1, unv2;
  };
  for (const Window& w : {Window{zakd, 100, 109}, Window{zida, 200, 299}}) {
    state.report.UNV1 = w.unv1;
    state.report.UNV2 = w.unv2;
    with_screen([&w](frame::ScreenContext& c) { w.open(c); }, [&](QDialog* d) {
      expect_fits_screen(d);
      press(d, "BBUL");
      EXPECT_EQ(card_list(d)->list()->size(), 1);
      press(d, "BAS1");
      press(d, "BHAZIR");
      screenshot(d, d->windowTitle().section(' ', -2, -2) + ".png");
    });
  }
}

TEST_F(FacultyCards, ATypedZeroOrATextThatIsNoNumberFindsNobody) {
  staff(41, "Deniz", 250, 250, {5, 2, 0});
  load_lists();
  state.report.UNV1 = 200;
  state.report.UNV2 = 299;
  for (void (*open)(frame::ScreenContext&) : {zida, girbas}) {
    with_screen([open](frame::ScreenContext& c) { open(c); }, [&](QDialog* d) {
      press(d, "BBUL");
      ASSERT_EQ(card_list(d)->list()->size(), 1) << "the blank field searches the ranges";
      for (const char* typed : {"0", "12a", " 0 "}) {
        enter(d, "SIC_NUM", typed);
        press(d, "BBUL");
        EXPECT_EQ(card_list(d)->list()->size(), 0) << d->windowTitle().toStdString() << " '" << typed << "'";
      }
    });
  }
}

// The entry card: the duty unit and the duty title bound its find.
TEST_F(FacultyCards, TheEntryCardFindsByDutyUnitAndDutyTitle) {
  staff(51, "Deniz", 250, 260, {5, 2, 0}, {6, 0, 0});
  levels(51, {8, 13});
  staff(52, "Eren", 104, 250, {6, 0, 0});          // an academic cadre on an administrative duty
  staff(53, "Fatma", 250, 104, {5, 0, 0});         // the other way round: not an entry card's
  staff(54, "Gül", 260, 250, {6, 1, 0}, {5, 0, 0}, false);  // a leaver
  load_lists();
  auto girbas_line = [](const CardRow& r) {
    return QStringList{r[F::SIC_NUM], r[F::AD_SOY], r[F::GOR_UNV], r[F::DRR], r[F::HIZ_ADI], r[F::ABD_ADI]}.join("|");
  };
  struct Case {
    int unv1, unv2;
    QStringList found;
  };
  const Case cases[] = {{250, 250, {}},
                        {199, 299, {}},
                        {200, 300, {}},
                        {200, 299,
                         {"000051|Deniz Toprak|Şef|Dr.|Ziraat Fakültesi|Bahçe Bitkileri Bölümü",
                          "000052|Eren Toprak|Memur||Rektörlük|"}}};
  for (const Case& c : cases) {
    QStringList got;
    for (const CardRow& r : rows_of(find(0, c.unv1, c.unv2, RangeColumns::duty_titles, faculty_administrative_titles),
                                    girbas_row))
      got << girbas_line(r);
    EXPECT_EQ(got, c.found) << c.unv1 << "-" << c.unv2;
  }
  EXPECT_EQ(girbas_line(rows_of(find(54), girbas_row).at(0)), "000054|Gül Toprak|Memur||Rektörlük|Personel Daire Başkanlığı")
      << "the leaver's record";
  EXPECT_TRUE(rows_of(find(54), girbas_row).at(0)[F::KAD_UNV].isEmpty());
}

TEST_F(FacultyCards, TheEntryCardPrintsTheChosenRowFromItsTypedLines) {
  staff(61, "Deniz", 250, 260, {5, 2, 0});
  levels(61, {15});
  staff(62, "Eren", 250, 250, {6, 0, 0});
  load_lists();
  ASSERT_TRUE(save_photo(61, Qt::darkGreen));
  state.report.UNV1 = 200;
  state.report.UNV2 = 299;
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { girbas(c); }, [&](QDialog* d) {
    expect_fits_screen(d);
    EXPECT_EQ(child<QLabel>(d, "NOTE")->text(), doctor_note);
    EXPECT_TRUE(child<QWidget>(d, "BAS")->isHidden()) << "no print range";
    EXPECT_EQ(d->findChild<QWidget*>("BSS"), nullptr);
    report::PageView* front = image(d, "RESIM");
    report::PageView* back = image(d, "RESIM2");
    ASSERT_TRUE(front && back);
    press(d, "BHAZIR");
    EXPECT_EQ(prompts.last_text(), "Listeden bir satır seçiniz..");
    EXPECT_EQ(front->count(), 0) << "nothing prepared without a row";

    press(d, "BBUL");
    ASSERT_EQ(card_list(d)->list()->size(), 2);
    EXPECT_EQ(text_of(d, "WAD_SOY"), "Eren Toprak") << "the row the find selected last";
    click_row(card_list(d), 0);
    EXPECT_EQ(text_of(d, "WAD_SOY"), "Deniz Toprak");
    EXPECT_EQ(text_of(d, "WUNVAN"), "Şef");
    EXPECT_EQ(text_of(d, "WBIRIM"), "Ziraat Fakültesi");
    EXPECT_EQ(card_list(d)->list()->display_text(0, 5), "Dr.");
    type(d, "WSERBEST", "Otopark A-12");
    // The replacements change the row, not the card's typed lines.
    const std::pair<const char*, const char*> replacements[] = {
        {"HIZ_ADI", "Kütüphane"}, {"GOR_UNV", "Şef Yardımcısı"}, {"ABD_ADI", "Arşiv"}};
    for (const auto& [entry, text] : replacements) {
      type(d, entry, text);
      press(d, QString("B") + entry);
    }
    EXPECT_EQ(card_list(d)->list()->display_text(0, 4), "Şef Yardımcısı");
    EXPECT_EQ(card_list(d)->list()->display_text(0, 6), "Kütüphane");
    EXPECT_EQ(card_list(d)->list()->display_text(0, 7), "Arşiv");
    EXPECT_EQ(text_of(d, "WBIRIM"), "Ziraat Fakültesi");

    press(d, "BHAZIR");
    ASSERT_EQ(front->count(), 1) << "the front and the back of one card share page 1";
    EXPECT_EQ(front->page(), 1);
    EXPECT_EQ(back->count(), 0) << "the right image shows page 2 only when there is one";
    const std::vector<PageText> texts = page_texts(front->pages(), 0);
    for (const char* line : {"Deniz Toprak", "Şef", "Ziraat Fakültesi", "Otopark A-12", "000061"})
      EXPECT_NE(find_text(texts, line), nullptr) << line;
    EXPECT_EQ(find_text(texts, "Eren Toprak"), nullptr) << "only the chosen row";
    EXPECT_EQ(find_text(texts, "Şef Dr."), nullptr) << "the card's title is the typed title";
    const QImage page = report::page_image(front->pages(), 0, QSize(8906 / 10, 5000 / 10));
    const QColor photo = page.pixelColor((10 + 63 + 495) / 10, (10 + 563 + 672) / 10);
    EXPECT_TRUE(photo.green() > 80 && photo.red() < 50 && photo.blue() < 50) << "the photo of the chosen row";

    // "YAZ" prints the card last prepared: the other row now, front and back.
    click_row(card_list(d), 1);
    EXPECT_EQ(text_of(d, "WSERBEST"), "Otopark A-12") << "the free line stays as typed";
    click_row(card_list(d), 0);
    EXPECT_EQ(text_of(d, "WBIRIM"), "Kütüphane") << "selected again, the row's replaced unit";
    click_row(card_list(d), 1);
    press(d, "BHAZIR");
    QTemporaryDir out;
    {
      SessionPrinter printer;
      printer.to_pdf(out.filePath("girbas.pdf"));
      press(d, "YAZ");
    }
    if (have_poppler()) {
      EXPECT_EQ(pdf_page_count(out.filePath("girbas.pdf")), 1);
      const QString first = pdf_page_text(out.filePath("girbas.pdf"), 1);
      EXPECT_TRUE(first.contains("Eren Toprak") && first.contains("000062")) << first.toStdString();
      EXPECT_FALSE(first.contains("Deniz")) << first.toStdString();
    }
    screenshot(d, "girbas.png");
  });
}

}  // namespace
