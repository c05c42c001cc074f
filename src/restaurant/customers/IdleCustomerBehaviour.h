#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Collider;
class CutoffDial;
class SpriteRenderer;
} // namespace Engine

namespace Zandoro {

class CustomerController;
class Recipe;

/// The balloon over a seated customer: a question mark while it thinks, then the dish that it wants, and after a tap
/// the timer that cooks that dish.
class IdleCustomerBehaviour final : public Engine::Component,
                                    public Engine::PointerDownHandler,
                                    public Engine::PointerUpHandler {
public:
    static void Describe(Engine::Type<IdleCustomerBehaviour>& type);

    bool OrderReady() const { return orderReady; }

    /// Shows the question mark, and after so long the order.
    void StartThinking(float seconds, const Engine::Ref<Recipe>& recipe);
    /// Takes the order as a tap does, whatever the limit.
    void SetAsIdle();
    void SetWaitForOrder();
    /// Serves the dish now; its timer ends. Speed cooking empties the list of cooking orders itself.
    void SetFood(bool speedCooking);
    /// Hides the balloon, and ends the thinking.
    void ResetBalloon();
    /// Empty unless the order is ready.
    Engine::Ref<Engine::Object> ShowTapHand();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnStarted() override { ResetBalloon(); }

    void SetStartBalloon();
    void SetBalloonOrientation();
    Engine::Routine SetThinkingWait(float seconds, Engine::Ref<Recipe> recipe);
    void SetOrder(const Recipe& recipe);
    Engine::Routine SetTimer(float seconds);
    Engine::Routine LeaveRestaurant(float seconds);
    void SetTouched(bool touched);

    Engine::Ref<Engine::Object> questionMark;
    Engine::Ref<Engine::Object> order;
    Engine::Ref<Engine::Object> timer;
    Engine::Ref<Engine::Object> tapHand;
    Engine::Ref<Engine::CutoffDial> timerMask;
    Engine::Ref<Engine::Animator> balloonAnim;
    Engine::Ref<Engine::Collider> col;
    Engine::Ref<Engine::SpriteRenderer> orderRend;

    Engine::Ref<CustomerController> controller;
    Engine::RoutineHandle thinking;
    Engine::RoutineHandle cooking;
    bool isTouched = false;
    bool orderReady = false;
};

} // namespace Zandoro
