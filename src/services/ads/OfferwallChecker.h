#pragma once

#include "engine/scene/Component.h"
#include "services/ads/ToolAdsManager.h"

namespace Kestrune::CentrilizedManager {

/// Turns an offerwall credit into the reward popup, which pays it when it closes. During the tutorial a credit is
/// dropped for this run; the wall keeps it, unspent.
class OfferwallChecker final : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferwallChecker>& type);

    void OpenOfferwall() const;
    void OpenReward(const Zandoro::ToolAdsManager::Payment& payment, int amount) const;
    /// Adds the amount to the variable.
    void Paid(Zandoro::VariableBase* currency, int amount) const;

private:
    void OnStarted() override;
};

} // namespace Kestrune::CentrilizedManager

namespace Zandoro {
using Kestrune::CentrilizedManager::OfferwallChecker;
}
