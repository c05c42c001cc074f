#pragma once

#include "engine/assets/Asset.h"

namespace Engine {
class Sprite;
}

namespace Zandoro {

/// Base and Multi pieces stack in order; Extra and Side pieces lie on spots of their own.
enum class IngredientType { Base, Multi, Extra, Side };

/// Something that dishes are made of. Ingredients are compared by name.
struct Ingredient {
    static void Describe(Engine::Type<Ingredient>& type);

    bool IsBase() const { return type == IngredientType::Base || type == IngredientType::Multi; }
    bool operator==(const Ingredient& other) const { return name == other.name; }

    std::string name;
    /// The piece that lands on the plate.
    Engine::Ref<Engine::Sprite> sprite;
    /// Its item among the inventory's Ingredients.
    int inventoryID = 0;
    IngredientType type = IngredientType::Base;
    // For its author alone.
    std::string multiType;
    int multiIdx = 0;
};

/// All the ingredients of one restaurant, owned or not.
class RestaurantIngredients final : public Engine::Asset {
public:
    static void Describe(Engine::Type<RestaurantIngredients>& type);

    const Engine::List<Ingredient>& Ingredients() const { return ingredients; }
    /// Null when there is none of that name.
    const Ingredient* Find(std::string_view name) const;

private:
    Engine::List<std::string> multiTypes;
    Engine::List<Ingredient> ingredients;
};

} // namespace Zandoro
