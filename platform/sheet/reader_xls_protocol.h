#pragma once
// What the .xls reader's child program writes on its standard output: a
// header (magic, the ReadError as a number, a detail text), then one record per
// cell that holds a value (row, column, kind, the value), ended by row 0.
#include <QDataStream>
#include <QtGlobal>

namespace sheet::xls_protocol {

inline constexpr quint32 magic = 0x50584C53;  // "PXLS"
inline constexpr QDataStream::Version stream_version = QDataStream::Qt_6_0;
inline constexpr quint8 number = 1;
inline constexpr quint8 text = 2;
// Details of ReadError::TooLarge.
inline constexpr const char* too_many_rows = "rows";
inline constexpr const char* too_many_cells = "cells";

}  // namespace sheet::xls_protocol
