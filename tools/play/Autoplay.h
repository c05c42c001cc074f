#pragma once

#include "play/habits/Pace.h"

#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace Zandoro {
class CustomerController;
}

namespace Play {

class Session;

/// A sensible player, by taps alone, at a pace of its own. Each turn it follows the first of its habits that finds
/// something to do. When none has for a while, a quick player goes away until something falls due, and a person waits
/// in the game. At the end it closes what it opened. A floor that never comes to rest, or never changes, fails the
/// script.
class Autoplay {
public:
    /// What a run of play brought: the waves that came, the guests who sat down, the coins that came in, and the
    /// purchases, in coins or cash.
    struct Tally {
        int waves = 0;
        int guests = 0;
        int coins = 0;
        int purchases = 0;
    };

    /// One that does not shop only serves, and leaves the buying to the script.
    Autoplay(Session& session, const Pace& pace, bool shops = true) : session(session), pace(pace), shops(shops) {}

    /// The seconds count only time in the game. Prints those, the time away, and the tally.
    void Play(double seconds, std::ostream& out);

private:
    bool TakeTurn();
    /// Catches a habit that taps for ever to no effect.
    void WatchProgress();
    /// Counts what changed since the last look; true when a wave has just ended.
    bool Count();
    /// Tells for how long.
    double GoAway();
    /// Closes what it left open, and comes back to the main room, as a player does before handing the game over.
    void PutDown();

    Session& session;
    const Pace& pace;
    bool shops;
    std::optional<std::string> lastFloor;
    double lastProgress = 0;

    Tally tally;
    std::optional<int> lastCoins;
    std::optional<int> lastCash;
    std::optional<bool> lastWave;
    std::set<const Zandoro::CustomerController*> seated;
};

} // namespace Play
