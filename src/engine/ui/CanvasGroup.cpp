/*
 * Hands fading and tap-taking down the tree, while the interactable flag is read by
 * Control::Responds on its way up.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Type.h"

namespace Engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("takesTaps", &CanvasGroup::takesTaps)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable);
}

void CanvasGroup::Modify(Inherited& inherited) const {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    inherited.tint.a *= alpha;
    inherited.takesTaps = inherited.takesTaps && takesTaps;
}

} // namespace Engine
