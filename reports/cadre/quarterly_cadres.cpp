/*
 * Lists the administrative titles of one main unit by degree, with their filled positions, their
 * empty ones or both, on pages and as a spreadsheet. gen44b_table reads the units and the cadre
 * rows in two queries, joins them in memory and fills the matrix of a QuarterlyTable, from which
 * gen44b_pages and gen44b_workbook both work. The table carries its mode along, so the headings
 * match the figures in it. The run in gen44b_decl also puts the pages in the shared print queue,
 * which the print button's window reads and gen44b empties at the end.
 */
#include "reports/cadre/quarterly_cadres.h"

#include <map>

#include "frame/lookups.h"
#include "platform/db/status.h"
#include "platform/report/page_print.h"
#include "platform/text/pictures.h"
#include "platform/text/turkish.h"
#include "reports/cadre/house_sheet.h"
#include "reports/cadre/matrix_output.h"
#include "schema/catalogue.h"

namespace cadre {

namespace {

// A row's caption is two fields in one text: the unit padded to this width, then the title.
// gen44b_table writes it, and quarterly_unit, quarterly_title and the page's name column cut or
// measure it by the same width.
constexpr int name_chars = 30;

MatrixShape quarterly_shape() {
  MatrixShape s;
  s.groups = quarterly_degrees;
  s.group_size = 2;
  s.totals_caption = QStringLiteral("TOPLAM ................ : ");
  return s;
}

// The mode's word as the report's ten-character field holds it, and as the sheet's title says it.
QString mode_word(int mode) {
  return (mode == 2 ? QStringLiteral("Dolu") : mode == 3 ? QStringLiteral("Boş") : QStringLiteral("Dolu - Boş"))
      .leftJustified(10);
}
QString sheet_word(int mode) {
  return mode == 2 ? QStringLiteral("DOLU") : mode == 3 ? QStringLiteral("BOŞ") : QStringLiteral("DOLU - BOŞ");
}

// Running out of rows is how a read normally ends, so it becomes ok; other codes pass through as
// failures.
int end_code(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

QString address(int row, int column) { return text::excel_columns(column) + QString::number(row); }

}  // namespace

// The totals caption is one text and not a padded pair, so it is returned uncut. It is shorter
// than 30 characters, which leaves quarterly_title empty on that row.
QString quarterly_unit(const CountMatrix& m, int row) {
  return row == m.totals_row() ? m.caption(row) : m.caption(row).left(name_chars).trimmed();
}
QString quarterly_title(const CountMatrix& m, int row) { return m.caption(row).mid(name_chars).trimmed(); }

// Returns 0 or the database's status; on a failure the matrix is left without unit rows, so no
// half-read figures remain. Mode 1 gives filled and empty, 2 filled, and another value empty. A
// main unit without matching rows is a success.
int gen44b_table(db::Database& db, int main_unit, int mode, QuarterlyTable& t, const ReportStep& step) {
  t.mode = mode;
  t.m = CountMatrix(quarterly_shape());
  struct Unit {
    UnitKey key;
    QString name;
  };
  std::vector<Unit> units;
  {
    db::Cursor c = db.query(QStringLiteral("SELECT ANA_H, ALT_H, ABD_H, HIZ_ADI FROM %1 WHERE ANA_H = :ana AND ABD_H <= 90 "
                                           "ORDER BY ANA_H, ALT_H, ABD_H")
                                .arg(db.table_ref(schema::Fhiz::def())),
                            {{QStringLiteral(":ana"), main_unit}});
    int st = 0;
    while ((st = c.next()) == db::status::ok)
      units.push_back({{int(c.int_at(0)), int(c.int_at(1)), int(c.int_at(2))}, c.text_at(3, 39)});
    if ((st = end_code(st)) != 0) {
      t.m.reset({});
      return st;
    }
  }
  // Every cadre row of the main unit's administrative titles in degrees 1 to 14,
  // by unit and in the titles' order.
  struct Title {
    int code = 0;
    QString name;
    // Filled and empty positions by degree, with degree 1 at index 0.
    std::array<std::pair<qint64, qint64>, quarterly_degrees> figures{};
    qint64 filled = 0, empty = 0;
  };
  // The main unit is fixed by the query, so ALT and ABD are enough as the key.
  std::map<std::pair<int, int>, std::vector<Title>> titles_of;  // (ALT, ABD)
  {
    db::Cursor c = db.query(
        QStringLiteral("SELECT f.ALT_K, f.ABD_K, u.XYZ_KOD, f.UNV_KOD, u.UNV_ADI, f.KAD_DER, f.KUL_SAY, f.BOS_SAY "
                       "FROM %1 f JOIN %2 u ON u.UNV_KOD = f.UNV_KOD "
                       "WHERE f.ANA_K = :ana AND u.XYZ_KOD > 2000 AND u.XYZ_KOD < 3000 AND f.KAD_DER >= 1 AND f.KAD_DER <= :last "
                       "ORDER BY f.ALT_K, f.ABD_K, u.XYZ_KOD, f.UNV_KOD, f.KAD_DER")
            .arg(db.table_ref(schema::Fkad::def()), db.table_ref(schema::Funv::def())),
        {{QStringLiteral(":ana"), main_unit}, {QStringLiteral(":last"), quarterly_degrees}});
    int st = 0;
    std::pair<int, int> unit{-1, -1};
    qint64 title = -1;
    while ((st = c.next()) == db::status::ok) {
      const std::pair<int, int> u{int(c.int_at(0)), int(c.int_at(1))};
      std::vector<Title>& list = titles_of[u];
      // The query sorts by unit and then title, so the rows of one title in one unit come together
      // and a change of either starts a new entry. The unit has to be compared too, because the
      // next unit may begin with the title the last one ended on.
      if (u != unit || c.int_at(3) != title) list.push_back({int(c.int_at(3)), c.text_at(4, 79), {}, 0, 0});
      unit = u;
      title = c.int_at(3);
      Title& row = list.back();
      const int d = int(c.int_at(5));
      // Adds up, since several cadre rows may share a title and degree. The index stays in range
      // because the query limits KAD_DER to 1 up to quarterly_degrees.
      row.figures[size_t(d - 1)].first += c.int_at(6);
      row.figures[size_t(d - 1)].second += c.int_at(7);
      row.filled += c.int_at(6);
      row.empty += c.int_at(7);
    }
    if ((st = end_code(st)) != 0) {
      t.m.reset({});
      return st;
    }
  }
  std::vector<MatrixRowHead> heads;
  std::vector<const Title*> rows;
  for (const Unit& u : units) {
    // The units lead, in their own order: one without cadre rows is passed over, and cadre rows
    // whose unit the first query did not return, such as those with ABD above 90, give no line.
    const auto found = titles_of.find({u.key.alt, u.key.abd});
    if (found == titles_of.end()) continue;
    for (const Title& title : found->second) {
      // Tests both sums in every mode, so in mode 2 a title with empty positions only still gets a
      // line, with no figures on it.
      if (title.filled == 0 && title.empty == 0) continue;
      heads.push_back({u.key, u.name.left(name_chars).leftJustified(name_chars) + title.name.left(name_chars)});
      // Points into titles_of, which must not change until the cells are set below; rows and heads
      // grow together, so index r means the same line in both.
      rows.push_back(&title);
      if (step) {
        const QString at = u.name.trimmed() + QStringLiteral("---") + QString::number(title.code) + QStringLiteral("---") +
                           title.name.trimmed() + QLatin1Char('-');
        for (int d = 1; d <= quarterly_degrees; ++d) step(at + QString::number(d));
      }
    }
  }
  t.m.reset(std::move(heads));
  for (int r = 0; r < int(rows.size()); ++r)
    for (int d = 0; d < quarterly_degrees; ++d) {
      const auto& [filled, empty] = rows[size_t(r)]->figures[size_t(d)];
      // A single mode uses only the right-hand column of the pair. With 5 filled and 2 empty, mode
      // 1 sets 5 and 2, mode 2 sets 0 and 5, mode 3 sets 0 and 2.
      t.m.set(r, t.m.column(d, 0), mode == 1 ? filled : 0);
      t.m.set(r, t.m.column(d, 1), mode == 1 ? empty : mode == 2 ? filled : empty);
    }
  // Has to follow the loop, as the totals are taken from the cells set there.
  t.m.total();
  return 0;
}

report::Pages gen44b_pages(const QuarterlyTable& t) {
  MatrixReportDecl d;
  d.university = QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESi");
  d.title = QStringLiteral("3 AYLIK ") + mode_word(t.mode) + QStringLiteral("KADROLAR");
  d.axis_caption = QStringLiteral("DERECELER ...................... :");
  d.name_chars = 2 * name_chars;
  d.name_caption = QStringLiteral("BİRİMİ").leftJustified(name_chars) + QStringLiteral("ÜNVAN");
  for (int k = 1; k <= quarterly_degrees; ++k) d.group_labels << QString::number(k);
  d.group_labels << QStringLiteral("TOPLAM");
  // Runs from 0 to give one header more than there are degrees, the extra one for the totals
  // group.
  for (int k = 0; k <= quarterly_degrees; ++k) d.group_headers << mode_word(t.mode).trimmed();
  d.cell_chars.assign(size_t(t.m.columns()), 3);
  d.rows_per_page = 30;
  return matrix_pages(t.m, d);
}

sheet::Workbook gen44b_workbook(const QuarterlyTable& t, const QString& left_footer, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  const CountMatrix& m = t.m;
  // Units start on row 6 and the totals follow them: with 20 units they take rows 6 to 25 and the
  // totals row 26, which is n + 6, where the ruling ends.
  const int n = m.unit_rows();
  const bool pairs = t.mode == 1;
  // Two name columns and then 15 groups, the 14 degrees and the total: 2 + 30 = 32 is AF with
  // pairs, 2 + 15 = 17 is Q without.
  const QString last = pairs ? QStringLiteral("AF") : QStringLiteral("Q");
  const QString title = QStringLiteral("3 AYLIK ") + sheet_word(t.mode) + QStringLiteral(" KADROLAR");
  book.set_caption(QStringLiteral("3 AYLIK KADROLAR"));
  ws.page().orientation = sheet::Orientation::Landscape;
  ws.show_gridlines(false);
  ws.font_name("A1:" + last + QString::number(n + 7), QStringLiteral("Tahoma"));
  ws.font_size("A1:" + last + QString::number(n + 7), 8);
  const QString ruled = "A3:" + last + QString::number(n + 6);
  ws.borders(ruled);
  ws.border_color(ruled, 48);
  ws.column_width("A1", 14);
  ws.column_width("B1", 19);
  if (pairs) {
    ws.merge("C3:AD3");
    ws.column_width("C1:AC1", "2,9");
    ws.column_width("AD1:AF1", "4,0");
    ws.merge("A1:AD1");
    ws.merge("A2:AD2");
    ws.merge("AE2:AF2");
  } else {
    ws.column_width("C1:P1", "3");
    ws.column_width("Q1", "6");
    ws.merge("A1:O1");
    ws.merge("A2:O2");
    ws.merge("P2:Q2");
  }
  ws.h_align("A1", sheet::HAlign::Center);
  ws.h_align("A2", sheet::HAlign::Center);
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.set(2, 1, title);
  ws.set(2, pairs ? 31 : 16, text::report_date(today));
  ws.h_align("C3", sheet::HAlign::Center);
  if (!pairs) ws.merge("C3:P3");
  ws.set(3, 3, QStringLiteral("DERECELER"));
  ws.set(4, 1, QStringLiteral("BİRİMİ"));
  ws.set(4, 2, QStringLiteral("ÜNVAN"));
  ws.number_format("C4:" + last + "4", QStringLiteral("@"));
  for (int k = 1; k <= quarterly_degrees + 1; ++k) {
    // The group's first column: with pairs degree 1 is at 3 (C) and the total at 31 (AE); without
    // them they are at 3 and 17 (Q).
    const int col = pairs ? 2 * k + 1 : k + 2;
    if (pairs) ws.merge(address(4, col) + QLatin1Char(':') + address(4, col + 1));
    ws.h_align(address(4, col), sheet::HAlign::Center);
    ws.set(4, col, k <= quarterly_degrees ? sheet::CellValue(qint64(k)) : sheet::CellValue(QStringLiteral("TOPLAM")));
    if (pairs) {
      ws.set(5, col, QStringLiteral("Dolu"));
      ws.set(5, col + 1, QStringLiteral("Boş"));
    } else {
      ws.set(5, col, t.mode == 2 ? QStringLiteral("Dolu") : QStringLiteral("Boş"));
    }
  }
  for (int r = 0; r < m.rows(); ++r) {
    ws.set(r + 6, 1, quarterly_unit(m, r));
    ws.set(r + 6, 2, quarterly_title(m, r));
    for (int k = 0; k <= quarterly_degrees; ++k)
      for (int p = pairs ? 0 : 1; p < 2; ++p) {
        // Outside mode 1 only position 1 is read, where gen44b_table put the figure. Here k starts
        // at 0, so degree 14 in mode 1 goes to columns 29 and 30. Zeros are left as blank cells.
        const qint64 v = m.at(r, m.column(k, p));
        if (v != 0) ws.set(r + 6, pairs ? 2 * k + 3 + p : k + 3, v);
      }
  }
  ws.page().set_margins(0);
  ws.page().center_horizontally = ws.page().center_vertically = true;
  ws.page().left_footer = left_footer;
  return book;
}

ReportDecl gen44b_decl() {
  ReportDecl d;
  d.procedure = QStringLiteral("gen44b");
  d.title = QStringLiteral(" 3 AYLIK DOLU - BOŞ KADROLAR ( 62 - gen44b )");
  d.variant = ReportDecl::C;
  d.scope = false;
  d.main_units = ReportDecl::FAKQ;
  d.main_unit_name = QStringLiteral("FAK_ADI");
  d.main_unit_prompt = QStringLiteral("Ana Birim ......");
  d.status_name = QStringLiteral("PEPE");
  d.status_label = QStringLiteral(" Ünvan ..............");
  d.status_chars = 70;
  d.done_status.clear();  // the last unit, title and degree stay shown
  d.bar_moves = false;
  d.page_numbers = false;
  d.page_text_caption = QStringLiteral("Sayfa  :");
  d.counters_open_blank = true;  // cleared as the window opens
  d.options = {{QStringLiteral("SECO"), {QStringLiteral(" Dolu - Boş"), QStringLiteral(" Dolu"), QStringLiteral(" Boş")}, 1}};
  d.accept_name = QStringLiteral("BHESAP");
  d.leave_text = QStringLiteral("Çıkış");
  d.print_text = QStringLiteral("HP");
  // The page-printing window over the shared print queue; this window stays open.
  d.print = [](const report::Pages&, QWidget* window) { report::yzd(4, 1, window); };
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    QuarterlyTable t;
    ReportRun r;
    r.code = gen44b_table(db, choice.main_unit, choice.options.empty() ? 1 : choice.options[0], t, step);
    // Comes before the check of the code, so that a failed run does not leave the pages of an
    // earlier one to be printed.
    report::print_page_queue().clear();
    if (r.code != 0) return r;
    r.pages = gen44b_pages(t);
    report::print_page_queue() = r.pages;
    // The sheet follows the mode of the run whose figures it holds.
    r.workbook = [t = std::move(t), &db, lists = choice.lists] {
      frame::Lookups lookups(db, lists);
      return gen44b_workbook(t, letter_footer(lookups), QDate::currentDate());
    };
    return r;
  };
  return d;
}

void gen44b(frame::ScreenContext& context) {
  open_report(context, gen44b_decl());
  // The queue is shared, so this report's pages are not left in it after the call.
  report::print_page_queue().clear();
}

}  // namespace cadre
