#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"
#include "shell/audio/ToolAudioManager.h"

namespace Zandoro {

class CookingParticles;
class KitchenManager;
class RecipeValidation;
class TapsToFinishBar;
class TutorialRecipeCheck;

enum class TapSpeedRange { Slow, Medium, Fast };

/// The cooking spot. Once the plate makes a recipe, a fixed number of presses cooks it; their speed changes only the
/// effects and the sounds.
class TapsToFinish final : public Engine::Component, public Engine::PointerDownHandler {
public:
    static void Describe(Engine::Type<TapsToFinish>& type);

    int CurrentTapsToFinish() const { return tapsToFinish; }
    /// From the first tap until the dish appears.
    bool IsFinishing() const { return isFinishing; }
    /// From the last tap until the dish is served or thrown away.
    bool OrderDone() const { return orderDone; }

    void OnPointerDown(const Engine::PointerEvent& event) override;

    Engine::Event<> OnFirstTap;
    Engine::Event<> OnOrderFinished;

private:
    void OnCreated() override;
    void OnStarted() override { ResetValues(); }
    void OnFrame() override;
    void OnDeactivated() override { StopLoops(); }

    void BeginCooking();
    void CookingTap();
    Engine::Routine FirstTapEffects();
    void UpdateSpeedRange();
    void ShowSpeed(TapSpeedRange range);
    void CallFinishOrder();
    void ResetAfterDone();
    void ResetValues();
    void StopLoops();

    int tapsToFinish = 8;
    /// Seconds from the last tap to the dish.
    float waitBeforeFinish = 0.7F;
    float decreaseSpeedTime = 0.5F;
    float decreaseSpeedRate = 0.5F;
    float increaseSpeedRate = 0.1F;
    Engine::Ref<TapsToFinishBar> finishBar;
    Engine::Ref<CookingParticles> cookingFX;
    Engine::Ref<RecipeValidation> recipeValidation;
    Engine::Ref<KitchenManager> kitchenManager;
    Engine::Ref<TutorialRecipeCheck> tutRecipeCheck;
    /// Every cooking tap but the last.
    Engine::WiredEvent<> onProgress;
    /// A tap on a plate that makes no recipe.
    Engine::WiredEvent<> onRefused;

    int taps = 0;
    float tapSpeed = 0;
    /// Until the speed next drops.
    float timer = 0;
    TapSpeedRange speedRange = TapSpeedRange::Slow;
    bool canFinish = false;
    bool isFinishing = false;
    bool orderDone = false;
    SoundId loopedCookingSFX = 0;
    SoundId loopedSpeedSFX = 0;
};

} // namespace Zandoro
