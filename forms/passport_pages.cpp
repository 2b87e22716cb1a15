// The passport request form's two pages, laid out cell by cell as the police
// directorate's form has them.
#include <QImage>
#include <QPainter>

#include "forms/passport.h"
#include "platform/text/text_utils.h"
#include "frame/letter_rules.h"
#include "platform/text/pictures.h"

namespace forms {

namespace {

using sheet::Edge;
using sheet::HAlign;
using sheet::Range;

// Column numbers on the sheet, where A is 1. A is left as a narrow margin and the form is drawn
// from B to G.
constexpr int B = 2, C = 3, D = 4, E = 5, F = 6, G = 7;

// The calls both pages make on the sheet, by the form's words.
class Page {
 public:
  // Keeps a reference, so the workbook must outlive the Page; both builders hold the two as locals
  // and stop using the Page before the book is returned.
  explicit Page(sheet::Worksheet& s) : s_(s) {}
  void put(int row, int column, const QString& text) { s_.set(row, column, text); }
  void left(int row, const QString& text) {
    s_.h_align(Range(row, B), HAlign::Left);
    put(row, B, text);
  }
  // B:G merged, the text in B, centred or not.
  void heading(int row, const QString& text, bool centred = true) {
    // A merged range shows the text and alignment of its first cell, so both are set on B alone.
    s_.merge(Range(row, B, row, G));
    if (centred) s_.h_align(Range(row, B), HAlign::Center);
    put(row, B, text);
  }
  void merged_centred(int row, int c1, int c2, const QString& text) {
    s_.merge(Range(row, c1, row, c2));
    s_.h_align(Range(row, c1), HAlign::Center);
    put(row, c1, text);
  }
  void line_under(int row, int c1 = B, int c2 = G) { s_.border(Range(row, c1, row, c2), Edge::Bottom); }
  // Called for neighbouring columns in turn, this draws the upright lines of a grid; the last
  // column needs right_line to close it.
  void left_line(int r1, int r2, int column) { s_.border(Range(r1, column, r2, column), Edge::Left); }
  void right_line(int r1, int r2, int column = G) { s_.border(Range(r1, column, r2, column), Edge::Right); }
  // The frame of a block: left lines on B and G's right.
  void sides(int r1, int r2) {
    left_line(r1, r2, B);
    right_line(r1, r2);
  }
  void bold(const QString& range) { s_.bold(Range(range)); }
  void centre(const Range& r) { s_.h_align(r, HAlign::Center); }
  sheet::Worksheet& sheet() { return s_; }

 private:
  sheet::Worksheet& s_;
};

// The sheet set-up both pages share: font over a range, portrait, caption,
// no gridlines, margins, widths, rows of 13 points, the bold size-8 head.
sheet::Worksheet& set_up(sheet::Workbook& book, const QString& caption, const QString& font_range, double font_size,
                         double left_margin, const std::array<double, 7>& widths, const QString& head) {
  book.set_caption(caption);
  sheet::Worksheet& s = book.sheet(1);
  s.font_name(Range(font_range), QStringLiteral("Tahoma"));
  // Covers the whole page first; the head's size 8 is set at the end because the head lies inside
  // this range and would otherwise be overwritten by it.
  s.font_size(Range(font_range), font_size);
  s.page().orientation = sheet::Orientation::Portrait;
  s.show_gridlines(false);
  // Clears all margins, so the left margin has to be set after it.
  s.page().set_margins(0);
  s.page().left_margin = left_margin;
  s.page().center_horizontally = false;
  s.page().center_vertically = false;
  // Each page of the form is one A4 sheet, whatever the spreadsheet program's own font makes
  // of the column widths.
  s.page().paper_size = 9;
  s.page().fit_pages_wide = 1;
  s.page().fit_pages_tall = 1;
  // Columns count from 1 and the array from 0: widths[0] is the margin column A and widths[6] is
  // G.
  for (int c = 1; c <= 7; ++c) s.column_width(Range(1, c), widths[size_t(c - 1)]);
  // The service front page places its oval in points, so it relies on these heights: 740 points is
  // in row 57, as rows 1 to 56 take 56 times 13 = 728, and 65 points further down is in row 62.
  s.row_height(Range(QStringLiteral("1:65")), QStringLiteral("13"));
  s.font_size(Range(head), 8);
  s.bold(Range(head));
  return s;
}

// Given name, one space, surname. With both blank the result is a single space, not an empty text.
QString name_of(const schema::Pnk& p) { return text::clip_blanks(p.PER_ADI) + QLatin1Char(' ') + text::clip_blanks(p.SOY_ADI); }
// The leading space keeps the value clear of the cell's left line; an empty value still writes one
// space.
QString prefixed(const QString& v) { return QLatin1Char(' ') + v; }
QString d6(const QDate& d) { return text::format_picture(d, QStringLiteral("d6")); }
QString d06(const QDate& d) { return text::format_picture(d, QStringLiteral("d06")); }

// The oval the service page draws for the seal: a circle 65 points wide.
QImage oval() {
  // At 65 points across, 260 pixels make four to the point, so the 4 pixel pen draws a line one
  // point thick.
  QImage image(260, 260, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 4));
  // The pen adds 2 pixels outside the outline: the circle reaches from 3 - 2 = 1 to 257 + 2 = 259,
  // which stays inside the 260 pixel image.
  p.drawEllipse(QRectF(3, 3, 254, 254));
  return image;
}

// The identity and registry tables: label, applicant, four members, per row.
struct TableRow {
  const char* label;
  // Empty for a row that prints its label alone, such as the hint under the birth date.
  std::function<QString()> applicant;
  // Null in a row that has an applicant function sends the member cells to card() instead of a
  // plain field.
  QString FamilySlot::*member;
};

// Draws 22 rows from top: the heading, two caption rows, nine identity rows, a second heading at
// top + 12 and nine registry rows. Service runs from row 26 to 47 and special from 22 to 43, and
// the front page's next block starts on the row after, so a row added here means raising the row
// numbers used there.
void identity_tables(Page& p, const PassportFields& f, PassportKind kind, int top) {
  const bool service = kind == PassportKind::service;
  const schema::Pnk& s = f.SCR;
  const int r0 = top;  // the heading row: 26 service, 22 special
  // Service left-aligns the two tables before its headings are centred.
  if (service) {
    // These ranges reach down to row 53, past the tables and into the personnel block, so the
    // front page has to centre its cells there after this call.
    p.sheet().h_align(Range(r0 + 3, B, r0 + 14, G), HAlign::Left);
    p.sheet().h_align(Range(r0 + 13, B, r0 + 27, G), HAlign::Left);
  } else {
    p.sheet().h_align(Range(r0 + 13, B, r0 + 27, G), HAlign::Left);
  }
  p.heading(r0, QStringLiteral("N Ü F U S - H Ü V İ Y E T - K A Y D I"));
  p.sheet().bold(Range(r0, B));
  p.line_under(r0);
  // Column C is the applicant, D the spouse and E to G the children, the same order as members[0]
  // to members[3] in D to G.
  p.put(r0 + 1, C, QStringLiteral("Çalışan"));
  p.put(r0 + 1, D, QStringLiteral("Çalışanın Eşi"));
  p.put(r0 + 2, C, QStringLiteral("(Mutlaka Dolacak)"));
  for (int c = E; c <= G; ++c) p.put(r0 + 1, c, QStringLiteral("Çocuk"));
  for (int c = D; c <= G; ++c) p.put(r0 + 2, c, QStringLiteral("(Alacaksa)"));
  p.centre(Range(r0 + 1, B, r0 + 2, G));
  p.line_under(r0 + 2);

  // A null member means the applicant. Service joins series and number, so A01 and 123 give A01 -
  // 123 and two blanks leave just the dash; special has one serial number.
  auto card = [&](const FamilySlot* m) {
    if (service)
      return m ? text::clip_blanks(m->NUF_SER) + QStringLiteral(" - ") + text::clip_blanks(m->NUF_NUM)
               : text::clip_blanks(s.NUF_SER) + QStringLiteral(" - ") + text::clip_blanks(s.NUF_NUM);
    return text::clip_blanks(m ? m->SER_NUM : s.SER_NUM);
  };
  const TableRow identity[] = {
      {" T.C. Kimlik No", [&] { return s.TC_NUM; }, &FamilySlot::TC_NUM},
      {" Soyadı", [&] { return s.SOY_ADI; }, &FamilySlot::SOY_ADI},
      {" Adı", [&] { return s.PER_ADI; }, &FamilySlot::PER_ADI},
      {" Baba Adı", [&] { return s.BAB_ADI; }, &FamilySlot::BAB_ADI},
      {" Ana Adı", [&] { return s.ANA_ADI; }, &FamilySlot::ANA_ADI},
      {" Doğum Yeri", [&] { return s.DOG_YER; }, &FamilySlot::DOG_YER},
      {" Doğum Tarihi", [&] { return d6(s.DOG_TAR); }, &FamilySlot::DOG_TAR},
      {" (Gün-Ay-Yıl)", nullptr, nullptr},
      {" Medeni Hali", [&] { return f.MED_ACI; }, &FamilySlot::MED_ACI},
  };
  // Nine rows, a count that is written again as a literal where the table is printed; both must
  // change together.
  const TableRow registry[] = {
      {" İli", [&] { return s.NUF_IL; }, &FamilySlot::NUF_IL},
      {" İlçesi", [&] { return s.NUF_ILC; }, &FamilySlot::NUF_ILC},
      {" Mahalle/Köy", [&] { return s.MAH_KOY; }, &FamilySlot::MAH_KOY},
      {" Cilt No", [&] { return QString::number(s.CILT_NO); }, &FamilySlot::CILT_NO},
      {" Aile Sıra No", [&] { return s.AIL_NUM; }, &FamilySlot::AIL_NUM},
      {" Sıra No", [&] { return s.SIR_NUM; }, &FamilySlot::SIR_NUM},
      {" Verildiği Yer", [&] { return s.VER_YER; }, &FamilySlot::VER_YER},
      {" Veriliş Tarihi", [&] { return d6(s.VER_TAR); }, &FamilySlot::VER_TAR},
      {" Cüzdan Seri No", [&] { return card(nullptr); }, nullptr},
  };
  auto rows = [&](const TableRow* table, int n, int first) {
    for (int i = 0; i < n; ++i) {
      const TableRow& t = table[i];
      const int r = first + i;
      p.put(r, B, QString::fromUtf8(t.label));
      if (t.applicant) {
        p.put(r, C, prefixed(t.applicant()));
        for (int k = 0; k < 4; ++k)
          p.put(r, D + k, prefixed(t.member ? f.members[size_t(k)].*(t.member) : card(&f.members[size_t(k)])));
      }
      // The birth date's line runs under its hint row.
      if (QByteArray(t.label) != " Doğum Tarihi") p.line_under(r);
    }
  };
  rows(identity, 9, r0 + 3);
  p.heading(r0 + 12, service ? QStringLiteral("NÜFUSA KAYITLI OLDUĞU YER BİLGİLERİ")
                             : QStringLiteral("N Ü F U S A   K A Y I T L I   O L D U Ğ U   Y E R   B İ L G İ L E R İ"));
  p.sheet().bold(Range(r0 + 12, B));
  p.line_under(r0 + 12);
  rows(registry, 9, r0 + 13);

  if (service) {
    // The service grid is drawn in two parts, rows 27 to 37 and 39 to 47, so no upright lines
    // cross the second heading in row 38.
    for (const auto& [r1, r2] : {std::pair{r0 + 1, r0 + 11}, std::pair{r0 + 13, r0 + 21}}) {
      for (int c = B; c <= G; ++c) p.left_line(r1, r2, c);
      p.right_line(r1, r2);
    }
  } else {
    for (int c = B; c <= G; ++c) p.left_line(r0 + 1, r0 + 13, c);
    p.right_line(r0 + 1, r0 + 13);
    // The frame and the line after the labels go on to row 56, past the tables. The special front
    // page adds no side lines of its own for rows 44 to 56 and depends on these.
    p.left_line(r0 + 13, 56, B);
    p.left_line(r0 + 13, 56, C);
    p.right_line(r0 + 13, 56);
    // The member columns stop at row 43, because the rows below hold text that runs across them.
    for (int c = D; c <= G; ++c) p.left_line(r0 + 13, r0 + 21, c);
    // Rows 26 to 28 hold the applicant's surname, name and father's name. Wrapping lets a long
    // value break inside column C, since the spouse's cell beside it is filled and the text cannot
    // run over it.
    for (int r : {r0 + 4, r0 + 5, r0 + 6}) p.sheet().wrap(Range(r, C));
  }
}

// The boxes take eight rows, top + 1 to top + 8: 17 to 24 for service and 14 to 21 for special.
// The last line closes them on the bottom.
void photo_block(Page& p, int top) {  // top: the line over the boxes, 16 service, 13 special
  p.line_under(top, C, G);
  for (int c = C; c <= G; ++c) p.left_line(top + 1, top + 8, c);
  p.right_line(top + 1, top + 8);
  p.centre(Range(top + 2, B, top + 6, G));
  for (int c = C; c <= G; ++c) p.put(top + 2, c, QStringLiteral("FOTOĞRAF"));
  p.put(top + 3, C, QStringLiteral("(KENDİSİ)"));
  p.put(top + 3, D, QStringLiteral("(EŞİ)"));
  for (int c = E; c <= G; ++c) p.put(top + 3, c, QStringLiteral("(ÇOCUK)"));
  // The applicant's box has one more line than the others, so its seal mark comes a row lower, at
  // top + 5 instead of top + 4.
  p.put(top + 4, C, QStringLiteral("(Mutlaka Dolacak)"));
  for (int c = D; c <= G; ++c) p.put(top + 4, c, QStringLiteral("(Mühür)"));
  p.put(top + 5, C, QStringLiteral("(Mühür)"));
  p.line_under(top + 8, C, G);
}

}  // namespace

// Blank values are left out together with their heads. With home 111, work 222 and extension 45
// the result is Ev tlf: 111  İs tlf: 222/45.
QString contact_line(const schema::Pnk& scr) {
  QString line;
  auto add = [&line](const QString& head, const QString& value) {
    // The line so far is clipped before a head is added, so the spacing between parts comes from
    // the head's own leading blanks.
    if (!text::clip_blanks(value).isEmpty()) line = text::clip_blanks(line) + head + text::clip_blanks(value);
  };
  add(QStringLiteral("Ev tlf: "), scr.EV_TEL);
  add(QStringLiteral("  İs tlf: "), scr.IS_TEL);
  add(QStringLiteral("/"), scr.IS_DAH);
  add(QStringLiteral("    E-posta : "), scr.INT_ADR);
  return line;
}

// Built once and returned by reference. The special front page reads entries by index, 0 to 6 as
// the statements and 7 and 8 as the note, so the order and the count of nine matter.
const QStringList& degree_statements() {
  static const QStringList s{
      QStringLiteral(" 1- ..........Kanununa tabi ...............(1. veya 2. veya 3.) derece kadroda olup,"),
      QStringLiteral("    kesenekleri T.C. Emekli Sandığına kesilmektedir."),
      QStringLiteral(" 2- ..........Kanununa tabi kadro karşılığı olmaksızın sözleşmeli personel olup kesenekleri"),
      QStringLiteral("    ..........(1. veya 2. veya 3.) dereceden T.C. Emekli Sandığına kesilmektedir."),
      QStringLiteral(" 3- ..........Kanununa tabi ...............(1. veya 2. veya 3.) kadroda sözleşmeli personel,"),
      QStringLiteral("    olup, kesenekleri T.C. Emekli Sandığına kesilmektedir."),
      QStringLiteral(" 4- Diğerleri: ...............................................Örnek (Belediye Bşk. Türk Telekom vb.)"),
      QStringLiteral(" NOT: (BOŞ BIRAKILAN ALANA PERSONEL HANGİ KADRO DERECEDE ÇALIŞIYOR İSE ÇALIŞTIĞI KADRO DERECESİ "
                     "RAKAM VE YAZI"),
      QStringLiteral(" İLE YAZILIR. KADROLU ÇALIŞANLARIN MAAŞ DERECESİ YAZILMAZ)"),
  };
  return s;
}

// Fills the sheet by fixed row numbers: letter head, photo boxes, identity tables, the personnel
// block to row 56, then the signatures. Both kinds share the helpers but differ in rows, so a
// shift in one block must be carried through the blocks below it for that kind.
sheet::Workbook build_passport_front_page(const PassportFields& f, PassportKind kind) {
  const bool service = kind == PassportKind::service;
  sheet::Workbook book;
  // Both sets add up to 92, so the page is equally wide; service takes one unit each from F and G
  // to widen E, which holds the longer label in row 51.
  const std::array<double, 7> widths =
      service ? std::array<double, 7>{3, 14, 15, 15, 17, 14, 14} : std::array<double, 7>{3, 14, 15, 15, 15, 15, 15};
  Page p(set_up(book, QStringLiteral("PASAPORT"), QStringLiteral("A1:G64"), 7, 0, widths, QStringLiteral("A1:G10")));
  const schema::Pnk& s = f.SCR;
  const QString sayi = QStringLiteral("Sayı : B.30.2.VLM.0.70.71.00/");

  p.heading(1, QStringLiteral("T.C."));
  if (service) {
    p.heading(2, QStringLiteral(" VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ"));
    p.left(3, sayi);
    p.left(4, QStringLiteral("Konu : Hizmet Damgalı Pasaport Talep Formu"));
    p.heading(5, QStringLiteral("NORVEST İL EMNİYET MÜDÜRLÜĞÜNE"));
    // The sentence is split by hand over two rows, because text in an unmerged cell runs on over
    // the empty cells to its right and does not wrap.
    p.put(6, B,
          QStringLiteral("     5682 sayılı Pasaport Kanunu 14/B maddesi gereği aşağıda açık kimliği, görev ünvanı ve "
                         "kadro derecesi belirtilen görevli,"));
    p.put(7, B, QStringLiteral("eş ve çocuklarına hizmet damgalı pasaport verilmesini arz / rica ederim."));
    p.put(9, F, f.POL_ADI);
    p.put(10, F, f.POL_UNV);
  } else {
    p.heading(2, QStringLiteral(" VELMORA ÜNİVERSİTESİ"));
    p.heading(3, QStringLiteral(" Personel Daire Başkanlığı"));
    p.left(4, sayi);
    p.put(4, G, QStringLiteral(" .../.../... "));
    p.left(5, QStringLiteral("Konu : Hususi Damgalı Pasaport Talep Formu"));
    p.heading(6, QStringLiteral("EMNİYET MÜDÜRLÜĞÜNE"));
    p.put(7, B,
          QStringLiteral("     5682 sayılı Pasaport Kanunu gereği aşağıda açık kimliği, görev ünvanı, kadro derecesi ve "
                         "öğrenim durumu"));
    p.put(8, B,
          QStringLiteral("belirtilen personele, eş ve çocuklarına hususi damgalı pasaport verilmesini arz / rica ederim."));
    p.put(10, F, f.POL_ADI);
    p.put(11, F, f.POL_UNV);
  }

  // Service starts three rows lower than special and has a notice in row 25 between the boxes and
  // the tables; special goes straight from row 21 to 22.
  photo_block(p, service ? 16 : 13);
  if (service)
    p.heading(25, QStringLiteral("(Fotoğraflar talep formunu düzenleyen kurum tarafından mühürlenecektir.)"));
  identity_tables(p, f, kind, service ? 26 : 22);

  if (service) {
    p.heading(48, QStringLiteral("PASAPORT ALACAK OLAN PERSONELİN"));
    p.bold("B48");
    p.line_under(48);
    p.bold("B49");
    p.put(49, B, QStringLiteral(" Adı ve Soyadı"));
    p.put(49, C, prefixed(name_of(s)));
    p.merged_centred(49, F, G, QStringLiteral(" Kadro Derecesi"));
    p.bold("F49");
    p.line_under(49);
    p.bold("B50");
    p.put(50, B, QStringLiteral(" Görev Unvanı"));
    p.put(50, C, prefixed(f.UNV_ADI));
    p.bold("E50:G50");
    p.put(50, E, QStringLiteral(" Kamu Personelidir"));
    p.put(50, F, QStringLiteral(" Rakamla"));
    p.put(50, G, QStringLiteral(" Yazıyla"));
    // Centring must come after identity_tables, which left-aligned these cells down to row 53.
    p.centre(Range(QStringLiteral("F50:G50")));
    p.line_under(50, F, G);
    p.left_line(50, 50, F);
    p.left_line(50, 50, G);
    p.bold("B51");
    p.bold("E51");
    p.put(51, E, QStringLiteral(" Kamu Personeli Değildir"));
    p.centre(Range(QStringLiteral("F51:G51")));
    p.put(51, F, prefixed(f.KAD_DER));
    p.put(51, G, prefixed(f.KAD_DER_ACI));
    p.left_line(50, 51, E);
    p.line_under(51);
    p.bold("B52:G52");
    p.put(52, B, QStringLiteral(" Yurtdışında Görevlendirildiği"));
    p.merged_centred(52, D, E, QStringLiteral(" Başlangıç"));
    p.merged_centred(52, F, G, QStringLiteral(" Bitiş"));
    p.line_under(52, D, G);
    // From here on the labels in B run over C, so the values start in D behind this line.
    p.left_line(52, 56, D);
    p.bold("B53");
    p.put(53, B, QStringLiteral(" Tarih"));
    p.merged_centred(53, D, E, d06(f.BAS_TAR));
    p.merged_centred(53, F, G, d06(f.BIT_TAR));
    p.line_under(53);
    p.bold("B54");
    p.put(54, B, QStringLiteral(" Gideceği Ülke"));
    p.put(54, D, prefixed(f.ULK_ADI));
    p.line_under(54);
    p.bold("B55");
    p.put(55, B, QStringLiteral(" Hak sahibinin ikmetgah adresi"));
    p.put(55, D,
          QLatin1Char(' ') + text::clip_blanks(s.ADR1) + QLatin1Char(' ') + text::clip_blanks(s.ADR2) + QLatin1Char(' ') +
              text::clip_blanks(s.EV_IL));
    p.bold("B56");
    p.put(56, B, QStringLiteral(" ve İş/Ev Tel.No, e-posta adresi"));
    p.put(56, D, prefixed(contact_line(s)));
    p.line_under(56);
    // The side lines are drawn last, over rows 49 to 56, since service gets none here from
    // identity_tables, whose grid ends at row 47.
    p.left_line(49, 56, B);
    p.left_line(49, 52, C);
    p.left_line(49, 53, F);
    p.right_line(49, 56);
  } else {
    p.put(44, B, QStringLiteral(" Kurum Sicil No"));
    p.put(44, C, prefixed(QString::number(f.SIC_NUM)));
    p.line_under(44);
    p.put(45, B, QStringLiteral(" Görev Unvanı"));
    p.put(45, C, prefixed(f.UNV_ADI));
    p.line_under(45);
    p.put(46, B, QStringLiteral(" Öğrenim Durumu"));
    p.put(46, C, prefixed(f.EGI_D1));
    p.line_under(46);
    const QStringList& st = degree_statements();
    // Statements 0 to 6 land on rows 47 to 53, and the note skips row 54 and takes rows 55 and 56.
    for (int i = 0; i < 7; ++i) p.put(47 + i, C, text::clip_blanks(st[i]));
    p.put(48, B, QStringLiteral(" KADRO"));
    p.put(49, B, QStringLiteral(" DERECESİ"));
    p.sheet().font_size(Range(QStringLiteral("C55:C56")), 6);
    p.put(55, C, text::clip_blanks(st[7]));
    p.put(56, C, text::clip_blanks(st[8]));
    p.line_under(56);
  }

  if (service) {
    p.put(59, B, QStringLiteral("Yukardaki bilgilerin doğruluğunu beyan ederim."));
    p.put(59, F, QStringLiteral(" Formdaki bilgilerin doğruluğunu onaylarım."));
    p.put(60, B, name_of(s));
  } else {
    p.put(58, B, name_of(s));
    p.put(58, F, QStringLiteral(" Formdaki bilgilerin ve diğer hususların"));
    p.put(59, F, QStringLiteral(" doğruluğunu onaylarım."));
  }
  p.put(60, F, QStringLiteral(" ..../..../......"));
  p.put(61, F, f.PON_ADI);
  p.put(62, F, f.PON_UNV);
  // The seal's oval, 65 points wide, where 210, 740 points fall on the page.
  if (service) p.sheet().insert_picture(Range(1, 1), oval(), QStringLiteral("oooo"), {65, 65}, QPointF(210, 740));
  return book;
}

// Writes the undertaking, the address part and then two text lists. The branch for each kind sets
// the strings and their first rows, and the two loops at the end write them, so a list must not
// outgrow the space before the next heading.
sheet::Workbook build_passport_back_page(const PassportFields& f, PassportKind kind) {
  const bool service = kind == PassportKind::service;
  sheet::Workbook book;
  Page p(set_up(book, QStringLiteral("PASAPORT FORMU ARKA YÜZÜ"), service ? QStringLiteral("A1:F68") : QStringLiteral("A1:F64"),
                8, 6, {3, 14, 15, 15, 15, 15, 15}, QStringLiteral("B1:G13")));
  const schema::Pnk& s = f.SCR;
  const QString stamp = service ? QStringLiteral("hizmet") : QStringLiteral("hususi");
  const int r = service ? 0 : 1;  // the special page runs one row lower
  // Three printed rows, broken by hand. The stamp word is the sole difference between the kinds,
  // and the date text from the screen is appended to the last sentence.
  const QString undertaking[] = {
      QStringLiteral("     Kendisine ") + stamp +
          QStringLiteral(" damgalı pasaport talebinde bulunduğum ergin ve veya/ergin olmayan çocuğum/çocuklarımın"),
      QStringLiteral("öğrenci olduğunu, herhangi bir işte çalışmadığını, öğrenciliği hariç birlikte yaşadığımızı, "
                     "bekar olduğunu ayrıca bu"),
      text::clip_blanks(QStringLiteral("hususların değişmesi halinde çocuğuma aldığım/alacağım pasaportu iade edeceğimi "
                                 "taahhüt ederim. ") +
                  f.TARIH),
  };
  if (!service) p.heading(1, QStringLiteral("FORMUN ARKA YÜZÜ"));
  // The line under the row above the block serves as its top edge.
  p.line_under(1 + r);
  // The frame is longer for special, to row 23, because it also takes in the home address and the
  // telephones; service ends with the child's address in row 17.
  p.sides(2 + r, service ? 17 : 23);
  p.heading(3 + r, QStringLiteral("PASAPORT ALACAK REŞİT ÇOCUK VARSA HAK SAHİBİ TARAFINDAN DOLDURULACAKTIR"));
  p.heading(4 + r, QStringLiteral("(TAAHHÜT BELGESİ)"));
  for (int i = 0; i < 3; ++i) p.put(5 + r + i, B, undertaking[i]);
  p.put(9 + r, F, name_of(s));
  p.line_under(14 + r);
  const QString child_address = QStringLiteral(" ÖĞRENİM GÖREN ÇOCUĞUN ADRESİ : ");

  QStringList documents, points;
  int documents_row = 0, points_row = 0;
  if (service) {
    p.bold("B15");
    p.put(15, B, child_address);
    p.put(16, B, QLatin1Char(' ') + text::clip_blanks(f.OGR_ADR1));
    p.put(17, B, QLatin1Char(' ') + text::clip_blanks(f.OGR_ADR2));
    p.line_under(17);
    // The bold range ends at row 59, the last row the points fill: 27 lines from row 33.
    p.bold("B19:G59");
    p.heading(19, QStringLiteral(" GEREKLİ OLAN BELGELER "), false);
    p.heading(32, QStringLiteral(" DİĞER HUSUSLAR "));
    documents_row = 20;
    points_row = 33;
    // An element is one printed row, and neighbouring literals without a comma between them form
    // one element. A lost comma would join two rows and shift the rest up. These 11 rows fill 20
    // to 30, before the heading in row 32.
    documents = {
        "1 - T.C. Kimlik Numarası yazılı nüfus cüzdanı aslı (Hak sahibi ve pasaport alacağı aile fertlerinin 15 "
        "yaşından büyük",
        "     çocukların nüfus cüzdanlarında fotoğraf olması gerekmektedir.)",
        "2 - Pasaport alacak her kişi için iki adet Biometrik Fotoğraf (Cepheden çekilmiş, arka fon rengi beyaz ve",
        "     ICAO Standartlarına uygun)",
        "3 - Maliye Bakanlığınca her yıl belirlenen cüzdan bedelinin yatırıldığına dair dekont.",
        "4 - Daha önce herhangi bir pasaport alınmışsa getirilmesi.",
        "5 - Reşit olmayan çocuklar için kanuni mümessillerinin muvafakatnamesi.",
        "6 - Öğrenim gören çocuklar için öğrenim belgesinin aslı.",
        "7 - Bedensel, zihinsel veya ruhsal özürlerinden en az biri nedeniyle sürekli bakıma muhtaç durumda bulunan "
        "çocuklar",
        "     için resmi sağlık kurumlarınca düzenlenen (sürekli bakıma muhtaç) sağlık kurulu raporu.",
        "8 - Mahkemelerce verilen velayet veya vasi kararları.",
    };
    points = {
        "> Hizmet damgalı pasaportlar, 5682 sayılı Pasaport Kanununun 14/B maddesinde belirtilen kişilere verilir.",
        "> Hizmet damgalı pasaportlar ilgilinin görev süresi dikkate alınarak düzenlenir.",
        "> Hizmet damgalı pasaport talep formu üzerindeki bilgilerin eksik veya hatalı olması durumunda formu "
        "düzenleyen",
        "    kurum sorumludur.",
        "> Hizmet damgalı pasaport talep formunun ön ve arka yüzü tek sayfada olmalıdır.",
        "> Merkez teşkilatları imza sirkülerini her yılın 1 Ocak tarihinde 81 İl Emniyet Müdürlüğünde olacak şekilde "
        "göndermeleri",
        "    gerekmektedir, değişiklikler ise beklenmeksizin anında bildirilecektir.",
        "> Taşra teşkilatında görev yapan personel için, hizmet damgalı pasaport talep formunu imzalamaya yetkili "
        "kılınan",
        "    kişilerin imza sirkülerini her yılın 1 Ocak tarihinde bulundukları İl Emniyet Müdürlüğünde olacak şekilde",
        "    göndermeleri gerekmektedir.",
        "> Hizmet damgalı pasaport talep formu imzalamaya yetkili kılınan kişilerce imzalanacak ve mühürlü olacaktır.",
        "> Hizmet damgalı pasaport talep formunu imzalamaya yetkili kişinin değişmesi halinde yetkili kılınan "
        "kişilerin imza",
        "    sirküleri kurumun bulunduğu İl Emniyet Müdürlüğüne gönderilecektir.",
        "> Hizmet damgalı pasaport talep formu müracaat edilecek, İl Emniyet Müdürlüğüne hitaben yazılacaktır.",
        "> Hizmet damgalı pasaport talep formunun ön yüzündeki kadro derece bölümü boş bırakılamayacaktır.",
        "> Hizmet damgalı pasaport almış çalışan personelin kadro derecesinin değişmesi, başka bir kuruma geçmesi ve",
        "    eşlerinden boşanmaları durumunda kurum tarafından pasaport aldıkları İl Emniyet Müdürlüğüne "
        "bildirilecektir.",
        "> Hizmet damgalı pasaportun süresi olsa dahi, daha sonra farklı bir göreve gidişte hizmet damgalı pasaport "
        "formu",
        "    kurumca tanzim edilerek, sisteme kaydedilmek üzere ilgili Emniyet Müdürlüklerine gönderilmelidir. Form "
        "getirilmeden",
        "    çıkış yapılırsa, illegal çıkıştan şahıs ve pasaportu kullandıran kurum sorumlu olacaktır.",
        "> Adlarına görev süresinden daha uzun süreli hizmet damgalı pasaport düzenlenen görevli, eş ve çocuklarının "
        "görevle",
        "    ilgili seyahatini tamamlamasını takiben, geçerliliği devam eden hizmet damgalı pasaportlar birimlerinde "
        "muhafaza",
        "    edilecektir. Hizmet damgalı pasaportun özel seyahatlerde kullanılması halinde şahıs ve pasaportu "
        "kullandıran kurum",
        "    sorumlu olacaktır.",
        "> Kurumlarca muhafaza altına alınan süresi biten pasaportlar, pasaport müracatında bulunulan İl Emniyet "
        "Müdürlüğüne",
        "    gönderilecektir.",
        "> Hizmet damgalı pasaport talep formu gideceği Ülke bölümüne, görevlinin gideceği ülkelerden en az bir "
        "tanesi yazılacaktır",
    };
  } else {
    p.bold("B16");
    p.put(16, B, QStringLiteral(" HAK SAHİBİNİN İKAMET ADRESİ :"));
    p.put(16, D, text::clip_blanks(s.ADR1));
    p.put(17, B, QLatin1Char(' ') + text::clip_blanks(s.ADR2) + QLatin1Char(' ') + text::clip_blanks(s.EV_IL));
    p.line_under(17);
    p.bold("B18:B21");
    // The two telephones keep their field widths, as the form has always printed them.
    p.put(18, B, QStringLiteral(" EV TEL NO "));
    // leftJustified pads to the width but does not cut: 1234 becomes 1234 and three blanks, and a
    // number longer than 7 is printed whole.
    p.put(18, C, QStringLiteral(": ") + s.EV_TEL.leftJustified(7));
    p.put(19, B, QStringLiteral(" İŞ TEL NO "));
    p.put(19, C, QStringLiteral(": ") + s.IS_TEL.leftJustified(12));
    p.put(20, B, QStringLiteral(" CEP TEL NO "));
    p.put(20, C, QStringLiteral(": ") + text::clip_blanks(s.CEP_TLF));
    p.put(21, B, QStringLiteral(" E-MAİL ADRESİ "));
    p.put(21, C, QStringLiteral(": ") + text::clip_blanks(s.INT_ADR));
    p.line_under(21);
    p.bold("B22");
    p.put(22, B, child_address);
    // Special writes the first address line beside the label in D, where service puts it on the
    // row below.
    p.put(22, D, text::clip_blanks(f.OGR_ADR1));
    p.put(23, B, QLatin1Char(' ') + text::clip_blanks(f.OGR_ADR2));
    p.line_under(23);
    p.bold("B25:G60");
    p.heading(25, QStringLiteral(" GEREKLİ OLAN BELGELER "), false);
    p.heading(38, QStringLiteral(" DİĞER HUSUSLAR "));
    documents_row = 27;
    points_row = 39;
    // Ten rows from 27 to 36; with the heading in row 38 there is room for one more line.
    documents = {
        "1 - Üzerinde T.C. Kimlik Numarası yazılı nüfus cüzdanı aslı (Hak sahibi ve pasaport alacağı aile fertleriniz "
        "15 yaşından",
        "     büyük çocukların nüfus cüzdanlarında fotoğraf olması gerekmektedir.",
        "2 - Pasaport alacak her kişi için iki adet Biometrik Fotoğraf (Cepheden çekilmiş, arka fon rengi beyaz ve",
        "     ICAO Standartlarına uygun)",
        "3 - Maliye Bakanlığınca her yıl belirlenen cüzdan bedelinin yatırıldığına dair dekont.",
        "4 - Daha önce herhangi bir pasaport alınmışsa getirilmesi.",
        "5 - Reşit olmayan çocuklar için kanuni mumessillerinin muvafakatnamesi.",
        "6 - Öğrenim gören çocuklar için öğrenimn belgesi (Öğrenim belgesinin salı gerekmektedir)",
        "7 - Bedensel zihinsel veya ruhsal özürlerinden en az biri nedeniyle sürekli bakıma muhtaç durumda bulunan",
        "     çocuklar için resmi sağlık kurumlarının düzenlediği sürekli bakıma muhtaç raporu ve velayet veya vasi "
        "kararı.",
    };
    points = {
        "> Bu form düzenlendiği tarihten itibaren onbeş (15) gün geçerlidir.",
        "> Bu form üzerindeki bilgilerin eksik veya hatalı olması durumunda formu düzenleyen kurum sorumludur.",
        "> Formun ön ve arka yüzü tek sayfada olmalıdır.",
        "> Merkez teşkilatlarıimza sirkülerini her yılın ocak ayının son gününe kadar 81 İl Emniyet Müdürlüğüne",
        "    göndermeleri gerekmektedir.",
        "> Taşra teşkilatında görev yapan personel için, hususi damgalı pasaport talep formunu imzalamaya yetkili",
        "    kılınan kişilerin imza sirkülerini her yılın ocak ayının son gününe kadar bulundukları İl Emniyet "
        "Müdürlüğüne",
        "    göndermeleri gerekmektedir.",
        "> Talep formu imzalamaya yetkili kılınan kişilerce imzalanmalı ve mühürlü olmalıdır.",
        "> Talep formunu imzalamaya yetkili kılınan kişinin değişmesi halinde derhal kurumun bulunduğu İl",
        "    Emniyet Müdürlüğüne gönderilecektir.",
        "> Müracat edecek kişi hangi İl Emniyet Müdürlüğünden müracat edecekse müracat edilecek İl Emniyet "
        "Müdürlüğüne",
        "    hitaben yazılmalıdır.",
        "> Hususi damgalı pasaport almış çalışan personelin kadro derecesinin değişmesi, başka bir kuruma geçmesi ve",
        "    eşlerinden boşanmaları durumunda kurum tarafından derhal pasaport aldıkları İl Emniyet Müdürlüğüne",
        "    bildirilecektir.",
        "> Bu form hükümlü ve tutuklular için doldurulmaz. (Eş ce Çocuklar Dahil)",
        "> Hususi damgalı pasaport almış personelden hükümlü veya tutuklanmış olan var ise derhal pasaport aldıkları",
        "    İl Emniyet Müdürlüğüne bildirilecektir.",
    };
  }
  // These run after the headings, so a list grown too long would overwrite the heading below it or
  // run on past the bold rows.
  for (int i = 0; i < documents.size(); ++i) p.put(documents_row + i, B, documents[i]);
  for (int i = 0; i < points.size(); ++i) p.put(points_row + i, B, points[i]);
  return book;
}

}  // namespace forms
