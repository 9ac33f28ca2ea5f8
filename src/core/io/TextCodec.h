#pragma once

#include <QByteArray>
#include <QString>

// Every file the program reads or writes is 8-bit Windows-1252 text.
namespace textcodec {
QString fromWindows1252(QByteArrayView bytes);
QByteArray toWindows1252(QStringView text);
// Not text at all: a NUL byte, or more than one byte in a hundred (at least one) that is a
// control character other than tab, line feed and carriage return, or that Windows-1252 leaves
// undefined. A picture or a PDF is told so before any line of it is parsed, while a text file
// with a stray damaged byte still gets its problems listed line by line.
bool looksBinary(QByteArrayView bytes);
} // namespace textcodec
