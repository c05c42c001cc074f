#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Toggle;
}

namespace Zandoro {

/// The settings' switch of the reminders, stored as "NotifcationsRegistered": 1 on, 0 off.
class ToggleNotifications final : public Engine::Component {
public:
    static void Describe(Engine::Type<ToggleNotifications>& type);

    void OnValueChanged(bool on) const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void ShowStatus(bool on) const;

    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Object> statusOn;
    Engine::Ref<Engine::Object> statusOff;
};

} // namespace Zandoro
