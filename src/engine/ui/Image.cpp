/*
 * Draws a sprite or a plain rectangle, cut down to the share that the fill amount gives. Draw
 * picks what to show, AreaFor the rectangle it would cover when full, and FilledFractions the part
 * of that to keep. DrawSprite then chooses the painter's call from the fill, the fit and the
 * sprite, in that order of precedence.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

Rect PartOf(const Rect& area, const Rect& fractions) {
    return {area.At(fractions.min), area.At(fractions.max)};
}

} // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fit", &Image::fit)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Field("detailScale", &Image::detailScale)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::Draw(const Painter& painter) {
    if (fillAmount <= 0) {
        return;
    }
    if (const auto& shown = standIn ? standIn : sprite) {
        DrawSprite(painter.Tinted(Color()), *shown);
    } else {
        // A radial fill has no fractions of its own, so without a sprite it shows the whole
        // rectangle for any amount above 0.
        painter.FillRect(PartOf(Owner().LocalRect(), FilledFractions()), Color());
    }
}

Animatable::Fields Image::AnimatedFields() {
    return {.color = Graphic::AnimatedFields().color, .fill = &fillAmount, .sprite = &sprite};
}

void Image::DrawSprite(const Painter& painter, const Engine::Sprite& shown) const {
    const Rect area = AreaFor(shown);
    const Rect filled = PartOf(area, FilledFractions());
    // Radial fills come first, so they ignore tiling and slicing.
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        painter.DrawRadial(shown, area, {.amount = fillAmount, .clockwise = fill == Fill::Clockwise});
    } else if (fit == Fit::Tile) {
        painter.DrawTiled(shown, filled, shown.Size() * detailScale);
    } else if (fit == Fit::Stretch && shown.IsSliced()) {
        // A bar gets shorter rather than cut off, which keeps its end round.
        painter.DrawSliced(shown, filled, detailScale);
    } else if (fillAmount < 1) {
        painter.DrawPart(shown, area, FilledFractions());
    } else {
        painter.DrawSprite(shown, area);
    }
}

Rect Image::AreaFor(const Engine::Sprite& shown) const {
    const Rect& rect = Owner().LocalRect();
    if (fit != Fit::KeepAspect) {
        return rect;
    }
    const Vec2 scale = rect.Size() / shown.Size();
    // The smaller scale fits both ways: a 100 by 50 sprite in a 300 by 100 rectangle has scales 3
    // and 2, and becomes 200 by 100.
    return Rect::Around(rect.Center(), shown.Size() * std::min(scale.x, scale.y));
}

Rect Image::FilledFractions() const {
    switch (fill) {
    case Fill::Right:
        return {{0, 0}, {fillAmount, 1}};
    case Fill::Left:
        return {{1 - fillAmount, 0}, {1, 1}};
    case Fill::Up:
        return {{0, 0}, {1, fillAmount}};
    case Fill::Down:
        // Fractions count from the bottom left, so at 0.25 this keeps the top quarter, from 0.75
        // up to 1.
        return {{0, 1 - fillAmount}, {1, 1}};
    default:
        return {{0, 0}, {1, 1}};
    }
}

} // namespace Engine
