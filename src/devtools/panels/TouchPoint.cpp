/*
 * Draws one finger's cross and fades it out after the finger lifts. SetPoint shows and moves it,
 * and Desapair starts the fade; the visible flag makes each act only on a change of state. Both
 * work on the alpha of one CanvasGroup, so a running fade has to stop before the cross is shown
 * again.
 */
#include "devtools/panels/TouchPoint.h"

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

namespace {

/// A sixth of a second.
constexpr float fadeSpeed = 6;
constexpr float lineWidth = 2;

/// "0.#": at most one decimal, and none when it is 0.
std::string Coordinate(float value) {
    // 12.04 becomes "12.0" and then "12", while 12.5 stays as it is. -0.04 rounds to "-0.0" and is
    // cut to "-0", which the last line turns into "0".
    std::string text = fmt::format("{:.1f}", value);
    if (text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return text == "-0" ? "0" : text;
}

} // namespace

void TouchPoint::Describe(Type<TouchPoint>& type) {
    type.Field("Line", &TouchPoint::Line)
        .Field("Pointer", &TouchPoint::Pointer)
        .Field("Text", &TouchPoint::Text)
        .State("visible", &TouchPoint::visible);
}

void TouchPoint::OnCreated() {
    CanvasG = Owner().Get<CanvasGroup>();
    CanvasG->SetAlpha(1);
}

void TouchPoint::SetPoint(float halfWidth, float halfHeight, float x, float y, bool details) {
    if (!visible) {
        // A fade still running would go on lowering the alpha under a finger that is back.
        Fade.Stop();
        visible = true;
        CanvasG->SetAlpha(1);
    }
    Line->SetActive(details);
    Text->SetActive(details);
    // Moves the origin from the corner to the centre: on a 1920 by 1080 screen, (1000, 500)
    // becomes (40, -40), shown as "40 X -40".
    const Vec2 point{x - halfWidth, y - halfHeight};
    const Ref<Object> across = Line->FindChild("Horizontal");
    across->SetAnchoredPosition({0, point.y});
    across->SetSize({halfWidth * 2, lineWidth});
    const Ref<Object> down = Line->FindChild("Vertical");
    down->SetAnchoredPosition({point.x, 0});
    down->SetSize({lineWidth, halfHeight * 2});
    Pointer->SetAnchoredPosition(point);
    Text->FindInChildren<Label>(Include::Inactive)
        ->SetText(fmt::format("{} X {}", Coordinate(point.x), Coordinate(point.y)));
}

void TouchPoint::SetCrossColor(Color color) const {
    // The lines are inactive while details are off, and must still take the colour.
    for (const auto& line : Line->FindAllInChildren<Image>(Include::Inactive)) {
        line->SetColor(color);
    }
}

void TouchPoint::Desapair() {
    if (visible) {
        visible = false;
        Fade = StartRoutine(FadeButton());
    }
}

Routine TouchPoint::FadeButton() {
    for (float t = 0; CanvasG->Alpha() > 0;) {
        // At 60 frames a second each step adds 0.1, so the fade takes about ten frames.
        t += fadeSpeed * Time::Delta();
        CanvasG->SetAlpha(1 - t);
        co_await NextFrame();
    }
}

} // namespace Zandoro
