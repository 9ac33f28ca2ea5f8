#include "config/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace textcodec {

QString fromWindows1252(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QByteArray toWindows1252(QStringView text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

} // namespace textcodec
