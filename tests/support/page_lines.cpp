/*
 * Turns a page's positioned texts into printed rows by sorting them and merging, in one pass,
 * those that share a rounded baseline.
 */
#include "tests/support/page_lines.h"

#include <algorithm>
#include <cmath>

#include "tests/support/page_texts.h"

namespace testing_support {

QStringList page_lines(const report::Pages& pages, int index) {
  std::vector<PageText> texts = page_texts(pages, index);
  std::sort(texts.begin(), texts.end(), [](const PageText& a, const PageText& b) {
    // Baselines are compared rounded, so y 99.8 and 100.4 both count as 100 and x alone orders
    // them.
    const long ya = std::lround(a.at.y()), yb = std::lround(b.at.y());
    return ya != yb ? ya < yb : a.at.x() < b.at.x();
  });
  QStringList out;
  long y = -1;
  for (const PageText& t : texts) {
    if (t.text.trimmed().isEmpty()) continue;
    const long ty = std::lround(t.at.y());
    // The isEmpty test covers a first baseline that rounds to -1, where back() would have no line
    // to extend.
    if (out.isEmpty() || ty != y) out << t.text;
    else out.back() += QStringLiteral(" | ") + t.text;
    y = ty;
  }
  return out;
}

QStringList all_page_lines(const report::Pages& pages) {
  QStringList out;
  for (int p = 0; p < pages.count(); ++p) out += page_lines(pages, p);
  return out;
}

}  // namespace testing_support
