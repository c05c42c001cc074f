#pragma once

#include "devtools/popup/Widgets.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// Shows the game's clock, and moves it by whole hours for the rest of the run.
class TimeDebug final : public Engine::Component {
public:
    static void Describe(Engine::Type<TimeDebug>& type);

    void OverwriteHours() const;

private:
    void OnActivated() override;
    void OnFixedStep() override;
    void ShowClock(bool shown) const;

    Engine::Ref<Engine::Label> DateTimeUI;
    Engine::Ref<Engine::Label> DateTime;
    Engine::Ref<Engine::TextInput> OverwritenHours;
    Engine::Ref<Engine::Toggle> checkTimer;
};

} // namespace Zandoro
