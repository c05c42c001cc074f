/*
 * Flies an image along a curve in local coordinates and reports its arrival. Play replaces a
 * flight under way. Fly calls endCall at the end of the curve and raises both events one fixed
 * step later, while Interrupt raises only AnimationReset.
 */
#include "shell/hud/CurvedAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Kestrune::Particles {

using namespace Engine;

namespace {

constexpr float longestFlightSeconds = 3;
/// In design pixels, to either side.
constexpr float widestSwing = 1000;

} // namespace

void CurvedAnimation::Describe(Type<CurvedAnimation>& type) {
    type.Field("speed", &CurvedAnimation::speed);
}

void CurvedAnimation::Play(Vec2 start, Vec2 target, const Ref<Sprite>& sprite) {
    flight.Stop();
    if (sprite) {
        Owner().Get<Image>()->SetSprite(sprite);
    }
    Owner().SetActive(true);
    flight = (runner ? *runner : *this).StartRoutine(Fly(start, target));
}

void CurvedAnimation::PlayOnLayer(Vec2 start, Vec2 target, const Ref<Sprite>& sprite, bool customLayer,
                                  std::string_view layerName) {
    if (const Ref<Canvas> canvas = Owner().Get<Canvas>(); canvas && customLayer) {
        canvas->SetSortingLayerName(layerName);
    }
    Play(start, target, sprite);
}

void CurvedAnimation::Interrupt() {
    if (Owner().IsActive()) {
        flight.Stop();
        Owner().SetActive(false);
        AnimationEnd.Clear();
        AnimationReset.Raise(*this);
    }
}

Vec2 CurvedAnimation::PlaceAt(Vec2 position) const {
    // Moving the image is how a canvas position is converted to a local one.
    Owner().SetPosition(position);
    return Owner().LocalPosition();
}

Routine CurvedAnimation::Fly(Vec2 start, Vec2 target) {
    const double deadline = Time::Now() + longestFlightSeconds;
    // The target is converted first, so that the image is left standing at the start.
    const Vec2 to = PlaceAt(target);
    const Vec2 from = PlaceAt(start);
    const Vec2 control = from - Vec2(Random::Range(-widestSwing, widestSwing), 0);
    for (float t = 0; t <= 1; t += speed) {
        // Nested blends make a quadratic curve: at t = 0.5 it is a quarter from, half control and
        // a quarter to.
        Owner().SetLocalPosition(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
        // Ends a flight whose speed is zero or tiny; it still counts as an arrival.
        if (Time::Now() > deadline) {
            break;
        }
        co_await FixedStep();
    }
    endCall.Fire();
    co_await FixedStep();
    AnimationEnd.Raise(*this);
    AnimationReset.Raise(*this);
}

} // namespace Kestrune::Particles
