#include "core/sequences/Timeline.h"

#include "core/sequences/TimeScale.h"

#include <algorithm>

using namespace Qt::StringLiterals;

int64_t SequenceCycleMs(const TSceneList &list)
{
    int64_t sum = 0;
    for (int n = 1; n <= list.Count(); ++n) {
        const TScene &s = list.Scene(n);
        sum += StepDuration(s.FadeStep);
        sum += HoldDuration(s.HoldStep);
    }
    return sum;
}

QString CycleTimeText(int64_t ms)
{
    return u"%1h %2min %3s %4ms"_s.arg(ms / 3'600'000)
        .arg(ms / 60'000 % 60)
        .arg(ms / 1000 % 60)
        .arg(ms % 1000);
}

TTimeline::TTimeline(const TSceneList &list) : m_scenes(list.Scenes())
{
    int64_t t = 0;
    for (int n = 1; n <= list.Count(); ++n) {
        const TScene &s = list.Scene(n);
        TTimelineSegment seg;
        seg.Scene = n;
        seg.FadeStart = t;
        seg.HoldStart = t + StepDuration(s.FadeStep);
        seg.End = seg.HoldStart + HoldDuration(s.HoldStep);
        t = seg.End;
        m_segments.append(seg);
    }
    m_cycleMs = t;
}

int TTimeline::segmentAt(int64_t ms) const
{
    // The first segment that ends after ms; the last one for the end of the cycle.
    const auto it =
        std::upper_bound(m_segments.cbegin(), m_segments.cend(), ms,
                         [](int64_t t, const TTimelineSegment &s) { return t < s.End; });
    return it == m_segments.cend() ? int(m_segments.size()) - 1 : int(it - m_segments.cbegin());
}

int32_t TTimeline::SceneAt(int64_t ms) const
{
    if (m_segments.isEmpty())
        return 0;
    return m_segments.at(segmentAt(ms)).Scene;
}

int64_t TTimeline::PlaybackMs(const TPlayback &playback) const
{
    const int32_t scene = playback.ToScene();
    if (!playback.IsPlaying() || scene < 1 || scene > m_segments.size())
        return 0;
    const TTimelineSegment &seg = m_segments.at(scene - 1);
    if (playback.CurrentPhase() == TPlayback::Phase::Fade)
        return seg.FadeStart + std::min(playback.ElapsedMs(), seg.HoldStart - seg.FadeStart);
    return seg.HoldStart + std::min(playback.ElapsedMs(), seg.End - seg.HoldStart);
}

TLedColours TTimeline::At(int64_t ms) const
{
    if (m_segments.isEmpty())
        return {};
    ms = std::clamp<int64_t>(ms, 0, m_cycleMs);
    const TTimelineSegment &seg = m_segments.at(segmentAt(ms));
    const TScene &to = m_scenes.at(seg.Scene);
    // Scene 1 is faded into from the last scene, as every cycle after the first one from black.
    const TScene &from = m_scenes.at(seg.Scene == 1 ? m_segments.size() : seg.Scene - 1);
    const int64_t fadeMs = seg.HoldStart - seg.FadeStart;
    // The hold shows the fade's end: the scene itself.
    if (ms >= seg.HoldStart)
        return FadeColours(from, to, std::max<int64_t>(fadeMs, TPlayback::TickMs), fadeMs);
    return FadeColours(from, to, ms - seg.FadeStart, fadeMs);
}
