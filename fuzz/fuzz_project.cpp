// Fuzzes the project file reader: accepted files round-trip through save and open, refused ones
// give short problems and no work.

#include "FuzzSupport.h"
#include "core/files/RoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::require(checkProjectFileProperties(fuzz::bytesOf(data, size), fuzz::shippedDevices()));
    return 0;
}
