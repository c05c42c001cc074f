#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The place of a wall of paid surveys. No provider is connected, so it shows nothing and raises none of its events.
class SurveyWallManager final : public Engine::Component {
public:
    void ShowSurveyWall() const {}

    Engine::Event<bool> onSurveyAvailable;
    Engine::Event<bool> onHotSurveyAvailable;
    Engine::Event<> onSurveylOpen;
    Engine::Event<> onSurveyDismiss;
    Engine::Event<int> onSurveyReward;
};

} // namespace Zandoro
