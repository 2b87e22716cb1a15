/*
 * Builds the tables of academic cadres by title and degree, on pages and as a spreadsheet, for
 * three windows that differ in how the units are picked. One static table of titles and degree
 * ranges drives the columns, the headings and the progress texts, so a column index means the same
 * title and degree throughout. A run makes a matrix of the right shape, fills it through
 * sayceta_matrix or numbered_list_matrix, and on success sends the progress steps and sets the
 * pages, the workbook or both. The table_b flag has to be the same in the calls of one run, since
 * it changes the number of columns.
 */
#include "reports/cadre/numbered_tables.h"

#include "platform/text/text_utils.h"
#include "frame/letter_rules.h"
#include "platform/text/pictures.h"
#include "platform/text/turkish.h"
#include "reports/cadre/unit_marks.h"

namespace cadre {

namespace {

// A title with its run of degrees, both ends included; a degree is one column. The entries below
// give 1 + 3 + 5 + 7 + 7 + 4 + 6 + 1 + 1 = 35 columns, which are B to AJ on the sheet, so a
// changed range also means changing the fixed addresses in numbered_workbook. The texts are read
// as UTF-8.
struct TitleDegrees {
  int title;
  int first, last;  // degrees
  const char* printed;
  const char* sheet;
  const char* status;  // its name on the status line
};
// Table B differs only in the title 103, counted from degree 3.
const TitleDegrees titles[] = {
    {101, 1, 1, "PROF", "PROF.", "PROFESÖR"},
    {102, 1, 3, "DOÇENT", "DOÇ.", "DOÇENT"},
    {103, 1, 5, "YRD. DOÇ", "YRD.DOÇ.", "YRD.DOÇENT"},
    {104, 1, 7, "ÖĞRETİM GÖREVLİSİ", "ÖĞR.GÖR.", "ÖĞRETİM GÖREVLİSİ"},
    {105, 1, 7, "OKUTMAN", "OKUTMAN", "OKUTMAN"},
    {106, 4, 7, "ARAŞ. GÖR.", "ARŞ.GÖR.", "ARAŞTIRMA GÖREVLİSİ"},
    {107, 1, 6, "UZMAN", "UZMAN", "UZMAN"},
    {108, 3, 3, "ÇEV", "ÇEV.", "ÇEVİRİCİ"},
    {109, 1, 1, "EOP", "EOP", "EOP"},
};

// Table B drops degrees 1 and 2 of title 103 and so has 33 columns instead of 35.
int first_degree(const TitleDegrees& t, bool table_b) { return table_b && t.title == 103 ? 3 : t.first; }

// SER_SAY, BLO_SAY, MD35 in this order: the positions the columns name.
CountSource numbered_source(bool with_article35) {
  CountSource s;
  s.table = CountSource::book;
  s.by_degree = true;
  s.sums = {FkadSum::allocated, FkadSum::blocked};
  // Goes last to get index 2, the one cells_of subtracts; without it there are only the indexes 0
  // and 1.
  if (with_article35) s.sums.push_back(FkadSum::article35);
  return s;
}

// Turns the choice into indexes of numbered_source's sums. With 12 allocated, 3 blocked and 2
// under article 35, table 2 shows 3, table 1 shows 12 + 3 = 15, and table 1 with the article-35
// option 15 - 2 = 13. Table B ignores that option because its source carries no third sum.
ColumnSet cells_of(const NumberedChoice& c, bool table_b) {
  ColumnSet cols = numbered_columns(table_b);
  for (MatrixColumn& col : cols) {
    if (c.table == 2) {
      col.sum = 1;
    } else {
      col.sum = 0;
      col.plus_sum = 1;
      if (c.article35 && !table_b) col.minus_sum = 2;
    }
  }
  return cols;
}

const TitleDegrees& title_of(int code) {
  for (const TitleDegrees& t : titles)
    if (t.title == code) return t;
  // A fallback for an unknown code; numbered_steps passes codes that come from this same table, so
  // they are found above.
  return titles[0];
}

QString address(int row, int column) { return text::excel_columns(column) + QString::number(row); }

}  // namespace

// Fixes the column order for the shape, the counted cells and the steps. The pages and the sheet
// walk the titles in the same order, so a change of order here has to be made there too.
ColumnSet numbered_columns(bool table_b) {
  ColumnSet out;
  for (const TitleDegrees& t : titles)
    for (int d = first_degree(t, table_b); d <= t.last; ++d) out.push_back({t.title, t.title, d, 0, 0});
  return out;
}

QString numbered_title(int table) {
  return table == 1 ? QStringLiteral("1.Sayılı Cetvel(Serbest + Bloke)") : QStringLiteral("2.Sayılı Cetvel(Bloke)");
}

MatrixShape numbered_shape(bool table_b) {
  MatrixShape s;
  s.groups = int(numbered_columns(table_b).size());
  s.group_size = 1;
  s.totals_caption = QStringLiteral("TOPLAM.....");
  return s;
}

const QString column_totals_status = QStringLiteral("SÜTUN TOPLAMI.....");

// Runs after the counting and changes no figure. The steps number units times columns, twice over:
// 10 units in table A give 350 for the cells, unit by unit, and 350 for the totals, column by
// column. Without status the steps still go out, with an empty text.
void numbered_steps(const CountMatrix& m, bool table_b, bool with_status, const ReportStep& step) {
  if (!step) return;
  const ColumnSet cols = numbered_columns(table_b);
  for (int r = 0; r < m.unit_rows(); ++r) {
    const QString unit = QString::number(m.key(r).ana) + QStringLiteral(" - ") + text::clip_blanks(m.caption(r));
    for (const MatrixColumn& col : cols)
      step(with_status ? unit + QStringLiteral("--") + QString::fromUtf8(title_of(col.first_title).status) +
                             QStringLiteral("--") + QString::number(col.degree)
                       : QString());
  }
  const QString totals = with_status ? column_totals_status : QString();
  for (size_t c = 0; c < cols.size(); ++c)
    for (int r = 0; r < m.unit_rows(); ++r) step(totals);
}

int sayceta_matrix(db::Database& db, int main_unit, const NumberedChoice& c, CountMatrix& m) {
  UnitQuery q;
  q.kind = UnitQuery::of_main_unit;
  q.main_unit = main_unit;
  q.st1_only = true;
  // Ends as a success with no unit rows, so the run goes on and gives a table of totals only.
  if (c.uni == 0) {
    // No campus chosen: no unit is on campus 0.
    m.reset({});
    m.total();
    return 0;
  }
  // The campus narrows the units here; numbered_list_matrix sets it on the count source instead.
  q.uni = c.uni;
  return fill_matrix(db, q, cells_of(c, false), numbered_source(true), m);
}

int numbered_list_matrix(db::Database& db, std::vector<MatrixRowHead> rows, bool table_b, const NumberedChoice& c,
                         CountMatrix& m) {
  CountSource s = numbered_source(!table_b);
  s.uni = c.uni;
  // Nothing marked is a valid result, not an error: the totals are still taken and 0 is returned.
  if (rows.empty()) {
    m.reset({});
    m.total();
    return 0;
  }
  return fill_counts(db, std::move(rows), true, 0, cells_of(c, table_b), s, m);
}

report::Pages numbered_pages(const CountMatrix& m, int table, bool table_b) {
  MatrixReportDecl d;
  d.title = QStringLiteral("AKADEMİK PERSONELİN  BİRİMLERDEKİ SAYILARI");
  d.subtitle = numbered_title(table);
  d.axis_caption.clear();
  d.span_caption = QStringLiteral("AKADEMİK ÜNVANLAR............... :");
  d.name_caption.clear();
  d.label_caption = QStringLiteral("DERECELER .............................. :");
  d.header_caption = QStringLiteral("BİRİM");
  d.totals_group = false;
  d.rows_per_page = table_b ? 33 : 32;
  d.cell_chars.assign(size_t(m.columns()), 3);
  // The index of the title's first column. In table A the spans run 0-0 for 101, 1-3 for 102 and
  // 4-8 for 103; in table B 103 takes 4-6 and the later titles move two columns left.
  int at = 0;
  for (const TitleDegrees& t : titles) {
    const int n = t.last - first_degree(t, table_b) + 1;
    d.spans.push_back({QString::fromUtf8(t.printed), at, at + n - 1});
    for (int deg = first_degree(t, table_b); deg <= t.last; ++deg) d.group_labels << QString::number(deg);
    at += n;
  }
  return matrix_pages(m, d);
}

// Needs a matrix of numbered_shape(false): the addresses reach to AJ and the headings start from
// t.first, without table B's shorter 103. Rows 1 and 2 hold the heading, row 3 the titles, row 4
// the degrees, and the matrix starts at row 5.
sheet::Workbook numbered_workbook(const CountMatrix& m, int table, const QString& caption, bool sayceta,
                                  const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  // The totals row is among m.rows(): 10 units make 11 rows, on sheet rows 5 to 15.
  const int last = m.rows() + 4;  // the totals row
  const QString l = QString::number(last);
  book.set_caption(caption + numbered_title(table).leftJustified(40));
  ws.page().orientation = sheet::Orientation::Landscape;
  ws.h_align("B5:AJ" + l, sheet::HAlign::Left);
  ws.font_name("A1:AJ" + l, QStringLiteral("Tahoma"));
  ws.font_size("A1:AJ" + l, 8);
  ws.borders("A3:AJ" + l);
  ws.merge("A1:AG1");
  ws.merge("A2:AG2");
  ws.merge("AH2:AJ2");
  ws.column_width("A1", 21);
  ws.column_width(sayceta ? "B1:AJ1" : "B1:AI1", "2,8");
  // Set after the range above, so that the first and last count columns end at 3 and not at 2,8.
  ws.column_width("B3", "3");
  ws.column_width("AJ3", "3");
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.set(2, 1, caption + QLatin1Char(' ') + numbered_title(table));
  // Column 34 is AH, the first cell of the merged AH2:AJ2.
  ws.set(2, 34, text::report_date(today));
  ws.set(3, 1, QStringLiteral("ÜNVANLAR"));
  ws.set(4, 1, QStringLiteral("DERECELER"));
  ws.h_align("A1", sheet::HAlign::Center);
  ws.h_align("A2", sheet::HAlign::Center);
  ws.h_align("A3:AJ4", sheet::HAlign::Center);
  int column = 2;
  for (const TitleDegrees& t : titles) {
    // A title with one degree has nothing to merge. 101 stays in B3, 102 takes C3:E3, 103 F3:J3,
    // and so on to 109 in AJ3; the title is written before the inner loop moves the column on.
    if (t.last > t.first) ws.merge(address(3, column) + QLatin1Char(':') + address(3, column + t.last - t.first));
    ws.set(3, column, QString::fromUtf8(t.sheet));
    for (int deg = t.first; deg <= t.last; ++deg) ws.set(4, column++, QString::number(deg));
  }
  for (int row = 0; row < m.rows(); ++row) {
    ws.set(row + 5, 1, m.caption(row).left(30));
    // Stops at the shape's groups, which leaves the totals group off the sheet; column c goes to
    // sheet column c + 2, as A holds the unit name.
    for (int c = 0; c < m.shape().groups; ++c) ws.set(row + 5, c + 2, cell_text(m.at(row, c)));
  }
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = ws.page().center_vertically = true;
  ws.page().zoom = 90;
  return book;
}

namespace {

const QString campus_note = QStringLiteral("(13,14,15,28,36,47,50)");

ReportDecl::Option table_option() {
  return {QStringLiteral("PEPE"),
          {QStringLiteral(" 1 - Sayılı Cetvel (Serbest + Bloke)"), QStringLiteral(" 2 - Sayılı Cetvel ( Bloke )")},
          1};
}

NumberedChoice numbered_choice(const ReportChoices& c) {
  // The option's value is used directly as the table number, 1 or 2; with no options the table is
  // 1.
  return {c.options.empty() ? 1 : c.options[0], c.article35, c.uni};
}

// The widget is created with the given parent, which owns it under Qt's rules. The ALT and ABD
// columns are shown only for a list whose entries go below the main unit.
QWidget* marks_of(frame::CodeList& list, bool with_units, QWidget* parent, const QString& name) {
  std::vector<MarkColumn> cols{{QStringLiteral("ANA_H"), QStringLiteral("ANA"), 2}};
  if (with_units) {
    cols.push_back({QStringLiteral("ALT_H"), QStringLiteral("ALT"), 2});
    cols.push_back({QStringLiteral("ABD_H"), QStringLiteral("ABD"), 2});
  }
  cols.push_back({QStringLiteral("HIZ_ADI"), QStringLiteral("   HIZMET ADI")});
  return new UnitMarks(list, std::move(cols), name, parent);
}

const QString listed_caption = QStringLiteral("AKADEMİK PERSONELİN BİRİMLERDEKİ SAYILARI");

}  // namespace

ReportDecl sayceta_decl() {
  ReportDecl d;
  d.procedure = QStringLiteral("sayceta");
  d.title = QStringLiteral("   BELİRLİ FAKÜLTEDE SERBEST - BLOKE SAYILARI ( 101 - sayceta )");
  d.variant = ReportDecl::C;
  d.scope = false;
  d.main_units = ReportDecl::ANAQ;
  d.options = {table_option()};
  d.article35 = QStringLiteral(" Madde 35 e tabi personeli üniversite serbest kadro sayılarından düş");
  d.university = true;
  // Opens with no campus chosen; a run left that way gives the empty table of sayceta_matrix.
  d.university_default = 0;
  d.note = QStringLiteral("( Dökümde çıkmayan birimlerin çıkması  için fhiz de st1 kutusunu işaretleyin...)\n") + campus_note;
  d.leave_text = QStringLiteral("Çıkış");
  d.done_status = column_totals_status;
  d.status_label = QStringLiteral("Birim ...");
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    const NumberedChoice c = numbered_choice(choice);
    CountMatrix m(numbered_shape(false));
    ReportRun r;
    r.code = sayceta_matrix(db, choice.main_unit, c, m);
    if (r.code != 0) return r;
    numbered_steps(m, false, true, step);
    r.pages = numbered_pages(m, c.table, false);
    // Holds copies of the matrix and the choice, since the sheet may be built after the run has
    // returned; the date is that of the building.
    r.workbook = [m, c] {
      return numbered_workbook(m, c.table, QStringLiteral("AKADEMİK PERSONELİN DERECELİ DAĞILIMI"), true, QDate::currentDate());
    };
    return r;
  };
  return d;
}

namespace {

// Tables B and C: the entries marked on one of the session's lists, each
// counted over its whole main unit.
ReportDecl listed_decl(const QString& procedure, const QString& title, ReportDecl::Variant variant,
                       frame::CodeList frame::CodeLists::*list, bool with_units, const QString& list_name) {
  ReportDecl d;
  d.procedure = procedure;
  d.title = QString(17, QLatin1Char(' ')) + title;
  d.variant = variant;
  d.scope = false;
  d.main_units = ReportDecl::no_main_units;
  // The member pointer names the list, and the session's own copy of it is looked up when the
  // control is made. The run has to give the same pointer to marked(), or the marks shown would
  // not be the ones counted.
  d.own_control = [list, with_units, list_name](frame::ScreenContext& c, QWidget* parent) -> QWidget* {
    return marks_of((*c.state.code_lists).*list, with_units, parent, list_name);
  };
  d.options = {table_option()};
  d.university = true;
  d.leave_text = QStringLiteral("Çıkış");
  d.status_line = false;
  return d;
}

std::vector<MatrixRowHead> marked(const ReportChoices& choice, frame::CodeList frame::CodeLists::*list) {
  // Without the session's lists there are no rows, which numbered_list_matrix turns into a table
  // of totals only.
  return choice.lists ? marked_units((*choice.lists).*list, true) : std::vector<MatrixRowHead>{};
}

}  // namespace

ReportDecl saycetb_decl() {
  ReportDecl d = listed_decl(QStringLiteral("saycetb"), QStringLiteral("NYO, YO, ENST...SERBEST-BLOKE SAYILARI ( 102 - saycetb )"),
                             ReportDecl::A, &frame::CodeLists::MYOQ, true, QStringLiteral("MYOQLST"));
  d.note = QStringLiteral(
               "* Gri fonlu satırlar dikkate alınır. Fakülte eklemek için hizmet programına giriş yapınız..\n"
               "( Dökümde çıkmayan birimlerin çıkması  için fhiz de st kutusunu işaretleyin...)\n") +
           campus_note;
  d.print_text = QStringLiteral("HP");
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    const NumberedChoice c = numbered_choice(choice);
    // The shape, the count, the steps and the pages below are all given table B; one of them left
    // at false would expect 35 columns where the matrix has 33.
    CountMatrix m(numbered_shape(true));
    ReportRun r;
    r.code = numbered_list_matrix(db, marked(choice, &frame::CodeLists::MYOQ), true, c, m);
    if (r.code != 0) return r;
    numbered_steps(m, true, false, step);
    r.pages = numbered_pages(m, c.table, true);
    return r;
  };
  return d;
}

ReportDecl saycetc_decl() {
  ReportDecl d = listed_decl(QStringLiteral("saycetc"), QStringLiteral("TÜM BİRİMLER...SERBEST-BLOKE SAYILARI ( 103 - saycetc )"),
                             ReportDecl::B, &frame::CodeLists::main_unit_flag_queue, false, QStringLiteral("LST"));
  d.sheet_button = true;
  // Fills the list that own_control shows and the run reads.
  d.on_open = [](frame::ScreenContext& c) {
    if (c.state.code_lists) frame::load_main_unit_flag_queue(*c.state.code_lists, c.db);
  };
  d.article35 = QStringLiteral(" Madde 35 e tabi personeli üniversite serbest kadro sayılarından düş");
  d.note = QStringLiteral(
               "* Gri fonlu satırlar dikkate alınır. Fakülte eklemek için hizmet/ myo programına giriş yapınız..\n") +
           campus_note + QStringLiteral("\n* Beyaz fonlu fakülte adları kapanmış fakülteleri (pasif) gösterir..");
  d.accept_text = QStringLiteral("BUL");
  // A sheet asked for before any run has the headings of table 1 and a totals row without units.
  d.sheet_before_run = [](db::Database&) {
    CountMatrix m(numbered_shape(false));
    m.reset({});
    m.total();
    return numbered_workbook(m, 1, listed_caption, false, QDate::currentDate());
  };
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    const NumberedChoice c = numbered_choice(choice);
    CountMatrix m(numbered_shape(false));
    ReportRun r;
    r.code = numbered_list_matrix(db, marked(choice, &frame::CodeLists::main_unit_flag_queue), false, c, m);
    if (r.code != 0) return r;
    numbered_steps(m, false, false, step);
    // This window gives its result only as a sheet, so no pages are set.
    r.workbook = [m, c] { return numbered_workbook(m, c.table, listed_caption, false, QDate::currentDate()); };
    return r;
  };
  return d;
}

}  // namespace cadre
