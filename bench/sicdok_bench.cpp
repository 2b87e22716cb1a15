// The service record's list sheet of 20,000 rows beside libxlsxwriter writing
// the same cells with the same formats, and the service printout's gathering of
// one person beside the bare statements it sends.
#include <xlsxwriter.h>

#include <QTemporaryDir>

#include "bench/bench_support.h"
#include "schema/catalogue.h"
#include "service/sicdok.h"
#include "service/sicoz_sheets.h"

namespace {

constexpr int sheet_rows = 20000;

// The first 20,000 service rows of the university, read once.
struct ListRows {
  // The entries of rows point into this vector. Adding a record after rows is filled could move
  // the records and leave those pointers dangling.
  std::vector<db::Record> records;
  std::vector<service::ServiceSheetRow> rows;
  qint64 person = 0;  // the active person with the most service rows
};
// Fills one static on the first call and hands out the same rows afterwards, whichever database is
// passed later. The records are read in full before the sheet rows are built on top of them.
ListRows& list_rows(db::Database& db) {
  static ListRows l;
  if (l.records.empty()) {
    db::Cursor c = db.select(schema::Sicoz::def(), QStringLiteral("ORDER BY SIC_NUM, BAS_TAR NULLS FIRST"));
    db::Record r;
    while (int(l.records.size()) < sheet_rows && c.next(r) == db::status::ok) l.records.push_back(r);
    // Registry numbers divisible by 7 get a star: 14 is marked and 15 is not, so the mark column
    // has both filled and empty cells. The loop variable must be a reference, since its address is
    // kept.
    for (const db::Record& rec : l.records)
      l.rows.push_back({&rec, rec.value(QStringLiteral("SIC_NUM")).toLongLong() % 7 == 0 ? QStringLiteral("*") : QString(),
                        QStringLiteral("Ayşe Kara")});
    // The join keeps only persons who also have a row in Fpkad. Ties go to the lowest registry
    // number, so the choice is repeatable, and only the first row is fetched. With no match person
    // stays 0.
    db::Cursor p = db.query(QStringLiteral("SELECT s.SIC_NUM FROM %1 s JOIN %2 k ON k.SIC_NUM = s.SIC_NUM "
                                           "GROUP BY s.SIC_NUM ORDER BY COUNT(*) DESC, s.SIC_NUM")
                                .arg(db.table_ref(schema::Sicoz::def()), db.table_ref(schema::Fpkad::def())));
    if (p.next() == db::status::ok) l.person = p.value(0).toLongLong();
  }
  return l;
}

// The row count is returned only if the save succeeded; a failed one gives 0.
qint64 list_sheet(db::Database& db) {
  const ListRows& l = list_rows(db);
  QTemporaryDir dir;
  const sheet::SaveResult saved =
      service::service_list_workbook(service::sicoz_list_sheet(), l.rows, QDate(2026, 12, 17)).save(QStringLiteral("liste"), dir.path());
  return saved.ok() ? qint64(l.rows.size()) : 0;
}

// An invalid date, which is also what a null value turns into, gives an empty array; the caller
// then writes no cell.
QByteArray d06(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")).toUtf8() : QByteArray(); }

// Lays the sheet out by hand: two title lines, the headings in row 2 and the service rows from row
// 3. It starts from the same cached rows as list_sheet, so both sides write the same data.
qint64 list_sheet_xlsxwriter(db::Database& db) {
  const ListRows& l = list_rows(db);
  QTemporaryDir dir;
  const QByteArray path = (dir.path() + QStringLiteral("/liste.xlsx")).toUtf8();
  lxw_workbook* wb = workbook_new(path.constData());
  lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
  lxw_format* cell = workbook_add_format(wb);
  format_set_font_name(cell, "Tahoma");
  format_set_font_size(cell, 7);
  lxw_format* ruled = workbook_add_format(wb);
  format_set_font_name(ruled, "Tahoma");
  format_set_font_size(ruled, 7);
  format_set_bottom(ruled, LXW_BORDER_THIN);
  worksheet_set_landscape(ws);
  worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
  worksheet_set_margins(ws, 0, 0, 0, 0);
  worksheet_center_horizontally(ws);
  // Fourteen widths for columns 0 to 13; column 14, which takes the name, keeps the default width.
  const double widths[] = {1, 4, 20, 2, 2, 2, 2, 2, 2, 2, 7, 7, 20, 20};
  for (int c = 0; c < 14; ++c) worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr);
  // The titles span columns 0 to 12, which leaves column 13 of the second line free for the date.
  worksheet_merge_range(ws, 0, 0, 0, 12, "T.C. VELMORA ÜNİVERSİTESİ", cell);
  worksheet_merge_range(ws, 1, 0, 1, 12, "SİCİL ÖZETİ LİSTESİ", ruled);
  worksheet_write_string(ws, 1, 13, "17/12/2026", ruled);
  const char* headings[] = {"SİCİL", "GÖREVİ", "KD", "KH", "KK", "ED", "EK", "GD", "GK", "BAS-TAR", "BİT-TAR", "SEBEP", "YER"};
  worksheet_write_blank(ws, 2, 0, ruled);
  // Headings are shifted one to the right because column 0 holds the mark: headings[0] lands in
  // column 1 and headings[2], KD, in column 3.
  for (int c = 0; c < 13; ++c) worksheet_write_string(ws, 2, lxw_col_t(c + 1), headings[c], ruled);
  const db::TableDef& t = schema::Sicoz::def();
  // Column positions are looked up once by name before the loop, so each row is then read by
  // index.
  auto at = [&t](const char* c) { return t.column_index(QString::fromLatin1(c)); };
  const int sic = at("SIC_NUM"), title = at("UNV_ADI"), reason = at("XSEBEP"), place = at("ONC_YER"), start = at("BAS_TAR"),
            end = at("BIT_TAR");
  // The order must follow the headings KD to GK: entry i is written to column 3 + i, so GOR_KAD,
  // the seventh, goes to column 9 under GK.
  const int numbers[] = {at("KAD_DER"), at("KAZ_DER"), at("KAZ_KAD"), at("EME_DER"), at("EME_KAD"), at("GOR_DER"), at("GOR_KAD")};
  lxw_row_t row = 3;
  for (const service::ServiceSheetRow& lr : l.rows) {
    const QVariantList& v = lr.row->values;
    if (!lr.mark.isEmpty()) worksheet_write_string(ws, row, 0, lr.mark.toUtf8().constData(), cell);
    worksheet_write_number(ws, row, 1, v[sic].toDouble(), cell);
    worksheet_write_string(ws, row, 2, v[title].toString().toUtf8().constData(), cell);
    // A zero leaves its cell unwritten, and so does a null, which converts to 0.
    for (int i = 0; i < 7; ++i)
      if (const double n = v[numbers[i]].toDouble(); n != 0) worksheet_write_number(ws, row, lxw_col_t(3 + i), n, cell);
    if (const QByteArray s = d06(v[start].toDate()); !s.isEmpty()) worksheet_write_string(ws, row, 10, s.constData(), cell);
    if (const QByteArray s = d06(v[end].toDate()); !s.isEmpty()) worksheet_write_string(ws, row, 11, s.constData(), cell);
    worksheet_write_string(ws, row, 12, v[reason].toString().toUtf8().constData(), cell);
    worksheet_write_string(ws, row, 13, v[place].toString().toUtf8().constData(), cell);
    // The name stands one column past the last heading and is written without a format, so it
    // takes the workbook's default font.
    worksheet_write_string(ws, row, 14, lr.name.toUtf8().constData(), nullptr);
    ++row;
  }
  return workbook_close(wb) == LXW_NO_ERROR ? qint64(l.rows.size()) : 0;
}

// Adds up the rows of the four lists that printout_data_bare also counts. The single-person tables
// read there are left out of both totals.
qint64 printout_data(db::Database& db) {
  const service::PrintoutData d = service::load_printout_data(db, bench::university_clerk(db), list_rows(db).person);
  return qint64(d.education.size() + d.insurance.size() + d.debts.size() + d.service.size());
}

// The statements the gathering sends for an active person, values read and dropped.
qint64 printout_data_bare(db::Database& db) {
  const db::Binds sic{{QStringLiteral(":sic"), list_rows(db).person}};
  const QString where = QStringLiteral("WHERE SIC_NUM = :sic");
  const QString order = QStringLiteral(" ORDER BY SIC_NUM, ");
  // These three reads are sent for their cost alone; their row counts are not added to the result.
  for (const db::TableDef* t : {&schema::Pnk::def(), &schema::Fpkad::def(), &schema::Fask::def()})
    bench::bare(db, bench::select_all(db, *t, where), sic);
  // Reads one table for the person, sorted by registry number and then by the given date column,
  // and returns the rows drained. The column names go into the text, while the number is bound
  // after conversion by to_engine.
  auto rows = [&](const db::TableDef& t, const QString& columns, const char* by) {
    QSqlQuery q(db.sql());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 ").arg(columns, db.table_ref(t)) + where + order +
              QString::fromLatin1(by));
    q.bindValue(QStringLiteral(":sic"), db.to_engine(list_rows(db).person));
    q.exec();
    return bench::drain(q);
  };
  // C++ does not fix the order in which the operands of + are evaluated, so the four statements
  // may be sent in any order; the sum is the same.
  return rows(schema::Fegi::def(), QStringLiteral("SIC_NUM, EGI_KOD, BIT_TAR, KIB_TAR, OKU_ADI, FAK_ADI, BOL_ADI"), "BIT_TAR") +
         rows(schema::Fsb::def(), QStringLiteral("SIC_NUM, BAS_TAR, BIT_TAR, KUR_KOD, GUN, AY, YIL, GUN_TOP, KT_FLG, KHA, HIZ_YER"), "BAS_TAR") +
         rows(schema::Fborc::def(), QStringLiteral("SIC_NUM, BOR_KOD, BAS_TAR, BIT_TAR, GUN, AY, YIL, TL, YTL, DOLAR, SAN_FLG, KANUN"), "BAS_TAR") +
         rows(schema::Sicoz::def(), schema::Sicoz::def().column_names().join(QStringLiteral(", ")), "BAS_TAR");
}

// list_rows keeps its result, so calling it in the setup takes the one-time read out of the calls
// that follow.
const bool prepared = bench::setup("sicdok/", [](db::Database& db) { list_rows(db); });
const bool sheet_registered = bench::pair("sicoz/list_sheet_20000", list_sheet, list_sheet_xlsxwriter);
const bool data_registered = bench::pair("sicdok/load_printout_data", printout_data, printout_data_bare);

}  // namespace
