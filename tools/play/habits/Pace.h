#pragma once

#include <string_view>

namespace Play {

/// How quickly a sensible player plays. The quick one taps as soon as the game lets it, skips what it reads, and puts
/// the game down while nothing is due, so its hours are all busy. A person looks for each thing before tapping it,
/// lets a line write itself out and reads it, takes a breath when a wave has gone, and stays in the game through the
/// wait for the next one, which then counts as played.
struct Pace {
    /// Between two things done.
    double secondsBetweenTurns = 0;
    /// Between two taps on the same thing, as on the pass that finishes a dish.
    double secondsBetweenChops = 0;
    /// Whether a line is left to write itself out, and then read at `lettersPerSecond`, after `secondsToLookUp`.
    bool reads = false;
    double lettersPerSecond = 0;
    double secondsToLookUp = 0;
    /// When the last guest of a wave has gone.
    double secondsAfterWave = 0;
    /// Whether it leaves the game while there is nothing to do.
    bool leavesWhenIdle = true;

    static const Pace quick;
    static const Pace person;

    /// For the line of so many letters, once it is all shown.
    double SecondsToRead(std::string_view text) const;
};

} // namespace Play
