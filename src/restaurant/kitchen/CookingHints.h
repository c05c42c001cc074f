#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Zandoro {

class FinishOrder;
class OrderBalloon;
class RecipeValidation;
class TapsToFinish;

/// Shows how far the dish has come: the balloons tick off what is on the plate and glow for their own dish, and the
/// cooking spot beckons once the plate makes a recipe. It only looks, and changes nothing in the game.
class CookingHints final : public Engine::Component {
public:
    static void Describe(Engine::Type<CookingHints>& type);

private:
    void OnLateFrame() override;

    void ShowProgress(const OrderBalloon& balloon) const;

    Engine::List<Engine::Ref<OrderBalloon>> balloons;
    Engine::Ref<Engine::Animator> spot;
    Engine::Ref<RecipeValidation> recipeValidation;
    Engine::Ref<TapsToFinish> tapsToFinish;
    Engine::Ref<FinishOrder> finishOrder;
};

} // namespace Zandoro
