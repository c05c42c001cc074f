/*
 * Funnels whole-screen and partial captures into one routine that waits for the end of the frame,
 * grabs the full screen and crops it if an area was given. An interface element is first turned
 * into two screen corners. The result goes to the caller's callback, so it arrives after the
 * request has returned.
 */
#include "services/share/ScreenTaker.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Zandoro {
namespace {

using namespace Engine;

RunLocal<Ref<ScreenTaker>> instance;

} // namespace

Ref<ScreenTaker> ScreenTaker::Instance() {
    return *instance;
}

void ScreenTaker::OnCreated() {
    if (!*instance) {
        *instance = this;
    }
}

void ScreenTaker::CaptureScreen(Taken taken) {
    StartRoutine(Capture(std::nullopt, std::move(taken)));
}

void ScreenTaker::CaptureRect(const Object& area, Taken taken) {
    const Affine toScreen = Canvas::SpaceToScreen(area) * area.ToWorld();
    const Rect& rect = area.LocalRect();
    const Vec2 corner0 = toScreen * rect.min;
    const Vec2 corner2 = toScreen * rect.max;
    // The transform may mirror or turn the element, so the corners are sorted per axis to give
    // Crop a true minimum and maximum.
    CaptureRect(glm::min(corner0, corner2), glm::max(corner0, corner2), std::move(taken));
}

void ScreenTaker::CaptureRect(Vec2 screenMinimum, Vec2 screenMaximum, Taken taken) {
    StartRoutine(Capture(std::pair{screenMinimum, screenMaximum}, std::move(taken)));
}

Bitmap ScreenTaker::Crop(const Bitmap& screen, Vec2 minimum, Vec2 maximum) {
    const Vec2 size(screen.Width(), screen.Height());
    const Vec2 low = glm::clamp(glm::round(minimum), Vec2(0), size);
    const Vec2 high = glm::clamp(glm::round(maximum), Vec2(0), size);
    // Screen y counts up from the bottom but the bitmap's rows count from the top, so the upper
    // edge becomes the first row: on a screen 1080 high, y from 100 to 300 gives row 780 and
    // height 200.
    const Pixels corner(static_cast<int>(low.x), static_cast<int>(size.y - high.y));
    const Pixels extent(static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y));
    // An area wholly off the screen clamps to zero width or height and gives an empty bitmap,
    // which callers have to expect.
    if (extent.x <= 0 || extent.y <= 0) {
        return {};
    }
    return screen.Cropped({corner, extent});
}

Routine ScreenTaker::Capture(std::optional<std::pair<Vec2, Vec2>> area, Taken taken) {
    co_await EndOfFrame();
    const Bitmap screen = Rendering::CaptureScreen();
    taken(area ? Crop(screen, area->first, area->second) : screen);
}

} // namespace Zandoro
