#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Zandoro {

class CookingParticles;
class FinishOrder;
class KitchenManager;
class StackIngredients;

/// Takes a dish or a raw plate that went wrong, at no cost to the combo. It works once the taster, who eats what goes
/// into it, has been hired in the first restaurant.
class TrashCan final : public Engine::Component, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<TrashCan>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnStarted() override;

    void EatFood() const;

    Engine::Ref<Engine::Object> taster;
    Engine::Ref<KitchenManager> kitchenManager;
    Engine::Ref<StackIngredients> stackIngredients;
    Engine::Ref<FinishOrder> finishOrder;
    Engine::Ref<CookingParticles> cookingFX;
};

} // namespace Zandoro
