/*
 * Shows the reward calendar, pays today's reward and counts down to the next. SetUIData turns the
 * saved number of claims into a day of the cycle, keeps that day's reward in currentReward and
 * draws the page from it. Both the plain and the doubled claim end in Claim, which pays, records
 * the claim and restarts the countdown. OnFrame drives that countdown, and when it runs out the
 * claimed state is cleared and the page drawn afresh. The saved claim state has the same keys as
 * the one DailyRewardsManager uses, so either can reopen the day.
 */
#include "economy/daily/DailyRewardPopup.h"

#include "dialogue/localization/Localization.h"
#include "economy/CurrencyController.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/NTimeManager.h"
#include "framework/Orvik.h"
#include "restaurant/ZDGameManager.h"
#include "services/RateMeManager.h"
#include "services/ads/ToolAdsManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/ParticleController.h"
#include "shell/popups/PopupNavigationController.h"

namespace Zandoro {

using namespace Engine;

namespace {

// These set how many particles fly, not how much is paid.
constexpr int flyingCoins = 10;
constexpr int flyingCash = 5;
constexpr float secondsUntilReview = 0.8F;
constexpr float disabledAlpha = 0.5F;

// Everything but Furniture counts as an outfit, so callers must rule out money first.
BfdType UnlockOf(const DailyReward& reward) {
    return reward.dailyRewardType == DailyRewardType::Furniture ? BfdType::Furniture : BfdType::Outfit;
}

} // namespace

void DailyRewardPopup::Item::Describe(Type<Item>& type) {
    type.Field("rewardIcon", &Item::rewardIcon).Field("amount", &Item::amount).Field("claimed", &Item::claimed);
}

void DailyRewardPopup::Describe(Type<DailyRewardPopup>& type) {
    type.Base<ModalWithClosePopup>()
        .Field("dailyRewardData", &DailyRewardPopup::dailyRewardData)
        .Field("currentDay", &DailyRewardPopup::currentDay)
        .Field("days", &DailyRewardPopup::days)
        .Field("claimButton", &DailyRewardPopup::claimButton)
        .Field("adClaimButton", &DailyRewardPopup::adClaimButton)
        .Field("claimedFeedBack", &DailyRewardPopup::claimedFeedBack)
        .Field("shine", &DailyRewardPopup::shine)
        .Field("counterText", &DailyRewardPopup::counterText)
        .Field("nextReward", &DailyRewardPopup::nextReward)
        .Field("availableReward", &DailyRewardPopup::availableReward)
        .State("wasClaimed", &DailyRewardPopup::wasClaimed)
        .Method("OnClaimReward", &DailyRewardPopup::OnClaimReward)
        .Method("ClaimAndClose", &DailyRewardPopup::ClaimAndClose)
        .Method("ClickOnReward", &DailyRewardPopup::ClickOnReward);
}

void DailyRewardPopup::OnStarted() {
    ModalWithClosePopup::OnStarted();
    InitConfiguration();
}

void DailyRewardPopup::InitConfiguration() {
    // Must be set before SetUIData, which asks it what is left to unlock.
    miscUnlocks = ZDGameManager::Unlocks()->Miscellaneous();
    if (claimButton) {
        adClaimButton->onClick.Add(this, &DailyRewardPopup::TapAdButton);
        claimButton->onClick.Add(this, &DailyRewardPopup::OnClaimReward);
    }
    SetUIData();
}

// Money is given as listed. An unlock is given only while something of its kind is left; otherwise
// the next coins stand in, and the listed reward itself if the cycle has no coins.
DailyReward DailyRewardPopup::isRewardAvailable(int index) const {
    const DailyReward reward = dailyRewardData->dailyRewardList[index];
    if (reward.IsMoney()) {
        return reward;
    }
    if (const int left = miscUnlocks->GetItemsCount(UnlockOf(reward)); left > 0) {
        Log::Info("Left: {}", left);
        return reward;
    }
    return GetNearestReward(index, DailyRewardType::Coins).value_or(reward);
}

std::optional<DailyReward> DailyRewardPopup::GetNearestReward(int index, DailyRewardType type) const {
    const List<DailyReward>& cycle = dailyRewardData->dailyRewardList;
    // Starts at 1 and runs up to the full length, so the day itself is tried last. In a cycle of
    // 7, index 5 looks at 6, 0, 1, 2, 3, 4 and then 5.
    for (int ahead = 1; ahead <= cycle.Count(); ++ahead) {
        if (const DailyReward& reward = cycle[(index + ahead) % cycle.Count()]; reward.dailyRewardType == type) {
            return reward;
        }
    }
    return std::nullopt;
}

void DailyRewardPopup::SetUIData() {
    // A negative saved count is read as zero, which keeps the index below from going negative.
    const int claimsSoFar = std::max(claims.UserDailyClaim.Value(), 0);
    // The count grows without end and wraps here: 9 claims in a cycle of 7 give index 2.
    currentReward = isRewardAvailable(claimsSoFar % dailyRewardData->dailyRewardList.Count());
    Show(currentDay, currentReward);

    const bool isClaimed = claims.TodayRewardClaimed.Value();
    if (isClaimed) {
        Log::Info("Today it's already claimed");
    }
    SetClaimButton(!isClaimed);
    // Unlocks cannot be doubled, so the video is offered for money alone.
    SetAdButton(!isClaimed && currentReward.IsMoney());
    Log::Info("Current reward day {}", claimsSoFar);
    ShowPage(claimsSoFar);
}

void DailyRewardPopup::Show(const Item& cell, const DailyReward& reward) const {
    cell.rewardIcon->SetSprite(dailyRewardData->GetIcon(reward.dailyRewardType));
    cell.amount->SetText(Localization::Grouped(reward.amount));
}

void DailyRewardPopup::ShowPage(int claimsSoFar) const {
    const int length = dailyRewardData->dailyRewardList.Count();
    // Evaluated from left to right: round down to a whole page, then wrap into the cycle. With 7
    // cells and a cycle of 14, 9 claims give 7, so days 7 to 13 are shown and 7 and 8 are ticked;
    // 16 claims give 14, which wraps to the first page with two ticks.
    const int first = claimsSoFar / days.Count() * days.Count() % length;
    for (int cell = 0; cell < days.Count(); ++cell) {
        const int index = (first + cell) % length;
        // Judged by what is left now, so an unlock day may turn into coins between two openings.
        Show(days[cell], isRewardAvailable(index));
        days[cell].claimed->Owner().SetActive(index < claimsSoFar % length);
    }
}

void DailyRewardPopup::SetClaimButton(bool enabled) const {
    currentDay.rewardIcon->Owner().SetActive(enabled);
    shine->SetActive(enabled);
    claimedFeedBack->SetActive(!enabled);
    claimButton->SetInteractable(enabled);
}

void DailyRewardPopup::SetAdButton(bool enabled) const {
    adClaimButton->SetInteractable(enabled);
    const Object& button = adClaimButton->Owner();
    // Relies on the order of the button's children: the first must carry an Image, which is
    // dimmed, and the second is hidden altogether.
    button.Child(0)->Get<Image>()->SetColor({1, 1, 1, enabled ? 1 : disabledAlpha});
    button.Child(1)->SetActive(enabled);
}

void DailyRewardPopup::ClaimAndClose() {
    OnClaimReward();
    Orvik::PopUp()->PopNavigationItem();
}

void DailyRewardPopup::TapAdButton() {
    // Nothing is paid yet; the result arrives in WatchAd.
    Orvik::Ads()->ShowVideoAd({this, [this](const PlacementReward&, bool success) { WatchAd(success); }},
                              "doubleRewardAd");
}

void DailyRewardPopup::WatchAd(bool success) {
    // A video that did not succeed leaves the reward unclaimed, so both buttons keep working.
    if (success) {
        Log::Info("Double reward");
        Claim(true);
    }
}

void DailyRewardPopup::ClickOnReward() const {
    Log::Info("{} - ClickOnReward", Owner().Name());
}

void DailyRewardPopup::Claim(bool doubleReward) {
    // Two guards against a second payment: the popup's own flag and the saved one.
    // DailyRewardsManager can clear the saved flag while this popup lives, and OnTimeUp clears
    // both.
    if (wasClaimed || claims.TodayRewardClaimed.Value()) {
        return;
    }
    Log::Info("Give reward day {}", claims.UserDailyClaim.Value());
    Log::Info("{}", currentReward.amount);
    // Paid while currentReward still holds today's reward, with the flight starting at the icon
    // that SetClaimButton hides just below.
    Pay(doubleReward, ParticleController::transformWorldToCanvas(currentDay.rewardIcon->Owner()));
    StartRoutine(AskForReviewLater());
    SetClaimButton(false);
    SetAdButton(false);

    // Only the day is kept, and NextRewardDue adds one to it. A claim on Monday at 18:30 stores
    // Monday's midnight, so the next is due when Tuesday begins.
    claims.NextDayReward.SetValue(NTimeManager::CurrentTime().Date());
    claims.TodayRewardClaimed.SetValue(true);
    claims.UserDailyClaim.SetValue(claims.UserDailyClaim.Value() + 1);
    wasClaimed = true;
    // Lets OnFrame count again, since the ticking stopped when this reward became due.
    isChecking = true;
    // Ticks the first open cell directly instead of calling ShowPage, because the count has
    // already moved on: after the last cell of a page, ShowPage would turn to the next one and the
    // player would not see the tick.
    const auto today = std::ranges::find_if(days, [](const Item& day) { return !day.claimed->Owner().IsActive(); });
    if (today != days.end()) {
        today->claimed->Owner().SetActive(true);
    }
}

void DailyRewardPopup::Pay(bool doubleReward, Vec2 origin) const {
    if (!currentReward.IsMoney()) {
        // Doubling and the flight's origin have no meaning for an unlock and are ignored.
        miscUnlocks->GiveRandomUnlockable(UnlockOf(currentReward));
        return;
    }
    const bool isCoins = currentReward.dailyRewardType == DailyRewardType::Coins;
    // Doubling changes the sum but not the particles: a coin reward of 200 pays 400 with the same
    // 10 flying.
    ZDGameManager::MainHud()->Currency()->AddCurrency(isCoins ? CurrencyType::Coins : CurrencyType::Cash,
                                                      currentReward.amount * (doubleReward ? 2 : 1),
                                                      isCoins ? flyingCoins : flyingCash, origin, true, "UI");
}

Routine DailyRewardPopup::AskForReviewLater() {
    co_await Seconds(secondsUntilReview);
    // Without a rating service the routine ends quietly.
    if (const Ref<RateMeManager> rateMe = Orvik::RateMe()) {
        rateMe->AskForNextReview();
    }
}

void DailyRewardPopup::OnFrame() {
    // Starts out true, so the first frame settles which of the two notices is shown.
    if (isChecking) {
        OnTimeTick();
    }
}

void DailyRewardPopup::OnTimeTick() {
    const TimeSpan left = claims.NextRewardDue() - NTimeManager::CurrentTime();
    // A remainder of exactly zero already counts as due.
    isChecking = left > TimeSpan();
    nextReward->SetActive(isChecking);
    availableReward->SetActive(!isChecking);
    if (isChecking) {
        // Minutes and seconds are padded and hours are not: "5:03:07".
        counterText->SetText(fmt::format("{}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
    } else if (claims.TodayRewardClaimed.Value()) {
        OnTimeUp();
    }
}

void DailyRewardPopup::OnTimeUp() {
    claims.TodayRewardClaimed.SetValue(false);
    // Cleared together with the saved flag, or Claim would refuse the new day in a popup left open
    // past midnight. Both come before SetUIData, which enables the buttons by the saved flag.
    wasClaimed = false;
    SetUIData();
}

void DailyRewardPopup::Validate(Problems& problems) const {
    ModalWithClosePopup::Validate(problems);
    // The empty check comes before the remainder, which would otherwise divide by zero. With 7
    // cells, a cycle of 14 passes and one of 10 does not, since ShowPage's pages would no longer
    // line up with the cycle.
    if (!dailyRewardData || days.empty() || dailyRewardData->dailyRewardList.Count() % days.Count() != 0) {
        problems.Add(Origin(), "the cycle's length must be a multiple of the number of cells");
    }
}

} // namespace Zandoro
