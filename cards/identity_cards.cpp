/*
 * Turns a stored person into a printed identity card for six card runs that differ in wording,
 * stock and staff. Each run is a CardRunDecl: its fill function makes a CardRow from a CardPerson,
 * and its layout.lines function makes named strings from that row for the layout's field items.
 * The names in the layout and in the lines therefore have to agree. The emebas and kimidabo
 * declarations start as copies of kimbasaka's, so a change there reaches all three. The entry
 * functions at the end hand a declaration to run_card_screen, kimbas5 after setting two title
 * bounds in the shared state.
 */
#include "cards/identity_cards.h"

#include <algorithm>

#include "cards/printed_card_sheet.h"
#include "person/stored_text.h"

namespace cards {

using person::clip;
using report::Band;
using report::Font;
using report::Item;

namespace {

using Source = CardPerson::Source;

constexpr int first_non_doctor_title = 104;  // cadre titles below it carry " Dr."

// ---------------------------------------------------------------- layouts

const QString arial = QStringLiteral("Arial");

// The card body, front above back, in thousandths of an inch: 8906 by 5000 unless a layout says otherwise.
report::Report card_report(const Font& font, int body_width = 8906) {
  report::Report r;
  // One thousandth of an inch is 0.0254 mm, so the default width 8906 gives about 226.2 mm. The
  // height is fixed at 127 mm, which is 5000 thousandths, and a front and a back of 2125 each take
  // 4250 of it.
  r.page.paper = report::custom_paper(body_width * 0.0254, 127.0);
  r.page.orientation = QPageLayout::Portrait;
  r.page.margins = {0, 0, 0, 0};
  r.font = font;
  return r;
}

// A default-constructed QColor is invalid rather than black, so leaving the colour out sets no
// particular colour on the item.
Item text(int x, int y, int w, int h, const QString& s, double points, QColor color = {}) {
  Item i = report::text_item(QRect(x, y, w, h), s, Font{arial, points, true});
  i.color = color;
  return i;
}

// `name` is the key under which the run's lines function inserts the string. Renaming a field here
// means renaming the key there as well, as kimidabo does for its serial number.
Item field(int x, int y, int w, int h, const QString& name, const Font& font = Font{arial, 8, true}) {
  return report::field_item(QRect(x, y, w, h), name, font);
}

// The name goes into `field`, both for fixed images and for photo_field. None of the lines
// functions below inserts a value for a picture, so these names are resolved outside the text
// values.
Item picture(int x, int y, int w, int h, const QString& name) {
  Item i = report::picture_item(QRect(x, y, w, h), QString());
  i.field = name;
  return i;
}

// A thin filled box, the cards' rules.
Item rule(int x, int y, int w, int h) {
  Item i = report::box_item(QRect(x, y, w, h), 0);
  i.fill = Qt::black;
  return i;
}

// The back of the three labelled cards: the heading, the frame and the eight lines.
Band register_back(int heading_x, int heading_w, double heading_points) {
  Band b;
  b.height = 2125;
  b.items.push_back(text(heading_x, 83, heading_w, 177, QStringLiteral("NÜFUS KAYIT ÖRNEĞİ"), heading_points));
  // The two upright rules stand just outside the horizontal ones, which run from 63 to 3133. They
  // reach down to 1570, where they meet the last horizontal rule at 1552 to 1577.
  b.items.push_back(rule(52, 260, 25, 1310));
  b.items.push_back(rule(3135, 260, 25, 1310));
  // Nine rules enclose eight rows; the ninth, at 1552, closes the frame under the last row.
  for (int y : {260, 427, 594, 760, 917, 1073, 1229, 1385, 1552}) b.items.push_back(rule(63, y, 3070, 25));
  // Each text starts 21 below the rule that opens its row, for example 260 + 21 = 281 and 1385 +
  // 21 = 1406. Moving a rule means moving its text by the same amount.
  const std::pair<const char*, int> lines[] = {{"WDOG_YER_YIL", 281}, {"WBAB_ANA_ADI", 448}, {"WNUF_IL_ILC", 615},
                                               {"WMAH_KOY", 781},     {"WCSK", 938},         {"WSER_NUM", 1094},
                                               {"WVER_TAR", 1250},    {"WEME_TC_NUM", 1406}};
  for (const auto& [name, y] : lines) b.items.push_back(field(94, y, 3021, 146, QLatin1String(name)));
  return b;
}

// The front of the academic and retired cards; `red` colours the three headings.
Band labelled_front(const QString& heading2, const QString& heading3, QColor red = {}) {
  Band b;
  b.height = 2125;
  b.items.push_back(picture(260, 115, 573, 573, QStringLiteral("Velmora.jpg")));
  b.items.push_back(text(1000, 73, 2375, 219, QStringLiteral("VELMORA ÜNİVERSİTESİ"), 12, red));
  b.items.push_back(text(1000, 271, 2552, 167, heading2, 8, red));
  b.items.push_back(text(1000, 427, 2854, 167, heading3, 8, red));
  b.items.push_back(picture(31, 729, 938, 1208, photo_field));
  // Each field is 135 high and has to end above the next rule: the first runs from 625 to 760 with
  // the next rule at 792, the last from 1615 to 1750 with the closing rule at 1781.
  const std::pair<const char*, int> lines[] = {{"WPER_ADI", 625}, {"WSOY_ADI", 833},  {"WKAD_UNV", 1031},
                                               {"WGOR_UNV", 1229}, {"WHIZ_ADI", 1427}, {"WSIC_NUM", 1615}};
  for (const auto& [name, y] : lines) b.items.push_back(field(1021, y, 2698, 135, QLatin1String(name)));
  for (int y : {583, 792, 990, 1188, 1385, 1583}) b.items.push_back(rule(1021, y, 2750, 25));
  b.items.push_back(rule(1010, 1781, 2750, 25));
  return b;
}

// The back lines every labelled card prints the same way; the retired card
// words two of them its own way.
struct BackWords {
  QString mah_koy = QStringLiteral("MAH/KÖY : ");
  QString blood = QStringLiteral("    KAN GRUBU : ");
  QString card = QStringLiteral("NÜFUS CÜZDAN SERİ NO : ");
  // The length at which the whole neighbourhood and blood group line is cut, labels included, not
  // the width of the neighbourhood alone.
  int mah_koy_length = 60;
};

// A card line made in one string: labels, and fields padded or cut to their widths.
class Line {
 public:
  // `room` only reserves memory to avoid regrowth while the pieces are joined. It does not limit
  // the text; cut() does that.
  explicit Line(qsizetype room) { s_.reserve(room); }
  Line& add(const QString& text) {
    s_ += text;
    return *this;
  }
  // As padded(): the field at exactly `width` characters.
  Line& field(const CardRow& r, F f, int width) {
    // The end is computed before anything is appended, because the append changes s_.size().
    const qsizetype end = s_.size() + width;
    s_ += QStringView(r[f]).first(std::min<qsizetype>(width, r[f].size()));
    // Fills with blanks up to the computed end, so an empty field still takes its full width and
    // the label after it keeps its place. A longer field was already cut on the line before, so
    // this never shortens the text.
    s_.resize(end, u' ');
    return *this;
  }
  // Has to be the last call on a Line, since it moves the string out. A text shorter than `length`
  // comes back unchanged.
  QString cut(qsizetype length) {
    s_.truncate(length);
    return std::move(s_);
  }

 private:
  QString s_;
};

// Inserts the eight values that register_back() places, under the same names. Fixed widths keep
// the second label of a line in one column from card to card; where a value goes in through
// clipped() instead, what follows shifts with its length.
void back_lines(const CardRow& r, report::Values& v, const BackWords& w = {}) {
  v.insert(QStringLiteral("WDOG_YER_YIL"), Line(50).add(QStringLiteral("DOĞUM YERİ / YILI : ")).field(r, F::DOG_YER_YIL, 30).cut(60));
  // Labels and fields add up to 11 + 14 + 15 + 14 = 54 characters, so the cut at 60 leaves this
  // line whole. Widening either name by more than six in total would start to lose the end of the
  // mother's name.
  v.insert(QStringLiteral("WBAB_ANA_ADI"), Line(60)
                                               .add(QStringLiteral("BABA ADI : "))
                                               .field(r, F::BAB_ADI, 14)
                                               .add(QStringLiteral("    ANNE ADI : "))
                                               .field(r, F::ANA_ADI, 14)
                                               .cut(60));
  v.insert(QStringLiteral("WNUF_IL_ILC"), Line(60).add(QStringLiteral("İL / İLÇESİ : ")).field(r, F::NUF_IL_ILC, 40).cut(60));
  // The one back line whose cut can take effect with the default words: a neighbourhood of 20
  // characters gives 10 + 20 + 16 + 20 = 66, and the cut at 60 leaves 14 of the 20 places for the
  // blood group. A longer neighbourhood pushes the blood group further out.
  v.insert(QStringLiteral("WMAH_KOY"),
           Line(80).add(w.mah_koy).add(clipped(r, F::MAH_KOY)).add(w.blood).field(r, F::KAN_GUR, 20).cut(w.mah_koy_length));
  // The total is 7 + 8 + 12 + 6 + 12 + 6 = 51 characters, within the cut at 60.
  v.insert(QStringLiteral("WCSK"), Line(60)
                                       .add(QStringLiteral("CİLT : "))
                                       .field(r, F::CILT, 8)
                                       .add(QStringLiteral("    SAYFA : "))
                                       .field(r, F::SAYFA, 6)
                                       .add(QStringLiteral("    KÜTÜK : "))
                                       .field(r, F::KUTUK, 6)
                                       .cut(60));
  v.insert(QStringLiteral("WSER_NUM"), Line(60).add(w.card).add(clipped(r, F::SER_NUM)).cut(60));
  v.insert(QStringLiteral("WVER_TAR"), Line(60).add(QStringLiteral("VERİLİŞ TARİHİ : ")).field(r, F::VER_TAR, 10).cut(60));
  // The total is 20 + 10 + 10 + 11 = 51 characters, so the identity number at the end is kept
  // whole.
  v.insert(QStringLiteral("WEME_TC_NUM"), Line(60)
                                              .add(QStringLiteral("EMEKLİLİK SİC. NO : "))
                                              .field(r, F::EME_NUM, 10)
                                              .add(QStringLiteral("  TC.NO : "))
                                              .field(r, F::TC_NUM, 11)
                                              .cut(60));
}

// Gives the values for both sides of a labelled card: six front lines made here and the back lines
// from back_lines(). The name widths are parameters because the retired card allows 16 characters
// where the others allow 25.
report::Values academic_lines(const CardRow& r, int name_width, int surname_width, const BackWords& w = {}) {
  report::Values v;
  // Six front lines and eight back lines.
  v.reserve(14);
  auto front = [&](const QString& name, const QString& label, F f, int width) {
    // The cut counts the label too. A new label longer than 20 characters in front of a field of
    // 30 would take characters off the end of the value.
    v.insert(name, Line(label.size() + width).add(label).field(r, f, width).cut(50));
  };
  front(QStringLiteral("WSIC_NUM"), QStringLiteral("ÜN.SİC.NO / OFF.REG.NO : "), F::SIC_NUM, 12);
  front(QStringLiteral("WPER_ADI"), QStringLiteral("ADI / NAME : "), F::PER_ADI, name_width);
  front(QStringLiteral("WSOY_ADI"), QStringLiteral("SOYADI / SURNAME : "), F::SOY_ADI, surname_width);
  front(QStringLiteral("WKAD_UNV"), QStringLiteral("UNVANI / TITLE : "), F::KAD_UNV, 30);
  // The tightest front line: a label of 20 and a field of 30 make exactly the 50 characters that
  // the cut allows.
  front(QStringLiteral("WGOR_UNV"), QStringLiteral("GÖREVİ / POSITION : "), F::GOR_UNV, 30);
  front(QStringLiteral("WHIZ_ADI"), QStringLiteral("BİRİMİ / DEPT. : "), F::HIZ_ADI, 30);
  back_lines(r, v, w);
  return v;
}

// ---------------------------------------------------------------- rows

// The cadre title's name, with " Dr." for an active member below title 104.
QString academic_title(const CardPerson& p, const CardNames& names) {
  const QString name = names.title_name(p.KAD_UNV);
  // The boundary is exclusive: an active member with title 103 gets the suffix, one with 104 does
  // not. The name is clipped first so that the suffix follows the name itself and not its stored
  // padding.
  if (p.source == Source::active && p.KAD_UNV < first_non_doctor_title) return clip(name) + QStringLiteral(" Dr.");
  return name;
}

// The column widths are separate from the widths set in the row: KAD_UNV is given 18 here, while
// the row functions set it with 30. Narrowing a column does not change what the card prints.
const std::vector<CardColumn> academic_columns = {
    {"SICIL", F::SIC_NUM, 12},   {"EME-NO", F::EME_NUM, 10},    {"AD", F::PER_ADI, 14},       {"SOYAD", F::SOY_ADI, 14},
    {"KAD-UNV", F::KAD_UNV, 18}, {"GOR-UNV", F::GOR_UNV, 14},   {"BİRİMİ", F::HIZ_ADI, 18},   {"BABA-ADI", F::BAB_ADI, 10},
    {"ANNE-ADI", F::ANA_ADI, 10}, {"DOG-YER", F::DOG_YER_YIL, 20}, {"KAN GUR", F::KAN_GUR, 8}, {"İL-İLÇE", F::NUF_IL_ILC, 20},
    {"KÜTÜK", F::KUTUK, 6},      {"MAH/KÖY", F::MAH_KOY, 14},   {"VAT NO", F::TC_NUM, 11},    {"CİLT", F::CILT, 6},
    {"SERi NO", F::SER_NUM, 10}, {"VER-TAR", F::VER_TAR, 10},   {"SAYFA", F::SAYFA, 6}};

// The lines the operator can fill in by button. kimbasaka and kimbas2 take this list directly, and
// the two declarations copied from kimbasaka inherit it.
const std::vector<CardEntry> three_entries = {{F::KAD_UNV}, {F::GOR_UNV}, {F::HIZ_ADI}};

}  // namespace

// Splits at the same point as the " Dr." rule but looks at the duty title, not the cadre title:
// 103 gives "Öğretim Üyesi", 104 gives "Öğretim Elemanı". A person whose two titles differ can
// therefore have one on each side of the split.
QString academic_position(int duty_title) {
  return duty_title > 103 ? QStringLiteral("Öğretim Elemanı") : QStringLiteral("Öğretim Üyesi");
}

// The shared register fields go in first and the card's own fields after them, so a field set here
// stands over anything the shared step put there. The other row functions that call
// fill_register_fields() keep the same order.
void kimbasaka_row(const CardPerson& p, const CardNames& names, CardRow& row) {
  fill_register_fields(p, names, row);
  row.set(F::SIC_NUM, registry_text(p.SIC_NUM), 12);
  row.set(F::KAD_UNV, academic_title(p, names), 30);
  row.set(F::GOR_UNV, academic_position(p.GOR_UNV), 30);
  row.set(F::HIZ_ADI, names.main_unit_name(p.GOR_ANA), 30);
}

void kimbasida_row(const CardPerson& p, const CardNames& names, CardRow& row) {
  fill_register_fields(p, names, row);
  row.set(F::SIC_NUM, registry_text(p.SIC_NUM), 12);
  row.set(F::SSK_NUM, clip(p.SSK_NUM), 15);
  // For active staff the title line carries a fixed text, so the name of the cadre title moves
  // down to the position line. That is why GOR_UNV is made from p.KAD_UNV here.
  if (p.source == Source::active) {
    row.set(F::KAD_UNV, QStringLiteral("Sözleşmeli Personel"), 30);
    row.set(F::GOR_UNV, names.title_name(p.KAD_UNV), 30);
    row.set(F::HIZ_ADI, names.main_unit_name(p.GOR_ANA), 30);
  } else {
    // For the other sources the title line shows the cadre title itself. Position and unit are not
    // set in this branch; the declaration has entry buttons for both.
    row.set(F::KAD_UNV, names.title_name(p.KAD_UNV), 30);
  }
}

// Fills a row for stock that is printed without labels, so each value has to suit a box of fixed
// size. The widths 14, 16 and 20 passed on here are narrower than what the longer card lines
// allow.
void kimbas2_row(const CardPerson& p, const CardNames& names, CardRow& row) {
  fill_register_fields(p, names, row, 14, 16, 20);
  // Numbers of six digits do not fit the stock's five: they are written whole.
  row.set(F::SIC_NUM, registry_text(p.SIC_NUM, 5), 12);
  row.set(F::KAD_UNV, names.title_name(p.KAD_UNV), 30);
  row.set(F::GOR_UNV, names.title_name(p.GOR_UNV), 30);
  row.set(F::HIZ_ADI, names.main_unit_name(p.GOR_ANA), 30);
  // The stock's page and family-record boxes take the register's numbers the other way round.
  row.set(F::SAYFA, clip(p.AIL_NUM), 6);
  // Has to stay after fill_register_fields(), like the page above it, or the shared step would
  // have the last word on these two boxes.
  row.set(F::KUTUK, clip(p.SIR_NUM), 6);
  row.set(F::NUF_NUM, clip(p.NUF_NUM), 8);
  row.set(F::TC_NUM, clip(p.TC_NUM), 12);
  // Here the serial box takes NUF_SER, whereas kimidabo_row() fills the same row field from
  // SER_NUM.
  row.set(F::SER_NUM, clip(p.NUF_SER), 6);
}

void emebas_row(const CardPerson& p, const CardNames& names, CardRow& row) {
  fill_register_fields(p, names, row, 16, 16, 20);
  row.set(F::SIC_NUM, registry_text(p.SIC_NUM), 12);
  // academic_title() adds " Dr." only for the active source, so a person read from another source
  // gets the plain title name even below 104.
  row.set(F::KAD_UNV, academic_title(p, names), 30);
  // Title 110 lies between the two rules; it is a lecturer's title, so it takes the lecturers' text.
  const QString position = p.GOR_UNV < 104    ? QStringLiteral("Öğretim Üyesi")
                           : p.GOR_UNV <= 110 ? QStringLiteral("Öğretim Elemanı")
                                              : names.title_name(p.GOR_UNV);
  // Three ranges meet here: 103 gives the faculty text, 104 to 110 the lecturers' text, and 111
  // upwards the title's own name. academic_position() has no third range, which is why it is not
  // used for this card.
  row.set(F::GOR_UNV, position, 30);
  row.set(F::HIZ_ADI, names.main_unit_name(p.GOR_ANA), 30);
}

// Both titles are printed by name, without the " Dr." rule or the fixed position texts of the
// academic card. BOL_ADI and NUF_NUM appear in the screen columns but not among this card's
// printed lines.
void kimidabo_row(const CardPerson& p, const CardNames& names, CardRow& row) {
  fill_register_fields(p, names, row);
  row.set(F::SIC_NUM, registry_text(p.SIC_NUM), 12);
  row.set(F::KAD_UNV, names.title_name(p.KAD_UNV), 30);
  row.set(F::GOR_UNV, names.title_name(p.GOR_UNV), 30);
  row.set(F::HIZ_ADI, names.main_unit_name(p.GOR_ANA), 30);
  // Without a sub-unit the second level is the main unit itself.
  row.set(F::BOL_ADI, names.unit_name(p.GOR_ANA, p.GOR_ALT, 0), 30);
  row.set(F::NUF_NUM, clip(p.NUF_NUM), 10);
  row.set(F::SER_NUM, clip(p.SER_NUM), 16);
}

// ---------------------------------------------------------------- declarations

const CardRunDecl& kimbasaka_decl() {
  static const CardRunDecl s = [] {
    CardRunDecl d;
    d.procedure = QStringLiteral("kimbasaka");
    d.title = QStringLiteral("PERSONEL KİMLİK BASIMI ( AKADEMİK ) ( 124 - kimbasaka )");
    d.titles_allowed = academic_titles;
    d.fill = kimbasaka_row;
    d.columns = academic_columns;
    d.entries = three_entries;
    d.print_choices = three_print_ranges();
    d.layout.report = card_report(Font{arial, 8, true});
    d.layout.front =
        labelled_front(QStringLiteral("AKADEMİK PERSONEL KİMLİK KARTI"), QStringLiteral("ACADEMIC STAFF IDENTIFICATION CARD"));
    d.layout.back = register_back(1063, 1604, 10);
    // The names get 25 characters each. With their labels that makes 13 + 25 = 38 and 19 + 25 =
    // 44, both under the cut at 50.
    d.layout.lines = [](const CardRow& r) { return academic_lines(r, 25, 25); };
    return d;
  }();
  return s;
}

const CardRunDecl& emebas_decl() {
  static const CardRunDecl s = [] {
    // A copy, so the changes below leave the academic declaration untouched. What is not replaced
    // is inherited: the title bound, the entries, the print choices, the paper and the back.
    CardRunDecl d = kimbasaka_decl();
    d.procedure = QStringLiteral("emebas");
    d.title = QStringLiteral("EMEKLİ PERSONEL KİMLİK BASIMI ( 134 - emebas )");
    d.fill = emebas_row;
    d.columns = {{"SICIL", F::SIC_NUM, 12},     {"EME-NO", F::EME_NUM, 10},   {"AD", F::PER_ADI, 14},
                 {"SOYAD", F::SOY_ADI, 14},     {"KAD-UNV", F::KAD_UNV, 18},  {"GOR-UNV", F::GOR_UNV, 14},
                 {"BİRİMİ", F::HIZ_ADI, 18},    {"BABA-ADI", F::BAB_ADI, 10}, {"ANNE-ADI", F::ANA_ADI, 10},
                 {"DOG-YER", F::DOG_YER_YIL, 20}, {"KAN GUR", F::KAN_GUR, 8}, {"İL-İLÇE", F::NUF_IL_ILC, 20},
                 {"KÜTÜK", F::KUTUK, 6},        {"MAH/KÖY", F::MAH_KOY, 14},  {"SER NUM", F::SER_NUM, 10},
                 {"VAT NO", F::TC_NUM, 11},     {"CİLT", F::CILT, 6},         {"VER-TAR", F::VER_TAR, 10},
                 {"SAYFA", F::SAYFA, 6}};
    d.layout.front = labelled_front(QStringLiteral("EMEKLİ PERSONEL KİMLİK KARTI"),
                                    QStringLiteral("RETIRED STAFF IDENTIFICATION CARD"), QColor(128, 0, 0));
    // Shifts the inherited back as a whole, so its items keep their places relative to one
    // another.
    d.layout.back.offset = QPoint(21, 31);
    d.layout.lines = [](const CardRow& r) {
      BackWords w;
      w.mah_koy = QStringLiteral("MAH./KÖY.: ");
      w.blood = QStringLiteral("   KAN GRB : ");
      w.card = QStringLiteral("NÜFUS CÜZDAN SERİ - NO : ");
      // The longer cut leaves room for 80 - 11 - 13 - 20 = 36 characters of neighbourhood before
      // the blood group field begins to lose its end.
      w.mah_koy_length = 80;
      // The 16 and 16 match the name widths that emebas_row() passes to fill_register_fields().
      return academic_lines(r, 16, 16, w);
    };
    return d;
  }();
  return s;
}

const CardRunDecl& kimidabo_decl() {
  static const CardRunDecl s = [] {
    // Starts from the academic declaration; whatever does not suit administrative staff has to be
    // replaced or cleared below, or it stays in force.
    CardRunDecl d = kimbasaka_decl();
    d.procedure = QStringLiteral("kimidabo");
    d.title = QStringLiteral("İDARİ PERSONEL KİMLİK BASIMI ( Boş Karta ) ( 159 - kimidabo )");
    // Its staff hold titles above 200: the academic bound would find none of them.
    d.titles_allowed = nullptr;
    d.fill = kimidabo_row;
    d.columns = {{"SICIL", F::SIC_NUM, 12},     {"EME-NO", F::EME_NUM, 10},   {"AD", F::PER_ADI, 14},
                 {"SOYAD", F::SOY_ADI, 14},     {"KAD-UNV", F::KAD_UNV, 18},  {"GOR-UNV", F::GOR_UNV, 14},
                 {"BİRİMİ", F::HIZ_ADI, 18},    {"BOLUM ADI", F::BOL_ADI, 18}, {"BABA-ADI", F::BAB_ADI, 10},
                 {"ANNE-ADI", F::ANA_ADI, 10},  {"DOG-YER", F::DOG_YER_YIL, 20}, {"KAN GUR", F::KAN_GUR, 8},
                 {"İL-İLÇE", F::NUF_IL_ILC, 20}, {"KÜTÜK", F::KUTUK, 6},      {"MAH/KÖY", F::MAH_KOY, 14},
                 {"CÜZDAN NO", F::NUF_NUM, 10}, {"VAT NO", F::TC_NUM, 11},    {"CİLT", F::CILT, 6},
                 {"SERi NO", F::SER_NUM, 16},   {"VER-TAR", F::VER_TAR, 10},  {"SAYFA", F::SAYFA, 6}};
    d.layout.front =
        labelled_front(QStringLiteral("İDARİ PERSONEL KİMLİK KARTI"), QStringLiteral("ADMINISTRATIVE STAFF IDENTIFICATION"));
    // Renames the serial number field in this declaration's own copy of the back. The lines
    // function below has to deliver the value under the same new name.
    for (Item& i : d.layout.back.items)
      if (i.field == QLatin1String("WSER_NUM")) i.field = QStringLiteral("WSERI_NO");
    d.layout.lines = [](const CardRow& r) {
      BackWords w;
      w.card = QStringLiteral("NÜFUS CÜZDAN SERİ - NO : ");
      report::Values v = academic_lines(r, 25, 25, w);
      // Moves the finished line to the name used by the back above. take() removes the old key, so
      // no value is left that has no field.
      v.insert(QStringLiteral("WSERI_NO"), v.take(QStringLiteral("WSER_NUM")));
      return v;
    };
    // The value has to exist before its members are set through the arrow on the next line.
    d.front_font_size = FontSizeEntry{};
    // These are the six text fields that labelled_front() places. A field added there has to be
    // listed here too if its font size should follow the others.
    d.front_font_size->fields = {QStringLiteral("WSIC_NUM"), QStringLiteral("WPER_ADI"), QStringLiteral("WSOY_ADI"),
                                 QStringLiteral("WKAD_UNV"), QStringLiteral("WGOR_UNV"), QStringLiteral("WHIZ_ADI")};
    PrintedCardList printed;
    printed.columns = {{"SICIL", F::SIC_NUM, 12},  {"TC NO", F::TC_NUM, 11}, {"KAD-UNV", F::KAD_UNV, 14},
                       {"GOR-UNV", F::GOR_UNV, 14}, {"AD", F::PER_ADI, 10},   {"SOYAD", F::SOY_ADI, 10},
                       {"GOREV BİRİMİ", F::HIZ_ADI, 16}, {"GOREV BOLUMU", F::BOL_ADI, 16}};
    printed.export_entries = export_printed_cards;
    d.printed_card_list = std::move(printed);
    return d;
  }();
  return s;
}

const CardRunDecl& kimbasida_decl() {
  // Built from an empty declaration, not from kimbasaka's, because the front differs throughout:
  // labels and values are separate items in two columns, and the insurance number takes the place
  // of the registry number.
  static const CardRunDecl s = [] {
    CardRunDecl d;
    d.procedure = QStringLiteral("kimbasida");
    d.title = QStringLiteral("PERSONEL KİMLİK BASIMI ( İDARİ ) ( 144 - kimbasida )");
    d.registry_prompt = QStringLiteral("Sicil ... :");
    d.unit_prompt = QStringLiteral("Birim .. :");
    d.title_prompt = QStringLiteral("Ünvan . :");
    // Its staff hold titles above 200: a bound of the academic titles would find none of them.
    d.fill = kimbasida_row;
    d.columns = {{"SICIL", F::SIC_NUM, 12},     {"EME-NO", F::EME_NUM, 10},   {"AD", F::PER_ADI, 14},
                 {"SOYAD", F::SOY_ADI, 14},     {"KAD-UNV", F::KAD_UNV, 18},  {"GOR-UNV", F::GOR_UNV, 14},
                 {"BİRİMİ", F::HIZ_ADI, 18},    {"CAL-BIR", F::CAL_BIR, 14},  {"BABA-ADI", F::BAB_ADI, 10},
                 {"ANNE-ADI", F::ANA_ADI, 10},  {"SİG-NO", F::SSK_NUM, 12},   {"DOG-YER", F::DOG_YER_YIL, 20},
                 {"KAN GUR", F::KAN_GUR, 8},    {"İL-İLÇE", F::NUF_IL_ILC, 20}, {"KÜTÜK", F::KUTUK, 6},
                 {"MAH/KÖY", F::MAH_KOY, 14},   {"CÜZDAN NO", F::SER_NUM, 10}, {"VAT NO", F::TC_NUM, 11},
                 {"CİLT", F::CILT, 6},          {"VER-TAR", F::VER_TAR, 10},  {"SAYFA", F::SAYFA, 6}};
    // Three "ATA" buttons as on the other cards; the work unit's own is named after its card line.
    d.entries = {{F::KAD_UNV}, {F::GOR_UNV}, {F::HIZ_ADI}, {F::CAL_BIR, 30, QStringLiteral("ÇALIŞ.BİRİM")}};
    d.print_choices = three_print_ranges(true);
    d.layout.report = card_report(Font{arial, 8, true});
    Band front;
    front.height = 2125;
    front.items.push_back(picture(260, 115, 573, 573, QStringLiteral("Velmora.jpg")));
    front.items.push_back(text(1000, 115, 2375, 167, QStringLiteral("VELMORA ÜNİVERSİTESİ"), 8));
    front.items.push_back(text(1000, 271, 2552, 167, QStringLiteral("İDARİ PERSONEL KİMLİK KARTI"), 8));
    front.items.push_back(text(1000, 427, 2854, 167, QStringLiteral("ADMINISTRATIVE STAFF IDENTITY CARD"), 8));
    front.items.push_back(picture(31, 729, 938, 1208, photo_field));
    // Hides the string-building class Line inside this initialiser only. back_lines(), called
    // further down, still uses the class.
    struct Line {
      const char* label;
      const char* value;
      int label_y, value_y;
    };
    // Label and value have heights of their own because some pairs differ by 11 thousandths, such
    // as 833 and 844.
    const Line lines[] = {{"ADI   ", "WPER_ADI", 635, 635},         {"SOYADI  ", "WSOY_ADI", 833, 844},
                          {"UNVANI  ", "WKAD_UNV", 1031, 1042},     {"GÖREVİ  ", "WGOR_UNV", 1229, 1240},
                          {"BİRİMİ  ", "WHIZ_ADI", 1427, 1438},     {"ÇALIŞ.BİRİM  ", "WCAL_BIR", 1625, 1625},
                          {"SİG.SİCİL NO ", "WSSK_NUM", 1833, 1833}};
    for (const Line& l : lines) {
      // The labels hold Turkish letters and need fromUtf8(); the field names are plain ASCII, so
      // QLatin1String is enough for them. left(15) counts characters after decoding, and the
      // longest labels have 13, so nothing is cut.
      front.items.push_back(text(1000, l.label_y, 792, 135, QString::fromUtf8(l.label).left(15), 8));
      front.items.push_back(field(1823, l.value_y, 1958, 135, QLatin1String(l.value)));
    }
    // The rule at 73 runs above the headings. From 583 down the rules enclose seven rows: the
    // first value at 635 lies between 583 and 792, and the seventh at 1833 between 1781 and 2000.
    for (int y : {73, 583, 792, 990, 1188, 1385, 1583}) front.items.push_back(rule(1021, y, 2750, 25));
    for (int y : {1781, 2000}) front.items.push_back(rule(1010, y, 2750, 25));
    d.layout.front = front;
    d.layout.back = register_back(63, 1292, 8);
    d.layout.lines = [](const CardRow& r) {
      report::Values v;
      // The labels are items of the front here, so the strings carry the bare values without label
      // or padding. Values shorter than 50 characters pass unchanged.
      auto put = [&](const char* name, const QString& s) { v.insert(QLatin1String(name), s.left(50)); };
      put("WPER_ADI", r[F::PER_ADI]);
      put("WSOY_ADI", r[F::SOY_ADI]);
      put("WKAD_UNV", r[F::KAD_UNV]);
      put("WGOR_UNV", r[F::GOR_UNV]);
      put("WHIZ_ADI", r[F::HIZ_ADI]);
      put("WCAL_BIR", r[F::CAL_BIR]);
      put("WSSK_NUM", clipped(r, F::SSK_NUM));
      back_lines(r, v);
      return v;
    };
    return d;
  }();
  return s;
}

const CardRunDecl& kimbas2_decl() {
  // Made for stock of a different size and for registry numbers of five digits. The layout places
  // only values and the photo, with no headings, rules or labels of its own.
  static const CardRunDecl s = [] {
    CardRunDecl d;
    d.procedure = QStringLiteral("kimbas2");
    d.title = QStringLiteral("PERSONEL KİMLİK BASIMI ( İDARİ ) ( 125 - kimbas2 )");
    d.registry_width = 5;
    d.registry_prompt = QStringLiteral("Sicil ..........");
    d.unit_prompt = QStringLiteral("Birim ........");
    d.title_prompt = QStringLiteral("Ünvan ............");
    d.preset_units = false;
    d.fill = kimbas2_row;
    d.columns = {{"SICIL", F::SIC_NUM, 12},     {"EME-NO", F::EME_NUM, 10},    {"AD", F::PER_ADI, 14},
                 {"SOYAD", F::SOY_ADI, 14},     {"KAD-UNV", F::KAD_UNV, 18},   {"GOR-UNV", F::GOR_UNV, 14},
                 {"BİRİMİ", F::HIZ_ADI, 18},    {"BABA-ADI", F::BAB_ADI, 10},  {"ANNE-ADI", F::ANA_ADI, 10},
                 {"DOG-YER", F::DOG_YER_YIL, 20}, {"KAN GUR", F::KAN_GUR, 8},  {"İL-İLÇE", F::NUF_IL_ILC, 20},
                 {"KÜTÜK", F::KUTUK, 6},        {"MAH/KÖY", F::MAH_KOY, 14},   {"CÜZDAN NO", F::NUF_NUM, 8},
                 {"VAT NO", F::TC_NUM, 12},     {"CİLT", F::CILT, 6},          {"SERi NO", F::SER_NUM, 6},
                 {"VER-TAR", F::VER_TAR, 10},   {"SAYFA", F::SAYFA, 6}};
    d.entries = three_entries;
    d.entry_use = EntryUse::loaded;
    d.print_choices = three_print_ranges();
    d.preset_range = PrintRange::none;
    const Font sans{QStringLiteral("MS Sans Serif"), 8};
    // 8604 thousandths give about 218.54 mm, narrower than the 8906 of the labelled cards.
    d.layout.report = card_report(sans, 8604);
    Band front;
    front.height = 2125;
    front.items.push_back(picture(63, 646, 1008, 1310, photo_field));
    struct Box {
      const char* name;
      int x, y, w, h;
    };
    const Box front_fields[] = {{"WPER_ADI", 1969, 635, 1396, 177}, {"WSOY_ADI", 1969, 802, 1510, 167},
                                {"WKAD_UNV", 1938, 969, 2104, 167}, {"WGOR_UNV", 1938, 1146, 2260, 167},
                                {"WHIZ_ADI", 1719, 1313, 2021, 177}, {"WSIC_NUM", 2271, 1479, 865, 167}};
    for (const Box& b : front_fields) front.items.push_back(field(b.x, b.y, b.w, b.h, QLatin1String(b.name), sans));
    Band back;
    back.height = 2125;
    // Applies to the whole back, so a stock that prints slightly off is corrected here and not in
    // the single boxes below.
    back.offset = QPoint(10, 21);
    const Box back_fields[] = {{"WDOG_YER_YIL", 813, 313, 2833, 146}, {"WBAB_ADI", 490, 458, 1042, 146},
                               {"WANA_ADI", 1688, 448, 1333, 146},    {"WNUF_IL_ILC", 708, 594, 3010, 146},
                               {"WNUF_MAH_KOY", 563, 729, 1156, 167}, {"WKAN_GUR", 2052, 729, 1396, 146},
                               {"WCILT", 396, 875, 625, 146},         {"WSAYFA", 1177, 885, 448, 146},
                               {"WKUTUK", 1833, 875, 635, 146},       {"WNUF_NUM", 854, 1010, 2427, 146},
                               {"WEME_NUM", 833, 1156, 1427, 146},    {"WVER_TAR", 635, 1292, 729, 146},
                               {"WSERI_NUM", 1844, 1292, 573, 146}};
    for (const Box& b : back_fields) back.items.push_back(field(b.x, b.y, b.w, b.h, QLatin1String(b.name), sans));
    d.layout.front = front;
    d.layout.back = back;
    d.layout.lines = [](const CardRow& r) {
      report::Values v;
      // Each box has its own length. left() only shortens, so short or empty values are printed as
      // they are.
      auto put = [&](const char* name, const QString& s, int length) { v.insert(QLatin1String(name), s.left(length)); };
      put("WPER_ADI", r[F::PER_ADI], 14);
      put("WSOY_ADI", r[F::SOY_ADI], 16);
      put("WKAD_UNV", r[F::KAD_UNV], 30);
      put("WGOR_UNV", r[F::GOR_UNV], 30);
      put("WHIZ_ADI", r[F::HIZ_ADI], 30);
      put("WSIC_NUM", r[F::SIC_NUM], 12);
      put("WDOG_YER_YIL", r[F::DOG_YER_YIL], 35);
      put("WBAB_ADI", r[F::BAB_ADI], 15);
      put("WANA_ADI", r[F::ANA_ADI], 15);
      put("WNUF_IL_ILC", r[F::NUF_IL_ILC], 40);
      put("WNUF_MAH_KOY", r[F::MAH_KOY], 20);
      put("WKAN_GUR", r[F::KAN_GUR], 20);
      put("WCILT", r[F::CILT], 8);
      put("WSAYFA", r[F::SAYFA], 5);
      put("WKUTUK", r[F::KUTUK], 6);
      // Number and identity number share one box. Padding the first to 8 keeps the "TC.NO.:" label
      // in the same place for short numbers, and 8 + 10 + 12 = 30 characters stay under the limit
      // of 35.
      put("WNUF_NUM", padded(r, F::NUF_NUM, 8) + QStringLiteral("  TC.NO.: ") + r[F::TC_NUM], 35);
      put("WEME_NUM", r[F::EME_NUM], 15);
      put("WVER_TAR", r[F::VER_TAR], 10);
      put("WSERI_NUM", r[F::SER_NUM], 6);
      return v;
    };
    return d;
  }();
  return s;
}

// Does not go through fill_register_fields(), so it sets row.SCC and the names itself and leaves
// the register fields unset. A collar card line that needs one of those has to add it here.
void kimbas5_row(const CardPerson& p, const CardNames& names, CardRow& row) {
  row.SCC = p.SIC_NUM;
  // Numbers of six digits are written whole after the five of the stock.
  row.set(F::SIC_NUM, registry_text(p.SIC_NUM, 5), 15);
  row.set(F::EME_NUM, clip(p.EME_NUM), 10);
  row.set(F::PER_ADI, clip(p.PER_ADI), 14);
  row.set(F::SOY_ADI, clip(p.SOY_ADI), 16);
  row.set(F::KAD_UNV, names.title_name(p.KAD_UNV), 30);
  row.set(F::GOR_UNV, names.title_name(p.GOR_UNV), 30);
  row.set(F::HIZ_ADI, names.main_unit_name(p.GOR_ANA), 30);
  row.set(F::BAB_ADI, clip(p.BAB_ADI), 14);
  row.set(F::ANA_ADI, clip(p.ANA_ADI), 14);
}

const CardRunDecl& kimbas5_decl() {
  static const CardRunDecl s = [] {
    CardRunDecl d;
    d.procedure = QStringLiteral("kimbas5");
    d.title = QStringLiteral("PERSONEL KİMLİK BASIMI-YAKA KARTI ( 128 - kimbas5 )");
    d.registry_width = 5;
    d.fill = kimbas5_row;
    d.columns = {{"SICIL", F::SIC_NUM, 13},    {"EME-NO", F::EME_NUM, 10},  {"AD", F::PER_ADI, 14},
                 {"SOYAD", F::SOY_ADI, 16},    {"KAD-UNV", F::KAD_UNV, 18}, {"GOR-UNV", F::GOR_UNV, 18},
                 {"BİRİMİ", F::HIZ_ADI, 20},   {"BABA-ADI", F::BAB_ADI, 12}, {"ANNE-ADI", F::ANA_ADI, 12}};
    d.print_choices = three_print_ranges();
    const Font sans{QStringLiteral("MS Sans Serif"), 8};
    const Font line_font{QStringLiteral("MS Sans Serif"), 10};
    const Font heading_font{QStringLiteral("MS Sans Serif"), 10, true};
    d.layout.report = card_report(sans);
    // 8604 by 5000 thousandths of an inch: two collar cards one below the other.
    d.layout.report.page.paper = report::custom_paper(218.54, 127.0);
    // Lets cards share a page. Each band is 2208 high, so two take 4416 of the 5000 and the
    // remaining 584 cannot hold a third. This declaration sets no back: everything is on the
    // front.
    d.layout.page_per_card = false;
    Band card;
    card.height = 2208;
    card.offset = QPoint(21, 104);
    // The next four rules form the frame, from 125 to about 3375 across and from 188 to 1937 down.
    // The picture, the texts and the photo below all lie inside it.
    card.items.push_back(rule(125, 188, 3240, 52));
    card.items.push_back(rule(125, 188, 63, 1740));
    card.items.push_back(rule(125, 1885, 3250, 52));
    card.items.push_back(rule(3313, 208, 63, 1719));
    card.items.push_back(picture(219, 281, 740, 750, QStringLiteral("log2.bmp")));
    const QColor blue(0, 0, 255);
    Item name1 = report::text_item(QRect(1000, 385, 990, 240), QStringLiteral("VELMORA"), heading_font);
    name1.color = blue;
    Item name2 = report::text_item(QRect(990, 594, 1100, 240), QStringLiteral("ÜNİVERSİTESİ"), heading_font);
    name2.color = blue;
    card.items.push_back(name1);
    card.items.push_back(name2);
    card.items.push_back(report::text_item(QRect(1302, 802, 400, 167), QStringLiteral("2002"), sans));
    card.items.push_back(field(427, 1073, 1031, 167, QStringLiteral("WSIC_NUM"), sans));
    // std::pair deduces const char* for each name whatever its length, so the three pairs have one
    // type and can stand in a single braced list.
    for (const auto& [name, y] : {std::pair{"WAD_SOY", 1240}, std::pair{"WGOR_UNV", 1406}, std::pair{"WHIZ_ADI", 1573}})
      card.items.push_back(field(427, y, 1604, 167, QLatin1String(name), line_font));
    card.items.push_back(picture(2146, 333, 1100, 1430, photo_field));
    d.layout.front = card;
    d.layout.lines = [](const CardRow& r) {
      report::Values v;
      v.insert(QStringLiteral("WSIC_NUM"), r[F::SIC_NUM]);
      // The 14 characters cover first name, blank and surname together: a first name of 6 and a
      // surname of 10 make 17, so the last three letters of the surname are dropped.
      v.insert(QStringLiteral("WAD_SOY"), (clipped(r, F::PER_ADI) + QStringLiteral(" ") + clipped(r, F::SOY_ADI)).left(14));
      v.insert(QStringLiteral("WGOR_UNV"), r[F::GOR_UNV]);
      v.insert(QStringLiteral("WHIZ_ADI"), r[F::HIZ_ADI]);
      return v;
    };
    return d;
  }();
  return s;
}

void kimbasaka(frame::ScreenContext& context) { run_card_screen(kimbasaka_decl(), context); }
void kimbasida(frame::ScreenContext& context) { run_card_screen(kimbasida_decl(), context); }
void kimbas2(frame::ScreenContext& context) { run_card_screen(kimbas2_decl(), context); }
void kimbas5(frame::ScreenContext& context) {
  // The administrative titles at open; the next card screen starts from them.
  context.state.report.UNV1 = 201;
  context.state.report.UNV2 = 299;
  // The bounds have to be in the state before this call, since the screen runs on the same
  // context. The other entry functions here leave UNV1 and UNV2 as they find them.
  run_card_screen(kimbas5_decl(), context);
}
void emebas(frame::ScreenContext& context) { run_card_screen(emebas_decl(), context); }
void kimidabo(frame::ScreenContext& context) { run_card_screen(kimidabo_decl(), context); }

}  // namespace cards
