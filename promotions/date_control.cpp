/*
 * Lists the people whose step-promotion dates fall inside a span of months, on a search screen
 * with three outputs: a spreadsheet, a printed report and a text export. The screen turns its
 * fields into parameters, the query builds full rows from them, and the screen keeps those rows
 * beside the thinner rows of the visible list. Every output maps the visible rows back to the kept
 * ones. The report and the text export first reduce them to service lines, using the parameters of
 * that same search. A search has to run before there is anything to output, and the period is
 * checked before it starts.
 */
#include "promotions/date_control.h"
#include "platform/ui/controls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "frame/lookups.h"
#include "frame/periods.h"
#include "frame/sonuc_export.h"
#include "person/person_list_frame.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/sys/settings.h"
#include "platform/textfile/record_layout.h"
#include "platform/ui/prompt.h"
#include "promotions/first_degree.h"
#include "promotions/list_fields.h"
#include "promotions/list_names.h"
#include "promotions/list_report.h"
#include "promotions/range_fields.h"
#include "platform/text/pictures.h"

namespace promotions {

// Compares years first and months only within the same year, so the message quotes the pair that
// is out of order. A start of 5/2024 with an end of 3/2024 gives "3 < 5  olamaz"; equal months
// pass. An empty result means the period can be used.
QString tekoli_period_problem(const MonthYear& start, const MonthYear& end) {
  auto refusal = [](int e, int s) { return QString::number(e) + QStringLiteral(" < ") + QString::number(s) + QStringLiteral("  olamaz"); };
  if (end.year < start.year) return refusal(end.year, start.year);
  if (end.year == start.year && end.month < start.month) return refusal(end.month, start.month);
  return {};
}

// Turns a date into a running month number, so both ends are inclusive and the day does not count.
// December 2023 is 24288 and January 2024 is 24289, which makes a span across the new year one
// unbroken range. For 1/2024 to 3/2024 the limits are 24289 and 24291, and 31 March gives 24291
// and is still inside. This numbering relies on months from 1 to 12.
bool in_period(const QDate& d, const MonthYear& start, const MonthYear& end) {
  if (!d.isValid()) return false;
  const int at = d.year() * 12 + d.month();
  return at >= start.year * 12 + start.month && at <= end.year * 12 + end.month;
}

namespace {

// The dates the choice tests, in the order EM, KHA, GA.
std::vector<QDate> tested_dates(const TekoliRow& r, TrackDates choice) {
  // The order of the full list matters: service_lines takes the first date that falls in the
  // period, so an earlier entry wins over a later one.
  switch (choice) {
    case TrackDates::retirement: return {r.EME_TAR};
    case TrackDates::acquired: return {r.KAZ_TAR};
    case TrackDates::payment: return {r.ODE_TAR};
    case TrackDates::all: break;
  }
  return {r.EME_TAR, r.KAZ_TAR, r.ODE_TAR};
}

// The parameters come degree first but the text puts the step first: degree 7, step 2 gives "2/7".
// The text is cut at five characters.
QString step_degree(qint64 degree, qint64 step) { return (QString::number(step) + u'/' + QString::number(degree)).left(5); }

}  // namespace

// Filters in two stages: SQL narrows by title and unit codes with inclusive bounds, then the loop
// drops records by list mark and by date. If the cursor fails midway, the rows gathered so far are
// still returned, so a caller has to look at the code to know whether the list is complete.
std::vector<TekoliRow> build_tekoli(db::Database& db, const frame::CodeLists* lists, const TekoliParams& params, int* code,
                                    qint64* read) {
  ListNames names(db, lists);
  // The reads below go by position in this SELECT, from 0 for p.sic_num to 22 for n.soy_adi. A
  // column added or moved here shifts the indexes in the loop. The left join keeps cadre records
  // that have no person record.
  db::Cursor c = db.query(QStringLiteral(
      "SELECT p.sic_num, p.trf_lst, p.kad_unv, p.gor_unv, p.kad_ana, p.kad_alt, p.kad_abd, p.gor_ana, p.gor_alt, "
      "p.gor_abd, p.eme_der, p.eme_kad, p.eme_tar, p.kaz_der, p.kaz_kad, p.kaz_tar, p.ode_der, p.ode_kad, p.ode_tar, "
      "p.mem_tar, n.sic_num, n.per_adi, n.soy_adi FROM fpkad p LEFT JOIN pnk n ON n.sic_num = p.sic_num "
      "WHERE p.kad_unv >= :unv1 AND p.kad_unv <= :unv2 AND p.kad_ana >= :fak1 AND p.kad_ana <= :fak2 "
      "ORDER BY p.sic_num"),
      {{":unv1", params.UNV1}, {":unv2", params.UNV2}, {":fak1", params.FAK1}, {":fak2", params.FAK2}});
  std::vector<TekoliRow> out;
  qint64 seen = 0;
  int st;
  while ((st = c.next()) == db::status::ok) {
    // Counted before the two skips, so the read count covers the records the query gave, not the
    // rows kept.
    ++seen;
    if (c.real_at(1) == 0) continue;  // not on the promotion lists
    TekoliRow r;
    r.EME_TAR = c.date_at(12);
    r.KAZ_TAR = c.date_at(15);
    r.ODE_TAR = c.date_at(18);
    const std::vector<QDate> dates = tested_dates(r, params.dates);
    // One matching date is enough to keep the person. The test runs as soon as the three dates are
    // read, so names and units are looked up only for rows that stay.
    if (std::none_of(dates.begin(), dates.end(), [&](const QDate& d) { return in_period(d, params.start, params.end); }))
      continue;
    r.SIC_NUM = c.int_at(0);
    // A null n.sic_num means the join found no person, and the row then shows dashes instead of a
    // name.
    r.AD_SOY = c.is_null(20) ? QStringLiteral("---") : frame::person_full_name(c.text_at(21, 45), c.text_at(22, 45)).left(30);
    r.KAD_UNV = names.title(int(c.int_at(2)));
    r.GOR_UNV = names.title(int(c.int_at(3)));
    r.KAD_BIR = names.units(int(c.int_at(4)), int(c.int_at(5)), int(c.int_at(6))).sub;
    r.GOR_BIR = names.units(int(c.int_at(7)), int(c.int_at(8)), int(c.int_at(9))).sub;
    r.EME = step_degree(c.int_at(10), c.int_at(11));
    r.KAZ = step_degree(c.int_at(13), c.int_at(14));
    r.ODE = step_degree(c.int_at(16), c.int_at(17));
    r.MEM_TAR = c.date_at(19);
    out.push_back(std::move(r));
  }
  // Running out of records is the normal end of the loop and is reported as ok; any other status
  // goes to the caller unchanged.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  if (read) *read = seen;
  return out;
}

// Gives one line per row, in the same order. The parameters must be those the rows were built
// with, because they decide which date is printed. With a different period a row may match
// nothing, and its date then stays unset.
std::vector<ServiceLine> service_lines(const std::vector<TekoliRow>& rows, const TekoliParams& params) {
  std::vector<ServiceLine> out;
  out.reserve(rows.size());
  for (const TekoliRow& r : rows) {
    ServiceLine l{r.AD_SOY, r.KAD_UNV, {}, {}, r.KAD_BIR};
    for (const QDate& d : tested_dates(r, params.dates))
      if (in_period(d, params.start, params.end)) {
        // The first match ends the search. With all dates chosen and a period of 1/2024 to 3/2024,
        // an EME_TAR of 10.06.2024 is passed over and a KAZ_TAR of 15.02.2024 is taken, even if
        // ODE_TAR also fits.
        l.TARIH = d;
        break;
      }
    // The duration runs from MEM_TAR to the date just chosen, not to today, so it has to follow
    // the loop.
    l.HIZ_SUR = frame::duration_text(r.MEM_TAR, l.TARIH).left(20);
    out.push_back(std::move(l));
  }
  return out;
}

// Rows 1 and 2 hold the titles, row 3 the column heads, and the list starts at row 4. The font
// range therefore ends at n + 3, the last list row.
sheet::Workbook tekoli_sheet(const std::vector<TekoliRow>& rows, const QDate& today) {
  using sheet::Edge;
  using sheet::HAlign;
  using sheet::Range;
  sheet::Workbook book;
  book.set_caption(QStringLiteral("TERFİ TARİHLERİ KONTROL LİSTESİ"));
  sheet::Worksheet& ws = book.sheet(1);
  const int n = int(rows.size());
  ws.font_name(Range(1, 1, n + 3, 12), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, n + 3, 12), 7);
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = false;
  ws.page().center_vertically = false;
  const std::pair<const char*, sheet::Measure> widths[] = {{"A1", 4},     {"B1", 14}, {"C1", "7,5"}, {"D1", "7,5"},
                                                           {"E1", 11},    {"F1", 18}, {"G1", 3},     {"H1", "6,7"},
                                                           {"I1", 3},     {"J1", "6,7"}, {"K1", 3},  {"L1", "6,7"}};
  for (const auto& [col, w] : widths) ws.column_width(col, w);
  ws.font_size("A1:L2", 8);
  ws.bold("A1:L2");
  ws.row_height(1, "14");
  ws.merge("A1:J1");
  ws.h_align("A1:J1", HAlign::Center);
  ws.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  ws.row_height(2, "14");
  ws.merge("A2:J2");
  ws.h_align("A2:J2", HAlign::Center);
  ws.set(2, 1, "TERFİ TARİHLERİ KONTROL LİSTESİ");
  ws.merge("K2:L2");
  ws.h_align("K2:L2", HAlign::Right);
  ws.set(2, 11, text::day_month_year(today));
  ws.border("A2:L2", Edge::Bottom);
  // The column edges of the heading and of every list row.
  auto edges = [&ws](int row) {
    // Columns 8, 10 and 12 get no left edge, so each step/degree text shares one box with the date
    // to its right. The heads EME, KAZ and ODE stand over the date half of each pair.
    for (int col : {1, 2, 3, 4, 5, 6, 7, 9, 11}) ws.border(Range(row, col, row, col), Edge::Left);
    ws.border(Range(row, 12, row, 12), Edge::Right);
  };
  ws.row_height(3, "14");
  edges(3);
  const std::pair<int, const char*> heads[] = {{1, "SİCİL"},   {2, "AD-SOYAD"}, {3, "KAD_UNV"}, {4, "GOR_UNV"}, {5, "KAD_YER"},
                                               {6, "GOR_YER"}, {8, "EME"},      {10, "KAZ"},    {12, "ODE"}};
  for (const auto& [col, text] : heads) ws.set(3, col, text);
  ws.border("A3:L3", Edge::Bottom);
  int at = 4;
  for (const TekoliRow& r : rows) {
    // "@" is the text format. Without it a spreadsheet may read a value such as 2/7 as a date.
    for (int col : {7, 9, 11}) ws.number_format(Range(at, col, at, col), QStringLiteral("@"));
    for (int col : {8, 10, 12}) ws.h_align(Range(at, col, at, col), HAlign::Right);
    edges(at);
    const QString dmy[] = {textfile::date_dmy(r.EME_TAR), textfile::date_dmy(r.KAZ_TAR), textfile::date_dmy(r.ODE_TAR)};
    ws.set(at, 1, r.SIC_NUM);
    const QString texts[] = {r.AD_SOY, r.KAD_UNV, r.GOR_UNV, r.KAD_BIR, r.GOR_BIR, r.EME, dmy[0], r.KAZ, dmy[1], r.ODE, dmy[2]};
    // Column 1 is already filled with the number, so the eleven texts go to columns 2 to 12; their
    // order must follow the heads in row 3.
    for (int i = 0; i < 11; ++i) ws.set(at, i + 2, texts[i]);
    ++at;
  }
  // After the loop `at` is one past the last row: two people fill rows 4 and 5, and the line goes
  // under row 5. With no rows it falls on row 3, under the heads.
  ws.border(Range(at - 1, 1, at - 1, 12), Edge::Bottom);
  return book;
}

// The band items and the value lists meet by field name, so a name such as WTARIH has to be
// spelled alike in the columns and in the values.
report::Pages tekoli_report(const std::vector<ServiceLine>& lines, const QDate& print_date) {
  using report::field_item;
  using report::text_item;
  report::Report r;
  r.font = report::Font{QStringLiteral("MS Sans Serif"), 8};
  const int width = r.page.body().width();
  const report::Font bold{QString(), 10, true};
  report::Band title;
  title.height = 1000;
  title.items.push_back(text_item(QRect(0, 0, 3000, 190), QStringLiteral("T.C. "), bold, Qt::AlignCenter));
  title.items.push_back(text_item(QRect(0, 200, 3000, 190), QStringLiteral(" VELMORA  ÜNİVERSİTESİ"), bold, Qt::AlignCenter));
  title.items.push_back(field_item(QRect(width - 1200, 0, 1200, 190), QStringLiteral("DOK_TAR"), {}, Qt::AlignRight | Qt::AlignVCenter));
  // Each column starts 30 units after the previous one ends, as with 0 + 2300 and then 2330. The
  // last one takes whatever width the page body leaves after 7120, so widening an earlier column
  // means shifting those after it.
  const report::Band detail = column_bands(title, 650,
                                           {{"WAD_SOY", 0, 2300, "ADI - SOYADI"},
                                            {"WUNV_ADI", 2330, 1900, "ÜNVANI"},
                                            {"WTARIH", 4260, 800, "TARİH"},
                                            {"WHIZ_ADI", 5090, 2000, "ÇALIŞTIĞI BİRİM"},
                                            {"WHIZ_SUR", 7120, width - 7120, "HİZMET SÜRESİ"}});
  title.items.push_back(report::line_item(QRect(0, 900, width, 0)));
  std::vector<report::Values> values;
  values.reserve(lines.size());
  for (const ServiceLine& l : lines)
    values.push_back({{QStringLiteral("WAD_SOY"), l.AD_SOY.left(31)},
                      {QStringLiteral("WUNV_ADI"), l.UNV_ADI.left(25)},
                      {QStringLiteral("WTARIH"), textfile::date_dmy(l.TARIH)},
                      {QStringLiteral("WHIZ_ADI"), l.HIZ_ADI.left(30)},
                      {QStringLiteral("WHIZ_SUR"), l.HIZ_SUR.left(20)}});
  return paged_list(r, title, {{QStringLiteral("DOK_TAR"), text::day_month_year(print_date)}}, detail,
                    values, tekoli_lines_per_page, true);
}

// The text line puts the duration before the unit, the reverse of the printed report. The five
// fields are 30, 30, 10, 20 and 30 wide with two blanks as separator, and the value order must
// match the layout.
QString adsoy_line(const ServiceLine& l) {
  using textfile::Field;
  static const textfile::Layout layout{
      {Field::text(30), Field::text(30), Field::text(10), Field::text(20), Field::text(30)}, QStringLiteral("  ")};
  return layout.format({l.AD_SOY, l.UNV_ADI, textfile::date_dmy(l.TARIH), l.HIZ_SUR, l.HIZ_ADI});
}

// Takes the folder, target and replace question from the caller, while the screen's own button
// goes through sonuc_to_diskette. Both get their text from adsoy_lines, so the line format is the
// same either way.
textfile::Outcome export_adsoy(const std::vector<ServiceLine>& lines, const QString& work_folder, const QString& target,
                               const textfile::ReplaceQuestion& replace) {
  return frame::export_sonuc(adsoy_lines(lines), work_folder, target, replace);
}

QStringList adsoy_lines(const std::vector<ServiceLine>& lines) {
  QStringList text;
  for (const ServiceLine& l : lines) text << adsoy_line(l);
  return text;
}

namespace {

// These thirteen columns must stay in step with the values filled in run_build. The untitled ones
// at 6, 8 and 10 carry the step/degree texts, each just before its date.
std::vector<person::PersonListColumn> tekoli_columns() {
  using ui::column;
  return {{column("SICIL", 7, Qt::AlignRight, QStringLiteral("n7b"))},
          {column("AD - SOY", 20)},
          {column("KAD-UNV", 20)},
          {column("GOR-UNV", 20)},
          {column("KAD-BİR", 20)},
          {column("GOR-BİR", 20)},
          {column(QString(), 5)},
          {column("EME-TAR", 10, Qt::AlignLeft, QStringLiteral("d06"))},
          {column(QString(), 5)},
          {column("KAZ-TAR", 10, Qt::AlignLeft, QStringLiteral("d06"))},
          {column(QString(), 5)},
          {column("ODE-TAR", 10, Qt::AlignLeft, QStringLiteral("d06"))},
          {ui::unsorted(column(QString(), 2))}};
}

// Holds the last search in two members, the full rows and the parameters that produced them. They
// are replaced together in run_build, and the outputs read both.
class Tekoli : public person::PersonListScreen {
 public:
  Tekoli(const person::PersonListDecl& decl, frame::ScreenContext& context) : PersonListScreen(decl, context) {
    // The code lists may be absent, in which case the range fields get a null list.
    const frame::CodeLists* lists = context.state.code_lists.get();
    const QDate today = QDate::currentDate();
    auto* grid = new QGridLayout;
    bugun_ = ui::date_entry(this, QStringLiteral("BUGUN"), today);
    bugun_->setReadOnly(true);
    grid->addWidget(new QLabel(QStringLiteral("Bugün ..."), this), 0, 0);
    grid->addWidget(bugun_, 0, 1);
    const QString ad = QStringLiteral("AD"), kod = QStringLiteral("KOD");
    const QString mana = QStringLiteral("MANA"), ana = QStringLiteral("ANA_H");
    unv1_ = range_bound(this, "UNV_ADI1", "UNV1", lists ? &lists->UNVQ : nullptr, ad, kod);
    unv2_ = range_bound(this, "UNV_ADI2", "UNV2", lists ? &lists->UNVQ : nullptr, ad, kod);
    fak1_ = range_bound(this, "FAKADI1", "FAK1", lists ? &lists->ANAQ : nullptr, mana, ana);
    fak2_ = range_bound(this, "FAKADI2", "FAK2", lists ? &lists->ANAQ : nullptr, mana, ana);
    // The window opens on fixed bounds with the drop lists empty.
    const std::pair<RangeBound*, int> opening[] = {{&unv1_, 101}, {&unv2_, 300}, {&fak1_, 1}, {&fak2_, 50}};
    for (const auto& [b, v] : opening) {
      // The drop list is cleared first and the code written after it, so the number is what
      // remains in the field.
      b->drop->setCurrentIndex(-1);
      b->code->setText(QString::number(v));
      b->code->hide();
    }
    grid->addWidget(new QLabel(QStringLiteral("Ünvan ...."), this), 1, 0);
    grid->addWidget(unv1_.drop, 1, 1);
    grid->addWidget(unv2_.drop, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Birim ...."), this), 2, 0);
    grid->addWidget(fak1_.drop, 2, 1);
    grid->addWidget(fak2_.drop, 2, 2);
    // The opening period is January to December of the current year. The spin limits also keep
    // months within 1 to 12, which the month arithmetic of in_period needs.
    ay1_ = spin_field(this, "AY1", 1, 12, 1);
    yil1_ = spin_field(this, "YIL1", 1975, 2050, today.year());
    ay2_ = spin_field(this, "AY2", 1, 12, 12);
    yil2_ = spin_field(this, "YIL2", 1975, 2050, today.year());
    grid->addWidget(new QLabel(QStringLiteral("Terfi Tarihi (Ay-Yıl) ..."), this), 3, 0);
    auto* period = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(ay1_), static_cast<QWidget*>(yil1_), static_cast<QWidget*>(ay2_),
                       static_cast<QWidget*>(yil2_)})
      period->addWidget(w);
    period->addStretch(1);
    grid->addLayout(period, 3, 1, 1, 2);
    tar_ = new QButtonGroup(this);
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("Tarih"), this));
    const char* texts[] = {"Tümü", "Emeklilik", "Kazanılmış", "Ödemeye Esas"};
    for (int i = 0; i < 4; ++i) {
      auto* r = new QRadioButton(QString::fromUtf8(texts[i]), this);
      r->setObjectName(QStringLiteral("TAR%1").arg(i + 1));
      // The button ids 1 to 4 are cast straight to TrackDates in params(), so the order of these
      // texts must match the numbers of that enum.
      tar_->addButton(r, i + 1);
      dates->addWidget(r);
    }
    // One button is checked from the start and the group is exclusive, so checkedId() does not
    // return -1 for "none".
    tar_->button(1)->setChecked(true);
    dates->addStretch(1);
    grid->addLayout(dates, 4, 0, 1, 3);
    filter_area()->addLayout(grid);

    kisi_ = new QLabel(QStringLiteral("0"), this);
    kisi_->setObjectName(QStringLiteral("KISI"));
    button_row()->insertWidget(0, new QLabel(QStringLiteral("Kişi Sayısı .. :"), this));
    button_row()->insertWidget(1, kisi_);
    add_button(QStringLiteral("YAZDIR"), QStringLiteral("Yazdır"), [this] { print(); });
    add_button(QStringLiteral("BDISK"), QStringLiteral("Disket"), [this] { export_text(); });
    if (QPushButton* close = findChild<QPushButton*>(QStringLiteral("BCIKIS"))) close->setObjectName(QStringLiteral("BIPTAL"));
    // A refused period leaves the list as it was, so it is checked before the frame empties it.
    disconnect(find_button(), &QPushButton::clicked, this, nullptr);
    connect(find_button(), &QPushButton::clicked, this, [this] {
      const QString problem = tekoli_period_problem({ay1_->value(), yil1_->value()}, {ay2_->value(), yil2_->value()});
      if (!problem.isEmpty()) {
        ui::message(problem);
        return;
      }
      search();
    });
    // The date columns on light grey.
    list()->list()->background = [](int, int column) {
      return column == 7 || column == 9 || column == 11 ? QColor(0xF4, 0xF4, 0xF4) : QColor();
    };
  }

  TekoliParams params() const {
    TekoliParams p;
    p.UNV1 = unv1_.value();
    p.UNV2 = unv2_.value();
    p.FAK1 = fak1_.value();
    p.FAK2 = fak2_.value();
    p.start = {ay1_->value(), yil1_->value()};
    p.end = {ay2_->value(), yil2_->value()};
    p.dates = TrackDates(tar_->checkedId());
    return p;
  }

  // Runs as the declaration's search step. The count goes to 0 first, so an old number does not
  // stand while the query works, and is then set to the rows kept.
  std::vector<person::PersonListRow> run_build(int* code) {
    kisi_->setText(QStringLiteral("0"));
    // The parameters are stored rather than read again at output time. The user may change the
    // period after a search, and the print and the text export must still describe the rows on the
    // list.
    built_params_ = params();
    built_ = build_tekoli(context().db, context().state.code_lists.get(), built_params_, code);
    std::vector<person::PersonListRow> out;
    out.reserve(built_.size());
    for (size_t i = 0; i < built_.size(); ++i) {
      const TekoliRow& r = built_[i];
      person::PersonListRow row;
      row.sic_num = r.SIC_NUM;
      // The last value has no column: it is the row's index in built_, by which shown() finds the
      // full record. It must stay last, after the filler.
      row.values = {r.SIC_NUM, r.AD_SOY, r.KAD_UNV, r.GOR_UNV, r.KAD_BIR, r.GOR_BIR, r.EME, r.EME_TAR,
                    r.KAZ,     r.KAZ_TAR, r.ODE,   r.ODE_TAR, QString(), qint64(i)};
      out.push_back(std::move(row));
    }
    kisi_->setText(QString::number(out.size()));
    return out;
  }

  // Follows the rows of the list and fetches the full record for each. The full record is needed
  // because MEM_TAR, the start of the service duration, is not among the list values. The indexes
  // hold only for the latest build, since a new search replaces built_.
  std::vector<TekoliRow> shown() const {
    std::vector<TekoliRow> out;
    for (const person::PersonListRow& r : shown_rows()) out.push_back(built_[size_t(r.values.last().toLongLong())]);
    return out;
  }

 private:
  void print() { report::gorme(tekoli_report(service_lines(shown(), built_params_), QDate::currentDate()), this); }
  void export_text() {
    frame::sonuc_to_diskette(adsoy_lines(service_lines(shown(), built_params_)), ask_to_replace);
  }

  ui::DateField* bugun_ = nullptr;
  RangeBound unv1_, unv2_, fak1_, fak2_;
  QSpinBox *ay1_ = nullptr, *yil1_ = nullptr, *ay2_ = nullptr, *yil2_ = nullptr;
  QButtonGroup* tar_ = nullptr;
  QLabel* kisi_ = nullptr;
  TekoliParams built_params_;
  std::vector<TekoliRow> built_;
};

// The search and sheet callbacks cast the screen to Tekoli, so this declaration can be used only
// with that class.
person::PersonListDecl tekoli_declaration() {
  person::PersonListDecl d;
  d.title = QStringLiteral("TERFİ TARİHLERİ KONTROL LİSTESİ ( 35 - tekoli)");
  d.list_name = QStringLiteral("KIMLST");
  d.columns = tekoli_columns();
  d.find_label = QStringLiteral("BKABUL");
  d.find_text = QStringLiteral("BUL");
  // The frame's caption is left out because the screen adds its own count label, KISI, to the
  // button row.
  d.count_caption = nullptr;
  d.photo = false;
  d.search = [](person::PersonListScreen& s, int* code) { return static_cast<Tekoli&>(s).run_build(code); };
  d.sheet = [](person::PersonListScreen& s) { return tekoli_sheet(static_cast<Tekoli&>(s).shown(), QDate::currentDate()); };
  d.sheet_file = QStringLiteral("tekoli");
  d.size = QSize(1250, 620);
  return d;
}

}  // namespace

void tekoli(frame::ScreenContext& context) {
  // Declared before the screen, so it is destroyed after it and stays valid for as long as the
  // screen exists.
  person::PersonListDecl decl = tekoli_declaration();
  Tekoli screen(decl, context);
  screen.exec();
}

}  // namespace promotions
