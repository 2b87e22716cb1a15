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
    add_book(book_row(2, 1, 1, 2101, 3, 0, 2, 1));
    ASSERT_EQ(t->exec("UPDATE fhiz SET IDR = 1 WHERE ANA_H = 1"), 0);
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
  void open(const QString& procedure, const std::function<void(QDialog*)>& steps) {
    with_screen([&](frame::ScreenContext& c) { ASSERT_TRUE(frame::open_screen(procedure, c)); }, steps);
  }
};

// The prompt standing before a control, empty when none.
QString prompt_of(QDialog* d, const QString& control) {
  for (QLabel* l : d->findChildren<QLabel*>())
    if (l->buddy() && l->buddy()->objectName() == control) return l->text();
  return {};
}

// Every declaration of the report frame shows the prompts, tips and status texts it
// declares, each before its own control: what is expected is read from the
// declaration, so a window that falls back to the frame's texts fails here.
TEST_F(ReportWindows, EveryDeclarationShowsItsOwnPromptsTipsAndStatus) {
  ASSERT_GE(cadre::registered_reports().size(), 50u);
  for (const cadre::RegisteredReport& r : cadre::registered_reports()) {
    SCOPED_TRACE(r.procedure.toStdString());
    const cadre::ReportDecl own = r.make();
    EXPECT_EQ(own.procedure, r.procedure);
    ui::ScriptedPrompts prompts;
    open(r.procedure, [&](QDialog* d) {
      EXPECT_EQ(d->windowTitle(), own.title);
      if (own.main_units != cadre::ReportDecl::no_main_units)
        EXPECT_EQ(prompt_of(d, own.main_unit_name), own.main_unit_prompt);
      if (!own.title_choice.isEmpty()) EXPECT_EQ(prompt_of(d, own.title_choice), own.title_choice_label);
      if (!own.degree_and_title && !own.status_fields.empty()) {
        for (const auto& f : own.status_fields) {
          EXPECT_EQ(prompt_of(d, f.name), f.label) << f.name.toStdString();
          EXPECT_EQ(text_of(d, f.name), "") << f.name.toStdString() << " before a run";
        }
      } else if (!own.degree_and_title && own.variant != cadre::ReportDecl::E && own.status_line) {
        EXPECT_EQ(prompt_of(d, own.status_name), own.status_label);
        EXPECT_EQ(text_of(d, own.status_name), "") << "before a run";
      }
      if (auto* print = d->findChild<QAbstractButton*>("YAZDIR")) {
        EXPECT_EQ(print->toolTip(), own.print_tip);
        EXPECT_EQ(print->text(), own.print_text);
      }
      if (auto* accept = d->findChild<QAbstractButton*>(own.accept_name); accept && !own.accept_picture)
        EXPECT_EQ(accept->text(), own.accept_text);
      if (!own.article35.isEmpty()) EXPECT_EQ(child<QCheckBox>(d, "MD35")->text(), own.article35);
      if (own.title_kind && !own.title_kind_caption.isEmpty())
        EXPECT_EQ(child<QGroupBox>(d, "PEPE")->title(), own.title_kind_caption);
      QStringList labels;
      for (QLabel* l : d->findChildren<QLabel*>()) labels << l->text();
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
  struct Case {
    std::function<void(QDialog*)> choose;
    Shown after;  // empty: no status line
  };
  const auto none = [](QDialog*) {};
  const QString column_totals = QStringLiteral("SÜTUN TOPLAMI.....");
  // The last marked main unit's sums of the last degree.
  const auto last_sums = [](const char* title, const char* first, const char* second) {
    return QStringLiteral("%1...Der.:13...3 - Dervin MYO...%2.:0...%3.:0").arg(title, first, second);
  };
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
  for (const cadre::RegisteredReport& r : cadre::registered_reports()) {
    SCOPED_TRACE(r.procedure.toStdString());
    const auto c = cases.find(r.procedure);
    ASSERT_NE(c, cases.end()) << "a report window without its texts here";
    const cadre::ReportDecl own = r.make();
    ui::ScriptedPrompts prompts;
    open(r.procedure, [&](QDialog* d) {
      c->second.choose(d);
      press(d, own.accept_name);
      if (c->second.after.empty()) {
        auto* status = d->findChild<QLineEdit*>(own.status_name);
        ASSERT_TRUE(status);
        EXPECT_FALSE(status->isVisible()) << "a status line shown";
        EXPECT_TRUE(own.status_fields.empty() && !own.degree_and_title) << "status fields declared";
        return;
      }
      for (const auto& [control, text] : c->second.after) {
        QWidget* shown = d->findChild<QWidget*>(control);
        ASSERT_TRUE(shown) << control.toStdString();
        EXPECT_TRUE(shown->isVisible()) << control.toStdString();
        EXPECT_EQ(text_of(d, control), text) << control.toStdString();
      }
    });
  }
}

}  // namespace
