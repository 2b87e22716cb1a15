/*
 * Builds four cross-tabs of filled and empty cadres by title and degree: gen11, gen21 and gen60
 * with a row per unit, unvder2 with a row per title. In each, the declaration's `run` makes a
 * CountMatrix from the table's shape, a matrix function fills it from the database and returns 0
 * or a status code, and only on 0 are the pages made from it, with a workbook too except in gen60.
 * Shape, column set, labels and sheet must list the degrees in the same order, because cells are
 * matched by position alone.
 */
#include "reports/cadre/degree_tables.h"

#include <map>

#include "frame/lookups.h"
#include "platform/text/pictures.h"
#include "platform/text/turkish.h"
#include "reports/cadre/house_sheet.h"
#include "schema/catalogue.h"

namespace cadre {

namespace {

const QString university = QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ");
const QString sheet_university = QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ");
const QString filled_total = QStringLiteral("TOPLAM ( DOLU ) ..... : ");
const QString empty_total = QStringLiteral("TOPLAM ( BOS  ) ..... : ");

// Takes the row first, as the sheet calls do: cell(3, 4) is "D3".
QString cell(int row, int column) { return text::excel_columns(column) + QString::number(row); }
sheet::Range span(int row, int c1, int c2) { return sheet::Range(row, c1, row, c2); }

void centre(sheet::Worksheet& ws, const sheet::Range& r) { ws.h_align(r, sheet::HAlign::Center); }

void sheet_page(sheet::Worksheet& ws) {
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = ws.page().center_vertically = true;
}

// The count as the sheet shows it: a number, nothing for 0.
void count_cell(sheet::Worksheet& ws, int row, int column, qint64 n) {
  if (n != 0) ws.set(row, column, n);
}

// Row 3 of the degree sheets: each title's sheet heading merged over the
// sheet columns of its degrees (`width` columns a degree, from `first`).
void title_row(sheet::Worksheet& ws, const std::vector<DegreeColumn>& columns, int first, int width, const QString& total) {
  // `at` is the sheet column where the next title starts. With first 2 and width 2, title 101 (one
  // degree) takes columns 2 to 3, title 102 (three degrees) 4 to 9, and so on; after the last
  // title `at` stands on the totals group.
  int at = first;
  for (size_t i = 0; i < columns.size();) {
    // Columns belong together while they point to the same TitleDegrees entry, so a title's
    // degrees have to stand side by side in the list, as degree_columns() puts them.
    size_t j = i;
    while (j < columns.size() && columns[j].of == columns[i].of) ++j;
    const sheet::Range r = span(3, at, at + int(j - i) * width - 1);
    // With one column per degree, a title of a single degree such as 101 covers one cell, and
    // there is nothing to merge.
    if (r.column_count() > 1) ws.merge(r);
    ws.set(3, at, columns[i].of->sheet);
    centre(ws, cell(3, at));
    at += int(j - i) * width;
    i = j;
  }
  if (width > 1) ws.merge(span(3, at, at + width - 1));
  ws.set(3, at, total);
  centre(ws, cell(3, at));
}

// Rows 1 to 4 of the degree sheets up to the title row: the university and the
// caption merged up to four columns short of `last`, the date over those four.
void degree_sheet_head(sheet::Worksheet& ws, int last, const QString& caption, const QDate& today) {
  // `last` has to be above 4, and the merged caption ends where the date begins: for last = 35 the
  // caption takes columns 1 to 31 and the date 32 to 35.
  ws.merge(span(1, 1, last - 4));
  ws.merge(span(2, 1, last - 4));
  ws.merge(span(2, last - 3, last));
  ws.set(1, 1, sheet_university);
  ws.set(2, 1, caption);
  ws.set(2, last - 3, text::report_date(today));
  ws.set(3, 1, QStringLiteral("ÜNVANLAR"));
  ws.set(4, 1, QStringLiteral("DERECELER"));
  for (const char* c : {"A1", "A2", "A3", "A4"}) centre(ws, c);
}

// Print spans: each title over its degree groups, "TOPLAM" over the totals group.
std::vector<MatrixReportDecl::Span> title_spans(const std::vector<DegreeColumn>& columns, bool short_form) {
  std::vector<MatrixReportDecl::Span> out;
  // The spans hold group indexes from 0 with both ends included, not sheet columns: title 101 is 0
  // to 0, title 102 is 1 to 3. The totals group follows the last degree, so its index equals the
  // number of degree columns.
  for (int i = 0; i < int(columns.size());) {
    int j = i;
    while (j < int(columns.size()) && columns[size_t(j)].of == columns[size_t(i)].of) ++j;
    const TitleDegrees& t = *columns[size_t(i)].of;
    out.push_back({short_form ? t.printed_short : t.printed, i, j - 1});
    i = j;
  }
  out.push_back({QStringLiteral("TOPLAM"), int(columns.size()), int(columns.size())});
  return out;
}

// One label per degree column plus one for the totals group, so the list is as long as the groups
// with their total; an empty `total` still keeps that last place.
QStringList degree_labels(const std::vector<DegreeColumn>& columns, const QString& total) {
  QStringList out;
  for (const DegreeColumn& c : columns) out << QString::number(c.degree);
  out << total;
  return out;
}

// Filled and empty of the columns as two matrix columns each; filled less
// article 35's when `article35`.
ColumnSet pair_columns(const std::vector<DegreeColumn>& columns, bool article35) {
  ColumnSet out;
  for (const DegreeColumn& c : columns) {
    // The trailing numbers index the sums of degree_book(): 0 used, 1 empty, 2 article 35. Index 2
    // as the last value has the article 35 count taken off the filled one; -1 takes nothing off.
    // Filled comes before empty, matching positions 0 and 1 of a group in CountMatrix::column().
    out.push_back({c.title, c.title, c.degree, 0, 0, article35 ? 2 : -1});
    out.push_back({c.title, c.title, c.degree, 0, 1});
  }
  return out;
}

CountSource degree_book() {
  CountSource s;
  s.table = CountSource::book;
  s.by_degree = true;
  // The order is a contract: the column sets of gen11, gen21 and gen60 refer to these sums by
  // index, so a new sum belongs at the end.
  s.sums = {FkadSum::used, FkadSum::empty, FkadSum::article35};
  return s;
}

// The status line of a cell: the unit's code and name, the title's, the degree.
void degree_steps(const CountMatrix& m, const ReportStep& step, int row, const MatrixColumn& column,
                  const std::map<std::pair<int, int>, QString>& titles, const QString& between) {
  // A degree has two matrix columns, and only the filled one (sum 0) reports, so a unit gives one
  // message per degree instead of two.
  if (!step || column.sum != 0) return;
  const auto t = titles.find({column.first_title, column.degree});
  step((QString::number(m.key(row).ana) + between + m.name(row).trimmed() + QStringLiteral("--") +
        (t == titles.end() ? QString() : t->second) + QStringLiteral("--") + QString::number(column.degree))
           .left(60));
}

// Keyed by title and degree, because a callback gets only the matrix column and has no pointer to
// the TitleDegrees entry.
std::map<std::pair<int, int>, QString> status_titles(const std::vector<DegreeColumn>& columns) {
  std::map<std::pair<int, int>, QString> out;
  for (const DegreeColumn& c : columns) out[{c.title, c.degree}] = c.of->status;
  return out;
}

// Sends the closing messages for the row and column totals only when the fill succeeded; after a
// failure the last cell message remains the last step sent.
void end_steps(const ReportStep& step, int st) {
  if (st == 0 && step) {
    step(QStringLiteral("SATIR TOPLAMI....."));
    step(QStringLiteral("SÜTUN TOPLAMI....."));
  }
}

}  // namespace

// Expands each title into one column per degree, both ends included: degrees 1 to 3 of title 102
// give three columns. Every column keeps a pointer into `titles`, so that vector must outlive the
// result and must not be reallocated meanwhile; a temporary would leave the pointers dangling.
std::vector<DegreeColumn> degree_columns(const std::vector<TitleDegrees>& titles) {
  std::vector<DegreeColumn> out;
  for (const TitleDegrees& t : titles)
    for (int d = t.first_degree; d <= t.last_degree; ++d) out.push_back({t.title, d, &t});
  return out;
}

// One static vector serves all callers, which keeps the pointers made by degree_columns() valid
// and equal from call to call. The ranges give 1 + 3 + 5 + 7 + 7 + 4 + 6 = 33 columns. Shapes and
// labels follow a change here by themselves, but the fixed column addresses for the widths in
// gen11_workbook() do not and have to be moved by hand.
const std::vector<TitleDegrees>& academic_degree_titles() {
  static const std::vector<TitleDegrees> titles{
      {101, 1, 1, "PROFESÖR", "PROF.", "PROF", "PROF."},
      {102, 1, 3, "DOÇENT", "DOÇENT", "DOÇENT", "DOÇ."},
      {103, 1, 5, "YRD.DOÇENT", "YRD. DOÇENT", "YRD. DOÇ", "YRD.DOÇ."},
      {104, 1, 7, "ÖĞRETİM GÖREVLİSİ", "ÖĞRETİM GÖREVLİSİ", "ÖĞRETİM GÖREVLİSİ", "ÖĞR.GÖR."},
      {105, 1, 7, "OKUTMAN", "OKUTMAN", "OKUTMAN", "OKUTMAN"},
      {106, 4, 7, "ARAŞTIRMA GÖREVLİSİ", "ARAŞTIRMA GÖREVLİSİ", "ARAŞ. GÖR.", "ARŞ.GÖR."},
      {107, 1, 6, "UZMAN", "UZMAN", "UZMAN", "UZMAN"},
  };
  return titles;
}

// ---- gen11

MatrixShape gen11_shape() {
  MatrixShape s;
  // Counted from the title table, so the matrix always has as many groups as the column set: 33
  // degrees, hence (33 + 1) * 2 = 68 columns with the totals group.
  s.groups = int(degree_columns(academic_degree_titles()).size());
  s.group_size = 2;
  s.totals_caption = filled_total;
  return s;
}

// Fills the matrix with a filled and an empty column per degree for the units of the chosen scope.
// The matrix must have been made with gen11_shape(), since the column set is laid over it by
// position. Returns the code of fill_matrix(), 0 on success.
int gen11_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step) {
  const auto columns = degree_columns(academic_degree_titles());
  UnitQuery q = scope_query(choice.scope, choice.main_unit, choice.uni);
  // Set here only: gen21 and gen60 use the scope's query as it comes, so their unit rows can
  // differ from these for the same choice.
  q.active_only = true;
  const auto titles = status_titles(columns);
  const int st = fill_matrix(db, q, pair_columns(columns, choice.article35), degree_book(), m,
                             [&](int row, const MatrixColumn& c) { degree_steps(m, step, row, c, titles, QStringLiteral("--")); });
  end_steps(step, st);
  return st;
}

report::Pages gen11_pages(const CountMatrix& m) {
  const auto columns = degree_columns(academic_degree_titles());
  MatrixReportDecl d;
  d.university = university;
  d.title = QStringLiteral("AKADEMİK PERSONELİN ÜNİVERSİTEDEKİ DOLU BOŞ SAYILARI");
  d.axis_caption.clear();
  d.spans = title_spans(columns, false);
  d.span_caption = QStringLiteral("AKADEMIK ÜNVANLAR..............");
  d.label_caption = QStringLiteral("DERECELER ........................");
  d.name_caption = QStringLiteral("ANA BİLİM DALI");
  // The totals group gets an empty label here, since its span already carries "TOPLAM".
  d.group_labels = degree_labels(columns, {});
  d.position_labels = {QStringLiteral("D"), QStringLiteral("B")};
  d.cell_chars.assign(size_t(m.columns()), 3);
  // The matrix has a single totals row with filled and empty side by side. It is printed as two
  // lines, one taking position 0 of each group and the other position 1.
  d.totals_lines = {{filled_total, 0, true}, {empty_total, 1, true}};
  d.totals_take_lines = false;
  d.rows_per_page = 30;
  // The wide form: 13.44 inches across, 11 down.
  d.paper = report::custom_paper(13.44 * 25.4, 11 * 25.4);
  // The paper is already given wider than high, about 341 by 279 mm, so portrait keeps the long
  // side across.
  d.orientation = QPageLayout::Portrait;
  d.font = report::Font{QStringLiteral("Tahoma"), 6};
  d.char_mils = 45;
  d.gap_mils = 18;
  return matrix_pages(m, d);
}

sheet::Workbook gen11_workbook(const CountMatrix& m, int paper, const QDate& today) {
  const auto columns = degree_columns(academic_degree_titles());
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  const int n = m.unit_rows();
  // One name column and two columns for each of the 33 degrees and the total: 2 * 34 + 1 = 69.
  const int last = 2 * (int(columns.size()) + 1) + 1;  // BQ
  book.set_caption(QStringLiteral("AKADEMİK PERSONELİN DERECELİ DOLU - BOŞ DAĞILIMI"));
  sheet_page(ws);
  ws.page().zoom = paper == 2 ? 76 : 52;
  ws.page().paper_size = paper == 2 ? 8 : 9;
  ws.page().orientation = sheet::Orientation::Landscape;
  degree_sheet_head(ws, last, QStringLiteral("AKADEMİK PERSONELİN DERECELİ DOLU - BOŞ DAĞILIMI"), today);
  ws.column_width("A1", 20);
  // The general width comes first, and the next two calls override parts of it. AH to AU are
  // columns 34 to 47, the seven degree pairs of title 105; BP and BQ are 68 and 69, the totals
  // pair.
  ws.column_width(span(1, 2, last), 3);
  ws.column_width("AH1:AU1", "2,8");
  ws.column_width("BP1:BQ1", 4);
  title_row(ws, columns, 2, 2, QStringLiteral("TOP."));
  // `c` counts groups from 1, so group c lies in sheet columns 2c and 2c + 1: B and C for the
  // first, 68 and 69 for the total. The total has no degree to write in row 4, but its cells are
  // merged and lettered like the others.
  for (int c = 1; c <= int(columns.size()) + 1; ++c) {
    ws.merge(span(4, 2 * c, 2 * c + 1));
    if (c <= int(columns.size())) ws.set(4, 2 * c, columns[size_t(c - 1)].degree);
    centre(ws, span(4, 2 * c, 2 * c + 1));
    ws.set(5, 2 * c, QStringLiteral("D"));
    ws.set(5, 2 * c + 1, QStringLiteral("B"));
    centre(ws, span(5, 2 * c, 2 * c + 1));
  }
  // Units start at row 6, below the five heading rows. Matrix column k goes to sheet column k + 2,
  // because A holds the name; the last one, 67, lands in column 69.
  for (int r = 0; r < n; ++r) {
    ws.set(r + 6, 1, m.caption(r));
    for (int k = 0; k < m.columns(); ++k) count_cell(ws, r + 6, k + 2, m.at(r, k));
  }
  const int totals = m.totals_row();
  // Splits the one totals row of the matrix into a filled and an empty line, each figure merged
  // over its D and B columns. With 10 units these are rows 16 and 17; the empty total of the first
  // degree is matrix column 1 and goes to B17.
  for (int p = 0; p < 2; ++p) {
    const int row = n + 6 + p;
    ws.set(row, 1, p == 0 ? filled_total : empty_total);
    for (int c = 1; c <= int(columns.size()) + 1; ++c) {
      ws.merge(span(row, 2 * c, 2 * c + 1));
      count_cell(ws, row, 2 * c, m.at(totals, m.column(c - 1, p)));
    }
  }
  // The second totals line, so that font and borders take in both.
  const int end = n + 7;
  ws.h_align(sheet::Range(5, 2, end, last), sheet::HAlign::General);
  ws.font_name(sheet::Range(1, 1, end, last), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, end, last), 8);
  ws.borders(sheet::Range(3, 1, end, last));
  return book;
}

ReportDecl gen11_decl() {
  ReportDecl d;
  d.procedure = QStringLiteral("gen11");
  d.title = QStringLiteral("          AKADEMİK PERSONELİN DERECELİ  D - B DAĞILIMI ( 98 - gen11 )");
  d.variant = ReportDecl::C;
  d.university = true;
  d.campus_note = QStringLiteral("(13,14,15,28,36,47,50)");
  d.article35 = QStringLiteral(" Madde 35 e tabi personeli üniversite dolu kadro sayılarından çıkar ..");
  d.paper = true;
  d.main_units = ReportDecl::ANAQ;
  d.main_unit_name = QStringLiteral("ANA_ADI");
  d.accept_text = QStringLiteral("Kabül");
  d.page_numbers = false;
  d.status_label = QStringLiteral("Birim ......");
  d.status_chars = 60;
  d.done_status.clear();
  d.print_tip = QStringLiteral("Geniş Form Kağıt. Printer ayarları ile oynamayın. Düzeltme yapılmaz...");
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    CountMatrix m(gen11_shape());
    ReportRun r;
    r.code = gen11_matrix(db, choice, m, step);
    // A failed fill returns just its code, with no pages and no workbook.
    if (r.code == 0) {
      r.pages = gen11_pages(m);
      // The workbook is made when this function is called, after `run` has returned. It therefore
      // holds its own copy of the matrix and of the paper choice, as the local `m` and the
      // reference `choice` cannot be relied on by then; the date is that of the call.
      r.workbook = [m, paper = choice.paper] { return gen11_workbook(m, paper, QDate::currentDate()); };
    }
    return r;
  };
  return d;
}

// ---- gen21

namespace {

// Figure 2 means the empty cadres and any other value the filled ones, the same test as in
// gen21_shape() and gen21_matrix().
QString figure_label(int figure) { return figure == 2 ? QStringLiteral("( BOŞ )") : QStringLiteral("( DOLU )"); }

// Thousands marked with a period, "1.234"; nothing for 0.
QString grouped_count(qint64 n) {
  if (n == 0) return {};
  // The sign is set aside so that a period is never placed right after it: -123 stays "-123".
  QString digits = QString::number(n < 0 ? -n : n);
  // Goes from the right, so the places still to come do not shift: 1234567 becomes "1234.567" and
  // then "1.234.567". With three digits or fewer the loop does not run.
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char('.'));
  return n < 0 ? QLatin1Char('-') + digits : digits;
}

}  // namespace

// A single column per degree, since the report shows either the filled or the empty figure.
// `figure` changes only the caption of the totals row here; the counts are picked in
// gen21_matrix().
MatrixShape gen21_shape(int figure) {
  MatrixShape s;
  s.groups = int(degree_columns(academic_degree_titles()).size());
  s.group_size = 1;
  s.totals_caption = figure == 2 ? QStringLiteral("TOPLAM ( BOŞ ) ... :") : QStringLiteral("TOPLAM ( DOLU ) ... :");
  return s;
}

int gen21_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step) {
  const auto columns = degree_columns(academic_degree_titles());
  ColumnSet set;
  // The last value picks the sum of degree_book(): 1 (empty) for title kind 2, otherwise 0 (used).
  for (const DegreeColumn& c : columns) set.push_back({c.title, c.title, c.degree, 0, choice.title_kind == 2 ? 1 : 0});
  const UnitQuery q = scope_query(choice.scope, choice.main_unit, choice.uni);
  const auto titles = status_titles(columns);
  const int st = fill_matrix(db, q, set, degree_book(), m, [&](int row, const MatrixColumn& c) {
    if (step)
      step((QString::number(m.key(row).ana) + QStringLiteral(" - ") + m.name(row).trimmed() + QStringLiteral("--") +
            titles.at({c.first_title, c.degree}) + QStringLiteral("--") + QString::number(c.degree))
               .left(50));
  });
  end_steps(step, st);
  return st;
}

report::Pages gen21_pages(const CountMatrix& m, int figure) {
  const auto columns = degree_columns(academic_degree_titles());
  MatrixReportDecl d;
  d.university = university;
  d.title = QStringLiteral("AKADEMİK PERSONELİN  BİRİMLERDEKİ SAYILARI ") + figure_label(figure);
  d.axis_caption.clear();
  d.spans = title_spans(columns, true);
  d.span_caption = QStringLiteral("AKADEMİK ÜNVANLAR............... :");
  d.label_caption = QStringLiteral("DERECELER .............................. :");
  d.name_caption = QStringLiteral("BİRİM");
  d.group_labels = degree_labels(columns, {});
  d.cell_chars.assign(size_t(m.columns()), 4);
  d.rows_per_page = 32;
  d.font = report::Font{QStringLiteral("Courier New"), 7};
  d.char_mils = 70;
  d.gap_mils = 20;
  return matrix_pages(m, d);
}

// Writes the units and the totals row in one pass from row 5, as there is one figure per degree.
// `figure` has to be the one the matrix was filled with, because it only chooses the caption.
sheet::Workbook gen21_workbook(const CountMatrix& m, int figure, const QDate& today) {
  const auto columns = degree_columns(academic_degree_titles());
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  const int n = m.unit_rows();
  // The name column, 33 degrees and the total make 35 columns.
  const int last = int(columns.size()) + 2;  // AI
  const QString caption = QStringLiteral("AKADEMİK PERSONELİN DERECELİ DAĞILIMI ") + figure_label(figure).leftJustified(20);
  book.set_caption(caption);
  ws.page().orientation = sheet::Orientation::Landscape;
  // Row 5 holds the first unit, so with n units the totals row is n + 5.
  const int end = n + 5;
  ws.h_align(sheet::Range(5, 2, end, last), sheet::HAlign::General);
  ws.font_name(sheet::Range(1, 1, end, last), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, end, last), 8);
  ws.borders(sheet::Range(3, 1, end, last));
  degree_sheet_head(ws, last, caption, today);
  ws.column_width("A1", 21);
  // The wide range has to come before B and the last column, whose own widths replace it.
  ws.column_width(span(1, 2, last), "2,8");
  ws.column_width("B1", "4,15");
  ws.column_width(span(1, last, last), "4,5");
  centre(ws, sheet::Range(3, 1, 4, last));
  title_row(ws, columns, 2, 1, QStringLiteral("TOP."));
  for (size_t c = 0; c < columns.size(); ++c) ws.set(4, int(c) + 2, columns[c].degree);
  // rows() rather than unit_rows(): the totals row is written like a unit, with its caption from
  // the shape.
  for (int r = 0; r < m.rows(); ++r) {
    ws.set(r + 5, 1, m.caption(r));
    for (int c = 0; c < m.columns(); ++c) {
      // The figure goes over as a string with its periods already in place, and a zero leaves the
      // cell unset.
      const QString shown = grouped_count(m.at(r, c));
      if (!shown.isEmpty()) ws.set(r + 5, c + 2, shown);
    }
  }
  sheet_page(ws);
  return book;
}

ReportDecl gen21_decl() {
  ReportDecl d;
  d.procedure = QStringLiteral("gen21");
  d.title = QStringLiteral("                 DERECELİ  DOLU VEYA BOŞ DAĞILIMI ( 99 - gen21 )");
  d.variant = ReportDecl::C;
  d.title_kind = true;
  d.title_kind_labels = {QStringLiteral(" Dolu"), QStringLiteral(" Boş")};
  d.university = true;
  d.main_units = ReportDecl::HANAKODQUE;
  d.leave_text = QStringLiteral("Çıkış");
  d.page_numbers = true;
  d.status_label = QStringLiteral("Kod ..");
  d.done_status.clear();
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    // The same title kind goes to the shape, the fill, the pages and the workbook; a different one
    // in any of them would put the wrong caption over the counts.
    CountMatrix m(gen21_shape(choice.title_kind));
    ReportRun r;
    r.code = gen21_matrix(db, choice, m, step);
    if (r.code == 0) {
      r.pages = gen21_pages(m, choice.title_kind);
      r.workbook = [m, figure = choice.title_kind] { return gen21_workbook(m, figure, QDate::currentDate()); };
    }
    return r;
  };
  return d;
}

// ---- gen60

namespace {
// Sets the groups of the shape, the column set, the title's span and the labels together, so these
// stay in step when it changes.
constexpr int gen60_degrees = 14;
}

MatrixShape gen60_shape() {
  MatrixShape s;
  s.groups = gen60_degrees;
  s.group_size = 2;
  s.totals_caption = QStringLiteral("TOPLAM ..... : ");
  return s;
}

// Counts one chosen title over degrees 1 to 14, whatever degrees academic_degree_titles() gives
// it. The pairs are pushed filled first, degree by degree, so degree d lands in matrix columns 2(d
// - 1) and 2(d - 1) + 1. The campus choice is not passed to the unit query here.
int gen60_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step) {
  ColumnSet set;
  for (int d = 1; d <= gen60_degrees; ++d) {
    set.push_back({choice.title, choice.title, d, 0, 0});
    set.push_back({choice.title, choice.title, d, 0, 1});
  }
  const UnitQuery q = scope_query(choice.scope, choice.main_unit);
  const int st = fill_matrix(db, q, set, degree_book(), m, [&](int row, const MatrixColumn& c) {
    if (step && c.sum == 0)
      step((QString::number(m.key(row).ana) + QStringLiteral("--") + m.name(row).trimmed() + QStringLiteral("--") +
            choice.title_name + QStringLiteral("--") + QString::number(c.degree))
               .left(60));
  });
  end_steps(step, st);
  return st;
}

report::Pages gen60_pages(const CountMatrix& m, const QString& title_name) {
  MatrixReportDecl d;
  d.university = university;
  d.title = QStringLiteral("UNVAN - DERECE  DOLU BOŞ SAYILARI");
  d.axis_caption.clear();
  // The title spans groups 0 to 13 only. The totals group stays outside it and gets its "TOPLAM"
  // from the group labels instead.
  d.spans = {{title_name.left(30), 0, gen60_degrees - 1}};
  d.span_caption = QStringLiteral("AKADEMIK ÜNVANLAR..............");
  d.label_caption = QStringLiteral("DERECELER ........................");
  d.name_caption = QStringLiteral("ANA BİLİM DALI");
  for (int deg = 1; deg <= gen60_degrees; ++deg) d.group_labels << QString::number(deg);
  d.group_labels << QStringLiteral("TOPLAM");
  d.position_labels = {QStringLiteral("D"), QStringLiteral("B")};
  d.cell_chars.assign(size_t(m.columns()), 3);
  d.rows_per_page = 30;
  return matrix_pages(m, d);
}

ReportDecl gen60_decl() {
  ReportDecl d;
  d.procedure = QStringLiteral("gen60");
  d.title = QStringLiteral("          UNVAN-BİRİM DERECELİ  D - B DAĞILIMI ( 59 - gen60 )");
  d.variant = ReportDecl::A;
  d.main_units = ReportDecl::ANAQ;
  d.main_unit_name = QStringLiteral("ANA_ADI");
  d.title_choice = QStringLiteral("UNV_ADI");
  d.title_list = ReportDecl::UNVQ;
  d.title_choice_label = QStringLiteral("Unvan ........");
  d.title_missing = QStringLiteral("Unvan seçiniz..");
  d.page_numbers = false;
  d.status_label = QStringLiteral("Birim ......");
  d.status_chars = 60;
  d.done_status.clear();
  d.print_leaves = false;
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    CountMatrix m(gen60_shape());
    ReportRun r;
    r.code = gen60_matrix(db, choice, m, step);
    if (r.code == 0) r.pages = gen60_pages(m, choice.title_name);
    return r;
  };
  return d;
}

// ---- unvder2

namespace {

constexpr int ek6_degrees = 7;
const QString ek6_caption = QStringLiteral("ÖĞRETİM ELEMANLARININ ÜNVAN VE DERECE BAZINDA DOLU-BOŞ DURUMLARINI GÖSTEREN TABLO(*)");
const QString ek6_footnote = QStringLiteral("(*) Her ay sonu itibariyle düzenlenerek Bakanlığımıza gönderilecektir");

// Reading past the last row is how a cursor loop ends normally, so that code counts as success;
// any other code is passed on as it is.
int end_code(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

}  // namespace

MatrixShape unvder2_shape() {
  MatrixShape s;
  s.groups = ek6_degrees;
  s.group_size = 2;
  s.totals_caption = QStringLiteral("TOPLAM ................ : ");
  return s;
}

// Fills the matrix with two statements of its own instead of fill_matrix(): the titles give the
// rows, then the grouped cadre sums are placed by title and degree. The title code is carried in
// the `ana` part of the row key. Returns 0 or the code of the read that failed.
int unvder2_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step) {
  std::vector<MatrixRowHead> rows;
  db::Cursor titles = db.query(QStringLiteral("SELECT UNV_KOD, UNV_ADI FROM %1 WHERE XYZ_KOD > :low AND XYZ_KOD < :high "
                                              "ORDER BY XYZ_KOD, UNV_KOD")
                                   .arg(db.table_ref(schema::Funv::def())),
                               {{QStringLiteral(":low"), 0}, {QStringLiteral(":high"), 2000}});
  int st = 0;
  while ((st = titles.next()) == db::status::ok) rows.push_back({{int(titles.int_at(0)), 0, 0}, titles.text_at(1, 79).left(30)});
  // A failed title read leaves before reset(), so the matrix still holds what it had.
  if ((st = end_code(st)) != 0) return st;
  m.reset(rows);
  std::map<int, int> row_of;
  // emplace() keeps the first entry, so if a title code came twice, only its first row would get
  // the counts.
  for (int r = 0; r < m.unit_rows(); ++r) row_of.emplace(m.key(r).ana, r);

  // The campus picks the cadre rows by their own UNI, whatever their unit.
  db::Cursor c = db.query(QStringLiteral("SELECT UNV_KOD, KAD_DER, SUM(KUL_SAY), SUM(BOS_SAY), SUM(MD35) FROM %1 "
                                         "WHERE UNI = :uni AND KAD_DER >= :first AND KAD_DER <= :last GROUP BY UNV_KOD, KAD_DER")
                              .arg(db.table_ref(schema::Fkad::def())),
                          {{QStringLiteral(":uni"), choice.uni}, {QStringLiteral(":first"), 1}, {QStringLiteral(":last"), ek6_degrees}});
  // The grouping yields one row per title and degree, so set() is enough and nothing has to be
  // added up.
  while ((st = c.next()) == db::status::ok) {
    const auto row = row_of.find(int(c.int_at(0)));
    // Cadres of a title outside the list have no row and are left out of the totals as well.
    if (row == row_of.end()) continue;
    const int degree = int(c.int_at(1));
    // The statement's limits of 1 to 7 keep `degree` inside the groups; 8 would write into the
    // totals group. Example: degree 3 with 12 used and 2 under article 35 puts 10 in column 4 when
    // article 35 is excluded, otherwise 12.
    m.set(row->second, m.column(degree - 1, 0), c.int_at(2) - (choice.article35 ? c.int_at(4) : 0));
    m.set(row->second, m.column(degree - 1, 1), c.int_at(3));
  }
  if ((st = end_code(st)) != 0) return st;
  // The counts are already in the matrix, so these messages only walk the titles and degrees. A
  // tab parts the degree from the title text.
  if (step)
    for (int r = 0; r < m.unit_rows(); ++r)
      for (int d = 1; d <= ek6_degrees; ++d)
        step(QString::number(d) + QLatin1Char('\t') +
             (QString::number(m.key(r).ana) + QStringLiteral("  ") + m.caption(r)).left(35));
  // Needed here because the cells were set directly; without it the totals group and the totals
  // row would stay at the zeros of reset().
  m.total();
  return 0;
}

report::Pages unvder2_pages(const CountMatrix& m) {
  MatrixReportDecl d;
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  d.head_lines = {{QStringLiteral("EK - 6"), left},
                  {QStringLiteral("ÖĞRETİM ELEMANI KADROLARININ ÜNVAN VE DERECE BAZINDA"), Qt::AlignCenter},
                  {QStringLiteral("DOLU - BOŞ DURUMLARINI GÖSTERİR TABLO (*)"), Qt::AlignCenter},
                  {QStringLiteral("KURUMU  :  VELMORA  ÜNİVERSİTESİ"), left}};
  d.axis_caption.clear();
  // The 30 characters match the cut made when unvder2_matrix() read the title names.
  d.name_columns = {{{QStringLiteral("DERECELER ...................... :"), QStringLiteral("KADRO ÜNVANI")}, 30}};
  for (int deg = 1; deg <= ek6_degrees; ++deg) d.group_labels << QString::number(deg);
  d.group_labels << QStringLiteral("TOPLAM");
  d.position_labels = {QStringLiteral("D"), QStringLiteral("B")};
  d.cell_chars.assign(size_t(m.columns()), 4);
  d.footnote_left = ek6_footnote;
  d.footnote_right = QStringLiteral("Kayıtlarımıza uygundur.");
  d.orientation = QPageLayout::Portrait;
  d.font = report::Font{QStringLiteral("MS Sans Serif"), 7};
  d.char_mils = 65;
  d.gap_mils = 25;
  return matrix_pages(m, d);
}

// Takes a null matrix for the blank form: headings and footnote without figures. `lines` counts
// the totals row too, so 10 titles fill rows 5 to 15 and the footnote goes to row 16; on the blank
// form it stands in row 5.
sheet::Workbook unvder2_workbook(const CountMatrix* m, const QString& left_footer, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  const int lines = m ? m->rows() : 0;
  const int last = 2 * ek6_degrees + 3;  // Q
  book.set_caption(ek6_caption);
  ws.font_name(sheet::Range(1, 1, lines + 5, last), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, lines + 5, last), 8);
  ws.borders(sheet::Range(3, 1, lines + 4, last));
  ws.column_width("A1", 18);
  ws.column_width(span(1, 2, last), "4,1");
  ws.set(1, 1, QStringLiteral("EK-6"));
  ws.merge("D1:O1");
  ws.set(1, 4, QStringLiteral("ÖĞRETİM ELEMANLARININ ÜNVAN VE DERECE BAZINDA"));
  ws.merge("A2:C2");
  ws.set(2, 1, QStringLiteral("KURUMU : VELMORA ÜNİVERSİTESİ"));
  ws.h_align("A2:C2", sheet::HAlign::General);
  ws.merge("D2:O2");
  ws.set(2, 4, QStringLiteral("DOLU-BOŞ DURUMLARINI GÖSTEREN TABLO(*)"));
  ws.set(2, 16, text::report_date(today));
  ws.set(3, 1, QStringLiteral("DERECELER ..........."));
  ws.set(4, 1, QStringLiteral("KADRO UNVANI"));
  // Pairs start at the even columns, so c / 2 is the degree: column 2 gives 1, column 14 gives 7.
  // The totals pair in columns 16 and 17 is headed separately below.
  for (int c = 2; c <= 2 * ek6_degrees; c += 2) {
    ws.merge(span(3, c, c + 1));
    ws.set(3, c, c / 2);
    centre(ws, span(3, c, c + 1));
  }
  ws.merge(span(3, last - 1, last));
  ws.set(3, last - 1, QStringLiteral("TOPLAM"));
  centre(ws, span(3, last - 1, last));
  // Unlike the loop over the degrees, this one runs to `last` and so letters the totals pair too.
  for (int c = 2; c <= last; c += 2) {
    ws.set(4, c, QStringLiteral("DOLU"));
    ws.set(4, c + 1, QStringLiteral("BOŞ"));
    centre(ws, span(4, c, c + 1));
  }
  ws.set(lines + 5, 1, ek6_footnote);
  ws.set(lines + 5, 14, QStringLiteral("Kayıtlarımıza Uygundur"));
  for (int r = 0; r < lines; ++r) {
    ws.set(r + 5, 1, m->caption(r));
    // The EK-6 figures go out as texts of the picture "n5b", blank for 0.
    for (int k = 0; k < m->columns(); ++k)
      if (const QString shown = picture_text(m->at(r, k), QStringLiteral("n5b")); !shown.isEmpty()) ws.set(r + 5, k + 2, shown);
  }
  sheet_page(ws);
  ws.page().left_footer = left_footer;
  return book;
}

ReportDecl unvder2_decl() {
  ReportDecl d;
  d.procedure = QStringLiteral("unvder2");
  d.title = QStringLiteral("AKADEMİK ÜNVAN-DERECE DOLU-BOŞ ÇİZELGESİ ( 105 - unvder2 )");
  d.variant = ReportDecl::C;
  d.scope = false;
  d.main_units = ReportDecl::no_main_units;
  d.article35 = QStringLiteral(" 35. madde personeli hesaba katma");
  d.university = true;
  d.campus_note = QStringLiteral("(13,14,15,28,36,47,50)");
  d.note = QStringLiteral("Bilgiler üniversite kadrolarından yararlanılarak bulunmaktadır...");
  d.accept_text = QStringLiteral("BUL");
  d.leave_text = QStringLiteral("Çıkış");
  d.degree_and_title = true;
  d.paging = false;
  d.reopen = false;
  // Offers the blank form before any run, hence the null matrix.
  d.sheet_before_run = [](db::Database& db) {
    frame::Lookups lookups(db);
    return unvder2_workbook(nullptr, letter_footer(lookups), QDate::currentDate());
  };
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    CountMatrix m(unvder2_shape());
    ReportRun r;
    r.code = unvder2_matrix(db, choice, m, step);
    if (r.code == 0) {
      r.pages = unvder2_pages(m);
      // The copied matrix lives in the function object, and `&m` points to that copy during the
      // call. `db` is held by reference for the footer lookup, so the database must still be open
      // when the workbook is asked for.
      r.workbook = [m, &db] {
        frame::Lookups lookups(db);
        return unvder2_workbook(&m, letter_footer(lookups), QDate::currentDate());
      };
    }
    return r;
  };
  return d;
}

}  // namespace cadre
