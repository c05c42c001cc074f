#pragma once

#include "engine/core/Random.h"

namespace Play {

class Session;

/// A careless player: fast taps, mostly on things that take them, drags, the back key and short absences. It draws from
/// a stream of its own, so that it does not disturb the game's.
class Monkey {
public:
    explicit Monkey(Session& session);

    void Play(double seconds);

private:
    void Act();

    Session& session;
    Engine::RandomStream chance;
};

} // namespace Play
