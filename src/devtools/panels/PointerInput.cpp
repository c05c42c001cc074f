/*
 * Draws a cross at the held pointer and shows the screen size and frame rate. On start the overlay
 * hides itself, measures its canvas and becomes the instance that SetActive switches. Then OnFrame
 * keeps the frame count, while OnLateFrame compares the current touches with the fingers
 * remembered from the frame before, fades the crosses of lifted fingers and moves the others.
 */
#include "devtools/panels/PointerInput.h"

#include "devtools/panels/TouchPoint.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

namespace {

RunLocal<Ref<PointerInput>> instance;

struct Touch {
    int fingerId = 0;
    Vec2 position;
};

/// The mouse is the one finger of a desktop.
List<Touch> CurrentTouches() {
    return Input::IsPointerHeld() ? List<Touch>{{0, Input::PointerPosition()}} : List<Touch>{};
}

} // namespace

void PointerInput::Describe(Type<PointerInput>& type) {
    type.Field("crossColors", &PointerInput::crossColors)
        .Field("CrossPointer", &PointerInput::CrossPointer)
        .Field("OnlyPointers", &PointerInput::OnlyPointers)
        .Field("txtFps", &PointerInput::txtFps)
        .Field("updateRateSeconds", &PointerInput::updateRateSeconds)
        .State("fingers", &PointerInput::fingers)
        .State("fps", &PointerInput::fps)
        .Method("SetActive", &PointerInput::SetActive);
}

Ref<PointerInput> PointerInput::Instance() {
    return *instance;
}

void PointerInput::SetActive(bool status, bool detail) {
    const Ref<PointerInput> overlay = Instance();
    Log::Info("{}", overlay ? overlay->Owner().Path() : "no touch overlay");
    // The text has its own switch, so the crosses can be shown without it.
    overlay->txtFps->Owner().SetActive(detail);
    overlay->Owner().SetActive(status);
    overlay->OnlyPointers = detail;
}

void PointerInput::OnStarted() {
    Owner().SetActive(false);
    // The search also accepts parents that are switched off.
    canvas = Owner().Parent()->FindInParents<Canvas>(Include::Inactive);
    const Vec2 size = canvas->Owner().Size();
    screenH = size.y / 2;
    screenW = size.x / 2;
    // Canvas units for each screen pixel: a canvas 1920 high on a screen of 960 pixels gives 2, so
    // a touch at height 300 becomes 600.
    Base = size.y / static_cast<float>(Screen::Height());
    Log::Info("{} {}", size.y, Screen::Height());
    *instance = this;
}

void PointerInput::OnFrame() {
    ++frameCount;
    dt += Time::UnscaledDelta();
    // The field acts as updates per second: 4 gives a period of 0.25 s, and 16 frames in 0.26 s
    // show as 61.5 FPS. It must not be 0.
    if (const float period = 1 / updateRateSeconds; dt > period) {
        fps = static_cast<float>(frameCount) / dt;
        dt -= period;
        frameCount = 0;
    }
    txtFps->SetText(fmt::format("{}x{} {:.1f} FPS", Screen::Width(), Screen::Height(), fps));
}

void PointerInput::OnLateFrame() {
    const List<Touch> touches = CurrentTouches();
    if (!fingers.empty()) {
        // Fingers still down are taken out, so those left have been lifted. The loop at the end
        // puts the held ones back for the next frame.
        std::erase_if(fingers, [&](int finger) {
            return std::ranges::any_of(touches, [finger](const Touch& touch) { return touch.fingerId == finger; });
        });
        for (std::size_t index = 0; index < Lines.size(); ++index) {
            if (fingers.Contains(static_cast<int>(index)) && Lines[index]->IsVisible()) {
                fingers.Remove(static_cast<int>(index));
                Lines[index]->Desapair();
            }
        }
    }
    for (std::size_t place = 0; place < touches.size(); ++place) {
        const Touch& touch = touches[place];
        // Makes sure that there are crosses enough before one is moved.
        CrossFor(std::max(place, static_cast<std::size_t>(touch.fingerId)));
        const Vec2 point = touch.position * Base;
        CrossFor(touch.fingerId)->SetPoint(screenW, screenH, point.x, point.y, OnlyPointers);
        if (!fingers.Contains(touch.fingerId)) {
            fingers.push_back(touch.fingerId);
        }
    }
}

const Ref<TouchPoint>& PointerInput::CrossFor(std::size_t finger) {
    while (Lines.size() <= finger) {
        const Ref<TouchPoint>& cross = Lines.emplace_back(Instantiate(CrossPointer, Ref<Object>(&Owner())));
        // The new cross has index size - 1, and the colours repeat: with three colours, cross 3
        // gets colour 0 again. At least one colour is needed.
        cross->SetCrossColor(crossColors[(Lines.size() - 1) % crossColors.size()]);
    }
    return Lines[finger];
}

} // namespace Zandoro
