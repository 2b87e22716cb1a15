/*
 * Tests the cover letter sent with decrees, in its three forms: the page printed from a register,
 * the worksheet written from the decree form, and the letter tab operated with the mouse. The
 * first fixture supplies the code lists for address, officials and profiles, and the second adds
 * seven persons with a decree each. Printed letters are read back by the position of their items
 * on the page, worksheets by cell. The screen tests register their dialog handlers before opening
 * a screen, because that call returns only when the screen has closed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "decrees/cover_letter.h"
#include "decrees/cover_letter_tab.h"
#include "decrees/fkar.h"
#include "decrees/fkarolr.h"
#include "frame/letter_controls.h"
#include "person/registry_number.h"
#include "platform/report/page_picture.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/page_texts.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// A fixed date for the letters built directly, so the year printed before the initials is always
// 2024. The screens use the current date instead.
const QDate today(2024, 5, 6);
using decrees::CoverPerson;

// The texts drawn inside an item of the letter's band.
class Letter {
 public:
  explicit Letter(const report::Pages& pages)
      : body_(decrees::decree_cover_letter_report().page.body().topLeft()),
        texts_(page_texts(pages)) {}
  // Turns an item's rectangle into a search around its centre, with 5 units to spare at each side
  // and 20 below. The subject at 198, 2490 with size 4302 by 188 is searched around x = 2349, give
  // or take 2156, and from y = 2490 to 2698, all relative to the page body.
  QString at(int x, int y, int w, int h) const {
    const QPoint o = body_ + QPoint(x, y);
    return text_near(texts_, o.x() + w / 2.0, o.y(), o.y() + h + 20, w / 2.0 + 5);
  }
  QString subject() const { return at(198, 2490, 4302, 188); }
  QString number() const { return at(198, 2292, 4198, 188); }
  // Person row k (1 to 5): number, identity, title, name.
  QStringList person(int k) const {
    // The rows are not evenly spaced (187, 188, 177 and 177 apart), so their tops are listed
    // instead of computed. k must lie between 1 and 5, as it is not checked.
    static const int y[] = {6740, 6927, 7115, 7292, 7469};
    const int at_y = y[k - 1];
    return {at(125, at_y, 479, 160), at(823, at_y, 1063, 160), at(2052, at_y, 2292, 160), at(4396, at_y, 3021, 160)};
  }
  QStringList initials(int k) const {
    // Six slots, with k from 1 to 6. Each row is made of the date with the title on the left and
    // the name on the right.
    static const int y[] = {9292, 9500, 9719, 9917, 10125, 10313};
    return {at(198, y[k - 1], 3250, 170), at(3490, y[k - 1], 2583, 170)};
  }
  bool empty() const { return texts_.empty(); }

 private:
  QPoint body_;
  std::vector<PageText> texts_;
};

// The identity number is derived from the registry number, so 1234 gives "1234007" and no two
// persons share one. The title and the text of kind 2 end in blanks on purpose: the letter must
// print "Memur" and "Atama" without them. Every kind other than 2 gets the text of kind 3.
CoverPerson person(qint64 sic, int kind, const char* first, const char* last) {
  return {sic, QString::number(sic * 1000 + 7), QStringLiteral("Memur "), QString::fromUtf8(first), QString::fromUtf8(last),
          kind, kind == 2 ? QStringLiteral("Atama  ") : QStringLiteral("Naklen Atama")};
}

class CoverLetter : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(70, 1, "Adres : Kampüs  ");
    add_code(70, 2, "Tel : 1234");
    add_code(70, 3, "Faks : 5678");
    add_code(70, 4, "pdb@velmora.edu.tr");
    add_code(55, 2, "Atama");
    add_code(55, 3, "Naklen Atama");
    // Official n has the title "Unvan" and the name "Ad" followed by the same n, so a printed row
    // shows at once which official filled it.
    for (int n = 1; n <= 5; ++n) {
      add_code(26, n, QStringLiteral("Ad%1").arg(n));
      add_code(25, n, QStringLiteral("Unvan%1").arg(n));
    }
    // A profile is a code list of its own: code 0 holds its name, and each further code is a slot
    // whose text is the number of an official. Profile 201 maps slots 1 to 5 to the officials with
    // the same numbers.
    add_code(201, 0, "Beş kişi");
    for (int n = 1; n <= 5; ++n) add_code(201, n, QString::number(n));
    add_code(202, 0, "Üç kişi");
    for (int n = 1; n <= 3; ++n) add_code(202, n, QString::number(6 - n));  // officials 5, 4, 3
  }
  report::Pages letter(const decrees::CoverLetterInputs& in, const std::vector<CoverPerson>& marked) {
    // The lookups are created for each letter from the test's database, so codes added in SetUp
    // are found without calling load_lists().
    frame::Lookups lookups(t.db());
    return decrees::print_decree_cover_letter(in, marked, lookups, today, QString());
  }
};

TEST_F(CoverLetter, TheRegistersLetterNamesTheMarkedPersonsAndTheInitials) {
  decrees::CoverLetterInputs in = decrees::cover_letter_inputs(state, false);
  EXPECT_EQ(in.TEXT1.size(), 158);
  EXPECT_EQ(in.NER3, "NORVEST");
  in.NER1 = "HUKUK FAKÜLTESİ";
  in.NER2 = decrees::finance_addressee;
  // Slots count from 1, so index 1 is the first row of initials.
  in.officials.title[1] = "Şef";
  in.officials.name[1] = "Ali Ak";
  const QStringList empty_row{"", "", "", ""};
  struct Case {
    const char* what;
    std::vector<CoverPerson> marked;
    const char* subject;
  };
  // The registry number is added to the subject only when a single person is marked. With several
  // persons the kind stands alone, and with none the subject ends after its label. The three
  // persons are deliberately out of number order, since the letter has to keep the order it is
  // given.
  const Case cases[] = {
      {"one row of kind 2", {person(1234, 2, "Ece", "Su")}, "Konu  : Atama /VLM-1234"},
      {"three rows of one kind", {person(30, 3, "Can", "Öz"), person(10, 3, "Ali", "Kaya"), person(20, 3, "Ayşe", "Demir")},
       "Konu  : Naklen Atama"},
      {"no row", {}, "Konu  : "},
  };
  for (const Case& c : cases) {
    const Letter l(letter(in, c.marked));
    ASSERT_FALSE(l.empty()) << c.what;
    EXPECT_EQ(l.number(), "Sayı  : B.30.2.VLM.0.70.71.00/") << c.what;
    EXPECT_EQ(l.subject(), c.subject) << c.what;
    for (int k = 1; k <= 5; ++k) {
      if (k <= int(c.marked.size())) {
        const CoverPerson& p = c.marked[size_t(k - 1)];
        // Title and names are compared in trimmed form, and the first name and surname are joined
        // by one blank.
        EXPECT_EQ(l.person(k), (QStringList{QString::number(p.sic_num), p.tc_number, "Memur", p.first_name + " " + p.surname}))
            << c.what << " " << k;
      } else {
        EXPECT_EQ(l.person(k), empty_row) << c.what << " " << k;
      }
    }
    EXPECT_EQ(l.at(281, 3188, 6490, 188), "HUKUK FAKÜLTESİ") << c.what;
    EXPECT_EQ(l.at(198, 8563, 6271, 188), "DAĞITIM  :") << c.what;
    EXPECT_EQ(l.at(198, 8917, 6271, 188), decrees::finance_addressee) << c.what;
    EXPECT_EQ(l.at(281, 3563, 6490, 188), "NORVEST") << c.what;
    EXPECT_EQ(l.initials(1), (QStringList{".../.../2024 Şef", ": Ali Ak"})) << c.what;
    // The three address lines are trimmed and joined with six blanks, so the blanks stored after
    // "Kampüs" do not widen the gap.
    EXPECT_EQ(l.at(146, 10635, 7021, 198), "Adres : Kampüs      Tel : 1234      Faks : 5678") << c.what;
    EXPECT_EQ(l.at(146, 10823, 2583, 198), "Email : pdb@velmora.edu.tr") << c.what;
  }
}

TEST_F(CoverLetter, SixRowsOrTwoKindsBuildNoLetter) {
  std::vector<CoverPerson> six;
  // All six are of kind 2, so only their number can cause the refusal. Removing one gives the
  // largest group allowed, and an empty string means that nothing is refused, as it also does for
  // an empty selection.
  for (int n = 1; n <= 6; ++n) six.push_back(person(n, 2, "A", "B"));
  EXPECT_EQ(decrees::cover_letter_refusal(six), decrees::five_at_most);
  six.pop_back();
  EXPECT_EQ(decrees::cover_letter_refusal(six), "");
  EXPECT_EQ(decrees::cover_letter_refusal({person(1, 2, "A", "B"), person(2, 3, "C", "D")}), decrees::one_kind_only);
  EXPECT_EQ(decrees::cover_letter_refusal({}), "");
}

TEST_F(CoverLetter, AProfileFillsItsSlotsAndABlankTitleLeavesItsRowEmpty) {
  decrees::CoverLetterInputs in = decrees::cover_letter_inputs(state, false);
  frame::Lookups lookups(t.db());
  ASSERT_EQ(frame::choose_profile(in.officials, t.db(), lookups, 201), 0);
  // The second profile overwrites only the slots it lists. Profile 201 sets officials 1 to 5, then
  // 202 puts 5, 4 and 3 into slots 1 to 3, so slots 4 and 5 keep 4 and 5 and slot 6 stays empty.
  // In the opposite order 201 would overwrite everything.
  ASSERT_EQ(frame::choose_profile(in.officials, t.db(), lookups, 202), 0);
  const std::vector<QStringList> want = {{".../.../2024 Unvan5", ": Ad5"}, {".../.../2024 Unvan4", ": Ad4"},
                                         {".../.../2024 Unvan3", ": Ad3"}, {".../.../2024 Unvan4", ": Ad4"},
                                         {".../.../2024 Unvan5", ": Ad5"}, {"", ""}};
  const Letter l(letter(in, {person(1, 2, "A", "B")}));
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(l.initials(k), want[size_t(k - 1)]) << "slot " << k;
  // Only the title is cleared and the name "Ad4" remains, which shows that the title decides
  // whether a row is printed. Slot 5 must keep its place and not move up.
  in.officials.title[4].clear();
  const Letter blank(letter(in, {person(1, 2, "A", "B")}));
  EXPECT_EQ(blank.initials(4), (QStringList{"", ""})) << "a slot without a title prints nothing, whatever its name";
  EXPECT_EQ(blank.initials(5), (QStringList{".../.../2024 Unvan5", ": Ad5"}));
}

TEST_F(CoverLetter, TheFormsLetterSheetCellByCell) {
  decrees::FormCoverLetter f;
  f.EKONU = "Konu  : Atama";
  // The trailing blanks are part of the test: row 18 repeats the addressee as entered, while the
  // distribution list in row 40 trims it. The person's names in row 35 are trimmed too.
  f.NER1 = "HUKUK FAKÜLTESİ DEKANLIĞINA  ";
  f.NER2 = decrees::finance_addressee;
  f.text = decrees::form_cover_letter_text("Atama  ");
  f.POL_UNV = "Rektör Yardımcısı";
  f.POL_ADI = "Ayşe Kara";
  f.sic_num = 1234;
  f.first_name = "Ece  ";
  f.surname = "Su ";
  f.YKAD = "Memur";
  f.unit_names = "Hukuk Fakültesi Kamu Hukuku";
  f.officials.title[3] = "Şef";
  f.officials.name[3] = "Ali Ak";
  f.officials.title[5] = "Müdür";
  f.officials.name[5] = "Can Öz";
  // An empty kind leaves two blanks in a row, because the text around it is fixed. A kind that
  // ends in blanks is trimmed, so "Atama  " is followed by one blank in cell A23.
  EXPECT_EQ(decrees::form_cover_letter_text(""),
            "     Aşağıda adı, soyadı, unvanı ve birimi yer alan Üniversitemiz personelinin  ile ilgili karar örneği ekte "
            "gönderilmiştir.\r\n    Bilgilerinizi ve gereğini rica ederim.");
  frame::Lookups lookups(t.db());
  // The last argument names a logo file that does not exist. The sheet must still be built, only
  // without a picture.
  const sheet::Workbook wb = decrees::decree_cover_letter_sheet(f, lookups, today, output_folder() + "yok.jpg");
  const sheet::Worksheet& ws = wb.sheet();
  QTemporaryDir dir;
  ASSERT_EQ(wb.write_xlsx(dir.path() + "/u.xlsx"), "");
  const sheet::ReadResult r = sheet::read_first_sheet(dir.path() + "/u.xlsx");
  ASSERT_TRUE(r.ok());
  // Initials occupy row 42 + slot, so slot 3 is in row 45 and slot 5 in row 47. A slot without a
  // title leaves its row empty and does not pull the later ones up. NER3 and the number line were
  // not set above, so rows 20 and 11 show their defaults.
  const struct {
    int row, column;
    const char* text;
  } cells[] = {{5, 1, "T.C."},
               {6, 1, "VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ"},
               {11, 1, "Sayı  : B.30.2.VLM.0.70.71.00/"},
               {12, 1, "Konu  : Atama"},
               {18, 1, "HUKUK FAKÜLTESİ DEKANLIĞINA  "},
               {20, 1, "NORVEST"},
               {29, 7, "Rektör Yardımcısı"},
               {30, 7, "Ayşe Kara"},
               {33, 1, "Ek : 1 Karar örneği"},
               {34, 1, "Sicil No    "},
               {34, 3, "1234"},
               {35, 3, "Ece Su"},
               {37, 3, "Hukuk Fakültesi Kamu Hukuku"},
               {39, 1, "DAĞITIM :"},
               {40, 1, "HUKUK FAKÜLTESİ DEKANLIĞINA"},
               {41, 1, "İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA"},
               {43, 1, ""},
               {45, 1, ".../.../2024 Şef"},
               {45, 4, " : Ali Ak"},
               {46, 1, ""},  // slot 4 has no title
               {47, 1, ".../.../2024 Müdür"},
               {47, 4, " : Can Öz"}};
  for (const auto& c : cells) EXPECT_EQ(r.grid.text(c.row, c.column), QString::fromUtf8(c.text)) << c.row << "," << c.column;
  EXPECT_TRUE(r.grid.text(23, 1).startsWith("     Aşağıda adı, soyadı, unvanı ve birimi yer alan Üniversitemiz personelinin Atama ile"));
  // Both ranges are searched for among all merges, so the test does not depend on the order in
  // which the sheet lists them.
  bool box = false, heading = false;
  for (const sheet::Range& m : ws.merges()) {
    box = box || m == sheet::Range("A23:J27");
    heading = heading || m == sheet::Range("A6:K6");
  }
  EXPECT_TRUE(box) << "the text box's cells";
  EXPECT_TRUE(heading);
  EXPECT_TRUE(ws.style_at(23, 1).wrap);
  EXPECT_TRUE(ws.style_at(6, 1).bold);
  EXPECT_EQ(ws.style_at(39, 1).underline, sheet::Underline::Single);
  EXPECT_EQ(ws.style_at(18, 1).h_align, sheet::HAlign::Center);
  EXPECT_EQ(ws.picture_count(), 0) << "a missing logo prints no picture";
  // The worksheet footer separates the address lines with three blanks, where the printed page
  // uses six.
  EXPECT_EQ(ws.page().left_footer, "&\"Times New Roman\"&8Adres : Kampüs   Tel : 1234   Faks : 5678");
  EXPECT_DOUBLE_EQ(ws.width_of(1), 12);
  EXPECT_EQ(wb.caption(), "PERSONEL GÖREVLENDİRME");
  EXPECT_EQ(decrees::cover_letter_file_name(1234, 3), "ust_yazi-1234-3");
}

// The tab of both registers, marks made with the mouse.
class RegisterCoverLetter : public CoverLetter {
 protected:
  // Six persons have decrees of kind 2 and one, Oya, of kind 3. That is just enough to exceed the
  // limit of five with a single kind and to mix two kinds. The order by registry number differs
  // from the order by first name, which lets a test see whether the letter follows the sorting of
  // the list.
  void SetUp() override {
    CoverLetter::SetUp();
    add_unit(3, 0, 0, "Hukuk Fakültesi");
    const struct {
      qint64 sic;
      const char *first, *last;
      int kind;
    } people[] = {{10, "Zeki", "Ak", 2}, {20, "Ayşe", "Demir", 2}, {30, "Mert", "Öz", 2},
                  {40, "Cem", "Kaya", 2}, {50, "Ece", "Su", 2},    {60, "Naz", "Tan", 2}, {70, "Oya", "Er", 3}};
    for (const auto& p : people) {
      add_person(p.sic, QString::number(p.sic * 1000 + 7), p.first, p.last);
      add_cadre(p.sic, 3, 3, 50);
      // Each person gets decree number 1 and duty unit 3, the only unit added, so the addressee
      // and unit name on the letters can only be "Hukuk Fakültesi".
      schema::Fkar k;
      k.SIC_NUM = p.sic;
      k.KNUM = 1;
      k.YIL = QDate::currentDate().year();
      k.KAR_TUR = p.kind;
      k.GOR_ANA = 3;
      k.AD = p.first;
      k.SOY_AD = p.last;
      k.YKAD = "Memur";
      ASSERT_EQ(t->add(k), 0);
    }
    load_lists();
  }
  // Takes the marks off the rows marked now (FLG) and marks `rows`, with Ctrl and a click each.
  static void mark(person::PersonRegisterScreen* s, std::initializer_list<int> rows) {
    // Ctrl and a click toggles a mark, so the old marks are cleared first by clicking the rows
    // whose column 16 shows "1". A row given twice would end up unmarked. Rows are positions in
    // the current sort order and mean other persons after a header click.
    const ui::ListModel* m = s->list()->list();
    for (int r = 0; r < m->size(); ++r)
      if (m->display_text(r, 16) == "1") click_row(s->list(), r, Qt::ControlModifier);
    for (int r : rows) click_row(s->list(), r, Qt::ControlModifier);
  }
  // Reads the pages at the moment of the call, so it has to be called again after each BUST to see
  // the new letter.
  static Letter shown(QWidget* s) { return Letter(s->findChild<report::PagePicture*>("RESIM10")->pages()); }
};

TEST_F(RegisterCoverLetter, MarkedRowsInListOrderRefusalsKeepTheLetterAndThePrintButtonPrints) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("ust.pdf");
  SessionPrinter printer;
  printer.to_pdf(pdf);
  // Collects the messages shown along the way. The final comparison expects exactly the two
  // refusals in this order, so a message after a successful build would fail the test too.
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    auto* s = static_cast<person::PersonRegisterScreen*>(d);
    child<QRadioButton>(s, "OPTX2")->setChecked(true);
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 7);
    mark(s, {2, 0, 1});  // Mert, Zeki, Ayşe: three of kind 2
    EXPECT_EQ(text_of(s, "NER1"), "Hukuk Fakültesi") << "the duty unit of the row chosen";
    EXPECT_EQ(text_of(s, "NER2"), decrees::finance_addressee);
    press(s, "BUST");
    EXPECT_EQ(shown(s).subject(), "Konu  : Atama");
    EXPECT_EQ(shown(s).number(), "Sayı  : B.30.2.VLM.0.70.71.00/");
    EXPECT_EQ(shown(s).person(1)[3], "Zeki Ak") << "list order, not the order of marking";
    EXPECT_EQ(shown(s).person(3)[3], "Mert Öz");
    // Sorting moves the rows, but the marks stay with their persons. The letter is built from the
    // same three people and only their order changes.
    click_header(s->list()->header(), 7);  // AD
    press(s, "BUST");
    EXPECT_EQ(shown(s).person(1)[3], "Ayşe Demir") << "the same marks in name order";
    EXPECT_EQ(shown(s).person(2)[3], "Mert Öz");
    EXPECT_EQ(shown(s).person(3)[3], "Zeki Ak");
    // Kept to compare with after the two refused attempts, which must leave the displayed letter
    // as it was.
    const QStringList before = shown(s).person(1);
    // In name order now: Ayşe, Cem, Ece, Mert, Naz, Oya (kind 3), Zeki.
    mark(s, {0, 1, 2, 3, 4, 6});
    // Six rows of kind 2 are marked here, with Oya at position 5 left out, so the refusal is about
    // the number and not about mixed kinds.
    press(s, "BUST");
    EXPECT_EQ(shown(s).person(1), before) << "the letter before stays";
    mark(s, {5, 0});  // Oya and Ayşe
    press(s, "BUST");
    EXPECT_EQ(shown(s).person(1), before);
    mark(s, {5});
    press(s, "BUST");
    EXPECT_EQ(shown(s).subject(), "Konu  : Naklen Atama /VLM-70") << "a second, smaller group";
    // The rows of the earlier group of three must be gone, so a letter for one person leaves rows
    // 2 to 5 blank and not filled from before.
    EXPECT_EQ(shown(s).person(2), (QStringList{"", "", "", ""}));
    // BYAZ opens the printer dialog, so the handler that accepts it is registered first. The
    // output goes to the PDF set on the session printer at the start.
    on_next_dialog([](QDialog* print) { press(print, "BKABUL"); });
    press(s, "BYAZ");
    d->reject();
  });
  decrees::fkar(ctx, 0);
  EXPECT_EQ(prompts.texts(), (QStringList{decrees::five_at_most, decrees::one_kind_only}));
  EXPECT_GT(QFileInfo(pdf).size(), 0) << "the print button prints the letter";
}

TEST_F(RegisterCoverLetter, TheApprovalRegistersLetterHasNoNumberLine) {
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    auto* s = static_cast<person::PersonRegisterScreen*>(d);
    expect_fits_screen(s);
    s->registry_number()->set_value(10);
    press(s, "BBUL");
    // The body text breaks its lines with CR LF while the text box returns plain LF, so the
    // expected text is converted before the comparison.
    EXPECT_EQ(text_of(s, "TEXT1"), decrees::cover_letter_body(true).replace("\r\n", "\n"));
    mark(s, {0});
    press(s, "BUST");
    EXPECT_EQ(shown(s).number(), "");
    EXPECT_EQ(shown(s).subject(), "Konu  : Atama /VLM-10");
    d->reject();
  });
  decrees::fkarolr(ctx);
}

TEST_F(RegisterCoverLetter, TheDecreeFormsLetterIsTheFormsOwnAndNamesTheUnitTheFormLookedUp) {
  // Name and title of the second slot come from the session state and must be set before the
  // screen opens. The form then changes only the title, so row 44 has to combine the typed "Müdür"
  // with the "Ali Ak" from here.
  state.PAD[2] = "Ali Ak";
  state.PUN[2] = "Şef";
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    auto* s = static_cast<person::PersonRegisterScreen*>(d);
    // Registered inside the register's handler and before BDUZELT, since that button opens the
    // decree form on top of the register.
    on_next_dialog([](QDialog* f) {
      EXPECT_EQ(text_of(f, "EKONU"), "Konu  : Atama") << "the opened decree's kind";
      type(f, "ESAYI", "Sayı  : 903.02-77");
      type(f, "NER1", "HUKUK FAKÜLTESİ DEKANLIĞINA");
      type(f, "NER2", "STRATEJİ DAİRE BAŞKANLIĞINA");
      type(f, "UN2", "Müdür");
      press(f, "BUSTYAZI");
      f->reject();
    });
    press(s, "BDUZELT");
    d->reject();
  });
  decrees::fkar(ctx, 10);
  // The file name is made of the registry number and the decree number, here 10 and 1. If the file
  // is missing, the failure prints the messages that were shown, which may tell why.
  const sheet::ReadResult r = sheet::read_first_sheet(output_folder() + "ust_yazi-10-1.xlsx");
  ASSERT_TRUE(r.ok()) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(r.grid.text(34, 3), "10");
  EXPECT_EQ(r.grid.text(35, 3), "Zeki Ak");
  EXPECT_EQ(r.grid.text(37, 3), "Hukuk Fakültesi") << "the decree's duty unit, a main unit without sub-unit named once";
  // Number, subject, addressees and initials as the form holds them.
  const struct {
    // The values typed into the form must replace its defaults, and each addressee must appear
    // twice: at the head of the letter in rows 18 and 19 and in the distribution list in rows 40
    // and 41. Unlike the register's letter for one person, the subject carries no registry number.
    int row, column;
    const char* text;
  } cells[] = {{11, 1, "Sayı  : 903.02-77"},
               {12, 1, "Konu  : Atama"},
               {18, 1, "HUKUK FAKÜLTESİ DEKANLIĞINA"},
               {19, 1, "STRATEJİ DAİRE BAŞKANLIĞINA"},
               {40, 1, "HUKUK FAKÜLTESİ DEKANLIĞINA"},
               {41, 1, "STRATEJİ DAİRE BAŞKANLIĞINA"},
               {44, 4, " : Ali Ak"}};
  for (const auto& c : cells) EXPECT_EQ(r.grid.text(c.row, c.column), QString::fromUtf8(c.text)) << c.row << "," << c.column;
  // The form works with the real date, so the expected line is computed from the current date and
  // not from the fixed one used above.
  EXPECT_EQ(r.grid.text(44, 1), decrees::cover_date_line(QDate::currentDate()) + " Müdür");
  EXPECT_TRUE(r.grid.text(23, 1).contains("personelinin Atama ile")) << "the letter text of the opened kind";
}

}  // namespace
