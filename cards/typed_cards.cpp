/*
 * Declares eleven identity cards as data: what the operator types, how those values become card
 * fields, which photo belongs to them and where everything is printed. Small helpers build the
 * items and fields, one function builds each card or pair of sibling cards, and a static table
 * keyed by procedure name holds the results for lookup and registration. Three lists in a card
 * must agree by name: a value typed under PER_ADI is copied to the card and printed by an item
 * that asks for WPER_ADI. A renamed label therefore has to change in all of them.
 */
#include "cards/typed_cards.h"

#include <QHash>
#include <map>

namespace cards {

namespace {

using report::Band;
using report::Font;
using report::Item;

// Element places and sizes are thousandths of an inch from the band's top left corner.
Item fixed(int x, int y, int w, int h, const QString& text, Font f = {}) {
  // The font is taken by value and moved on; callers that leave it out pass a default Font, while
  // the card sets its general font through card_report.
  return report::text_item(QRect(x, y, w, h), text, std::move(f));
}
// A fixed text of its natural size: room enough for it, from its place.
Item fixed_at(int x, int y, const QString& text, Font f = {}) { return fixed(x, y, 2400, 200, text, std::move(f)); }
Item field(int x, int y, int w, int h, const QString& name, Font f = {}) {
  return report::field_item(QRect(x, y, w, h), name, std::move(f));
}
// A picture the program carries, named as the layout names it.
Item picture(int x, int y, int w, int h, const QString& name) {
  // The item is created without image data and carries only the picture's name in `field`. That
  // name has to be one that typed_card_picture knows, or the reserved photo name used by `photo`
  // below.
  Item i = report::picture_item(QRect(x, y, w, h), {});
  i.field = name;
  return i;
}
// The person's photo is an ordinary picture item under a reserved name, which is what tells it
// apart from the pictures the program draws itself.
Item photo(int x, int y, int w, int h) { return picture(x, y, w, h, QString::fromLatin1(photo_item_field)); }
// A zero height makes a horizontal rule and a zero width a vertical one, as in the frame lines
// below.
Item line(int x, int y, int w, int h) { return report::line_item(QRect(x, y, w, h)); }
Item box(int x, int y, int w, int h) { return report::box_item(QRect(x, y, w, h)); }

// Takes the items by value, so a braced list can be passed directly and a prepared vector can be
// moved in. Such a vector must not be used after the call.
Band band(int height, QPoint offset, std::vector<Item> items) {
  Band b;
  b.height = height;
  b.offset = offset;
  b.items = std::move(items);
  return b;
}

// This is set up during static initialisation, so the card builders must not be run from another
// file's static initialiser, where the family name might still be empty.
const QString sans = QStringLiteral("MS Sans Serif");
Font sans_font(double points, bool bold = false) { return {sans, points, bold}; }
Font arial_bold_12() { return {QStringLiteral("Arial"), 12, true}; }

// Labels are plain ASCII names, for which Latin-1 is enough. Prompts contain Turkish letters and
// so arrive as ready QStrings. Kind and hint keep the defaults of TypedField.
TypedField text(const char* label, int width, const QString& prompt) {
  return {QString::fromLatin1(label), width, prompt};
}
// The same as `text`, but marked as a number and able to carry a hint.
TypedField number(const char* label, int width, const QString& prompt, const QString& hint = {}) {
  return {QString::fromLatin1(label), width, prompt, TypedKind::number, hint};
}

// `cut` is the width on the card and is separate from the width in the window. The staff page
// number, for instance, is typed with width 6 and copied with 5.
CardField copy(const char* typed, int cut) { return copy_field(QString::fromLatin1(typed), cut); }
// For card places whose name is not simply the typed label with a W in front, such as CUZ_NUM
// printed as WNUF_NUM.
CardField copy_as(const char* card, const char* typed, int cut) {
  return copy_field(QString::fromLatin1(card), QString::fromLatin1(typed), cut);
}
// Joins fixed words and typed values, in list order, into one card field. The cut has to leave
// room for the captions as well as for the values.
CardField compose(const char* card, int cut, std::vector<CardPiece> pieces) {
  return composed_field(QString::fromLatin1(card), cut, std::move(pieces));
}
// The two kinds of piece in a composed line: `t` gives constant words, `v` refers to a typed field
// by its label. A label given to `v` must also be among the card's typed fields.
CardPiece t(const QString& s) { return fixed_text(s); }
CardPiece v(const char* label) { return typed_value(QString::fromLatin1(label)); }

// The top rule every card report starts with, and the card frame of four lines.
Item top_line() { return line(0, 0, 4740, 0); }
// `right` and `bottom` are positions, but `top_width` is a length and serves both horizontal
// lines. With 3167, 2083 and 3146 the top runs from x 42 to 3188, the bottom from 31 to 3177, and
// the sides are 1948 long.
void add_frame(std::vector<Item>& items, int right, int bottom, int top_width) {
  items.push_back(line(42, 135, top_width, 0));
  items.push_back(line(31, 135, 0, bottom - 135));
  items.push_back(line(right, 135, 0, bottom - 135));
  items.push_back(line(31, bottom, top_width, 0));
}

// ---------------------------------------------------------------- staff cards

// The back of the two staff cards; `kimbas4` names two of its fields its own way.
Band staff_back(bool blank_stock) {
  // The flag picks names as well as places: WSAYFA, WNUF_NUM and WSERI_NUM on blank stock,
  // otherwise WSAYFAX, WCUZ_NUM and WSER_NUM. They have to match what staff_card_fields produces
  // for the same flag, or those places have no value to print.
  return band(2125, {10, 10},
              {field(750, 313, 2833, 146, "WDOG_YER_YIL"), field(417, 458, 1042, 146, "WBAB_ADI"),
               field(1688, 448, 1333, 146, "WANA_ADI"), field(646, 594, 3010, 146, "WNUF_IL_ILC"),
               field(500, 729, 1281, 167, "WNUF_MAH_KOY"), field(2000, 729, 1396, 146, "WKAN_GUR"),
               field(354, 875, 625, 146, "WCILT"), field(1177, 885, 448, 146, blank_stock ? "WSAYFA" : "WSAYFAX"),
               field(1833, 875, 635, 146, "WKUTUK"),
               blank_stock ? field(854, 1010, 1000, 146, "WNUF_NUM") : field(875, 1010, 2396, 146, "WCUZ_NUM"),
               field(833, 1156, blank_stock ? 1427 : 2406, 146, "WEME_NUM"), field(604, 1292, 844, 146, "WVER_TAR"),
               field(1844, 1292, 573, 146, blank_stock ? "WSERI_NUM" : "WSER_NUM")});
}

// The typed fields of the two staff cards; on blank stock the registry number
// is five digits, the names are shorter and the register page is a number.
std::vector<TypedField> staff_fields(bool blank_stock) {
  // The text form has 11 characters because kimbas3 puts "VLM - " before the number: six
  // characters of prefix and five of number. The blank stock form holds just the five digits.
  return {blank_stock ? number("SIC_NUM", 5, QStringLiteral("Sicil .............."))
                      : text("SIC_NUM", 11, QStringLiteral("Sicil ..............")),
          text("PER_ADI", blank_stock ? 14 : 25, QStringLiteral("Adı ............")),
          text("SOY_ADI", blank_stock ? 16 : 25, QStringLiteral("Soyadı .............")),
          text("UNVAN", 30, QStringLiteral("Ünvan ............")),
          text("GOREV", 30, QStringLiteral("Görevi .... :")),
          text("HIZ_ADI", 30, QStringLiteral("Birim ....... :")),
          text("DOG_YER_YIL", 30, QStringLiteral("Doğ Yer - Tar .......")),
          text("BAB_ADI", 14, QStringLiteral("Baba Adı ............")),
          text("ANA_ADI", 14, QStringLiteral("Ana Adi ...............")),
          text("NUF_IL_ILC", 40, QStringLiteral("İl / İlçe .................")),
          text("NUF_MAH_KOY", 20, QStringLiteral("Mah - Köy ............")),
          text("KAN_GUR", 20, QStringLiteral("Kan Gurubu .......")),
          text("CILT", 8, QStringLiteral("Cilt ......")),
          blank_stock ? number("SAYFA", 6, QStringLiteral("Sayfa ......."))
                      : text("SAYFAX", 6, QStringLiteral("Sayfa .......")),
          text("KUTUK", 6, QStringLiteral("Kütük ........")),
          text("CUZ_NUM", 10, QStringLiteral("Nuf Cüz  No ..............")),
          text("EME_NUM", blank_stock ? 10 : 30, QStringLiteral("Emek No .....................")),
          text("VER_TAR", 10, QStringLiteral("Veriliş Tarihi .....")),
          text("SER_NUM", 10, QStringLiteral("Seri No ......."))};
}

// Turns the labels of staff_fields into card fields and must be called with the same flag. The
// list starts with the values both cards share; those whose label, card name or width differs more
// widely are added at the end.
std::vector<CardField> staff_card_fields(bool blank_stock) {
  // A cut of 11 serves both cards, as it takes the prefixed registry text and the plain five
  // digits alike.
  std::vector<CardField> f{copy("SIC_NUM", 11),
                           copy("PER_ADI", blank_stock ? 14 : 25),
                           copy("SOY_ADI", blank_stock ? 16 : 25),
                           copy("UNVAN", 30),
                           copy("GOREV", 30),
                           copy("HIZ_ADI", 30),
                           copy("DOG_YER_YIL", 30),
                           copy("BAB_ADI", 14),
                           copy("ANA_ADI", 14),
                           copy("NUF_IL_ILC", 40),
                           copy("NUF_MAH_KOY", 20),
                           copy("KAN_GUR", 20),
                           copy("CILT", 8),
                           copy("KUTUK", 6),
                           copy("VER_TAR", 10)};
  // On blank stock two values change name on their way to the card: CUZ_NUM becomes WNUF_NUM and
  // SER_NUM becomes WSERI_NUM. The window labels stay the same for both cards, apart from the page
  // number.
  if (blank_stock) {
    f.insert(f.end(), {copy("SAYFA", 5), copy_as("WNUF_NUM", "CUZ_NUM", 10), copy("EME_NUM", 20),
                       copy_as("WSERI_NUM", "SER_NUM", 6)});
  } else {
    // Here the page is typed under SAYFAX, so copying SAYFA in this branch would refer to a label
    // that the window of this card does not have.
    f.insert(f.end(), {copy("SAYFAX", 5), copy("CUZ_NUM", 35), copy("EME_NUM", 30), copy("SER_NUM", 6)});
  }
  return f;
}

TypedCardDecl kimbas3() {
  TypedCardDecl s;
  s.procedure = QStringLiteral("kimbas3");
  s.title = QStringLiteral("PERSONEL SERBEST KİMLİK BASIMI ( 126 - kimbas3 )");
  // The flag must be the same in staff_fields, staff_card_fields and staff_back, since each of
  // them chooses names by it.
  s.fields = staff_fields(false);
  s.card_fields = staff_card_fields(false);
  // SIC_NUM is text with a prefix on this card, so the photo rule is the one for a registry number
  // after a prefix. kimbas4 takes bare digits and uses padded_number instead.
  s.photo = PhotoRule::registry_after_prefix;
  s.photo_field = QStringLiteral("SIC_NUM");
  s.report = card_report(sans_font(8));
  // The first band is the front and the second the back, both 2125 high. They have separate
  // offsets, so one side can be shifted without moving the other.
  s.bands = {band(2125, {},
                  {photo(63, 646, 1008, 1310), field(1969, 635, 1396, 177, "WPER_ADI"),
                   field(1969, 802, 1510, 167, "WSOY_ADI"), field(1917, 969, 2104, 167, "WUNVAN"),
                   field(1948, 1156, 2260, 167, "WGOREV"), field(1750, 1344, 2021, 177, "WHIZ_ADI"),
                   field(2302, 1521, 865, 167, "WSIC_NUM")}),
             staff_back(false)};
  s.page_areas = 2;
  s.repeat = true;
  // These are typed labels, without the W of the card names. SIC_NUM is left out because it is the
  // field that goes with the prefix in `repeat_text`.
  s.repeat_keeps = {QStringLiteral("UNVAN"), QStringLiteral("GOREV"), QStringLiteral("HIZ_ADI")};
  // One assignment sets both members to the same label, so the field that goes with the prefix
  // also gets the focus.
  s.repeat_field = s.repeat_focus = QStringLiteral("SIC_NUM");
  s.repeat_text = QStringLiteral("VLM - ");
  s.close_text = QStringLiteral("Çıkış");
  return s;
}

TypedCardDecl kimbas4() {
  TypedCardDecl s;
  s.procedure = QStringLiteral("kimbas4");
  s.title = QStringLiteral("PERSONEL KİMLİK BASIMI ( 127 - kimbas4 )");
  // Everything that depends on the stock is passed true here; the three helpers have to be
  // switched together.
  s.fields = staff_fields(true);
  s.card_fields = staff_card_fields(true);
  s.photo = PhotoRule::padded_number;
  s.photo_field = QStringLiteral("SIC_NUM");
  s.report = card_report(sans_font(8));
  // The photo, the two name lines and the title sit exactly as on kimbas3, but the duty, unit and
  // registry lines are a little higher and further left. The duty line, for example, is at 1917,
  // 1146 instead of 1948, 1156. This is why the front is not shared as the back is.
  s.bands = {band(2125, {},
                  {photo(63, 646, 1008, 1310), field(1969, 635, 1396, 177, "WPER_ADI"),
                   field(1969, 802, 1510, 167, "WSOY_ADI"), field(1917, 969, 2104, 167, "WUNVAN"),
                   field(1917, 1146, 2260, 167, "WGOREV"), field(1698, 1313, 2021, 177, "WHIZ_ADI"),
                   field(2271, 1479, 865, 167, "WSIC_NUM"), fixed_at(417, 1979, QStringLiteral("2001"))}),
             staff_back(true)};
  return s;
}

// ---------------------------------------------------------------- student-style card

TypedCardDecl okd() {
  TypedCardDecl s;
  s.procedure = QStringLiteral("okd");
  s.title = QStringLiteral("PERSONEL KİMLİK BASIMI -SERBEST ( 140 - okd )");
  // The birth date is written out in full because the helpers above make only text and number
  // fields. Its width of 10 fits the hint gg/aa/yyyy exactly.
  s.fields = {text("OGRNO", 11, QStringLiteral("Öğrenci No .........")),
              text("PER_ADI", 14, QStringLiteral("Adı ............")),
              text("SOY_ADI", 16, QStringLiteral("Soyadı .............")),
              text("BOLADI", 30, QStringLiteral("Bölüm ............")),
              text("BIRADI", 30, QStringLiteral("Birim ....... :")),
              {QStringLiteral("DOG_TAR"), 10, QStringLiteral("Doğum Tarihi ......"), TypedKind::date,
               QStringLiteral("gg/aa/yyyy")},
              text("BAB_ADI", 14, QStringLiteral("Baba Adı ............")),
              number("SIC_NUM", 5, QStringLiteral("Sicil ..............")),
              text("ANA_ADI", 14, QStringLiteral("Ana Adi ...............")),
              text("NUF_IL_ILC", 40, QStringLiteral("İl / İlçe .................")),
              text("MAH_KOY", 20, QStringLiteral("Mah - Köy ............")),
              text("KAN_GUR", 20, QStringLiteral("Kan Gurubu .......")),
              text("CILT", 8, QStringLiteral("Cilt ......")),
              text("SAYFAX", 6, QStringLiteral("Sayfa .......")),
              text("KUTUK", 6, QStringLiteral("Kütük ........")),
              text("CUZ_NUM", 10, QStringLiteral("Nuf Cüz  No ..............")),
              text("EME_NUM", 30, QStringLiteral("Emek No .....................")),
              text("VER_TAR", 10, QStringLiteral("Veriliş Tarihi .....")),
              text("SER_NUM", 10, QStringLiteral("Seri No .......")),
              text("OGRSNF", 30, QStringLiteral("Sınıfı ........"))};
  // The places the card has and no field fills (`WSERINO`, `WILADI` ...) print blank,
  // and so the typed fields no place takes stay in the window only.
  s.card_fields = {copy("OGRNO", 11),   copy("PER_ADI", 14), copy("SOY_ADI", 16), copy("BOLADI", 30),
                   copy("BIRADI", 40),  copy("DOG_TAR", 10), copy("OGRSNF", 10),  copy("BAB_ADI", 14),
                   copy("ANA_ADI", 14), copy("MAH_KOY", 15), copy("CILT", 8),     copy("VER_TAR", 18)};
  // The window asks for both a student and a registry number; the photo goes by the student
  // number, OGRNO.
  s.photo = PhotoRule::padded_number;
  s.photo_field = QStringLiteral("OGRNO");
  // No item of this card names a font of its own, so this is the one place where its type is set.
  s.report = card_report({QStringLiteral("Times New Roman"), 7, true});
  // The front has a negative horizontal offset and the back a positive one, so item positions on
  // the two sides are not directly comparable.
  s.bands = {band(2125, {-63, 0},
                  {photo(1896, 198, 906, 1063), field(760, 1375, 979, 177, "WOGRNO"),
                   field(760, 1552, 1104, 167, "WSOY_ADI"), field(760, 1719, 1042, 167, "WPER_ADI"),
                   field(2385, 1375, 865, 167, "WDOG_TAR"), field(2385, 1552, 1635, 177, "WBOLADI"),
                   field(2385, 1719, 823, 167, "WOGRSNF"), field(1125, 1885, 3052, 177, "WBIRADI")}),
             band(2125, {10, 10},
                  {field(646, 198, 1281, 146, "WSERINO"), field(2521, 198, 2313, 146, "WILADI"),
                   field(646, 333, 1260, 146, "WBAB_ADI"), field(2510, 333, 1625, 146, "WKAYYERAD"),
                   field(635, 458, 1354, 146, "WANA_ADI"), field(2521, 479, 1750, 146, "WMAH_KOY"),
                   field(646, 594, 1385, 146, "WDOG_YER"), field(2521, 594, 1042, 146, "WCILT"),
                   field(635, 719, 1448, 146, "WVER_YER"), field(2521, 719, 1042, 146, "WSIR_NUM"),
                   field(646, 833, 1042, 146, "WVER_TAR"), field(2521, 833, 583, 146, "WAILENO")})};
  s.page_areas = 2;
  s.repeat = true;
  // OGRNO is among the kept fields and is also the one that gets the focus, so the last number is
  // there to be edited. Unlike kimbas3, no prefix text or field for it is set.
  s.repeat_keeps = {QStringLiteral("OGRNO"),   QStringLiteral("BOLADI"),  QStringLiteral("BIRADI"),
                    QStringLiteral("DOG_TAR"), QStringLiteral("SIC_NUM"), QStringLiteral("OGRSNF")};
  s.repeat_focus = QStringLiteral("OGRNO");
  s.close_text = QStringLiteral("Çıkış");
  return s;
}

// ---------------------------------------------------------------- visiting lecturer

TypedCardDecl mogbas() {
  TypedCardDecl s;
  s.procedure = QStringLiteral("mogbas");
  s.title = QStringLiteral("MİSAFİR ÖĞRETİM GÖREVLİSİ KİMLİK BASIMI ( 131 - mogbas )");
  s.fields = {number("FOT_NUM", 7, QStringLiteral("Foto No ..........")),
              text("PER_ADI", 14, QStringLiteral("Adı ............")),
              text("SOY_ADI", 16, QStringLiteral("Soyadı .............")),
              text("UNVAN", 30, QStringLiteral("Ünvan ............")),
              text("HIZ_ADI", 30, QStringLiteral("Birim ....... :")),
              text("DOG_YER", 20, QStringLiteral("Doğum Yeri ..........")),
              text("DOG_TAR", 12, QStringLiteral("Doğum Tarihi ......")),
              text("TC_NUM", 11, QStringLiteral("TC No ............"))};
  // WYIL is the one card field here with no typed label behind it. Its width of 9 holds two
  // four-digit years with one character between them.
  s.card_fields = {year_span_field(QStringLiteral("WYIL"), 9),
                   copy("PER_ADI", 25),
                   copy("SOY_ADI", 25),
                   copy("UNVAN", 30),
                   copy("HIZ_ADI", 30),
                   copy("DOG_YER", 20),
                   copy("DOG_TAR", 10),
                   copy("TC_NUM", 11)};
  // FOT_NUM has no entry among the card fields: it is typed to find the photo and is not printed.
  s.photo = PhotoRule::padded_number;
  s.photo_field = QStringLiteral("FOT_NUM");
  s.report = card_report(sans_font(8));
  const Font bold = sans_font(8, true), normal = sans_font(8);
  // The heading comes first, then seven pairs of caption and value. The rows are 187 or 188 apart,
  // from 781 down to 1906, and a new row needs a rule in the loop below as well.
  std::vector<Item> items{top_line(),
                          picture(250, 219, 600, 600, QStringLiteral("Velmora.jpg")),
                          box(1156, 156, 1900, 42),
                          fixed_at(1302, 240, QStringLiteral("VELMORA ÜNİVERSİTESİ"), bold),
                          fixed(1146, 385, 1990, 167, QStringLiteral("MİSAFİR ÖĞRETİM GÖREVLİSİ"), bold),
                          fixed_at(1531, 531, QStringLiteral("KİMLİK KARTI"), bold),
                          field(2583, 531, 677, 135, "WYIL"),
                          box(1167, 698, 1900, 40),
                          photo(83, 854, 900, 1170),
                          fixed(1010, 781, 625, 146, QStringLiteral("ADI / NAME"), normal),
                          field(1917, 781, 1354, 146, "WPER_ADI"),
                          fixed(1010, 969, 854, 146, QStringLiteral("SOYADI / SUR.")),
                          field(1917, 969, 1354, 146, "WSOY_ADI"),
                          fixed(1010, 1156, 854, 146, QStringLiteral("ÜNVANI / TITLE")),
                          field(1917, 1156, 1354, 146, "WUNVAN"),
                          fixed(1010, 1344, 792, 146, QStringLiteral("BİRİMİ / DEP.")),
                          field(1854, 1344, 1417, 146, "WHIZ_ADI"),
                          fixed(1010, 1531, 802, 146, QStringLiteral("DOĞUM YERİ")),
                          field(1917, 1531, 1354, 146, "WDOG_YER"),
                          fixed(1010, 1719, 906, 146, QStringLiteral("DOĞUM TARİHİ")),
                          field(1917, 1719, 990, 146, "WDOG_TAR"),
                          fixed(1021, 1906, 625, 146, QStringLiteral("TC NO"), normal),
                          field(1458, 1906, 1354, 146, "WTC_NUM")};
  // One rule under each row: the first row ends at 781 + 146 = 927 and its rule is at 938. The
  // last rule starts 11 further right, in line with its caption at 1021.
  for (int y : {938, 1125, 1313, 1500, 1688, 1875, 2073}) items.push_back(line(y == 2073 ? 1021 : 1010, y, 2250, 0));
  s.bands = {band(2583, {31, 0}, std::move(items))};
  s.page_stepping = true;
  return s;
}

// ---------------------------------------------------------------- worker cards

std::vector<TypedField> worker_fields(bool permanent) {
  // The first eighteen fields are common to both worker cards, and the flag decides only what is
  // appended.
  std::vector<TypedField> f{number("FOT_NUM", 7, QStringLiteral("Foto No ..........")),
                            text("PER_ADI", 14, QStringLiteral("Adı ............")),
                            text("SOY_ADI", 16, QStringLiteral("Soyadı .............")),
                            text("UNVAN", 30, QStringLiteral("Ünvan ............")),
                            text("GOREV", 30, QStringLiteral("Görevi .... :")),
                            text("HIZ_ADI", 30, QStringLiteral("Birim ....... :")),
                            text("CAL_BIR", 20, QStringLiteral("Çalıştığı Birim ....")),
                            text("SIC_NUM", 16, QStringLiteral("Sig. Sicil No .......")),
                            text("DOG_YER_YIL", 30, QStringLiteral("Doğ Yer - Tar .......")),
                            text("BAB_ADI", 14, QStringLiteral("Baba Adı ............")),
                            text("ANA_ADI", 14, QStringLiteral("Ana Adi ...............")),
                            text("NUF_IL_ILC", 40, QStringLiteral("İl / İlçe .................")),
                            text("NUF_MAH_KOY", 20, QStringLiteral("Mah - Köy ............")),
                            text("CILT", 8, QStringLiteral("Cilt ......")),
                            number("SAYFA", 6, QStringLiteral("Sayfa .......")),
                            text("KUTUK", 6, QStringLiteral("Kütük ........")),
                            text("NUF_NUM", 10, QStringLiteral("Nuf Cüz  No ..............")),
                            text("VER_TAR", 10, QStringLiteral("Veriliş Tarihi ....."))};
  // VAT_NUM is in both branches but with different widths, 14 and 20. The other labels exist on
  // one card only, so a composed line may use KAY_NUM or KAN_GUR for permanent workers and VER_NUM
  // for temporary ones.
  if (permanent) {
    f.push_back(text("VAT_NUM", 14, QStringLiteral("Vatandaşlık No .....")));
    f.push_back(text("KAY_NUM", 14, QStringLiteral("Kayıt No ..........")));
    f.push_back(text("KAN_GUR", 20, QStringLiteral("Kan Gurubu .......")));
  } else {
    f.push_back(text("VAT_NUM", 20, QStringLiteral("Vatandaşlık No .....")));
    f.push_back(text("VER_NUM", 20, QStringLiteral("Vergi Dairesi No ...")));
  }
  return f;
}

// Builds both worker cards: iscibas for permanent and gisbas for temporary workers. The flag runs
// through the typed fields, the composed lines, the headings and the last line of the back, and
// these have to stay in step.
TypedCardDecl worker_card(bool permanent) {
  TypedCardDecl s;
  s.procedure = permanent ? QStringLiteral("iscibas") : QStringLiteral("gisbas");
  s.title = permanent ? QStringLiteral("    İşçi Kimlik Basma   ( 129 - iscibas )")
                      : QStringLiteral("  Geçici İşçi Kimlik Basma ( 130 - gisbas )");
  s.fields = worker_fields(permanent);
  // The composed back lines keep their card widths, so no typed part is lost off the line.
  s.card_fields = {copy("PER_ADI", 14),
                   copy("SOY_ADI", 16),
                   copy("UNVAN", 30),
                   copy("GOREV", 30),
                   copy("HIZ_ADI", 30),
                   copy("CAL_BIR", 20),
                   copy("SIC_NUM", 16),
                   copy("BAB_ADI", 15),
                   copy("ANA_ADI", 15),
                   compose("WDOG_YER_YIL", 55, {t(QStringLiteral("DOĞUM YERİ / YILI  : ")), v("DOG_YER_YIL")}),
                   compose("WNUF_IL_ILC", 60, {t(QStringLiteral("İL / İLÇESİ  : ")), v("NUF_IL_ILC")}),
                   compose("WNUF_MAH_KOY", 70, {t(QStringLiteral("MAH./ KÖY  : ")), v("NUF_MAH_KOY")}),
                   compose("WCSK", 80,
                           {t(QStringLiteral("CİLT  : ")), v("CILT"), t(QStringLiteral("    SAYFA  : ")), v("SAYFA"),
                            t(QStringLiteral("    KÜTÜK  : ")), v("KUTUK")})};
  // Both branches must produce WNUF_NUM and WVER_TAR, because the back prints them on either card.
  // The eighth line differs: WKAN_GUR here and WVAT_VER in the other branch, matching the choice
  // made in the `back` list.
  if (permanent) {
    // The captions take 19 and 22 characters and the values up to 10 and 14, 65 in all, which
    // stays within the cut of 80. Redo this sum when a caption or a typed width grows.
    s.card_fields.push_back(compose("WNUF_NUM", 80,
                                    {t(QStringLiteral("NÜFUS CÜZDAN NO  : ")), v("NUF_NUM"),
                                     t(QStringLiteral("    VATANDAŞLIK NO  : ")), v("VAT_NUM")}));
    s.card_fields.push_back(compose(
        "WVER_TAR", 70,
        {t(QStringLiteral("VERİLİŞ TARİHİ  : ")), v("VER_TAR"), t(QStringLiteral("     KAYIT NO  : ")), v("KAY_NUM")}));
    s.card_fields.push_back(compose("WKAN_GUR", 50, {t(QStringLiteral("KAN GRUBU   : ")), v("KAN_GUR")}));
  } else {
    // The citizenship number is not part of this line on the temporary card; it shares a line with
    // the tax number instead.
    s.card_fields.push_back(compose("WNUF_NUM", 80, {t(QStringLiteral("NÜFUS CÜZDAN SERİ NO  : ")), v("NUF_NUM")}));
    s.card_fields.push_back(compose("WVER_TAR", 70, {t(QStringLiteral("VERİLİŞ TARİHİ  : ")), v("VER_TAR")}));
    s.card_fields.push_back(
        compose("WVAT_VER", 60,
                {t(QStringLiteral("VAT.NUM : ")), v("VAT_NUM"), t(QStringLiteral("VER.DAİ.NO. : ")), v("VER_NUM")}));
  }
  s.photo = PhotoRule::padded_number;
  s.photo_field = QStringLiteral("FOT_NUM");
  s.report = card_report(sans_font(6));
  const Font bold = sans_font(6, true), normal = sans_font(6);
  // The frame is written out instead of using add_frame because its measures differ: the sides run
  // from 135 to 2185, slightly past the bottom line at 2177, and the horizontal lines are 3200
  // long.
  std::vector<Item> front{top_line(),
                          line(42, 135, 3200, 0),
                          line(31, 135, 0, 2050),
                          line(3208, 135, 0, 2050),
                          line(31, 2177, 3200, 0),
                          picture(313, 219, 600, 600, QStringLiteral("Velmora.jpg")),
                          box(1156, 198, 1900, 42),
                          box(1167, 740, 1900, 40),
                          fixed_at(permanent ? 1302 : 1156, 281, QStringLiteral("VELMORA ÜNİVERSİTESİ"), bold),
                          permanent ? fixed(1458, 427, 1719, 167, QStringLiteral("İŞÇİ KİMLİK KARTI"), bold)
                                    : fixed(1156, 427, 1719, 167, QStringLiteral("GEÇİCİ İŞÇİ KİMLİK KARTI"), bold),
                          fixed_at(permanent ? 1260 : 1156, 573, QStringLiteral("EMPLOYEE IDENTITY CARD"), bold),
                          fixed(2885, 438, 250, 135, QStringLiteral("2002")),
                          photo(63, 833, 1008, 1310)};
  // `y` and `w` belong to the caption. The value has its own height on the card because some
  // values sit 10 or 11 above their caption, as with 1417 and 1406; its x, width and height are
  // the same in all rows.
  struct Row {
    int y, w, value_y;
    const char* caption;
    const char* field;
  };
  const Row rows[] = {{865, 625, 865, "ADI / NAME", "WPER_ADI"},
                      {1052, 1094, 1052, "SOYADI / SURNAME", "WSOY_ADI"},
                      {1229, 854, 1229, "ÜNVANI / TITLE", "WUNVAN"},
                      {1417, 1000, 1406, "GÖREVİ / CAREER", "WGOREV"},
                      {1604, 1240, 1594, "BİRİMİ / DEPARTMENT", "WHIZ_ADI"},
                      {1792, 1323, 1781, "ÇALIŞTIĞI BİRİM / DEPT.", "WCAL_BIR"},
                      {1979, 1417, 1969, "SİG.SİCİL NO/SOC.SEC.NO", "WSIC_NUM"}};
  // The captions hold Turkish letters in plain char literals, so they are decoded as UTF-8, which
  // requires the compiler to store them that way. Reading them as Latin-1 would garble them.
  for (const Row& r : rows) {
    front.push_back(fixed(1094, r.y, r.w, 146, QString::fromUtf8(r.caption), normal));
    front.push_back(field(2198, r.value_y, 990, 146, r.field));
  }
  // Seven rules for the seven rows. Adding a row to the table above means adding a height here
  // too, and the 2125 test that shifts the last rule to the left has to follow the new last line.
  for (int y : {1021, 1208, 1385, 1573, 1760, 1948, 2125}) front.push_back(line(y == 2125 ? 1083 : 1094, y, 2100, 0));
  // Only the parents' names have captions placed in the layout, because the two share a row. In
  // the other rows the caption is already part of the composed value, so a fixed text there would
  // print it twice.
  std::vector<Item> back{fixed_at(83, 73, QStringLiteral("NÜFUS KAYIT ÖRNEĞİ"), bold),
                         field(146, 260, 2979, 140, "WDOG_YER_YIL"),
                         fixed(156, 417, 667, 140, QStringLiteral("BABA ADI  :")),
                         field(792, 417, 833, 140, "WBAB_ADI"),
                         fixed(1677, 417, 667, 140, QStringLiteral("ANNE ADI  :")),
                         field(2344, 417, 813, 140, "WANA_ADI"),
                         field(156, 573, 2990, 140, "WNUF_IL_ILC"),
                         field(146, 729, 2969, 140, "WNUF_MAH_KOY"),
                         field(146, 885, 2969, 140, "WCSK"),
                         field(146, 1042, 2969, 140, "WNUF_NUM"),
                         field(146, 1198, 2969, 140, "WVER_TAR"),
                         field(146, 1354, 2969, 140, permanent ? "WKAN_GUR" : "WVAT_VER"),
                         line(83, 260, 0, 1245),
                         line(3177, 260, 0, 1245)};
  // Nine rules enclose eight rows, from 250 to 1500. The side lines start at 260 and are 1245
  // long, so they reach 1505, just past the last rule.
  for (int y : {250, 406, 563, 719, 875, 1031, 1188, 1344, 1500}) back.push_back(line(y == 875 ? 73 : 83, y, 3100, 0));
  s.bands = {band(2583, {}, std::move(front)), band(2125, {}, std::move(back))};
  s.page_stepping = true;
  return s;
}

// ---------------------------------------------------------------- hospital and medical faculty

TypedCardDecl hospital_card(bool faculty) {
  // Builds hasbas and tipbas, which share their fields, photo rule and lower half. The flag
  // changes the names, the emblem and its side, the heading, and whether the photo is shown in the
  // window.
  TypedCardDecl s;
  s.procedure = faculty ? QStringLiteral("tipbas") : QStringLiteral("hasbas");
  s.title = faculty ? QStringLiteral("TIP FAKÜLTESİ KİMLİK BASIMI ( 133 - tipbas )")
                    : QStringLiteral("HASTANE KİMLİK BASIMI ( 132 - hasbas )");
  // The name and surname are typed together in PER_ADI, unlike on the staff and worker cards.
  // ALAN1 and ALAN2 are neutral labels whose prompts ask for the title and the duty.
  s.fields = {text("FOT_NUM", 5, QStringLiteral("Foto No ..........")),
              text("PER_ADI", 30, QStringLiteral("Adı Soyadı ........")),
              text("ALAN1", 40, QStringLiteral("Ünvanı ............")),
              text("ALAN2", 40, QStringLiteral("Görevi ............"))};
  s.card_fields = {copy("PER_ADI", 30), copy("ALAN1", 40), copy("ALAN2", 40)};
  // FOT_NUM is a text field here and goes with the typed_characters rule, where the worker cards
  // pair a number field with padded_number.
  s.photo = PhotoRule::typed_characters;
  s.photo_field = QStringLiteral("FOT_NUM");
  s.photo_in_window = faculty;
  s.report = card_report(sans_font(8));
  const Font big = arial_bold_12();
  // The heading block is 2000 wide and has to clear the emblem. For the faculty it spans 219 to
  // 2219 with the emblem at 2396; for the hospital the emblem ends at 854 and the block starts at
  // 1052.
  const int left = faculty ? 219 : 1052;
  std::vector<Item> items{top_line()};
  add_frame(items, 3167, 2083, 3146);
  // The three values are 354 apart, at 927, 1281 and 1635, each with a rule below it. They are
  // printed without captions, so the order of the typed fields is the only guide to what each line
  // means.
  items.insert(items.end(),
               {box(left, 198, 2000, 42), fixed(left + 21, 292, 2063, 198, QStringLiteral("VELMORA ÜNİVERSİTESİ"), big),
                faculty ? fixed(542, 500, 1323, 229, QStringLiteral("TIP FAKÜLTESİ"), big)
                        : fixed(1521, 521, 1063, 229, QStringLiteral("HASTANESİ"), big),
                picture(faculty ? 2396 : 219, 188, 635, 635,
                        faculty ? QStringLiteral("tip.jpg") : QStringLiteral("hastane.jpg")),
                box(left, 750, 2000, 42), photo(104, 854, 896, 1167), field(1073, 927, 2010, 188, "WPER_ADI", big),
                field(1083, 1281, 2010, 188, "WALAN1", big), field(1083, 1635, 2010, 188, "WALAN2", big),
                line(1042, 1156, 2104, 0), line(1031, 1521, 2104, 0), line(1042, 1875, 2104, 0)});
  s.bands = {band(2583, {31, 0}, std::move(items))};
  s.page_stepping = true;
  return s;
}

// ---------------------------------------------------------------- technology park

TypedCardDecl tekno() {
  TypedCardDecl s;
  s.procedure = QStringLiteral("tekno");
  s.title = QStringLiteral("  TEKNOKENT KİMLİK BASIMI ( 136 - tekno )");
  s.fields = {text("FOT_NUM", 5, QStringLiteral("Foto No ..........")),
              text("PER_ADI", 30, QStringLiteral("Ad - Soyad ........")),
              text("FIRMA", 30, QStringLiteral("Firma ............")),
              text("UNVAN", 30, QStringLiteral("Ünvan ............"))};
  s.card_fields = {copy("PER_ADI", 30), copy("FIRMA", 30), copy("UNVAN", 30)};
  s.photo = PhotoRule::typed_characters;
  s.photo_field = QStringLiteral("FOT_NUM");
  s.report = card_report(sans_font(8));
  // The background is listed ahead of the photo, boxes and values because it covers the area they
  // all lie in, from 42, 104 to 3052, 1802. Each value sits inside its own box, so the two must be
  // moved together.
  s.bands = {band(3531, {31, 10},
                  {top_line(), picture(42, 104, 3010, 1698, QStringLiteral("kart2.bmp")), box(42, 302, 938, 1125),
                   photo(63, 323, 896, 1083), box(990, 896, 1927, 219), field(1042, 927, 1833, 146, "WPER_ADI"),
                   box(990, 1177, 1927, 219), field(1042, 1219, 1833, 146, "WFIRMA"), box(990, 1458, 1927, 219),
                   field(1042, 1500, 1844, 146, "WUNVAN")})};
  return s;
}

// ---------------------------------------------------------------- exchange students

TypedCardDecl erasmus() {
  TypedCardDecl s;
  s.procedure = QStringLiteral("erasmus");
  s.title = QStringLiteral("  ERASMUS KİMLİK BASIMI ( 149 - erasmus )");
  // The photo number is created alone so that the next line can reach it through front(); `text`
  // has no parameter for a hint. The remaining fields are appended after that.
  s.fields = {text("FOT_NUM", 10, QStringLiteral("Foto No .........."))};
  s.fields.front().hint = QStringLiteral("6 haneli rakam");
  s.fields.insert(s.fields.end(), {text("OGR_NUM", 30, QStringLiteral("Öğrenci No .........")),
                                   text("PER_ADI", 40, QStringLiteral("Adı Soyadı ........")),
                                   text("PAS_NUM", 30, QStringLiteral("Pasaport No ........")),
                                   text("FAK_ADI", 30, QStringLiteral("Fakülte ...........")),
                                   text("BIR_ADI", 30, QStringLiteral("Birim ....... :"))});
  // The values are matched to the layout by name, so this list does not need to follow the order
  // of the window.
  s.card_fields = {copy("PER_ADI", 35), copy("OGR_NUM", 30), copy("PAS_NUM", 30), copy("FAK_ADI", 40),
                   copy("BIR_ADI", 40)};
  s.photo = PhotoRule::padded_number;
  s.photo_field = QStringLiteral("FOT_NUM");
  s.report = card_report(sans_font(8));
  // Captions are given this font one by one, while the values name none, so changing it leaves the
  // typed data as it is.
  const Font caption{QStringLiteral("Tahoma"), 7, true};
  // The captions and values form a column at x 990, right of the photo, which ends at 927. The
  // student number goes below the photo, beside the programme's mark.
  s.bands = {band(
      2583, {31, 0},
      {top_line(), picture(73, 31, 3219, 604, QStringLiteral("erasmus9.jpg")), photo(83, 656, 844, 1010),
       fixed(990, 646, 1458, 146, QStringLiteral("ADI SOYADI / Full Name"), caption),
       field(990, 760, 2302, 146, "WPER_ADI"),
       fixed(990, 906, 2083, 146, QStringLiteral("PASAPORT NO / Passport Number"), caption),
       field(990, 1031, 2260, 146, "WPAS_NUM"),
       fixed(990, 1188, 1302, 146, QStringLiteral("FAKÜLTE / Faculty"), caption),
       field(990, 1302, 2292, 146, "WFAK_ADI"), fixed(990, 1448, 906, 146, QStringLiteral("BİRİMİ / Dept."), caption),
       field(990, 1552, 2323, 146, "WBIR_ADI"),
       fixed(115, 1698, 1990, 167, QStringLiteral("ÖĞRENCİ NO / Student Number"), caption),
       field(94, 1802, 2052, 146, "WOGR_NUM"), picture(2146, 1677, 1115, 292, QStringLiteral("erasmus.jpg")),
       box(83, 1979, 3229, 73)})};
  s.page_stepping = true;
  return s;
}

// ---------------------------------------------------------------- the card back

TypedCardDecl arkabos() {
  // This card has no typed fields, card fields or photo setting: everything on it is fixed text
  // and lines. Code that goes through the declarations must therefore accept empty lists.
  TypedCardDecl s;
  s.procedure = QStringLiteral("arkabos");
  s.title = QStringLiteral("ARKA KİMLİK BASIM ( 137 - arkabos )");
  s.report = card_report(sans_font(8));
  std::vector<Item> items{top_line()};
  add_frame(items, 3167, 2083, 3146);
  // The two lines are built as named items because `fixed` takes no colour; it has to be set
  // before they are copied into the list below.
  Item first = fixed(865, 802, 2063, 198, QStringLiteral("BU KART KİMLİK "), arial_bold_12());
  Item second = fixed(854, 1094, 1729, 229, QStringLiteral("YERİNE GEÇMEZ"), arial_bold_12());
  first.color = second.color = QColor(Qt::red);
  items.insert(items.end(), {box(177, 615, 2833, 31), first, second, box(177, 1469, 2833, 30)});
  s.bands = {band(2583, {0, 10}, std::move(items))};
  s.page_stepping = true;
  return s;
}

// Built on the first call and not changed afterwards. std::map does not move its nodes, so the
// addresses that typed_card hands out remain valid until the program shuts down.
const std::map<QString, TypedCardDecl>& all_cards() {
  static const std::map<QString, TypedCardDecl> cards = [] {
    std::map<QString, TypedCardDecl> m;
    // Each declaration is copied out of the list and then moved into the map. The key is copied
    // before that move, since a pair builds its first member first. Procedure names must differ:
    // emplace keeps the first of two equal names and drops the second without a sign.
    for (TypedCardDecl s : {kimbas3(), kimbas4(), okd(), mogbas(), worker_card(false), worker_card(true),
                            hospital_card(false), hospital_card(true), tekno(), erasmus(), arkabos()})
      m.emplace(s.procedure, std::move(s));
    return m;
  }();
  return cards;
}

}  // namespace

// The names come in the map's sorted order, from arkabos to tipbas, and not in the order in which
// the cards are listed above.
QStringList typed_card_procedures() {
  QStringList out;
  for (const auto& [name, decl] : all_cards()) out << name;
  return out;
}

// The match is exact and case-sensitive, and an unknown name gives null, which the caller must
// check for. The declaration belongs to the static table and must not be deleted.
const TypedCardDecl* typed_card(const QString& procedure) {
  const auto it = all_cards().find(procedure);
  return it == all_cards().end() ? nullptr : &it->second;
}

// Passes every declaration on to register_typed_card in name order. Nothing in this code calls it
// by itself, so the program has to do so before it relies on the registered cards.
void register_typed_cards() {
  for (const auto& [name, decl] : all_cards()) register_typed_card(decl);
}

}  // namespace cards
