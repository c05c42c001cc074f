#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The queue of new employees who wait to be introduced in the main room.
class CharactersToUnlock final : public Engine::Component {
public:
    static void Describe(Engine::Type<CharactersToUnlock>& /*type*/) {}

    void UnlockSavedCharacter() {}
};

} // namespace Zandoro
