#pragma once
// The lines of printed lists read back: the texts of each baseline of a page,
// left to right, joined by " | ", top to bottom.
#include <QStringList>

#include "platform/report/pages.h"

namespace testing_support {

QStringList page_lines(const report::Pages& pages, int index);
// Every page's lines, one page after the other.
QStringList all_page_lines(const report::Pages& pages);

}  // namespace testing_support
