#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Engine {
class Collider;
class CutoffDial;
} // namespace Engine

namespace Zandoro {

class CookingParticles;
class FinishOrder;
class KitchenManager;
class RestaurantIngredients;
class StackIngredients;
class TapsToFinish;
class TutorialRecipeCheck;

struct Ingredient;

/// A bin of one ingredient. Each press puts a piece on the plate; an empty bin takes a while to refill, and one that
/// the player does not own keeps its lid on.
class GameIngredient final : public Engine::Component, public Engine::PointerDownHandler {
public:
    static void Describe(Engine::Type<GameIngredient>& type);

    const Ingredient& Contents() const;
    /// Whether a press would be answered with a piece, if the plate has room for it.
    bool IsReady() const;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    /// What a tap does once the plate can be reached.
    void Press();
    void Validate(Engine::Problems& problems) const override;

private:
    void OnCreated() override;
    void OnStarted() override;

    void EnableStacking() { canStack = true; }
    void EnableStackingIfPlateIsFree();
    void DisableStacking();
    bool AddPiece() const;
    void UseIngredient();
    void UpdateStock();
    void ShowStock(bool shown) const;
    void LockIngredient();
    void SetCooldown();
    Engine::Routine Refill();

    Engine::Ref<RestaurantIngredients> data;
    /// Its place in `data`.
    int selectedIngredient = 0;
    PersistentVariable<int> inventoryVar;
    PersistentVariable<int> levelVar;
    Engine::Ref<Engine::Object> blocked;
    Engine::Ref<Engine::Object> cooldownTimer;
    Engine::Ref<Engine::CutoffDial> timerMask;
    /// The portions that show in the bin, in the order in which they go.
    Engine::List<Engine::Ref<Engine::Object>> steps;

    int maxIngredientUses = 0;
    float cooldownTime = 0;
    int currentUses = 0;
    int stepsIdx = 0;
    /// Uses since the last portion went.
    int usesToDecrease = 0;
    bool canStack = true;
    Engine::Ref<Engine::Collider> col;
    Engine::Ref<KitchenManager> kitchenManager;
    Engine::Ref<StackIngredients> stackIngredients;
    Engine::Ref<TapsToFinish> tapsToFinish;
    Engine::Ref<FinishOrder> finishOrder;
    Engine::Ref<CookingParticles> cookingFX;
    Engine::Ref<TutorialRecipeCheck> tutRecipeCheck;
};

} // namespace Zandoro
