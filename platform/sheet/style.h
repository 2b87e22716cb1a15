#pragma once
// Cell formats as the screens set them one property at a time, and the codes of
// the spreadsheet program that the screens were written against (alignments
// -4108/-4152, border indexes 7..12, line styles and weights, the 56-colour palette).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace sheet {

enum class HAlign : std::uint8_t { General, Left, Center, Right, Fill, Justify, CenterAcross, Distributed };
enum class VAlign : std::uint8_t { Bottom, Top, Center, Justify, Distributed };
enum class Underline : std::uint8_t { None, Single, Double, SingleAccounting, DoubleAccounting };
// The sides a border operation addresses on a range; the inside lines run between its cells.
enum class Edge : std::uint8_t { Left, Top, Bottom, Right, InsideVertical, InsideHorizontal };
enum class LineStyle : std::uint8_t { None, Continuous, Dash, Dot, DashDot, DashDotDot, Double, SlantDashDot };
enum class Weight : std::uint8_t { Hairline, Thin, Medium, Thick };

// The program's codes: 1 general, -4131 or 2 left, -4108 or 3 centre, -4152 or 4 right, ...
std::optional<HAlign> h_align_from_code(int code);
// -4160 or 1 top, -4108 or 2 centre, -4107 or 3 bottom, -4130 justify, -4117 distributed.
std::optional<VAlign> v_align_from_code(int code);
// Border index 7 left, 8 top, 9 bottom, 10 right, 11 inside vertical, 12 inside horizontal.
std::optional<Edge> edge_from_index(int index);
// 1 continuous, -4115 dash, -4118 dot, 4 dash-dot, 5 dash-dot-dot, -4119 double, 13 slant, -4142 none.
std::optional<LineStyle> line_style_from_code(int code);
// 1 hairline, 2 thin, -4138 medium, 4 thick.
std::optional<Weight> weight_from_code(int code);
// Font.Underline: 2 (or 1) single, -4119 double, 4 and 5 accounting, -4142 (or 0) none.
std::optional<Underline> underline_from_code(int code);

// The RGB value (0xRRGGBB) of a colour index 1..56 of the classic palette.
std::optional<std::uint32_t> palette_color(int index);

// One edge of one cell. The style and the weight are set separately, as the
// program sets Borders(n).LineStyle and Borders(n).Weight; a weight given to an
// edge without a line draws a continuous line of that weight.
inline constexpr std::uint32_t no_color = 0xFFFFFFFFu;

struct EdgeLine {
  LineStyle style = LineStyle::None;
  Weight weight = Weight::Thin;
  std::uint32_t color = no_color;  // RGB; automatic when no_color
  bool operator==(const EdgeLine&) const = default;
};

// The complete format of a cell; a default-constructed Style is the sheet's default.
struct Style {
  std::uint16_t font_name = 0;      // index into StyleTable::strings, 0 = default font
  std::uint16_t number_format = 0;  // index into StyleTable::strings, 0 = General
  float font_size = 0;              // points, 0 = default size
  std::uint32_t font_color = no_color;
  std::uint32_t fill_color = no_color;
  bool bold = false;
  bool italic = false;
  Underline underline = Underline::None;
  HAlign h_align = HAlign::General;
  VAlign v_align = VAlign::Bottom;
  bool wrap = false;
  std::array<EdgeLine, 4> edges{};  // left, top, bottom, right

  bool operator==(const Style&) const = default;
};

// The distinct formats of a workbook. Cells hold an id; id 0 is the default
// format. Equal property sets share one id, so the writer makes one format each.
class StyleTable {
 public:
  StyleTable();
  std::uint32_t intern(const Style& s);
  const Style& at(std::uint32_t id) const { return styles_[id]; }
  std::size_t size() const { return styles_.size(); }
  std::uint16_t intern_string(const QString& s);
  const QString& string(std::uint16_t id) const { return strings_[id]; }

 private:
  struct Hash {
    std::size_t operator()(const Style& s) const;
  };
  std::vector<Style> styles_;
  std::unordered_map<Style, std::uint32_t, Hash> ids_;
  QStringList strings_;
};

}  // namespace sheet
