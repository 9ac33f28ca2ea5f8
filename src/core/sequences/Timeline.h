#pragma once

#include "core/sequences/Playback.h"
#include "core/sequences/SceneList.h"

#include <QList>
#include <QString>
#include <cstdint>

// Length of one cycle of a sequence as the luminaire runs it: every scene's fade and hold, a
// hold step of 0 lasting as step 1. Up to 100 · 16 h, so it needs more than 32 bits.
int64_t SequenceCycleMs(const TSceneList &list);

// "1h 2min 3s 40ms".
QString CycleTimeText(int64_t ms);

// One scene's part of the cycle: the fade into it, then its hold.
struct TTimelineSegment
{
    int32_t Scene = 0;     // 1 … N
    int64_t FadeStart = 0; // ms from the start of the cycle
    int64_t HoldStart = 0;
    int64_t End = 0;
};

// The colours of one cycle of a sequence over time, as it repeats once playing: the fade from
// the last scene into scene 1, scene 1's hold, the fade into scene 2, and so on up to the hold
// of the last scene. The durations are those of the steps, as SequenceCycleMs counts them, and
// the colours of a fade those the playback's tick shows (FadeColours); a hold shows its scene.
class TTimeline
{
public:
    // Reads the list once; later edits need a new timeline.
    explicit TTimeline(const TSceneList &list);

    int64_t CycleMs() const { return m_cycleMs; }
    const QList<TTimelineSegment> &Segments() const { return m_segments; }

    // The colours ms into the cycle, clamped to 0 … CycleMs().
    TLedColours At(int64_t ms) const;
    // The scene whose fade or hold runs ms into the cycle (the later one at a boundary).
    int32_t SceneAt(int64_t ms) const;

    // Where a playback of the same list stands in the cycle, for a playhead: so far into the
    // fade or the hold of the scene it fades into or holds (its first fade, from black, counts
    // as the fade into scene 1), never beyond that part. 0 when it does not play.
    int64_t PlaybackMs(const TPlayback &playback) const;

private:
    int segmentAt(int64_t ms) const;

    QList<TScene> m_scenes; // start record and scenes 1 … N
    QList<TTimelineSegment> m_segments;
    int64_t m_cycleMs = 0;
};
