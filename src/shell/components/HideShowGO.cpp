/*
 * Activates and deactivates objects, either one passed in or the one in goToHideOnEscape, and
 * checks each frame for the key that hides the latter.
 */
#include "shell/components/HideShowGO.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void HideShowGO::Describe(Type<HideShowGO>& type) {
    type.Field("goToHideOnEscape", &HideShowGO::goToHideOnEscape)
        .Method("ShowGO", &HideShowGO::ShowGO)
        .Method("HideGo", &HideShowGO::HideGo)
        .Method("ShowObject", &HideShowGO::ShowObject)
        .Method("HideObject", &HideShowGO::HideObject);
}

void HideShowGO::ShowObject(const Ref<Object>& object) {
    object->SetActive(true);
}

void HideShowGO::HideObject(const Ref<Object>& object) {
    object->SetActive(false);
}

void HideShowGO::OnFrame() {
    // The target is tested first because HideObject dereferences what it is given.
    if (goToHideOnEscape && Input::WentDown(Key::Escape)) {
        HideGo();
    }
}

} // namespace Zandoro
