/*
 * Builds two change lists of teaching staff and lays each out as a landscape worksheet. The row
 * builders read the database, leave out people without an identity row while noting them in the
 * fill's problems, and turn unit and title codes into names through PlaceNames. ayrcet_rows takes
 * the leaving events first and then appends the moves its own statement finds, while ogrcet_rows
 * makes a single read. The workbook builders need no database: they take finished rows and a date,
 * so rows may be edited between the two steps.
 */
#include "reports/lists/change_tables.h"

#include "frame/lookups.h"
#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/text/pictures.h"
#include "reports/lists/leaving_events.h"
#include "schema/catalogue.h"

namespace lists {

// Validity is tested as well as order because a null QDate sorts before real dates, so an empty
// from-date would pass the comparison alone.
bool change_table_dates_ok(const QDate& from, const QDate& to) { return from.isValid() && to.isValid() && from <= to; }

namespace {

QString missing_identity(qint64 sic) { return QString::number(sic) + QStringLiteral(" nolu kişinin kimliği yok.."); }

QString full_name(const QString& first, const QString& surname) {
  return person::clip(frame::person_full_name(first, surname));
}

// The unit and department of a triple as the leavers' table names them: the
// department blank without a sub-unit, the sub-unit's name without a department.
std::pair<QString, QString> unit_and_department(PlaceNames& names, int ana, int alt, int abd) {
  const frame::UnitNames& u = names.simple(ana, alt, abd);
  // Codes 3, 5, 7 give the department's name, 3, 5, 0 the name of sub-unit 5, and 3, 0, 7 a blank,
  // since both branches ask for a non-zero alt.
  QString department;
  if (alt != 0 && abd != 0) department = u.department;
  else if (alt != 0) department = u.sub;
  // Both tables hold unit names in 30 characters.
  return {person::clip(u.main).left(30), person::clip(department).left(30)};
}

// Both ends count as inside. A low end above the high end accepts nothing, and the default range 0
// to 0 accepts only code 0.
bool within(int v, int low, int high) { return v >= low && v <= high; }

}  // namespace

QString ayrcet_moves_statement(db::Database& db) {
  // Finds people whose cadre title is now above 200 and whose former duty title lay in 100 to 200.
  // The left join keeps cadre rows that have no identity row, so that ayrcet_rows can report them
  // instead of losing them. Columns are read by position there, so a change to the select list
  // must be followed in its column numbers.
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.GOR_ANA, p.GOR_ALT, p.GOR_ABD, p.ESK_GOR_UNV, "
             "p.KAD_TAR, p.KAD_DER, n.SIC_NUM, n.TC_NUM, n.PER_ADI, n.SOY_ADI FROM %1 p "
             "LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE p.KAD_UNV > 200 AND p.KAD_TAR >= :from "
             "AND p.KAD_TAR <= :to AND p.ESK_GOR_UNV >= 100 AND p.ESK_GOR_UNV <= 200 AND p.KAD_ANA >= :fak1 "
             "AND p.KAD_ANA <= :fak2 ORDER BY p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
}

db::Binds ayrcet_moves_binds(const AyrcetChoice& c) {
  // The title range and the other choices are not bound, as the moves statement has no placeholder
  // for them.
  return {{QStringLiteral(":from"), c.from},
          {QStringLiteral(":to"), c.to},
          {QStringLiteral(":fak1"), c.fak1},
          {QStringLiteral(":fak2"), c.fak2}};
}

std::vector<AyrcetRow> ayrcet_rows(db::Database& db, const frame::CodeLists* lists, const AyrcetChoice& choice,
                                   ChangeTableFill* fill) {
  ChangeTableFill local;
  ChangeTableFill& f = fill ? *fill : local;
  // Clears what an earlier call left in the caller's fill. With no fill passed, the local one
  // takes the notes, so the code below needs no null test.
  f = {};
  std::vector<AyrcetRow> out;
  PlaceNames names(db, lists);
  for (const LeavingEvent& e : leaving_events(db, lists, choice.from, choice.to, false, &f.code)) {
    // The place comes from the terk record when there is one; the active place is the fallback for
    // someone without it.
    const CadrePlace* cadre = &e.terk;
    int degree = e.KAD_DER;
    if (!e.has_terk) {
      // With neither record there is no unit or title to test, so this problem is noted whatever
      // ranges were chosen.
      if (!e.active) {
        f.problems << QString::number(e.SIC_NUM) +
                          QStringLiteral(" nolu kişi ayrılmış fpkad ve fterk bilgilerini kontrol ediniz..");
        continue;
      }
      if (choice.entirely_only) continue;
      cadre = &e.active_place;
      degree = e.active_kad_der;
    }
    // The basis changes only which title is tested; the unit range tests the cadre unit in either
    // case. With a range of 100 to 110, cadre title 120 and duty title 105, the row stays under
    // basis 2 and drops out under basis 1.
    const int tested_title = choice.title_basis == 2 ? cadre->gor_unv : cadre->kad_unv;
    if (!within(tested_title, choice.unv1, choice.unv2) || !within(cadre->kad_ana, choice.fak1, choice.fak2)) continue;
    // Tested after the ranges, so a missing identity is reported only for people the choice would
    // have listed.
    if (!e.has_person) {
      f.problems << missing_identity(e.SIC_NUM);
      continue;
    }
    AyrcetRow r;
    r.SIC_NUM = e.SIC_NUM;
    r.TC_NUM = e.TC_NUM;
    r.DR = e.has_terk ? QStringLiteral("X") : QString();
    r.AD_SOY = e.AD_SOY.left(30);
    std::tie(r.HIZ_ADI, r.ABD_ADI) =
        choice.unit_place == 2 ? unit_and_department(names, cadre->gor_ana, cadre->gor_alt, cadre->gor_abd)
                               : unit_and_department(names, cadre->kad_ana, cadre->kad_alt, cadre->kad_abd);
    r.KAD_DER = degree;
    r.UNV_ADI = names.title(cadre->gor_unv).left(30);  // the duty title, whichever title the range tested
    r.AYR_TAR = text::day_month_year(e.AYR_TAR);
    r.ACIK = e.ACIK.left(50);
    // The codes stay those of the cadre place even when unit_place 2 took the names from the duty
    // place.
    r.ANA = cadre->kad_ana;
    r.ALT = cadre->kad_alt;
    r.ABD = cadre->kad_abd;
    out.push_back(std::move(r));
  }
  // Stopping here keeps the code of the failed read, which the second read would overwrite; the
  // leavers found so far are still returned.
  if (f.code != db::status::ok) return out;
  struct Codes {
    int gor_ana, gor_alt, gor_abd, former_title;
  };
  std::vector<Codes> codes;
  // Marks where the moves begin, so codes[i] belongs to out[first_move + i]: after 12 leavers,
  // codes[0] goes with out[12]. Both vectors must grow together, which is why a row without
  // identity is skipped before either push.
  const size_t first_move = out.size();
  int st;
  {
    db::Cursor c = db.stream(ayrcet_moves_statement(db), ayrcet_moves_binds(choice));
    while ((st = c.next()) == db::status::ok) {
      const qint64 sic = c.int_at(0);
      // Column 10 is the registry number from the joined identity table, null when the join found
      // no match.
      if (c.is_null(10)) {
        f.problems << missing_identity(sic);
        continue;
      }
      AyrcetRow r;
      r.SIC_NUM = sic;
      r.TC_NUM = person::clip(c.value(11).toString());
      r.AD_SOY = full_name(c.value(12).toString(), c.value(13).toString()).left(30);
      r.ANA = int(c.int_at(1));
      r.ALT = int(c.int_at(2));
      r.ABD = int(c.int_at(3));
      codes.push_back({int(c.int_at(4)), int(c.int_at(5)), int(c.int_at(6)), int(c.int_at(7))});
      r.AYR_TAR = text::day_month_year(c.date_at(8));
      r.KAD_DER = int(c.int_at(9));
      r.ACIK = administrative_move_reason;
      out.push_back(std::move(r));
    }
  }
  // Named once the read is over (see ogrcet_rows).
  for (size_t i = 0; i < codes.size(); ++i) {
    AyrcetRow& r = out[first_move + i];
    const Codes& k = codes[i];
    std::tie(r.HIZ_ADI, r.ABD_ADI) = choice.unit_place == 2
                                         ? unit_and_department(names, k.gor_ana, k.gor_alt, k.gor_abd)
                                         : unit_and_department(names, r.ANA, r.ALT, r.ABD);
    // Shows the former duty title, the one held before the move, not the new administrative title.
    r.UNV_ADI = names.title(k.former_title).left(30);
  }
  // Running out of rows is the normal end and becomes ok; another status is passed on, with the
  // rows read before it.
  f.code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

QString ogrcet_statement(db::Database& db) {
  // Titles 102 by the cadre date alone, the others by the university entry date or else the cadre date.
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_DER, p.KAD_UNV, p.ESK_ANA, p.ESK_ALT, "
             "p.ESK_ABD, p.ESK_GOR_UNV, p.UNV_TAR, n.SIC_NUM, n.TC_NUM, n.PER_ADI, n.SOY_ADI FROM %1 p "
             "LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE p.KAD_UNV < 200 AND "
             "((p.KAD_UNV = 102 AND p.KAD_TAR >= :from AND p.KAD_TAR <= :to) OR (p.KAD_UNV <> 102 AND "
             "((p.UNI_TAR >= :from AND p.UNI_TAR <= :to) OR (p.KAD_TAR >= :from AND p.KAD_TAR <= :to)))) "
             "ORDER BY p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
}

// Each name is given once although the statement uses it three times. For example, title 102 with
// only its university entry date in the period is not found, while title 110 with the same dates
// is.
db::Binds ogrcet_binds(const QDate& from, const QDate& to) {
  return {{QStringLiteral(":from"), from}, {QStringLiteral(":to"), to}};
}

std::vector<OgrcetRow> ogrcet_rows(db::Database& db, const frame::CodeLists* lists, const QDate& from,
                                   const QDate& to, ChangeTableFill* fill) {
  ChangeTableFill local;
  ChangeTableFill& f = fill ? *fill : local;
  f = {};
  struct Codes {
    int esk_ana, esk_alt, esk_abd, title, former_title;
  };
  std::vector<OgrcetRow> out;
  std::vector<Codes> codes;
  int st;
  {
    db::Cursor c = db.stream(ogrcet_statement(db), ogrcet_binds(from, to));
    while ((st = c.next()) == db::status::ok) {
      const qint64 sic = c.int_at(0);
      if (c.is_null(11)) {
        f.problems << missing_identity(sic);
        continue;
      }
      OgrcetRow r;
      r.SIC_NUM = sic;
      r.TC_NUM = person::clip(c.value(12).toString()).left(12);
      r.AD_SOY = full_name(c.value(13).toString(), c.value(14).toString());
      r.ANA = int(c.int_at(1));
      r.ALT = int(c.int_at(2));
      r.ABD = int(c.int_at(3));
      r.KAD_DER2 = int(c.int_at(4));
      // The values fill Codes by position: the three former unit codes, then the present cadre
      // title from column 5 and the former duty title from column 9.
      codes.push_back({int(c.int_at(6)), int(c.int_at(7)), int(c.int_at(8)), int(c.int_at(5)), int(c.int_at(9))});
      r.TARIH = c.date_at(10);
      out.push_back(std::move(r));
    }
  }
  // Named once the read is over: a code the login's lists lack is asked of the
  // database, which must not cut into a read still streaming.
  PlaceNames names(db, lists);
  // Here the rows started empty, so one index serves both vectors without an offset.
  for (size_t i = 0; i < out.size(); ++i) {
    OgrcetRow& r = out[i];
    const Codes& k = codes[i];
    const frame::UnitNames& now = names.simple(r.ANA, r.ALT, r.ABD);
    // Unlike the leavers' table, the department is taken as it is, with no sub-unit name in its
    // place and no cut to 30 characters. These names are copied out before simple is called again,
    // so nothing relies on the first reference outliving the second call.
    r.HIZ_ADI2 = person::clip(now.main);
    r.ABD_ADI2 = person::clip(now.department);
    const frame::UnitNames& before = names.simple(k.esk_ana, k.esk_alt, k.esk_abd);
    r.HIZ_ADI1 = person::clip(before.main);
    r.ABD_ADI1 = person::clip(before.department);
    r.UNV_ADI2 = names.title(k.title);
    r.UNV_ADI1 = names.title(k.former_title);
  }
  f.code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// ---------------------------------------------------------------- the sheets

namespace {

using sheet::Edge;
using sheet::HAlign;
using sheet::Range;

void change_sheet_page(sheet::Workbook& book, const QString& caption) {
  book.set_caption(caption);
  sheet::Worksheet& ws = book.sheet();
  ws.page().orientation = sheet::Orientation::Landscape;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
}

// Widths go to columns from 1 upwards in list order; columns past the end of the list keep their
// own width.
void widths(sheet::Worksheet& ws, std::initializer_list<double> w) {
  int c = 0;
  for (double v : w) ws.column_width(Range(1, ++c), v);
}

// Degree 0 becomes an empty cell, so that no zero is printed.
sheet::CellValue degree(int d) { return d == 0 ? sheet::CellValue() : sheet::CellValue(d); }

}  // namespace

sheet::Workbook ayrcet_workbook(const std::vector<AyrcetRow>& rows, bool with_numbers, const QDate& today) {
  const QString caption = QStringLiteral("AYRILAN ÖĞRETİM ELEMANLARININ KADRO DEĞİŞİKLİK CETVELİ");
  sheet::Workbook book;
  change_sheet_page(book, caption);
  sheet::Worksheet& ws = book.sheet();
  // Data starts in row 5, so the last used row is n + 4: three rows fill 5 to 7. With no rows the
  // ranges from row 4 shrink to the heading row and stay valid.
  const int n = int(rows.size());
  ws.bold("A1:K4");
  ws.font_name(Range(1, 1, n + 4, 11), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, n + 4, 11), 7);
  // Column A hidden unless the registry numbers are wanted.
  widths(ws, {with_numbers ? 7.0 : 0.0, 22, 20, 9, 14, 3, 15, 9, 25});
  ws.merge("A1:J1");
  ws.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  // The date stands beside the title: inside the title's merge it would not show.
  ws.merge("A2:H2");
  ws.set(2, 1, caption);
  ws.h_align("A1:J2", HAlign::Center);
  ws.set(2, 9, text::day_month_year(today));
  if (with_numbers) ws.set(4, 1, "Sicil");
  const char* heads[] = {"Birim", "Anabilim Dalı", "TC No", "Adı Soyadı", "KD", "Unvanı", "Tarih", "Nedeni"};
  // Column 1 has its own heading, so heads starts at column 2: column 2 takes heads[0] and column
  // 9 takes heads[7].
  for (int c = 2; c <= 9; ++c) ws.set(4, c, heads[c - 2]);
  ws.border("A3:I3", Edge::Bottom);
  ws.border("A4:I4", Edge::Bottom);
  // The data ends in column 9; the left edge of column 10 closes the table on the right.
  for (int c = 1; c <= 10; ++c) ws.border(Range(4, c, n + 4, c), Edge::Left);
  ws.h_align(Range(4, 6, n + 4, 6), HAlign::Right);
  ws.h_align(Range(4, 8, n + 4, 8), HAlign::Right);
  ws.h_align(Range(4, 5, n + 4, 5), HAlign::Left);
  for (int i = 0; i < n; ++i) {
    const AyrcetRow& r = rows[size_t(i)];
    const int at = i + 5;
    if (with_numbers) ws.set(at, 1, r.SIC_NUM);
    ws.set(at, 2, r.HIZ_ADI);
    ws.set(at, 3, r.ABD_ADI);
    ws.set(at, 4, r.TC_NUM);
    ws.set(at, 5, r.AD_SOY);
    ws.set(at, 6, degree(r.KAD_DER));
    ws.set(at, 7, r.UNV_ADI);
    ws.set(at, 8, r.AYR_TAR);
    ws.set(at, 9, r.ACIK);
    ws.border(Range(at, 1, at, 9), Edge::Bottom);
  }
  return book;
}

sheet::Workbook ogrcet_workbook(const std::vector<OgrcetRow>& rows, const QDate& today) {
  const QString caption = QStringLiteral("ATANAN ÖĞRETİM ELEMANLARININ KADRO DEĞİŞİKLİK CETVELİ");
  sheet::Workbook book;
  change_sheet_page(book, caption);
  sheet::Worksheet& ws = book.sheet();
  const int n = int(rows.size()), last = n + 4;
  ws.font_name(Range(1, 1, last, 13), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, last, 13), 7);
  widths(ws, {1, 8, 19, 10, 18, 10, 18, 2, 10, 2, 10, 8, 7});
  for (const char* r : {"B2:M2", "B4:M4", "D3:K3"}) ws.border(r, Edge::Bottom);
  ws.border(Range(last, 2, last, 13), Edge::Bottom);
  // Column 14 holds no data, and its left edge closes the table on the right.
  for (int c : {2, 3, 4, 6, 7, 8, 12, 13, 14}) ws.border(Range(3, c, last, c), Edge::Left);
  // These columns fall inside the merged group headings of row 3, so their lines start one row
  // lower.
  for (int c : {5, 9, 10, 11}) ws.border(Range(4, c, last, c), Edge::Left);
  ws.merge("B1:L1");
  ws.set(1, 2, "T.C. VELMORA ÜNİVERSİTESİ");
  ws.merge("B2:L2");
  ws.set(2, 2, caption);
  ws.set(2, 13, text::day_month_year(today));
  for (const char* r : {"B1", "B2", "B3:M4"}) ws.h_align(r, HAlign::Center);
  ws.merge("D3:E3");
  ws.set(3, 4, "Birim");
  ws.merge("F3:G3");
  ws.set(3, 6, "Anabilim Dalı");
  ws.merge("H3:K3");
  ws.set(3, 8, "İşgal Ettiği Kadro");
  ws.set(3, 2, "TC.Kimlik");
  const char* heads[] = {"No", "Adı Soyadı", "Eski", "Yeni", "Eski", "Yeni", "ED",
                         "Eski Unvanı", "YD", "Yeni Unvanı", "Statüsü", "Tarih"};
  // Twelve headings for columns 2 to 13; the list must keep the order in which the loop below
  // fills the cells.
  for (int c = 2; c <= 13; ++c) ws.set(4, c, heads[c - 2]);
  for (const char* r : {"H4", "J4", "L4"}) ws.h_align(r, HAlign::Right);
  // With no rows last is 4, and a range from row 5 to row 4 would run backwards.
  if (n > 0) ws.h_align(Range(5, 13, last, 13), HAlign::Right);
  for (int i = 0; i < n; ++i) {
    const OgrcetRow& r = rows[size_t(i)];
    const int at = i + 5;
    ws.set(at, 2, r.TC_NUM);
    ws.set(at, 3, r.AD_SOY);
    ws.set(at, 4, r.HIZ_ADI1);
    ws.set(at, 5, r.HIZ_ADI2);
    ws.set(at, 6, r.ABD_ADI1);
    ws.set(at, 7, r.ABD_ADI2);
    ws.set(at, 8, degree(r.KAD_DER1));
    ws.set(at, 9, r.UNV_ADI1);
    ws.set(at, 10, r.KAD_DER2);
    ws.set(at, 11, r.UNV_ADI2);
    ws.set(at, 12, "Daimi");
    ws.set(at, 13, text::day_month_year(r.TARIH));
  }
  // Leaves the selection on the row below the table, clear of the data.
  ws.select(Range(last + 1, 1));
  return book;
}

}  // namespace lists
