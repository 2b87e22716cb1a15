#pragma once
// The texts of a composed report page and where they stand, for tests that read
// a printed form back: each text item the page draws, with its baseline start
// in thousandths of an inch from the paper's top left corner.
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/pages.h"

namespace testing_support {

struct PageText {
  QString text;
  QPointF at;
  double points = 0;  // the font's size in points
};

std::vector<PageText> page_texts(const report::Pages& pages, int index = 0);
// The filled shapes the page draws (filled boxes, barcode bars) as their bounding
// rectangles, in the same unit.
std::vector<QRectF> page_filled_rects(const report::Pages& pages, int index = 0);
// The lines the page draws (rules), in the same unit.
std::vector<QLineF> page_rules(const report::Pages& pages, int index = 0);
// The first text equal to `text`; nullptr when the page has none.
const PageText* find_text(const std::vector<PageText>& texts, const QString& text);
// The texts with their baseline inside [top, bottom] and their start within
// `slack` of x, joined by blanks (empty when none is).
QString text_near(const std::vector<PageText>& texts, double x, double top, double bottom, double slack = 1e9);

// The other texts on the baseline of the first text equal to `caption`, left
// to right; empty when the page has no such text.
std::vector<PageText> texts_beside(const std::vector<PageText>& texts, const QString& caption);
QStringList row_texts(const std::vector<PageText>& texts, const QString& caption);
// The other texts on the baseline of `anchor`, left to right.
std::vector<PageText> texts_on_line(const std::vector<PageText>& texts, const PageText& anchor);

}  // namespace testing_support
