/*
 * Builds the first-degree check list and gives it out on screen and as a sheet, a printed report
 * and a fixed-width text file. build_dtd reads the cadre rows of the chosen ranges, lets dtd_keeps
 * drop rows, sorts the rest and then has dtd_condition write the marks, for which a second query
 * over the service records may be needed. The resulting DtdRow list is the common input of the
 * sheet, report and text writers, so they run no query of their own. The Dtd screen turns its
 * fields and tick boxes into DtdParams, keeps the last build and hands the writers its rows in the
 * order shown. The rule boxes, their captions and the switches are tied together by position
 * alone.
 */
#include "promotions/first_degree.h"
#include "platform/ui/controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

#include "frame/lookups.h"
#include "frame/sonuc_export.h"
#include "person/person_list_frame.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/textfile/record_layout.h"
#include "platform/ui/prompt.h"
#include "promotions/list_names.h"
#include "promotions/list_report.h"
#include "promotions/promotion_rule.h"
#include "promotions/range_fields.h"
#include "promotions/screens.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace promotions {

namespace {

// An empty date counts as day 0, before every reference date.
bool on_or_before(const QDate& d, const QDate& ref) { return !d.isValid() || d <= ref; }

// A valid date that stands for "no date" in the cadre rows. isValid() does not catch it, so
// dtd_keeps has to compare with it separately.
const QDate no_date(1900, 1, 1);

}  // namespace

// The tests look only at the row and the parameters, and the first one that matches drops the row.
// ERH9 is not tested here: it needs the service records, which are read after the filtering, and
// it only adds a mark in dtd_condition.
bool dtd_keeps(const DtdCadre& c, const DtdParams& p) {
  const DtdSwitches& s = p.switches;
  // An empty ODE_TAR drops the row only while ERH5 is ticked, whereas an empty KAZ_TAR or a
  // 1900-01-01 in either date drops it whatever is ticked.
  if (s.ERH5 && !c.ODE_TAR.isValid()) return false;
  if (!c.KAZ_TAR.isValid()) return false;
  if (c.ODE_TAR == no_date || c.KAZ_TAR == no_date) return false;
  if (s.ERH1 && c.ODE_DER == 1 && c.ODE_KAD == 4 && c.KAZ_DER == 1 && c.KAZ_KAD == 4) return false;
  // An empty MEM_TAR counts as early, and so does an entry on MTAR itself. Only ERH2 and ERH3
  // depend on this; ERH1 and ERH4 drop their rows whatever the entry date.
  const bool early = on_or_before(c.MEM_TAR, p.MTAR);
  // Degree one apart at the same step: KAZ degree 2 step 4 against ODE degree 1 step 4 gives 2 - 1
  // = 1 and equal steps, so the row goes.
  if (s.ERH2 && early && c.KAZ_DER - c.ODE_DER == 1 && c.KAZ_KAD == c.ODE_KAD) return false;
  // Same degree with ODE three steps ahead: ODE step 5 and KAZ step 2 give 5 - 2 = 3 and the row
  // goes; a lead of 2 or 4 is not caught here.
  if (s.ERH3 && early && c.KAZ_DER == c.ODE_DER && c.ODE_KAD - c.KAZ_KAD == 3) return false;
  if (s.ERH4 && c.GOR_UNV == 103 && c.ODE_DER == 3 && c.ODE_KAD == 8 && c.KAZ_DER == 3 && c.KAZ_KAD == 8) return false;
  if ((s.ERH7 || s.ERH8) && !(c.ODE_KAD - c.KAZ_KAD > 3)) return false;
  return true;
}

// Marks 1 to 4 appear only when they hold, while 7 and 8 leave a "0" in their place, so the text
// varies in length. An early entrant with ODE degree 1 step 4 and KAZ degree 2 step 1 gets
// ".3400": marks 3 and 4 hold together, and the step gap of 3 is not above 3. Marks 1, 2 and 3
// exclude one another by their degree difference, so the text has at most six characters and fits
// the ten places dtd_line gives it.
QString dtd_condition(const DtdCadre& c, const DtdParams& p, bool left_by_79_80) {
  QString t = QStringLiteral(".");
  const bool early = on_or_before(c.MEM_TAR, p.MTAR);
  if (early && c.KAZ_DER - c.ODE_DER == 2) t += u'1';
  // The gap counts in both directions here, unlike the signed differences of the other marks: ODE
  // step 1 against KAZ step 7 holds as well as 7 against 1.
  if (early && c.KAZ_DER == c.ODE_DER && std::abs(c.ODE_KAD - c.KAZ_KAD) > 5) t += u'2';
  if (early && c.KAZ_DER - c.ODE_DER == 1 && c.ODE_KAD - c.KAZ_KAD == 3) t += u'3';
  if (early && c.ODE_DER == 1 && c.ODE_KAD == 4 && c.KAZ_DER == 2) t += u'4';
  // Mark 8 is mark 7 narrowed to equal degrees, so an 8 never stands without a 7. ODE degree 3
  // step 8 and KAZ degree 3 step 4 give "78"; with KAZ degree 4 step 4 the result is "70".
  const bool steps_apart = c.ODE_KAD - c.KAZ_KAD > 3;
  t += steps_apart ? u'7' : u'0';
  t += steps_apart && c.ODE_DER == c.KAZ_DER ? u'8' : u'0';
  if (p.switches.ERH9 && left_by_79_80) t += u'9';
  return t;
}

// An empty entry date gives a blank, as does an entry on the reference date itself; with 15
// October 1991 the first entry marked is that of the 16th.
QString dtd_k1(const QDate& mem_tar, const QDate& mtar) {
  return on_or_before(mem_tar, mtar) ? QString() : QStringLiteral("X");
}

namespace {

// The persons of the ranges whose last service-record row (by start date, then
// end date and reason) starts on or before `mtar` with reason 79 or 80, in one statement.
std::unordered_map<qint64, bool> left_by_79_80(db::Database& db, const DtdParams& p, int* code) {
  // The ranges are the same as in build_dtd, so one statement covers the listed persons without a
  // query for each. MAX(bas_tar) can match several rows of one person when start dates tie, which
  // is why the loop still has to pick one. A person without a dated service record gives no row
  // and is missing from the result.
  db::Cursor c = db.query(QStringLiteral(
      "SELECT s.sic_num, s.bas_tar, s.bit_tar, s.xseb_kod FROM sicoz s JOIN fpkad p ON p.sic_num = s.sic_num "
      "WHERE p.kad_unv >= :unv1 AND p.kad_unv <= :unv2 AND p.kad_ana >= :fak1 AND p.kad_ana <= :fak2 "
      "AND s.bas_tar = (SELECT MAX(x.bas_tar) FROM sicoz x WHERE x.sic_num = s.sic_num)"),
      {{":unv1", p.UNV1}, {":unv2", p.UNV2}, {":fak1", p.FAK1}, {":fak2", p.FAK2}});
  struct Last {
    QDate start, end;
    int reason = 0;
  };
  // One entry per registry number; a person who holds several cadre rows in the ranges comes back
  // repeatedly from the join and still ends up with one entry.
  std::unordered_map<qint64, Last> last;
  int st;
  while ((st = c.next()) == db::status::ok) {
    const Last row{c.date_at(1), c.date_at(2), int(c.int_at(3))};
    auto [it, added] = last.emplace(c.int_at(0), row);
    // Rows of one start date: the later end (an open one first), then the higher reason.
    auto later = [](const Last& a, const Last& b) {
      if (a.end != b.end) return !b.end.isValid() || (a.end.isValid() && a.end > b.end);
      return a.reason > b.reason;
    };
    if (!added && later(row, it->second)) it->second = row;
  }
  // Reaching the end of the data is the normal finish and is reported as ok; another status goes
  // to the caller unchanged.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  std::unordered_map<qint64, bool> out;
  // Only the last row counts: a person with reason 79 in an earlier row and a different reason in
  // the last one gets false.
  for (const auto& [sic, l] : last)
    out.emplace(sic, on_or_before(l.start, p.MTAR) && (l.reason == 79 || l.reason == 80));
  return out;
}

}  // namespace

// The rows come back even when a statement fails, holding what was read up to then, so the caller
// has to look at `code` before taking the list as complete.
std::vector<DtdRow> build_dtd(db::Database& db, const frame::CodeLists* lists, const DtdParams& params, qint64* read,
                              int* code, const std::function<void(qint64, qint64)>& added) {
  ListNames names(db, lists);
  // The loop below reads the columns by position, so a column added in the middle shifts the
  // indexes after it. The LEFT JOIN keeps cadre rows that have no person row; column 17,
  // n.sic_num, is null for them and the name becomes "---". Both ends of each range are included.
  db::Cursor c = db.query(QStringLiteral(
      "SELECT p.sic_num, p.kad_unv, p.gor_unv, p.kad_ana, p.kad_alt, p.kad_abd, p.kad_der, p.mem_tar, "
      "p.ode_der, p.ode_kad, p.ode_tar, p.kaz_der, p.kaz_kad, p.kaz_tar, p.eme_der, p.eme_kad, p.eme_tar, "
      "n.sic_num, n.per_adi, n.soy_adi FROM fpkad p LEFT JOIN pnk n ON n.sic_num = p.sic_num "
      "WHERE p.kad_unv >= :unv1 AND p.kad_unv <= :unv2 AND p.kad_ana >= :fak1 AND p.kad_ana <= :fak2"),
      {{":unv1", params.UNV1}, {":unv2", params.UNV2}, {":fak1", params.FAK1}, {":fak2", params.FAK2}});
  // Holds the raw cadre values beside the finished texts, because dtd_condition runs only after
  // the reading and needs the numbers that DtdRow keeps just as text.
  struct Kept {
    // std::array compares element by element from the left, so {5, 1, 0, 900} sorts before {5, 2,
    // 0, 100}: the registry number decides only when the three unit codes are equal.
    std::array<qint64, 4> order;  // KAD_ANA, KAD_ALT, KAD_ABD, SIC_NUM
    DtdCadre cadre;
    DtdRow row;
  };
  std::vector<Kept> kept;
  qint64 seen = 0;
  int st;
  while ((st = c.next()) == db::status::ok) {
    // Counted ahead of the rules, so `read` includes the rows they drop.
    ++seen;
    DtdCadre k;
    k.GOR_UNV = int(c.int_at(2));
    k.MEM_TAR = c.date_at(7);
    k.ODE_DER = int(c.int_at(8));
    k.ODE_KAD = int(c.int_at(9));
    k.ODE_TAR = c.date_at(10);
    k.KAZ_DER = int(c.int_at(11));
    k.KAZ_KAD = int(c.int_at(12));
    k.KAZ_TAR = c.date_at(13);
    // The rules come before the name lookups and text building, so a dropped row costs neither.
    if (!dtd_keeps(k, params)) continue;
    DtdRow r;
    r.SIC_NUM = c.int_at(0);
    r.K1 = dtd_k1(k.MEM_TAR, params.MTAR);
    r.UNV_ADI = names.title(int(c.int_at(1)));
    // The cut at 31 characters matches the width of the name field in dtd_line.
    r.AD_SOY = c.is_null(17) ? QStringLiteral("---") : frame::person_full_name(c.text_at(18, 45), c.text_at(19, 45)).left(31);
    r.HIZ_ADI = names.unit(int(c.int_at(3)));
    r.MEM_TAR = k.MEM_TAR;
    r.KAD_DER = int(c.int_at(6));
    r.ODE = degree_step_text(k.ODE_DER, k.ODE_KAD);
    r.ODE_TAR = k.ODE_TAR;
    r.KAZ = degree_step_text(k.KAZ_DER, k.KAZ_KAD);
    r.KAZ_TAR = k.KAZ_TAR;
    r.EME = degree_step_text(int(c.int_at(14)), int(c.int_at(15)));
    r.EME_TAR = c.date_at(16);
    kept.push_back({{c.int_at(3), c.int_at(4), c.int_at(5), r.SIC_NUM}, k, std::move(r)});
  }
  int result = st == db::status::end_of_data ? db::status::ok : st;
  // In cadre-unit order; the registry number makes the order one on both engines.
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.order < b.order; });
  std::unordered_map<qint64, bool> left;
  // The service records are read only if the first statement ended well, ERH9 is ticked and
  // something is listed. The call overwrites `result`, so a failure of this second statement
  // reaches `code` too.
  if (result == db::status::ok && params.switches.ERH9 && !kept.empty()) left = left_by_79_80(db, params, &result);
  std::vector<DtdRow> out;
  out.reserve(kept.size());
  for (Kept& k : kept) {
    // A person missing from the map counts as not having left, which also covers the case where
    // the second query was not run.
    const auto it = left.find(k.row.SIC_NUM);
    k.row.KOSUL = dtd_condition(k.cadre, params, it != left.end() && it->second);
    out.push_back(std::move(k.row));
    // Reading is over by now, so the first argument is already the final count: with 500 rows read
    // and 3 listed the calls are (500, 1), (500, 2) and (500, 3).
    if (added) added(seen, qint64(out.size()));
  }
  if (read) *read = seen;
  if (code) *code = result;
  return out;
}

namespace {

QString dmy(const QDate& d) { return textfile::date_dmy(d); }

}  // namespace

sheet::Workbook dtd_sheet(const std::vector<DtdRow>& rows, const QDate& today) {
  sheet::Workbook book;
  book.set_caption(QStringLiteral("1 DERECE ALANLAR LİSTESİ"));
  sheet::Worksheet& ws = book.sheet(1);
  // Rows 1 to 3 hold the titles and heads and the list starts in row 4, so 10 rows end in row 13.
  // An empty list gives 3, one less than the first list row; ranges that start at row 4 must
  // therefore be guarded, by std::max or by a test for an empty list.
  const int last = int(rows.size()) + 3;
  using sheet::HAlign;
  ws.page().orientation = sheet::Orientation::Landscape;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  ws.merge("A1:O1");
  ws.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  // The dated title goes into the merged E2:F2, where no list row reaches.
  ws.merge("E2:F2");
  ws.set(2, 5, QStringLiteral("1 DERECE ALANLAR LİSTESİ (") + text::day_month_year(today) + u')');
  ws.h_align("A1", HAlign::Center);
  ws.h_align("E2", HAlign::Center);
  ws.h_align("A3:P3", HAlign::Center);
  ws.h_align(sheet::Range(4, 7, std::max(last, 4), 16), HAlign::Center);
  // Columns 7, 9 and 11 hold the degree and step and get no head; the head of each pair stands
  // over its date in the column to the right.
  const std::pair<int, const char*> heads[] = {{1, "SİCİL"}, {2, "UNVAN"},  {3, "AD-SOYAD"}, {4, "KADRO BİRİMİ"},
                                               {5, "MEM-TAR"}, {6, "KD"},   {8, "ODE"},      {10, "KAZ"},
                                               {12, "EME"}};
  for (const auto& [col, text] : heads) ws.set(3, col, text);
  ws.border("A2:L2", sheet::Edge::Bottom);
  ws.border("A3:L3", sheet::Edge::Bottom);
  ws.font_name(sheet::Range(1, 1, last, 16), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, last, 16), 7);
  const std::pair<const char*, int> widths[] = {{"A1", 4}, {"B1", 14}, {"C1", 17}, {"D1", 17}, {"E1", 7}, {"F1", 3},
                                                {"G1", 3}, {"H1", 7},  {"I1", 3},  {"J1", 7},  {"K1", 3}, {"L1", 7}};
  for (const auto& [col, w] : widths) ws.column_width(col, w);
  // "@" is the spreadsheet text format. It keeps a degree and step pair from being taken for a
  // date or a number.
  if (!rows.empty())
    for (int col : {9, 7, 11}) ws.number_format(sheet::Range(4, col, last, col), QStringLiteral("@"));
  int at = 4;
  for (const DtdRow& r : rows) {
    ws.set(at, 1, QString::number(r.SIC_NUM));
    ws.set(at, 2, r.UNV_ADI);
    ws.set(at, 3, r.AD_SOY);
    ws.set(at, 4, r.HIZ_ADI);
    ws.set(at, 5, dmy(r.MEM_TAR));
    ws.set(at, 6, QString::number(r.KAD_DER));
    ws.set(at, 7, r.ODE);
    ws.set(at, 8, dmy(r.ODE_TAR));
    ws.set(at, 9, r.KAZ);
    ws.set(at, 10, dmy(r.KAZ_TAR));
    ws.set(at, 11, r.EME);
    ws.set(at, 12, dmy(r.EME_TAR));
    // A line on the left of each degree and step column separates the ODE, KAZ and EME pairs.
    for (int col : {7, 9, 11}) ws.border(sheet::Range(at, col, at, col), sheet::Edge::Left);
    ++at;
  }
  return book;
}

// Positions and heights are in the report's own units. The texts are cut to their column widths
// here, so a long name or title appears shorter on paper than in the sheet.
report::Pages dtd_report(const std::vector<DtdRow>& rows, const QDate& print_date) {
  using report::field_item;
  using report::text_item;
  report::Report r;
  r.font = report::Font{QStringLiteral("Times New Roman"), 8};
  const int width = r.page.body().width();
  const report::Font bold{QString(), 10, true};
  report::Band title;
  title.height = 1350;
  const char* lines[] = {"T. C.  VELMORA  ÜNİVERSİTESİ", "PERSONEL  DAİRE  BAŞKANLIĞI", "PERSONEL  KADEME  TERFİ  LİSTESİ"};
  for (int i = 0; i < 3; ++i)
    title.items.push_back(text_item(QRect(0, i * 200, width, 190), QString::fromUtf8(lines[i]), bold, Qt::AlignCenter));
  title.items.push_back(text_item(QRect(0, 650, 3000, 180), QStringLiteral("V.Ü.BİLGİ İŞLEM MERKEZİ")));
  // Only the place is set here; the date itself is passed under the same name, DOK_TAR, in the
  // paged_list call at the end.
  title.items.push_back(field_item(QRect(width - 1200, 650, 1200, 180), QStringLiteral("DOK_TAR"), {}, Qt::AlignRight | Qt::AlignVCenter));
  // The detail columns, left edge and width; the heads stand over them.
  const std::vector<ReportColumn> columns = {{"WSIC_NUM", 0, 650, "SİCİL NO"}, {"WAD_SOY", 680, 1350, "ADI"},
                                             {"WUNV_ADI", 2060, 1500, "ÜNVAN"},  {"WHIZ_ADI", 3590, 900, "BİRİMİ"},
                                             {"WKAD_DER", 4520, 300, "DER"},     {"WEME", 4850, 330, "EME"},
                                             {"WEME_TAR", 5180, 700, nullptr},   {"WKAZ", 5900, 330, "KAZ"},
                                             {"WKAZ_TAR", 6230, 700, nullptr},   {"WODE", 6950, 330, "ÖDE"},
                                             {"WODE_TAR", 7280, 700, nullptr}};
  const report::Band detail = column_bands(title, 1000, columns);
  title.items.push_back(report::line_item(QRect(0, 1250, width, 0)));
  // The keys repeat the field names in `columns`, so a renamed column has to be changed in both
  // places. The degree is written with two digits, 3 as "03".
  std::vector<report::Values> values;
  values.reserve(rows.size());
  for (const DtdRow& row : rows)
    values.push_back({{QStringLiteral("WSIC_NUM"), QString::number(row.SIC_NUM).left(9)},
                      {QStringLiteral("WAD_SOY"), row.AD_SOY.left(15)},
                      {QStringLiteral("WUNV_ADI"), row.UNV_ADI.left(18)},
                      {QStringLiteral("WHIZ_ADI"), row.HIZ_ADI.left(20).left(10)},
                      {QStringLiteral("WKAD_DER"), QStringLiteral("%1").arg(row.KAD_DER, 2, 10, QLatin1Char('0'))},
                      {QStringLiteral("WEME"), row.EME},
                      {QStringLiteral("WEME_TAR"), dmy(row.EME_TAR)},
                      {QStringLiteral("WKAZ"), row.KAZ},
                      {QStringLiteral("WKAZ_TAR"), dmy(row.KAZ_TAR)},
                      {QStringLiteral("WODE"), row.ODE},
                      {QStringLiteral("WODE_TAR"), dmy(row.ODE_TAR)}});
  return paged_list(r, title, {{QStringLiteral("DOK_TAR"), text::day_month_year(print_date)}}, detail,
                    values, dtd_lines_per_page, false);
}

// The twenty values must stay in step with the twenty fields of the layout, the empty ones being
// the gaps between columns. The fields take 157 places together and the padding fills the line to
// its full width. Registry number 123 becomes "00123" and two blanks, 123456 keeps one blank.
QString dtd_line(const DtdRow& r) {
  using textfile::Field;
  // The registry number takes five places and the two blanks after it; a sixth
  // digit takes one of those blanks, so every later field keeps its place.
  static const textfile::Layout layout{{Field::text(10), Field::text(2), Field::text(1), Field::text(2), Field::text(7),
                                        Field::text(31), Field::text(2), Field::text(30), Field::text(2), Field::text(30),
                                        Field::text(2), Field::text(10), Field::text(2), Field::text(4), Field::text(2),
                                        Field::text(4), Field::text(4), Field::text(4), Field::text(4), Field::text(4)}};
  return layout
      .format({r.KOSUL, {}, r.K1, {}, QString::number(r.SIC_NUM).rightJustified(5, u'0'), r.AD_SOY, {}, r.UNV_ADI, {},
               r.HIZ_ADI, {}, dmy(r.MEM_TAR), {}, QString::number(r.KAD_DER), {}, r.ODE, {}, r.KAZ, {}, r.EME})
      .leftJustified(frame::sonuc_line_width, u' ', true);
}

namespace {

// The file starts with one blank line; then fixed records, each line its full width.
constexpr bool dtd_blank_first_line = true;
// export_dtd and the screen's export_text both pass these two constants, so the two ways of
// writing give files of the same form.
constexpr bool dtd_padded = true;

}  // namespace

textfile::Outcome export_dtd(const std::vector<DtdRow>& rows, const QString& folder, const QString& typed_name,
                             const textfile::ReplaceQuestion& replace) {
  QStringList lines;
  for (const DtdRow& r : rows) lines << dtd_line(r);
  return frame::export_sonuc_as(lines, folder, typed_name, replace, dtd_blank_first_line, dtd_padded);
}

namespace {

// There is no ERH6, so index 5 is ERH7. The names, the captions below and the flags array in
// Dtd::params() must keep one order, or a box would switch another rule than its caption says.
const char* const rule_names[] = {"ERH1", "ERH2", "ERH3", "ERH4", "ERH5", "ERH7", "ERH8", "ERH9"};
const char* const rule_captions[] = {
    "ode 1/4 , kaz 1/4 ise liste dışı",
    "mem_tar < mtar + 1 ve kaz_der - ode_der = 1 ve  kaz_kad - ode_kad = 0 ise liste dışı",
    "mem_tar < mtar + 1 ve kaz_der = ode_der ve ode_kad - kaz_kad = 3 ise liste dışı",
    "gor_unv = 103 ve ode_der = 3 ve ode_kad = 8 ve fpkad:kaz_der = 3 ve fpkad:kaz_kad = 8 ise liste dışı",
    "ode_tar = 0 veya  kaz_tar = 0 ise liste dışı",
    "ode_der - kaz_der = 2   ise listede çıksın ( 7 )",
    "ode_der = kaz_der AND ode_kad - kaz_kad > 3   ise listede çıksın  ( 8 )",
    "mem_tar önce sicil özetinde 79 ve 80 kodu olanları ele  ( 9 )"};

// The order has to match the values filled in Dtd::run_build. The unnamed columns after ODE, KAZ
// and EME hold their dates, and the first one holds the condition text.
std::vector<person::PersonListColumn> dtd_columns() {
  using ui::column;
  return {{column(QString(), 8)},
          {column("K1", 2)},
          {column("SICIL", 7, Qt::AlignRight)},
          {column("UNVAN", 20)},
          {column("    ADI-SOYADI", 24)},
          {column("BİRİM", 20)},
          {column("MEM_TAR", 10, Qt::AlignLeft, QStringLiteral("d06"))},
          {column("DER", 4, Qt::AlignRight)},
          {column("ODE", 5)},
          {column(QString(), 10, Qt::AlignLeft, QStringLiteral("d06"))},
          {column("KAZ", 5)},
          {column(QString(), 10, Qt::AlignLeft, QStringLiteral("d06"))},
          {column("EME", 5)},
          {column(QString(), 10, Qt::AlignLeft, QStringLiteral("d06"))},
          {ui::unsorted(column(QString(), 2))}};
}

// The list widget may reorder its rows, while built_ stays in build order. Each list row therefore
// carries its index in built_, through which shown() finds the full DtdRow again for printing and
// export.
class Dtd : public person::PersonListScreen {
 public:
  Dtd(const person::PersonListDecl& decl, frame::ScreenContext& context) : PersonListScreen(decl, context) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    const QString ad = QStringLiteral("AD"), kod = QStringLiteral("KOD");
    fak1_ = range_bound(this, "FAK_ADI1", "FAK1", lists ? &lists->FAKQ : nullptr, ad, kod);
    fak2_ = range_bound(this, "FAK_ADI2", "FAK2", lists ? &lists->FAKQ : nullptr, ad, kod);
    unv1_ = range_bound(this, "UNV_ADI1", "UNV1", lists ? &lists->UNVQ : nullptr, ad, kod);
    unv2_ = range_bound(this, "UNV_ADI2", "UNV2", lists ? &lists->UNVQ : nullptr, ad, kod);
    auto* grid = new QGridLayout;
    const std::pair<const char*, std::pair<RangeBound*, RangeBound*>> ranges[] = {{"Birim ....", {&fak1_, &fak2_}},
                                                                                   {"Ünvan ....", {&unv1_, &unv2_}}};
    int line = 0;
    for (const auto& [label, bounds] : ranges) {
      grid->addWidget(new QLabel(QString::fromUtf8(label), this), line, 0);
      grid->addWidget(bounds.first->drop, line, 1);
      grid->addWidget(bounds.first->code, line, 2);
      grid->addWidget(bounds.second->drop, line, 3);
      grid->addWidget(bounds.second->code, line, 4);
      ++line;
    }
    // From the first entry after the lists' blank row to their last.
    fak1_.choose(1);
    fak2_.choose(fak2_.drop->count() - 1);
    unv1_.choose(1);
    unv2_.choose(unv2_.drop->count() - 1);
    // The starting date is the same as the default of DtdParams::MTAR; the two are written
    // separately.
    mtar_ = ui::date_entry(this, QStringLiteral("MTAR"), QDate(1991, 10, 15));
    grid->addWidget(new QLabel(QStringLiteral("mtar ..."), this), line, 0);
    grid->addWidget(mtar_, line, 1);
    filter_area()->addLayout(grid);
    auto* rules = new QGridLayout;
    // Two columns of four, filled downwards: box 5 goes to row 1, column 1. All the rules start
    // ticked.
    for (int i = 0; i < 8; ++i) {
      auto* box = new QCheckBox(QString::fromUtf8(rule_captions[i]), this);
      box->setObjectName(QString::fromLatin1(rule_names[i]));
      box->setChecked(true);
      rules_[size_t(i)] = box;
      rules->addWidget(box, i % 4, i / 4);
    }
    filter_area()->addLayout(rules);

    disket_ = new frame::SonucChoice(this, QString(), 1,
                                     {.name_label = QStringLiteral("Dosya Adı"), .a = QStringLiteral("A:/"), .c = QStringLiteral("C:/")});
    button_row()->insertWidget(0, disket_);
    add_button(QStringLiteral("YAZDIR"), QStringLiteral("Yazdır"), [this] { print(); });
    add_button(QStringLiteral("BDISKET"), QStringLiteral("Diskete"), [this] { export_text(); });
    if (QPushButton* close = findChild<QPushButton*>(QStringLiteral("BCIKIS"))) close->setObjectName(QStringLiteral("BIPTAL"));
  }

  bool dates_read() { return ui::DateField::read_all({mtar_}); }
  DtdParams params() const {
    DtdParams p;
    p.FAK1 = fak1_.value();
    p.FAK2 = fak2_.value();
    p.UNV1 = unv1_.value();
    p.UNV2 = unv2_.value();
    p.MTAR = mtar_->date();
    // Same order as rule_names, since rules_[i] was created from that table.
    bool* flags[] = {&p.switches.ERH1, &p.switches.ERH2, &p.switches.ERH3, &p.switches.ERH4,
                     &p.switches.ERH5, &p.switches.ERH7, &p.switches.ERH8, &p.switches.ERH9};
    for (size_t i = 0; i < 8; ++i) *flags[i] = rules_[i]->isChecked();
    return p;
  }

  // Replaces built_ as a whole, so list rows from an earlier build must not be used with it
  // afterwards.
  std::vector<person::PersonListRow> run_build(int* code) {
    built_ = build_dtd(context().db, context().state.code_lists.get(), params(), &read_, code);
    std::vector<person::PersonListRow> out;
    out.reserve(built_.size());
    for (size_t i = 0; i < built_.size(); ++i) {
      const DtdRow& r = built_[i];
      person::PersonListRow row;
      row.sic_num = r.SIC_NUM;
      // The values outnumber the columns by one: the index into built_ comes last, with no column
      // of its own. shown() takes it with last(), so nothing may be added after it.
      row.values = {r.KOSUL, r.K1, QString::number(r.SIC_NUM), r.UNV_ADI, r.AD_SOY, r.HIZ_ADI, r.MEM_TAR,
                    QString::number(r.KAD_DER), r.ODE, r.ODE_TAR, r.KAZ, r.KAZ_TAR, r.EME, r.EME_TAR, QString(),
                    qint64(i)};
      out.push_back(std::move(row));
    }
    return out;
  }
  qint64 read() const { return read_; }

  // The listed rows in the order shown.
  std::vector<DtdRow> shown() const {
    // Follows shown_rows(), so the printout, the sheet and the text file come out in the order the
    // clerk sees.
    std::vector<DtdRow> out;
    for (const person::PersonListRow& r : shown_rows()) out.push_back(built_[size_t(r.values.last().toLongLong())]);
    return out;
  }

 private:
  void print() { report::gorme(dtd_report(shown(), QDate::currentDate()), this); }

  void export_text() {
    QStringList lines;
    for (const DtdRow& r : shown()) lines << dtd_line(r);
    frame::sonuc_to_chosen(lines, *disket_, QStringLiteral("İşlem Tamamlandı"), dtd_blank_first_line, {}, dtd_padded);
  }

  RangeBound fak1_, fak2_, unv1_, unv2_;
  ui::DateField* mtar_ = nullptr;
  std::array<QCheckBox*, 8> rules_{};
  frame::SonucChoice* disket_ = nullptr;
  std::vector<DtdRow> built_;
  // Stays 0 until the first build; the caption under the list shows it as the count of rows read.
  qint64 read_ = 0;
};

person::PersonListDecl dtd_declaration() {
  person::PersonListDecl d;
  d.title = QStringLiteral("KADEME TERFİSİ KONTROL LİSTESİ ( 18 - dtd)");
  d.list_name = QStringLiteral("LST");
  d.columns = dtd_columns();
  d.find_label = QStringLiteral("BKABUL");
  d.find_text = QStringLiteral("Kabul");
  d.close_text = QStringLiteral("İptal");
  d.photo = false;
  d.progress_wrap = 60;
  // The casts to Dtd in these hooks hold only because dtd() uses this declaration for a Dtd
  // screen; with another PersonListScreen they would be undefined behaviour.
  d.search = [](person::PersonListScreen& s, int* code) { return static_cast<Dtd&>(s).run_build(code); };
  d.may_search = [](person::PersonListScreen& s) { return static_cast<Dtd&>(s).dates_read(); };
  d.sheet = [](person::PersonListScreen& s) { return dtd_sheet(static_cast<Dtd&>(s).shown(), QDate::currentDate()); };
  d.sheet_file = QStringLiteral("dtd");
  d.size = QSize(1250, 680);
  return d;
}

}  // namespace

bool ask_to_replace(const QString& path) { return frame::ask_to_replace(path); }

void dtd(frame::ScreenContext& context) {
  person::PersonListDecl decl = dtd_declaration();
  // The caption hook has to be in the declaration before the screen exists, so it captures this
  // pointer by reference and shows 0 read rows until it is set. The pointer is declared ahead of
  // the screen and therefore outlives it.
  Dtd* built = nullptr;
  // The caption after a build: rows read, " - ", rows listed.
  decl.count_caption = [&built](const std::vector<person::PersonListRow>& rows) {
    return QString::number(built ? built->read() : 0) + QStringLiteral(" - ") + QString::number(rows.size());
  };
  Dtd screen(decl, context);
  // From here on the caption can show both counts, for example "500 - 12" for 500 cadre rows read
  // and 12 listed.
  built = &screen;
  screen.exec();
}

}  // namespace promotions
