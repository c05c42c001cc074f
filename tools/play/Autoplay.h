#pragma once

#include <ostream>

namespace Play {

class Session;

/// A sensible player, by taps alone. Each turn it follows the first of its habits that finds something to do. When
/// none has for a while, it goes away until something falls due. A floor that never comes to rest fails the script.
class Autoplay {
public:
    explicit Autoplay(Session& session) : session(session) {}

    /// The seconds count only time in the game. Prints those, and the time away.
    void Play(double seconds, std::ostream& out);

private:
    bool TakeTurn();
    /// Tells for how long.
    double GoAway();

    Session& session;
};

} // namespace Play
