/*
 * Builds a table of filled and empty academic cadres for a chosen scope, showing both counts, only
 * the filled or only the empty ones. The matrix has a pair of columns per title whichever is
 * chosen; for a single count the second column is set to 0 and the sheet merges the pair. Title,
 * header and sheet layout depend on the choice used for filling, so the window keeps a copy of it
 * for later copying.
 */
#include "reports/cadre/gen112e.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "frame/code_lists.h"
#include "person/person_register.h"
#include "platform/ui/controls.h"
#include "reports/cadre/cadre_counts.h"
#include "reports/cadre/distribution_window.h"
#include "reports/cadre/house_sheet.h"

namespace cadre {

namespace {

QString title_of(const Gen112eChoice& c) {
  // Counting from personal records decides the title by itself, whichever kind is chosen.
  if (c.from_records) return QStringLiteral("AKADEMİK PERSONELİN SERBEST - KULLANILAN DAĞILIMI");
  switch (c.kind) {
    case 2: return QStringLiteral("AKADEMİK PERSONELİN DOLU DAĞILIMI");
    case 3: return QStringLiteral("AKADEMİK PERSONELİN BOŞ DAĞILIMI");
    default: return QStringLiteral("AKADEMİK PERSONELİN DOLU - BOŞ DAĞILIMI");
  }
}

}  // namespace

void gen112e_matrix(db::Database& db, const Gen112eChoice& choice, CountMatrix& m,
                    const std::function<void(const QString&)>& status) {
  // Rows and counts take their scope separately: this query decides which units get a row, while
  // by_main and only below limit what is summed. Both follow from the same level and must agree,
  // or the row keys find no counts.
  UnitQuery q = scope_query(choice.level, choice.main_unit, choice.campus);
  q.active_only = true;
  m.reset(unit_rows(db, q));
  const bool by_main = choice.level == 1;
  // The main unit limits the sums only at level 2; at other levels a unit still selected in the
  // box is ignored here and 0 is passed.
  const int only = choice.level == 2 ? choice.main_unit : 0;
  const GroupedCounts book = fkad_sums(db, by_main, {FkadSum::used, FkadSum::empty, FkadSum::article35}, only);
  const GroupedCounts records =
      choice.from_records ? fpkad_counts(db, choice.place == 1 ? Place::cadre : Place::duty, by_main, false, only) : GroupedCounts{};
  fill_cells(m, first_academic_title, [&](int row, int group, int code) {
    const GroupedCounts::Values& b = book.find(m.key(row), code);
    // Personal records come first, then the article-35 deduction, then the plain used count. With
    // 25 used, 6 empty and 3 under article 35, the box ticked and the book as source, kind 1
    // stores 22 and 6, kind 2 stores 22 and 0, kind 3 stores 6 and 0.
    const qint64 filled = choice.from_records ? records.find(m.key(row), code)[0] : choice.article35 ? b[0] - b[2] : b[0];
    const qint64 empty = b[1];
    m.set(row, m.column(group, 0), choice.kind == 3 ? empty : filled);
    m.set(row, m.column(group, 1), choice.kind == 1 ? empty : 0);
  }, status);
  if (status) status(QStringLiteral("SATIR TOPLAMI"));
  m.total();
  if (status) status(QStringLiteral("SUTUN TOPLAMI"));
}

report::Pages gen112e_pages(const CountMatrix& m, const Gen112eChoice& choice) {
  const QString header = choice.kind == 2 ? QStringLiteral("DOLU") : choice.kind == 3 ? QStringLiteral("BOŞ") : QStringLiteral("D     B");
  return matrix_pages(m, academic_report(m, title_of(choice), header));
}

sheet::Workbook gen112e_workbook(const CountMatrix& m, const Gen112eChoice& choice, const QDate& today) {
  // Only kind 1 fills both columns of a pair, so its sheet needs no merging and is returned as it
  // is.
  if (choice.kind == 1) return house_sheet(m, academic_sheet(title_of(choice), QStringLiteral("D"), QStringLiteral("B")), today);
  sheet::Workbook book =
      house_sheet(m, academic_sheet(title_of(choice), choice.kind == 2 ? QStringLiteral("Dolu") : QStringLiteral("Boş"), QString()), today);
  // One count per pair: each spans its two columns, under one centred header.
  sheet::Worksheet& ws = book.sheet(1);
  // Column 1 holds the names, so pairs start at 2, 4, 6 and so on. Data begins in row 6 under the
  // header in row 5; a matrix of 12 rows is merged from row 6 to 17. The second cell of a pair
  // holds 0 for these kinds, so merging hides no count.
  for (int c = 2; c < 2 + m.columns(); c += 2) {
    for (int row = 6; row <= m.rows() + 5; ++row) ws.merge(sheet::Range(row, c, row, c + 1));
    if (auto a = sheet::h_align_from_code(3)) ws.h_align(sheet::Range(5, c), *a);
  }
  return book;
}

namespace {

// The window that gathers the choices and shows the pages. Option groups change choice_ at once;
// the main unit and the two check boxes are read when compute runs.
class Gen112eScreen : public DistributionWindow {
 public:
  explicit Gen112eScreen(frame::ScreenContext& context)
      : DistributionWindow(QStringLiteral("   DERECESİZ DOLU - BOŞ, DOLU, BOŞ DAĞILIM ( 96 - gen112e )"), QStringLiteral("gen112e"),
                           context.parent),
        context_(context),
        matrix_(academic_shape()) {
    // Serves as the main-unit list when the state holds no code lists, so the null pointer is
    // never followed.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* left = new QVBoxLayout;
    add_scope(left, [this](int n) { choice_.level = n; });
    main_unit_ = add_main_unit(left, lists ? lists->HANAKODQUE : none);
    QGroupBox* kind = ui::option_group(this, QStringLiteral("CECE"),
                                       {QStringLiteral(" Dolu - Boş"), QStringLiteral(" Dolu"), QStringLiteral(" Boş")}, 1,
                                       [this](int n) { choice_.kind = n; });
    QGroupBox* place = ui::option_group(this, QStringLiteral("OO"), {QStringLiteral(" Kadro Yeri"), QStringLiteral(" Görev Yeri")}, 1,
                                        [this](int n) { choice_.place = n; });
    auto* place_note = new QLabel(QStringLiteral("( Kadro ve Görev yeri seçeneği dolu kadroları bulmada kullanılır.. )"), this);
    place_note->setObjectName(QStringLiteral("STRING2"));
    place_note->setWordWrap(true);
    records_ = new QCheckBox(QStringLiteral(" Dolu Sayıları bulmada Personel Kadro Bilgisini Kullan"), this);
    records_->setObjectName(QStringLiteral("OOX"));
    article35_ = new QCheckBox(QStringLiteral("Madde 35 e tabi personeli dolu sayılarından çıkar"), this);
    article35_->setObjectName(QStringLiteral("MD35"));
    article35_->setChecked(true);
    QGroupBox* campus = ui::option_group(this, QStringLiteral("UNI"), {QStringLiteral(" Velmora Üniv."), QStringLiteral(" Dervin v.s.")}, 1,
                                         [this](int n) { choice_.campus = n; });
    auto* campus_note = new QLabel(QStringLiteral("(13,14,15,28,36,47,50)"), this);
    campus_note->setObjectName(QStringLiteral("STRING3C"));

    auto* campus_row = new QHBoxLayout;
    campus_row->addWidget(campus);
    campus_row->addWidget(campus_note);
    left->addWidget(kind);
    left->addWidget(place);
    left->addWidget(place_note);
    left->addWidget(records_);
    left->addWidget(article35_);
    left->addLayout(campus_row);
    lay_out_beside_pages(left);
  }

 protected:
  void compute() override {
    choice_.main_unit = ui::chosen_code(main_unit_);
    choice_.from_records = records_->isChecked();
    choice_.article35 = article35_->isChecked();
    // Keeps the choices this matrix was filled with. If the user computes kind 1 and then clicks
    // kind 3 without running again, the copied sheet still gets the title and layout of kind 1.
    shown_ = choice_;
    gen112e_matrix(context_.db, choice_, matrix_, [this](const QString& s) { step(s); });
    show_pages(gen112e_pages(matrix_, choice_));
  }
  sheet::Workbook workbook() const override { return gen112e_workbook(matrix_, shown_, QDate::currentDate()); }
  // Printing ends the screen: the pages go out as it closes.
  void print_pressed() override {
    // The mark is set before accept, since accept ends the dialog.
    mark_for_printing();
    accept();
  }

 private:
  frame::ScreenContext& context_;
  CountMatrix matrix_;
  Gen112eChoice choice_, shown_;
  QComboBox* main_unit_;
  QCheckBox *records_, *article35_;
};

}  // namespace

void gen112e(frame::ScreenContext& context) {
  Gen112eScreen screen(context);
  screen.exec();
}

}  // namespace cadre
