// The two outputs of the deferment proposal: the whole form and its table.
#include "forms/ast.h"
#include "platform/text/text_utils.h"
#include "frame/letter_rules.h"

namespace forms {

namespace {

using sheet::Edge;
using sheet::Range;

// Put before the values of the personal table, which keeps them off the vertical line at the left
// of their cell.
const QString blank = QStringLiteral(" ");

QString span(int r1, int c1, int r2, int c2) { return Range(r1, c1, r2, c2).address(); }

// Numbered from 1, as Range and Worksheet::set count columns; set_up takes 1 off to index its list
// of widths.
enum Col { A = 1, B, C, D, E, F, G, H, I, J, K };

// The layout both outputs share: page, window, rows, widths and font.
void set_up(sheet::Workbook& wb, const QString& height, const std::vector<sheet::Measure>& widths,
            const QString& font, int size) {
  wb.set_caption(QStringLiteral("ASKERLİK SEVK TEHİRİ"));
  sheet::Worksheet& ws = wb.sheet();
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().fit_pages_wide = ws.page().fit_pages_tall = 1;  // one form, one page
  ws.row_height(Range("1:60"), sheet::Measure(height));
  // The list needs eleven widths, A to K: column c reads widths[c - 1] with no check on its
  // length.
  for (int c = A; c <= K; ++c) ws.column_width(Range(1, c), widths[size_t(c - 1)]);
  ws.font_name(Range("A1:K65"), font);
  ws.font_size(Range("A1:K65"), size);
}

// The personal-data table, on rows 24 to 50 of the form or 2 to 27 of the letter table.
void personal_table(sheet::Worksheet& ws, const AstFields& f, bool letter) {
  // QHash::value gives an empty string for a name that is not in f, so a missing field prints as a
  // lone blank and raises no error.
  auto value = [&](const char* name) { return blank + f.value(QString::fromLatin1(name)); };
  auto clipped = [&](const char* name) { return blank + text::clip_blanks(f.value(QString::fromLatin1(name))); };
  // Rows up to 33 move up by 22 in the letter table, where the addressee takes two rows; the rest by 21.
  auto row = [&](int full) { return !letter ? full : full <= 33 ? full - 22 : full - 21; };
  // Rows are passed as numbers of the full form and turned by row(). In the letter table 24
  // becomes 2, 33 becomes 11, 35 becomes 14 and 48 becomes 27, which leaves rows 12 and 13 for the
  // addressee.
  auto put = [&](int full, int column, const QString& text) { ws.set(row(full), column, text); };
  auto bottom = [&](int full, int from = A) { ws.border(Range(row(full), from, row(full), K), Edge::Bottom); };
  auto left_over = [&](int column, int from, int to) { ws.border(Range(row(from), column, row(to), column), Edge::Left); };

  // The side lines must end where the table does: 27 is form row 48 moved up by 21, while the full
  // form goes on to row 50 for the remarks.
  const int first = row(24), last = letter ? 27 : 50;
  ws.border(Range(first, A, last, A), Edge::Left);
  ws.border(Range(first, K, last, K), Edge::Right);
  for (int c : {C, F, G}) left_over(c, 24, 27);
  ws.h_align(Range(first, C), sheet::HAlign::Left);
  ws.h_align(Range(first, F), sheet::HAlign::Left);
  ws.merge(Range(first, C, first, D));

  struct Identity {
    const char *caption, *field, *right_caption, *right_field;
  };
  const Identity identity[] = {{"T.C. Kimlik Num.", "TC_NUM", "Doğum Tarihi", "DOG_TAR"},
                               {"Adı ", "AD", "İl", "NUF_IL"},
                               {"Soyadı", "SOYAD", "İlçe", "NUF_ILC"},
                               {"Baba Adı", "BAB_ADI", "Köy/Mahalle", "KOY_MAH"}};
  for (int k = 0; k < 4; ++k) {
    put(24 + k, A, QString::fromUtf8(identity[k].caption));
    put(24 + k, C, value(identity[k].field));
    put(24 + k, F, QString::fromUtf8(identity[k].right_caption));
    put(24 + k, G, value(identity[k].right_field));
    bottom(24 + k);
  }
  const char* school[][3] = {{"Mezun", "Adı", "EG1"}, {"Olduğu", "Eğitim Seviyesi", "EG2"}, {"Okulun", "Mezuniyet Tarihi", "EG3"}};
  for (int k = 0; k < 3; ++k) {
    put(28 + k, A, QString::fromUtf8(school[k][0]));
    put(28 + k, B, QString::fromUtf8(school[k][1]));
    put(28 + k, D, value(school[k][2]));
    // The words in column A of these three rows read downwards as one caption, so the lines under
    // the first two start at B and only the third closes the block from A.
    bottom(28 + k, k < 2 ? B : A);
  }
  ws.border(Range(row(28), A, row(30), A), Edge::Right);
  left_over(D, 28, 30);
  put(31, A, QStringLiteral("Sevk Tehiriyle İlgili Kanun Maddesi"));
  put(31, E, value("KAN_MAD"));
  put(32, A, QStringLiteral("Teklif Türü"));
  put(32, E, value("EKONU"));
  left_over(E, 31, 32);
  bottom(31);
  bottom(32);
  put(33, A, QStringLiteral("T e k l i f  Y a p ı l a n  M a k a m"));
  ws.merge(Range(row(33), A, row(33), K));
  ws.h_align(Range(row(33), A), sheet::HAlign::Center);
  bottom(33);
  const QString region = QStringLiteral("  ................ Askeralma Bölge Başkanlığı");
  // The addressee is the one part laid out differently: two rows, 12 and 13, in the letter table
  // and a single row 34 in the form. The row numbers here are therefore the real ones and do not
  // go through row().
  if (letter) {
    ws.set(12, A, QStringLiteral("MSB Askeralma Dairesi Başkanlığı"));
    ws.set(13, A, QStringLiteral("ANKARA"));
    ws.set(13, F, region);
    ws.border(Range(12, F, 13, F), Edge::Left);
    ws.border(Range(13, A, 13, K), Edge::Bottom);
  } else {
    ws.set(34, A, QStringLiteral("MSB Askeralma Dairesi Başkanlığı / ANKARA"));
    ws.set(34, F, region);
    ws.border(Range(34, F), Edge::Left);
    ws.border(Range(34, A, 34, K), Edge::Bottom);
  }
  const char* reasons[][2] = {{"Teklif Nedeni", "TEK_NED"}, {"Uzatma Nedeni", "UZA_NED"}, {"İptal Nedeni", "IPT_NED"}};
  for (int k = 0; k < 3; ++k) {
    put(35 + k, A, QString::fromUtf8(reasons[k][0]));
    put(35 + k, C, clipped(reasons[k][1]));
    bottom(35 + k);
  }
  // One line covers the three reason rows and the two institution rows below them, because all
  // five have their second column at C.
  left_over(C, 35, 39);
  put(38, A, QStringLiteral("Lisansüstü Eğitim"));
  put(38, C, QStringLiteral("Adı"));
  put(38, E, value("KUR_ADI"));
  // The caption in A continues on row 39, so this line starts at C and does not cut it in two.
  bottom(38, C);
  put(39, A, QStringLiteral("Yaptığı Kurumun"));
  put(39, C, QStringLiteral("Bulunduğu İlçe/İl/Ülke"));
  put(39, E, value("KUR_IL"));
  bottom(39);
  left_over(E, 38, 44);
  put(40, A, QStringLiteral("Tıpta Uzmanlık Branşı"));
  put(40, E, value("ABD_ADI"));
  // Rows 41 and 43 get a caption only; no field is written beside them.
  put(41, A, QStringLiteral("TUS Dönemi/YUS Dönemi"));
  put(42, A, QStringLiteral("Eğitime Başladığı Tarih"));
  put(42, E, value("EGI_BAS_TAR"));
  put(43, A, QStringLiteral("Sevk Tehirinin Yapılacağı Tarih"));
  put(44, A, QStringLiteral("Varsa Önceki MSB Yazısının Tarih/Sayısı"));
  put(44, E, clipped("VARSA"));
  for (int r = 40; r <= 44; ++r) bottom(r);
  put(45, A, QStringLiteral("İkamet Adresi ve Tel Num."));
  put(45, E, clipped("IKA_ADR"));
  put(46, E, clipped("TEL_NUM"));
  // No line is drawn under row 45, so the address and the telephone below it share one box. The
  // permanent address has the same two rows, with the second left empty.
  bottom(46);
  put(47, A, QStringLiteral("Sabit Adresi ve Tel Num."));
  put(47, E, clipped("MRN_ADR"));
  bottom(48);
  // Only the full form has the remarks rows. The letter table must stop at row 27, the end of
  // ast_table_range.
  if (!letter) {
    ws.set(49, A, QStringLiteral("Açıklama"));
    ws.border(Range(50, A, 50, K), Edge::Bottom);
  }
}

}  // namespace

const QStringList& ast_output_fields() {
  // Built once, on the first call. A field newly read by either output belongs here too, since
  // this list is what tells a caller which fields to supply.
  static const QStringList names = [] {
    QStringList n{"ESAYI", "EKONU", "NER1", "NER2", "OAD", "OUNVAN", "PAD", "PUNVAN", "TC_NUM", "AD", "SOYAD",
                  "BAB_ADI", "DOG_TAR", "NUF_IL", "NUF_ILC", "KOY_MAH", "EG1", "EG2", "EG3", "KAN_MAD", "TEK_NED",
                  "UZA_NED", "IPT_NED", "KUR_ADI", "KUR_IL", "ABD_ADI", "EGI_BAS_TAR", "VARSA", "IKA_ADR", "TEL_NUM",
                  "MRN_ADR"};
    // Adds the six initialling pairs, UN1 and AD1 to UN6 and AD6, which the form reads by the same
    // numbering.
    for (int k = 1; k <= 6; ++k) n << QStringLiteral("UN%1").arg(k) << QStringLiteral("AD%1").arg(k);
    return n;
  }();
  return names;
}

// Fills the page from top to bottom: heading, number and subject, addressee, request, signature,
// personal table and initials. The kind changes only the wording of the request; the subject and
// the reasons come from f as they stand.
sheet::Workbook ast_proposal_form(const AstFields& f, int kind, int year) {
  sheet::Workbook wb;
  set_up(wb, QStringLiteral("14"), {"10", "5", "10", "9,7", "10", "12,2", "9,5", "6,5", 5, 5, 5},
         QStringLiteral("Tahoma"), 10);
  sheet::Worksheet& ws = wb.sheet();
  auto get = [&](const char* name) { return f.value(QString::fromLatin1(name)); };
  auto centred_line = [&](int row, const QString& text) {
    ws.set(row, A, text);
    ws.merge(span(row, A, row, K));
    ws.h_align(Range(row, A), sheet::HAlign::Center);
  };
  centred_line(3, QStringLiteral("LİSANSÜSTÜ EĞİTİM YAPANLAR İÇİN SEVK TEHİRİ TEKLİF FORMU"));
  ws.bold(Range(3, A));
  centred_line(5, QStringLiteral("VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ"));
  centred_line(6, QStringLiteral("NORVEST"));
  ws.set(7, A, QStringLiteral("EVRAK NUMARASI "));
  ws.set(7, C, QStringLiteral(": ") + text::clip_blanks(get("ESAYI")));
  ws.set(8, A, QStringLiteral("KONU  "));
  ws.set(8, C, QStringLiteral(": ") + text::clip_blanks(get("EKONU")));
  centred_line(10, text::clip_blanks(get("NER1")));
  centred_line(11, text::clip_blanks(get("NER2")));
  ws.set(13, A, QStringLiteral("İLGİ : Milli Savunma Bakanlığı Sevk Tehiri İşlemleri Yönetmeliği."));
  ws.merge(span(13, A, 13, K));
  // The sentence runs on into row 16, whose ending fits both wordings. Kinds 1 and 2 both ask for
  // a deferral; only 3 asks for a cancellation.
  ws.set(15, B, QStringLiteral("Aşağıda bilgileri yazılı personelin, ilgili Yönetmelik esaslarına göre, askerlik hizmetine ") +
                    (kind == 3 ? QStringLiteral("sevkin iptal") : QStringLiteral("sevkinin tehir")));
  ws.set(16, A, QStringLiteral("edilmesini arz ederim."));
  ws.merge(span(16, A, 16, K));
  ws.set(21, G, get("OAD"));
  ws.set(22, G, get("OUNVAN"));
  ws.h_align(Range(21, G), sheet::HAlign::Center);
  ws.h_align(Range(22, G), sheet::HAlign::Center);
  // This is the top line of the personal table, which starts on row 24 and draws only its sides
  // and the lines below its rows.
  ws.border(Range(23, A, 23, K), Edge::Bottom);
  personal_table(ws, f, false);
  ws.set(52, G, get("PAD"));
  ws.set(53, G, get("PUNVAN"));
  // Moves on only when a line is written, so a gap in the titles leaves no empty row: with only
  // UN1 and UN3 filled they land on rows 54 and 55. Six titles end at row 59, inside the 60 rows
  // given a height.
  int row = 54;
  for (int k = 1; k <= 6; ++k) {
    const QString title = f.value(QStringLiteral("UN%1").arg(k));
    // The title decides: a name in ADk whose UNk is blank is left out with it.
    if (text::clip_blanks(title).isEmpty()) continue;
    ws.set(row, A, QStringLiteral(".../.../") + QString::number(year) + QStringLiteral("  ") + title);
    ws.set(row, E, f.value(QStringLiteral("AD%1").arg(k)));
    ++row;
  }
  return wb;
}

sheet::Workbook ast_letter_table(const AstFields& f) {
  sheet::Workbook wb;
  set_up(wb, QStringLiteral("10"), {"9", "4,5", "9", "8,7", "9", "11,2", "8,5", 6, "4,6", "4,6", "4,6"},
         QStringLiteral("Calibri"), 8);
  // Stands in for the top line of the table, as row 23 does in the full form.
  wb.sheet().border(Range("A1:K1"), Edge::Bottom);
  personal_table(wb.sheet(), f, true);
  return wb;
}

}  // namespace forms
