/*
 * Builds a printed matrix of academic titles by main unit and the report window that asks for it.
 * gen147_decl describes the window, and its run callback turns the window's options and dates into
 * a Gen147Choice, which gen147_matrix fills into a matrix and gen147_pages lays out. The two date
 * entries live in a Period shared by the callback that creates them and the one that reads them,
 * so the control has to be made before a run. A failed read ends the run with its code and no
 * pages.
 */
#include "reports/headcount/gen147.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <map>

#include "platform/ui/controls.h"
#include "platform/text/pictures.h"
#include "reports/cadre/cadre_counts.h"
#include "reports/cadre/matrix_output.h"
#include "reports/headcount/staff_counts.h"

namespace headcount {

namespace {

// The date kinds in the window's order, with their period openings by kind.
const int window_order[] = {1, 4, 2, 5, 3, 6};
// Indexed by date kind minus one, not by window position. Each text opens a parenthesis that
// gen147_period closes.
const char* const period_openings[] = {"(ÜNVAN ALIŞI ",      "(KADRO ALIŞI ", "(GÖR.SÜR.SON.TAR ",
                                       "(ASALET ALIŞI ",     "(ÜNİV.GİRİŞ ",  "(MEM.GİRİŞ "};

cadre::MatrixShape gen147_shape() {
  cadre::MatrixShape s;
  s.groups = cadre::academic_titles;
  s.group_size = 1;
  s.totals_caption = QStringLiteral("TOPLAM  ..... : ");
  return s;
}

// The period entries of the window, read as the run starts.
struct Period {
  // The entries are children of the window's control, while the Period can outlive them through
  // the declaration's callbacks. QPointer turns null when the widgets are destroyed instead of
  // dangling.
  QPointer<QDateEdit> from, to;
  QWidget* make(QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral(" Tarih Aralığı ......"), w);
    label->setObjectName(QStringLiteral("STRING7"));
    row->addWidget(label);
    const QDate today = QDate::currentDate();
    from = ui::date_picker(w, QStringLiteral("TAR1"), today.addDays(-365));
    to = ui::date_picker(w, QStringLiteral("TAR2"), today);
    for (QDateEdit* e : {from.data(), to.data()}) {
      e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
      row->addWidget(e);
    }
    row->addStretch(1);
    return w;
  }
};

}  // namespace

QString gen147_period(const Gen147Choice& c) {
  // Clamped because the kind indexes a table of six: 0 reads as 1 and 9 as 6. Kind 4 gives
  // "(ASALET ALIŞI ", then the two dates joined by " - ".
  const int kind = std::clamp(c.date_kind, 1, 6);
  return QString::fromUtf8(period_openings[kind - 1]) + text::report_date(c.from) + QStringLiteral(" - ") +
         text::report_date(c.to) + QStringLiteral(" TARİHLERİ ARALIĞINDA)");
}

// Returns a database status, 0 on success. If the unit read fails the matrix has no unit rows; if
// the count read fails the rows are there but nothing is counted or totalled.
int gen147_matrix(db::Database& db, const Gen147Choice& c, cadre::CountMatrix& m, const cadre::ReportStep& step) {
  m = cadre::CountMatrix(gen147_shape());
  int st = 0;
  std::vector<cadre::MatrixRowHead> heads = cadre::unit_rows(db, cadre::UnitQuery{}, &st);
  m.reset(st == 0 ? heads : std::vector<cadre::MatrixRowHead>{});
  if (st != 0) return st;
  StaffCountQuery q;
  q.duty_title = c.title_kind != 2;
  q.status = 1;
  q.by_sex = false;
  // The kind is cast straight to the enum, so the values of DateColumn have to keep the numbering
  // of date_kind.
  q.date = StaffCountQuery::DateColumn(std::clamp(c.date_kind, 1, 6));
  q.from = c.from;
  q.to = c.to;
  const std::vector<StaffCount> counts = staff_counts(db, q, &st);
  if (st != 0) return st;
  // Maps a main unit's code to its matrix row, so a count finds its row without a scan. Should a
  // code come twice, emplace keeps the first row.
  std::map<int, int> row_of;
  for (int r = 0; r < m.unit_rows(); ++r) row_of.emplace(m.key(r).ana, r);
  for (const StaffCount& n : counts) {
    const auto at = row_of.find(n.unit.ana);
    // Columns follow the title codes without gaps: the first academic title falls in column 0, the
    // one two codes higher in column 2. Counts of other titles, or of units without a row, are
    // skipped below.
    const int column = n.title - cadre::first_academic_title;
    if (at == row_of.end() || column < 0 || column >= cadre::academic_titles) continue;
    // Added rather than assigned, so several counts for the same unit and title sum up in one
    // cell.
    m.set(at->second, column, m.at(at->second, column) + n.read);
  }
  if (step)
    for (int r = 0; r < m.unit_rows(); ++r)
      step(m.caption(r) + QLatin1Char('\t') + QString::number(cadre::first_academic_title + cadre::academic_titles - 1));
  // Totals come after the last cell is set, since they are sums over the finished cells.
  m.total();
  if (step) {
    step(QStringLiteral("SATIR TOPLAMI\t"));
    step(QStringLiteral("SUTUN TOPLAMI\t"));
  }
  return 0;
}

report::Pages gen147_pages(const cadre::CountMatrix& m, const Gen147Choice& c) {
  cadre::MatrixReportDecl d;
  d.title = QStringLiteral("AKADEMİK PERSONEL SAYILARI  ") + gen147_period(c);
  d.name_caption = QStringLiteral("ANA BİLİM DALI");
  // The labels stand in the order of the title codes, because a column is the code's distance from
  // the first academic title; the totals label comes last.
  d.group_labels = {QStringLiteral("PROF."),   QStringLiteral("DOÇENT"),  QStringLiteral("YRD. DOÇ."), QStringLiteral("ÖĞR GÖR."),
                    QStringLiteral("OKUTMAN"), QStringLiteral("ARŞ GÖR."), QStringLiteral("UZMAN"),    QStringLiteral("ÇEVİRİCİ"),
                    QStringLiteral("E.ÖĞ.PL."), QStringLiteral("TOPLAM")};
  d.cell_chars = cadre::cell_widths(m, -1);
  return cadre::matrix_pages(m, d);
}

cadre::ReportDecl gen147_decl() {
  cadre::ReportDecl d;
  d.procedure = QStringLiteral("gen147");
  d.title = QStringLiteral("AKADEMİK PERSONEL TARİH ARALIKLARINDAKİ TOPLAM SAYILAR ( 112 - gen147 )");
  d.variant = cadre::ReportDecl::A;
  d.scope = false;
  d.main_units = cadre::ReportDecl::no_main_units;
  d.print_text = QStringLiteral("Yaz");
  d.page_count_caption = QStringLiteral("Sayfa ...");  // before the page count, then the page shown
  d.arrow_keys = false;
  d.status_fields = {{QStringLiteral("HIZO"), QStringLiteral("Hizmet Adi ......"), 30},
                     {QStringLiteral("UNO"), QStringLiteral("Ünvan Adi ......"), 35}};
  // The order of these two groups matters: run reads the first as the date and the second as the
  // title kind.
  d.options = {{QStringLiteral("SX2"),
                {QStringLiteral(" Ünvan Alış"), QStringLiteral(" Asalet Alış"), QStringLiteral(" Kadro Alış"),
                 QStringLiteral(" Üniv. Giriş"), QStringLiteral(" Gör. Sür. Son."), QStringLiteral(" Memur. Giriş")},
                1,
                QStringLiteral(" Tarihler")},
               {QStringLiteral("SX1"), {QStringLiteral(" Görev Ünvanı"), QStringLiteral(" Kadro Ünvanı")}, 1, QStringLiteral("Ünvan")}};
  auto period = std::make_shared<Period>();
  d.own_control = [period](frame::ScreenContext&, QWidget* parent) { return period->make(parent); };
  d.run = [period](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep& step) {
    Gen147Choice c;
    c.from = ui::picked_date(period->from);
    c.to = ui::picked_date(period->to);
    const int shown = choice.options.size() > 0 ? choice.options[0] : 1;
    // The window's position is translated to a kind: the second button, " Asalet Alış", gives
    // window_order[1], which is 4, and the fifth, " Gör. Sür. Son.", gives 3.
    c.date_kind = window_order[std::clamp(shown, 1, 6) - 1];
    c.title_kind = choice.options.size() > 1 ? choice.options[1] : 1;
    cadre::CountMatrix m;
    cadre::ReportRun r;
    r.code = gen147_matrix(db, c, m, step);
    if (r.code == 0) r.pages = gen147_pages(m, c);
    return r;
  };
  return d;
}

}  // namespace headcount
