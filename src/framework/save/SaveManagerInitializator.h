#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::ZovodUzevodivo {

/// Has the player's values loaded before play begins, and then takes its object out of the scene.
class SaveManagerInitializator final : public Engine::Component {
private:
    void OnCreated() override;
    void OnStarted() override;
};

} // namespace Kestrune::ZovodUzevodivo
