/*
 * Makes two kinds of printed output: labels two to a page for the posts in a range of titles and
 * units, and a name list with three people to a row. A `RollKind` holds what differs between the
 * label reports, and `roll_decl` turns it into a declaration whose callbacks share one
 * `RollControls`. A run goes from one query through `roll_labels`, which makes the lines of each
 * label, to `roll_pages`, which pairs them. For a kind with a page range the pages are also kept,
 * and printing waits until the window closes. The name list takes the same path, from
 * `islist_entries` to `islist_pages`, without controls of its own.
 */
#include "cards/labels/roll_labels.h"
#include "cards/labels/band_pages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStringBuilder>
#include <memory>
#include <unordered_map>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "person/person_register.h"
#include "platform/db/status.h"
#include "platform/report/page_print.h"
#include "platform/text/pictures.h"
#include "platform/text/text_utils.h"
#include "reports/cadre/listing.h"
#include "schema/catalogue.h"
#include "platform/ui/controls.h"

namespace labels {

namespace {

const QString filler = QStringLiteral("xxx");
const QString filler_blank = QStringLiteral("xxx ");

QString cut(const QString& s, int n) { return text::clip_blanks(s).left(n); }

}  // namespace

// Built once on first use, so the reference stays valid for the whole run of the program. It
// overrides only its names and leaves every other setting at the default of `RollKind`.
const RollKind& akdeti_kind() {
  static const RollKind k = [] {
    RollKind r;
    r.procedure = QStringLiteral("akdeti");
    r.title = QStringLiteral("AKADEMİK  PERSONEL  ETİKET  DÖKÜMÜ ( 208 - akdeti )");
    return r;
  }();
  return k;
}

// Differs in layout and in use: it opens on titles 200 to 300, prints no title line, joins the
// names with one blank, takes the unit names as they are read, steps once per pair of labels, and
// prints a page range on closing.
const RollKind& idaeti_kind() {
  static const RollKind k = [] {
    RollKind r;
    r.procedure = QStringLiteral("idaeti");
    r.title = QStringLiteral("İDARİ  PERSONEL  ETİKET  DÖKÜMÜ ( 207 - idaeti )");
    r.title_first = 200;
    r.title_last = 300;
    r.title_line = false;
    r.name_padded = false;
    r.department_rule = false;
    r.step_per_row = true;
    r.page_range = true;
    r.accept_text = QStringLiteral(" Kabul");
    r.print_text = QStringLiteral("Yazdır");
    return r;
  }();
  return k;
}

const RollKind& etiket1_kind() {
  static const RollKind k = [] {
    // Starts as a copy of `akdeti`, so a change of layout or rules there reaches this kind too.
    RollKind r = akdeti_kind();
    r.procedure = QStringLiteral("etiket1");
    r.title = QStringLiteral("AKADEMİK  PERSONEL  ETİKET  DÖKÜMÜ ( 138 - etiket1 )");
    r.login_units = true;
    r.scale = true;
    return r;
  }();
  return k;
}

// `roll_labels` reads these columns by position, so their order is fixed. The ranges and the
// sorting go by the `KAD_` codes, while the label shows the names of the `GOR_` codes. The left
// join keeps a post without a person, whose `n.SIC_NUM` is then null. Both ends of a range are
// included, so a first code above the last one gives no rows.
QString roll_statement(db::Database& db) {
  return QStringLiteral(
             "SELECT p.GOR_UNV, p.GOR_ANA, p.GOR_ALT, p.GOR_ABD, n.SIC_NUM, n.PER_ADI, n.SOY_ADI "
             "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
             "WHERE p.KAD_ANA >= :fak1 AND p.KAD_ANA <= :fak2 AND p.KAD_UNV >= :unv1 AND p.KAD_UNV <= :unv2 "
             "ORDER BY p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
}

db::Binds roll_binds(const RollRange& range) {
  return {{QStringLiteral(":fak1"), range.fak1},
          {QStringLiteral(":fak2"), range.fak2},
          {QStringLiteral(":unv1"), range.unv1},
          {QStringLiteral(":unv2"), range.unv2}};
}

// Walks the query once and turns each row into finished lines, every one cut to 30 characters at
// most. The caller must look at `code` before using the result, as a read that fails midway still
// returns the labels made so far.
std::vector<RollLabel> roll_labels(db::Database& db, const frame::CodeLists* lists, const RollKind& kind,
                                   const RollRange& range, int* code) {
  frame::Lookups names(db, lists);
  std::vector<RollLabel> out;
  // A title's and a unit's lines, made once per code: thousands of labels share a few hundred.
  struct UnitLines {
    QString department, main_unit;
  };
  std::unordered_map<int, QString> titles;
  std::unordered_map<qint64, UnitLines> units;
  // Held whole: a name missing from the login's lists is read while the rows are walked.
  db::Cursor c = db.query(roll_statement(db), roll_binds(range));
  // The hint only saves reallocations; without one the vector grows as usual.
  if (const qint64 n = c.size_hint(); n > 0) out.reserve(size_t(n));
  int st;
  while ((st = c.next()) == db::status::ok) {
    RollLabel& l = out.emplace_back();
    // Column 4 comes from the joined table, so null means that the post has no person; the label
    // is still made, with a name of blanks.
    const bool person = !c.is_null(4);
    const QString first = person ? cut(c.text_at(5, 20), 14) : QString();
    const QString surname = person ? cut(c.text_at(6, 20), 16) : QString();
    // Padded, a first name of 4 letters gets 10 blanks and the surname starts at the 15th place:
    // 14 + 16 fills the 30 exactly. Joined with one blank the longest pair makes 14 + 1 + 16 = 31,
    // so a full surname loses its last letter.
    l.name = kind.name_padded ? (first.leftJustified(14) + surname).left(30) : (first + QLatin1Char(' ') + surname).left(30);
    if (kind.title_line) {
      const int title = int(c.int_at(0));
      auto t = titles.find(title);
      if (t == titles.end()) t = titles.emplace(title, names.title_name(title).left(30)).first;
      l.title = t->second;
    }
    const int ana = int(c.int_at(1)), alt = int(c.int_at(2)), abd = int(c.int_at(3));
    // Packs the three codes into one map key: 12, 3 and 45 give 12003045. Keys stay distinct as
    // long as `alt` and `abd` are between 0 and 999; a larger one would run into its neighbour and
    // fetch another unit's lines.
    const qint64 key = qint64(ana) * 1000000 + qint64(alt) * 1000 + abd;
    auto u = units.find(key);
    if (u == units.end()) {
      const frame::UnitNames n = names.unit_name_path_simple(ana, alt, abd);
      UnitLines lines;
      if (kind.department_rule) {
        // The department level reads the unit itself: empty when the unit is unknown.
        const bool found = !n.department.isEmpty();
        lines.main_unit = found ? n.main.left(30) : QString();
        // The lowest level that has a code names the department: with 12, 3, 45 the department,
        // with 12, 3, 0 the sub unit, and with 12, 0, 0 the line stays empty.
        lines.department = (abd != 0 ? n.department : alt != 0 ? n.sub : QString()).left(30);
      } else {
        lines.main_unit = n.main.left(30);
        lines.department = n.department.left(30);
      }
      u = units.emplace(key, std::move(lines)).first;
    }
    // Copied on every row, as the map entry serves all later labels of the same unit.
    l.main_unit = u->second.main_unit;
    l.department = u->second.department;
  }
  // Running out of rows is the normal end and becomes `ok`; any other status goes to the caller.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Enlarges or shrinks the bands, the items and the fonts, but not the paper. At 150 percent an
// item at x 625 and y 52 with width 542 goes to 938, 78 and 813. 0, which an untouched box gives,
// and 100 leave the report as it is.
report::Report scaled(report::Report r, int percent) {
  if (percent <= 0 || percent == 100) return r;
  const double f = percent / 100.0;
  auto scale_band = [f](report::Band& b) {
    // Adding 0.5 before the cut to `int` rounds these positive measures to the nearest whole
    // number.
    b.height = int(b.height * f + 0.5);
    for (report::Item& i : b.items) {
      i.rect = QRect(int(i.rect.x() * f + 0.5), int(i.rect.y() * f + 0.5), int(i.rect.width() * f + 0.5),
                     int(i.rect.height() * f + 0.5));
      if (i.font.points > 0) i.font.points *= f;
    }
  };
  scale_band(r.title);
  scale_band(r.page_header);
  scale_band(r.detail);
  scale_band(r.summary);
  scale_band(r.page_footer);
  if (r.font.points > 0) r.font.points *= f;
  return r;
}

namespace {

// Lays out one page with two labels side by side. The field names are a stem plus 1 for the left
// label and 2 for the right, and they must equal the keys in `fill`, or the line stays without its
// value.
report::Report roll_report(const RollKind& kind) {
  report::Report r = band_page_report(report::custom_paper(215.9, 38.1), 1500);
  report::Band& b = r.detail;
  struct Line {
    const char* field;
    int y, left_width, right_width;
  };
  if (kind.title_line) {
    b.items.push_back(report::text_item(QRect(625, 52, 542, 198), QStringLiteral("SAYIN")));
    b.items.push_back(report::text_item(QRect(3906, 52, 521, 198), QStringLiteral("SAYIN")));
    // Each line is 198 high and starts where the one above ends: 52 + 198 = 250, then 448 and 646;
    // the last one, at 854, leaves a gap of 10.
    const Line lines[] = {{"UNV_AD", 250, 2260, 2333}, {"KISI", 448, 2510, 2490}, {"ABD_AD", 646, 2490, 2458}, {"ANA_AD", 854, 2469, 2542}};
    for (const Line& l : lines) {
      b.items.push_back(report::field_item(QRect(625, l.y, l.left_width, 198), QLatin1String(l.field) + QLatin1Char('1')));
      b.items.push_back(report::field_item(QRect(3906, l.y, l.right_width, 198), QLatin1String(l.field) + QLatin1Char('2')));
    }
  } else {
    b.items.push_back(report::text_item(QRect(510, 52, 438, 198), QStringLiteral("SAYIN")));
    b.items.push_back(report::text_item(QRect(3865, 52, 531, 198), QStringLiteral("SAYIN")));
    // Without the title line the others move up one step, so the name takes the place at 250.
    const Line lines[] = {{"KISI", 250, 2510, 2490}, {"ABD_AD", 448, 2490, 2458}, {"ANA_AD", 646, 2469, 2542}};
    for (const Line& l : lines) {
      b.items.push_back(report::field_item(QRect(510, l.y, l.left_width, 198), QLatin1String(l.field) + QLatin1Char('1')));
      b.items.push_back(report::field_item(QRect(3865, l.y, l.right_width, 198), QLatin1String(l.field) + QLatin1Char('2')));
    }
  }
  return r;
}

// `side` must be 1 or 2, since it picks the row of the key table. A kind without a title line gets
// its title value too, but its report has no field to show it.
void fill(report::Values& v, int side, const RollLabel& l) {
  // The field names once for the run: the values of every page are refilled under them.
  static const QString keys[2][4] = {
      {QStringLiteral("UNV_AD1"), QStringLiteral("KISI1"), QStringLiteral("ABD_AD1"), QStringLiteral("ANA_AD1")},
      {QStringLiteral("UNV_AD2"), QStringLiteral("KISI2"), QStringLiteral("ABD_AD2"), QStringLiteral("ANA_AD2")}};
  const QString* k = keys[side - 1];
  v.insert(k[0], l.title);
  v.insert(k[1], l.name.left(32));
  v.insert(k[2], l.department);
  v.insert(k[3], l.main_unit);
}

}  // namespace

// Prints one detail band per pair: 5 labels make 3 pages, the last one with the filler on its
// right. The labels keep their order, left before right.
report::Pages roll_pages(const RollKind& kind, const std::vector<RollLabel>& labels, int scale_percent) {
  const report::Report r = scaled(roll_report(kind), scale_percent);
  report::Composer composer(r);
  // One set of values refilled for each page: every page sets the same eight fields.
  report::Values v;
  for (size_t i = 0; i < labels.size(); i += 2) {
    fill(v, 1, labels[i]);
    if (i + 1 < labels.size()) {
      fill(v, 2, labels[i + 1]);
    } else {
      // The lonely last label has the filler beside it.
      RollLabel f;
      // The title filler is used only where the layout has a title line.
      f.title = kind.title_line ? filler : QString();
      f.name = f.department = f.main_unit = filler_blank;
      fill(v, 2, f);
    }
    // The band must come from the scaled report `r`, so that the items have the size the composer
    // was set up for.
    composer.print(r.detail, v);
  }
  return composer.finish();
}

namespace {

// What the callbacks of one declaration share. `own_control` sets the pointers and the widgets
// belong to the window, so they may be used only after it has run and while the window is open.
// `ss1`, `ss2` and `buy` stay null for kinds without those boxes.
struct RollControls {
  QComboBox *fak1 = nullptr, *fak2 = nullptr, *unv1 = nullptr, *unv2 = nullptr;
  QSpinBox *ss1 = nullptr, *ss2 = nullptr, *buy = nullptr;
  // `idaeti`: the pages of the last run, the range set before it, and whether "Yaz" armed them.
  report::Pages pages;
  int first = 0, last = 0;
  bool armed = false;
};

// 0 is the starting value and means "not set": no scaling for `BUY`, and all pages when both ends
// of the page range hold it.
QSpinBox* number_box(QWidget* parent, const QString& name, int maximum) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(name);
  s->setRange(0, maximum);
  s->setValue(0);
  return s;
}

}  // namespace

cadre::ReportDecl roll_decl(const RollKind& kind) {
  cadre::ReportDecl d = cadre::listing_decl(kind.procedure, kind.title);
  d.count_label = QStringLiteral("Kişi Sayısı ... :");
  d.accept_text = kind.accept_text;
  d.print_text = kind.print_text;
  d.wrap = 40;
  // Each callback holds its own share of this object, so it outlives `roll_decl` and goes when the
  // last callback does.
  auto w = std::make_shared<RollControls>();
  // The declaration can be opened again, so pages and the mark from an earlier window are dropped
  // first.
  d.on_open = [w](frame::ScreenContext&) {
    w->pages.clear();
    w->armed = false;
  };
  // `kind` is captured by value, so the callbacks do not depend on the caller's object.
  d.own_control = [w, kind](frame::ScreenContext& context, QWidget* parent) {
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    const frame::CodeList& units = lists ? lists->HANAKODQUE : none;
    const frame::CodeList& titles = lists ? lists->UNVQUE : none;
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // A kind tied to the login opens on the main units that the login's lists allow, or on 0 to 0
    // when there are no lists; the others open on 1 to 50.
    const int first_unit = kind.login_units ? (lists ? lists->main_unit_code_first : 0) : 1;
    const int last_unit = kind.login_units ? (lists ? lists->main_unit_code_last : 0) : 50;
    // The screen's ranges at open are the process-wide ones, so the next screen starts from them.
    frame::ReportState& shared = context.state.report;
    // Set before the filters are made, because each of them is handed its shared bound.
    shared.UNV1 = kind.title_first;
    shared.UNV2 = kind.title_last;
    shared.FAK1 = first_unit;
    shared.FAK2 = last_unit;
    w->unv1 = frame::shared_code_filter(box, QStringLiteral("UNV1"), titles, shared.UNV1);
    w->unv2 = frame::shared_code_filter(box, QStringLiteral("UNV2"), titles, shared.UNV2);
    w->fak1 = frame::shared_code_filter(box, QStringLiteral("FAK1"), units, shared.FAK1);
    w->fak2 = frame::shared_code_filter(box, QStringLiteral("FAK2"), units, shared.FAK2);
    cadre::add_choice_row(grid, QStringLiteral("Ünvan ....."), w->unv1, w->unv2);
    cadre::add_choice_row(grid, QStringLiteral("Birim ....."), w->fak1, w->fak2);
    if (kind.page_range) {
      w->ss1 = number_box(box, QStringLiteral("SS1"), 9999);
      w->ss2 = number_box(box, QStringLiteral("SS2"), 9999);
      cadre::add_choice_row(grid, QStringLiteral("Döküm sayfası .... :"), w->ss1, w->ss2);
    }
    if (kind.scale) {
      w->buy = number_box(box, QStringLiteral("BUY"), 999);
      cadre::add_choice_row(grid, QStringLiteral("Büyütme % ..."), w->buy);
    }
    return box;
  };
  d.run = [w, kind](db::Database& db, const cadre::ReportChoices& choices, const cadre::ReportStep& step) {
    RollRange range{ui::chosen_code(w->fak1), ui::chosen_code(w->fak2), ui::chosen_code(w->unv1),
                    ui::chosen_code(w->unv2)};
    cadre::ReportRun r;
    const std::vector<RollLabel> labels = roll_labels(db, choices.lists, kind, range, &r.code);
    // Leaves before the pages are made, so the labels of a broken read are never laid out.
    if (r.code != 0) return r;
    // Progress counts pairs for one sort of kind and labels for the other: 5 labels give 3 steps
    // or 5.
    const size_t steps = kind.step_per_row ? (labels.size() + 1) / 2 : labels.size();
    for (size_t i = 0; i < steps; ++i) step(QString());
    r.count = qint64(labels.size());
    // A kind without the `BUY` box passes 0, which `scaled` takes as no change.
    r.pages = roll_pages(kind, labels, w->buy ? w->buy->value() : 0);
    if (kind.page_range) {
      w->pages = r.pages;
      w->first = w->ss1->value();
      w->last = w->ss2->value();
    }
    return r;
  };
  if (kind.page_range) {
    // "Yaz" only arms the pages; they go out as the window closes, in the range set before the run.
    d.print = [w](const report::Pages&, QWidget*) { w->armed = true; };
    d.on_close = [w] {
      // The mark survives another run while the window is open, so closing prints the pages of the
      // last run and not those shown when "Yaz" was pressed.
      if (!w->armed || w->pages.empty()) return;
      // Cleared before printing, so that a second call does not print the same pages again.
      w->armed = false;
      // With both boxes at 0 every page goes out; as soon as one is set, the range counts.
      const bool all = w->first == 0 && w->last == 0;
      const std::vector<int> numbers = report::pages_to_print(w->pages.count(), all, w->first, w->last);
      if (!numbers.empty()) report::print_or_report(w->pages, numbers);
      w->pages.clear();
    };
  }
  return d;
}

// ---------------------------------------------------------------- islist

QString islist_statement(db::Database& db) {
  // Takes the whole table without a range. Both registry numbers are selected: the first is
  // printed, the second only shows by being null that no person was found.
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI FROM %1 p "
             "LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM ORDER BY p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
}

std::vector<QString> islist_entries(db::Database& db, int* code) {
  std::vector<QString> out;
  // Rows can be streamed here, unlike in `roll_labels`, because no other statement is run while
  // they are walked.
  db::Cursor c = db.stream(islist_statement(db));
  int st;
  while ((st = c.next()) == db::status::ok) {
    // A post without a person keeps its place in the list under dashes.
    const QString name = c.is_null(1) ? QStringLiteral("---") : frame::person_full_name(c.text_at(2, 20), c.text_at(3, 20));
    // A number of six digits is shown whole rather than cut.
    const qint64 sic = c.int_at(0);
    // 42 becomes "00042", while 123456 keeps its six digits.
    const QString number = sic >= 0 ? text::zero_padded(sic, 5) : QStringLiteral("%1").arg(sic, 5, 10, QLatin1Char('0'));
    // The joined parts are made a `QString` first, because the builder's expression has no `left`.
    // Five digits and two blanks leave 33 of the 40 characters for the name.
    out.push_back(QString(number % QLatin1String("  ") % name).left(40));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Sets the entries three to a row, read across and then down: 7 entries make 3 rows, the last one
// with a single name. A cell takes 38 characters, two fewer than an entry can have.
report::Pages islist_pages(const std::vector<QString>& entries, const QDate& day) {
  report::Report r;
  r.font = report::Font{QStringLiteral("Tahoma"), 8};
  report::Band& h = r.page_header;
  h.height = 604;
  h.items.push_back(report::text_item(QRect(3198, 31, 2000, 177), QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ")));
  h.items.push_back(report::text_item(QRect(3500, 208, 1052, 177), QStringLiteral("İSİM LİSTESİ")));
  h.items.push_back(report::field_item(QRect(6958, 313, 771, 177), QStringLiteral("DOK_TAR")));
  h.items.push_back(report::line_item(QRect(104, 500, 7656, 0)));
  report::Band row;
  row.height = 135;
  // The columns are 2521 apart and each field starts 10 inside its column; at a width of 2469 it
  // ends before the next one begins.
  const int xs[] = {104, 2625, 5146};
  for (int i = 0; i < 3; ++i)
    row.items.push_back(report::field_item(QRect(xs[i] + 10, 10, 2469, 146), QStringLiteral("ADSOY%1").arg(i + 1)));
  report::Band closing;
  closing.height = 104;
  report::Composer composer(r);
  const report::Values header{{QStringLiteral("DOK_TAR"), day}};
  // Called before the rows and without a condition, so an empty list still gets its page with the
  // heading.
  composer.start_page(header);
  for (size_t i = 0; i < entries.size(); i += 3) {
    // A fresh set for every row, so a short last row does not repeat names from the row above. It
    // starts from the header values, which keeps the date at hand if the row opens a new page.
    report::Values v = header;
    for (size_t k = 0; k < 3 && i + k < entries.size(); ++k)
      v.insert(QStringLiteral("ADSOY%1").arg(k + 1), entries[i + k].left(38));
    composer.print(row, v);
  }
  // The closing band follows only when there were rows to close.
  if (!entries.empty()) composer.print(closing, header);
  return composer.finish();
}

cadre::ReportDecl islist_decl() {
  cadre::ReportDecl d =
      cadre::listing_decl(QStringLiteral("islist"), QStringLiteral("---- İSİM LİSTESİ ( 135 - islist )----"));
  d.count_label = QStringLiteral("Kişi Sayısı .....");
  d.accept_text = QStringLiteral(" Kabül");
  d.print_text = QStringLiteral("Yaz");
  d.wrap = 45;
  d.run = [](db::Database& db, const cadre::ReportChoices&, const cadre::ReportStep& step) {
    cadre::ReportRun r;
    const std::vector<QString> entries = islist_entries(db, &r.code);
    if (r.code != 0) return r;
    // The steps come after the reading and before the layout, one for each entry.
    for (size_t i = 0; i < entries.size(); ++i) step(QString());
    r.count = qint64(entries.size());
    // The heading carries the day of the run, taken once for all pages.
    r.pages = islist_pages(entries, QDate::currentDate());
    return r;
  };
  return d;
}

}  // namespace labels
