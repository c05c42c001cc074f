#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

class FinishedOrder;
class RecipeValidation;
class TapsToFinish;

/// Puts the finished dish on the counter, where it stays until it is served or thrown away.
class FinishOrder final : public Engine::Component {
public:
    static void Describe(Engine::Type<FinishOrder>& type);

    /// Empty when there is none.
    const Engine::Ref<FinishedOrder>& Dish() const { return dish; }
    /// While a dish is cooking or flying, nothing can be served or thrown away.
    bool IsBusy() const;
    /// On its way to a balloon.
    bool DishIsFlying() const;

private:
    void OnCreated() override;

    void SetFinishedOrder();

    Engine::Ref<Engine::Object> spawn;
    /// How far below that the dish stands.
    float spawnOffset = 0.05F;
    Engine::Ref<RecipeValidation> recipeValidation;
    Engine::Ref<TapsToFinish> tapsToFinish;

    Engine::Ref<FinishedOrder> dish;
};

} // namespace Zandoro
