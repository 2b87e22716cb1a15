/*
 * Builds the two filled-post reports, one printed as pages and one exported as a sheet. Both go
 * through filled_posts, which turns the user's choices into a record filter and a unit query, then
 * has the matrix filled unit by title. The declaration functions at the end of each half hand a
 * run callback to the report frame; it creates the matrix, fills it, and makes output only when
 * the status is 0.
 */
#include "reports/cadre/filled_posts.h"

namespace cadre {

namespace {

const std::vector<int> skipped_main_units{86, 87, 89};
const QString gen144_title = QStringLiteral("AKADEMİK PERSONELİN ÜNİVERSİTEDEKİ DOLU DAĞILIMI");

// The two reports differ only in whose records count and whose units are rows.
int filled_posts(db::Database& db, const ReportChoices& choice, bool academic, CountMatrix& m, const ReportStep& step) {
  // Title kind 2 counts by cadre title, anything else by duty title. The article-35 choice takes
  // effect only in the academic report, and only there does the university choice reach the unit
  // query; the other report passes 0.
  CountSource source;
  source.title = choice.title_kind == 2 ? CountSource::cadre_title : CountSource::duty_title;
  source.working_only = academic;
  source.without_article35 = academic && choice.article35;
  const UnitQuery q = scope_query(choice.scope, choice.main_unit, academic ? choice.uni : 0, skipped_main_units);
  // The last title is inclusive, hence the minus one: nine titles from 101 end at 109.
  const int st = fill_matrix(db, q, title_columns(first_academic_title, first_academic_title + academic_titles - 1),
                             source, m, [&](int row, const MatrixColumn& column) {
                               // The callback defaults to an empty function, and calling an empty
                               // std::function throws, so it is tested first.
                               if (step) step(m.caption(row).trimmed() + QStringLiteral(" -- ") + QString::number(column.first_title));
                             });
  if (st == 0 && step) {
    step(QStringLiteral("SATIR TOPLAMI"));
    step(QStringLiteral("SUTUN TOPLAMI"));
  }
  return st;
}

}  // namespace

MatrixShape filled_posts_shape() {
  MatrixShape s;
  s.groups = academic_titles;
  s.group_size = 1;
  s.totals_caption = QStringLiteral("TOPLAM ( DOLU ) ..... : ");
  return s;
}

int gen145_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step) {
  return filled_posts(db, choice, false, m, step);
}

report::Pages gen145_pages(const CountMatrix& m) {
  MatrixReportDecl d;
  d.title = QStringLiteral("İDARİ PERSONELİN ÜNİVERSİTEDEKİ DOLU SAYILARI");
  d.axis_caption.clear();
  d.name_caption.clear();
  // One width per matrix column, sized from the matrix so the two cannot drift apart.
  d.cell_chars.assign(size_t(m.columns()), 4);
  return matrix_pages(m, d);
}

ReportDecl gen145_decl() {
  ReportDecl d;
  d.procedure = QStringLiteral("gen145");
  d.title = QStringLiteral("TÜM İDARİ PERSONELİN ÜNİVERSİTEDEKİ DOLU DAĞILIMI ( 58 - gen145 )");
  d.variant = ReportDecl::A;
  d.title_kind = true;
  d.title_lists_note = QStringLiteral("( 10 adet ünvan kodu dökülebilir)");
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    CountMatrix m(filled_posts_shape());
    ReportRun r;
    r.code = gen145_matrix(db, choice, m, step);
    if (r.code == 0) r.pages = gen145_pages(m);
    return r;
  };
  return d;
}

int gen144_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step) {
  return filled_posts(db, choice, true, m, step);
}

sheet::Workbook gen144_workbook(const CountMatrix& m, const QDate& today) {
  HouseSheetDecl d;
  d.title = gen144_title;
  // Labels follow the column order of the matrix: nine titles in code order, then the total. The
  // width range B1:K1 below covers the same ten columns, so a change in the title count must reach
  // both.
  d.group_labels = {QStringLiteral("PROF."),   QStringLiteral("DOÇ."),   QStringLiteral("YRD.DOÇ."), QStringLiteral("ÖĞR.GÖR."),
                    QStringLiteral("OKUTMAN"), QStringLiteral("ARŞ.GÖR."), QStringLiteral("UZMAN"),  QStringLiteral("ÇEVİRMEN"),
                    QStringLiteral("EĞİ.ÖĞR."), QStringLiteral("TOPLAM")};
  d.name_width = 19;
  d.widths = {{QStringLiteral("B1:K1"), "7,2"}};
  d.picture = QStringLiteral("n5b");
  d.title_align = 3;
  d.date_align = 1;
  d.label_align = -4108;
  d.position_align = -4152;
  d.data_align = -4108;
  d.font_size = 7;
  return house_sheet(m, d, today);
}

ReportDecl gen144_decl() {
  ReportDecl d;
  d.procedure = QStringLiteral("gen144");
  d.title = QStringLiteral("AKADEMİK PERSONELİN ÜNİVERSİTEDEKİ DOLU DAĞILIMI ( 100 - gen144 )");
  d.variant = ReportDecl::B;
  d.title_kind = true;
  d.university = true;
  d.article35 = QStringLiteral(" 35. Madde çalışanları hesaba katma");
  d.note = QStringLiteral("( Bilgiler personel kadrolarından çekilmektedir..)");
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    CountMatrix m(filled_posts_shape());
    ReportRun r;
    r.code = gen144_matrix(db, choice, m, step);
    // The matrix is captured by value because the local one is gone when the run returns and the
    // workbook is built later. The date is read at that later moment too.
    if (r.code == 0) r.workbook = [m] { return gen144_workbook(m, QDate::currentDate()); };
    return r;
  };
  return d;
}

}  // namespace cadre
