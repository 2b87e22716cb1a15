/*
 * Maintains the tree of organisational units and the science branches below it, and prints or
 * exports them. A row is placed by its main, sub and department codes, plus a branch code for
 * branches, where 0 means that level is not used; sorting, tree levels and the delete check rest
 * on this. Each screen is a declaration of columns, fields and callbacks, to which its opening
 * function adds widgets before exec(). Print and export later find those widgets by object name
 * and work on the rows in the screen's list, so the names must agree in both places.
 */
#include "reference/hizmet.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "platform/report/report.h"
#include "platform/report/page_print.h"
#include "platform/text/pictures.h"
#include "platform/ui/prompt.h"
#include "reference/list_reload.h"

namespace reference {

using frame::Choice;
using frame::FieldKind;
using frame::RegisterColumn;
using frame::RegisterField;

namespace {

// A value that does not convert to a number reads as 0, which in the code columns means an unused
// level.
qint64 iv(const db::Record& r, const char* column) { return r.value(QString::fromLatin1(column)).toLongLong(); }

// Gives 5 as 05, so codes joined without a separator keep their places.
QString two(qint64 v) { return text::zero_padded(v, 2); }

// Only an exact 1 is marked; other values leave the cell blank.
QVariant mark(const db::Record& r, const char* column) {
  return iv(r, column) == 1 ? QStringLiteral("X") : QString();
}

// The tail is appended to the select and carries the ORDER BY. After a failure the rows read so
// far are returned, so only code tells a short list from a complete one; it may be null.
std::vector<db::Record> read_all(db::Database& db, const db::TableDef& t, const QString& tail, int* code) {
  std::vector<db::Record> out;
  db::Cursor c = db.select(t, tail);
  db::Record r;
  int st;
  while ((st = c.next(r)) == db::status::ok) out.push_back(r);
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// "Unit a, b, c or anything below it" over three columns: a main unit takes
// its whole subtree, a sub-unit its departments, a department only itself.
QString below(const QString& main_col, const QString& sub_col, const QString& dep_col, qint64 main, qint64 sub,
              qint64 department, const QString& tag, db::Binds& binds) {
  // The tag makes the bind names unique, because one query holds several of these conditions. Tag
  // 1 gives :a1, :b1 and :c1, and a repeated tag would make two conditions share names.
  QString where = main_col + QStringLiteral(" = :a") + tag;
  binds.push_back({QStringLiteral(":a") + tag, main});
  // The sub-unit is compared even when it is 0 if a department is given. For 3, 0, 4 the condition
  // asks for sub-unit 0; without that it would also take department 4 of the other sub-units in
  // main unit 3.
  if (sub != 0 || department != 0) {
    where += QStringLiteral(" AND ") + sub_col + QStringLiteral(" = :b") + tag;
    binds.push_back({QStringLiteral(":b") + tag, sub});
  }
  if (department != 0) {
    where += QStringLiteral(" AND ") + dep_col + QStringLiteral(" = :c") + tag;
    binds.push_back({QStringLiteral(":c") + tag, department});
  }
  // The brackets keep the ANDs together when the caller joins the condition to others with OR or
  // AND.
  return QLatin1Char('(') + where + QLatin1Char(')');
}

// Widgets the unit and branch screens add to the frame's window.
QLineEdit* range_field(QWidget* parent, const QString& name, int digits) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  // Allows nothing but digits, up to the given number, and also an empty field, which print_range
  // reads as no limit.
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), e));
  e->setMaximumWidth(QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('0')) * (digits + 2) + 12);
  return e;
}

// Puts the new row just before the last item of the window's vertical layout. This relies on the
// buttons being that last item and on the screen having been built already.
QBoxLayout* add_row_above_buttons(frame::RegisterScreen& s) {
  auto* v = qobject_cast<QVBoxLayout*>(s.layout());
  auto* row = new QHBoxLayout;
  v->insertLayout(v->count() - 1, row);
  return row;
}

// The names SAT1 and SAT2 are what unit_print_lines looks up; renaming them here alone would make
// each print cover the whole list.
void add_print_range(frame::RegisterScreen& s, QBoxLayout* row, int digits) {
  row->addWidget(new QLabel(QStringLiteral("Yazılacak sıra"), &s));
  row->addWidget(range_field(&s, QStringLiteral("SAT1"), digits));
  row->addWidget(new QLabel(QStringLiteral("-"), &s));
  row->addWidget(range_field(&s, QStringLiteral("SAT2"), digits));
}

// A screen without the field gives an empty text, which has the same effect as a field left blank.
QString field_text(frame::RegisterScreen& s, const char* name) {
  auto* e = s.findChild<QLineEdit*>(QString::fromLatin1(name));
  return e ? e->text() : QString();
}

}  // namespace

// Turns the listed rows within the range typed on the screen into print lines. Both the unit and
// the branch screen print through it, which works because their records use the same names for
// these columns.
std::vector<PrintLine> unit_print_lines(frame::RegisterScreen& s) {
  const int count = s.list()->list()->size();
  auto [from, to] = print_range(field_text(s, "SAT1"), field_text(s, "SAT2"), count);
  std::vector<PrintLine> lines;
  for (int i = from; i <= to; ++i) {
    // The range counts from 1 as the user sees it, while the list counts from 0. With 40 rows and
    // 5 to 7 typed, records 4, 5 and 6 are printed.
    const db::Record* r = s.record_at(i - 1);
    if (!r) continue;
    lines.push_back({unit_print_code(iv(*r, "ANA_H"), iv(*r, "ALT_H"), iv(*r, "ABD_H")),
                     r->value(QStringLiteral("HIZ_ADI")).toString().left(30)});
  }
  return lines;
}

namespace {

void print_list(frame::RegisterScreen& s) {
  // The session's document date goes on the page if it is valid, otherwise today's date.
  const QDate date = s.logic().state().DOK_TAR.isValid() ? s.logic().state().DOK_TAR : QDate::currentDate();
  // Straight to the session's printer, without a preview.
  report::print_or_report(print_unit_list(unit_print_lines(s), date));
}

void export_list(frame::RegisterScreen& s) {
  // All listed rows are collected here, whatever the print range says; the ticked levels are
  // applied later in export_unit_list.
  std::vector<schema::Fhiz> entries;
  for (int i = 0; i < s.list()->list()->size(); ++i)
    if (const db::Record* r = s.record_at(i)) entries.push_back(schema::Fhiz::from(*r));
  // A box that cannot be found counts as not ticked. The names A1, A2 and A3 are given in
  // hizmet().
  auto ticked = [&](const char* name) {
    auto* b = s.findChild<QCheckBox*>(QString::fromLatin1(name));
    return b && b->isChecked();
  };
  UnitLevels levels{ticked("A1"), ticked("A2"), ticked("A3")};
  sheet::SaveResult saved = sheet::save_and_open(export_unit_list(entries, levels, QDate::currentDate()),
                                                 QStringLiteral("birim_listesi"));
  if (!saved.ok()) ui::message(saved.error);
}

}  // namespace

// ---------------------------------------------------------------- units

QString unit_code_text(qint64 main, qint64 sub, qint64 department) { return two(main) + two(sub) + two(department); }

// The same codes with blanks between them for the printed list: 3, 0, 12 becomes 03 00 12.
QString unit_print_code(qint64 main, qint64 sub, qint64 department) {
  return two(main) + QLatin1Char(' ') + two(sub) + QLatin1Char(' ') + two(department);
}

// The department is tested first, since it decides the level whether or not a sub-unit is present:
// 3/0/5 and 3/2/5 both give 3. A main unit gives -1 and a sub-unit -2.
int unit_tree_level(qint64 sub, qint64 department) {
  if (department != 0) return 3;
  return sub == 0 ? -1 : -2;
}

std::vector<db::Record> load_unit_list(db::Database& db, const frame::LoginState&, int* code) {
  // ANA_H after the display order keeps two main units of equal order apart.
  return read_all(db, schema::Fhiz::def(), QStringLiteral("ORDER BY ANA_HX, ANA_H, ALT_H, ABD_H"), code);
}

// Counts what still hangs on a unit or on anything below it, with one query that returns a single
// row of five numbers. If the query fails, code holds the status and the counts are not filled in,
// so code must be looked at first.
UnitUse unit_use(db::Database& db, qint64 main, qint64 sub, qint64 department) {
  db::Binds b;
  // Each call also adds its values to b, so the complete SQL text has to be built before b is
  // passed to the query.
  auto in = [&](const char* m, const char* s, const char* d, const char* tag) {
    return below(QString::fromLatin1(m), QString::fromLatin1(s), QString::fromLatin1(d), main, sub, department,
                 QString::fromLatin1(tag), b);
  };
  // The unit's own row is not below it; a department has nothing below it in fhiz.
  QString own_row = department != 0 ? QStringLiteral("1 = 0")
                    : sub != 0      ? QStringLiteral("ABD_H <> 0")
                                    : QStringLiteral("(ALT_H <> 0 OR ABD_H <> 0)");
  // A person is counted if either of the two unit references falls below the unit, and only once
  // if both do. In fbd, rows with branch 0 are left out, so the entry for a unit itself does not
  // count as a branch.
  QString sql = QStringLiteral("SELECT (SELECT COUNT(*) FROM fpkad WHERE ") + in("KAD_ANA", "KAD_ALT", "KAD_ABD", "1") +
                QStringLiteral(" OR ") + in("GOR_ANA", "GOR_ALT", "GOR_ABD", "2") +
                QStringLiteral("), (SELECT COUNT(*) FROM fkad WHERE ") + in("ANA_K", "ALT_K", "ABD_K", "3") +
                QStringLiteral("), (SELECT COUNT(*) FROM pdef WHERE ") + in("ANA_K", "ALT_K", "ABD_K", "4") +
                QStringLiteral("), (SELECT COUNT(*) FROM fhiz WHERE ") + in("ANA_H", "ALT_H", "ABD_H", "5") +
                QStringLiteral(" AND ") + own_row + QStringLiteral("), (SELECT COUNT(*) FROM fbd WHERE ") +
                in("ANA_H", "ALT_H", "ABD_H", "6") + QStringLiteral(" AND BD_H <> 0)");
  UnitUse use;
  db::Cursor c = db.query(sql, b);
  // The status tells whether the query could be run at all, and next() whether its row could be
  // fetched; both must be ok before values are read.
  use.code = c.status();
  if (use.code != db::status::ok) return use;
  use.code = c.next();
  if (use.code != db::status::ok) return use;
  // The positions 0 to 4 follow the order of the five subselects above. A count added in the
  // middle of the query shifts those after it.
  use.persons = c.value(0).toLongLong();
  use.cadres = c.value(1).toLongLong();
  use.positions = c.value(2).toLongLong();
  use.sub_units = c.value(3).toLongLong();
  use.branches = c.value(4).toLongLong();
  return use;
}

// An empty result lets the delete go ahead.
QString unit_delete_refusal(db::Database& db, const db::Record& unit) {
  UnitUse use = unit_use(db, iv(unit, "ANA_H"), iv(unit, "ALT_H"), iv(unit, "ABD_H"));
  // If the use cannot be determined the delete is refused with the database's message, rather than
  // risking records that point to a missing unit.
  if (use.code != db::status::ok) return db::error_message(use.code);
  if (!use.any()) return {};
  QStringList what;
  // Only counts above zero are named, so three persons and one sub-unit read as 3 personel, 1 alt
  // birim.
  if (use.persons) what << QStringLiteral("%1 personel").arg(use.persons);
  if (use.cadres) what << QStringLiteral("%1 kadro").arg(use.cadres);
  if (use.positions) what << QStringLiteral("%1 kadro pozisyonu").arg(use.positions);
  if (use.sub_units) what << QStringLiteral("%1 alt birim").arg(use.sub_units);
  if (use.branches) what << QStringLiteral("%1 bilim dalı").arg(use.branches);
  return QStringLiteral("Birim kullanılıyor, silinemez: ") + what.join(QStringLiteral(", ")) + QStringLiteral("..");
}

// Serves both forms; branch adds the fourth code to the range check and changes the wording for an
// empty name. An empty result accepts the row.
QString unit_form_refusal(const db::Record& row, bool branch) {
  // Every code text and list of the system assumes two-digit codes.
  QStringList codes{QStringLiteral("ANA_H"), QStringLiteral("ALT_H"), QStringLiteral("ABD_H")};
  if (branch) codes << QStringLiteral("BD_H");
  for (const QString& c : codes) {
    qint64 v = row.value(c).toLongLong();
    if (v < 0 || v > 99) return QStringLiteral("Birim kodları 0 ile 99 arasında olmalıdır..");
  }
  // Only the main unit must be filled. A 0 in the lower codes is valid and says at which level the
  // row stands.
  if (iv(row, "ANA_H") == 0) return QStringLiteral("Ana hizmet birimi boş olamaz..");
  if (row.value(QStringLiteral("HIZ_ADI")).toString().trimmed().isEmpty())
    return branch ? QStringLiteral("Bilim dalı adı boş olamaz..") : QStringLiteral("Hizmet adı boş olamaz..");
  return {};
}

// Writes a four-row heading and then one row for each entry that the levels let through. The
// entries are not sorted here, so their order is the caller's.
sheet::Workbook export_unit_list(const std::vector<schema::Fhiz>& entries, UnitLevels levels, const QDate& today) {
  using namespace sheet;
  Workbook wb;
  Worksheet& ws = wb.sheet();
  wb.set_caption(QStringLiteral(" ÜNİVERSİTE BİRİM LİSTESİ"));
  // Entries plus ten rows covers the four heading rows and the data even if no entry is filtered
  // out. The base font is set first so that the larger, bold main units can override it below.
  const Range all(1, 1, int(entries.size()) + 10, 6);
  ws.font_name(all, QStringLiteral("Tahoma"));
  ws.font_size(all, 7);
  ws.page().orientation = Orientation::Portrait;
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.column_width(Range(1, 1, 1, 5), 3);
  ws.column_width(Range(1, 6), 30);
  ws.show_gridlines(false);

  ws.row_height(Range(1, 1, 4, 1), "17,75");
  ws.bold(Range(1, 1, 4, 6));
  ws.set(1, 6, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.set(2, 6, QStringLiteral("BİRİM LİSTESİ"));
  ws.set(3, 6, text::day_month_year(today));
  ws.h_align(Range(3, 6), HAlign::Right);
  ws.border(Range(3, 1, 3, 6), Edge::Bottom);
  ws.set(4, 1, QStringLiteral("KODLAR"));
  ws.set(4, 6, QStringLiteral("BİRİM ADI"));
  ws.borders(Range(4, 1, 4, 6));
  ws.border(Range(4, 1, 4, 6), Edge::Bottom);

  // The last heading row. The counter moves on only after an entry has passed the filter, so the
  // data starts in row 5 and left-out units leave no gaps.
  int row = 4;
  for (const schema::Fhiz& e : entries) {
    // A department hangs under a sub-unit or, with sub-unit 0, directly under its main
    // unit; only those under a sub-unit follow "Ana Bim Dalı", the others are always written.
    const bool department = e.ABD_H != 0;
    const bool sub = !department && e.ALT_H != 0;
    const bool main = !department && !sub;
    const bool under_sub = department && e.ALT_H != 0;
    // With only main units ticked, 3/0/0 and 3/0/5 are written, while 3/2/0 and 3/2/5 are left
    // out.
    if ((main && !levels.main_units) || (sub && !levels.sub_units) || (under_sub && !levels.departments)) continue;
    ++row;
    ws.set(row, 1, two(e.ANA_H));
    ws.set(row, 2, two(e.ALT_H));
    ws.set(row, 3, two(e.ABD_H));
    ws.h_align(Range(row, 1, row, 3), HAlign::Right);
    // The name starts one column further right for each level, which shows the tree as an indent:
    // main unit in column 4, sub-unit in 5, department in 6.
    const int name_column = main ? 4 : sub ? 5 : 6;
    ws.set(row, name_column, e.HIZ_ADI);
    if (main) {
      ws.font_size(Range(row, 4), 8);
      ws.bold(Range(row, 4));
    }
    ws.border(Range(row, 1), Edge::Left);
    ws.border(Range(row, 4), Edge::Left);
    ws.border(Range(row, 6), Edge::Right);
    ws.border(Range(row, 1, row, 6), Edge::Bottom);
    ws.border_weight(Range(row, 1, row, 6), Edge::Bottom, Weight::Hairline);
    ws.select(Range(row, 1, row, 6));
  }
  return wb;
}

// Returns a range counted from 1 with both ends included. A blank start means 1 and a blank end
// means the last row. For 40 rows, 10 and 99 give 10 to 40.
std::pair<int, int> print_range(const QString& from, const QString& to, int count) {
  const int first = from.trimmed().isEmpty() ? 1 : std::max(1, from.trimmed().toInt());
  // Text that is not a number converts to 0, and an end of 0 gives the range 1 to 0. Callers must
  // treat a first above last as nothing to print.
  const int last = to.trimmed().isEmpty() ? count : std::min(count, to.trimmed().toInt());
  return {first, last};
}

report::Pages print_unit_list(const std::vector<PrintLine>& lines, const QDate& login_date) {
  using namespace report;
  Report r;
  r.font = {QStringLiteral("Times New Roman"), 10};
  const int w = r.page.body().width();
  const Mils code_width = 1400;
  // The header's height leaves room for the rule at 1110; an item placed lower than 1150 would
  // reach into the detail lines.
  r.page_header.height = 1150;
  r.page_header.items = {
      text_item({0, 0, w, 280}, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"), {{}, 12, true}, Qt::AlignCenter),
      text_item({0, 300, w, 260}, QStringLiteral("BİRİMLER"), {{}, 11, true}, Qt::AlignCenter),
      text_item({0, 580, w, 220}, text::day_month_year(login_date), {},
                Qt::AlignRight | Qt::AlignVCenter),
      text_item({0, 850, code_width, 240}, QStringLiteral("BİRİM KOD"), {{}, 10, true}),
      text_item({code_width, 850, w - code_width, 240}, QStringLiteral("BİRİM ADI"), {{}, 10, true}),
      line_item({0, 1110, w, 0}),
  };
  Band detail;
  detail.height = 230;
  // The field names must match the keys given to print() below. Courier New gives each digit the
  // same width, so the codes stand in straight columns.
  detail.items = {field_item({0, 10, code_width, 210}, QStringLiteral("WKOD"), {QStringLiteral("Courier New"), 10}),
                  field_item({code_width, 10, w - code_width, 210}, QStringLiteral("WHIZ_ADI"))};
  Composer c(r);
  // Without an explicit page an empty list would never reach a print call; this way it still
  // yields a page with the heading.
  if (lines.empty()) c.start_page();
  for (const PrintLine& l : lines)
    c.print(detail, {{QStringLiteral("WKOD"), l.code}, {QStringLiteral("WHIZ_ADI"), l.name}});
  return c.finish();
}

// Describes the unit screen to the frame: what is shown, what can be edited and which functions
// are called. The callbacks capture nothing, so one declaration can serve repeated openings.
frame::RegisterDecl hizmet_decl() {
  frame::RegisterDecl s;
  s.add_right_at_button = s.change_right_at_button = false;  // the form alone tests the rights
  s.table = &schema::Fhiz::def();
  s.title = QStringLiteral("BİRİM LİSTESİ ( 227 - hizmet )");
  s.title_with_rights = false;
  s.form_title = QStringLiteral("Üniversite  Hizmet  Bilgileri");
  s.focus_on_change = QStringLiteral("HIZ_ADI");
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.add_failure = frame::failure::bare_code();
  s.change_failure = frame::failure::bare_code();
  s.progress_wrap = 60;
  s.caption = QStringLiteral("Birim Kodu...");
  s.rights_group = 2;
  auto text = [](const char* c) { return QString::fromLatin1(c); };
  // The first column and the marks are computed from the record and have no source column of their
  // own; the rest show a column directly.
  s.columns = {
      {{text("HIZMETKODU"), 10}, {}, [](const db::Record& r) {
         return QVariant(unit_code_text(iv(r, "ANA_H"), iv(r, "ALT_H"), iv(r, "ABD_H")));
       }},
      {{QStringLiteral("HIZMET ADI"), 32}, text("HIZ_ADI")},
      {{QStringLiteral("İDARİ"), 5, Qt::AlignCenter}, {}, [](const db::Record& r) { return mark(r, "IDR"); }},
      {{QStringLiteral("AKD."), 4, Qt::AlignCenter}, {}, [](const db::Record& r) { return mark(r, "AKD"); }},
      {{QStringLiteral("ST1"), 3, Qt::AlignCenter}, {}, [](const db::Record& r) { return mark(r, "ST1"); }},
      {{QStringLiteral("ST2"), 3, Qt::AlignCenter}, {}, [](const db::Record& r) { return mark(r, "ST2"); }},
      {{QStringLiteral("İSCİ"), 4, Qt::AlignCenter}, {}, [](const db::Record& r) { return mark(r, "ST3"); }},
      {{text("ANA"), 3, Qt::AlignRight}, text("ANA_H")},
      {{text("ALT"), 3, Qt::AlignRight}, text("ALT_H")},
      {{text("ABD"), 3, Qt::AlignRight}, text("ABD_H")},
      {{text("SIRA"), 4, Qt::AlignRight, text("n4b")}, text("ANA_HX")},
      {{text("OGR"), 3, Qt::AlignRight}, text("OGR")},
      {{text("AKT"), 3, Qt::AlignRight}, text("AKT")},
      {{QStringLiteral("KISA ADI"), 20}, text("KISAD")},
      {{QStringLiteral("EVRAK ADI"), 30}, text("EVRAD")},
  };
  s.fields = {
      {text("ANA_H"), QStringLiteral("Ana  Hizmet  Birimi ............ :"), 5},
      {text("ALT_H"), QStringLiteral("Alt  Hizmet  Birimi ...............:"), 5},
      {text("ABD_H"), QStringLiteral("Ana  Bilim  Dalı ...................:"), 5},
      {text("HIZ_ADI"), QStringLiteral("Hizmet  Adı .........................:")},
      {text("KISAD"), QStringLiteral("Kısa  Adı .........................:")},
      {text("EVRAD"), QStringLiteral("Evrak  Adı .........................:")},
      {text("OGR"), QStringLiteral("( Öğrenci sisteminde karşılığı )"), 3},
      {text("AKT"), QStringLiteral("Aktif - Pasif"), 0, FieldKind::Radio,
       [] { return std::vector<Choice>{{qint64(1), QStringLiteral("Aktif")}, {qint64(0), QStringLiteral("Pasif")}}; }},
      {text("IDR"), QStringLiteral("İdari Birim"), 0, FieldKind::Check},
      {text("AKD"), QStringLiteral("Akademik Birim"), 0, FieldKind::Check},
      {text("ST1"), QStringLiteral("ST1 ........."), 0, FieldKind::Check},
      {text("ST2"), QStringLiteral("ST2 ........."), 0, FieldKind::Check},
      {text("ANA_HX"), QStringLiteral("Sıra No"), 4},
      {text("ST3"), QStringLiteral("İşçi çalışan birim  ........."), 0, FieldKind::Check},
      {text("UNI"), QStringLiteral("Üniversite"), 0, FieldKind::Radio,
       [] { return std::vector<Choice>{{qint64(1), QStringLiteral("Velmora")}, {qint64(2), QStringLiteral("Dervin")}}; }},
  };
  // These are positions in the list above, counted from 0: 9 is AKD and 10 is ST1. Inserting or
  // moving a field before them would put the remarks on the wrong boxes.
  s.fields[9].remark = QStringLiteral("( Bazı dökümlerde sadece idari veya akademik birimler istenebilir...)");
  s.fields[10].remark = QStringLiteral("1 ve 2 sayılı cetvel dökümünde kullan (İşaretli ise listede çıksın)");
  s.load = load_unit_list;
  s.tree_level = [](const db::Record& r) { return unit_tree_level(iv(r, "ALT_H"), iv(r, "ABD_H")); };
  // A new unit starts as active and with the first university; both values must be among the
  // choices offered by the radio fields.
  s.init_new = [](db::Record& r) {
    r.set(QStringLiteral("AKT"), 1);
    r.set(QStringLiteral("UNI"), 1);
  };
  s.validate = [](db::Database&, const db::Record& row, bool) { return unit_form_refusal(row, false); };
  s.before_delete = unit_delete_refusal;
  // The login state holds lists that depend on the units, so they are reloaded after a write.
  s.after_write = [](frame::Register& r, frame::WriteKind, const db::Record&) { reload_login_lists(r.db(), r.state()); };
  s.whole_university_only = true;
  s.extra_buttons = {{QStringLiteral("BYAZ"), QStringLiteral("Yaz"), print_list},
                     {QStringLiteral("BEXCEL"), QStringLiteral("Excel"), export_list}};
  s.print = export_list;
  return s;
}

void hizmet(db::Database& db, const frame::LoginState& state, QWidget* parent) {
  // Built at the first opening and then reused, which is possible because it holds nothing that
  // belongs to a single opening.
  static const frame::RegisterDecl decl = hizmet_decl();
  frame::RegisterScreen screen(decl, db, state, parent);
  QBoxLayout* row = add_row_above_buttons(screen);
  struct Box {
    const char* name;
    const char* text;
    bool on;
  };
  // Only the main units are ticked at the start. The captions need fromUtf8 for their Turkish
  // letters, while the object names are plain ASCII.
  for (const Box& b : {Box{"A1", "Ana Birim", true}, Box{"A2", "Alt Birim", false}, Box{"A3", "Ana Bim Dalı", false}}) {
    auto* box = new QCheckBox(QString::fromUtf8(b.text), &screen);
    box->setObjectName(QString::fromLatin1(b.name));
    box->setChecked(b.on);
    row->addWidget(box);
  }
  // Pushes the boxes to the left and the print range to the right.
  row->addStretch(1);
  add_print_range(screen, row, 3);
  screen.exec();
}

// ---------------------------------------------------------------- science branches

QString branch_code_text(qint64 main, qint64 sub, qint64 department, qint64 branch) {
  return two(main) + two(sub) + two(department) + two(branch);
}

// Main, sub-unit and department under a sub-unit give -1, -2 and -3. All else gives 4: a row with
// a branch code, and also a department directly under a main unit, such as 3/0/5/0.
int branch_tree_level(qint64 sub, qint64 department, qint64 branch) {
  if (branch == 0 && department == 0) return sub == 0 ? -1 : -2;
  if (branch == 0 && sub != 0) return -3;
  return 4;
}

// Since 0 sorts before the used codes, a unit's own row comes ahead of the rows below it, which is
// the order a tree needs.
std::vector<db::Record> load_science_branch_list(db::Database& db, const frame::LoginState&, int* code) {
  return read_all(db, schema::Fbd::def(), QStringLiteral("ORDER BY ANA_H, ALT_H, ABD_H, BD_H"), code);
}

// Describes the branch screen in the same way as the unit screen, but with the fourth code in the
// key text, the form and the tree level.
frame::RegisterDecl bd_decl() {
  frame::RegisterDecl s;
  s.add_right_at_button = s.change_right_at_button = false;  // the form alone tests the rights
  s.table = &schema::Fbd::def();
  s.title = QStringLiteral("BİLİM DALLARI ( 228 - bd )");
  s.title_with_rights = false;
  s.form_title = QStringLiteral("BİLİM DALLARI");
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.double_click_needs_change_flag = false;
  s.caption = QStringLiteral("Birim Kodu...");
  s.rights_group = 42;
  s.columns = {
      {{QStringLiteral("KOD"), 12}, {}, [](const db::Record& r) {
         return QVariant(branch_code_text(iv(r, "ANA_H"), iv(r, "ALT_H"), iv(r, "ABD_H"), iv(r, "BD_H")));
       }},
      {{QStringLiteral(" AD"), 40}, QStringLiteral("HIZ_ADI")},
  };
  s.fields = {
      {QStringLiteral("ANA_H"), QStringLiteral("Ana  Hizmet  Birimi ............ :"), 5},
      {QStringLiteral("ALT_H"), QStringLiteral("Alt  Hizmet  Birimi ...............:"), 5},
      {QStringLiteral("ABD_H"), QStringLiteral("Ana  Bilim  Dalı ...................:"), 5},
      {QStringLiteral("BD_H"), QStringLiteral("Bilim  Dalı ......................."), 5},
      {QStringLiteral("HIZ_ADI"), QStringLiteral("Bilim Dalı Adı .........................:")},
  };
  s.load = load_science_branch_list;
  s.load_on_open = false;
  s.tree_level = [](const db::Record& r) { return branch_tree_level(iv(r, "ALT_H"), iv(r, "ABD_H"), iv(r, "BD_H")); };
  // The true asks unit_form_refusal to check the branch code as well.
  s.validate = [](db::Database&, const db::Record& row, bool) { return unit_form_refusal(row, true); };
  s.whole_university_only = true;
  s.extra_buttons = {{QStringLiteral("BYAZ"), QStringLiteral("Yaz"), print_list}};
  s.print = print_list;
  return s;
}

void bd(db::Database& db, const frame::LoginState& state, QWidget* parent) {
  static const frame::RegisterDecl decl = bd_decl();
  frame::RegisterScreen screen(decl, db, state, parent);
  QBoxLayout* row = add_row_above_buttons(screen);
  // There are no level boxes here, so the stretch comes first and moves the print range to the
  // right.
  row->addStretch(1);
  // Five digits instead of the three on the unit screen, so higher row numbers can be typed.
  add_print_range(screen, row, 5);
  screen.exec();
}

}  // namespace reference
