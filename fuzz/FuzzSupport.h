#pragma once

#include "core/config/DeviceCatalog.h"
#include "core/work/Work.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace fuzz {

// The input as bytes, without a copy.
inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The devices of the shipped configuration file, read once.
inline const DeviceCatalog &shippedDevices()
{
    static const DeviceCatalog catalog = [] {
        DeviceCatalog c =
            DeviceCatalog::fromFile(QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"));
        if (c.loadProblem() || c.entries().empty()) {
            std::fprintf(stderr, "the shipped configuration file cannot be read\n");
            std::abort();
        }
        return c;
    }();
    return catalog;
}

// A broken property is a finding: say which and stop, so that libFuzzer keeps the input.
inline void require(const std::optional<QString> &broken)
{
    if (!broken)
        return;
    std::fprintf(stderr, "property broken: %s\n", broken->toLocal8Bit().constData());
    std::abort();
}

} // namespace fuzz
