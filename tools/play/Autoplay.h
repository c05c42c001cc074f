#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace Play {

class Session;

/// A sensible player, by taps alone. Each turn it follows the first of its habits that finds something to do. When
/// none has for a while, it goes away until something falls due. At the end it closes what it opened. A floor that
/// never comes to rest, or never changes, fails the script.
class Autoplay {
public:
    /// One that does not shop only serves, and leaves the buying to the script.
    explicit Autoplay(Session& session, bool shops = true) : session(session), shops(shops) {}

    /// The seconds count only time in the game. Prints those, and the time away.
    void Play(double seconds, std::ostream& out);

private:
    bool TakeTurn();
    /// Catches a habit that taps for ever to no effect.
    void WatchProgress();
    /// Tells for how long.
    double GoAway();
    /// Closes what it left open, and comes back to the main room, as a player does before handing the game over.
    void PutDown();

    Session& session;
    bool shops;
    std::optional<std::string> lastFloor;
    double lastProgress = 0;
};

} // namespace Play
