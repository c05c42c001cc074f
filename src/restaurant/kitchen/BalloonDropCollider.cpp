/*
 * Moves its object onto the balloon once, at the start, and fits its scale to the shape of the
 * screen; it does not follow the balloon after that. ToggleCollider switches the collider of the
 * same object.
 */
#include "restaurant/kitchen/BalloonDropCollider.h"

#include "engine/input/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "restaurant/kitchen/KitchenManager.h"

namespace Zandoro {

using namespace Engine;

void BalloonDropCollider::Describe(Type<BalloonDropCollider>& type) {
    type.Field("balloon", &BalloonDropCollider::balloon)
        .Field("iPadScale", &BalloonDropCollider::iPadScale)
        .Field("longScale", &BalloonDropCollider::longScale);
}

void BalloonDropCollider::OnStarted() {
    Owner().SetPosition(balloon->Position());
    // Without a scale for this aspect, the object keeps the one it has.
    if (const auto scale = KitchenManager::ForScreen(Screen::Aspect(), iPadScale, longScale)) {
        Owner().SetLocalScale(*scale);
    }
}

void BalloonDropCollider::ToggleCollider(bool on) const {
    Owner().Get<Collider>()->SetEnabled(on);
}

} // namespace Zandoro
