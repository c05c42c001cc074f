#pragma once

#include "engine/core/List.h"
#include "engine/core/Tracked.h"

#include <functional>
#include <string>

namespace Platform {

/// How a local service has been told to misbehave. A service that keeps one as a member can be addressed by its name
/// from tests and play scripts.
class Behaviour final : public Engine::Tracked {
public:
    static constexpr std::string_view normal = "normal";

    /// `choices` are those besides "normal".
    Behaviour(std::string service, Engine::List<std::string> choices);

    /// Holds until the service is told something else. Throws std::invalid_argument for an unknown name or choice.
    static void Tell(const std::string& service, const std::string& choice);

    bool Is(std::string_view choice) const { return chosen == choice; }
    /// Runs the service's answer in the next frame, unless it was told to stay "silent".
    void Answer(std::function<void()> answer) const;

private:
    Engine::List<std::string> choices;
    std::string chosen{normal};
};

} // namespace Platform
