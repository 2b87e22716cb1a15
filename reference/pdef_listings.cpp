/*
 * Builds lists of ledger entries and lays such lists out as a printable workbook. One loader reads
 * stored positions and marks where the unit changes; the other derives positions from cadre counts
 * and their holders, without writing. LedgerPrinter walks an entry list once, and its row, page
 * and rows-on-page counters are shared state: header and data_row place their cells by the current
 * row, so the counter must be moved in the right order around them.
 */
#include "reference/pdef_listings.h"
#include "platform/text/text_utils.h"

#include <map>
#include <tuple>

namespace reference {

std::vector<LedgerEntry> ledger_load_faculty(db::Database& db, const LedgerSelection& s, int* code) {
  // Unit changes are found by comparing neighbouring rows, so the ORDER BY must keep the positions
  // of one unit together, starting with the three unit codes.
  std::vector<LedgerEntry> rows =
      ledger_rows(db,
                  QStringLiteral("WHERE p.ANA_K = :a AND p.UNI = :u "
                                 "ORDER BY p.ANA_K, p.ALT_K, p.ABD_K, p.UNV_KOD, p.KAD_DER, p.SIR_NUM"),
                  {{QStringLiteral(":a"), s.ana}, {QStringLiteral(":u"), s.campus}}, code);
  std::vector<LedgerEntry> out;
  std::tuple<qint64, qint64, qint64> previous{0, 0, 0};
  int counted = 0;
  for (auto& e : rows) {
    if (!ledger_rank_kept(s, e.row)) continue;
    const std::tuple<qint64, qint64, qint64> unit{e.row.ANA_K, e.row.ALT_K, e.row.ABD_K};
    // Counts positions that pass the rank test, even if the flag test then drops them. The first
    // one only records its unit, so no separator precedes it. If units A, B and C pass by rank but
    // the flags drop all of B, the result is A's rows, two separators, then C's rows.
    if (counted == 0) {
      previous = unit;
    } else if (unit != previous) {
      // The separator stays even when the check boxes leave the unit's positions out.
      LedgerEntry separator;
      separator.separator = true;
      out.push_back(separator);
      previous = unit;
    }
    ++counted;
    if (ledger_flags_kept(s, e.row)) out.push_back(std::move(e));
  }
  return out;
}

LedgerProposal ledger_proposal(db::Database& db, qint64 main_unit, int* code) {
  LedgerProposal out;
  const db::TableDef& def = schema::Fkad::def();
  const int k = int(def.columns.size());
  // The cadre's own columns fill indexes 0 to k - 1, so the joined ones start at k: title code,
  // title name, class, then three unit names. Changing the select list shifts these offsets. The
  // unit names come from one table joined three times, with 0 in the lower codes for the upper
  // levels.
  db::Cursor c = db.query(
      QStringLiteral("SELECT ") + joined_columns(def, QStringLiteral("k")) +
          QStringLiteral(", t.UNV_KOD, t.UNV_ADI, t.SIN_ADI, u1.HIZ_ADI, u2.HIZ_ADI, u3.HIZ_ADI FROM fkad k "
                         "LEFT JOIN funv t ON t.UNV_KOD = k.UNV_KOD "
                         "LEFT JOIN fhiz u1 ON u1.ANA_H = k.ANA_K AND u1.ALT_H = 0 AND u1.ABD_H = 0 "
                         "LEFT JOIN fhiz u2 ON u2.ANA_H = k.ANA_K AND u2.ALT_H = k.ALT_K AND u2.ABD_H = 0 "
                         "LEFT JOIN fhiz u3 ON u3.ANA_H = k.ANA_K AND u3.ALT_H = k.ALT_K AND u3.ABD_H = k.ABD_K "
                         "WHERE k.ANA_K = :a ORDER BY k.ANA_K, k.ALT_K, k.ABD_K, k.UNV_KOD, k.KAD_DER"),
      {{QStringLiteral(":a"), main_unit}});
  struct Cadre {
    schema::Fkad row;
    LedgerEntry base;
  };
  std::vector<Cadre> cadres;
  int st;
  while ((st = c.next()) == db::status::ok) {
    Cadre cadre;
    cadre.row = joined_row<schema::Fkad>(c, 0);
    schema::Pdef& p = cadre.base.row;
    p.ANA_K = cadre.row.ANA_K;
    p.ALT_K = cadre.row.ALT_K;
    p.ABD_K = cadre.row.ABD_K;
    p.UNV_KOD = cadre.row.UNV_KOD;
    p.KAD_DER = cadre.row.KAD_DER;
    p.UNI = cadre.row.UNI;
    // The title's key is NULL only when the LEFT JOIN found no title; the cadre is then kept, with
    // "---" as its title name.
    const bool title = !c.value(k).isNull();
    cadre.base.UNV_ADI = title ? listed_title_name(c.value(k + 1)) : QStringLiteral("---");
    p.SIN_ADI = title ? text::clip_blanks(c.value(k + 2).toString()) : QString();
    cadre.base.HIZ_ADI = unit_name_path_of(p.ALT_K, p.ABD_K, c.value(k + 3).toString(), c.value(k + 4).toString(),
                                   c.value(k + 5).toString());
    cadres.push_back(std::move(cadre));
  }
  // Any end other than end of data gives the caller the status and an empty proposal, not a part
  // of one.
  if (st != db::status::end_of_data) {
    if (code) *code = st;
    return out;
  }
  // The holders of every cadre of the unit in one read.
  std::map<CadreKey, std::vector<CadreHolder>> holders;
  for (auto& h : holders_of_main_unit(db, main_unit, code)) holders[h.cadre].push_back(std::move(h));

  for (const auto& cadre : cadres) {
    // Numbering restarts for each cadre and runs on from holders to vacancies. With two holders,
    // KUL_SAY 2 and SER_SAY 5, the holders get SIR_NUM 1 and 2 and the vacancies 3, 4 and 5.
    qint64 position = 0;
    qint64 held = 0;
    if (auto it = holders.find(key_of(cadre.row)); it != holders.end()) {
      for (const auto& h : it->second) {
        LedgerEntry e = cadre.base;
        e.row.SIC_NUM = h.SIC_NUM;
        e.row.AD_SOY = h.AD_SOY.left(30);
        e.row.AD_KIM = h.KIM_ACI;
        e.row.SIR_NUM = ++position;
        out.entries.push_back(std::move(e));
        ++held;
      }
    }
    const schema::Fkad& f = cadre.row;
    if (held != f.KUL_SAY) {
      const QString dots = QStringLiteral("..");
      out.messages << QStringLiteral("Hata..") + QString::number(f.ANA_K) + dots + QString::number(f.ALT_K) + dots +
                          QString::number(f.ABD_K) + dots + QString::number(f.UNV_KOD) + dots +
                          QString::number(f.KAD_DER);
    }
    // The number of vacancies is SER_SAY minus KUL_SAY, taken from the stored used count and not
    // from the holders found; none are added when KUL_SAY has reached SER_SAY.
    for (qint64 v = f.KUL_SAY; v < f.SER_SAY; ++v) {
      LedgerEntry e = cadre.base;
      e.row.SIR_NUM = ++position;
      out.entries.push_back(std::move(e));
    }
  }
  return out;
}

// ---------------------------------------------------------------- the printout

namespace {

using sheet::Edge;
using sheet::Range;

constexpr int last_column = 17;  // Q

class LedgerPrinter {
 public:
  // Starts one below the first page because header raises the number before printing it.
  LedgerPrinter(sheet::Worksheet& ws, const LedgerPrintOptions& o) : ws_(ws), o_(o), page_(o.first_page - 1) {}

  void print(const std::vector<const LedgerEntry*>& entries) {
    header();
    // Runs on across pages and counts separators too, as they take a numbered row of their own.
    qint64 number = 0;
    for (const LedgerEntry* p : entries) {
      const LedgerEntry& e = *p;
      ++number;
      // From here row_ is the row being filled; header expects it to be the last row used, which
      // is why the separator branch steps back before calling it.
      ++row_;
      if (e.separator) {
        // The unit's page: the header takes this row, the separator follows the column titles.
        // A page that has just filled has its header already, which then stands on a page of its own.
        --row_;
        ws_.page_break_before(row_ + 1);
        header();
        on_page_ = 0;
        ++row_;
      }
      data_row(number, &e);
      ++on_page_;
      // The second row of a page is the first that surely holds a position, since a separator can
      // only be the first. Two rows up is the column title row, whose first cell has no title:
      // with the header on rows 1 to 4 and entries on 5 and 6, the name goes into row 4.
      if (o_.faculty_units && on_page_ == 2)
        ws_.set(row_ - 2, 1, QStringLiteral("Bölüm..") + e.HIZ_ADI);
      if (on_page_ == ledger_page_rows) {
        // The break must be set before header moves row_, so that it falls above the new header's
        // first row.
        ws_.page_break_before(row_ + 1);
        header();
        on_page_ = 0;
      }
    }
    // The last page always has its 20 numbered rows.
    for (int left = ledger_page_rows - on_page_; left > 0; --left) {
      ++row_;
      data_row(++number, nullptr);
    }
  }

 private:
  void font(int row) {
    ws_.font_name(Range(row, 1, row, 18), QStringLiteral("Tahoma"));
    ws_.font_size(Range(row, 1, row, 18), 7);
  }

  void header() {
    ++page_;
    const int r = row_ + 1;
    for (int i = 0; i < 4; ++i) {
      font(r + i);
      ws_.row_height(r + i, 25);
    }
    ws_.merge(Range(r, 7, r, 8));
    ws_.set(r, 7, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
    ws_.h_align(Range(r, 7, r, 8), sheet::HAlign::Center);
    ws_.merge(Range(r + 1, 7, r + 1, 8));
    ws_.set(r + 1, 7, QStringLiteral("KADRO DEFTERİ"));
    ws_.h_align(Range(r + 1, 7, r + 1, 8), sheet::HAlign::Center);
    if (o_.unit_chosen) {
      ws_.set(r, 1, o_.main_name);
      ws_.set(r + 1, 1, o_.sub_name);
      ws_.set(r + 2, 1, o_.department_name);
    }
    ws_.set(r + 2, 16, QStringLiteral("Sayfa : ") + QString::number(page_));
    ws_.border(Range(r + 2, 1, r + 2, last_column), Edge::Bottom);
    ws_.bold(Range(r, 1, r + 2, last_column));
    // Must follow the font calls above, which set size 7 on all four header rows; only the column
    // titles keep it.
    ws_.font_size(Range(r, 1, r + 2, last_column), 8);
    static const std::pair<int, const char*> titles[] = {
        {2, "SİCİL"}, {3, "KD"}, {4, "SNF"}, {5, "UNVANI"}, {6, "DAYANAK"}, {7, "KİMDEN AÇILDI"}, {8, "AD-SOYAD"},
        {9, "R"},     {10, "D"}, {11, "BİRİM"}, {13, "EME"}, {15, "KAZ"}, {17, "ODE"}};
    for (const auto& [column, text] : titles) ws_.set(r + 3, column, QString::fromUtf8(text));
    ws_.borders(Range(r + 3, 1, r + 3, last_column));
    ws_.border(Range(r + 3, 1, r + 3, last_column), Edge::Bottom);
    row_ += 4;
  }

  void data_row(qint64 number, const LedgerEntry* e) {
    const int r = row_;
    // Sets the whole row to size 7 first, so the larger number in column 1 has to be set after it.
    font(r);
    ws_.row_height(r, 33);
    ws_.bold(Range(r, 1));
    ws_.font_size(Range(r, 1), 8);
    ws_.h_align(Range(r, 3, r, 4), sheet::HAlign::Center);
    for (int c : {12, 15, 17}) ws_.h_align(Range(r, c), sheet::HAlign::Right);
    // "@" is the spreadsheet's text format, so the track values in these columns are kept as
    // written.
    for (int c : {12, 14, 16}) ws_.number_format(Range(r, c), QStringLiteral("@"));
    for (int c : {6, 7, 8, 11}) ws_.wrap(Range(r, c));
    for (int c = 1; c <= last_column; ++c) ws_.border(Range(r, c), Edge::Left);
    ws_.border(Range(r, last_column), Edge::Right);
    ws_.border(Range(r, 1, r, last_column), Edge::Bottom);
    ws_.border_weight(Range(r, 1, r, last_column), Edge::Bottom, sheet::Weight::Hairline);
    ws_.set(r, 1, number);
    // Separators and filler rows end here, with borders and a number but no data.
    if (!e || e->separator) return;
    const schema::Pdef& p = e->row;
    if (p.SIC_NUM != 0) ws_.set(r, 2, p.SIC_NUM);
    ws_.set(r, 3, p.KAD_DER);
    ws_.set(r, 4, p.SIN_ADI);
    ws_.set(r, 5, e->UNV_ADI);
    ws_.set(r, 6, p.DAYANAK);
    ws_.set(r, 7, p.AD_KIM);
    ws_.set(r, 8, p.AD_SOY);
    if (e->reserved()) ws_.set(r, 9, QStringLiteral("X"));
    if (p.DEG == 1) ws_.set(r, 10, QStringLiteral("X"));
    ws_.set(r, 11, e->HIZ_ADI);
    const std::tuple<int, const QString*, const QString*> tracks[] = {
        {12, &e->EME, &e->EME_TAR}, {14, &e->KAZ, &e->KAZ_TAR}, {16, &e->ODE, &e->ODE_TAR}};
    // Each track takes two columns, its value and then its date, as 12 and 13 for EME. Empty ones
    // leave the cell unset.
    for (const auto& [column, track, date] : tracks) {
      if (!track->isEmpty()) ws_.set(r, column, *track);
      if (!date->isEmpty()) ws_.set(r, column + 1, *date);
    }
  }

  sheet::Worksheet& ws_;
  const LedgerPrintOptions& o_;
  int row_ = 0;
  int on_page_ = 0;
  int page_ = 0;
};

}  // namespace

sheet::Workbook ledger_print(const std::vector<LedgerEntry>& entries, const LedgerPrintOptions& options) {
  // The pointers refer to the caller's entries, which outlive this call, so nothing is copied.
  std::vector<const LedgerEntry*> in_order;
  in_order.reserve(entries.size());
  for (const LedgerEntry& e : entries) in_order.push_back(&e);
  return ledger_print(in_order, options);
}

sheet::Workbook ledger_print(const std::vector<const LedgerEntry*>& entries, const LedgerPrintOptions& options) {
  sheet::Workbook wb;
  wb.set_caption(QStringLiteral(" BİRİMDE ÇALIŞAN PERSONELLER"));
  sheet::Worksheet& ws = wb.sheet();
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().top_margin = 0;
  ws.page().bottom_margin = 0;
  ws.page().left_margin = 30;
  ws.page().right_margin = 0;
  ws.page().center_horizontally = false;
  ws.page().center_vertically = false;
  static const std::pair<const char*, const char*> widths[] = {
      {"A1", "3.2"}, {"B1", "4"},   {"C1", "2"},  {"D1", "2.6"}, {"E1", "11.8"}, {"F1", "10"},
      {"G1", "15"},  {"H1", "15"},  {"I1", "1"},  {"J1", "1"},   {"K1", "15"},   {"L1", "2"},
      {"M1", "6.5"}, {"N1", "2"},   {"O1", "6.5"}, {"P1", "2"},  {"Q1", "6.5"}};
  for (const auto& [cell, width] : widths) ws.column_width(Range(cell), sheet::Measure(width));
  LedgerPrinter(ws, options).print(entries);
  return wb;
}

}  // namespace reference
