/*
 * Drives the three registers of the letters module, incoming, outgoing and decrees, both through
 * their functions and through their screens, on rows held in a real test table. The Books fixture
 * adds codes, a title, a unit and person 31, and its helpers then do the work: store writes rows
 * behind the screen's back, run opens a screen, and with_form opens the entry form inside it. Both
 * screen helpers register their steps before the dialog opens, so the steps run while it is up and
 * the dialog is closed before the test goes on. Results are read from the list, the scripted
 * prompts, the table, or the built sheet, pages and label.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "letters/books/books.h"
#include "person/registry_number.h"
#include "platform/db/status.h"
#include "platform/text/day_numbers.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/page_texts.h"
#include "tests/support/photos.h"
#include "tests/support/session_printer.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "platform/ui/controls.h"
#include "tests/support/ui_driver.h"

// gtest finds this overload by argument-dependent lookup, and QString lives in the global
// namespace, so it has to stay outside the unnamed namespace below. Being static, it can be
// defined again in another test source without a link clash.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;
using letters::books::BookKind;
using letters::books::BookSearch;

namespace {

// Read once at program start. Tests mix it with rows dated QDate::currentDate(), so they count on
// the year not turning during the run.
const int this_year = QDate::currentDate().year();

// Lets one test body run over all three books. The group is the number handed to set_rights for
// that book, and the title is only the start of the window title, its leading spaces included.
struct BookCase {
  BookKind book;
  const char* procedure;
  int group;
  const char* title;
};
const BookCase books[] = {
    {BookKind::incoming, "evgel", 30, "   GELEN EVRAK DEFTERİ ( 141 - evgel )"},
    {BookKind::outgoing, "evgid", 31, "     GİDEN EVRAK DEFTERİ ( 142 - evgid )"},
    {BookKind::decrees, "evkar", 32, "     KARARNAME DEFTERİ ( 143 - evkar )"},
};

class Books : public PersonRecords {
 protected:
  // The base goes first because the add_ helpers need its database. The lists are loaded after the
  // codes are added, so that "Terfi" can be found in the kind box, and the screens are registered
  // before run asks for one by its procedure name.
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(35, 1, "Rektörlük");
    add_code(44, 1, "Atama");
    add_code(44, 2, "Terfi");
    add_title(50, "Memur");
    add_unit(5, 0, 0, "Fakülte");
    add_person(31, "31313131310", "Can", "Öz");
    add_cadre(31, 5, 5, 50);
    load_lists();
    letters::books::register_screens();
  }
  // A stored row of a book: serial number, year, registration date, place or name, summary, kind.
  void store(BookKind book, qint64 number, const QDate& day, const QString& where, const QString& summary = "öz",
             int kind = 1) {
    // Writes straight to the table, past the screen's checks and rights. Nothing here sets
    // SIC_NUM, EVR_NUM or the other optional columns, so tests that need them follow up with an
    // UPDATE.
    db::Record r(letters::books::table_of(book));
    r.set("SIR_NUM", number);
    r.set("KAY_TAR", day);
    r.set("KAY_YIL", day.year());
    // Built from year and number, so number 3 of 2024 gets "T2024-3". Storing the same number of
    // the same year twice would repeat the stamp.
    r.set("TS", QString("T%1-%2").arg(day.year()).arg(number));
    // Decrees take a name and a kind and ignore the summary. The other two books take a place and
    // a summary and ignore the kind.
    if (book == BookKind::decrees) {
      r.set("AD_SOY", where);
      r.set("KAR_TUR", kind);
    } else {
      r.set(book == BookKind::incoming ? "GEL_YER" : "GID_YER", where);
      r.set("OZ", summary);
    }
    // In a helper, ASSERT returns from the helper alone, so the calling test is marked as failed
    // but carries on.
    ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
  }
  // Keeps the order in which the rows come back, so callers check sorting as well as content. The
  // code starts at -1 so that a search which never sets it fails the check.
  std::vector<qint64> numbers(BookKind book, const BookSearch& s) {
    int code = -1;
    std::vector<qint64> out;
    for (const auto& r : letters::books::book_rows(t.db(), book, s, &code)) out.push_back(r.value("SIR_NUM").toLongLong());
    EXPECT_EQ(code, 0);
    return out;
  }
  // The steps are registered first because they must run while open_screen has the dialog up. They
  // may capture the test's locals by reference, since the dialog is rejected before this returns.
  // The cast is unchecked, so pass only procedures whose screen is a RegisterScreen.
  void run(const char* procedure, const std::function<void(frame::RegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<frame::RegisterScreen*>(d));
      d->reject();
    });
    ASSERT_TRUE(frame::open_screen(procedure, ctx));
  }
  // Same order as in run, one level deeper: the handler has to be waiting before the button opens
  // the form.
  static void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      // An accepted change closes the form by itself, while adding or a refusal leaves it open.
      // Only the open one is rejected, and that also happens when an ASSERT inside the steps
      // returned early.
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  // What the form needs to be accepted.
  static void fill(QDialog* f, BookKind book, const QString& where) {
    // A decree takes its name from person 31 of SetUp, so the place passed in is not used here.
    // The kind is required too: without it the form refuses the entry.
    if (book == BookKind::decrees) {
      type(f, "SIC_NUM", "31");
      auto* kind = child<QComboBox>(f, "TUR_ACI");
      kind->setCurrentIndex(kind->findText("Terfi"));
      return;
    }
    child<QComboBox>(f, book == BookKind::incoming ? "GEL_YER" : "GID_YER")->setEditText(where);
    type(f, "OZ", "Dilekçe");
  }
  // Goes through record_at, so the numbers come from the records behind the rows, in list order,
  // and not from the displayed text.
  static std::vector<qint64> listed(frame::RegisterScreen* s) {
    std::vector<qint64> out;
    for (int i = 0; i < s->list()->list()->size(); ++i) out.push_back(s->record_at(i)->value("SIR_NUM").toLongLong());
    return out;
  }
  // A click and not setChecked, because choosing the same kind a second time has to reach the
  // screen as well. The numbers match the first field of BookSearch, where 4 is the whole year.
  static void choose_kind(QWidget* s, int kind) { child<QRadioButton>(s, QString("SECO_%1").arg(kind))->click(); }
};

// Last year's 40 must not count, so the first proposal is 1. With 3 and 9 stored for this year the
// proposal is 10: the gaps at 4 to 8 are not filled.
TEST_F(Books, TheProposalIsTheYearsHighestPlusOneReadOnce) {
  for (const auto& b : books) {
    store(b.book, 40, QDate(this_year - 1, 6, 1), "Eski");
    EXPECT_EQ(letters::books::propose_number(t.db(), b.book, this_year), 1) << b.procedure << ": a new year starts at 1";
    store(b.book, 3, QDate(this_year, 1, 2), "A");
    store(b.book, 9, QDate(this_year, 1, 3), "B");
    qint64 n = 0;
    // The lambda hands its result out through n, so the value checked below is the one from the
    // counted call and no second read is needed.
    EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { n = letters::books::propose_number(t.db(), b.book, this_year); }));
    EXPECT_EQ(n, 10) << b.procedure;
  }
}

// The two parts are joined as plain digits. 4512345 hundredths is 12:32:03.45, and 8639999 is the
// last hundredth of a day, so a five-digit day plus seven digits gives the limit of 12 characters.
TEST_F(Books, TheStampIsTheDayNumberThenTheHundredths) {
  const QDate day(2024, 3, 1);
  EXPECT_EQ(letters::books::book_stamp(day, 4512345), QString::number(text::day_number(day)) + "4512345");
  EXPECT_LE(letters::books::book_stamp(QDate(2073, 12, 31), 8639999).size(), 12) << "five-digit days until 2074";
  QSet<QString> seen;
  // Fifty calls in a tight loop can fall within the same hundredth of a second, so the clock alone
  // would not keep them apart. The set drops duplicates, and a size of 50 proves there were none.
  for (int i = 0; i < 50; ++i) seen.insert(letters::books::next_book_stamp());
  EXPECT_EQ(seen.size(), 50) << "stamps of one run never repeat";
}

TEST_F(Books, DocumentSearchesByKindWithLiteralPrefixes) {
  const QDate y(this_year, 1, 1);
  store(BookKind::incoming, 1, y.addDays(10), "Rektörlük", "Atama");
  store(BookKind::incoming, 2, y.addDays(20), "O'Neil Vakfı", "%50 indirim");
  store(BookKind::incoming, 3, y.addDays(30), "Dekanlık", "50 kişi");
  // Five days before 1 January is 27 December of last year. This row repeats the place of row 1,
  // so the place search shows that the year is applied too.
  store(BookKind::incoming, 4, y.addDays(-5), "Rektörlük", "Eski yıl");
  struct Case {
    const char* what;
    BookSearch s;
    std::vector<qint64> expected;
  };
  // The fields run kind, year, number, text, first day, last day. The date bounds fall exactly on
  // rows 1 and 2, which proves both ends are included. Taken as wildcards, "%" would match all
  // three rows of this year and "_0" would match "50 kişi"; as plain letters they find row 2 and
  // nothing.
  const Case cases[] = {
      {"no kind reads nothing", {0, this_year}, {}},
      {"by number", {1, this_year, 2}, {2}},
      {"by place, as a prefix of this year", {2, this_year, 0, "Rek  "}, {1}},
      {"a quote is a letter", {2, this_year, 0, "O'N"}, {2}},
      {"dates, both bounds included", {3, this_year, 0, {}, y.addDays(10), y.addDays(20)}, {1, 2}},
      {"the whole year", {4, this_year}, {1, 2, 3}},
      {"last year", {4, this_year - 1}, {4}},
      {"a percent sign is a letter", {5, this_year, 0, "%"}, {2}},
      {"an underscore is a letter", {5, this_year, 0, "_0"}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers(BookKind::incoming, c.s), c.expected) << c.what;
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { numbers(BookKind::incoming, {4, this_year}); }));
}

// The stored name is upper-cased the Turkish way and the typed text is compared as it stands.
// "ilker" becomes "İLKER" and matches "İLK", while "Ilgaz" becomes "ILGAZ" and matches "IL". With
// plain upper-casing "ilker" would turn into "ILKER" and wrongly join the second result.
TEST_F(Books, DecreeSearchesByTurkishUpperNameAndKind) {
  const QDate y(this_year, 2, 1);
  store(BookKind::decrees, 1, y, "ilker ışık", "", 1);
  store(BookKind::decrees, 2, y.addDays(1), "İLKNUR IŞIN", "", 2);
  store(BookKind::decrees, 3, y.addDays(2), "Ilgaz", "", 2);
  struct Case {
    const char* what;
    BookSearch s;
    std::vector<qint64> expected;
  };
  BookSearch upper{2, this_year, 0, "İLK"}, dotless{2, this_year, 0, "IL"}, lower{2, this_year, 0, "ilk"};
  // The kind filter is set by name after the positional fields. Left at its default it filters
  // nothing, which is why the plain name search returns rows of kinds 1 and 2.
  BookSearch kind2 = {4, this_year};
  kind2.decree_kind = 2;
  BookSearch name_and_kind = upper;
  name_and_kind.decree_kind = 2;
  const Case cases[] = {
      {"i upper-cases to İ", upper, {1, 2}},
      {"ı upper-cases to I", dotless, {3}},
      {"the typed text as typed", lower, {}},
      {"the kind filter", kind2, {2, 3}},
      {"name and kind", name_and_kind, {2}},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers(BookKind::decrees, c.s), c.expected) << c.what;
}

// One pass through add, clash, change and delete for each book. Number 1 is added, 2 is lost to
// the other station, 7 is added instead, changed to 17 and then deleted, which leaves 1 and 2 in
// the table.
TEST_F(Books, AddingProposesKeepsTheFormOnAClashAndListsTheRowsLast) {
  for (const auto& b : books) {
    SCOPED_TRACE(b.procedure);
    store(b.book, 40, QDate(this_year - 1, 6, 1), "Eski");
    ui::ScriptedPrompts prompts;
    run(b.procedure, [&](frame::RegisterScreen* s) {
      EXPECT_TRUE(s->windowTitle().startsWith(QString::fromUtf8(b.title))) << s->windowTitle().toStdString();
      with_form(s, "BEKLE", [&](QDialog* f) {
        EXPECT_EQ(text_of(f, "SIR_NUM"), "1") << "rows of earlier years do not count";
        fill(f, b.book, "Rektörlük");
        press(f, "BKABUL");
        ASSERT_TRUE(f->isVisible()) << "the form stays open for the next";
        EXPECT_EQ(text_of(f, "SIR_NUM"), "2");
        // Another station takes number 2 meanwhile.
        store(b.book, 2, QDate::currentDate(), "Başka");
        fill(f, b.book, "Dekanlık");
        press(f, "BKABUL");
        EXPECT_EQ(prompts.last_text(), "Kayıt Hatası...");
        EXPECT_TRUE(f->isVisible());
        // Lets pending events run before the focus is read, as the cursor may be moved only after
        // the prompt has been dealt with.
        QApplication::processEvents();
        EXPECT_EQ(f->focusWidget(), child<QWidget>(f, "SIR_NUM")) << "the cursor on the number";
        // Only the number was refused, so the other entries must survive. The decree form has no
        // place box to check.
        if (b.book != BookKind::decrees)
          EXPECT_EQ(child<QComboBox>(f, b.book == BookKind::incoming ? "GEL_YER" : "GID_YER")->currentText(), "Dekanlık");
        type(f, "SIR_NUM", "7");
        press(f, "BKABUL");
        EXPECT_EQ(text_of(f, "SIR_NUM"), "8") << "the saved number + 1, not read again";
      });
      // Number 2 was stored past this screen, so it is missing here: the list holds what the
      // screen itself added, not a fresh read of the book.
      EXPECT_EQ(listed(s), (std::vector<qint64>{1, 7})) << "added rows come last";
      // Changed at once: found again by the stamp.
      s->list()->select_row(1);
      with_form(s, "BDUZELT", [&](QDialog* f) {
        type(f, "SIR_NUM", "17");
        press(f, "BKABUL");
        EXPECT_FALSE(f->isVisible());
      });
      EXPECT_EQ(listed(s), (std::vector<qint64>{1, 17}));
      // The answer has to be queued before the press, because the question is asked and answered
      // within it. The row stays selected after No, so the second press asks about the same row.
      prompts.answer_next(ui::Answer::No);
      press(s, "BSIL");
      EXPECT_EQ(prompts.last_text(), "Silinmesinden Eminmisiniz..!");
      EXPECT_EQ(listed(s).size(), 2u) << "No keeps the row";
      prompts.answer_next(ui::Answer::Yes);
      press(s, "BSIL");
      EXPECT_EQ(listed(s), (std::vector<qint64>{1}));
    });
    int code = -1;
    const auto rows = letters::books::book_rows(t.db(), b.book, {4, this_year}, &code);
    std::vector<qint64> numbers_now;
    for (const auto& r : rows) numbers_now.push_back(r.value("SIR_NUM").toLongLong());
    // The order of the search result is not the point here, so the numbers are sorted before the
    // comparison.
    std::sort(numbers_now.begin(), numbers_now.end());
    EXPECT_EQ(numbers_now, (std::vector<qint64>{1, 2})) << "7 became 17 and was deleted";
  }
}

// The list is filled first and the table emptied afterwards, so the delete is confirmed with Yes
// but finds no row. The user sees the not-found message and the stale row is not quietly dropped.
TEST_F(Books, ARowAnotherStationDeletedShowsTheErrorAndStaysListed) {
  for (const auto& b : books) {
    SCOPED_TRACE(b.procedure);
    store(b.book, 5, QDate::currentDate(), "Yer");
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    run(b.procedure, [&](frame::RegisterScreen* s) {
      choose_kind(s, 4);
      press(s, "BBUL");
      // Returns from this lambda only. The screen is still rejected by run and the next book is
      // still tried.
      ASSERT_EQ(listed(s), (std::vector<qint64>{5}));
      EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "1") << "the button counts the rows";
      ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(letters::books::table_of(b.book))), 0);
      press(s, "BSIL");
      EXPECT_EQ(prompts.last_text(), db::error_message(db::status::not_found));
      EXPECT_EQ(listed(s), (std::vector<qint64>{5}));
    });
  }
}

// The second character of the flags is the add right. A blank is refused just like a 0, so
// anything but "1" must count as no right.
TEST_F(Books, TheAddFlagAllowsOnlyOnOne) {
  struct Case {
    const char* flags;
    bool stored;
  };
  const Case cases[] = {{"1111", true}, {"1011", false}, {"1 11", false}};
  for (const auto& b : books)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(b.procedure) + " " + c.flags);
      // The cases share one table within the test, so it is emptied to keep a row stored by one
      // case out of the next.
      ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(letters::books::table_of(b.book))), 0);
      set_rights(b.group, c.flags);
      ui::ScriptedPrompts prompts;
      run(b.procedure, [&](frame::RegisterScreen* s) {
        with_form(s, "BEKLE", [&](QDialog* f) {
          fill(f, b.book, "Rektörlük");
          press(f, "BKABUL");
        });
        EXPECT_EQ(listed(s).size(), c.stored ? 1u : 0u);
      });
      // Checked in both directions: the message must appear when nothing was stored and must be
      // absent when the row was.
      EXPECT_EQ(prompts.texts().contains("Kayıt ekleme hakkınız yok.."), !c.stored);
    }
}

// The third and fourth flags, change and delete, are set alike. When allowed, 5 becomes 6 and is
// then deleted, leaving no row; when refused, number 5 survives both attempts in the list and in
// the table.
TEST_F(Books, TheChangeAndDeleteFlagsAllowOnlyOnOne) {
  for (const auto& b : books)
    for (const char* flag : {"1", "0", " "}) {
      SCOPED_TRACE(std::string(b.procedure) + " '" + flag + "'");
      const bool allowed = QString(flag) == "1";
      ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(letters::books::table_of(b.book))), 0);
      store(b.book, 5, QDate::currentDate(), "Yer");
      set_rights(b.group, QString("11") + flag + flag);
      // The Yes is meant for the delete question. It is queued for the refused cases too, where
      // the row must stay in spite of it.
      ui::ScriptedPrompts prompts({ui::Answer::Yes});
      run(b.procedure, [&](frame::RegisterScreen* s) {
        choose_kind(s, 4);
        press(s, "BBUL");
        ASSERT_EQ(listed(s), (std::vector<qint64>{5}));
        with_form(s, "BDUZELT", [&](QDialog* f) {
          type(f, "SIR_NUM", "6");
          press(f, "BKABUL");
          EXPECT_EQ(f->isVisible(), !allowed) << "a refused change keeps the form";
        });
        EXPECT_EQ(listed(s), (std::vector<qint64>{allowed ? 6 : 5}));
        press(s, "BSIL");
        EXPECT_EQ(listed(s).size(), allowed ? 0u : 1u);
      });
      EXPECT_EQ(prompts.texts().contains("Kayıt düzeltme hakkınız yok.."), !allowed);
      EXPECT_EQ(prompts.texts().contains("Kayıt silme hakkınız yok.."), !allowed);
      EXPECT_EQ(letters::books::book_rows(t.db(), b.book, {4, this_year}).size(), allowed ? 0u : 1u);
    }
}

// The three books differ in what they demand: incoming needs place and summary and says so,
// outgoing needs only the place and stays silent, and a decree needs its kind.
TEST_F(Books, EmptyEntriesAtAccept) {
  ui::ScriptedPrompts prompts;
  run("evgel", [&](frame::RegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      child<QComboBox>(f, "GEL_YER")->setEditText("Rektörlük");
      press(f, "BKABUL");
      EXPECT_EQ(prompts.last_text(), "Geldiği yer ve öz kısmı boş olamaz..");
      EXPECT_TRUE(f->isVisible());
    });
    EXPECT_TRUE(listed(s).empty());
  });
  // One prompts object serves all three screens, so old texts must go before the next check for an
  // empty or exact list.
  prompts.clear();
  run("evgid", [&](frame::RegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      press(f, "BKABUL");
      EXPECT_TRUE(prompts.texts().isEmpty()) << "an empty place keeps the form quietly";
      child<QComboBox>(f, "GID_YER")->setEditText("Rektörlük");
      press(f, "BKABUL");
    });
    EXPECT_EQ(listed(s).size(), 1u) << "an empty summary is accepted";
    // A change asks for the change right only: an emptied place is stored.
    with_form(s, "BDUZELT", [&](QDialog* f) {
      child<QComboBox>(f, "GID_YER")->setEditText("");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
  });
  // Read from the table and not from the list, to show that the emptied place was really saved.
  // Trimming lets a value of blanks count as empty.
  EXPECT_TRUE(letters::books::book_rows(t.db(), BookKind::outgoing, {4, this_year}).at(0).value("GID_YER").toString().trimmed().isEmpty());
  prompts.clear();
  // Takes the add right from the decree book. As the kind message is then the only prompt, the
  // missing kind must be noticed before the right is looked at.
  set_rights(32, "1011");
  run("evkar", [&](frame::RegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      type(f, "SIC_NUM", "31");
      press(f, "BKABUL");
      EXPECT_EQ(prompts.texts(), QStringList{"Kararname türü muhakkak seçilmelidir.."}) << "before the add right";
    });
  });
}

TEST_F(Books, TheDecreeFormTakesThePersonFromTheStaffListOrTypedAndFillsTheNameAndTitle) {
  struct Way {
    const char* how;
    std::function<void(QDialog*)> choose;
  };
  // Both ways must end in the same filled form. The first looks up the row of person 31 in the
  // staff model and emits activated for it, as a user's pick would, so it depends on the lists
  // loaded in SetUp.
  const Way ways[] = {
      {"picked from the staff list",
       [](QDialog* f) {
         auto* drop = child<person::RegistryNumberCombo>(f, "SIC_NUM_LISTE");
         for (int i = 0; i < drop->staff_model()->rowCount(); ++i)
           if (drop->staff_model()->sic_num(i) == 31) emit drop->activated(i);
       }},
      {"typed", [](QDialog* f) { enter(f, "SIC_NUM_LISTE", "31"); }},
  };
  ui::ScriptedPrompts prompts;
  for (const Way& w : ways) {
    SCOPED_TRACE(w.how);
    run("evkar", [&](frame::RegisterScreen* s) {
      with_form(s, "BEKLE", [&](QDialog* f) {
        w.choose(f);
        EXPECT_EQ(text_of(f, "SIC_NUM"), "31");
        EXPECT_EQ(text_of(f, "AD_SOY"), "Can Öz");
        EXPECT_EQ(text_of(f, "UNV_ADI"), "Memur");
        // As in the clash test, the focus is read only after pending events have run.
        QApplication::processEvents();
        EXPECT_EQ(f->focusWidget(), child<QWidget>(f, "KAR_TAR")) << "the cursor on the decree date";
      });
    });
  }
}

// Row 1 has kind 1 and row 2 kind 2 in this year; row 3 has kind 2 in last year. Each search below
// therefore shows by its numbers which year and which kind were in force.
TEST_F(Books, TheDecreeKindFilterStaysAndTheWholeYearIsTheOneOfItsChoice) {
  store(BookKind::decrees, 1, QDate(this_year, 1, 5), "A", "", 1);
  store(BookKind::decrees, 2, QDate(this_year, 1, 6), "B", "", 2);
  store(BookKind::decrees, 3, QDate(this_year - 1, 3, 6), "C", "", 2);
  ui::ScriptedPrompts prompts;
  run("evkar", [&](frame::RegisterScreen* s) {
    auto* kind = child<QComboBox>(s, "TUR_ACI");
    kind->setCurrentIndex(kind->findText("Terfi"));
    EXPECT_EQ(text_of(s, "KAR_TUR"), "2");
    choose_kind(s, 4);
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (std::vector<qint64>{2}));
    const QDate from = child<ui::DateField>(s, "KT1")->date(), to = child<ui::DateField>(s, "KT2")->date();
    child<QSpinBox>(s, "BUYIL")->setValue(this_year - 1);
    EXPECT_EQ(child<ui::DateField>(s, "KT1")->date(), from) << "the year box moves no date bound here";
    EXPECT_EQ(child<ui::DateField>(s, "KT2")->date(), to);
    // Moving the year box is not enough: the search returns neither row 2 of this year nor row 3
    // of last year until kind 4 is clicked again.
    press(s, "BBUL");
    EXPECT_TRUE(listed(s).empty()) << "the whole year is still the one kind 4 was chosen in";
    choose_kind(s, 4);
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (std::vector<qint64>{3})) << "chosen again, the kind filter stays";
    // The first entry of the box stands for no kind filter, so rows of both kinds are found for
    // this year.
    kind->setCurrentIndex(0);
    child<QSpinBox>(s, "BUYIL")->setValue(this_year);
    choose_kind(s, 4);
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (std::vector<qint64>{1, 2}));
  });
}

TEST_F(Books, EachSheetReadsBackCellByCell) {
  // Fixed dates, because they appear as text in the sheet. The day in the title, the registration
  // date, the document date and the decree date all differ, so a mixed-up column shows at once.
  const QDate today(2024, 5, 6), day(2024, 5, 2);
  store(BookKind::incoming, 3, day, "Rektörlük", "Atama");
  store(BookKind::outgoing, 4, day, "Dekanlık", "0012");
  store(BookKind::decrees, 5, day, "Can Öz", "", 2);
  // No WHERE is needed, as each table holds exactly one row at this point.
  ASSERT_EQ(t->exec("UPDATE fevgel SET EVR_NUM = '77', EK = 'Ek', EVR_TAR = :d", {{":d", QDate(2024, 4, 30)}}), 0);
  ASSERT_EQ(t->exec("UPDATE fevkar SET SIC_NUM = 31, UNV_ADI = 'Memur', KAR_TAR = :d", {{":d", QDate(2024, 4, 1)}}), 0);
  struct Case {
    BookKind book;
    QStringList title;
    QStringList headings;
    QStringList row;
    QString last_merge;
    std::vector<double> widths;
  };
  // "0012" has to come back with its leading zeros, so the cell must be text and not a number. A
  // decree row has seven values under six headings, the last being the registration date, which is
  // why rows and headings are each checked over their own length.
  const Case cases[] = {
      {BookKind::incoming, {"T.C. VELMORA ÜNİVERSİTESİ", "GELEN EVRAK LİSTESİ (06/05/2024)"},
       {"SIRA NO", "GELDİĞİ YER", "EVRAK NO", "EVRAK TAR.", "EK", "OZ", "KAY-TAR"},
       {"3", "Rektörlük", "77", "30/04/2024", "Ek", "Atama", "02/05/2024"}, "A2:G2", {5, 25, 7, 8, 15, 28, 8}},
      {BookKind::outgoing, {"T.C. VELMORA ÜNİVERSİTESİ", "GİDEN EVRAK LİSTESİ (06/05/2024)"},
       {"SIRA NO", "GİTTİĞİ YER", "İLİŞİK", "OZ", "KAY-TAR"}, {"4", "Dekanlık", "", "0012", "02/05/2024"}, "A2:F2",
       {4, 23, 25, 28, 8}},
      {BookKind::decrees, {"T.C. VELMORA ÜNİVERSİTESİ", "KARARNAME LİSTESİ (06/05/2024)"},
       {"SIRA NO", "SİCİL", "UNVAN", "AD-SOYAD", "KAR.TÜRÜ", "TARİH"},
       {"5", "31", "Memur", "Can Öz", "Terfi", "01/04/2024", "02/05/2024"}, "A2:F2", {4, 5, 15, 20, 20, 7}},
  };
  // The sheet gets the kind's name through a function, so it can be built without the code lists.
  // Kind 2 gives "Terfi" and any other number an empty text.
  const auto kind = [](int k) { return k == 2 ? QString("Terfi") : QString(); };
  for (const Case& c : cases) {
    const auto rows = letters::books::book_rows(t.db(), c.book, {4, 2024});
    ASSERT_EQ(rows.size(), 1u);
    // With n at 0 the sheet is built from no rows: titles, headings and layout must be there all
    // the same, and row 5 must be empty.
    for (size_t n : {size_t(0), size_t(1)}) {
      SCOPED_TRACE(letters::books::book_sheet_name(c.book).toStdString() + " rows " + std::to_string(n));
      BuiltSheet b = written_and_read(
          letters::books::book_sheet(c.book, std::vector<db::Record>(rows.begin(), rows.begin() + long(n)), today, kind));
      const sheet::Worksheet& ws = b.book.sheet();
      EXPECT_EQ(b.grid.text(1, 1), c.title[0]);
      EXPECT_EQ(b.grid.text(2, 1), c.title[1]);
      EXPECT_TRUE(merged(ws, c.last_merge));
      // Grid rows and columns count from 1. The titles stand in rows 1 and 2, the headings in row
      // 4 and the data starts in row 5.
      for (int col = 0; col < c.headings.size(); ++col) EXPECT_EQ(b.grid.text(4, col + 1), c.headings[col]) << col;
      for (int col = 0; col < c.row.size(); ++col) EXPECT_EQ(b.grid.text(5, col + 1), n ? c.row[col] : QString()) << col;
      for (size_t col = 0; col < c.widths.size(); ++col) EXPECT_EQ(ws.width_of(int(col) + 1), c.widths[col]) << col;
      EXPECT_NE(ws.style_at(1, 1).font_name, 0) << "the sheet's font is set";
      EXPECT_EQ(ws.style_at(1, 1).font_size, 7);
      EXPECT_EQ(ws.page().left_margin, 0);
      EXPECT_TRUE(ws.page().center_horizontally);
      EXPECT_FALSE(ws.gridlines());
    }
  }
}

// On this screen the bounds follow the year box, unlike on the decree screen. Day and month are
// kept, except that 29 February becomes 28 because 2001 is not a leap year.
TEST_F(Books, TheYearBoxMovesTheDateBounds) {
  run("evgel", [&](frame::RegisterScreen* s) {
    const QDate before = child<ui::DateField>(s, "KT2")->date();
    child<QSpinBox>(s, "BUYIL")->setValue(2001);
    const QDate after = child<ui::DateField>(s, "KT2")->date();
    EXPECT_EQ(after.year(), 2001);
    EXPECT_EQ(after.month(), before.month());
    EXPECT_EQ(after.day(), before.month() == 2 && before.day() == 29 ? 28 : before.day());
  });
}

}  // namespace

namespace {

// The records are built in memory and handed over directly, so nothing is read from the table.
// Fifty-one rows are one more than a page holds, which puts row 51 alone on page two.
TEST_F(Books, ThePrintedListBreaksAfterFiftyLinesWithTheHeadingOnEachPage) {
  const QDate day(2024, 3, 4);
  std::vector<db::Record> rows;
  for (int i = 1; i <= 51; ++i) {
    db::Record r(letters::books::table_of(BookKind::incoming));
    r.set("SIR_NUM", i);
    r.set("GEL_YER", "Rektörlük");
    r.set("KAY_TAR", day);
    r.set("OZ", "Özet");
    r.set("EK", "Ekler");
    rows.push_back(r);
  }
  struct Case {
    int choice;
    qint64 from, to;
    int pages;
    std::vector<QString> first_page_has, first_page_lacks;
  };
  // Choice 1 prints the whole list and ignores the bounds: 1 to 1 still gives two pages. Choice 2
  // prints the rows from 10 to 12, both included, and choice 0 gives a page with the heading but
  // no rows.
  const Case cases[] = {
      {1, 1, 1, 2, {"T.C.  VELMORA  ÜNİVERSİTESİ", "GELEN EVRAK DEFTERİ", "Gelen Yer", "50", "Ekl", "04/03/2024"}, {"51"}},
      {2, 10, 12, 1, {"10", "12"}, {"9", "13"}},
      {0, 1, 51, 1, {"GELEN EVRAK DEFTERİ"}, {"1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    const report::Pages pages = letters::books::book_list_pages(BookKind::incoming, rows, c.choice, c.from, c.to);
    // Must stop here on a wrong count, since the page texts below are fetched by index.
    ASSERT_EQ(pages.count(), c.pages);
    const auto first = page_texts(pages, 0);
    for (const QString& t : c.first_page_has) EXPECT_NE(find_text(first, t), nullptr) << t.toStdString();
    for (const QString& t : c.first_page_lacks) EXPECT_EQ(find_text(first, t), nullptr) << t.toStdString();
    if (c.pages == 2) {
      const auto second = page_texts(pages, 1);
      EXPECT_NE(find_text(second, "GELEN EVRAK DEFTERİ"), nullptr) << "the heading again";
      EXPECT_NE(find_text(second, "51"), nullptr);
    }
  }
  // A zero in either bound is refused; an empty text means that printing may go on.
  EXPECT_EQ(letters::books::book_print_refusal(0, 5), "Satır aralığı yanlış..");
  EXPECT_EQ(letters::books::book_print_refusal(3, 0), "Satır aralığı yanlış..");
  EXPECT_EQ(letters::books::book_print_refusal(3, 5), "");
}

// The bounds are left untouched at zero. The whole list would not use them, yet the check comes
// first and stops the printing.
TEST_F(Books, PrintingWithBoundsZeroIsRefusedAlsoForTheWholeList) {
  ui::ScriptedPrompts prompts;
  run("evgid", [&](frame::RegisterScreen* s) {
    child<QRadioButton>(s, "YAZZ_1")->click();
    press(s, "BYAZ");
    EXPECT_EQ(prompts.texts(), QStringList{"Satır aralığı yanlış.."});
  });
}

}  // namespace

namespace {

TEST_F(Books, AChosenDecreeShowsThePersonsPhoto) {
  ASSERT_TRUE(save_photo(31));
  store(BookKind::decrees, 1, QDate::currentDate(), "Can Öz");
  store(BookKind::decrees, 2, QDate::currentDate(), "Yok");
  // store writes no registry number, so only row 1 is tied to person 31 and row 2 has no person at
  // all.
  ASSERT_EQ(t->exec("UPDATE fevkar SET SIC_NUM = 31 WHERE SIR_NUM = 1"), 0);
  run("evkar", [&](frame::RegisterScreen* s) {
    choose_kind(s, 4);
    press(s, "BBUL");
    ASSERT_EQ(listed(s), (std::vector<qint64>{1, 2}));
    auto* photo = child<ui::PhotoControl>(s, "RESIM");
    // The order matters: the row with a photo is clicked first, so the second click also proves
    // that the earlier photo is cleared and not left standing.
    click_row(s->list(), 0);
    EXPECT_TRUE(photo->has_photo());
    click_row(s->list(), 1);
    EXPECT_FALSE(photo->has_photo()) << "a person without a photo leaves it empty";
  });
}

}  // namespace

namespace {

TEST_F(Books, TheLabelCarriesTheBooksTextsAndTheSerialNumberAsABarcode) {
  struct Case {
    BookKind book;
    const char* procedure;
    std::vector<QString> texts;
    bool printed;
  };
  // The incoming label names the document's date and number, the outgoing one does not. Only the
  // incoming label goes to the printer; the outgoing one is just shown on the screen.
  const Case cases[] = {
      {BookKind::incoming, "evgel", {"Velmora Üniversitesi", "Evrak Tarihi ve No :30/04/2024 - 77", "Sıra No : 123"}, true},
      {BookKind::outgoing, "evgid", {"Personel Daire Başkanlığı", "Velmora Üniversitesi", "Sıra No : 123"}, false},
  };
  store(BookKind::incoming, 123, QDate::currentDate(), "Rektörlük");
  store(BookKind::outgoing, 123, QDate::currentDate(), "Rektörlük");
  ASSERT_EQ(t->exec("UPDATE fevgel SET EVR_NUM = '77', EVR_TAR = :d", {{":d", QDate(2024, 4, 30)}}), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.procedure);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("label.pdf");
    SessionPrinter printer;
    printer.to_pdf(pdf);
    ui::ScriptedPrompts prompts;
    run(c.procedure, [&](frame::RegisterScreen* s) {
      // Nothing is listed yet, so the button can only ask for a choice. After the search no row is
      // clicked, and the same button already works on the row that was found.
      press(s, "BBARKOD");
      EXPECT_EQ(prompts.texts(), QStringList{"Listeden evrak seçiniz.."});
      choose_kind(s, 4);
      press(s, "BBUL");
      press(s, "BBARKOD");
      EXPECT_FALSE(child<QLabel>(s, "RESIM")->pixmap().isNull()) << "the label is shown";
      screenshot(s, QString(c.procedure) + "-label.png");
      const db::Record row = *s->record_at(0);
      const report::Pages label = letters::books::book_label_pages(c.book, row);
      ASSERT_EQ(label.count(), 1);
      std::vector<QString> texts;
      for (const PageText& t : page_texts(label)) texts.push_back(t.text);
      EXPECT_EQ(texts, c.texts);
      const std::vector<QRectF> bars = page_filled_rects(label);
      // Code 39 puts a start and a stop character around the data, so 123 is coded as *123*: five
      // characters with five bars each.
      EXPECT_EQ(bars.size(), 25u) << "five Code 39 characters of five bars each";
      // Year and dates are changed while the serial number stays 123. Identical bars prove that
      // none of those fields enter the barcode.
      db::Record last_year = row;
      last_year.set("KAY_YIL", this_year - 1);
      last_year.set("KAY_TAR", QDate(this_year - 1, 5, 5));
      last_year.set("EVR_TAR", QDate(2020, 1, 1));
      EXPECT_EQ(page_filled_rects(letters::books::book_label_pages(c.book, last_year)), bars)
          << "the serial number alone is the barcode";
    });
    EXPECT_EQ(QFileInfo::exists(pdf), c.printed);
  }
}

}  // namespace
