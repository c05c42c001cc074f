#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The developer's short cuts through the game.
class ZDCheats final : public Engine::Component {
public:
    static void Describe(Engine::Type<ZDCheats>& /*type*/) {}
};

} // namespace Zandoro
