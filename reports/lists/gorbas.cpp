/*
 * Lists the staff who entered in a period and within a range of cadre titles, and lays them out as
 * printed pages. gorbas_decl gives the report window its parts: one lambda builds the date and
 * title controls, one refuses bad dates, and the run turns the controls into a GorbasChoice that
 * goes to gorbas_rows and then gorbas_pages. These lambdas share one set of control pointers, so
 * the controls must be built before a refusal or a run is asked for. The statement and its binds
 * are made apart from the same choice and must agree on the placeholder names.
 */
#include "reports/lists/gorbas.h"

#include <QComboBox>

#include <QGridLayout>
#include <algorithm>

#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/report/page_print.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "platform/text/pictures.h"
#include "frame/code_controls.h"
#include "platform/ui/controls.h"
#include "reports/cadre/listing.h"
#include "reports/lists/leaving_events.h"
#include "reports/lists/printed_run.h"
#include "schema/catalogue.h"

namespace lists {

QDate day_zero() { return QDate(1800, 12, 28); }

// A missing end is counted from the start, not from today: a first date of 2020-01-01 with no
// second gives 2061-01-25.
std::pair<QDate, QDate> gorbas_period(const GorbasChoice& c) {
  const QDate from = c.tar1.isValid() ? c.tar1 : day_zero();
  const QDate to = c.tar2.isValid() ? c.tar2 : from.addDays(15000);
  return {from, to};
}

QString gorbas_statement(db::Database& db, const GorbasChoice& c) {
  // The index is the order number less one. The registry number closes each order, so rows with
  // equal dates, titles or units do not change places between runs.
  static const char* orders[] = {"p.UNI_TAR NULLS FIRST, p.SIC_NUM", "p.SIC_NUM", "p.KAD_UNV, p.SIC_NUM",
                                 "p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.SIC_NUM"};
  // An empty entry date is day 0, inside a period that starts on day 0.
  const QString empty = c.tar1.isValid() ? QString() : QStringLiteral(" OR p.UNI_TAR IS NULL");
  // The brackets around the date test hold its OR together; without them AND would bind first and
  // dated records would slip past the title range. The sort text cannot be bound, so it comes from
  // the table above, and the clamp turns 0 into 1 and 9 into 4.
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_UNV, p.KAD_ANA, p.UNI_TAR, n.SIC_NUM, n.PER_ADI, n.SOY_ADI "
             "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
             "WHERE ((p.UNI_TAR >= :tar1 AND p.UNI_TAR <= :tar2)%3) AND p.KAD_UNV >= :unv1 AND p.KAD_UNV <= :unv2 "
             "ORDER BY %4")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), empty,
           QLatin1String(orders[std::clamp(c.order, 1, 4) - 1]));
}

db::Binds gorbas_binds(const GorbasChoice& c) {
  const auto [from, to] = gorbas_period(c);
  return {{QStringLiteral(":tar1"), from}, {QStringLiteral(":tar2"), to},
          {QStringLiteral(":unv1"), c.unv1}, {QStringLiteral(":unv2"), c.unv2}};
}

std::vector<GorbasRow> gorbas_rows(db::Database& db, const frame::CodeLists* lists, const GorbasChoice& choice,
                                   int* code) {
  PlaceNames names(db, lists);
  return listed_rows<GorbasRow>(db, gorbas_statement(db, choice), gorbas_binds(choice), code, [&](const db::Cursor& c) {
    GorbasRow r;
    r.SIC_NUM = c.int_at(0);
    r.UNV_ADI = names.title(int(c.int_at(1)));
    r.BIRIM = names.simple(int(c.int_at(2)), 0, 0).main;
    r.UNI_TAR = c.date_at(3);
    // Column 4 is the identity's own number, null when the left join found none, so it tells
    // whether the two name columns hold anything.
    r.AD_SOY = listed_name(!c.is_null(4), c.value(5).toString(), c.value(6).toString());
    return r;
  });
}

QPageSize gorbas_paper() { return report::custom_paper(279.4, 381); }

report::Pages gorbas_pages(const std::vector<GorbasRow>& rows, const QDate& print_date) {
  report::Report r = cadre::listing_report();
  r.page.paper = gorbas_paper();
  // Headings and cells repeat the same start columns and must be moved together. The widths leave
  // two places between columns: the name starts at 8 and takes 31, ending at 39, and the title
  // starts at 41.
  return listing_pages(r, cadre::listing_heading({QStringLiteral("GÖREVE BAŞLAYANLARIN LİSTESİ")}, print_date),
                       {{0, 0, QStringLiteral("NUM")},
                        {8, 0, QStringLiteral("ADI - SOYADI")},
                        {41, 0, QStringLiteral("ÜNVANI")},
                        {68, 0, QStringLiteral("ÇALIŞTIĞI BİRİM")},
                        {100, 0, QStringLiteral("TARİH")}},
                       rows, [day = DayTexts(&text::day_month_year)](const GorbasRow& row) mutable
                       -> std::vector<cadre::ListingCell> {
                         return {registry_cell(0, row.SIC_NUM),
                                 {8, 31, row.AD_SOY},
                                 {41, 25, row.UNV_ADI},
                                 {68, 30, row.BIRIM},
                                 {100, 0, day(row.UNI_TAR)}};
                       });
}

namespace {

// Null until own_control fills it. The lambdas hold it by shared pointer because they outlive the
// call of gorbas_decl that makes it.
struct GorbasControls {
  ui::DateField *tar1 = nullptr, *tar2 = nullptr;
  QComboBox *unv1 = nullptr, *unv2 = nullptr;
};

}  // namespace

cadre::ReportDecl gorbas_decl() {
  cadre::ReportDecl d = cadre::listing_decl(QStringLiteral("gorbas"), QStringLiteral("GÖREVE BAŞLIYANLAR ( 82 - gorbas ))"));
  d.count_label = QStringLiteral("Kişi Sayısı .. :");
  d.page_count_caption = QStringLiteral(" Top Sayfa  .. :");
  d.page_number_caption = QStringLiteral(" Sayfa ........ :");
  d.wrap = 50;
  d.reopen = false;
  // The pages go to the session's printer and the window stays; a failure is told in the runtime's words.
  d.print = [](const report::Pages& pages, QWidget*) {
    if (report::print_pages(pages, ui::current_printer()) < 0) ui::message(report::print_failure_text(ui::current_printer()));
  };
  // The four texts stand in the order of the sort table in gorbas_statement; moving one here alone
  // would give it another's sorting.
  d.options = {{QStringLiteral("SECO"),
                {QStringLiteral(" Tarih"), QStringLiteral(" Sicil No"), QStringLiteral(" Ünvan"), QStringLiteral(" Birim")},
                1,
                QStringLiteral("Sıralama Seçenekleri")}};
  auto w = std::make_shared<GorbasControls>();
  d.own_control = [w](frame::ScreenContext& context, QWidget* parent) {
    auto [box, grid] = choice_box(parent);
    w->tar1 = ui::date_picker(box, QStringLiteral("TAR1"), {});
    w->tar2 = ui::date_picker(box, QStringLiteral("TAR2"), {});
    for (ui::DateField* f : {w->tar1, w->tar2}) f->set_caption(QStringLiteral("Göreve Başlama Tarihi"));
    cadre::add_choice_row(grid, QStringLiteral("Göreve Başlama Tarihi ........ :"), w->tar1, w->tar2);
    std::tie(w->unv1, w->unv2) = title_range_row(box, grid, context, QStringLiteral("Ünvan Aralığı ......"));
    return box;
  };
  d.refusal = [w](frame::ScreenContext&) {
    const QString p = w->tar1->problem();
    return p.isEmpty() ? w->tar2->problem() : p;
  };
  d.run = listed_run(
      [w](const cadre::ReportChoices& choices) {
        GorbasChoice c;
        c.tar1 = ui::picked_date(w->tar1);
        c.tar2 = ui::picked_date(w->tar2);
        std::tie(c.unv1, c.unv2) = chosen_range(w->unv1, w->unv2);
        c.order = chosen_option(choices);
        return c;
      },
      &gorbas_rows, &gorbas_pages);
  return d;
}

}  // namespace lists
