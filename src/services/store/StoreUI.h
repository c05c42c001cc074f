#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "services/store/IAPProduct.h"

namespace Engine {
class Label;
}

namespace Zandoro {

/// The week's special deal: one of three, which changes every Sunday at 10:00, and the time that it has left.
class StoreUI final : public Engine::Component {
public:
    static constexpr std::string_view dealTimeKey = "WUXLEY_DealTime";
    static constexpr std::string_view dealKey = "WuxleySpecialDeal";
    static constexpr std::string_view badgeKey = "ShowSpecialDealNotificationBadge";
    static constexpr int deals = 3;

    static void Describe(Engine::Type<StoreUI>& type);

    /// When the deal on show ends; the first use starts the first deal.
    static Engine::DateTime NextDealTime();
    /// 10:00 of the next Sunday after `now`: a whole week ahead on a Sunday.
    static Engine::DateTime NextSunday(Engine::DateTime now);
    /// The deal on show, 0 to 2, whatever the preference holds.
    static int ShownDeal();

    /// Moves on to another deal once the current one has ended; tells the time left.
    std::string TimeLeft();
    void SetDeal() const;
    void UpdatePage(int page) const;
    /// The first purchase ever is reported once.
    void PurchaseCompleted(IAP_Product product);

private:
    void OnActivated() override { SetDeal(); }
    void OnFixedStep() override;

    Engine::List<Engine::Ref<Engine::Object>> specialDeals;
    Engine::Ref<Engine::Object> StoreWindow;
    Engine::Ref<Engine::Label> TimeLeftLabel;
    Engine::Ref<Engine::Object> PageSelector;
    Engine::List<Engine::Ref<Engine::Object>> PageCircles;
};

} // namespace Zandoro
