#pragma once

#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Zandoro {

class PromoteReminder;

/// The bar that calls one customer for every few taps. Each call costs a tap more than the last, up to a limit; after
/// so many calls it refuses, and the wait for the next wave begins.
class Promote final : public Engine::Component {
public:
    static void Describe(Engine::Type<Promote>& type);

    int TapsToPromote() const { return tapsToPromote.Value(); }
    void SetTapsToPromote(int value) { tapsToPromote.SetValue(value); }
    int CustomersCalled() const { return customersCalled.Value(); }
    void SetCustomersCalled(int value) { customersCalled.SetValue(value); }
    bool SessionTimerSet() const { return sessionTimerSet.Value(); }
    void SetSessionTimerSet(bool value) { sessionTimerSet.SetValue(value); }
    int MaxClientsToBring() const { return maxClientsToBring; }
    int MinutesBeforeBlocking() const { return minutesBeforeBlocking; }
    bool HasCalledAll() const { return CustomersCalled() >= maxClientsToBring; }
    Engine::Ref<PromoteReminder> Reminder() const;

    void PromotePressed();
    void SpawnCustomerAtRandom();
    /// Draws the taps so far.
    void FillBar() const;
    /// "Tap", "Success" or "Fail".
    void SetPromoteFX(const std::string& option) const;
    Engine::Routine DelayToShowRateMe();
    /// While the wave rests, the bar has nobody left to call: it turns grey and sleeps, its reminder hand stays down,
    /// and a tap only says why. It wakes with the next wave.
    void ShowResting(bool resting);
    bool IsResting() const { return resting; }

private:
    void OnCreated() override;
    void OnActivated() override;

    void RefuseAtCap();
    void CompleteBar();
    void CompleteLesson() const;

    Engine::Ref<Engine::Image> fill;
    Engine::Ref<Engine::Object> tvButton;
    Engine::Ref<Engine::Sprite> restingFace;
    Engine::Ref<Engine::Object> restingMark;
    int tapLimit = 0;
    int maxClientsToBring = 0;
    int minutesBeforeBlocking = 0;
    std::string maxClientsKey;
    PersistentVariable<int> tapsToPromote;
    PersistentVariable<int> customersCalled;
    PersistentVariable<bool> sessionTimerSet;

    /// Since the last call; refused taps count too.
    int currentTaps = 0;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::Button> button;
    bool resting = false;
};

} // namespace Zandoro
