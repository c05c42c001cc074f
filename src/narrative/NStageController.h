#pragma once

#include "engine/scene/Component.h"
#include "narrative/Declarations.h"

#include <map>

namespace Kestrune::NarrativeEngine {

enum class ScreenAlign { Left, Center, Right, None };

/// The points in front of the room where actors stand while they speak. A point that is missing is logged, and the
/// stage's own place stands in for it.
class NStageController final : public Engine::Component {
public:
    static void Describe(Engine::Type<NStageController>& type);

    Engine::Vec2 GetStagePosition(ScreenAlign align) const;
    /// In degrees, in the world.
    float GetStagePositionRotation(ScreenAlign align) const;
    Engine::Vec2 GetStagePositionScale(ScreenAlign align) const;
    /// Whether the point's scale replaces the actor's instead of multiplying it.
    bool IsPointUsingAbsoluteScale(ScreenAlign align) const;

private:
    const Engine::Object& Point(ScreenAlign align) const;

    std::map<ScreenAlign, Engine::Ref<Engine::Object>> positions;
};

} // namespace Kestrune::NarrativeEngine
