#pragma once

#include "engine/scene/Component.h"
#include "services/ads/PlacementReward.h"

namespace Zandoro {

class BrokenActivityController;

/// The video button on a running repair's board: a video watched to its end finishes the repair at once. It pays out
/// once.
class AdRepair final : public Engine::Component {
public:
    static constexpr std::string_view placement = "AD_QuickRepair";

    static void Describe(Engine::Type<AdRepair>& type);

    void Setup(const Engine::Ref<BrokenActivityController>& fitting) { activity = fitting; }
    /// Asks for a video only when one is ready, and never after one paid.
    void OnClickAd();

private:
    void OnAdFinished(const PlacementReward& reward, bool completed);

    bool clicked = false;
    Engine::Ref<BrokenActivityController> activity;
};

} // namespace Zandoro
