/*
 * Works out once, on creation, where the screen's ratio lies between the two base ratios, and
 * blends view size and height by that share.
 */
#include "shell/camera/CameraBounds.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void CameraBounds::Describe(Type<CameraBounds>& type) {
    type.Field("shortPositionY", &CameraBounds::shortPositionY)
        .Field("shortOrthoSize", &CameraBounds::shortOrthoSize)
        .Field("longPositionY", &CameraBounds::longPositionY)
        .Field("longOrthoSize", &CameraBounds::longOrthoSize)
        .Field("maxRatioBase", &CameraBounds::maxRatioBase)
        .Field("minRatioBase", &CameraBounds::minRatioBase);
}

void CameraBounds::OnCreated() {
    // With the default ratios a 16:9 screen gives about 0.42. Nothing is clamped: 2.4 gives about
    // -0.39 and goes past the long values. The two ratios must differ, as their difference is the
    // divisor.
    const float shortness = (maxRatioBase - Screen::Aspect()) / (maxRatioBase - minRatioBase);
    Owner().Get<Camera>()->SetOrthographicSize(std::lerp(longOrthoSize, shortOrthoSize, shortness));
    Owner().SetPosition({Owner().Position().x, std::lerp(longPositionY, shortPositionY, shortness)});
}

} // namespace Zandoro
