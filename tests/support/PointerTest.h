#pragma once

#include "engine/input/Input.h"
#include "engine/input/Probe.h"
#include "support/EngineTest.h"

/// An engine test with a finger. Points are pixels from the bottom left of a 1280 x 720 screen.
class PointerTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    void Press(Engine::Vec2 point) {
        Engine::Input::PressPointer(point);
        Frame();
    }
    void Release(Engine::Vec2 point) {
        Engine::Input::ReleasePointer(point);
        Frame();
    }
    void Tap(Engine::Vec2 point) {
        Press(point);
        Release(point);
    }
    /// Fails the test if the object cannot be reached.
    void TapOn(std::string_view path) {
        const Engine::Probe::Aim aim = Engine::Probe::AimAt(*At(path));
        ASSERT_TRUE(aim.point) << path << " " << aim.obstacle;
        Tap(*aim.point);
    }
    /// Leaves the pointer pressed.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            Engine::Input::MovePointer(Engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Frame();
        }
    }
};

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Engine::Vec2(x, y)) < 0.01F;
}
