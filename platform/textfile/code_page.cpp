#include "platform/textfile/code_page.h"

#include <array>

namespace textfile {

namespace {

// 0x80-0x9F; undefined positions hold their own value.
constexpr std::array<char16_t, 32> high_controls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,  // 98
};

// Where the code page departs from Latin-1 above 0x9F.
struct Turkish {
  unsigned char byte;
  char16_t latin1;
  char16_t letter;
};
constexpr Turkish turkish[] = {
    {0xD0, 0x00D0, 0x011E},  // Ğ for Ð
    {0xDD, 0x00DD, 0x0130},  // İ for Ý
    {0xDE, 0x00DE, 0x015E},  // Ş for Þ
    {0xF0, 0x00F0, 0x011F},  // ğ for ð
    {0xFD, 0x00FD, 0x0131},  // ı for ý
    {0xFE, 0x00FE, 0x015F},  // ş for þ
};

constexpr std::array<char16_t, 256> make_decode_table() {
  std::array<char16_t, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = char16_t(b);
  for (int b = 0; b < 32; ++b) t[0x80 + b] = high_controls[b];
  for (const auto& x : turkish) t[x.byte] = x.letter;
  return t;
}
constexpr auto decode_table = make_decode_table();

// The byte of each Latin-1 character, -1 where the code page has none: an export encodes
// every character of every line.
constexpr std::array<short, 256> make_latin1_bytes() {
  std::array<short, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = short(c);
  for (int c = 0x80; c < 0xA0; ++c) t[c] = -1;
  for (const auto& x : turkish) t[x.latin1] = -1;  // Ð Ý Þ ð ý þ have no place
  for (int b = 0x80; b < 0xA0; ++b)
    if (high_controls[b - 0x80] == b) t[b] = short(b);  // the undefined bytes stand for themselves
  return t;
}
constexpr auto latin1_bytes = make_latin1_bytes();

int byte_of(char16_t c) {
  if (c < 0x100 && latin1_bytes[c] >= 0) return latin1_bytes[c];
  // Few characters of our texts fall outside Latin-1; a scan is enough.
  for (int b = 0x80; b < 0x100; ++b)
    if (decode_table[b] == c) return b;
  return -1;
}

}  // namespace

void append_1254(QStringView text, QByteArray& out, qsizetype* unmapped) {
  // Text made only of the code page's own characters is its own composed form
  // (the page holds no combining mark), so most lines need no normalizing.
  const qsizetype start = out.size();
  out.resize(start + text.size());
  char* direct = out.data() + start;
  qsizetype i = 0;
  for (; i < text.size(); ++i) {
    const int b = byte_of(text[i].unicode());
    if (b < 0) break;
    direct[i] = char(b);
  }
  if (i == text.size()) {
    if (unmapped) *unmapped = 0;
    return;
  }
  out.truncate(start);
  const QString composed = text.toString().normalized(QString::NormalizationForm_C);
  out.reserve(start + composed.size());
  qsizetype missing = 0;
  for (qsizetype k = 0; k < composed.size(); ++k) {
    const QChar c = composed.at(k);
    const int b = byte_of(c.unicode());
    if (b >= 0) {
      out.append(char(b));
      continue;
    }
    // A character outside the basic plane is one character, not two.
    if (c.isHighSurrogate() && k + 1 < composed.size() && composed.at(k + 1).isLowSurrogate()) ++k;
    out.append(unmapped_byte);
    ++missing;
  }
  if (unmapped) *unmapped = missing;
}

QByteArray encode_1254(QStringView text, qsizetype* unmapped) {
  QByteArray out;
  append_1254(text, out, unmapped);
  return out;
}

QString decode_1254(QByteArrayView bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* p = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) p[i] = QChar(decode_table[static_cast<unsigned char>(bytes[i])]);
  return out;
}

}  // namespace textfile
