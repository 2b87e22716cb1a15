/*
 * Runs a card-printing screen from a declaration: it finds people in the database, turns them into
 * editable rows and composes the chosen rows into card pages. Data goes from find_card_people
 * through card_rows, which calls the screen's own filler, then chosen_cards picks row indexes and
 * card_pages draws them. The window keeps its row vector in the same order as the visible list,
 * because marks, edits, deletion and printing address a row by position. Search ranges and the row
 * range live in the shared report state, while edits stay in the window's rows and are not written
 * to the database here.
 */
#include "cards/card_run.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "cards/card_pictures.h"
#include "cards/doctor_rule.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "person/registry_number.h"
#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/report/page_view.h"
#include "platform/text/pictures.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"

namespace cards {

using person::clip;

// ---------------------------------------------------------------- names and row pieces

QString CardNames::title_name(int code) const {
  // Missing code lists and an unknown code end alike in "---", so a card shows that the title is
  // absent. The unit and blood group lookups give an empty text in that case.
  const schema::Funv* t = lists_ ? lists_->title_row(code) : nullptr;
  return t ? clip(t->UNV_ADI).left(31) : QStringLiteral("---");
}

// A unit is found by its three codes together. The name is cut to 60 characters after clipping.
QString CardNames::unit_name(int main, int sub, int department) const {
  const schema::Fhiz* u = lists_ ? lists_->unit_row(main, sub, department) : nullptr;
  return u ? clip(u->HIZ_ADI).left(60) : QString();
}

// A main unit is the row whose sub-unit and department codes are both 0.
QString CardNames::main_unit_name(int main) const { return unit_name(main, 0, 0); }

QString CardNames::blood_group(int code) const {
  // Code 0 gives a blank at once, without a lookup in the code list.
  if (code == 0) return {};
  const schema::Kodlar* k = lists_ ? lists_->code_row(1, 6, code) : nullptr;
  return k ? clip(k->MANA) : QString();
}

QString registry_text(qint64 sic_num, int digits) {
  return QStringLiteral("VLM - ") + text::zero_padded(sic_num, digits);
}

// Digit by digit: two dates a card over thousands of cards, where the format parser was most of a row's cost.
QString card_date(const QDate& d) { return text::day_month_year(d); }

QString birth_place_and_date(const CardPerson& p) {
  // Without a valid birth date the place stands alone, so no dangling dash is printed.
  if (!p.DOG_TAR.isValid()) return clip(p.DOG_YER);
  return clip(p.DOG_YER) + QStringLiteral("  - ") + card_date(p.DOG_TAR);
}

// Fills what comes straight from the person's register record, plus the blood group name. Titles,
// units, SSK_NUM and NUF_NUM are not set here, so a filler whose card shows them has to add them
// itself. The three widths are parameters because they depend on the caller's card; the other
// widths are fixed.
void fill_register_fields(const CardPerson& p, const CardNames& names, CardRow& row, int name_width,
                          int surname_width, int mah_koy_width) {
  // The photo lookup falls back on this number when a layout has no photo_number of its own.
  row.SCC = p.SIC_NUM;
  row.set(F::EME_NUM, clip(p.EME_NUM), 10);
  row.set(F::PER_ADI, clip(p.PER_ADI), name_width);
  row.set(F::SOY_ADI, clip(p.SOY_ADI), surname_width);
  row.set(F::BAB_ADI, clip(p.BAB_ADI), 14);
  row.set(F::ANA_ADI, clip(p.ANA_ADI), 14);
  row.set(F::TC_NUM, clip(p.TC_NUM), 11);
  row.set(F::SER_NUM, clip(p.SER_NUM), 10);
  row.set(F::DOG_YER_YIL, birth_place_and_date(p), 30);
  row.set(F::NUF_IL_ILC, clip(p.NUF_IL) + QStringLiteral(" - ") + clip(p.NUF_ILC), 40);
  row.set(F::MAH_KOY, clip(p.MAH_KOY), mah_koy_width);
  row.set(F::KAN_GUR, names.blood_group(p.KAN_KOD), 20);
  row.set(F::CILT, QString::number(p.CILT_NO), 8);
  row.set(F::SAYFA, clip(p.SIR_NUM), 6);
  row.set(F::KUTUK, clip(p.AIL_NUM), 6);
  row.set(F::VER_TAR, card_date(p.VER_TAR), 10);
}

// Gives exactly the asked width: a shorter text is filled with blanks and a longer one is cut.
// With width 5, "ALI" becomes "ALI" and two blanks; with width 2 it becomes "AL".
QString padded(const CardRow& row, F f, int width) { return row[f].leftJustified(width, u' ', true); }
QString clipped(const CardRow& row, F f) { return clip(row[f]); }

// ---------------------------------------------------------------- the find

namespace {

// The identity columns, then the cadre columns of one or two records.
const char* const identity_columns =
    "n.SIC_NUM, n.PER_ADI, n.SOY_ADI, n.EME_NUM, n.BAB_ADI, n.ANA_ADI, n.TC_NUM, n.SER_NUM, n.SSK_NUM, n.DOG_YER, "
    "n.NUF_IL, n.NUF_ILC, n.MAH_KOY, n.NUF_NUM, n.NUF_SER, n.SIR_NUM, n.AIL_NUM, n.DOG_TAR, n.VER_TAR, n.KAN_KOD, "
    "n.CILT_NO";
// Has to equal the number of names in identity_columns. The cadre columns are read from this index
// on, so a column added above without raising it shifts every later read.
constexpr int identity_count = 21;
// The alias lets the same nine columns be selected from two joined tables in one statement. Their
// order is the one read_cadre counts on.
QString cadre_columns(const char* a) {
  return QStringLiteral("%1.SIC_NUM, %1.KAD_UNV, %1.GOR_UNV, %1.KAD_ANA, %1.KAD_ALT, %1.KAD_ABD, %1.GOR_ANA, "
                        "%1.GOR_ALT, %1.GOR_ABD")
      .arg(QLatin1String(a));
}
// Has to match the list in cadre_columns. It places the second cadre record at index 30 and the
// doctor test at 39 in the one-person query, or at 30 in the range query.
constexpr int cadre_count = 9;

// Reads by position, in the order of identity_columns, so the two have to change together.
void read_identity(const db::Cursor& c, CardPerson& p) {
  // The first column is the joined key, so null means the left join found no identity row. The
  // person then keeps default values, and identity records that.
  p.identity = !c.is_null(0);
  if (!p.identity) return;
  p.PER_ADI = c.text_at(1, 24);
  p.SOY_ADI = c.text_at(2, 24);
  p.EME_NUM = c.text_at(3, 8);
  p.BAB_ADI = c.text_at(4, 24);
  p.ANA_ADI = c.text_at(5, 24);
  p.TC_NUM = c.text_at(6, 11);
  p.SER_NUM = c.text_at(7, 10);
  p.SSK_NUM = c.text_at(8, 14);
  p.DOG_YER = c.text_at(9, 19);
  p.NUF_IL = c.text_at(10, 19);
  p.NUF_ILC = c.text_at(11, 19);
  p.MAH_KOY = c.text_at(12, 29);
  p.NUF_NUM = c.text_at(13, 6);
  p.NUF_SER = c.text_at(14, 3);
  p.SIR_NUM = c.text_at(15, 5);
  p.AIL_NUM = c.text_at(16, 5);
  p.DOG_TAR = c.date_at(17);
  p.VER_TAR = c.date_at(18);
  p.KAN_KOD = int(c.int_at(19));
  p.CILT_NO = c.int_at(20);
}

// The record at `at` when it is there.
bool read_cadre(const db::Cursor& c, int at, CardPerson& p) {
  // The first column of the block is the key of the joined table. When it is null, p stays
  // untouched, so the caller can go on to try another block.
  if (c.is_null(at)) return false;
  p.KAD_UNV = int(c.int_at(at + 1));
  p.GOR_UNV = int(c.int_at(at + 2));
  p.KAD_ANA = int(c.int_at(at + 3));
  p.KAD_ALT = int(c.int_at(at + 4));
  p.KAD_ABD = int(c.int_at(at + 5));
  p.GOR_ANA = int(c.int_at(at + 6));
  p.GOR_ALT = int(c.int_at(at + 7));
  p.GOR_ABD = int(c.int_at(at + 8));
  return true;
}

}  // namespace

// Builds the range search for one choice of columns. The statement has places for bounds but no
// values; those come from card_range_binds, and both have to be given the same doctor setting.
QString card_range_statement(db::Database& db, RangeColumns columns, bool doctor) {
  // Unit and title are chosen separately. The value cadre takes both from the cadre columns and
  // duty_titles takes both from the duty columns; any other value pairs the duty unit with the
  // cadre title.
  const bool duty = columns != RangeColumns::cadre;
  const QString title = columns == RangeColumns::duty_titles ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  const QString unit = duty ? QStringLiteral("p.GOR_ANA") : QStringLiteral("p.KAD_ANA");
  // Sorts by the same kind of unit as the one tested, so cards of one unit come out together.
  // SIC_NUM is the last key and settles the order within a department.
  const QString order = duty ? QStringLiteral("p.GOR_ANA, p.GOR_ALT, p.GOR_ABD")
                             : QStringLiteral("p.KAD_ANA, p.KAD_ALT, p.KAD_ABD");
  // The identity row may be missing: the card then prints with blank fields.
  const QString tests = doctor ? QStringLiteral(", ") + doctor_column(db, QStringLiteral("p.SIC_NUM")) : QString();
  // The optional doctor column is put after the fixed ones, so the indexes of the identity and
  // cadre columns are the same with or without it. The bounds are strict comparisons, which is why
  // the binds are widened by one.
  return QStringLiteral("SELECT %1, %2%7 FROM %3 p LEFT JOIN %4 n ON n.SIC_NUM = p.SIC_NUM WHERE %5 > :f1 AND %5 < :f2 "
                        "AND %8 > :u1 AND %8 < :u2 ORDER BY %6, p.SIC_NUM")
      .arg(QLatin1String(identity_columns), cadre_columns("p"), db.table_ref(schema::Fpkad::def()),
           db.table_ref(schema::Pnk::def()), unit, order, tests, title);
}

// Widens each range by one to suit the strict comparisons of the statement. FAK1 = 5 and FAK2 = 9
// bind 4 and 10, which select the units 5 to 9, both ends included.
db::Binds card_range_binds(const CardSearch& s) {
  db::Binds b{{QStringLiteral(":f1"), s.FAK1 - 1},
              {QStringLiteral(":f2"), s.FAK2 + 1},
              {QStringLiteral(":u1"), s.UNV1 - 1},
              {QStringLiteral(":u2"), s.UNV2 + 1}};
  // These values belong to the doctor column, so they are added under the same condition that puts
  // that column into the statement.
  if (s.doctor) add_doctor_binds(b);
  return b;
}

// Both ends have to be at most 109: (100, 109) passes and (100, 110) does not. Neither the order
// of the ends nor a lower limit is tested.
bool academic_titles(int unv1, int unv2) { return unv1 <= 109 && unv2 <= 109; }

// Searches in one of two ways. A non-zero number looks up that person and ignores the unit and
// title ranges; a blank entry streams everyone inside the ranges. The result carries people, a
// status code and the number that was not found, and an early return leaves the result as it was
// made.
CardFound find_card_people(db::Database& db, const CardSearch& s) {
  CardFound out;
  const QString pnk = db.table_ref(schema::Pnk::def()), fpkad = db.table_ref(schema::Fpkad::def()),
                fterk = db.table_ref(schema::Fterk::def());
  // A typed 0, or a text that is no number, is neither one person nor the ranges.
  if (s.typed && s.sic_num <= 0) return out;
  // This search starts at the identity table, so a person without an identity row is not found
  // here, though the range search would list them.
  if (s.sic_num != 0) {
    db::Binds binds{{QStringLiteral(":sic"), s.sic_num}};
    if (s.doctor) add_doctor_binds(binds);
    db::Cursor c = db.query(QStringLiteral("SELECT %1, %2, %3%7 FROM %4 n LEFT JOIN %5 p ON p.SIC_NUM = n.SIC_NUM "
                                           "LEFT JOIN %6 t ON t.SIC_NUM = n.SIC_NUM WHERE n.SIC_NUM = :sic")
                                .arg(QLatin1String(identity_columns), cadre_columns("p"), cadre_columns("t"), pnk,
                                     fpkad, fterk,
                                     s.doctor ? QStringLiteral(", ") + doctor_column(db, QStringLiteral("n.SIC_NUM"))
                                              : QString()),
                            binds);
    int st = c.status();
    // A statement that failed to start keeps its own code, because the first row is fetched only
    // after a good status.
    if (st == db::status::ok) st = c.next();
    if (st == db::status::ok) {
      CardPerson p;
      p.SIC_NUM = s.sic_num;
      read_identity(c, p);
      // The Fpkad record wins when both exist. The Fterk record is tried only if the first is
      // absent, and source tells which one filled the cadre fields.
      if (read_cadre(c, identity_count, p)) p.source = CardPerson::Source::active;
      else if (read_cadre(c, identity_count + cadre_count, p)) p.source = CardPerson::Source::leaver;
      // The doctor column stands behind both cadre blocks, whether or not they were null.
      if (s.doctor) p.doctor = c.int_at(identity_count + 2 * cadre_count) != 0;
      // An identity row with neither cadre record counts as not found, since there would be no
      // title or unit to put on a card.
      if (p.source != CardPerson::Source::none) out.people.push_back(std::move(p));
      else out.not_found = s.sic_num;
    } else if (st == db::status::end_of_data) {
      // End of data on the first fetch is an ordinary answer rather than a database error, so code
      // is left alone.
      out.not_found = s.sic_num;
    } else {
      out.code = st;
    }
    return out;
  }
  // A screen may refuse a title range. The search then gives an empty result without a message of
  // its own; a screen without this test accepts any range.
  if (s.titles_allowed && !s.titles_allowed(s.UNV1, s.UNV2)) return out;
  db::Cursor c = db.stream(card_range_statement(db, s.columns, s.doctor), card_range_binds(s));
  int st = c.status();
  // The hint only saves regrowing the vector; the loop below does not depend on it.
  if (const qint64 n = c.size_hint(); n > 0) out.people.reserve(size_t(n));
  while (st == db::status::ok && (st = c.next()) == db::status::ok) {
    CardPerson p;
    read_identity(c, p);
    read_cadre(c, identity_count, p);
    // Taken from the cadre block, not from the identity block, because the identity row may be
    // missing while the cadre row is there by the choice of main table.
    p.SIC_NUM = c.int_at(identity_count);
    p.source = CardPerson::Source::active;
    if (s.doctor) p.doctor = c.int_at(identity_count + cadre_count) != 0;
    out.people.push_back(std::move(p));
  }
  // Running out of rows is the normal end and becomes ok. Another status is passed on together
  // with the people read before it, so a partial list can come with an error code.
  out.code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Rows keep the order of the people, one for one. The filler receives a fresh row and decides what
// the card needs.
std::vector<CardRow> card_rows(const std::vector<CardPerson>& people, const CardNames& names, const RowFiller& fill) {
  std::vector<CardRow> rows(people.size());
  for (size_t i = 0; i < people.size(); ++i) {
    fill(people[i], names, rows[i]);
    // Numbering comes after the filler, so a filler cannot change it. Numbers start at 1, as in
    // the clerk's row range.
    rows[i].SS = int(i) + 1;
  }
  return rows;
}

// ---------------------------------------------------------------- print range and pages

std::vector<int> chosen_cards(const std::vector<CardRow>& rows, PrintRange range, int ss1, int ss2) {
  // Gives positions in rows, not row numbers, in the order of the list.
  std::vector<int> out;
  for (int i = 0; i < int(rows.size()); ++i) {
    const CardRow& r = rows[size_t(i)];
    switch (range) {
      case PrintRange::none: break;
      case PrintRange::all: out.push_back(i); break;
      case PrintRange::between:
        // Compares the printed number, with both ends included, not the position. After a header
        // sort, 2 to 3 still means the rows numbered 2 and 3, wherever they now stand.
        if (r.SS >= ss1 && r.SS <= ss2) out.push_back(i);
        break;
      case PrintRange::marked:
        if (r.FLG) out.push_back(i);
        break;
    }
  }
  return out;
}

// Composes the pages of the chosen rows in the order given. Each index in chosen has to be valid
// for rows, as none is checked here; an empty choice prints no band.
report::Pages card_pages(const CardLayout& layout, const std::vector<CardRow>& rows, const std::vector<int>& chosen) {
  // The card pictures the layout names, drawn once for every card (a list, not a hash:
  // walking a hash visits all its buckets, on every card).
  std::vector<std::pair<QString, QVariant>> pictures;
  // Collects each picture name once from both sides. The photo is left out because it differs from
  // card to card.
  for (const report::Band* band : {&layout.front, &layout.back})
    for (const report::Item& item : band->items)
      if (item.kind == report::ItemKind::picture && !item.field.isEmpty() && item.field != photo_field &&
          std::none_of(pictures.begin(), pictures.end(), [&](const auto& p) { return p.first == item.field; }))
        pictures.emplace_back(item.field, card_picture(item.field));
  report::Composer composer(layout.report);
  const ui::PhotoPaths photos;
  for (int i : chosen) {
    const CardRow& row = rows[size_t(i)];
    // The layout turns the row into field values first; the pictures and the photo go in
    // afterwards.
    report::Values values = layout.lines(row);
    for (const auto& [name, picture] : pictures) values.insert(name, picture);
    // A layout may find the photo by a number of its own; otherwise the row's SCC is used.
    values.insert(photo_field, photos.of(layout.photo_number ? layout.photo_number(row) : row.SCC));
    composer.print(layout.front, values);
    // With a page per card the back is printed even when it has no items. Otherwise an empty back
    // is skipped.
    if (layout.page_per_card || !layout.back.items.empty()) composer.print(layout.back, values);
    // Without page_per_card no page end is forced here, so it is left to the composer where one
    // page stops.
    if (layout.page_per_card) composer.end_page();
  }
  return composer.finish();
}

// Pair k covers pages 2k - 1 and 2k: 7 pages and pair 2 give "7 (3 - 4)". The text is held to 10
// characters, the limit of the entry that shows it.
QString page_pair_text(int pages, int pair) {
  return QStringLiteral("%1 (%2 - %3)").arg(pages).arg(2 * pair - 1).arg(2 * pair).left(10);
}

// Both sets offer the same ranges in the same order and differ only in their captions.
std::vector<PrintChoice> three_print_ranges(bool numbered) {
  if (numbered)
    return {{QStringLiteral("1 - Tüm Liste"), PrintRange::all},
            {QStringLiteral("2 - Satırlar arası"), PrintRange::between},
            {QStringLiteral("3 - Listeden İşaretli Olanlar"), PrintRange::marked}};
  return {{QStringLiteral(" Tüm Liste"), PrintRange::all},
          {QStringLiteral(" Satırlar arası"), PrintRange::between},
          {QStringLiteral(" Listeden İşaretli Olanlar"), PrintRange::marked}};
}

// ---------------------------------------------------------------- font size and printed-card list

CardLayout with_font_size(const CardLayout& layout, const std::vector<QString>& fields, double points) {
  // Works on a copy, so the declared layout keeps its own sizes and each preparation starts from
  // them again.
  CardLayout out = layout;
  for (report::Band* band : {&out.front, &out.back})
    for (report::Item& item : band->items)
      if (item.kind == report::ItemKind::text && std::find(fields.begin(), fields.end(), item.field) != fields.end())
        item.font.points = points;
  return out;
}

// Copies the number and the listed columns; other fields stay unset. A photo_number function used
// on such an entry can therefore rely only on those columns and SCC.
CardRow printed_entry(const CardRow& row, const std::vector<CardColumn>& columns) {
  CardRow entry;
  entry.SCC = row.SCC;
  for (const CardColumn& c : columns) entry[c.field] = row[c.field];
  return entry;
}

// ---------------------------------------------------------------- the window

namespace {

// The names follow the order of F, because the value of f is the index. They also become the
// object names of the edit entries and, after a "B", of their buttons.
QString field_name(F f) {
  static const char* const names[] = {
      "SIC_NUM", "EME_NUM", "PER_ADI", "SOY_ADI", "KAD_UNV",     "GOR_UNV", "HIZ_ADI",    "CAL_BIR",
      "BOL_ADI", "ABD_ADI", "BAB_ADI", "ANA_ADI", "SSK_NUM",     "DOG_YER_YIL", "KAN_GUR", "NUF_IL_ILC",
      "KUTUK",   "MAH_KOY", "NUF_NUM", "TC_NUM",  "CILT",        "SER_NUM", "VER_TAR",    "SAYFA",
      "AD_SOY",  "DRR",     "OGUYEL"};
  // Catches a field added to F without a name here. It compares counts only, so a changed order
  // has to be carried over by hand.
  static_assert(std::size(names) == size_t(F::count));
  return QLatin1String(names[size_t(f)]);
}

// What an edit entry and its button replace, told apart on buttons of one caption.
QString entry_tip(F f) {
  // Fields without a wording of their own fall back to their plain field name.
  switch (f) {
    case F::KAD_UNV: return QStringLiteral("Unvan");
    case F::GOR_UNV: return QStringLiteral("Görev");
    case F::HIZ_ADI: return QStringLiteral("Birim");
    case F::CAL_BIR: return QStringLiteral("Çalışma birimi");
    case F::ABD_ADI: return QStringLiteral("Anabilim dalı");
    case F::BOL_ADI: return QStringLiteral("Bölüm");
    default: return field_name(f);
  }
}

// One window class serves the declared variants: one page view, a pair of page views, or a single
// selected card. The members for optional parts stay null when the declaration leaves them out,
// and the methods test for that.
class CardRunScreen : public ui::Screen {
 public:
  CardRunScreen(const CardRunDecl& decl, frame::ScreenContext& context)
      : ui::Screen(decl.title, context.parent), decl_(decl), context_(context) {
    frame::ReportState& shared = context.state.report;
    const frame::CodeLists* lists = context.state.code_lists.get();
    // Stands in for the unit and title lists when no code lists are loaded. Being static, it
    // outlives the filters that receive it.
    static const frame::CodeList none;
    // Has to come before the filters are built, as they start from these shared values. The full
    // unit range then replaces whatever an earlier screen left there.
    if (decl.preset_units && lists) {
      shared.FAK1 = lists->main_unit_code_first;
      shared.FAK2 = lists->main_unit_code_last;
    }
    // The paired view puts this column beside the pages (below); otherwise it is the window's.
    auto* main = decl.paired_pages ? new QVBoxLayout : new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    main->addLayout(top);

    // The find.
    auto* find = new QGridLayout;
    find->addWidget(new QLabel(decl.registry_prompt, this), 0, 0);
    registry_ = new person::RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, this);
    // A combo box has a line edit only while it is editable, hence the test.
    if (registry_->lineEdit()) registry_->lineEdit()->setMaxLength(decl.registry_width);
    find->addWidget(registry_, 0, 1, 1, 2);
    find->addWidget(new QLabel(decl.unit_prompt, this), 1, 0);
    fak1_ = frame::shared_code_filter(this, QStringLiteral("FAK1"), lists ? lists->HANAKODQUE : none, shared.FAK1);
    fak2_ = frame::shared_code_filter(this, QStringLiteral("FAK2"), lists ? lists->HANAKODQUE : none, shared.FAK2);
    find->addWidget(fak1_, 1, 1);
    find->addWidget(fak2_, 1, 2);
    find->addWidget(new QLabel(decl.title_prompt, this), 2, 0);
    unv1_ = frame::shared_code_filter(this, QStringLiteral("UNV1"), lists ? lists->UNVQUE : none, shared.UNV1);
    unv2_ = frame::shared_code_filter(this, QStringLiteral("UNV2"), lists ? lists->UNVQUE : none, shared.UNV2);
    find->addWidget(unv1_, 2, 1);
    find->addWidget(unv2_, 2, 2);
    QPushButton* bul = make_button(QStringLiteral("BBUL"), QStringLiteral("BUL"));
    connect(bul, &QPushButton::clicked, this, [this] { find_people(); });
    find->addWidget(bul, 3, 1, 1, 2);

    // The print range.
    auto* range = new QGroupBox(QStringLiteral("BASIM ARALIĞI"), this);
    range->setObjectName(QStringLiteral("BAS"));
    auto* range_box = new QGridLayout(range);
    ranges_ = new QButtonGroup(this);
    for (size_t i = 0; i < decl.print_choices.size(); ++i) {
      auto* radio = new QRadioButton(decl.print_choices[i].text, range);
      radio->setObjectName(QStringLiteral("BAS%1").arg(i + 1));
      // The button's id is the range value itself, which prepare_cards turns back into a
      // PrintRange.
      ranges_->addButton(radio, int(decl.print_choices[i].range));
      range_box->addWidget(radio, int(i), 0, 1, 2);
      // If no choice equals the preset, no button starts checked.
      if (decl.print_choices[i].range == decl.preset_range) radio->setChecked(true);
    }
    ss1_ = row_number(range, QStringLiteral("SS1"), shared.SS1, &frame::ReportState::SS1);
    ss2_ = row_number(range, QStringLiteral("SS2"), shared.SS2, &frame::ReportState::SS2);
    const int after = int(decl.print_choices.size());
    range_box->addWidget(ss1_, after, 0);
    range_box->addWidget(ss2_, after, 1);
    const bool between = std::any_of(decl.print_choices.begin(), decl.print_choices.end(),
                                     [](const PrintChoice& c) { return c.range == PrintRange::between; });
    // The two number boxes are hidden, not left out, when no choice uses them. prepare_cards reads
    // both whatever the range.
    ss1_->setVisible(between);
    ss2_->setVisible(between);
    find->addWidget(range, 0, 3, 4, 1);

    auto* actions = new QVBoxLayout;
    QPushButton* prepare = make_button(QStringLiteral("BHAZIR"), QStringLiteral("HAZIRLA"));
    connect(prepare, &QPushButton::clicked, this, [this] { prepare_cards(); });
    // Two page views share the window in the paired and selected-card forms, so each one gets a
    // smaller image.
    const QSize image = decl.paired_pages || decl.selected_card ? QSize(400, 225) : QSize(520, 292);
    view_ = new report::PageView(image,
                                 {QStringLiteral("RESIM"), QStringLiteral("BSONRASAYFA"), QStringLiteral("BONCESAYFA")},
                                 this);
    view_->previous_button()->setText(QStringLiteral("<"));
    view_->next_button()->setText(QStringLiteral(">"));
    QPushButton* print = make_button(QStringLiteral("YAZ"), QStringLiteral("YAZ"));
    connect(print, &QPushButton::clicked, this, [this] { view_->print(&ui::current_printer()); });
    actions->addWidget(prepare);
    if (!decl.paired_pages) {
      auto* paging = new QHBoxLayout;
      paging->addWidget(view_->previous_button());
      paging->addWidget(view_->next_button());
      actions->addLayout(paging);
    } else {
      // Stepping one view alone would break the pair, so its own buttons are hidden and "BSS"
      // moves both views together.
      view_->previous_button()->hide();
      view_->next_button()->hide();
    }
    actions->addWidget(print);
    actions->addStretch(1);
    top->addLayout(find);
    top->addLayout(actions);
    QVBoxLayout* pair_column = nullptr;
    if (decl.paired_pages) {
      view2_ = new report::PageView(image, {QStringLiteral("RESIM2"), QStringLiteral("BSONRASAYFA2"), QStringLiteral("BONCESAYFA2")},
                                    this);
      view2_->previous_button()->hide();
      view2_->next_button()->hide();
      pair_column = new QVBoxLayout;
      pair_column->addWidget(view_);
      pair_column->addWidget(view2_);
      auto* step = new QHBoxLayout;
      QPushButton* next = make_button(QStringLiteral("BSS"), QStringLiteral("Sonraki Sayfa"));
      connect(next, &QPushButton::clicked, this, [this] { show_pair(pair_ + 1); });
      pair_text_ = new QLineEdit(this);
      pair_text_->setObjectName(QStringLiteral("OOO"));
      pair_text_->setReadOnly(true);
      pair_text_->setMaxLength(10);
      step->addWidget(next);
      step->addWidget(pair_text_);
      pair_column->addLayout(step);
    } else {
      top->addWidget(view_, 1);
    }

    // The edit entries.
    auto* edits = new QHBoxLayout;
    for (const CardEntry& e : decl.entries) {
      auto* entry = new QLineEdit(this);
      entry->setObjectName(field_name(e.field));
      entry->setMaxLength(e.width);
      edits->addWidget(entry, 1);
      // entries_ stays parallel to decl.entries: the same index gives the widget and the field it
      // edits.
      entries_.push_back(entry);
      if (decl.entry_use == EntryUse::own_buttons) {
        QPushButton* b = make_button(QStringLiteral("B") + field_name(e.field), e.button);
        b->setToolTip(entry_tip(e.field));
        entry->setToolTip(entry_tip(e.field));
        // The declaration entry is captured by value and the widget by pointer, so this button
        // writes its own field alone.
        connect(b, &QPushButton::clicked, this, [this, e, entry] { write_entries({{e.field, entry}}); });
        edits->addWidget(b);
      }
    }
    if (decl.entry_use == EntryUse::loaded) {
      QPushButton* b = make_button(QStringLiteral("BATA"), QStringLiteral("ATA"));
      connect(b, &QPushButton::clicked, this, [this] {
        std::vector<std::pair<F, QLineEdit*>> all;
        // One button writes the whole set, so the pairs are put together at the click from the two
        // parallel lists.
        for (size_t i = 0; i < entries_.size(); ++i) all.emplace_back(decl_.entries[i].field, entries_[i]);
        write_entries(all);
      });
      edits->addWidget(b);
    }
    main->addLayout(edits);

    // The card list.
    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("KIMLIKLISTE"));
    list_->set_multi_select(true);
    // The mark and the row number come first, ahead of the declared columns. list_values builds
    // its values in this same order.
    std::vector<ui::ListColumn> columns = {ui::unsorted(ui::column(QString(), 2)),
                                           ui::unsorted(ui::column(QString(), 4, Qt::AlignRight))};
    for (const CardColumn& c : decl.columns) columns.push_back(ui::unsorted(ui::column(c.heading, c.width)));
    // The count includes the two leading columns: 4 makes the mark, the number and the first two
    // declared columns sortable. The minimum keeps a larger count inside the list.
    for (int i = 0; i < std::min(decl.sorted_columns, int(columns.size())); ++i) columns[size_t(i)].sortable = true;
    list_->list()->set_columns(std::move(columns));
    // The model reorders itself on a header sort, and this signal is the moment to bring rows_
    // into the same order.
    connect(list_->list(), &QAbstractItemModel::layoutChanged, this, [this] { follow_sort(); });
    connect(list_, &ui::ListBox::marks_changed, this, [this] { take_marks(); });
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int row) { row_chosen(row); });
    connect(list_, &ui::ListBox::row_menu, this, [this](int row, const QPoint& at) {
      // A click outside the rows opens no menu.
      if (row < 0) return;
      QMenu menu(this);
      QAction* remove = menu.addAction(QStringLiteral("Satır Sil"));
      connect(remove, &QAction::triggered, this, [this] { delete_card_row(list_->current_row()); });
      menu.exec(at);
    });
    if (!decl.note.isEmpty()) {
      auto* note = new QLabel(decl.note, this);
      note->setObjectName(QStringLiteral("NOTE"));
      note->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
      note->setStyleSheet(QStringLiteral("color: red"));
      note->setWordWrap(true);
      main->addWidget(note);
    }
    main->addWidget(list_, 1);
    // Runs after the card list has joined the main column, because it may take the list out again
    // and put it beside the printed-card list.
    add_printed_card_options(find, main);

    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    QPushButton* close = make_button(QStringLiteral("BIPTAL"), QStringLiteral("Çıkış"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    foot->addWidget(close);
    main->addLayout(foot);
    if (pair_column) {
      // The pair of pages stands at the right, as tall as the window.
      auto* whole = new QHBoxLayout;
      auto* left = new QWidget(this);
      // The layout takes its widgets along to this new parent, leaving the window free to receive
      // the outer layout.
      left->setLayout(main);
      whole->addWidget(left, 1);
      whole->addLayout(pair_column);
      setLayout(whole);
    }
    // Comes after the rest is built: it looks up finished widgets by name, replaces a button
    // connection and inserts into the window's layout.
    if (decl.selected_card) add_selected_card(top);
    resize(decl.size);
  }

 private:
  // The member pointer tells which of the two shared numbers the box edits, so one function serves
  // both.
  QSpinBox* row_number(QWidget* parent, const QString& name, int value, int frame::ReportState::*field) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(0, 9999);
    // Set before the connection below, so showing the starting value does not write back to the
    // shared state.
    s->setValue(value);
    // The range outlasts the window: the next card screen starts from it.
    connect(s, &QSpinBox::valueChanged, this, [this, field](int v) { context_.state.report.*field = v; });
    return s;
  }

  // The mark is a star or an empty text. The values have to match the column order set in the
  // constructor.
  QVariantList list_values(const CardRow& r) const {
    QVariantList v{r.FLG ? QStringLiteral("*") : QString(), r.SS};
    for (const CardColumn& c : decl_.columns) v.push_back(r[c.field]);
    return v;
  }

  // Hands the whole of rows_ to the list again and restarts the ids at 0, 1, 2. follow_sort relies
  // on the list numbering freshly set rows in that same way.
  void show_rows() {
    std::vector<QVariantList> values;
    values.reserve(rows_.size());
    for (const CardRow& r : rows_) values.push_back(list_values(r));
    list_->list()->set_rows(std::move(values));
    ids_.resize(rows_.size());
    for (size_t i = 0; i < ids_.size(); ++i) ids_[i] = int(i);
    if (rows_.empty()) return;
    // The highlight stands on the last row, but marking and choosing a row are the clerk's;
    // a screen of one selected card, which marks nothing, takes that row for its card.
    if (decl_.selected_card) list_->select_row(int(rows_.size()) - 1);
    else list_->move_highlight(int(rows_.size()) - 1);
  }

  void find_people() {
    CardSearch s;
    s.sic_num = registry_->value();
    s.typed = !registry_->blank();
    // The unit and title ranges are read from the shared state, not from the combo boxes.
    const frame::ReportState& shared = context_.state.report;
    s.FAK1 = shared.FAK1;
    s.FAK2 = shared.FAK2;
    s.UNV1 = shared.UNV1;
    s.UNV2 = shared.UNV2;
    s.columns = decl_.range_columns;
    s.titles_allowed = decl_.titles_allowed;
    s.doctor = decl_.doctor;
    const CardFound found = find_card_people(context_.db, s);
    // Replaces the rows of the last search, together with the edits and marks made in them.
    rows_ = card_rows(found.people, CardNames(context_.state.code_lists.get()), decl_.fill);
    show_rows();
    // The rows are shown first, so a search that broke off midway still leaves what it read behind
    // the message.
    if (found.code != db::status::ok) ui::message(db::code_shown(found.code));
    if (found.not_found != 0) ui::message(QString::number(found.not_found) + QStringLiteral(" sicil nolu kişi sistemde yoktur.."));
  }

  // A header sort reordered the list: the rows follow it, numbers and all.
  void follow_sort() {
    const ui::ListModel* m = list_->list();
    // With different sizes, positions in the list and in rows_ do not correspond, so nothing is
    // moved.
    if (m->size() != int(rows_.size())) return;
    // First puts the rows back in id order, then reads them out in the list's new order. Rows A,
    // B, C with ids 0, 1, 2 and a list now showing 2, 0, 1 become C, A, B. The stored ids become
    // 2, 0, 1 too, ready for the next sort.
    std::vector<CardRow> by_id(rows_.size());
    for (size_t j = 0; j < rows_.size(); ++j)
      if (ids_[j] >= 0 && ids_[j] < int(by_id.size())) by_id[size_t(ids_[j])] = std::move(rows_[j]);
    for (int i = 0; i < m->size(); ++i) {
      ids_[size_t(i)] = m->row_id(i);
      rows_[size_t(i)] = by_id[size_t(m->row_id(i))];
    }
  }

  // Pair k shows pages 2k - 1 and 2k; after the last pair, the first again.
  void show_pair(int pair) {
    if (!view2_ || view_->count() == 0) return;
    const int pages = view_->count();
    // Rounds up, so an odd last page gets a pair of its own: 5 pages make 3 pairs. Pair 3 shows
    // page 5 above an empty lower view, and asking for pair 4 returns to pair 1.
    const int pairs = (pages + 1) / 2;
    pair_ = pair > pairs || pair < 1 ? 1 : pair;
    view_->go_to(2 * pair_ - 1);
    if (2 * pair_ <= pages) {
      // The lower view loses its pages when it is cleared, so they are handed over again only when
      // it holds none.
      if (view2_->count() == 0) view2_->set_pages(view_->pages());
      view2_->go_to(2 * pair_);
    } else {
      view2_->clear();
    }
    pair_text_->setText(page_pair_text(pages, pair_));
  }

  void take_marks() {
    // The list knows which rows are marked, while printing looks at FLG. This copies one to the
    // other and redraws only the rows whose mark changed.
    std::vector<bool> marked(rows_.size(), false);
    for (int r : list_->marked_rows())
      if (r >= 0 && r < int(rows_.size())) marked[size_t(r)] = true;
    for (size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i].FLG != marked[i]) {
        rows_[i].FLG = marked[i];
        list_->list()->replace_row(int(i), list_values(rows_[i]));
      }
  }

  void row_chosen(int row) {
    // Only the loaded form fills the entries from the chosen row. In the other form they keep what
    // the clerk typed, so one text can be written to several rows in turn.
    if (decl_.entry_use != EntryUse::loaded || row < 0 || row >= int(rows_.size())) return;
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i]->setText(clip(rows_[size_t(row)][decl_.entries[i].field]));
  }

  // Changes the current row in memory and redraws it; cards prepared afterwards show the new text.
  // Without a current row nothing happens.
  void write_entries(const std::vector<std::pair<F, QLineEdit*>>& entries) {
    const int row = list_->current_row();
    if (row < 0 || row >= int(rows_.size())) return;
    CardRow& r = rows_[size_t(row)];
    for (const auto& [field, entry] : entries) r[field] = entry->text().left(entry->maxLength());
    list_->list()->replace_row(row, list_values(r));
  }

  void delete_card_row(int row) {
    if (row < 0 || row >= int(rows_.size())) return;
    rows_.erase(rows_.begin() + row);
    // The numbers close up after a deletion, so the clerk's row range counts the rows now in the
    // list. Deleting row 2 of 3 turns number 3 into 2, provided the list was in number order.
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i].SS = int(i) + 1;
    show_rows();
  }

  void prepare_cards() {
    // Brings FLG up to date before chosen_cards reads it.
    take_marks();
    // With no button checked the id is -1, which is raised to 0 before it becomes a PrintRange.
    const auto range = PrintRange(std::max(0, ranges_->checkedId()));
    // A reversed range is refused only when it is the range in use. The old page view is emptied,
    // so cards of an earlier preparation do not stay on screen with the message.
    if (range == PrintRange::between && ss2_->value() < ss1_->value()) {
      view_->clear();
      ui::message(QStringLiteral("satır aralığını kontrol ediniz.."));
      ss2_->setFocus();
      return;
    }
    view_->set_pages(card_pages(prepared_layout(), rows_, chosen_cards(rows_, range, ss1_->value(), ss2_->value())));
    if (view2_) {
      // Empties the lower view on purpose: show_pair passes pages on only to an empty view, so it
      // would otherwise go on showing the previous run.
      view2_->clear();
      // With no pages show_pair returns before it touches the text, so the old count is removed
      // here.
      if (view_->count() == 0) pair_text_->clear();
      show_pair(1);
    }
  }

  // The window of one selected card: the typed card lines below the find, the
  // back beside the front, no print range; "HAZIRLA" prepares that card alone.
  void add_selected_card(QHBoxLayout* top) {
    if (auto* range = findChild<QWidget*>(QStringLiteral("BAS"))) range->hide();
    view_->previous_button()->hide();
    view_->next_button()->hide();
    view2_ = new report::PageView(QSize(400, 225),
                                  {QStringLiteral("RESIM2"), QStringLiteral("BSONRASAYFA2"), QStringLiteral("BONCESAYFA2")}, this);
    view2_->previous_button()->hide();
    view2_->next_button()->hide();
    // Puts the back directly to the right of the front in the top row.
    top->insertWidget(top->indexOf(view_) + 1, view2_, 1);
    auto* texts = new QGridLayout;
    for (size_t i = 0; i < decl_.card_texts.size(); ++i) {
      const CardText& t = decl_.card_texts[i];
      auto* entry = new QLineEdit(this);
      entry->setObjectName(t.field);
      entry->setMaxLength(t.width);
      if (!t.prompt.isEmpty()) texts->addWidget(new QLabel(t.prompt, this), int(i), 0);
      texts->addWidget(entry, int(i), 1);
      // Kept parallel to decl_.card_texts, also for lines without a prompt, so an index fits both.
      card_texts_.push_back(entry);
    }
    texts->setColumnStretch(2, 1);
    // Position 1 is just below the find, which is the first item of the main column.
    if (auto* main = qobject_cast<QBoxLayout*>(layout())) main->insertLayout(1, texts);
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int row) { copy_card_texts(row); });
    // The run's preparation of a print range gives way to the one card.
    QPushButton* prepare = findChild<QPushButton*>(QStringLiteral("BHAZIR"));
    // Drops the connection made in the constructor; otherwise one click would prepare the print
    // range as well as the selected card.
    disconnect(prepare, &QPushButton::clicked, this, nullptr);
    connect(prepare, &QPushButton::clicked, this, [this] { prepare_selected_card(); });
  }

  void copy_card_texts(int row) {
    if (row < 0 || row >= int(rows_.size())) return;
    // A line without a source field is left alone, so what the clerk typed there survives a change
    // of row.
    for (size_t i = 0; i < card_texts_.size(); ++i)
      if (const auto from = decl_.card_texts[i].from)
        card_texts_[i]->setText(rows_[size_t(row)][*from].left(decl_.card_texts[i].width));
  }

  void prepare_selected_card() {
    const int row = list_->current_row();
    if (row < 0 || row >= int(rows_.size())) {
      ui::message(QStringLiteral("Listeden bir satır seçiniz.."));
      return;
    }
    CardLayout layout = decl_.layout;
    // The typed lines replace or join the row's values just before drawing, so rows_ itself is not
    // changed.
    layout.lines = [this](const CardRow& r) {
      // Calls the declared layout, not the copy, because the copy's lines is this very function
      // and would call itself without end.
      report::Values v = decl_.layout.lines(r);
      for (size_t i = 0; i < card_texts_.size(); ++i) v.insert(decl_.card_texts[i].field, card_texts_[i]->text());
      return v;
    };
    view_->set_pages(card_pages(layout, rows_, {row}));
    // Cleared first, so a card that gives a single page leaves the back empty instead of showing
    // the last one.
    view2_->clear();
    if (view_->count() > 1) {
      view2_->set_pages(view_->pages());
      view2_->go_to(2);
    }
  }

  // The font size entry and the printed-card list, when the screen has them.
  void add_printed_card_options(QGridLayout* find, QVBoxLayout* main) {
    // The entry is made only for screens that declare a font size; font_size_ stays null
    // otherwise, and prepared_layout tests for it.
    if (const auto& size = decl_.front_font_size) {
      find->addWidget(new QLabel(size->prompt, this), 4, 0);
      font_size_ = new QSpinBox(this);
      font_size_->setObjectName(QStringLiteral("FOSI"));
      font_size_->setRange(size->minimum, size->maximum);
      font_size_->setValue(size->initial);
      find->addWidget(font_size_, 4, 1);
    }
    if (!decl_.printed_card_list) return;
    const PrintedCardList& printed = *decl_.printed_card_list;
    auto* side = new QVBoxLayout;
    auto* hint = new QLabel(printed.hint, this);
    hint->setObjectName(QStringLiteral("LSTHINT"));
    side->addWidget(hint);
    printed_ = new ui::ListBox(this);
    printed_->setObjectName(QStringLiteral("LST"));
    std::vector<ui::ListColumn> columns;
    // These columns stay unsorted, so a row of the list and the entry of printed_rows_ at the same
    // index remain the same card.
    for (const CardColumn& c : printed.columns) columns.push_back(ui::unsorted(ui::column(c.heading, c.width)));
    printed_->list()->set_columns(std::move(columns));
    // Lets this window see the keys pressed in the list, which eventFilter uses for F5.
    printed_->installEventFilter(this);
    connect(printed_, &ui::ListBox::current_row_changed, this, [this](int row) { show_entry_photo(row); });
    side->addWidget(printed_, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton* add = make_button(QStringLiteral("BELST"), QStringLiteral("Listeye Ekle"));
    add->setToolTip(QStringLiteral("Seçili kartı basılan kartlar listesine ekler"));
    connect(add, &QPushButton::clicked, this, [this] { add_printed_entry(); });
    QPushButton* sheet = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    sheet->setToolTip(QStringLiteral("Basılan kartlar listesini Excel'e aktarır"));
    connect(sheet, &QPushButton::clicked, this, [this] {
      if (!decl_.printed_card_list->export_entries) return;
      // The export receives the entries in list order and reports trouble as text; an empty answer
      // shows no message.
      const QString error = decl_.printed_card_list->export_entries(printed_rows_);
      if (!error.isEmpty()) ui::message(error);
    });
    buttons->addWidget(add);
    buttons->addWidget(sheet);
    buttons->addStretch(1);
    side->addLayout(buttons);
    // The card list keeps the larger part of the width.
    const int at = main->indexOf(list_);
    main->removeWidget(list_);
    auto* lists = new QHBoxLayout;
    lists->addWidget(list_, 3);
    lists->addLayout(side, 2);
    main->insertLayout(at, lists, 1);
    // A page step puts the page back in place of an entry's photo.
    connect(view_, &report::PageView::page_shown, this, [this] {
      // Clearing the property records that the image no longer shows a photo.
      if (QLabel* image = view_->findChild<QLabel*>(QStringLiteral("RESIM"))) image->setProperty("photo", QString());
    });
  }

  CardLayout prepared_layout() const {
    // Without a font size entry the declared layout is used unchanged.
    if (!font_size_) return decl_.layout;
    return with_font_size(decl_.layout, decl_.front_font_size->fields, font_size_->value());
  }

  void add_printed_entry() {
    const int row = list_->current_row();
    if (row < 0 || row >= int(rows_.size())) return;
    // Takes a copy, so later edits, deletions or a new search do not reach the printed-card list.
    // Adding the same row twice makes two entries.
    const CardRow entry = printed_entry(rows_[size_t(row)], decl_.printed_card_list->columns);
    printed_rows_.push_back(entry);
    printed_->list()->append_row(entry_values(entry));
  }

  QVariantList entry_values(const CardRow& entry) const {
    QVariantList v;
    for (const CardColumn& c : decl_.printed_card_list->columns) v.push_back(entry[c.field]);
    return v;
  }

  // Removes the entry from the stored rows and from the visible list at one index, keeping the two
  // in step.
  void delete_printed_entry() {
    const int row = printed_->current_row();
    if (row < 0 || row >= int(printed_rows_.size())) return;
    printed_rows_.erase(printed_rows_.begin() + row);
    printed_->list()->remove_row(row);
  }

  // The entry's photo in the page image, by the photo folder setting; the folder is not made current.
  void show_entry_photo(int row) {
    QLabel* image = view_->findChild<QLabel*>(QStringLiteral("RESIM"));
    if (!image || row < 0 || row >= int(printed_rows_.size())) return;
    const CardRow& entry = printed_rows_[size_t(row)];
    const QString path = ui::photo_path(decl_.layout.photo_number ? decl_.layout.photo_number(entry) : entry.SCC);
    QImageReader reader(path);
    // Applies the orientation stored in the image file, so a photo taken sideways is shown
    // upright.
    reader.setAutoTransform(true);
    const QImage photo = reader.read();
    image->clear();
    // Holds the path of the photo now shown, or an empty text when none could be read. In that
    // case the image stays blank.
    image->setProperty("photo", photo.isNull() ? QString() : path);
    if (photo.isNull()) return;
    // Measures the surrounding widget where there is one, as the space to fill; the scaling keeps
    // the photo's proportions.
    const QSize room = image->parentWidget() ? image->parentWidget()->size() : image->size();
    image->setPixmap(QPixmap::fromImage(photo.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (printed_ && watched == printed_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5) {
      // F5 in the printed-card list deletes the current entry. Returning true ends the event here,
      // while other keys and widgets go to the base class.
      delete_printed_entry();
      return true;
    }
    return ui::Screen::eventFilter(watched, event);
  }

  // Both references are kept, not copied, so the declaration and the context have to live as long
  // as the window.
  const CardRunDecl& decl_;
  frame::ScreenContext& context_;
  person::RegistryNumberCombo* registry_ = nullptr;
  QComboBox *fak1_ = nullptr, *fak2_ = nullptr, *unv1_ = nullptr, *unv2_ = nullptr;
  QButtonGroup* ranges_ = nullptr;
  QSpinBox *ss1_ = nullptr, *ss2_ = nullptr;
  std::vector<QLineEdit*> entries_;
  ui::ListBox* list_ = nullptr;
  report::PageView* view_ = nullptr;
  report::PageView* view2_ = nullptr;  // the paired view's lower page
  QLineEdit* pair_text_ = nullptr;
  int pair_ = 1;
  // The rows in list order; an index from the list is used here directly after a bounds check.
  std::vector<CardRow> rows_;
  std::vector<int> ids_;  // the list's id of each row, to follow a header sort
  std::vector<QLineEdit*> card_texts_;  // the typed card lines of a selected card
  QSpinBox* font_size_ = nullptr;
  ui::ListBox* printed_ = nullptr;
  std::vector<CardRow> printed_rows_;  // the printed-card list, in its order
};

}  // namespace

// Blocks until the window is closed, so the caller's declaration and context stay alive for the
// window's references. The rows and the printed-card list end with it.
void run_card_screen(const CardRunDecl& decl, frame::ScreenContext& context) {
  CardRunScreen s(decl, context);
  s.exec();
}

}  // namespace cards
