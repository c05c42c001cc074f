#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace Engine {
class CutoffDial;
}

namespace Zandoro {

/// The dial over a resting employee or the chef, which fills over what is left of the rest.
class EmployeeTimer final : public Engine::Component {
public:
    static void Describe(Engine::Type<EmployeeTimer>& type);

    /// After the first time it does nothing, until `SetTimerToRestart` is called.
    void SetTimer(Engine::DateTime end);
    void SetTimerToRestart() { startsAfresh = true; }

private:
    Engine::Routine SetTimerMask(float duration);

    Engine::Ref<Engine::CutoffDial> mask;
    Engine::RoutineHandle filling;
    bool startsAfresh = true;
};

} // namespace Zandoro
