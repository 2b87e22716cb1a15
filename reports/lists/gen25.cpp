/*
 * Lists staff with four service dates each, in one of four ways that settle both the filtered
 * columns and the order. The choice becomes a statement and its binds, listed_rows turns the
 * result into rows, and gen25_pages sets them in fixed character columns. gen25_decl joins these
 * steps through listed_run, whose first callback reads the combo boxes that the own control
 * created. Both callbacks share those boxes through one Gen25Controls.
 */
#include "reports/lists/gen25.h"

#include <QComboBox>
#include <QGridLayout>
#include <algorithm>

#include "person/person_register.h"
#include "platform/db/status.h"
#include "platform/text/pictures.h"
#include "frame/code_controls.h"
#include "platform/ui/controls.h"
#include "reports/cadre/listing.h"
#include "reports/lists/leaving_events.h"
#include "reports/lists/printed_run.h"
#include "schema/catalogue.h"

namespace lists {

QString gen25_statement(db::Database& db, const Gen25Choice& c) {
  struct Way {
    const char *unit, *title, *order;
  };
  // Only the third way filters on the GOR columns; the others filter on the KAD ones. Each order
  // ends with the registry number, so rows that are otherwise equal keep a fixed order.
  static const Way ways[] = {
      {"p.KAD_ANA", "p.KAD_UNV", "p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, p.SIC_NUM"},
      {"p.KAD_ANA", "p.KAD_UNV", "p.KAD_UNV, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.SIC_NUM"},
      {"p.GOR_ANA", "p.GOR_UNV", "p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.GOR_UNV, p.SIC_NUM"},
      {"p.KAD_ANA", "p.KAD_UNV", "p.SIC_NUM"},
  };
  // Clamping keeps the index within the table: a choice of 0 uses the first way and 9 the fourth.
  const Way& w = ways[std::clamp(c.secim, 1, 4) - 1];
  // Column names cannot be bound, so they are put into the text from the fixed table above, while
  // the range values stay bound. %3 and %4 each stand twice, and arg replaces both places.
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_UNV, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.MEM_TAR, p.UNI_TAR, p.KAD_TAR, "
             "p.UNV_TAR, n.SIC_NUM, n.PER_ADI, n.SOY_ADI FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
             "WHERE %3 >= :fak1 AND %3 <= :fak2 AND %4 >= :unv1 AND %4 <= :unv2 ORDER BY %5")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), QLatin1String(w.unit),
           QLatin1String(w.title), QLatin1String(w.order));
}

// The placeholder names are the same for all four ways, so the binds do not depend on secim.
db::Binds gen25_binds(const Gen25Choice& c) {
  return {{QStringLiteral(":fak1"), c.fak1}, {QStringLiteral(":fak2"), c.fak2},
          {QStringLiteral(":unv1"), c.unv1}, {QStringLiteral(":unv2"), c.unv2}};
}

std::vector<Gen25Row> gen25_rows(db::Database& db, const frame::CodeLists* lists, const Gen25Choice& choice, int* code) {
  PlaceNames names(db, lists);
  // The callback borrows names by reference, so names has to live until listed_rows returns. The
  // column numbers follow the select list in gen25_statement and must change with it.
  return listed_rows<Gen25Row>(db, gen25_statement(db, choice), gen25_binds(choice), code, [&](const db::Cursor& c) {
    Gen25Row r;
    r.SIC_NUM = c.int_at(0);
    r.UNV_ADI = names.title(int(c.int_at(1)));
    r.BIRIM = names.simple(int(c.int_at(2)), int(c.int_at(3)), int(c.int_at(4))).department;
    r.MEM_TAR = c.date_at(5);
    r.UNI_TAR = c.date_at(6);
    r.KAD_TAR = c.date_at(7);
    r.UNV_TAR = c.date_at(8);
    // Column 9 is null when the join found no identity row. The row is kept even then, and
    // listed_name is told of the gap by its first argument.
    r.AD_SOY = listed_name(!c.is_null(9), c.value(10).toString(), c.value(11).toString());
    return r;
  });
}

namespace {

QString dated(const QDate& d) { return text::day_month_year(d) + QStringLiteral("  ."); }

}  // namespace

report::Pages gen25_pages(const std::vector<Gen25Row>& rows, const QDate& print_date) {
  // The heading positions repeat the cell positions below, so a column must be moved in both
  // lists. The text columns leave one blank between them: 31 + 30 ends at 61 before 62, and 89 +
  // 13 at 102 before 103.
  return listing_pages(cadre::listing_report(),
                       cadre::listing_heading(QStringLiteral("T.C.  VELMORA ÜNİVERSİTESİ"), {}, print_date),
                       {{0, 0, QStringLiteral("ADI-SOYADI")},
                        {31, 0, QStringLiteral("BİRİMİ")},
                        {62, 0, QStringLiteral("SİCİL ")},
                        {68, 0, QStringLiteral("ÜNVANI")},
                        {89, 0, QStringLiteral("MEM-GİR-TAR")},
                        {103, 0, QStringLiteral("ÜNİ-GİR-TAR")},
                        {117, 0, QStringLiteral("KAD-ALI-TAR")},
                        {131, 0, QStringLiteral("ÜNV-ALI-TAR")}},
                       rows, [day = DayTexts(&dated)](const Gen25Row& row) mutable -> std::vector<cadre::ListingCell> {
                         // The lambda owns one DayTexts for the whole listing, and mutable lets it
                         // be used as a non-const object from row to row.
                         return {{0, 30, row.AD_SOY},
                                 {31, 30, row.BIRIM},
                                 registry_cell(62, row.SIC_NUM),
                                 {68, 20, row.UNV_ADI},
                                 {89, 13, day(row.MEM_TAR)},
                                 {103, 13, day(row.UNI_TAR)},
                                 {117, 13, day(row.KAD_TAR)},
                                 {131, 13, day(row.UNV_TAR)}};
                       });
}

namespace {

// The pointers are null until own_control has built the boxes, so the control must exist before
// the run reads its ranges.
struct Gen25Controls {
  QComboBox *fak1 = nullptr, *fak2 = nullptr, *unv1 = nullptr, *unv2 = nullptr;
};

}  // namespace

cadre::ReportDecl gen25_decl() {
  cadre::ReportDecl d = cadre::listing_decl(
      QStringLiteral("gen25"),
      QStringLiteral("ANA BİRİMLERDE GÖREVE BAŞLAMA-MEMURİYETE-ÜNİV.GİRİŞ TARİHLERİ ( 43 - gen25 )"));
  d.count_label = QStringLiteral("Kişi Sayısı ..:");
  d.accept_text = QStringLiteral(" Kabul");
  d.print_text = QStringLiteral("Yaz (HP)");
  d.page_numbers = true;
  d.page_count_caption = QStringLiteral("Toplam Sayfa . :");
  d.page_number_caption = QStringLiteral(" Sayfa .... :");
  d.wrap = 60;
  // The labels stand in the order of the ways in gen25_statement: the fourth, by registry number,
  // matches the way that sorts by SIC_NUM alone.
  d.options = {{QStringLiteral("SECIM1"),
                {QStringLiteral("Birimler "), QStringLiteral("Kadro Ünvanı"), QStringLiteral("Görev Ünvanı"),
                 QStringLiteral("Sicil Num.")},
                1,
                {}}};
  auto w = std::make_shared<Gen25Controls>();
  d.own_control = [w](frame::ScreenContext& context, QWidget* parent) {
    // Static, so that the reference to this empty list stays valid after the callback returns.
    // Without code lists both unit boxes get it, with 0 as their starting code.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    const frame::CodeList& units = lists ? lists->HANAKODQUE : none;
    auto [box, grid] = choice_box(parent);
    w->fak1 = frame::code_filter(box, QStringLiteral("FAK1"), units, lists ? lists->main_unit_code_first : 0);
    w->fak2 = frame::code_filter(box, QStringLiteral("FAK2"), units, lists ? lists->main_unit_code_last : 0);
    cadre::add_choice_row(grid, QStringLiteral("Birim ....."), w->fak1, w->fak2);
    std::tie(w->unv1, w->unv2) = title_range_row(box, grid, context, QStringLiteral("Ünvan ....."));
    return box;
  };
  d.run = listed_run(
      [w](const cadre::ReportChoices& choices) {
        // Gathers the screen's state into a plain Gen25Choice, so the statement and binds are made
        // from values and not from widgets.
        Gen25Choice c;
        std::tie(c.fak1, c.fak2) = chosen_range(w->fak1, w->fak2);
        std::tie(c.unv1, c.unv2) = chosen_range(w->unv1, w->unv2);
        c.secim = chosen_option(choices);
        return c;
      },
      &gen25_rows, &gen25_pages);
  return d;
}

}  // namespace lists
