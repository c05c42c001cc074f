#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Fits its camera to the screen's shape when it is created: the short values hold at the narrow ratio, the long ones
/// at the wide ratio, and other screens lie on the line through both.
class CameraBounds final : public Engine::Component {
public:
    static void Describe(Engine::Type<CameraBounds>& type);

private:
    void OnCreated() override;

    float shortPositionY = 0;
    float shortOrthoSize = 0;
    float longPositionY = 0;
    float longOrthoSize = 0;
    float maxRatioBase = 2.1F;
    float minRatioBase = 4.0F / 3;
};

} // namespace Zandoro
