/*
 * Turns cell values, column names, addresses and measures into text and back. An address is parsed
 * into four numbers, which then pass through the numeric Range constructor, so ordering and limits
 * are settled in one place. Bad input raises no exception: it comes back as 0, an empty text, an
 * invalid range or an empty optional, and callers have to look.
 */
#include "platform/sheet/cell.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace sheet {

QString CellValue::text() const {
  if (const auto* t = text_ptr()) return *t;
  if (const auto* n = number_ptr()) {
    double v = *n;
    // The bound keeps the cast within qint64. From 1e15 up, the 'g' form below takes over and
    // gives "1e+15"; its 15 digits also turn 0.1 + 0.2 into "0.3".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
  }
  return {};
}

double CellValue::number() const {
  if (const auto* n = number_ptr()) return *n;
  if (const auto* t = text_ptr()) {
    QString s = t->trimmed();
    // Each comma becomes a point, so "2,5" gives 2.5, while "1.234,5" becomes "1.234.5" and gives
    // 0.
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double v = QLocale::c().toDouble(s, &ok);
    return ok && std::isfinite(v) ? v : 0.0;
  }
  return 0.0;
}

QString column_letters(int column) {
  if (column < 1 || column > max_columns) return {};
  QString s;
  while (column > 0) {
    // The letters have no zero digit, hence the minus 1: 28 gives B, then 27 / 26 = 1 gives A, so
    // "AB".
    int d = (column - 1) % 26;
    s.prepend(QChar(u'A' + d));
    column = (column - 1) / 26;
  }
  return s;
}

int column_number(QStringView letters) {
  // Three letters reach at most 18278, so the sum cannot overflow; the check at the end cuts it at
  // 16384, "XFD".
  if (letters.isEmpty() || letters.size() > 3) return 0;
  int n = 0;
  for (QChar ch : letters) {
    char16_t c = ch.unicode();
    if (c >= u'a' && c <= u'z') c = c - u'a' + u'A';
    if (c < u'A' || c > u'Z') return 0;
    n = n * 26 + (c - u'A' + 1);
  }
  return n <= max_columns ? n : 0;
}

namespace {

// "B12" (with optional "$" marks) into row and column; false when it is not a cell.
bool parse_cell(QStringView s, int* row, int* column) {
  qsizetype i = 0;
  if (i < s.size() && s[i] == u'$') ++i;
  qsizetype letters_start = i;
  while (i < s.size() && s[i].isLetter() && s[i].unicode() < 128) ++i;
  int c = column_number(s.mid(letters_start, i - letters_start));
  if (i < s.size() && s[i] == u'$') ++i;
  if (c == 0 || i == s.size()) return false;
  int r = 0;
  for (; i < s.size(); ++i) {
    if (!s[i].isDigit() || s[i].unicode() >= 128) return false;
    r = r * 10 + s[i].digitValue();
    // Checked at every digit, so a long run of digits stops here before the int can overflow.
    if (r > max_rows) return false;
  }
  // Refuses "A0". The outputs are written only after every check has passed.
  if (r < 1) return false;
  *row = r;
  *column = c;
  return true;
}

}  // namespace

Range::Range(int first_row, int first_column, int last_row, int last_column)
    : r1_(std::min(first_row, last_row)),
      c1_(std::min(first_column, last_column)),
      r2_(std::max(first_row, last_row)),
      c2_(std::max(first_column, last_column)) {
  valid_ = r1_ >= 1 && c1_ >= 1 && r2_ <= max_rows && c2_ <= max_columns;
  // The text is kept only for an invalid range. Equality compares it too, so a valid range must
  // leave it empty to equal another over the same cells.
  if (!valid_) text_ = QStringLiteral("R%1C%2:R%3C%4").arg(first_row).arg(first_column).arg(last_row).arg(last_column);
}

Range::Range(const QString& address) : text_(address) {
  QStringView s = QStringView(address).trimmed();
  qsizetype colon = s.indexOf(u':');
  int r1, c1, r2, c2;
  auto all_digits = [](QStringView v) {
    return !v.isEmpty() && std::all_of(v.begin(), v.end(), [](QChar ch) { return ch.unicode() >= u'0' && ch.unicode() <= u'9'; });
  };
  if (colon > 0 && all_digits(s.left(colon)) && all_digits(s.mid(colon + 1))) {
    // Whole rows, "1:80".
    bool ok1, ok2;
    r1 = s.left(colon).toInt(&ok1);
    r2 = s.mid(colon + 1).toInt(&ok2);
    valid_ = ok1 && ok2 && r1 >= 1 && r2 >= 1 && r1 <= max_rows && r2 <= max_rows;
    c1 = 1;
    c2 = max_columns;
  } else if (colon > 0 && column_number(s.left(colon)) && column_number(s.mid(colon + 1))) {
    // Whole columns, "A:C".
    c1 = column_number(s.left(colon));
    c2 = column_number(s.mid(colon + 1));
    r1 = 1;
    r2 = max_rows;
    valid_ = true;
  } else if (colon < 0) {
    valid_ = parse_cell(s, &r1, &c1);
    r2 = r1;
    c2 = c1;
  } else {
    // Mixed forms such as "A:3" land here and fail, since each side must be a full cell.
    valid_ = parse_cell(s.left(colon), &r1, &c1) && parse_cell(s.mid(colon + 1), &r2, &c2);
  }
  // An invalid range keeps its text and zero corners. A valid one is rebuilt from numbers, so
  // "F3:B3" becomes B3:F3 and the typed text is dropped.
  if (!valid_) return;
  *this = Range(r1, c1, r2, c2);
}

QString Range::address() const {
  if (!valid_) return text_;
  QString a = column_letters(c1_) + QString::number(r1_);
  // Whole rows and columns come out as corner cells: "A:C" gives "A1:C1048576".
  if (single_cell()) return a;
  return a + QLatin1Char(':') + column_letters(c2_) + QString::number(r2_);
}

std::optional<double> measure(QStringView text) {
  QString s = text.trimmed().toString();
  s.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  double v = QLocale::c().toDouble(s, &ok);
  // Zero is a valid measure; an empty, unreadable or negative text gives no value, so callers can
  // tell "0" from a mistake.
  if (!ok || !std::isfinite(v) || v < 0) return std::nullopt;
  return v;
}

}  // namespace sheet
