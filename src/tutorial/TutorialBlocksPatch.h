#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The first wave, the cooking lesson and collecting its coins depend on customers that are not saved. A game that
/// stopped between them goes back to the first wave.
class TutorialBlocksPatch final : public Engine::Component {
private:
    void OnStarted() override;
};

} // namespace Zandoro
