#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

namespace Zandoro {

class VerifyOrder;

/// Nettle in the kitchen, once hired: she peeks in from the left edge of the screen, and a tap sends her to complete
/// every open order, one after another. Then she rests for a while.
class Assistant final : public Engine::Component, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<Assistant>& type);

    int AssistantFriendship() const { return assistantVariable.Value(); }
    /// Where the enter clip ends.
    void SetAfterEntrance();

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnActivated() override;

    Engine::Routine CompleteAllOrders();
    Engine::Routine SetAfterCooldown();

    PersistentVariable<int> assistantVariable;
    /// Seconds.
    float cooldown = 0;
    float waitBetweenPops = 0;
    bool hasAppeared = false;
    Engine::List<Engine::Ref<VerifyOrder>> verifyOrders;
    Engine::Ref<Engine::Animator> animKitchen;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::Collider> col;
};

} // namespace Zandoro
