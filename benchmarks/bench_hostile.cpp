// Reading input no real file looks like: it must cost time and memory in proportion to its
// size, never more.

#include "core/config/IniFile.h"
#include "core/files/ProjectFile.h"

#include <benchmark/benchmark.h>

namespace {

DeviceCatalog oneDevice()
{
    DeviceCatalog catalog;
    tDevices d = defaultProfile();
    catalog.add(QStringLiteral("VL60_RGBW"), QStringLiteral("040123450001"), d);
    return catalog;
}

// A project file whose one scene line carries about state.range(0) MB of surplus items.
void BM_ProjectFileHugeLine(benchmark::State &state)
{
    QByteArray bytes = "VL60_RGBW\r\n254,127,50,30,60,20,90,4,1\r\n0,1,2,3,4,5,6,7,8,9,10,0,25,0";
    bytes += QByteArray(",1").repeated(state.range(0) * 512 * 1024);
    bytes += "\r\n";
    const DeviceCatalog catalog = oneDevice();
    for (auto _ : state) {
        auto read = ReadProjectFile(bytes, QStringLiteral("huge.lmt"), catalog);
        benchmark::DoNotOptimize(read.value);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ProjectFileHugeLine)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

// The device list of a configuration that names state.range(0) devices without sections.
void BM_DeviceListWithoutSections(benchmark::State &state)
{
    QByteArray text = "[Devices]\r\n";
    for (int i = 0; i < state.range(0); ++i)
        text += "Device" + QByteArray::number(i) + "=040123450001\r\n";
    for (auto _ : state) {
        const DeviceCatalog catalog = DeviceCatalog::fromIni(IniFile::fromBytes(text));
        benchmark::DoNotOptimize(catalog.entries().size());
    }
}
BENCHMARK(BM_DeviceListWithoutSections)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
