// The commissioning report of three sequences of 100 scenes: the rows, and the whole PDF.

#include "FullWork.h"
#include "core/config/Configuration.h"
#include "core/config/IniFile.h"
#include "core/report/Report.h"
#include "core/report/ReportPdf.h"
#include "core/sequences/Assignment.h"
#include "core/work/Work.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

tDevices g_profile;

Work fullWork()
{
    Work work = FullWork(g_profile);
    // Every sequence serves a state, so that each is drawn in full.
    work.Assign = assignment::WithHolder(work.Assign, TAssignKind::PON, 1);
    work.Assign = assignment::WithHolder(work.Assign, TAssignKind::RED_1, 2);
    work.Assign = assignment::WithHolder(work.Assign, TAssignKind::RED_2, 3);
    return work;
}

const QDateTime When(QDate(2026, 12, 15), QTime(9, 30));

void BM_ReportRows(benchmark::State &state)
{
    const Work work = fullWork();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BuildReport(work, g_profile, QStringLiteral("English"), QString(), When));
}
BENCHMARK(BM_ReportRows)->Unit(benchmark::kMillisecond);

// What the report command and the menu entry do: rows, layout and the PDF's bytes.
void BM_ReportPdf(benchmark::State &state)
{
    const Work work = fullWork();
    int pages = 0;
    for (auto _ : state) {
        const TCommissioningReport report =
            BuildReport(work, g_profile, QStringLiteral("English"), QString(), When);
        QList<TReportPage> laid;
        benchmark::DoNotOptimize(RenderReportPdf(report, &laid));
        pages = int(laid.size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Text needs the GUI side of Qt, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString ini = QDir(QCoreApplication::applicationDirPath()).filePath(configFileName());
    IniFile file;
    if (!file.load(ini)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(ini));
        return 1;
    }
    // Without the device's colour sequences there would be no tables to measure.
    if (!QFileInfo::exists(ini) ||
        readDeviceProfile(file, QStringLiteral("VL60_RGBW"), g_profile, ini) ||
        g_profile.RGB != 1) {
        std::fprintf(stderr,
                     "%s: no usable profile VL60_RGBW (build the editor first, which "
                     "copies the configuration beside the programs)\n",
                     qPrintable(ini));
        return 1;
    }
    g_profile.DeviceName = QStringLiteral("VL60_RGBW");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
