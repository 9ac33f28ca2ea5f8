// Fuzzes the configuration reader: the device catalogue of any file, and its write-read round trip.

#include "FuzzSupport.h"
#include "core/files/RoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::require(checkConfigurationProperties(fuzz::bytesOf(data, size)));
    return 0;
}
