#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Offers a hired employee's next story at the end of a wave.
class StoryUnlocks final : public Engine::Component {
public:
    static void Describe(Engine::Type<StoryUnlocks>& /*type*/) {}

    void UnlockRandomCharacterStory() {}
};

} // namespace Zandoro
