/*
 * Tests the screen that attaches persons to one assignment, along with the letters and the sheet
 * made from its list. The rule behind much of it is that the assignment's stored KIS_SAY equals
 * its rows in the person table, whether adds and removals succeed, are refused, fail halfway or
 * come from two stations. The letter tests press the real buttons, read the saved document back
 * and compare named fields. Titles, units, officials and profiles come from code rows that the
 * fixture stores before it loads the lists.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include "assignments/grv.h"
#include "assignments/grvkis.h"
#include "assignments/grvkis_letters.h"
#include "assignments/screens.h"
#include "frame/education_levels.h"
#include "platform/letter/letter.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/style.h"
#include "platform/ui/list_box.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"

using namespace testing_support;

// Texts in failures as text, not as bytes.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Fields = std::map<QString, QString>;
const QString untouched = QString(5, QChar(0x2002));  // a template field's text until it is filled
// A marker to compare against, not a text from a document: the letter test takes it to mean that
// the field's name must be absent from the result, as opposed to present but unfilled.
const QString gone = QStringLiteral("(no such field: its row was taken out)");

// Sets up two assignments: number 7 with persons 12 and 345, and number 8 with nobody. The persons
// differ in unit depth, title and education, so that titles, duty places and warnings come out
// differently for each.
class Grvkis : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    state.user_number_prefix = "B.30.VLM";
    state.PKULAD = "";
    // These six values are what the letters print until a profile is chosen. The prefix Eski makes
    // it visible whether a slot was replaced, cleared or left alone; the slots are counted from 1.
    for (int k = 1; k <= 6; ++k) {
      state.PAD[size_t(k)] = QStringLiteral("Eski%1").arg(k);
      state.PUN[size_t(k)] = QStringLiteral("EskiUnvan%1").arg(k);
    }
    add_title(50, "Memur", "GİH", {}, "Mem.");
    add_title(103, "Doçent", "ÖY", {}, "Doç.");
    add_title(120, "Profesör", "ÖY", {}, "Prof.");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 1, 0, "Temel Tıp");
    add_unit(5, 1, 3, "Anatomi");
    add_unit(7, 0, 0, "Rektörlük");
    add_unit(7, 2, 0, "Strateji");
    person(12, "AYŞE", "Çelik", {5, 1, 3}, 120);
    person(345, "Dilek", "Demir", {7, 2, 0}, 103);
    person(10, "Cem", "Arslan", {5, 0, 0}, 50);
    education(12, frame::education::doctorate);
    education(345, frame::education::associate_professorship);
    add_code(16, 1, "Yurtiçi Görev", "GP.16");
    add_code(16, 3, "Kurs");
    // Kind 3 has no number text in its own row, unlike kind 1 with GP.16; its letters are expected
    // to carry this DP.32.
    add_code(95, 32, "DP.32");
    add_code(17, 3, "Yolluklu");
    add_code(46, 2, "Gündelikli");
    add_code(14, 1, "Rektörlük Makamı");
    for (int k = 1; k <= 4; ++k) add_code(70, k, QStringLiteral("Alt%1 ").arg(k));
    for (int k = 1; k <= 3; ++k) add_code(25, 20 + k, QStringLiteral("Unvan%1").arg(k), QStringLiteral("Ad%1").arg(k));
    // Row 0 names the profile and rows 1 to 3 hold, as text, the numbers of the officials 21 to 23
    // added just above. Having three rows and not six lets a test see what happens to slots 4 to
    // 6.
    add_code(101, 0, "Üç Kişi");
    for (int k = 1; k <= 3; ++k) add_code(101, k, QString::number(20 + k));
    add_code(79, 1, "REKTÖRLÜK MAKAMINA");
    add_code(78, 1, "Liste");
    store(7, 1, {12, 345});
    store(8, 3, {});
    load_lists();
    assignments::register_screens();
  }
  struct Unit {
    int ana, alt, abd;
  };
  void person(qint64 sic, const QString& first, const QString& surname, Unit duty, int title) {
    // Pads the registry number with ones to 11 digits: 12 becomes 12111111111 and 345 becomes
    // 34511111111, the values the letter test looks for.
    add_person(sic, QString::number(sic).leftJustified(11, QLatin1Char('1')), first, surname);
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = duty.ana;
    c.KAD_ALT = duty.alt;
    c.GOR_ANA = duty.ana;
    // The cadre place gets just the main and sub-unit, while the duty place also gets the
    // department. That is why the two place texts on the screen differ for person 12.
    c.GOR_ALT = duty.alt;
    c.GOR_ABD = duty.abd;
    c.GOR_UNV = c.KAD_UNV = title;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  void education(qint64 sic, int level) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.EGI_KOD = level;
    e.BIT_TAR = QDate(2000 + level, 6, 1);
    ASSERT_EQ(t->add(e), 0) << t->driver_text().toStdString();
  }
  void store(int number, int kind, const std::vector<qint64>& persons) {
    schema::Grv g;
    g.YIL = 2024;
    g.GRV_NUM = number;
    g.BAS_TAR = QDate(2024, 3, 4);
    g.BIT_TAR = QDate(2024, 3, 8);
    g.KAY_TAR = QDate(2024, 2, 20);
    g.GOR_KOD = kind;
    g.YOL_KOD = 3;
    g.ODE_SEK = 2;
    g.MAKAM = 1;
    g.IL = "Ankara";
    g.ULKE = "TÜRKİYE";
    g.KONU = "Kongre";
    g.GOR_DAY = "2547/39";
    g.NER1 = "TIP FAKÜLTESİ DEKANLIĞINA";
    g.NER2 = "STRATEJİ DAİRESİNE";
    g.NER3 = "REKTÖRLÜĞE";
    g.ILGI1 = "İlgi : a) yazı";
    g.ILGI2 = "b) mail";
    g.OAD = "Prof. Dr. Onay";
    g.OUNV = "Rektör Yardımcısı";
    ASSERT_EQ(t->add(g), 0) << t->driver_text().toStdString();
    attach(number, persons);
  }
  // Attaches through the production call and not by plain inserts, so the count in the assignment
  // row rises with the rows. A given database stands for another station; without one the
  // fixture's connection is used. An empty list returns before the call.
  void attach(int number, const std::vector<qint64>& persons, db::Database* db = nullptr) {
    std::vector<schema::Grvkis> rows;
    for (qint64 sic : persons) {
      schema::Grvkis k;
      k.YIL = 2024;
      k.GRV_NUM = number;
      k.SIC_NUM = sic;
      rows.push_back(k);
    }
    if (rows.empty()) return;
    ASSERT_EQ(assignments::attach_persons(db ? *db : t.db(), rows).status, 0) << t->driver_text().toStdString();
  }
  // Reads the count kept in the assignment row, while stored_rows counts the actual person rows.
  // Tests ask for both because the two must agree.
  qint64 stored_count(int number) {
    return t->value("SELECT KIS_SAY FROM " + t->table_ref(schema::Grv::def()) + " WHERE YIL = 2024 AND GRV_NUM = :n",
                    {{":n", number}})
        .toLongLong();
  }
  qint64 stored_rows(int number) {
    return t->value("SELECT COUNT(*) FROM " + t->table_ref(schema::Grvkis::def()) + " WHERE YIL = 2024 AND GRV_NUM = :n",
                    {{":n", number}})
        .toLongLong();
  }
  using Screen = frame::RegisterScreen;
  // Opens the screen on one assignment of 2024 and runs the steps inside it. The cast is unchecked
  // and relies on grvkis opening a RegisterScreen.
  void run(int number, const std::function<void(Screen*)>& steps) {
    with_screen([&](frame::ScreenContext& c) { assignments::grvkis(c, 1, 2024, number); },
                [&](QDialog* d) { steps(static_cast<Screen*>(d)); });
  }
  static int rows(Screen* s) { return s->list()->list()->size(); }
  static QString cell(Screen* s, int row, int column) { return s->list()->list()->display_text(row, column); }
  static QStringList column(Screen* s, int c) {
    QStringList out;
    for (int r = 0; r < rows(s); ++r) out << cell(s, r, c);
    return out;
  }
  static void choose(QWidget* w, const QString& name, const QString& text) {
    auto* c = child<QComboBox>(w, name);
    ASSERT_TRUE(c) << name.toStdString();
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    // Emitted by hand because Qt does not send activated when the index is set from code.
    emit c->activated(i);
  }
  static void check(QWidget* w, const QString& name, bool on = true) { child<QCheckBox>(w, name)->setChecked(on); }
  static void add(Screen* s, const QString& sic) {
    enter(s, "SIC_NUM", sic);
    press(s, "BEKLE");
  }
  // The fields of the letter the button made, by name; empty when none was made.
  Fields letter_of(Screen* s, const char* button, const QString& file, int pages = 1) {
    // Removes an earlier file of that name first, so that finding one after the press proves that
    // this press made it.
    QFile::remove(output_folder() + file);
    press(s, button);
    // An empty map tells the caller that no letter was saved, which is the expected result where
    // the button is refused.
    if (!QFile::exists(output_folder() + file)) return {};
    // The letter of one person, and the listed letter of a short list, is one page.
    expect_office_pages(output_folder() + file, pages);
    QString error;
    Fields out;
    for (const auto& [k, v] : letter::filled_fields(output_folder() + file, &error)) out[k] = v;
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return out;
  }
};

// Runs each case on a newly opened screen after the same reset of the tables, so the cases do not
// depend on their order. The steps check three places where it matters: the list, the stored rows
// and count, and the KIS_SAY field.
TEST_F(Grvkis, TheScreenKeepsThePersonsAndTheCount) {
  struct Case {
    const char* what;
    int number;
    std::function<void(Screen*, ui::ScriptedPrompts&)> steps;
  };
  const Case cases[] = {
      {"a second attach is refused with the key code, nothing changes", 7,
       [&](Screen* s, ui::ScriptedPrompts& p) {
         // Person 12 is already attached. The key refuses the row, and the count must stay at 2
         // along with it.
         add(s, "12");
         ASSERT_EQ(p.texts().size(), 1);
         EXPECT_TRUE(p.texts()[0].startsWith("12 nolu personel kaydedilemedi..40")) << p.texts()[0].toStdString();
         EXPECT_EQ(rows(s), 2);
         EXPECT_EQ(stored_count(7), 2);
         EXPECT_EQ(text_of(s, "KIS_SAY"), "2");
       }},
      {"the first person gives 1", 8,
       [&](Screen* s, ui::ScriptedPrompts& p) {
         EXPECT_EQ(rows(s), 0);
         add(s, "10");
         EXPECT_TRUE(p.texts().isEmpty()) << p.texts().join("|").toStdString();
         EXPECT_EQ(stored_count(8), 1);
         EXPECT_EQ(text_of(s, "KIS_SAY"), "1");
         EXPECT_EQ(cell(s, 0, 4), "Cem Arslan");
         EXPECT_EQ(cell(s, 0, 6), "Tıp Fakültesi");
         EXPECT_EQ(cell(s, 0, 7), "") << "a sub-unit equal to the main unit is left out";
       }},
      {"a number without identity row shows --- and X", 8,
       [&](Screen* s, ui::ScriptedPrompts& p) {
         // No person has the number 77. The row is stored all the same, and the list fills the
         // name and the column at index 2 with substitutes.
         add(s, "77");
         EXPECT_TRUE(p.texts().isEmpty()) << p.texts().join("|").toStdString();
         ASSERT_EQ(rows(s), 1);
         EXPECT_EQ(cell(s, 0, 4), "---");
         EXPECT_EQ(cell(s, 0, 2), "X");
         EXPECT_EQ(stored_rows(8), 1);
       }},
      {"nothing typed is refused", 8,
       [&](Screen* s, ui::ScriptedPrompts& p) {
         press(s, "BEKLE");
         EXPECT_EQ(p.texts(), QStringList{"Personel sicil no, ad-soyad..?"});
         EXPECT_EQ(stored_rows(8), 0);
       }},
      {"the warning is set by the person and cleared by the next", 8,
       [&](Screen* s, ui::ScriptedPrompts&) {
         // Person 345 has the associate professorship among the education rows and person 12 does
         // not. Entering 12 afterwards must clear the message, or it would seem to speak of the
         // wrong person.
         enter(s, "SIC_NUM", "345");
         EXPECT_EQ(text_of(s, "MESAJ"), "Eğitim bilgisinde doçentliğini almış..");
         EXPECT_EQ(text_of(s, "ABD_ADI"), "");
         EXPECT_EQ(text_of(s, "BOL_ADI"), "Strateji");
         enter(s, "SIC_NUM", "12");
         EXPECT_EQ(text_of(s, "MESAJ"), "");
         EXPECT_EQ(text_of(s, "ABD_ADI"), "Anatomi ABD");
         EXPECT_EQ(text_of(s, "UNV_ADI"), "Prof. Dr.");
       }},
      {"only the doctor's title ends in Dr., whatever the order", 7,
       [&](Screen* s, ui::ScriptedPrompts&) {
         // The doctorate row of person 12 adds the Dr. to the short title; person 345 has none and
         // keeps the plain one. Adding a third person must not carry the ending over to other
         // rows.
         EXPECT_EQ(column(s, 5), (QStringList{"Prof. Dr.", "Doç."}));
         add(s, "10");
         EXPECT_EQ(column(s, 5), (QStringList{"Prof. Dr.", "Doç.", "Mem."}));
       }},
      {"after opening, the duty place is the last person's: without a department, no ending", 7,
       [&](Screen* s, ui::ScriptedPrompts&) { EXPECT_EQ(text_of(s, "GOR_YER"), "Rektörlük Strateji"); }},
      {"a click shows that row's places and warning", 7,
       [&](Screen* s, ui::ScriptedPrompts&) {
         click_row(s->list(), 0);
         // The ending is plural because two persons are attached, even though the text shows the
         // place of the clicked row. The department is named without the sub-unit, which the text
         // shown on opening does include.
         EXPECT_EQ(text_of(s, "GOR_YER"), "Tıp Fakültesi Anatomi ABD - Öğretim Üyeleri / Elemanları");
         EXPECT_EQ(text_of(s, "KAD_YER"), "Tıp Fakültesi Temel Tıp ");
         EXPECT_EQ(text_of(s, "MESAJ"), "");
         click_row(s->list(), 1);
         EXPECT_EQ(text_of(s, "MESAJ"), "Eğitim bilgisinde doçentliğini almış..");
         EXPECT_EQ(text_of(s, "GOR_YER"), "Rektörlük Strateji");
       }},
      {"removing the last writes 0", 7,
       [&](Screen* s, ui::ScriptedPrompts& p) {
         // One answer is queued for each removal. Index 0 is clicked both times because the second
         // person moves up once the first is gone.
         p.answer_next(ui::Answer::Yes);
         p.answer_next(ui::Answer::Yes);
         for (int k = 0; k < 2; ++k) {
           click_row(s->list(), 0);
           press(s, "BSIL");
         }
         EXPECT_EQ(p.texts(), (QStringList{"Silinecek Eminmisin ..!", "Silinecek Eminmisin ..!"}));
         EXPECT_EQ(rows(s), 0);
         EXPECT_EQ(stored_count(7), 0);
         EXPECT_EQ(stored_rows(7), 0);
         EXPECT_EQ(text_of(s, "KIS_SAY"), "0");
       }},
      {"No keeps the person", 7,
       [&](Screen* s, ui::ScriptedPrompts& p) {
         p.answer_next(ui::Answer::No);
         click_row(s->list(), 0);
         press(s, "BSIL");
         EXPECT_EQ(rows(s), 2);
         EXPECT_EQ(stored_rows(7), 2);
       }},
      {"AD SOY sorts by name, OK does nothing", 7,
       [&](Screen* s, ui::ScriptedPrompts&) {
         add(s, "10");
         EXPECT_EQ(column(s, 0), (QStringList{"12", "345", "10"}));
         // A click on column 20 must leave the order as it is: 12, 345, 10, with the newest last.
         // Column 4 then sorts by name.
         click_header(s->list()->header(), 20);
         EXPECT_EQ(column(s, 0), (QStringList{"12", "345", "10"}));
         click_header(s->list()->header(), 4);
         EXPECT_EQ(column(s, 4), (QStringList{"Ayşe Çelik", "Cem Arslan", "Dilek Demir"}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the persons and sets the counts to 0 together before attaching 12 and 345 again;
    // resetting one without the other would start the case with a count that does not match its
    // rows.
    ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Grvkis::def())), 0);
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Grv::def()) + " SET KIS_SAY = 0"), 0);
    attach(7, {12, 345});
    ui::ScriptedPrompts prompts;
    run(c.number, [&](Screen* s) {
      EXPECT_TRUE(s->windowTitle().startsWith("   PERSONELE GÖREV TANIMLAMA  ( ??? - grvkis ) IEDS:"));
      c.steps(s, prompts);
    });
  }
}

TEST_F(Grvkis, TheDutyPlaceEndsByTheNumberOfPersons) {
  // Person 12 comes last in both cases, so the place is the same and the number of persons alone
  // decides between the singular and the plural ending.
  const std::pair<std::vector<qint64>, QString> cases[] = {
      {{12}, "Tıp Fakültesi Temel Tıp Anatomi ABD - Öğretim Üyesi / Elemanı"},
      {{10, 12}, "Tıp Fakültesi Temel Tıp Anatomi ABD - Öğretim Üyeleri / Elemanları"},
  };
  for (const auto& [persons, expected] : cases) {
    ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Grvkis::def()) + " WHERE GRV_NUM = 8"), 0);
    attach(8, persons);
    run(8, [&](Screen* s) { EXPECT_EQ(text_of(s, "GOR_YER"), expected) << persons.size(); });
  }
}

TEST_F(Grvkis, RightsRefuseAddingAndRemoving) {
  // The fourth digit is the right to delete and the second, in the next set, the right to add.
  // Each set is in place before the screen it applies to is opened.
  set_rights(15, "1110");  // no delete
  ui::ScriptedPrompts prompts;
  run(7, [&](Screen* s) {
    click_row(s->list(), 0);
    press(s, "BSIL");
  });
  set_rights(15, "1011");  // no add
  run(7, [&](Screen* s) { add(s, "10"); });
  EXPECT_EQ(prompts.texts(), (QStringList{"Kayıt silme hakkınız yok..", "Kayıt ekleme hakkınız yok.."}));
  EXPECT_EQ(stored_rows(7), 2);
  EXPECT_EQ(stored_count(7), 2);
}

// Refuses the update of the count while the person rows can still be written. An add must then
// take its new row back and a removal must restore the deleted one, so both figures are still 2 at
// the end.
TEST_F(Grvkis, AFailedCountTakesThePersonBack) {
  // Set after the fixture has attached its persons, since those calls update the same table.
  refuse_writes("UPDATE", "grv");
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run(7, [&](Screen* s) {
    add(s, "10");
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(rows(s), 2);
  });
  EXPECT_EQ(prompts.texts(),
            (QStringList{"HATA : grv:kis_say arttırılamadı..", "Silinecek Eminmisin ..!", "grv deki kişi sayısı düzeltilemedi.."}));
  allow_writes("grv");
  EXPECT_EQ(stored_rows(7), 2);
  EXPECT_EQ(stored_count(7), 2);
}

TEST_F(Grvkis, TwoStationsLeaveTheCountEqualToTheRows) {
  // A second connection acts as the other station. In turn 12 is added there, 10 here, 12 is
  // removed there and 345 is added there, which leaves 10 and 345. A count based on what one
  // station last saw would drift from the rows.
  auto other = t.connect_again();
  attach(8, {12}, other.get());
  attach(8, {10});
  EXPECT_EQ(assignments::detach_person(*other, 2024, 8, 12).status, 0);
  attach(8, {345}, other.get());
  EXPECT_EQ(stored_rows(8), 2);
  EXPECT_EQ(stored_count(8), 2);
}

TEST_F(Grvkis, TheCountGoesBackToTheAssignmentList) {
  ui::ScriptedPrompts prompts;
  with_screen([&](frame::ScreenContext& c) { assignments::grv(c, 0); },
              [&](QDialog* d) {
                auto* s = static_cast<frame::RegisterScreen*>(d);
                type(s, "YIL", "2024");
                press(s, "BBUL");
                ASSERT_GE(s->list()->list()->size(), 2);
                click_row(s->list(), 1);  // number 8
                // Prepared before BGRVKIS is pressed, because that press opens the inner screen.
                on_next_dialog([&](QDialog* inner) {
                  add(static_cast<Screen*>(inner), "10");
                  // Closes the inner screen, so control returns to the assignment list and its
                  // refreshed row can be read.
                  inner->reject();
                });
                press(s, "BGRVKIS");
                // Finds the count column by its header instead of a fixed index. Comparing the
                // whole list also fails if there is no KS column, or more than one.
                QStringList counts;
                for (int c = 0; c < s->list()->list()->columnCount(); ++c)
                  if (s->list()->list()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == "KS")
                    counts << s->list()->list()->display_text(1, c);
                EXPECT_EQ(counts, QStringList{"1"});
              });
  EXPECT_EQ(stored_count(8), 1);
}

TEST_F(Grvkis, LoadingCostsTheSameStatementsForFiveAndFiveHundred) {
  std::vector<qint64> many;
  for (qint64 sic = 1000; sic < 1500; ++sic) many.push_back(sic);
  std::vector<qint64> five(many.begin(), many.begin() + 5);
  store(20, 1, five);
  store(21, 1, many);
  frame::Lookups lookups(t.db(), state.code_lists.get());
  // Loads the header outside the measured part, so the statements counted are those for the
  // persons alone.
  auto cost = [&](int number, size_t expected) {
    assignments::AssignmentHeader h;
    EXPECT_EQ(assignments::load_assignment_header(t.db(), lookups, 2024, number, h), 0);
    return statements_of(t.db(), [&] {
      int code = -1;
      EXPECT_EQ(assignments::load_assignment_persons(t.db(), lookups, h, &code).size(), expected);
      EXPECT_EQ(code, 0);
    });
  };
  cost(20, 5);  // the first call prepares the statement
  const qint64 small = cost(20, 5), big = cost(21, 500);
  EXPECT_EQ(small, big);
  // PostgreSQL may bring the rows of one statement in several fetches, hence the higher limit
  // there.
  EXPECT_LE(big, t.postgres() ? 3 : 1);
}

// The letters, each case from a fresh screen of assignment 7 (persons 12 and 345).
TEST_F(Grvkis, TheLettersReadBackFieldByField) {
  // One letter: the steps on the screen, the button, and the fields worth checking. Fields that
  // are not named are not compared, and an empty map stands for a press that must end in the
  // prompt instead.
  struct Case {
    const char* what;
    std::function<void(Screen*)> steps;
    const char* button;
    std::map<QString, QString> expected;  // fields; an empty expected map: no letter
    QString prompt = {};
  };
  // A second click adds to the selection and does not replace the first; the letter number below
  // lists both persons.
  auto select_both = [](Screen* s) {
    click_row(s->list(), 0);
    click_row(s->list(), 1);
  };
  // Made of the user's prefix, the number text of kind 1 and the chosen registry numbers in
  // brackets, ending in a dash.
  const QString number = "B.30.VLM-GP.16[12-345]-";
  const Case cases[] = {
      {"none chosen: no letter", [](Screen*) {}, "BWORD", {}, "Aşağıdaki listeden personel seçiniz.."},
      {"both chosen, plural, RA clear", select_both, "BWORD",
       {{"esayi", ": " + number},
        {"tc_num", ": 12111111111 / 34511111111"},
        {"ad_soy", ": Prof. Dr. Ayşe Çelik, Doç. Dilek Demir"},
        {"ekonu", ": Yurtiçi Görev"},
        {"txt1", "Üniversitemizde görev yapan aşağıda adı, soyadı ve görevlendirme bilgileri yazılı personellerin "
                 "görevlendirilmeleri Rektörlüğümüzce uygun görülmüştür."},
        {"txt2", "Bilgilerinizi ve gereğini rica ederim."},
        {"rektora", "Rektör Yardımcısı"},
        {"ounvan", untouched},
        {"ilgi2", "         b) mail"},
        {"gor_yer", ": Rektörlük Strateji"},
        {"gid_yer", ": Ankara - TÜRKİYE"},
        {"gor_tar", ": 04/03/2024 - 08/03/2024"},
        {"yol_yev", ": Yolluklu"},
        {"ode_aci", ": Gündelikli"},
        {"acik1", untouched},
        {"un1", "..../..../" + QString::number(QDate::currentDate().year()) + " EskiUnvan1"},
        {"ad6", ": Eski6"}}},
      {"RA set, the clauses, EK2 without EK1, DG3 without DG2",
       [&](Screen* s) {
         // Choosing person 345 alone puts [345] in the number, yet the body keeps its plural
         // ending because two persons are attached. With RA set, the official's title moves from
         // rektora to ounvan.
         click_row(s->list(), 1);
         check(s, "RA");
         check(s, "OLUR");
         check(s, "VKL");
         // DG3 by itself puts the third addressee on the second distribution line and leaves the
         // heading unfilled. The second attachment likewise prints nothing while the first is not
         // chosen.
         check(s, "DG3");
         choose(s, "EK2", "Liste");
       },
       "BWORD",
       {{"rektora", "Rektör a."},
        {"ounvan", "Rektör Yardımcısı"},
        {"esayi", ": B.30.VLM-GP.16[345]-"},
        {"txt1", "Üniversitemizde görev yapan aşağıda adı, soyadı ve görevlendirme bilgileri yazılı personellerin "
                 "görevlendirilmeleri"},
        {"ekler", untouched},
        {"ek2b", untouched},
        {"dagitim", untouched},
        {"dag1", untouched},
        {"dag2", "REKTÖRLÜĞE"},
        {"dag3", untouched}}},
      {"attachments in sequence and every distribution box", [&](Screen* s) {
         select_both(s);
         choose(s, "EK1", "Liste");
         for (const char* b : {"DG1", "DG2", "DG3"}) check(s, b);
       },
       "BWORD",
       {{"ekler", "EKLER :"}, {"ek1a", "Ek-1"}, {"ek1b", ": Liste"}, {"ek2a", untouched}, {"dagitim", "DAĞITIM :"},
        {"dag1", "TIP FAKÜLTESİ DEKANLIĞINA"}, {"dag2", "STRATEJİ DAİRESİNE"}, {"dag3", "REKTÖRLÜĞE"}}},
      {"the blank profile clears all six", [&](Screen* s) {
         // A blank profile writes empty texts into the slots, which is different from leaving the
         // template's own filler in place.
         select_both(s);
         choose(s, "KULAD", "");
       },
       "BWORD", {{"un1", ""}, {"ad1", ""}, {"un6", ""}, {"ad6", ""}}},
      {"a three-row profile fills 1 to 3 and leaves 4 to 6", [&](Screen* s) {
         // The profile has three officials, so slots 1 to 3 change and slot 4 still shows the
         // value from the state.
         select_both(s);
         choose(s, "KULAD", "Üç Kişi");
       },
       "BWORD",
       {{"ad1", ": Ad1"}, {"un3", "..../..../" + QString::number(QDate::currentDate().year()) + " Unvan3"}, {"ad3", ": Ad3"},
        {"ad4", ": Eski4"}}},
      {"the listed letter: every person, no selection needed, DG3 only with DG1", [&](Screen* s) { check(s, "DG3"); },
       "BWORD2",
       {{"esayi", ": B.30.VLM-GP.16-"},
        {"tc_numx", ": 12111111111, 34511111111"},
        {"ounvan", "Rektör Yardımcısı"},
        {"sic1", "12"},
        {"a1", "Ayşe Çelik"},
        {"u1", "Prof. Dr."},
        {"b1", "Tıp Fakültesi Anatomi"},
        {"sic2", "345"},
        {"b2", "Rektörlük Strateji"},
        {"sic3", gone},
        {"b30", gone},
        {"dag2", untouched}}},
      {"the listed letter with DG1 and DG3", [&](Screen* s) {
         // In the listed letter the third addressee takes the second line, and it needs DG1: the
         // case before this one sets DG3 alone and finds that line unfilled.
         check(s, "DG1");
         check(s, "DG3");
       },
       "BWORD2", {{"dagitim", "DAĞITIM :"}, {"dag1", "TIP FAKÜLTESİ DEKANLIĞINA"}, {"dag2", "REKTÖRLÜĞE"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::ScriptedPrompts prompts;
    Fields got;
    const QString file = QString::fromLatin1(c.button) == "BWORD" ? "grvkis-2024-7.docx" : "grvkis2-2024-7.docx";
    run(7, [&](Screen* s) {
      c.steps(s);
      got = letter_of(s, c.button, file);
    });
    if (c.expected.empty()) {
      EXPECT_EQ(prompts.last_text(), c.prompt);
      EXPECT_TRUE(got.empty());
      continue;
    }
    EXPECT_EQ(prompts.last_text(), "Dosya kaydedildi: " + output_folder() + file);
    for (const auto& [name, value] : c.expected) {
      // Asks for absence first, because reading with got[name] would create the entry.
      if (value == gone) EXPECT_FALSE(got.count(name)) << name.toStdString();
      else EXPECT_EQ(got[name], value) << name.toStdString();
    }
    const letter::Footer footer = letter::filled_footer(output_folder() + file);
    // The four lines come from the codes under 70. Each was stored with a trailing blank, which
    // separates the parts but must not remain at the end.
    EXPECT_EQ(footer.text, "Alt1 Alt2 Alt3 Alt4");
    EXPECT_EQ(footer.size, 10);
  }
}

TEST_F(Grvkis, TheLetterNumberAndBodyFollowTheListAndTheKind) {
  frame::Lookups lookups(t.db(), state.code_lists.get());
  // Builds list rows from pairs of registry number and selection mark, the two values varied in
  // the cases below.
  auto listed = [](std::vector<std::pair<qint64, bool>> rows) {
    std::vector<assignments::ListedPerson> out;
    for (auto [sic, on] : rows) {
      assignments::ListedPerson l;
      l.person.sic_num = sic;
      l.selected = on;
      out.push_back(l);
    }
    return out;
  };
  struct Case {
    int kind;
    std::vector<std::pair<qint64, bool>> rows;
    const char* expected;
  };
  // An empty list gives no dash, a list with nobody chosen gives the dash alone, and chosen
  // persons come in list order: of 7, 12, 99 and 345 with the second and fourth marked, the result
  // is [12-345]-.
  const Case cases[] = {
      {1, {}, "B.30.VLM-GP.16"},
      {1, {{12, false}, {345, false}}, "B.30.VLM-GP.16-"},
      {3, {{7, false}, {12, true}, {99, false}, {345, true}}, "B.30.VLM-DP.32[12-345]-"},
      {2, {{5, true}}, "B.30.VLM-[5]-"},  // kind 2 has no code row here: its text is blank
  };
  for (const Case& c : cases) EXPECT_EQ(assignments::build_letter_number("B.30.VLM", lookups, c.kind, listed(c.rows)), c.expected);
  // The first argument is the number of persons: 0 and 1 take the singular and 2 the plural. The
  // second adds the clause on acting as deputy, and the third replaces the closing words with
  // those about the enclosed approval.
  const QString singular = assignments::build_letter_body(1, false, false);
  EXPECT_TRUE(singular.contains("yazılı personelin görevlendirilmesi Rektörlüğümüzce")) << singular.toStdString();
  EXPECT_TRUE(assignments::build_letter_body(0, false, true).endsWith("görevlendirilmesi ile ilgili Rektörlük Oluru ekte gönderilmiştir."));
  EXPECT_TRUE(assignments::build_letter_body(2, true, false).endsWith("görevlendirilmeleri ve vekalet etmesi Rektörlüğümüzce uygun görülmüştür."));
  // The separator appears only between two filled parts, and a city made of blanks counts as
  // empty.
  EXPECT_EQ(assignments::destination_text("", "Fransa"), "Fransa");
  EXPECT_EQ(assignments::destination_text("  ", ""), "");
}

// Tries the limit from both sides: 30 persons, 1000 to 1029, fill every row of the template, and
// one more is refused with a message and no letter, not cut down to 30.
TEST_F(Grvkis, TheListedLetterTakesThirtyPersons) {
  std::vector<qint64> many;
  for (qint64 sic = 1000; sic < 1030; ++sic) many.push_back(sic);
  store(29, 1, many);
  ui::ScriptedPrompts prompts;
  run(29, [&](Screen* s) {
    // Thirty rows and the letter around them run onto a second page.
    const Fields got = letter_of(s, "BWORD2", "grvkis2-2024-29.docx", 2);
    // Reads with at(), which throws when a field is absent, so a row that was taken out cannot
    // pass for an empty text.
    EXPECT_EQ(got.at("sic1"), "1000");
    EXPECT_EQ(got.at("sic30"), "1029");
  });
  many.push_back(1030);
  store(30, 1, many);
  // Drops the message about the first saved letter, so the refusal can be compared as the sole
  // text.
  prompts.clear();
  run(30, [&](Screen* s) { EXPECT_TRUE(letter_of(s, "BWORD2", "grvkis2-2024-30.docx").empty()); });
  EXPECT_EQ(prompts.texts(), QStringList{"Listeli onay yazısı en fazla 30 kişi alır.."});
}

// Checks both templates against the fields their forms name, so a renamed or lost field is
// reported by name here.
TEST_F(Grvkis, TheTemplatesHoldEveryField) {
  for (const letter::Form& f : {assignments::grvkis_form(), assignments::grvkis2_form()}) {
    const letter::Check c = letter::check_form(f, QString());
    EXPECT_TRUE(c.ok()) << c.error.toStdString() << " " << c.missing.join(",").toStdString();
  }
}

TEST_F(Grvkis, ThePersonSheetCellByCell) {
  // Makes one sheet row. The title ends in two blanks on purpose: the cell must hold it without
  // them.
  auto row = [](qint64 sic, const QString& name, const QString& city) {
    assignments::AssignmentPersonRow r;
    r.person.sic_num = sic;
    r.person.name = name;
    r.person.title = "Prof. Dr.  ";
    r.person.main_unit = "Tıp Fakültesi";
    r.assignment.row.BAS_TAR = QDate(2024, 3, 4);
    r.assignment.row.BIT_TAR = QDate(2024, 3, 8);
    r.assignment.row.IL = city;
    r.assignment.row.ULKE = "TÜRKİYE";
    r.assignment.row.KONU = "Kongre";
    r.assignment.travel_text = "Yolluklu";
    r.assignment.payment_text = "Gündelikli";
    return r;
  };
  const QDate today(2024, 6, 7);
  using sheet::Edge;
  auto edge = [](const sheet::Worksheet& s, int r, int c, int e) { return s.style_at(r, c).edges[size_t(e)].style != sheet::LineStyle::None; };
  // The names follow the order of the edges array, whose index they serve as; reordering them
  // would make the border checks look at other sides.
  enum { left, top, bottom, right };

  // An empty list still gives the caption, the date and both heading rows, and the formatting ends
  // on row 5.
  sheet::Workbook none = assignments::assignment_person_sheet({}, today);
  const sheet::Worksheet& e = none.sheet();
  EXPECT_EQ(none.caption(), "GÖREVLENDİRME LİSTESİ");
  EXPECT_EQ(e.value(1, 1).text(), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(e.value(3, 1).text(), "07/06/2024");
  EXPECT_EQ(e.style_at(3, 1).h_align, sheet::HAlign::Right);
  EXPECT_EQ(e.value(4, 2).text(), "UNVAN");
  EXPECT_EQ(e.value(4, 3).text(), "ADI");
  EXPECT_EQ(e.value(5, 3).text(), "SOYADI");
  EXPECT_EQ(e.value(5, 7).text(), "ÖDEME ŞEKLİ");
  EXPECT_EQ(e.style_at(5, 9).font_size, 6) << "the font reaches I5";
  EXPECT_EQ(e.style_at(6, 1).font_size, 0) << "and ends on row 5";
  EXPECT_TRUE(edge(e, 4, 8, left) && edge(e, 4, 8, right) && edge(e, 5, 9, left) && edge(e, 5, 8, bottom));
  EXPECT_EQ(e.merges().size(), 3u);

  // Each person takes two rows from row 6 on, so three persons use 6 to 11. Their numbers run 3,
  // 1, 2 to show that the sheet does not sort.
  std::vector<assignments::AssignmentPersonRow> three = {row(3, "Cem Arslan", "Ankara"), row(1, "Ayşe Çelik", ""),
                                                          row(2, "Dilek Demir", "İzmir")};
  sheet::Workbook wb = assignments::assignment_person_sheet(three, today);
  const sheet::Worksheet& s = wb.sheet();
  EXPECT_EQ(s.value(6, 1).number(), 3) << "in list order";
  EXPECT_EQ(s.value(6, 2).text(), "Prof. Dr.");
  EXPECT_EQ(s.value(6, 3).text(), "Cem Arslan");
  EXPECT_TRUE(s.value(7, 3).is_empty());
  EXPECT_EQ(s.value(6, 4).text(), "Tıp Fakültesi");
  EXPECT_EQ(s.value(6, 5).text(), "04/03/2024");
  EXPECT_EQ(s.value(7, 5).text(), "08/03/2024");
  EXPECT_EQ(s.value(6, 6).text(), "Ankara");
  EXPECT_EQ(s.value(7, 6).text(), "TÜRKİYE");
  EXPECT_EQ(s.value(6, 7).text(), "Yolluklu");
  EXPECT_EQ(s.value(7, 7).text(), "Gündelikli");
  EXPECT_EQ(s.value(6, 8).text(), "Kongre");
  // Row 8 belongs to the second person, whose city is blank; the country below it is not moved up.
  EXPECT_TRUE(s.value(8, 6).is_empty()) << "a blank city leaves the cell empty";
  EXPECT_TRUE(edge(s, 8, 6, left)) << "and keeps its border";
  EXPECT_EQ(s.value(10, 1).number(), 2);
  EXPECT_EQ(s.value(11, 6).text(), "TÜRKİYE") << "three persons: the last row is 11";
  EXPECT_TRUE(s.value(12, 1).is_empty());
  EXPECT_EQ(s.style_at(11, 9).font_size, 6);
  EXPECT_EQ(s.style_at(12, 1).font_size, 0);
  EXPECT_EQ(s.style_at(6, 1).h_align, sheet::HAlign::Right);
  EXPECT_EQ(s.style_at(6, 6).h_align, sheet::HAlign::Left);
  EXPECT_EQ(s.style_at(7, 5).h_align, sheet::HAlign::Right);
  // No line is drawn under column 8 between a person's two rows; it comes under the second row,
  // where column 9 in turn has none.
  EXPECT_TRUE(edge(s, 6, 8, left) && edge(s, 6, 8, right) && !edge(s, 6, 8, bottom));
  EXPECT_TRUE(edge(s, 7, 9, left) && edge(s, 7, 8, bottom) && !edge(s, 7, 9, bottom));
}

// Attaches person 10 last, so the list starts as 12, 345, 10. After the click on the name header
// the saved sheet must follow the order on the screen: Ayşe on row 6, Cem on 8 and Dilek on 10.
TEST_F(Grvkis, TheSheetFollowsTheSortedList) {
  attach(7, {10});
  const QString file = output_folder() + "grvkis_liste-2024-7.xlsx";
  ui::ScriptedPrompts prompts;
  run(7, [&](Screen* s) {
    click_header(s->list()->header(), 4);
    press(s, "BEXCEL");
  });
  const sheet::ReadResult back = sheet::read_first_sheet(file);
  ASSERT_TRUE(back.ok()) << back.message.toStdString();
  EXPECT_EQ(back.grid.text(6, 3), "Ayşe Çelik");
  EXPECT_EQ(back.grid.text(8, 3), "Cem Arslan");
  EXPECT_EQ(back.grid.text(10, 3), "Dilek Demir");
  EXPECT_EQ(back.grid.text(10, 4), "Rektörlük");
}

}  // namespace
