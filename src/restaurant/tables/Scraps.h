#pragma once

#include "engine/input/PointerEvent.h"
#include "framework/GOPooler.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Zandoro {

/// One scrap of food on the floor; a tap picks it up.
class Scraps final : public Engine::Component, public IPooledGO, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<Scraps>& type);

    void CleanScraps();

    void OnObjectSpawned() override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    /// Which of the scraps manager's spots it lies on.
    int spot = 0;

private:
    void OnCreated() override;

    Engine::List<Engine::Ref<Engine::Sprite>> possibleSprites;
    Engine::Ref<Engine::SpriteRenderer> rend;
};

} // namespace Zandoro
