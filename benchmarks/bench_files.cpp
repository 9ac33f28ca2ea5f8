// Export and import of the settings file with three sequences of 100 scenes each.

#include "core/files/ProjectFile.h"
#include "core/files/SettingsFileReader.h"
#include "core/files/SettingsFileWriter.h"

#include <benchmark/benchmark.h>

namespace {

tDevices profile()
{
    tDevices d;
    d.DeviceName = QStringLiteral("VL60_RGBW");
    const QString gtin = QStringLiteral("040123450001");
    for (int i = 0; i < 6; ++i) {
        d.GTIN[size_t(i)] = gtin.mid(2 * i, 2);
        d.GTIN_ADDR[size_t(i)] = QStringLiteral("00F%1").arg(i);
    }
    d.RGB = 1;
    d.FW = 0x23;
    d.FluxConst = 1;
    const QString zero = QStringLiteral("00");
    QString *hh[] = {&d.FW_addr_HH,
                     &d.Feature_Word_Addr_HH,
                     &d.PON_Level_W1_Addr_HH,
                     &d.PON_Level_W2_Addr_HH,
                     &d.Red_Level1_W1_Addr_HH,
                     &d.Red_Level1_W2_Addr_HH,
                     &d.Red_Level2_W1_Addr_HH,
                     &d.Red_Level2_W2_Addr_HH,
                     &d.TimeA_Addr_HH,
                     &d.TimeB_Addr_HH,
                     &d.TimeC_Addr_HH,
                     &d.TimeD_Addr_HH,
                     &d.Assignment_Addr_HH};
    QString *ll[] = {&d.FW_addr_LL,
                     &d.Feature_Word_Addr_LL,
                     &d.PON_Level_W1_Addr_LL,
                     &d.PON_Level_W2_Addr_LL,
                     &d.Red_Level1_W1_Addr_LL,
                     &d.Red_Level1_W2_Addr_LL,
                     &d.Red_Level2_W1_Addr_LL,
                     &d.Red_Level2_W2_Addr_LL,
                     &d.TimeA_Addr_LL,
                     &d.TimeB_Addr_LL,
                     &d.TimeC_Addr_LL,
                     &d.TimeD_Addr_LL,
                     &d.Assignment_Addr_LL};
    for (size_t i = 0; i < std::size(hh); ++i) {
        *hh[i] = zero;
        *ll[i] = QStringLiteral("%1").arg(0x10 + int(i), 2, 16, QLatin1Char('0')).toUpper();
    }
    d.extMem1_Addr_HH = QStringLiteral("10");
    d.extMem2_Addr_HH = QStringLiteral("20");
    d.extMem3_Addr_HH = QStringLiteral("30");
    d.extMem1_Addr_LL = d.extMem2_Addr_LL = d.extMem3_Addr_LL = zero;
    d.Feature_Word_Preset = 1;
    d.Standard_PONLevel = 254;
    return d;
}

Work fullWork(const tDevices &d)
{
    Work w = NewWork(d);
    w.Assign = 0x39;
    for (int k = 0; k < 3; ++k) {
        QList<TScene> scenes;
        for (int n = 0; n < 100; ++n) {
            TScene s;
            s.RedLower = s.RedUpper = (n * 7 + k) % 255;
            s.GreenLower = (n * 13) % 255;
            s.GreenUpper = (n * 17) % 255;
            s.BlueLower = s.BlueUpper = (n * 3) % 255;
            s.White = s.WhiteAux = n;
            s.FadeStep = n;
            s.HoldStep = n + 1;
            scenes << s;
        }
        w.Sequences[size_t(k)].ReplaceScenes(scenes);
    }
    return w;
}

void BM_ExportSettingsFile(benchmark::State &state)
{
    const tDevices d = profile();
    const Work w = fullWork(d);
    for (auto _ : state) {
        SettingsExport e = BuildSettingsFile(w, d);
        benchmark::DoNotOptimize(e.Bytes.data());
    }
}
BENCHMARK(BM_ExportSettingsFile);

void BM_ImportSettingsFile(benchmark::State &state)
{
    const tDevices d = profile();
    DeviceCatalog catalog;
    catalog.add(d.DeviceName, QStringLiteral("040123450001"), d);
    const QByteArray bytes = BuildSettingsFile(fullWork(d), d).Bytes;
    for (auto _ : state) {
        auto read = ReadSettingsFile(bytes, QStringLiteral("bench.SET"), catalog);
        if (!read.ok())
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(read.value);
    }
}
BENCHMARK(BM_ImportSettingsFile);

void BM_ProjectFileRoundTrip(benchmark::State &state)
{
    const tDevices d = profile();
    DeviceCatalog catalog;
    catalog.add(d.DeviceName, QStringLiteral("040123450001"), d);
    const Work w = fullWork(d);
    for (auto _ : state) {
        auto read = ReadProjectFile(ProjectFileBytes(w), QStringLiteral("bench.lmt"), catalog);
        benchmark::DoNotOptimize(read.value);
    }
}
BENCHMARK(BM_ProjectFileRoundTrip);

} // namespace

BENCHMARK_MAIN();
