// Writing a long list export through the workbook model, beside libxlsxwriter
// writing the same cells with the same kinds of formats directly.
#include <xlsxwriter.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench/bench_support.h"
#include "platform/sheet/list_export.h"

namespace {

// 20,000 rows by 15 columns make 300,000 cells, the count both functions return on success; the
// title and heading cells are not in it.
constexpr int rows = 20000;
constexpr int columns = 15;

// The row and column are part of the text, so no two text cells are alike and a writer that stores
// repeated strings once gains nothing here.
QString cell_text(int r, int c) { return QStringLiteral("Değer %1-%2").arg(r).arg(c); }

qint64 list_export(db::Database&) {
  std::vector<sheet::ListColumn> cols;
  for (int c = 0; c < columns; ++c) cols.emplace_back(QStringLiteral("SÜTUN %1").arg(c + 1), 12);
  sheet::ListExport list({QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"), QStringLiteral("DENEME LİSTESİ")}, cols);
  list.rows.reserve(rows);
  for (int r = 0; r < rows; ++r) {
    std::vector<sheet::CellValue> row;
    row.reserve(columns);
    // Every third column is a number, five of the fifteen: row 2, column 3 holds 2 * 15 + 3 = 33.
    // bare_xlsxwriter uses the same test and formula, and the two must stay equal.
    for (int c = 0; c < columns; ++c) row.push_back(c % 3 == 0 ? sheet::CellValue(double(r * columns + c)) : sheet::CellValue(cell_text(r, c)));
    list.rows.push_back(std::move(row));
  }
  // The directory and the file in it are deleted when dir goes out of scope, so it has to outlive
  // the save, and the deletion falls within the run.
  QTemporaryDir dir;
  sheet::SaveResult saved = list.build().save(QStringLiteral("liste"), dir.path());
  return saved.ok() ? qint64(rows) * columns : 0;
}

qint64 bare_xlsxwriter(db::Database&) {
  QTemporaryDir dir;
  const QByteArray path = (dir.path() + QStringLiteral("/liste.xlsx")).toUtf8();
  lxw_workbook* wb = workbook_new(path.constData());
  lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
  lxw_format* title = workbook_add_format(wb);
  format_set_bold(title);
  format_set_font_size(title, 8);
  lxw_format* header = workbook_add_format(wb);
  format_set_bold(header);
  format_set_border(header, LXW_BORDER_THIN);
  lxw_format* cell = workbook_add_format(wb);
  format_set_font_name(cell, "Tahoma");
  format_set_font_size(cell, 7);
  format_set_border(cell, LXW_BORDER_THIN);
  worksheet_write_string(ws, 0, 0, "T.C. VELMORA ÜNİVERSİTESİ", title);
  worksheet_write_string(ws, 1, 0, "DENEME LİSTESİ", title);
  for (int c = 0; c < columns; ++c) {
    worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), 12, nullptr);
    worksheet_write_string(ws, 2, lxw_col_t(c), QStringLiteral("SÜTUN %1").arg(c + 1).toUtf8().constData(), header);
  }
  // Data begins at sheet row 3, below the two title lines and the headings in rows 0 to 2.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      if (c % 3 == 0)
        worksheet_write_number(ws, lxw_row_t(r + 3), lxw_col_t(c), double(r * columns + c), cell);
      else
        worksheet_write_string(ws, lxw_row_t(r + 3), lxw_col_t(c), cell_text(r, c).toUtf8().constData(), cell);
    }
  // workbook_close is what writes the file, and it also frees the workbook with its sheet and
  // formats, so none of them may be used afterwards.
  return workbook_close(wb) == LXW_NO_ERROR ? qint64(rows) * columns : 0;
}

const bool list_sheet = bench::pair("sheet/list_export_20000x15", list_export, bare_xlsxwriter);

}  // namespace
