/*
 * Drives the union membership letter screen against a test database holding people 51 to 55, whose
 * memberships sit on the edges around today. The steps given to run work on the open dialog and
 * read it back by widget name. Entering a number looks a person up, BKOY moves that person into
 * the list, BSIL takes a row out and BWORD writes the document. Fields and list rows live in that
 * one dialog, so the order of steps inside a run matters.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPlainTextEdit>

#include "forms/senuye.h"
#include "platform/text/pictures.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/form_screens.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

const QDate today = QDate::currentDate();

class SenuyeScreen : public FormScreens {
 protected:
  void SetUp() override {
    FormScreens::SetUp();
    add_code(95, 63, "903.63", "Sendika Üyeliği");
    add_code(25, 11, "Şube Müdürü (Akademik)");
    add_code(26, 11, "Fatma Erdoğdu");
    add_code(39, 1, "Eğitim-Bir-Sen", "Genel Merkez ANKARA");
    add_title(50, "Memur");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 1, 0, "Temel Bilimler");
    const char* names[] = {"Ayşe", "Cem", "Çelik", "Deniz", "Emre"};
    // Person 51 gets the eleven-digit identity number 51515151510, which is 51 five times and a
    // closing 0; the printed page test looks for exactly that value.
    for (int k = 0; k < 5; ++k) {
      add_person(51 + k, QString::number(51 + k).repeated(5) + "0", names[k], "Üye");
      add_cadre(51 + k, 5, 5, 50);
    }
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_ALT = 1 WHERE SIC_NUM = 51"), 0);
    // A membership counts as current when it began before today and ends after today or has no
    // end. So 51 and 53 have one, 52 (begins today) and 54 (ends today) have none, and of the two
    // open rows of 55 the one with the later start wins.
    membership(51, today.addDays(-1), {}, "Yesterday");
    membership(52, today, {}, "Today");
    membership(53, today.addYears(-1), today.addDays(1), "Tomorrow");
    membership(54, today.addYears(-1), today, "EndsToday");
    membership(55, QDate(2019, 1, 1), {}, "Older");
    membership(55, QDate(2021, 1, 1), {}, "Newer");
    load_lists();
  }
  // A null date in to means a membership without an end. A failing ASSERT leaves just this helper,
  // so SetUp goes on with its next row.
  void membership(qint64 n, const QDate& from, const QDate& to, const QString& name) {
    schema::Fsen s;
    s.SIC_NUM = n;
    s.UYE_TAR = from;
    s.SON_TAR = to;
    s.AD = name;
    s.UYE_NO = "N" + QString::number(n);
    ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
  }
  static ui::ListBox* list(QDialog* w) { return child<ui::ListBox>(w, "LST"); }
  // Reads the cells in displayed order, which is what lets the tests see a sort or the lack of
  // one.
  static QStringList column(QDialog* w, int c) {
    QStringList out;
    for (int i = 0; i < list(w)->list()->size(); ++i) out << list(w)->list()->display_text(i, c);
    return out;
  }
  void add(QDialog* w, qint64 n) {
    enter(w, "SIC_NUM", QString::number(n));
    press(w, "BKOY");
  }
};

TEST_F(SenuyeScreen, OpensWithItsDefaults) {
  run("senuye", [&](QDialog* w) {
    EXPECT_EQ(w->windowTitle(), QString(40, ' ') + "SENDİKA ÜYELİĞİ ( 49 - senuye )");
    const QString body = text_of(w, "TEXT1");
    EXPECT_TRUE(body.startsWith("      Üniversitemiz nin Rektörlüğümüze göndermiş olduğu 21.04.2010 gün ve")) << body.toStdString();
    for (const char* part : {" 4 adet \"Kamu Görevlileri Sendikalarına Üyelik Formu\" ilişikte", "%0,5 (Binde Beş) oranında",
                             "İş Bankası Üniversite Şubesi  nolu hesaba", "ŞB.030.2010/157 sayılı",
                             "Bilgilerinizi ve gereğini arz ederim."})
      EXPECT_TRUE(body.contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(text_of(w, "NER1"), "İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA");
    EXPECT_EQ(text_of(w, "OAD"), "Fatma Erdoğdu") << "the name from the names' row";
    EXPECT_EQ(text_of(w, "OUNVAN"), "Şube Müdürü (Akademik)");
    expect_fits_screen(w);
    screenshot(w, "senuye.png");
  });
}

TEST_F(SenuyeScreen, TheCurrentMembershipOfAnEntry) {
  struct Case {
    qint64 n;
    QString name, start, end;
  } cases[] = {
      // Day and month in two places each (the "d6" picture).
      {51, "Yesterday", today.addDays(-1).toString("dd/MM/yyyy"), ""},
      {52, "", "", ""},
      {53, "Tomorrow", today.addYears(-1).toString("dd/MM/yyyy"), today.addDays(1).toString("dd/MM/yyyy")},
      {54, "", "", ""},
      {55, "Newer", "01/01/2021", ""},
  };
  run("senuye", [&](QDialog* w) {
    // One dialog serves the five people in turn. The empty results of 52 and 54 follow people with
    // a membership, so they also prove that a lookup clears the previous person's fields.
    for (const Case& c : cases) {
      type(w, "SIC_NUM", QString::number(c.n));
      EXPECT_TRUE(sends_at_most(t.db(), 4, [&] { key(child<QWidget>(w, "SIC_NUM"), Qt::Key_Return); }));
      EXPECT_EQ(text_of(w, "SEN_AD"), c.name) << c.n;
      EXPECT_EQ(text_of(w, "UYE_TAR"), c.start) << c.n;
      EXPECT_EQ(text_of(w, "SON_TAR"), c.end) << c.n;
    }
    EXPECT_EQ(text_of(w, "ADSOY"), "Emre Üye");
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Memur");
    EXPECT_EQ(text_of(w, "FAK_ADI"), "Tıp Fakültesi");
  });
}

TEST_F(SenuyeScreen, AddsRemovalsTheDuplicateAndTheSort) {
  ui::ScriptedPrompts prompts;
  run("senuye", [&](QDialog* w) {
    for (qint64 n : {53, 51, 52}) add(w, n);
    EXPECT_EQ(text_of(w, "ADET"), "3");
    EXPECT_TRUE(text_of(w, "TEXT1").contains(" 3 adet "));
    EXPECT_EQ(text_of(w, "SIC_NUM"), "");
    EXPECT_EQ(text_of(w, "ADSOY"), "");
    EXPECT_EQ(column(w, 0), (QStringList{"53", "51", "52"}));
    EXPECT_EQ(column(w, 4), (QStringList{"Tıp Fakültesi", "Tıp Fakültesi", "Tıp Fakültesi"}));

    // 55 is looked up but not added, which leaves Newer on the screen. 52 has no current
    // membership, so reading it would have blanked SEN_AD.
    enter(w, "SIC_NUM", "55");
    EXPECT_EQ(text_of(w, "SEN_AD"), "Newer");
    enter(w, "SIC_NUM", "52");
    EXPECT_EQ(prompts.texts(), QStringList{"52 nolu personel listede mevcuttur.."}) << "the last row is compared too";
    EXPECT_EQ(text_of(w, "SEN_AD"), "Newer") << "the membership is not read for a duplicate";

    click_header(list(w)->header(), 6);
    EXPECT_EQ(column(w, 0), (QStringList{"53", "51", "52"})) << "SENDİKA does not sort";
    click_header(list(w)->header(), 3);
    EXPECT_EQ(column(w, 3), (QStringList{"Ayşe Üye", "Cem Üye", "Çelik Üye"}));

    // After the sort by name, row 1 is 52. In the order of adding, row 1 was 51, so deleting by
    // that position would leave 53 and 52 instead of 51 and 53.
    click_row(list(w), 1);
    press(w, "BSIL");
    EXPECT_EQ(column(w, 0), (QStringList{"51", "53"}));
    EXPECT_EQ(text_of(w, "ADET"), "2");
    EXPECT_TRUE(text_of(w, "TEXT1").contains(" 2 adet "));
  });
}

TEST_F(SenuyeScreen, TheListStopsAtTheTemplatesRows) {
  ui::ScriptedPrompts prompts;
  run("senuye", [&](QDialog* w) {
    // BKOY is pressed with no number entered: blank rows are accepted and do not count as
    // duplicates of one another, so twenty presses fill the list and the twenty-first is refused.
    for (int k = 0; k < forms::senuye_rows; ++k) press(w, "BKOY");
    EXPECT_TRUE(prompts.texts().isEmpty());
    press(w, "BKOY");
    EXPECT_EQ(prompts.texts(), QStringList{"Listeye en fazla 20 personel eklenebilir.."});
    EXPECT_EQ(list(w)->list()->size(), forms::senuye_rows);
    EXPECT_EQ(text_of(w, "ADET"), "20");
  });
}

TEST_F(SenuyeScreen, TheDocumentIsNamedAfterTheFirstPerson) {
  ui::ScriptedPrompts prompts;
  run("senuye", [&](QDialog* w) {
    pick_index(w, "SEN_ADI", 1);
    pick_index(w, "HIZ_ADI", 1);
    type(w, "HESAP", "TR12 0006 4000");
    enter(w, "HESAP", "TR12 0006 4000");
    for (qint64 n : {51, 53, 55}) {
      enter(w, "SIC_NUM", QString::number(n));
      type(w, "NOTT", "not " + QString::number(n));
      press(w, "BKOY");
    }
    // No statement may reach the database here, so the document has to be made from what the
    // lookups and BKOY already put on the screen.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
  });
  for (const QString& shown : prompts.texts()) EXPECT_TRUE(shown.startsWith("Dosya kaydedildi")) << shown.toStdString();
  EXPECT_EQ(document("sendüye-51-Ayşe Üye.docx"), golden_text("tests/fixtures/forms/senuye/document.txt"));
  look_at(output_folder() + "sendüye-51-Ayşe Üye.docx", output_folder());
}

TEST_F(SenuyeScreen, ThePrintedPage) {
  const QString page = printed_page("senuye", [&](QDialog* w) {
    pick_index(w, "HIZ_ADI", 1);
    // The person is looked up but not added with BKOY; the page takes its details from the person
    // on the screen.
    enter(w, "SIC_NUM", "51");
  }, "senuye-page");
  if (page.isEmpty()) return;
  for (const char* t : {"PERSONEL SİCİL FORMU", "Sicil No : 51", "TC No : 51515151510", "Adı Soyadı : Ayşe Üye",
                        "Ünvanı : Memur", "Birimi : Tıp Fakültesi", "Fatma Erdoğdu", "Alt1"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(t))) << t << "\n" << page.toStdString();
}

}  // namespace
