#pragma once

#include "engine/core/Problems.h"

namespace Engine {
class Object;
}

namespace Zandoro {

class RestaurantRecipes;

/// The kitchen has no exit, so an order that cannot be made would lock the game. This reports every dish of a menu
/// that the kitchen could not show, stack or recognise.
void CheckMenuCanBeCooked(const RestaurantRecipes& menu, const Engine::Object& kitchen, Engine::Problems& problems);

} // namespace Zandoro
