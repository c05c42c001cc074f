/*
 * Ties the popup's sounds to its activation and deactivation, and its accept button to
 * OnAcceptButton at the start. The label getters warn about a missing label but still return the
 * empty reference, so callers have to test it.
 */
#include "shell/popups/ModalPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/audio/ToolAudioManager.h"

namespace Zandoro {

using namespace Engine;

void ModalPopup::Describe(Type<ModalPopup>& type) {
    type.Base<NavigationItem>()
        .Field("acceptButton", &ModalPopup::acceptButton)
        .Field("title", &ModalPopup::title)
        .Field("message", &ModalPopup::message)
        .Field("openSFX", &ModalPopup::openSFX, ToolAudioManager::effectName)
        .Field("closeSFX", &ModalPopup::closeSFX, ToolAudioManager::effectName)
        .Method("OnAcceptButton", &ModalPopup::OnAcceptButton);
}

const Ref<Label>& ModalPopup::Title() const {
    if (!title) {
        Log::Warning("Title text not set, but its trying to access it!");
    }
    return title;
}

const Ref<Label>& ModalPopup::Message() const {
    if (!message) {
        Log::Warning("Message text not set, but its trying to access it!");
    }
    return message;
}

void ModalPopup::OnActivated() {
    // The base hands this popup to the animator's links; without that, the end of an animation
    // would not reach it.
    NavigationItem::OnActivated();
    ToolAudioManager::PlayEffect(openSFX);
}

void ModalPopup::OnStarted() {
    if (acceptButton) {
        // OnAcceptButton is virtual, so a tap runs a derived popup's override.
        acceptButton->onClick.Add(this, &ModalPopup::OnAcceptButton);
    }
}

void ModalPopup::OnDeactivated() {
    ToolAudioManager::PlayEffect(closeSFX);
}

} // namespace Zandoro
