#pragma once
// The texts a composed page draws, with where each is drawn: a page read back
// for its words and their places.
#include <QPicture>
#include <QPointF>
#include <QString>
#include <vector>

namespace testing_support {

struct DrawnText {
  QString text;
  QPointF at;  // the start of the text's base line, in the picture's own units
};

// In the order the page draws them.
std::vector<DrawnText> drawn_texts(const QPicture& page);
// The text drawn with its base line inside [top, bottom] and its start within
// `slack` of x (empty when none is), and all of them joined by blanks.
QString text_near(const std::vector<DrawnText>& texts, double x, double top, double bottom, double slack = 1e9);

}  // namespace testing_support
