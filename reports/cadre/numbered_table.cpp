/*
 * Counts the filled and empty positions of the academic titles in the units of one main unit and
 * prints them as a table under a seven-line official head. The run in gen35_decl passes one
 * CountMatrix along in order: gen35_shape sizes it, gen35_matrix fills it from the database and
 * gen35_pages lays it out, the last only when the fill returned 0. The column pairs set up for the
 * count have to agree with the labels, the D and B marks and the two totals lines given for the
 * print.
 */
#include "reports/cadre/numbered_table.h"

#include "platform/sys/settings.h"

namespace cadre {

MatrixShape gen35_shape() {
  MatrixShape s;
  s.groups = academic_titles;
  s.group_size = 2;
  s.totals_caption = QStringLiteral("TOPLAM ( DOLU ) ..... : ");
  return s;
}

int gen35_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step) {
  ColumnSet set;
  // Two columns per title, as the shape's group_size of 2 expects: the first takes the filled sum,
  // the second the empty one. Swapped, the counts would stand under the wrong letter, since
  // gen35_pages puts D over position 0 and B over position 1.
  for (int t = first_academic_title; t < first_academic_title + academic_titles; ++t) {
    set.push_back({t, t, 0, 0, 0});
    set.push_back({t, t, 0, 0, 1});
  }
  UnitQuery q = scope_query(2, choice.main_unit);
  q.without_main_row = true;
  CountSource source;
  source.table = CountSource::book;
  source.sums = {FkadSum::used, FkadSum::empty};
  // The window names the department and the sub-unit in hand; a sub-unit's row
  // leaves the last department's name standing, as a department's leaves its sub-unit's.
  QString department, sub_unit;
  return fill_matrix(db, q, set, source, m, [&](int row, const MatrixColumn& c) {
    // Only the filled column of a title steps, so a title gives one step per row and not two.
    if (!step || c.sum != 0) return;
    (m.key(row).abd == 0 ? sub_unit : department) = m.caption(row).trimmed();
    step(department + QLatin1Char('\t') + sub_unit);
  });
}

report::Pages gen35_pages(const CountMatrix& m, const QString& institution_code) {
  MatrixReportDecl d;
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  d.head_lines = {
      {QStringLiteral("2914 SAYILI YÜKSEKÖĞRETİM PERSONEL KANUNUNA  TABİ"), Qt::AlignCenter},
      {QStringLiteral("ÖĞRETİM ELEMANLARININ KADROLARINA İLİŞKİN (II) SAYILI CETVEL"), Qt::AlignCenter},
      {QStringLiteral("ÜNİVERSITE ADI .......................................................................... : T.C.  VELMORA  ÜNİVERSİTESİ"), left},
      {QStringLiteral("ÜNİVERSİTE KODU ...................................................................... :  ") + institution_code, left},
      {QStringLiteral("BİRİMİ .......................................................................................... :"), left},
      {QStringLiteral("BİRİMDEKİ ÖĞRETIM ELEMANLARI KADROLARI TOPLAM SAYISI . :"), left},
      {QStringLiteral("BİRİMDEKİ ÖĞRENCİLERİN TOPLAM SAYISI ................................. :"), left},
  };
  d.axis_caption.clear();
  // The student count column is printed empty: the system keeps no such figure.
  d.name_columns = {{{QStringLiteral("BİRİME BAĞLI"), QStringLiteral("BÖLÜM ADI")}, 30},
                    {{QStringLiteral("BÖLÜMÜN ALTINDAKİ"), QStringLiteral("ANABİLİM ADI")}, 30},
                    {{QStringLiteral("BÖLÜMDEKİ"), QStringLiteral("ÖĞRENCİ"), QStringLiteral("SAYISI")}, 9}};
  d.name_of = [](const CountMatrix& mm, int row, int column) {
    // A row with a department code puts its caption in the second name column, a sub-unit's own
    // row in the first.
    const bool department = mm.key(row).abd != 0;
    if (column == 0) return department ? QString() : mm.caption(row);
    if (column == 1) return department ? mm.caption(row) : QString();
    return QString();
  };
  d.spans = {{QStringLiteral("AKADEMİK KADROLAR"), 0, academic_titles - 1}};
  d.group_labels = {QStringLiteral("PROF"),  QStringLiteral("DOÇ"),      QStringLiteral("Y.DOÇ."),   QStringLiteral("ÖĞR.GÖR."),
                    QStringLiteral("OKUT."), QStringLiteral("ARŞ.GÖR."), QStringLiteral("UZMAN"),    QStringLiteral("ÇEVİRİCİ"),
                    QStringLiteral("EĞ.ÖĞ.PL."), QStringLiteral("TOPLAM")};
  d.position_labels = {QStringLiteral("D"), QStringLiteral("B")};
  d.cell_chars.assign(size_t(m.columns()), 3);
  // Each title's filled total under its "D", the empty totals under "B".
  d.totals_lines = {{QStringLiteral("TOPLAM ( DOLU ) ..... : "), 0, false}, {QStringLiteral("TOPLAM ( BOS  ) ..... : "), 1, false}};
  d.font = report::Font{QStringLiteral("Courier New"), 7};
  // Narrower than the default 90 because of the width: name columns of 30, 30 and 9 characters and
  // 20 cells of 3 make 129 characters, 11,610 mils at 90 against the 11,693 of a landscape A4
  // sheet, before any gap. At 70 they take 9,030.
  d.char_mils = 70;
  d.gap_mils = 20;
  return matrix_pages(m, d);
}

ReportDecl gen35_decl() {
  ReportDecl d;
  d.procedure = QStringLiteral("gen35");
  d.title = QStringLiteral("AKD. PERSONELİN ALT BİRİMLERE GÖRE D - B DAĞILIMI ( 104 - gen35 )");
  d.variant = ReportDecl::A;
  d.scope = false;
  d.main_units = ReportDecl::HANAKODQUE;
  d.main_unit_prompt = QStringLiteral("Fakülte Kodu .... :");
  d.accept_text = QStringLiteral(" Kabül");
  d.page_numbers = true;
  d.wrap = 50;
  d.status_fields = {{QStringLiteral("ABD_ADI2"), QStringLiteral("ABD adı .................. :"), 30},
                     {QStringLiteral("BOL_ADI2"), QStringLiteral("Bölüm Adı .............. :"), 30}};
  d.done_status.clear();
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    CountMatrix m(gen35_shape());
    ReportRun r;
    r.code = gen35_matrix(db, choice, m, step);
    // A failed count hands back its code with no pages; the institution code is read anew at each
    // run.
    if (r.code == 0) r.pages = gen35_pages(m, sys::setting(sys::key::institution_code));
    return r;
  };
  return d;
}

}  // namespace cadre
