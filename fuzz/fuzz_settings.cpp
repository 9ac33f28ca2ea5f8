// Fuzzes the settings file reader with the import: accepted files round-trip through the project
// file and through export and import, refused ones give short problems and no work.

#include "FuzzSupport.h"
#include "core/files/RoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::require(checkSettingsFileProperties(fuzz::bytesOf(data, size), fuzz::shippedDevices()));
    return 0;
}
