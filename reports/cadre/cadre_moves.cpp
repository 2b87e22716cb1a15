/*
 * Fills and prints a table of one title's cadres from two reads joined in memory. The unit read
 * gives the rows, their order and captions; the grouped read of the cadre book gives the figures,
 * and the main unit number ties them together. The report's run step fills the matrix first and
 * goes on to the title's name and the pages when the status is 0.
 */
#include "reports/cadre/cadre_moves.h"

#include <map>

#include "frame/lookups.h"
#include "platform/db/status.h"
#include "reports/cadre/cadre_counts.h"
#include "reports/cadre/matrix_output.h"
#include "schema/catalogue.h"

namespace cadre {

namespace {

// Sizes the figures array, bounds the query and sets the matrix's groups, so the three stay in
// step.
constexpr int degrees = 14;
constexpr double inch = 25.4;

MatrixShape moves_shape() {
  MatrixShape s;
  s.groups = degrees;
  s.group_size = 2;
  s.totals_caption = QStringLiteral("TOPLAM ................ : ");
  return s;
}

}  // namespace

int kadharek_matrix(db::Database& db, int title, CountMatrix& m, const ReportStep& step) {
  m = CountMatrix(moves_shape());
  int st = 0;
  UnitQuery q;
  q.kind = UnitQuery::main_units;
  std::vector<MatrixRowHead> units = unit_rows(db, q, &st);
  if (st != 0) {
    m.reset({});
    return st;
  }
  struct Figures {
    std::array<std::pair<qint64, qint64>, degrees> by_degree{};
  };
  std::map<int, Figures> of_unit;  // only main units with cadre rows of the title
  db::Cursor c = db.query(QStringLiteral("SELECT ANA_K, KAD_DER, SUM(KUL_SAY), SUM(BOS_SAY) FROM %1 "
                                         "WHERE UNV_KOD = :title AND KAD_DER >= 1 AND KAD_DER <= :last GROUP BY ANA_K, KAD_DER")
                              .arg(db.table_ref(schema::Fkad::def())),
                          {{QStringLiteral(":title"), title}, {QStringLiteral(":last"), degrees}});
  while ((st = c.next()) == db::status::ok) {
    // Degree 1 lands at index 0 and degree 14 at 13; the query's bounds on KAD_DER keep the index
    // inside the array.
    auto& f = of_unit[int(c.int_at(0))].by_degree[size_t(c.int_at(1) - 1)];
    f.first += c.int_at(2);
    f.second += c.int_at(3);
  }
  // A read that ended well stops at end_of_data. Any other status empties the matrix, so no partly
  // read counts are left to print.
  if (st != db::status::end_of_data && st != db::status::ok) {
    m.reset({});
    return st;
  }
  std::vector<MatrixRowHead> heads;
  // Points into the nodes of `of_unit`, which must not change from here on. Entry r belongs to
  // heads[r], so both grow together.
  std::vector<const Figures*> figures;
  for (const MatrixRowHead& u : units) {
    // Called before the look-up, so units that get no row are reported too.
    if (step)
      for (int d = 1; d <= degrees; ++d) step(QString::number(d) + QLatin1Char('\t') + u.name.trimmed());
    const auto found = of_unit.find(u.key.ana);
    if (found == of_unit.end()) continue;
    heads.push_back(u);
    figures.push_back(&found->second);
  }
  // The empty ruled line between the units and the totals.
  heads.push_back({{-1, -1, -1}, QString()});
  m.reset(std::move(heads));
  // Bounded by the figures, not by the matrix's rows: the empty line added last has none.
  for (int r = 0; r < int(figures.size()); ++r)
    for (int d = 0; d < degrees; ++d) {
      m.set(r, m.column(d, 0), figures[size_t(r)]->by_degree[size_t(d)].first);
      m.set(r, m.column(d, 1), figures[size_t(r)]->by_degree[size_t(d)].second);
    }
  m.total();
  return 0;
}

report::Pages kadharek_pages(const CountMatrix& m, const QString& title_name) {
  MatrixReportDecl d;
  d.title = QStringLiteral("BİRİMLER BAZINDA DOLU - BOŞ KADROLAR");
  d.axis_caption = QStringLiteral("ÜNVAN ... : ") + title_name;
  d.name_caption = QStringLiteral("HİZMET BİRİMİ");
  for (int k = 1; k <= degrees; ++k) d.group_labels << QString::number(k);
  d.group_labels << QStringLiteral("TOPLAM");
  // Runs from 0 to give 15 headers, one per degree and one for the total, matching the labels
  // above.
  for (int k = 0; k <= degrees; ++k) d.group_headers << QStringLiteral("D         B");
  d.cell_chars.assign(size_t(m.columns()), 4);
  d.rows_per_page = 30;
  // 15 inches wide and 11 high: the portrait sheet turned.
  d.paper = report::custom_paper(11 * inch, 15 * inch);
  return matrix_pages(m, d);
}

ReportDecl kadharek_decl() {
  ReportDecl d;
  d.procedure = QStringLiteral("kadharek");
  d.title = QStringLiteral("KADRO HAREKETLERİ ( 85 - kadharek )");
  d.variant = ReportDecl::A;
  d.scope = false;
  d.main_units = ReportDecl::no_main_units;
  d.title_choice = QStringLiteral("UNV_KOD");
  d.reopen = false;
  d.wrap = 60;
  d.status_fields = {{QStringLiteral("KAD_DER"), QStringLiteral("Derece ......"), 2},
                     {QStringLiteral("HIZ_ADI"), QStringLiteral(" Birim Adı ...."), 35}};
  d.done_status.clear();
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    CountMatrix m;
    ReportRun r;
    r.code = kadharek_matrix(db, choice.title, m, step);
    // A failed read returns its code with no pages set.
    if (r.code != 0) return r;
    frame::Lookups lookups(db, choice.lists);
    r.pages = kadharek_pages(m, lookups.title_name(choice.title));
    return r;
  };
  return d;
}

}  // namespace cadre
