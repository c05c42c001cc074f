#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Anchors its rectangle to the part of the screen that nothing hides. A window has no notch, so that is all of it.
class SafeArea final : public Engine::Component {
private:
    void OnStarted() override;
};

} // namespace Zandoro
