#include "core/io/TextCodec.h"

#include <array>

namespace textcodec {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 … 0x9F. The five bytes it leaves undefined
// (81, 8D, 8F, 90, 9D) map to the C1 controls of the same number, as Windows maps them, so
// every byte reads and writes back unchanged. A table is also far cheaper than setting up a
// converter for every file.
constexpr std::array<char16_t, 32> High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (size_t i = 0; i < High.size(); ++i)
        if (High[i] == c)
            return char(0x80 + i);
    return '?';
}

// The length of the well-formed UTF-8 sequence of two to four bytes at i, or 0.
qsizetype utf8SequenceLength(QByteArrayView bytes, qsizetype i)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const qsizetype n = lead >= 0xC2 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
    if (n == 0 || i + n > bytes.size())
        return 0;
    for (qsizetype k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
            return 0;
    return n;
}

} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = (u >= 0x80 && u < 0xA0) ? High[u - 0x80] : char16_t(u);
    }
    return text;
}

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text)
        *out++ = encodeOne(c.unicode());
    return bytes;
}

bool looksBinary(QByteArrayView bytes)
{
    qsizetype strange = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto u = static_cast<unsigned char>(bytes[i]);
        if (u == 0)
            return true;
        // A character written in UTF-8 (a full-width digit EF BC 90, say) may hold a byte that
        // Windows-1252 leaves undefined; it is text all the same.
        if (const qsizetype n = utf8SequenceLength(bytes, i); n > 1) {
            i += n - 1;
            continue;
        }
        const bool control = (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7F;
        const bool undefined = u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
        if (control || undefined)
            ++strange;
    }
    return strange > 0 && strange * 100 > bytes.size();
}

} // namespace textcodec
