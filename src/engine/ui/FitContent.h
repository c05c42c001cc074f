#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

/// Sizes its object, about the pivot, to what the object's layout group holds, or else to what its graphic prefers.
class FitContent final : public Layout {
public:
    static void Describe(Type<FitContent>& type);

private:
    void Arrange() override;
    float Limited(float length, int axis) const;

    bool width = false;
    bool height = false;
    Vec2 minSize;
    /// 0 is no limit.
    Vec2 maxSize;
};

} // namespace Engine
