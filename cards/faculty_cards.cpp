/*
 * Declares three identity-card screens for the shared card run: academic, administrative and entry
 * card. faculty_decl supplies their common settings, and each screen's function then adds its row
 * filler, title bound, entries and bands, or overrides a setting. The filler turns a found
 * CardPerson into a CardRow the user may edit, and the layout's lines function maps that row to
 * the named items of the bands. Item names, value keys and card_texts names are plain strings that
 * have to agree.
 */
#include "cards/faculty_cards.h"

#include "cards/doctor_rule.h"
#include "person/stored_text.h"
#include "platform/text/pictures.h"

namespace cards {

using person::clip;
using report::Band;
using report::Font;
using report::Item;

namespace {

using Source = CardPerson::Source;

constexpr int first_lecturer_title = 104;  // duty titles below it are faculty members

const Font card_font{QStringLiteral("Arial"), 8, true};

// The item is made without a picture of its own. The name goes into its field, which selects a
// card picture or, for photo_field, the person's photo.
Item picture(int x, int y, int w, int h, const QString& name) {
  Item i = report::picture_item(QRect(x, y, w, h), QString());
  i.field = name;
  return i;
}

// The front: the card picture, the photo, five lines beside it and the number below it.
Band faculty_front(const QString& card_picture, int line_width, int photo_height, int number_y, bool position_line) {
  Band b;
  b.height = 2177;
  b.items.push_back(picture(0, 0, 3365, 2188, card_picture));
  b.items.push_back(picture(208, 615, 840, photo_height, photo_field));
  // The four lines share x 1146, which puts them right of the photo box ending at 208 + 840 =
  // 1048.
  const std::pair<const char*, int> lines[] = {
      {"WAD_SOY", 792}, {"WKAD_UNV", 979}, {"WHIZ_ADI", 1281}, {"WABD_ADI", 1448}};
  for (const auto& [name, y] : lines)
    b.items.push_back(report::field_item(QRect(1146, y, line_width, 135), QLatin1String(name), card_font));
  if (position_line) b.items.push_back(report::field_item(QRect(1146, 1625, 2115, 135), QStringLiteral("WOGUYEL"), card_font));
  b.items.push_back(report::field_item(QRect(375, number_y, 760, 135), QStringLiteral("WSIC_NUM"), card_font));
  return b;
}

Band faculty_back(const QString& card_picture) {
  Band b;
  b.height = 2125;
  b.items.push_back(picture(0, 0, 3365, 2188, card_picture));
  return b;
}

// Reads the row and not the person, so edits made in the list reach the card. The keys must equal
// the field names given to the items in faculty_front.
report::Values faculty_lines(const CardRow& r) {
  report::Values v;
  // Cuts a line to 50 characters. AD_SOY can hold 55, so a name that long prints without its last
  // five.
  auto front = [&](const char* name, const QString& s) { v.insert(QLatin1String(name), s.left(50)); };
  front("WSIC_NUM", r[F::SIC_NUM]);
  front("WAD_SOY", r[F::AD_SOY]);
  // Without "Dr." the title ends where it ends, no blank after it.
  front("WKAD_UNV", (clipped(r, F::KAD_UNV) + QStringLiteral(" ") + clipped(r, F::DRR)).trimmed());
  front("WHIZ_ADI", r[F::HIZ_ADI]);
  front("WABD_ADI", r[F::ABD_ADI]);
  v.insert(QStringLiteral("WOGUYEL"), r[F::OGUYEL].left(30));
  return v;
}

// The fields both cards share: number, name, TC number, "Dr.".
void common_fields(const CardPerson& p, CardRow& row) {
  // SCC keeps the number as a number for the photo lookup, while SIC_NUM below holds its padded
  // text, such as 001234 for 1234.
  row.SCC = p.SIC_NUM;
  row.set(F::SIC_NUM, text::zero_padded(p.SIC_NUM, 6), 6);
  row.set(F::AD_SOY, clip(p.PER_ADI) + QStringLiteral(" ") + clip(p.SOY_ADI), 55);
  row.set(F::TC_NUM, clip(p.TC_NUM), 11);
  row.set(F::DRR, p.doctor ? QStringLiteral("Dr.") : QString(), 10);
}

const std::vector<CardColumn> faculty_columns = {
    {"SICIL", F::SIC_NUM, 7},   {"AD-SOYAD", F::AD_SOY, 22}, {"KAD-UNV", F::KAD_UNV, 18}, {"DR.", F::DRR, 4},
    {"BİRİMİ", F::HIZ_ADI, 20}, {"ABD ADI", F::ABD_ADI, 20}, {"OGR-UYE-ELE", F::OGUYEL, 14}, {"TC NUM", F::TC_NUM, 11}};

std::vector<PrintChoice> two_print_ranges() {
  return {{QStringLiteral(" Tüm Liste"), PrintRange::all}, {QStringLiteral(" Listeden İşaretli Olanlar"), PrintRange::marked}};
}

// What the two screens share: the find with the rule, the list, the paired pages.
CardRunDecl faculty_decl(const QString& procedure, const QString& title) {
  // Leaves fill, titles_allowed, entries and both bands unset; the caller has to supply them
  // before the declaration is run.
  CardRunDecl d;
  d.procedure = procedure;
  d.title = title;
  d.registry_width = 7;
  d.doctor = true;
  d.note = doctor_note;
  d.paired_pages = true;
  // Sorting therefore reaches as far as ABD ADI in faculty_columns; the two columns after it do
  // not sort.
  d.sorted_columns = 8;  // the mark, the row number and six of the fields
  d.columns = faculty_columns;
  d.print_choices = two_print_ranges();
  d.layout.report.page.paper = report::custom_paper(226.2, 127.0);
  d.layout.report.page.orientation = QPageLayout::Portrait;
  d.layout.report.page.margins = {0, 0, 0, 0};
  d.layout.report.font = card_font;
  d.layout.lines = faculty_lines;
  d.size = QSize(1330, 690);  // within the 698 a 768 screen leaves below its title bar
  return d;
}

}  // namespace

// Chooses unit and title by whether the record is active, then settles which of two card lines
// carries the position text. That text appears in ABD_ADI or in OGUYEL, never in both.
void zakd_row(const CardPerson& p, const CardNames& names, CardRow& row) {
  common_fields(p, row);
  const bool active = p.source == Source::active;
  // The duty unit of an active member; a leaver's cadre unit.
  const int main = active ? p.GOR_ANA : p.KAD_ANA, sub = active ? p.GOR_ALT : p.KAD_ALT,
            department = active ? p.GOR_ABD : p.KAD_ABD;
  // An active member with duty title 103 shows that title and counts as "Öğretim Üyesi". With 104
  // the cadre title is shown instead and the position becomes "Öğretim Elemanı".
  const int title = active && p.GOR_UNV < first_lecturer_title ? p.GOR_UNV : p.KAD_UNV;
  row.set(F::KAD_UNV, clip(names.title_name(title)), 50);
  const QString position =
      p.GOR_UNV < first_lecturer_title ? QStringLiteral("Öğretim Üyesi") : QStringLiteral("Öğretim Elemanı");
  const QString main_name = names.main_unit_name(main);
  row.set(F::HIZ_ADI, main_name, 50);
  QString department_line, position_line = position;
  // With no sub-unit and no department, ABD_ADI would be empty, so the position moves up into it
  // and its own line is cleared.
  if (sub == 0 && department == 0) {
    department_line = position;
    position_line.clear();
  } else if (department == 0) {
    // A sub-unit named like its main unit would print the same name twice, once in HIZ_ADI and
    // once here, so the position takes its place. Otherwise the sub-unit's name is used and the
    // position stays on its own line.
    const QString sub_name = names.unit_name(main, sub, 0);
    if (clip(sub_name) == clip(main_name)) {
      department_line = position;
      position_line.clear();
    } else {
      department_line = sub_name;
    }
  } else if (sub != 0) {
    // Reached only when sub and department are both nonzero. A department without a sub-unit
    // matches no branch: ABD_ADI stays blank and OGUYEL keeps the position.
    department_line = clip(names.unit_name(main, sub, department)) + QStringLiteral(" A.D.");
  }
  row.set(F::ABD_ADI, department_line, 50);
  row.set(F::OGUYEL, position_line, 50);
}

// Pairs the cadre title with the duty unit, the same columns that RangeColumns::duty searches.
// OGUYEL is not set, so its list column and card line start blank.
void zida_row(const CardPerson& p, const CardNames& names, CardRow& row) {
  common_fields(p, row);
  row.set(F::KAD_UNV, names.title_name(p.KAD_UNV), 30);
  row.set(F::HIZ_ADI, names.main_unit_name(p.GOR_ANA), 50);
  // Department 0 asks for the sub-unit's own name, even when the person has a GOR_ABD.
  if (p.GOR_ALT != 0) row.set(F::ABD_ADI, clip(names.unit_name(p.GOR_ANA, p.GOR_ALT, 0)), 50);
}

// Both ends must lie in the 200s and the first must be strictly lower: 200 to 299 passes, 250 to
// 250 does not. A refused range finds nothing and gives no message.
bool faculty_administrative_titles(int unv1, int unv2) {
  return unv1 >= 200 && unv1 <= 299 && unv2 >= 201 && unv2 <= 299 && unv1 < unv2;
}

const CardRunDecl& zakd_decl() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const CardRunDecl s = [] {
    CardRunDecl d = faculty_decl(QStringLiteral("zakd"), QStringLiteral("PERSONEL KİMLİK BASIMI ( AKADEMİK ) ( 203 - zakd )"));
    // range_columns keeps its default, so the ranges are matched against the cadre unit and title.
    d.titles_allowed = academic_titles;
    d.fill = zakd_row;
    d.entries = {{F::KAD_UNV, 50, QStringLiteral("KAD-UNV")},
                 {F::HIZ_ADI, 50, QStringLiteral("BİRİM")},
                 {F::ABD_ADI, 50, QStringLiteral("ABD")},
                 {F::OGUYEL, 50, QStringLiteral("OGUYEL")}};
    d.layout.front = faculty_front(QStringLiteral("zakd1.jpg"), 2208, 1112, 1802, true);
    d.layout.back = faculty_back(QStringLiteral("zakd2.jpg"));
    return d;
  }();
  return s;
}

const CardRunDecl& zida_decl() {
  static const CardRunDecl s = [] {
    CardRunDecl d =
        faculty_decl(QStringLiteral("zida"), QStringLiteral("    PERSONEL İDARİ KİMLİK BASIMI  ( 204 - zida )"));
    d.range_columns = RangeColumns::duty;
    d.titles_allowed = faculty_administrative_titles;
    d.fill = zida_row;
    d.entries = {{F::KAD_UNV, 30, QStringLiteral("KAD-UNV")},
                 {F::HIZ_ADI, 30, QStringLiteral("BİRİM")},
                 {F::ABD_ADI, 40, QStringLiteral("ABD")}};
    d.layout.front = faculty_front(QStringLiteral("zida1.jpg"), 2115, 1080, 1781, true);
    d.layout.back = faculty_back(QStringLiteral("zida2.jpg"));
    return d;
  }();
  return s;
}

void girbas_row(const CardPerson& p, const CardNames& names, CardRow& row) {
  // zida_row fills KAD_UNV with the cadre title, so the clearing has to follow this call. The duty
  // title then goes into GOR_UNV, which this screen's list, entries and card texts use.
  zida_row(p, names, row);
  row[F::KAD_UNV].clear();
  row.set(F::GOR_UNV, names.title_name(p.GOR_UNV), 30);
}

const CardRunDecl& girbas_decl() {
  static const CardRunDecl s = [] {
    CardRunDecl d = faculty_decl(QStringLiteral("girbas"), QStringLiteral("    GİRİŞ KARTI BASIMI ( 181 - girbas )"));
    d.registry_width = 6;
    // From here the shared settings are overridden: one selected card is prepared, so paired
    // stepping and print ranges do not apply.
    d.paired_pages = false;
    d.selected_card = true;
    d.print_choices.clear();
    // Bounds the search by the duty title, the title girbas_row shows.
    d.range_columns = RangeColumns::duty_titles;
    d.titles_allowed = faculty_administrative_titles;
    d.fill = girbas_row;
    d.columns = {{"SICIL", F::SIC_NUM, 7},    {"AD-SOYAD", F::AD_SOY, 22}, {"KAD-UNV", F::GOR_UNV, 18},
                 {"DR.", F::DRR, 4},          {"BİRİMİ", F::HIZ_ADI, 20},  {"ABD ADI", F::ABD_ADI, 20},
                 {"TC NUM", F::TC_NUM, 11}};
    d.entries = {{F::HIZ_ADI, 30, QStringLiteral("BİRİM")},
                 {F::GOR_UNV, 30, QStringLiteral("KAD-UNV")},
                 {F::ABD_ADI, 40, QStringLiteral("ABD")}};
    // Choosing a row fills the first three texts from its fields. WSERBEST has no source field and
    // takes only what the user types.
    d.card_texts = {{QStringLiteral("WAD_SOY"), QStringLiteral("Ad - Soyad ..."), 30, F::AD_SOY},
                    {QStringLiteral("WUNVAN"), QStringLiteral("Unvan ..........."), 30, F::GOR_UNV},
                    {QStringLiteral("WBIRIM"), QStringLiteral("Birim .................."), 30, F::HIZ_ADI},
                    {QStringLiteral("WSERBEST"), QString(), 30, std::nullopt}};
    // The card's title line is the title text: the "Dr." stays in the list's column.
    Band front;
    front.height = 2177;
    front.offset = QPoint(10, 10);
    front.items.push_back(picture(10, 0, 3365, 2188, QStringLiteral("gb1.bmp")));
    front.items.push_back(picture(63, 563, 990, 1344, photo_field));
    struct Line {
      const char* name;
      int x, y, w;
    };
    for (const Line& l : {Line{"WAD_SOY", 1135, 750, 2104}, Line{"WUNVAN", 1135, 979, 2104},
                          Line{"WBIRIM", 1125, 1250, 2125}, Line{"WSERBEST", 1125, 1490, 2115},
                          Line{"WSIC_NUM", 302, 1927, 698}})
      front.items.push_back(report::field_item(QRect(l.x, l.y, l.w, 167), QLatin1String(l.name), card_font));
    d.layout.front = front;
    d.layout.back = faculty_back(QStringLiteral("gb2.jpg"));
    // Only the number comes from the row. The other four lines of the front are named in
    // card_texts and take their text from the window.
    d.layout.lines = [](const CardRow& r) {
      report::Values v;
      v.insert(QStringLiteral("WSIC_NUM"), r[F::SIC_NUM]);
      return v;
    };
    return d;
  }();
  return s;
}

void girbas(frame::ScreenContext& context) { run_card_screen(girbas_decl(), context); }
void zakd(frame::ScreenContext& context) { run_card_screen(zakd_decl(), context); }
void zida(frame::ScreenContext& context) { run_card_screen(zida_decl(), context); }

}  // namespace cards
