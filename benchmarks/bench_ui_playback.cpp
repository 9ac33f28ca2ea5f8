// Playback as the pages run it, on real timers: three luminaire pictures with their
// playing-scene labels, each driven by its own 25 ms precise timer.
//  - BM_ThreePlaying: the process's CPU time while the three play, as a share of one core;
//  - BM_ThreePlayingAndNightPlan: the same with the night plan window playing a night beside
//    them (its own 50 ms timer, the sequence of each state on its picture, the clock), and the
//    night plan playing alone;
//  - BM_EditorPlaying: the editor's own main window with its three sequence pages playing
//    (one of them in front, as the tabs show them) and, with the second argument, the night
//    plan window opened from the Playback menu and playing beside it;
//  - BM_AccessibilityEvents: how many events assistive technology is sent a second while the
//    three pages and the night plan play, counted by Qt's update handler (which then stands in
//    for the bus, so this one measures no CPU time);
//  - BM_TickTiming: the wall-clock time of 2,400 ticks (60 s nominal) on one timer, and its
//    deviation from 60 s in percent.
// Run under Xvfb (xvfb-run) to include the X server round trips of a real display; without a
// display it runs offscreen. With QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 inside a session with the
// accessibility bus (at-spi-bus-launcher under dbus-run-session) it measures the cost as a
// screen-reader user has it.

#include "core/captions/Captions.h"
#include "core/config/Configuration.h"
#include "core/sequences/Playback.h"
#include "ui/app/Lumetrytool.h"
#include "ui/plan/NightPlanWindow.h"
#include "ui/preview/PlaybackView.h"
#include "ui/preview/VL60_Graphics.h"
#include "ui/sequences/TabFrame.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <array>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Scenes that fade most of the time: the costly case.
TSceneList Sequence(int seed)
{
    QList<TScene> scenes;
    for (int k = 0; k < 4; ++k) {
        TScene s;
        s.RedLower = (seed * 70 + k * 60) % 255;
        s.RedUpper = (k * 90) % 255;
        s.GreenLower = (seed * 30 + k * 45) % 255;
        s.GreenUpper = 254 - (k * 50) % 255;
        s.BlueLower = (k * 120) % 255;
        s.BlueUpper = (seed * 11 + k * 33) % 255;
        s.White = (k * 80) % 255;
        s.FadeMs = 2000;
        s.HoldMs = 500;
        scenes.append(s);
    }
    TSceneList list;
    list.ReplaceScenes(scenes);
    return list;
}

struct Player
{
    TSceneList List;
    TPlayback Playback;
    TVL60_Graphic *Picture = nullptr;
    QLabel *Label = nullptr;
    QTimer Timer;
    int Ticks = 0;
};

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs the event loop for `seconds` after `start` and notes the process's CPU time over that
// time as a share of one core.
void MeasureCpuShare(benchmark::State &state, int seconds, const std::function<void()> &start)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    const double cpu0 = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    start();
    loop.exec();
    const double cpu = CpuSeconds() - cpu0;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    state.SetIterationTime(elapsed);
    state.counters["cpu_share_percent"] = 100.0 * cpu / elapsed;
}

// The night the night plan plays: 17:00 to 07:00.
void TypeNight(TNightPlanWindow &plan)
{
    plan.findChild<QTimeEdit *>(QStringLiteral("planOn"))->setTime(QTime(17, 0));
    plan.findChild<QTimeEdit *>(QStringLiteral("planOff"))->setTime(QTime(7, 0));
}

// Three pages' pictures and labels in one window; each player starts its own timer.
struct Stage
{
    QWidget Window;
    std::vector<std::unique_ptr<Player>> Players;
    TCaptions Captions = captionsFor(QStringLiteral("English"));

    explicit Stage(int count, int speed = 1)
    {
        Window.resize(900, 260);
        for (int i = 0; i < count; ++i) {
            auto player = std::make_unique<Player>();
            player->List = Sequence(i);
            player->Playback.SetSpeed(speed);
            player->Picture = new TVL60_Graphic(&Window);
            player->Picture->move(i * 295, 0);
            player->Label = new QLabel(&Window);
            player->Label->move(i * 295, 200);
            player->Label->hide();
            Player *p = player.get();
            p->Timer.setTimerType(Qt::PreciseTimer);
            p->Timer.setInterval(TPlayback::TickMs);
            QObject::connect(&p->Timer, &QTimer::timeout, &Window, [this, p] {
                ++p->Ticks;
                ShowPlaybackView(p->Playback.Tick(), p->Picture, p->Label, Captions);
            });
            Players.push_back(std::move(player));
        }
        Window.show();
        QCoreApplication::processEvents();
    }

    void Play()
    {
        for (auto &p : Players) {
            ShowPlaybackView(p->Playback.Play(p->List), p->Picture, p->Label, Captions);
            p->Timer.start();
        }
    }
};

void BM_ThreePlaying(benchmark::State &state)
{
    const int seconds = int(state.range(0));
    for (auto _ : state) {
        Stage stage(3, int(state.range(1)));
        MeasureCpuShare(state, seconds, [&stage] { stage.Play(); });
        state.counters["ticks_per_page"] = double(stage.Players[0]->Ticks);
    }
}
// Seconds, speed.
BENCHMARK(BM_ThreePlaying)
    ->Args({20, 1})
    ->Args({20, 60})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

void BM_TickTiming(benchmark::State &state)
{
    const int ticks = int(state.range(0));
    for (auto _ : state) {
        Stage stage(1);
        Player &p = *stage.Players[0];
        QEventLoop loop;
        QObject::connect(&p.Timer, &QTimer::timeout, &loop, [&] {
            if (p.Ticks >= ticks)
                loop.quit();
        });
        QElapsedTimer wall;
        wall.start();
        stage.Play();
        loop.exec();
        const double elapsed = double(wall.nsecsElapsed()) / 1e9;
        const double nominal = ticks * TPlayback::TickMs / 1000.0;
        state.SetIterationTime(elapsed);
        state.counters["deviation_percent"] = 100.0 * (elapsed - nominal) / nominal;
    }
}
void BM_ThreePlayingAndNightPlan(benchmark::State &state)
{
    const int seconds = int(state.range(0));
    const int pages = int(state.range(1));
    for (auto _ : state) {
        Stage stage(pages);
        Work work;
        work.Basic = {254, 127, 64, 24, 12, 18, 6, 1};
        work.Assign = 1 + 8 + 48;
        for (int k = 0; k < Work::SequenceCount; ++k)
            work.Sequences[size_t(k)] = Sequence(k + 3);
        TNightPlanWindow plan(nullptr);
        plan.SetWork(work);
        TypeNight(plan);
        plan.show();
        QCoreApplication::processEvents();
        MeasureCpuShare(state, seconds, [&] {
            stage.Play();
            plan.Play();
        });
    }
}
// Seconds, pages playing beside the night plan.
BENCHMARK(BM_ThreePlayingAndNightPlan)
    ->Args({20, 3})
    ->Args({20, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

void BM_EditorPlaying(benchmark::State &state)
{
    const int seconds = int(state.range(0));
    const bool night = state.range(1) != 0;
    for (auto _ : state) {
        // The shipped configuration beside the program, in English, in a folder of its own.
        QTemporaryDir dir;
        QFile shipped(QDir(QCoreApplication::applicationDirPath()).filePath(configFileName()));
        if (!dir.isValid() || !shipped.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no configuration beside the program");
            return;
        }
        QByteArray ini = shipped.readAll();
        ini.replace("Language=NoLanguage", "Language=English");
        const QString config = dir.filePath(configFileName());
        QFile copy(config);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(ini) != ini.size()) {
            state.SkipWithError("cannot write the configuration");
            return;
        }
        copy.close();

        TFrm_VX_Lum window({}, config);
        window.Terminate = [] {};
        window.SplashTimerTimer();
        window.show();
        for (int k = 0; k < Work::SequenceCount; ++k) {
            window.CurrentWork().Sequences[size_t(k)] = Sequence(k);
            window.SequenceFrames[size_t(k)]->ApplyImportedSequence();
        }
        window.pgc1->setCurrentIndex(1);
        QCoreApplication::processEvents();
        TNightPlanWindow *plan = nullptr;
        if (night) {
            auto *open = window.findChild<QAction *>(QStringLiteral("mnuNightPlan"));
            if (!open) {
                state.SkipWithError("no Night plan command");
                return;
            }
            open->trigger();
            plan = window.findChild<TNightPlanWindow *>();
            TypeNight(*plan);
            QCoreApplication::processEvents();
        }
        MeasureCpuShare(state, seconds, [&] {
            for (TFrame1 *page : window.SequenceFrames)
                page->btnPlay->click();
            if (plan)
                plan->Play();
        });
        state.counters["pages_playing"] =
            double(std::count_if(window.SequenceFrames.begin(), window.SequenceFrames.end(),
                                 [](const TFrame1 *page) { return page->tmr1->isActive(); }));
    }
}
// Seconds, with the night plan.
BENCHMARK(BM_EditorPlaying)
    ->Args({20, 0})
    ->Args({20, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

int AccessibilityEvents = 0;
std::array<int, 3> EventsByKind{}; // value or name changes, state and location changes, others

void CountEvent(QAccessibleEvent *event)
{
    ++AccessibilityEvents;
    switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
        ++EventsByKind[0];
        break;
    case QAccessible::StateChanged:
    case QAccessible::LocationChanged:
        ++EventsByKind[1];
        break;
    default:
        ++EventsByKind[2];
    }
}

void BM_AccessibilityEvents(benchmark::State &state)
{
    const int seconds = int(state.range(0));
    const bool night = state.range(1) != 0;
    for (auto _ : state) {
        Stage stage(3);
        Work work;
        work.Basic = {254, 127, 64, 24, 12, 18, 6, 1};
        work.Assign = 1 + 8 + 48;
        TNightPlanWindow plan(nullptr);
        plan.SetWork(work);
        if (night)
            plan.show();
        QCoreApplication::processEvents();
        QAccessible::setActive(true);
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(CountEvent);
        AccessibilityEvents = 0;
        EventsByKind = {};
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        stage.Play();
        if (night)
            plan.Play();
        loop.exec();
        QAccessible::installUpdateHandler(previous);
        state.SetIterationTime(seconds);
        state.counters["events_per_second"] = double(AccessibilityEvents) / seconds;
        state.counters["text_per_second"] = double(EventsByKind[0]) / seconds;
        state.counters["state_location_per_second"] = double(EventsByKind[1]) / seconds;
        state.counters["other_per_second"] = double(EventsByKind[2]) / seconds;
    }
}
// Seconds, with the night plan.
BENCHMARK(BM_AccessibilityEvents)
    ->Args({10, 0})
    ->Args({10, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

BENCHMARK(BM_TickTiming)->Arg(2400)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The editor's window keeps its place and recent files; none of that reaches the user's.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
