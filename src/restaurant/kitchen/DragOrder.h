#pragma once

#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// Holds the plate still under a drag: dishes are served by a tap on a balloon, never carried there.
class DragOrder final : public Engine::Component, public Engine::DragHandler {
public:
    static void Describe(Engine::Type<DragOrder>& type);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& /*event*/) override {}
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override;

    Engine::Vec2 defaultPos;
};

} // namespace Zandoro
