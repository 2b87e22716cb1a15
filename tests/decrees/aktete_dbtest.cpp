/*
 * Drives the decrees::aktete form against a test database in two ways: through its real window,
 * and through the form value that is opened, loaded and handed to the page or sheet builder. The
 * base fixture stores the code lists, units and people once per test, and both routes read those
 * same records. Window tests enter a staff number and then compare widget texts. Page and sheet
 * tests skip the window, change a few fields of a loaded form, compose the output and look up
 * texts by position or cell. The button test joins the two, going from typed dates to a one-page
 * PDF.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "decrees/aktete.h"
#include "person/screens.h"
#include "platform/report/report.h"
#include "platform/sheet/reader.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "tests/support/page_texts.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/drop_lists.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Shares one set of records between the window tests here and the page tests derived from it.
// Expected texts throughout depend on the values stored in SetUp and person(), so changing one of
// those changes many expectations.
class Aktete : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // The numbers are list and code: (26, 1) and (25, 1) supply the name and title expected in
    // PO_ADI and PO_UNV, while (26, 8) and (25, 8) supply PG_ADI and PG_UNV. Tests later pick
    // entries by the second number.
    add_code(26, 1, "Prof. Dr. Rektör Adı");
    add_code(25, 1, "Rektör");
    add_code(26, 8, "Genel Sekreter Adı");
    add_code(25, 8, "Genel Sekreter");
    add_code(29, 2, "Terfi Tarihi");
    add_code(29, 3, "Gör. Baş. Tarihi");
    add_code(29, 22, "Unvan Değişikliği");
    add_code(30, 4, "Kademe Terfii");
    add_code(32, 25, "2914 Sayılı Kanunun 3. maddesi");
    add_code(2, 5, "Lisans");
    add_title(105, "Doçent", "ÖYS");
    add_title(110, "Araştırma Görevlisi", "ÖYS");
    add_unit(3, 0, 0, "Fen Fakültesi");
    add_unit(3, 2, 0, "Fizik Bölümü");
    add_unit(3, 2, 4, "Katıhal Fiziği");
    // The people differ in how deep their unit goes: 10 and 123456 have all three levels, 20 has
    // ABD 0, and 30 has only the main unit. Person 30 also holds title 110, for which the article
    // lookup is expected to find nothing.
    person(10, "Ali", "Kaya", 3, 2, 4, 105);
    person(20, "Ayşe", "Demir", 3, 2, 0, 105);
    person(30, "Can", "Öz", 3, 0, 0, 110);
    person(123456, "Nur", "Ak", 3, 2, 4, 105);
    add_education(10, "Ege Üniversitesi", "Fen Fakültesi", "Fizik", QDate(1995, 6, 30), 5);
    // This row has no date and is added second, yet the form is expected to show it first, in
    // EGI_D1, ahead of the 1995 row.
    add_education(10, "Lise", "", "Fen", QDate(), 5);
    load_lists();
  }
  void person(qint64 sic, const QString& first, const QString& surname, int ana, int alt, int abd, int title) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    // Pads the number to ten digits behind a leading 1, giving eleven digits that differ per
    // person: 10 becomes 10000000010.
    p.TC_NUM = QStringLiteral("1%1").arg(sic, 10, 10, QLatin1Char('0'));
    p.PER_ADI = first;
    p.SOY_ADI = surname;
    // The trailing blanks are deliberate input: the form must show the place trimmed, as "İzmir".
    p.DOG_YER = "İzmir  ";
    p.DOG_TAR = QDate(1970, 4, 5);
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = ana;
    c.KAD_ALT = alt;
    c.KAD_ABD = abd;
    c.KAD_UNV = c.GOR_UNV = title;
    c.KAD_DER = 3;
    // The three tracks start at different steps (ODE 3/2, KAZ 3/1, EME 2/2), so a value copied
    // from the wrong track shows up in the expectations.
    c.ODE_DER = 3, c.ODE_KAD = 2, c.ODE_TAR = QDate(2020, 3, 15);
    c.KAZ_DER = 3, c.KAZ_KAD = 1, c.KAZ_TAR = QDate(2020, 3, 15);
    c.EME_DER = 2, c.EME_KAD = 2, c.EME_TAR = QDate(2019, 3, 15);
    // Shares its day and month with EME_TAR, 15 March. That match is what lets kind 3 raise the
    // EME step; the test that moves this date to 16 March sees the step stay at 2.
    c.SON_TAR = QDate(2024, 3, 15);
    c.KHA_GOS = 0;
    c.EME_GOS = 1100;
    c.MEC_HIZ = "Mecburi hizmet " + QString::number(sic);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // Changes a stored cadre row before the window is opened. The row is found by SIC_NUM, and put()
  // receives both the row as read and the changed one, so the copy has to be taken before change()
  // runs.
  void set_cadre(qint64 sic, const std::function<void(schema::Fpkad&)>& change) {
    schema::Fpkad c;
    c.SIC_NUM = sic;
    ASSERT_EQ(t->get(c), 0);
    const schema::Fpkad as_read = c;
    change(c);
    ASSERT_EQ(t->put(as_read, c), 0) << t->driver_text().toStdString();
  }
  // Opens the form in its own window and hands it to the steps, so typed values don't carry over
  // from one run to the next.
  void run(const std::function<void(QDialog*)>& steps) {
    with_screen([](frame::ScreenContext& c) { decrees::aktete(c, 0); }, steps);
  }

  static void load(QWidget* s, qint64 sic) { enter(s, "SIC_NUM", QString::number(sic)); }
  static QString field(QWidget* s, const char* name) {
    // Combo boxes are tried first and give their current text, whether chosen or typed; other
    // widgets go through text_of.
    if (auto* d = s->findChild<QComboBox*>(QString::fromLatin1(name))) return d->currentText();
    return text_of(s, QString::fromLatin1(name));
  }
};

// One row of the table test: steps to perform on a freshly opened window, then widget names paired
// with the exact text each must show.
struct Case {
  const char* what;
  std::function<void(QWidget*)> steps;
  std::vector<std::pair<const char*, QString>> expected;
};

TEST_F(Aktete, LoadingAndTheFormsRules) {
  const Case cases[] = {
      {"the window opens with its fixed texts and the signatories",
       [](QWidget*) {},
       {{"PR_RA", "Rektör a."}, {"KIM", "Kendi Kadrosu"}, {"ESKI", "Terfi Tarihi"}, {"PO_ADI", "Prof. Dr. Rektör Adı"},
        {"PO_UNV", "Rektör"}, {"PG_ADI", "Genel Sekreter Adı"}, {"PG_UNV", "Genel Sekreter"}}},
      {"a person fills both posts, the titles, the note and the sentence",
       [](QWidget* s) { load(s, 10); },
       {{"DOG_YER", "İzmir"}, {"DOG_TAR", "05/04/1970"}, {"ADSOY", "Ali Kaya"}, {"TC_NUM", "10000000010"},
        {"BIR_AD11", "Velmora Üniversitesi  Fen Fakültesi"}, {"BIR_AD21", "Velmora Üniversitesi  Fen Fakültesi"},
        {"BIR_AD12", "Fizik Bölümü"}, {"BIR_AD23", "Katıhal Fiziği Anabilim Dalı"}, {"UNV_AD21", "Doçent (ÖYS)"},
        {"UNV_AD12", "Doçent"}, {"ODE_KAD2", "2"}, {"EME_GOS2", "1100"}, {"KHA_GOS", "0"},
        {"NOT1", "Mecburi hizmet 10"}, {"OLUR", "Yukarıda durumu açık olan Ali Kaya `in  `nı olurlarınıza arz ederim."}}},
      {"fewer than five education rows leave blank slots; a row without a date has no dash",
       [](QWidget* s) { load(s, 10); },
       {{"EGI_D1", "Lise  Fen Lisans"}, {"EGI_D2", "Ege Üniversitesi Fen Fakültesi Fizik - 30/06/1995 Lisans"},
        {"EGI_D3", ""}, {"EGI_D5", ""}}},
      {"a second person replaces the loaded fields and keeps the typed ones",
       [](QWidget* s) {
         load(s, 10);
         type(s, "NOT1", "elle");
         type(s, "NOT2", "ikinci not");
         type(s, "YUK_DOK1", "ek");
         // setEditText puts in free text without choosing a row, so this checks that typed
         // entries, not just listed ones, survive loading another person. The sentence in OLUR
         // must then join the new name with the kept manner.
         child<QComboBox>(s, "KIM")->setEditText("Başka Kadro");
         child<QComboBox>(s, "SUR_ATA")->setEditText("Naklen");
         type(s, "DD_TAR", "01/02/2024");
         load(s, 20);
       },
       {{"NOT1", "Mecburi hizmet 20"}, {"ADSOY", "Ayşe Demir"}, {"NOT2", "ikinci not"}, {"YUK_DOK1", "ek"},
        {"KIM", "Başka Kadro"}, {"SUR_ATA", "Naklen"}, {"DD_TAR", "01/02/2024"}, {"PO_ADI", "Prof. Dr. Rektör Adı"},
        {"OLUR", "Yukarıda durumu açık olan Ayşe Demir `in Naklen `nı olurlarınıza arz ederim."}}},
      {"department 0 blanks both department lines",
       [](QWidget* s) { load(s, 20); },
       {{"BIR_AD12", "Fizik Bölümü"}, {"BIR_AD22", "Fizik Bölümü"}, {"BIR_AD13", ""}, {"BIR_AD23", ""}}},
      {"sub-unit 0 leaves the main unit only",
       [](QWidget* s) { load(s, 30); },
       {{"BIR_AD21", "Velmora Üniversitesi  Fen Fakültesi"}, {"BIR_AD22", ""}, {"BIR_AD23", ""}, {"BIR_AD13", ""}}},
      {"ABD 2 names the department alone",
       [](QWidget* s) {
         load(s, 10);
         // The default choice appends "Anabilim Dalı" to the department name. Choosing ABD_2 must
         // rewrite the lines already filled for both posts, not just later loads.
         child<QRadioButton>(s, "ABD_2")->click();
       },
       {{"BIR_AD13", "Katıhal Fiziği"}, {"BIR_AD23", "Katıhal Fiziği"}}},
      {"kind 3 chosen twice raises the steps once; EM on its anniversary (15 March)",
       [](QWidget* s) {
         load(s, 10);
         pick_row(s, "YENI", 3);
         // Repeating the choice proves that steps are counted from the stored ones, not from those
         // on screen: ODE goes from 2 to 3 and would reach 4 if the second pick added again.
         pick_row(s, "YENI", 3);
       },
       {{"ODE_KAD2", "3"}, {"KAZ_KAD2", "2"}, {"EME_KAD2", "3"}, {"ODE_TAR2", "15/03/2024"}, {"EME_TAR2", "15/03/2024"},
        {"YENI", "Gör. Baş. Tarihi"}, {"KAN_MAD", "2914 Sayılı Kanunun 3. maddesi"}}},
      {"the GA date carries to KHA and EM",
       [](QWidget* s) {
         load(s, 10);
         type(s, "ODE_TAR2", "01/09/2024");
         // The date is carried over when editing ends, so the signal is emitted by hand once the
         // text is in place.
         emit child<QLineEdit>(s, "ODE_TAR2")->editingFinished();
       },
       {{"KAZ_TAR2", "01/09/2024"}, {"EME_TAR2", "01/09/2024"}}},
      {"the manner chosen builds the sentence from the person's name",
       [](QWidget* s) {
         load(s, 10);
         pick_row(s, "SUR_ATA", 4);
       },
       {{"OLUR", "Yukarıda durumu açık olan Ali Kaya `in Kademe Terfii `nı olurlarınıza arz ederim."}}},
  };
  for (const Case& c : cases) {
    run([&](QDialog* s) {
      EXPECT_EQ(s->windowTitle(), decrees::aktete_title);
      c.steps(s);
      // EXPECT rather than ASSERT, so one wrong field doesn't hide the others; the case text and
      // widget name identify the failure.
      for (const auto& [name, value] : c.expected) EXPECT_EQ(field(s, name), value) << c.what << ": " << name;
    });
  }
}

TEST_F(Aktete, KindThreeOffTheAnniversaryKeepsTheEmStep) {
  // One day off the 15 March anniversary. The ODE step still rises to 3 and the new EME date still
  // follows SON_TAR, but the EME step keeps its stored 2.
  set_cadre(10, [](schema::Fpkad& c) { c.SON_TAR = QDate(2024, 3, 16); });
  run([&](QDialog* s) {
    load(s, 10);
    pick_row(s, "YENI", 3);
    EXPECT_EQ(field(s, "EME_KAD2"), "2");
    EXPECT_EQ(field(s, "ODE_KAD2"), "3");
    EXPECT_EQ(field(s, "EME_TAR2"), "16/03/2024");
  });
}

TEST_F(Aktete, ATitleWithoutArticlesGivesQuestionMarks) {
  ui::ScriptedPrompts prompts;
  run([&](QDialog* s) {
    load(s, 30);  // title 110
    pick_row(s, "YENI", 22);
    EXPECT_EQ(field(s, "KAN_MAD"), "????");
  });
  EXPECT_EQ(prompts.texts().size(), 1) << "the article lookup says why";
}

TEST_F(Aktete, TheStaffListShowsNumberMarkAndName) {
  run([&](QDialog* s) {
    auto* staff = child<QComboBox>(s, "SIC_NUM");
    EXPECT_EQ(drop_headings(staff), (QStringList{"SİCİL", "", "AD SOYAD"}));
    QStringList ali;
    // The row is searched by its number because the position of a person in the list is not part
    // of what is tested. If 10 is missing, the list stays empty and the size check stops before
    // ali[2] is read.
    for (int r = 0; r < staff->count(); ++r)
      if (drop_row(staff, r).value(0) == "10") ali = drop_row(staff, r);
    ASSERT_EQ(ali.size(), 3);
    EXPECT_TRUE(ali[2].contains("Kaya")) << ali.join('|').toStdString();
  });
}

TEST_F(Aktete, ThePopupWaitsForAPerson) {
  person::register_screens();
  for (qint64 sic : {qint64(0), qint64(10)}) {
    int enabled = 0;
    run([&](QDialog* s) {
      s->show();
      if (sic != 0) load(s, sic);
      // The timer is set before the button is pressed because an open menu holds up that call. It
      // fires while the menu is showing, counts the usable entries and closes the menu so that
      // press() can return.
      QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
          for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isEnabled()) ++enabled;
          menu->close();
        }
      });
      press(s, "BBILGI");
    });
    if (sic == 0) EXPECT_EQ(enabled, 0) << "every entry is inert without a person";
    else EXPECT_GT(enabled, 1) << "the sheet and the person screens act for a person";
  }
}

TEST_F(Aktete, LoadingCostsTheSameStatementsForFewAndManyEducationRows) {
  // Gives person 20 twenty-eight rows against two for person 30. A query per education row would
  // make the two costs differ by 26 statements.
  for (int i = 0; i < 28; ++i) add_education(20, "Okul", "Fakülte", "Bölüm", QDate(1990 + i, 1, 2), 5);
  add_education(30, "Okul", "Fakülte", "Bölüm", QDate(1990, 1, 2), 5);
  add_education(30, "Okul", "Fakülte", "Bölüm", QDate(1991, 1, 2), 5);
  frame::Lookups lookups(t.db(), state.code_lists.get());
  auto cost = [&](qint64 sic) {
    // The opening form is built outside the counted part, so the figure covers loading the person
    // alone.
    decrees::Aktete form = decrees::aktete_opening(lookups);
    return statements_of(t.db(), [&] { decrees::load_aktete_person(t.db(), lookups, state.code_lists.get(), form, sic); });
  };
  cost(10);  // statements a first load prepares are not the education rows' cost
  const qint64 two = cost(30), thirty = cost(20);
  EXPECT_EQ(two, thirty);
  EXPECT_LE(thirty, 4);
}

// ------------------------------------------------------------------ the page

class AktetePage : public Aktete {
 protected:
  // Produces a filled form without a window, through the same opening and loading calls, for tests
  // that go on to change its fields and compose a page.
  decrees::Aktete loaded(qint64 sic) {
    frame::Lookups lookups(t.db(), state.code_lists.get());
    decrees::Aktete f = decrees::aktete_opening(lookups);
    decrees::load_aktete_person(t.db(), lookups, state.code_lists.get(), f, sic);
    return f;
  }
  // Where a band item at (left, top) of the form lands on the page.
  static void expect_at(const std::vector<PageText>& texts, const QString& text, int left, int top) {
    // Offsets are relative to the page body. The left edge may differ by 3 units, while the text
    // may sit up to 170 below the given top: a top of 583 accepts 583 to 753.
    const PageText* t = find_text(texts, text);
    ASSERT_TRUE(t) << "not printed: " << text.toStdString();
    const report::Report r = decrees_report();
    const QRect body = r.page.body();
    EXPECT_NEAR(t->at.x(), body.left() + left, 3) << text.toStdString();
    EXPECT_GE(t->at.y(), body.top() + top) << text.toStdString();
    EXPECT_LE(t->at.y(), body.top() + top + 170) << text.toStdString();
  }
  // The texts of the form row at `top`, right of `from`.
  static QStringList row_texts(const std::vector<PageText>& texts, int top, int from) {
    const QRect body = decrees_report().page.body();
    QStringList out;
    for (const PageText& t : texts)
      if (t.at.y() >= body.top() + top && t.at.y() <= body.top() + top + 170 && t.at.x() >= body.left() + from - 3)
        out << t.text;
    return out;
  }
  static report::Report decrees_report();
};

// Supplies the page body from which positions are measured. These margins have to agree with those
// of the composed form, otherwise the expected offsets would all be shifted.
report::Report AktetePage::decrees_report() {
  report::Report r;
  r.page.margins = QMarginsF(3, 8, 3, 8);
  return r;
}

TEST_F(AktetePage, TheComposedFormPrintsItsFieldsInTheirPlaces) {
  decrees::Aktete f = loaded(123456);
  // Sets values that loading leaves open, so the page has a report date, one new date and a
  // changed KHA figure to show. The other new dates stay null and must print as blanks.
  f.DD_TAR = QDate(2024, 5, 6);
  f.ODE_TAR2 = QDate(2024, 3, 15);
  f.KHA_GOS2 = "250";
  const report::Pages pages = decrees::compose_promotion_report(f, "Ege Üniversitesi Fen Fakültesi Fizik");
  const auto texts = page_texts(pages);
  expect_at(texts, "Sicil Numarası ...: VLM - 123456", 94, 583);
  expect_at(texts, "Adı ve Soyadı ... : Nur Ak", 2448, 583);
  expect_at(texts, "Doğum Yeri ve Tarihi ... : İzmir  -  05/04/1970", 94, 833);
  expect_at(texts, "Ege Üniversitesi Fen Fakültesi Fizik", 1354, 1115);
  expect_at(texts, "Doçent (ÖYS)", 2458, 1448);
  expect_at(texts, "3/2", 2719, 2531);
  expect_at(texts, "250", 6771, 2531);
  expect_at(texts, "15/03/2024", 2531, 2771);
  expect_at(texts, "06/05/2024", 6583, 354);
  expect_at(texts, "Mecburi hizmet 123456", 1292, 6448);
  expect_at(texts, "Uygundur", 2771, 7823);
  // The old KHA_GOS of 0 prints nothing, the empty new KHA and EM dates nothing.
  EXPECT_TRUE(row_texts(texts, 4542, 6700).empty()) << row_texts(texts, 4542, 6700).join('|').toStdString();
  EXPECT_EQ(row_texts(texts, 2771, 2531), QStringList{"15/03/2024"});
}

TEST_F(AktetePage, TheSignatoriesFollowRaAndGa) {
  struct Sig {
    bool on;
    QString second, third;
  };
  // Both switches are flipped together. Off, each block is a name and its title; on, a line ending
  // in "a." comes first and the title moves down one row. PGEN_ACI is filled in both rounds, which
  // shows that GA decides whether it is printed.
  for (const Sig& s : {Sig{false, "Rektör", ""}, Sig{true, "Rektör a.", "Rektör"}}) {
    decrees::Aktete f = loaded(10);
    f.RA = f.GA = s.on;
    f.PGEN_ACI = "Rektör Yardımcısı a.";
    const auto texts = page_texts(decrees::compose_promotion_report(f, {}));
    expect_at(texts, "Prof. Dr. Rektör Adı", 2771, 8313);
    expect_at(texts, s.second, 2771, 8490);
    if (s.on) expect_at(texts, s.third, 2771, 8646);
    expect_at(texts, s.on ? "Rektör Yardımcısı a." : "Genel Sekreter", 5760, 7708);
    if (s.on) expect_at(texts, "Genel Sekreter", 5760, 7875);
    EXPECT_EQ(row_texts(texts, 8646, 2771), s.on ? QStringList{s.third} : QStringList{}) << "nothing under the title";
  }
}

TEST_F(Aktete, TheButtonsComposeSetTheReportDateAndPrintOnePage) {
  SessionPrinter printer;
  const QString pdf = output_folder() + "aktete.pdf";
  QDir().mkpath(output_folder());
  // The output is redirected to a file before the window opens, so the print button at the end
  // writes a PDF that can be inspected.
  printer.to_pdf(pdf);
  run([&](QDialog* s) {
    load(s, 10);
    // The two dates differ by a day so that DOK_TAR reveals which one was used: TERO_2 must give 1
    // October from EME_TAR2, TERO_1 must give 2 October from ODE_TAR2.
    type(s, "EME_TAR2", "01/10/2024");
    type(s, "ODE_TAR2", "02/10/2024");
    child<QRadioButton>(s, "TERO_2")->click();
    kept_screenshot(s, "aktete.png");
    EXPECT_EQ(printer_choice_title(child<QWidget>(s, "NOT2")), QString::fromUtf8(ui::printer_choice_caption));
    press(s, "BKABUL");
    EXPECT_EQ(state.DOK_TAR, QDate(2024, 10, 1)) << "TERO 2: the new EM date";
    child<QRadioButton>(s, "TERO_1")->click();
    QString preview;
    // The handler is registered before the press, since the preview is a dialog that has to be
    // answered while the button's action is still running.
    on_next_dialog([&](QDialog* d) {
      preview = d->windowTitle();
      EXPECT_EQ(child<QLineEdit>(d, "TOSA")->text(), "1 -1") << "the form is one page";
      d->reject();
    });
    press(s, "BGORUNTU");
    EXPECT_EQ(preview, decrees::aktete_preview_title);
    EXPECT_EQ(state.DOK_TAR, QDate(2024, 10, 2));
    on_next_dialog([&](QDialog* d) { press(d, "BKABUL"); });
    press(s, "BYAZDIR");
  });
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "nothing printed";
  // The newline after /Page keeps the /Pages tree node out of the count, leaving the page objects
  // themselves.
  EXPECT_EQ(f.readAll().count("/Type /Page\n") + 0, 1);
}

TEST_F(Aktete, TheSheetIsReadBackCellByCell) {
  frame::Lookups lookups(t.db(), state.code_lists.get());
  decrees::Aktete f = decrees::aktete_opening(lookups);
  decrees::load_aktete_person(t.db(), lookups, state.code_lists.get(), f, 10);
  // RA is on and GA is left as opened, so one sheet shows both layouts: three lines in D39 to D41,
  // and an empty F35 below the other signatory.
  f.RA = true;
  f.DD_TAR = QDate(2024, 5, 6);
  f.ODE_TAR2 = QDate(2024, 3, 15);
  const sheet::Workbook book = decrees::build_promotion_sheet(f);
  const QString path = output_folder() + "aktete.xlsx";
  QDir().mkpath(output_folder());
  // write_xlsx returns an error text, so an empty string means the file was written.
  ASSERT_EQ(book.write_xlsx(path), "");
  const sheet::ReadResult r = sheet::read_first_sheet(path);
  ASSERT_TRUE(r.ok());
  // These are the texts read back from the saved file. A figure of 0 appears here as "0", as in
  // F14 and F21, whereas the printed page leaves an old KHA_GOS of 0 blank.
  const std::pair<const char*, QString> cells[] = {
      {"A1", "T.C. VELMORA ÜNİVERSİTESİ"},
      {"A3", "Sicil Numarası ..: 10"},
      {"C3", "Adı ve Soyadı ..: Ali Kaya"},
      {"A4", "Doğum Yeri ve Tarihi ..: İzmir - 05/04/1970"},
      {"C5", "Lise  Fen Lisans"},
      {"C6", "Ege Üniversitesi Fen Fakültesi Fizik - 30/06/1995 Lisans"},
      {"C7", ""},
      {"D10", "Doçent (ÖYS)"},
      {"D11", "Velmora Üniversitesi  Fen Fakültesi Fizik Bölümü"},
      {"D12", "Katıhal Fiziği Anabilim Dalı Doçent  "},  // the empty extra text and term keep their blanks
      {"B14", "3"},
      {"D14", "3/2"},
      {"F14", "0"},
      {"H14", "1100"},
      {"D15", "15/03/2024"},
      {"E15", ""},
      {"F21", "0"},
      {"B22", "Terfi Tarihi"},
      {"D23", "Kendi Kadrosu"},
      {"B28", "Mecburi hizmet 10"},
      {"F33", "Genel Sekreter Adı"},
      {"F34", "Genel Sekreter"},
      {"F35", ""},
      {"D36", "Uygundur"},
      {"D37", "06/05/2024"},
      {"D39", "Prof. Dr. Rektör Adı"},
      {"D40", "Rektör a."},
      {"D41", "Rektör"},
  };
  for (const auto& [cell, value] : cells) {
    const sheet::Range at(QString::fromLatin1(cell));
    EXPECT_EQ(r.grid.text(at.first_row(), at.first_column()).toStdString(), value.toStdString()) << cell;
  }
  const sheet::Worksheet& ws = book.sheet();
  // Rows 14 and 21 hold step pairs such as "3/2", which a spreadsheet could take for a date unless
  // the cell is formatted as text. Row 13 serves as the contrast, and columns 2 to 8 are B to H.
  const auto text_format = ws.style_at(14, 2).number_format;
  EXPECT_NE(text_format, ws.style_at(13, 2).number_format) << "the track rows only are text";
  for (int column = 2; column <= 8; ++column) {
    EXPECT_EQ(ws.style_at(14, column).number_format, text_format) << "row 14, column " << column;
    EXPECT_EQ(ws.style_at(21, column).number_format, text_format) << "row 21, column " << column;
  }
  EXPECT_EQ(decrees::promotion_sheet_file_name(f), "aktete-10");
}

}  // namespace
