/*
 * Checks the worker identity list: which rows its two options let through, the quick assignment of
 * unit and title by function keys, the add and change form with its rights, and the two-sided card
 * printed from a record. The fixture's four workers differ in identity number and new number, and
 * those differences decide the expected rows and messages. Screen tests pass their steps to run(),
 * which opens the list and closes it again. The list starts empty, so steps that need a stored row
 * press BBUL first.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>

#include "person/fiskim.h"
#include "platform/report/pages.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Fiskim : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "İşçi");
    add_title(60, "Teknisyen");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 1, 0, "Dahiliye");
    add_code(6, 2, "A Rh+");
    // The identity number (VAT_NUM) and new number of each worker.
    worker(100001, "1234567890", 0);    // ten digits: a message, still listed
    worker(100002, "", 200002);         // none: left out when numbers are asked for
    worker(100003, "7", 0);             // one character: listed without a message
    worker(100004, "12345678901", 200004);
    // The names are separated by a comma and a blank. The quick-assign test expects memur to
    // match, so the blank must not count as part of the name.
    ASSERT_TRUE(sys::set_setting(person::quick_assign_users_key, "ali, memur"));
    load_lists();
  }
  void worker(qint64 sic, const QString& tc, qint64 new_number) {
    schema::Fiskim f;
    f.SIC_NUM = sic;
    f.VAT_NUM = tc;
    f.Y_SIC_NUM = new_number;
    f.AD = "Ad" + QString::number(sic);
    f.SOYAD = "Soyad";
    // Every worker starts with the title İşçi, so a change to another title shows up.
    f.GOR_UNV = 50;
    ASSERT_EQ(t->add(f), 0);
  }
  // Reads the row again by its key, so a test sees what was written and not what the screen
  // displays. It returns a value, which rules out ASSERT_EQ here.
  schema::Fiskim stored(qint64 sic) {
    schema::Fiskim f;
    f.SIC_NUM = sic;
    EXPECT_EQ(t->get(f), 0);
    return f;
  }
  void run(const std::function<void(frame::RegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<frame::RegisterScreen*>(d));
      d->reject();
    });
    person::fiskim(ctx);
  }
  static std::vector<qint64> numbers(const std::vector<db::Record>& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r.value("SIC_NUM").toLongLong());
    return out;
  }
};

TEST_F(Fiskim, TheOptionsChooseTheRowsAndTellWrongIdentityNumbers) {
  struct Case {
    bool new_number, tc;
    std::vector<qint64> listed;
    QStringList messages;
  };
  // The identity check does not depend on the new-number option: with both set, 100001 is missing
  // from the list for want of a new number, yet its message still appears. Without the tc option
  // no number is checked.
  const Case cases[] = {
      {false, false, {100001, 100002, 100003, 100004}, {}},
      {false, true, {100001, 100003, 100004}, {"100001 nolu kişinin tc nosu hatalı..1234567890"}},
      {true, false, {100002, 100004}, {}},
      {true, true, {100004}, {"100001 nolu kişinin tc nosu hatalı..1234567890"}},
  };
  for (const Case& c : cases) {
    QStringList messages;
    int code = -1;
    EXPECT_EQ(numbers(person::fiskim_rows(t.db(), {c.new_number, c.tc}, &messages, &code)), c.listed)
        << c.new_number << c.tc;
    EXPECT_EQ(messages, c.messages) << c.new_number << c.tc;
    EXPECT_EQ(code, 0);
  }
}

TEST_F(Fiskim, TheListStartsEmptyAndFillsOnFind) {
  ui::ScriptedPrompts prompts;
  run([&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "           İŞÇİ KİMLİK LİSTESİ ( 224 - fiskim )");
    EXPECT_EQ(s->list()->list()->size(), 0);
    EXPECT_FALSE(opens_a_dialog([&] { press(s, "BDUZELT"); })) << "no row selected";
    // With no row selected the button neither asks nor deletes: four rows remain, and the prompts
    // compared at the end hold just the identity message.
    press(s, "BSIL");
    EXPECT_EQ(t->rows<schema::Fiskim>().size(), 4u);
    child<QCheckBox>(s, "TCNUM")->setChecked(true);
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 3);
    EXPECT_EQ(s->list()->list()->display_text(0, 7), "İşçi") << "GOR_UNV_ADI";
    screenshot(s, "fiskim.png");
  });
  EXPECT_EQ(prompts.texts(), QStringList{"100001 nolu kişinin tc nosu hatalı..1234567890"});
}

TEST_F(Fiskim, QuickAssignNeedsAListedUserWithTheChangeFlag) {
  struct Case {
    const char* user;
    const char* flags;
    bool written;
  };
  // Both conditions are needed. veli has the flags but is not in the setting; ali is in the
  // setting but lacks the third flag, the one for changes.
  const Case cases[] = {{"memur", "1111", true}, {"veli", "1111", false}, {"ali", "1101", false}};
  for (const Case& c : cases) {
    state.UAD = c.user;
    set_rights(person::fiskim_rights_group, c.flags);
    ASSERT_EQ(person::may_quick_assign(state), c.written) << c.user;
    run([&](frame::RegisterScreen* s) {
      press(s, "BBUL");
      click_row(s->list(), 2);  // 100003
      auto* units = child<ui::ListBox>(s, "BIRIMLER");
      auto* titles = child<ui::ListBox>(s, "UNVANLAR");
      // -1 marks a name that was not found, so the checks below stop the steps before a wrong row
      // is selected.
      int dahiliye = -1, teknisyen = -1;
      for (int i = 0; i < units->list()->size(); ++i)
        if (units->list()->display_text(i, 0).contains("Dahiliye")) dahiliye = i;
      for (int i = 0; i < titles->list()->size(); ++i)
        if (titles->list()->display_text(i, 0) == "Teknisyen") teknisyen = i;
      ASSERT_GE(dahiliye, 0);
      ASSERT_GE(teknisyen, 0);
      units->select_row(dahiliye);
      titles->select_row(teknisyen);
      // The keys are meant for the worker list, so focus goes back there after the choices in the
      // other two boxes.
      s->list()->setFocus();
      key(s->list(), Qt::Key_F9);
      key(s->list(), Qt::Key_F10);
      if (c.written) {
        EXPECT_EQ(s->list()->list()->display_text(2, 5), "Teknisyen") << "the list row takes the title";
        EXPECT_EQ(s->list()->list()->display_text(2, 10), "Tıp Fakültesi Dahiliye");
      }
    });
    const schema::Fiskim f = stored(100003);
    // Compared with c.written in both directions: a permitted user must change the record, and a
    // refused one must leave it alone.
    EXPECT_EQ(f.GOR_ANA == 5 && f.GOR_ALT == 1, c.written) << c.user << " " << c.flags;
    EXPECT_EQ(f.KAD_UNV == 60, c.written) << c.user << " " << c.flags;
    EXPECT_EQ(f.GOR_UNV, 50) << "F11 was not pressed";
    if (c.written) {  // back as it was for the next case
      // The cases share worker 100003. A unit left over from a permitted case would make the
      // following refused case look as if it had written.
      schema::Fiskim back = f;
      back.GOR_ANA = back.GOR_ALT = 0;
      back.KAD_UNV = 0;
      ASSERT_EQ(t->put(f, back), 0);
    }
  }
}

TEST_F(Fiskim, FormAddsChangesAndDeletesByTheRights) {
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run([&](frame::RegisterScreen* s) {
    on_next_dialog([&](QDialog* f) {
      type(f, "SIC_NUM", "100009");
      type(f, "AD", "Yeni");
      type(f, "SOYAD", "İşçi");
      type(f, "DOG_TAR", "02.03.1980");
      press(f, "BKABUL");
      // A refused save may leave the form open; rejecting it gives control back to the list.
      if (f->isVisible()) f->reject();
    });
    press(s, "BEKLE");
    // The list was never filled with BBUL, so its one row is the record just added.
    ASSERT_EQ(s->list()->list()->size(), 1);
    EXPECT_EQ(stored(100009).DOG_TAR, QDate(1980, 3, 2));
    // A second row for the same number is refused by the key.
    on_next_dialog([&](QDialog* f) {
      type(f, "SIC_NUM", "100009");
      press(f, "BKABUL");
      if (f->isVisible()) f->reject();
    });
    press(s, "BEKLE");
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(opens_a_dialog([&] { double_click_row(s->list(), 0); })) << "a double click is Düzelt";
  });
  EXPECT_EQ(t->rows<schema::Fiskim>().size(), 5u);
  // Adding and changing are both taken away, while the delete below still goes through.
  set_rights(person::fiskim_rights_group, "1001");
  prompts.clear();
  run([&](frame::RegisterScreen* s) {
    on_next_dialog([&](QDialog* f) {
      type(f, "SIC_NUM", "100010");
      press(f, "BKABUL");
      if (f->isVisible()) f->reject();
    });
    press(s, "BEKLE");
    press(s, "BBUL");
    click_row(s->list(), 0);
    on_next_dialog([&](QDialog* f) {
      type(f, "AD", "Değişmez");
      press(f, "BKABUL");
      if (f->isVisible()) f->reject();
    });
    press(s, "BDUZELT");
    click_row(s->list(), 0);
    press(s, "BSIL");
  });
  EXPECT_EQ(prompts.texts(), (QStringList{"Kayıt ekleme hakkınız yok..", "Kayıt düzeltme hakkınız yok..",
                                          "Eminmisiniz..!"}));
  // Five rows before this run, less 100001, which was in row 0 after BBUL.
  EXPECT_EQ(t->rows<schema::Fiskim>().size(), 4u) << "100001 deleted, nothing added";
}

TEST_F(Fiskim, TheCardCarriesTheOptionsTextsAndEmptyDates) {
  // Changed in memory alone; the stored row keeps its values.
  schema::Fiskim w = stored(100001);
  w.BAB_ADI = "Hasan";
  w.KAN_KOD = 2;
  w.VER_TAR = QDate(2001, 2, 3);
  struct Case {
    int option;
    const char* title;
    const char* english;
  };
  const Case cases[] = {{1, "İDARİ PERSONEL KİMLİK KARTI", "ADMINISTRATIVE STAFF IDENTITY CARD"},
                        {2, "SÜREKLİ İŞÇİ KİMLİK KARTI", "EMPLOYEE IDENTITY CARD"}};
  for (const Case& c : cases) {
    const person::CardTexts texts = person::fiskim_card_texts(w, c.option, "A Rh+");
    EXPECT_EQ(texts.title, c.title);
    EXPECT_EQ(texts.english, c.english);
  }
  const person::CardTexts texts = person::fiskim_card_texts(w, 1, "A Rh+");
  EXPECT_EQ(texts.back[0], "BABA ADI  : Hasan");
  EXPECT_EQ(texts.back[2], "DOĞUM YERİ / TARİHİ  :  - ") << "no birth date: the label with an empty date";
  EXPECT_EQ(texts.back[5], "MAH./ KÖY  :   KAN GRUBU  : A Rh+");
  // The date is written day first, so 2001-02-03 becomes 03/02/2001. The number after it is the
  // record's VAT_NUM.
  EXPECT_EQ(texts.back[8], "VERİLİŞ TARİHİ  : 03/02/2001  TC.NO : 1234567890");

  // Both sides written out for a person to look at.
  QDir().mkpath("screenshots");
  for (const Case& c : cases) {
    const report::Pages p = person::fiskim_card(person::fiskim_card_texts(w, c.option, "A Rh+"), w.SIC_NUM);
    ASSERT_EQ(p.count(), 2);
    const QString pdf = QString("screenshots/fiskim_card_%1.pdf").arg(c.option);
    ASSERT_TRUE(report::write_pdf(p, pdf));
    QProcess render;
    // Dropping the last four characters removes .pdf and leaves screenshots/fiskim_card_1 as the
    // prefix for the images. If pdftoppm cannot be started, this step is passed over and the test
    // can still succeed.
    render.start("pdftoppm", {"-r", "150", "-png", pdf, pdf.chopped(4)});
    if (render.waitForStarted(5000)) ASSERT_TRUE(render.waitForFinished(60000));
  }
}

TEST_F(Fiskim, TheFormPreparesAndPagesTheCard) {
  run([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    click_row(s->list(), 0);
    on_next_dialog([&](QDialog* f) {
      child<QRadioButton>(f, "SECIM2")->setChecked(true);
      press(f, "BHAZIRLA");
      auto* card = child<QLabel>(f, "KART");
      ASSERT_FALSE(card->pixmap().isNull());
      // Converted because QImage can be compared by content, while QPixmap has no such comparison.
      const QImage front = card->pixmap().toImage();
      press(f, "BSONRAKI");
      const QImage back = card->pixmap().toImage();
      EXPECT_NE(front, back) << "the back";
      press(f, "BSONRAKI");
      EXPECT_EQ(card->pixmap().toImage(), front) << "wraps from the last page to the first";
      press(f, "BONCEKI");
      EXPECT_EQ(card->pixmap().toImage(), back) << "and from the first to the last";
      screenshot(f, "fiskim_form.png");
      expect_fits_screen(f);
      f->reject();
    });
    press(s, "BDUZELT");
  });
}

TEST_F(Fiskim, TheListIsOneStatement) {
  // With four workers listed, a lookup sent for each row would go over the bound. Both options are
  // off, so there are no messages to collect and the pointer can be null.
  EXPECT_TRUE(sends_at_most(t.db(), 2, 3, [&] { person::fiskim_rows(t.db(), {}, nullptr); }));
}

}  // namespace
