#pragma once

#include "tyrm/WireShapes.h"

namespace Tyrm_Framework {

/// Wire shapes that stay on the screen for a while: `AdvancedDebug(2).Arrow(from, direction)`. The world is flat, so
/// they are seen from straight ahead, over everything else.
class AdvancedDebug : public WireShapes {
public:
    /// In game seconds; 0 is this frame only.
    explicit AdvancedDebug(float duration = 0);

    using WireShapes::DebugCapsule2D;
    using WireShapes::WireSphere;
};

/// Wire shapes for this frame only, with which a component marks its place.
class AdvancedGizmos : public WireShapes {
public:
    AdvancedGizmos();

    /// These two only mark where a label belongs; they draw nothing.
    static void TextPoint(Vec3 /*position*/, std::string_view /*text*/) {}
    static void BracketIndicator(Vec3 /*start*/, Vec3 /*end*/, std::string_view /*text*/, Color /*color*/,
                                 float /*spacing*/ = 1, float /*arrowSize*/ = 2) {}
};

} // namespace Tyrm_Framework
