// The approval sheets "PERSONEL HAREKETLERİ ONAYI": two row tables on the
// decree-sheet writer. Both share the head, the grade table, the wording and
// the explanation block; they differ in the status rows, the order of the
// footer lines and the signature block.
#include <QDate>
#include <deque>
#include <string>

#include "decrees/decree_sheet.h"
#include "platform/text/text_utils.h"
#include "decrees/ykar_calc.h"
#include "platform/text/pictures.h"

namespace decrees {

namespace {

using I = const DecreeSheetInput&;
using F = SheetFormat;
using Y = schema::Ykar;

// Ranges built from a row number live as long as the layouts that use them.
const char* rows_of(const char* pattern, int row) {
  // The format steps hold bare pointers into these strings. A deque leaves its elements in place
  // when it grows at the end, where a vector would move them and leave the pointers dangling.
  // arg() fills every %1 of the pattern, so "A%1:K%1" with row 5 gives "A5:K5". Nothing is ever
  // removed, which stays bounded because each layout is built once.
  static std::deque<std::string> kept;
  kept.push_back(QString::fromLatin1(pattern).arg(row).toStdString());
  return kept.back().c_str();
}
SheetFormatStep at(F kind, const char* pattern, int row) { return {kind, rows_of(pattern, row)}; }
// One column from row `from` to row `to`.
SheetFormatStep down(F kind, char column, int from, int to) {
  // Kept in a deque for the same reason as in rows_of. Column E from 18 to 19 gives "E18:E19".
  static std::deque<std::string> kept;
  kept.push_back(QStringLiteral("%1%2:%1%3").arg(QLatin1Char(column)).arg(from).arg(to).toStdString());
  return {kind, kept.back().c_str()};
}

SheetCell text(int column, const char* t) {
  // The text is converted once, while the layout is built; the cell then returns the same value
  // for every decree.
  const QString s = QString::fromUtf8(t);
  return {column, [s](I) { return sheet::CellValue(s); }};
}
// " " + the column's text, trailing blanks cut.
SheetCell spaced(int column, QString Y::*field) {
  // Captures a pointer to the member, not a value: the layout is shared, and the decree is read
  // only when the cell is asked for its value. A blank column still gives one space.
  return {column, [field](I in) { return sheet::CellValue(u' ' + text::clip_white(in.decree.*field)); }};
}
SheetCell plain(int column, QString Y::*field) {
  return {column, [field](I in) { return sheet::CellValue(text::clip_white(in.decree.*field)); }};
}
SheetCell number(int column, qint64 Y::*field) {
  // Passed on as a number, not as text, so a zero is written as a zero. The overload for double
  // below does the same; the type of the member picks between them.
  return {column, [field](I in) { return sheet::CellValue(in.decree.*field); }};
}
SheetCell number(int column, double Y::*field) {
  return {column, [field](I in) { return sheet::CellValue(in.decree.*field); }};
}
SheetCell day(int column, QDate Y::*field) {
  return {column, [field](I in) {
            const QDate d = in.decree.*field;
            // Written as text in the form's day/month/year picture, not as a date value.
            return sheet::CellValue(text::day_month_year(d));
          }};
}
SheetCell login(int column, QString DecreeSheetInput::*field) {
  // Taken from the input itself rather than from its decree, and not clipped.
  return {column, [field](I in) { return sheet::CellValue(in.*field); }};
}
SheetCell this_year(int column) {
  // Day and month stay dotted and only the year comes from the input: 2020 gives ".../.../2020".
  return {column, [](I in) { return sheet::CellValue(QStringLiteral(".../.../") + QString::number(in.year)); }};
}

auto filled(QString Y::*field) {
  // A condition for a whole row: true when the column holds more than blanks.
  return [field](I in) { return !text::clip_white(in.decree.*field).isEmpty(); };
}
auto distributed(QString Y::*field = nullptr) {
  // DAG1 decides for the whole distribution; with a field given, that column must be filled as
  // well. The null default is tested first, as a null member pointer must not be followed.
  return [field](I in) { return !text::clip_white(in.decree.DAG1).isEmpty() && (!field || !text::clip_white(in.decree.*field).isEmpty()); };
}

void add(std::vector<SheetRow>& to, std::vector<SheetRow> rows) {
  for (SheetRow& r : rows) to.push_back(std::move(r));
}

// Rows 2 to 9 and the education lines up to 13.
std::vector<SheetRow> head(bool tc_merged) {
  std::vector<SheetRow> rows;
  const char* titles[4] = {"T.C.", "VELMORA ÜNİVERSİTESİ", "Personel Daire Başkanlığı", "PERSONEL HAREKETLERİ ONAYI"};
  for (int r = 2; r <= 5; ++r) {
    // Row r takes title r - 2, so row 4 gets titles[2]. The loop bounds and the array's size must
    // change together.
    SheetRow row{r, {text(1, titles[r - 2])}, {at(F::merge, "A%1:K%1", r), at(F::center, "A%1:K%1", r)}};
    if (r == 5) row.formats.push_back({F::bottom, "A5:K5"});
    rows.push_back(std::move(row));
  }
  rows.push_back({6,
                  {text(1, " Adı Soyadı :  "), text(5, " Kurum Sicil No :  "), text(7, " TC Kimlik No : "),
                   text(9, " Doğum Yeri ve Tarihi :")},
                  {{F::left, "E6:E7"}, {F::left, "G6:G7"}, {F::left, "I6:I7"}}});
  // The values stand in the same columns as their headings in row 6: 1, 5, 7 and 9.
  SheetRow person{7,
                  {{1, [](I in) { return sheet::CellValue(u' ' + text::clip_white(in.decree.AD) + u' ' + text::clip_white(in.decree.SOY_AD)); }},
                   {5, [](I in) { return sheet::CellValue(u' ' + QString::number(in.decree.SIC_NUM)); }},
                   spaced(7, &Y::TC_NUM), spaced(9, &Y::DOG_YY)},
                  {{F::bottom, "A7:K7"}}};
  if (tc_merged) person.formats.insert(person.formats.begin(), {{F::merge, "G7:H7"}, {F::center, "G7"}});
  rows.push_back(std::move(person));
  rows.push_back({8, {text(1, " Yürürlülük Tarihi")}, {{F::bottom, "A8:K8"}}});
  rows.push_back({9, {text(1, " Öğrenim Durumu :"), plain(3, &Y::EGI_D1)}, {{F::merge, "A9:B9"}}});
  QString Y::*more[4] = {&Y::EGI_D2, &Y::EGI_D3, &Y::EGI_D4, &Y::EGI_D5};
  for (int i = 0; i < 4; ++i) rows.push_back({10 + i, {plain(3, more[i])}, {}, filled(more[i])});
  // The heading of the two states, under the last education line.
  rows.push_back({14,
                  {text(1, "ESKİ DURUMU"), text(7, "YENİ DURUMU")},
                  {{F::bottom, "A13:K13"}, {F::merge, "A14:E14"}, {F::left, "F14:F23"}, {F::left, "G14:G23"},
                   {F::merge, "G14:K14"}, {F::bold, "A14:K14"}, {F::center, "A14"}, {F::center, "G14"},
                   {F::bottom, "A14:K14"}}});
  return rows;
}

// A status row: merged A:E and G:K, centred.
SheetRow status(int r, SheetCell old_side, const char* label, SheetCell new_side, bool bottom, bool bold_label) {
  // Merging puts each side in its first cell, columns 1 and 7, leaving F free for the label;
  // centring then covers the whole row.
  SheetRow row{r, {std::move(old_side), text(6, label), std::move(new_side)},
               {at(F::merge, "A%1:E%1", r), at(F::merge, "G%1:K%1", r), at(F::center, "A%1:K%1", r)}};
  if (bold_label) row.formats.push_back(at(F::bold, "F%1", r));
  if (bottom) row.formats.push_back(at(F::bottom, "A%1:K%1", r));
  return row;
}
// status() needs a cell for both sides, so a row that has only a label passes this one.
SheetCell nothing(int column) { return text(column, ""); }

// The grade table from row g, the wording, the law article and the
// explanation lines; returns the rows and leaves the last explanation row's
// bottom line to the row after it.
std::vector<SheetRow> grades_and_wording(int g, bool academic) {
  // Takes rows g to g + 17: two heading rows, three grade rows, three single lines, the law
  // heading and article, and eight explanation lines. With g = 18 the last is row 35, so the
  // caller must go on at 36.
  std::vector<SheetRow> rows;
  SheetRow heads{g,
                 {text(1, "Kadro"), text(2, "Derece"), text(3, "Kademe"), text(4, "Ek"), plain(5, &Y::EACI),
                  text(6, "KADRO"), text(7, "Kadro"), text(8, "Derece"), text(9, "Kademe"), text(10, "Ek"),
                  plain(11, &Y::YACI)},
                 {}};
  if (academic) heads.formats.push_back(at(F::bold, "A%1:K%1", g));
  // Column lines over the two heading rows and the three grade rows, g to g + 4. F and G are
  // missing here because head() has already drawn theirs.
  for (char c : {'B', 'C', 'D', 'E', 'H', 'I', 'J', 'K'}) heads.formats.push_back(down(F::left, c, g, g + 4));
  // The headings in E and K span both heading rows, which is why the second row below has no cell
  // in columns 5 and 11.
  heads.formats.push_back(down(F::merge, 'E', g, g + 1));
  heads.formats.push_back(down(F::merge, 'K', g, g + 1));
  if (academic) {
    for (const char* c : {"E%1", "K%1"}) {
      heads.formats.push_back(at(F::center, c, g));
      heads.formats.push_back(at(F::wrap, c, g));
    }
    heads.formats.push_back(at(F::bold, "F%1", g));
  }
  heads.formats.push_back(at(F::center, "A%1:D%1", g));
  heads.formats.push_back(at(F::center, "F%1:J%1", g));
  rows.push_back(std::move(heads));

  SheetRow second{g + 1,
                  {text(1, "Derecesi"), text(4, "Gösterge"), text(6, "DER./KAD."), text(7, "Derecesi"),
                   text(10, "Gösterge")},
                  {}};
  // This assigns the whole list, so it must come before the push_backs or it would drop their
  // steps.
  if (academic) second.formats = {at(F::bold, "A%1:K%1", g + 1), at(F::bold, "F%1", g + 1)};
  second.formats.push_back(at(F::center, "A%1:K%1", g + 1));
  second.formats.push_back(at(F::bottom, "A%1:K%1", g + 1));
  rows.push_back(std::move(second));

  const char* labels[3] = {"Görev Aylığı", "K.H.A. ", "Emekli M."};
  // One pair per grade row, old side then new. The first pair is numeric and the other two are
  // text columns, hence the different builders.
  const SheetCell indicators[3][2] = {{number(4, &Y::ODEGOS_E), number(10, &Y::ODEGOS_Y)},
                                      {plain(4, &Y::KHAGOS_E), plain(10, &Y::KHAGOS_Y)},
                                      {plain(4, &Y::EMEGOS_E), plain(10, &Y::EMEGOS_Y)}};
  for (int i = 0; i < 3; ++i) {
    // labels, indicators and ykar_tracks are matched by index, so all three must keep the same
    // order. The cadre degrees EKD and YKD are the same in the three rows; the degree, step and
    // date come from the track.
    const YkarTrack& t = ykar_tracks[i];
    const int r = g + 2 + i;
    SheetRow row{r,
                 {number(1, &Y::EKD), number(2, t.old_degree), number(3, t.old_step), indicators[i][0],
                  day(5, t.old_date), text(6, labels[i]), number(7, &Y::YKD), number(8, t.new_degree),
                  number(9, t.new_step), indicators[i][1], day(11, t.new_date)},
                 {}};
    if (academic) row.formats.push_back(at(F::bold, "F%1", r));
    row.formats.push_back(at(F::center, "A%1:K%1", r));
    row.formats.push_back(at(F::bottom, "A%1:K%1", r));
    rows.push_back(std::move(row));
  }
  rows.push_back({g + 5, {text(1, " Ne Suretle Atandığı :"), spaced(3, &Y::SUR_ATA)}, {at(F::bottom, "A%1:K%1", g + 5)}});
  rows.push_back({g + 6, {text(1, " Kadro Kimden Açıldı :"), spaced(3, &Y::KIM_AC)}, {at(F::bottom, "A%1:K%1", g + 6)}});
  rows.push_back({g + 7,
                  {text(1, " Hitap Sebep Kodu :"),
                   {3,
                    [](I in) {
                      // Code 0 stands for no reason and leaves the cell empty. Otherwise code and
                      // name are joined: 12 with the name X gives " 12 - X".
                      if (in.decree.HIT_KOD == 0) return sheet::CellValue();
                      return sheet::CellValue(u' ' + QString::number(in.decree.HIT_KOD) + QStringLiteral(" - ") +
                                              in.HIT_ADI);
                    }}},
                  {at(F::bottom, "A%1:K%1", g + 7)}});
  rows.push_back({g + 8, {text(1, " DAYANAĞI")}, {at(F::bold, "A%1", g + 8)}});
  rows.push_back({g + 9, {spaced(1, &Y::KAN_MAD)}, {}});
  QString Y::*lines[8] = {&Y::ACI1, &Y::ACI2, &Y::ACI3, &Y::ACI4, &Y::ACI5, &Y::ACI6, &Y::ACI7, &Y::ACI8};
  for (int i = 0; i < 8; ++i)
    rows.push_back({g + 10 + i, {spaced(1, lines[i])}, {},
                    i == 0 ? std::function<bool(I)>() : std::function<bool(I)>(filled(lines[i]))});
  return rows;
}

// The distribution heading on row r and its three lines below; a blank first
// line leaves them all out, its heading row staying empty. The first line's
// row carries what only a distribution has: the heading's bold and, where
// asked, the bottom line under the last line.
std::vector<SheetRow> distribution(int r, bool every_line, bool bottom_line) {
  std::vector<SheetRow> rows;
  // The heading row itself has no condition. Only its cell goes empty, so the row is there with or
  // without a distribution.
  rows.push_back({r, {{1, [](I in) {
                         return text::clip_white(in.decree.DAG1).isEmpty() ? sheet::CellValue() : sheet::CellValue(" DAĞITIM");
                       }}},
                  {}});
  QString Y::*to[3] = {&Y::DAG1, &Y::DAG2, &Y::DAG3};
  QString Y::*info[3] = {&Y::BIL1, &Y::BIL2, &Y::BIL3};
  // With every_line, all three rows depend on DAG1 alone. Without it, the second and third also
  // need their own DAG column, so a filled BIL2 beside a blank DAG2 isn't printed.
  for (int i = 0; i < 3; ++i)
    rows.push_back({r + 1 + i, {spaced(1, to[i]), spaced(7, info[i])}, {},
                    distributed(every_line || i == 0 ? nullptr : to[i])});
  // rows[1] is the first distribution line, on sheet row r + 1, though its steps format rows r and
  // r + 3. Being conditional on DAG1, it takes both steps away when there is no distribution.
  rows[1].formats.push_back(at(F::bold, "A%1", r));
  if (bottom_line) rows[1].formats.push_back(at(F::bottom, "A%1:K%1", r + 3));
  return rows;
}

// Three signature blocks from row s: the right one under `signed_text`, the
// vice-rector's under "Uygun görüşle arz ederim.", the approving official's
// under "UYGUNDUR"; then the frame.
std::vector<SheetRow> signatures(int s, const char* signed_text, bool bold, QString DecreeSheetInput::*right_name,
                                 QString DecreeSheetInput::*right_title) {
  // Turns pairs of cell pattern and bold flag into format steps for row r: a centring for each
  // cell, and a bold step where the flag is set.
  auto centred = [](int r, std::vector<std::pair<const char*, bool>> cells) {
    std::vector<SheetFormatStep> f;
    for (auto [c, b] : cells) {
      f.push_back(at(F::center, c, r));
      if (b) f.push_back(at(F::bold, c, r));
    }
    return f;
  };
  // The blocks overlap in rows: column J uses s to s + 2, column B s + 2 to s + 6 and column F s +
  // 6 to s + 11, so rows s + 2 and s + 6 hold cells of two blocks. The last row has no cells and
  // only closes the frame: with s = 45 its sides run from row 6 to row 60.
  std::vector<SheetRow> rows = {
      {s, {text(10, signed_text)}, centred(s, {{"J%1", bold}})},
      {s + 1, {login(10, right_name)}, centred(s + 1, {{"J%1", false}})},
      {s + 2, {text(2, "Uygun görüşle arz ederim."), login(10, right_title)}, centred(s + 2, {{"B%1", false}, {"J%1", false}})},
      {s + 3, {this_year(2)}, centred(s + 3, {{"B%1", false}})},
      {s + 4, {text(2, signed_text)}, centred(s + 4, {{"B%1", bold}})},
      {s + 5, {login(2, &DecreeSheetInput::RYD_ADI)}, centred(s + 5, {{"B%1", false}})},
      {s + 6, {login(2, &DecreeSheetInput::RYD_UNV), text(6, signed_text)}, centred(s + 6, {{"B%1", false}, {"F%1", bold}})},
      {s + 7, {text(6, "UYGUNDUR")}, centred(s + 7, {{"F%1", false}})},
      {s + 8, {this_year(6)}, centred(s + 8, {{"F%1", false}})},
      {s + 10, {login(6, &DecreeSheetInput::POL_ADI)}, centred(s + 10, {{"F%1", false}})},
      {s + 11, {login(6, &DecreeSheetInput::POL_UNV)}, centred(s + 11, {{"F%1", false}})},
      {s + 15, {}, {at(F::left, "A6:A%1", s + 15), at(F::right, "K6:K%1", s + 15), at(F::bottom, "A%1:K%1", s + 15)}},
  };
  return rows;
}

// What both sheets share. The caller must still set the column widths and the rows.
SheetLayout base(const char* caption) {
  SheetLayout l;
  l.caption = QString::fromUtf8(caption);
  l.font_range = "A1:M50";
  l.height_range = "A1:G60";
  l.every_row_height = 14;
  l.logo = QStringLiteral("vlm90.jpg");
  l.logo_at = QPointF(70, 18);
  l.logo_width = l.logo_height = 50;
  return l;
}

SheetLayout build_academic() {
  SheetLayout l = base("AKADEMİK PERSONEL TERFİ DÖKÜMÜ");
  l.widths = {{"A", 7}, {"B", 7}, {"C", 6}, {"D", 7}, {"E", 10}, {"F", 12},
              {"G", 7}, {"H", 6}, {"I", 7}, {"J", 8}, {"K", 11}};
  l.rows = head(true);
  auto level = [](int column, int i) {
    // cadre_unit_texts holds the old unit in entries 0 to 2 and the new one in 3 to 5. The first
    // entry of each goes to row 15; levels() joins the other two, clipped, with a space for row
    // 16.
    return SheetCell{column, [i](I in) { return sheet::CellValue(in.cadre_unit_texts[size_t(i)]); }};
  };
  auto levels = [](int column, int from) {
    return SheetCell{column, [from](I in) {
                       return sheet::CellValue(text::clip_white(in.cadre_unit_texts[size_t(from)]) + u' ' +
                                               text::clip_white(in.cadre_unit_texts[size_t(from + 1)]));
                     }};
  };
  add(l.rows, {status(15, level(1, 0), "KADRO", level(7, 3), false, true),
               status(16, levels(1, 1), "YERİ", levels(7, 4), true, true),
               status(17, plain(1, &Y::EKADUNV), "KADRO UNVANI", plain(7, &Y::YKADUNV), true, false)});
  // The three status rows end at 17, so the grade table starts at 18 and its last row is 35, whose
  // bottom line the heading in row 36 draws.
  add(l.rows, grades_and_wording(18, true));
  add(l.rows, {{36, {text(1, " AÇIKLAMA")}, {{F::bottom, "A35:K35"}, {F::bold, "A36"}}},
               {37, {text(1, " Yukarıda adı, soyadı yazılı personele ilişkin karar örneği gönderilmiştir.")}, {}},
               {38, {spaced(1, &Y::ATA1)}, {{F::bottom, "A38:K38"}}}});
  // Takes rows 39 to 42. The bottom line under row 42 appears only with a distribution.
  add(l.rows, distribution(39, false, true));
  // ATA2 closes this sheet and ATA1 stands in row 38; the administrative sheet has them the other
  // way round.
  l.rows.push_back({43, {spaced(1, &Y::ATA2)}, {}});
  add(l.rows, signatures(45, "e-imzalıdır", true, &DecreeSheetInput::PDB_ADI, &DecreeSheetInput::PDB_UNV));
  return l;
}

SheetLayout build_administrative() {
  SheetLayout l = base("İDARİ PERSONEL DERECE TERFİSİ DÖKÜMÜ");
  l.widths = {{"A", 7}, {"B", 7}, {"C", 7}, {"D", 7}, {"E", 8}, {"F", 12},
              {"G", 7}, {"H", 7}, {"I", 7}, {"J", 7}, {"K", 8}};
  l.rows = head(false);
  SheetRow classes = status(15, plain(1, &Y::EKADUNV), "SINIFI", plain(7, &Y::YKADUNV), true, false);
  classes.formats.push_back({F::bold, "F15:F25"});  // the labels of the status and grade rows
  add(l.rows, {std::move(classes),
               status(16, plain(1, &Y::EKADBIR), "KADRO", plain(7, &Y::YKADBIR), false, false),
               status(17, nothing(1), "YERİ", nothing(7), true, false),
               status(18, plain(1, &Y::EKADUNV), "KADRO UNVANI", plain(7, &Y::YKADUNV), true, false)});
  // One status row more than on the academic sheet moves the grade table to 19 and the heading
  // after it to 37. The two sheets meet again at row 38, so the distribution and the signatures
  // start on the same rows in both.
  add(l.rows, grades_and_wording(19, false));
  add(l.rows, {{37, {text(1, " AÇIKLAMA")}, {{F::bottom, "A36:K36"}, {F::bold, "A37"}}},
               {38, {spaced(1, &Y::ATA2)}, {{F::bottom, "A38:K38"}}}});
  // Here a filled DAG1 brings all three lines, blank ones included. The bottom line is left to row
  // 43, which has no condition, so it is drawn either way.
  add(l.rows, distribution(39, true, false));
  // The bottom line of the distribution, or of the empty row in its place.
  l.rows.push_back({43, {spaced(1, &Y::ATA1)}, {{F::bottom, "A42:K42"}}});
  add(l.rows, signatures(45, "eimzalıdır", false, &DecreeSheetInput::PGEN_ADI, &DecreeSheetInput::PGEN_UNV));
  return l;
}

}  // namespace

const SheetLayout& academic_approval_layout() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and the range strings are made once.
  static const SheetLayout layout = build_academic();
  return layout;
}

const SheetLayout& administrative_approval_layout() {
  static const SheetLayout layout = build_administrative();
  return layout;
}

sheet::Workbook approval_sheet(bool administrative, const DecreeSheetInput& in) {
  // The two layouts differ only in their content; the same writer fills either from the input.
  return write_decree_sheet(administrative ? administrative_approval_layout() : academic_approval_layout(), in);
}

QString approval_sheet_file_name(const QString& prefix, const schema::Ykar& decree) {
  // Prefix, registry number, a dash and KNUM: "onay" with 1234 and 5 gives "onay1234-5". No
  // extension is added here.
  return prefix + QString::number(decree.SIC_NUM) + u'-' + QString::number(decree.KNUM);
}

}  // namespace decrees
