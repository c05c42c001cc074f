/*
 * Switches one object on or off and plays its two effects, through methods registered by name.
 * Visibility and sound are separate: showing the object plays nothing, so a caller that wants both
 * has to call both.
 */
#include "shell/components/EnableDisableObject.h"

#include "engine/scene/Object.h"
#include "shell/audio/ToolAudioManager.h"

namespace Zandoro {

void EnableDisableObject::Describe(Engine::Type<EnableDisableObject>& type) {
    type.Field("objectToChange", &EnableDisableObject::objectToChange)
        .Field("openSFX", &EnableDisableObject::openSFX, ToolAudioManager::effectName)
        .Field("closeSFX", &EnableDisableObject::closeSFX, ToolAudioManager::effectName)
        .Method("EnableGO", &EnableDisableObject::EnableGO)
        .Method("DisableGO", &EnableDisableObject::DisableGO)
        .Method("EnterSound", &EnableDisableObject::EnterSound)
        .Method("ExitSound", &EnableDisableObject::ExitSound);
}

void EnableDisableObject::EnterSound() const {
    ToolAudioManager::PlayEffect(openSFX);
}

void EnableDisableObject::ExitSound() const {
    ToolAudioManager::PlayEffect(closeSFX);
}

void EnableDisableObject::Show(bool shown) const {
    // With no object assigned, EnableGO and DisableGO do nothing.
    if (objectToChange) {
        objectToChange->SetActive(shown);
    }
}

} // namespace Zandoro
