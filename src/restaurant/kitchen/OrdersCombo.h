#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Image;
class Label;
} // namespace Engine

namespace Zandoro {

/// The combo wheel. Each served order refills it and lengthens the streak, which ends when the wheel has run down; the
/// visit's best streak earns tips. The wheel stands still while a dialogue line is on screen.
class OrdersCombo final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrdersCombo>& type);

    /// The tips for a best streak; there is some luck in them.
    static int CalculateExtraTips(int streak);

    int CurrentStreak() const { return currentStreak; }
    /// How long the wheel runs after a dish before the streak is lost.
    float WindowSeconds() const;
    void IncreaseStreak();
    void ResetCombo();

private:
    void OnCreated() override;
    void OnStarted() override { ResetCombo(); }
    void OnFrame() override;

    static bool HeldByDialogue();
    Engine::Routine RefillWheel();
    void SendStreak();

    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Image> fill;
    float fillTime = 0.2F;
    // The wheel runs for the first divided by the second, and at least for the third.
    float initialTimer = 15;
    float decreaseTimerDivider = 1.3F;
    float minTimer = 5;

    int currentStreak = 0;
    int maxStreak = 0;
    int extraTips = 0;
    bool isCombo = false;
    float currentTimer = 0;
    float timer = 0;
    Engine::Ref<Engine::Animator> anim;
    Engine::RoutineHandle refill;
};

} // namespace Zandoro
