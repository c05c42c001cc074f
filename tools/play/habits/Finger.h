#pragma once

#include "engine/scene/Object.h"

namespace Play {

class Session;

/// What a habit plays with. It taps only what a player could reach, and tells whether it did.
class Finger {
public:
    explicit Finger(Session& session) : session(session) {}

    bool Tap(const Engine::Object& object);
    /// The first match within reach of a target, written as in a script.
    bool Tap(std::string_view target);

    Session& session;
};

} // namespace Play
