#pragma once

#include "core/config/BasicSettings.h"

#include <QDateTime>
#include <QList>
#include <array>
#include <cstdint>
#include <optional>

// What the luminaire does through one night by the program's reading of the basic settings and
// the Assignment byte: the driver switches on at t(on), off at t(off), and in the timer mode
// runs reduction level 1 and 2 in windows around the middle of the night. Times are real
// instants (a night across a daylight-saving change has its true length); the wall clock is
// only for showing them.
namespace plan {

enum class TState : uint8_t
{
    PowerOn,
    Reduction1,
    Reduction2,
};
constexpr int StateCount = 3;

// How the reduction mode (the feature word's bits 0 … 2) shapes the night.
enum class TPlanMode : uint8_t
{
    Off,     // "Reduction Off": the whole night at the power-on level
    Timer,   // "Reduction by Timer": the two windows around t(mid)
    Signal,  // 0 V or 230 V signal: reduction level 1 follows a signal the editor cannot know
    Unknown, // a code the page has no item for: no reduction is assumed
};
TPlanMode ModeOf(int32_t featureWord);

struct TSegment
{
    QDateTime From;
    QDateTime To;
    TState State = TState::PowerOn;
    int Level = 0;    // as stored, 0 … 255
    int Sequence = 0; // 1 … 3, 0 for none

    bool operator==(const TSegment &) const = default;
};

// What one night adds up to: seconds per state and Σ level · seconds.
struct TNightSums
{
    std::array<qint64, StateCount> Seconds{};
    double LevelSeconds = 0;
    qint64 NightSeconds() const { return Seconds[0] + Seconds[1] + Seconds[2]; }
};

struct TNightPlan
{
    QDateTime On;
    QDateTime Off;
    TPlanMode Mode = TPlanMode::Off;
    int PowerOnLevel = 0;
    QList<TSegment> Segments; // in time order, neighbours of one state merged
    TNightSums Sums;

    qint64 Seconds(TState state) const { return Sums.Seconds[size_t(state)]; }
    // Σ level · duration / (power-on level · night), levels read as linear; none when the
    // power-on level is 0 or the night is empty.
    std::optional<double> Output() const;
};

// The night from on to off (an off at or before on gives an empty plan).
TNightPlan PlanNight(const TBasicSettings &basic, uint8_t assignment, const QDateTime &on,
                     const QDateTime &off);

// The sums alone, from instants in milliseconds since the epoch: what a year adds up without
// building a segment list per night.
TNightSums SumNight(const TBasicSettings &basic, qint64 onMs, qint64 offMs);

// Σ level · seconds / (power-on level · seconds), none for a power-on level 0 or no time.
std::optional<double> RelativeOutput(double levelSeconds, int powerOnLevel, qint64 seconds);

// The level and the sequence of a state.
int LevelOf(const TBasicSettings &basic, TState state);
int SequenceOf(uint8_t assignment, TState state);

} // namespace plan
