// Every letter of the letter window as a new installation makes it: the code table
// the installation seeds, a clerk logged in with the initials of the department, and
// one member of staff. Each document is read back field by field.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMap>

#include "frame/installation.h"
#include "frame/login.h"
#include "frame/lookups.h"
#include "letters/letter_window.h"
#include "letters/screens.h"
#include "platform/letter/letter.h"
#include "platform/ui/prompt.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

constexpr qint64 demo = 21627;

class FreshInstallation : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Kodlar::def())), 0) << t->driver_text().toStdString();
    ASSERT_EQ(frame::install_database(t.db()).code, 0);
    letters::register_screens();
    add_title(101, "Profesör", "GİH", "Prof.Dr.");
    add_unit(3, 0, 0, "Tıp Fakültesi");
    add_person(demo, "21627216270", "Mehmet Ali", "Yıldırımoğlu");
    add_cadre(demo, 3, 3, 101);
    // The clerk's initials as the department sets them: the chief, the branch manager,
    // the deputy head, the head and the Secretary General.
    state.USIC_NUM = 900;
    schema::Pprf p;
    p.SIC_NUM = state.USIC_NUM;
    p.PRF1 = 14, p.PRF2 = 11, p.PRF3 = 10, p.PRF4 = 12, p.PRF5 = 8;
    p.SAYI = "E-10215801";
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
    frame::complete_login(t.db(), state, {});
    set_rights(0, {});
    load_lists();
  }
  QString code_text2(int group, int row) {
    frame::Lookups l(t.db(), state.code_lists.get());
    return l.code_text2(1, group, row);
  }
  QString code_text(int group, int row) {
    frame::Lookups l(t.db(), state.code_lists.get());
    return l.code_text(1, group, row);
  }
  // Opens the letter, picks the demo person where it has a number, makes the document
  // and returns its fields; `before` runs first on the window.
  QMap<QString, QString> produce(const QString& procedure, QString* file = nullptr,
                                 const std::function<void(letters::LetterWindow*)>& before = {}) {
    QDir(output_folder()).removeRecursively();
    QDir().mkpath(output_folder());
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      auto* w = static_cast<letters::LetterWindow*>(d);
      if (before) before(w);
      if (w->findChild<QWidget*>("SIC_NUM")) {
        enter(w, "SIC_NUM", QString::number(demo));
      } else if (w->findChild<QWidget*>("SIC_NUM1")) {  // the first of several persons
        enter(w, "SIC_NUM1", QString::number(demo));
        if (w->findChild<QWidget*>("BBUL")) press(w, "BBUL");
      }
      w->produce();
      d->reject();
    });
    EXPECT_TRUE(frame::open_screen(procedure, ctx)) << procedure.toStdString();
    const QStringList made = QDir(output_folder()).entryList({"*.docx"}, QDir::Files);
    EXPECT_EQ(made.size(), 1) << procedure.toStdString() << ": " << made.join('|').toStdString();
    QMap<QString, QString> v;
    if (made.isEmpty()) return v;
    if (file) *file = output_folder() + made[0];
    QString error;
    for (const auto& [n, x] : letter::filled_fields(output_folder() + made[0], &error)) v[n] = x;
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return v;
  }
  static QString headless(const QString& value) { return value.startsWith(": ") ? value.mid(2) : value; }
  ui::ScriptedPrompts prompts;
};

TEST_F(FreshInstallation, EveryLetterHasItsSubjectAndNoTitleWithoutAName) {
  // The file-plan row each letter's subject comes from; 0 where the letter has a fixed subject.
  const QMap<QString, int> plan_rows{
      {"gby", 10},     {"istifa", 28},  {"istolur", 28}, {"ucizol", 24}, {"yiy", 25},     {"grv13ba", 33},
      {"grv13bi", 33}, {"ilkesol", 26}, {"vekgorol", 32}, {"evlilik", 49}, {"soydeg", 8},  {"biled", 93},
      {"teblig", 95},  {"docbel", 93},  {"uzegi", 0},   {"ataaka", 10}, {"ataida", 10},  {"gayr", 26},
      {"muvaf", 10},   {"sicdos", 8},   {"imame", 93},   {"gbyh", 0},    {"degcet", 0}};
  int checked = 0;
  for (const letters::LetterDecl& decl : letters::window_letters()) {
    SCOPED_TRACE(decl.procedure.toStdString());
    const QMap<QString, QString> f = produce(decl.procedure);
    if (f.isEmpty()) continue;
    ++checked;
    EXPECT_FALSE(headless(f.value("ekonu")).trimmed().isEmpty()) << "Konu : empty";
    ASSERT_TRUE(plan_rows.contains(decl.procedure)) << "a letter the table does not know";
    if (const int row = plan_rows.value(decl.procedure)) EXPECT_EQ(headless(f.value("ekonu")), code_text2(95, row));
    for (int k = 1; k <= 6; ++k) {
      const QString title = f.value(QString("un%1").arg(k)), name = headless(f.value(QString("ad%1").arg(k)));
      if (!title.trimmed().isEmpty()) EXPECT_FALSE(name.trimmed().isEmpty()) << title.toStdString() << " without a name";
    }
    for (const auto& [title, name] : {std::pair{"ounvan", "oad"}, std::pair{"unvan", "ad"}, std::pair{"gen_unv", "gen_adi"}})
      if (!f.value(title).trimmed().isEmpty() && f.contains(name)) EXPECT_FALSE(f.value(name).trimmed().isEmpty()) << title;
    EXPECT_FALSE(f.value("esayi").contains("--")) << "the prefix repeats no part the number adds: " << f.value("esayi").toStdString();
  }
  EXPECT_EQ(checked, int(plan_rows.size()));
  // Each letter's row says what the letter is about.
  const std::pair<int, const char*> subjects[] = {{28, "İstifa"}, {24, "Aylıksız izin"}, {25, "Yurt dışı"}, {26, "ilişik kesme"},
                                                  {33, "13/b-4"}, {32, "Vekalet"},       {49, "soyadı"},   {94, "Tebrik"},
                                                  {95, "Tebliğ"}, {8, "Özlük"}};
  for (const auto& [row, word] : subjects) EXPECT_TRUE(code_text2(95, row).contains(QString::fromUtf8(word))) << row;
}

TEST_F(FreshInstallation, TheStartOfDutyAndLeaveLettersReadTheirOwnRows) {
  const QMap<QString, QString> gby = produce("gby", nullptr, [](letters::LetterWindow* w) {
    auto* reason = child<QComboBox>(w, "BASNED");
    reason->setCurrentIndex(reason->findText("açıktan"));
    emit reason->activated(reason->currentIndex());
  });
  EXPECT_TRUE(gby.value("txt1").startsWith("Üniversitemize açıktan atanan aşağıda")) << gby.value("txt1").toStdString();
  EXPECT_TRUE(gby.value("ner1").endsWith("BAŞKANLIĞINA")) << "an addressee: " << gby.value("ner1").toStdString();
  EXPECT_TRUE(gby.value("ner2").endsWith("BAŞKANLIĞINA")) << gby.value("ner2").toStdString();
  EXPECT_EQ(gby.value("dag1"), gby.value("ner1"));
  EXPECT_EQ(produce("gbyh").value("ner1"), "İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA") << "the department the letter is to";

  QString file;
  const QMap<QString, QString> yiy = produce("yiy", &file);
  EXPECT_EQ(yiy.value("txt1"), code_text(74, 20));
  for (const char* unpaid : {"ylıksız", "ücretsiz", "Ücretsiz"}) EXPECT_FALSE(yiy.value("txt1").contains(unpaid));
  EXPECT_EQ(yiy.value("adsoy"), ": Prof.Dr. Mehmet Ali Yıldırımoğlu") << "the title's wording and the whole name";
  EXPECT_TRUE(file.endsWith("yudizin-21627-Prof.Dr. Mehmet Ali Yıldırımoğlu.docx")) << file.toStdString();
}

TEST_F(FreshInstallation, EveryOfficialTitledInTheCodeTableHasItsName) {
  frame::Lookups l(t.db(), state.code_lists.get());
  int rows = 0;
  for (int row = 1; row < 100; ++row) {
    if (l.code_text(1, 25, row).trimmed().isEmpty()) continue;
    ++rows;
    EXPECT_FALSE(l.code_text(1, 26, row).trimmed().isEmpty()) << "official " << row << " has a title and no name";
    // The initials' and signers' title fields hold 30 characters: a seeded title is never cut.
    for (const QString& title : {l.code_text(1, 25, row), l.code_text2(1, 26, row)})
      EXPECT_LE(title.trimmed().size(), 30) << "official " << row << ": " << title.toStdString();
  }
  EXPECT_GT(rows, 10);
}

// A letter made for one person, then for another typed and accepted in the same window:
// nothing of the first is in the second's letter, whichever way the read of the second
// stops (here: no identity and no cadre record).
TEST_F(FreshInstallation, ALetterAfterAnotherPersonsHoldsNothingOfThem) {
  const QString nobody = QStringLiteral("77777");
  auto letter_of = [&](const QString& procedure, QString* file) {
    QDir(output_folder()).removeRecursively();
    QDir().mkpath(output_folder());
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      auto* w = static_cast<letters::LetterWindow*>(d);
      enter(w, "SIC_NUM", QString::number(demo));
      w->produce();
      QDir(output_folder()).removeRecursively();
      QDir().mkpath(output_folder());
      enter(w, "SIC_NUM", nobody);
      if (w->findChild<QWidget*>("BWORD")) press(w, "BWORD");
      else w->produce();
      d->reject();
    });
    EXPECT_TRUE(frame::open_screen(procedure, ctx));
    const QStringList made = QDir(output_folder()).entryList({"*.docx"}, QDir::Files);
    QMap<QString, QString> v;
    if (made.size() != 1) {
      ADD_FAILURE() << made.join('|').toStdString();
      return v;
    }
    *file = made[0];
    for (const auto& [n, x] : letter::filled_fields(output_folder() + made[0])) v[n] = x;
    return v;
  };
  int checked = 0;
  for (const letters::LetterDecl& decl : letters::window_letters()) {
    if (!decl.one_person || !decl.person) continue;
    SCOPED_TRACE(decl.procedure.toStdString());
    QString file;
    const QMap<QString, QString> after = letter_of(decl.procedure, &file);
    ++checked;
    EXPECT_TRUE(file.contains(nobody) && !file.contains(QString::number(demo))) << file.toStdString();
    for (auto it = after.begin(); it != after.end(); ++it) {
      for (const char* of_demo : {"21627", "Yıldırımoğlu", "Tıp Fakültesi", "Profesör", "Prof.Dr."})
        EXPECT_FALSE(it.value().contains(QString::fromUtf8(of_demo))) << it.key().toStdString() << ": " << it.value().toStdString();
    }
  }
  EXPECT_GE(checked, 19);
}

// Five letters as the word processor lays them out: a subject, an addressee and a signer.
TEST_F(FreshInstallation, FiveLettersShowSubjectAddresseeAndOfficial) {
  if (!office_available() || !have_poppler()) GTEST_SKIP() << "no office or poppler to read the page";
  for (const char* procedure : {"gby", "istolur", "istifa", "evlilik", "imame"}) {
    SCOPED_TRACE(procedure);
    QString file;
    const QMap<QString, QString> f = produce(procedure, &file);
    QString error;
    const QString pdf = convert_to_pdf(file, output_folder(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    QString page = pdf_page_text(pdf, 1).simplified();
    // The signer where the letter has one at opening, else the first initialling official.
    QString official = headless(f.value("ad1"));
    for (const char* signer : {"oad", "gen_adi"})
      if (!f.value(signer).trimmed().isEmpty()) official = f.value(signer);
    for (const QString& shown : {headless(f.value("ekonu")), f.value("ner1"), official})
      EXPECT_TRUE(!shown.trimmed().isEmpty() && page.contains(shown.simplified())) << shown.toStdString();
  }
}

}  // namespace
