/*
 * Lays an invisible image over the button when the component is created, sized from the button and
 * stretched with its parent.
 */
#include "tyrm/ButtonResizer.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Tyrm_Framework {

void ButtonResizer::Describe(Engine::Type<ButtonResizer>& type) {
    type.Field("scaleMutiplier", &ButtonResizer::scaleMutiplier).Field("rectTransform", &ButtonResizer::rectTransform);
}

void ButtonResizer::OnCreated() {
    if (!rectTransform) {
        rectTransform = Owner();
    }
    const auto area = Engine::Object::Create("ResizedButton", Owner());
    // With anchors on the parent's corners, `sizeDelta` is added to its size: a width of 100 and a
    // multiplier of 1 add 50.
    area->SetAnchors({.anchorMin = {0, 0},
                      .anchorMax = {1, 1},
                      .sizeDelta = rectTransform->Anchors().sizeDelta * scaleMutiplier / 2.0F});
    const auto image = area->Add<Engine::Image>();
    image->SetAlpha(0);
    image->SetTakesTaps(true);
}

} // namespace Tyrm_Framework
