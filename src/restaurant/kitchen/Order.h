#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

namespace Zandoro {

class Recipe;

/// A picture of a recipe. One template serves a family of dishes, such as the maki: the recipe's ingredients choose
/// its sprite and its garnishes.
class Order : public Engine::Component {
public:
    /// The sprite of a dish that has this ingredient.
    struct Base {
        static void Describe(Engine::Type<Base>& type);

        std::string name;
        Engine::Ref<Engine::Sprite> sprite;
    };

    /// What is shown beside a dish that has this ingredient.
    struct Extra {
        static void Describe(Engine::Type<Extra>& type);

        std::string name;
        Engine::Ref<Engine::Object> go;
    };

    static void Describe(Engine::Type<Order>& type);

    /// That of the dish's last ingredient that has one; empty if none has.
    Engine::Ref<Engine::Sprite> BaseFor(const Recipe& dish) const;

protected:
    void SetExtras() const;

    Engine::Ref<Recipe> recipe;

private:
    Engine::List<Base> bases;
    Engine::List<Extra> extras;
};

} // namespace Zandoro
