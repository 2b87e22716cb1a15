// The paged sheet of the cadre registers: a title block of four rows on top of
// every page (or of every department), post rows with a frame of lines, page
// breaks every 20 or 50 rows and the last page filled up with numbered rows,
// so the printed register has room for posts filled in by hand.
#include <functional>

#include "reports/lists/cadre_registers.h"
#include "platform/text/pictures.h"

namespace lists {

namespace {

using sheet::Edge;
using sheet::HAlign;
using sheet::Measure;
using sheet::Range;
using sheet::Worksheet;

const QString university = QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ");
// Column numbers count from 1, as the sheet's do, so A is 1 and M is 13.
constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8, I = 9, J = 10, K = 11, L = 12, M = 13;

// What sets the three registers apart, filled in by register_sheet; write() does the rest alike
// for each. title_block and cells have to be set, while formats may stay empty.
struct Layout {
  int last_column = M;
  std::vector<Measure> widths;
  double left_margin = 0;
  bool centre_vertically = false;
  QString caption;
  int font_rows = 0;  // the rows beyond the list's that the house font covers
  Measure post_height = 0, filler_height = 0;
  int page_rows = 0;  // 0: no page breaks
  int fill_to = 0;    // the last page filled up to this many rows; 0: not
  // True leaves out the block at the top of the sheet; the heading rows then bring one each.
  bool block_per_heading = false;
  std::vector<int> left_edges;  // the post rows' columns with a line on their left
  std::function<void(Worksheet&, int first_row, const RegisterRow* heading)> title_block;
  std::function<void(Worksheet&, int r)> formats;
  std::function<void(Worksheet&, int r, const RegisterRow& row)> cells;
};

// A blank text leaves its cell untouched rather than storing spaces; other texts go in untrimmed.
void text(Worksheet& ws, int r, int c, const QString& t) {
  if (!t.trimmed().isEmpty()) ws.set(r, c, t);
}

void left_edges(Worksheet& ws, int r, std::initializer_list<int> columns) {
  for (int c : columns) ws.border(Range(r, c), Edge::Left);
}

void heading_texts(Worksheet& ws, int r, std::initializer_list<std::pair<int, const char*>> texts) {
  for (const auto& [c, t] : texts) ws.set(r, c, QString::fromUtf8(t));
}

// The frame of a post row or a filler: its number, lines and height.
void post_frame(const Layout& l, Worksheet& ws, int r, int n, const Measure& height) {
  // Formats come before any value of the row, so a cell marked as text is so before write() calls
  // cells to fill it.
  if (l.formats) l.formats(ws, r);
  ws.font_size(Range(r, A), 8);
  ws.bold(Range(r, A));
  for (int c : l.left_edges) ws.border(Range(r, c), Edge::Left);
  ws.border(Range(r, l.last_column), Edge::Right);
  ws.row_height(r, height);
  ws.set(r, A, n);
  ws.border(Range(r, A, r, l.last_column), Edge::Bottom);
  ws.border_weight(Range(r, A, r, l.last_column), Edge::Bottom, sheet::Weight::Hairline);
  ws.select(Range(r, A));
}

// Walks the rows once, with r as the last row used, on_page as the posts since the last page break
// and n as the running number. n goes on across pages and departments; on_page starts again after
// each break.
sheet::Workbook write(const Layout& l, const std::vector<RegisterRow>& rows) {
  sheet::Workbook book;
  Worksheet& ws = book.sheet();
  const int covered = int(rows.size()) + l.font_rows;
  auto house_font = [&](int from, int to) {
    const Range r(from, A, to, l.last_column);
    ws.font_name(r, QStringLiteral("Tahoma"));
    ws.font_size(r, 7);
  };
  house_font(1, covered);
  sheet::PageSetup& page = ws.page();
  page.orientation = sheet::Orientation::Portrait;
  page.top_margin = page.bottom_margin = page.right_margin = 0;
  page.left_margin = l.left_margin;
  page.center_vertically = l.centre_vertically;
  book.set_caption(l.caption);
  ws.show_gridlines(false);
  for (size_t c = 0; c < l.widths.size(); ++c) ws.column_width(Range(1, int(c) + 1), l.widths[c]);

  // Title blocks and long lists reach past the rows the house font was set on: those rows get it first.
  int r = 0;
  // Hands out the next count rows and returns the first. With 125 rows covered and 124 used,
  // asking for 4 sets the font on 126 to 128 and returns 125. The font has to go on before the
  // caller sets sizes of its own, or it would undo them.
  auto next_rows = [&](int count) {
    if (r + count > covered) house_font(std::max(r + 1, covered + 1), r + count);
    const int first = r + 1;
    r += count;
    return first;
  };
  int on_page = 0, n = 0;
  if (!l.block_per_heading) l.title_block(ws, next_rows(4), nullptr);
  for (const RegisterRow& row : rows) {
    // A blank row uses neither a sheet row nor a number.
    if (row.kind == RegisterRow::Kind::blank) continue;
    if (row.kind == RegisterRow::Kind::heading) {
      // Headings get their block whatever block_per_heading says, and its four rows do not count
      // towards on_page.
      l.title_block(ws, next_rows(4), &row);
      continue;
    }
    const int at = next_rows(1);
    post_frame(l, ws, at, ++n, l.post_height);
    l.cells(ws, at, row);
    // With page_rows 0 the count is never raised, so there are no breaks and on_page stays 0.
    if (l.page_rows > 0 && ++on_page == l.page_rows) {
      // r + 1 is the first row of the block drawn next, so the break falls above it. A list that
      // ends on a full page still opens another: 40 posts at 20 a page give a third page, with its
      // title block and the fillers 41 to 60.
      ws.page_break_before(r + 1);
      l.title_block(ws, next_rows(4), nullptr);
      on_page = 0;
    }
  }
  // 45 posts at 20 a page leave 5 on the last one, so 15 fillers follow, numbered 46 to 60. With
  // 20 or more posts on the last page, or fill_to 0, the loop does not run.
  for (int k = 1; k <= l.fill_to - on_page; ++k) post_frame(l, ws, next_rows(1), n + k, l.filler_height);
  return book;
}

}  // namespace

// Picks the layout for kind and hands the rows to write(). The two academic title blocks hold fill
// by reference, which works because write() calls them before this function returns.
sheet::Workbook register_sheet(Register kind, const RegisterFill& fill, Spacing spacing, const QString& unit_name,
                               const QDate& today) {
  const bool large = spacing == Spacing::large;
  Layout l;
  l.caption = unit_name.trimmed();
  switch (kind) {
    case Register::akddef:
      l.last_column = M;
      l.widths = {"4", "3,6", 2, 11, 8, 13, 18, 2, "6,5", 2, "6,5", 2, "6,5"};
      l.left_margin = 30;
      l.centre_vertically = true;
      l.caption += QStringLiteral(" BİRİMİNDE ÇALIŞAN AKADEMİK PERSONELLER");
      l.font_rows = 120;
      l.post_height = large ? Measure("37,50") : Measure("13");
      l.filler_height = large ? Measure("35") : Measure("13");
      // Small spacing breaks at 50 posts but fill_to is still 20, so a last page of 12 posts gets
      // 8 fillers and one of 30 gets none.
      l.page_rows = large ? 20 : 50;
      l.fill_to = 20;
      l.left_edges = {A, B, C, D, E, F, G, H, J, L};
      l.title_block = [&fill](Worksheet& ws, int f, const RegisterRow*) {
        ws.row_height(Range(f, A, f + 3, A), "17,75");
        ws.bold(Range(f, A, f + 3, M));
        text(ws, f, B, fill.level1);
        ws.set(f, F, university);
        text(ws, f + 1, B, fill.level2);
        ws.set(f + 1, F, QStringLiteral("AKADEMİK DEFTER"));
        text(ws, f + 2, B, fill.level3);
        ws.border(Range(f + 2, A, f + 2, M), Edge::Bottom);
        // The same columns as l.left_edges, so the vertical lines run on from the heading into the
        // post rows.
        left_edges(ws, f + 3, {A, B, C, D, E, F, G, H, J, L});
        ws.border(Range(f + 3, M), Edge::Right);
        heading_texts(ws, f + 3, {{B, "SİCİL"}, {C, "KD"}, {D, "UNVANI"}, {E, "DAYANAK"}, {F, "KİMDEN AÇILDI"},
                                  {G, "AD-SOYAD"}, {I, "EME"}, {K, "KAZ"}, {M, "ODE"}});
        ws.border(Range(f + 3, A, f + 3, M), Edge::Bottom);
      };
      l.formats = [](Worksheet& ws, int r) {
        // @ is the spreadsheet format for text, which keeps an entry such as 05 as typed.
        for (int c : {H, J, L}) ws.number_format(Range(r, c), QStringLiteral("@"));
        for (int c : {I, K, M}) ws.h_align(Range(r, c), HAlign::Right);
        ws.wrap(Range(r, E, r, G));
      };
      l.cells = [](Worksheet& ws, int r, const RegisterRow& w) {
        // Number 0 leaves the cell empty, while KAD_DER is written even when it is 0.
        if (w.SIC_NUM != 0) ws.set(r, B, w.SIC_NUM);
        ws.set(r, C, w.KAD_DER);
        const std::pair<int, const QString*> texts[] = {{D, &w.UNV_ADI}, {E, &w.DAYANAK}, {F, &w.KIM_ACI},
                                                        {G, &w.AD_SOY},  {H, &w.EME},     {I, &w.EME_TAR},
                                                        {J, &w.KAZ},     {K, &w.KAZ_TAR}, {L, &w.ODE},
                                                        {M, &w.ODE_TAR}};
        for (const auto& [c, t] : texts) text(ws, r, c, *t);
      };
      break;
    // No page_rows and no fill_to here: there are neither breaks nor fillers, and each heading row
    // starts a block. Posts ahead of the first heading would stand without a title.
    case Register::akddeftu:
      l.last_column = L;
      l.widths = {"4", "3,6", 2, 11, 26, 16, 2, 7, 2, 7, 2, 7};
      l.left_margin = 1;
      l.centre_vertically = true;
      l.caption += QStringLiteral(" BİRİMİNDE ÇALIŞAN AKADEMİK PERSONELLER");
      l.font_rows = 120;
      l.post_height = large ? Measure("37,50") : Measure("13");
      l.block_per_heading = true;
      l.left_edges = {A, B, C, D, E, F, G, I, K};
      l.title_block = [&fill](Worksheet& ws, int f, const RegisterRow* heading) {
        ws.row_height(Range(f, A, f + 3, A), "17,75");
        ws.bold(Range(f, A, f + 3, L));
        text(ws, f, B, fill.level1);
        ws.set(f, F, university);
        // A heading row carries its two lines in UNV_ADI and AD_SOY, the fields that hold title
        // and name in a post row.
        if (heading) text(ws, f + 1, B, heading->UNV_ADI);
        ws.set(f + 1, F, QStringLiteral("AKADEMİK DEFTER"));
        if (heading) text(ws, f + 2, B, heading->AD_SOY);
        ws.merge(Range(f + 2, K, f + 2, L));
        ws.h_align(Range(f + 2, L), HAlign::Right);
        ws.border(Range(f + 2, A, f + 2, L), Edge::Bottom);
        left_edges(ws, f + 3, {A, B, C, D, E, F, G, I, K});
        ws.border(Range(f + 3, L), Edge::Right);
        heading_texts(ws, f + 3, {{B, "SİCİL"}, {C, "KD"}, {D, "UNVANI"}, {E, "KİMDEN AÇILDI"}, {F, "AD-SOYAD"},
                                  {H, "EME"}, {J, "KAZ"}, {L, "ODE"}});
        ws.border(Range(f + 3, A, f + 3, L), Edge::Bottom);
      };
      l.formats = [](Worksheet& ws, int r) {
        for (int c : {I, K}) ws.number_format(Range(r, c), QStringLiteral("@"));
        for (int c : {H, J, L}) ws.h_align(Range(r, c), HAlign::Right);
      };
      l.cells = [](Worksheet& ws, int r, const RegisterRow& w) {
        // Takes the registry number from the text field SIC, not from SIC_NUM as the other two
        // registers do, and leaves KAD_DER out when it is 0.
        text(ws, r, B, w.SIC);
        if (w.KAD_DER != 0) ws.set(r, C, w.KAD_DER);
        const std::pair<int, const QString*> texts[] = {{D, &w.UNV_ADI}, {E, &w.KIM_ACI}, {F, &w.AD_SOY},
                                                        {G, &w.EME},     {H, &w.EME_TAR}, {I, &w.KAZ},
                                                        {J, &w.KAZ_TAR}, {K, &w.ODE},     {L, &w.ODE_TAR}};
        for (const auto& [c, t] : texts) text(ws, r, c, *t);
      };
      break;
    case Register::idadef:
      l.last_column = M;
      l.widths = {3, 4, 2, 3, 12, 16, 3, 7, 3, 7, 3, 7, 18};
      l.left_margin = 30;
      l.caption += QStringLiteral(" BİRİMİNDE ÇALIŞAN İDARİ PERSONELLER");
      l.font_rows = 40;
      l.post_height = l.filler_height = large ? 35 : 13;
      l.page_rows = large ? 20 : 50;
      l.fill_to = 20;
      l.left_edges = {A, B, C, D, E, F, G, I, K, M};
      // The line is put together once and held by value, so each page repeats the same unit name
      // and date.
      l.title_block = [line = unit_name.trimmed() + QStringLiteral("  ( ") + text::day_month_year(today) + QStringLiteral(" )")](
                          Worksheet& ws, int f, const RegisterRow*) {
        // Size 8 replaces the house font's 7, which next_rows or the first pass has already set on
        // these rows.
        ws.font_size(Range(f, A, f + 2, L), 8);
        ws.bold(Range(f, A, f + 2, L));
        const std::pair<int, QString> titles[] = {{f, university}, {f + 1, QStringLiteral("İDARİ PERSONEL DEFTERİ")}};
        for (const auto& [r, t] : titles) {
          ws.row_height(r, "17,75");
          ws.merge(Range(r, A, r, L));
          ws.h_align(Range(r, A, r, L), HAlign::Center);
          ws.set(r, A, t);
        }
        ws.set(f + 2, A, line);
        ws.border(Range(f + 2, A, f + 2, M), Edge::Bottom);
        ws.row_height(f + 3, "17,75");
        left_edges(ws, f + 3, {A, B, C, D, E, F, G, I, K, M});
        ws.border(Range(f + 3, M), Edge::Right);
        heading_texts(ws, f + 3, {{B, "SİCİL"}, {C, "KD"}, {D, "SNF"}, {E, "UNVANI"}, {F, "AD-SOYAD"}});
        const std::pair<int, const char*> tracks[] = {{G, "EME"}, {I, "KAZ"}, {K, "ODE"}};
        for (const auto& [c, t] : tracks) {
          ws.merge(Range(f + 3, c, f + 3, c + 1));
          ws.h_align(Range(f + 3, c, f + 3, c + 1), HAlign::Center);
          ws.set(f + 3, c, QString::fromUtf8(t));
        }
        ws.h_align(Range(f + 3, M), HAlign::Left);
        ws.set(f + 3, M, QStringLiteral("KİMDEN AÇILDI"));
        ws.border(Range(f + 3, A, f + 3, M), Edge::Bottom);
      };
      l.formats = [](Worksheet& ws, int r) {
        ws.number_format(Range(r, G, r, L), QStringLiteral("@"));
        for (int c : {I, K}) ws.h_align(Range(r, c), HAlign::Right);
        ws.h_align(Range(r, M), HAlign::Left);
        ws.h_align(Range(r, C, r, D), HAlign::Center);
      };
      l.cells = [](Worksheet& ws, int r, const RegisterRow& w) {
        if (w.SIC_NUM != 0) ws.set(r, B, w.SIC_NUM);
        ws.set(r, C, w.KAD_DER);
        const std::pair<int, const QString*> texts[] = {{D, &w.SIN_ADI}, {E, &w.UNV_ADI}, {F, &w.AD_SOY},
                                                        {G, &w.EME},     {H, &w.EME_TAR}, {I, &w.KAZ},
                                                        {J, &w.KAZ_TAR}, {K, &w.ODE},     {L, &w.ODE_TAR},
                                                        {M, &w.KIM_ACI}};
        for (const auto& [c, t] : texts) text(ws, r, c, *t);
      };
      break;
  }
  return write(l, fill.rows);
}

}  // namespace lists
