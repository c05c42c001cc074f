#pragma once

#include "engine/scene/Object.h"

namespace Zandoro {

class CookingTutorialBlock;
class FirstWaveTutorialBlock;
class FreePlayTutorialBlock;
class GrabCoinsTutorialBlock;
class IdleTutorialBlock;

/// The first-time tutorial as the rest of the game sees it: the gate that keeps features shut until it is over, and
/// the way to tell it that the player did what a hand pointed at.
class ZDTutorialManager final : public Engine::Component {
public:
    using HideHandEvent = Engine::Event<>;

    static bool isTutorialFinished();
    static bool IsIdleBlockActive();
    /// During the last lesson, much of the game already acts as it does afterwards.
    static bool IsFinishedOrIdle() { return isTutorialFinished() || IsIdleBlockActive(); }
    /// Empty in a scene without the tutorial.
    static Engine::Ref<ZDTutorialManager> Instance();
    static void CallHideHandEvent();
    static HideHandEvent& HideTutorialHand();
    /// The player has picked up the first money of the coins step.
    static Engine::Event<>& TutorialCoins();

    // A step that is over, or not in the scene, is empty.
    static Engine::Ref<FirstWaveTutorialBlock> FirstWave();
    static Engine::Ref<CookingTutorialBlock> Cooking();
    static Engine::Ref<IdleTutorialBlock> Idle();
    static Engine::Ref<GrabCoinsTutorialBlock> GrabCoins();

    void FinishIdle() {}
    void ShowCurrencyUI() const { UIElements[currencyElement]->SetActive(true); }
    void ToggleRatingBar(bool shown) const { UIElements[ratingElement]->SetActive(shown); }

    Engine::Ref<FreePlayTutorialBlock> freePlay;

private:
    static constexpr int currencyElement = 1;
    static constexpr int ratingElement = 4;

    Engine::List<Engine::Ref<Engine::Object>> UIElements;
};

} // namespace Zandoro
