#pragma once

#include "engine/core/Problems.h"

namespace Engine {
class Component;
class Object;
} // namespace Engine

namespace Zandoro {

class RestaurantRecipes;

/// The kitchen has no exit, so an order that cannot be made would lock the game. This reports every dish of a menu
/// that the kitchen could not show, stack or recognise.
void CheckMenuCanBeCooked(const RestaurantRecipes& menu, const Engine::Object& kitchen, Engine::Problems& problems);

/// The kitchen's steps wait for the ends of clips. This reports an animator on the component's object that never calls
/// one of those methods, or lacks one of the triggers that start those clips.
void CheckClipEvents(const Engine::Component& component, std::initializer_list<std::string_view> methods,
                     std::initializer_list<std::string_view> triggers, Engine::Problems& problems);

} // namespace Zandoro
