/*
 * Keeps a toggle, a stored preference and the notification registration in step. Activation reads
 * the preference and shows it, while a change by the player goes the other way, to the manager
 * first and then to the preference. `ShowStatus` ends both paths.
 */
#include "services/ToggleNotifications.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/ui/Toggle.h"
#include "framework/Orvik.h"
#include "services/NotificationManager.h"

namespace Zandoro {

using namespace Engine;

void ToggleNotifications::Describe(Type<ToggleNotifications>& type) {
    type.Field("statusOn", &ToggleNotifications::statusOn).Field("statusOff", &ToggleNotifications::statusOff);
}

void ToggleNotifications::OnCreated() {
    toggle = Owner().Get<Toggle>();
    if (toggle) {
        toggle->onValueChanged.Add(this, &ToggleNotifications::OnValueChanged);
    }
}

void ToggleNotifications::OnActivated() {
    // A player who has never touched the switch has no stored value and counts as on.
    const bool on = Preferences::GetInt(NotificationManager::switchKey, 1) == 1;
    if (toggle) {
        // `OnValueChanged` would register again and write the preference, so the stored value goes
        // in through the quiet setter.
        toggle->SetOnQuietly(on);
    }
    ShowStatus(on);
}

void ToggleNotifications::OnValueChanged(bool on) const {
    Log::Info("Toggle value : {}", on);
    if (const Ref<NotificationManager> manager = Orvik::Notifications()) {
        if (on) {
            manager->RegisterNotificationTypes();
        } else {
            manager->UnRegisterFromNotifications();
        }
    }
    // Stored even when there is no manager, so the choice still counts the next time the
    // preference is read.
    Preferences::SetInt(NotificationManager::switchKey, on ? 1 : 0);
    ShowStatus(on);
}

void ToggleNotifications::ShowStatus(bool on) const {
    if (statusOn && statusOff) {
        statusOn->SetActive(on);
        statusOff->SetActive(!on);
    }
}

} // namespace Zandoro
