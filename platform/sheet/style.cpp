/*
 * Translates the numeric codes of the spreadsheet program into the sheet types, and keeps a
 * workbook's distinct formats and strings under small ids. The translators answer nullopt for a
 * code they do not know, which leaves the reaction to the caller. StyleTable gives out ids in
 * order of arrival: a Style is looked up by hash in intern, a string by a search through the list
 * in intern_string, and the id then serves as the index for reading it back.
 */
#include "platform/sheet/style.h"

#include <QHash>

namespace sheet {

std::optional<HAlign> h_align_from_code(int code) {
  switch (code) {
    case 1: return HAlign::General;
    case 2:
    case -4131: return HAlign::Left;
    case 3:
    case -4108: return HAlign::Center;
    case 4:
    case -4152: return HAlign::Right;
    case 5: return HAlign::Fill;
    case 6:
    case -4130: return HAlign::Justify;
    case 7: return HAlign::CenterAcross;
    case -4117: return HAlign::Distributed;
    default: return std::nullopt;
  }
}

// The small codes differ from the horizontal ones: 1 is top here but general there, 2 is centre
// here but left there. The codes -4108, -4130 and -4117 mean the same in both.
std::optional<VAlign> v_align_from_code(int code) {
  switch (code) {
    case 1:
    case -4160: return VAlign::Top;
    case 2:
    case -4108: return VAlign::Center;
    case 3:
    case -4107: return VAlign::Bottom;
    case 4:
    case -4130: return VAlign::Justify;
    case -4117: return VAlign::Distributed;
    default: return std::nullopt;
  }
}

std::optional<Edge> edge_from_index(int index) {
  switch (index) {
    case 7: return Edge::Left;
    case 8: return Edge::Top;
    case 9: return Edge::Bottom;
    case 10: return Edge::Right;
    case 11: return Edge::InsideVertical;
    case 12: return Edge::InsideHorizontal;
    default: return std::nullopt;
  }
}

std::optional<LineStyle> line_style_from_code(int code) {
  switch (code) {
    case 1: return LineStyle::Continuous;
    case -4115: return LineStyle::Dash;
    case -4118: return LineStyle::Dot;
    case 4: return LineStyle::DashDot;
    case 5: return LineStyle::DashDotDot;
    case -4119: return LineStyle::Double;
    case 13: return LineStyle::SlantDashDot;
    // No line is a known setting and gives a value; nullopt is kept for unknown codes.
    case -4142: return LineStyle::None;
    default: return std::nullopt;
  }
}

std::optional<Weight> weight_from_code(int code) {
  switch (code) {
    case 1: return Weight::Hairline;
    case 2: return Weight::Thin;
    case -4138: return Weight::Medium;
    case 4: return Weight::Thick;
    default: return std::nullopt;
  }
}

std::optional<Underline> underline_from_code(int code) {
  switch (code) {
    case 0:
    case -4142: return Underline::None;
    case 1:
    case 2: return Underline::Single;
    case -4119: return Underline::Double;
    case 4: return Underline::SingleAccounting;
    case 5: return Underline::DoubleAccounting;
    default: return std::nullopt;
  }
}

std::optional<std::uint32_t> palette_color(int index) {
  static constexpr std::uint32_t palette[56] = {
      0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,  // 1-8
      0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,  // 9-16
      0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,  // 17-24
      0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,  // 25-32
      0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,  // 33-40
      0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,  // 41-48
      0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,  // 49-56
  };
  // Indexes count from 1: index 3 reads palette[2], 0xFF0000. 0 and 57 are turned away before the
  // array is touched.
  if (index < 1 || index > 56) return std::nullopt;
  return palette[index - 1];
}

StyleTable::StyleTable() {
  // The empty string and the default Style take position 0 of their lists, so that 0 means the
  // default in both.
  strings_.append(QString());
  intern(Style{});
}

std::uint32_t StyleTable::intern(const Style& s) {
  auto it = ids_.find(s);
  if (it != ids_.end()) return it->second;
  // The id is the position the style is about to take, so it is read before push_back.
  auto id = static_cast<std::uint32_t>(styles_.size());
  styles_.push_back(s);
  ids_.emplace(s, id);
  return id;
}

std::uint16_t StyleTable::intern_string(const QString& s) {
  if (s.isEmpty()) return 0;
  qsizetype i = strings_.indexOf(s);
  if (i < 0) {
    i = strings_.size();
    strings_.append(s);
  }
  return static_cast<std::uint16_t>(i);
}

std::size_t StyleTable::Hash::operator()(const Style& s) const {
  // Edge colours are left out of the hash; styles that differ only there collide and are told
  // apart by operator==.
  std::size_t h = qHashMulti(0, s.font_name, s.number_format, s.font_size, s.font_color, s.fill_color, s.bold,
                             s.italic, int(s.underline), int(s.h_align), int(s.v_align), s.wrap);
  for (const auto& e : s.edges) h = qHashMulti(h, int(e.style), int(e.weight));
  return h;
}

}  // namespace sheet
