/*
 * Declares an order that is created first and given its recipe afterwards, through SetRecipe,
 * which also fills its pictures.
 */
#pragma once

#include "restaurant/kitchen/Order.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zandoro {

/// A cooked dish on the counter.
class FinishedOrder final : public Order {
public:
    static void Describe(Engine::Type<FinishedOrder>& type);

    const Engine::Ref<Recipe>& FinishedRecipe() const { return recipe; }
    void SetRecipe(const Engine::Ref<Recipe>& value);

private:
    // All of them show the same base picture.
    Engine::List<Engine::Ref<Engine::SpriteRenderer>> baseSprites;
};

} // namespace Zandoro
