#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zandoro {

/// Lays the belt with dishes that the restaurant can serve.
class BeltFood final : public Engine::Component {
public:
    static void Describe(Engine::Type<BeltFood>& type);

private:
    void OnStarted() override;

    Engine::List<Engine::Ref<Engine::SpriteRenderer>> dishes;
};

} // namespace Zandoro
