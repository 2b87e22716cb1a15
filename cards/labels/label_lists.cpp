/*
 * Builds lists of address labels from the staff tables, stores and reloads them under a name, and
 * turns them into a worksheet or printed A4 sheets. A Label row is the common currency:
 * build_label_list and load_label_list produce them, fill_label_of_person completes one from its
 * registry number, and save_label_list, label_workbook and label_sheets consume them. The order in
 * label_columns ties the reading and writing of the stored table together. A row whose ST is X is
 * stored and exported like the rest but gets no printed label.
 */
#include "cards/labels/label_lists.h"
#include "cards/labels/band_pages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>

#include "frame/lookups.h"
#include "platform/db/status.h"
#include "platform/text/text_utils.h"

namespace labels {

namespace {

// Blanks go before the cut, so the limit counts the clipped text.
QString cut(const QString& s, int n) { return text::clip_blanks(s).left(n); }

// The stored columns in the order the statements below name them.
const char* const label_columns =
    "SIC_NUM, EAD, ANA, ALT, ABD, SN, UNV_ADI, PER_ADI, SOY_ADI, FAK_ADI, ABD_ADI, AD, ADRES, ST";

// The indexes are positions in label_columns, so the two must change together. The text widths are
// the ones save_label_list cuts to before it writes.
Label label_at(const db::Cursor& c) {
  Label l;
  l.SIC_NUM = c.int_at(0);
  l.EAD = c.text_at(1, 10);
  l.ANA = c.int_at(2);
  l.ALT = c.int_at(3);
  l.ABD = c.int_at(4);
  l.SN = c.text_at(5, 5);
  l.UNV_ADI = c.text_at(6, 30);
  l.PER_ADI = c.text_at(7, 20);
  l.SOY_ADI = c.text_at(8, 20);
  l.FAK_ADI = c.text_at(9, 30);
  l.ABD_ADI = c.text_at(10, 30);
  l.AD = c.text_at(11, 30);
  l.ADRES = c.text_at(12, 30);
  l.ST = c.text_at(13, 1);
  return l;
}

}  // namespace

// Selects people with CAL_KOD 1 by unit and title range, and on request by education. A kind of 2
// takes the GOR_ columns and any other value the KAD_ columns, separately for unit and title. The
// same placeholder serves output and filter, so the unit and title printed are the ones the range
// was tested on. EXISTS, unlike a join, does not repeat a person who has several education rows.
QString label_statement(db::Database& db, const LabelChoice& choice) {
  // The kinds pick between fixed column names; nothing typed reaches the text.
  const QString unit = choice.unit_kind == 2 ? QStringLiteral("p.GOR_") : QStringLiteral("p.KAD_");
  const QString title = choice.title_kind == 2 ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  return QStringLiteral(
             "SELECT p.SIC_NUM, %3, %4ANA, %4ALT, %4ABD, n.SIC_NUM, n.PER_ADI, n.SOY_ADI "
             "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
             "WHERE p.CAL_KOD = 1 AND %4ANA >= :fak1 AND %4ANA <= :fak2 AND %3 >= :unv1 AND %3 <= :unv2 "
             "AND (:egi = 0 OR EXISTS (SELECT 1 FROM %5 e WHERE e.SIC_NUM = p.SIC_NUM AND e.EGI_KOD = :egi2)) "
             "ORDER BY p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), title, unit,
           db.table_ref(schema::Fegi::def()));
}

// The education code is bound under two names: as :egi, where 0 switches the test off, and as
// :egi2 for the comparison itself.
db::Binds label_binds(const LabelChoice& choice) {
  return {{QStringLiteral(":fak1"), choice.fak1}, {QStringLiteral(":fak2"), choice.fak2},
          {QStringLiteral(":unv1"), choice.unv1}, {QStringLiteral(":unv2"), choice.unv2},
          {QStringLiteral(":egi"), choice.education}, {QStringLiteral(":egi2"), choice.education}};
}

// Turns each selected cadre row into a label, with names looked up from codes and the fixed
// address and salutation filled in. EAD, AD and ST are not set here; the list gets its name when
// save_label_list writes it. Rows read before a failure are returned along with its status.
std::vector<Label> build_label_list(db::Database& db, const frame::CodeLists* lists, const LabelChoice& choice,
                                    int* code) {
  frame::Lookups names(db, lists);
  std::vector<Label> out;
  // Held whole: a name missing from the login's lists is read while the rows are walked.
  db::Cursor c = db.query(label_statement(db, choice), label_binds(choice));
  int st;
  while ((st = c.next()) == db::status::ok) {
    Label l;
    l.SIC_NUM = c.int_at(0);
    const int t = int(c.int_at(1));
    // Titles 101, 102 and 103 get the suffix, 100 and 104 do not. The suffix takes four characters
    // and the whole is cut to 30, so a title name of up to 26 characters keeps it in full.
    l.UNV_ADI = (cut(names.title_name(t), 30) + (t >= 101 && t <= 103 ? QStringLiteral(" Dr.") : QString())).left(30);
    l.ANA = c.int_at(2);
    l.ALT = c.int_at(3);
    l.ABD = c.int_at(4);
    const frame::UnitNames u = names.unit_name_path_simple(int(l.ANA), int(l.ALT), int(l.ABD));
    l.FAK_ADI = u.main.left(30);
    l.ABD_ADI = u.department.left(30);
    // Column 5 is null when the left join found no person row; the label then stays in the list
    // with empty names.
    if (!c.is_null(5)) {
      l.PER_ADI = cut(c.text_at(6, 20), 20);
      l.SOY_ADI = cut(c.text_at(7, 20), 20);
    }
    l.ADRES = campus_address;
    l.SN = salutation;
    out.push_back(std::move(l));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Finds stored labels whose list name contains the typed text. One call can therefore bring in
// several lists, ordered by name and then registry number. An empty text gives the pattern %% and
// matches every list name.
std::vector<Label> load_label_list(db::Database& db, const QString& name, int* code) {
  // The typed name is a value; its own wildcards match themselves.
  QString pattern = text::clip_blanks(name);
  // The escape sign itself must be doubled first; done later, it would also double the signs added
  // for % and _. Typed A_1% becomes A!_1!% and is then wrapped in a % at each end.
  pattern.replace(QLatin1Char('!'), QStringLiteral("!!"));
  pattern.replace(QLatin1Char('%'), QStringLiteral("!%"));
  pattern.replace(QLatin1Char('_'), QStringLiteral("!_"));
  const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE EAD LIKE :pattern ESCAPE '!' ORDER BY EAD, SIC_NUM")
                          .arg(QLatin1String(label_columns), db.table_ref(schema::Petk::def()));
  std::vector<Label> out;
  // The rows can be streamed because label_at only reads the cursor, whereas build_label_list
  // makes lookups on the same database during its walk.
  db::Cursor c = db.stream(sql, {{QStringLiteral(":pattern"), QLatin1Char('%') + pattern + QLatin1Char('%')}});
  int st;
  while ((st = c.next()) == db::status::ok) out.push_back(label_at(c));
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Writes the list under a name of at most 10 characters, inserting new people and updating those
// already stored under it. People stored earlier but absent from rows are not deleted. An empty
// list returns at once without touching the database.
SaveOutcome save_label_list(db::Database& db, const QString& name, const std::vector<Label>& rows) {
  SaveOutcome out;
  const QString ead = cut(name, 10);
  // A person twice in the list (lists loaded together) is written once: the
  // first row's mark and unit codes, the last row's texts, as a second insert
  // that met the key would leave them.
  std::vector<Label> merged;
  // Maps a registry number to its index in merged; an index stays valid while the vector grows,
  // which a pointer would not.
  std::map<qint64, size_t> at;
  for (const Label& r : rows) {
    // The size is taken before the push, so it is the index the new row is about to get. For
    // numbers 7, 9, 7 the third row finds index 0 and overwrites the texts there, leaving two
    // rows. Without this merging PostgreSQL would reject the statement, since one upsert may not
    // update the same row twice.
    auto [it, fresh] = at.emplace(r.SIC_NUM, merged.size());
    if (fresh) {
      merged.push_back(r);
      continue;
    }
    Label& kept = merged[it->second];
    kept.SN = r.SN;
    kept.UNV_ADI = r.UNV_ADI;
    kept.PER_ADI = r.PER_ADI;
    kept.SOY_ADI = r.SOY_ADI;
    kept.FAK_ADI = r.FAK_ADI;
    kept.ABD_ADI = r.ABD_ADI;
    kept.AD = r.AD;
    kept.ADRES = r.ADRES;
  }
  if (merged.empty()) return out;
  QJsonArray values;
  // Each row becomes 13 values in the order of label_columns without EAD, which is the same for
  // all and is bound once. Both branches below rely on these positions.
  for (const Label& r : merged)
    values.append(QJsonArray{double(r.SIC_NUM), double(r.ANA), double(r.ALT), double(r.ABD), r.SN.left(5),
                             r.UNV_ADI.left(30), r.PER_ADI.left(20), r.SOY_ADI.left(20), r.FAK_ADI.left(30),
                             r.ABD_ADI.left(30), r.AD.left(30), r.ADRES.left(30), r.ST.left(1)});
  const QString json = QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
  const QString table = db.table_ref(schema::Petk::def());
  // ANA, ALT, ABD and ST are left out of the update, so a person already stored under this name
  // keeps the old unit codes and mark while the texts are replaced. The conflict target needs a
  // unique key on EAD and SIC_NUM.
  const QString update = QStringLiteral(
      " ON CONFLICT (EAD, SIC_NUM) DO UPDATE SET SN = excluded.SN, UNV_ADI = excluded.UNV_ADI, "
      "PER_ADI = excluded.PER_ADI, SOY_ADI = excluded.SOY_ADI, FAK_ADI = excluded.FAK_ADI, "
      "ABD_ADI = excluded.ABD_ADI, AD = excluded.AD, ADRES = excluded.ADRES");
  QString sql, param;
  if (db.engine() == db::Engine::Postgres) {
    sql = QStringLiteral(
              "INSERT INTO %1 (%2) SELECT r.s, :ead, r.a, r.b, r.c, r.sn, r.unv, r.per, r.soy, r.fak, r.abd, r.ad, "
              "r.adres, r.st FROM json_to_recordset(CAST(:rows AS json)) AS r(s bigint, a bigint, b bigint, c bigint, "
              "sn text, unv text, per text, soy text, fak text, abd text, ad text, adres text, st text)")
              .arg(table, QLatin1String(label_columns));
    // json_to_recordset reads objects: the rows travel as arrays, turned into objects by name.
    QJsonArray objects;
    // One key for each position in the value arrays, in the same order; the names must match the
    // column list given to json_to_recordset above.
    static const char* const keys[] = {"s", "a", "b", "c", "sn", "unv", "per", "soy", "fak", "abd", "ad", "adres", "st"};
    for (const QJsonValue& v : values) {
      QJsonObject o;
      const QJsonArray a = v.toArray();
      for (int i = 0; i < a.size(); ++i) o.insert(QLatin1String(keys[i]), a[i]);
      objects.append(o);
    }
    param = QString::fromUtf8(QJsonDocument(objects).toJson(QJsonDocument::Compact));
  } else {
    QStringList picks;
    // Makes the 13 extracts by array position, then puts :ead in at index 1, so the 14 expressions
    // line up with label_columns.
    for (int i = 0; i < 13; ++i) picks << QStringLiteral("json_extract(value, '$[%1]')").arg(i);
    picks.insert(1, QStringLiteral(":ead"));
    // The WHERE true is needed by SQLite: after a SELECT without WHERE, its parser would take the
    // ON of the appended ON CONFLICT for a join condition.
    sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM json_each(:rows) WHERE true")
              .arg(table, QLatin1String(label_columns), picks.join(QStringLiteral(", ")));
    param = json;
  }
  // One statement in one unit: a failure keeps nothing and is the save's.
  db::Transaction unit(db, 1, db::Transaction::all_or_nothing);
  // Each early return leaves saved untouched; it is set only after a successful commit and counts
  // people written, not rows passed in.
  if ((out.code = unit.status()) != 0) return out;
  if ((out.code = db.exec(sql + update, {{QStringLiteral(":ead"), ead}, {QStringLiteral(":rows"), param}})) != 0) return out;
  out.code = unit.commit();
  if (out.code == 0) out.saved = int(merged.size());
  return out;
}

// Needs only SIC_NUM to be set and overwrites names, title, unit names, address and salutation. If
// the person is not found, the first name and surname are emptied, so nothing from an earlier
// number remains. AD, ST and the three unit codes are left as they are.
void fill_label_of_person(db::Database& db, const frame::CodeLists* lists, Label& label) {
  frame::Lookups names(db, lists);
  const frame::PersonIdentity p = names.load_person_identity(label.SIC_NUM);
  label.PER_ADI = p.found ? cut(p.first_name, 20) : QString();
  label.SOY_ADI = p.found ? cut(p.surname, 20) : QString();
  label.ADRES = campus_address;
  label.SN = salutation;
  label.UNV_ADI = cut(names.person_duty_title_name(label.SIC_NUM), 30);
  const frame::UnitNames u = names.person_duty_unit_path(label.SIC_NUM);
  label.FAK_ADI = u.main.left(30);
  label.ABD_ADI = u.department.left(30);
}

// Writes one row per label without a heading row, so label r, counted from 0, lands in row r + 1.
// The mark goes in the first column, and rows marked X are included; AD and ADRES are not
// exported.
sheet::Workbook label_workbook(const std::vector<Label>& rows) {
  sheet::Workbook book;
  book.set_caption(QStringLiteral("ETİKET LİSTESİ"));
  sheet::Worksheet& ws = book.sheet(1);
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  ws.show_gridlines(false);
  // At least one row is formatted, because an empty list would otherwise give a range that ends at
  // row 0, above its start.
  const int n = std::max<int>(1, int(rows.size()));
  const sheet::Range all(1, 1, n, 7);
  ws.font_name(all, QStringLiteral("Tahoma"));
  ws.font_size(all, 8);
  // Seven widths for the seven cells written below, in the same order.
  const double widths[] = {1, 5, 17, 17, 17, 15, 15};
  for (int c = 0; c < 7; ++c) ws.column_width(sheet::Range(1, c + 1), widths[c]);
  for (size_t r = 0; r < rows.size(); ++r) {
    const Label& l = rows[r];
    const QString cells[] = {l.ST, l.SN, l.UNV_ADI, l.PER_ADI, l.SOY_ADI, l.FAK_ADI, l.ABD_ADI};
    for (int c = 0; c < 7; ++c) ws.set(int(r) + 1, c + 1, cells[c]);
  }
  return book;
}

namespace {

// Line tops of the eight rows of labels; the three columns of a row share them.
constexpr int line_tops[8][6] = {
    {625, 760, 896, 1031, 1167, 1292},      {2063, 2188, 2323, 2458, 2594, 2719},
    {3500, 3635, 3760, 3885, 4010, 4135},   {4979, 5115, 5240, 5375, 5500, 5625},
    {6417, 6552, 6688, 6813, 6938, 7063},   {7615, 7750, 7875, 8000, 8125, 8250},
    {9104, 9229, 9365, 9490, 9615, 9740},   {10427, 10563, 10698, 10833, 10958, 11083},
};
constexpr int column_x[3] = {188, 2833, 5552};
// One prefix for each line of a label, top to bottom. With the slot number from 1 to 24 appended
// they form names such as SN_1, which label_sheets must build in the same way.
const char* const slot_fields[6] = {"SN_", "UAX_", "ANAX_", "ABDX_", "ADX_", "ADRX_"};

// Lays out 24 labels in eight rows of three, numbered across and then down. Slot index 7 is row 2,
// column 1: it starts at x 2833, takes its tops from line_tops[2], and its field names end in 8.
report::Report sheet_report() {
  // One sheet a page: the band ends it, the empty band of the layout needs no room of its own.
  report::Report r = band_page_report(QPageSize(QPageSize::A4), 11500);
  report::Band& b = r.detail;
  for (int slot = 0; slot < 24; ++slot) {
    const int row = slot / 3, column = slot % 3;
    for (int line = 0; line < 6; ++line) {
      // This width holds for the last two lines of a label; the four above them override it, and
      // the fourth also depends on its column and row.
      int width = 2271;
      if (line == 0) width = 542;
      if (line == 1) width = 2479;
      if (line == 2) width = 2198;
      if (line == 3) width = column == 0 ? (row == 2 || row == 7 ? 2490 : 2271) : 2323;
      b.items.push_back(report::field_item(QRect(column_x[column], line_tops[row][line], width, 156),
                                           QLatin1String(slot_fields[line]) + QString::number(slot + 1)));
    }
  }
  return r;
}

}  // namespace

// Gathers values for up to 24 labels, then prints them as one band, which ends the page. With 50
// labels to print that makes sheets of 24, 24 and 2.
report::Pages label_sheets(const std::vector<Label>& rows) {
  const report::Report r = sheet_report();
  report::Composer composer(r);
  report::Values v;
  int slot = 0;
  auto print_sheet = [&] {
    composer.print(r.detail, v);
    // Clearing matters for the last sheet: if it is not full, its unused slots would otherwise
    // repeat labels of the sheet before.
    v.clear();
    slot = 0;
  };
  for (const Label& l : rows) {
    // Skipped before the slot is counted, so a marked row leaves no gap on the sheet.
    if (l.ST == QLatin1String("X")) continue;
    const QString n = QString::number(++slot);
    const QString ad = text::clip_blanks(l.AD);
    v.insert(QStringLiteral("SN_") + n, l.SN.left(5));
    // The parts can reach 30 + 1 + 20 + 1 + 20 = 72 characters and are cut to 40 as a whole, so a
    // long title shortens the surname first.
    v.insert(QStringLiteral("UAX_") + n,
             (cut(l.UNV_ADI, 30) + QLatin1Char(' ') + cut(l.PER_ADI, 20) + QLatin1Char(' ') + cut(l.SOY_ADI, 20)).left(40));
    v.insert(QStringLiteral("ANAX_") + n, l.FAK_ADI.left(30));
    v.insert(QStringLiteral("ABDX_") + n, l.ABD_ADI.left(30));
    // A blank extra line lets the address move up into its place.
    v.insert(QStringLiteral("ADX_") + n, (ad.isEmpty() ? l.ADRES : l.AD).left(30));
    // Left empty when the address has moved up, so that it is not printed twice.
    v.insert(QStringLiteral("ADRX_") + n, ad.isEmpty() ? QString() : l.ADRES.left(30));
    if (slot == 24) print_sheet();
  }
  // Prints a last sheet that is only partly filled. After exactly 24 or 48 labels the slot is back
  // at 0 and no blank sheet follows; the same holds when every row was skipped.
  if (slot > 0) print_sheet();
  return composer.finish();
}

}  // namespace labels
