#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

/// A sprite on a canvas, or without one a rectangle of plain colour. It can show just a share of itself, as a bar or a
/// dial does.
class Image final : public Graphic {
public:
    enum class Fit {
        /// Over the whole rectangle; a nine-slice sprite keeps its borders.
        Stretch,
        /// As large as fits, in the middle.
        KeepAspect,
        Tile,
    };

    /// The way it grows as the fill amount rises. The radial ones start at the top, and need a sprite.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

    static void Describe(Type<Image>& type);

    const Ref<Engine::Sprite>& Sprite() const { return sprite; }
    void SetSprite(const Ref<Engine::Sprite>& value) { sprite = value; }
    /// While set, this is shown in place of the sprite.
    void SetStandIn(const Ref<Engine::Sprite>& value) { standIn = value; }
    /// What it draws: the stand-in while there is one, else its sprite.
    const Ref<Engine::Sprite>& Shown() const { return standIn ? standIn : sprite; }

    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1; what is not a number, such as 0 out of 0, counts as 0.
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0F) : 0; }

    void Draw(const Painter& painter) override;
    Fields AnimatedFields() override;

private:
    void DrawSprite(const Painter& painter, const Engine::Sprite& shown) const;
    Rect AreaFor(const Engine::Sprite& shown) const;
    /// The part that a linear fill shows, as fractions of the whole.
    Rect FilledFractions() const;

    Ref<Engine::Sprite> sprite;
    Ref<Engine::Sprite> standIn;
    Fit fit = Fit::Stretch;
    Fill fill = Fill::Right;
    float fillAmount = 1;
    /// The size of borders and tiles, as a multiple of the sprite's own.
    float detailScale = 1;
};

} // namespace Engine
