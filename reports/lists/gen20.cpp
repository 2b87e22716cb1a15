/*
 * Reads the directory rows in one streamed pass, turning title and unit codes into names as each
 * row arrives, and lays them out as pages of fixed columns. gen20_decl ties the two steps together
 * for the report frame. Its run callback takes the ranges from the screen's control, reads the
 * rows and makes pages only if the read succeeded. The control and the callback work on one shared
 * RangeChoice.
 */
#include "reports/lists/gen20.h"

#include "person/person_list_print.h"
#include "person/person_register.h"
#include "reports/cadre/listing.h"
#include "schema/catalogue.h"

namespace lists {

// The registry number closes the sort order, so people with the same first name and surname come
// out in the same order on each run. A range whose first end is above its last finds nobody,
// because BETWEEN does not swap its ends.
std::vector<DirectoryRow> gen20_rows(db::Database& db, const frame::CodeLists* lists, const UnitTitleRange& range,
                                     int* code) {
  // Only staff with a cadre record: the join leaves out leavers and bare identity rows.
  const QString sql = QStringLiteral(
                          "SELECT p.SIC_NUM, n.EME_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_UNV, p.KAD_ANA FROM %1 n "
                          "JOIN %2 p ON p.SIC_NUM = n.SIC_NUM "
                          "WHERE p.KAD_ANA BETWEEN :fak1 AND :fak2 AND p.KAD_UNV BETWEEN :unv1 AND :unv2 "
                          "ORDER BY n.PER_ADI COLLATE tr, n.SOY_ADI COLLATE tr, p.SIC_NUM")
                          .arg(db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def()));
  person::DisplayNames names(db, lists);
  std::vector<DirectoryRow> out;
  db::Cursor c = db.stream(sql, {{QStringLiteral(":fak1"), range.fak1},
                                 {QStringLiteral(":fak2"), range.fak2},
                                 {QStringLiteral(":unv1"), range.unv1},
                                 {QStringLiteral(":unv2"), range.unv2}});
  int st;
  while ((st = c.next()) == db::status::ok) {
    DirectoryRow r;
    r.SIC_NUM = c.int_at(0);
    r.EME_NUM = c.text_at(1, 8);
    r.PER_ADI = c.text_at(2, 24);
    r.SOY_ADI = c.text_at(3, 24);
    r.UNV_ADI = names.title_name(int(c.int_at(4)));
    r.BIR_ADI = names.main_unit_name(int(c.int_at(5)));
    out.push_back(std::move(r));
  }
  // The normal end of the rows is reported as ok. After a failure the rows already read are still
  // returned, so the caller has to look at the code to know that the list is short.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

report::Pages gen20_pages(const std::vector<DirectoryRow>& rows, const QDate& today) {
  person::ListPrintLayout l;
  l.title = QStringLiteral("PERSONEL  LİSTESİ");
  l.heading_on_each_page = false;
  l.rows_per_page = gen20_rows_per_page;
  l.font = report::Font{QStringLiteral("MS Sans Serif"), 7};
  // Each column's two numbers add up to 50 less than the next column's first: 500 + 650 = 1150,
  // and the next begins at 1200. Widening one column means moving those after it.
  l.columns = {{QStringLiteral("SIC_NUM"), 0, 450, QStringLiteral("SİCİL ")},
               {QStringLiteral("EME_NUM"), 500, 650, QStringLiteral("EME-NUM")},
               {QStringLiteral("PER_ADI"), 1200, 1100, QStringLiteral("ADI")},
               {QStringLiteral("SOY_ADI"), 2350, 1250, QStringLiteral("SOYADI")},
               {QStringLiteral("UNV_ADI"), 3650, 1550, QStringLiteral("ÜNVANI")},
               {QStringLiteral("BIR_ADI"), 5250, 2230, QStringLiteral("ÇALIŞTIĞI BİRİM")}};
  std::vector<report::Values> values;
  values.reserve(rows.size());
  // The keys must match the column names above. Names are cut shorter here than in the rows, a
  // first name to 14 characters instead of 24, to suit the printed columns.
  for (const DirectoryRow& r : rows)
    // The registry number whole: five places would cut a six-digit one.
    values.push_back({{QStringLiteral("SIC_NUM"), QString::number(r.SIC_NUM)},
                      {QStringLiteral("EME_NUM"), r.EME_NUM.left(8)},
                      {QStringLiteral("PER_ADI"), r.PER_ADI.left(14)},
                      {QStringLiteral("SOY_ADI"), r.SOY_ADI.left(16)},
                      {QStringLiteral("UNV_ADI"), r.UNV_ADI.left(20)},
                      {QStringLiteral("BIR_ADI"), r.BIR_ADI.left(30)}});
  return person::list_print_pages(l, values, today);
}

cadre::ReportDecl gen20_decl() {
  cadre::ReportDecl d =
      cadre::listing_decl(QStringLiteral("gen20"), QStringLiteral("AD-SOYAD-BİRİM-ADRES LİSTESİ ( 78 - gen20 )"));
  d.count_label = QStringLiteral("Kisi Sayısı ..:");
  d.page_count_caption = QStringLiteral("Toplam Sayfa . :");
  d.page_number_caption = QStringLiteral(" Sayfa .... :");
  // Held by shared pointer because both callbacks outlive this function and must see the same
  // choice.
  auto ranges = std::make_shared<RangeChoice>();
  d.own_control = [ranges](frame::ScreenContext& context, QWidget* parent) { return ranges->make(context, parent); };
  d.run = [ranges](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep&) {
    cadre::ReportRun r;
    const std::vector<DirectoryRow> rows = gen20_rows(db, choice.lists, ranges->value(), &r.code);
    // A failed read gives neither count nor pages, so a partial list is not printed as if it were
    // whole.
    if (r.code != 0) return r;
    r.count = qint64(rows.size());
    r.pages = gen20_pages(rows, QDate::currentDate());
    return r;
  };
  return d;
}

}  // namespace lists
