/*
 * Sizes its object to the preferred size of its layout group or, without one, its graphic. One of
 * the two must be there if width or height is to be fitted.
 */
#include "engine/ui/FitContent.h"

#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

void FitContent::Describe(Type<FitContent>& type) {
    type.Field("width", &FitContent::width)
        .Field("height", &FitContent::height)
        .Field("minSize", &FitContent::minSize)
        .Field("maxSize", &FitContent::maxSize);
}

void FitContent::Arrange() {
    const auto group = Owner().Get<LayoutGroup>();
    const auto graphic = Owner().Get<Graphic>();
    Vec2 size = Owner().Size();
    if (width) {
        size.x = Limited(group ? group->PreferredSize().x : graphic->PreferredWidth(), 0);
    }
    if (height) {
        // Uses the width fitted above, since a graphic's preferred height depends on it.
        size.y = Limited(group ? group->PreferredSize().y : graphic->PreferredHeight(size.x), 1);
    }
    Owner().SetSize(size);
}

float FitContent::Limited(float length, int axis) const {
    // A maximum of 0 sets no limit, and the minimum wins over a smaller maximum.
    return std::max(maxSize[axis] > 0 ? std::min(length, maxSize[axis]) : length, minSize[axis]);
}

} // namespace Engine
