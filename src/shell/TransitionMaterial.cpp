/*
 * Draws the wipe as a staggered grid of discs. Each disc's place along a diagonal, together with
 * the threshold, gives its growth, and growth sets its size. Nothing is kept between draws.
 */
#include "shell/TransitionMaterial.h"

#include "engine/animation/Curve.h"
#include "engine/core/Type.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float waveRadius = 104;
/// Close enough for full-grown waves to leave no gap.
constexpr Vec2 waveSpacing{196, 64};
// The parts add up to 1, so the dot product runs from 0 at the bottom left to 1 at the top right.
constexpr Vec2 sweepDirection{0.6F, 0.4F};
constexpr int wavesPerPattern = 11;
constexpr float patternLift = 122;
constexpr float thinnestBorder = 0.01F;

} // namespace

void TransitionMaterial::Describe(Type<TransitionMaterial>& type) {
    type.Field("tranTex", &TransitionMaterial::tranTex)
        .Field("patternTex", &TransitionMaterial::patternTex)
        .Field("fadeBorder", &TransitionMaterial::fadeBorder)
        .Field("negative", &TransitionMaterial::negative)
        .Field("color", &TransitionMaterial::color)
        .Field("useColor", &TransitionMaterial::useColor);
}

void TransitionMaterial::Draw(const Painter& painter, Vec2 size) const {
    const Painter tinted = useColor ? painter.Tinted(color) : painter;
    const glm::ivec2 last(glm::ceil(size / waveSpacing));
    // Goes from the top down, so lower waves overlap those above. Row -1 lies below the edge, and
    // its waves reach up into view.
    for (int row = last.y; row >= -1; --row) {
        for (int column = 0; column <= last.x; ++column) {
            // Odd rows, -1 among them, shift left by half a spacing, 98.
            const Vec2 center = (Vec2(column, row) - Vec2(row % 2 == 0 ? 0 : 0.5F, 0)) * waveSpacing;
            // Picks one wave in eleven along a row: columns 0 and 11 in row 0, column 4 in row 1.
            DrawWave(tinted, center, GrowthAt(center / size), (column * 2 + row * 3) % wavesPerPattern == 0);
        }
    }
}

float TransitionMaterial::GrowthAt(Vec2 fractions) const {
    const float along = Clamp01(glm::dot(fractions, sweepDirection));
    const float border = std::max(fadeBorder, thinnestBorder);
    // With a border of 0.5, a threshold of 0.5 and negative set, a wave at 0.25 is full, one at
    // 0.5 half grown and one at 0.75 absent. The factor 1 + border lets the last wave finish at
    // threshold 1.
    return Clamp01((threshold * (1 + border) - (negative ? along : 1 - along)) / border);
}

void TransitionMaterial::DrawWave(const Painter& painter, Vec2 center, float growth, bool withPattern) const {
    if (growth <= 0 || !tranTex) {
        return;
    }
    const Painter grown = painter.Transformed(Affine::From(center, 0, Vec2(Ease(Easing::Out, growth))));
    if (withPattern && patternTex) {
        const Affine lift = Affine::From({0, patternLift * Ease(Easing::Back, growth)}, 0, Vec2(1));
        grown.Transformed(lift).DrawSprite(*patternTex, patternTex->Bounds());
    }
    grown.DrawSprite(*tranTex, Rect::Around({}, Vec2(2 * waveRadius)));
}

} // namespace Zandoro
