/*
 * Counts the filled and the remaining free cadres of each administrative unit by degree over a
 * range of titles, and lays them out as a landscape sheet for Excel. The range lives in the
 * session's report state: the two drop-lists write it there, and the refusal check and the run
 * read it back. A run fills a CountMatrix, reports its progress, and hands over a function that
 * builds the workbook when it is called. The window must be opened before a run, since opening it
 * sets the pointer to that state.
 */
#include "reports/cadre/unit_degrees.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "frame/lookups.h"
#include "platform/report/pages.h"
#include "platform/sheet/style.h"
#include "platform/text/pictures.h"
#include "reports/cadre/cadre_counts.h"
#include "reports/cadre/house_sheet.h"

namespace cadre {

// Two zeros pass, and so do two equal codes. 12 with 0 and 0 with 12 fail the first test, 20 with
// 12 fails the second. An empty text means no refusal.
QString title_range_refusal(int first, int last) {
  if ((first == 0) != (last == 0) || last < first) return QStringLiteral("Ünvan aralığı yanlış seçildi....");
  return {};
}

// Returns the status of fill_matrix(), 0 for success. The steps are sent once the matrix is full,
// so they follow finished figures rather than the reading, and a failed run sends none.
int sinhizde_table(db::Database& db, int first, int last, int kind, CountMatrix& m,
                   const std::function<void(const QString&, int)>& step) {
  UnitQuery q;
  q.kind = UnitQuery::all_units;
  q.administrative_only = true;
  // A kind other than 2 is treated as 1, the units outside the revolving fund.
  q.revolving_fund = kind == 2 ? 2 : 1;
  q.name_chars = 35;
  ColumnSet columns;
  // Each degree adds two neighbouring columns, so degree d has its pair at 2d-2 and 2d-1 counted
  // from 0: degree 3 is columns 4 and 5. The sheet's D and B heads rely on this order.
  for (int d = 1; d <= unit_degrees; ++d) {
    columns.push_back({first, last, d, 0, 0});     // filled
    columns.push_back({first, last, d, 0, 1, 0});  // free less filled
  }
  CountSource book;
  book.table = CountSource::book;
  book.by_degree = true;
  // The columns above refer to these sums by place, 0 for used and 1 for allocated, so a new order
  // here would change both figures of a pair.
  book.sums = {FkadSum::used, FkadSum::allocated};
  m = CountMatrix(MatrixShape{unit_degrees, 2, 1, QStringLiteral("TOPLAM ................ : ")});
  const int st = fill_matrix(db, q, columns, book, m);
  if (st == 0 && step)
    for (int r = 0; r < m.unit_rows(); ++r)
      for (int d = 1; d <= unit_degrees; ++d) step(m.caption(r), d);
  return st;
}

// Rows 1 to 4 hold the headings and the matrix starts at row 5, column 2. Degree k takes sheet
// columns 2k and 2k+1: degree 1 is B and C, degree 14 is AB and AC, and the totals follow in AD
// and AE.
sheet::Workbook sinhizde_workbook(const CountMatrix& m, const QString& left_footer, const QDate& today) {
  using sheet::Range;
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  // Matrix row 0 lands in row 5, so the last one lands in m.rows() + 4: 40 units and the totals
  // line end in row 45.
  const int L = m.rows() + 4;  // the totals line
  const QString title = QStringLiteral("BİRİM - DERECE BAZINDA DOLU-BOŞ KADROLAR");
  ws.page().orientation = sheet::Orientation::Landscape;
  book.set_caption(title);
  // The fonts reach every row written, however many units there are.
  const int font_rows = std::max(200, L);
  ws.font_name(Range(1, 1, font_rows, 33), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, 4, 33), 7);
  ws.font_size(Range(5, 1, font_rows, 33), 6);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  ws.h_align("A1", sheet::HAlign::Center);
  ws.h_align("A2", sheet::HAlign::Center);
  ws.merge("A1:AC1");
  ws.merge("A2:AC2");
  ws.column_width("A1", 20);
  ws.column_width("B1:AE1", 3);
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.set(2, 1, title);
  ws.merge("AD2:AE2");
  ws.set(2, 30, text::report_date(today));
  for (int r = 2; r <= 4; ++r) ws.border(Range(r, 1, r, 31), sheet::Edge::Bottom);
  ws.border(Range(3, 1, L, 1), sheet::Edge::Left);
  // The outer edges of the degree pairs, then the lines between a pair's two figures.
  for (int k = 1; k <= 16; ++k) ws.border(Range(3, 2 * k, L, 2 * k), sheet::Edge::Left);
  for (int k = 1; k <= 15; ++k) ws.border(Range(4, 2 * k - 1, L, 2 * k), sheet::Edge::Left);
  // The fifteenth pair is the totals: it gets D and B heads like the degrees, but a caption in row
  // 3 instead of a number.
  for (int k = 1; k <= 15; ++k) {
    ws.set(4, 2 * k, QStringLiteral("D"));
    ws.set(4, 2 * k + 1, QStringLiteral("B"));
  }
  ws.h_align("B4:AE4", sheet::HAlign::Center);
  for (int k = 1; k <= unit_degrees; ++k) {
    ws.merge(Range(3, 2 * k, 3, 2 * k + 1));
    ws.h_align(Range(3, 2 * k), sheet::HAlign::Center);
    ws.set(3, 2 * k, qint64(k));
  }
  ws.set(3, 1, QStringLiteral("DERECELER ..."));
  ws.set(4, 1, QStringLiteral("BİRİMLER"));
  ws.set(3, 30, QStringLiteral("TOPLAM"));
  for (int r = 0; r < m.rows(); ++r) {
    ws.set(r + 5, 1, m.caption(r));
    ws.border(Range(r + 5, 1, r + 5, 31), sheet::Edge::Bottom);
    // Zeros are left as empty cells, in the totals line too, so a blank cell stands for 0.
    for (int c = 0; c < m.columns(); ++c)
      if (const qint64 v = m.at(r, c); v != 0) ws.set(r + 5, c + 2, v);
  }
  ws.page().left_footer = left_footer;
  return book;
}

namespace {

// Each drop-list writes straight into the report state through the reference `kept`, so that state
// has to outlive these controls. A stored code that is not in the title list selects no entry, yet
// its number still shows in the field beside it.
QWidget* title_range_controls(frame::ScreenContext& c, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  static const frame::CodeList none;
  const frame::CodeList& unvq = c.state.code_lists ? c.state.code_lists->UNVQ : none;
  frame::ReportState& state = c.state.report;
  for (int which = 1; which <= 2; ++which) {
    auto* drop = new QComboBox(box);
    drop->setObjectName(QStringLiteral("UNV_ADI%1").arg(which));
    for (int r = 0; r < unvq.size(); ++r) {
      const int code = int(unvq.number(r, QStringLiteral("KOD")));
      drop->addItem(QStringLiteral("%1  %2  %3")
                        .arg(unvq.text(r, QStringLiteral("AD")).left(40).leftJustified(40),
                             code == 0 ? QString() : QString::number(code), unvq.text(r, QStringLiteral("SIN_ADI"))),
                    code);
    }
    auto* code = new QLineEdit(box);
    code->setObjectName(QStringLiteral("UNV%1").arg(which));
    code->setReadOnly(true);
    code->setFocusPolicy(Qt::NoFocus);
    code->setMaximumWidth(40);
    int& kept = which == 1 ? state.UNV1 : state.UNV2;
    // The range another window left stays until a title is picked here.
    drop->setCurrentIndex(drop->findData(kept));
    code->setText(kept == 0 ? QString() : QString::number(kept));
    // `activated` fires when the user picks an entry, not on setCurrentIndex(), so opening the
    // window does not change the stored range.
    QObject::connect(drop, &QComboBox::activated, box, [drop, code, &kept](int index) {
      kept = drop->itemData(index).toInt();
      code->setText(kept == 0 ? QString() : QString::number(kept));
    });
    auto* row = new QHBoxLayout;
    row->addWidget(drop, 1);
    row->addWidget(code);
    layout->addLayout(row);
  }
  auto* note = new QLabel(QStringLiteral(" Program idari birimlerde çalışanları dikkate alır...."), box);
  note->setObjectName(QStringLiteral("STRING6"));
  layout->addWidget(note);
  layout->addStretch(1);
  return box;
}

}  // namespace

ReportDecl sinhizde_decl() {
  ReportDecl d;
  d.procedure = QStringLiteral("sinhizde");
  d.title = QStringLiteral("         İDARİ ÜNVAN SINIFLARINDA BİRİMLERE GÖRE DERECE DAĞILIMI ( 34 - sinhizde )");
  d.variant = ReportDecl::B;
  d.scope = false;
  d.main_units = ReportDecl::no_main_units;
  // The title range of the report state, as the window's lists set it.
  auto range = std::make_shared<frame::ReportState*>(nullptr);
  // The run is not given the screen context, so the address of the report state is kept here. The
  // run dereferences it without a check and depends on this step having come first.
  d.on_open = [range](frame::ScreenContext& c) {
    *range = &c.state.report;
    report::print_page_queue().clear();
  };
  d.on_close = [] { report::print_page_queue().clear(); };
  d.own_control = title_range_controls;
  d.options = {{QStringLiteral("PP"), {QStringLiteral(" Normal"), QStringLiteral(" Döner Sermaye")}, 1}};
  d.accept_name = QStringLiteral("BEXCEL");
  d.accept_text = QStringLiteral("Excel");
  // The unit and the degree in hand.
  d.status_fields = {{QStringLiteral("HIZ_ADI"), QStringLiteral("Birim ........"), 35},
                     {QStringLiteral("L"), QStringLiteral("Derece ......"), 2}};
  d.progress_form = ui::WrapForm::wrap_or_add;
  d.keep_progress = true;  // set to 0 as the window opens, not by a run
  d.done_status.clear();
  d.refusal = [](frame::ScreenContext& c) { return title_range_refusal(c.state.report.UNV1, c.state.report.UNV2); };
  // The first option is 1 or 2 and goes in as `kind`. Unit name and degree travel in one text with
  // a tab between them, in the order of the two status fields.
  d.run = [range](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    ReportRun r;
    auto m = std::make_shared<CountMatrix>();
    r.code = sinhizde_table(db, (*range)->UNV1, (*range)->UNV2, choice.options.at(0), *m,
                            [&](const QString& unit, int degree) { step(unit + QLatin1Char('\t') + QString::number(degree)); });
    // The matrix is shared so that it outlives the run. The database is held by reference and must
    // still exist when the sheet is built; the footer and the date are read at that moment, not at
    // the count.
    r.workbook = [m, lists = choice.lists, &db] {
      frame::Lookups lookups(db, lists);
      return sinhizde_workbook(*m, letter_footer(lookups), QDate::currentDate());
    };
    return r;
  };
  return d;
}

}  // namespace cadre
