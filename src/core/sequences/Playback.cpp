#include "core/sequences/Playback.h"

#include "core/captions/Captions.h"

namespace {

constexpr int ColourFields = 7;

// The colour fields in their order RedLower, RedUpper, GreenLower, GreenUpper, BlueLower,
// BlueUpper, White.
int32_t Field(const TScene &scene, int i)
{
    switch (i) {
    case 0:
        return scene.RedLower;
    case 1:
        return scene.RedUpper;
    case 2:
        return scene.GreenLower;
    case 3:
        return scene.GreenUpper;
    case 4:
        return scene.BlueLower;
    case 5:
        return scene.BlueUpper;
    default:
        return scene.White;
    }
}

// The low 8 bits of from + (delta * elapsed) div divisor, the division rounding toward zero;
// elapsed is never negative, the divisor may be (a fade time from a file). The product is
// formed from the magnitudes in unsigned 64 bits, which holds every product of a 33-bit
// difference and a 32-bit time; the sum is taken modulo 2^64, which keeps the low 8 bits exact.
uint32_t FadeValue(int32_t from, int64_t delta, int64_t elapsed, int64_t divisor)
{
    const uint64_t magnitude = delta < 0 ? uint64_t(-delta) : uint64_t(delta);
    const uint64_t div = divisor < 0 ? uint64_t(-divisor) : uint64_t(divisor);
    const uint64_t quotient = magnitude * uint64_t(elapsed) / div;
    const bool negative = (delta < 0) != (divisor < 0);
    const uint64_t value = uint64_t(int64_t(from)) + (negative ? 0 - quotient : quotient);
    return uint32_t(value & 0xff);
}

} // namespace

TLedColours FadeColours(const TScene &from, const TScene &to, int64_t elapsedMs, int64_t fadeMs)
{
    const int64_t divisor = fadeMs == 0 ? TPlayback::TickMs : fadeMs;
    uint32_t v[ColourFields];
    for (int i = 0; i < ColourFields; ++i) {
        // 64 bits: two 32-bit values from a file may lie further apart than 32 bits can hold.
        const int64_t delta = int64_t(Field(to, i)) - int64_t(Field(from, i));
        v[i] = FadeValue(Field(from, i), delta, elapsedMs, divisor);
    }
    return {v[1] | v[3] << 8 | v[5] << 16, v[0] | v[2] << 8 | v[4] << 16,
            v[6] | v[6] << 8 | v[6] << 16};
}

QString PlayingSceneText(const TCaptions &captions, int32_t scene, int32_t count)
{
    return captions.PlayingScene[0] + QString::number(scene) + captions.PlayingScene[1] +
           QString::number(count) + QStringLiteral(" ...");
}

TPlaybackView TPlayback::Play(const TSceneList &scenes)
{
    scenes_ = &scenes;
    elapsedMs_ = 0;
    fromScene_ = 0;
    PrepareFade();
    phase_ = Phase::Fade;

    // The picture goes black and the label stays hidden until the first tick.
    TPlaybackView view;
    view.ColoursChanged = true;
    view.LabelChanged = labelVisible_;
    shown_[0] = shown_[1] = shown_[2] = 0;
    labelVisible_ = false;
    labelScene_ = labelCount_ = 0;
    return view;
}

void TPlayback::Stop()
{
    scenes_ = nullptr;
    labelVisible_ = false;
}

TPlaybackView TPlayback::Tick()
{
    TPlaybackView view;
    view.Upper = shown_[0];
    view.Lower = shown_[1];
    view.White = shown_[2];
    view.LabelVisible = labelVisible_;
    view.LabelScene = labelScene_;
    view.LabelCount = labelCount_;
    if (!IsPlaying())
        return view;

    bool coloursChanged = false;
    bool labelChanged = false;
    for (int32_t i = 0; i < speed_; ++i) {
        Step(view);
        coloursChanged = coloursChanged || view.ColoursChanged;
        labelChanged = labelChanged || view.LabelChanged;
    }
    view.ColoursChanged = coloursChanged;
    view.LabelChanged = labelChanged;
    return view;
}

void TPlayback::Step(TPlaybackView &view)
{
    view.ColoursChanged = false;
    view.LabelChanged = false;
    KeepInsideList();
    elapsedMs_ += TickMs;
    if (phase_ == Phase::Fade)
        FadeTick(view);
    else
        HoldTick();
}

void TPlayback::PrepareFade()
{
    const int32_t n = scenes_->Count();
    toScene_ = fromScene_ >= n ? 1 : fromScene_ + 1;
}

void TPlayback::KeepInsideList()
{
    const int32_t n = scenes_->Count();
    if (fromScene_ <= n && toScene_ <= n)
        return;
    fromScene_ = n;
    PrepareFade();
    phase_ = Phase::Fade;
    elapsedMs_ = 0;
}

void TPlayback::FadeTick(TPlaybackView &view)
{
    const int32_t n = scenes_->Count();
    if (!labelVisible_ || labelScene_ != toScene_ || labelCount_ != n) {
        labelVisible_ = true;
        labelScene_ = toScene_;
        labelCount_ = n;
        view.LabelVisible = true;
        view.LabelScene = toScene_;
        view.LabelCount = n;
        view.LabelChanged = true;
    }

    const TScene &from = scenes_->Scenes().at(fromScene_);
    const TScene &to = scenes_->Scenes().at(toScene_);
    const TLedColours c = FadeColours(from, to, elapsedMs_, to.FadeMs);
    Show(view, c.Upper, c.Lower, c.White);

    if (elapsedMs_ >= to.FadeMs) {
        elapsedMs_ = 0;
        phase_ = Phase::Hold;
    }
}

void TPlayback::HoldTick()
{
    if (elapsedMs_ < scenes_->Scenes().at(toScene_).HoldMs)
        return;
    // The scene just held is the next fade's start.
    ++fromScene_;
    if (fromScene_ > scenes_->Count())
        fromScene_ = 1;
    PrepareFade();
    phase_ = Phase::Fade;
    elapsedMs_ = 0;
}

void TPlayback::Show(TPlaybackView &view, uint32_t upper, uint32_t lower, uint32_t white)
{
    view.Upper = upper;
    view.Lower = lower;
    view.White = white;
    view.ColoursChanged = upper != shown_[0] || lower != shown_[1] || white != shown_[2];
    shown_[0] = upper;
    shown_[1] = lower;
    shown_[2] = white;
}
