#pragma once
// Code 39 barcodes, encoded by zint: the bars of a symbol in the symbol's own
// units, so a report item can spread them over any rectangle and any printer.
#include <QString>
#include <vector>

namespace report {

struct Bar {
  double start = 0;  // from the left edge of the first bar
  double width = 0;
};

struct Bars {
  std::vector<Bar> bars;  // left to right
  double width = 0;       // from the first bar's left edge to the last one's right edge
  QString error;          // zint's reason when the text cannot be encoded
};

// The Code 39 symbol of `text`, start and stop characters included, no check
// character and no printed text.
Bars code39_bars(const QString& text);

}  // namespace report
