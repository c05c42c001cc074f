#pragma once

#include <string>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
}

namespace Zandoro {

/// A fitting that says what it is for when it is tapped on the floor: the HUD's banner shows its words for a few
/// seconds. It sits on a collider of its own beside the fitting's, which takes taps only in decoration mode, and keeps
/// that collider off while decoration mode is on, so that the fitting's own tap is left alone there.
class FittingNote final : public Engine::Component, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<FittingNote>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void FollowDecorationMode();

    std::string key;
    float seconds = 6;
    Engine::Ref<Engine::Collider> collider;
};

} // namespace Zandoro
