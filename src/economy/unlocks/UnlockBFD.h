#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The full-screen announcement of something unlocked.
class UnlockBFD final : public Engine::Component {
public:
    static void Describe(Engine::Type<UnlockBFD>& /*type*/) {}
};

} // namespace Zandoro
