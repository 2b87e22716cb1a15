/*
 * Counts the allocated and used academic cadres by unit and title, and gives the result as printed
 * pages, as a workbook or on a screen of its own. The screen keeps one choice and one matrix: its
 * controls write the choice, compute() fills the matrix from it, and the pages and the workbook
 * are both made from that same matrix. An export therefore shows the last computed counts, even
 * when a control was changed since.
 */
#include "reports/cadre/gen113.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <QLineEdit>

#include "frame/code_lists.h"
#include "person/person_register.h"
#include "platform/ui/controls.h"
#include "reports/cadre/cadre_counts.h"
#include "reports/cadre/distribution_window.h"

namespace cadre {

namespace {

const QString title_text = QStringLiteral("AKADEMİK PERSONELİN SERBEST - KULLANILAN DAĞILIMI");

}  // namespace

void gen113_matrix(db::Database& db, const Gen113Choice& choice, CountMatrix& m,
                   const std::function<void(const QString&)>& status) {
  UnitQuery q;
  q.kind = choice.level == 1 ? UnitQuery::main_units : choice.level == 2 ? UnitQuery::of_main_unit : UnitQuery::all_units;
  q.main_unit = choice.main_unit;
  q.left_out = {15, 17};
  m.reset(unit_rows(db, q));
  // The counts are looked up by the key of a matrix row, so they must be grouped as the rows are:
  // by main unit at level 1, by unit at the other levels.
  const bool by_main = choice.level == 1;
  const int only = choice.level == 2 ? choice.main_unit : 0;
  // The book is read for every source, since the allocated counts come from nowhere else. The
  // values stand in the order asked for here: b[0] allocated, b[1] used.
  const GroupedCounts book = fkad_sums(db, by_main, {FkadSum::allocated, FkadSum::used}, only);
  // Every record counts, whatever its employment status.
  const GroupedCounts records = choice.source == 1 ? GroupedCounts{}
                                                   : fpkad_counts(db, choice.source == 2 ? Place::cadre : Place::duty,
                                                                  by_main, false, only);
  // With source 2, a unit and title with 5 allocated and 3 used in the book and 4 counted records
  // gets the cells 5 and 4; the book's 3 is not shown.
  fill_cells(m, first_academic_title, [&](int row, int group, int code) {
    const GroupedCounts::Values& b = book.find(m.key(row), code);
    m.set(row, m.column(group, 0), b[0]);
    m.set(row, m.column(group, 1), choice.source == 1 ? b[1] : records.find(m.key(row), code)[0]);
  }, status);
  if (status) status(QStringLiteral("SATIR TOPLAMI"));
  m.total();
  if (status) status(QStringLiteral("SUTUN TOPLAMI"));
}

report::Pages gen113_pages(const CountMatrix& m) {
  MatrixReportDecl d = academic_report(m, title_text, QStringLiteral("SER KUL"));
  // The test is asked of the totals row as well, so a matrix of zeros prints no rows. The workbook
  // has no such filter and lists every unit.
  d.prints_row = [](const CountMatrix& matrix, int row) { return !matrix.zero_row(row); };
  return matrix_pages(m, d);
}

sheet::Workbook gen113_workbook(const CountMatrix& m, const QString& footer, const QDate& today) {
  HouseSheetDecl d = academic_sheet(title_text, QStringLiteral("SER"), QStringLiteral("KUL"));
  d.name_width = 19;
  // Column A holds the captions, so B to S are nine pairs of counts and T to U a tenth. The ranges
  // are fixed and must change with the number of title groups.
  d.widths = {{QStringLiteral("B1:S1"), "3,1"}, {QStringLiteral("T1:U1"), "4,2"}};
  d.title_align = -4108;
  d.date_align = 2;
  d.label_align = 3;
  d.font_size = 7;
  d.left_footer = footer;
  return house_sheet(m, d, today);
}

QString gen113_footer(frame::Lookups& lookups) { return letter_footer(lookups); }

namespace {

class Gen113Screen : public DistributionWindow {
 public:
  explicit Gen113Screen(frame::ScreenContext& context)
      : DistributionWindow(QStringLiteral("   DERECESİZ SER - KUL  DAĞILIM ( 97 - gen113 )"), QStringLiteral("gen113"),
                           context.parent),
        context_(context),
        matrix_(academic_shape()) {
    // Stands in for the main units when the session has no code lists, so that the box is built
    // either way.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* left = new QVBoxLayout;
    add_scope(left, [this](int n) { choice_.level = n; });
    main_unit_ = add_main_unit(left, lists ? lists->HANAKODQUE : none);
    left->addWidget(ui::option_group(
        this, QStringLiteral("OO"),
        {QStringLiteral(" Üniversite Kadro"), QStringLiteral(" Personel Kadro Yeri"), QStringLiteral(" Personel Görev Yeri")}, 1,
        [this](int n) { choice_.source = n; }));
    lay_out_beside_pages(left);
  }

 protected:
  void compute() override {
    // The level and the source reach the choice as they are clicked, but the main unit is read
    // only here, when the counts are made.
    choice_.main_unit = ui::chosen_code(main_unit_);
    gen113_matrix(context_.db, choice_, matrix_, [this](const QString& s) { step(s); });
    set_status(QStringLiteral("SUTUN TOPLAMI"));
    show_pages(gen113_pages(matrix_));
  }
  sheet::Workbook workbook() const override {
    frame::Lookups lookups(context_.db, context_.state.code_lists.get());
    return gen113_workbook(matrix_, gen113_footer(lookups), QDate::currentDate());
  }
  // Printing ends the screen: the pages go out as it closes.
  void print_pressed() override {
    mark_for_printing();
    accept();
  }

 private:
  frame::ScreenContext& context_;
  CountMatrix matrix_;
  Gen113Choice choice_;
  QComboBox* main_unit_;
};

}  // namespace

void gen113(frame::ScreenContext& context) {
  Gen113Screen screen(context);
  screen.exec();
}

}  // namespace cadre
