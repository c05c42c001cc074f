#pragma once

#include "restaurant/kitchen/Order.h"

namespace Engine {
class Image;
}

namespace Zandoro {

/// The order in a balloon: the dish, and under it the ingredients in the order in which they are stacked.
class UIOrder final : public Order {
public:
    static void Describe(Engine::Type<UIOrder>& type);

    /// Whether the row has room for all of that dish's ingredients, and an icon for each.
    bool CanList(const Recipe& dish) const;
    void SetRecipe(const Engine::Ref<Recipe>& value);
    /// Ticks off the first so many ingredients.
    void SetStacked(int count) const;

private:
    Engine::Ref<Engine::Sprite> IconOf(const std::string& ingredient) const;
    void ListIngredients() const;

    Engine::Ref<Engine::Image> baseImage;
    /// Its children are images, each with a tick as its first child.
    Engine::Ref<Engine::Object> row;
    /// So many fit in the row at their full size.
    int fullSizeIcons = 0;
    Engine::List<Base> icons;
};

} // namespace Zandoro
