/*
 * Produces two lists for a period, one of people starting and one of people leaving, and writes
 * each as text lines or a sheet. Starters are narrowed by SQL and then by reason prefix in the
 * program. Leavers come as ready events and are filtered wholly in memory, which lets one overload
 * work on any list of events. Both paths shorten their texts to fixed lengths while building the
 * rows, after the prefix tests, so the line and sheet functions take finished rows and need no
 * database.
 */
#include "reports/lists/basayr.h"

#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/text/pictures.h"
#include "platform/textfile/record_layout.h"
#include "schema/catalogue.h"

namespace lists {

namespace {

// Both ends are included, and unlike the monthly list 0-0 has no special meaning here: it accepts
// the code 0 alone.
bool within(int v, int low, int high) { return v >= low && v <= high; }

// Shortens without padding: a text of n characters or fewer comes back whole.
QString cut(const QString& s, int n) { return s.left(n); }

// The name as the identity row stores it; "?" for a first name the row lacks.
QString stored_name(bool found, const QString& first, const QString& surname) {
  if (!found) return QStringLiteral("? ");
  return person::clip(first) + u' ' + person::clip(surname);
}

}  // namespace

bool begins_with_prefix(const QString& text, const QString& typed_prefix) {
  // Counts back over trailing blanks only: "AB  " is compared as "AB" and "   " accepts every
  // text, while leading blanks still count. The comparison is case-sensitive, so "ab" does not
  // match "ABC".
  qsizetype n = typed_prefix.size();
  while (n > 0 && typed_prefix.at(n - 1) == u' ') --n;
  return n == 0 || text.startsWith(typed_prefix.left(n), Qt::CaseSensitive);
}

// Kind 2 for unit or title selects the duty column, and any other value the cadre column. The
// choice affects the WHERE clause alone: the SELECT list is fixed, because basayr_starters reads
// it by position. %3, %4 and %5 each occur twice and are filled alike.
QString basayr_starters_statement(db::Database& db, const BasayrChoice& choice) {
  // Column names are the program's own, picked by the window's numbers, never input.
  const QString unit = choice.unit_kind == 2 ? QStringLiteral("p.GOR_ANA") : QStringLiteral("p.KAD_ANA");
  const QString title = choice.title_kind == 2 ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  const QString date = choice.date_kind == 2 ? QStringLiteral("p.UNI_TAR") : QStringLiteral("p.KAD_TAR");
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.GOR_ANA, p.GOR_ALT, p.GOR_ABD, p.KAD_UNV, "
             "p.UNI_TAR, p.BAS_NED, p.SON_ISL, p.NOT1, n.SIC_NUM, n.TC_NUM, n.PER_ADI, n.SOY_ADI "
             "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
             "WHERE %3 >= :fak1 AND %3 <= :fak2 AND %4 >= :unv1 AND %4 <= :unv2 AND %5 >= :tar1 AND %5 <= :tar2 "
             "ORDER BY p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), unit, title, date);
}

// Binds the ends as given, with no reading of 0 as every code. The same six names appear in the
// statement whichever columns were picked, so the binds do not depend on the kinds.
db::Binds basayr_starters_binds(const BasayrChoice& c) {
  return {{QStringLiteral(":fak1"), c.fak1}, {QStringLiteral(":fak2"), c.fak2}, {QStringLiteral(":unv1"), c.unv1},
          {QStringLiteral(":unv2"), c.unv2}, {QStringLiteral(":tar1"), c.tar1}, {QStringLiteral(":tar2"), c.tar2}};
}

// Walks the statement's rows in SIC_NUM order and keeps those whose start reason fits the prefix.
// On a failed read it returns the rows gathered so far and reports the status through code, if
// given.
std::vector<StarterRow> basayr_starters(db::Database& db, const frame::CodeLists* lists, const BasayrChoice& choice,
                                        int* code) {
  PlaceNames names(db, lists);
  std::vector<StarterRow> out;
  // Held whole: a name missing from the login's lists is read while the rows are walked.
  db::Cursor c = db.query(basayr_starters_statement(db, choice), basayr_starters_binds(choice));
  int st;
  while ((st = c.next()) == db::status::ok) {
    const QString reason = person::clip(c.value(9).toString());
    // Compared on the whole reason, before it is cut to 30, so a longer typed prefix still works.
    // Skipping here also saves the name lookups for rows that are dropped.
    if (!begins_with_prefix(reason, choice.start_prefix)) continue;
    StarterRow r;
    r.SIC_NUM = c.int_at(0);
    r.kad_ana = int(c.int_at(1));
    // Both names are copied out of this reference before names is asked for anything else.
    const frame::UnitNames& cadre = names.simple(r.kad_ana, int(c.int_at(2)), int(c.int_at(3)));
    r.KAD_ANA_ADI = cut(cadre.main, 35);
    r.KAD_ABD_ADI = cut(cadre.department, 65);
    r.gor_ana = int(c.int_at(4));
    r.GOR_ANA_ADI = cut(names.path(r.gor_ana, int(c.int_at(5)), int(c.int_at(6))), 35);
    // Column 7 is the cadre title, so that is what the row shows even when the duty title was used
    // for filtering.
    r.UNV_ADI = cut(names.title(int(c.int_at(7))), 35);
    r.UNI_TAR = c.date_at(8);
    r.BAS_NED = cut(reason, 30);
    r.SON_ISL = cut(person::clip(c.value(10).toString()), 100);
    r.NOT1 = cut(person::clip(c.value(11).toString()), 100);
    // Column 12 is the identity row's key; null means the join found none, which leaves TC_NUM
    // empty and gives the name as "? ".
    if (!c.is_null(12)) r.TC_NUM = person::clip(c.value(13).toString());
    r.AD_SOY = cut(stored_name(!c.is_null(12), c.value(14).toString(), c.value(15).toString()), 35);
    out.push_back(std::move(r));
  }
  // The loop ends on any status but ok. Reaching the end of the data is reported as ok, anything
  // else as it came.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

Leavers basayr_leavers(const std::vector<LeavingEvent>& events, PlaceNames& names, const BasayrChoice& choice) {
  Leavers out;
  for (const LeavingEvent& e : events) {
    // Both days of the period are included. An event without a date is dropped too, since a null
    // QDate sorts before any valid one.
    if (e.AYR_TAR < choice.tar1 || e.AYR_TAR > choice.tar2) continue;
    LeaverRow r;
    r.SIC_NUM = e.SIC_NUM;
    // Marked and counted ahead of the filters, so the count can be higher than the number of
    // starred rows in the list.
    if (e.rejoined()) {
      r.ST = QStringLiteral("*");
      r.FLG = 1;
      ++out.rejoined;
    }
    r.AD_SOY = cut(e.AD_SOY, 35);
    // Only the number, the name, the rejoined mark and the dashes are filled for such a row; its
    // dates and reason stay empty.
    if (!e.has_terk) {
      // Listed whatever the filters say, so a leaving without its record is seen.
      r.ANA_ADI = r.ABD_ADI = r.UNV_ADI = QStringLiteral("----");
      out.rows.push_back(std::move(r));
      continue;
    }
    // The filters look at the place in the leaver's record, cadre or duty according to the kinds,
    // even for someone who has rejoined.
    const int title = choice.title_kind == 2 ? e.terk.gor_unv : e.terk.kad_unv;
    const int unit = choice.unit_kind == 2 ? e.terk.gor_ana : e.terk.kad_ana;
    if (!within(title, choice.unv1, choice.unv2) || !within(unit, choice.fak1, choice.fak2)) continue;
    // Values other than 1 and 2 switch this test off, so 3 lets both through.
    if ((choice.sex == 1 || choice.sex == 2) && e.CIN_KOD != choice.sex) continue;
    if (!begins_with_prefix(e.ACIK, choice.leave_prefix)) continue;
    // A rejoined person is shown at the present place though filtered by the old one. With units 5
    // to 5 chosen, someone who left unit 5 and now works in unit 9 is listed under the name of
    // unit 9, while kad_ana and gor_ana below keep the record's codes.
    const CadrePlace& place = r.FLG ? e.active_place : e.terk;
    const frame::UnitNames& u = names.simple(place.kad_ana, place.kad_alt, place.kad_abd);
    r.ANA_ADI = cut(u.main, 35);
    // A zero kad_abd leaves the department blank instead of showing whatever name the lookup gives
    // for it.
    if (place.kad_abd != 0) r.ABD_ADI = cut(u.department, 35);
    r.UNV_ADI = cut(names.title(place.kad_unv), 35);
    r.kad_ana = e.terk.kad_ana;
    r.gor_ana = e.terk.gor_ana;
    r.TC_NUM = e.TC_NUM;
    r.AYR_TAR = e.AYR_TAR;
    r.UNI_TAR = e.UNI_TAR;
    r.ACIK = cut(e.ACIK, 30);
    r.DOG_TAR = e.DOG_TAR;
    r.EGI_AD = cut(e.education_text, 30);
    r.BAS_NED = cut(e.BAS_NED, 60);
    out.rows.push_back(std::move(r));
  }
  return out;
}

// Reads the events, then hands them to the overload above. The status in code comes from that
// event read; the events returned are listed in either case.
Leavers basayr_leavers(db::Database& db, const frame::CodeLists* lists, const BasayrChoice& choice, int* code) {
  const std::vector<LeavingEvent> events = leaving_events(db, lists, choice.tar1, choice.tar2, true, code);
  PlaceNames names(db, lists);
  return basayr_leavers(events, names, choice);
}

QString bas_line(const StarterRow& r) {
  using textfile::Field;
  // Fields and values pair up by position, thirteen of each, with the empty values standing for
  // the two-wide gaps. The widths after the number add up to 222, so even a 19-digit number stays
  // under the 250 at which the line is cut. The layout is static and built once, on the first
  // call.
  static const textfile::Layout layout{{Field::as_is(), Field::text(2), Field::text(65), Field::text(2),
                                        Field::text(35), Field::text(2), Field::text(35), Field::text(2),
                                        Field::text(35), Field::text(2), Field::text(10), Field::text(2),
                                        Field::text(30)}};
  return layout.format({QString::number(r.SIC_NUM), {}, r.KAD_ABD_ADI, {}, r.UNV_ADI, {}, r.ESK_UNV, {}, r.AD_SOY,
                        {}, textfile::date_dmy(r.UNI_TAR), {}, r.BAS_NED});
}

QString ayr_line(const LeaverRow& r) {
  using textfile::Field;
  static const textfile::Layout layout{
      {Field::as_is(), Field::text(2), Field::text(35), Field::text(2), Field::text(35), Field::text(2),
       Field::text(35), Field::text(2), Field::text(35), Field::text(2), Field::text(10), Field::text(2),
       Field::text(30), Field::text(11), Field::text(2), Field::text(10), Field::text(2), Field::text(30),
       Field::text(2), Field::text(10)}};
  // Twenty values for twenty fields, in the same order. ACIK and TC_NUM stand next to each other
  // with no gap field between them, so adding one means changing both lists.
  return layout.format({QString::number(r.SIC_NUM), {}, r.ANA_ADI, {}, r.ABD_ADI, {}, r.UNV_ADI, {}, r.AD_SOY, {},
                        textfile::date_dmy(r.AYR_TAR), {}, r.ACIK, r.TC_NUM, {}, textfile::date_dmy(r.DOG_TAR), {},
                        r.EGI_AD, {}, textfile::date_dmy(r.UNI_TAR)});
}

namespace {

// Row is deduced from the vector and from the function pointer alike, so passing a line function
// for the other row type does not compile.
template <class Row>
QStringList lines_of(const std::vector<Row>& rows, QString (*line)(const Row&)) {
  QStringList out;
  out.reserve(qsizetype(rows.size()));
  for (const Row& r : rows) out << line(r);
  return out;
}

}  // namespace

QStringList bas_lines(const std::vector<StarterRow>& rows) { return lines_of(rows, &bas_line); }
QStringList ayr_lines(const std::vector<LeaverRow>& rows) { return lines_of(rows, &ayr_line); }

namespace {

const QString university = QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ");

// `title_columns`: the titles' merge and rule; `font_columns`: the sheet's font and rows 1-3 in bold.
void house_setup(sheet::ListExport& s, const QString& caption, int title_columns, int bordered, int font_columns) {
  s.caption = caption;
  s.title_width = title_columns;
  s.title_rule_width = title_columns;
  s.bordered_width = bordered;
  s.font_columns = font_columns;
  s.title_font_columns = font_columns;
  s.header_in_title_font = true;
  s.first_head_centred = true;
  s.center_horizontally = false;
  s.left_margin = 90;
  s.font_rows_margin = 40;
  s.title_row_height = QStringLiteral("17,75");
  s.header_row_height = QStringLiteral("17,75");
  s.data_row_height = QStringLiteral("15");
}

}  // namespace

sheet::ListExport starters_sheet(const std::vector<StarterRow>& rows) {
  using sheet::ListColumn;
  std::vector<std::vector<sheet::CellValue>> cells;
  cells.reserve(rows.size());
  for (const StarterRow& r : rows)
    cells.push_back({double(r.SIC_NUM), r.TC_NUM, r.KAD_ANA_ADI, r.KAD_ABD_ADI, r.UNV_ADI, r.AD_SOY,
                     text::day_month_year(r.UNI_TAR), r.BAS_NED, r.SON_ISL, r.NOT1, r.GOR_ANA_ADI});
  sheet::ListExport s({university, QStringLiteral("GÖREVE BAŞLAYANLAR")},
                      {ListColumn(QStringLiteral("SİCİL"), 5), ListColumn(QStringLiteral("TC"), 20),
                       ListColumn(QStringLiteral("BİRİM"), 20), ListColumn(QStringLiteral("ABD"), 15),
                       ListColumn(QStringLiteral("UNVAN"), 18), ListColumn(QStringLiteral("AD-SOYAD"), 7),
                       ListColumn(QStringLiteral("BAS_TAR"), 20), ListColumn(QStringLiteral("BAS_NED"), 20),
                       ListColumn(QStringLiteral("SON_İSL"), 20), ListColumn(QStringLiteral("NOT1")),
                       ListColumn(QString())},
                      std::move(cells));
  // The sheet has eleven columns but a bordered width of ten, which leaves the last one,
  // GOR_ANA_ADI under an empty heading, outside it.
  house_setup(s, QStringLiteral(" GÖREVE BAŞLAYAN PERSONELLER"), 9, 10, 9);
  return s;
}

sheet::ListExport leavers_sheet(const std::vector<LeaverRow>& rows) {
  using sheet::ListColumn;
  std::vector<std::vector<sheet::CellValue>> cells;
  cells.reserve(rows.size());
  for (const LeaverRow& r : rows)
    cells.push_back({double(r.SIC_NUM), r.TC_NUM, r.ANA_ADI, r.ABD_ADI, r.UNV_ADI, r.AD_SOY,
                     text::day_month_year(r.AYR_TAR), r.ACIK, r.TC_NUM, text::day_month_year(r.DOG_TAR), r.EGI_AD,
                     text::day_month_year(r.UNI_TAR), r.BAS_NED});
  // widths, heads and the cells pushed above run in parallel, thirteen of each. A new column has
  // to go into all three at the same position, and the loop's 13 and the widths passed to
  // house_setup have to follow.
  const int widths[] = {6, 8, 21, 21, 20, 20, 8, 8, 9, 8, 21, 8, 25};
  const char* heads[] = {"SİCİL",   "TC",      "BİRİM",       "ABD",     "UNVAN",  "AD-SOYAD", "AYR_TAR",
                         "AYR_NED", "T.C. KİMLİK", "DOĞ_TAR", "EĞİTİM", "UNİ-TAR", "BAŞ-NED."};
  std::vector<ListColumn> columns;
  // The heads are plain char literals with Turkish letters, so they are decoded as UTF-8; a
  // Latin-1 reading would garble "SİCİL".
  for (int i = 0; i < 13; ++i) columns.emplace_back(QString::fromUtf8(heads[i]), widths[i]);
  sheet::ListExport s({university, QStringLiteral("GÖREVDEN AYRILAN PERSONELLER")}, std::move(columns),
                      std::move(cells));
  house_setup(s, QStringLiteral(" GÖREVDEN AYRILAN PERSONELLER"), 13, 13, 15);
  return s;
}

}  // namespace lists
