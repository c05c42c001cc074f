/*
 * Fills the alert with a text and a picture and, in the two timed modes, starts a routine that
 * hides the accept button for a while. When the time is up, the routine either gives the button
 * back or tells the caller's handler that the notification is over.
 */
#include "shell/popups/NotificationPopup.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Zandoro {

using namespace Engine;

void NotificationPopup::Describe(Type<NotificationPopup>& type) {
    type.Base<AlertPopup>().Field("iconRenderer", &NotificationPopup::iconRenderer);
}

void NotificationPopup::Configure(const NotificationData& data) {
    if (Message()) {
        Message()->SetText(data.localizedText);
    }
    iconRenderer->SetSprite(data.icon);
    iconRenderer->Owner().SetActive(static_cast<bool>(data.icon));
    // Stored before the routine starts, since the routine reads it after its wait.
    callerCommand = data.command;
    if (data.openMode == StoryAlertOpenMode::waitToCloseByUserInput ||
        data.openMode == StoryAlertOpenMode::waitToAutoClose) {
        StartRoutine(HoldButtonBack(data.waitTime, data.openMode));
    }
}

Routine NotificationPopup::HoldButtonBack(float seconds, StoryAlertOpenMode mode) {
    acceptButton->Owner().SetActive(false);
    co_await Seconds(seconds);
    // With a waitTime of 3, this mode shows the button after three seconds. The automatic mode
    // leaves it hidden and calls the handler, which has to do the closing.
    if (mode == StoryAlertOpenMode::waitToCloseByUserInput) {
        acceptButton->Owner().SetActive(true);
    } else if (callerCommand) {
        callerCommand->OnPopupFinish();
    }
}

} // namespace Zandoro
