/*
 * Has zint encode the text, then turns the rectangles of its vector image into bars sorted from
 * left to right and shifted so that the first one starts at 0.
 */
#include "platform/report/barcode.h"

#include <zint.h>

#include <algorithm>
#include <memory>

namespace report {

Bars code39_bars(const QString& text) {
  Bars out;
  const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
  if (!symbol) {
    out.error = QStringLiteral("zint");
    return out;
  }
  symbol->symbology = BARCODE_CODE39;
  symbol->show_hrt = 0;
  const QByteArray data = text.toLatin1();
  const int rc = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
  // Codes below ZINT_ERROR are warnings, and the symbol is still used.
  if (rc >= ZINT_ERROR || ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector) {
    out.error = QString::fromLatin1(symbol->errtxt);
    return out;
  }
  // Start values beyond any real position, so the first rectangle replaces both.
  double left = 1e300, right = -1e300;
  for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next) {
    out.bars.push_back({r->x, r->width});
    left = std::min(left, double(r->x));
    right = std::max(right, double(r->x) + r->width);
  }
  // Without bars the width stays 0 instead of being computed from those start values.
  if (out.bars.empty()) return out;
  std::sort(out.bars.begin(), out.bars.end(), [](const Bar& a, const Bar& b) { return a.start < b.start; });
  for (Bar& b : out.bars) b.start -= left;
  out.width = right - left;
  return out;
}

}  // namespace report
