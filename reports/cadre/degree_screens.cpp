#include "reports/cadre/degree_screens.h"

#include <memory>

#include "reports/cadre/campus_degree_tables.h"
#include "reports/cadre/report_frame.h"

namespace cadre {

namespace {

// What both tables share: the pages inside the window with page numbers, `YAZDIR`
// printing and leaving, no spreadsheet, the run's last step left on the status line.
ReportDecl degree_table(const QString& procedure, const QString& title) {
  ReportDecl d;
  d.procedure = procedure;
  d.title = title;
  d.variant = ReportDecl::A;
  d.main_units = ReportDecl::HANAKODQUE;
  d.done_status.clear();
  return d;
}

}  // namespace

ReportDecl cetvel1_decl() {
  ReportDecl d = degree_table(QStringLiteral("cetvel1"), QStringLiteral("  1. SAYILI CETVEL ( 109 - cetvel1 )"));
  d.scope = false;
  d.main_unit_name = QStringLiteral("ANA_ADI");
  d.main_unit_prompt = QStringLiteral("Fakülte Kodu .........");
  d.status_name = QStringLiteral("HIZ_ADI");
  d.status_label = QStringLiteral("Birim Adi ..............");
  d.status_chars = 30;
  d.page_count_caption = QStringLiteral("Toplam Sayfa .. :");
  d.page_number_caption = QStringLiteral(" Sayfa .... :");
  d.counters_open_blank = true;  // their picture leaves 0 blank
  // The table lives with the window, as the pages do.
  auto matrix = std::make_shared<CountMatrix>(cetvel1_shape());
  d.run = [matrix](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    // The entry's own code, whatever its number of digits.
    cetvel1_matrix(db, choice.main_unit, *matrix, step);
    ReportRun r;
    r.pages = cetvel1_pages(*matrix);
    return r;
  };
  return d;
}

ReportDecl gen11z_decl() {
  ReportDecl d = degree_table(QStringLiteral("gen11z"),
                              QStringLiteral("          AKADEMİK PERSONELİN DERECELİ  D - B DAĞILIMI (GEN11)"));
  d.scope_labels = {QStringLiteral("1 - Fakülteler Bazında"), QStringLiteral("2 - Bir Fakültenin ABD leri"),
                    QStringLiteral("3 - Tüm Fakülte ve ABD ler ")};
  d.accept_text = QStringLiteral("Kabül");
  d.page_count_caption = QStringLiteral("Sayfa  .. :");
  auto matrix = std::make_shared<CountMatrix>(gen11z_shape());
  d.run = [matrix](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    gen11z_matrix(db, choice.scope, choice.main_unit, *matrix, step);
    ReportRun r;
    r.pages = gen11z_pages(*matrix);
    return r;
  };
  return d;
}

void cetvel1(frame::ScreenContext& context) { open_report(context, cetvel1_decl()); }
void gen11z(frame::ScreenContext& context) { open_report(context, gen11z_decl()); }

}  // namespace cadre
