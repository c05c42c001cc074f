#include "play/habits/Pace.h"

#include "engine/text/Utf8.h"

namespace Play {

const Pace Pace::quick{.secondsBetweenTurns = 0.3, .secondsBetweenChops = 0.1};

// A newcomer on a phone or a mouse: about a thing a second, a drum of five taps a second, and some fifteen letters a
// second read, after a glance to find the box; the "Order up!" card and the coins looked at after each wave.
const Pace Pace::person{.secondsBetweenTurns = 0.8,
                        .secondsBetweenChops = 0.2,
                        .reads = true,
                        .lettersPerSecond = 15,
                        .secondsToLookUp = 0.8,
                        .secondsAfterWave = 10,
                        .leavesWhenIdle = false};

double Pace::SecondsToRead(std::string_view text) const {
    return reads ? secondsToLookUp + static_cast<double>(Engine::Utf8::Decode(text).size()) / lettersPerSecond : 0;
}

} // namespace Play
