/*
 * Works out an opacity from its owner's height after each frame, and hands it to the sprites below
 * only when it has changed.
 */
#include "restaurant/customers/DoorwayFade.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void DoorwayFade::Describe(Type<DoorwayFade>& type) {
    type.Field("shownBelow", &DoorwayFade::shownBelow).Field("hiddenAbove", &DoorwayFade::hiddenAbove);
}

void DoorwayFade::OnLateFrame() {
    // With the default limits, a height of 0.325 is halfway and gives 0.5.
    const float wanted = InverseLerp(hiddenAbove, shownBelow, Owner().Position().y);
    if (std::exchange(alpha, wanted) == wanted) {
        return;
    }
    for (const Ref<SpriteRenderer>& part : Owner().FindAllInChildren<SpriteRenderer>(Include::Inactive)) {
        part->SetAlpha(alpha);
    }
}

} // namespace Zandoro
