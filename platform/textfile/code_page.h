#pragma once
// Code page 1254 (Turkish Windows), the encoding of every text file the
// program writes or reads. Our own table rather than the platform's
// converter: not every Qt build carries one, and exports must come out
// byte for byte the same everywhere.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace textfile {

// The byte written for a character the code page lacks.
inline constexpr char unmapped_byte = '?';

// Text to code page 1254. The text is composed first (I + combining dot
// above becomes İ); each character that is still not in the code page
// becomes unmapped_byte and is counted in *unmapped when given.
QByteArray encode_1254(QStringView text, qsizetype* unmapped = nullptr);
// The same, put after what out holds (a file's lines encoded into one buffer).
void append_1254(QStringView text, QByteArray& out, qsizetype* unmapped = nullptr);

// Code page 1254 to text. The five bytes the code page leaves undefined
// (81 8D 8E 8F 90 9D 9E) come back as the control characters of the same
// value, so a file read and written again keeps its bytes.
QString decode_1254(QByteArrayView bytes);

}  // namespace textfile
