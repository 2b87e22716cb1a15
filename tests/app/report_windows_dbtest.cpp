/*
 * Opens the cadre report windows through the screen registry and compares what they show with what
 * their reports say. One test reads its expectations from each registered declaration, one presses
 * each window's accept button and compares the status with a table, and one compares titles,
 * captions, tips and opening counters with literal texts. They share a fixture that registers the
 * screens, adds the rows the expected texts rest on and only then loads the code lists. Controls
 * are found by object name and prompts by the control they belong to, so a renamed control or a
 * label without its buddy shows up as a failure.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <map>

#include "app/every_screen.h"
#include "platform/ui/prompt.h"
#include "reports/cadre/report_registry.h"
#include "tests/support/headcount_staff.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// The report windows as the menu opens them, over the small university of
// the headcount reports with a cadre row, an administrative unit and two
// service classes.
class ReportWindows : public HeadcountStaff {
 protected:
  void SetUp() override {
    HeadcountStaff::SetUp();
    app::register_every_screen();
    // The rows go in before `load_lists` at the end of this method, so the lists are loaded from
    // tables that already hold them.
    add_book(book_row(2, 1, 1, 2101, 3, 0, 2, 1));
    ASSERT_EQ(t->exec("UPDATE fhiz SET IDR = 1 WHERE ANA_H = 1"), 0);
    // Two classes whose title ranges do not overlap: 2100 to 2199 for the first and 2200 to 2299
    // for the second. Title 2101, which the expected status texts name, falls into the first.
    for (int k : {1, 2}) {
      schema::Kodlar r;
      r.PKOD = 1;
      r.KOD1 = 98;
      r.KOD2 = k;
      r.MANA = k == 1 ? "GİH" : "THS";
      r.DEG1 = k == 1 ? 2100 : 2200;
      r.DEG2 = k == 1 ? 2199 : 2299;
      ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
    }
    load_lists();
  }
  // The checks run inside lambdas, where a failed ASSERT leaves only the lambda. A loop over many
  // reports therefore goes on with the next window after one that would not open or lacked a
  // control.
  void open(const QString& procedure, const std::function<void(QDialog*)>& steps) {
    with_screen([&](frame::ScreenContext& c) { ASSERT_TRUE(frame::open_screen(procedure, c)); }, steps);
  }
};

// The prompt standing before a control, empty when none.
QString prompt_of(QDialog* d, const QString& control) {
  // A prompt is tied to its control by the label's buddy, not by where it stands. A label with the
  // right text but set for another control does not count.
  for (QLabel* l : d->findChildren<QLabel*>())
    if (l->buddy() && l->buddy()->objectName() == control) return l->text();
  // An empty text equals an empty declared prompt, so a report that declares none passes without a
  // label.
  return {};
}

// Every declaration of the report frame shows the prompts, tips and status texts it
// declares, each before its own control: what is expected is read from the
// declaration, so a window that falls back to the frame's texts fails here.
TEST_F(ReportWindows, EveryDeclarationShowsItsOwnPromptsTipsAndStatus) {
  // Keeps the loop from passing over an empty or half-filled registry, where it would check little
  // or nothing.
  ASSERT_GE(cadre::registered_reports().size(), 50u);
  for (const cadre::RegisteredReport& r : cadre::registered_reports()) {
    SCOPED_TRACE(r.procedure.toStdString());
    // Made afresh by the registry's own maker, so the expected texts follow a changed declaration
    // without an edit here.
    const cadre::ReportDecl own = r.make();
    // The name the registry opens the window by and the name inside the declaration have to be the
    // same one.
    EXPECT_EQ(own.procedure, r.procedure);
    ui::ScriptedPrompts prompts;
    open(r.procedure, [&](QDialog* d) {
      EXPECT_EQ(d->windowTitle(), own.title);
      // Reports declared without main units have no such prompt to look for.
      if (own.main_units != cadre::ReportDecl::no_main_units)
        EXPECT_EQ(prompt_of(d, own.main_unit_name), own.main_unit_prompt);
      if (!own.title_choice.isEmpty()) EXPECT_EQ(prompt_of(d, own.title_choice), own.title_choice_label);
      // Three cases: windows with `degree_and_title` are left out of the status checks, those with
      // a list of status fields have each field checked, and the rest have their single status
      // line checked, unless they are of variant E or declare no line.
      if (!own.degree_and_title && !own.status_fields.empty()) {
        for (const auto& f : own.status_fields) {
          EXPECT_EQ(prompt_of(d, f.name), f.label) << f.name.toStdString();
          // Nothing has been pressed yet, so a status that already holds text fails here.
          EXPECT_EQ(text_of(d, f.name), "") << f.name.toStdString() << " before a run";
        }
      } else if (!own.degree_and_title && own.variant != cadre::ReportDecl::E && own.status_line) {
        EXPECT_EQ(prompt_of(d, own.status_name), own.status_label);
        EXPECT_EQ(text_of(d, own.status_name), "") << "before a run";
      }
      // Looked up without insisting, since a window may have no print button; where there is one,
      // its tip and its text both come from the declaration.
      if (auto* print = d->findChild<QAbstractButton*>("YAZDIR")) {
        EXPECT_EQ(print->toolTip(), own.print_tip);
        EXPECT_EQ(print->text(), own.print_text);
      }
      // An accept button that carries a picture is not held to a text.
      if (auto* accept = d->findChild<QAbstractButton*>(own.accept_name); accept && !own.accept_picture)
        EXPECT_EQ(accept->text(), own.accept_text);
      // A declared text means the box has to be there: it is read straight away, without a check
      // for its absence.
      if (!own.article35.isEmpty()) EXPECT_EQ(child<QCheckBox>(d, "MD35")->text(), own.article35);
      if (own.title_kind && !own.title_kind_caption.isEmpty())
        EXPECT_EQ(child<QGroupBox>(d, "PEPE")->title(), own.title_kind_caption);
      // The note and the count's caption belong to no named control, so they are sought among the
      // texts of all labels, hidden ones included, and have to match a label's whole text.
      QStringList labels;
      for (QLabel* l : d->findChildren<QLabel*>()) labels << l->text();
      // The loop's `own` hides the declaration only inside the body; the list in the braces is
      // still read from the declaration.
      for (const QString& own : {own.note, own.count_label})
        if (!own.isEmpty()) EXPECT_TRUE(labels.contains(own)) << own.toStdString();
    });
  }
}

// What each window's status shows once a run has ended, as its report gives
// it; a report whose window has no status line shows none. Every report
// window is in the table, so a new one fails here until its texts are added.
TEST_F(ReportWindows, AfterARunTheStatusShowsWhatItsReportSays) {
  using Shown = std::vector<std::pair<QString, QString>>;  // control, text
  // `choose` makes the picks a run needs before the accept button is pressed, and `after` names
  // the controls to read afterwards with their full texts.
  struct Case {
    std::function<void(QDialog*)> choose;
    Shown after;  // empty: no status line
  };
  // For windows that can run with what they hold at opening.
  const auto none = [](QDialog*) {};
  const QString column_totals = QStringLiteral("SÜTUN TOPLAMI.....");
  // The last marked main unit's sums of the last degree.
  const auto last_sums = [](const char* title, const char* first, const char* second) {
    // For "2101 - Şef", "dolu" and "boş" this gives "2101 - Şef...Der.:13...3 - Dervin
    // MYO...dolu.:0...boş.:0". The three values are put in at one go, so a percent sign in a title
    // would not be taken for a place to fill.
    return QStringLiteral("%1...Der.:13...3 - Dervin MYO...%2.:0...%3.:0").arg(title, first, second);
  };
  // Keyed by procedure name, so the order of the rows is free. Texts are compared blank for blank:
  // in the row of gen4 the nameless class stands as ten blanks, and "Dervin MYO", ten characters
  // long, is filled up to thirty.
  const std::map<QString, Case> cases = {
      {"cetvel1", {none, {{"HIZ_ADI", column_totals}}}},
      {"gen11z", {none, {{"DURUM", "Kapalı Fakülte--UZMAN--6"}}}},
      {"gen145", {none, {{"DURUM", "SUTUN TOPLAMI"}}}},
      {"gen144", {none, {{"DURUM", "SUTUN TOPLAMI"}}}},
      {"gen30", {none, {}}},
      {"unsider2", {none, {{"DURUM", last_sums("2101 - Şef", "dolu", "boş")}}}},
      {"unsider3", {none, {{"DURUM", last_sums("2101 - Şef", "ser", "dolu")}}}},
      {"unsider", {none, {{"DURUM", last_sums("2101 - Şef", "dolu", "boş")}}}},
      {"undedb", {none, {{"DURUM", last_sums("2101 - Şef", "dolu", "boş")}}}},
      {"unvder", {none, {{"DURUM", last_sums("2101 - Şef", "dolu", "boş")}}}},
      {"sayceta", {none, {{"DURUM", column_totals}}}},
      {"saycetb", {none, {}}},
      {"saycetc", {none, {}}},
      {"kadharek", {[](QDialog* d) { pick_row(d, "UNV_KOD", 2101); }, {{"KAD_DER", "14"}, {"HIZ_ADI", "Kapalı Fakülte"}}}},
      {"gen11", {none, {{"DURUM", column_totals}}}},
      {"gen21", {none, {{"DURUM", column_totals}}}},
      {"gen60", {[](QDialog* d) { pick_row(d, "UNV_ADI", 101); }, {{"DURUM", column_totals}}}},
      // A sub-unit's row leaves the department before it named.
      {"gen35", {[](QDialog* d) { pick_row(d, "ANA", 2); }, {{"ABD_ADI2", "Katıhal"}, {"BOL_ADI2", "Fizik Bölümü"}}}},
      {"unvder2", {none, {{"DERSAY", "7"}, {"UNVSAY", "109  Eğitim Planlamacısı"}}}},
      {"gen3", {none, {{"HIZO", "SUTUN TOPLAMI BULUNUYOR"}}}},
      // Seven classes are named whatever the code table holds: the seventh of two has no name.
      {"gen4",
       {none,
        {{"DURUM", "DERECE..:14..SINIF..:" + QString(10, ' ') + "....BİRİM.:" + QString("Dervin MYO").leftJustified(30) +
                       "...kul.:0...bos.:0"}}}},
      {"gen32", {none, {{"HIZO", "SUTUN TOPLAMI BULUNUYOR"}}}},
      {"sinhizde", {none, {{"HIZ_ADI", "Rektörlük"}, {"L", "14"}}}},
      {"gen6", {none, {}}},
      {"gen44b", {[](QDialog* d) { pick_row(d, "FAK_ADI", 2); }, {{"PEPE", "Katıhal---2101---Şef-14"}}}},
      {"fakcin", {none, {}}},
      {"fbircin", {none, {}}},
      {"cinbir", {none, {}}},
      {"akdyas", {none, {}}},
      {"gen147", {none, {{"HIZO", "SUTUN TOPLAMI"}, {"UNO", ""}}}},
      {"memeg", {none, {}}},
      {"fakegi", {none, {}}},
      {"maho", {none, {}}},
      {"unvcin", {none, {}}},
      // Every title and degree is named as it is read, counted or not; the count goes up to degree 15.
      {"udbb", {none, {{"TXT", "Uzman Hekim - 15"}}}},
      {"usekdb", {none, {{"TXT", "Uzman Hekim - 15"}}}},
      {"yasmem", {none, {}}},
      {"gorbas", {none, {}}},
      {"gen25", {none, {}}},
      {"yanode", {none, {}}},
      {"yoklist", {none, {}}},
      {"yoklist2", {none, {}}},
      {"gen20", {none, {}}},
      {"unvsure", {none, {}}},
      {"unvsure2", {none, {}}},
      {"unval", {none, {}}},
      {"akdeti", {none, {}}},
      {"idaeti", {none, {}}},
      {"etiket1", {none, {}}},
      {"islist", {none, {}}},
  };
  // Goes by the registry and not by the table, which is how a newly registered report without a
  // row comes to light.
  for (const cadre::RegisteredReport& r : cadre::registered_reports()) {
    SCOPED_TRACE(r.procedure.toStdString());
    const auto c = cases.find(r.procedure);
    // Stands outside the lambda, so it ends the whole test at the first report without a row; the
    // steps below read through `c` and need it to point at one.
    ASSERT_NE(c, cases.end()) << "a report window without its texts here";
    const cadre::ReportDecl own = r.make();
    ui::ScriptedPrompts prompts;
    open(r.procedure, [&](QDialog* d) {
      // The choice comes before the press, because the run works with what the window holds at
      // that moment.
      c->second.choose(d);
      // The accept button's name differs from report to report, so it is taken from the
      // declaration.
      press(d, own.accept_name);
      if (c->second.after.empty()) {
        // The status control exists even in a window that shows no status line; what is asked is
        // that it stays hidden after the run.
        auto* status = d->findChild<QLineEdit*>(own.status_name);
        ASSERT_TRUE(status);
        EXPECT_FALSE(status->isVisible()) << "a status line shown";
        // An empty row in the table has to agree with the declaration: a report that declares
        // status fields, or a degree and title pair, must have its texts listed instead.
        EXPECT_TRUE(own.status_fields.empty() && !own.degree_and_title) << "status fields declared";
        // Leaves only the steps of this window; the loop goes on with the next report.
        return;
      }
      for (const auto& [control, text] : c->second.after) {
        // Sought as a plain widget, so the table may name a control of whatever kind; `text_of`
        // then reads its text.
        QWidget* shown = d->findChild<QWidget*>(control);
        ASSERT_TRUE(shown) << control.toStdString();
        // A right text in a hidden control is not enough, since the clerk would not see it.
        EXPECT_TRUE(shown->isVisible()) << control.toStdString();
        EXPECT_EQ(text_of(d, control), text) << control.toStdString();
      }
    });
  }
}

}  // namespace
namespace {

// Every text a window shows: its labels (and each line of a label), group titles, button, option
// and box texts, and tips.
QStringList shown_texts(QDialog* d) {
  QStringList out;
  for (QWidget* w : d->findChildren<QWidget*>()) {
    // Asks whether the widget shows within the dialog, so a control that is hidden itself, or sits
    // in a hidden group, adds no text.
    if (!w->isVisibleTo(d)) continue;
    // A label reading "a" over "b" gives three entries: the whole text, "a" and "b". A label of
    // one line is entered twice, which does no harm, as the list is only asked whether it contains
    // a text.
    if (auto* l = qobject_cast<QLabel*>(w)) out << l->text() << l->text().split(QLatin1Char('\n'));  // notes of a label, line by line
    else if (auto* g = qobject_cast<QGroupBox*>(w)) out << g->title();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
    // Outside the chain above, so the tip of a widget of another kind, such as an input field, is
    // gathered too.
    if (!w->toolTip().isEmpty()) out << w->toolTip();
  }
  return out;
}

// The titles, prompts, captions, option texts, tips and page-counter captions each report
// gives its window, and what its counters show at opening.
TEST_F(ReportWindows, EachWindowShowsTheTextsItsReportGives) {
  // A row may leave out `at_open`, which then stays empty and has no counters checked.
  struct Case {
    const char* procedure;
    QString title;
    QStringList texts;
    std::vector<std::pair<QString, QString>> at_open = {};  // control, text
  };
  // Each text has to equal a whole caption, leading blanks and dots included: " Kabul" in gen30
  // and "Kabul" in gen6 are different texts. Counters open differently by report, empty in
  // cetvel1, "0" in gen11z and "0 - 0" in gen11, so each row states its own. The loop goes over
  // this table, so a registered report without a row here is not looked at by this test.
  const Case cases[] = {
      {"cetvel1",
       "  1. SAYILI CETVEL ( 109 - cetvel1 )",
       {"Fakülte Kodu .........", "Birim Adi ..............", "Toplam Sayfa .. :", " Sayfa .... :", "Kabul", "İptal"},
       {{"TOPSAY", ""}, {"SAYFA", ""}}},
      {"gen11z",
       "          AKADEMİK PERSONELİN DERECELİ  D - B DAĞILIMI (GEN11)",
       {"1 - Fakülteler Bazında", "2 - Bir Fakültenin ABD leri", "3 - Tüm Fakülte ve ABD ler ",
        "Kod .. :", "Sayfa  .. :", "Kabül", "İptal"},
       {{"TOPSAY", "0"}, {"SAYFA", "0"}}},
      {"gen145",
       "TÜM İDARİ PERSONELİN ÜNİVERSİTEDEKİ DOLU DAĞILIMI ( 58 - gen145 )",
       {" Görev", " Kadro", "( 10 adet ünvan kodu dökülebilir)", "Kabul", "İptal"}},
      {"gen144",
       "AKADEMİK PERSONELİN ÜNİVERSİTEDEKİ DOLU DAĞILIMI ( 100 - gen144 )",
       {" Görev", " Kadro", " Velmora Üniv.", " Dervin v.s.", " 35. Madde çalışanları hesaba katma", "İptal",
        "( Bilgiler personel kadrolarından çekilmektedir..)"}},
      {"gen30",
       "ANA BİRİMDE MEMUR KODLARINA GÖRE DOLU-BOŞ DAĞILIMI ( 63 - gen30 )",
       {" Velmora Üniv.", " Dervin v.s.", "Fakülte Kod  .... :", " Kabul", "İptal"}},
      {"unsider2",
       "İDARİ ÜNVAN-DERECE DOLU-BOŞ ÇİZELGESİ ( 68 - unsider2 )",
       {"BUL", " İdari", " Akademik", " Tüm Personel", "Onay ...."}},
      {"unsider3",
       "İDARİ ÜNVAN-DERECE SER-DOLU ÇİZELGESİ ( 64 - unsider3 )",
       {"BUL", " İdari", " Akademik", " Tüm Personel", "Onay ....", " Velmora Üniv.", " Dervin v.s."}},
      {"unsider", "İDARİ ÜNVAN-DERECE DOLU-BOŞ ÇİZELGESİ ( 67 - unsider )", {"BUL", "Onay ...."}},
      {"undedb", "İDARİ ÜNVAN-DERECE DOLU-BOŞ ÇİZELGESİ ( 66 - undedb )", {"BUL"}},
      {"unvder", "İDARİ ÜNVAN-DERECE DOLU VEYA BOŞ ÇİZELGESİ ( 65 - unvder )", {"BUL", " Dolu", " Boş"}},
      {"sayceta",
       "   BELİRLİ FAKÜLTEDE SERBEST - BLOKE SAYILARI ( 101 - sayceta )",
       {" 1 - Sayılı Cetvel (Serbest + Bloke)", " 2 - Sayılı Cetvel ( Bloke )",
        " Madde 35 e tabi personeli üniversite serbest kadro sayılarından düş", "Çıkış", "Birim ...", " Velmora Üniv.",
        " Dervin v.s."}},
      {"saycetb",
       "                 NYO, YO, ENST...SERBEST-BLOKE SAYILARI ( 102 - saycetb )",
       {" 1 - Sayılı Cetvel (Serbest + Bloke)", " 2 - Sayılı Cetvel ( Bloke )", "Çıkış", " Velmora Üniv.",
        " Dervin v.s."}},
      {"saycetc",
       "                 TÜM BİRİMLER...SERBEST-BLOKE SAYILARI ( 103 - saycetc )",
       {" 1 - Sayılı Cetvel (Serbest + Bloke)", " 2 - Sayılı Cetvel ( Bloke )",
        " Madde 35 e tabi personeli üniversite serbest kadro sayılarından düş", "Çıkış", " Velmora Üniv.",
        " Dervin v.s."}},
      {"kadharek",
       "KADRO HAREKETLERİ ( 85 - kadharek )",
       {" Ünvan .............", "Derece ......", " Birim Adı ....", "Kabul", "İptal"}},
      {"gen11",
       "          AKADEMİK PERSONELİN DERECELİ  D - B DAĞILIMI ( 98 - gen11 )",
       {" Fakülteler Bazında", " Bir Fakültenin ABD leri", " Tüm Fakülte ve ABD ler", " Velmora Üniv.", " Dervin v.s.",
        "(13,14,15,28,36,47,50)", "Birim ......", "Kabül", "İptal",
        " Madde 35 e tabi personeli üniversite dolu kadro sayılarından çıkar ..",
        "Geniş Form Kağıt. Printer ayarları ile oynamayın. Düzeltme yapılmaz..."},
       {{"TOSA", "0 - 0"}}},
      {"gen21",
       "                 DERECELİ  DOLU VEYA BOŞ DAĞILIMI ( 99 - gen21 )",
       {" Fakülteler Bazında", " Bir Fakültenin ABD leri", " Tüm Fakülte ve ABD ler", " Velmora Üniv.", " Dervin v.s.",
        " Dolu", " Boş", "Çıkış", "Kod .."}},
      {"gen60",
       "          UNVAN-BİRİM DERECELİ  D - B DAĞILIMI ( 59 - gen60 )",
       {" Fakülteler Bazında", " Bir Fakültenin ABD leri", " Tüm Fakülte ve ABD ler", "Birim ......", "İptal",
        "Unvan ........"}},
      {"gen35",
       "AKD. PERSONELİN ALT BİRİMLERE GÖRE D - B DAĞILIMI ( 104 - gen35 )",
       {"Fakülte Kodu .... :", " Kabül", "İptal", "ABD adı .................. :", "Bölüm Adı .............. :"}},
      {"unvder2",
       "AKADEMİK ÜNVAN-DERECE DOLU-BOŞ ÇİZELGESİ ( 105 - unvder2 )",
       {" Velmora Üniv.", " Dervin v.s.", " 35. madde personeli hesaba katma", "(13,14,15,28,36,47,50)",
        "Bilgiler üniversite kadrolarından yararlanılarak bulunmaktadır...", "BUL", "Çıkış", "Derece...",
        " Ünvan........."}},
      {"gen3",
       "HİZMET SINIFLARININ DOLU - BOŞ DAĞILIMI ( 69 - gen3 )",
       {"BUL", " Dolu ve boş kadroları kadro defterinden bul ( fkad )",
        " * Listedeki açık renkli birimler hesaplamaya katılır..", "Kodlar.. kod1 = 98", "Iptal", "Statü .."}},
      {"gen4",
       "HİZMET SINIFLARININ DERECELERE GÖRE DOLU - BOŞ DAĞILIMI ( 71 - gen4 )",
       {"BUL", " Velmora Üniv.", " Dervin v.s.", "Çıkış",
        "Bilgiler üniversite kadrolarından ( fkad ) çekilmektedir.."}},
      {"gen32",
       "HİZMET SINIFLARININ SER - KUL DAĞILIMI ( 70 - gen32 )",
       {"BUL", " Fakülteler Bazında", " Bir Fakültenin ABD leri", " Tüm Fakülte ve ABD leri", " Üni. Kadro",
        " Perkad Kadro Yeri", " Perkad Görev Yeri", "Birim .. :", "Iptal", "Kullanılan Sayı"}},
      {"sinhizde",
       "         İDARİ ÜNVAN SINIFLARINDA BİRİMLERE GÖRE DERECE DAĞILIMI ( 34 - sinhizde )",
       {" Normal", " Döner Sermaye", "İptal", "Derece ......", " Program idari birimlerde çalışanları dikkate alır....",
        "Birim ........"}},
      {"gen6",
       " İDARİ PERSONELİN, ANA BİLİM DALLARINA GÖRE KADRO DAĞILIMI ( 72 - gen6 )",
       {" Kadro Derecesi .....", "Kabul", "İptal", "Kişi Sayısı ......................", "Toplam Sayfa .......",
        " Sayfa ......................"}},
      {"gen44b",
       " 3 AYLIK DOLU - BOŞ KADROLAR ( 62 - gen44b )",
       {"Ana Birim ......", " Ünvan ..............", " Dolu - Boş", " Dolu", " Boş", "Kabul", "Çıkış", "HP",
        "Sayfa  :"},
       {{"TOSA", ""}}},
      {"fakcin",
       "ÜNVANLARA GÖRE FAKÜLTELERDEKİ BAY-BAYAN SAYISI ( 205 - fakcin )",
       {" Görev", " Kadro", " Unvan ", " Birim ", "Çalışma statü ...", " 35.maddede çalışanları hariç tut", "İptal"}},
      {"fbircin", "ÜNVANLARA GÖRE FAKÜLTELERDEKİ BAY-BAYAN SAYISI ( 206 - fbircin )", {"İptal", "Birim ....."}},
      {"cinbir",
       "ÜNVANLARA GÖRE BİRİMLERDEKİ BAY-BAYAN SAYISI ( 53 - cinbir )",
       {" Bölüm .. ", " 35. maddeye tabi personeli hariç tut", "Personelin kadro yeri ve kadro unvanı dikkate alınır",
        "İptal"}},
      {"akdyas",
       "ÜNVAN CİNSİYET DAĞILIMI ( 92 - akdyas )",
       {"İptal", "  Dışardan gelen personeli ( 35. madde ) hariç tut",
        " Personel kadro yerleri ve kadro unvanları dikkate alınmaktadır ..", "Seçilen birimi hariç tut ...",
        "Unvan .......", "Statü  .....", "Birim ....", "EXCEL"}},
      {"gen147",
       "AKADEMİK PERSONEL TARİH ARALIKLARINDAKİ TOPLAM SAYILAR ( 112 - gen147 )",
       {" Tarihler", "Ünvan", " Görev Ünvanı", " Kadro Ünvanı", "Kabul", "Hizmet Adi ......", " Tarih Aralığı ......",
        "Ünvan Adi ......", "İptal", "Yaz", "Sayfa ..."}},
      {"memeg",
       "****** MEMURLARIN HİZMET SINIFLARINA GÖRE EĞİTİM DAĞILIMI ( 93 - memeg )******",
       {"Kişi Sayısı ........", "Bul", "İptal", "Yazdır"}},
      {"fakegi",
       "* BELİRLİ FAKÜLTEDEN MEZUN OLAN PERSONELLER ( 75 - fakegi )*",
       {" Bul", "İptal", "Birim", " Kadro", " Görev", "Döküm kadro veya görev birimlerine göre düzenlenir", "Ünvan",
        "Döküm kadro veya görev ünvanına göre düzenlenir", "Okul Adı ....", "Birim ..............", "Ünvan ...........",
        "Top. Sayfa.. :", " Sayfa .... :"}},
      {"maho",
       "---- İDARİ BEKLEMELİ PERSONELİN EĞİTİM DURUMLARI ( 44 - maho )----",
       {"İdari Personelde Derecesi 3-5-7 ve Kademesi 3 ten Büyük Olanlar Alındı", "İptal", "Yaz"}},
      {"unvcin", "ÜNVANLARA GÖRE BAY-BAYAN SAYISI ( 52 - unvcin )", {"Kabul", "İptal", "Yazdır"}},
      {"udbb",
       "ÜNVAN-DERECE BAY-BAYAN SAYISI ( 76 - udbb )",
       {" 35.maddede çalışanları hariç tut", "Birim Seçimi", " Seçilen Birimi Hariç tut", " Seçilen Birimdeki Sayıları bul",
        " Hiçbiri", "Kadro Birim ..", "Görev Birim ..", "Çalışma Statü ...", " Velmora Üniv.", " Dervin v.s.", "Kabul",
        "İptal", "(13,14,15,28,36,47,50)",
        "* Hesaplamalar çalışan personelin kadro unvanı ve kadro derecesi üzerinden yapılmaktadır.",
        "* Unvan ve derecede çalışan personeli görmek için fare soltuşunu çift tıklayın.."}},
      {"usekdb",
       "ÜNVAN-DERECE-DOLUBOŞ-BAY-BAYAN SAYISI ( 252 - usekdb )",
       {"Kadro Birim ..", "Görev Birim ..", "Kabul", "İptal", "Çalışma Statü ...", " 35.maddede çalışanları hariç tut",
        "* Serbest-Dolu-Boş değerleri üniversite kadro bilgisinden alınıyor.."}},
      {"yasmem",
       "Yaşlara Göre Personel Dağılımı ( 91 - yasmem )",
       {"İptal", "  Dışardan gelen personeli ( 35. madde ) hariç tut", "EXCEL", "Birim .....",
        "Seçilen birimi hariç tut ...", "Statü  .....", " Unvan ...", "Personel kadro yerleri dikkate alınmaktadır .."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.procedure);
    ui::ScriptedPrompts prompts;
    // No button is pressed in this test: titles, texts and counters are those of a window just
    // opened.
    open(c.procedure, [&](QDialog* d) {
      EXPECT_EQ(d->windowTitle(), c.title);
      // Gathered once per window, as nothing between the checks changes what is shown.
      const QStringList shown = shown_texts(d);
      // The brackets in the message make leading and trailing blanks visible, which is often all
      // that parts a missing text from the one shown.
      for (const QString& t : c.texts) EXPECT_TRUE(shown.contains(t)) << "[" << t.toStdString() << "] not shown";
      for (const auto& [control, text] : c.at_open)
        EXPECT_EQ(text_of(d, control).toStdString(), text.toStdString()) << control.toStdString() << " at opening";
    });
  }
}

}  // namespace
