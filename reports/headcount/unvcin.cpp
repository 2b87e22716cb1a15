/*
 * Prints the number of men and women by title as a paged list. The run reads the rows, turns them
 * into text values and lays them out in pages; the values and the layout's columns meet by field
 * name, so a name changed in one has to change in the other.
 */
#include "reports/headcount/unvcin.h"

#include "reports/cadre/listing.h"

namespace headcount {

TitleSexList unvcin_rows(db::Database& db, int* code) {
  // The same read as the title counts of one unit, the table's upper groups included.
  return cinbir_rows(db, 0, false, code, 0);
}

person::ListPrintLayout unvcin_layout() {
  person::ListPrintLayout l;
  l.title = QStringLiteral("ÜNVANLARA GÖRE BAY - BAYAN SAYILARI");
  l.print_date = false;
  l.heading_on_each_page = false;
  l.rows_per_page = unvcin_rows_per_page;
  l.font = report::Font{QStringLiteral("MS Sans Serif"), 8};
  l.row_height = 170;
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  // Each column gives its start and width, and the starts leave a gap: the name ends at 0 + 2700,
  // the next column begins at 2800.
  l.columns = {{QStringLiteral("UNV_ADI"), 0, 2700, QStringLiteral("ÜNVAN ADI")},
               {QStringLiteral("SIN_ADI"), 2800, 450, QStringLiteral("SINIF")},
               {QStringLiteral("ERSAY"), 3300, 600, QStringLiteral("BAY"), right},
               {QStringLiteral("KADSAY"), 4000, 600, QStringLiteral("BAYAN"), right}};
  return l;
}

report::Pages unvcin_pages(const std::vector<TitleSexRow>& rows) {
  std::vector<report::Values> values;
  values.reserve(rows.size());
  // Counts whole: a field of four would cut a number above 9999.
  for (const TitleSexRow& r : rows)
    values.push_back({{QStringLiteral("UNV_ADI"), r.UNV_ADI.left(30)},
                      {QStringLiteral("SIN_ADI"), r.SIN_ADI.left(3)},
                      {QStringLiteral("ERSAY"), QString::number(r.ERKEK)},
                      {QStringLiteral("KADSAY"), QString::number(r.KADIN)}});
  // The print function takes a date in any case, though the layout has print_date off.
  return person::list_print_pages(unvcin_layout(), values, QDate::currentDate());
}

cadre::ReportDecl unvcin_decl() {
  cadre::ReportDecl d = cadre::listing_decl(QStringLiteral("unvcin"), QStringLiteral("ÜNVANLARA GÖRE BAY-BAYAN SAYISI ( 52 - unvcin )"));
  d.count_label = QStringLiteral("Kişi Sayısı ...");
  d.printer_key = false;
  d.run = [](db::Database& db, const cadre::ReportChoices&, const cadre::ReportStep&) {
    cadre::ReportRun r;
    const TitleSexList list = unvcin_rows(db, &r.code);
    // On an error the report goes back with its code alone, without count or pages.
    if (r.code != 0) return r;
    r.count = list.read;
    r.pages = unvcin_pages(list.rows);
    return r;
  };
  return d;
}

}  // namespace headcount
