#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Hides its object while the restaurant is in decoration mode, and brings it back afterwards. An object that something
/// else had hidden stays hidden.
class ToggleInDecor final : public Engine::Component {
public:
    static void Describe(Engine::Type<ToggleInDecor>& type);

    void Toggle();

private:
    void OnStarted() override;
    void OnDestroyed() override;

    /// It was shown when decoration mode hid it.
    bool wasActive = false;
};

} // namespace Zandoro
