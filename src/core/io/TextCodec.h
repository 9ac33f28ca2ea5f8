#pragma once

#include <QByteArray>
#include <QString>

// Every file the program reads or writes is 8-bit Windows-1252 text.
namespace textcodec {
QString fromWindows1252(QByteArrayView bytes);
QByteArray toWindows1252(QStringView text);
} // namespace textcodec
