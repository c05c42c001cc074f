/*
 * Moves its owner once, on creation, to a percentage of the main camera's view width and keeps its
 * y.
 */
#include "shell/components/SetXPositionAspectRatioDependant.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void SetXPositionAspectRatioDependant::Describe(Type<SetXPositionAspectRatioDependant>& type) {
    type.Field("screenRange", &SetXPositionAspectRatioDependant::screenRange)
        .Field("useAbsoluteScale", &SetXPositionAspectRatioDependant::useAbsoluteScale);
}

void SetXPositionAspectRatioDependant::OnCreated() {
    const Rect view = Camera::Main()->ViewBounds();
    const float percent = view.Size().x / 100;
    // Counted from the left edge: in a view from -8 to 8 one percent is 0.16, so 75 gives -8 + 12
    // = 4.
    const float x = view.min.x + percent * static_cast<float>(screenRange);
    Log::Info("Screen: {} {}", view.min.x, view.max.x);
    Log::Info("One Percent of the screen is: {} Final Position: {} + ({}+{}) = {}", percent, view.min.x, screenRange,
              percent, x);
    Owner().SetPosition({x, Owner().Position().y});
}

} // namespace Zandoro
