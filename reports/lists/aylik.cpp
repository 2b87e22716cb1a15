/*
 * Builds a month's list from two reads and lays it out for a sheet. A choice has to pass
 * aylik_range_problem first, because bounds() looks at the low end of a range alone. aylik_rows
 * then runs the statement with its binds, both made from the same choice, and appends the leavers
 * if that first read ended well. The status goes out through the code pointer, while the rows
 * gathered up to a failure are still returned. aylik_sheet works on finished rows and reads
 * nothing.
 */
#include "reports/lists/aylik.h"

#include <limits>

#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/text/pictures.h"
#include "schema/catalogue.h"

namespace lists {

namespace {

QDate first_day(const AylikChoice& c) { return QDate(c.year, c.month, 1); }
// Stepping to the next month's first day and back one day gives the right length for each month:
// for February 2024 it goes 1 February, 1 March, 29 February.
QDate last_day(const AylikChoice& c) { return first_day(c).addMonths(1).addDays(-1); }

// Both ends zero, or both set and in order: 0-0 and 3-7 pass, while 0-7, 3-0 and 7-3 are refused.
bool range_good(int low, int high) { return (low == 0 && high == 0) || (low != 0 && high != 0 && high >= low); }

// 0 and 0 read as every code.
std::pair<int, int> bounds(int low, int high) {
  // Testing low is enough once range_good has passed, as a zero low then comes with a zero high.
  // An unchecked 0-7 would be read here as every code.
  if (low == 0) return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  return {low, high};
}

}  // namespace

QString aylik_range_problem(const AylikChoice& c) {
  if (!range_good(c.fak1, c.fak2)) return QStringLiteral("Birim aralığı yanlış seçildi....");
  if (!range_good(c.unv1, c.unv2)) return QStringLiteral("Ünvan aralığı yanlış seçildi....");
  return {};
}

// The ticked boxes are joined with OR, so a person enters once even if several dates fall in the
// month. A null date matches no comparison. The placeholders written here must agree with those
// aylik_binds adds for the same boxes, and aylik_rows reads the columns by their position in the
// SELECT.
QString aylik_statement(db::Database& db, const AylikChoice& c) {
  // Fixed fragments chosen by the boxes; the month's bounds are bound.
  QStringList dates;
  if (c.kadt) dates << QStringLiteral("(p.KAD_TAR >= :k1 AND p.KAD_TAR <= :k2)");
  if (c.unvt) dates << QStringLiteral("(p.UNV_TAR >= :u1 AND p.UNV_TAR <= :u2)");
  if (c.kdert) dates << QStringLiteral("(p.KAD_DER_TAR >= :d1 AND p.KAD_DER_TAR <= :d2)");
  if (dates.isEmpty()) return {};
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, p.KAD_DER, p.KAD_DER_TAR, p.KAD_TAR, "
             "p.UNV_TAR, p.GOR_ANA, n.SIC_NUM, n.TC_NUM, n.PER_ADI, n.SOY_ADI "
             "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
             "WHERE p.KAD_ANA >= :fak1 AND p.KAD_ANA <= :fak2 AND p.KAD_UNV >= :unv1 AND p.KAD_UNV <= :unv2 "
             "AND (%3) ORDER BY p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), dates.join(QStringLiteral(" OR ")));
}

// The four range values are bound for each choice, and a pair of dates is added per ticked box:
// one box gives six binds, three give ten. Both days are included in the month.
db::Binds aylik_binds(const AylikChoice& c) {
  const auto [fak1, fak2] = bounds(c.fak1, c.fak2);
  const auto [unv1, unv2] = bounds(c.unv1, c.unv2);
  db::Binds b{{QStringLiteral(":fak1"), fak1}, {QStringLiteral(":fak2"), fak2},
              {QStringLiteral(":unv1"), unv1}, {QStringLiteral(":unv2"), unv2}};
  const QDate from = first_day(c), to = last_day(c);
  if (c.kadt) b.insert(b.end(), {{QStringLiteral(":k1"), from}, {QStringLiteral(":k2"), to}});
  if (c.unvt) b.insert(b.end(), {{QStringLiteral(":u1"), from}, {QStringLiteral(":u2"), to}});
  if (c.kdert) b.insert(b.end(), {{QStringLiteral(":d1"), from}, {QStringLiteral(":d2"), to}});
  return b;
}

Aylik aylik_rows(db::Database& db, const frame::CodeLists* lists, const AylikChoice& c, int* code) {
  Aylik out;
  PlaceNames names(db, lists);
  int st = db::status::ok;
  const QString sql = aylik_statement(db, c);
  // With no box ticked the query is skipped and st stays ok, so the list holds the leavers alone.
  if (!sql.isEmpty()) {
    // Held whole: a name missing from the login's lists is read while the rows are walked.
    db::Cursor q = db.query(sql, aylik_binds(c));
    while ((st = q.next()) == db::status::ok) {
      AylikRow r;
      r.SIC_NUM = q.int_at(0);
      r.kad_ana = int(q.int_at(1));
      r.BIRIM = names.simple(r.kad_ana, int(q.int_at(2)), int(q.int_at(3))).department.left(30);
      r.UNVAN = names.title(int(q.int_at(4))).left(30);
      r.KAD_DER = int(q.int_at(5));
      r.KAD_DER_TAR = q.date_at(6);
      r.KAD_TAR = q.date_at(7);
      r.UNV_TAR = q.date_at(8);
      r.gor_ana = int(q.int_at(9));
      // Column 10 is the joined identity row's own key, null when the person has no such row; the
      // number then stays empty.
      if (!q.is_null(10)) r.TC_NUM = person::clip(q.value(11).toString());
      r.ADSOY = listed_name(!q.is_null(10), q.value(12).toString(), q.value(13).toString()).left(45);
      out.rows.push_back(std::move(r));
    }
    // Reaching the end is the normal finish. Any other status is kept, which skips the leavers
    // below and reaches the caller.
    if (st == db::status::end_of_data) st = db::status::ok;
  }
  if (st == db::status::ok) {
    const auto [fak1, fak2] = bounds(c.fak1, c.fak2);
    const auto [unv1, unv2] = bounds(c.unv1, c.unv2);
    for (const LeavingEvent& e : leaving_events(db, lists, first_day(c), last_day(c), false, &st)) {
      // Tested before the ranges because without the record there is no unit or title to compare.
      // Such a person is therefore reported whatever ranges were chosen.
      if (!e.has_terk) {
        out.without_record.push_back(e.SIC_NUM);
        continue;
      }
      // The statement's WHERE does not cover leavers, so the same inclusive ranges are applied
      // here to the unit and title in the leaver's record.
      if (e.terk.kad_ana < fak1 || e.terk.kad_ana > fak2 || e.terk.kad_unv < unv1 || e.terk.kad_unv > unv2) continue;
      AylikRow r;
      r.SIC_NUM = e.SIC_NUM;
      r.TC_NUM = e.TC_NUM;
      r.ADSOY = e.AD_SOY.left(45);
      r.BIRIM = names.simple(e.terk.kad_ana, e.terk.kad_alt, e.terk.kad_abd).department.left(30);
      r.UNVAN = names.title(e.terk.kad_unv).left(30);
      r.KAD_DER = e.KAD_DER;
      r.KAD_DER_TAR = e.KAD_DER_TAR;
      r.KAD_TAR = e.KAD_TAR;
      r.UNV_TAR = e.UNV_TAR;
      r.AYR_TAR = e.AYR_TAR;
      r.kad_ana = e.terk.kad_ana;
      r.gor_ana = e.terk.gor_ana;
      out.rows.push_back(std::move(r));
    }
  }
  if (code) *code = st;
  return out;
}

sheet::ListExport aylik_sheet(const std::vector<AylikRow>& rows, const QDate& today) {
  using sheet::HAlign;
  using sheet::ListColumn;
  std::vector<std::vector<sheet::CellValue>> cells;
  cells.reserve(rows.size());
  // The order of the cells must follow the ten column heads below. SIC_NUM and KAD_DER go in as
  // numbers, TC_NUM as text.
  for (const AylikRow& r : rows)
    cells.push_back({double(r.SIC_NUM), r.TC_NUM, r.ADSOY, r.BIRIM, r.UNVAN, double(r.KAD_DER),
                     text::day_month_year(r.KAD_DER_TAR), text::day_month_year(r.KAD_TAR),
                     text::day_month_year(r.UNV_TAR), text::day_month_year(r.AYR_TAR)});
  const HAlign right = HAlign::Right;
  sheet::ListExport s({QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"), QStringLiteral("AYLIK LİSTE")},
                      {ListColumn(QStringLiteral("SİCİL"), 4), ListColumn(QStringLiteral("TC NUM"), 8),
                       ListColumn(QStringLiteral("AD-SOYAD"), 18), ListColumn(QStringLiteral("BİRİM"), 18),
                       ListColumn(QStringLiteral("UNVAN"), 18), ListColumn(QStringLiteral("KD"), 2),
                       ListColumn(QStringLiteral("KADDERTAR"), 10, right), ListColumn(QStringLiteral("KAD_TAR"), 8, right),
                       ListColumn(QStringLiteral("UNV_TAR"), 8, right), ListColumn(QStringLiteral("AYR_TAR"), 10, right)},
                      std::move(cells));
  s.caption = QStringLiteral("AYLIK LİSTE");
  s.date = today;
  s.date_column = 10;
  s.title_width = 9;
  s.center_horizontally = false;
  s.font_columns = 11;
  s.font_rows_margin = 3;
  // Rules under the titles, the header and the last row; no line between the cells.
  s.side_edges = false;
  s.align_heads_only = true;
  return s;
}

}  // namespace lists
