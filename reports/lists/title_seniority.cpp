/*
 * Produces the title date and service length lists from one query and one row type, laid out as
 * lines on wide paper. A SeniorityChoice decides the conditions and order of the SQL;
 * seniority_rows reads the result, and unvsure_pages or unval_pages turns it into pages. The three
 * declaration functions at the end wrap this for the report window: their callbacks share one
 * SeniorityControls object, whose fields are created by own_control and read later by run. The
 * statement and its binds test the same flags separately, so a change to one needs the same change
 * in the other.
 */
#include "reports/lists/title_seniority.h"

#include <QGridLayout>
#include <algorithm>
#include <QIntValidator>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include "frame/lookups.h"
#include "frame/periods.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/report/page_print.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "reports/cadre/listing.h"
#include "reports/lists/list_rows.h"
#include "reports/lists/printed_run.h"

namespace lists {

// Builds the text from three parts: the joined tables, an optional date condition and the order.
// Each order ends with the registry number, so people who share unit and title come out in the
// same sequence on every run.
QString seniority_statement(db::Database& db, const SeniorityChoice& c) {
  // The orders and conditions are the program's own texts, chosen by the choice, never input.
  const QString order = c.order == SeniorityOrder::titles     ? QStringLiteral("p.KAD_UNV, p.KAD_ANA, p.SIC_NUM")
                        : c.order == SeniorityOrder::registry ? QStringLiteral("p.SIC_NUM")
                                                              : QStringLiteral("p.KAD_ANA, p.KAD_UNV, p.SIC_NUM");
  // dated takes precedence over years, and with neither set there is no date condition. With dated
  // set but no valid date, the list still leaves out people who have no UNV_TAR.
  QString dates;
  if (c.dated)
    dates = c.after.isValid() ? QStringLiteral(" AND p.UNV_TAR > :after") : QStringLiteral(" AND p.UNV_TAR IS NOT NULL");
  else if (c.years)
    dates = QStringLiteral(" AND p.UNV_TAR >= :from AND p.UNV_TAR <= :to");
  // seniority_rows reads these columns by position, from 0 for p.SIC_NUM to 13 for p.KAD_TAR; a
  // new column belongs at the end unless the reader is renumbered.
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_ANA, p.KAD_UNV, p.KAD_DER, p.EME_DER, "
             "p.EME_KAD, p.ODE_DER, p.ODE_KAD, p.MEM_TAR, p.UNV_TAR, p.KAD_TAR %1 "
             "WHERE p.KAD_ANA BETWEEN :fak1 AND :fak2 AND p.KAD_UNV BETWEEN :unv1 AND :unv2%2 ORDER BY %3")
      .arg(fpkad_with_pnk(db), dates, order);
}

// Binds just the names that occur in the text for the same choice. The four range values are
// always present. A dated choice without a valid date adds nothing, because its condition is a
// plain NOT NULL test with no placeholder.
db::Binds seniority_binds(const SeniorityChoice& c) {
  db::Binds b{{QStringLiteral(":fak1"), c.range.fak1},
              {QStringLiteral(":fak2"), c.range.fak2},
              {QStringLiteral(":unv1"), c.range.unv1},
              {QStringLiteral(":unv2"), c.range.unv2}};
  if (c.dated && c.after.isValid()) b.push_back({QStringLiteral(":after"), c.after});
  if (!c.dated && c.years) {
    // An open end reaches past any title date a record can hold.
    b.push_back({QStringLiteral(":from"), c.from.isValid() ? c.from : QDate(1, 1, 1)});
    // With only the first year given, say 2010, the period runs from 1 January 2010 to 31 December
    // 9999. A missing UNV_TAR fails the comparison even when both ends are open.
    b.push_back({QStringLiteral(":to"), c.to.isValid() ? c.to : QDate(9999, 12, 31)});
  }
  return b;
}

// Reads every record into a row and reports the closing status through code, which may be null.
// Rows fetched before a failure are returned too.
std::vector<SeniorityRow> seniority_rows(db::Database& db, const frame::CodeLists* lists, const SeniorityChoice& choice,
                                         const QDate& today, int* code) {
  person::DisplayNames names(db, lists);
  std::vector<SeniorityRow> out;
  db::Cursor c = db.stream(seniority_statement(db, choice), seniority_binds(choice));
  int st;
  while ((st = c.next()) == db::status::ok) {
    SeniorityRow r;
    r.SIC_NUM = c.int_at(0);
    // A NULL in the identity table's registry number means that the person has no identity row, so
    // dashes replace the name.
    r.AD_SOY = c.is_null(1) ? QStringLiteral("---")
                            : person::clip(frame::person_full_name(c.value(2).toString(), c.value(3).toString()));
    r.KAD_ANA = int(c.int_at(4));
    r.KAD_UNV = int(c.int_at(5));
    r.KAD_DER = int(c.int_at(6));
    r.EME_DER = int(c.int_at(7));
    r.EME_KAD = int(c.int_at(8));
    r.ODE_DER = int(c.int_at(9));
    r.ODE_KAD = int(c.int_at(10));
    // The years, months and days are counted from MEM_TAR in column 11. UNV_TAR and KAD_TAR are
    // only kept as dates and play no part in the length.
    const frame::Span served = frame::date_difference(c.date_at(11), today);
    r.BRUT_YIL = served.years;
    r.BRUT_AY = served.months;
    r.BRUT_GUN = served.days;
    r.UNV_TAR = c.date_at(12);
    r.KAD_TAR = c.date_at(13);
    // The title is kept whole here and limited by each page layout: 20 places in unvsure_pages, 22
    // in unval_pages.
    r.UNV_ADI = names.title_name(r.KAD_UNV);
    r.BIRIM = names.main_unit_name(r.KAD_ANA).left(30);
    out.push_back(std::move(r));
  }
  if (code) *code = end_code(st);
  return out;
}

// Taken as millimetres, this is 15 by 11 inches, wide enough for lines that reach past column 130.
QPageSize seniority_paper() { return report::custom_paper(381, 279.4); }

// Degree 3 and step 2 give "3/2", and 12 with 10 gives "12/10", which just fills the five places.
// Anything longer loses its end.
QString track_text(int degree, int step) { return (QString::number(degree) + QLatin1Char('/') + QString::number(step)).left(5); }

namespace {

// The heading of a list on the wide paper: its lines centred over the whole width.
report::Report seniority_report() {
  // Starts from the common listing setup and replaces only the paper, so other changes to that
  // setup carry over to these lists.
  report::Report r = cadre::listing_report();
  r.page.paper = seniority_paper();
  return r;
}

// The body width is taken from the same report setup the pages use, so the heading stays centred
// if the paper size changes.
report::Band seniority_heading(const QString& title, const QDate& today) {
  return cadre::listing_heading({title}, today, seniority_report().page.body().width());
}

// The registry number whole: five places would cut a six-digit one.
QString registry_text(qint64 sic) { return QString::number(sic); }

}  // namespace

// Prints the heading, the column titles and then one line for each row. The start columns of the
// titles and of the row cells are two separate lists and must be changed together. A name starts
// at 8 with 30 places and ends at 38, leaving a gap before the unit at 40. An empty date text
// would leave a blank at the front of the title, which trimmed() removes.
report::Pages unvsure_pages(const std::vector<SeniorityRow>& rows, const QDate& today, bool dated, const QDate& after) {
  report::Composer composer(seniority_report());
  const QString title =
      dated ? (text::day_month_year(after) + QStringLiteral(" TARİHİNDEN İTİBAREN ÜNVAN ALANLARIN ÜNVAN SÜRELERİ")).trimmed()
            : QStringLiteral("HİZMET SÜRELERİ  LİSTESİ");
  composer.print(seniority_heading(title, today));
  composer.print(cadre::listing_line({{0, 0, dated ? QStringLiteral("SIC-NUM") : QStringLiteral("SİC-NUM")},
                                      {8, 0, QStringLiteral("ADI-SOYADI")},
                                      {40, 0, QStringLiteral("ÇALIŞTIĞI BİRİM")},
                                      {72, 0, QStringLiteral("ÜNVANI")},
                                      {94, 0, QStringLiteral("ÜNV-TAR")},
                                      {106, 0, QStringLiteral("YIL")},
                                      {111, 0, QStringLiteral("AY")},
                                      {116, 0, QStringLiteral("GÜN")},
                                      {122, 0, QStringLiteral("EMEK")},
                                      {129, 0, QStringLiteral("ÖDE")},
                                      {136, 0, QStringLiteral("DER")}}));
  // One band is refilled for each row instead of being built anew, so its content holds only until
  // the next refill.
  report::Band line;
  for (const SeniorityRow& r : rows) {
    cadre::refill_listing_line(line, {{0, 0, registry_text(r.SIC_NUM)},
                                     {8, 30, r.AD_SOY},
                                     {40, 30, r.BIRIM},
                                     {72, 20, r.UNV_ADI},
                                     {94, 0, text::day_month_year(r.UNV_TAR)},
                                     {106, 0, QString::number(r.BRUT_YIL)},
                                     {111, 0, QString::number(r.BRUT_AY)},
                                     {116, 0, QString::number(r.BRUT_GUN)},
                                     {122, 5, track_text(r.EME_DER, r.EME_KAD)},
                                     {129, 5, track_text(r.ODE_DER, r.ODE_KAD)},
                                     {136, 2, QString::number(r.KAD_DER)}});
    composer.print(line);
  }
  return composer.finish();
}

// Any order other than 2 means by unit. Year 0 leaves that end open: (2010, 0) sets only the first
// date, and seniority_binds supplies the far end.
SeniorityChoice unval_choice(const UnitTitleRange& range, int order, int year1, int year2) {
  SeniorityChoice c;
  c.range = range;
  c.order = order == 2 ? SeniorityOrder::titles : SeniorityOrder::units;
  c.years = true;
  if (year1 > 0) c.from = QDate(year1, 1, 1);
  if (year2 > 0) c.to = QDate(year2, 12, 31);
  return c;
}

// Returns one text for each row, at the same position. Units 3, 3, 5, 3 give name, ditto, name,
// name, since only the row directly before is compared; sorted by title, names therefore repeat
// more often.
QStringList unval_unit_texts(const std::vector<SeniorityRow>& rows) {
  QStringList out;
  out.reserve(qsizetype(rows.size()));
  // The memory of the last unit is the list's own: each list starts with a name.
  bool first = true;
  int last = 0;
  for (const SeniorityRow& r : rows) {
    // The first flag is needed because last starts at 0: a first row with unit code 0 would
    // otherwise get a ditto mark with no name above it.
    out << (!first && r.KAD_ANA == last ? unval_ditto : r.BIRIM);
    first = false;
    last = r.KAD_ANA;
  }
  return out;
}

report::Pages unval_pages(const std::vector<SeniorityRow>& rows, const QDate& today) {
  report::Composer composer(seniority_report());
  composer.print(seniority_heading(QStringLiteral("ÜNVAN ALIŞ TARİHLERİ"), today));
  composer.print(cadre::listing_line({{0, 0, QStringLiteral("SİCİL NO")},
                                      {10, 0, QStringLiteral("ADI - SOYADI")},
                                      {42, 0, QStringLiteral("ÇALIŞTIĞI BİRİM")},
                                      {74, 0, QStringLiteral("ÜNVANI")},
                                      {98, 0, QStringLiteral("ÜNV-ALI-TAR")},
                                      {111, 0, QStringLiteral("KAD-ALI-TAR")}}));
  // Worked out for the whole list beforehand, because the text of a row depends on its
  // predecessor; index i then pairs each text with its row.
  const QStringList units = unval_unit_texts(rows);
  report::Band line;
  for (size_t i = 0; i < rows.size(); ++i) {
    const SeniorityRow& r = rows[i];
    cadre::refill_listing_line(line, {{0, 0, registry_text(r.SIC_NUM)},
                                     {10, 30, r.AD_SOY},
                                     {42, 30, units[qsizetype(i)]},
                                     {74, 22, r.UNV_ADI},
                                     {98, 0, text::day_month_year(r.UNV_TAR)},
                                     {111, 0, text::day_month_year(r.KAD_TAR)}});
    composer.print(line);
  }
  return composer.finish();
}

namespace {

// The window's own choices beside the ranges, read as they stand at " Kabül".
struct SeniorityControls {
  // Holds the inputs the callbacks share. The pointers stay null until own_control creates the
  // fields, and each window kind sets only those it uses.
  RangeChoice ranges;
  QLineEdit* after = nullptr;          // `EKRTAR`
  QLineEdit *year1 = nullptr, *year2 = nullptr;  // `SENE1`, `SENE2`
};

// Options are numbered from 1, so a missing option list falls back to the first order.
int order_of(const cadre::ReportChoices& choice) { return choice.options.empty() ? 1 : choice.options[0]; }

// Printed at once, the pages shown: the window stays for the next run.
void print_shown(const report::Pages& pages, QWidget*) {
  // No pages means nothing is sent and no message appears. Below, the printer is checked first,
  // and a problem there skips the printing attempt; either failure leads to the same message.
  if (pages.empty()) return;
  QPrinter& printer = ui::current_printer();
  if (!report::printer_problem(printer).isEmpty() || report::print_pages(pages, printer) < 0)
    ui::message(report::print_failure_text(printer));
}

// Holds the settings common to the three lists. The callers then add options, controls and the run
// step.
cadre::ReportDecl seniority_decl(const QString& procedure, const QString& title) {
  cadre::ReportDecl d = cadre::listing_decl(procedure, title);
  d.count_label = QStringLiteral("Kişi .. :");
  d.accept_text = QStringLiteral(" Kabül");
  d.wrap = 40;
  d.reopen = false;
  return d;
}

QLineEdit* year_entry(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(name));
  e->setMaxLength(4);
  // The validator is a child of the field, so it is deleted with it. An empty field remains
  // possible and later counts as year 0, an open end.
  e->setValidator(new QIntValidator(0, 9999, e));
  e->setMaximumWidth(70);
  return e;
}

// Builds both variants; dated adds the date field, its check and the date condition.
cadre::ReportDecl unvsure_member(bool dated) {
  cadre::ReportDecl d =
      dated ? seniority_decl(QStringLiteral("unvsure2"),
                             QStringLiteral("BELİRLİ BİR TARİHTEN İTİBAREN ÜNVAN ALIŞ SÜRELERİNİN DOKÜMÜ ( 88 - unvsure2 )"))
            : seniority_decl(QStringLiteral("unvsure"), QStringLiteral("ÜNVAN ALIŞ SÜRELERİNİN DOKÜMÜ ( 87 - unvsure )"));
  d.print = print_shown;
  d.options = {{QStringLiteral("SECIM1"),
                {QStringLiteral("1 - Fakülteler"), QStringLiteral("2 - Ünvanlar"), QStringLiteral("3 - Sicil No")},
                1,
                dated ? QStringLiteral("Seçenekler") : QStringLiteral("Sıralama Seçenekleri")}};
  // Each call makes its own control object, and every callback that captures it keeps it alive.
  // own_control has to run before refusal and run, because it sets the pointers they use.
  auto w = std::make_shared<SeniorityControls>();
  d.own_control = [w, dated](frame::ScreenContext& context, QWidget* parent) {
    QWidget* box = w->ranges.make(context, parent);
    if (dated) {
      w->after = ui::typed_date_entry(box, QStringLiteral("EKRTAR"), QString());
      cadre::add_choice_row(w->ranges.grid(), QStringLiteral("Tarih .... :"), w->after);
    }
    return box;
  };
  if (dated)
    d.refusal = [w](frame::ScreenContext&) {
      // An empty result lets the run go ahead; otherwise the message repeats what was typed. The
      // field is parsed again in run, since only the message leaves this check.
      bool ok = true;
      text::read_typed_date(w->after->text(), &ok);
      return ok ? QString() : QStringLiteral("Tarih hatalı : ") + w->after->text();
    };
  d.run = [w, dated](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep& step) {
    SeniorityChoice c;
    c.range = w->ranges.value();
    // The clamp keeps the cast within the three orders offered, whatever number arrives.
    c.order = SeniorityOrder(std::clamp(order_of(choice), 1, 3));
    c.dated = dated;
    if (dated) {
      bool ok = true;
      c.after = text::read_typed_date(w->after->text(), &ok);
    }
    const QDate today = QDate::currentDate();
    int code = 0;
    const std::vector<SeniorityRow> rows = seniority_rows(db, choice.lists, c, today, &code);
    // The page maker holds c by reference, and c is local to this call, so it may be used only
    // until run returns.
    return printed_run(code, rows, step, [&c](const std::vector<SeniorityRow>& r, const QDate& day) {
      return unvsure_pages(r, day, c.dated, c.after);
    });
  };
  return d;
}

}  // namespace

cadre::ReportDecl unvsure_decl() { return unvsure_member(false); }
cadre::ReportDecl unvsure2_decl() { return unvsure_member(true); }

// Differs from the unvsure pair in offering two orders and a range of years, and in leaving the
// print step as the common declaration sets it.
cadre::ReportDecl unval_decl() {
  cadre::ReportDecl d = seniority_decl(QStringLiteral("unval"), QStringLiteral("ÜNVAN ALAN PERSONEL LİSTESİ  ( 47 - unval )"));
  d.print_text = QStringLiteral("Yaz");
  d.options = {{QStringLiteral("SECIM1"), {QStringLiteral(" Fakülte"), QStringLiteral(" Ünvan")}, 1, {}}};
  auto w = std::make_shared<SeniorityControls>();
  d.own_control = [w](frame::ScreenContext& context, QWidget* parent) {
    QWidget* box = w->ranges.make(context, parent, QStringLiteral("Birim ..... :"), QStringLiteral("Ünvan .. :"));
    w->year1 = year_entry(box, "SENE1");
    w->year2 = year_entry(box, "SENE2");
    cadre::add_choice_row(w->ranges.grid(), QStringLiteral("Yıl . :"), w->year1, w->year2);
    // Below the program code the print button is not offered; `parent` is the window that holds it.
    if (context.state.user_program_code < unval_print_program_code)
      if (auto* print = parent->findChild<QPushButton*>(QStringLiteral("YAZDIR"))) print->hide();
    return box;
  };
  d.run = [w](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep& step) {
    // The fields are read at each run, so changes made between two runs take effect. toInt() gives
    // 0 for an empty field, which unval_choice treats as an open end.
    const SeniorityChoice c =
        unval_choice(w->ranges.value(), order_of(choice), w->year1->text().toInt(), w->year2->text().toInt());
    int code = 0;
    const std::vector<SeniorityRow> rows = seniority_rows(db, choice.lists, c, QDate::currentDate(), &code);
    // unval_pages needs only the rows and the day, so it is passed directly, without a wrapper
    // like the one unvsure_member uses to add the date.
    return printed_run(code, rows, step, &unval_pages);
  };
  return d;
}

}  // namespace lists
