#pragma once

#include "economy/daily/DailyClaims.h"
#include "economy/daily/DailyRewardList.h"
#include "shell/popups/ModalWithClosePopup.h"

namespace Engine {
class Image;
}

namespace Zandoro {

class MiscUnlocks;

/// The calendar: a page of the reward cycle, today's reward to claim once, doubled by a video if it is money, and the
/// countdown to the next. A missed day loses nothing, since only a claim moves the cycle on.
class DailyRewardPopup : public ModalWithClosePopup {
public:
    /// One cell.
    struct Item {
        static void Describe(Engine::Type<Item>& type);

        Engine::Ref<Engine::Image> rewardIcon;
        Engine::Ref<Engine::Label> amount;
        Engine::Ref<Engine::Image> claimed;
    };

    static void Describe(Engine::Type<DailyRewardPopup>& type);

    virtual void SetUIData();
    void OnClaimReward() { Claim(false); }
    void ClaimAndClose();
    void TapAdButton();
    void ClickOnReward() const;

    /// What that day of the cycle gives: the next coins, when it would unlock something and nothing is left.
    DailyReward isRewardAvailable(int index) const;
    /// The first of that type from the day after `index`, around the whole cycle.
    std::optional<DailyReward> GetNearestReward(int index, DailyRewardType type) const;

    void Validate(Engine::Problems& problems) const override;

private:
    void OnStarted() override;
    void OnFrame() override;

    void InitConfiguration();
    void Show(const Item& cell, const DailyReward& reward) const;
    void ShowPage(int claimsSoFar) const;
    void SetClaimButton(bool enabled) const;
    void SetAdButton(bool enabled) const;

    void WatchAd(bool success);
    void Claim(bool doubleReward);
    void Pay(bool doubleReward, Engine::Vec2 origin) const;
    Engine::Routine AskForReviewLater();

    void OnTimeTick();
    void OnTimeUp();

    Engine::Ref<DailyRewardList> dailyRewardData;
    Item currentDay;
    Engine::List<Item> days;
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Button> adClaimButton;
    Engine::Ref<Engine::Object> claimedFeedBack;
    Engine::Ref<Engine::Object> shine;
    Engine::Ref<Engine::Label> counterText;
    Engine::Ref<Engine::Object> nextReward;
    Engine::Ref<Engine::Object> availableReward;

    DailyClaims claims;
    Engine::Ref<MiscUnlocks> miscUnlocks;
    DailyReward currentReward;
    bool isChecking = true;
    bool wasClaimed = false;
};

} // namespace Zandoro
