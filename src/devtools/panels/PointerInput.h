#pragma once

#include "devtools/popup/Widgets.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
}

namespace Zandoro {

class TouchPoint;

/// An overlay for checking touches by hand: a cross under every finger, with its coordinates, and the frame rate. It
/// hides itself at start until it is switched on.
class PointerInput final : public Engine::Component {
public:
    static void Describe(Engine::Type<PointerInput>& type);
    static Engine::Ref<PointerInput> Instance();

    /// The details are the coordinates, the lines and the frame rate.
    static void SetActive(bool status, bool detail);

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;
    const Engine::Ref<TouchPoint>& CrossFor(std::size_t finger);

    Engine::List<Engine::Color> crossColors{{0, 0, 0}, {0, 0, 1},          {0, 1, 1}, {0.5F, 0.5F, 0.5F},
                                            {0, 1, 0}, {0.5F, 0.5F, 0.5F}, {1, 0, 1}, {1, 0, 0},
                                            {1, 1, 1}, {1, 0.92F, 0.016F}};
    Engine::Ref<TouchPoint> CrossPointer;
    Engine::List<Engine::Ref<TouchPoint>> Lines;
    bool OnlyPointers = false;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::List<int> fingers;
    float screenH = 0;
    float screenW = 0;
    float Base = 1;
    Engine::Ref<Engine::Label> txtFps;
    float updateRateSeconds = 4;
    int frameCount = 0;
    float dt = 0;
    float fps = 0;
};

} // namespace Zandoro
