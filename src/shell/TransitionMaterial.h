#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace Engine {
class Painter;
class Sprite;
} // namespace Engine

namespace Zandoro {

/// The look of the wipe, and how far it has come: rows of overlapping waves that swell up one after another, from one
/// corner of the screen to the other. `TransitionController` sets it, and `CameraFade` draws it.
class TransitionMaterial final : public Engine::Asset {
public:
    static constexpr std::string_view path = "FadeMaterial/TransitionShaderWithTexture";

    static void Describe(Engine::Type<TransitionMaterial>& type);

    /// Over an area of `size` design pixels, from its bottom left corner.
    void Draw(const Engine::Painter& painter, Engine::Vec2 size) const;

    /// From 0, clear, to 1, covered.
    float threshold = 0;
    /// One wave: a disc.
    Engine::Ref<Engine::Sprite> tranTex;
    /// What peeps out from behind a wave here and there.
    Engine::Ref<Engine::Sprite> patternTex;
    /// The share of the screen over which the waves are still growing.
    float fadeBorder = 0.5F;
    /// Whether the bottom left is the first to be covered, rather than the last.
    bool negative = false;
    Engine::Color color;
    /// Whether the waves are tinted with the colour.
    bool useColor = false;

private:
    /// From 0 to 1, for the wave at these fractions of the screen.
    float GrowthAt(Engine::Vec2 fractions) const;
    void DrawWave(const Engine::Painter& painter, Engine::Vec2 center, float growth, bool withPattern) const;
};

} // namespace Zandoro
