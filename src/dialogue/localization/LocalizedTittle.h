#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Lexora {

/// Shows the game's title as a picture, a second after it starts. All languages share the first one.
class LocalizedTittle final : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalizedTittle>& type);

private:
    void OnStarted() override { StartRoutine(ShowTitle()); }
    Engine::Routine ShowTitle();

    Engine::Ref<Engine::Image> picture;
    Engine::List<Engine::Ref<Engine::Sprite>> Tittles;
};

} // namespace Lexora
