#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// Slides the main camera between the main room and the two side rooms, with the HUD's arrows hidden on the way.
class CameraMovementController final : public Engine::Component {
public:
    enum class CameraPoints { None, Center, Left, Right, All };

    static void Describe(Engine::Type<CameraMovementController>& type);

    /// Ends a move that is under way. `None` and `All` do nothing.
    void ChangeCamerasPosition(CameraPoints point, float seconds);

private:
    Engine::Ref<Engine::Object> RoomAt(CameraPoints point) const;
    Engine::Routine MoveTo(CameraPoints point, float seconds);

    Engine::Ref<Engine::Object> main;
    Engine::Ref<Engine::Object> left;
    Engine::Ref<Engine::Object> right;
    Engine::RoutineHandle move;
};

} // namespace Zandoro
