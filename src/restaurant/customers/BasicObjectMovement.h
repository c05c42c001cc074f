#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Walks a character along a straight line in a given time. A new walk cancels the running one, whose callback is then
/// never made; so does deactivating the character.
class BasicObjectMovement final : public Engine::Component {
public:
    static void Describe(Engine::Type<BasicObjectMovement>& type);

    bool IsMoving() const { return isMoving; }
    Engine::Routine MoveObject(Engine::Ref<Engine::Object> objectToMove, Engine::Vec2 endPos, float duration,
                               Engine::Callback<> OnFinish);
    /// Starts that routine for its own object.
    void MoveTo(Engine::Vec2 endPos, float duration, Engine::Callback<> OnFinish = {});
    void Stop();

private:
    void OnDeactivated() override { Stop(); }

    bool isMoving = false;
    /// The number of the only walk that may go on.
    int currentWalk = 0;
};

} // namespace Zandoro
