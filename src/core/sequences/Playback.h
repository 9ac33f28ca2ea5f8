#pragma once

#include "core/sequences/SceneList.h"

#include <QString>
#include <cstdint>

struct TCaptions;

// What the page shows after Play or a tick.
struct TPlaybackView
{
    // The picture must be painted with the three packed colours below (red + 256 * green +
    // 65536 * blue); false when they are those the last view gave.
    bool ColoursChanged = false;
    uint32_t Upper = 0;
    uint32_t Lower = 0;
    uint32_t White = 0; // a grey: the white value in all three parts

    // The playing-scene label: visible from the first fade tick on, with the scene being faded
    // into and the number of scenes. LabelChanged: visibility or numbers differ from the last
    // view, so the page sets the label only then.
    bool LabelVisible = false;
    bool LabelChanged = false;
    int32_t LabelScene = 0;
    int32_t LabelCount = 0;
};

// The three packed colours of the picture (red + 256 * green + 65536 * blue each).
struct TLedColours
{
    uint32_t Upper = 0;
    uint32_t Lower = 0;
    uint32_t White = 0; // a grey: the white value in all three parts

    bool operator==(const TLedColours &) const = default;
};

// What a fade from `from` into `to` shows elapsedMs into it: each field goes from its value in
// `from` by (to − from) · elapsed div fadeMs (a fade time of 0 counts as one tick), each value
// used as its low 8 bits. The playback's tick and the timeline both paint with it.
TLedColours FadeColours(const TScene &from, const TScene &to, int64_t elapsedMs, int64_t fadeMs);

// The label text, e.g. "playing scene 3 of 5 ...".
QString PlayingSceneText(const TCaptions &captions, int32_t scene, int32_t count);

// The playback of one sequence, stepped by a 25 ms timer: from black it fades into scene 1,
// holds it, fades into scene 2, and so on; after the last scene it fades back into scene 1
// and cycles until stopped. Time is counted in nominal steps of TickMs per tick, not read from
// a clock. It reads FadeMs, HoldMs and the seven colour fields of the list it plays, live,
// never the steps, and never changes the list.
class TPlayback
{
public:
    static constexpr int32_t TickMs = 25;

    enum class Phase : uint8_t
    {
        Fade = 0,
        Hold = 1,
    };

    // Starts from black (the start record) with the fade into scene 1. The list must outlive
    // the playback or be handed to Play again; the view says: picture black, label hidden.
    TPlaybackView Play(const TSceneList &scenes);

    // One timer tick: the elapsed time grows by TickMs, then the fade or the hold goes on; at a
    // speed above 1 a tick runs that many such steps, so each runs as at speed 1. Does nothing
    // (returns an unchanged view) when not playing.
    TPlaybackView Tick();

    // How many nominal ticks one timer tick runs: 1, 10 or 60 (anything below 1 counts as 1).
    // The preview's pace only; the scenes and their times stay as they are.
    void SetSpeed(int32_t speed) { speed_ = speed < 1 ? 1 : speed; }
    int32_t Speed() const { return speed_; }

    // The playback ends; the page shows scene 1 again.
    void Stop();

    bool IsPlaying() const { return scenes_ != nullptr; }
    int32_t FromScene() const { return fromScene_; }
    int32_t ToScene() const { return toScene_; }
    Phase CurrentPhase() const { return phase_; }
    int64_t ElapsedMs() const { return elapsedMs_; }

private:
    void PrepareFade();
    void Step(TPlaybackView &view);
    void FadeTick(TPlaybackView &view);
    void HoldTick();
    // The list may have lost scenes since the last tick (a file opened meanwhile): the cycle
    // then goes on with the fade from the new last scene into scene 1.
    void KeepInsideList();
    void Show(TPlaybackView &view, uint32_t upper, uint32_t lower, uint32_t white);

    const TSceneList *scenes_ = nullptr;
    // 64 bits so that a hold or fade time near the 32-bit limit (from a file) cannot overflow.
    int64_t elapsedMs_ = 0;
    int32_t fromScene_ = 0;
    int32_t toScene_ = 0;
    Phase phase_ = Phase::Fade;
    int32_t speed_ = 1;

    // What the last view showed, to report changes only.
    uint32_t shown_[3] = {};
    bool labelVisible_ = false;
    int32_t labelScene_ = 0;
    int32_t labelCount_ = 0;
};
