/*
 * Rotates a deal on a weekly deadline and shows it with the time left. The deal's index, the badge
 * flag and the deadline are stored under fixed keys rather than in the component, so the static
 * methods work without an instance. Control starts in the fixed step: while the window and its
 * label are visible, the label asks for its text, and that same call moves the deal on once the
 * deadline has passed. The first request for the deadline seeds the stored values.
 */
#include "services/store/StoreUI.h"

#include "dialogue/localization/Localization.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/NTimeManager.h"
#include "services/analytics/ZDAnalytics.h"
#include "services/store/DateEvents.h"

#include <fmt/format.h>

namespace Zandoro {

using namespace Engine;

void StoreUI::Describe(Type<StoreUI>& type) {
    type.Field("specialDeals", &StoreUI::specialDeals)
        .Field("StoreWindow", &StoreUI::StoreWindow)
        .Field("TimeLeftLabel", &StoreUI::TimeLeftLabel)
        .Field("PageSelector", &StoreUI::PageSelector)
        .Field("PageCircles", &StoreUI::PageCircles)
        .Method("SetDeal", &StoreUI::SetDeal)
        .Method("UpdatePage", &StoreUI::UpdatePage)
        .Method("PurchaseCompleted", &StoreUI::PurchaseCompleted);
}

DateTime StoreUI::NextSunday(DateTime now) {
    constexpr int week = 7;
    constexpr double opening = 10;
    // Counting from Sunday as 0, a Wednesday (3) gives 4 days and a Sunday 7, so the result lies
    // after `now`.
    const int ahead = week - static_cast<int>(now.DayOfWeek());
    return now.Date().AddDays(ahead) + TimeSpan::FromHours(opening);
}

int StoreUI::ShownDeal() {
    const int stored = Preferences::GetInt(dealKey);
    // The inner remainder can be negative, so the divisor is added and the remainder taken again:
    // -1 gives -1, then 2; 7 gives 1, then 4, then 1.
    return (stored % deals + deals) % deals;
}

DateTime StoreUI::NextDealTime() {
    if (!DateEvents::HasDate(dealTimeKey)) {
        Preferences::SetInt(dealKey, 0);
        Preferences::SetInt(badgeKey, 1);
        DateEvents::UpdateDatePair(dealTimeKey, NextSunday(NTimeManager::CurrentTime()));
    }
    return DateEvents::GetDate(dealTimeKey);
}

void StoreUI::OnFixedStep() {
    if (StoreWindow && StoreWindow->IsActiveInHierarchy() && TimeLeftLabel &&
        TimeLeftLabel->Owner().IsActiveInHierarchy()) {
        TimeLeftLabel->SetText(TimeLeft());
    }
}

std::string StoreUI::TimeLeft() {
    const DateTime now = NTimeManager::CurrentTime();
    // However many weeks have gone by, one move is enough, because the new deadline is counted
    // from `now`.
    if (NextDealTime() <= now) {
        // Four or five steps on from three deals is always one of the other two.
        const int step = Random::Range(4, 6);
        Preferences::SetInt(dealKey, (ShownDeal() + step) % deals);
        Preferences::SetInt(badgeKey, 1);
        DateEvents::UpdateDatePair(dealTimeKey, NextSunday(now));
        // Has to follow the write of the index, which it reads back from the preferences.
        SetDeal();
    }
    const TimeSpan left = NextDealTime() - now;
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
    return left.Days() > 0 ? Localization::GetFormat("Store_DealEndsDays", left.Days(), clock)
                           : Localization::GetFormat("Store_DealEnds", clock);
}

void StoreUI::SetDeal() const {
    const int shown = ShownDeal();
    for (int deal = 0; deal < specialDeals.Count(); ++deal) {
        if (specialDeals[deal]) {
            specialDeals[deal]->SetActive(deal == shown);
        }
    }
}

void StoreUI::UpdatePage(int page) const {
    if (PageSelector && PageCircles.HasIndex(page) && PageCircles[page]) {
        PageSelector->SetPosition(PageCircles[page]->Position());
    }
}

void StoreUI::PurchaseCompleted(IAP_Product /*product*/) {
    if (!Owner().IsActiveInHierarchy() || Preferences::HasKey("FirstPurchase")) {
        return;
    }
    Preferences::SetInt("FirstPurchase", 1);
    const DateTime now = NTimeManager::CurrentTime();
    // Without a stored login date the difference below comes to 0 days.
    const DateTime firstLogin = DateEvents::HasDate("FirstLogin") ? DateEvents::GetDate("FirstLogin") : now;
    ZDAnalytics::SendDirectly("FirstPurchase",
                              {{"DaysAfterFirstLogin", (now - firstLogin).Days()}, {"Type", "Normal"}, {"Index", 1}});
}

} // namespace Zandoro
