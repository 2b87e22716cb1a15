/*
 * Builds four staff lists from the personnel tables and shapes them for output. Three of them
 * stream a joined SQL statement and read its columns by position, so a SELECT list and its reading
 * loop must change together; the fourth hands its conditions to the shared person register. The
 * two education lists get one row per education record and fold them into one row per person,
 * which works only because the rows arrive grouped by registry number with the latest graduation
 * last. Codes become names through a lookup helper made anew for each run. The finished rows then
 * go, separately from the reading, to printed pages, fixed-width text lines or a spreadsheet.
 */
#include "reports/headcount/staff_lists.h"

#include <unordered_map>

#include "frame/education_levels.h"
#include "frame/lookups.h"
#include "frame/session_values.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/text/pictures.h"
#include "platform/textfile/record_layout.h"
#include "schema/catalogue.h"

namespace headcount {

namespace {

// Names by code through the login's lists, each asked once per run.
class Names {
 public:
  Names(db::Database& db, const frame::CodeLists* lists) : display_(db, lists) {}
  const QString& title(int code) { return display_.title_name(code); }
  const QString& code_text(int group, int code) { return display_.code_text(group, code); }
  // Packs the three codes into one key, four decimal digits each for sub and department: main 12,
  // sub 3, department 4 gives 1200030004. Keys stay distinct as long as sub and department lie
  // between 0 and 9999. The returned reference stays good while further units are added, because
  // an unordered_map does not move its elements when it grows, but it must not outlive this
  // object.
  const frame::UnitNames& unit(int main, int sub = 0, int department = 0) {
    const qint64 k = (qint64(main) * 10000 + sub) * 10000 + department;
    auto it = units_.find(k);
    if (it == units_.end()) it = units_.emplace(k, display_.lookups().unit_name_path_simple(main, sub, department)).first;
    return it->second;
  }
  // Code 0 stands for no unit and gives an empty name without a lookup.
  QString main_unit(int main) { return main == 0 ? QString() : unit(main).main.left(30); }

 private:
  person::DisplayNames display_;
  std::unordered_map<qint64, frame::UnitNames> units_;
};

// The name the lists show, "---" for a cadre record without an identity row.
QString full_name(const db::Cursor& c, int sic_at) {
  // sic_at is the position of n.SIC_NUM, and the two name columns must follow it directly. The
  // statements here that use this put them at 1, 2 and 3. A null n.SIC_NUM means the left join
  // found no identity row.
  if (c.is_null(sic_at)) return QStringLiteral("---");
  return person::clip(frame::person_full_name(c.value(sic_at + 1).toString(), c.value(sic_at + 2).toString()));
}

// Rows in the order of registry number, then of graduation: the last row of a person is his latest.
const QString education_order = QStringLiteral(" ORDER BY p.SIC_NUM, ") + frame::education::graduation_order(QStringLiteral("e"));

// The left join keeps cadre records that have no identity row; their n columns come back null. The
// aliases p and n are fixed here and used by the statements and by the ordering.
QString cadre_with_names(db::Database& db) {
  return QStringLiteral("FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
}

// Running out of rows is the normal way for a reading loop to stop, so it is reported as ok. Other
// statuses pass through unchanged.
int finished(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

}  // namespace

// ---------------------------------------------------------------- egicindu

QString egicindu_statement(db::Database& db, const EgicinduChoice& choice) {
  // The basis columns are the program's own two names, never input.
  const QString unit = choice.unit_basis == 2 ? QStringLiteral("p.GOR_ANA") : QStringLiteral("p.KAD_ANA");
  // Any basis other than 2, including an unset 0, falls back to the KAD column.
  const QString title = choice.title_basis == 2 ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  // The inner join on education leaves out persons with no record between the two levels, and the
  // "latest" record is therefore the latest within that range. Both %1 and %2 occur twice, so the
  // same column is selected and filtered. The reading loop relies on this column order: 0 to 3
  // identity, 4 sex, 5 unit, 6 title, 7 to 11 education.
  QString sql = QStringLiteral(
                    "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, n.CIN_KOD, %1, %2, "
                    "e.EGI_KOD, e.BIT_TAR, e.OKU_ADI, e.FAK_ADI, e.BOL_ADI %3 "
                    "JOIN %4 e ON e.SIC_NUM = p.SIC_NUM AND e.EGI_KOD BETWEEN :egi1 AND :egi2 "
                    "WHERE %1 BETWEEN :fak1 AND :fak2 AND %2 BETWEEN :unv1 AND :unv2")
                    .arg(unit, title, cadre_with_names(db), db.table_ref(schema::Fegi::def()));
  // Only 1 and 2 narrow the list by sex. Null counts as 0 here, so persons without an identity row
  // drop out as soon as a sex is chosen. The same test must stand in egicindu_binds, or statement
  // and bound values no longer match.
  if (choice.sex == 1 || choice.sex == 2) sql += QStringLiteral(" AND COALESCE(n.CIN_KOD, 0) = :cin");
  return sql + education_order;
}

// Must be given the same choice as egicindu_statement, since :cin exists in the SQL only when the
// sex is 1 or 2.
db::Binds egicindu_binds(const EgicinduChoice& choice) {
  db::Binds b{{QStringLiteral(":egi1"), choice.level1}, {QStringLiteral(":egi2"), choice.level2},
              {QStringLiteral(":fak1"), choice.fak1},   {QStringLiteral(":fak2"), choice.fak2},
              {QStringLiteral(":unv1"), choice.unv1},   {QStringLiteral(":unv2"), choice.unv2}};
  if (choice.sex == 1 || choice.sex == 2) b.push_back({QStringLiteral(":cin"), choice.sex});
  return b;
}

// Holds one person at a time and writes him out when the registry number changes. Rows for 7, 7, 9
// flush person 7 on reading 9, and person 9 after the loop. `read` counts joined education rows,
// here 3, not persons. `code` and `read` may both be null.
std::vector<EgcqRow> egicindu_rows(db::Database& db, const frame::CodeLists* lists, const EgicinduChoice& choice,
                                   int* code, qint64* read) {
  Names names(db, lists);
  const QString prefixes[3] = {person::clip(choice.school), person::clip(choice.faculty),
                               person::clip(choice.department)};
  std::vector<EgcqRow> out;
  EgcqRow kept;
  int kept_unit = 0, kept_title = 0, kept_sex = 0;
  bool held = false;
  // Finishes the held person. The name lookups are left until here so that they are made only for
  // persons who stay in the list.
  auto flush = [&] {
    if (!held) return;
    held = false;
    const QString texts[3] = {kept.OKU_ADI, kept.FAK_ADI, kept.BOL_ADI};
    // The prefixes are compared with the latest record only, after folding. A person whose earlier
    // school matches but whose latest does not is left out; putting this test in the SQL would
    // instead pick his latest matching record. An empty prefix accepts everything, and the
    // comparison is case-sensitive.
    for (int i = 0; i < 3; ++i)
      if (!prefixes[i].isEmpty() && !texts[i].startsWith(prefixes[i])) return;
    kept.EGI = names.code_text(2, kept.EGI_KOD);
    kept.UNV_ADI = names.title(kept_title);
    kept.HIZ_ADI = names.main_unit(kept_unit);
    kept.CIN = names.code_text(9, kept_sex);
    out.push_back(std::move(kept));
  };
  db::Cursor c = db.stream(egicindu_statement(db, choice), egicindu_binds(choice));
  int st;
  qint64 rows = 0;
  while ((st = c.next()) == db::status::ok) {
    ++rows;
    const qint64 sic = c.int_at(0);
    if (held && sic != kept.SIC_NUM) flush();
    if (!held) {
      // The previous row was moved out by flush, so start from a fresh one rather than rely on
      // what the move left behind.
      kept = EgcqRow{};
      kept.SIC_NUM = sic;
      kept.ADSOY = full_name(c, 1);
      kept_sex = int(c.int_at(4));
      kept_unit = int(c.int_at(5));
      kept_title = int(c.int_at(6));
      held = true;
    }
    // The later row of the person replaces the earlier one.
    kept.EGI_KOD = int(c.int_at(7));
    kept.BIT_TAR = c.date_at(8);
    kept.OKU_ADI = c.value(9).toString().left(30);
    kept.FAK_ADI = c.value(10).toString().left(30);
    kept.BOL_ADI = c.value(11).toString().left(30);
  }
  // The last person has no following registry number to trigger his flush. This also runs when
  // reading stopped on an error, so the result can be partial and the caller has to look at
  // `code`.
  flush();
  if (code) *code = finished(st);
  if (read) *read = rows;
  return out;
}

// Each column gives key, left edge, width and heading. UNV starts at 680 and is 1500 wide, ending
// at 2180, just before ADSOY at 2200; widening one column means shifting those after it. The keys
// must match those in egicindu_print_rows. The layout is built on the first call and shared
// afterwards.
const person::ListPrintLayout& egicindu_print_layout() {
  static const person::ListPrintLayout layout = [] {
    person::ListPrintLayout l;
    l.title = QStringLiteral("EĞİTİM LİSTESİ");
    l.rows_per_page = egicindu_rows_per_page;
    l.page.orientation = QPageLayout::Landscape;
    l.columns = {{QStringLiteral("SIC"), 0, 650, QStringLiteral("SICIL")},
                 {QStringLiteral("UNV"), 680, 1500, QStringLiteral("ÜNVANI")},
                 {QStringLiteral("ADSOY"), 2200, 1750, QStringLiteral("ADI - SOYADI")},
                 {QStringLiteral("BIRIM"), 3980, 1700, QStringLiteral("BİRİM")},
                 {QStringLiteral("CIN"), 5700, 450, QStringLiteral("CIN")},
                 {QStringLiteral("TARIH"), 6170, 800, QStringLiteral("MEZ-TAR")},
                 {QStringLiteral("OKUL"), 7000, 1900, QStringLiteral("OKUL ADI")},
                 {QStringLiteral("BOLUM"), 8930, 1900, QStringLiteral("BOLUM ADI")}};
    return l;
  }();
  return layout;
}

std::vector<report::Values> egicindu_print_rows(const std::vector<EgcqRow>& rows) {
  std::vector<report::Values> out;
  out.reserve(rows.size());
  for (const EgcqRow& r : rows) {
    // The closing dot is added only to a valid date, so a missing one prints as blank and not as a
    // lone dot.
    const QString date = r.BIT_TAR.isValid() ? textfile::date_dmy(r.BIT_TAR) + QLatin1Char('.') : QString();
    // The registry number whole: a field of five would cut a six-digit one.
    out.push_back({{QStringLiteral("SIC"), QString::number(r.SIC_NUM)},
                   {QStringLiteral("UNV"), r.UNV_ADI.left(31)},
                   {QStringLiteral("ADSOY"), r.ADSOY.left(31)},
                   {QStringLiteral("BIRIM"), r.HIZ_ADI.left(31)},
                   {QStringLiteral("CIN"), r.CIN.left(5)},
                   {QStringLiteral("TARIH"), date},
                   {QStringLiteral("OKUL"), r.OKU_ADI.left(31)},
                   {QStringLiteral("BOLUM"), r.BOL_ADI.left(31)}});
  }
  return out;
}

// ---------------------------------------------------------------- egihiztr

QString egihiztr_statement(db::Database& db) {
  // Education is left joined here, so staff without any education record still appear. The
  // selected e.SIC_NUM is what lets the reader tell "no record" from a record with an empty
  // FAK_ADI.
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.GOR_UNV, p.GOR_ANA, p.MEM_TAR, p.KAD_DER, "
             "e.SIC_NUM, e.FAK_ADI %1 LEFT JOIN %2 e ON e.SIC_NUM = p.SIC_NUM "
             "WHERE p.GOR_UNV BETWEEN :unv1 AND :unv2 AND p.GOR_ANA BETWEEN :fak1 AND :fak2") .arg(cadre_with_names(db), db.table_ref(schema::Fegi::def())) +
         education_order;
}

// Folds directly into the last element of the result: a new registry number appends a row, and
// further rows of the same person only touch OGR_DUR. `read` counts joined rows, so a person with
// three education records adds 3 to it but one row to the list.
std::vector<EgihiztrRow> egihiztr_rows(db::Database& db, const frame::CodeLists* lists, int unv1, int unv2, int fak1,
                                       int fak2, int* code, qint64* read) {
  Names names(db, lists);
  std::vector<EgihiztrRow> out;
  db::Cursor c = db.stream(egihiztr_statement(db), {{QStringLiteral(":unv1"), unv1},
                                                    {QStringLiteral(":unv2"), unv2},
                                                    {QStringLiteral(":fak1"), fak1},
                                                    {QStringLiteral(":fak2"), fak2}});
  int st;
  qint64 rows = 0;
  while ((st = c.next()) == db::status::ok) {
    ++rows;
    const qint64 sic = c.int_at(0);
    // The empty test has to come first, as back() on an empty vector is undefined. Comparing with
    // the last row alone is enough because the statement sorts by registry number.
    if (out.empty() || out.back().SIC_NUM != sic) {
      EgihiztrRow r;
      r.SIC_NUM = sic;
      r.AD_SOY = full_name(c, 1);
      r.UNV_ADI = names.title(int(c.int_at(4)));
      r.HIZ_ADI = names.main_unit(int(c.int_at(5)));
      r.TARIH = c.date_at(6);
      r.KAD_DER = int(c.int_at(7));
      out.push_back(std::move(r));
    }
    // The faculty of the latest row read; blank without any.
    if (!c.is_null(8)) out.back().OGR_DUR = c.value(9).toString().left(30);
  }
  if (code) *code = finished(st);
  if (read) *read = rows;
  return out;
}

// Columns follow the same scheme of key, left edge, width and heading, with keys matching
// egihiztr_print_rows. Only the last column sets its own alignment, so its numbers line up on the
// right.
const person::ListPrintLayout& egihiztr_print_layout() {
  static const person::ListPrintLayout layout = [] {
    person::ListPrintLayout l;
    l.university = {QStringLiteral("T.C. "), QStringLiteral(" VELMORA  ÜNİVERSİTESİ")};
    l.print_date = false;
    l.rows_per_page = egihiztr_rows_per_page;
    l.row_height = 170;
    l.columns = {{QStringLiteral("AD"), 0, 1700, QStringLiteral("ADI - SOYADI")},
                 {QStringLiteral("UNV"), 1720, 1500, QStringLiteral("GÖREV ÜNVANI")},
                 {QStringLiteral("OGR"), 3240, 1500, QStringLiteral("ÖĞRENİM DURUMU")},
                 {QStringLiteral("BIRIM"), 4760, 1500, QStringLiteral("BİRİMİ")},
                 {QStringLiteral("TARIH"), 6280, 750, QStringLiteral("İŞE.BAŞ.TAR")},
                 {QStringLiteral("DER"), 7040, 440, QStringLiteral("DERECE"), Qt::AlignRight | Qt::AlignVCenter}};
    return l;
  }();
  return layout;
}

std::vector<report::Values> egihiztr_print_rows(const std::vector<EgihiztrRow>& rows) {
  std::vector<report::Values> out;
  out.reserve(rows.size());
  for (const EgihiztrRow& r : rows)
    out.push_back({{QStringLiteral("AD"), r.AD_SOY.left(31)},
                   {QStringLiteral("UNV"), r.UNV_ADI.left(30)},
                   {QStringLiteral("OGR"), r.OGR_DUR.left(30)},
                   {QStringLiteral("BIRIM"), r.HIZ_ADI.left(30)},
                   {QStringLiteral("TARIH"), textfile::date_dmy(r.TARIH)},
                   {QStringLiteral("DER"), QString::number(r.KAD_DER)}});
  return out;
}

QString egihiztr_line(const EgihiztrRow& r) {
  // Built in place: a file of every member of staff is thousands of these.
  static const QString gap = QStringLiteral("  ");
  QString line;
  // Four texts of 30 with a gap of 2 make 128, the date of 10 and its gap bring it to 140, and 4
  // remain for the KAD_DER number. Reserving this once avoids regrowing the string for each field.
  line.reserve(144);
  for (const QString* text : {&r.AD_SOY, &r.UNV_ADI, &r.OGR_DUR, &r.HIZ_ADI}) {
    line += textfile::fit_left(*text, 30);
    line += gap;
  }
  // The date field keeps a fixed width of 10 so that the number after it starts at the same
  // position in each line.
  line += textfile::fit_left(textfile::date_dmy(r.TARIH), 10);
  line += gap;
  line += textfile::whole_number(r.KAD_DER);
  return line;
}

QStringList egihiztr_lines(const std::vector<EgihiztrRow>& rows) {
  QStringList out;
  out.reserve(qsizetype(rows.size()));
  for (const EgihiztrRow& r : rows) out << egihiztr_line(r);
  return out;
}

// ---------------------------------------------------------------- maho2

QString maho2_statement(db::Database& db) {
  // Keeps a person when at least one of the three degrees is numerically below KAD_DER: with
  // KAD_DER 3 and degrees 3, 2, 3 the second one qualifies him. A null degree counts as 0 and so
  // lies below any positive KAD_DER. The brackets around the OR group are needed, since AND binds
  // tighter and the ranges would otherwise apply to the first comparison only.
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, p.KAD_DER, "
             "p.EME_DER, p.EME_KAD, p.KAZ_DER, p.KAZ_KAD, p.ODE_DER, p.ODE_KAD, p.EME_TAR, p.KAZ_TAR, p.ODE_TAR %1 "
             "WHERE p.KAD_ANA BETWEEN :fak1 AND :fak2 AND p.KAD_UNV BETWEEN :unv1 AND :unv2 AND "
             "(COALESCE(p.EME_DER, 0) < COALESCE(p.KAD_DER, 0) OR COALESCE(p.KAZ_DER, 0) < COALESCE(p.KAD_DER, 0) "
             "OR COALESCE(p.ODE_DER, 0) < COALESCE(p.KAD_DER, 0)) "
             "ORDER BY p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.SIC_NUM")
      .arg(cadre_with_names(db));
}

// One database row gives one list row here, with no folding, as no education table is joined. Rows
// read before an error are still returned, with the status in `code`.
std::vector<Maho2Row> maho2_rows(db::Database& db, const frame::CodeLists* lists, int fak1, int fak2, int unv1,
                                 int unv2, int* code) {
  Names names(db, lists);
  std::vector<Maho2Row> out;
  db::Cursor c = db.stream(maho2_statement(db), {{QStringLiteral(":fak1"), fak1},
                                                 {QStringLiteral(":fak2"), fak2},
                                                 {QStringLiteral(":unv1"), unv1},
                                                 {QStringLiteral(":unv2"), unv2}});
  // Takes the position of a DER column and reads the KAD column right after it, so 3 and 2 become
  // "3/2". The pairs must stay adjacent in the SELECT list.
  auto track = [&](int at) { return QStringLiteral("%1/%2").arg(c.int_at(at)).arg(c.int_at(at + 1)).left(4); };
  int st;
  while ((st = c.next()) == db::status::ok) {
    Maho2Row r;
    // Running number from 1, taken before the row is appended.
    r.SS = int(out.size()) + 1;
    r.SIC_NUM = c.int_at(0);
    r.ADSOY = full_name(c, 1);
    const int ana = int(c.int_at(4)), alt = int(c.int_at(5)), abd = int(c.int_at(6));
    // Refers to the entry inside the name cache, avoiding a copy; the title lookup below does not
    // touch that cache.
    const frame::UnitNames& unit = names.unit(ana, alt, abd);
    r.ANA_ADI = unit.main.left(30);
    r.ALT_ADI = unit.sub.left(30);
    r.UNV_ADI = names.title(int(c.int_at(7)));
    r.KAD_DER = int(c.int_at(8));
    r.EME = track(9);
    r.KAZ = track(11);
    r.ODE = track(13);
    r.EME_TAR = c.date_at(15);
    r.KAZ_TAR = c.date_at(16);
    r.ODE_TAR = c.date_at(17);
    out.push_back(std::move(r));
  }
  if (code) *code = finished(st);
  return out;
}

// Rows 1 to 3 hold the two titles and the headings, and person i, counted from 0, goes to row 4 +
// i. With no persons the sheet still comes out with its titles and headings.
sheet::Workbook maho2_sheet(const std::vector<Maho2Row>& rows) {
  using sheet::Edge;
  using sheet::HAlign;
  using sheet::Range;
  sheet::Workbook book;
  book.set_caption(QStringLiteral("BEKLEMELİ PERSONEL"));
  sheet::Worksheet& ws = book.sheet(1);
  const int n = int(rows.size());
  ws.font_size("A1:K3", 10);
  ws.bold("A1:K3");
  ws.row_height(1, "17,75");
  ws.merge("A1:K1");
  ws.h_align("A1:K1", HAlign::Center);
  ws.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  ws.row_height(2, "17,75");
  ws.h_align("A2", HAlign::Center);
  ws.merge("A2:K2");
  ws.set(2, 1, "BEKLEMELİ PERSONEL");
  ws.border("A2:K2", Edge::Bottom);
  ws.row_height(3, "17,75");
  // The vertical lines run from the heading row to the last person: with two persons from row 3 to
  // row 5. Columns 7, 9 and 11 get no left line because each is the date belonging to the degree
  // on its left, and the pair shares one heading.
  for (int col : {1, 2, 3, 4, 5, 6, 8, 10}) ws.border(Range(3, col, 3 + n, col), Edge::Left);
  ws.border(Range(3, 11, 3 + n, 11), Edge::Right);
  const std::pair<int, const char*> heads[] = {{1, "SİCİL"}, {2, "UNVAN"}, {3, "AD-SOYAD"}, {4, "BİRİM"},
                                               {5, "KD"},    {6, "EME"},   {8, "KAZ"},      {10, "ODE"}};
  for (const auto& [col, text] : heads) ws.set(3, col, QString::fromUtf8(text));
  ws.border("A3:K3", Edge::Bottom);
  ws.font_name(Range(1, 1, n + 4, 13), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, n + 4, 13), 7);
  ws.page().orientation = sheet::Orientation::Landscape;
  ws.show_gridlines(false);
  ws.page().top_margin = 0;
  ws.page().bottom_margin = 0;
  ws.page().right_margin = 0;
  ws.page().left_margin = 90;
  ws.page().center_horizontally = false;
  ws.page().center_vertically = false;
  const std::pair<const char*, sheet::Measure> widths[] = {{"A1", 5}, {"B1", 12}, {"C1", 18}, {"D1", 18},
                                                           {"E1", 3}, {"F1", 3},  {"G1", 7},  {"H1", 3},
                                                           {"I1", 7}, {"J1", 3},  {"K1", 7}};
  for (const auto& [col, w] : widths) ws.column_width(col, w);
  int at = 4;
  for (const Maho2Row& r : rows) {
    // The degree cells are marked as text before they are filled, because a spreadsheet may
    // otherwise take "3/2" for a date.
    for (int col : {6, 8, 10}) ws.number_format(Range(at, col, at, col), QStringLiteral("@"));
    for (int col : {7, 9, 11}) ws.h_align(Range(at, col, at, col), HAlign::Right);
    ws.border_weight(Range(at, 1, at, 11), Edge::Bottom, sheet::Weight::Hairline);
    ws.select(Range(at, 1, at, 1));
    ws.set(at, 1, r.SIC_NUM);
    ws.set(at, 2, r.UNV_ADI);
    ws.set(at, 3, r.ADSOY);
    ws.set(at, 4, r.ANA_ADI);
    ws.set(at, 5, r.KAD_DER);
    ws.set(at, 6, r.EME);
    ws.set(at, 7, text::report_date(r.EME_TAR));
    ws.set(at, 8, r.KAZ);
    ws.set(at, 9, text::report_date(r.KAZ_TAR));
    ws.set(at, 10, r.ODE);
    ws.set(at, 11, text::report_date(r.ODE_TAR));
    ++at;
  }
  return book;
}

// ---------------------------------------------------------------- dogyer

namespace {

// The extra columns asked of the person register. dogyer_rows reads them back by index, 0 for
// CIN_KOD up to 4 for NUF_IL, so the order here must not change alone.
const QStringList dogyer_identity = {QStringLiteral("n.CIN_KOD"), QStringLiteral("n.DOG_YER"), QStringLiteral("n.DOG_TAR"),
                                     QStringLiteral("n.BAB_ADI"), QStringLiteral("n.NUF_IL")};
const QString dogyer_order = QStringLiteral("n.SIC_NUM");

// The choice as conditions on the persons with their records; the values go to `binds`.
QString dogyer_where(const DogyerChoice& choice, db::Binds& binds) {
  // The cadre value from p is preferred and t fills in where p has none. Without either the code
  // counts as 0, so such a person is listed only when the range includes 0: a range from 1 leaves
  // him out.
  QStringList where = {QStringLiteral("COALESCE(p.KAD_UNV, t.KAD_UNV, 0) BETWEEN :unv1 AND :unv2"),
                       QStringLiteral("COALESCE(p.KAD_ANA, t.KAD_ANA, 0) BETWEEN :fak1 AND :fak2")};
  // Assigning replaces whatever the caller had in `binds`. From here on each condition adds its
  // value in the same branch, which keeps text and values in step.
  binds = {{QStringLiteral(":unv1"), choice.unv1},
           {QStringLiteral(":unv2"), choice.unv2},
           {QStringLiteral(":fak1"), choice.fak1},
           {QStringLiteral(":fak2"), choice.fak2}};
  const QString place = person::clip(choice.birthplace);
  // An empty birthplace adds no condition at all, because any LIKE would drop persons whose
  // DOG_YER is null. The escape character in the SQL has to be the one prefix_like_pattern writes.
  if (!place.isEmpty()) {
    where << QStringLiteral("n.DOG_YER LIKE :yer ESCAPE '!'");
    binds.push_back({QStringLiteral(":yer"), frame::prefix_like_pattern(place)});
  }
  if (choice.working_only) where << QStringLiteral("p.SIC_NUM IS NOT NULL");
  // Both end dates are included. Persons without a birth date drop out once this condition is on,
  // as a null never satisfies BETWEEN.
  if (choice.dates) {
    where << QStringLiteral("n.DOG_TAR BETWEEN :tr1 AND :tr2");
    binds.push_back({QStringLiteral(":tr1"), choice.tr1});
    binds.push_back({QStringLiteral(":tr2"), choice.tr2});
  }
  if (choice.sex == 1 || choice.sex == 2) {
    where << QStringLiteral("n.CIN_KOD = :cin");
    binds.push_back({QStringLiteral(":cin"), choice.sex});
  }
  return where.join(QStringLiteral(" AND "));
}

}  // namespace

// Gives only the SQL text; the values belonging to it come from dogyer_binds and must be made from
// the same choice. Both go through dogyer_where, so the optional conditions agree.
QString dogyer_statement(db::Database& db, const DogyerChoice& choice) {
  db::Binds unused;
  return person::listed_persons_statement(db, dogyer_where(choice, unused), dogyer_order, dogyer_identity);
}

db::Binds dogyer_binds(const DogyerChoice& choice) {
  db::Binds binds;
  dogyer_where(choice, binds);
  return binds;
}

// Conditions and values come from a single dogyer_where call, and the register does the reading
// and returns whole persons. The list is thus fully in memory before names are looked up.
std::vector<NqRow> dogyer_rows(db::Database& db, const frame::CodeLists* lists, const DogyerChoice& choice,
                               int* code) {
  db::Binds binds;
  const QString where = dogyer_where(choice, binds);
  int st = db::status::ok;
  const std::vector<person::ListedPerson> persons =
      person::listed_persons(db, where, binds, dogyer_order, &st, dogyer_identity);
  Names names(db, lists);
  std::vector<NqRow> out;
  out.reserve(persons.size());
  for (const person::ListedPerson& p : persons) {
    NqRow r;
    r.SIC_NUM = p.sic_num;
    // A star marks persons whose cadre data did not come from source 1.
    r.ST = p.cadre_source == 1 ? QStringLiteral(" ") : QStringLiteral("*");
    // As with the title below, only the value 2 selects the duty side; any other choice shows the
    // cadre side. This affects what is shown, not who is listed: dogyer_where filters on the KAD
    // columns either way.
    r.HIZ_ADI = names.main_unit(choice.unit_place == 2 ? p.gor_ana : p.kad_ana);
    const int title = choice.title_place == 2 ? p.duty_title : p.cadre_title;
    // Title code 0 gives a blank without asking for a name, as main_unit does for units.
    r.UNV_ADI = title == 0 ? QString() : names.title(title).left(30);
    r.ADSOY = (p.first_name + QLatin1Char(' ') + p.surname).left(30);
    r.CIN = names.code_text(9, p.extra.value(0).toInt()).left(6);
    r.DOG_YER = person::clip(p.extra.value(1).toString()).left(20);
    r.DOG_TAR = p.extra.value(2).toDate();
    r.BAB_ADI = person::clip(p.extra.value(3).toString()).left(20);
    r.NUF_IL = person::clip(p.extra.value(4).toString()).left(20);
    out.push_back(std::move(r));
  }
  if (code) *code = st;
  return out;
}

// Key, left edge, width and heading again: BABA starts at 5970 and is 1000 wide, ending at 6970
// before NUF at 7000. Keys must match dogyer_print_rows.
const person::ListPrintLayout& dogyer_print_layout() {
  static const person::ListPrintLayout layout = [] {
    person::ListPrintLayout l;
    l.title = QStringLiteral("AD - SOYAD LİSTESİ");
    l.rows_per_page = dogyer_rows_per_page;
    l.page.orientation = QPageLayout::Landscape;
    l.columns = {{QStringLiteral("SIC"), 0, 650, QStringLiteral("SİCİL")},
                 {QStringLiteral("ADSOY"), 680, 1750, QStringLiteral("AD - SOYAD")},
                 {QStringLiteral("UNV"), 2460, 1700, QStringLiteral("ÜNVANI")},
                 {QStringLiteral("BIRIM"), 4190, 1750, QStringLiteral("ÇALIŞTIĞI BİRİM")},
                 {QStringLiteral("BABA"), 5970, 1000, QStringLiteral("BABA ADI")},
                 {QStringLiteral("NUF"), 7000, 1250, QStringLiteral("NÜFUS YERİ")},
                 {QStringLiteral("DOGYER"), 8280, 1250, QStringLiteral("DOĞUM YERİ")},
                 {QStringLiteral("DOGTAR"), 9560, 1000, QStringLiteral("DOĞUM TARİHİ")}};
    return l;
  }();
  return layout;
}

// BAB_ADI is cut to 14 characters here although the row keeps up to 20, since its printed column
// is narrower than those of the two places. The star in ST has no printed column.
std::vector<report::Values> dogyer_print_rows(const std::vector<NqRow>& rows) {
  std::vector<report::Values> out;
  out.reserve(rows.size());
  for (const NqRow& r : rows)
    out.push_back({{QStringLiteral("SIC"), QString::number(r.SIC_NUM)},
                   {QStringLiteral("ADSOY"), r.ADSOY.left(30)},
                   {QStringLiteral("UNV"), r.UNV_ADI.left(30)},
                   {QStringLiteral("BIRIM"), r.HIZ_ADI.left(30)},
                   {QStringLiteral("BABA"), r.BAB_ADI.left(14)},
                   {QStringLiteral("NUF"), r.NUF_IL.left(20)},
                   {QStringLiteral("DOGYER"), r.DOG_YER.left(20)},
                   {QStringLiteral("DOGTAR"), textfile::date_dmy(r.DOG_TAR)}});
  return out;
}

}  // namespace headcount
