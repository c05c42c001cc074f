#pragma once

#include "engine/scene/Object.h"
#include "play/habits/Pace.h"

namespace Play {

class Session;

/// What a habit plays with. It taps only what a player could reach, and tells whether it did; it can also stroke
/// the screen, as a player scrolls a list. It keeps its player's pace.
class Finger {
public:
    Finger(Session& session, const Pace& pace) : session(session), pace(pace) {}

    bool Tap(const Engine::Object& object);
    /// The first match within reach of a target, written as in a script.
    bool Tap(std::string_view target);
    /// A stroke across the screen, as to scroll a list.
    void Stroke(Engine::Vec2 from, Engine::Vec2 to);

    Session& session;
    const Pace& pace;
};

} // namespace Play
