#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zandoro {

class RestaurantDecorationController;

/// Keeps a loose piece of a slot, such as a table's stool, in the slot's look: it shows the option's first extra
/// sprite.
class MatchingSprite final : public Engine::Component {
private:
    void OnCreated() override;
    void OnLateFrame() override;

    Engine::Ref<RestaurantDecorationController> slot;
    Engine::Ref<Engine::SpriteRenderer> picture;
};

} // namespace Zandoro
