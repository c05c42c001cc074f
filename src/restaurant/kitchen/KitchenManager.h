#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
}

namespace Zandoro {

class GameIngredient;
class RestaurantRecipes;

/// The root of the kitchen, which is put up for one visit and destroys itself when its last order is served. Its
/// animator calls `EnableStackingAfterIntro` and `DestroyKitchen`; without them the visit neither begins nor ends.
class KitchenManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<KitchenManager>& type);

    /// Of two values, the one for a narrow or for a long screen; none on a screen in between.
    template <class T>
    static std::optional<T> ForScreen(float aspect, T narrow, T wide) {
        if (aspect < narrowBelow) {
            return narrow;
        }
        return aspect >= longFrom ? std::optional(wide) : std::nullopt;
    }

    void EnableStackingAfterIntro() const { OnIntroDone.Raise(); }
    /// Readies the plate, the cooking spot and the bins for the next dish, and then puts down the pieces pressed for
    /// it while the last dish was on its way.
    void ResetPreparation();
    /// A press on a bin while the plate is not free yet, to be answered once it is.
    void HoldPress(const Engine::Ref<GameIngredient>& bin) { heldPresses.push_back(bin); }
    void DestroyKitchen();

    void Validate(Engine::Problems& problems) const override;

    Engine::Event<> OnIntroDone;
    Engine::Event<> OnResetPreparation;

private:
    static constexpr float narrowBelow = 1.5F;
    static constexpr float longFrom = 1.9F;

    void OnCreated() override;

    float iPadPositionY = 0;
    float longPositionY = 0;
    Engine::Ref<Engine::Canvas> canvas;
    /// Left behind to open on the restaurant.
    Engine::Ref<Engine::Object> exitCurtain;
    /// For the content check: all that may be ordered here.
    Engine::Ref<RestaurantRecipes> menu;

    /// In the order pressed, since the order of bases makes the dish.
    Engine::List<Engine::Ref<GameIngredient>> heldPresses;
};

} // namespace Zandoro
