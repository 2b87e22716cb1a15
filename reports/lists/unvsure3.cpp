/*
 * Shows how long staff went from taking their title to taking their cadre, for a range of main
 * units and titles and a span of title dates. A fill turns the typed ranges and dates into a
 * choice, sr3_rows runs the statement with its binds and works out each person's span, and the
 * result stays in built_ behind the list on screen. The average and the printout both start from
 * shown(), so they follow what the list holds after sorting and removals. The typed dates are
 * checked before a search starts, and the fill relies on that check.
 */
#include "reports/lists/unvsure3.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include "frame/lookups.h"
#include "frame/periods.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/report/page_print.h"
#include "platform/report/paged_list.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "reports/cadre/listing.h"
#include "reports/headcount/list_screen.h"
#include "reports/lists/list_rows.h"
#include "reports/lists/title_seniority.h"

namespace lists {

// Builds the one SELECT behind the list. sr3_rows reads the columns by position, so their order
// here and the indexes there must change together. A person with no title date is left out even
// when both date ends are open, because a comparison with NULL is not true in SQL.
QString sr3_statement(db::Database& db, const Sr3Choice& c) {
  // The unit and title columns are the program's own, chosen by number, never input.
  const QString unit = c.unit_basis == 2 ? QStringLiteral("p.GOR_ANA") : QStringLiteral("p.KAD_ANA");
  // Only the value 2 picks the duty column; any other number falls back to the cadre one, for the
  // title as for the unit above.
  const QString title = c.title_basis == 2 ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  // The three texts go in with one arg call, which replaces each marker wherever it occurs, so the
  // column that is shown is also the one the range tests.
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, %1, %2, p.KAD_DER, p.UNV_TAR, p.KAD_TAR %3 "
             "WHERE %1 BETWEEN :fak1 AND :fak2 AND %2 BETWEEN :unv1 AND :unv2 "
             "AND p.UNV_TAR >= :tar1 AND p.UNV_TAR <= :tar2 ORDER BY p.SIC_NUM")
      .arg(unit, title, fpkad_with_pnk(db));
}

// Supplies a value for each of the six placeholders of sr3_statement, whose names must match these
// exactly. The date condition is part of the statement in every case, so an open end needs a real
// date here rather than a missing bind.
db::Binds sr3_binds(const Sr3Choice& c) {
  // An open end reaches past any title date a record can hold.
  return {{QStringLiteral(":fak1"), c.range.fak1},
          {QStringLiteral(":fak2"), c.range.fak2},
          {QStringLiteral(":unv1"), c.range.unv1},
          {QStringLiteral(":unv2"), c.range.unv2},
          {QStringLiteral(":tar1"), c.tar1.isValid() ? c.tar1 : QDate(1, 1, 1)},
          {QStringLiteral(":tar2"), c.tar2.isValid() ? c.tar2 : QDate(9999, 12, 31)}};
}

// Streams the rows and turns codes into names as it goes. The loop stops at the first status other
// than ok, be it the end of the data or a failure, and the rows gathered until then are returned
// either way; only `code` tells the two apart.
std::vector<Sr3Row> sr3_rows(db::Database& db, const frame::CodeLists* lists, const Sr3Choice& choice, int* code) {
  person::DisplayNames names(db, lists);
  std::vector<Sr3Row> out;
  db::Cursor c = db.stream(sr3_statement(db, choice), sr3_binds(choice));
  int st;
  while ((st = c.next()) == db::status::ok) {
    Sr3Row r;
    r.SIC_NUM = c.int_at(0);
    // Column 1 is the registry number from the identity side of the join. When it is null there is
    // no identity row to take a name from, so dashes stand in and the person still appears.
    r.AD_SOY = c.is_null(1) ? QStringLiteral("---")
                            : person::clip(frame::person_full_name(c.value(2).toString(), c.value(3).toString())).left(31);
    r.HIZ_ADI = names.main_unit_name(int(c.int_at(4))).left(30);
    r.UNV_ADI = names.title_name(int(c.int_at(5))).left(30);
    r.KAD_DER = int(c.int_at(6));
    r.UNV_TAR = c.date_at(7);
    r.KAD_TAR = c.date_at(8);
    // Zero for a cadre taken before the title, as for an empty date.
    const frame::Span span = frame::date_difference(r.UNV_TAR, r.KAD_TAR);
    r.YIL = span.years;
    r.AY = span.months;
    r.GUN = span.days;
    out.push_back(std::move(r));
  }
  if (code) *code = end_code(st);
  return out;
}

// Averages the spans by turning each into days and the mean back into years, months and days.
// Spans of 1 year 10 days (375) and 2 months 5 days (65) total 440; over 2 rows the mean is 220,
// shown as 0 years, 7 months, 10 days.
Sr3Average sr3_average(const std::vector<Sr3Row>& rows) {
  Sr3Average a;
  qint64 total = 0;
  for (const Sr3Row& r : rows) {
    // A row with an oversized part is left out of the sum and of the count alike, so the count can
    // be smaller than the number of rows listed.
    if (r.YIL > 99 || r.AY > 99 || r.GUN > 99) continue;
    ++a.count;
    total += qint64(r.YIL) * 365 + qint64(r.AY) * 30 + r.GUN;
  }
  // With no row counted the zeros are returned as they are, which also keeps the division below
  // from dividing by zero.
  if (a.count == 0) return a;
  // Doubling both sides rounds a half upwards in whole numbers: a total of 441 over 2 rows gives
  // (882 + 2) / 4 = 221.
  const qint64 mean = (2 * total + a.count) / (2 * qint64(a.count));  // to the nearest whole day
  a.years = int(mean / 365);
  // Months come from the days left after whole years, in blocks of 30. A remainder of 360 to 364
  // therefore gives 12 months: 364 days read as 0 years, 12 months, 4 days.
  a.months = int(mean % 365 / 30);
  a.days = int(mean % 365 % 30);
  return a;
}

// Lays out the printout from rows already in their final order. The dates only feed the heading
// and select nothing, and the average is passed in, so the caller must take it from the same rows.
report::Pages unvsure3_pages(const std::vector<Sr3Row>& rows, const Sr3Average& average, const QDate& tar1,
                             const QDate& tar2, const QDate& today) {
  report::Report r = cadre::listing_report();
  r.page.paper = seniority_paper();
  const QString period = text::day_month_year(tar1) + QStringLiteral(" - ") + text::day_month_year(tar2) +
                         QStringLiteral(" TARİHLERİ ARASINDA ÜNVAN ALANLARIN KADRO - ÜNVAN SÜRELERİ");
  report::Band title = cadre::listing_heading({period}, today, r.page.body().width());
  const report::Band heads = cadre::listing_line({{0, 0, QStringLiteral("SIC-NUM")},
                                                  {8, 0, QStringLiteral("ADI-SOYADI")},
                                                  {40, 0, QStringLiteral("ÜNVANI")},
                                                  {62, 0, QStringLiteral("ÇALIŞTIĞI BİRİM")},
                                                  {94, 0, QStringLiteral("DER")},
                                                  {99, 0, QStringLiteral("ÜNV-TAR")},
                                                  {111, 0, QStringLiteral("KAD-TAR")},
                                                  {123, 0, QStringLiteral("YIL")},
                                                  {129, 0, QStringLiteral("AY")},
                                                  {135, 0, QStringLiteral("GÜN")}});
  // The column heads are moved below the period heading and merged into the same band. Each item
  // is a copy, shifted by the title's height, so that height may grow only after the loop.
  for (report::Item item : heads.items) {
    item.rect.translate(0, title.height);
    title.items.push_back(item);
  }
  title.height += heads.height;
  // Each field takes its text by name from the values built below, and its start column matches
  // the head above it. A renamed field has to be renamed in both places.
  const report::Band detail = cadre::listing_field_line({{0, 7, QStringLiteral("SIC")},
                                                         {8, 30, QStringLiteral("AD")},
                                                         {40, 20, QStringLiteral("UNV")},
                                                         {62, 30, QStringLiteral("BIRIM")},
                                                         {94, 2, QStringLiteral("DER")},
                                                         {99, 10, QStringLiteral("UNV_TAR")},
                                                         {111, 10, QStringLiteral("KAD_TAR")},
                                                         {123, 3, QStringLiteral("YIL")},
                                                         {129, 3, QStringLiteral("AY")},
                                                         {135, 3, QStringLiteral("GUN")}});
  // Names are cut again to the printed widths, which are narrower than the rows hold: a title is
  // read with up to 30 characters but printed with 20.
  std::vector<report::Values> values = print_rows_of(rows, [](const Sr3Row& row) -> report::Values {
    return {{QStringLiteral("SIC"), QString::number(row.SIC_NUM)},
            {QStringLiteral("AD"), row.AD_SOY.left(30)},
            {QStringLiteral("UNV"), row.UNV_ADI.left(20)},
            {QStringLiteral("BIRIM"), row.HIZ_ADI.left(30)},
            {QStringLiteral("DER"), QString::number(row.KAD_DER)},
            {QStringLiteral("UNV_TAR"), text::day_month_year(row.UNV_TAR)},
            {QStringLiteral("KAD_TAR"), text::day_month_year(row.KAD_TAR)},
            {QStringLiteral("YIL"), QString::number(row.YIL)},
            {QStringLiteral("AY"), QString::number(row.AY)},
            {QStringLiteral("GUN"), QString::number(row.GUN)}};
  });
  // The average stands under the same columns as the spans: years at 123, months at 129 and days
  // at 135.
  const report::Band summary = cadre::listing_line({{99, 0, QStringLiteral("ORTALAMA ...... :")},
                                                    {123, 0, QString::number(average.years) + QStringLiteral(" YIL")},
                                                    {129, 0, QString::number(average.months) + QStringLiteral(" AY")},
                                                    {135, 0, QString::number(average.days) + QStringLiteral(" GÜN")}});
  return report::paged_list(r, title, {}, detail, values, unvsure3_rows_per_page, true, summary);
}

namespace {

using headcount::Held;
using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;

QLineEdit* shown_number(QWidget* parent, QBoxLayout* row, const char* name, int digits) {
  QLineEdit* e = ui::count_display(parent, QLatin1String(name), digits, QStringLiteral("0"));
  row->addWidget(e);
  return e;
}

// The window itself. Held comes first among the bases because bases are built in that order, and
// PersonListScreen is handed the declaration kept in it.
class Unvsure3 : private Held, public PersonListScreen {
 public:
  explicit Unvsure3(frame::ScreenContext& context) : Held{declaration()}, PersonListScreen(held, context, context.parent) {
    filter_area()->addWidget(ranges_.make(context, this, QStringLiteral("Birim ....."), QStringLiteral("Ünvan .....")));
    auto* bases = new QHBoxLayout;
    const QStringList places{QStringLiteral(" Kadro"), QStringLiteral(" Görev")};
    // The two option groups write straight into choice_, so a change takes effect at the next fill
    // and leaves the rows already listed alone. Both start at 1, the cadre side, like the defaults
    // of Sr3Choice.
    QGroupBox* xhiz = ui::option_group(this, QStringLiteral("XHIZ"), places, 1, [this](int v) { choice_.unit_basis = v; });
    xhiz->setTitle(QStringLiteral("Birim"));
    xhiz->setToolTip(QStringLiteral("Döküm kadro veya görev birimlerine göre düzenlenir"));
    QGroupBox* xunv = ui::option_group(this, QStringLiteral("XUNV"), places, 1, [this](int v) { choice_.title_basis = v; });
    xunv->setTitle(QStringLiteral("Ünvan"));
    xunv->setToolTip(QStringLiteral("Döküm kadro veya görev ünvanına göre düzenlenir"));
    bases->addWidget(xhiz);
    bases->addWidget(xunv);
    const QDate today = QDate::currentDate();
    bases->addWidget(new QLabel(QStringLiteral("Ünvan Alış Tarihi ..."), this));
    tar1_ = ui::typed_date_entry(this, QStringLiteral("TAR1"), text::day_month_year(today.addDays(-365)));
    tar2_ = ui::typed_date_entry(this, QStringLiteral("TAR2"), text::day_month_year(today));
    bases->addWidget(tar1_);
    bases->addWidget(tar2_);
    kisi_ = headcount::count_label(this, bases, QStringLiteral("Kişi  ...."));
    bases->addStretch(1);
    filter_area()->addLayout(bases);
    auto* averages = new QHBoxLayout;
    averages->addWidget(new QLabel(QStringLiteral("Kişi Sayısı ... :"), this));
    ort_kis_ = shown_number(this, averages, "ORT_KIS", 6);
    averages->addWidget(new QLabel(QStringLiteral("Ortalama Zaman ( Gun - Ay - Yıl ) .. :"), this));
    ogun_ = shown_number(this, averages, "OGUN", 3);
    oay_ = shown_number(this, averages, "OAY", 3);
    oyil_ = shown_number(this, averages, "OYIL", 3);
    averages->addStretch(1);
    filter_area()->addLayout(averages);
    // Qt runs slots in the order they were connected, so whatever the base constructor tied to
    // this button runs first, and the count and average here describe the list as that left it.
    connect(find_button(), &QPushButton::clicked, this, [this] {
      kisi_->setText(QString::number(size()));
      show_average();
    });
    // The last number of each entry is a column index in declaration(). The duration button uses
    // 9, the years column, which is declared to sort by years, then months, then days.
    add_sort_buttons(*this, {{"BSIC_NUM", "Sicil", 0},
                             {"BADSOY", "Ad-Soyad", 1},
                             {"BUNVAN", "Ünvan", 2},
                             {"BBIRIM", "Birim", 3},
                             {"BDER", "Der", 4},
                             {"BUNV_TAR", "Ünv.Tar", 5},
                             {"BKAD_TAR", "Kad.Tar", 6},
                             {"BSURE", "Süre", 9}});
    add_button(QStringLiteral("BSIL"), QStringLiteral("Sil"), [this] {
      if (remove_selected()) show_average();
    });
    add_person_button(QStringLiteral("BKIMGOS"), QStringLiteral("Personel"), QStringLiteral("kimgos"));
    add_button(QStringLiteral("BYAZ"), QStringLiteral("Yazdır"), [this] { print(); });
    // The window's close button goes by this window's own name.
    if (auto* close = findChild<QPushButton*>(QStringLiteral("BCIKIS"))) close->setObjectName(QStringLiteral("BIPTAL"));
  }

  // The rows of built_ that the list still holds, in the order it shows them.
  std::vector<Sr3Row> shown() const { return headcount::shown_of(*this, built_); }

 private:
  // Static because it runs while the bases are still being built, before any member of this class
  // exists.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("BELİRLİ BİR TARİHTEN İTİBAREN ÜNVAN ALIŞ SÜRELERİNİN DOKÜMÜ ( 89 - unvsure3 )");
    d.list_name = QStringLiteral("SR3QLISTE");
    d.columns = {{column("SICIL", 7, Qt::AlignRight)},
                 {column("AD - SOYAD", 24)},
                 {column(" ÜNVAN", 20)},
                 {column("BİRİMİ", 24)},
                 {column("DER", 3, Qt::AlignRight)},
                 {column("UNV.AL.TAR", 10, Qt::AlignLeft, QStringLiteral("d06"))},
                 {column("KAD.AL.TAR", 10, Qt::AlignLeft, QStringLiteral("d06"))},
                 {column("GUN", 4, Qt::AlignRight)},
                 {column("AY", 4, Qt::AlignRight)},
                 {ui::sorted_by(column("YIL", 4, Qt::AlignRight), {9, 8, 7})}};
    // The casts hold because this declaration is given only to an Unvsure3.
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Unvsure3&>(s).fill(code); };
    d.may_search = [](PersonListScreen& s) { return static_cast<Unvsure3&>(s).dates_read(); };
    d.find_label = QStringLiteral("BKABUL");
    d.find_text = QStringLiteral("Kabul");
    d.count_caption = [](const std::vector<PersonListRow>&) { return QStringLiteral("Kabul"); };
    d.activated = [](PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("kimgos")); };
    d.progress_wrap = 40;
    d.photo = false;
    d.close_text = QStringLiteral("İptal");
    d.size = QSize(1250, 640);
    return d;
  }

  // A typed date that is no date is told, and nothing is filled.
  bool dates_read() {
    for (QLineEdit* e : {tar1_, tar2_}) {
      bool ok = true;
      text::read_typed_date(e->text(), &ok);
      if (!ok) {
        ui::message(QStringLiteral("Tarih hatalı : ") + e->text());
        return false;
      }
    }
    return true;
  }

  // Runs one search. The empty upper bounds are filled in before the ranges are read, so the
  // choice gets the completed values. built_ is replaced and the list rows are made from it in the
  // same call, which keeps the two in step.
  std::vector<PersonListRow> fill(int* code) {
    ranges_.fill_empty_tops(sr3_unit_top, sr3_title_top);
    choice_.range = ranges_.value();
    // The flag is not looked at here, since dates_read has already turned away text that is no
    // date.
    bool ok = true;
    choice_.tar1 = text::read_typed_date(tar1_->text(), &ok);
    choice_.tar2 = text::read_typed_date(tar2_->text(), &ok);
    int st = db::status::ok;
    built_ = sr3_rows(context().db, context().state.code_lists.get(), choice_, &st);
    if (code) *code = st;
    // A failed read is reported, yet the rows that arrived before it are still listed.
    headcount::report_read_failure(st);
    // The values must follow the order of the declared columns, with days, months and years last.
    return headcount::indexed_rows(built_, [](const Sr3Row& r) {
      return QVariantList{r.SIC_NUM, r.AD_SOY, r.UNV_ADI, r.HIZ_ADI, r.KAD_DER, r.UNV_TAR, r.KAD_TAR, r.GUN, r.AY, r.YIL};
    });
  }

  void show_average() {
    const Sr3Average a = sr3_average(shown());
    ort_kis_->setText(QString::number(a.count));
    ogun_->setText(QString::number(a.days));
    oay_->setText(QString::number(a.months));
    oyil_->setText(QString::number(a.years));
  }

  // Straight to the chosen printer, the rows in the order the list shows them.
  void print() {
    const std::vector<Sr3Row> rows = shown();
    bool ok = true;
    const report::Pages pages =
        unvsure3_pages(rows, sr3_average(rows), text::read_typed_date(tar1_->text(), &ok),
                       text::read_typed_date(tar2_->text(), &ok), QDate::currentDate());
    QPrinter& printer = ui::current_printer();
    // The printer is checked first, so nothing is sent when it already has a problem; a negative
    // result from printing counts as a failure too.
    if (!report::printer_problem(printer).isEmpty() || report::print_pages(pages, printer) < 0)
      ui::message(report::print_failure_text(printer));
  }

  RangeChoice ranges_;
  QLineEdit *tar1_ = nullptr, *tar2_ = nullptr;
  QLabel* kisi_ = nullptr;
  QLineEdit *ort_kis_ = nullptr, *ogun_ = nullptr, *oay_ = nullptr, *oyil_ = nullptr;
  Sr3Choice choice_;
  // Rows of the last fill, in reading order. Sorting and removing act on the list and not on this
  // vector, so shown() has to be used for what the user sees.
  std::vector<Sr3Row> built_;
};

}  // namespace

void unvsure3(frame::ScreenContext& context) {
  Unvsure3 s(context);
  s.exec();
}

}  // namespace lists
